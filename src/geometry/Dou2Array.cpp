/*
 * Stores pairs of doubles in two vectors that act as one set of rows, so an operation that changes
 * the row count changes both. Public calls that take a row number run inside guarded: the check
 * throws before anything is written, and guarded reports it and returns the neutral value. The
 * length of ar1_ stands for the table, and a row checked against it is then used on ar2_
 * unchecked. A wrong column number takes another path, a message box or a plain 0.0. The last part
 * turns rows into text for boxes or a tab-separated file.
 */
#include "geometry/Dou2Array.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "geometry/ColumnArraySupport.h"
#include "geometry/DebugDumpFile.h"
#include "geometry/ListBoxDisplayArrays.h"
#include "util/DialogService.h"
#include "util/NumberFormat.h"
#include "util/Numeric.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"

using ColumnArraySupport::at;
using ColumnArraySupport::checkRow;
using ColumnArraySupport::guarded;

namespace {

constexpr const char* kCls = "Dou2Array";
// An absolute tolerance shared by both removal methods, not scaled to the size of the values.
constexpr double kRemoveTolerance = 1e-5;

void messageBox(const QString& text) { DialogService::instance().message(text, QString()); }

}  // namespace

Dou2Array::Dou2Array(std::int64_t lastIndex) { ResizeTo(lastIndex); }

// Rows below the new size keep their values, and shrinking drops rows from the end. sizeFor throws
// before either column is touched, so a refused size leaves the table as it was.
void Dou2Array::ResizeTo(std::int64_t lastIndex) {
  guarded(kCls, "ResizeTo", [&] {
    const std::size_t n = ColumnArraySupport::sizeFor(lastIndex);
    ar1_.resize(n, 0.0);
    ar2_.resize(n, 0.0);
  });
}

double Dou2Array::Get1(std::int64_t row) const {
  return guarded(kCls, "Get1", 0.0, [&] { return at(ar1_, row); });
}

double Dou2Array::Get2(std::int64_t row) const {
  return guarded(kCls, "Get2", 0.0, [&] { return at(ar2_, row); });
}

double Dou2Array::Get(std::int64_t column, std::int64_t row) const {
  if (column != 1 && column != 2) return 0.0;
  return guarded(kCls, "Get", 0.0, [&] { return at(column == 1 ? ar1_ : ar2_, row); });
}

void Dou2Array::Set(std::int64_t row, double value1, double value2) {
  guarded(kCls, "Set", [&] {
    // This checked write must come first: it throws for a bad row, and the write to ar2_ below has
    // no check of its own.
    at(ar1_, row) = value1;
    ar2_[static_cast<std::size_t>(row)] = value2;
  });
}

void Dou2Array::Set1(std::int64_t row, double value) {
  guarded(kCls, "Set1", [&] { at(ar1_, row) = value; });
}

void Dou2Array::Set2(std::int64_t row, double value) {
  guarded(kCls, "Set2", [&] { at(ar2_, row) = value; });
}

void Dou2Array::AddRow(double value1, double value2) {
  ar1_.push_back(value1);
  ar2_.push_back(value2);
}

void Dou2Array::AddAt(std::int64_t row, double value1, double value2) {
  guarded(kCls, "AddAt", [&] {
    checkRow(row, ar1_.size() + 1);  // one past the last appends
    ar1_.insert(ar1_.begin() + row, value1);
    ar2_.insert(ar2_.begin() + row, value2);
  });
}

void Dou2Array::RemoveAt(std::int64_t row) {
  guarded(kCls, "RemoveAt", [&] {
    checkRow(row, ar1_.size());
    ar1_.erase(ar1_.begin() + row);
    ar2_.erase(ar2_.begin() + row);
  });
}

// Walks from the end because RemoveAt shifts the later rows; going upward would skip the row that
// moves into the gap. With limit 10, a key of 10.000005 stays and 10.00002 goes. A NaN key
// compares false and stays.
void Dou2Array::RemoveTooBigValue_ar1(double limit) {
  for (std::int64_t i = LastIndex(); i >= 0; --i) {
    if (ar1_[static_cast<std::size_t>(i)] > limit + kRemoveTolerance) RemoveAt(i);
  }
}

