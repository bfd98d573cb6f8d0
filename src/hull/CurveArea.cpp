/*
 * Turns the shape values of the curve of areas into form coefficients, and into lines and shaded
 * rectangles on a canvas. Both uses rest on the same parametrisation: an angle t runs from 0 at a
 * waterline end to a quarter turn at "LocMaxArea", and the unit heights it gives become real areas
 * only through maxArea. CalcFundamental sets maxArea, so it has to run before areaAtPoint can
 * answer with real areas. The drawing methods read the design afresh and don't depend on the
 * coefficients. Apart from the constructor, every method runs its body inside CatchAll::run under
 * its own name, so the checks report bad input by throwing.
 */
#include "hull/CurveArea.h"

#include <cmath>

#include "geometry/MathRtrnDou.h"
#include "hull/HullKeys.h"
#include "util/CatchAll.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

using MathRtrnDou::xLengthCosRadian;
using MathRtrnDou::yLengthSinRadian;

namespace {

Where at(const char* method) { return Where::classMethod(QStringLiteral("CurveArea"), QString::fromLatin1(method)); }

constexpr double kStep = 0.01570796326794897;  // π/200: 100 steps a quarter

// One reading of the keys that fix the curve, so bow and stern points in a single drawing come
// from the same values.
struct Quarters {
  std::int64_t e, m, v, b, mb, ms, s;  // stations in mm, shape values
  static Quarters read(const DesignDict& kd) {
    return {HullKeys::whole(kd, "Enter"), HullKeys::whole(kd, "LocMaxArea"), HullKeys::whole(kd, "Leave"),
            HullKeys::whole(kd, "CA_B"),  HullKeys::whole(kd, "CA_MB"),      HullKeys::whole(kd, "CA_MS"),
            HullKeys::whole(kd, "CA_S")};
  }
  // Station (mm) and unit height of the bow and stern quarters at t.
  std::pair<double, double> bow(double t) const {
    // The bow runs aft from e as the cosine length falls from 1 to 0. With e = 200, m = 2200 and a
    // cosine length of 0.25, the station is 200 + 2000 × 0.75 = 1700.
    return {double(e) + double(m - e) * (1.0 - xLengthCosRadian(t, mb)), yLengthSinRadian(t, b)};
  }
  // The stern runs the other way: t = 0 is at v, and the station moves forward to m as t grows.
  // areaAtPoint relies on this opposite direction.
  std::pair<double, double> stern(double t) const {
    return {double(m) + double(v - m) * xLengthCosRadian(t, ms), yLengthSinRadian(t, s)};
  }
};

std::int64_t nearest(double v) { return Numeric::RoundToInt64Checked(v); }

// Pixels per millimetre between the two margins; callers add MARGIN_PIX after scaling. A canvas
// 810 wide and a 4000 mm hull give 800 / 4000 = 0.2, so station 1000 lands in column 205.
double scaleX(const CurveAreaCanvas& c, std::int64_t length) {
  if (length <= 0) throw InvalidArgumentException(QStringLiteral("The curve of areas cannot be drawn for a length of 0."));
  return double(c.Width() - 2 * CurveArea::MARGIN_PIX) / double(length);
}

}  // namespace

CurveArea::CurveArea() { SysLog::write(QStringLiteral("Running Constructor")); }

