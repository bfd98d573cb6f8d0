#pragma once
// The one mask number formatter of the program, locale-free: "." is always
// the decimal point and "," the thousands separator.
//
// Mask places:
//   0   a digit, always shown (leading / trailing zeros pad to their count)
//   #   a digit, shown only when significant
//   .   the decimal point (left out when no decimal digit is shown)
//   ,   anywhere in the integer places: group the integer part by thousands
//   -   a minus sign before (or after) a negative value, nothing otherwise
//   +   "+" or "-" by sign
//   %   the value is shown multiplied by 100
//   \c  the character c, as text
//   ;   separates sections: positive;negative;zero. The negative section
//       formats the magnitude and shows only the signs it writes itself.
// Any other character before the first or after the last digit place is
// copied as text.
//
// Choices where masks are silent:
//   - a negative value always shows its minus sign, in front of the digits
//     when the mask has no sign place (a sign is never silently dropped);
//   - a value whose rounded digits are all zero shows no minus sign;
//   - a zero integer part is shown as "0" when the mask has integer places
//     but none of them is "0" ("-#.0000" gives "0.5000", "-#" gives "0");
//   - rounding is to the nearest shown digit, halves away from zero, on the
//     exact binary value of the double;
//   - NaN gives "NaN" and the infinities "INF" and "-INF".
#include <QString>
#include <cstdint>
#include <type_traits>

namespace NumberFormat {

QString Format(double value, const QString& mask);
QString Format(std::int64_t value, const QString& mask);
// Any other integer type (int, qint64, ...) formats exactly as a 64-bit one.
template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t>)
QString Format(T value, const QString& mask) {
  return Format(static_cast<std::int64_t>(value), mask);
}

// The default text form of a double (no mask): the shortest text that reads
// back as the same double, "." as decimal point, exponent form for very
// large or small magnitudes (0.1, 2, -3.25, 1e+20, 5e-324).
QString DefaultText(double value);

// Plain decimal of a 64-bit integer: digits, a leading minus when negative.
QString DefaultText(std::int64_t value);
template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, std::int64_t>)
QString DefaultText(T value) {
  return DefaultText(static_cast<std::int64_t>(value));
}

}  // namespace NumberFormat
