#pragma once
// A table of rows of two doubles held as two parallel columns of equal
// length; column 1 (ar1) is the key by which rows are ordered and searched.
// Rows are numbered from 0; LastIndex is -1 for an empty table.
//
// A row outside the table is a failure reported through the catch-all (the
// error report and the log line "Exception - Dou2Array.<method>"); the
// operation then changes nothing and returns its neutral value.
#include <QString>
#include <cstdint>
#include <vector>

class Dou2Array {
 public:
  Dou2Array() = default;
  // Rows 0 to lastIndex, every value 0.0 (-1: empty).
  explicit Dou2Array(std::int64_t lastIndex);

  const std::vector<double>& ar1() const { return ar1_; }
  const std::vector<double>& ar2() const { return ar2_; }
  QString sNameForDebug;  // a label for the developer; nothing here reads it

  // Storage and element access.
  void ResizeTo(std::int64_t lastIndex);
  double Get1(std::int64_t row) const;
  double Get2(std::int64_t row) const;
  // Column 1 or 2; any other column gives 0.0 without a report.
  double Get(std::int64_t column, std::int64_t row) const;
  void Set(std::int64_t row, double value1, double value2);
  void Set1(std::int64_t row, double value);
  void Set2(std::int64_t row, double value);
  std::int64_t LastIndex() const { return static_cast<std::int64_t>(ar1_.size()) - 1; }
  std::int64_t NumElement() const { return static_cast<std::int64_t>(ar1_.size()); }

  // Insertion, removal and ordering.
  void AddRow(double value1, double value2);
  void Add(double value1, double value2) { AddRow(value1, value2); }
  void AddAt(std::int64_t row, double value1, double value2);  // row 0..LastIndex+1
  void RemoveAt(std::int64_t row);
  void RemoveTooBigValue_ar1(double limit);  // keys above limit + 1e-5 go
  void RemoveAdjacentSameValue();            // of matching neighbours the earlier goes
  // Exchanges two rows; both indexes are checked before anything moves.
  void Swap(std::int64_t i, std::int64_t j);
  void Reverse();
  std::int64_t PutMeInOrder(std::int64_t row);
  // Shell sort by ascending key (gaps n/2, n/4 ... 1), rows moving whole. Not
  // stable; rows with equal keys end in the order this procedure gives.
  // NaN keys go last.
  void Sort();

  // Searching and copying.
  std::int64_t HasThisValue_ar1(double value) const;                      // within 5 ulps, or -1
  std::int64_t HasThisValue(std::int64_t which, double value) const;      // column 1 or 2, or -1
  std::int64_t SameAsMe_ar1(std::int64_t row) const;                       // -1 when none
  void CopyAnotherIntoMe(const Dou2Array& other);
  void CopyIntoMe(std::int64_t which, const std::vector<double>& values);
  void CopyToInternal(std::int64_t destination, std::int64_t source);
  void CopyAnotherDifferentSizeIntoMe(const Dou2Array& other);
  void AddAnotherToMe(const Dou2Array& other);

  // Developer output.
  void DisplayAll() const;
  void DisplayHead(std::int64_t n) const;
  void DisplayTail(std::int64_t n) const;  // the last n + 1 rows
  void DisplayOneAfterAnother() const;     // rows 0..50, one box each
  void DisplayAllListBox() const;
  // A dated text file in the Desktop folder "DeBug_Pelm", rows 0..maxRows.
  // False when it could not be written (the developer is not told).
  bool DiskAllDebugMessage(const QString& comment, const QString& name, const QString& title1,
                           const QString& title2, std::int64_t maxRows) const;
  QString DebugDataString() const;

 private:
  QString rowText(std::int64_t row) const;
  std::vector<double> ar1_;
  std::vector<double> ar2_;
};
