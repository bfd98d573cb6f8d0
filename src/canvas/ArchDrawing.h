#pragma once
// The arch and the one-ended curve drawn on a real canvas: hands a
// cnIsotropic to their drawing operations (which sample the curve in the
// geometry library) through the small interface they draw on.
#include "canvas/cnIsotropic.h"
#include "geometry/curves/CurveCanvas.h"

class ArchDrawing : public CurveCanvas {
 public:
  explicit ArchDrawing(cnIsotropic& canvas) : canvas_(canvas) {}

  void DrawRealLine(double x1, double y1, double x2, double y2, double opacity, Color colour,
                    double width) override {
    canvas_.DrawRealLine(x1, y1, x2, y2, opacity, colour, width);
  }
  void DrawRealLine__(double x1, double y1, double x2, double y2, double opacity, Color colour,
                      double width) override {
    canvas_.DrawRealLine__(x1, y1, x2, y2, opacity, colour, width);
  }
  void LineUnderConstructAdd(std::int64_t n) override { canvas_.LineUnderConstructAdd(qint64(n)); }
  void DrawHorizontalLine(std::int64_t row, Color colour, double opacity, double width) override {
    canvas_.DrawHorizontalLine(qint64(row), colour, opacity, width);
  }

 private:
  cnIsotropic& canvas_;
};