// Integrates the curve at unit height first, then brings in the displacement, which scales the
// areas but doesn't affect the prismatic coefficients or the centre. The members are written last,
// after every check, so a refused design keeps the earlier results.
void CurveArea::CalcFundamental(const DesignDict& kd) {
  CatchAll::run(at("CalcFundamental"), [&] {
    SysLog::write(QStringLiteral("Running CA.CalcFundamental"));
    // The factor 0.1 turns millimetres into centimetres, to match the displacement in cm³.
    const double E = HullKeys::real(kd, "Enter") * 0.1;
    const double L = HullKeys::real(kd, "LocMaxArea") * 0.1;
    const double V = HullKeys::real(kd, "Leave") * 0.1;
    const std::int64_t D = HullKeys::whole(kd, "Displacement_cm3");
    const double T = HullKeys::real(kd, "Draft") * 0.1;
    const double B = HullKeys::real(kd, "MaxWtrWth") * 0.1;
    const std::int64_t cb = HullKeys::whole(kd, "CA_B"), cmb = HullKeys::whole(kd, "CA_MB"),
                       cms = HullKeys::whole(kd, "CA_MS"), cs = HullKeys::whole(kd, "CA_S");
    // Written as negated comparisons so that a value that is not a number is refused too. The
    // divisions by L − E, V − L and V − E further down depend on this.
    if (!(L > E) || !(V > L))
      throw InvalidArgumentException(
          QStringLiteral("The form coefficients need \"Enter\" < \"LocMaxArea\" < \"Leave\"."));
    if (!(T > 0.0) || !(B > 0.0))
      throw InvalidArgumentException(QStringLiteral("The form coefficients need a draft and a waterline width above 0."));

    double aBow = 0.0, aStern = 0.0, moment = 0.0;
    double px = E, py = 0.0;
    for (int i = 0; i <= 100; ++i) {
      const double t = i * kStep;
      const double x = L - xLengthCosRadian(t, cmb) * (L - E), y = yLengthSinRadian(t, cb);
      // Trapezoid between the previous point and this one. At i = 0 both heights are 0, so the
      // first pass adds nothing and only sets the starting point.
      const double a = (x - px) * (y + py) / 2.0;
      aBow += a;
      // Each strip's moment about the bow tip is taken at the middle of its width.
      moment += a * (x + px) / 2.0;
      px = x, py = y;
    }
    // The stern is walked from "Leave" forward, so the strip width is px − x here to keep the
    // areas positive.
    px = V, py = 0.0;
    for (int i = 0; i <= 100; ++i) {
      const double t = i * kStep;
      const double x = L + xLengthCosRadian(t, cms) * (V - L), y = yLengthSinRadian(t, cs);
      const double a = (px - x) * (y + py) / 2.0;
      aStern += a;
      moment += a * (x + px) / 2.0;
      px = x, py = y;
    }
    const double A = aBow + aStern;
    if (!(A > 0.0))
      throw InvalidArgumentException(QStringLiteral("The curve of areas encloses no area: check its shape values."));
    // Times 10 brings the centroid back from centimetres to millimetres. It is rounded before the
    // first member is assigned, so a failure here can't leave the coefficients half updated.
    const std::int64_t centre = Numeric::RoundToInt64Checked(moment / A * 10.0);
    prismaticAll = A / (V - E);
    prismaticBow = aBow / (L - E);
    prismaticStern = aStern / (V - L);
    // The unit-height area times the largest section equals the displacement: 500000 cm³ over A =
    // 250 gives 2000 cm².
    maxArea = double(D) / A;
    centerBuoy = centre;
    midshipCoef = maxArea / (T * B);
    // Equals prismaticAll × midshipCoef. With A = 250, V − E = 400, T = 25, B = 100 and D =
    // 500000, that is 0.625 × 0.8 = 0.5.
    blockCoef = double(D) / ((V - E) * T * B);
    displaceLengthRatio = double(D) / (V - E);
  });
}

void CurveArea::DrawCurveOfAreas(CurveAreaCanvas& canvas, const DesignDict& kd, double opacity, Color colour,
                                 double width, std::int64_t segments) {
  CatchAll::run(at("DrawCurveOfAreas"), [&] {
    SysLog::write(QStringLiteral("Running DrawCurveOfAreas"));
    // With no segments the division is skipped and the loop below doesn't run, but the commit at
    // the end still does.
    const double delta = segments > 0 ? MathRtrnDou::kQuarterTurn / double(segments) : 0.0;
    const Quarters q = Quarters::read(kd);
    const std::int64_t length = HullKeys::whole(kd, "Length");
    const std::int64_t H = canvas.Height();
    const double k = scaleX(canvas, length);
    const double A = double(H - 2 * MARGIN_PIX);
    // Rows count downwards, so the height is inverted. On a canvas 210 high, A is 200 and a height
    // of 0.75 gives row 50 + 5 = 55.
    auto pixel = [&](std::pair<double, double> p) {
      return std::pair{nearest(p.first * k) + MARGIN_PIX, nearest((1.0 - p.second) * A) + MARGIN_PIX};
    };
    // Both polylines start on the base row at the waterline ends, which is the point for t = 0, so
    // the loop can begin at 1. They meet at "LocMaxArea" when i reaches segments.
    auto bowPrev = std::pair{nearest(double(q.e) * k) + MARGIN_PIX, nearest(A) + MARGIN_PIX};
    auto sternPrev = std::pair{nearest(double(q.v) * k) + MARGIN_PIX, nearest(A) + MARGIN_PIX};
    for (std::int64_t i = 1; i <= segments; ++i) {
      const double t = double(i) * delta;
      const auto bow = pixel(q.bow(t));
      canvas.AddLineSeg_LUC(bowPrev.first, bowPrev.second, bow.first, bow.second, opacity, colour, width);
      const auto stern = pixel(q.stern(t));
      canvas.AddLineSeg_LUC(sternPrev.first, sternPrev.second, stern.first, stern.second, opacity, colour, width);
      bowPrev = bow;
      sternPrev = stern;
    }
    // Layer 1 is the one FadeAwayOldCurves walks, and it takes the last group there as the newest
    // curve.
    canvas.LineUnderConstructAdd(1);
  });
}

