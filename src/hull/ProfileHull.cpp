#include "hull/ProfileHull.h"

#include <algorithm>
#include <cmath>

#include "geometry/MathRtrnDou.h"
#include "geometry/MathRtrnPt.h"
#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace ProfileHull {

namespace {

using MathRtrnDou::kQuarterTurn;
using MathRtrnDou::xLengthCosRadian;
using MathRtrnDou::yLengthSinRadian;

Where at(const char* method) {
  return Where::moduleMethod(QStringLiteral("ProfileHull"), QString::fromLatin1(method));
}

double real(const DesignDict& kd, const char* key) { return HullKeys::real(kd, QString::fromLatin1(key)); }
std::int64_t whole(const DesignDict& kd, const char* key) { return HullKeys::whole(kd, QString::fromLatin1(key)); }

// The angle along the quarter curve at which its leaving direction is taken.
constexpr double kProbeAngle = 0.01;
// The fixed fall of the stem and stern lines at the heads: mm per mm inboard.
constexpr double kHeadFall = 10.0;

// A point of a two-exponent quarter curve that leaves the waterline node w
// and reaches (w.x + dx, w.y + dy) at the quarter turn; the run along the
// hull takes the mid shape value, the height the end shape value.
Point quarterPoint(const Point& w, double dx, double dy, double t, std::int64_t runShape, std::int64_t heightShape) {
  return {w.x + (dx - dx * xLengthCosRadian(t, runShape)), w.y + dy * yLengthSinRadian(t, heightShape)};
}

struct Line {
  Point a, b;
};

enum class Fallback { Log, Quiet };

// Where the line from `from` through `toward` meets the half-height line and
// where it meets the overhang midline, the nearer of the two to `from` (on
// equal distances the midline's). A line parallel to one of them meets only
// the other; nullopt when it meets neither.
std::optional<Point> nearerMeeting(const Point& from, const Point& toward, const Line& half, const Line& mid) {
  const auto onHalf = MathRtrnPt::TryIntersectionTwoLinesTwoPointEachLine(from, toward, half.a, half.b);
  const auto onMid = MathRtrnPt::TryIntersectionTwoLinesTwoPointEachLine(from, toward, mid.a, mid.b);
  if (onHalf && onMid) {
    const double dHalf = MathRtrnDou::Distance2Points(from.x, from.y, onHalf->x, onHalf->y);
    const double dMid = MathRtrnDou::Distance2Points(from.x, from.y, onMid->x, onMid->y);
    return dHalf < dMid ? onHalf : onMid;
  }
  return onHalf ? onHalf : onMid;
}

// The overhang from the waterline node up to the head. headStep is the
// second point of the fixed line through the head, probe the quarter curve's
// point at the probe angle.
BezData overhang(const char* end, const Point& node, const Point& head, const Point& headStep, const Point& probe,
                 const Line& half, const Line& mid, Fallback fallback) {
  const auto headCp = nearerMeeting(head, headStep, half, mid);
  if (!headCp) {
    throw InvalidArgumentException(QStringLiteral("The %1 line through the head meets no construction line.")
                                       .arg(QString::fromLatin1(end)));
  }
  auto nodeCp = nearerMeeting(node, probe, half, mid);
  if (!nodeCp) {
    // The quarter curve leaves the node in no usable direction (no run and no
    // drop at the probe angle): stand the control point straight above the
    // node at half the head height, as a vertical tangent would.
    if (fallback == Fallback::Log)
      SysLog::write(QStringLiteral("ProfileHull: the %1 waterline tangent meets neither construction line; its "
                                 "control point is put above the waterline node at half the seam height.")
                      .arg(QString::fromLatin1(end)));
    nodeCp = Point{node.x, half.a.y};
  }
  return BezData{node, head, *nodeCp, *headCp};
}

// The keys that shape one end of the keel line.
struct EndKeys {
  const char* seamHt;       // head height above the waterline
  const char* node;         // station of the waterline node
  const char* flat;         // station where the flat bottom begins or ends
  const char* heightShape;  // end shape value: the quarter curve's height
  const char* runShape;     // mid shape value: its run along the hull
};
constexpr EndKeys kBowEnd{"SeamHtBow", "Enter", "HullStartFlat", "HP_B", "HP_MB"};
constexpr EndKeys kSternEnd{"SeamHtStern", "Leave", "HullEndFlat", "HP_S", "HP_MS"};

struct EndValues {
  double seamHt, node, flat, draft;
  std::int64_t heightShape, runShape;
};

EndValues readEnd(const DesignDict& kd, const EndKeys& k) {
  return {real(kd, k.seamHt), real(kd, k.node),        real(kd, k.flat),
          real(kd, "Draft"),  whole(kd, k.heightShape), whole(kd, k.runShape)};
}

BezData bowBezier(const DesignDict& kd, Fallback fallback = Fallback::Log) {
  const EndValues v = readEnd(kd, kBowEnd);
  const double h = v.seamHt, e = v.node;
  if (!(e > 0.0)) {
    throw InvalidArgumentException(
        QStringLiteral("The bow overhang cannot be built: \"Enter\" is %1 mm; it must lie aft of the bow tip.").arg(e));
  }
  const Point head{0.0, h};
  const Point node{e, 0.0};
  // Whole millimetres, as the quarter curve is drawn.
  const double run = std::trunc(std::fabs(e - v.flat));
  const double depth = std::trunc(std::fabs(v.draft));
  const Point probe = quarterPoint(node, run, -depth, kProbeAngle, v.runShape, v.heightShape);
  const Line half{{0.0, h / 2.0}, {1.0, h / 2.0}};
  const Line mid{{e / 2.0, 0.0}, {e / 2.0, 1.0}};
  return overhang("bow", node, head, {1.0, h - kHeadFall}, probe, half, mid, fallback);
}

BezData sternBezier(const DesignDict& kd, Fallback fallback = Fallback::Log) {
  const double length = real(kd, "Length");
  const EndValues v = readEnd(kd, kSternEnd);
  const double h = v.seamHt, l = v.node;
  if (!(l < length)) {
    throw InvalidArgumentException(
        QStringLiteral("The stern overhang cannot be built: \"Leave\" is %1 mm and \"Length\" %2 mm; the waterline "
                       "must end before the stern.")
            .arg(l)
            .arg(length));
  }
  const Point head{length, h};
  const Point node{l, 0.0};
  const double run = std::trunc(std::fabs(l - v.flat));
  const double depth = std::trunc(std::fabs(v.draft));
  const Point probe = quarterPoint(node, -run, -depth, kProbeAngle, v.runShape, v.heightShape);
  const double m = l + (length - l) / 2.0;
  const Line half{{length, h / 2.0}, {length - 1.0, h / 2.0}};
  const Line mid{{m, 0.0}, {m, 1.0}};
  return overhang("stern", node, head, {length - 1.0, h - kHeadFall}, probe, half, mid, fallback);
}

}  // namespace

