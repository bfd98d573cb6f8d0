/*
 * Exercises a table of two parallel columns of doubles and pins exact results, message texts and
 * file contents. Most cases build a table, run one operation and compare whole columns, so a row
 * whose halves were separated shows up as a mismatch. Failures arrive on two channels: rows
 * outside the table reach a ReportRecorder and the log, while bad column arguments to the
 * searching and copying calls, and size mismatches, open message boxes collected by a
 * ScriptedDialogService::Scope. Each observer has to be declared before the calls it watches. The
 * output tests replace the clock or the list window so that their results are repeatable.
 */
#include <gtest/gtest.h>

#include "support/ReportRecorder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cmath>

#include "geometry/Dou2Array.h"
#include "geometry/ListBoxDisplayArrays.h"
#include "util/Clock.h"
#include "util/ErrorHandling.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

using Keys = std::vector<double>;

// A missing second value becomes ten times the key, so make({1, 2}, {7}) gives rows (1, 7) and (2,
// 20). That fixed ratio lets later checks notice a key that moved without its partner. Values in
// k2 beyond the length of k1 are ignored, because the loop counts k1.
Dou2Array make(const Keys& k1, const Keys& k2 = {}) {
  Dou2Array a;
  for (size_t i = 0; i < k1.size(); ++i) a.AddRow(k1[i], i < k2.size() ? k2[i] : 10 * k1[i]);
  return a;
}

using Reports = ReportRecorder;

TEST(Dou2Array, ConstructionResizeAndElementAccess) {
  Dou2Array empty;
  EXPECT_EQ(empty.LastIndex(), -1);
  EXPECT_EQ(empty.NumElement(), 0);
  // The constructor takes the last index, not a row count: 3 gives four zeroed rows, and -1 gives
  // an empty table.
  Dou2Array four(3);
  EXPECT_EQ(four.LastIndex(), 3);
  EXPECT_EQ(four.NumElement(), 4);
  EXPECT_EQ(four.ar1(), (Keys{0, 0, 0, 0}));
  EXPECT_EQ(Dou2Array(-1).LastIndex(), -1);

  four.Set(1, 5, 6);
  four.Set1(2, 7);
  four.Set2(2, 8);
  EXPECT_EQ(four.Get1(1), 5);
  EXPECT_EQ(four.Get2(1), 6);
  // Get takes the column first and the row second, the reverse of what Set1(row, value) might
  // suggest. Get(1, 2) therefore reads the 7 that Set1 stored in row 2.
  EXPECT_EQ(four.Get(1, 2), 7);
  EXPECT_EQ(four.Get(2, 2), 8);
  EXPECT_EQ(four.Get(0, 99), 0.0);  // a bad column: no report, whatever the row
  EXPECT_EQ(four.Get(3, 1), 0.0);

  four.ResizeTo(1);
  EXPECT_EQ(four.ar1(), (Keys{0, 5}));
  // Growing again fills with zeros. Row 2 held (7, 8) before the cut to two rows, and those values
  // must not come back.
  four.ResizeTo(3);
  EXPECT_EQ(four.ar2(), (Keys{0, 6, 0, 0}));
  four.ResizeTo(200);
  EXPECT_EQ(four.NumElement(), 201);
  four.ResizeTo(-1);
  EXPECT_EQ(four.LastIndex(), -1);
}

TEST(Dou2Array, RowsOutsideTheTableAreReportedAndChangeNothing) {
  Reports reports;
  SysLog::Capture log;
  Dou2Array a = make({1, 2, 3});
  EXPECT_EQ(Dou2Array().Get1(0), 0.0);
  EXPECT_EQ(a.Get2(-1), 0.0);
  a.Set(3, 9, 9);
  a.Set1(-1, 9);
  a.RemoveAt(3);
  a.AddAt(5, 9, 9);
  a.ResizeTo(-2);  // below -1: refused, both columns keep their length
  EXPECT_EQ(a.ar1(), (Keys{1, 2, 3}));
  EXPECT_EQ(a.ar2(), (Keys{10, 20, 30}));
  // One report for each of the seven bad calls: Get1, Get2, Set, Set1, RemoveAt, AddAt and
  // ResizeTo.
  EXPECT_EQ(reports.reports.size(), 7);
  EXPECT_TRUE(log.contains("Exception - Dou2Array.Get1"));
  EXPECT_TRUE(log.contains("Exception - Dou2Array.Set"));
  EXPECT_TRUE(log.contains("Exception - Dou2Array.ResizeTo"));
}

