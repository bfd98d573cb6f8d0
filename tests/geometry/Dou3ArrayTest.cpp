/*
 * Exercises a table of three parallel columns of doubles: storage, row moves, sorting, column
 * copies, message boxes and files on the desktop. Tables are built from literal rows and compared
 * column by column, so a row that was not moved as a unit shows in at least one comparison. Rows
 * outside the table are counted by a ReportRecorder, while misuse of the copying calls is read
 * from the boxes held by a ScriptedDialogService::Scope. The file tests fix the clock first,
 * because the paths they open contain the time.
 */
#include <gtest/gtest.h>

#include "support/ReportRecorder.h"

#include <QFile>
#include <QStandardPaths>
#include <cmath>

#include "geometry/Dou3Array.h"
#include "geometry/ListBoxDisplayArrays.h"
#include "util/Clock.h"
#include "util/ErrorHandling.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

using Col = std::vector<double>;

// Each inner array is one row in column order, which keeps the three values of a row together in
// the test text.
Dou3Array rows(std::initializer_list<std::array<double, 3>> list) {
  Dou3Array a;
  for (const auto& r : list) a.Add(r[0], r[1], r[2]);
  return a;
}

using Reports = ReportRecorder;

TEST(Dou3Array, StorageAndElementAccess) {
  EXPECT_EQ(Dou3Array().riLastIndex(), -1);
  Dou3Array a(3);
  EXPECT_EQ(a.riLastIndex(), 3);
  EXPECT_EQ(a.ar3(), (Col{0, 0, 0, 0}));
  a.Set(1, 4, 5, 6);
  EXPECT_EQ(a.Get1(1), 4);
  EXPECT_EQ(a.Get2(1), 5);
  EXPECT_EQ(a.Get3(1), 6);
  // The column is the first argument and the row the second. A column outside 1 to 3 gives 0.0, as
  // the next two reads show.
  EXPECT_EQ(a.Get(2, 1), 5);
  EXPECT_EQ(a.Get(0, 99), 0.0);
  EXPECT_EQ(a.Get(4, 1), 0.0);
  a.ResizeArray(1);
  EXPECT_EQ(a.ar2(), (Col{0, 5}));
  // Only rows 0 and 1 survived the previous cut, so the third row comes back as zero.
  a.ResizeArray(2);
  EXPECT_EQ(a.ar3(), (Col{0, 6, 0}));
  a.ResizeArray(-1);
  EXPECT_EQ(a.riLastIndex(), -1);

  Reports reports;
  SysLog::Capture log;
  Dou3Array b = rows({{1, 2, 3}});
  EXPECT_EQ(Dou3Array().Get1(0), 0.0);
  b.Set(1, 9, 9, 9);
  b.Remove(-1);
  b.Remove(1);
  b.Swap(0, 5);
  b.ResizeArray(-3);
  EXPECT_EQ(b.ar1(), (Col{1}));
  EXPECT_EQ(b.ar3(), (Col{3}));
  // Six bad calls, six reports: Get1, Set, two Remove calls, Swap and ResizeArray. The table
  // itself must still hold its single original row.
  EXPECT_EQ(reports.reports.size(), 6);
  EXPECT_TRUE(log.contains("Exception - Dou3Array.Swap"));
}

