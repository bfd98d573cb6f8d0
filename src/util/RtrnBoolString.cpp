/*
 * Answers yes-or-no questions about a text, each inside CatchAll::run with false as the fallback.
 * The letter and digit tests compare character codes with ASCII ranges, so accented letters and
 * digits of other scripts fail them. IsCharAlphanumeric and IsCharAlphabetic share
 * firstCharacterPasses and differ only in its digits flag.
 */
#include "util/RtrnBoolString.h"

#include <QRegularExpression>
#include <QStringView>

#include "util/CatchAll.h"

namespace RtrnBoolString {
namespace {

Where where(const char* method) { return Where::moduleMethod(QStringLiteral("RtrnBoolString"), method); }

// The first code point of a text as a one-character text (a surrogate pair
// stays whole).
QString firstCharacter(const QString& text) {
  if (text.isEmpty()) return {};
  if (text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate()) return text.left(2);
  return text.left(1);
}

// Looks at the first character only; the rest of the text has no influence. With digits false, "7"
// can still pass when otherAccepted contains it.
bool firstCharacterPasses(const QString& text, const QString& otherAccepted, bool digits) {
  if (text.isEmpty()) return false;
  const QString first = firstCharacter(text);
  const char32_t c = first.toUcs4().value(0);
  if (c >= U'A' && c <= U'Z') return true;
  if (c >= U'a' && c <= U'z') return true;
  if (digits && c >= U'0' && c <= U'9') return true;
  // Searching for the whole first character keeps a surrogate pair together, so half a pair cannot
  // match by chance.
  return !otherAccepted.isEmpty() && otherAccepted.contains(first, Qt::CaseInsensitive);
}

}  // namespace

bool IsNumberString(const QString& text) {
  return CatchAll::run(where("IsNumberString"), false, [&] {
    // The signs may stand anywhere and repeat, so "1-2.3-" passes, while "+5", "1e5" and "1,000"
    // fail.
    for (QChar ch : text) {
      const char16_t c = ch.unicode();
      if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'.')) return false;
    }
    return true;
  });
}

bool IsLowercase(const QString& text) {
  return CatchAll::run(where("IsLowercase"), false, [&] {
    // Without this test the loop would find nothing to reject and the empty text would pass.
    if (text.isEmpty()) return false;
    for (QChar ch : text) {
      const char16_t c = ch.unicode();
      if (c < u'a' || c > u'z') return false;
    }
    return true;
  });
}

bool IsCharAlphanumeric(const QString& text, const QString& otherAccepted) {
  return CatchAll::run(where("IsCharAlphanumeric"), false,
                       [&] { return firstCharacterPasses(text, otherAccepted, true); });
}

bool IsCharAlphabetic(const QString& text, const QString& otherAccepted) {
  return CatchAll::run(where("IsCharAlphabetic"), false,
                       [&] { return firstCharacterPasses(text, otherAccepted, false); });
}

bool DoesStringStartWith(const QString& text, const QString& start) {
  return CatchAll::run(where("DoesStringStartWith"), false,
                       [&] { return text.startsWith(start, Qt::CaseSensitive); });
}

bool DoesStringEndWith(const QString& text, const QString& ending) {
  return CatchAll::run(where("DoesStringEndWith"), false,
                       [&] { return text.endsWith(ending, Qt::CaseSensitive); });
}

bool IsHTML(const QString& text, bool useRegularExpression) {
  return CatchAll::run(where("IsHTML"), false, [&] {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    if (useRegularExpression) {
      // An opening tag of a common element (the name need not end where the
      // list's name ends, so <pre> passes through p), or a named entity.
      static const QRegularExpression pattern(
          QStringLiteral("(?i)<\\s*(html|head|body|p|i|b|em|div|span|br|a|img|table|tr|td|ul|ol|li|h[1-6]|"
                         "meta|script|style)[^>]*>|&[a-z]+;"),
          QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
      // The pattern needs an opening tag or a named entity: "<p class='x'>" matches, but a lone
      // "</a>" or "&#160;" does not.
      return pattern.match(trimmed).hasMatch();
    }
    // Plain substrings, some left open at the end so that attributes may follow. "<p>" is closed,
    // so "<p class='x'>" is not found by it, unlike in the expression above.
    static const char* const fragments[] = {
        "<p>",   "<i>",  "<b>",   "<em>", "<body>", "<style=", "<h",     "<br",
        "<html", "<div", "<span", "<a ",  "</a>",   "<img ",   "&nbsp;", "&lt;",
        "&gt;",  "<ul>", "<ol>",  "<li>", "<table", "<tr>",    "<td>"};
    // The fragments are lower-case and contains() heeds letter case, so the text is lowered first.
    const QString lower = trimmed.toLower();
    for (const char* f : fragments)
      if (lower.contains(QLatin1String(f))) return true;
    return false;
  });
}

}  // namespace RtrnBoolString
