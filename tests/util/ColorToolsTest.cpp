// Colour descriptions of the developer output.
#include <gtest/gtest.h>

#include "util/ColorTools.h"

namespace {

TEST(ColorTools, NearestNamesOfTheSimpleTable) {
  struct Case {
    std::uint32_t rgb;
    std::int64_t tolerance;
    const char* name;
  } cases[] = {{0x000000, 0, "°BLACK"},      {0x808080, 0, "°GRAY"},      {0xFFFFFF, 0, "°WHITE"},
               {0x996633, 0, "°BROWN"},      {0x555555, 0, "°DARK_GRAY"}, {0x0433FF, 0, "SILVER204"},
               {0xCCCCCC, 0, "ALUMINUM207"}, {0x010101, 0, "°BLACK"},     {0x7F7F7F, 0, "TIN127"},
               {0x7F7F7F, 10, "°GRAY"},      {0x7F7F7F, -4, "TIN127"}};
  for (const auto& k : cases)
    EXPECT_EQ(ColorTools::NameCloseAppleSimple(Color(k.rgb), k.tolerance), QString::fromUtf8(k.name))
        << std::hex << k.rgb;
  EXPECT_EQ(ColorTools::NameCloseAppleSimple(Color(0x000000, 255), 0), QString::fromUtf8("°BLACK"));
  EXPECT_EQ(ColorTools::AppleSimpleCount(), 106);
}

TEST(ColorTools, SimpleTableRunsInItsOwnOrder) {
  // Row numbers from 1, as the table is read: the "°" basics, the system
  // colours, the shared names, the grey levels last.
  struct Case {
    int row;
    const char* name;
  } cases[] = {{1, "°BLACK"},          {4, "°CLEAR"},
               {16, "°YELLOW"},        {17, "APPLE_SYS_BLUE_DARK"},
               {23, "APPLE_SYS_GRAY"}, {41, "APPLE_SYS_YELLOW_LIGHT"},
               {42, "ALUMINUM207"},    {61, "GREEN_128"},
               {97, "WHITE"},          {98, "GRAY070"},
               {106, "GRAY240"}};
  for (const auto& k : cases)
    EXPECT_EQ(ColorTools::AppleSimpleName(k.row - 1), QString::fromUtf8(k.name)) << k.row;
  EXPECT_EQ(ColorTools::AppleSimpleName(106), "");
}

TEST(ColorTools, Descriptions) {
  EXPECT_EQ(ColorTools::GetRGB_String(Color::fromRGB(10, 132, 255), ","), "010,132,255");
  EXPECT_EQ(ColorTools::GetRGB_String(Color::fromRGB(10, 132, 255), ""), "010132255");
  EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color::fromRGB(0, 64, 128), 2),
            QString::fromUtf8("004080•000,064,128•OCEAN"));
  EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color(0x555555), 2),
            QString::fromUtf8("555555•085,085,085°DARK_GRAY"));
  EXPECT_EQ(ColorTools::GetNameRGB_DescString(Color(0x000000), 2),
            QString::fromUtf8("000000•000,000,000°BLACK"));
  for (std::int64_t other : {0, 1, 3, -1}) {
    const QString text = ColorTools::GetNameRGB_DescString(Color(0x004080), other);
    EXPECT_TRUE(text.endsWith("004080"));
    EXPECT_FALSE(text.contains(QString::fromUtf8("•")));
  }
}

TEST(ColorTools, NamedColourTableRows) {
  ASSERT_EQ(ColorTools::K_ColorCount(), 120);
  EXPECT_EQ(ColorTools::K_ColorName(0), "ALUMINUM207");
  EXPECT_EQ(ColorTools::K_Color(0), Color(0xCFCFCF));
  EXPECT_EQ(ColorTools::K_ColorName(119), "YELLOW_VERY_DIRTY");
  EXPECT_EQ(ColorTools::K_Color(119), Color(0xBDC002));
  EXPECT_EQ(ColorTools::K_ColorName(120), "");
  // Every name once, in ascending character-code order (the order the search
  // visits, which decides the ties).
  for (int i = 1; i < ColorTools::K_ColorCount(); ++i)
    EXPECT_LT(ColorTools::K_ColorName(i - 1).toLatin1(), ColorTools::K_ColorName(i).toLatin1()) << i;
}

TEST(ColorTools, NearestNamesOfTheNamedColourTable) {
  struct Case {
    std::uint32_t rgb;
    std::int64_t tolerance;
    const char* name;
  } cases[] = {
      // exact colours, shared colours going to the first name
      {0xCFCFCF, 0, "ALUMINUM207"},
      {0x0433FF, 0, "SILVER204"},
      {0x000000, 0, "BLACK"},
      {0xFFFFFF, 0, "SNOW"},
      {0x808080, 0, "GRAY128"},
      {0x0000FF, 0, "BLUEBERRY"},
      {0x000080, 0, "CONTOUR_01"},
      {0x61E9EE, 0, "WD_FRIDAY"},
      {0xBDC002, 0, "YELLOW_VERY_DIRTY"},
      // near: CCCCCC is 9 from ALUMINUM207 and 12 from GRAY200
      {0xCCCCCC, 0, "ALUMINUM207"},
      {0xC8C8C8, 0, "GRAY200"},
      // a tolerance returns the first row within it, even when a nearer row follows
      {0xC8C8C8, 30, "ALUMINUM207"},
      {0xC8C8C8, 20, "GRAY200"},
      {0xC8C8C8, -5, "GRAY200"},
      // far: any colour gets a name; from 765 up the first row always answers
      {0x123456, 765, "ALUMINUM207"},
      {0x000001, 765, "ALUMINUM207"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(ColorTools::NameCloseK_Color(Color(k.rgb), k.tolerance), QString::fromUtf8(k.name))
        << std::hex << k.rgb << " tolerance " << std::dec << k.tolerance;
  EXPECT_EQ(ColorTools::NameCloseK_Color(Color(0xFFFFFF, 255), 0), "SNOW");
}

}  // namespace
