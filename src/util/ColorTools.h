#pragma once
// Colour names and descriptions for developer output: two named-colour
// tables (the 120-row named-colour table and the 106-row simple table) with
// a nearest-name search, and a colour's description by its hexadecimal code,
// its three components and its nearest simple name. Both tables are fixed
// for the run; only red, green and blue are ever compared.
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

// Number of rows of the simple table once filled (106), and the name of row
// `row` (0-based; "" outside the table).
int AppleSimpleCount();
QString AppleSimpleName(int row);

// The same search over the named-colour table (120 rows, names in ascending
// character-code order; ten colours carry two names, the first wins).
QString NameCloseK_Color(const Color& c, std::int64_t tolerance);
int K_ColorCount();
// Row `row` (0-based) of the named-colour table; "" and black outside it.
QString K_ColorName(int row);
Color K_Color(int row);

}  // namespace ColorTools
