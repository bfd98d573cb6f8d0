/*
 * Exercises a table of two parallel columns of 64-bit integers, covering access, editing, ordered
 * insertion, searches, CSV text, windows and a file on the desktop. Misuse surfaces in two ways
 * that the tests keep apart: the checked readers, Insert, Swap and the copying calls open message
 * boxes, while Set, Remove and PutMeInOrder go to the report and log channel. Many checks
 * therefore store the number of boxes first and compare the difference afterwards. The window
 * tests swap in their own viewers and restore the old ones, and the list window gets its rows
 * through shared application globals.
 */
#include <gtest/gtest.h>

#include "support/ReportRecorder.h"

#include <QFile>
#include <QStandardPaths>

#include "geometry/Int2Array.h"
#include "geometry/ListBoxDisplayArrays.h"
#include "util/AppGlobals.h"
#include "util/Clock.h"
#include "util/ErrorHandling.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

using Col = std::vector<std::int64_t>;

// A second value that is not supplied becomes ten times the first, so make({1, 2}) holds (1, 10)
// and (2, 20) and a row split by a move is easy to spot.
Int2Array make(const Col& k1, const Col& k2 = {}) {
  Int2Array a;
  for (size_t i = 0; i < k1.size(); ++i) a.Add(k1[i], i < k2.size() ? k2[i] : 10 * k1[i]);
  return a;
}

using Reports = ReportRecorder;

TEST(Int2Array, RowsAndValidatedReaders) {
  ScriptedDialogService::Scope dialogs;
  Int2Array empty;
  EXPECT_EQ(empty.riLastIndex(), -1);
  // Starting from true proves that the failing read really writes the flag.
  bool ok = true;
  EXPECT_EQ(empty.Get1(0, &ok), -1);
  EXPECT_FALSE(ok);
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text, "Inappropriate parameter (index: 0) passed - CLASS: Int2Array -- METHOD: Get1");
  EXPECT_EQ(dialogs->requests[0].title, "Logical Error");

  EXPECT_EQ(Int2Array(4).riLastIndex(), 4);
  EXPECT_EQ(Int2Array(-1).riLastIndex(), -1);
  Int2Array a;
  a.Add(7, 9);
  a.Add(3, 4);
  EXPECT_EQ(a.Get1(0), 7);
  EXPECT_EQ(a.Get2(1, &ok), 4);
  EXPECT_TRUE(ok);
  EXPECT_EQ(a.Get2(2), -1);
  EXPECT_EQ(a.Get1(-1), -1);
  EXPECT_EQ(dialogs->requests.back().text, "Inappropriate parameter (index: -1) passed - CLASS: Int2Array -- METHOD: Get1");

  const int before = dialogs->requests.size();
  // The column comes first, then the row. Each bad call opens exactly one box, even Get(0, -5)
  // where both arguments are wrong, so three calls add three boxes.
  EXPECT_EQ(a.Get(3, 0), -1);
  EXPECT_EQ(a.Get(0, -5), -1);
  EXPECT_EQ(a.Get(2, 2), -1);
  ASSERT_EQ(dialogs->requests.size(), before + 3);
  EXPECT_EQ(dialogs->requests[before].text, "Inappropriate parameter (col) passed - CLASS: Int2Array -- METHOD: Get");
  EXPECT_EQ(dialogs->requests[before].title, "Oops! Error in code logic.");
  EXPECT_EQ(dialogs->requests[before + 2].text, "Inappropriate parameter (index) passed - CLASS: Int2Array -- METHOD: Get");

  // This reader signals failure with -99999 instead of -1 and has two texts: this one, and a
  // longer one for values out of range, seen for row 2 of a two-row table.
  EXPECT_EQ(a.GetColRow(0, -1, &ok), -99999);
  EXPECT_FALSE(ok);
  EXPECT_EQ(dialogs->requests.back().text, "Problem with Int2Array GetColRow");
  EXPECT_EQ(a.GetColRow(3, 0), -99999);
  EXPECT_EQ(a.GetColRow(1, 2), -99999);
  EXPECT_EQ(dialogs->requests.back().text, "Problem with Int2Array GetColRow Passed values out of range.");
  EXPECT_EQ(a.GetColRow(2, 0), 9);

  EXPECT_EQ(a.GetRow(1), (Col{3, 4}));
  const int beforeRow = dialogs->requests.size();
  EXPECT_EQ(a.GetRow(5), (Col{-1, -1}));
  EXPECT_EQ(dialogs->requests.size(), beforeRow + 2);  // one report per column

  // -1 stored as a value reads back without a message; the flag tells it apart.
  Int2Array m = make({-1});
  const int quiet = dialogs->requests.size();
  EXPECT_EQ(m.Get1(0, &ok), -1);
  EXPECT_TRUE(ok);
  EXPECT_EQ(dialogs->requests.size(), quiet);
}

