/*
 * Keeps rows of three doubles in three parallel vectors, with ar1_ as the sort key and the measure
 * of the row count. Public calls that take a row check it inside guarded, so a bad row is reported
 * before any column changes. The copy calls turn a column number into a vector through column and
 * show a box when there is none, while Get answers 0.0. Sorting first works out the row order from
 * the key and then applies it to each column. The debug output formats the rows for boxes, a list
 * window or Desktop files.
 */
#include "geometry/Dou3Array.h"

#include <QDir>
#include <algorithm>
#include <numeric>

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

constexpr const char* kCls = "Dou3Array";

void messageBox(const QString& text) { DialogService::instance().message(text, QString()); }

QString fmt(double v, const char* mask) { return NumberFormat::Format(v, QString::fromLatin1(mask)); }
// Methods that use these two overloads collect their output in a local named out, since a local
// named text would hide them.
QString text(double v) { return NumberFormat::DefaultText(v); }
QString text(std::int64_t v) { return NumberFormat::DefaultText(v); }

}  // namespace

Dou3Array::Dou3Array(std::int64_t lastIndex) { ResizeArray(lastIndex); }

// Maps 1, 2 or 3 to its vector and any other number to null, so the result must be tested before
// use. It points at the member itself, and writes through it change the table.
std::vector<double>* Dou3Array::column(std::int64_t which) {
  switch (which) {
    case 1: return &ar1_;
    case 2: return &ar2_;
    case 3: return &ar3_;
    default: return nullptr;
  }
}

void Dou3Array::ResizeArray(std::int64_t lastIndex) {
  guarded(kCls, "ResizeArray", [&] {
    // A last index below -1 throws here, before the first resize, so a bad argument cannot leave
    // the columns with different lengths.
    const std::size_t n = ColumnArraySupport::sizeFor(lastIndex);
    ar1_.resize(n, 0.0);
    ar2_.resize(n, 0.0);
    ar3_.resize(n, 0.0);
  });
}

double Dou3Array::Get(std::int64_t column, std::int64_t row) const {
  // The parameter hides the member function column here, so the vector is picked by the
  // conditional below.
  if (column < 1 || column > 3) return 0.0;
  return guarded(kCls, "Get", 0.0, [&] { return at(column == 1 ? ar1_ : column == 2 ? ar2_ : ar3_, row); });
}

double Dou3Array::Get1(std::int64_t row) const { return guarded(kCls, "Get1", 0.0, [&] { return at(ar1_, row); }); }
double Dou3Array::Get2(std::int64_t row) const { return guarded(kCls, "Get2", 0.0, [&] { return at(ar2_, row); }); }
double Dou3Array::Get3(std::int64_t row) const { return guarded(kCls, "Get3", 0.0, [&] { return at(ar3_, row); }); }

void Dou3Array::Set(std::int64_t row, double v1, double v2, double v3) {
  guarded(kCls, "Set", [&] {
    // The checked write comes first: it throws for a bad row and so guards the two unchecked
    // writes after it.
    at(ar1_, row) = v1;
    ar2_[static_cast<std::size_t>(row)] = v2;
    ar3_[static_cast<std::size_t>(row)] = v3;
  });
}

void Dou3Array::Set1(std::int64_t row, double value) { guarded(kCls, "Set1", [&] { at(ar1_, row) = value; }); }
void Dou3Array::Set2(std::int64_t row, double value) { guarded(kCls, "Set2", [&] { at(ar2_, row) = value; }); }
void Dou3Array::Set3(std::int64_t row, double value) { guarded(kCls, "Set3", [&] { at(ar3_, row) = value; }); }

void Dou3Array::Add(double v1, double v2, double v3) {
  ar1_.push_back(v1);
  ar2_.push_back(v2);
  ar3_.push_back(v3);
}

void Dou3Array::AddAt(std::int64_t row, double v1, double v2, double v3) {
  guarded(kCls, "AddAt", [&] {
    // The added one admits the position after the last row: with three rows, 0 to 3 are valid and
    // 3 appends.
    checkRow(row, ar1_.size() + 1);
    ar1_.insert(ar1_.begin() + row, v1);
    ar2_.insert(ar2_.begin() + row, v2);
    ar3_.insert(ar3_.begin() + row, v3);
  });
}

