/*
 * Shapes text for file names, lists and value read-outs, counting in code points so that a cut
 * never falls inside a surrogate pair. The helpers in the unnamed namespace do the groundwork:
 * cpLen and unitIndex translate between characters and UTF-16 units, and forEachCharacter feeds
 * the filters. The public functions hand their bodies to CatchAll::run together with their own
 * name and an empty string. Nothing is remembered between calls, and input that a function refuses
 * leads to a message through DialogService.
 */
#include "util/RtrnString.h"

#include <QLocale>
#include <QMetaType>
#include <QSet>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/StringUtils.h"

namespace RtrnString {
namespace {

Where where(const char* method) { return Where::moduleMethod(QStringLiteral("RtrnString"), method); }

// Code-point arithmetic on UTF-16 text: a surrogate pair is one character.
qsizetype cpLen(const QString& s) {
  // The loop header advances both i and n, and the extra ++i steps over a low surrogate, so a pair
  // adds one to n. A surrogate without its partner counts as one character.
  qsizetype n = 0;
  for (qsizetype i = 0; i < s.size(); ++i, ++n)
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
  return n;
}

// UTF-16 index of the n-th character (the text's size when it has fewer).
qsizetype unitIndex(const QString& s, qsizetype n) {
  // Must split text by the same pair test as cpLen, otherwise a count from one would not fit an
  // index from the other. The result never points between the halves of a pair.
  qsizetype i = 0;
  for (qsizetype k = 0; k < n && i < s.size(); ++k) {
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
    ++i;
  }
  return i;
}

// Takes a count of characters, not of UTF-16 units; zero and negative counts give an empty string.
QString cpLeft(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.left(unitIndex(s, n)); }

QStringList characters(const QString& s) {
  QStringList out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size();) {
    const bool pair = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
    // A pair stays together as one list entry, so the last entries are whole characters and can be
    // read by position from the end.
    const qsizetype next = i + (pair ? 2 : 1);
    out.append(s.mid(i, next - i));
    i = next;
  }
  return out;
}

char32_t codeOf(const QString& ch) { return ch.isEmpty() ? 0 : char32_t(ch.toUcs4().value(0)); }

bool isAsciiLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

void showMessage(const QString& text) { DialogService::instance().message(text, QString()); }

// Cuts a file name to limit characters. When the name ends in a short
// extension (a period and 1 to 4 letters or digits), the stem is shortened
// and the extension kept, so a cut never turns "…name.txt" into "…name.t".
QString cutKeepingExtension(const QString& name, qsizetype limit) {
  if (limit <= 0) return {};
  if (cpLen(name) <= limit) return name;
  // Only the last period counts. One at index 0 is no extension, so a name such as ".txt" is cut
  // like plain text.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) {
    const QString ext = name.mid(dot);
    const qsizetype after = ext.size() - 1;
    const bool shortExt = after >= 1 && after <= 4 && std::all_of(ext.begin() + 1, ext.end(), [](QChar c) {
                            return isAsciiLetter(c.unicode()) || isAsciiDigit(c.unicode());
                          });
    // The strict comparison leaves room for at least one stem character. With limit 8,
    // "longname.txt" has the extension ".txt" of 4, so the stem is cut to 4 and the result is
    // "long.txt". The extension is pure ASCII here, so its size() equals its character count.
    if (shortExt && ext.size() < limit) return cpLeft(name.left(dot), limit - ext.size()) + ext;
  }
  return cpLeft(name, limit);
}

QString correctFileName(const QString& name, std::int64_t maxLength) {
  // Only the upper end is bounded; a zero or negative maxLength reaches cutKeepingExtension and
  // gives an empty string.
  const std::int64_t limit = std::min<std::int64_t>(maxLength, 255);
  QString s = name;
  s.replace(QLatin1Char(':'), QLatin1Char('_'));
  s.replace(QLatin1Char('/'), QLatin1Char('_'));
  s.replace(QLatin1Char(' '), QLatin1Char('_'));
  return cutKeepingExtension(s, qsizetype(limit));
}