TEST(Int2Array, ResizeAndUncheckedWriters) {
  Int2Array a = make({1, 2, 3});
  // The argument is a last index, so 200 gives 201 rows. Row 2 keeps its 30 and the new rows start
  // at zero.
  a.ResizeArray(200);
  EXPECT_EQ(a.ai1().size(), 201u);
  EXPECT_EQ(a.ai2()[2], 30);
  EXPECT_EQ(a.ai2()[3], 0);
  a.ResizeArray(1);
  EXPECT_EQ(a.ai1(), (Col{1, 2}));
  a.ResizeArray(-1);
  EXPECT_EQ(a.riLastIndex(), -1);

  Reports reports;
  SysLog::Capture log;
  Int2Array b = make({1});
  // Row 1 is just past the only row. The write and the removal are both refused and logged under
  // their method names, and the table stays as it was.
  b.Set(1, 5, 6);
  b.Remove(1);
  EXPECT_EQ(b.ai1(), (Col{1}));
  EXPECT_EQ(b.ai2(), (Col{10}));
  EXPECT_TRUE(log.contains("Exception - Int2Array.Set"));
  EXPECT_TRUE(log.contains("Exception - Int2Array.Remove"));
}

TEST(Int2Array, InsertAddAtSwapReverse) {
  ScriptedDialogService::Scope dialogs;
  Int2Array empty;
  // Insert needs an existing row to push aside. An empty table has none, hence the range 0 to -1
  // in the message.
  empty.Insert(0, 1, 2);
  EXPECT_EQ(empty.riLastIndex(), -1);
  EXPECT_EQ(dialogs->requests.back().text,
            "Inappropriate parameter (index: 0 acceptable range: 0 to -1) - CLASS: Int2Array -- METHOD: Insert");
  Int2Array a = make({1, 3});
  a.Insert(2, 9, 9);  // one past the last: refused
  EXPECT_EQ(a.riLastIndex(), 1);
  a.Insert(1, 2, 20);
  a.AddAt(3, 4, 40);  // AddAt appends at the row count
  EXPECT_EQ(a.ai1(), (Col{1, 2, 3, 4}));
  a.Reverse();
  EXPECT_EQ(a.ai1(), (Col{4, 3, 2, 1}));
  EXPECT_EQ(a.ai2(), (Col{40, 30, 20, 10}));
  a.Swap(1, 1);
  const int before = dialogs->requests.size();
  // Both indexes must be valid before anything is written; otherwise row 0 could be half
  // exchanged. A single box reports the failure.
  a.Swap(0, 7);
  EXPECT_EQ(a.ai1(), (Col{4, 3, 2, 1}));  // nothing moved
  EXPECT_EQ(dialogs->requests.size(), before + 1);
  Int2Array odd = make({1, 2, 3});
  odd.Reverse();
  EXPECT_EQ(odd.ai2(), (Col{30, 20, 10}));
}