void Dou3Array::Remove(std::int64_t row) {
  guarded(kCls, "Remove", [&] {
    // One check before the first erase covers all three columns, so a bad row number cannot remove
    // part of a row.
    checkRow(row, ar1_.size());
    ar1_.erase(ar1_.begin() + row);
    ar2_.erase(ar2_.begin() + row);
    ar3_.erase(ar3_.begin() + row);
  });
}

void Dou3Array::Swap(std::int64_t i, std::int64_t j) {
  guarded(kCls, "Swap", [&] {
    checkRow(i, ar1_.size());
    checkRow(j, ar1_.size());
    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
    std::swap(ar1_[a], ar1_[b]);
    std::swap(ar2_[a], ar2_[b]);
    std::swap(ar3_[a], ar3_[b]);
  });
}

void Dou3Array::Reverse() {
  const std::int64_t last = riLastIndex();
  // For five rows k runs from 0 to 2 and the middle row swaps with itself. The test on last stops
  // an empty table, where -1 / 2 is 0 and the loop would run once.
  for (std::int64_t k = 0; last >= 0 && k <= last / 2; ++k) Swap(k, last - k);
}

// Sorts row numbers rather than rows, so one order moves all three columns. order[i] is the old
// row that lands in row i: keys 3, 1, 2 give order 1, 2, 0, and the key column becomes 1, 2, 3.
// Rows with equal keys keep their order, and NaN keys go last.
void Dou3Array::Sort() {
  std::vector<std::size_t> order(ar1_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [this](std::size_t a, std::size_t b) { return Numeric::TotalLess(ar1_[a], ar1_[b]); });
  auto apply = [&order](std::vector<double>& col) {
    // A separate vector is needed because writing in place would overwrite values that later rows
    // still have to read.
    std::vector<double> out(col.size());
    for (std::size_t i = 0; i < order.size(); ++i) out[i] = col[order[i]];
    col = std::move(out);
  };
  apply(ar1_);
  apply(ar2_);
  apply(ar3_);
}

void Dou3Array::CopyIntoMe(std::int64_t which, const std::vector<double>& values) {
  std::vector<double>* target = column(which);
  if (!target) {
    messageBox(QStringLiteral("CopyIntoMe: Passed an inappropriate parameter value - which."));
    return;
  }
  guarded(kCls, "CopyIntoMe", [&] {
    // All three columns grow together when values is longer, and none shrinks. Four values for a
    // two-row table add two rows with 0.0 in the other columns; two values for a four-row table
    // leave rows 2 and 3 as they were.
    if (ar1_.size() < values.size()) {
      ar1_.resize(values.size(), 0.0);
      ar2_.resize(values.size(), 0.0);
      ar3_.resize(values.size(), 0.0);
    }
    std::copy(values.begin(), values.end(), target->begin());
  });
}

void Dou3Array::CopyToInternal(std::int64_t destination, std::int64_t source) {
  // Equal numbers return first, even when they name no column, so no box appears for them.
  if (destination == source) return;
  std::vector<double>* dst = column(destination);
  if (!dst) {
    messageBox(QStringLiteral("Dou3ArrayCopyToInternal passed a <destination> that is out of range"));
    return;
  }
  std::vector<double>* src = column(source);
  if (!src) {
    messageBox(QStringLiteral("Dou3ArrayCopyToInternal passed a <source> that is out of range"));
    return;
  }
  *dst = *src;
}

void Dou3Array::CopyAnotherIntoMe(const Dou3Array& other) {
  // Tables of different length are refused here; CopyAnotherDifferentSizeIntoMe copies the rows
  // they share.
  if (riLastIndex() != other.riLastIndex()) {
    messageBox(QStringLiteral("CopyAnotherIntoMe passed a Dou3Array of a different size."));
    return;
  }
  if (&other == this) return;
  ar1_ = other.ar1_;
  ar2_ = other.ar2_;
  ar3_ = other.ar3_;
}

