#pragma once
// The curve of sectional areas as the designer shapes it: from zero at
// "Enter" up to the largest section at "LocMaxArea" and down to zero at
// "Leave", each side a superellipse quarter ("CA_B"/"CA_MB" bow,
// "CA_MS"/"CA_S" stern). CurveArea integrates the unit-height curve into the
// form coefficients and draws it on the curve-of-areas canvas.
//
// Units: the coefficient computation works in centimetres (maxArea in cm²,
// displaceLengthRatio in cm³ per cm); centerBuoy is mm from the bow tip.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/Object2D.h"

// What the curve-of-areas drawing needs of its canvas. The stage window hands
// its canvas over through a small adapter; tests use a retained stand-in.
// Coordinates are canvas pixels, rows counting down from the top edge.
class CurveAreaCanvas {
 public:
  virtual ~CurveAreaCanvas() = default;
  virtual std::int64_t Width() const = 0;
  virtual std::int64_t Height() const = 0;
  // Appends one straight line to the line under construction.
  virtual void AddLineSeg_LUC(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, double opacity,
                              Color colour, double width) = 0;
  // Commits the line under construction as one group at the end of curve
  // layer n (1 to 3) and starts a new, empty one.
  virtual void LineUnderConstructAdd(std::int64_t n) = 0;
  virtual void DrawRectangleCorners(double x1, double y1, double x2, double y2, double borderOpacity, Color borderColour,
                                    double borderWidth, double fillOpacity, Color fillColour) = 0;
  virtual Group2D& g2D_CurveLines1() = 0;
  virtual Group2D& g2D_Rectangles() = 0;
  virtual void SetCanvasValues(std::int64_t xZeroPix, std::int64_t xMax) = 0;
  // A straight line painted into the backdrop picture (not a shape layer).
  virtual void BackdropLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color colour) = 0;
};

class CurveArea {
 public:
  CurveArea();

  std::int64_t centerBuoy = 0;
  double prismaticBow = 0.0;
  double prismaticStern = 0.0;
  // The curve's points, filled only by Calc_xyData: (mm, unit height) and
  // (pixel column, pixel row).
  std::vector<std::pair<double, double>> xyMM;
  std::vector<std::pair<std::int64_t, std::int64_t>> xyPixel;
  std::int64_t indexMaxArea = 0;
  double prismaticAll = 0.0;
  double maxArea = 0.0;
  double displaceLengthRatio = 0.0;
  double midshipCoef = 0.0;
  double blockCoef = 0.0;

  static constexpr std::int64_t MARGIN_PIX = 5;

  // Integrates the unit-height curve (100 trapezoids a quarter, equal steps of
  // the quarter angle) into the eight coefficients. A design whose curve or
  // waterline section has no size is reported and changes nothing.
  void CalcFundamental(const DesignDict& kd);

  // Draws the curve as one group of 2 × segments lines (bow and stern
  // segments alternating) committed to curve layer 1.
  void DrawCurveOfAreas(CurveAreaCanvas& canvas, const DesignDict& kd, double opacity, Color colour, double width,
                        std::int64_t segments);
  // The fade walk over curve layer 1: the newest group stays, the oldest loses
  // 5 of opacity, the ones between lose 10, all turn grey; a group whose next
  // step would fall below 1 is removed.
  void FadeAwayOldCurves(CurveAreaCanvas& canvas);
  void DrawEnterLeaveShade(CurveAreaCanvas& canvas, const DesignDict& kd, double fillOpacity, Color bow, Color stern);
  void RemoveOldShade(CurveAreaCanvas& canvas);
  void CanvasValues(CurveAreaCanvas& canvas);
  static std::int64_t X_PixelForX_Value(std::int64_t position, std::int64_t width, std::int64_t length);
  static std::int64_t Y_PixelForY_Value(double fraction, std::int64_t height);

  // Earlier computations, kept for comparison; nothing in the program calls
  // them any more.
  [[deprecated]] void Calc_xyData(CurveAreaCanvas& canvas, const DesignDict& kd);
  [[deprecated]] void CalcDraw(CurveAreaCanvas& canvas);
  double areaAtPoint(const DesignDict& kd, std::int64_t station) const;
  [[deprecated]] void CalcFundamentalFromDisplacement(const DesignDict& kd, std::int64_t displacement);
  [[deprecated]] void DrawCurveOfAreasBowStern(CurveAreaCanvas& canvas, const DesignDict& kd, double opacity,
                                               Color colour, double width, std::int64_t segments);
};

// A dot of the curve-of-areas window's record (the window keeps a list and a
// chosen one; nothing makes them yet). Pixels and opacities as the canvas.
class Dot {
 public:
  Dot(std::int64_t diameter, std::int64_t fillOpacity, Color fillColour)
      : diaDot(diameter), fillColo(fillColour), center(diameter / 2 + 1), yPix(diameter), xPix(diameter),
        fillOpac(fillOpacity) {}

  std::int64_t diaDot = 0;
  Color fillColo;
  std::int64_t center = 0;
  std::int64_t yPix = 0;
  std::int64_t xPix = 0;
  std::int64_t xRW = 0;
  std::int64_t yRW = 0;
  std::int64_t idDot = 0;
  std::int64_t fillOpac = 0;
  Color bordColo;
  std::int64_t bordOpac = 0;
  std::int64_t bordWth = 0;
};
