#pragma once
// A table of rows of two 64-bit integers held as two parallel columns of
// equal length; column 1 (ai1) is the key for ordering and searching. Rows
// are numbered from 0; riLastIndex is -1 for an empty table.
//
// The validating readers answer -1 (Get, Get1, Get2) or -99999 (GetColRow)
// for a bad argument, after showing the logical-error message. Both are also
// storable values: pass `ok` to tell an error from a value. Unchecked
// operations meet a row outside the table as a failure reported through the
// catch-all, and change nothing.
#include <QString>
#include <cstdint>
#include <vector>

class Int2Array {
 public:
  Int2Array() = default;
  explicit Int2Array(std::int64_t lastIndex);  // rows 0..lastIndex of 0

  const std::vector<std::int64_t>& ai1() const { return ai1_; }
  const std::vector<std::int64_t>& ai2() const { return ai2_; }

  // Rows and element access.
  void Add(std::int64_t value1, std::int64_t value2);
  void ResizeArray(std::int64_t lastIndex);
  std::int64_t riLastIndex() const { return static_cast<std::int64_t>(ai1_.size()) - 1; }
  std::int64_t Get1(std::int64_t index, bool* ok = nullptr) const;
  std::int64_t Get2(std::int64_t index, bool* ok = nullptr) const;
  std::int64_t Get(std::int64_t column, std::int64_t index, bool* ok = nullptr) const;
  std::int64_t GetColRow(std::int64_t column, std::int64_t row, bool* ok = nullptr) const;
  std::vector<std::int64_t> GetRow(std::int64_t row) const;  // {Get(1,row), Get(2,row)}
  void Set(std::int64_t index, std::int64_t value1, std::int64_t value2);
  void Set1(std::int64_t index, std::int64_t value);
  void Set2(std::int64_t index, std::int64_t value);

  // Insertion, removal, reversal and copying.
  void CopyAnotherIntoMe(const Int2Array& other);
  void CopyIntoMe(std::int64_t which, const std::vector<std::int64_t>& values);
  void CopyToInternal(std::int64_t destination, std::int64_t source);
  void Insert(std::int64_t index, std::int64_t value1, std::int64_t value2);  // index 0..riLastIndex
  void AddAt(std::int64_t index, std::int64_t value1, std::int64_t value2);   // index 0..riLastIndex+1
  void Remove(std::int64_t index);
  // Exchanges two rows; a bad index is reported and nothing moves.
  void Swap(std::int64_t a, std::int64_t b);
  void Reverse();
  void CopyAnotherDifferentSizeIntoMe(const Int2Array& other);
  void AddAnotherToMe(const Int2Array& other);

  // Ordering and searching.
  void Sort();  // ascending key, equal keys keep their order
  // Searches one column, in any order, for the target (code 0, its row in
  // firstOut) or its nearest smaller (firstOut) and greater (secondOut)
  // values: -2 nothing to scan, -1 none smaller, 1 none greater, 2 between.
  // Outputs that receive no row keep the caller's values.
  std::int64_t FindUnsorted(std::int64_t column, std::int64_t target, std::int64_t& firstOut,
                            std::int64_t& secondOut, bool skipFirstRow) const;
  std::int64_t PutMeInOrder(std::int64_t row);
  std::int64_t HasThisValue_ai1(std::int64_t value) const;
  std::int64_t HasThisValue_ai2(std::int64_t value) const;
  std::int64_t FindValue(std::int64_t column, std::int64_t value) const;
  std::int64_t SameAsMe_ai1(std::int64_t row) const;
  void RemoveTooBigValue_ai1(std::int64_t limit);
  // Inserts at its place in ascending key order and returns the new row; an
  // empty table simply receives the row at 0.
  std::int64_t InsertIntoOrderedArray_ai1(std::int64_t key, std::int64_t value);
  bool rbSameAsAnother(const Int2Array& other) const;

  // Text forms and developer output.
  // count -1 (or more than the rows): all rows; mode 2 the last count rows,
  // any other mode the first count rows.
  QString CSV_Text(bool header, const QString& separator, std::int64_t count, std::int64_t mode) const;
  bool DiskAllDebugMessage(const QString& description, const QString& name, const QString& heading1,
                           const QString& heading2, std::int64_t rowLimit) const;
  void DisplayContent(std::int64_t count, bool first) const;
  void DisplayList() const;
  void DisplayAll() const;
  void DisplayHead(std::int64_t count) const;
  void DisplayTail(std::int64_t count) const;  // count + 1 rows
  void DisplayOneAfterAnother() const;         // rows 0..50, one box each
  void DisplayAllListBox() const;

 private:
  bool validIndex(std::int64_t index, const char* method) const;
  std::vector<std::int64_t> ai1_;
  std::vector<std::int64_t> ai2_;
};
