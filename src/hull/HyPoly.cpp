// Sampling the per-millimetre arrays into the main polylines.
#include <QString>

#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace Hy {

namespace {

Where at(const char* method) { return Where::moduleMethod(QStringLiteral("Hy"), QString::fromLatin1(method)); }

// The guard every sampler shares: nothing to sample, or a step too small or
// too large for the array, changes nothing.
bool guardPasses(const std::vector<std::int64_t>& a, std::int64_t step) {
  // At least four whole steps must fit: a step of 100 needs last to be 400 or more, since 399 / 4
  // gives 99. The signed cast turns an empty array into -1. A refusal is silent and the polyline
  // keeps its nodes.
  const auto last = std::int64_t(a.size()) - 1;
  return last >= 0 && step >= 2 && last / 4 >= step;
}

// Turns one array element into a point in millimetres, 12345 becoming 123.45. The range check
// matters because callers take stations from the design, which may be longer than the array last
// filled.
Point node(const std::vector<std::int64_t>& a, std::int64_t x, const char* name) {
  if (x < 0 || x >= std::int64_t(a.size()))
    throw OutOfBoundsException(QStringLiteral("Station %1 lies outside Hy.%2 (0 to %3); refill it first.")
                                   .arg(x)
                                   .arg(QLatin1String(name))
                                   .arg(std::int64_t(a.size()) - 1));
  return {double(x), double(a[size_t(x)]) / 100.0};
}

// The samplers call this after their nodes are built, so a station that throws leaves the polyline
// with its former nodes.
Pyl::PolylinePix& target(const std::unique_ptr<Pyl::PolylinePix>& p) {
  if (!p) throw NilObjectException(QStringLiteral("The hull polylines have not been created (Pyl.Initialize)."));
  return *p;
}

}  // namespace

// Samples only the stretch from "Enter" to "Leave", whereas the seam samplers run over their whole
// array.
void PolyWaterline(const DesignDict& design, std::int64_t step) {
  CatchAll::run(at("PolyWaterline"), [&] {
    if (!guardPasses(waL, step)) return;
    const std::int64_t enter = HullKeys::whole(design, "Enter"), leave = HullKeys::whole(design, "Leave");
    std::vector<Point> nodes;
    for (std::int64_t x = enter; x <= leave; x += step) nodes.push_back(node(waL, x, "waL"));
    // Happens when "Enter" lies beyond "Leave"; the next line needs at least one node to read.
    if (nodes.empty()) throw OutOfBoundsException(QStringLiteral("The waterline has no station between \"Enter\" and \"Leave\"."));
    // Closes the line exactly at "Leave" without doubling a node: from 100 to 1030 at step 50 the
    // loop ends at 1000 and 1030 is added here.
    if (nodes.back().x < double(leave)) nodes.push_back(node(waL, leave, "waL"));
    target(Pyl::waterline).apNuck = std::move(nodes);
    Pyl::MirrorY(Pyl::Waterline);
  });
}

void PolySeamBird(std::int64_t step) {
  CatchAll::run(at("PolySeamBird"), [&] {
    if (!guardPasses(smB, step)) return;
    const auto last = std::int64_t(smB.size()) - 1;
    std::vector<Point> nodes;
    for (std::int64_t x = 0; x <= last; x += step) nodes.push_back(node(smB, x, "smB"));
    // The guard has ensured that station 0 exists, so the list is not empty here.
    if (nodes.back().x < double(last)) nodes.push_back(node(smB, last, "smB"));
    target(Pyl::seamBird).apNuck = std::move(nodes);
    Pyl::MirrorY(Pyl::SeamBird);
  });
}

void PolySeamSide(std::int64_t step) {
  CatchAll::run(at("PolySeamSide"), [&] {
    if (!guardPasses(smS, step)) return;
    const auto last = std::int64_t(smS.size()) - 1;
    // Keeps the last stepped node 10 mm or more from the closing one. With last at 4005 and a step
    // of 20, station 4000 is passed over and the line goes from 3980 to 4005.
    const std::int64_t bound = last - 10;
    std::vector<Point> nodes;
    for (std::int64_t x = 0; x <= bound; x += step) nodes.push_back(node(smS, x, "smS"));
    nodes.push_back(node(smS, last, "smS"));
    target(Pyl::seamSide).apNuck = std::move(nodes);
  });
}

void PolyDeckProfile(const DesignDict& design, std::int64_t step) {
  CatchAll::run(at("PolyDeckProfile"), [&] {
    if (!guardPasses(htDP, step)) return;
    const std::int64_t length = HullKeys::whole(design, "Length");
    std::vector<Point> nodes;
    // The deck is sampled every 10 mm near both ends and at the given step between. For a length
    // of 4000 and a step of 100: 0 to 60 by tens, 70 to 3870 by hundreds, then 3880 to 4000 by
    // tens.
    for (std::int64_t x = 0; x <= 60; x += 10) nodes.push_back(node(htDP, x, "htDP"));
    const std::int64_t bound = length - 60;
    for (std::int64_t x = 70; x <= bound; x += step) nodes.push_back(node(htDP, x, "htDP"));
    // The fine stretch continues from wherever the coarse one stopped, so there is no gap or
    // repeated station, whatever the step.
    const auto x0 = std::int64_t(nodes.back().x);
    for (std::int64_t x = x0 + 10; x <= length; x += 10) nodes.push_back(node(htDP, x, "htDP"));
    target(Pyl::deckProfile).apNuck = std::move(nodes);
  });
}

// Only the two curved overhangs are sampled. The flat keel between them is straight, so its two
// corner nodes, taken from the design, are enough.
void PolyHullProfile(const DesignDict& design, std::int64_t step) {
  CatchAll::run(at("PolyHullProfile"), [&] {
    if (!guardPasses(htHP, step)) return;
    const std::int64_t length = HullKeys::whole(design, "Length");
    const std::int64_t startFlat = HullKeys::whole(design, "HullStartFlat");
    const std::int64_t endFlat = HullKeys::whole(design, "HullEndFlat");
    // "Draft" is negated because heights count upward from the waterline.
    const double draft = -HullKeys::real(design, "Draft");  // as the keel fill reads it
    const double sternHeight = HullKeys::real(design, "SeamHtStern");
    const double lengthReal = HullKeys::real(design, "Length");
    std::vector<Point> nodes;
    // Stepped nodes end 10 mm or more before the flat: with its start at 800 and a step of 100 the
    // last is 700. A start below 10 gives no bow nodes.
    const std::int64_t bowBound = startFlat - 10;
    for (std::int64_t x = 0; x <= bowBound; x += step) nodes.push_back(node(htHP, x, "htHP"));
    nodes.push_back({double(startFlat), draft});
    nodes.push_back({double(endFlat), draft});
    const std::int64_t sternBound = length - 10;
    for (std::int64_t x = endFlat + 10; x <= sternBound; x += step) nodes.push_back(node(htHP, x, "htHP"));
    // The closing node takes the design's own length and stern seam height, not a sampled value.
    nodes.push_back({lengthReal, sternHeight});
    Pyl::PolylinePix& keel = target(Pyl::hullProfile);
    keel.apNuck = std::move(nodes);
    keel.CalcMaxMinXY_Point();
  });
}

}  // namespace Hy