TEST(Int2Array, Copies) {
  ScriptedDialogService::Scope dialogs;
  Int2Array a = make({1, 2});
  // An empty list neither shrinks nor clears the column.
  a.CopyIntoMe(1, {});
  EXPECT_EQ(a.ai1(), (Col{1, 2}));
  // One value more than there are rows adds a row, and the other column gets a zero there.
  a.CopyIntoMe(1, {5, 6, 7});
  EXPECT_EQ(a.ai1(), (Col{5, 6, 7}));
  EXPECT_EQ(a.ai2(), (Col{10, 20, 0}));
  a.CopyIntoMe(3, {1});
  EXPECT_EQ(dialogs->requests.back().text, "Int2Array/CopyIntoMe: Passed an inappropriate parameter value - which.");

  const int before = dialogs->requests.size();
  // Identical column numbers are accepted silently even when, like 5, they name no column.
  // Otherwise the first argument is the destination and the second the source.
  a.CopyToInternal(2, 2);
  a.CopyToInternal(5, 5);
  EXPECT_EQ(dialogs->requests.size(), before);
  a.CopyToInternal(3, 1);
  EXPECT_EQ(dialogs->requests.back().text, "Int2ArrayCopyToInternal passed a <destination> that is out of range");
  a.CopyToInternal(1, 3);
  EXPECT_EQ(dialogs->requests.back().text, "Int2ArrayCopyToInternal passed a <source> that is out of range");
  // With both columns wrong, the destination is the one named.
  a.CopyToInternal(3, 4);
  EXPECT_EQ(dialogs->requests.back().text, "Int2ArrayCopyToInternal passed a <destination> that is out of range");
  a.CopyToInternal(2, 1);
  EXPECT_EQ(a.ai2(), a.ai1());

  Int2Array e1, e2;
  const int quiet = dialogs->requests.size();
  // Two empty tables have equal size, so this is not a mismatch.
  e1.CopyAnotherIntoMe(e2);
  EXPECT_EQ(dialogs->requests.size(), quiet);
  a.CopyAnotherIntoMe(e1);
  EXPECT_EQ(dialogs->requests.back().text, "CopyAnotherIntoMe passed a Int2Array of a different size.");

  Int2Array big = make({1, 2, 3, 4});
  big.CopyAnotherDifferentSizeIntoMe(make({9, 8}));
  EXPECT_EQ(big.ai1(), (Col{9, 8, 3, 4}));
  // An empty source has no rows in common with the receiver, so nothing is overwritten.
  big.CopyAnotherDifferentSizeIntoMe(Int2Array());
  EXPECT_EQ(big.ai1(), (Col{9, 8, 3, 4}));

  Int2Array self = make({1, 2}, {10, 20});
  // Appending a table to itself must stop at the original two rows, although the source grows
  // during the copy.
  self.AddAnotherToMe(self);
  EXPECT_EQ(self.ai1(), (Col{1, 2, 1, 2}));
  EXPECT_EQ(self.ai2(), (Col{10, 20, 10, 20}));
}

TEST(Int2Array, SortAndOrderedInsertion) {
  Int2Array a = make({3, 1, 2}, {30, 10, 20});
  a.Sort();
  EXPECT_EQ(a.ai1(), (Col{1, 2, 3}));
  EXPECT_EQ(a.ai2(), (Col{10, 20, 30}));

  // In {1, 5, 3, 7} the 5 passes the 3 and ends at index 2. In {1, 3, 3, 2} the 2 moves back over
  // both 3s to index 1. In {2, 1, 2, 3} the leading 2 passes the 1 but stops before the equal key,
  // at index 1.
  struct Case {
    Col keys;
    std::int64_t row, result;
    Col after;
  } cases[] = {{{1, 5, 3, 7}, 1, 2, {1, 3, 5, 7}},
               {{1, 3, 3, 2}, 3, 1, {1, 2, 3, 3}},
               {{2, 1, 2, 3}, 0, 1, {1, 2, 2, 3}},
               {{4}, 0, 0, {4}}};
  for (const auto& c : cases) {
    Int2Array b = make(c.keys);
    EXPECT_EQ(b.PutMeInOrder(c.row), c.result);
    EXPECT_EQ(b.ai1(), c.after);
  }
  {
    // The extra block limits the recorder to this one bad call. The 0 that comes back could also
    // be a real position, so the report count is what shows the failure.
    Reports reports;
    Int2Array b = make({1, 2});
    EXPECT_EQ(b.PutMeInOrder(2), 0);
    EXPECT_EQ(b.ai1(), (Col{1, 2}));
    EXPECT_EQ(reports.reports.size(), 1);
  }

  // The three inserts build on each other: after the 3 goes in at index 1 there are five rows, so
  // the 5 lands at index 5.
  Int2Array o = make({1, 3, 3, 5});
  EXPECT_EQ(o.InsertIntoOrderedArray_ai1(3, -3), 1);  // before the first 3
  EXPECT_EQ(o.InsertIntoOrderedArray_ai1(5, -5), 5);  // after the last 5
  EXPECT_EQ(o.InsertIntoOrderedArray_ai1(0, 0), 0);
  EXPECT_EQ(o.ai1(), (Col{0, 1, 3, 3, 3, 5, 5}));
  // The row inserted at index 1 now sits at 2, because the 0 was placed in front of it.
  EXPECT_EQ(o.ai2()[2], -3);
  Int2Array empty;  // used to be refused as an error, losing the row
  EXPECT_EQ(empty.InsertIntoOrderedArray_ai1(4, 40), 0);
  EXPECT_EQ(empty.ai1(), (Col{4}));

  // Only keys above the limit go, so the 3 itself stays. The order of the remaining rows is kept.
  Int2Array r = make({1, 4, 3, 5, 2});
  r.RemoveTooBigValue_ai1(3);
  EXPECT_EQ(r.ai1(), (Col{1, 3, 2}));
  EXPECT_EQ(r.ai2(), (Col{10, 30, 20}));
}

