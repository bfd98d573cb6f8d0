#pragma once
// The curve-of-areas drawing on a real canvas: hands a cnIsotropic to the
// curve-of-areas object (whose drawing and fade walk live in the hull
// library) through the small interface that object draws on.
#include "canvas/cnIsotropic.h"
#include "hull/CurveArea.h"

class CurveAreaDrawing : public CurveAreaCanvas {
 public:
  explicit CurveAreaDrawing(cnIsotropic& canvas) : canvas_(canvas) {}

  std::int64_t Width() const override { return canvas_.width(); }
  std::int64_t Height() const override { return canvas_.height(); }
  void AddLineSeg_LUC(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, double opacity, Color colour,
                      double width) override {
    canvas_.AddLineSeg_LUC(qint64(x1), qint64(y1), qint64(x2), qint64(y2), opacity, colour, width);
  }
  void LineUnderConstructAdd(std::int64_t n) override { canvas_.LineUnderConstructAdd(n); }
  void DrawRectangleCorners(double x1, double y1, double x2, double y2, double borderOpacity, Color borderColour,
                            double borderWidth, double fillOpacity, Color fillColour) override;
  Group2D& g2D_CurveLines1() override { return layer(canvas_.g2D_CurveLines1); }
  Group2D& g2D_Rectangles() override { return layer(canvas_.g2D_Rectangles); }
  void SetCanvasValues(std::int64_t xZeroPix, std::int64_t xMax) override {
    canvas_.xZeroPix = xZeroPix;
    canvas_.xMax = xMax;
  }
  void BackdropLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color colour) override;

 private:
  static Group2D& layer(Group2DPtr& g) {
    if (!g) g = std::make_shared<Group2D>();
    return *g;
  }
  cnIsotropic& canvas_;
};
