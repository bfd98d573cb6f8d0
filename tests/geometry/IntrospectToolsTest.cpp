// Shape rows of the developer output.
#include <gtest/gtest.h>

#include "geometry/IntrospectTools.h"
#include "util/SysLog.h"

namespace {

TEST(IntrospectTools, RowsAndHeadings) {
  auto rect = std::make_shared<RectShape>();
  rect->Width = 12;
  rect->Height = 7.5;
  const QString row = IntrospectTools::Object2D_DebugProperties(rect, false);
  EXPECT_TRUE(row.startsWith('\t'));
  EXPECT_EQ(row.split('\t').size(), 12);
  EXPECT_TRUE(row.endsWith("\t7.5\t12"));
  const QStringList both = IntrospectTools::Object2D_DebugProperties(rect, true).split('\n');
  ASSERT_EQ(both.size(), 2);
  EXPECT_TRUE(both[0].startsWith("RectShape\tBorderColor\t"));
  EXPECT_EQ(both[0], IntrospectTools::Object2D_ColumnNames("RectShape"));

  EXPECT_TRUE(IntrospectTools::Object2D_ColumnNames("RoundRectShape").endsWith("Corner Height\tCorner Width\tHeight\tWidth"));
  EXPECT_EQ(IntrospectTools::Object2D_ColumnNames("CurveShape").split('\t').size(), 18);
  EXPECT_EQ(IntrospectTools::Object2D_ColumnNames("Minimal"), IntrospectTools::Object2D_ColumnNames(""));
  EXPECT_TRUE(IntrospectTools::Object2D_ColumnNames("TextShape").startsWith("Minimal\t"));

  auto curve = std::make_shared<CurveShape>();
  curve->Order = 2;
  curve->BorderColor = Color::fromRGB(0, 64, 128);
  const QStringList cells = IntrospectTools::Object2D_DebugProperties(curve, false).split('\t');
  ASSERT_EQ(cells.size(), 18);
  EXPECT_EQ(cells[1], QString::fromUtf8("004080•000,064,128•OCEAN"));
  EXPECT_EQ(cells[16], "2");

  SysLog::Capture log;
  const QStringList text = IntrospectTools::Object2D_DebugProperties(std::make_shared<TextShape>(), true).split('\n');
  EXPECT_EQ(text[0].split('\t').size(), 10);
  EXPECT_TRUE(text[0].startsWith("TextShape\t"));
  EXPECT_TRUE(log.contains("passed a non-graphics Object2D: TextShape"));
  EXPECT_EQ(IntrospectTools::Object2D_DebugProperties(nullptr, true), "");
  EXPECT_TRUE(log.contains("Exception - IntrospectTools.Object2D_DebugProperties"));
}

}  // namespace