TEST(Dou2Array, InsertionAndRemoval) {
  Dou2Array a;
  a.Add(1, 10);
  a.AddRow(3, 30);
  a.AddAt(0, 0, 0);
  // The position one past the last row is valid and appends. With rows 0 to 2 present that is
  // position 3; anything higher would leave a gap and is refused.
  a.AddAt(a.LastIndex() + 1, 4, 40);
  a.AddAt(2, 2, 20);
  EXPECT_EQ(a.ar1(), (Keys{0, 1, 2, 3, 4}));
  EXPECT_EQ(a.ar2(), (Keys{0, 10, 20, 30, 40}));
  a.RemoveAt(1);
  EXPECT_EQ(a.ar2(), (Keys{0, 20, 30, 40}));
  Dou2Array one = make({5});
  one.RemoveAt(0);
  EXPECT_EQ(one.LastIndex(), -1);

  const double tol = 1e-5;
  // The limit has a tolerance of 1e-5: 10.000005 stays and 10.00002 goes. The final 3 shows that
  // rows after a removed one are still kept when they fit.
  Dou2Array big = make({9, 10, 10 + tol / 2, 10 + 2 * tol, 3});
  big.RemoveTooBigValue_ar1(10);
  EXPECT_EQ(big.ar1(), (Keys{9, 10, 10 + tol / 2, 3}));
}

TEST(Dou2Array, RemoveAdjacentSameValueKeepsTheLastOfARun) {
  const double tol = 1e-5;
  // Two neighbours count as the same only if both columns agree within the tolerance, so (1, 5)
  // and (1, 6) both stay. In the third case the middle key is 6e-6 from either side and gives way
  // to the later row. The two that remain are 1.2e-5 apart, more than the tolerance, so both
  // survive.
  struct Case {
    Keys k1, k2, want1, want2;
  } cases[] = {
      {{1, 1}, {5, 6}, {1, 1}, {5, 6}},
      {{1, 1, 1}, {0, tol / 10, 2 * tol / 10}, {1}, {2 * tol / 10}},
      {{0, 0.6 * tol, 1.2 * tol}, {7, 7, 7}, {0, 1.2 * tol}, {7, 7}},
      {{4}, {4}, {4}, {4}},
  };
  for (const auto& c : cases) {
    Dou2Array a = make(c.k1, c.k2);
    a.RemoveAdjacentSameValue();
    EXPECT_EQ(a.ar1(), c.want1);
    EXPECT_EQ(a.ar2(), c.want2);
  }
}

TEST(Dou2Array, SwapChecksBothIndexesFirstAndReverse) {
  Reports reports;
  Dou2Array a = make({1, 2, 3, 4});
  a.Swap(0, 9);  // used to write row 0 before meeting the bad index
  a.Swap(-1, 2);
  EXPECT_EQ(a.ar1(), (Keys{1, 2, 3, 4}));
  EXPECT_EQ(reports.reports.size(), 2);
  a.Swap(1, 1);
  a.Reverse();
  EXPECT_EQ(a.ar1(), (Keys{4, 3, 2, 1}));
  EXPECT_EQ(a.ar2(), (Keys{40, 30, 20, 10}));
  // With an odd count the middle row keeps its place, and an empty table has to pass through
  // without touching a row.
  Dou2Array odd = make({1, 2, 3}), none;
  odd.Reverse();
  none.Reverse();
  EXPECT_EQ(odd.ar1(), (Keys{3, 2, 1}));
  EXPECT_EQ(none.LastIndex(), -1);
}

TEST(Dou2Array, PutMeInOrder) {
  // PutMeInOrder moves one row to its sorted place and returns its new index. In {1, 3, 2, 2, 4}
  // row 1 holds 3, passes both 2s and lands at index 3. Equal keys are not passed: the leading 2
  // of {2, 1, 2, 3} stops at index 1, before the other 2, and the last 2 of {1, 2, 2, 2} does not
  // move.
  struct Case {
    Keys keys;
    std::int64_t row, result;
    Keys after;
  } cases[] = {
      {{1, 3, 2, 2, 4}, 1, 3, {1, 2, 2, 3, 4}}, {{1, 2, 3, 0.5}, 3, 0, {0.5, 1, 2, 3}},
      {{2, 1, 2, 3}, 0, 1, {1, 2, 2, 3}},        {{1, 2, 2, 2}, 3, 3, {1, 2, 2, 2}},
      {{7}, 0, 0, {7}},
  };
  for (const auto& c : cases) {
    Dou2Array a = make(c.keys);
    EXPECT_EQ(a.PutMeInOrder(c.row), c.result);
    EXPECT_EQ(a.ar1(), c.after);
    for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(a.Get2(i), 10 * a.Get1(i));  // rows move whole
  }
  Reports reports;
  Dou2Array a = make({1, 2});
  // The 0 returned for a bad row is also a valid position, so only the report tells the two apart.
  EXPECT_EQ(a.PutMeInOrder(5), 0);
  EXPECT_EQ(reports.reports.size(), 1);
}