// Walks a text one code point at a time: the code and its UTF-16 span.
template <typename F>
void forEachCharacter(const QString& s, F&& f) {
  for (qsizetype i = 0; i < s.size();) {
    const bool pair = s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1)) : char32_t(s.at(i).unicode());
    const qsizetype len = pair ? 2 : 1;
    f(code, i, len);
    i += len;
  }
}

// The shared filter of rsOnlyAlphanumeric and OnlyAlphabetic. Extras match
// without regard to letter case (by their case-folded codes).
QString filterKeeping(const QString& text, const QString& otherAccepted, bool digits, const char* method,
                      bool trimBefore, bool trimAfter) {
  // The refusals below return work, not text, so the trimming already applies to them.
  const QString work = trimBefore ? text.trimmed() : text;
  if (work.isEmpty()) return {};
  const QString name = QString::fromLatin1(method);
  if (cpLen(work) > 50000) {
    showMessage(QStringLiteral("The method ") + name +
                QStringLiteral(" is not designed to handle long strings, over 50000 characters."));
    return work;
  }
  QSet<char32_t> distinct;  // counted as given: repeats dropped, letter case kept
  QSet<char32_t> extras;    // matched by case-folded code
  forEachCharacter(otherAccepted, [&](char32_t c, qsizetype, qsizetype) {
    // Characters the filter accepts anyway are left out, so they don't use up the allowance of
    // 100. Without digits, a digit listed in otherAccepted does become an extra.
    if (isAsciiLetter(c) || (digits && isAsciiDigit(c))) return;
    distinct.insert(c);
    extras.insert(QChar::toCaseFolded(c));
  });
  // The limit applies to distinct, where "é" and "É" count as two although they share one entry in
  // extras.
  if (distinct.size() > 100) {
    showMessage(QStringLiteral("The method ") + name +
                QStringLiteral(" is not designed for otherAccepted to have over 100 characters."));
    return work;
  }
  QString kept;
  kept.reserve(work.size());
  forEachCharacter(work, [&](char32_t c, qsizetype at, qsizetype len) {
    // Both sides are folded, so an extra "é" also keeps "É". The original units are appended,
    // which leaves the letter case of the text as it was.
    if (isAsciiLetter(c) || (digits && isAsciiDigit(c)) ||
        (!extras.isEmpty() && extras.contains(QChar::toCaseFolded(c))))
      kept.append(work.constData() + at, len);
  });
  return trimAfter ? kept.trimmed() : kept;
}

// Whether two doubles lie within n units in the last place of each other.
bool withinUlps(double a, double b, std::int64_t n) {
  // Equality comes first because +0.0 and -0.0 are equal yet differ in sign, which the next line
  // would reject.
  if (a == b) return true;
  if (std::isnan(a) || std::isnan(b) || std::signbit(a) != std::signbit(b)) return false;
  // For non-negative doubles the bit patterns, read as integers, rise in the same order as the
  // values, and neighbouring doubles differ by 1. The difference is therefore the distance in
  // units in the last place.
  const auto ia = std::bit_cast<std::int64_t>(std::fabs(a));
  const auto ib = std::bit_cast<std::int64_t>(std::fabs(b));
  return (ia > ib ? ia - ib : ib - ia) <= n;
}

}  // namespace

QString rsCorrectFileName(const QString& name, std::int64_t maxLength) {
  return CatchAll::run(where("rsCorrectFileName"), QString(),
                       [&] { return correctFileName(name, maxLength); });
}

QString CorrectFileName(const QString& name, std::int64_t maxLength) {
  return CatchAll::run(where("CorrectFileName"), QString(), [&] { return correctFileName(name, maxLength); });
}

QString rsOnlyFileName(const QString& path) {
  return CatchAll::run(where("rsOnlyFileName"), QString(),
                       [&] { return path.split(QLatin1Char('/')).constLast(); });
}

QString rsParentFolderPath(const QString& path) {
  return CatchAll::run(where("rsParentFolderPath"), QString(), [&] {
    QStringList parts = path.split(QLatin1Char('/'));
    // A path without "/" is a single part, so removing it leaves an empty list and the result is
    // "".
    parts.removeLast();
    return parts.join(QLatin1Char('/'));
  });
}

QString RemoveExtention(const QString& name) {
  return CatchAll::run(where("RemoveExtention"), QString(), [&] {
    // Cuts at the first period, so "a.b.txt" becomes "a", and a name that starts with a period
    // becomes empty.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
  });
}