TEST(Int2Array, FindUnsorted) {
  // Keys 5, 3, 9, 3 for a search that needs no order. For target 4 the nearest smaller key is 3 at
  // row 1, the nearest larger is 5 at row 0, and the code is 2. Target 3 is found, code 0, with
  // first on the match and second on the next larger key. Target 1 lies below every key, code -1,
  // and 10 above every key, code 1. Of the two 3s the earlier row is reported.
  const Int2Array a = make({5, 3, 9, 3});
  struct Case {
    std::int64_t target, code, first, second;
  } cases[] = {{4, 2, 1, 0}, {3, 0, 1, 0}, {1, -1, -7, 1}, {10, 1, 2, -7}};
  for (const auto& c : cases) {
    // No row has index -7, so a result that still holds it was not written. That is how the cases
    // show which side had no neighbour.
    std::int64_t first = -7, second = -7;
    EXPECT_EQ(a.FindUnsorted(1, c.target, first, second, false), c.code) << c.target;
    EXPECT_EQ(first, c.first) << c.target;
    EXPECT_EQ(second, c.second) << c.target;
  }
  std::int64_t first = -7, second = -7;
  // With the last argument true, a key equal to the target is not accepted as a match. A lone 4
  // then leaves nothing to return, code -2, while {4, 7} yields only the larger neighbour at row
  // 1.
  EXPECT_EQ(make({4}).FindUnsorted(1, 4, first, second, true), -2);
  EXPECT_EQ(make({4, 7}).FindUnsorted(1, 4, first, second, true), -1);
  EXPECT_EQ(second, 1);
  first = second = -7;
  EXPECT_EQ(make({1999999999}).FindUnsorted(1, 0, first, second, false), -1);
  EXPECT_EQ(first, -7);
  EXPECT_EQ(second, -7);
  // A bad column is told once, however many rows are read.
  ScriptedDialogService::Scope dialogs;
  EXPECT_EQ(make({1, 2, 3, 4}).FindUnsorted(3, 0, first, second, false), 1);  // -99999 read as a value
  EXPECT_EQ(dialogs->requests.size(), 1);
}

