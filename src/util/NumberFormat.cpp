/*
 * Turns numbers into text by a mask, or into a short default form without one. Format lets
 * choose() pick and parse the mask section for the value's sign, gets the digits of the magnitude,
 * and hands both to assemble(), which pads, trims, groups and adds signs and literal text. The
 * double version rounds through roundedDigits, while the integer version takes its digits directly
 * and so loses no precision. Nothing is kept between calls, so each call parses its mask again.
 */
#include "util/NumberFormat.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace NumberFormat {

namespace {

// One parsed mask section. intZeros is the least number of integer digits shown; fracZeros +
// fracOptional is the number of decimals to round to, of which the last fracOptional may be
// trimmed when zero.
struct Section {
  QString prefix;  // text before the first digit place, escapes resolved
  QString suffix;  // text after the last digit place
  int intZeros = 0;
  bool intPlaces = false;
  bool grouping = false;
  int fracZeros = 0;
  int fracOptional = 0;
  bool percent = false;
  bool signPlace = false;  // the section writes a '-' or '+' itself
};

bool isPlace(QChar c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// Splits at each ";" that is not escaped. An escape is copied with its backslash, because
// parseSection resolves it later. The result has at least one entry, even for an empty mask, so
// choose() can read parts.at(0) without a test.
QStringList splitSections(const QString& mask) {
  QStringList out;
  QString cur;
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask.at(i);
    if (c == '\\' && i + 1 < mask.size()) {
      cur += c;
      cur += mask.at(++i);
    } else if (c == ';') {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  out << cur;
  return out;
}

// Literal characters keep their place; '-' and '+' stay as markers (as the
// private-use characters below) so that the sign can be put in later.
constexpr QChar kMinusMark(0xE000);
constexpr QChar kPlusMark(0xE001);

Section parseSection(const QString& s) {
  Section sec;
  int first = -1, last = -1;
  // The first pass finds the outermost digit places, which separate prefix and suffix from the
  // number. Escaped characters are skipped, so "\#0" has its first place at the "0" and keeps "#"
  // as prefix text.
  for (int i = 0; i < s.size(); ++i) {
    if (s.at(i) == '\\') {
      ++i;
      continue;
    }
    if (isPlace(s.at(i))) {
      if (first < 0) first = i;
      last = i;
    }
  }
  // Copies literal text and resolves escapes. An escaped sign goes out as a plain character
  // without setting signPlace, so it shows whatever the sign of the value.
  auto literal = [&](int from, int to, QString& out) {
    for (int i = from; i < to; ++i) {
      const QChar c = s.at(i);
      if (c == '\\' && i + 1 < to) {
        out += s.at(++i);
      } else if (c == '-') {
        out += kMinusMark;
        sec.signPlace = true;
      } else if (c == '+') {
        out += kPlusMark;
        sec.signPlace = true;
      } else {
        if (c == '%') sec.percent = true;
        out += c;
      }
    }
  };
  if (first < 0) {
    literal(0, s.size(), sec.prefix);
    return sec;
  }
  literal(0, first, sec.prefix);
  literal(last + 1, s.size(), sec.suffix);
  // Digits fill the places from the decimal point outwards, so every place
  // between the point and the outermost "0" is shown: "0000#" shows at least
  // five integer digits, "0#0" after the point three decimals.
  bool inFraction = false;
  int intPlaceCount = 0, intFromFirstZero = -1;
  int fracPlaceCount = 0, fracLastZero = 0;
  for (int i = first; i <= last; ++i) {
    const QChar c = s.at(i);
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '.') {
      inFraction = true;
    } else if (c == ',') {
      if (!inFraction) sec.grouping = true;
    } else if (c == '0' || c == '#') {
      if (inFraction) {
        ++fracPlaceCount;
        if (c == '0') fracLastZero = fracPlaceCount;
      } else {
        ++intPlaceCount;
        sec.intPlaces = true;
        if (c == '0' && intFromFirstZero < 0) intFromFirstZero = intPlaceCount - 1;
      }
    } else if (c == '%') {
      sec.percent = true;
    } else if (c == '-' || c == '+') {
      sec.signPlace = true;  // a sign inside the digits: treated as before them
      sec.prefix += (c == '-') ? kMinusMark : kPlusMark;
    }
  }
  // Counts the integer places from the outermost "0" to the point: "#0##" has four places with one
  // before the first "0", so three digits are always shown.
  sec.intZeros = intFromFirstZero < 0 ? 0 : intPlaceCount - intFromFirstZero;
  sec.fracZeros = fracLastZero;
  // For "0.0##" there are three decimal places and the last "0" is the first of them, which gives
  // fracZeros 1 and fracOptional 2.
  sec.fracOptional = fracPlaceCount - fracLastZero;
  return sec;
}

// Decimal digits of |value| rounded to `decimals` places, halves away from
// zero: integer digits (no leading zeros, "" for 0) and exactly `decimals`
// fraction digits.
void roundedDigits(double magnitude, int decimals, QString& intDigits, QString& fracDigits) {
  // Printing 30 digits more than needed keeps the rounding of snprintf far from the digit that
  // decides below. The 420 spare bytes hold those of the largest double, which has 309 integer
  // digits, with the point and the terminator.
  const int extra = 30;
  const int prec = decimals + extra;
  std::vector<char> buf(static_cast<size_t>(prec) + 420);
  std::snprintf(buf.data(), buf.size(), "%.*f", prec, magnitude);
  QString all = QString::fromLatin1(buf.data());
  const int dot = all.indexOf('.');
  QString ip = dot < 0 ? all : all.left(dot);
  QString fp = dot < 0 ? QString() : all.mid(dot + 1);
  // The point is left out so that a carry can run from the decimals into the integer digits.
  QString digits = ip + fp.left(decimals);
  const bool up = fp.size() > decimals && fp.at(decimals) >= '5';
  if (up) {
    int i = digits.size() - 1;
    for (; i >= 0; --i) {
      if (digits.at(i) == '9') {
        digits[i] = '0';
      } else {
        digits[i] = QChar(digits.at(i).unicode() + 1);
        break;
      }
    }
    if (i < 0) digits.prepend('1');  // 9.99 -> 10.0: one more integer digit
  }
  // Counting the decimals from the right puts a carried digit in the integer part: 9.99 to one
  // decimal becomes "99", then "100", and splits into "10" and "0".
  intDigits = digits.left(digits.size() - decimals);
  fracDigits = digits.right(decimals);
  // Leading zeros go, so 0.5 has an empty integer part; assemble() decides whether to show a "0"
  // there.
  int nz = 0;
  while (nz < intDigits.size() && intDigits.at(nz) == '0') ++nz;
  intDigits = intDigits.mid(nz);
}

// Puts a comma where the number of digits still to come is a multiple of three: "1234567" gets one
// before the "2" and one before the "5".
QString group(const QString& digits) {
  QString out;
  const int n = digits.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits.at(i);
  }
  return out;
}

// Builds the final text; the order of steps matters. Padding and trimming come first, because the
// zero test looks at the digits really shown. Grouping comes after padding, so padded zeros are
// grouped too: 12 with "0,000" gives "0,012".
QString assemble(const Section& sec, bool negative, QString intDigits, QString fracDigits, bool autoSign) {
  while (intDigits.size() < sec.intZeros) intDigits.prepend('0');
  if (intDigits.isEmpty() && sec.intPlaces) intDigits = QStringLiteral("0");
  // Drop optional trailing zeros of the fraction.
  while (fracDigits.size() > sec.fracZeros && fracDigits.endsWith('0')) fracDigits.chop(1);
  // A value such as -0.004 with "0.00" has only zeros left here, so it shows "0.00" without a
  // minus.
  bool allZero = true;
  for (QChar c : intDigits + fracDigits)
    if (c != '0') allZero = false;
  const bool showMinus = negative && !allZero;
  QString number = sec.grouping ? group(intDigits) : intDigits;
  if (!fracDigits.isEmpty()) number += '.' + fracDigits;
  auto signs = [&](QString text) {
    text.replace(kMinusMark, showMinus ? QStringLiteral("-") : QString());
    text.replace(kPlusMark, showMinus ? QStringLiteral("-") : QStringLiteral("+"));
    return text;
  };
  QString prefix = signs(sec.prefix);
  // The automatic minus stands directly before the digits and after the literal prefix: -5 with
  // "$0" gives "$-5".
  if (autoSign && showMinus && !sec.signPlace) number.prepend('-');
  return prefix + number + signs(sec.suffix);
}

struct Choice {
  Section sec;
  bool autoSign = true;  // the single-section rule: a minus is always shown
  bool useMagnitudeOnly = false;
};

// Picks the section from the value before rounding. A zero section is used only for an exact zero,
// so -0.001 takes the negative section even if its digits round to zero. With two sections, zero
// uses the first.
Choice choose(const QString& mask, bool negative, bool zero) {
  const QStringList parts = splitSections(mask);
  Choice ch;
  if (parts.size() >= 3 && zero) {
    ch.sec = parseSection(parts.at(2));
    ch.autoSign = false;
  } else if (parts.size() >= 2 && negative) {
    ch.sec = parseSection(parts.at(1));
    ch.autoSign = false;
    ch.useMagnitudeOnly = true;
  } else {
    ch.sec = parseSection(parts.at(0));
  }
  return ch;
}

}  // namespace