void StoreBowControlPoints(DesignDict& kd, const BezData& s) {
  kd.set(QStringLiteral("CP_HullBowX"), s.controlPt2.x);
  kd.set(QStringLiteral("CP_HullBowY"), s.controlPt2.y);
  kd.set(QStringLiteral("CP_HullEnterX"), s.controlPt1.x);
  kd.set(QStringLiteral("CP_HullEnterY"), s.controlPt1.y);
}

void StoreSternControlPoints(DesignDict& kd, const BezData& s) {
  kd.set(QStringLiteral("CP_HullLeaveX"), s.controlPt1.x);
  kd.set(QStringLiteral("CP_HullLeaveY"), s.controlPt1.y);
  kd.set(QStringLiteral("CP_HullSternX"), s.controlPt2.x);
  kd.set(QStringLiteral("CP_HullSternY"), s.controlPt2.y);
}

namespace {

// Samples 0 .. steps of the quarter curve from w toward the flat point.
std::vector<Point> quarterSamples(const Point& w, double dx, double dy, std::int64_t steps, std::int64_t runShape,
                                  std::int64_t heightShape) {
  steps = std::clamp<std::int64_t>(steps, 0, kSeamQuarterSteps);
  std::vector<Point> out{w};
  if (steps == 0) return out;
  const double a = kQuarterTurn / double(steps);
  for (std::int64_t i = 1; i <= steps; ++i) out.push_back(quarterPoint(w, dx, dy, double(i) * a, runShape, heightShape));
  return out;
}

// The plan-view seam quarter from its end (x0, half-width 3) to the widest
// point, 26 points at even angle steps.
std::vector<Point> seamQuarter(double x0, double widestAt, double widestHalf, std::int64_t stationShape,
                               std::int64_t halfWidthShape) {
  // π/50 rounded up one unit in the last place, so that 25 steps make the
  // quarter turn the superellipse terms take as their end.
  constexpr double kStep = 0.06283185307179588;
  const Point s{x0, 3.0};
  const double dx = std::trunc(widestAt - s.x);
  const double dy = std::trunc(widestHalf - s.y);
  std::vector<Point> out{s};
  for (std::int64_t n = 1; n <= kSeamQuarterSteps; ++n)
    out.push_back(quarterPoint(s, dx, dy, double(n) * kStep, stationShape, halfWidthShape));
  return out;
}

SeamQuarters seamQuarters(const DesignDict& kd) {
  const double length = real(kd, "Length");
  const double widestAt = real(kd, "LocMaxSeamWth");
  const double widestHalf = real(kd, "MaxSeamWth") / 2.0;
  const std::int64_t b = whole(kd, "SW_B"), mb = whole(kd, "SW_MB"), ms = whole(kd, "SW_MS"), s = whole(kd, "SW_S");
  return {seamQuarter(0.0, widestAt, widestHalf, mb, b), seamQuarter(length, widestAt, widestHalf, ms, s)};
}

// θ where the solvers' curve reaches targetX, or nullopt after its log line.
std::optional<double> solveTheta(double targetX, const Point& origin, double spanX, std::int64_t expX) {
  if (spanX == 0.0) {
    SysLog::write(QStringLiteral("YForX: horizontalSpanX is 0.0. Cannot solve for X."));
    return std::nullopt;
  }
  const double xA = origin.x + xLengthCosRadian(0.0, expX) * spanX;
  const double xB = origin.x + xLengthCosRadian(kQuarterTurn, expX) * spanX;
  if (targetX < std::min(xA, xB) || targetX > std::max(xA, xB)) {
    SysLog::write(QStringLiteral("YForX: targetX is outside the valid curve range."));
    return std::nullopt;
  }
  const bool growing = xB > xA;
  double lo = 0.0, hi = kQuarterTurn, mid = 0.0;
  for (int i = 0; i < 60; ++i) {
    mid = (lo + hi) / 2.0;
    const double x = origin.x + xLengthCosRadian(mid, expX) * spanX;
    if (std::fabs(x - targetX) <= 0.000001) break;
    if ((x > targetX) == growing)
      hi = mid;
    else
      lo = mid;
  }
  return mid;
}

// The closed forms' own refusal, in their own words, before the shared form.
bool underWaterValid(double xStart, double xEnd, std::int64_t expX, std::int64_t expY, const char* form) {
  if (xEnd - xStart != 0.0 && expX >= 1 && expY >= 1) return true;
  SysLog::write(QStringLiteral("MathRtrnPts: %1 - Invalid span or zero exponent.").arg(QString::fromLatin1(form)));
  return false;
}

}  // namespace

