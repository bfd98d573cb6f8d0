#pragma once
// What the arch and the one-ended curve need of a drawing canvas, so that
// they can draw themselves without knowing the canvas widget. Coordinates
// are world units (y upward); the canvas maps them to pixels. The canvas
// library's adaptor is ArchDrawing.
#include <cstdint>
#include <functional>

#include "util/Color.h"
#include "util/Point.h"

class CurveCanvas {
 public:
  virtual ~CurveCanvas() = default;
  // One straight segment appended to the line under construction, which is
  // not painted until it is committed.
  virtual void DrawRealLine(double x1, double y1, double x2, double y2, double opacity, Color colour,
                            double width) = 0;
  // The same segment straight into the general drawing layer.
  virtual void DrawRealLine__(double x1, double y1, double x2, double y2, double opacity, Color colour,
                              double width) = 0;
  // Commits the line under construction as one group of curve layer n (1 to
  // 3) and starts an empty one.
  virtual void LineUnderConstructAdd(std::int64_t n) = 0;
  // A line across the whole canvas at a pixel row.
  virtual void DrawHorizontalLine(std::int64_t row, Color colour, double opacity, double width) = 0;
};

namespace CurveCanvasSampling {

// One half in world units: its hub, base line, length along x, height of
// the top above the base line, and which side of the hub it lies on.
struct Quarter {
  std::int64_t xHub = 0, yHub = 0, length = 0, height = 0;
  bool bow = true;
};

// Samples the quarter at steps + 1 equal angle steps from 0 to the top angle,
// the point at an angle being (hub -/+ length * xTerm, base + height *
// yTerm), and hands each segment to handOver as (new point, previous point); the
// first previous point is the quarter's end on the base line. steps must be
// at least 1: the callers refuse smaller counts.
void ForEachSegment(const Quarter& q, std::int64_t steps, const std::function<double(double angle)>& xTerm,
                    const std::function<double(double angle)>& yTerm,
                    const std::function<void(Point now, Point prior)>& handOver);

}  // namespace CurveCanvasSampling
