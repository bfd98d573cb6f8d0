#include "stages/common/StageWindowBase.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowManager.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/MsgCtr.h"

StageWindowBase::StageWindowBase(const QString& windowName, const QString& stageTitle, std::int64_t stage,
                                 bool fixedTitle, QWidget* parent)
    : QMainWindow(parent), windowName_(windowName), stageTitle_(stageTitle), stage_(stage), fixedTitle_(fixedTitle) {
  setObjectName(windowName);
  setWindowTitle(StageTitle());
  MainMenuBar::Populate(menuBar());
  BindStageMenus();
}

QString StageWindowBase::StageTitle() const {
  return fixedTitle_ ? stageTitle_ : CD::activeName + QStringLiteral(": ") + stageTitle_;
}

void StageWindowBase::BindStageMenus() {
  QMenuBar* bar = menuBar();
  auto wm = [] { return App::exists() ? App::instance().WM : nullptr; };
  auto switchTo = [this, wm](const char* item, std::int64_t target) {
    const QString id = QString::fromLatin1(item);
    MainMenuBar::Bind(menuBar(), id, [this, wm, id, target] {
      return CatchAll::run(Where::menuHandler(windowName_, id), false, [&] {
        if (WindowManager* m = wm()) m->WindowChange(target);
        return true;
      });
    });
  };
  switchTo("DesignWelcome", WindowManager::EnterExit);
  switchTo("DesignCurveAreas", WindowManager::CurveArea);
  switchTo("DesignProfile", WindowManager::DeckHullProfile);
  switchTo("DesignSeamline", WindowManager::Seamline);
  switchTo("DesignWaterline", WindowManager::Waterline);
  switchTo("DesignCrossSection", WindowManager::CrossX);
  switchTo("DesignAngle", WindowManager::Angle);
  switchTo("Visualize3D", WindowManager::ThreeD);
  switchTo("VisualizeSlice", WindowManager::Slice);
  MainMenuBar::Bind(bar, QStringLiteral("DesignPrior"), [this, wm] {
    return CatchAll::run(Where::menuHandler(windowName_, QStringLiteral("DesignPrior")), false, [&] {
      if (WindowManager* m = wm()) m->WindowChangeToPrior();
      return true;
    });
  });
  MainMenuBar::Bind(bar, QStringLiteral("FileQuit"), [this] {
    return CatchAll::run(Where::menuHandler(windowName_, QStringLiteral("FileQuit")), false, [&] {
      if (App::exists()) App::instance().RequestQuit();
      return true;
    });
  });
}

QComboBox* StageWindowBase::MakeStageChooser(const QString& ownRow,
                                             const std::vector<std::pair<QString, std::int64_t>>& rows,
                                             QWidget* parent) {
  auto* pu = new QComboBox(parent);
  pu->setObjectName(QStringLiteral("puChoseWindow"));
  pu->addItem(ownRow, QVariant::fromValue<qint64>(stage_));
  for (const auto& [text, target] : rows) pu->addItem(text, QVariant::fromValue<qint64>(target));
  pu->setCurrentIndex(0);
  // activated: only a user's choice switches, never a programmatic one.
  connect(pu, &QComboBox::activated, this, [this, pu](int index) {
    CatchAll::run(Where::controlEvent(windowName_, QStringLiteral("puChoseWindow"), QStringLiteral("SelectionChanged")),
                  [&] {
                    if (index <= 0) return;  // the window's own row does nothing
                    const std::int64_t target = pu->itemData(index).toLongLong();
                    if (App::exists() && App::instance().WM) App::instance().WM->WindowChange(target);
                  });
  });
  return pu;
}

void StageWindowBase::closeEvent(QCloseEvent* event) {
  const bool bySwitch = App::exists() && App::instance().WM && App::instance().WM->isSwitching();
  if (!bySwitch && App::exists() && App::instance().WM) {
    // The close box of the one stage window is a quit request; the quit
    // check decides, after this event has returned.
    event->ignore();
    QTimer::singleShot(0, [] {
      if (App::exists()) App::instance().RequestQuit();
    });
    return;
  }
  CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("Closing")), [&] { WriteBack(); });
  event->accept();
}

void StageWindowBase::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (MsgCtr::GetTrueFalse(QStringLiteral("IgnoreResize"))) return;
  CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("Resized")), [&] { Resized(); });
}
