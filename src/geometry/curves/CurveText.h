#pragma once
// Text forms shared by the developer descriptions of the curve records and
// polylines. All of them are locale-free.
#include <QString>
#include <cstdint>

#include "geometry/Object2D.h"

namespace CurveText {

// The shortest text that reads back as the same double ("12.5", "-3.5",
// "0", "1e+20"); "nan" and "inf" for the non-finite values.
QString dbl(double v);

// A colour's text form (the shared colour tools' when present): its last six
// characters are RRGGBB in upper-case hexadecimal.
QString colorText(const Color& c);

// A colour as the developer listings describe it: RRGGBB, "•", the three
// components as three-digit decimals joined by ",", "•" and the name of the
// nearest entry of the simple colour table.
QString colorDesc(const Color& c);

// Whole number with at least three digits and thousands grouped by ","
// ("000", "007", "1,234").
QString index3(std::int64_t i);

}  // namespace CurveText