QString ConventionalFileName(const QString& name, std::int64_t maxLength, bool keepOnePeriod) {
  return CatchAll::run(where("ConventionalFileName"), QString(), [&] {
    // Counted on the unfiltered name: with two or more periods, none is accepted and all are
    // filtered out.
    const bool onePeriod = keepOnePeriod && StringUtils::Count(name, QStringLiteral(".")) == 1;
    QString filtered = rsOnlyAlphanumeric(name, onePeriod ? QStringLiteral("_.") : QStringLiteral("_"));
    const std::int64_t limit = std::clamp<std::int64_t>(maxLength, 1, 255);
    // The substitute goes in before the cut, so it obeys the limit as well: a limit of 7 gives
    // "Default".
    if (filtered.isEmpty()) filtered = QStringLiteral("DefaultFileName");
    return onePeriod ? cutKeepingExtension(filtered, qsizetype(limit)) : cpLeft(filtered, qsizetype(limit));
  });
}

QString rsOnlyAlphanumeric(const QString& text, const QString& otherAccepted) {
  return CatchAll::run(where("rsOnlyAlphanumeric"), QString(), [&] {
    return filterKeeping(text, otherAccepted, true, "rsOnlyAlphanumeric", true, true);
  });
}

QString OnlyAlphabetic(const QString& text, const QString& otherAccepted) {
  return CatchAll::run(where("OnlyAlphabetic"), QString(), [&] {
    // Trimming first would strip leading and trailing blanks that the caller has asked to keep, so
    // an accepted blank, tab or line feed turns it off.
    const bool whiteExtra = otherAccepted.contains(QLatin1Char(' ')) ||
                            otherAccepted.contains(QLatin1Char('\t')) ||
                            otherAccepted.contains(QLatin1Char('\n'));
    return filterKeeping(text, otherAccepted, false, "OnlyAlphabetic", !whiteExtra, false);
  });
}

QString ASCII_Printable(const QString& text, const QString& toRemove, const QString& toKeep) {
  return CatchAll::run(where("ASCII_Printable"), QString(), [&] {
    if (text.isEmpty()) return QString();
    if (cpLen(text) > 50000 || cpLen(toRemove) > 50 || cpLen(toKeep) > 50) {
      showMessage(QStringLiteral("The method ASCII_Printable is not designed to handle such long strings."));
      return text;
    }
    // Has to be filled before keepSet, whose loop consults it to let removal win.
    QSet<char32_t> removeSet;
    forEachCharacter(toRemove, [&](char32_t c, qsizetype, qsizetype) { removeSet.insert(c); });
    QSet<char32_t> keepSet;
    forEachCharacter(toKeep, [&](char32_t c, qsizetype, qsizetype) {
      // Printable ASCII is kept anyway, and removal wins.
      if ((c < 32 || c > 126) && !removeSet.contains(c)) keepSet.insert(c);
    });
    QString kept;
    kept.reserve(text.size());
    forEachCharacter(text, [&](char32_t c, qsizetype at, qsizetype len) {
      // Printable ASCII stays unless it is listed for removal, while anything else goes unless it
      // is listed to be kept. Both lookups are exact, without case folding.
      const bool keep = (c >= 32 && c <= 126) ? !removeSet.contains(c) : keepSet.contains(c);
      if (keep) kept.append(text.constData() + at, len);
    });
    return kept;
  });
}

QString CutLeftCharacters(const QString& text, std::int64_t count) {
  return CatchAll::run(where("CutLeftCharacters"), QString(), [&] {
    if (count <= 0) return text;
    const qsizetype n = cpLen(text);
    // Compared while count is still 64 bits wide, so the conversion to qsizetype below only sees a
    // value smaller than the text's length.
    if (count >= n) return QString();
    return text.mid(unitIndex(text, qsizetype(count)));
  });
}

QString CutRightCharacters(const QString& text, std::int64_t count) {
  return CatchAll::run(where("CutRightCharacters"), QString(), [&] {
    if (count <= 0) return text;
    const qsizetype n = cpLen(text);
    if (count >= n) return QString();
    // Turns the cut into a number of characters to keep: "Hull_07" has 7, so cutting 2 keeps the
    // first 5, "Hull_".
    return cpLeft(text, n - qsizetype(count));
  });
}

