#pragma once
// A dot the designer picks and drags on a canvas: a centre in design units
// (mm, y up) and in canvas pixels (rows grow downward), a radius in pixels and
// a border and fill style. The two centres are not tied together: whoever
// places the dot sets both through the canvas's mapping.
#include <QString>
#include <cstdint>
#include <memory>

#include "geometry/Object2D.h"

class DotMobile {
 public:
  double xReal = 0.0;  // mm
  double yReal = 0.0;  // mm
  std::int64_t radius = 0;     // pixels
  std::int64_t borderOpa = 0;  // 0..100
  Color borderCol{0x000000};
  std::int64_t borderWid = 0;  // pixels
  Color fillCol{0x000000};
  std::int64_t fillOpa = 0;  // 0..100
  std::int64_t xPix = 0;
  std::int64_t yPix = 0;

  // A new oval centred on (xPix, yPix), 2 x radius wide and high, in the
  // dot's style. Each call makes a new oval; the dot keeps none of them.
  std::shared_ptr<OvalShape> GetShape() const;

  // "PixXY", "RealXY", xPix, yPix, xReal, yReal joined by tabs.
  QString rsXY_PixReal() const;

  // Two lines: the ten property names with their types, then their values,
  // in alphabetical order of the names; no line feed at the end.
  QString DebugProperties() const;
};
