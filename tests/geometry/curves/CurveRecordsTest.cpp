/*
 * Checks small drawing records by setting their fields and comparing the shapes and tab-separated
 * debug texts they produce. A segment record holds plain point values, a dot builds a new oval on
 * request, and a line keeps its style next to a group of curves and passes changes on to it. The
 * debug texts are compared by line and column position, so adding, renaming or reordering a field
 * breaks these tests. The last test covers the shape classes that the dot and the line build on.
 */
#include <gtest/gtest.h>

#include "support/ReportRecorder.h"

#include "geometry/curves/BezSeg.h"
#include "geometry/curves/DotMobile.h"
#include "geometry/curves/OneLine.h"
#include "util/SysLog.h"

namespace {

using QuietReports = ReportRecorder;

// Only node1 is set, so its values must appear at index 4, after the control point lines, and its
// pixel twin on the next line must stay zero.
TEST(BezSeg, DebugPropertiesListsTheEightPointsControlPointsFirst) {
  BezSeg b;
  b.node1 = Point(12.5, -3.5);
  const QStringList lines = b.DebugProperties().split('\n');
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0], "cp1:XY\t0\t0");
  EXPECT_EQ(lines[4], "node1:XY\t12.5\t-3.5");
  EXPECT_EQ(lines[5], "node1Pix:XY\t0\t0");
  EXPECT_EQ(lines[7], "node2Pix:XY\t0\t0");
}

// Points are copied on assignment: changing the source afterwards, or one member, must not reach
// another point.
TEST(BezSeg, PointsAreIndependentValues) {
  BezSeg b;
  Point mine(1, 2);
  b.node1 = mine;
  mine.x = 99;
  b.cp1.x = 5;
  EXPECT_EQ(b.node1, Point(1, 2));
  EXPECT_EQ(b.cp2, Point(0, 0));
  EXPECT_EQ(b.node2, Point(0, 0));
}

TEST(DotMobile, OvalIsCentredOnThePixelCentreInTheDotsStyle) {
  DotMobile d;
  d.radius = 6;
  d.xPix = 100;
  d.yPix = 200;
  d.xReal = -4000;  // far from the pixel centre: the oval ignores it
  d.yReal = 9999;
  d.borderOpa = 50;
  d.borderWid = 1;
  d.fillOpa = 75;
  d.fillCol = Color(0xFF0000);
  auto oval = d.GetShape();
  ASSERT_TRUE(oval);
  // X and Y of the oval are its centre, not a corner, and its width and height are twice the
  // radius.
  EXPECT_EQ(oval->X, 100);
  EXPECT_EQ(oval->Y, 200);
  EXPECT_EQ(oval->Width, 12);
  EXPECT_EQ(oval->Height, 12);
  EXPECT_EQ(oval->BorderOpacity, 50);
  EXPECT_EQ(oval->BorderWidth, 1);
  EXPECT_EQ(oval->FillOpacity, 75);
  EXPECT_EQ(oval->FillColor, Color(0xFF0000));
  EXPECT_EQ(oval->BorderColor, Color(0x000000));
  // With radius 6, a point 4 to the right of the centre is inside and one 7 to the right is
  // outside.
  EXPECT_TRUE(oval->Contains(104, 200));
  EXPECT_FALSE(oval->Contains(107, 200));
}

// A caller may keep an oval while the dot changes: the ones made at radius 6 stay 12 wide, and
// only the next call gives 18.
TEST(DotMobile, EachOvalIsANewObjectUntouchedByLaterChanges) {
  DotMobile d;
  auto fresh = d.GetShape();
  EXPECT_EQ(fresh->Width, 0);
  EXPECT_EQ(fresh->BorderWidth, 0);
  EXPECT_EQ(fresh->BorderOpacity, 0);
  EXPECT_EQ(fresh->FillOpacity, 0);
  d.radius = 6;
  auto a = d.GetShape();
  auto b = d.GetShape();
  EXPECT_NE(a, b);
  d.radius = 9;
  EXPECT_EQ(a->Width, 12);
  EXPECT_EQ(b->Height, 12);
  EXPECT_EQ(d.GetShape()->Width, 18);
}

TEST(DotMobile, TextsOfTheSupplyDot) {
  DotMobile d;
  d.radius = 6;
  d.borderOpa = 50;
  d.borderWid = 1;
  d.fillOpa = 75;
  d.fillCol = Color(0xFF0000);
  d.xPix = 10;
  d.yPix = 10;
  // The pixel pair comes before the real pair, and the real position was left at 0.
  EXPECT_EQ(d.rsXY_PixReal(), "PixXY\tRealXY\t10\t10\t0\t0");
  const QStringList lines = d.DebugProperties().split('\n');
  ASSERT_EQ(lines.size(), 2);
  // The first line names the fields with their types in alphabetical order, and the second holds
  // the values in the same columns. Index 5 is therefore radius and index 9 yReal.
  EXPECT_EQ(lines[0],
            "borderCol:Color\tborderOpa:Integer\tborderWid:Integer\tfillCol:Color\tfillOpa:Integer\t"
            "radius:Integer\txPix:Integer\txReal:Double\tyPix:Integer\tyReal:Double");
  const QStringList values = lines[1].split('\t');
  ASSERT_EQ(values.size(), 10);
  // Colours as the developer colour table describes them (its "°" names stand
  // in for the second bullet).
  EXPECT_EQ(values[0], "000000•000,000,000°BLACK");
  EXPECT_EQ(values[1], "50");
  EXPECT_EQ(values[2], "1");
  EXPECT_EQ(values[3], "FF0000•255,000,000°RED");
  EXPECT_EQ(values[5], "6");
  EXPECT_EQ(values[9], "0");
}

