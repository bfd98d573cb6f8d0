/*
 * Keeps rows of two 64-bit integers as two parallel vectors, with the first vector serving as the
 * sort and search key. Inserting, erasing and resizing are done to both vectors in the same
 * method, because later code checks a row against one vector and then indexes the other without a
 * second check. Bad input is met in two ways: some methods test it themselves and show a message,
 * while others run inside guarded, which turns a failure into a report and a fallback result.
 * PutMeInOrder and InsertIntoOrderedArray_ai1 need keys that are already ascending, so Sort comes
 * first on unordered data; the find methods take any order.
 */
#include "geometry/Int2Array.h"

#include <QDir>
#include <algorithm>
#include <numeric>

#include "geometry/ColumnArraySupport.h"
#include "geometry/DebugDumpFile.h"
#include "geometry/ListBoxDisplayArrays.h"
#include "util/AppGlobals.h"
#include "util/DialogService.h"
#include "util/GeneralMethods.h"
#include "util/NumberFormat.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"

using ColumnArraySupport::at;
using ColumnArraySupport::checkRow;
using ColumnArraySupport::guarded;

namespace {

constexpr const char* kCls = "Int2Array";
// Given by GetColRow for a bad argument, and used by FindUnsorted as the value of each row when
// the column number is bad.
constexpr std::int64_t kColRowError = -99999;

void messageBox(const QString& text) { DialogService::instance().message(text, QString()); }

// The flag is optional: the readers default it to null, and then nothing is written.
void setOk(bool* ok, bool value) {
  if (ok) *ok = value;
}

QString dec(std::int64_t v) { return QString::number(v); }
QString fmt(std::int64_t v, const char* mask) { return NumberFormat::Format(v, QString::fromLatin1(mask)); }

}  // namespace

Int2Array::Int2Array(std::int64_t lastIndex) { ResizeArray(lastIndex); }

// --- Rows and element access -------------------------------------------------

void Int2Array::Add(std::int64_t value1, std::int64_t value2) {
  ai1_.push_back(value1);
  ai2_.push_back(value2);
}

// The row count is worked out before either column is touched, so a failure there leaves both as
// they were. Growing adds rows of 0 at the end, and shrinking drops rows from the end.
void Int2Array::ResizeArray(std::int64_t lastIndex) {
  guarded(kCls, "ResizeArray", [&] {
    const std::size_t n = ColumnArraySupport::sizeFor(lastIndex);
    ai1_.resize(n, 0);
    ai2_.resize(n, 0);
  });
}

// In an empty table riLastIndex is -1, so no index passes, not even 0. The method name is passed
// in only to be shown in the message.
bool Int2Array::validIndex(std::int64_t index, const char* method) const {
  if (index >= 0 && index <= riLastIndex()) return true;
  GeneralMethods::ShowLogicError(QStringLiteral("Inappropriate parameter (index: ") + dec(index) +
                                     QStringLiteral(") passed - CLASS: Int2Array -- METHOD: ") +
                                     QString::fromLatin1(method),
                                 QStringLiteral("Logical Error"));
  return false;
}

std::int64_t Int2Array::Get1(std::int64_t index, bool* ok) const {
  const bool valid = validIndex(index, "Get1");
  setOk(ok, valid);
  return valid ? ai1_[static_cast<std::size_t>(index)] : -1;
}

std::int64_t Int2Array::Get2(std::int64_t index, bool* ok) const {
  const bool valid = validIndex(index, "Get2");
  setOk(ok, valid);
  return valid ? ai2_[static_cast<std::size_t>(index)] : -1;
}