TEST(Dou3Array, InsertRemoveSwapReverse) {
  Dou3Array a;
  a.AddAt(0, 1, 2, 3);
  a.AddAt(1, 4, 5, 6);
  // Inserting at 1 pushes the row already there to index 2, whereas the insert before it used the
  // position just past the end and appended.
  a.AddAt(1, 9, 8, 7);
  EXPECT_EQ(a.ar1(), (Col{1, 9, 4}));
  EXPECT_EQ(a.ar3(), (Col{3, 7, 6}));
  a.Remove(1);
  a.Add(7, 8, 9);
  a.Swap(0, 2);
  EXPECT_EQ(a.ar2(), (Col{8, 5, 2}));
  a.Swap(1, 1);
  a.Reverse();
  EXPECT_EQ(a.ar1(), (Col{1, 4, 7}));
  Dou3Array five = rows({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
  five.Reverse();
  EXPECT_EQ(five.ar1(), (Col{4, 3, 2, 1, 0}));
  Dou3Array one = rows({{1, 1, 1}});
  one.Remove(0);
  EXPECT_EQ(one.riLastIndex(), -1);
  // Nothing is left to reverse, so this only has to return without touching a row.
  one.Reverse();
}

TEST(Dou3Array, SortKeepsRowsWholeAndNaNLast) {
  Dou3Array a = rows({{3, 10, 100}, {1, 20, 200}, {2, 30, 300}});
  a.Sort();
  EXPECT_EQ(a.ar1(), (Col{1, 2, 3}));
  EXPECT_EQ(a.ar2(), (Col{20, 30, 10}));
  EXPECT_EQ(a.ar3(), (Col{200, 300, 100}));
  // The two rows with key 2 carry different second values, 2 and 4, which makes their order after
  // sorting visible. The NaN starts in front so that it has to travel to the end.
  Dou3Array b = rows({{NAN, 1, 1}, {2, 2, 2}, {1, 3, 3}, {2, 4, 4}});
  b.Sort();
  EXPECT_EQ(b.Get1(0), 1);
  EXPECT_EQ(b.Get2(1), 2);  // equal keys keep their order
  EXPECT_EQ(b.Get2(2), 4);
  EXPECT_TRUE(std::isnan(b.Get1(3)));
  Dou3Array empty;
  empty.Sort();
  EXPECT_EQ(empty.riLastIndex(), -1);
}

TEST(Dou3Array, Copies) {
  ScriptedDialogService::Scope dialogs;
  Dou3Array a = rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  // Five values in a three-row table grow every column to five rows, and the columns not named are
  // padded with zeros.
  a.CopyIntoMe(3, {10, 11, 12, 13, 14});
  EXPECT_EQ(a.ar3(), (Col{10, 11, 12, 13, 14}));
  EXPECT_EQ(a.ar1(), (Col{1, 4, 7, 0, 0}));
  a.CopyIntoMe(2, {-1, -2});
  EXPECT_EQ(a.ar2(), (Col{-1, -2, 8, 0, 0}));
  a.CopyIntoMe(0, {});
  a.CopyIntoMe(4, {});
  EXPECT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, "CopyIntoMe: Passed an inappropriate parameter value - which.");

  // Asking for the same column twice returns silently, before any range complaint, even for column
  // 7.
  a.CopyToInternal(3, 3);
  a.CopyToInternal(7, 7);
  EXPECT_EQ(dialogs->requests.size(), 2);
  a.CopyToInternal(0, 5);
  EXPECT_EQ(dialogs->requests.back().text, "Dou3ArrayCopyToInternal passed a <destination> that is out of range");
  a.CopyToInternal(2, 4);
  EXPECT_EQ(dialogs->requests.back().text, "Dou3ArrayCopyToInternal passed a <source> that is out of range");
  a.CopyToInternal(1, 3);
  EXPECT_EQ(a.ar1(), a.ar3());
  // The destination is the first argument: column 3 now takes column 2. Column 1 keeps 10 to 14,
  // the copy it got from column 3 a step earlier, so the columns do not share storage.
  a.CopyToInternal(3, 2);
  EXPECT_EQ(a.ar3(), (Col{-1, -2, 8, 0, 0}));
  EXPECT_EQ(a.ar1(), (Col{10, 11, 12, 13, 14}));

  // The argument 3 is a last index, so this second table has four rows and the copy is refused
  // without changing the receiver.
  Dou3Array three = rows({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}), four(3);
  three.CopyAnotherIntoMe(four);
  EXPECT_EQ(dialogs->requests.back().text, "CopyAnotherIntoMe passed a Dou3Array of a different size.");
  EXPECT_EQ(three.ar1(), (Col{1, 2, 3}));
  Dou3Array other = rows({{7, 7, 7}, {8, 8, 8}, {9, 9, 9}});
  three.CopyAnotherIntoMe(other);
  // Changing the source afterwards shows that the receiver holds its own values.
  other.Set3(0, 100);
  EXPECT_EQ(three.ar3(), (Col{7, 8, 9}));

  Dou3Array large(4);
  // The receiver keeps its five rows, and the two beyond the source stay zero. The reverse case
  // below cuts a five-row source down to three.
  large.CopyAnotherDifferentSizeIntoMe(three);
  EXPECT_EQ(large.ar2(), (Col{7, 8, 9, 0, 0}));
  Dou3Array small(2);
  small.CopyAnotherDifferentSizeIntoMe(rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, {2, 2, 2}}));
  EXPECT_EQ(small.ar3(), (Col{3, 6, 9}));
}