TEST(Dou2Array, ShellSortOrderIsPinned) {
  Dou2Array a = make({3, 1, 2}, {30, 10, 20});
  a.Sort();
  EXPECT_EQ(a.ar1(), (Keys{1, 2, 3}));
  EXPECT_EQ(a.ar2(), (Keys{10, 20, 30}));
  // Equal keys end in the order the gap passes give: (1, 12) before (1, 11).
  Dou2Array b = make({2, 1, 1, 0}, {20, 11, 12, 0});
  // Traced with a gap of 2 and then 1: the first pass exchanges rows 0 and 2, then rows 1 and 3,
  // giving second values 12, 0, 20, 11. The second pass only has to move the zero row forward and
  // (1, 11) ahead of (2, 20). A stable sort would give 11 before 12 and fail here.
  b.Sort();
  EXPECT_EQ(b.ar1(), (Keys{0, 1, 1, 2}));
  EXPECT_EQ(b.ar2(), (Keys{0, 12, 11, 20}));
  // NaN keys go last instead of stalling in place.
  Dou2Array c = make({NAN, 3, NAN, 1, 2}, {1, 2, 3, 4, 5});
  c.Sort();
  EXPECT_EQ(c.Get1(0), 1);
  EXPECT_EQ(c.Get1(2), 3);
  // NaN is unequal even to itself, so EXPECT_EQ could not check these rows.
  EXPECT_TRUE(std::isnan(c.Get1(3)) && std::isnan(c.Get1(4)));
}

TEST(Dou2Array, Searches) {
  EXPECT_EQ(Dou2Array().HasThisValue_ar1(1), -1);
  Dou2Array a = make({3, 5, 3}, {7, 8, 9});
  EXPECT_EQ(a.HasThisValue_ar1(3.0), 0);
  // The sum is 0.30000000000000004, so the search must allow for rounding. It allows very little:
  // 1.0000001 lies far too many representable steps from 1.0 to match.
  Dou2Array b = make({0.1 + 0.2, 1.0000001});
  EXPECT_EQ(b.HasThisValue_ar1(0.3), 0);  // 1 ulp apart
  EXPECT_EQ(b.HasThisValue_ar1(1.0), -1);
  // The first argument selects the column. The next check looks for 3 in column 2, where it is
  // absent although column 1 has it twice.
  EXPECT_EQ(a.HasThisValue(2, 9), 2);
  EXPECT_EQ(a.HasThisValue(2, 3), -1);
  ScriptedDialogService::Scope dialogs;
  EXPECT_EQ(a.HasThisValue(0, 3), -1);
  EXPECT_EQ(a.HasThisValue(3, 3), -1);
  ASSERT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, "Unexpected result: Passed array that does not exist. Dou2Array.HasThisValue");

  Dou2Array c = make({1.0, 2.0, 1.0000001});
  EXPECT_EQ(c.SameAsMe_ar1(2), 0);   // earlier rows within 1e-6
  EXPECT_EQ(c.SameAsMe_ar1(0), -1);  // later rows only when exactly equal
  Dou2Array d = make({4, 4});
  EXPECT_EQ(d.SameAsMe_ar1(0), 1);
  EXPECT_EQ(d.SameAsMe_ar1(1), 0);
  // A row never matches itself, so a table of one row has no answer but -1.
  EXPECT_EQ(make({4}).SameAsMe_ar1(0), -1);
  Reports reports;
  EXPECT_EQ(d.SameAsMe_ar1(-1), -1);  // reported; -1 rather than a row that exists
  EXPECT_EQ(d.SameAsMe_ar1(2), -1);
  EXPECT_EQ(reports.reports.size(), 2);
}