// Both columns must match within the tolerance. The next step compares with the row that survived,
// so closeness does not chain: with equal second values, keys 1.0, 1.000008, 1.000016 lose the
// middle row, and the first then differs by 0.000016 and stays.
void Dou2Array::RemoveAdjacentSameValue() {
  for (std::int64_t i = LastIndex() - 1; i >= 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    if (std::fabs(ar1_[k + 1] - ar1_[k]) < kRemoveTolerance && std::fabs(ar2_[k + 1] - ar2_[k]) < kRemoveTolerance) {
      RemoveAt(i);
    }
  }
}

void Dou2Array::Swap(std::int64_t i, std::int64_t j) {
  guarded(kCls, "Swap", [&] {
    checkRow(i, ar1_.size());
    checkRow(j, ar1_.size());
    std::swap(ar1_[static_cast<std::size_t>(i)], ar1_[static_cast<std::size_t>(j)]);
    std::swap(ar2_[static_cast<std::size_t>(i)], ar2_[static_cast<std::size_t>(j)]);
  });
}

void Dou2Array::Reverse() {
  const std::int64_t last = LastIndex();
  // With an odd row count the middle row swaps with itself, which changes nothing. The test on
  // last is needed because -1 / 2 is 0 in C++, so an empty table would otherwise try to swap row 0
  // and raise a report.
  for (std::int64_t i = 0; i <= last / 2 && last >= 0; ++i) Swap(i, last - i);
}

// Moves one row to its place by swapping it with neighbours and returns where it ended. The other
// rows must already ascend by key, since the walk stops at the first neighbour that is not out of
// order. With keys 1, 5, 3 and row 1, 5 exceeds 3, so the two rows swap and the result is 2. An
// equal key stops the walk.
std::int64_t Dou2Array::PutMeInOrder(std::int64_t row) {
  return guarded(kCls, "PutMeInOrder", std::int64_t{0}, [&] {
    const double f = at(ar1_, row);
    const std::int64_t last = LastIndex();
    if (last < 1) return row;
    auto key = [this](std::int64_t r) { return ar1_[static_cast<std::size_t>(r)]; };
    // Here down means towards row 0. The end rows are settled first because key would read outside
    // the column for their missing neighbour.
    bool down;
    if (row == 0) down = false;
    else if (row == last) down = true;
    else if (f < key(row - 1)) down = true;
    else if (f > key(row + 1)) down = false;
    else return row;
    if (down) {
      while (row > 0 && f < key(row - 1)) {
        Swap(row, row - 1);
        --row;
      }
    } else {
      while (row < last && f > key(row + 1)) {
        Swap(row, row + 1);
        ++row;
      }
    }
    return row;
  });
}

void Dou2Array::Sort() {
  const std::int64_t n = NumElement();
  // Integer halving gives gaps 5, 2, 1 for ten rows. The pass with gap 1 is a plain insertion
  // sort, so it orders the keys whatever the wider passes left. Below two rows the gap starts at 0
  // and nothing runs.
  for (std::int64_t gap = n / 2; gap >= 1; gap /= 2) {
    for (std::int64_t i = gap; i < n; ++i) {
      std::int64_t k = i;
      std::int64_t j = i - gap;
      // "key j greater than key k" in the total order: NaN keys count as the
      // greatest, so the passes end with them last.
      while (j >= 0 && Numeric::TotalLess(ar1_[static_cast<std::size_t>(k)], ar1_[static_cast<std::size_t>(j)])) {
        std::swap(ar1_[static_cast<std::size_t>(j)], ar1_[static_cast<std::size_t>(k)]);
        std::swap(ar2_[static_cast<std::size_t>(j)], ar2_[static_cast<std::size_t>(k)]);
        // Follow the moving row, so that the next comparison is again between it and the row one
        // gap before.
        k = j;
        j -= gap;
      }
    }
  }
}

std::int64_t Dou2Array::HasThisValue_ar1(double value) const {
  for (std::size_t i = 0; i < ar1_.size(); ++i) {
    if (Numeric::AlmostEqualUlps(ar1_[i], value, 5)) return static_cast<std::int64_t>(i);
  }
  return -1;
}

std::int64_t Dou2Array::HasThisValue(std::int64_t which, double value) const {
  if (which == 1) return HasThisValue_ar1(value);
  if (which == 2) {
    for (std::size_t i = 0; i < ar1_.size(); ++i) {
      if (Numeric::AlmostEqualUlps(ar2_[i], value, 5)) return static_cast<std::int64_t>(i);
    }
    return -1;
  }
  messageBox(QStringLiteral("Unexpected result: Passed array that does not exist. Dou2Array.HasThisValue"));
  return -1;
}

