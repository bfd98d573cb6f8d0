/*
 * Turns a design's dimensions into arrays with one value per millimetre of length: half-widths of
 * waterline and seam, heights of seam, keel and deck, and underwater section areas. Waterline,
 * seam and keel pass through the same stages: a read function collects the keys and may refuse
 * them by throwing, an evaluator gives the curve at one x, and a sampler visits the stations. The
 * Fill functions commit finished samples to the shared arrays, while the Sample functions and
 * TrialSampler leave those untouched. Areas build on the keel line and its strip volume. Exit
 * angles read the filled arrays.
 */
#include "hull/Hy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/BezData.h"
#include "geometry/MathMethods.h"
#include "geometry/MathRtrnDou.h"
#include "geometry/curves/Catmull.h"
#include "hull/ChangeDetector.h"
#include "hull/HullKeys.h"
#include "hull/ProfileHull.h"
#include "hull/Pyl.h"
#include "util/CatchAll.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"
#include "util/VectorState.h"

namespace Hy {

// The index is the whole x in millimetres and an entry is the value times 100, so a keel depth of
// 123.45 mm is stored as -12345. Widths are half-widths from the centre line. uwHalfSlab holds the
// keel strip's section on one side, uwA the section of both sides.
std::vector<std::int64_t> waL, smB, smS, htHP, htDP, uwA, uwHalfSlab;
std::int64_t slabVolumeBothSides = 0;
std::int64_t maxUnderwaterCrossX_Area = 0;
std::int64_t centerBuoyHy = 0;

void ClearAll() {
  for (auto* a : {&waL, &smB, &smS, &htHP, &htDP, &uwA, &uwHalfSlab}) a->clear();
  slabVolumeBothSides = maxUnderwaterCrossX_Area = centerBuoyHy = 0;
}

namespace {

Where at(const char* method) { return Where::moduleMethod(QStringLiteral("Hy"), QString::fromLatin1(method)); }

// Throws, so a refusal unwinds out of nested readers and samplers. The Fill functions turn it into
// false through CatchAll; the Sample functions let it reach their caller.
[[noreturn]] void refuse(const QString& why) {
  throw InvalidArgumentException(QStringLiteral("The hull cannot be computed: ") + why);
}

QString q(const char* key) { return QLatin1Char('"') + QLatin1String(key) + QLatin1Char('"'); }

// The curves divide 100 by the shape value, so 0 would give an infinite exponent; the floor of 1
// keeps that quotient at 100 or less.
void requireShape(const DesignDict& d, const char* key) {
  const double v = HullKeys::real(d, QString::fromLatin1(key));
  if (v < 1.0) refuse(q(key) + QStringLiteral(" is ") + QString::number(v) + QStringLiteral("; a shape value must be 1 or more."));
}

void requirePositive(const char* key, double v) {
  if (v <= 0.0) refuse(q(key) + QStringLiteral(" is ") + QString::number(v) + QStringLiteral("; it must be above 0."));
}

// Both ends may lie exactly at the tips: Enter 0 with Leave equal to the length passes, and the
// hull then has no overhangs.
void requireWaterlineEnds(std::int64_t length, std::int64_t enter, std::int64_t leave) {
  if (enter >= leave)
    refuse(QStringLiteral("\"Enter\" (%1) must lie before \"Leave\" (%2).").arg(enter).arg(leave));
  if (enter < 0 || leave > length)
    refuse(QStringLiteral("\"Enter\" (%1) and \"Leave\" (%2) must lie within the length (0 to %3).")
               .arg(enter)
               .arg(leave)
               .arg(length));
}

// Numeric::RoundToInt64Checked (halves away from zero) for the samples of
// the per-millimetre loops, with the same results: the common case inline,
// the checked form, with its report, only for NaN, infinities and values
// beyond 2^62.
std::int64_t roundSample(double x) {
  constexpr double kTwo62 = 4611686018427387904.0;
  if (!(std::fabs(x) < kTwo62)) return Numeric::RoundToInt64Checked(x);
  const std::int64_t t = static_cast<std::int64_t>(x);  // toward zero, exact here
  // Worked: 2.5 gives t = 2 and f = 0.5, hence 3; -2.5 gives t = -2 and f = -0.5, hence -3.
  const double f = x - static_cast<double>(t);          // exact: x less its whole part
  // Without branches: the fractions are as good as random, and a mispredicted
  // branch per sample costs more than the rounding.
  return t + std::int64_t(f >= 0.5) - std::int64_t(f <= -0.5);
}

void logRange(const char* fn, const char* which, double x) {
  SysLog::write(QStringLiteral("Hy.") + QLatin1String(fn) + QStringLiteral(" passed an unacceptable value for xLen which is ") +
                QLatin1String(which) + QString::number(x, 'g', 17));
}

// ---- waterline and seam -------------------------------------------------

// A × (1 − u^p)^q + 2 with p = 2 ÷ (100 ÷ m), q = (100 ÷ e) ÷ 2.
double widthCurve(double a, double u, double m, double e) {
  u = std::clamp(u, 0.0, 1.0);  // a fractional x between the whole and real maximum
  // Simplified, p = m / 50 and qq = 50 / e. With m = 100, e = 50, u = 0.5 and a = 298: p = 2 and
  // qq = 1, so 298 × 0.75 + 2 = 225.5. At u = 1 the power term is 0 and the 2 mm floor remains,
  // which matches the strip computeSlab takes per side.
  const double p = 2.0 / (100.0 / m);
  const double qq = (100.0 / e) / 2.0;
  return a * Numeric::PowUnitBase(1.0 - Numeric::PowUnitBase(u, p), qq) + 2.0;
}

// Carries the place of the maximum twice: locMax as the design holds it, to pick the side, and
// locMaxWhole, to scale u. b and mb shape the bow side, s and ms the stern side.
struct WaterlineKeys {
  double length;
  std::int64_t lengthWhole, enter, leave, locMaxWhole;
  double maxW, locMax, b, mb, ms, s;
};

// check is true for the samplers, which must not start on refused keys, and false for the
// single-point functions, which then evaluate whatever the design holds.
WaterlineKeys readWaterline(const DesignDict& d, bool check) {
  WaterlineKeys k{};
  k.length = HullKeys::real(d, "Length");
  k.lengthWhole = HullKeys::whole(d, "Length");
  k.enter = HullKeys::whole(d, "Enter");
  k.leave = HullKeys::whole(d, "Leave");
  k.maxW = HullKeys::real(d, "MaxWtrWth");
  k.locMax = HullKeys::real(d, "LocMaxWtrWth");
  k.locMaxWhole = HullKeys::whole(d, "LocMaxWtrWth");
  k.b = HullKeys::real(d, "WW_B");
  k.mb = HullKeys::real(d, "WW_MB");
  k.ms = HullKeys::real(d, "WW_MS");
  k.s = HullKeys::real(d, "WW_S");
  if (check) {
    requirePositive("Length", k.length);
    requireWaterlineEnds(k.lengthWhole, k.enter, k.leave);
    requirePositive("MaxWtrWth", k.maxW);
    for (const char* key : {"WW_B", "WW_MB", "WW_MS", "WW_S"}) requireShape(d, key);
  }
  return k;
}

// Half-width in millimetres. Outside Enter to Leave it is 0, but at Enter and Leave themselves it
// is 2, since u is 1 there, unless the maximum lies at that end.
double waterlineAt(const WaterlineKeys& k, double x) {
  if (x < double(k.enter) || x > double(k.leave)) return 0.0;
  if (Numeric::AlmostEqualUlps(x, k.locMax, 1)) return k.maxW / 2.0;
  // The whole-millimetre amplitude plus the 2 that widthCurve adds can fall short of the
  // half-width: MaxWtrWth 601 gives 298 + 2 = 300, whereas the line above answers 300.5 at the
  // maximum itself.
  const double a = std::trunc(k.maxW / 2.0 - 2.0);
  if (x < k.locMax) {
    // u runs from 1 at Enter to 0 at the maximum: with Enter 100, maximum 2100 and x = 600 it is 1
    // - 500 / 2000 = 0.75.
    const double u = 1.0 + (double(k.enter) - x) / double(k.locMaxWhole - k.enter);
    return widthCurve(a, u, k.mb, k.b);
  }
  const double u = 1.0 + (x - double(k.leave)) / double(k.leave - k.locMaxWhole);
  return widthCurve(a, u, k.ms, k.s);
}

struct SeamKeys {
  double length;
  std::int64_t lengthWhole, locMaxWhole;
  double maxW, locMax, b, mb, ms, s;
};

SeamKeys readSeam(const DesignDict& d, bool check) {
  SeamKeys k{};
  k.length = HullKeys::real(d, "Length");
  k.lengthWhole = HullKeys::whole(d, "Length");
  k.maxW = HullKeys::real(d, "MaxSeamWth");
  k.locMax = HullKeys::real(d, "LocMaxSeamWth");
  k.locMaxWhole = HullKeys::whole(d, "LocMaxSeamWth");
  k.b = HullKeys::real(d, "SW_B");
  k.mb = HullKeys::real(d, "SW_MB");
  k.ms = HullKeys::real(d, "SW_MS");
  k.s = HullKeys::real(d, "SW_S");
  if (check) {
    requirePositive("Length", k.length);
    requirePositive("MaxSeamWth", k.maxW);
    for (const char* key : {"SW_B", "SW_MB", "SW_MS", "SW_S"}) requireShape(d, key);
  }
  return k;
}

double seamAt(const SeamKeys& k, double x) {
  const double h = std::trunc(k.maxW / 2.0);
  if (Numeric::AlmostEqualUlps(x, k.locMax, 1)) return h;
  const double a = h - 2.0;
  if (x < k.locMax) {
    const double u = k.locMaxWhole != 0 ? 1.0 - x / double(k.locMaxWhole) : 0.0;
    return widthCurve(a, u, k.mb, k.b);
  }
  const std::int64_t span = k.lengthWhole - k.locMaxWhole;
  const double u = span != 0 ? 1.0 + (x - double(k.lengthWhole)) / double(span) : 0.0;
  return widthCurve(a, u, k.ms, k.s);
}

double clampLogged(const char* fn, double x, double length) {
  if (x < 0.0) {
    logRange(fn, "less than zero: ", x);
    x = 0.0;
  }
  if (x > length) {
    logRange(fn, "greater than boat length: ", x);
    x = length;
  }
  return x;
}

// ---- keel line ----------------------------------------------------------

double underWater(bool bow, double x, double a, double b, double h, std::int64_t m, std::int64_t e) {
  const double span = b - a;
  if (span == 0.0 || m <= 0 || e <= 0) {
    SysLog::write(bow ? QStringLiteral("Hy: GetY_BowUnderWater - Invalid span or zero exponent.")
                      : QStringLiteral("Hy: GetY_SternUnderWater - Invalid span or zero exponent."));
    return 0.0;
  }
  const double xc = std::max(a, std::min(x, b));
  // For the bow u falls from 1 at a to 0 at b, for the stern it rises, so the result is 0 at the
  // waterline end and h at the flat. With a = 100, b = 500, x = 300, h = -120 and m = e = 100, the
  // bow has u = 0.5, s = √0.75 = 0.866 and the result -103.9.
  const double u = bow ? 1.0 - (xc - a) / span : (xc - a) / span;
  const double t = Numeric::PowUnitBase(std::clamp(u, 0.0, 1.0), 1.0 / (100.0 / double(m)));
  const double s = std::sqrt(std::max(0.0, 1.0 - t * t));
  return Numeric::PowUnitBase(s, 100.0 / double(e)) * h;
}

struct KeelKeys {
  std::int64_t length, enter, leave, startFlat, endFlat, b, mb, ms, s;
  double hb, hs, draft;
  // The overhangs as their constructions give them for these values; an end
  // whose waterline node lies at its tip has none.
  std::optional<BezData> bow, stern;
};

// Derives the overhangs once, so that keelAt can reuse them for each station. fallbackLog is
// handed on to their constructions; only StoreKeelControlPoints and FillAll set it.
KeelKeys readKeel(const DesignDict& d, bool check, bool fallbackLog = false) {
  KeelKeys k{};
  k.length = HullKeys::whole(d, "Length");
  k.hb = HullKeys::real(d, "SeamHtBow");
  k.hs = HullKeys::real(d, "SeamHtStern");
  k.enter = HullKeys::whole(d, "Enter");
  k.leave = HullKeys::whole(d, "Leave");
  k.startFlat = HullKeys::whole(d, "HullStartFlat");
  k.endFlat = HullKeys::whole(d, "HullEndFlat");
  k.draft = HullKeys::real(d, "Draft");
  k.b = HullKeys::whole(d, "HP_B");
  k.mb = HullKeys::whole(d, "HP_MB");
  k.ms = HullKeys::whole(d, "HP_MS");
  k.s = HullKeys::whole(d, "HP_S");
  if (check) {
    requirePositive("Length", double(k.length));
    requireWaterlineEnds(k.length, k.enter, k.leave);
    requirePositive("Draft", k.draft);
    for (const char* key : {"HP_B", "HP_MB", "HP_MS", "HP_S"}) requireShape(d, key);
  }
  // Derived afresh rather than read from the stored "CP_Hull…" keys: keys
  // left from before "Length", "Enter", "Leave" or the flats moved would put
  // the control points outside their overhang, and the Bezier would loop.
  if (k.enter > 0) k.bow = ProfileHull::BowOverhang(d, fallbackLog);
  if (k.leave < k.length) k.stern = ProfileHull::SternOverhang(d, fallbackLog);
  return k;
}

// Height in millimetres, negative below the waterplane. The exact tests come first: a tip wins
// over Enter or Leave, so a hull whose Enter is 0 still starts at the bow seam height, and inner
// waterline ends give exactly 0 without solving a Bezier.
double keelAt(const KeelKeys& k, double x) {
  if (x == 0.0) return k.hb;
  if (x == double(k.length)) return k.hs;
  if (x == double(k.enter)) return 0.0;
  if (x == double(k.leave)) return 0.0;
  if (x <= double(k.enter) && k.bow) {
    const BezData& b = *k.bow;
    // End and control points are swapped in pairs, so the curve is entered from its second end
    // while each control point stays with its own end. A refused x counts as height 0.
    return MathRtrnDou::TryBezierY_FromKnownX(b.endPt2, b.endPt1, b.controlPt2, b.controlPt1, x).value_or(0.0);
  }
  if (x >= double(k.leave) && k.stern) {
    const BezData& s = *k.stern;
    return MathRtrnDou::TryBezierY_FromKnownX(s.endPt1, s.endPt2, s.controlPt1, s.controlPt2, x).value_or(0.0);
  }
  if (x < double(k.startFlat))
    return underWater(true, x, double(k.enter), double(k.startFlat), -k.draft, k.mb, k.b);
  if (x > double(k.endFlat))
    return underWater(false, x, double(k.endFlat), double(k.leave), -k.draft, k.ms, k.s);
  return -k.draft;
}

std::vector<std::int64_t> sampleKeel(const KeelKeys& k) {
  std::vector<std::int64_t> a(size_t(k.length) + 1);
  VectorState::ClearUpperHalves();
  for (std::int64_t i = 0; i <= k.length; ++i) a[size_t(i)] = roundSample(keelAt(k, double(i)) * 100.0);
  return a;
}

struct Slab {
  std::vector<std::int64_t> half;
  std::int64_t volume = 0;
};

// The keel strip is 2 mm wide on each side of the centre line. A depth of 100 mm, stored as
// -10000, gives 20000 in half (200 mm² in hundredths) and adds 200 to sum, so 400 mm³ to the
// volume of both sides.
Slab computeSlab(const std::vector<std::int64_t>& keel, std::int64_t enter, std::int64_t leave, std::int64_t length) {
  // Stations are read up to leave - 1, so a line of leave elements is enough. An unfilled, empty
  // line ends here as soon as Leave is above 0.
  if (length < 0 || enter < 0 || leave > length || std::int64_t(keel.size()) < leave)
    throw OutOfBoundsException(QStringLiteral("The keel line does not reach \"Leave\"; refill it first."));
  Slab s;
  s.half.assign(size_t(length) + 1, 0);
  double sum = 0.0;
  for (std::int64_t k = enter + 1; k <= leave - 1; ++k) {
    const std::int64_t depth = keel[size_t(k)] < 0 ? -keel[size_t(k)] : keel[size_t(k)];
    sum += std::fabs(double(keel[size_t(k)]) / 100.0) * 2.0;
    s.half[size_t(k)] = depth * 2;
  }
  s.volume = Numeric::RoundToInt64Checked(sum * 2.0);
  return s;
}

// ---- curve of areas -------------------------------------------------------

struct AreaKeys {
  std::int64_t enter, leave, length, locMax, displacement;
  double b, mb, ms, s;
};

AreaKeys readArea(const DesignDict& d, bool check) {
  AreaKeys k{};
  k.enter = HullKeys::whole(d, "Enter");
  k.leave = HullKeys::whole(d, "Leave");
  k.length = HullKeys::whole(d, "Length");
  k.locMax = HullKeys::whole(d, "LocMaxArea");
  k.displacement = HullKeys::whole(d, "Displacement_cm3");
  k.b = HullKeys::real(d, "CA_B");
  k.mb = HullKeys::real(d, "CA_MB");
  k.ms = HullKeys::real(d, "CA_MS");
  k.s = HullKeys::real(d, "CA_S");
  if (check) {
    requirePositive("Length", double(k.length));
    requireWaterlineEnds(k.length, k.enter, k.leave);
    if (k.leave - k.enter < 2) refuse(QStringLiteral("the waterline from \"Enter\" to \"Leave\" is shorter than 2 mm."));
    // The place of the maximum indexes the keel line in computeAreas, so it must be a station. It
    // may lie outside Enter to Leave.
    if (k.locMax < 0 || k.locMax > k.length)
      refuse(QStringLiteral("\"LocMaxArea\" (%1) must lie within the length (0 to %2).").arg(k.locMax).arg(k.length));
    requirePositive("Displacement_cm3", double(k.displacement));
    for (const char* key : {"CA_B", "CA_MB", "CA_MS", "CA_S"}) requireShape(d, key);
  }
  return k;
}

struct AreaResult {
  std::vector<std::int64_t> areas;
  std::int64_t peak = 0, centre = 0;
};

// Builds an unscaled curve, scales it to the displacement less the keel strip, and adds the strip
// back per station. For example 6000 cm³ is 6,000,000 mm³; less a strip of 400,000 that leaves
// 5,600,000, and with sum = 70,000,000 the factor is 0.08, which turns a provisional peak of
// 100,000 into 8000 mm².
AreaResult computeAreas(const AreaKeys& k, const std::vector<std::int64_t>& keel, const Slab& slab) {
  const std::int64_t volume = k.displacement * 1000;
  const std::int64_t net = volume - slab.volume;
  if (net <= 0)
    refuse(QStringLiteral("the displacement (%1 cm³) does not exceed the keel strip's volume (%2 cm³).")
               .arg(k.displacement)
               .arg(double(slab.volume) / 1000.0));
  const double dB = 100.0 / k.b, dMB = 100.0 / k.mb, dMS = 100.0 / k.ms, dS = 100.0 / k.s;
  const double s1 = std::fabs(double(keel[size_t(k.locMax)]) / 100.0) * 2.0;
  // The provisional peak only sets the unscaled height and is scaled out,
  // but not to the last bit: one taken from the previous fill's peak would
  // round a station now and then the other way than a fresh build of the
  // same design does. So it is always the first fill's; a non-positive one
  // would zero the sum, so any positive height serves.
  double p = 100000.0 - s1;
  if (!(p > 0.0)) p = 100000.0;
  const auto n = size_t(k.length);
  std::vector<double> w(n + 1, 0.0);
  double sum = 0.0;
  VectorState::ClearUpperHalves();
  // A maximum at or before Enter leaves the first formula unused, one at or past Leave the second,
  // so neither divisor can be 0 where it is reached. Both follow the width curve without its 2 mm
  // floor.
  for (std::int64_t j = k.enter + 1; j <= k.leave - 1; ++j) {
    double v;
    if (j == k.locMax) {
      v = p;
    } else if (j < k.locMax) {
      const double u = 1.0 + double(k.enter - j) / double(k.locMax - k.enter);
      v = p * Numeric::PowUnitBase(1.0 - Numeric::PowUnitBase(u, 2.0 / dMB), dB / 2.0);
    } else {
      const double u = 1.0 + double(j - k.leave) / double(k.leave - k.locMax);
      v = p * Numeric::PowUnitBase(1.0 - Numeric::PowUnitBase(u, 2.0 / dMS), dS / 2.0);
    }
    w[size_t(j)] = v;
    sum += (w[size_t(j) - 1] + v) / 2.0;
  }
  if (!(sum > 0.0) || !std::isfinite(sum)) refuse(QStringLiteral("the curve of areas encloses no area."));
  const double f = double(net) / sum;
  AreaResult r;
  r.peak = Numeric::RoundToInt64Checked((f * p + s1) * 100.0);
  r.areas.assign(n + 1, 0);
  double moment = 0.0;
  for (std::int64_t i = k.enter + 1; i <= k.leave - 1; ++i) {
    const std::int64_t a = roundSample((f * w[size_t(i)] + 2.0 * double(slab.half[size_t(i)]) / 100.0) * 100.0);
    r.areas[size_t(i)] = a;
    // Area times x over slices of 1 mm; divided by the volume in mm³ below, it gives the centre in
    // millimetres from x = 0. The rounded areas are used, so the centre agrees with what uwA
    // holds.
    moment += (double(a) / 100.0) * double(i);
  }
  r.centre = Numeric::RoundToInt64Checked(moment / double(volume));
  return r;
}

// ---- deck -------------------------------------------------------------

std::vector<std::int64_t> parseDeckNumbers(const QString& text) {
  std::vector<std::int64_t> out;
  // Blank text means no inner points. Otherwise each comma-separated piece must be a whole number:
  // "200, 90" passes with its space, while "12.5" or a trailing comma throws, as the empty piece
  // after the comma does not convert.
  if (text.trimmed().isEmpty()) return out;
  const QStringList pieces = text.split(QLatin1Char(','));
  out.reserve(size_t(pieces.size()));
  for (const QString& piece : pieces) {
    bool ok = false;
    const qlonglong v = piece.trimmed().toLongLong(&ok);
    if (!ok)
      throw InvalidFormatException(QStringLiteral("The deck points \"") + text +
                                   QStringLiteral("\" hold a value that is not a whole number: \"") + piece + '"');
    out.push_back(v);
  }
  return out;
}

}  // namespace

// Shared with the deck rules and the deck's one rule.
std::vector<std::int64_t> ReadDeckNumbers(const DesignDict& d) {
  return parseDeckNumbers(HullKeys::text(d, "DeckPts"));
}

// ---- public curve functions -------------------------------------------------

double Y_WtrLineFromX(const DesignDict& design, double x) {
  return CatchAll::run(at("Y_WtrLineFromX"), 0.0, [&] {
    const WaterlineKeys k = readWaterline(design, false);
    return waterlineAt(k, clampLogged("Y_WtrLineFromX", x, k.length));
  });
}

double Y_SeamBirdviewFromX(const DesignDict& design, double x) {
  return CatchAll::run(at("Y_SeamBirdviewFromX"), 0.0, [&] {
    const SeamKeys k = readSeam(design, false);
    return seamAt(k, clampLogged("Y_SeamBirdviewFromX", x, k.length));
  });
}

double Y_HullProfileFromX(const DesignDict& design, double x) {
  return CatchAll::run(at("Y_HullProfileFromX"), 0.0, [&] {
    const KeelKeys k = readKeel(design, false);
    if (!std::isfinite(x)) throw InvalidArgumentException(QStringLiteral("The keel line was asked for a position that is not a number."));
    // Positions within 0.0001 of a whole millimetre are taken as that
    // millimetre; others are evaluated where they are.
    double p = std::fabs(std::round(x) - x) < 0.0001 ? std::round(x) : x;
    if (p < 0.0) {
      SysLog::write(QStringLiteral("Hy.Y_HullProfileFromX passed xPosition < 0 : ") + QString::number(x, 'g', 17));
      p = 0.0;
    }
    if (p > double(k.length)) {
      SysLog::write(QStringLiteral("Hy.Y_HullProfileFromX passed xPosition > length: ") + QString::number(x, 'g', 17));
      p = double(k.length);
    }
    // keelAt tests the tips, Enter and Leave for exact equality; the snapping above lets 299.99995
    // hit an Enter of 300.
    return keelAt(k, p);
  });
}


double GetY_BowUnderWater(double x, double a, double b, double h, std::int64_t m, std::int64_t e) {
  return CatchAll::run(at("GetY_BowUnderWater"), 0.0, [&] { return underWater(true, x, a, b, h, m, e); });
}

double GetY_SternUnderWater(double x, double a, double b, double h, std::int64_t m, std::int64_t e) {
  return CatchAll::run(at("GetY_SternUnderWater"), 0.0, [&] { return underWater(false, x, a, b, h, m, e); });
}

namespace {
// The deck points that shape this hull's deck. Points at or beyond the stern
// end do not, but they stay in the design (a longer hull brings them back);
// an unpaired last value is ignored.
std::vector<Point> deckPointsOfThisHull(const DesignDict& design, std::int64_t lengthWhole) {
  const std::vector<std::int64_t> v = parseDeckNumbers(HullKeys::text(design, "DeckPts"));
  std::vector<Point> pts;
  pts.reserve(v.size() / 2);
  for (size_t j = 0; j + 1 < v.size(); j += 2) {
    // Stops at the first point not before the stern and drops the pairs after it, whatever their
    // x. With Length 1000, "200,90,600,80,1200,85" gives (200, 90) and (600, 80).
    if (v[j] >= lengthWhole) break;
    pts.push_back({double(v[j]), double(v[j + 1])});
  }
  return pts;
}
}  // namespace

namespace {
// The deck spline's control points around the inner points deck (those
// before the stern end): bow guide, bow end, deck, stern end, stern guide.
std::vector<Point> deckControlPointsWith(const DesignDict& design, const std::vector<Point>& inner) {
  const double length = HullKeys::real(design, "Length");
  const std::int64_t lengthWhole = HullKeys::whole(design, "Length");
  if (lengthWhole <= 0) refuse(QStringLiteral("\"Length\" must be above 0."));
  const double hb = HullKeys::real(design, "SeamHtBow"), hs = HullKeys::real(design, "SeamHtStern");
  const std::int64_t hbWhole = HullKeys::whole(design, "SeamHtBow"), hsWhole = HullKeys::whole(design, "SeamHtStern");
  std::vector<Point> deck;
  deck.reserve(inner.size());
  for (const Point& p : inner) {
    // Needed again here because SampleDeckLine hands in its caller's points, which have not been
    // cut at the stern.
    if (p.x >= double(lengthWhole)) break;
    deck.push_back(p);
  }
  std::vector<Point> pts;
  pts.reserve(deck.size() + 4);
  // The guides lie 10 mm beyond each tip and 50 mm below the whole seam height there; they steer
  // the spline at its ends without being part of the deck line.
  pts.push_back({-10.0, double(hbWhole - 50)});
  pts.push_back({0.0, hb});
  pts.insert(pts.end(), deck.begin(), deck.end());
  pts.push_back({length, hs});
  pts.push_back({double(lengthWhole + 10), double(hsWhole - 50)});
  return pts;
}
}  // namespace

std::vector<Point> deckControlPoints(const DesignDict& design) {
  return deckControlPointsWith(design, deckPointsOfThisHull(design, HullKeys::whole(design, "Length")));
}

// Answers the control points, both guides included, not points sampled along the spline; an empty
// list when the design is refused.
std::vector<Point> GetDeckCatmull(const DesignDict& design) {
  return CatchAll::run(at("GetDeckCatmull"), std::vector<Point>{}, [&] { return deckControlPoints(design); });
}

// Looks at the inner deck points only, in whole millimetres, and answers 0 when there are none.
// The tips and any bulge of the spline between points do not count; GetMaxDeckHeight covers those,
// in hundredths.
std::int64_t riHighestDeck(const DesignDict& design) {
  return CatchAll::run(at("riHighestDeck"), std::int64_t(0), [&] {
    std::int64_t best = 0;
    for (const Point& p : deckPointsOfThisHull(design, HullKeys::whole(design, "Length")))
      best = std::max(best, std::int64_t(p.y));
    return best;
  });
}

// ---- fills ------------------------------------------------------------------

std::vector<std::int64_t> SampleWaterline(const DesignDict& design) {
  const WaterlineKeys k = readWaterline(design, true);
  std::vector<std::int64_t> a(size_t(k.lengthWhole) + 1);
  VectorState::ClearUpperHalves();
  for (std::int64_t i = 0; i <= k.lengthWhole; ++i) a[size_t(i)] = roundSample(waterlineAt(k, double(i)) * 100.0);
  return a;
}

bool FillWaterline(const DesignDict& design) {
  return CatchAll::run(at("FillWaterline"), false, [&] {
    waL = SampleWaterline(design);
    return true;
  });
}

namespace {
struct SeamSample {
  std::vector<std::int64_t> plan, side;
  std::int64_t low = 1999999999;
};

SeamSample sampleSeam(const DesignDict& design) {
  const SeamKeys k = readSeam(design, true);
  const std::int64_t n = k.lengthWhole;
  const double angle = HullKeys::real(design, "SeamAngleDeg");
  const double bow = HullKeys::real(design, "SeamHtBow"), stern = HullKeys::real(design, "SeamHtStern");
  // The seam height is a straight line from bow to stern plus the half-width times the tangent of
  // the seam angle. With heights 100 and 80, length 1000, half-width 200 and 10 degrees, station
  // 500 is 90 + 35.27 = 125.27 mm, stored as 12527.
  const double slope = (stern - bow) / double(n);
  const double tilt = std::tan(0.017453293 * angle);
  if (!std::isfinite(tilt)) refuse(QStringLiteral("\"SeamAngleDeg\" must lie between -90 and 90 degrees."));
  SeamSample s;
  s.plan.resize(size_t(n) + 1);
  s.side.resize(size_t(n) + 1);
  VectorState::ClearUpperHalves();
  for (std::int64_t i = 0; i <= n; ++i) {
    const double w = seamAt(k, double(i));
    s.plan[size_t(i)] = roundSample(w * 100.0);
    const double h = double(i) * slope + bow + w * tilt;
    s.side[size_t(i)] = roundSample(h * 100.0);
    s.low = std::min(s.low, s.side[size_t(i)]);
  }
  return s;
}

// Takes the samples over by moving and writes SeamHtLow into the design in whole millimetres: a
// low of 12527 becomes 125. Callers therefore need a design they may change.
void commitSeam(DesignDict& design, SeamSample&& s) {
  smB = std::move(s.plan);
  smS = std::move(s.side);
  design.set(QStringLiteral("SeamHtLow"), KDValue(static_cast<long long>(Numeric::RoundToInt64Checked(double(s.low) / 100.0))));
}
}  // namespace

SeamSamples SampleSeam(const DesignDict& design) {
  SeamSample s = sampleSeam(design);
  return {std::move(s.plan), std::move(s.side)};
}

bool FillBirdSideSeamline(DesignDict& design) {
  return CatchAll::run(at("FillBirdSideSeamline"), false, [&] {
    commitSeam(design, sampleSeam(design));
    return true;
  });
}

namespace {
// An end without an overhang writes nothing, so keys stored earlier for that end stay in the
// design.
void storeKeel(DesignDict& design, const KeelKeys& k) {
  if (k.bow) ProfileHull::StoreBowControlPoints(design, *k.bow);
  if (k.stern) ProfileHull::StoreSternControlPoints(design, *k.stern);
}
}  // namespace

bool StoreKeelControlPoints(DesignDict& design) {
  return CatchAll::run(at("StoreKeelControlPoints"), false, [&] {
    storeKeel(design, readKeel(design, false, true));
    return true;
  });
}

bool FillHullProfile(const DesignDict& design) {
  return CatchAll::run(at("FillHullProfile"), false, [&] {
    const KeelKeys k = readKeel(design, true);
    std::vector<std::int64_t> keel = sampleKeel(k);
    Slab slab = computeSlab(keel, k.enter, k.leave, k.length);
    htHP = std::move(keel);
    uwHalfSlab = std::move(slab.half);
    slabVolumeBothSides = slab.volume;
    return true;
  });
}

bool FillUW_HalfSlab(const DesignDict& design) {
  return CatchAll::run(at("FillUW_HalfSlab"), false, [&] {
    // Works from the htHP already held, not from the design's keel keys, so htHP must have been
    // filled for this design first. Only the reach of the array is checked, not whether it is
    // current.
    const std::int64_t enter = HullKeys::whole(design, "Enter"), leave = HullKeys::whole(design, "Leave"), length = HullKeys::whole(design, "Length");
    Slab slab = computeSlab(htHP, enter, leave, length);
    uwHalfSlab = std::move(slab.half);
    slabVolumeBothSides = slab.volume;
    return true;
  });
}

namespace {
// Samples the keel anew, so the areas do not depend on what htHP held, and commits both together.
// The moves come after computeAreas because it reads keel and slab.
void fillCurveArea(const AreaKeys& ak, const KeelKeys& kk) {
  std::vector<std::int64_t> keel = sampleKeel(kk);
  Slab slab = computeSlab(keel, kk.enter, kk.leave, kk.length);
  AreaResult r = computeAreas(ak, keel, slab);
  htHP = std::move(keel);
  uwHalfSlab = std::move(slab.half);
  slabVolumeBothSides = slab.volume;
  maxUnderwaterCrossX_Area = r.peak;
  uwA = std::move(r.areas);
  centerBuoyHy = r.centre;
}
}  // namespace

bool FillCurveArea(const DesignDict& design) {
  return CatchAll::run(at("FillCurveArea"), false, [&] {
    fillCurveArea(readArea(design, true), readKeel(design, true));
    return true;
  });
}

namespace {
std::vector<std::int64_t> sampleDeckControl(const std::vector<Point>& control, std::int64_t length) {
  // Centripetal (alpha 5), 100 samples a segment.
  VectorState::ClearUpperHalves();
  const auto samples = Catmull::TryMultiSegment(control, 5, 100);
  if (!samples) refuse(QStringLiteral("the deck points are not in order from bow to stern."));
  auto values = MathMethods::TryPointArrayEveryIntegerX(*samples, TO_FROM_INTEGER);
  if (!values) refuse(QStringLiteral("the deck line cannot be sampled per millimetre."));
  // One element per station, as every other array: a sample that strays
  // past the stern tip is dropped, a short tail takes the stern height.
  const std::int64_t sternValue = values->back();
  values->resize(size_t(length) + 1, sternValue);
  // The explicit move is needed: *values is not the name of a local variable, so a plain return
  // would copy the vector.
  return std::move(*values);
}

std::vector<std::int64_t> sampleDeck(const DesignDict& design) {
  return sampleDeckControl(deckControlPoints(design), HullKeys::whole(design, "Length"));
}

// Everything FillAll commits, computed first: a design any fill refuses
// leaves every array as it was.
struct WholeHull {
  KeelKeys keel;
  std::vector<std::int64_t> keelLine;
  Slab slab;
  AreaResult areas;
  std::vector<std::int64_t> deck;
  SeamSample seam;
  std::vector<std::int64_t> waterline;
};

WholeHull sampleWholeHull(const DesignDict& design, bool fallbackLog) {
  const AreaKeys area = readArea(design, true);
  WholeHull h{readKeel(design, true, fallbackLog), {}, {}, {}, {}, {}, {}};
  h.keelLine = sampleKeel(h.keel);
  h.slab = computeSlab(h.keelLine, h.keel.enter, h.keel.leave, h.keel.length);
  h.areas = computeAreas(area, h.keelLine, h.slab);
  h.deck = sampleDeck(design);
  h.seam = sampleSeam(design);
  h.waterline = SampleWaterline(design);
  return h;
}
}  // namespace

bool FillDeckProfile(const DesignDict& design) {
  return CatchAll::run(at("FillDeckProfile"), false, [&] {
    htDP = sampleDeck(design);
    return true;
  });
}

std::vector<std::int64_t> SampleDeckLine(const DesignDict& design, const std::vector<Point>& deck) {
  return sampleDeckControl(deckControlPointsWith(design, deck), HullKeys::whole(design, "Length"));
}

std::int64_t SampleKeelStripVolume(const DesignDict& design) {
  const KeelKeys k = readKeel(design, true);
  return computeSlab(sampleKeel(k), k.enter, k.leave, k.length).volume;
}

HullSamples SampleAll(const DesignDict& design) {
  WholeHull h = sampleWholeHull(design, false);
  HullSamples out;
  out.waL = std::move(h.waterline);
  out.smB = std::move(h.seam.plan);
  out.smS = std::move(h.seam.side);
  out.htHP = std::move(h.keelLine);
  out.htDP = std::move(h.deck);
  out.uwA = std::move(h.areas.areas);
  out.stripVolume = h.slab.volume;
  return out;
}

// ---- trial sampling ----------------------------------------------------------

struct TrialSampler::Parts {
  // The values of a part's keys as last sampled; empty: nothing kept.
  struct Stamp {
    std::vector<std::optional<KDValue>> values;
    bool kept = false;

