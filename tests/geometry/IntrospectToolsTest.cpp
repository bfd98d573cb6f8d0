// Shape rows of the developer output.
#include <gtest/gtest.h>

#include "geometry/IntrospectTools.h"
#include "util/SysLog.h"

namespace {

// A row and its heading line are tab-separated and must have equal cell counts. The first heading
// cell holds the shape kind, so the value row leaves that cell empty and starts with a tab.
TEST(IntrospectTools, RowsAndHeadings) {
  auto rect = std::make_shared<RectShape>();
  rect->Width = 12;
  rect->Height = 7.5;
  const QString row = IntrospectTools::Object2D_DebugProperties(rect, false);
  EXPECT_TRUE(row.startsWith('\t'));
  EXPECT_EQ(row.split('\t').size(), 12);
  // Height precedes Width in the columns, so 7.5 comes before 12 although Width is set first.
  EXPECT_TRUE(row.endsWith("\t7.5\t12"));
  const QStringList both = IntrospectTools::Object2D_DebugProperties(rect, true).split('\n');
  ASSERT_EQ(both.size(), 2);
  EXPECT_TRUE(both[0].startsWith("RectShape\tBorderColor\t"));
  EXPECT_EQ(both[0], IntrospectTools::Object2D_ColumnNames("RectShape"));

  EXPECT_TRUE(IntrospectTools::Object2D_ColumnNames("RoundRectShape")
                  .endsWith("Corner Height\tCorner Width\tHeight\tWidth"));
  EXPECT_EQ(IntrospectTools::Object2D_ColumnNames("CurveShape").split('\t').size(), 18);
  // The kind "Minimal" and an empty name give the same headings. TextShape also gets "Minimal" in
  // its first cell here, whereas the heading line of Object2D_DebugProperties below carries the
  // shape's own class name.
  EXPECT_EQ(IntrospectTools::Object2D_ColumnNames("Minimal"), IntrospectTools::Object2D_ColumnNames(""));
  EXPECT_TRUE(IntrospectTools::Object2D_ColumnNames("TextShape").startsWith("Minimal\t"));

  auto curve = std::make_shared<CurveShape>();
  curve->Order = 2;
  curve->BorderColor = Color::fromRGB(0, 64, 128);
  const QStringList cells = IntrospectTools::Object2D_DebugProperties(curve, false).split('\t');
  ASSERT_EQ(cells.size(), 18);
  // A colour cell joins three notations with bullets: hex, zero-padded decimal and a name. Red 0,
  // green 64 and blue 128 give 004080 and 000,064,128.
  EXPECT_EQ(cells[1], QString::fromUtf8("004080•000,064,128•OCEAN"));
  EXPECT_EQ(cells[16], "2");

  SysLog::Capture log;
  const QStringList text =
      IntrospectTools::Object2D_DebugProperties(std::make_shared<TextShape>(), true).split('\n');
  EXPECT_EQ(text[0].split('\t').size(), 10);
  EXPECT_TRUE(text[0].startsWith("TextShape\t"));
  EXPECT_TRUE(log.contains("passed a non-graphics Object2D: TextShape"));
  // Null yields an empty string even when headings are requested. The failure is logged and does
  // not reach the caller as an exception.
  EXPECT_EQ(IntrospectTools::Object2D_DebugProperties(nullptr, true), "");
  EXPECT_TRUE(log.contains("Exception - IntrospectTools.Object2D_DebugProperties"));
}

TEST(IntrospectTools, ColumnsPerShapeKind) {
  struct Case {
    Object2DPtr shape;
    // Counts include the leading kind cell. The group's 10 are common to the listed shapes, which
    // append their own: an arc adds five and reaches 15.
    int cells;
    const char* lastHeadings;
  } cases[] = {
      {std::make_shared<ArcShape>(), 15, "Y\tArcAngle\tHeight\tSegments\tStartAngle\tWidth"},
      {std::make_shared<CurveShape>(), 18, "ControlX(1)\tControlY(1)\tOrder\tSegments"},
      {std::make_shared<OvalShape>(), 13, "Y\tHeight\tSegments\tWidth"},
      {std::make_shared<RectShape>(), 12, "Y\tHeight\tWidth"},
      {std::make_shared<RoundRectShape>(), 14, "Y\tCorner Height\tCorner Width\tHeight\tWidth"},
      {std::make_shared<Group2D>(), 10, "FillOpacity\tRotation\tScale\tX\tY"},
  };
  for (const auto& k : cases) {
    const QString kind = k.shape->className();
    const QStringList lines = IntrospectTools::Object2D_DebugProperties(k.shape, true).split('\n');
    ASSERT_EQ(lines.size(), 2) << kind.toStdString();
    EXPECT_EQ(lines[0].split('\t').size(), k.cells) << kind.toStdString();
    EXPECT_EQ(lines[1].split('\t').size(), k.cells) << kind.toStdString();
    EXPECT_TRUE(lines[0].startsWith(kind + '\t')) << kind.toStdString();
    EXPECT_TRUE(lines[0].endsWith(k.lastHeadings)) << lines[0].toStdString();
    EXPECT_EQ(IntrospectTools::Object2D_ColumnNames(kind).split('\t').size(), k.cells) << kind.toStdString();
  }
  // Integer cells carry no decimal part; the opacity of 100 reads "100".
  auto arc = std::make_shared<ArcShape>();
  arc->Segments = 24;
  arc->ArcAngle = 1.5;
  const QStringList cells = IntrospectTools::Object2D_DebugProperties(arc, false).split('\t');
  // Cells 0 to 9 are the common ones, so the arc's own start at 10: ArcAngle, Height, Segments,
  // StartAngle, Width. Segments is therefore cell 12.
  EXPECT_EQ(cells[10], "1.5");
  EXPECT_EQ(cells[12], "24");
  EXPECT_EQ(cells[2], "100");
}

}  // namespace