std::int64_t Dou2Array::SameAsMe_ar1(std::int64_t row) const {
  // After a failure: -1, "no other row" (0 would name a real row).
  return guarded(kCls, "SameAsMe_ar1", std::int64_t{-1}, [&]() -> std::int64_t {
    const double v = at(ar1_, row);
    // Earlier rows are searched first, so a match above the given row wins over one below it.
    for (std::int64_t n = 0; n < row; ++n) {
      if (std::fabs(v - ar1_[static_cast<std::size_t>(n)]) < 1e-6) return n;
    }
    for (std::int64_t n = row + 1; n <= LastIndex(); ++n) {
      if (ar1_[static_cast<std::size_t>(n)] == v) return n;
    }
    return -1;
  });
}

void Dou2Array::CopyAnotherIntoMe(const Dou2Array& other) {
  if (LastIndex() != other.LastIndex()) {
    messageBox(QStringLiteral("CopyAnotherIntoMe passed a Dou2Array of a different size."));
    return;
  }
  if (&other == this) return;
  ar1_ = other.ar1_;
  ar2_ = other.ar2_;
}

void Dou2Array::CopyIntoMe(std::int64_t which, const std::vector<double>& values) {
  if (which != 1 && which != 2) {
    messageBox(QStringLiteral("CopyIntoMe: Passed an inappropriate parameter value - which."));
    return;
  }
  guarded(kCls, "CopyIntoMe", [&] {
    // Both columns grow together to stay equal in length, and neither shrinks. Five values for
    // column 2 of a three-row table add two rows whose first value is 0.0; three values for a
    // five-row table leave rows 3 and 4 alone.
    if (ar1_.size() < values.size()) {
      ar1_.resize(values.size(), 0.0);
      ar2_.resize(values.size(), 0.0);
    }
    std::copy(values.begin(), values.end(), (which == 1 ? ar1_ : ar2_).begin());
  });
}

void Dou2Array::CopyToInternal(std::int64_t destination, std::int64_t source) {
  // Equal numbers return before the range checks, so 7 and 7 do nothing and show no box.
  if (destination == source) return;
  if (destination < 1 || destination > 2) {
    messageBox(QStringLiteral("Dou2ArrayCopyToInternal passed a <destination> that is out of range"));
    return;
  }
  if (source < 1 || source > 2) {
    messageBox(QStringLiteral("Dou2ArrayCopyToInternal passed a <source> that is out of range"));
    return;
  }
  if (destination == 1) ar1_ = ar2_;
  else ar2_ = ar1_;
}

void Dou2Array::CopyAnotherDifferentSizeIntoMe(const Dou2Array& other) {
  // Only the rows both tables have are copied, and the row count stays: from three rows into five,
  // rows 3 and 4 keep their values.
  const std::size_t m = std::min(ar1_.size(), other.ar1_.size());
  std::copy_n(other.ar1_.begin(), m, ar1_.begin());
  std::copy_n(other.ar2_.begin(), m, ar2_.begin());
}

void Dou2Array::AddAnotherToMe(const Dou2Array& other) {
  guarded(kCls, "AddAnotherToMe", [&] {
    // Copies first: appending the table to itself doubles it.
    const std::vector<double> o1 = other.ar1_, o2 = other.ar2_;
    ar1_.insert(ar1_.end(), o1.begin(), o1.end());
    ar2_.insert(ar2_.end(), o2.begin(), o2.end());
  });
}

// --- Developer output --------------------------------------------------------

QString Dou2Array::rowText(std::int64_t row) const {
  const auto r = static_cast<std::size_t>(row);
  return NumberFormat::Format(ar1_[r], QStringLiteral("-0000#.0000")) + QStringLiteral("  ") +
         NumberFormat::Format(ar2_[r], QStringLiteral("-0000#.0000"));
}

void Dou2Array::DisplayAll() const {
  guarded(kCls, "DisplayAll", [&] {
    QString text;
    for (std::int64_t i = 0; i <= LastIndex(); ++i) text += rowText(i) + '\n';
    messageBox(text);
  });
}

void Dou2Array::DisplayHead(std::int64_t n) const {
  guarded(kCls, "DisplayHead", [&] {
    // Raising a negative n to 0 before subtracting avoids overflow and gives -1, an empty box. For
    // n = 3 the last row shown is 2.
    const std::int64_t lastShown = std::min(LastIndex(), std::max<std::int64_t>(n, 0) - 1);
    QString text;
    for (std::int64_t i = 0; i <= lastShown; ++i) text += rowText(i) + '\n';
    messageBox(text);
  });
}