TEST(Dou2Array, Copies) {
  ScriptedDialogService::Scope dialogs;
  Dou2Array three = make({1, 2, 3}), four = make({1, 2, 3, 4});
  three.CopyAnotherIntoMe(four);
  EXPECT_EQ(three.ar1(), (Keys{1, 2, 3}));
  EXPECT_EQ(dialogs->requests.back().text, "CopyAnotherIntoMe passed a Dou2Array of a different size.");
  Dou2Array other = make({7, 8, 9});
  three.CopyAnotherIntoMe(other);
  other.Set1(0, 100);
  EXPECT_EQ(three.ar1(), (Keys{7, 8, 9}));  // independent copy

  // A list longer than the table grows it and pads the other column with zeros. A shorter list, as
  // in the next call, overwrites only the leading rows and leaves the rest.
  three.CopyIntoMe(1, {1, 2, 3, 4, 5});
  EXPECT_EQ(three.ar1(), (Keys{1, 2, 3, 4, 5}));
  EXPECT_EQ(three.ar2(), (Keys{70, 80, 90, 0, 0}));
  three.CopyIntoMe(2, {-1, -2});
  EXPECT_EQ(three.ar2(), (Keys{-1, -2, 90, 0, 0}));
  three.CopyIntoMe(3, {});
  EXPECT_EQ(dialogs->requests.back().text, "CopyIntoMe: Passed an inappropriate parameter value - which.");

  const int before = dialogs->requests.size();
  // The destination comes first and the source second. Equal numbers do nothing and raise no
  // message, even for a column such as 7 that does not exist.
  three.CopyToInternal(2, 2);
  three.CopyToInternal(7, 7);
  EXPECT_EQ(dialogs->requests.size(), before);
  three.CopyToInternal(0, 5);
  EXPECT_EQ(dialogs->requests.back().text, "Dou2ArrayCopyToInternal passed a <destination> that is out of range");
  three.CopyToInternal(1, 5);
  EXPECT_EQ(dialogs->requests.back().text, "Dou2ArrayCopyToInternal passed a <source> that is out of range");
  three.CopyToInternal(2, 1);
  EXPECT_EQ(three.ar2(), three.ar1());

  Dou2Array small = make({1, 2, 3}), large = make({5, 6, 7, 8, 9});
  // Only the rows both tables have are copied and the receiver keeps its size: five rows taking
  // three keep their last two, and three rows taking five drop the surplus.
  large.CopyAnotherDifferentSizeIntoMe(small);
  EXPECT_EQ(large.ar1(), (Keys{1, 2, 3, 8, 9}));
  small.CopyAnotherDifferentSizeIntoMe(make({5, 6, 7, 8, 9}));
  EXPECT_EQ(small.ar1(), (Keys{5, 6, 7}));

  Dou2Array base = make({1, 2, 3});
  base.AddAnotherToMe(make({4, 5}));
  EXPECT_EQ(base.ar1(), (Keys{1, 2, 3, 4, 5}));
  EXPECT_EQ(base.ar2(), (Keys{10, 20, 30, 40, 50}));
  base.AddAnotherToMe(Dou2Array());
  EXPECT_EQ(base.NumElement(), 5);
  Dou2Array self = make({1, 2});
  // Source and target are the same object, so the source grows while it is appended. The expected
  // four rows require the original row count to bound the copy.
  self.AddAnotherToMe(self);
  EXPECT_EQ(self.ar1(), (Keys{1, 2, 1, 2}));
}

TEST(Dou2ArrayOutput, MessageBoxes) {
  ScriptedDialogService::Scope dialogs;
  Dou2Array ten;
  // The minus sign applies to the int, so row 0 holds plain 0.0 rather than negative zero, which
  // could print with a sign.
  for (int i = 0; i < 10; ++i) ten.AddRow(i, -i * 1.5);
  auto rows = [&] { return dialogs->requests.back().text.count('\n'); };
  ten.DisplayHead(3);
  EXPECT_EQ(dialogs->requests.back().text, "00000.0000  00000.0000\n00001.0000  -00001.5000\n00002.0000  -00003.0000\n");
  // The tail begins at the last index minus the argument, 9 - 3 = 6, so it shows four rows. By the
  // same sum 0 shows one row, and 20 is limited to the whole table.
  ten.DisplayTail(3);
  EXPECT_TRUE(dialogs->requests.back().text.startsWith("00006.0000"));
  EXPECT_EQ(rows(), 4);
  ten.DisplayHead(0);
  EXPECT_EQ(rows(), 0);
  ten.DisplayTail(0);
  EXPECT_EQ(rows(), 1);
  ten.DisplayTail(20);
  EXPECT_EQ(rows(), 10);
  // Subtracting this value from the last index would overflow, so the case guards the arithmetic
  // as well as the empty text.
  ten.DisplayTail(INT64_MIN);
  EXPECT_EQ(rows(), 0);
  ten.DisplayAll();
  EXPECT_EQ(rows(), 10);
  const int before = dialogs->requests.size();
  // A last index of 99 means 100 rows, but the series of boxes ends after 51. An empty table opens
  // none.
  Dou2Array hundred(99);
  hundred.DisplayOneAfterAnother();
  EXPECT_EQ(dialogs->requests.size() - before, 51);
  EXPECT_EQ(dialogs->requests.back().text, "00000.0000  00000.0000");
  Dou2Array().DisplayOneAfterAnother();
  EXPECT_EQ(dialogs->requests.size() - before, 51);
}