TEST(Dou3ArrayOutput, MessageBoxes) {
  ScriptedDialogService::Scope dialogs;
  auto last = [&] { return dialogs->requests.back().text; };
  Dou3Array().DisplayAll();
  EXPECT_EQ(last(), "No data in the Dou3Array");
  Dou3Array small = rows({{1.5, -2, 0.25}});
  small.DisplayAll();
  EXPECT_EQ(last(), "1.5  -2  0.25\n");
  // Asking for more rows than exist shows what there is. The format also differs from DisplayAll:
  // four decimals in the first column and three in the others, instead of the shortest form.
  small.DisplayFirst(5);
  EXPECT_EQ(last(), "1.5000  -2.000  0.250\n");

  Dou3Array hundred;
  for (int i = 0; i < 100; ++i) hundred.Add(i, 0, 0);
  // The long form is rows 0 to 50, an ellipsis line and the last four rows: 51 + 1 + 4 = 56 lines.
  // The tail starts at the last index minus 3, here 96.
  hundred.DisplayAll();
  QStringList lines = last().split('\n');
  EXPECT_EQ(lines.size(), 57);  // 56 lines and the closing line end
  EXPECT_EQ(lines[50], "50  50  0  0");
  EXPECT_EQ(lines[51], QString(QChar(0x2026)));
  EXPECT_EQ(lines[52], "96  96  0  0");
  Dou3Array fiftyTwo;
  for (int i = 0; i < 52; ++i) fiftyTwo.Add(i, 0, 0);
  fiftyTwo.DisplayAll();
  EXPECT_EQ(last().split('\n')[52], "48  48  0  0");  // rows 48..50 shown twice

  // DisplayFirst stops at 41 lines whatever is asked, while DisplayLast shows all 100 rows.
  hundred.DisplayFirst(100);
  EXPECT_EQ(last().count('\n'), 41);
  hundred.DisplayLast(100);
  EXPECT_EQ(last().count('\n'), 100);
  // Here the argument is the exact number of rows, 97 to 99. Negative arguments give an empty
  // text.
  hundred.DisplayLast(3);
  EXPECT_TRUE(last().startsWith("97.000"));
  EXPECT_EQ(last().count('\n'), 3);
  hundred.DisplayLast(-4);
  EXPECT_EQ(last(), "");
  hundred.DisplayFirst(0);
  EXPECT_EQ(last(), "");

  const int before = dialogs->requests.size();
  // The series ends with row 20, which makes 21 boxes, and each text begins with the row index.
  hundred.DisplayOneAfterAnother();
  EXPECT_EQ(dialogs->requests.size() - before, 21);
  EXPECT_EQ(last(), "20  20.000  0.000  0.000");
}

TEST(Dou3ArrayOutput, DesktopFiles) {
  Clock::Fixed clock(QDateTime(QDate(2031, 3, 5), QTime(14, 7, 9, 42)));
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  Dou3Array a = rows({{1, 2.5, -3}, {4, 5, 6}});
  // The space becomes an underscore in the file name but is kept in the second line of the file.
  // This dump's name also has no milliseconds, unlike the dated one further down.
  a.sNameForDebug = "my rows";
  ASSERT_TRUE(a.DesktopAllDebug());
  QFile plain(desktop + "/DeBug/310305_140709_3DouAry_my_rows.txt");
  ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(plain.readAll()),
            "Dou3Array\nmy rows\nindex\tDouble1\tDouble2\tDouble3\n0\t1\t2.5\t-3\n1\t4\t5\t6\n");

  Dou3Array many;
  // The bound is inclusive, giving 101 rows, so that the index column reaches three digits.
  for (int i = 0; i <= 100; ++i) many.Add(i, 0.5, -1);
  // The limit of 200 exceeds the row count, so no line about a cap appears and the headings follow
  // the note directly.
  ASSERT_TRUE(many.DesktopAllDebugMessage(" note ", "Z", "a", "b", "c", 200));
  QFile dated(desktop + "/DeBug_Pelm/310305_140709_042_Duo3ArrayZ.txt");
  ASSERT_TRUE(dated.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(dated.readAll()).split('\n');
  EXPECT_EQ(lines[0], "310305_140709_042_Duo3Array");
  EXPECT_EQ(lines[1], "note");
  EXPECT_EQ(lines[2], "Index\tDuo1\tDuo2\tDuo3");
  EXPECT_EQ(lines[3], "Index\ta\tb\tc");
  // Indexes are padded to at least two digits, so 100 is written in full. Four heading lines come
  // first, which puts row n at lines[n + 4].
  EXPECT_EQ(lines[4], "00\t0000.0000\t0000.5000\t-0001.0000");
  EXPECT_EQ(lines[13], "09\t0009.0000\t0000.5000\t-0001.0000");
  EXPECT_EQ(lines[104], "100\t0100.0000\t0000.5000\t-0001.0000");
}

}  // namespace