void CurveArea::FadeAwayOldCurves(CurveAreaCanvas& canvas) {
  CatchAll::run(at("FadeAwayOldCurves"), [&] {
    Group2D& layer = canvas.g2D_CurveLines1();
    if (layer.Count() < 2) return;
    const Color grey(0x5F5F5F);
    // True when the group was removed.
    auto fade = [&](int index, double step) {
      auto group = std::dynamic_pointer_cast<Group2D>(layer.Item(index));
      if (!group || group->Count() == 0) {  // nothing left to show
        layer.Remove(index);
        return;
      }
      // The first line's opacity stands for the whole group, since the loop below gives every line
      // the same value. A result of exactly 1 still stays.
      const double o = group->Item(0)->BorderOpacity - step;
      if (o < 1.0) {
        layer.Remove(index);
        return;
      }
      for (int i = 0; i < group->Count(); ++i) {
        group->Item(i)->BorderOpacity = o;
        group->Item(i)->BorderColor = grey;
      }
    };
    fade(0, 5.0);
    // The count is read again because the oldest group may just have gone. Walking downwards keeps
    // the remaining indices valid when a group is removed. With four groups, indices 2 and 1 fade
    // here and 3 is left alone.
    for (int j = layer.Count() - 2; j >= 1; --j) fade(j, 10.0);
  });
}

void CurveArea::DrawEnterLeaveShade(CurveAreaCanvas& canvas, const DesignDict& kd, double fillOpacity, Color bow,
                                    Color stern) {
  CatchAll::run(at("DrawEnterLeaveShade"), [&] {
    SysLog::write(QStringLiteral("Running CA.DrawEnterLeaveShade"));
    const std::int64_t enter = HullKeys::whole(kd, "Enter"), leave = HullKeys::whole(kd, "Leave"),
                       length = HullKeys::whole(kd, "Length");
    // The same scale as the curve, so the shade edges fall on the columns where the curve meets
    // the base row.
    const double k = scaleX(canvas, length);
    const double W = double(canvas.Width()), H = double(canvas.Height()), m = double(MARGIN_PIX);
    const Color black(0x000000);
    canvas.DrawRectangleCorners(m, m, double(nearest(double(enter) * k) + MARGIN_PIX), H - m, 0.0, black, 0.0,
                                fillOpacity, bow);
    canvas.DrawRectangleCorners(double(nearest(double(leave) * k) + MARGIN_PIX), m, W - m, H - m, 0.0, black, 0.0,
                                fillOpacity, stern);
  });
}

void CurveArea::RemoveOldShade(CurveAreaCanvas& canvas) {
  CatchAll::run(at("RemoveOldShade"), [&] {
    SysLog::write(QStringLiteral("Running RemoveOldShade"));
    Group2D& layer = canvas.g2D_Rectangles();
    // Removed from the end, because taking out a lower index would shift the ones still to be
    // visited.
    for (int i = layer.Count() - 1; i >= 0; --i) layer.Remove(i);
  });
}

void CurveArea::CanvasValues(CurveAreaCanvas& canvas) {
  CatchAll::run(at("CanvasValues"), [&] { canvas.SetCanvasValues(6, canvas.Width() - MARGIN_PIX); });
}

