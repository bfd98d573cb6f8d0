/*
 * Lowers the opacity of shapes on a canvas's layers by one step per call and removes those that
 * are spent. The functions grouped by window mostly choose a layer, an amount and a threshold, and
 * pass them to the shared walkers under CatchAll::run. The walkers go from the highest index to
 * the lowest, so a removal never shifts an item still to be visited. The one piece of shared state
 * is the random source, which serves the whole program. FadeTicker supplies the repeating timer
 * and runs whatever callback its owner gave it.
 */
#include "canvas/FadeSteps.h"

#include <QRandomGenerator>
#include <cmath>

#include "canvas/cnIsotropic.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace FadeSteps {

namespace {

// Empty until setRandomSource installs something; returned by reference so that it can be
// replaced.
RandomSource& source() {
  static RandomSource s;
  return s;
}

// Used where a missing layer is an error; the curve group steps return quietly instead.
Group2D& layerOf(const Group2DPtr& layer, const char* name) {
  if (!layer) throw NilObjectException(QStringLiteral("%1 is Nil").arg(QLatin1String(name)));
  return *layer;
}

// The group at index i, or null when the item is not a group. An empty group
// holds nothing to fade and is removed here (null is returned for it too).
Group2DPtr groupAt(Group2D& layer, int i) {
  // Removing item i moves the later ones down, so callers must walk downward and skip on null.
  auto g = std::dynamic_pointer_cast<Group2D>(layer.Item(i));
  if (g && g->isEmpty()) {
    layer.Remove(i);
    return nullptr;
  }
  return g;
}

// This and lastOpacity need a group with at least one item, which groupAt ensures for the walkers.
double firstOpacity(const Group2D& g) { return g.Item(0)->BorderOpacity; }
double lastOpacity(const Group2D& g) { return g.Item(g.Count() - 1)->BorderOpacity; }
void lowerAll(Group2D& g, double amount) {
  for (const auto& s : g.items()) s->BorderOpacity -= amount;
}
void setAll(Group2D& g, double value) {
  for (int k = g.Count() - 1; k >= 0; --k) g.Item(k)->BorderOpacity = value;
}

// trunc toward zero, NaN counting as spent (0).
double whole(double v) { return std::isfinite(v) ? std::trunc(v) : 0.0; }

// Lines walker with a fixed or random amount per group and a threshold on
// the first shape's opacity before lowering.
void fadeLines(cnIsotropic& canvas, double threshold, const std::function<double()>& amount) {
  Group2D& layer = layerOf(canvas.g2D_FadeG2D_Lines, "g2D_FadeG2D_Lines");
  for (int n = layer.Count() - 1; n >= 0; --n) {
    const Group2DPtr g = groupAt(layer, n);
    if (!g) continue;
    // Drawn once per group, so its shapes fade alike, and drawn even if the group is then removed.
    const double d = amount();
    // The test reads the opacity before lowering: with threshold 5 and amount 3, a group at 6
    // drops to 3 now and goes on the next call. The negated comparison also removes a NaN.
    if (!(firstOpacity(*g) >= threshold)) layer.Remove(n);
    else lowerAll(*g, d);
  }
}

void fadeShapesByStep(cnIsotropic& canvas, std::int64_t step) {
  Group2D& layer = layerOf(canvas.g2D_FadeShapes, "g2D_FadeShapes");
  for (int n = layer.Count() - 1; n >= 0; --n) {
    const Object2DPtr s = layer.Item(n);
    // Here the lowered value is tested: with step 4, a shape at 12 goes to 8, and the next call
    // finds 4 and removes it.
    const double v = s->BorderOpacity - double(step);
    if (!(v >= 5.0)) layer.Remove(n);
    else s->BorderOpacity = v;
  }
}

// Every group but the newest: each shape to trunc(0.7 x opacity); a group
// with any shape below 5 is removed.
void fadeByFactor(const Group2DPtr& layerPtr, const char* name) {
  if (!layerPtr) return;
  Group2D& layer = *layerPtr;
  // Starting at Count - 2 leaves out the newest group, and the loop does not run for fewer than
  // two groups.
  for (int n = layer.Count() - 2; n >= 0; --n) {
    const Group2DPtr g = groupAt(layer, n);
    if (!g) continue;
    bool spent = false;
    for (int k = g->Count() - 1; k >= 0; --k) {
      // An opacity of 25 goes to 17, 11 and 7, and the next result, 4, is spent.
      const double v = whole(0.7 * g->Item(k)->BorderOpacity);
      if (v < 5.0) spent = true;
      else g->Item(k)->BorderOpacity = v;
    }
    if (spent) layer.Remove(n);
  }
  (void)name;
}

// Every group but the newest: all shapes to trunc(last shape - step), half
// the step for the oldest group; removed below 1.
void fadeByStep(const Group2DPtr& layerPtr, std::int64_t step) {
  if (!layerPtr || layerPtr->isEmpty()) return;
  Group2D& layer = *layerPtr;
  for (int n = layer.Count() - 2; n >= 0; --n) {
    const Group2DPtr g = groupAt(layer, n);
    if (!g) continue;
    const double s = n == 0 ? double(step) / 2.0 : double(step);
    // The last shape decides for the whole group, which ends up at one level. With step 5 and a
    // last shape at 20, the oldest group goes to 17 and the others to 15.
    const double v = whole(lastOpacity(*g) - s);
    if (v < 1.0) layer.Remove(n);
    else setAll(*g, v);
  }
}

// FadeAmount measures the distance on either side of 16 and would grow again below it, hence the
// fixed 2 there. From 40 the values run 28, 22, 19, 17, 15, 13.
double shapeStep(double v) { return v < 16.0 ? v - 2.0 : v - double(FadeAmount(v)); }

}  // namespace

