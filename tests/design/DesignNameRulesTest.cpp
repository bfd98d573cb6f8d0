// The design-name rules: what typed text becomes, and which names count as
// accepted or reserved.
#include <gtest/gtest.h>

#include "design/DesignNameRules.h"

namespace {

TEST(DesignNameRules, TypedTextBecomesWhatTheFieldShows) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"my boat!", "Myboat"},
      {"2nd_try", "Nd_try"},
      {"__x", "X"},
      {"123", ""},
      {"_", ""},
      {"", ""},
      {"nonameyet", ""},
      {"NoNameYet", ""},
      {"  Hull_B  ", "Hull_B"},
      {"tutorial", "Utorial"},
      {"TutorX", "UtorX"},
      {"TTutor", "TTutor"},
      {"MyTutor", "MyTutor"},
      {"\u00C5sa", "Sa"},
      {"zozovideri", "Ozovideri"},  // the practice design's name cannot be typed
      {"ZozovIderi2", "ZozovIderi2"},
      {"a-b c\td\u00e9", "Abcd"},
      {"abcdefghijklmnopqrstuvwxyzabcd", "Abcdefghijklmnopqrstu"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesignNameRules::Apply(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.typed;
}

TEST(DesignNameRules, AVeryLongPasteIsFilteredWhole) {
  // Far beyond any limit a filter might set: nothing but letters, digits and
  // "_" may come through, wherever the letters stand.
  const QString pasted = QString(60000, QChar(0x00E9)) + QStringLiteral("keel/../x");
  EXPECT_EQ(DesignNameRules::Apply(pasted), "Keelx");
}

TEST(DesignNameRules, AcceptedNamesAreThoseTheRulesLeaveAlone) {
  for (const char* ok : {"Hull_B", "K", "Abcdefghijklmnopqrstu", "A1_2"})
    EXPECT_TRUE(DesignNameRules::IsAcceptable(QString::fromLatin1(ok))) << ok;
  for (const char* bad : {"", "hull", "Hull B", "Abcdefghijklmnopqrstuv", "NoNameYet", "Tutorial", "ZozovIderi",
                          "../../etc", "_Hull", "1Hull"})
    EXPECT_FALSE(DesignNameRules::IsAcceptable(QString::fromLatin1(bad))) << bad;
}

TEST(DesignNameRules, ReservedNamesIgnoreLetterCase) {
  for (const char* n : {"", "NoNameYet", "nonameyet", "ZozovIderi", "ZOZOVIDERI", "TutorX", "tutorx"})
    EXPECT_TRUE(DesignNameRules::IsReservedName(QString::fromLatin1(n))) << n;
  for (const char* n : {"Hull_B", "Tutor", "NoNameYet2"})
    EXPECT_FALSE(DesignNameRules::IsReservedName(QString::fromLatin1(n))) << n;
}

}  // namespace
