#pragma once
// A table of rows of three doubles held as three parallel columns of equal
// length; column 1 (ar1) is the key by which Sort orders the rows. Rows are
// numbered from 0; riLastIndex is -1 for an empty table.
//
// A row outside the table is a failure reported through the catch-all (the
// error report and "Exception - Dou3Array.<method>"); the operation then
// changes nothing and returns its neutral value.
#include <QString>
#include <cstdint>
#include <vector>

class Dou3Array {
 public:
  Dou3Array() = default;
  explicit Dou3Array(std::int64_t lastIndex);  // rows 0..lastIndex of 0.0

  const std::vector<double>& ar1() const { return ar1_; }
  const std::vector<double>& ar2() const { return ar2_; }
  const std::vector<double>& ar3() const { return ar3_; }
  QString sNameForDebug;  // put into the name of the DesktopAllDebug file

  // Storage and element access.
  void ResizeArray(std::int64_t lastIndex);
  double Get(std::int64_t column, std::int64_t row) const;  // other columns: 0.0, no report
  double Get1(std::int64_t row) const;
  double Get2(std::int64_t row) const;
  double Get3(std::int64_t row) const;
  void Set(std::int64_t row, double v1, double v2, double v3);
  void Set1(std::int64_t row, double value);
  void Set2(std::int64_t row, double value);
  void Set3(std::int64_t row, double value);
  std::int64_t riLastIndex() const { return static_cast<std::int64_t>(ar1_.size()) - 1; }

  // Insertion, removal, ordering and copying.
  void Add(double v1, double v2, double v3);
  void AddAt(std::int64_t row, double v1, double v2, double v3);  // row 0..riLastIndex+1
  void Remove(std::int64_t row);
  void Swap(std::int64_t i, std::int64_t j);
  void Reverse();
  // Ascending key, rows whole; equal keys keep their order; NaN keys last.
  void Sort();
  void CopyIntoMe(std::int64_t which, const std::vector<double>& values);
  void CopyToInternal(std::int64_t destination, std::int64_t source);
  void CopyAnotherIntoMe(const Dou3Array& other);
  void CopyAnotherDifferentSizeIntoMe(const Dou3Array& other);

  // Developer output.
  void DisplayAll() const;
  void DisplayFirst(std::int64_t n) const;  // at most rows 0..40
  void DisplayLast(std::int64_t n) const;
  void DisplayOneAfterAnother() const;      // rows 0..20, one box each
  void DisplayAllListBox() const;
  // Plain dump into the Desktop folder "DeBug". False when not written.
  bool DesktopAllDebug() const;
  // Dated dump into "DeBug_Pelm", rows 0..maxRows. False when not written.
  bool DesktopAllDebugMessage(const QString& comment, const QString& name, const QString& title1,
                              const QString& title2, const QString& title3, std::int64_t maxRows) const;

 private:
  std::vector<double>* column(std::int64_t which);
  std::vector<double> ar1_;
  std::vector<double> ar2_;
  std::vector<double> ar3_;
};
