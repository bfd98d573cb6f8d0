// The developer dumps of a canvas: the scale file on the Desktop and the
// state dump text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include "CanvasTestSupport.h"
#include "util/Clock.h"
#include "geometry/IntrospectTools.h"
#include "util/SysLog.h"

using namespace CanvasTest;

namespace {

QString desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

TEST(CanvasScaleFile, ContentAndNames) {
  // Pinning the clock makes the file name predictable: 13 July 2025, 14:05:09 becomes the stamp
  // 250713_140509.
  Clock::Fixed at(QDateTime(QDate(2025, 7, 13), QTime(14, 5, 9)));
  cnIsotropic c;
  EXPECT_EQ(c.ScaleFileText(),
            "xMax\t0\nxMin\t0\nyMax\t0\nyMin\t0\npixelToX\t0\npixelToY\t0\nxZeroPix\t0\nyZeroPix\t0\nnameInstance");
  c.xMin = -10;
  c.nameInstance = "NotSpecified";
  c.DiskCanvasProperties("Scale");
  QFile file(QDir(desktop()).filePath("250713_140509Scale_NotSpecified.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("xMin\t-10\n"));
  EXPECT_TRUE(text.endsWith("nameInstance\tNotSpecified"));

  // Stamp 13 characters, "_" 1, this name 35 and ".txt" 4 make 53, so the stem must give up its
  // last three to reach 50. The lookup below uses a wildcard because the end of the name is cut.
  c.nameInstance = "winAngle cnvAngleMono_Open_Instance";
  c.DiskCanvasProperties("");
  // Blanks become "_" in the name (not in the text); a name over 50
  // characters loses the end of its stem, never its ".txt".
  const QStringList names = QDir(desktop()).entryList({"250713_140509_winAngle*"});
  ASSERT_EQ(names.size(), 1);
  EXPECT_EQ(names[0].size(), 50);
  EXPECT_TRUE(names[0].endsWith(".txt"));
  EXPECT_FALSE(names[0].contains(' '));
}

TEST(CanvasDump, FreshlyOpenedCanvas) {
  // The width and height given here come back in the header row and the myPict line of the dump,
  // as 212 and 112.
  auto c = opened(212, 112);
  c->setObjectName("cnvOverhead");
  const QString dump = c->DebugAll();
  EXPECT_TRUE(dump.startsWith("Name\tTop\tLeft\tHeight\tWidth\ncnvOverhead\t0\t0\t112\t212\n\naBS()\tlastIndex: -1\n\n"));
  // An empty array reports lastIndex -1, which is its count less one. The streamed name tells
  // which of the entries was not found.
  for (const char* empty : {"aDM()\tlastIndex: -1", "ao2D_Stack()\tlastIndex: -1", "apPoints()\tlastIndex: -1",
                            "dObject2D\tEmpty", "dGO2D_CurveShape\tEmpty", "g2D_StraightLines\tEmpty",
                            "lineUnderConstruction\tEmpty", "gpBezier\tIsEmpty\tTrue", "D2A\tNil",
                            "myPict\tExists\tHeight\t112\tWidth\t212", "INDEX\tarX\tarY\tNot Clear Ever Used\n0\t0\t0\n1\t0\t0"})
    EXPECT_TRUE(dump.contains(QLatin1String(empty))) << empty;
  // The bullet and the degree sign are not ASCII, so the expected text has to be read as UTF-8.
  EXPECT_TRUE(dump.contains(QString::fromUtf8("backgroundColor\tFFFFFF•255,255,255°WHITE")));
  EXPECT_TRUE(dump.endsWith("yZeroPix\t0"));
}

TEST(CanvasDump, DotsCurveLayersAndFailures) {
  auto c = opened(100, 100);
  // Two dots must share one heading line, followed by rows numbered with three digits from 000.
  c->aDM = {std::make_shared<DotMobile>(), std::make_shared<DotMobile>()};
  auto three = std::make_shared<Group2D>();
  for (int i = 0; i < 3; ++i) three->Append(std::make_shared<CurveShape>());
  c->g2D_CurveLines2->Append(three);
  c->g2D_CurveLines2->Append(std::make_shared<Group2D>());
  const QString dump = c->DebugAll();
  EXPECT_EQ(dump.count("INDEX\tborderCol:Color"), 1);
  EXPECT_TRUE(dump.contains("\n000\t"));
  EXPECT_TRUE(dump.contains("\n001\t"));
  // A group with no curves still prints its column names, followed directly by a blank line.
  // Asking IntrospectTools for the names keeps this test in step with the properties of
  // CurveShape.
  const QString names = IntrospectTools::Object2D_ColumnNames("CurveShape");
  EXPECT_TRUE(dump.contains("g2D_CurveLines2\tCount\t2\nItem\t0\t# Curve Lines\t3\n"));
  EXPECT_TRUE(dump.contains("Item\t1\t# Curve Lines\t0\n" + names + "\n\n"));

  // Indexes from a thousand on carry a "," whatever the user's settings.
  QLocale::setDefault(QLocale(QLocale::German));
  // 1001 points run from index 0 to 1000, so only the last index needs a separator, which German
  // settings would write as "1.000". The default locale goes back to C before the checks.
  c->apPoints.assign(1001, Point(0, 0));
  const QString big = c->DebugAll();
  QLocale::setDefault(QLocale::c());
  EXPECT_TRUE(big.contains("\n1,000\t0\t0\n"));
  EXPECT_TRUE(big.contains("\n999\t0\t0\n"));

  SysLog::Capture log;
  // With one layer pointer gone the dump fails part way. It must then return empty text and log
  // the exception, not hand over half a dump or throw at its caller.
  c->g2D_Ovals.reset();
  EXPECT_EQ(c->DebugAll(), "");
  EXPECT_TRUE(log.contains("Exception - cnIsotropic.DebugAll"));
}

}  // namespace