// The flag starts as false, so the two error exits need not set it; it turns true only once both
// arguments have passed. The column is tested first, so a call with both arguments bad shows one
// message.
std::int64_t Int2Array::Get(std::int64_t column, std::int64_t index, bool* ok) const {
  setOk(ok, false);
  if (column < 1 || column > 2) {
    GeneralMethods::ShowExplanation(QStringLiteral("Inappropriate parameter (col) passed - CLASS: Int2Array -- METHOD: Get"),
                                    QStringLiteral("Oops! Error in code logic."));
    return -1;
  }
  if (index < 0 || index > riLastIndex()) {
    GeneralMethods::ShowLogicError(QStringLiteral("Inappropriate parameter (index) passed - CLASS: Int2Array -- METHOD: Get"),
                                   QStringLiteral("Oops! Error in code logic."));
    return -1;
  }
  setOk(ok, true);
  return (column == 1 ? ai1_ : ai2_)[static_cast<std::size_t>(index)];
}

// Arguments below the range and arguments above it give different messages but the same error
// value. Once both tests have passed, the index check inside Get1 or Get2 cannot fail, so a bad
// call is reported once.
std::int64_t Int2Array::GetColRow(std::int64_t column, std::int64_t row, bool* ok) const {
  setOk(ok, false);
  if (column < 1 || row < 0) {
    GeneralMethods::ShowLogicError(QStringLiteral("Problem with Int2Array GetColRow"), QStringLiteral("Logical Error"));
    return kColRowError;
  }
  if (column > 2 || row > riLastIndex()) {
    GeneralMethods::ShowLogicError(QStringLiteral("Problem with Int2Array GetColRow Passed values out of range."),
                                   QStringLiteral("Logical Error"));
    return kColRowError;
  }
  setOk(ok, true);
  return column == 1 ? Get1(row) : Get2(row);
}

// A bad row gives {-1, -1} and shows the message twice, once for each Get.
std::vector<std::int64_t> Int2Array::GetRow(std::int64_t row) const { return {Get(1, row), Get(2, row)}; }

void Int2Array::Set(std::int64_t index, std::int64_t value1, std::int64_t value2) {
  guarded(kCls, "Set", [&] {
    // Only the first access is checked. It fails before anything is written, and since both
    // columns have the same length the second write can index directly.
    at(ai1_, index) = value1;
    ai2_[static_cast<std::size_t>(index)] = value2;
  });
}

void Int2Array::Set1(std::int64_t index, std::int64_t value) { guarded(kCls, "Set1", [&] { at(ai1_, index) = value; }); }
void Int2Array::Set2(std::int64_t index, std::int64_t value) { guarded(kCls, "Set2", [&] { at(ai2_, index) = value; }); }

// --- Insertion, removal, reversal and copying ---------------------------------

void Int2Array::CopyAnotherIntoMe(const Int2Array& other) {
  // Different sizes are refused here rather than adjusted; CopyAnotherDifferentSizeIntoMe copies
  // what fits instead.
  if (riLastIndex() != other.riLastIndex()) {
    messageBox(QStringLiteral("CopyAnotherIntoMe passed a Int2Array of a different size."));
    return;
  }
  if (&other == this) return;
  ai1_ = other.ai1_;
  ai2_ = other.ai2_;
}

void Int2Array::CopyIntoMe(std::int64_t which, const std::vector<std::int64_t>& values) {
  if (which < 1 || which > 2) {
    messageBox(QStringLiteral("Int2Array/CopyIntoMe: Passed an inappropriate parameter value - which."));
    return;
  }
  guarded(kCls, "CopyIntoMe", [&] {
    // Both columns grow together even though only one receives values, which keeps their lengths
    // equal. Copying 5 values into column 1 of a 3-row table adds two rows whose column 2 is 0.
    // With fewer values than rows, the remaining rows keep what they had and the table does not
    // shrink.
    if (ai1_.size() < values.size()) {
      ai1_.resize(values.size(), 0);
      ai2_.resize(values.size(), 0);
    }
    std::copy(values.begin(), values.end(), (which == 1 ? ai1_ : ai2_).begin());
  });
}