QString IncrementEnding2Digit(const QString& text) {
  return CatchAll::run(where("IncrementEnding2Digit"), QString(), [&] {
    const QStringList chars = characters(text);
    if (chars.size() < 2) {
      showMessage(
          QStringLiteral("RtrnString.IncrementEnding2Digit passed a string that is too short to process"));
      return QString();
    }
    const char32_t tens = codeOf(chars.at(chars.size() - 2));
    const char32_t ones = codeOf(chars.at(chars.size() - 1));
    if (!isAsciiDigit(tens) || !isAsciiDigit(ones)) {
      showMessage(
          QStringLiteral("RtrnString.IncrementEnding2Digit passed a string that does not end in two digits"));
      return QString();
    }
    // "07" gives 0 * 10 + 7 + 1 = 8, padded to "08"; "99" gives 100 % 100 = 0, padded to "00".
    // Nothing carries into a third digit, so "A199" becomes "A100".
    const int next = (int(tens - U'0') * 10 + int(ones - U'0') + 1) % 100;
    return CutRightCharacters(text, 2) + QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
  });
}

QString ListWithEllipse(const QStringList& items, std::int64_t limit, bool byCharacters) {
  return CatchAll::run(where("ListWithEllipse"), QString(), [&] {
    const QString sep = QStringLiteral(", ");
    const QString gap = QStringLiteral(", \u2026, ");
    const qsizetype n = items.size();
    if (!byCharacters) {
      const qsizetype lim = qsizetype(std::clamp<std::int64_t>(limit, 6, 1000));
      if (n <= lim) return items.join(sep);
      // The ellipsis takes one place and the last two items take two, so lim - 3 leading items
      // make lim entries. The minimum of 6 keeps at least three leading items.
      return items.mid(0, lim - 3).join(sep) + gap + items.at(n - 2) + sep + items.at(n - 1);
    }
    const qsizetype lim = qsizetype(std::clamp<std::int64_t>(limit, 32, 5000));
    if (n == 0) return QString();
    if (n == 1) return cpLeft(items.first(), lim);
    // The fixed end of a shortened list. Its length is reserved before leading items are added, so
    // the last two items still fit.
    const QString tail = gap + items.at(n - 2) + sep + items.at(n - 1);
    const qsizetype tailLen = cpLen(tail);
    if (cpLen(items.first()) + tailLen > lim) return cpLeft(items.first(), lim);
    QString text = items.first();
    // Stops at n - 3 because the last two items are already in tail. When an item no longer fits,
    // the previous text is used.
    for (qsizetype i = 1; i <= n - 3; ++i) {
      const QString longer = text + sep + items.at(i);
      if (cpLen(longer) + tailLen > lim) return text + tail;
      text = longer;
    }
    // Reached when every leading item fitted along with tail. The plain separator is shorter than
    // gap, so the full list is within the limit too.
    return items.join(sep);
  });
}

QString VariantStringNice(const QVariant& value) {
  return CatchAll::run(where("VariantStringNice"), QString(), [&] {
    switch (value.typeId()) {
      case QMetaType::Int:
      case QMetaType::Short:
      case QMetaType::Long:
      case QMetaType::LongLong:
        return QString::number(value.toLongLong());
      // Unsigned kinds go through toULongLong, since the upper half of their 64-bit range does not
      // fit a signed integer.
      case QMetaType::UInt:
      case QMetaType::UShort:
      case QMetaType::ULong:
      case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
      case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      case QMetaType::Double: {
        const double d = value.toDouble();
        // Only a finite double inside the 64-bit range is converted to an integer.
        if (std::isfinite(d) && std::fabs(d) < 9.0e18) {
          const double whole = std::round(d);
          // Hides rounding noise: 2.9999999999999996 is one step below 3 and prints as "3",
          // whereas 0.5 is far from its rounded value 1 and falls through.
          if (withinUlps(d, whole, 10)) return QString::number(static_cast<long long>(whole));
        }
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
      }
      default:
        return value.toString();
    }
  });
}

}  // namespace RtrnString
