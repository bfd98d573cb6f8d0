#pragma once
// Colour descriptions for developer output: the hexadecimal code, the three
// components and the nearest name of the simple named-colour table.
#include <QString>
#include <cstdint>

#include "util/Color.h"

namespace ColorTools {

enum class ColorCollection : std::int64_t { AppleSimple = 2 };

// The colour's text form: "&h", the alpha and the red, green and blue as two
// upper-case hexadecimal digits each (the last six are always RRGGBB).
QString ColorText(const Color& c);

// Red, green and blue as three digits each, joined by the separator.
QString GetRGB_String(const Color& c, const QString& separator);

// For collection 2: "RRGGBB•rrr,ggg,bbb•NAME" (a name that starts with "°"
// stands in place of the second "•"); for any other value the text form.
QString GetNameRGB_DescString(const Color& c, std::int64_t collection);
inline QString GetNameRGB_DescString(const Color& c, ColorCollection collection) {
  return GetNameRGB_DescString(c, std::int64_t(collection));
}

// The name of the nearest row of the simple table (sum of the absolute
// differences of red, green and blue); within the tolerance the first row in
// table order wins, otherwise the earliest of the nearest rows.
QString NameCloseAppleSimple(const Color& c, std::int64_t tolerance);

// Number of rows of the simple table once filled (106).
int AppleSimpleCount();

}  // namespace ColorTools
