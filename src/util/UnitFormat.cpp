#include "util/UnitFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace UnitFormat {

namespace {

struct Mask {
  bool grouping = false;
  int minIntegerDigits = 0;  // "0" positions before the point
  int decimals = 0;
  int minDecimals = 0;  // "0" positions after the point
};

Mask parse(const QString& pattern) {
  Mask m;
  bool afterPoint = false;
  for (const QChar c : pattern) {
    if (c == QLatin1Char('.')) {
      afterPoint = true;
    } else if (c == QLatin1Char(',')) {
      m.grouping = true;
    } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
      if (afterPoint) {
        ++m.decimals;
        if (c == QLatin1Char('0')) ++m.minDecimals;
      } else if (c == QLatin1Char('0')) {
        ++m.minIntegerDigits;
      }
    }
  }
  return m;
}

}  // namespace

QString mask(double value, const QString& pattern) {
  if (!std::isfinite(value)) return {};
  const Mask m = parse(pattern);
  // Fixed-point digits of the magnitude, rounded to the mask's decimals.
  QString digits = QString::number(std::fabs(value), 'f', m.decimals);
  QString intPart = digits;
  QString fracPart;
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  if (point >= 0) {
    intPart = digits.left(point);
    fracPart = digits.mid(point + 1);
  }
  const bool isZero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));

  // Significant integer digits only, then pad to the "0" positions.
  while (intPart.size() > 0 && intPart.front() == QLatin1Char('0')) intPart.remove(0, 1);
  while (intPart.size() < m.minIntegerDigits) intPart.prepend(QLatin1Char('0'));
  // "#" decimals drop trailing zeros down to the "0" positions.
  while (fracPart.size() > m.minDecimals && fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);
  // A mask of "#" only would print nothing for a value below one half.
  if (intPart.isEmpty() && fracPart.isEmpty()) intPart = QStringLiteral("0");

  const QLocale locale;
  if (m.grouping && intPart.size() > 3) {
    const QString sep = locale.groupSeparator();
    for (qsizetype i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, sep);
  }
  QString out = intPart;
  if (!fracPart.isEmpty()) out += locale.decimalPoint() + fracPart;
  if (value < 0 && !isZero) out.prepend(QLatin1Char('-'));
  return out;
}

QString plain(std::int64_t value) { return QString::number(value); }

}  // namespace UnitFormat