BezData BowOverhang(const DesignDict& kd, bool logFallback) {
  return bowBezier(kd, logFallback ? Fallback::Log : Fallback::Quiet);
}

BezData SternOverhang(const DesignDict& kd, bool logFallback) {
  return sternBezier(kd, logFallback ? Fallback::Log : Fallback::Quiet);
}

std::optional<BezData> BowBezier(const DesignDict& kd) {
  return CatchAll::run(at("BowBezier"), std::optional<BezData>{}, [&] { return std::optional{bowBezier(kd)}; });
}

std::optional<BezData> SternBezier(const DesignDict& kd) {
  return CatchAll::run(at("SternBezier"), std::optional<BezData>{}, [&] { return std::optional{sternBezier(kd)}; });
}

std::optional<BezData> CreateBowBezier(DesignDict& kd) {
  return CatchAll::run(at("CreateBowBezier"), std::optional<BezData>{}, [&] {
    const BezData s = bowBezier(kd);
    StoreBowControlPoints(kd, s);
    return std::optional{s};
  });
}

std::optional<BezData> CreateSternBezier(DesignDict& kd) {
  return CatchAll::run(at("CreateSternBezier"), std::optional<BezData>{}, [&] {
    const BezData s = sternBezier(kd);
    StoreSternControlPoints(kd, s);
    return std::optional{s};
  });
}