    // Whether the design holds the same values; when not, takes them and
    // forgets what was kept (the caller samples afresh).
    bool same(const DesignDict& design, const QStringList& keys) {
      std::vector<std::optional<KDValue>> now;
      now.reserve(size_t(keys.size()));
      for (const QString& key : keys) {
        const KDValue* v = design.find(key);
        now.push_back(v ? std::optional<KDValue>(*v) : std::nullopt);
      }
      if (kept && now == values) return true;
      values = std::move(now);
      // kept is cleared here and set by the caller only after sampling succeeds. If sampling
      // throws, the next call with the same values samples again and so reports the refusal again,
      // instead of handing out a half-built part.
      kept = false;
      return false;
    }
  };

  Stamp keelStamp, areasStamp, deckStamp, seamStamp, waterlineStamp;
  std::vector<std::int64_t> keelLine;
  Slab slab;
  SeamSamples seam;
  std::vector<std::int64_t> waterline;

  // Serves StripVolume and CheckAreas alike, so trials that leave the keel's keys alone reuse both
  // the line and its slab. The group must name every key readKeel depends on, or a stale line
  // would be kept.
  void keel(const DesignDict& design) {
    if (keelStamp.same(design, ChangeDetector::GroupKeys(ChangeDetector::Group::htHP))) return;
    const KeelKeys k = readKeel(design, true);
    keelLine = sampleKeel(k);
    slab = computeSlab(keelLine, k.enter, k.leave, k.length);
    keelStamp.kept = true;
  }
};

TrialSampler::TrialSampler() : parts_(std::make_unique<Parts>()) {}
// Defined here, where Parts is complete, as unique_ptr needs the full type to delete it.
TrialSampler::~TrialSampler() = default;

std::int64_t TrialSampler::StripVolume(const DesignDict& design) {
  parts_->keel(design);
  return parts_->slab.volume;
}

// The reference points into the sampler: a later call with other seam keys overwrites the samples
// behind it, so copy what must outlast that.
const SeamSamples& TrialSampler::Seam(const DesignDict& design) {
  // The side view's group holds every key of the plan view's.
  if (!parts_->seamStamp.same(design, ChangeDetector::GroupKeys(ChangeDetector::Group::smS))) {
    parts_->seam = SampleSeam(design);
    parts_->seamStamp.kept = true;
  }
  return parts_->seam;
}

const std::vector<std::int64_t>& TrialSampler::Waterline(const DesignDict& design) {
  if (!parts_->waterlineStamp.same(design, ChangeDetector::GroupKeys(ChangeDetector::Group::waL))) {
    parts_->waterline = SampleWaterline(design);
    parts_->waterlineStamp.kept = true;
  }
  return parts_->waterline;
}

void TrialSampler::CheckDeck(const DesignDict& design) {
  if (parts_->deckStamp.same(design, ChangeDetector::GroupKeys(ChangeDetector::Group::htDP))) return;
  sampleDeck(design);
  parts_->deckStamp.kept = true;
}

void TrialSampler::CheckAreas(const DesignDict& design) {
  // Returns before the keel is asked for, so the uwA group has to cover the keel's keys as well as
  // the area's own.
  if (parts_->areasStamp.same(design, ChangeDetector::GroupKeys(ChangeDetector::Group::uwA))) return;
  parts_->keel(design);
  computeAreas(readArea(design, true), parts_->keelLine, parts_->slab);
  parts_->areasStamp.kept = true;
}

bool FillAll(DesignDict& design) {
  // The keel's overhangs are derived once here and serve the check, the
  // stored control points and the keel line alike: nothing between them
  // changes the values they come from. Every array is computed before any is
  // committed, so a refusal (a displacement the keel strip already fills, a
  // deck out of order) leaves the previous hull whole.
  std::optional<WholeHull> hull;
  const bool accepted = CatchAll::run(at("FillAll"), false, [&] {
    hull = sampleWholeHull(design, true);
    return true;
  });
  if (!accepted) return false;
  // Past this point the new hull is committed even if storing the control points fails; that
  // failure only turns the answer to false.
  const bool ok = CatchAll::run(at("StoreKeelControlPoints"), false, [&] {
    storeKeel(design, hull->keel);
    return true;
  });
  htHP = std::move(hull->keelLine);
  uwHalfSlab = std::move(hull->slab.half);
  slabVolumeBothSides = hull->slab.volume;
  maxUnderwaterCrossX_Area = hull->areas.peak;
  uwA = std::move(hull->areas.areas);
  centerBuoyHy = hull->areas.centre;
  htDP = std::move(hull->deck);
  commitSeam(design, std::move(hull->seam));
  waL = std::move(hull->waterline);
  PolyDeckProfile(design, 50);
  PolyHullProfile(design, 20);
  PolySeamBird(20);
  PolySeamSide(100);
  PolyWaterline(design, 100);
  return ok;
}

// ---- extremes -----------------------------------------------------------------

std::int64_t GetMaxDeckHeight() {
  std::int64_t v = 0;
  for (std::int64_t e : htDP) v = std::max(v, e);
  return v;
}

std::int64_t GetMinSeamHt() {
  // An unfilled seam answers this starting value, not 0, so callers need smS filled.
  std::int64_t v = 1999999999;
  for (std::int64_t e : smS) v = std::min(v, e);
  return v;
}

std::int64_t GetMaxSeamHt() {
  std::int64_t v = 0;
  for (std::int64_t e : smS) v = std::max(v, e);
  return v;
}

// ---- exit angles ----------------------------------------------------------------

namespace {
// Built once: the section solver asks for every station.
const Where& where_ExitAngleAboveWater() {
  static const Where w = at("ExitAngleAboveWater");
  return w;
}
const Where& where_ExitAngleWaterSeam() {
  static const Where w = at("ExitAngleWaterSeam");
  return w;
}

double quotientAngle(double run, double rise) {
  // The angle is measured from the vertical: run 100 over rise 100 gives atan(1) = 0.785. No rise
  // means level, a quarter turn signed like run. A negative rise flips the sign, since atan only
  // sees the quotient.
  if (rise == 0.0) return run == 0.0 ? 0.0 : std::copysign(MathRtrnDou::kQuarterTurn, run);
  return std::atan(run / rise);
}

void requireStation(const std::vector<std::int64_t>& a, std::int64_t station, const char* name) {
  if (station < 0 || station >= std::int64_t(a.size()))
    throw OutOfBoundsException(QStringLiteral("Hy.") + QLatin1String(name) + QStringLiteral(" is not filled up to station ") +
                               QString::number(station) + '.');
}
}  // namespace

double ExitAngleAboveWater(const DesignDict& design, std::int64_t station) {
  return CatchAll::run(where_ExitAngleAboveWater(), 0.0, [&] {
    const std::int64_t length = HullKeys::whole(design, "Length");
    if (station < 0 || station > length) {
      SysLog::write(QStringLiteral("Hy.ExitAngleAboveWater passed incorrect parameter value."));
      return 0.0;
    }
    if (station == 0 || station == length) return 0.0;
    requireStation(smB, station, "smB");
    requireStation(smS, station, "smS");
    requireStation(htHP, station, "htHP");
    const auto k = size_t(station);
    // 200 hundredths are the 2 mm of the keel strip; a seam narrower than that counts as no run.
    // With smB 10200, smS 15000 and htHP 5000 both run and rise are 10000, giving 0.785.
    const double run = double(std::max<std::int64_t>(0, smB[k] - 200));
    const double rise = double(smS[k] - htHP[k]);
    // The cap of 1.047 is about 60 degrees, reached when run exceeds some 1.73 times rise;
    // negative angles pass unchanged.
    return std::min(quotientAngle(run, rise), 1.047);
  });
}

double ExitAngleWaterSeam(const DesignDict& design, std::int64_t station) {
  return CatchAll::run(where_ExitAngleWaterSeam(), 0.0, [&] {
    const std::int64_t length = HullKeys::whole(design, "Length");
    if (station < 0 || station > length) {
      SysLog::write(QStringLiteral("Hy.ExitAngleWaterSeam passed incorrect parameter value."));
      return 0.0;
    }
    if (station == 0 || station == length) return 0.0;
    for (auto [a, n] : {std::pair{&smB, "smB"}, {&waL, "waL"}, {&smS, "smS"}, {&htHP, "htHP"}}) requireStation(*a, station, n);
    const auto k = size_t(station);
    // Signed, so a seam narrower than the waterline gives a negative angle over a positive rise;
    // there is no cap here. smB 30000, waL 25000, smS 12000 and htHP -10000 give run 5000, rise
    // 12000 and 0.395.
    const double run = double(smB[k] - waL[k]);
    // Measured from the waterplane at 0, or from the keel where that lies higher, as in the
    // overhangs.
    const double rise = double(smS[k] - std::max<std::int64_t>(htHP[k], 0));
    return quotientAngle(run, rise);
  });
}

}  // namespace Hy
