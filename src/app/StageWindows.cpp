/*
 * Maps a stage number to a function that builds its window, and answers questions about that
 * mapping. Create and HasWindow share one lookup, so a stage counts as having a window exactly
 * when its row is in the table.
 */
#include "app/StageWindows.h"

#include <functional>

#include "stages/angle/winAngle.h"
#include "stages/common/StageHost.h"
#include "stages/crossx/winCrossX.h"
#include "stages/curvearea/winCurveArea.h"
#include "stages/enterexit/winEnterExit.h"
#include "stages/profile/winProfile.h"
#include "stages/seamline/winSeamline.h"
#include "stages/slice/winSlice.h"
#include "stages/threed/win3D.h"
#include "stages/waterline/winWaterline.h"

namespace StageWindows {
namespace {

struct Entry {
  std::int64_t stage;
  // Holding a function rather than a window puts off construction until the stage is opened, and
  // gives a new window each time.
  std::function<QWidget*()> make;
};

const std::vector<Entry>& table() {
  using S = StageIds;
  static const std::vector<Entry> entries = {
      {S::EnterExit, [] { return new winEnterExit; }},
      {S::CurveArea, [] { return new winCurveArea; }},
      {S::DeckHullProfile, [] { return new winProfile; }},
      {S::Waterline, [] { return new winWaterline; }},
      {S::CrossX, [] { return new winCrossX; }},
      {S::Seamline, [] { return new winSeamline; }},
      {S::Angle, [] { return new winAngle; }},
      {S::ThreeD, [] { return new win3D; }},
      {S::Slice, [] { return new winSlice; }},
  };
  return entries;
}

// The pointer stays good after the return because the table is static and never changed.
const Entry* find(std::int64_t stage) {
  for (const Entry& e : table())
    if (e.stage == stage) return &e;
  return nullptr;
}

}  // namespace

QWidget* Create(std::int64_t stage) {
  const Entry* e = find(stage);
  return e ? e->make() : nullptr;
}

bool HasWindow(std::int64_t stage) { return find(stage) != nullptr; }

// The window is known by its object name, so null or a renamed window answers false.
bool IsStartWindow(const QWidget* w) { return w && w->objectName() == QLatin1String("winEnterExit"); }

}  // namespace StageWindows
