// Colour descriptions of the developer output.
#include <gtest/gtest.h>

#include "util/ColorTools.h"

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

}  // namespace