TEST(OneLine, ChangesApplyOnlyWhenTheValueDiffers) {
  OneLine line(40, Color(0x123456), 3);
  EXPECT_EQ(line.opac, 40);
  EXPECT_EQ(line.wth, 3);
  EXPECT_EQ(line.colo, Color(0x123456));
  ASSERT_TRUE(line.g2D_CrvShp);
  EXPECT_TRUE(line.g2D_CrvShp->isEmpty());
  // The defaults are read from a new group rather than written as numbers. The constructor stores
  // the opacity of 40 in the line but does not pass it to the group, which still shows its
  // default.
  const double freshOpacity = Group2D().BorderOpacity;
  const double freshWidth = Group2D().BorderWidth;
  EXPECT_EQ(line.g2D_CrvShp->BorderOpacity, freshOpacity);

  // These equal the values already held, so nothing is forwarded and the group keeps its defaults.
  // Only a differing value reaches it.
  line.ChangeOpacity(40);
  line.ChangeWidth(3);
  EXPECT_EQ(line.g2D_CrvShp->BorderOpacity, freshOpacity);
  EXPECT_EQ(line.g2D_CrvShp->BorderWidth, freshWidth);
  line.ChangeOpacity(25);
  line.ChangeWidth(7);
  EXPECT_EQ(line.opac, 25);
  EXPECT_EQ(line.g2D_CrvShp->BorderOpacity, 25.0);
  EXPECT_EQ(line.g2D_CrvShp->BorderWidth, 7.0);

  auto a = std::make_shared<CurveShape>();
  auto b = std::make_shared<CurveShape>();
  line.g2D_CrvShp->Append(a);
  line.g2D_CrvShp->Append(b);
  b->BorderColor = Color(0x00FF00);  // recoloured directly
  // The comparison is with the line's own colour, not with those of its members, so the green
  // curve stays green. A differing colour is then written to both members.
  line.ChangeColor(Color(0x123456));  // the colour already held: nothing
  EXPECT_EQ(b->BorderColor, Color(0x00FF00));
  line.ChangeColor(Color(0xFF0000));
  EXPECT_EQ(a->BorderColor, Color(0xFF0000));
  EXPECT_EQ(b->BorderColor, Color(0xFF0000));
}

TEST(OneLine, DebugPropertiesOfAnEmptyAndOfATwoMemberLine) {
  OneLine line(40, Color(0x123456), 3);
  const QStringList fresh = line.DebugProperties().split('\n');
  ASSERT_EQ(fresh.size(), 5);
  EXPECT_TRUE(fresh[0].startsWith("colo:Color\t"));
  EXPECT_TRUE(fresh[0].endsWith("123456"));
  // An empty group is written as its heading and one blank line, which makes five lines in total.
  EXPECT_EQ(fresh.mid(1), (QStringList{"g2D_CrvShp:Group2D", "", "opac:Integer\t40", "wth:Integer\t3"}));

  auto a = std::make_shared<CurveShape>();
  a->X = 1;
  a->X2 = 2;
  a->Y = 3;
  a->Y2 = 4;
  auto b = std::make_shared<CurveShape>();
  b->X = 5;
  line.g2D_CrvShp->Append(a);
  line.g2D_CrvShp->Append(b);
  const QStringList lines = line.DebugProperties().split('\n');
  // Each member takes three lines: index, column names and values. With the colour line, the group
  // heading and the two closing lines that makes 2 + 2 * 3 + 2 = 10.
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines[2], "INDEX\t000\tCurveShape");
  EXPECT_TRUE(lines[3].startsWith("BorderColor\tBorderOpacity\t"));
  EXPECT_TRUE(lines[4].endsWith("\t0\t1\t2\t3\t4")) << lines[4].toStdString();  // Segments, X, X2, Y, Y2
  EXPECT_EQ(lines[5], "INDEX\t001\tCurveShape");
  EXPECT_TRUE(lines[7].endsWith("\t0\t5\t0\t0\t0"));
  EXPECT_EQ(lines[8], "opac:Integer\t40");
}

// The text is given up as a whole when a member is not a curve: the caller gets an empty string,
// not a partial one, and no exception. The failure shows up as one report and a log entry.
TEST(OneLine, AMemberThatIsNotACurveGivesEmptyTextAndAReport) {
  QuietReports reports;
  SysLog::Capture log;
  OneLine line(1, Color(0), 1);
  line.g2D_CrvShp->Append(std::make_shared<OvalShape>());
  EXPECT_EQ(line.DebugProperties(), QString());
  EXPECT_EQ(reports.reports.size(), 1);
  EXPECT_TRUE(log.contains("Exception - OneLine.DebugProperties"));
}

// A cast to a base kind also succeeds for shapes derived from it: an arc passes as both oval and
// rectangle. Code that needs the exact kind must ask kind(), or test the derived kinds first.
TEST(ShapeModel, KindTestsSucceedForDerivedKinds) {
  Object2DPtr arc = std::make_shared<ArcShape>();
  EXPECT_TRUE(dynamic_cast<OvalShape*>(arc.get()));
  EXPECT_TRUE(dynamic_cast<RectShape*>(arc.get()));
  Object2DPtr pix = std::make_shared<PixmapShape>();
  EXPECT_TRUE(dynamic_cast<RectShape*>(pix.get()));
  EXPECT_FALSE(dynamic_cast<OvalShape*>(pix.get()));
  EXPECT_EQ(arc->kind(), Object2D::Kind::Arc);
  // Cloning through the base pointer keeps the real class and gives a separate object.
  auto copy = arc->clone();
  EXPECT_EQ(copy->className(), "ArcShape");
  EXPECT_NE(copy, arc);
}

}  // namespace
