#pragma once
// A 2-D point in design units (millimetres, y upward) unless a name says
// pixels. A plain value.

struct Point {
  double x = 0.0;
  double y = 0.0;

  constexpr Point() = default;
  constexpr Point(double px, double py) : x(px), y(py) {}

  friend constexpr bool operator==(const Point& a, const Point& b) = default;
};