void Int2Array::CopyToInternal(std::int64_t destination, std::int64_t source) {
  // Equal numbers return before the range tests, so a call with 7 and 7 does nothing and shows no
  // message.
  if (destination == source) return;
  if (destination < 1 || destination > 2) {
    messageBox(QStringLiteral("Int2ArrayCopyToInternal passed a <destination> that is out of range"));
    return;
  }
  if (source < 1 || source > 2) {
    messageBox(QStringLiteral("Int2ArrayCopyToInternal passed a <source> that is out of range"));
    return;
  }
  if (destination == 1) ai1_ = ai2_;
  else ai2_ = ai1_;
}

void Int2Array::Insert(std::int64_t index, std::int64_t value1, std::int64_t value2) {
  guarded(kCls, "Insert", [&] {
    // The index must name an existing row, so this cannot append and an empty table refuses every
    // index. AddAt accepts one position more.
    if (index < 0 || index > riLastIndex()) {
      GeneralMethods::ShowLogicError(QStringLiteral("Inappropriate parameter (index: ") + dec(index) +
                                         QStringLiteral(" acceptable range: 0 to ") + dec(riLastIndex()) +
                                         QStringLiteral(") - CLASS: Int2Array -- METHOD: Insert"),
                                     QStringLiteral("Logical Error"));
      return;
    }
    ai1_.insert(ai1_.begin() + index, value1);
    ai2_.insert(ai2_.begin() + index, value2);
  });
}

void Int2Array::AddAt(std::int64_t index, std::int64_t value1, std::int64_t value2) {
  guarded(kCls, "AddAt", [&] {
    checkRow(index, ai1_.size() + 1);  // the row count itself appends
    ai1_.insert(ai1_.begin() + index, value1);
    ai2_.insert(ai2_.begin() + index, value2);
  });
}

void Int2Array::Remove(std::int64_t index) {
  guarded(kCls, "Remove", [&] {
    // The row is checked before the first erase, so a bad index cannot shorten one column and
    // leave the other. Later rows move down by one, which matters to loops that remove as they go.
    checkRow(index, ai1_.size());
    ai1_.erase(ai1_.begin() + index);
    ai2_.erase(ai2_.begin() + index);
  });
}

void Int2Array::Swap(std::int64_t a, std::int64_t b) {
  // Both indexes are checked before anything moves. If the first is bad the second is not tested,
  // so only one message appears.
  if (!validIndex(a, "Swap") || !validIndex(b, "Swap")) return;
  std::swap(ai1_[static_cast<std::size_t>(a)], ai1_[static_cast<std::size_t>(b)]);
  std::swap(ai2_[static_cast<std::size_t>(a)], ai2_[static_cast<std::size_t>(b)]);
}

void Int2Array::Reverse() {
  // n is the last row, not the row count. With 5 rows n is 4, and the swaps are 0-4, 1-3 and a
  // harmless 2-2; with 4 rows n is 3, and they are 0-3 and 1-2. The test n >= 0 is needed for an
  // empty table: -1 / 2 is 0 in C++, so the loop would otherwise run once and Swap would report a
  // bad index.
  const std::int64_t n = riLastIndex();
  for (std::int64_t i = 0; n >= 0 && i <= n / 2; ++i) Swap(i, n - i);
}

void Int2Array::CopyAnotherDifferentSizeIntoMe(const Int2Array& other) {
  // Only the rows that both tables have are copied. This table keeps its size, and any rows beyond
  // the other's end stay unchanged.
  const std::size_t m = std::min(ai1_.size(), other.ai1_.size());
  std::copy_n(other.ai1_.begin(), m, ai1_.begin());
  std::copy_n(other.ai2_.begin(), m, ai2_.begin());
}

void Int2Array::AddAnotherToMe(const Int2Array& other) {
  guarded(kCls, "AddAnotherToMe", [&] {
    // Growing a vector can move its storage, which would invalidate iterators into the same vector
    // during the insert. With the copies, adding a table to itself doubles its rows.
    const std::vector<std::int64_t> o1 = other.ai1_, o2 = other.ai2_;  // the table itself may be the other
    ai1_.insert(ai1_.end(), o1.begin(), o1.end());
    ai2_.insert(ai2_.end(), o2.begin(), o2.end());
  });
}

