// Colour descriptions and shape rows of the developer output.
#include <gtest/gtest.h>

#include "util/ColorTools.h"
#include "util/IntrospectTools.h"
#include "util/SysLog.h"

namespace {

TEST(ColorTools, NearestNamesOfTheSimpleTable) {
  struct Case {
    std::uint32_t rgb;
    std::int64_t tolerance;
    const char* name;
  } cases[] = {{0x000000, 0, "°BLACK"},      {0x808080, 0, "°GRAY"},    {0xFFFFFF, 0, "°WHITE"},
               {0x996633, 0, "°BROWN"},      {0x555555, 0, "°DARK_GRAY"}, {0x0433FF, 0, "SILVER204"},
               {0xCCCCCC, 0, "ALUMINUM207"}, {0x010101, 0, "°BLACK"},   {0x7F7F7F, 0, "TIN127"},
               {0x7F7F7F, 10, "°GRAY"},      {0x7F7F7F, -4, "TIN127"}};
  for (const auto& k : cases)
    EXPECT_EQ(ColorTools::NameCloseAppleSimple(Color(k.rgb), k.tolerance), QString::fromUtf8(k.name))
        << std::hex << k.rgb;
  EXPECT_EQ(ColorTools::NameCloseAppleSimple(Color(0x000000, 255), 0), QString::fromUtf8("°BLACK"));
  EXPECT_EQ(ColorTools::AppleSimpleCount(), 106);
}

TEST(ColorTools, Descriptions) {
  EXPECT_EQ(ColorTools::GetRGB_String(Color::fromRGB(10, 132, 255), ","), "010,132,255");
  EXPECT_EQ(ColorTools::GetRGB_String(Color::fromRGB(10, 132, 255), ""), "010132255");
  EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color::fromRGB(0, 64, 128), 2), QString::fromUtf8("004080•000,064,128•OCEAN"));
  EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color(0x555555), 2),
            QString::fromUtf8("555555•085,085,085°DARK_GRAY"));
  EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color(0x000000), 2), QString::fromUtf8("000000•000,000,000°BLACK"));
  for (std::int64_t other : {0, 1, 3, -1}) {
    const QString text = ColorTools::GetNameRGB_DescString(Color(0x004080), other);
    EXPECT_TRUE(text.endsWith("004080"));
    EXPECT_FALSE(text.contains(QString::fromUtf8("•")));
  }
}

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