TEST(Dou2ArrayOutput, DebugDataStringAndListWindow) {
  EXPECT_EQ(Dou2Array().DebugDataString(), "Dou2Array LastIndex = -1");
  Dou2Array a = make({1.5, -2}, {0.1, 3});
  EXPECT_EQ(a.DebugDataString(), "INDEX\tDou1\tDou2\n000\t1.5\t0.1\n001\t-2\t3");

  QString title;
  std::array<ListBoxDisplayArrays::Column, 4> seen;
  // The setter returns the previous viewer. It is put back after the call, so later tests do not
  // reach the lambda, which holds references to this test's locals.
  auto old = ListBoxDisplayArrays::setListViewer(
      [&](const QString& t, const QString&, const std::array<ListBoxDisplayArrays::Column, 4>& c) {
        title = t;
        seen = c;
      });
  // 1500 rows go in and the window columns are cut to 1000.
  Dou2Array big(1499);
  big.DisplayAllListBox();
  ListBoxDisplayArrays::setListViewer(old);
  EXPECT_EQ(title, "Dou2Array");
  EXPECT_EQ(seen[0].heading, "ar1");
  EXPECT_EQ(seen[1].values.size(), 1000);
  EXPECT_EQ(seen[1].values.first(), "0.0000");
  EXPECT_TRUE(ListBoxDisplayArrays::columns()[0].values.isEmpty());  // emptied after closing
}

TEST(Dou2ArrayOutput, DesktopDumpFile) {
  // File names carry the date, the time and the milliseconds, so a fixed clock is what makes the
  // path below predictable.
  Clock::Fixed clock(QDateTime(QDate(2031, 3, 5), QTime(14, 7, 9, 42)));
  Dou2Array a;
  for (int i = 0; i < 500; ++i) a.AddRow(i, -i);
  // The note is trimmed before it is written. In the file name the colon, the space and the slash
  // each become an underscore, turning "X: a/b" into X__a_b. The limit is a last index, so 99 is
  // written as a cap of 100 rows.
  ASSERT_TRUE(a.DiskAllDebugMessage("  Millimeter  ", "X: a/b", "Y", "H2", 99));
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/DeBug_Pelm";
  QFile f(dir + "/310305_140709_042_Duo2ArrayX__a_b.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
  const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
  EXPECT_EQ(lines[0], "310305_140709_042_Duo2Array");
  EXPECT_EQ(lines[1], "Millimeter");
  EXPECT_EQ(lines[2], "Rows capped at 100. Total Rows: 500");
  EXPECT_EQ(lines[3], "Index\tDuo1\tDuo2");
  EXPECT_EQ(lines[4], "Index\tY\tH2");
  EXPECT_EQ(lines[5], "0\t00000.0000\t00000.0000");
  EXPECT_EQ(lines[104], "99\t00099.0000\t-00099.0000");
  EXPECT_EQ(lines.size(), 106);  // 105 lines and the last line feed

  Dou2Array five(4);
  // A blank note drops its line entirely, and a limit of -1 writes the headings without rows while
  // still stating the total of 5.
  ASSERT_TRUE(five.DiskAllDebugMessage("   ", "Y", "", "", -1));
  QFile g(dir + "/310305_140709_042_Duo2ArrayY.txt");
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(g.readAll()),
            "310305_140709_042_Duo2Array\nRows capped at 0. Total Rows: 5\nIndex\tDuo1\tDuo2\nIndex\t\t\n");
}

}  // namespace