// Gives the same column as the drawing methods for a station. The 0 passed to CatchAll::run is the
// answer for a failed call, and it lies outside the left margin.
std::int64_t CurveArea::X_PixelForX_Value(std::int64_t position, std::int64_t width, std::int64_t length) {
  return CatchAll::run(at("X_PixelForX_Value"), std::int64_t(0), [&] {
    if (length <= 0) throw InvalidArgumentException(QStringLiteral("A hull length of 0 has no pixel scale."));
    return nearest(double(width - 2 * MARGIN_PIX) / double(length) * double(position)) + MARGIN_PIX;
  });
}

std::int64_t CurveArea::Y_PixelForY_Value(double fraction, std::int64_t height) {
  return CatchAll::run(at("Y_PixelForY_Value"), std::int64_t(0), [&] {
    SysLog::write(QStringLiteral("Running Y_PixelForY_Value"));
    const double v = double(MARGIN_PIX) + double(height - 2 * MARGIN_PIX) * (1.0 - fraction);
    // Converting a non-finite double to an integer is undefined in C++, so it is stopped here.
    if (!std::isfinite(v)) throw InvalidArgumentException(QStringLiteral("An area fraction that is not a number has no pixel row."));
    // Truncates where DrawCurveOfAreas rounds. At height 210 and fraction 0.747, the value 55.6
    // gives row 55, while the curve is drawn at 56.
    return std::int64_t(std::trunc(v));
  });
}

// ---- earlier computations --------------------------------------------------

void CurveArea::Calc_xyData(CurveAreaCanvas& canvas, const DesignDict& kd) {
  CatchAll::run(at("Calc_xyData"), [&] {
    SysLog::write(QStringLiteral("Running Calc_xyData which I do not expect to do"));
    const Quarters q = Quarters::read(kd);
    const std::int64_t length = HullKeys::whole(kd, "Length");
    if (length <= 0) throw InvalidArgumentException(QStringLiteral("A hull length of 0 has no pixel scale."));
    const std::int64_t H = canvas.Height(), W = canvas.Width();
    xyMM.assign(201, {0.0, 0.0});
    xyPixel.assign(201, {0, 0});
    indexMaxArea = 100;
    const double scale = double(W - 1) / double(length);
    auto put = [&](size_t row, std::pair<double, double> p) {
      xyMM[row] = p;
      xyPixel[row] = {nearest(p.first * scale), nearest((1.0 - p.second) * double(H - 1))};
    };
    for (int i = 0; i <= 100; ++i) put(size_t(i), q.bow(i * kStep));
    // Filled backwards so that stations ascend from row 0 at "Enter" to row 200 at "Leave". It
    // stops at j = 99 because row 100, the largest section, is already the bow's last point.
    for (int j = 0; j <= 99; ++j) put(size_t(200 - j), q.stern(j * kStep));
  });
}

// Needs Calc_xyData to have filled xyPixel; with an empty list the loop draws nothing.
void CurveArea::CalcDraw(CurveAreaCanvas& canvas) {
  CatchAll::run(at("CalcDraw"), [&] {
    SysLog::write(QStringLiteral("Running CalcDraw do I ever run this??"));
    for (size_t i = 1; i < xyPixel.size(); ++i)
      canvas.BackdropLine(xyPixel[i - 1].first, xyPixel[i - 1].second, xyPixel[i].first, xyPixel[i].second,
                          Color(0xFF0000));
  });
}

// Finds the angle whose station matches by halving the interval, then scales the unit height there
// by maxArea. Stations at or beyond the waterline ends give 0.
double CurveArea::areaAtPoint(const DesignDict& kd, std::int64_t station) const {
  return CatchAll::run(at("areaAtPoint"), 0.0, [&] {
    const Quarters q = Quarters::read(kd);
    const std::int64_t length = HullKeys::whole(kd, "Length");
    if (station <= q.e || station >= q.v) return 0.0;
    if (station == q.m) return maxArea;
    const bool bow = station < q.m;
    double lo = 0.0, hi = MathRtrnDou::kQuarterTurn, t = 0.0;
    for (int step = 0; step < 20; ++step) {
      t = (hi + lo) / 2.0;
      const double s = bow ? q.bow(t).first : q.stern(t).first;
      // Close enough is a ten-thousandth of the length, 0.4 mm on a 4000 mm hull; otherwise the
      // search ends after 20 halvings.
      if (std::fabs(s - double(station)) < 0.0001 * double(length)) break;
      // The bow station grows with t and the stern station shrinks, so the test for having gone
      // too far is reversed between them.
      if (bow ? s > double(station) : s <= double(station))
        hi = t;
      else
        lo = t;
    }
    return (bow ? q.bow(t).second : q.stern(t).second) * maxArea;
  });
}