// --- Ordering and searching ---------------------------------------------------

void Int2Array::Sort() {
  // Row numbers are sorted instead of the rows, so one ordering can be applied to both columns.
  // Keys 30, 10, 20 give the order 1, 2, 0, and row 0 of the result is then taken from old row 1.
  std::vector<std::size_t> order(ai1_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return ai1_[a] < ai1_[b]; });
  // The result is built in new vectors because writing in place would overwrite rows that are
  // still to be read.
  std::vector<std::int64_t> k(ai1_.size()), v(ai2_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    k[i] = ai1_[order[i]];
    v[i] = ai2_[order[i]];
  }
  ai1_ = std::move(k);
  ai2_ = std::move(v);
}

std::int64_t Int2Array::FindUnsorted(std::int64_t column, std::int64_t target, std::int64_t& firstOut,
                                     std::int64_t& secondOut, bool skipFirstRow) const {
  // When the first row is skipped, a table of one row has nothing left to scan and gives -2, as an
  // empty one does.
  const std::int64_t start = skipFirstRow ? 1 : 0;
  const std::int64_t last = riLastIndex();
  if (last < start) return -2;
  // A bad column reads as -99999 in every row; it is told once, not in one
  // modal message per row.
  const bool badColumn = column < 1 || column > 2;
  // Called only for its message; the result is dropped. The row passed is known to exist, so the
  // column is what gets reported.
  if (badColumn) GetColRow(column, start);
  // These limits are both the starting values and the marks for "none found", so a neighbour must
  // lie strictly above the first or strictly below the second. For values 40, 10, 30 and target
  // 25, row 0 becomes the greater neighbour, row 1 the smaller, and row 2 then replaces row 0
  // because 30 is nearer. The code is 2, with firstOut 1 and secondOut 2.
  std::int64_t below = -2147483648LL;
  std::int64_t above = 1999999999LL;
  for (std::int64_t row = start; row <= last; ++row) {
    const std::int64_t v =
        badColumn ? kColRowError : (column == 1 ? ai1_ : ai2_)[static_cast<std::size_t>(row)];
    // An exact match ends the scan at once, so the first of several equal rows is given. By then
    // secondOut may already hold the row of a greater value met earlier; with code 0 only firstOut
    // has a meaning.
    if (v == target) {
      firstOut = row;
      return 0;
    }
    if (v < target && v > below) {
      below = v;
      firstOut = row;
    } else if (v > target && v < above) {
      above = v;
      secondOut = row;
    }
  }
  // The smaller side is tested first, so -1 is also the answer when neither side found a
  // neighbour.
  if (below == -2147483648LL) return -1;
  if (above == 1999999999LL) return 1;
  return 2;
}

// Moves one row whose key has changed to its place and returns its new row number. The other rows
// must already be ascending, since the row travels in one direction only and stops at the first
// neighbour that fits. After a failure such as a bad row the result is 0, which is also a real row
// number.
std::int64_t Int2Array::PutMeInOrder(std::int64_t row) {
  return guarded(kCls, "PutMeInOrder", std::int64_t{0}, [&] {
    const std::int64_t k = at(ai1_, row);
    const std::int64_t last = riLastIndex();
    if (last < 1) return row;
    auto key = [this](std::int64_t r) { return ai1_[static_cast<std::size_t>(r)]; };
    // An end row can move only inward; elsewhere the neighbour that is out of order decides. For
    // keys 10, 40, 20, 30 and row 1, the key before is fine but 20 is less than 40, so the row
    // moves towards the end. It passes 20 and 30 and stops at row 3.
    bool toStart;
    if (row == 0) toStart = false;
    else if (row == last) toStart = true;
    else if (key(row - 1) > k) toStart = true;
    else if (key(row + 1) < k) toStart = false;
    else return row;
    if (toStart) {
      // The strict comparison keeps the row from passing equal keys, so it stops next to them. The
      // other loop does the same.
      while (row > 0 && key(row - 1) > k) {
        Swap(row, row - 1);
        --row;
      }
    } else {
      while (row < last && key(row + 1) < k) {
        Swap(row, row + 1);
        ++row;
      }
    }
    return row;
  });
}

