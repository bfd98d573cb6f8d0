#include "geometry/curves/CurveText.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <cstdlib>

namespace CurveText {

QString dbl(double v) {
  if (std::isnan(v)) return QStringLiteral("nan");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
  if (v == 0.0) return QStringLiteral("0");  // also -0
  return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

#if __has_include("util/ColorTools.h")
}  // namespace CurveText
#include "util/ColorTools.h"
namespace CurveText {
QString colorText(const Color& c) { return ColorTools::ColorText(c); }
QString colorDesc(const Color& c) { return ColorTools::GetNameRGB_DescString(c, std::int64_t(2)); }
#else
QString colorText(const Color& c) {
  return QStringLiteral("#%1%2")
      .arg(uint(c.alpha), 2, 16, QLatin1Char('0'))
      .arg(uint(c.rgb), 6, 16, QLatin1Char('0'))
      .toUpper();
}

namespace {
struct NamedColor {
  const char* name;
  int r, g, b;
};
// A short table of plain colour names, searched in this order; the first of
// equally near entries wins.
constexpr std::array<NamedColor, 16> kSimpleColors{{
    {"Black", 0, 0, 0},       {"White", 255, 255, 255}, {"Red", 255, 0, 0},       {"Green", 0, 128, 0},
    {"Lime", 0, 255, 0},      {"Blue", 0, 0, 255},      {"Yellow", 255, 255, 0},  {"Cyan", 0, 255, 255},
    {"Magenta", 255, 0, 255}, {"Gray", 128, 128, 128},  {"Silver", 192, 192, 192}, {"Maroon", 128, 0, 0},
    {"Olive", 128, 128, 0},   {"Purple", 128, 0, 128},  {"Teal", 0, 128, 128},    {"Navy", 0, 0, 128},
}};
}  // namespace

QString colorDesc(const Color& c) {
  const QString hex = colorText(c).right(6);
  const QString rgb = QStringLiteral("%1,%2,%3")
                          .arg(c.red(), 3, 10, QLatin1Char('0'))
                          .arg(c.green(), 3, 10, QLatin1Char('0'))
                          .arg(c.blue(), 3, 10, QLatin1Char('0'));
  int best = 1000;
  const char* name = "";
  for (const NamedColor& n : kSimpleColors) {
    const int d = std::abs(n.r - c.red()) + std::abs(n.g - c.green()) + std::abs(n.b - c.blue());
    if (d < best) {
      best = d;
      name = n.name;
      if (d == 0) break;
    }
  }
  return hex + QStringLiteral("•") + rgb + QStringLiteral("•") + QString::fromUtf8(name);
}

#endif

QString index3(std::int64_t i) {
  const bool neg = i < 0;
  QString digits = QString::number(neg ? -(i + 1) + 1ull : std::uint64_t(i));
  if (digits.size() < 3) digits = digits.rightJustified(3, QLatin1Char('0'));
  QString grouped;
  for (int k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) grouped += QLatin1Char(',');
    grouped += digits.at(k);
  }
  return neg ? QStringLiteral("-") + grouped : grouped;
}

}  // namespace CurveText