// Takes the displacement as an argument instead of from the design, and leaves midshipCoef,
// blockCoef and displaceLengthRatio as they were.
void CurveArea::CalcFundamentalFromDisplacement(const DesignDict& kd, std::int64_t displacement) {
  CatchAll::run(at("CalcFundamentalFromDisplacement"), [&] {
    SysLog::write(QStringLiteral("Running CA.CalcFundamentalFromDisplacement"));
    const Quarters q = Quarters::read(kd);
    HullKeys::whole(kd, "Length");
    const double e = 0.1 * double(q.e), m = 0.1 * double(q.m), v = 0.1 * double(q.v);
    if (!(m > e) || !(v > m))
      throw InvalidArgumentException(QStringLiteral("The form coefficients need \"Enter\" < \"LocMaxArea\" < \"Leave\"."));
    const double bowRun = std::trunc(m - e), sternRun = std::trunc(v - m);
    double aBow = 0.0, aStern = 0.0, moment = 0.0, px = e, ph = 0.0;
    for (int i = 0; i <= 100; ++i) {
      const double t = i * kStep;
      const double h = yLengthSinRadian(t, q.b), x = m - xLengthCosRadian(t, q.mb) * bowRun;
      const double dA = (x - px) * (h + ph) / 2.0;
      aBow += dA;
      moment += dA * (x + px) / 2.0;
      px = x, ph = h;
    }
    px = v, ph = 0.0;
    for (int i = 0; i <= 100; ++i) {
      const double t = i * kStep;
      const double h = yLengthSinRadian(t, q.s), x = m + xLengthCosRadian(t, q.ms) * sternRun;
      const double dA = (px - x) * (h + ph) / 2.0;
      aStern += dA;
      moment += dA * (x + px) / 2.0;
      px = x, ph = h;
    }
    const double total = aBow + aStern;
    if (!(total > 0.0)) throw InvalidArgumentException(QStringLiteral("The curve of areas encloses no area."));
    const std::int64_t centre = Numeric::RoundToInt64Checked(moment / total);
    prismaticAll = total / (v - e);
    prismaticBow = aBow / (m - e);
    prismaticStern = aStern / (v - m);
    maxArea = double(displacement) / total;
    centerBuoy = centre;  // whole centimetres here
  });
}

// The last parameter is ignored: each quarter has ten fixed steps. Bow and stern are committed
// separately, so one call adds two groups to layer 1.
void CurveArea::DrawCurveOfAreasBowStern(CurveAreaCanvas& canvas, const DesignDict& kd, double opacity, Color colour,
                                         double width, std::int64_t) {
  CatchAll::run(at("DrawCurveOfAreasBowStern"), [&] {
    const Quarters q = Quarters::read(kd);
    const std::int64_t length = HullKeys::whole(kd, "Length");
    const double k = scaleX(canvas, length);
    const double A = double(canvas.Height() - 2 * MARGIN_PIX);
    auto pixel = [&](std::pair<double, double> p) {
      return std::pair{nearest(p.first * k) + MARGIN_PIX, nearest((1.0 - p.second) * A) + MARGIN_PIX};
    };
    for (bool bow : {true, false}) {
      auto prev = std::pair{nearest(double(bow ? q.e : q.v) * k) + MARGIN_PIX, nearest(A) + MARGIN_PIX};
      for (int i = 1; i <= 10; ++i) {
        const double t = i * 0.1570796326794897;
        const auto p = pixel(bow ? q.bow(t) : q.stern(t));
        canvas.AddLineSeg_LUC(prev.first, prev.second, p.first, p.second, opacity, colour, width);
        prev = p;
      }
      canvas.LineUnderConstructAdd(1);
    }
  });
}
