#include "app/StageWindows.h"

#include "app/WindowManager.h"
#include "stages/common/StandInWindow.h"
#include "stages/curvearea/winCurveArea.h"
#include "stages/enterexit/winEnterExit.h"

namespace StageWindows {

QWidget* Create(std::int64_t stage) {
  switch (stage) {
    case WindowManager::EnterExit:
      return new winEnterExit();
    case WindowManager::CurveArea:
      return new winCurveArea;
    case WindowManager::DeckHullProfile:
      return new StandInWindow(QStringLiteral("winProfile"), QStringLiteral("Deck & Hull Profile"), stage);
    case WindowManager::Waterline:
      return new StandInWindow(QStringLiteral("winWaterline"), QStringLiteral("Waterline"), stage);
    case WindowManager::CrossX:
      return new StandInWindow(QStringLiteral("winCrossX"), QStringLiteral("Cross-Section"), stage);
    case WindowManager::Seamline:
      return new StandInWindow(QStringLiteral("winSeamline"), QStringLiteral("Seamline"), stage);
    case WindowManager::Angle:
      return new StandInWindow(QStringLiteral("winAngle"), QStringLiteral("Angle"), stage);
    case WindowManager::ThreeD:
      return new StandInWindow(QStringLiteral("win3D"), QStringLiteral("3D"), stage, /*fixedTitle=*/true);
    case WindowManager::Slice:
      return new StandInWindow(QStringLiteral("winSlice"), QStringLiteral("Slice"), stage, /*fixedTitle=*/true);
    default:
      return nullptr;
  }
}

bool IsStartWindow(const QWidget* w) { return w && w->objectName() == QLatin1String("winEnterExit"); }

}  // namespace StageWindows