void Dou2Array::DisplayTail(std::int64_t n) const {
  guarded(kCls, "DisplayTail", [&] {
    const std::int64_t last = LastIndex();
    // n + 1 rows: rows last - n .. last. Clamped first so that no extreme n overflows.
    n = std::clamp<std::int64_t>(n, -1, last + 1);
    QString text;
    // For last = 9 and n = 2 this shows rows 7 to 9. The max keeps the largest n from starting at
    // row -1.
    for (std::int64_t i = std::max<std::int64_t>(last - n, 0); i <= last && n >= 0; ++i) text += rowText(i) + '\n';
    messageBox(text);
  });
}

void Dou2Array::DisplayOneAfterAnother() const {
  guarded(kCls, "DisplayOneAfterAnother", [&] {
    const std::int64_t lastShown = std::min<std::int64_t>(LastIndex(), 50);
    for (std::int64_t i = 0; i <= lastShown; ++i) messageBox(rowText(i));
  });
}

void Dou2Array::DisplayAllListBox() const {
  guarded(kCls, "DisplayAllListBox", [&] {
    ListBoxDisplayArrays::ColFillDou(ar1_, 1, QStringLiteral("ar1"), QStringLiteral("0.0000"));
    ListBoxDisplayArrays::ColFillDou(ar2_, 2, QStringLiteral("ar2"), QStringLiteral("0.0000"));
    ListBoxDisplayArrays::ShowListBoxWindow(QStringLiteral("Dou2Array"),
                                            QStringLiteral("For debugging show the first 1000 elements"));
  });
}

bool Dou2Array::DiskAllDebugMessage(const QString& comment, const QString& name, const QString& title1,
                                    const QString& title2, std::int64_t maxRows) const {
  return guarded(kCls, "DiskAllDebugMessage", false, [&] {
    const QString stamp = RtrnDateString::AlphaDateTime(15);
    const QString folder = DebugDumpFile::CreateFolderOnDesktop(QStringLiteral("DeBug_Pelm"));
    if (folder.isEmpty()) throw NilObjectException(QStringLiteral("No Desktop folder DeBug_Pelm."));
    const QString fileName =
        RtrnString::rsCorrectFileName(stamp + QStringLiteral("_Duo2Array") + name + QStringLiteral(".txt"), 100);
    if (fileName.isEmpty()) {
      messageBox(QStringLiteral("Problem with Dou2Array DiskAllDebugMessage"));
      return false;
    }
    std::int64_t lastRow = LastIndex();
    const QString cap = DebugDumpFile::CapLine(maxRows, lastRow);
    // CapLine returns text only when maxRows is below the last row, so the loop cannot run past
    // the columns.
    if (!cap.isEmpty()) lastRow = maxRows;
    QStringList lines{stamp + QStringLiteral("_Duo2Array")};
    if (!comment.trimmed().isEmpty()) lines << comment.trimmed();
    if (!cap.isEmpty()) lines << cap;
    lines << QStringLiteral("Index\tDuo1\tDuo2") << QStringLiteral("Index\t") + title1 + '\t' + title2;
    for (std::int64_t i = 0; i <= lastRow; ++i) {
      const auto r = static_cast<std::size_t>(i);
      lines << NumberFormat::Format(i, QStringLiteral("-#")) + '\t' +
                   NumberFormat::Format(ar1_[r], QStringLiteral("-0000#.0000")) + '\t' +
                   NumberFormat::Format(ar2_[r], QStringLiteral("-0000#.0000"));
    }
    // A file that cannot be written ends the dump quietly: it is developer output.
    return DebugDumpFile::WriteLines(QDir(folder).filePath(fileName), lines);
  });
}

QString Dou2Array::DebugDataString() const {
  return guarded(kCls, "DebugDataString", QString(), [&] {
    if (LastIndex() < 0) return QStringLiteral("Dou2Array LastIndex = -1");
    QString text = QStringLiteral("INDEX\tDou1\tDou2\n");
    for (std::int64_t i = 0; i <= LastIndex(); ++i) {
      const auto r = static_cast<std::size_t>(i);
      text += NumberFormat::Format(i, QStringLiteral("###,000")) + '\t' + NumberFormat::DefaultText(ar1_[r]) + '\t' +
              NumberFormat::DefaultText(ar2_[r]) + '\n';
    }
    // Drops the line feed left after the last row.
    return text.trimmed();
  });
}
