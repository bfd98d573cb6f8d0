#pragma once
// Yes-or-no tests on text. None changes its argument; a caught failure answers
// false. A character is one Unicode code point.
#include <QString>

namespace RtrnBoolString {

// Every character is an ASCII digit, "-" or "." (the empty text passes); the
// text need not be a well-formed number.
bool IsNumberString(const QString& text);
// Not empty, and every character is an ASCII lower-case letter a-z.
bool IsLowercase(const QString& text);
// The first character is an ASCII letter or digit, or occurs in otherAccepted
// (compared without regard to letter case). False for the empty text.
bool IsCharAlphanumeric(const QString& text, const QString& otherAccepted);
// As IsCharAlphanumeric without the digits.
bool IsCharAlphabetic(const QString& text, const QString& otherAccepted);
// Prefix and suffix tests; letter case counts.
bool DoesStringStartWith(const QString& text, const QString& start);
bool DoesStringEndWith(const QString& text, const QString& ending);
// Whether a help body is to be shown as HTML (see the .cpp for both ways).
bool IsHTML(const QString& text, bool useRegularExpression);

}  // namespace RtrnBoolString