void Dou3Array::CopyAnotherDifferentSizeIntoMe(const Dou3Array& other) {
  // The shorter table sets how many rows are copied. This table keeps its length, and its rows
  // from m on are untouched.
  const std::size_t m = std::min(ar1_.size(), other.ar1_.size());
  std::copy_n(other.ar1_.begin(), m, ar1_.begin());
  std::copy_n(other.ar2_.begin(), m, ar2_.begin());
  std::copy_n(other.ar3_.begin(), m, ar3_.begin());
}

// --- Developer output --------------------------------------------------------

void Dou3Array::DisplayAll() const {
  guarded(kCls, "DisplayAll", [&] {
    const std::int64_t last = riLastIndex();
    if (last < 0) {
      messageBox(QStringLiteral("No data in the Dou3Array"));
      return;
    }
    auto values = [this](std::int64_t i) {
      const auto r = static_cast<std::size_t>(i);
      return text(ar1_[r]) + QStringLiteral("  ") + text(ar2_[r]) + QStringLiteral("  ") + text(ar3_[r]);
    };
    QString out;
    // Up to 51 rows are shown whole, without row numbers. A longer table shows rows 0 to 50, an
    // ellipsis and the last four rows, all numbered: with last = 100 the tail is rows 97 to 100.
    if (last <= 50) {
      for (std::int64_t i = 0; i <= last; ++i) out += values(i) + '\n';
    } else {
      for (std::int64_t i = 0; i <= 50; ++i) out += text(i) + QStringLiteral("  ") + values(i) + '\n';
      out += QString(QChar(0x2026)) + '\n';
      for (std::int64_t i = last - 3; i <= last; ++i) out += text(i) + QStringLiteral("  ") + values(i) + '\n';
    }
    messageBox(out);
  });
}

void Dou3Array::DisplayFirst(std::int64_t n) const {
  guarded(kCls, "DisplayFirst", [&] {
    // The smallest of three limits: the end of the table, the n requested and row 40. With enough
    // rows, n = 5 ends at row 4 and n = 100 at row 40; a negative n gives -1, an empty box.
    const std::int64_t lastShown = std::min({riLastIndex(), std::max<std::int64_t>(n, 0) - 1, std::int64_t{40}});
    QString out;
    for (std::int64_t i = 0; i <= lastShown; ++i) {
      const auto r = static_cast<std::size_t>(i);
      out += fmt(ar1_[r], "-#.0000") + QStringLiteral("  ") + fmt(ar2_[r], "-#.000") + QStringLiteral("  ") +
             fmt(ar3_[r], "-#.000") + '\n';
    }
    messageBox(out);
  });
}

void Dou3Array::DisplayLast(std::int64_t n) const {
  guarded(kCls, "DisplayLast", [&] {
    const std::int64_t last = riLastIndex();
    n = std::clamp<std::int64_t>(n, 0, last + 1);  // no extreme n overflows the row arithmetic
    QString out;
    // Shows n rows: last = 9 and n = 3 give rows 7 to 9. For an empty table n is clamped to 0 and
    // the loop does not start.
    for (std::int64_t i = last - n + 1; i <= last; ++i) {
      const auto r = static_cast<std::size_t>(i);
      out += fmt(ar1_[r], "-#.000") + QStringLiteral("  ") + fmt(ar2_[r], "-#.000") + QStringLiteral("  ") +
             fmt(ar3_[r], "-#.000") + '\n';
    }
    messageBox(out);
  });
}

void Dou3Array::DisplayOneAfterAnother() const {
  guarded(kCls, "DisplayOneAfterAnother", [&] {
    // Stops at row 20, so at most 21 boxes appear.
    const std::int64_t lastShown = std::min<std::int64_t>(20, riLastIndex());
    for (std::int64_t i = 0; i <= lastShown; ++i) {
      const auto r = static_cast<std::size_t>(i);
      messageBox(text(i) + QStringLiteral("  ") + fmt(ar1_[r], "-#.000") + QStringLiteral("  ") +
                 fmt(ar2_[r], "-#.000") + QStringLiteral("  ") + fmt(ar3_[r], "-#.000"));
    }
  });
}

