/*
 * Formats the current local date and time in numbered styles. Each call takes a single Clock
 * reading and builds its pieces from it, so date, time and fraction belong to the same moment. A
 * style without its own case falls back to a plain default form. The only state kept between calls
 * is the letter counter, which AlphaDateTime advances for style 7 alone. It is changed without a
 * lock.
 */
#include "util/RtrnDateString.h"

#include <cmath>

#include "util/CatchAll.h"
#include "util/Clock.h"

namespace RtrnDateString {
namespace {

// The style-7 letter counter, kept for the whole run: the code of the first
// letter (65-90) and of the second letter the next request gives (97-123;
// 123 wraps to "a" and advances the first letter). 0 until first used.
std::int64_t extraLetterAscii1 = 0;
std::int64_t extraLetterAscii2 = 0;

// Pads with zeros to at least two digits; a longer number is not cut.
QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// The fraction of the second in k digits: the nanoseconds scaled to k digits
// and rounded to nearest (halves away from zero). Not cut to k digits: in the
// last half unit of a second the value reads 10^k, one digit longer, and
// nothing is carried into the seconds.
QString fraction(int nanosecond, int k) {
  // The divisor is the number of nanoseconds in one unit of the last digit. For k = 3 it is
  // 1000000, so 5000000 ns gives "005" and 999600000 ns gives "1000".
  const double divisor = std::pow(10.0, 9 - k);
  const auto rounded = static_cast<long long>(std::llround(double(nanosecond) / divisor));
  return QStringLiteral("%1").arg(rounded, k, 10, QLatin1Char('0'));
}

// Six base-36 digits of the millisecond of the day (truncated, not rounded).
QString base36Day(const QTime& t, int nanosecond) {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  // The largest value is 86399999, well below 36^6, so six digits are enough.
  long long ms = t.hour() * 3600000LL + t.minute() * 60000LL + t.second() * 1000LL + nanosecond / 1000000;
  QString out(6, QLatin1Char('0'));
  // Fills the digits from the right and leaves zeros in front: one second after midnight is 1000
  // ms, which is 27 * 36 + 28, so the text is "0000rs".
  for (int i = 5; i >= 0; --i) {
    out[i] = QLatin1Char(digits[ms % 36]);
    ms /= 36;
  }
  return out;
}

// Gives "Aa", "Ab" to "Az", then "Ba" and so on to "Zz", after which it starts again at "Aa". A
// pair therefore comes back after 676 requests.
QString nextLetters() {
  if (extraLetterAscii1 == 0) extraLetterAscii1 = 65;
  if (extraLetterAscii2 == 0) extraLetterAscii2 = 97;
  if (extraLetterAscii2 > 122) {
    extraLetterAscii2 = 97;
    ++extraLetterAscii1;
  }
  // This test must follow the wrap of the second letter, as that step is what can push the first
  // letter past "Z".
  if (extraLetterAscii1 > 90) {
    extraLetterAscii1 = 65;
    extraLetterAscii2 = 97;
  }
  QString letters;
  letters += QChar(char16_t(extraLetterAscii1));
  letters += QChar(char16_t(extraLetterAscii2));
  ++extraLetterAscii2;
  return letters;
}

}  // namespace

QString rsAlphaTime(std::int64_t style, bool withSeparators) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("RtrnDateString"), QStringLiteral("rsAlphaTime")),
                       QString(), [&] {
                         const Clock::Reading r = Clock::read();
                         const QTime t = r.local.time();
                         const QString hh = two(t.hour()), mm = two(t.minute()), ss = two(t.second());
                         // withSeparators affects only the colons; the "_" before a fraction is
                         // written either way, as in "140509_123".
                         const QString hms = withSeparators ? hh + ':' + mm + ':' + ss : hh + mm + ss;
                         switch (style) {
                           case 2:
                             return hh;
                           case 3:
                             return withSeparators ? hh + ':' + mm : hh + mm;
                           case 4:
                             return hms;
                           case 10:
                             return hms + '_' + fraction(r.nanosecond, 9);
                           case 11:
                             return hms + '_' + fraction(r.nanosecond, 6);
                           case 12:
                             return hms + '_' + fraction(r.nanosecond, 3);
                           // Style 1 and any unknown style give the same text as style 4.
                           default:
                             return hms;
                         }
                       });
}

QString AlphaDateTime(std::int64_t style) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("RtrnDateString"), QStringLiteral("AlphaDateTime")),
                       QString(), [&] {
                         // Style 0 asks for no text at all and returns before the clock is read.
                         if (style == 0) return QString();
                         const Clock::Reading r = Clock::read();
                         const QDate d = r.local.date();
                         const QTime t = r.local.time();
                         const QString yyyy = QString::number(d.year());
                         const QString yy = yyyy.right(2);
                         // Names here differ by letter case alone: MM is the month and mm the
                         // minute.
                         const QString MM = two(d.month()), dd = two(d.day());
                         const QString HH = two(t.hour()), mm = two(t.minute()), ss = two(t.second());
                         const QString date6 = yy + MM + dd;
                         // The base of several styles, for example "250307_140509" for 7 March
                         // 2025, 14:05:09.
                         const QString stamp = date6 + '_' + HH + mm + ss;
                         switch (style) {
                           case 1:
                             return date6;
                           case 2:
                             return date6 + '_' + HH;
                           case 3:
                             return date6 + '_' + HH + mm;
                           case 4:
                             return stamp;
                           case 5:
                             return date6 + HH + mm;
                           case 6:
                             return yyyy + '.' + MM + '.' + dd;
                           case 7:
                             // The letters tell apart stamps made within the same second: two
                             // requests in a row may give "250307_140509Aa_" and
                             // "250307_140509Ab_".
                             return stamp + nextLetters() + '_';
                           case 8:
                             return MM + '/' + dd + '/' + yyyy + ' ' + HH + ':' + mm;
                           case 9:
                             return MM + '/' + dd + '/' + yyyy + ' ' + HH + ':' + mm + ':' + ss;
                           case 10:
                             return yyyy + '-' + MM + '-' + dd + ' ' + HH + ':' + mm;
                           case 11:
                             return yyyy + '-' + MM + '-' + dd + ' ' + HH + ':' + mm + ':' + ss;
                           case 12:
                             return yyyy + MM + dd + '_' + HH + mm + ss;
                           case 13:
                           case 14:
                           case 15:
                           case 16:
                           case 17:
                           case 18:
                             // The style number sets the number of digits: 13 gives one, 18 gives
                             // six. Style 19 breaks this row with nine digits.
                             return stamp + '_' + fraction(r.nanosecond, int(style - 12));
                           case 19:
                             return stamp + '_' + fraction(r.nanosecond, 9);
                           case 20:
                             // The time of day is packed into six characters. Digits sort before
                             // lower-case letters by character code, so these texts sort by time
                             // within a day.
                             return date6 + '_' + base36Day(t, r.nanosecond);
                           case 21:
                             return HH + mm + ss;
                           case 22:
                             return HH + mm + ss + '_' + fraction(r.nanosecond, 3);
                           // Any style not listed, negative ones included, gives the same text as
                           // style 4.
                           default:
                             return stamp;
                         }
                       });
}

// Zero marks the counter as unused, so the next style-7 request starts at "Aa" again.
void ResetLetterCounterForTests() {
  extraLetterAscii1 = 0;
  extraLetterAscii2 = 0;
}

}  // namespace RtrnDateString
