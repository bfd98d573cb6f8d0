// Help page 101 shows the info mark and the older-edition message the canoe;
// Qt draws each from whichever installed font has it, so some font must.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

namespace {

TEST(HelpFonts, SomeInstalledFontHasTheInfoMarkAndTheCanoe) {
  for (const char32_t mark : {char32_t(0x24D8), char32_t(0x1F6F6)}) {
    bool found = false;
    for (const QString& family : QFontDatabase::families())
      if (QFontMetrics(QFont(family)).inFontUcs4(mark)) {
        found = true;
        break;
      }
    EXPECT_TRUE(found) << "no installed font has U+" << std::hex << std::uppercase << uint32_t(mark)
                       << " (scripts/deps.sh installs fonts-symbola)";
  }
}

}  // namespace