void Dou3Array::DisplayAllListBox() const {
  guarded(kCls, "DisplayAllListBox", [&] {
    ListBoxDisplayArrays::ColFillDou(ar1_, 1, QStringLiteral("ar1"), QStringLiteral("0.0000"));
    ListBoxDisplayArrays::ColFillDou(ar2_, 2, QStringLiteral("ar2"), QStringLiteral("0.0000"));
    ListBoxDisplayArrays::ColFillDou(ar3_, 3, QStringLiteral("ar3"), QStringLiteral("0.0000"));
    ListBoxDisplayArrays::ShowListBoxWindow(QStringLiteral("Dou3Array"),
                                            QStringLiteral("For debugging show the first 1000 elements"));
  });
}

bool Dou3Array::DesktopAllDebug() const {
  return guarded(kCls, "DesktopAllDebug", false, [&] {
    const QString folder = DebugDumpFile::CreateFolderOnDesktop(QStringLiteral("DeBug"));
    if (folder.isEmpty()) throw NilObjectException(QStringLiteral("No Desktop folder DeBug."));
    const QString fileName = RtrnString::rsCorrectFileName(
        RtrnDateString::AlphaDateTime(4) + QStringLiteral("_3DouAry_") + sNameForDebug + QStringLiteral(".txt"), 50);
    QStringList lines{QStringLiteral("Dou3Array"), sNameForDebug, QStringLiteral("index\tDouble1\tDouble2\tDouble3")};
    for (std::int64_t i = 0; i <= riLastIndex(); ++i) {
      lines << text(i) + '\t' + text(Get1(i)) + '\t' + text(Get2(i)) + '\t' + text(Get3(i));
    }
    // A failed write throws, so that guarded reports it; DesktopAllDebugMessage just returns false
    // in that case.
    if (!DebugDumpFile::WriteLines(QDir(folder).filePath(fileName), lines)) {
      throw IOException(QStringLiteral("The file %1 could not be written.").arg(fileName));
    }
    return true;
  });
}

bool Dou3Array::DesktopAllDebugMessage(const QString& comment, const QString& name, const QString& title1,
                                       const QString& title2, const QString& title3, std::int64_t maxRows) const {
  return guarded(kCls, "DesktopAllDebugMessage", false, [&] {
    const QString stamp = RtrnDateString::AlphaDateTime(15);
    const QString folder = DebugDumpFile::CreateFolderOnDesktop(QStringLiteral("DeBug_Pelm"));
    if (folder.isEmpty()) throw NilObjectException(QStringLiteral("No Desktop folder DeBug_Pelm."));
    const QString fileName =
        RtrnString::rsCorrectFileName(stamp + QStringLiteral("_Duo3Array") + name + QStringLiteral(".txt"), 100);
    if (fileName.isEmpty()) {
      messageBox(QStringLiteral("Problem with Dou3Array DesktopAllDebugMessage"));
      return false;
    }
    std::int64_t lastRow = riLastIndex();
    const QString cap = DebugDumpFile::CapLine(maxRows, lastRow);
    // A non-empty cap means maxRows is below the last index, so the loop stays inside the columns.
    // With maxRows = 9, rows 0 to 9 are written.
    if (!cap.isEmpty()) lastRow = maxRows;
    QStringList lines{stamp + QStringLiteral("_Duo3Array")};
    // The comment and cap lines are left out when empty, so the two heading rows have no fixed
    // position in the file.
    if (!comment.trimmed().isEmpty()) lines << comment.trimmed();
    if (!cap.isEmpty()) lines << cap;
    lines << QStringLiteral("Index\tDuo1\tDuo2\tDuo3")
          << QStringLiteral("Index\t") + title1 + '\t' + title2 + '\t' + title3;
    for (std::int64_t i = 0; i <= lastRow; ++i) {
      const auto r = static_cast<std::size_t>(i);
      lines << NumberFormat::Format(i, QStringLiteral("00")) + '\t' + fmt(ar1_[r], "0000.0000") + '\t' +
                   fmt(ar2_[r], "0000.0000") + '\t' + fmt(ar3_[r], "0000.0000");
    }
    return DebugDumpFile::WriteLines(QDir(folder).filePath(fileName), lines);
  });
}