// Scans from the start and gives the first matching row, or -1 when there is none. The keys need
// not be ordered.
std::int64_t Int2Array::HasThisValue_ai1(std::int64_t value) const {
  const auto it = std::find(ai1_.begin(), ai1_.end(), value);
  return it == ai1_.end() ? -1 : static_cast<std::int64_t>(it - ai1_.begin());
}

std::int64_t Int2Array::HasThisValue_ai2(std::int64_t value) const {
  const auto it = std::find(ai2_.begin(), ai2_.end(), value);
  return it == ai2_.end() ? -1 : static_cast<std::int64_t>(it - ai2_.begin());
}

std::int64_t Int2Array::FindValue(std::int64_t column, std::int64_t value) const {
  if (column == 1) return HasThisValue_ai1(value);
  if (column == 2) return HasThisValue_ai2(value);
  messageBox(QStringLiteral("Inappropriate parameter passed - CLASS: Int2Array * METHOD: FindValue"));
  return -1;
}

std::int64_t Int2Array::SameAsMe_ai1(std::int64_t row) const {
  // After a failure: -1, "no other row" (0 would name a real row).
  return guarded(kCls, "SameAsMe_ai1", std::int64_t{-1}, [&]() -> std::int64_t {
    const std::int64_t k = at(ai1_, row);
    // The row itself is left out, and the first other row with the same key wins. For keys 5, 7,
    // 5, row 0 gives 2 and row 2 gives 0.
    for (std::int64_t n = 0; n <= riLastIndex(); ++n) {
      if (n != row && ai1_[static_cast<std::size_t>(n)] == k) return n;
    }
    return -1;
  });
}

void Int2Array::RemoveTooBigValue_ai1(std::int64_t limit) {
  // Runs from the end because Remove moves later rows down; going forward would step over the row
  // that takes a removed one's place. A key equal to the limit stays.
  for (std::int64_t i = riLastIndex(); i >= 0; --i) {
    if (ai1_[static_cast<std::size_t>(i)] > limit) Remove(i);
  }
}

std::int64_t Int2Array::InsertIntoOrderedArray_ai1(std::int64_t key, std::int64_t value) {
  return guarded(kCls, "InsertIntoOrderedArray_ai1", std::int64_t{0}, [&]() -> std::int64_t {
    // A key not below the last one is appended without a search. This also guarantees that the
    // search below finds a row, since the last key is then greater than the new one.
    if (ai1_.empty() || ai1_.back() <= key) {
      Add(key, value);
      return riLastIndex();
    }
    // The new row goes before the first key that is not smaller. In 10, 20, 30 a new 20 lands at
    // row 1, ahead of the old 20, while a new 30 was already appended after the old one.
    const auto it = std::find_if(ai1_.begin(), ai1_.end(), [key](std::int64_t k) { return k >= key; });
    const auto index = static_cast<std::int64_t>(it - ai1_.begin());
    ai1_.insert(ai1_.begin() + index, key);
    ai2_.insert(ai2_.begin() + index, value);
    return index;
  });
}

bool Int2Array::rbSameAsAnother(const Int2Array& other) const { return ai1_ == other.ai1_ && ai2_ == other.ai2_; }

// --- Text forms and developer output -------------------------------------------

