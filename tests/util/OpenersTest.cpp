/*
 * Runs the dialog openers against a scripted service that records each request and hands out
 * prepared answers. The question openers return the answer, and the yes/no one is also checked
 * through the shared application globals. The timed opener leaves its parameters in those globals
 * too, so both tests reset them at the end.
 */
#include <gtest/gtest.h>

#include "util/AppGlobals.h"
#include "util/GeneralMethods.h"
#include "util/RtrnBoolean.h"
#include "util/ScriptedDialogService.h"

namespace {

TEST(RtrnBoolean, AnswersComeFromTheWindowAndAStaleYesIsNeverReused) {
  ScriptedDialogService::Scope dialogs;
  AppGlobals& app = AppGlobals::instance();
  dialogs->answers = {true};
  EXPECT_TRUE(RtrnBoolean::rbYesNo("Quit?", 2, "Yes or No"));
  EXPECT_TRUE(app.fGlobalBoolean);
  // Nothing scripted: the window closed without Yes. The earlier Yes must not count.
  EXPECT_FALSE(RtrnBoolean::rbYesNo("Quit?", 2, "Yes or No"));
  EXPECT_FALSE(app.fGlobalBoolean);
  // One answer for two questions: the first call uses it up, and the second finds none and comes
  // back false.
  dialogs->answers = {true};
  EXPECT_TRUE(RtrnBoolean::rbOKCancel("Proceed with deleting the selected dot?", 0, "OK or Cancel"));
  EXPECT_FALSE(RtrnBoolean::rbOKCancel("again", 7, "OK or Cancel"));

  // Questions without a scripted answer are recorded as well, so the list holds two yes/no
  // requests followed by two OK/Cancel requests.
  ASSERT_EQ(dialogs->requests.size(), 4);
  EXPECT_EQ(dialogs->requests.at(0).kind, "yesNo");
  EXPECT_EQ(dialogs->requests.at(0).defaultButton, 2);
  EXPECT_EQ(dialogs->requests.at(2).kind, "okCancel");
  EXPECT_EQ(dialogs->requests.at(2).title, "OK or Cancel");
  EXPECT_EQ(dialogs->requests.at(3).defaultButton, 0);  // out-of-range choice marks nothing
  app.reset();
}

TEST(GeneralMethods, OpenersPassTextTitleAndTimedParameters) {
  ScriptedDialogService::Scope dialogs;
  AppGlobals& app = AppGlobals::instance();
  // A marker value: if an opener wrote its own text to this global, the check near the end would
  // fail.
  app.sGlobalMessage = "left by another window";
  GeneralMethods::ShowText("rows", "Int2Array: rows");
  GeneralMethods::ShowExplanation("bad column", "");
  GeneralMethods::ShowLogicError("index 7", "Logical Error");
  GeneralMethods::ShowTimed("written", "Keys", false, 5);
  ASSERT_EQ(dialogs->requests.size(), 4);
  EXPECT_EQ(dialogs->requests.at(0).kind, "showText");
  EXPECT_EQ(dialogs->requests.at(0).text, "rows");
  EXPECT_EQ(dialogs->requests.at(1).kind, "explanation");
  EXPECT_EQ(dialogs->requests.at(1).title, "");
  EXPECT_EQ(dialogs->requests.at(2).kind, "logicError");
  EXPECT_EQ(dialogs->requests.at(3).kind, "timed");
  EXPECT_EQ(dialogs->requests.at(3).seconds, 5);
  EXPECT_FALSE(dialogs->requests.at(3).edge);
  // The timed opener's last two arguments, false and 5, are expected in the globals as well as in
  // the request.
  EXPECT_EQ(app.iGlobalInteger, 5);
  EXPECT_FALSE(app.fGlobalBoolean);
  EXPECT_EQ(app.sGlobalMessage, "left by another window");  // openers leave it alone
  app.reset();
}

}  // namespace