QString Format(double value, const QString& mask) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  const bool negative = std::signbit(value) && value != 0.0;
  Choice ch = choose(mask, negative, value == 0.0);
  double magnitude = std::fabs(value);
  // Scaling must come before rounding: 0.1234 with "0.0%" becomes 12.34 and then "12.3%".
  if (ch.sec.percent) magnitude *= 100.0;
  QString ip, fp;
  roundedDigits(magnitude, ch.sec.fracZeros + ch.sec.fracOptional, ip, fp);
  return assemble(ch.sec, negative && !ch.useMagnitudeOnly, ip, fp, ch.autoSign);
}

QString Format(std::int64_t value, const QString& mask) {
  const bool negative = value < 0;
  Choice ch = choose(mask, negative, value == 0);
  // A percent mask goes through the double version, as multiplying by 100 could overflow 64 bits;
  // very large values may lose low digits there.
  if (ch.sec.percent) return Format(static_cast<double>(value), mask);
  // The negation is done unsigned because the smallest 64-bit integer has no positive counterpart;
  // it yields 9223372036854775808.
  const std::uint64_t mag = negative ? (~static_cast<std::uint64_t>(value) + 1u) : static_cast<std::uint64_t>(value);
  // Zero gives no integer digits, the same form that roundedDigits delivers.
  QString ip = mag == 0 ? QString() : QString::number(mag);
  QString fp(ch.sec.fracZeros + ch.sec.fracOptional, QChar('0'));
  return assemble(ch.sec, negative && !ch.useMagnitudeOnly, ip, fp, ch.autoSign);
}

QString DefaultText(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  char buf[64];
  const double mag = std::fabs(value);
  std::to_chars_result r;
  // From 1e16 upwards and below 1e-5 the exponent form is used; 1e-5 itself is still written as
  // "0.00001". Zero is excluded, or it would count as very small.
  if (mag != 0.0 && (mag >= 1e16 || mag < 1e-5)) {
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  }
  QString s = QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
  // to_chars keeps the sign of negative zero.
  if (s == QStringLiteral("-0")) s = QStringLiteral("0");
  return s;
}

QString DefaultText(std::int64_t value) { return QString::number(value); }

}  // namespace NumberFormat
