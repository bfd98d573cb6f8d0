#pragma once
// One drawn line in one style (colour, opacity 0..100, width in pixels), held
// as a group of curve shapes. A new colour goes to every member's border; a
// new opacity or width goes to the group itself, which the painter applies to
// its members. A change to the value already held does nothing.
#include <QString>
#include <cstdint>

#include "geometry/Object2D.h"

class OneLine {
 public:
  // Opacity first, colour second, width third. The values are stored only:
  // the new, empty group keeps the border opacity and width every new group
  // has until a change brings a different value.
  OneLine(std::int64_t opacity, Color colour, std::int64_t width);

  Color colo{0x000000};
  std::int64_t opac = 0;
  Group2DPtr g2D_CrvShp;  // members are expected to be CurveShape
  std::int64_t wth = 0;

  void ChangeColor(Color colour);
  void ChangeOpacity(std::int64_t opacity);
  void ChangeWidth(std::int64_t width);

  // The style, then one block per member (index line, column names, values);
  // no line feed at the end. A member that is not a curve shape, or no group,
  // gives the empty text after the error report.
  QString DebugProperties() const;
};