TEST(Int2Array, Searches) {
  const Int2Array a = make({7, 4, 7, 4}, {1, 2, 3, 2});
  // The row asked about is skipped, and the match may lie on either side: row 2 finds the earlier
  // 7 at row 0, and row 1 finds the later 4 at row 3.
  EXPECT_EQ(a.SameAsMe_ai1(2), 0);
  EXPECT_EQ(a.SameAsMe_ai1(1), 3);
  EXPECT_EQ(make({1, 2}).SameAsMe_ai1(0), -1);
  EXPECT_EQ(a.HasThisValue_ai1(4), 1);
  EXPECT_EQ(a.HasThisValue_ai2(3), 2);
  EXPECT_EQ(a.HasThisValue_ai2(9), -1);
  // The first argument is the column and the second the value, so this finds the 2 in the second
  // column at row 1. Columns 0 and 3 give -1 and a message box.
  EXPECT_EQ(a.FindValue(2, 2), 1);
  ScriptedDialogService::Scope dialogs;
  EXPECT_EQ(a.FindValue(0, 2), -1);
  EXPECT_EQ(a.FindValue(3, 2), -1);
  EXPECT_EQ(dialogs->requests.back().text, "Inappropriate parameter passed - CLASS: Int2Array * METHOD: FindValue");

  // Equality needs the same number of rows and the same values in both columns; two empty tables
  // qualify.
  EXPECT_TRUE(Int2Array().rbSameAsAnother(Int2Array()));
  EXPECT_FALSE(make({1, 2}).rbSameAsAnother(make({1})));
  EXPECT_FALSE(make({1, 2}, {3, 4}).rbSameAsAnother(make({1, 2}, {3, 5})));
  EXPECT_TRUE(make({1, 2}, {3, 4}).rbSameAsAnother(make({1, 2}, {3, 4})));
}

TEST(Int2ArrayOutput, CsvText) {
  // The heading depends only on the flag, so an empty table still gets one.
  EXPECT_EQ(Int2Array().CSV_Text(true, ",", -1, 0), "Idx,Col_1,Col_2\n");
  EXPECT_EQ(Int2Array().CSV_Text(false, ",", -1, 0), "");
  Int2Array ten;
  for (int i = 0; i < 10; ++i) ten.Add(i, -i);
  // Reduces the CSV text to its first fields, the row indexes, so the checks below show directly
  // which rows were picked. Mode 2 takes rows from the end, while 0 and 1 take them from the
  // start. A count of -1 means all rows, other negative counts give none, and counts above the
  // size are limited to it.
  auto rows = [&](std::int64_t count, std::int64_t mode) {
    QStringList firsts;
    for (const QString& line : ten.CSV_Text(false, ";", count, mode).split('\n', Qt::SkipEmptyParts))
      firsts << line.section(';', 0, 0);
    return firsts.join(' ').toStdString();
  };
  EXPECT_EQ(rows(3, 2), "7 8 9");
  EXPECT_EQ(rows(3, 0), "0 1 2");
  EXPECT_EQ(rows(3, 1), "0 1 2");
  EXPECT_EQ(rows(10, 2), "0 1 2 3 4 5 6 7 8 9");
  EXPECT_EQ(rows(11, 0), "0 1 2 3 4 5 6 7 8 9");
  EXPECT_EQ(rows(0, 2), "");
  EXPECT_EQ(rows(-2, 2), "");
  EXPECT_EQ(rows(INT64_MIN, 2), "");
  EXPECT_EQ(rows(-1, 2), "0 1 2 3 4 5 6 7 8 9");
  EXPECT_EQ(make({5}, {-6}).CSV_Text(true, " | ", -1, 0), "Idx | Col_1 | Col_2\n0 | 5 | -6\n");
}

