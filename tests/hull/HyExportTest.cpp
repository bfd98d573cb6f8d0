// The measurements table written to the Desktop.
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "HullTestSupport.h"
#include "util/Clock.h"

namespace {

// Every test starts without a Desktop folder and with the clock stopped, so file names and file
// counts can be compared exactly.
class HyExport : public HullTest {
 protected:
  void SetUp() override {
    HullTest::SetUp();
    desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Removes the folder itself, not just its contents: the export must cope with its absence, and
    // the blocker test can put a plain file at this path.
    QDir(desktop).removeRecursively();
    kd.set("Name", "ZozovIderi");
  }
  static QString read(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  }
  QString desktop;
  Clock::Fixed clock{QDateTime(QDate(2025, 12, 31), QTime(20, 58))};
};

TEST_F(HyExport, MeasurementsTableOfTheTutorDesign) {
  ASSERT_TRUE(Hy::FillAll(kd));
  const auto path = Hy::DiskWidthHeightData(kd, 10);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(QDir::cleanPath(*path), QDir::cleanPath(desktop + "/251231_2058ZozovIderi.txt"));
  const QStringList lines = read(*path).split('\n');
  // Five heading lines, then a row each 10 cm from 0 to 500 cm. A newline after the last row would
  // add an empty 57th entry.
  ASSERT_EQ(lines.size(), 5 + 51);
  EXPECT_EQ(lines[0], "12/31/2025 20:58\t\tCoordinates\tTip of Bow: \t0\tWaterline: \t0");
  EXPECT_EQ(lines[1], "ZozovIderi\t\tLength\t500.0 cm\t\tWidth\t58.0 cm");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Position\t\tHeight\t\tDepth\t\tSeam Height\t\tSeam Width\t\tWater Width");
  EXPECT_EQ(lines[4], "cm\tin\tcm\tin\tcm\tin\tcm\tin\tcm\tin\tcm\tin\t");
  // Row at 200 cm: position inches 78.7; full widths; the keel under water.
  const QStringList row = lines[5 + 20].split('\t');
  ASSERT_EQ(row.size(), 12);
  EXPECT_EQ(row[0], "200");
  EXPECT_EQ(row[1], "78.7");
  EXPECT_EQ(row[5], "-3.9");  // -98 mm → -9.8 cm → -3.9 in
  EXPECT_EQ(row[4], "-9.8");
  EXPECT_EQ(lines.last().split('\t')[0], "500");
}

TEST_F(HyExport, NeverOverwritesAndKeepsTheNameInsideTheDesktop) {
  ASSERT_TRUE(Hy::FillAll(kd));
  // Separators, dots, the colon and the asterisk drop out, leaving "etcname". With the clock
  // fixed, both exports want the same file name, so the second has to take " (2)".
  kd.set("Name", "../../etc/na:me*");
  const auto first = Hy::DiskWidthHeightData(kd, 10);
  const auto second = Hy::DiskWidthHeightData(kd, 10);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(QFileInfo(*first).absolutePath(), QFileInfo(desktop).absoluteFilePath());
  EXPECT_EQ(QFileInfo(*first).fileName(), "251231_2058etcname.txt");
  EXPECT_EQ(QFileInfo(*second).fileName(), "251231_2058etcname (2).txt");
  EXPECT_EQ(read(*first), read(*second));
  EXPECT_EQ(QDir(desktop).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left behind
}

TEST_F(HyExport, UnfilledHullIsReportedAndWritesNothing) {
  // SetUp fills no curves, so the export has nothing to tabulate.
  EXPECT_FALSE(Hy::DiskWidthHeightData(kd, 10).has_value());
  EXPECT_EQ(recorder.reports.size(), 1);
  EXPECT_TRUE(QDir(desktop).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(HyExport, UnwritableDesktopIsAFailureNotASuccess) {
  ASSERT_TRUE(Hy::FillAll(kd));
  QFile blocker(desktop);  // a file where the Desktop folder should be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(Hy::DiskWidthHeightData(kd, 10).has_value());
  EXPECT_EQ(recorder.reports.size(), 1);
  // QDir::removeRecursively in the next SetUp would not delete a plain file, so it would stay and
  // block later exports.
  QFile::remove(desktop);
}

}  // namespace
