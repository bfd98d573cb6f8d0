#pragma once
// A running program for window tests: the application object after its
// start-up sequence, with scripted dialogs and a quit that is recorded
// instead of ending the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/WindowManager.h"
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

  ScriptedDialogService::Scope dialogs;
  std::unique_ptr<App> app;
  std::vector<int> quitCodes;
};
