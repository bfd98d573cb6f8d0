#pragma once
// Operations on arrays of points that change the caller's array in place.
#include <cstdint>
#include <vector>

#include "geometry/Point.h"

namespace ArrayUtils {

// Empties the array and refills it with lastIndex + 1 points at (0, 0);
// a last index of -1 or below leaves it empty.
void PointArrayResize(std::vector<Point>& points, std::int64_t lastIndex);

// Sorts by ascending X, points of equal X keeping their order. Points whose
// X is NaN go last, so the order is a total one.
void PointArraySortX(std::vector<Point>& points);

// -1 when a.X < b.X, 1 when a.X > b.X, 0 otherwise (Y is not looked at; a
// NaN X on either side gives 0).
std::int64_t ComparePointsByX(const Point& a, const Point& b);

}  // namespace ArrayUtils
