#pragma once
// A running program for window tests: the application object after its
// start-up sequence, with scripted dialogs and a quit that is recorded
// instead of ending the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/App.h"
#include "design/KayakInfo.h"
#include "app/WindowManager.h"
#include "support/WindowCheck.h"
#include "util/CD.h"
#include "util/ScriptedDialogService.h"

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CD::pleaseQuit = false;
    app = std::make_unique<App>();
    app->quitter = [this](int code) { quitCodes.push_back(code); };
    app->Event_Opening();
    ASSERT_NE(app->WM, nullptr);
  }
  void TearDown() override {
    if (app && app->WM) {
      app->WM->CloseAllButForemost(0);
      QApplication::processEvents();
    }
    app.reset();
    QApplication::processEvents();
    CD::pleaseQuit = false;
  }

  QWidget* front() const { return app->WM->FrontmostVisibleDocumentWindow(); }
  // The open design's dictionary.
  DesignDict& kd() { return app->Vesk->KD; }

  // One press of stepping arrows and the design value it leaves under key.
  struct ArrowStep {
    const char* what;
    std::function<QWidget*()> arrows;
    bool up;
    Qt::KeyboardModifiers mods;
    const char* key;
    std::int64_t expected;
  };
  // Presses the arrows of each step in turn, where a user clicks them, and
  // checks the whole number stored after each press.
  void expectArrowSteps(const std::vector<ArrowStep>& steps) {
    for (const ArrowStep& s : steps) {
      WindowCheck::pressArrow(s.arrows(), s.up, s.mods);
      EXPECT_EQ(kd().value(QString::fromLatin1(s.key)), KDValue(static_cast<long long>(s.expected))) << s.what;
    }
  }

  ScriptedDialogService::Scope dialogs;
  std::unique_ptr<App> app;
  std::vector<int> quitCodes;
};
