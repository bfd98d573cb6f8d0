#pragma once
// The fade steps the stage windows run from their fade timers: each walks one
// layer of a canvas from its last item down to 0, lowers border opacities by
// its own rule and removes what has faded out. An item's age is its opacity;
// the steps keep no state of their own. None of them repaints.
//
// Every step skips what it cannot fade: an empty group in a group layer is
// removed, and an item that is not a group there is left alone.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/Object2D.h"

class cnIsotropic;

namespace FadeSteps {

// The random amount of the seamline's line walker: an integer in [lo, hi].
// Tests install a fixed source so that the sequences repeat.
using RandomSource = std::function<std::int64_t(std::int64_t lo, std::int64_t hi)>;
RandomSource setRandomSource(RandomSource source);  // an empty one restores the system's
std::int64_t randomAmount(std::int64_t lo, std::int64_t hi);

// Seamline window.
namespace Seamline {
void FadeTheFadeLines(cnIsotropic& canvas, std::int64_t step);  // random step-2..step+2; spent below 1
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t step);
void FadeCurveGroup1(cnIsotropic& canvas);                      // x0.7, spent below 5
void FadeCurveGroup2(cnIsotropic& canvas, std::int64_t step);   // step (half for the oldest), spent below 1
}  // namespace Seamline

// Waterline window.
namespace Waterline {
void FadeTheFadeLines(cnIsotropic& canvas, std::int64_t step);  // step; spent below 5
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t step);
}  // namespace Waterline

// Profile window.
namespace Profile {
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t step);  // border and fill each by the fade amount
void FadeTheFadeLines(cnIsotropic& canvas, std::int64_t step);
void FadeCurveGroup1(cnIsotropic& canvas);
void FadeCurveGroup2(cnIsotropic& canvas, std::int64_t step);
void FadeCurveGroup3(cnIsotropic& canvas, std::int64_t step);
}  // namespace Profile

// Angle window.
namespace Angle {
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t step);  // fill follows the border
}  // namespace Angle

// The fade amount of the shape steps: half the whole distance above 16, at
// least 2.
std::int64_t FadeAmount(double opacity);

}  // namespace FadeSteps

namespace Group2D_Extend {
// Sets the border opacity of every item of the group.
void Border_opacity(Group2D& group, std::int64_t value);
}  // namespace Group2D_Extend

// A window's repeating fade timer: on every tick it runs its steps and then
// asks its canvases to repaint.
class FadeTicker : public QObject {
  Q_OBJECT
 public:
  FadeTicker(int periodMs, std::function<void()> onTick, QObject* parent = nullptr);
  QTimer tiFade;

 signals:
  void ticked();

 private:
  std::function<void()> onTick_;
};