QString Int2Array::CSV_Text(bool header, const QString& separator, std::int64_t count, std::int64_t mode) const {
  const Where where{QStringLiteral("Int2Array.CSV_Text"), {QStringLiteral("CLASS: Int2Array"), QStringLiteral("METHOD: CSV_String")}};
  return CatchAll::run(where, QString(), [&] {
    const std::int64_t last = riLastIndex();
    std::int64_t from = 0, to = last;
    // With 5 rows and a count of 2, mode 2 starts at 4 - 2 + 1 = 3 and gives rows 3 and 4; other
    // modes end at 1 and give rows 0 and 1. A count of 0 gives no rows in either mode, but the
    // heading still appears if asked for.
    if (count < -1) {
      to = -1;  // any other negative count chooses no row
    } else if (count != -1 && count <= last + 1) {
      if (mode == 2) from = last - count + 1;
      else to = count - 1;
    }
    QString out;
    if (header) out += QStringLiteral("Idx") + separator + QStringLiteral("Col_1") + separator + QStringLiteral("Col_2") + '\n';
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i <= to; ++i) {
      const auto r = static_cast<std::size_t>(i);
      out += dec(i) + separator + dec(ai1_[r]) + separator + dec(ai2_[r]) + '\n';
    }
    return out;
  });
}

bool Int2Array::DiskAllDebugMessage(const QString& description, const QString& name, const QString& heading1,
                                    const QString& heading2, std::int64_t rowLimit) const {
  return guarded(kCls, "DiskAllDebugMessage", false, [&] {
    // Taken once, so the file name and the first line of the file carry the same stamp.
    const QString stamp = RtrnDateString::AlphaDateTime(15);
    const QString folder = DebugDumpFile::CreateFolderOnDesktop(QStringLiteral("DeBug_Pelm"));
    // Thrown inside guarded, so the caller gets false and no file is written.
    if (folder.isEmpty()) throw NilObjectException(QStringLiteral("No Desktop folder DeBug_Pelm."));
    const QString fileName =
        RtrnString::rsCorrectFileName(stamp + QStringLiteral("_Int2Array") + name + QStringLiteral(".txt"), 100);
    if (fileName.isEmpty()) {
      messageBox(QStringLiteral("Problem with Int2Array DiskAllDebugMessage"));
      return false;
    }
    std::int64_t lastRow = riLastIndex();
    const QString cap = DebugDumpFile::CapLine(rowLimit, lastRow);
    // The limit is used as the last row number, not as a count: when it applies, a limit of 10
    // writes rows 0 to 10, which is 11 rows.
    if (!cap.isEmpty()) lastRow = rowLimit;
    QStringList lines{stamp + QStringLiteral("_Int2Array")};
    if (!description.trimmed().isEmpty()) lines << description.trimmed();
    if (!cap.isEmpty()) lines << cap;
    lines << QStringLiteral("Index\t") + heading1 + '\t' + heading2;
    for (std::int64_t i = 0; i <= lastRow; ++i) {
      const auto r = static_cast<std::size_t>(i);
      lines << fmt(i, "#") + '\t' + fmt(ai1_[r], "-#") + '\t' + fmt(ai2_[r], "-#");
    }
    return DebugDumpFile::WriteLines(QDir(folder).filePath(fileName), lines);
  });
}

void Int2Array::DisplayContent(std::int64_t count, bool first) const {
  guarded(kCls, "DisplayContent", [&] {
    // At most 10000 rows are shown, whatever is asked for, and a negative count becomes 0. With 7
    // rows and a count of 3, the first rows are 0 to 2 and the last ones start at 6 - 3 + 1 = 4.
    count = std::clamp<std::int64_t>(count, 0, 10000);
    const std::int64_t last = riLastIndex();
    QString heading;
    std::int64_t from = 0, to = last;
    if (last <= count - 1) {
      heading = QStringLiteral(" All");
    } else if (first) {
      heading = QStringLiteral("First ") + dec(count);
      to = count - 1;
    } else {
      heading = QStringLiteral("Last ") + dec(count);
      from = last - count + 1;
    }
    QString out;
    for (std::int64_t i = from; i <= to; ++i) {
      const auto r = static_cast<std::size_t>(i);
      out += fmt(ai1_[r], "-#") + QStringLiteral("  ") + fmt(ai2_[r], "-#") + '\n';
    }
    GeneralMethods::ShowText(out.trimmed(), QStringLiteral("Int2Array: ") + heading);
  });
}

