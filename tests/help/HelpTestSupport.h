/*
 * Lets help code run to its end without a user. While a HelpHarness lives, its own modal runner,
 * area source and link opener are installed, and its destructor puts the previous ones back. A
 * help window reaches the runner, which copies its state into a ShownWindow and then passes the
 * live window to whileShown. A test sets whileShown before calling Help and reads the collected
 * lists afterwards.
 */
#pragma once
// Shared fixture of the help tests: help windows are recorded instead of
// shown modally, the screen area is fixed, links are recorded, dialogs are
// scripted and failure reports are collected.
#include <QList>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "help/Help.h"
#include "help/HelpWindowBase.h"
#include "help/HelpWindowGeometry.h"
#include "help/WebLink.h"
#include "util/AppGlobals.h"
#include "support/ReportRecorder.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

struct ShownWindow {
  QString kind;  // "winHelpHTML" or "winHelpSimple"
  QString title;
  QSize size;
  QPoint pos;
  QString page;
  bool viewEnabled = false;
  bool viewReadOnly = false;
};

class HelpHarness : public ReportRecorder {
 public:
  explicit HelpHarness(QRect area = QRect(0, 0, 1280, 1000)) {
    // The copy is taken before whileShown runs, so it holds the state in which the window arrived,
    // whatever the callback does to it. The hooks keep a pointer to this harness, which is why the
    // destructor must take them out.
    oldRunner_ = HelpWindowBase::setModalRunner([this](HelpWindowBase& w) {
      ShownWindow s{w.metaObject()->className(),
                    w.windowTitle(),
                    w.size(),
                    w.pos(),
                    w.pageText(),
                    w.view()->isEnabled(),
                    w.view()->property("readOnly").toBool()};
      shown.append(s);
      if (whileShown) whileShown(w);
    });
    oldArea_ = HelpWindowGeometry::setAvailableAreaSource([area] { return area; });
    oldOpener_ = WebLink::setOpener([this](const QUrl& u) {
      opened.append(u);
      return true;
    });
    // Saved because tests change the mode directly; the destructor restores it for the tests that
    // follow.
    oldMode_ = AppGlobals::instance().developMode;
  }
  ~HelpHarness() {
    HelpWindowBase::setModalRunner(oldRunner_);
    HelpWindowGeometry::setAvailableAreaSource(oldArea_);
    WebLink::setOpener(oldOpener_);
    AppGlobals::instance().developMode = oldMode_;
  }

  QStringList messages() {
    QStringList m;
    // Collects the texts of all dialog requests so far, in the order in which they were made.
    for (const auto& r : dialogs->requests) m << r.text;
    return m;
  }

  QList<ShownWindow> shown;
  QList<QUrl> opened;
  std::function<void(HelpWindowBase&)> whileShown;
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;

 private:
  HelpWindowBase::ModalRunner oldRunner_;
  HelpWindowGeometry::AreaSource oldArea_;
  WebLink::Opener oldOpener_;
  std::int64_t oldMode_ = 0;
};
