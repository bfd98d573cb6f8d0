// The about box as a user meets it: every control reachable, Done closing it
// with a click where it shows.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "app/winAboutBox.h"
#include "support/WindowCheck.h"

namespace {

TEST(AboutBox, ReachableAndDoneClosesItByMouse) {
  winAboutBox box(App::VersionData{});
  box.show();
  WindowCheck::expectReachable(&box, QSize(320, 400));
  EXPECT_EQ(box.size(), QSize(320, 400));  // fixed: no size of the check changes it
  WindowCheck::clickAtCentre(box.pbDone);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

}  // namespace