void Int2Array::DisplayList() const {
  guarded(kCls, "DisplayList", [&] {
    // This caps the last row number, so up to 10001 rows are listed. For an empty table n is -1
    // and the shared list is assigned no rows.
    const std::int64_t n = std::min<std::int64_t>(riLastIndex(), 10000);
    AppGlobals& app = AppGlobals::instance();
    // ShowIntList takes no arguments, so the rows, message and title are placed in AppGlobals
    // before the call. The rows that were there before are replaced.
    app.aiGlobalMultiDim.assign(static_cast<std::size_t>(n + 1), std::vector<std::int64_t>(2, 0));
    for (std::int64_t i = 0; i <= n; ++i) app.aiGlobalMultiDim[static_cast<std::size_t>(i)] = GetRow(i);
    app.sGlobalMessage = QStringLiteral("A list of values");
    app.sGlobalWindowTitle = QStringLiteral("Title Window List");
    ListBoxDisplayArrays::ShowIntList();
  });
}

void Int2Array::DisplayAll() const {
  guarded(kCls, "DisplayAll", [&] {
    QString out;
    for (std::int64_t i = 0; i <= riLastIndex(); ++i) out += fmt(Get1(i), "-#") + QStringLiteral("  ") + fmt(Get2(i), "-#") + '\n';
    messageBox(out);
  });
}

void Int2Array::DisplayHead(std::int64_t count) const {
  guarded(kCls, "DisplayHead", [&] {
    // A count of 0 or less makes the last row -1, so the loop does not run and the message is
    // empty.
    const std::int64_t to = std::min(riLastIndex(), std::max<std::int64_t>(count, 0) - 1);
    QString out;
    for (std::int64_t i = 0; i <= to; ++i) out += fmt(Get1(i), "-#") + QStringLiteral("  ") + fmt(Get2(i), "-#") + '\n';
    messageBox(out);
  });
}

void Int2Array::DisplayTail(std::int64_t count) const {
  guarded(kCls, "DisplayTail", [&] {
    const std::int64_t last = riLastIndex();
    // The lower bound of -1 stands for no rows and also keeps last - count from overflowing on a
    // very negative count. With 10 rows and a count of 3 the loop starts at 9 - 3 = 6 and shows
    // four rows, 6 to 9. A count above the last row number shows the whole table.
    count = std::clamp<std::int64_t>(count, -1, last + 1);
    QString out;
    for (std::int64_t i = std::max<std::int64_t>(last - count, 0); count >= 0 && i <= last; ++i) {
      out += fmt(Get1(i), "-0000#.0000") + QStringLiteral("  ") + fmt(Get2(i), "-0000#.0000") + '\n';
    }
    messageBox(out);
  });
}

void Int2Array::DisplayOneAfterAnother() const {
  guarded(kCls, "DisplayOneAfterAnother", [&] {
    const std::int64_t to = std::min<std::int64_t>(riLastIndex(), 50);
    for (std::int64_t i = 0; i <= to; ++i) {
      const auto r = static_cast<std::size_t>(i);
      messageBox(fmt(ai1_[r], "-#") + QStringLiteral("  ") + fmt(ai2_[r], "-#"));
    }
  });
}

void Int2Array::DisplayAllListBox() const {
  guarded(kCls, "DisplayAllListBox", [&] {
    // Both columns are handed over, each with its own column number and heading, before the window
    // is opened.
    ListBoxDisplayArrays::ColFill_Int(ai1_, 1, QStringLiteral("ai1"));
    ListBoxDisplayArrays::ColFill_Int(ai2_, 2, QStringLiteral("ai2"));
    ListBoxDisplayArrays::ShowListBoxWindow(QStringLiteral("Int2Array"),
                                            QStringLiteral("For debugging show the first 1000 elements"));
  });
}