bool DeriveHullControlPoints(DesignDict& kd) {
  return CatchAll::run(at("DeriveHullControlPoints"), false, [&] {
    const BezData bow = bowBezier(kd);
    const BezData stern = sternBezier(kd);
    StoreBowControlPoints(kd, bow);
    StoreSternControlPoints(kd, stern);
    return true;
  });
}

std::vector<Point> BowUnderwaterQuarter(const DesignDict& kd, std::int64_t steps) {
  return CatchAll::run(at("BowUnderwaterQuarter"), std::vector<Point>{}, [&] {
    const EndValues v = readEnd(kd, kBowEnd);
    const Point w{v.node, 0.0};
    return quarterSamples(w, std::trunc(v.flat - w.x), std::trunc(-v.draft), steps, v.runShape, v.heightShape);
  });
}

std::vector<Point> SternUnderwaterQuarter(const DesignDict& kd, std::int64_t steps) {
  return CatchAll::run(at("SternUnderwaterQuarter"), std::vector<Point>{}, [&] {
    const EndValues v = readEnd(kd, kSternEnd);
    const Point w{v.node, 0.0};
    // The run is counted toward the bow from the node.
    return quarterSamples(w, -std::trunc(w.x - v.flat), std::trunc(-v.draft), steps, v.runShape, v.heightShape);
  });
}

std::optional<SeamQuarters> SeamQuartersPlanView(const DesignDict& kd) {
  return CatchAll::run(at("SeamQuartersPlanView"), std::optional<SeamQuarters>{},
                       [&] { return std::optional{seamQuarters(kd)}; });
}

std::vector<Point> SideSeamLine(const DesignDict& kd, std::int64_t steps) {
  return CatchAll::run(at("SideSeamLine"), std::vector<Point>{}, [&] {
    const SeamQuarters q = seamQuarters(kd);
    // The same degree factor as the seam-height array, a touch over π/180.
    const double tanA = std::tan(real(kd, "SeamAngleDeg") * 0.017453293);
    const double bowHt = real(kd, "SeamHtBow");
    const double sternHt = real(kd, "SeamHtStern");
    const double length = real(kd, "Length");
    if (!(length > 0.0)) {
      throw InvalidArgumentException(
          QStringLiteral("The side seam cannot be drawn: \"Length\" is %1 mm.").arg(length));
    }
    const double rise = sternHt - bowHt;
    const auto n = static_cast<std::size_t>(std::clamp<std::int64_t>(steps, 0, kSeamQuarterSteps));
    auto onSide = [&](const Point& p) { return Point{p.x, (p.x / length) * rise + bowHt + p.y * tanA}; };
    std::vector<Point> line;
    line.reserve(2 * (n + 1));
    for (std::size_t i = 0; i <= n; ++i) line.push_back(onSide(q.bow[i]));
    for (std::size_t k = n + 1; k-- > 0;) line.push_back(onSide(q.stern[k]));
    return line;
  });
}

double YForX_1(double targetX, const Point& origin, double horizontalSpanX, double verticalSpanY, std::int64_t expX,
               std::int64_t expY) {
  const auto theta = solveTheta(targetX, origin, horizontalSpanX, expX);
  if (!theta) return origin.y;
  return origin.y + verticalSpanY * yLengthSinRadian(*theta, expY);
}

double YForX(double targetX, const Point& origin, double horizontalSpanX, double verticalSpanY, std::int64_t expX,
             std::int64_t expY) {
  const auto theta = solveTheta(targetX, origin, horizontalSpanX, expX);
  if (!theta) return origin.y;
  return (origin.y - verticalSpanY) + verticalSpanY * yLengthSinRadian(*theta, expY);
}

double GetY_BowUnderWater(double x, double xStart, double xEnd, double d, std::int64_t expX, std::int64_t expY) {
  if (!underWaterValid(xStart, xEnd, expX, expY, "YOnTwoParaCurveFront")) return 0.0;
  return Hy::GetY_BowUnderWater(x, xStart, xEnd, -d, expX, expY);
}

double GetY_SternUnderWater(double x, double xStart, double xEnd, double d, std::int64_t expX, std::int64_t expY) {
  if (!underWaterValid(xStart, xEnd, expX, expY, "YOnTwoParaCurve")) return 0.0;
  return Hy::GetY_SternUnderWater(x, xStart, xEnd, -d, expX, expY);
}

}  // namespace ProfileHull
