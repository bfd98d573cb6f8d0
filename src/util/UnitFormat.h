#pragma once
// Number texts by mask, as the read-outs show them.
//
// A mask is a short pattern: "#" is a digit shown only when significant, "0"
// a digit always shown, "," asks for thousands grouping, "." marks the decimal
// point and a leading "-" shows a minus sign before a negative number. The
// number is rounded to the mask's decimals. Separators are the default
// locale's (QLocale()), so a user reads the figures the way the desktop
// writes them.
#include <QString>
#include <cstdint>

namespace UnitFormat {

// The number formatted by the mask. A negative number shows its minus sign
// even under a mask without "-" (a read-out never hides a sign). A number that
// rounds to zero has no sign. A non-finite number gives the empty text.
QString mask(double value, const QString& pattern);

// The plain whole-number text: digits, a leading minus, no grouping, the same
// in every locale.
QString plain(std::int64_t value);

}  // namespace UnitFormat