// Returns the previous source so that the caller can put it back.
RandomSource setRandomSource(RandomSource s) {
  RandomSource old = std::move(source());
  source() = std::move(s);
  return old;
}

std::int64_t randomAmount(std::int64_t lo, std::int64_t hi) {
  if (source()) return source()(lo, hi);
  // The upper bound of bounded is exclusive, so 1 is added to include hi.
  return QRandomGenerator::global()->bounded(qint64(lo), qint64(hi) + 1);
}

std::int64_t FadeAmount(double v) {
  const double d = std::abs(v - 16.0);
  // The cap keeps the cast within the integer's range. The distance is truncated before the
  // integer halving, so 23.9 gives 7 and then 3; a value that is not finite gives 2.
  const std::int64_t k = std::isfinite(d) ? std::int64_t(std::trunc(std::min(d, 1e15))) / 2 : 2;
  return std::max<std::int64_t>(k, 2);
}

namespace Seamline {
void FadeTheFadeLines(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winSeamline", "FadeTheFadeLines"), [&] {
    // A step of 5 lowers each group by 3 to 7.
    fadeLines(canvas, 1.0, [step] { return double(randomAmount(step - 2, step + 2)); });
  });
}
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winSeamline", "FadeTheFadeShapes"), [&] { fadeShapesByStep(canvas, step); });
}
void FadeCurveGroup1(cnIsotropic& canvas) {
  CatchAll::run(Where::windowMethod("winSeamline", "FadeCurve1"),
                [&] { fadeByFactor(canvas.g2D_CurveLines1, "g2D_CurveLines1"); });
}
void FadeCurveGroup2(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winSeamline", "FadeCurveGroup2"), [&] { fadeByStep(canvas.g2D_CurveLines2, step); });
}
}  // namespace Seamline

namespace Waterline {
void FadeTheFadeLines(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winWaterline", "FadeTheFadeLines"),
                [&] { fadeLines(canvas, 5.0, [step] { return double(step); }); });
}
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winWaterline", "FadeTheFadeShapes"), [&] { fadeShapesByStep(canvas, step); });
}
}  // namespace Waterline

namespace Profile {
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t) {
  CatchAll::run(Where::windowMethod("winProfile", "FadeTheFadeShapes"), [&] {
    if (!canvas.g2D_FadeShapes) return;
    Group2D& layer = *canvas.g2D_FadeShapes;
    for (int n = layer.Count() - 1; n >= 0; --n) {
      const Object2DPtr s = layer.Item(n);
      // Stopping at 0 lets one spent opacity wait for the other: border 3 and fill 30 become 1 and
      // 23, and the shape stays until both are below 4.
      const double b = std::max(0.0, shapeStep(s->BorderOpacity));
      const double f = std::max(0.0, shapeStep(s->FillOpacity));
      if (!(b >= 4.0) && !(f >= 4.0)) {
        layer.Remove(n);
      } else {
        s->BorderOpacity = b;
        s->FillOpacity = f;
      }
    }
  });
}
void FadeTheFadeLines(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winProfile", "FadeTheFadeLines"), [&] {
    // A missing layer is passed over here, whereas fadeLines would throw.
    if (!canvas.g2D_FadeG2D_Lines) return;
    fadeLines(canvas, 5.0, [step] { return double(step); });
  });
}
void FadeCurveGroup1(cnIsotropic& canvas) {
  CatchAll::run(Where::windowMethod("winProfile", "FadeCurveGroup1"),
                [&] { fadeByFactor(canvas.g2D_CurveLines1, "g2D_CurveLines1"); });
}
void FadeCurveGroup2(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winProfile", "FadeCurveGroup2"), [&] { fadeByStep(canvas.g2D_CurveLines2, step); });
}
void FadeCurveGroup3(cnIsotropic& canvas, std::int64_t step) {
  CatchAll::run(Where::windowMethod("winProfile", "FadeCurveGroup3"), [&] { fadeByStep(canvas.g2D_CurveLines3, step); });
}
}  // namespace Profile

namespace Angle {
void FadeTheFadeShapes(cnIsotropic& canvas, std::int64_t) {
  CatchAll::run(Where::windowMethod("winAngle", "FadeTheFadeShapes"), [&] {
    Group2D& layer = layerOf(canvas.g2D_FadeShapes, "g2D_FadeShapes");
    for (int n = layer.Count() - 1; n >= 0; --n) {
      const Object2DPtr s = layer.Item(n);
      const double v = shapeStep(s->BorderOpacity);
      if (!(v >= 4.0)) {
        layer.Remove(n);
      } else {
        // The fill takes the border's new value, whatever it was before.
        s->BorderOpacity = v;
        s->FillOpacity = v;
      }
    }
  });
}
}  // namespace Angle

}  // namespace FadeSteps

namespace Group2D_Extend {
void Border_opacity(Group2D& group, std::int64_t value) {
  CatchAll::run(Where::moduleMethod("Group2D_Extend", "Border_opacity"), [&] {
    for (const auto& item : group.items()) item->BorderOpacity = double(value);
  });
}
}  // namespace Group2D_Extend

FadeTicker::FadeTicker(int periodMs, std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)) {
  tiFade.setInterval(periodMs);
  tiFade.setSingleShot(false);
  connect(&tiFade, &QTimer::timeout, this, [this] {
    // The callback runs before the signal, so listeners to ticked see its changes. With no
    // callback the signal is still sent.
    if (onTick_) onTick_();
    emit ticked();
  });
  // The timer runs from construction on, and the first tick comes one full period later.
  tiFade.start();
}