TEST(Int2ArrayOutput, DisplaysAndWindows) {
  ScriptedDialogService::Scope dialogs;
  auto last = [&] { return dialogs->requests.back(); };
  Int2Array ten;
  // The comparison is 1 only for i == 9, so the first column is 42 in the last row and 0
  // elsewhere.
  for (int i = 0; i < 10; ++i) ten.Add(42 * (i == 9), -i);
  // The tail starts at the last index minus the argument, 9 - 2 = 7, and so shows three rows; 0
  // shows one. DisplayHead below shows exactly the number asked for and uses plain integers.
  ten.DisplayTail(2);
  EXPECT_EQ(last().text, "00000.0000  -00007.0000\n00000.0000  -00008.0000\n00042.0000  -00009.0000\n");
  ten.DisplayTail(0);
  EXPECT_EQ(last().text.count('\n'), 1);
  ten.DisplayTail(-1);
  EXPECT_EQ(last().text, "");
  ten.DisplayHead(0);
  EXPECT_EQ(last().text, "");
  ten.DisplayHead(2);
  EXPECT_EQ(last().text, "0  0\n0  -1\n");
  Int2Array().DisplayAll();
  EXPECT_EQ(last().text, "");

  // The title says All whenever the count reaches the number of rows, as 5 does for no rows and 10
  // for ten. Negative counts are treated as 0.
  Int2Array().DisplayContent(5, true);
  EXPECT_EQ(last().title, "Int2Array:  All");
  EXPECT_EQ(last().text, "");
  ten.DisplayContent(-5, true);
  EXPECT_EQ(last().title, "Int2Array: First 0");
  ten.DisplayContent(0, false);
  EXPECT_EQ(last().title, "Int2Array: Last 0");
  // These rows are joined without a closing line end, unlike the head and tail texts.
  ten.DisplayContent(2, false);
  EXPECT_EQ(last().text, "0  -8\n42  -9");
  ten.DisplayContent(10, true);
  EXPECT_EQ(last().title, "Int2Array:  All");

  const int before = dialogs->requests.size();
  // There are 100 rows, but the series stops after 51 boxes.
  Int2Array hundred(99);
  hundred.DisplayOneAfterAnother();
  EXPECT_EQ(dialogs->requests.size() - before, 51);
  EXPECT_EQ(last().text, "0  0");

  int shown = 0;
  // This viewer receives no arguments. The rows and titles are passed through AppGlobals, so the
  // test reads them from there after DisplayList returns.
  auto oldInt = ListBoxDisplayArrays::setIntListViewer([&] { ++shown; });
  Int2Array big;
  for (int i = 0; i < 20000; ++i) big.Add(i, 2 * i);
  big.DisplayList();
  ListBoxDisplayArrays::setIntListViewer(oldInt);
  const AppGlobals& app = AppGlobals::instance();
  EXPECT_EQ(shown, 1);
  // Of 20000 rows, indexes 0 to 10000 are handed over, which makes 10001 entries.
  EXPECT_EQ(app.aiGlobalMultiDim.size(), 10001u);
  EXPECT_EQ(app.aiGlobalMultiDim[10000], (Col{10000, 20000}));
  EXPECT_EQ(app.sGlobalWindowTitle, "Title Window List");
  EXPECT_EQ(app.sGlobalMessage, "A list of values");

  std::array<ListBoxDisplayArrays::Column, 4> seen;
  auto oldList = ListBoxDisplayArrays::setListViewer(
      [&](const QString&, const QString&, const std::array<ListBoxDisplayArrays::Column, 4>& c) { seen = c; });
  big.DisplayAllListBox();
  // The lambda captures a local array by reference, so the old viewer must be back before this
  // test ends.
  ListBoxDisplayArrays::setListViewer(oldList);
  EXPECT_EQ(seen[0].heading, "ai1");
  EXPECT_EQ(seen[1].values.size(), 1000);
  // The window is cut to 1000 rows, so the last one shown is index 999 with 2 * 999 = 1998.
  EXPECT_EQ(seen[1].values[999], "1998");
}

TEST(Int2ArrayOutput, DesktopDump) {
  // The path opened below contains this moment down to the milliseconds.
  Clock::Fixed clock(QDateTime(QDate(2031, 3, 5), QTime(14, 7, 9, 42)));
  Int2Array ten;
  for (int i = 0; i < 10; ++i) ten.Add(i, -i);
  // The limit 2 is a last index: rows 0 to 2 are written and the file says capped at 3. The note
  // loses its surrounding blanks and tab, but the column heading "Y " is written unchanged.
  ASSERT_TRUE(ten.DiskAllDebugMessage(" \tPixel ", "X", "Y ", "Int2", 2));
  QFile f(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) +
          "/DeBug_Pelm/310305_140709_042_Int2ArrayX.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()),
            "310305_140709_042_Int2Array\nPixel\nRows capped at 3. Total Rows: 10\nIndex\tY \tInt2\n"
            "0\t0\t0\n1\t1\t-1\n2\t2\t-2\n");
}

}  // namespace
