/*
 * Turns numbers and colours into fixed text for the developer listings, independent of the user's
 * locale. Colours are handed on to the shared colour tools.
 */
#include "geometry/curves/CurveText.h"

#include <QLocale>
#include <cmath>

#include "util/ColorTools.h"

namespace CurveText {

QString dbl(double v) {
  if (std::isnan(v)) return QStringLiteral("nan");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
  if (v == 0.0) return QStringLiteral("0");  // also -0
  return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString colorText(const Color& c) { return ColorTools::ColorText(c); }
QString colorDesc(const Color& c) { return ColorTools::GetNameRGB_DescString(c, std::int64_t(2)); }

QString index3(std::int64_t i) {
  const bool neg = i < 0;
  // Adding 1 before negating keeps the lowest 64-bit value from overflowing; the unsigned 1 then
  // restores the magnitude.
  QString digits = QString::number(neg ? -(i + 1) + 1ull : std::uint64_t(i));
  if (digits.size() < 3) digits = digits.rightJustified(3, QLatin1Char('0'));
  QString grouped;
  for (int k = 0; k < digits.size(); ++k) {
    // A comma goes in wherever a multiple of three digits remains: 1234 has three left at k = 1,
    // giving "1,234".
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += QLatin1Char(',');
    grouped += digits.at(k);
  }
  return neg ? QStringLiteral("-") + grouped : grouped;
}

}  // namespace CurveText
