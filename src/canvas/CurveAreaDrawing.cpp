/*
 * Forwards corner rectangles to the canvas and paints backdrop lines straight into its picture.
 */
#include "canvas/CurveAreaDrawing.h"

#include <QPainter>

void CurveAreaDrawing::DrawRectangleCorners(double x1, double y1, double x2, double y2, double borderOpacity,
                                            Color borderColour, double borderWidth, double fillOpacity,
                                            Color fillColour) {
  canvas_.DrawRectangleCorners(x1, y1, x2, y2, borderOpacity, borderColour, borderWidth, fillOpacity, fillColour);
}

void CurveAreaDrawing::BackdropLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Color colour) {
  // Without a picture there is nothing to paint on, so the line is dropped.
  if (!canvas_.myPict) return;
  QPainter g(canvas_.myPict.get());
  // Only red, green and blue are passed, which makes the line opaque.
  g.setPen(QColor(colour.red(), colour.green(), colour.blue()));
  g.drawLine(int(x1), int(y1), int(x2), int(y2));
}
