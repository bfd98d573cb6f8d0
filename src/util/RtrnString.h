#pragma once
// Text shaping: file-name text, path splitting, character filters, cuts, the
// two-digit counter at the end of a name, shortened lists and the short text
// of a value of any kind. Lengths, positions and limits count characters
// (Unicode code points), never bytes. Arguments are never changed.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

namespace RtrnString {

// ":", "/" and blanks become "_"; the result is cut to min(maxLength, 255)
// characters. A cut that would drop a short extension (".txt", ".csv")
// shortens the stem instead and keeps the extension.
QString rsCorrectFileName(const QString& name, std::int64_t maxLength);
// The same rule under its own name (its failure report carries this name).
QString CorrectFileName(const QString& name, std::int64_t maxLength);
// The last "/"-separated component ('Desktop/Exports/' gives '').
QString rsOnlyFileName(const QString& path);
// The path without its last component ('/hull.txt' gives '').
QString rsParentFolderPath(const QString& path);
// The text before the first period, or the name unchanged without one.
QString RemoveExtention(const QString& name);
// ASCII letters, digits and "_" (and "." when keepOnePeriod and the name holds
// exactly one), trimmed; "DefaultFileName" when nothing is left; cut to the
// limit clamped to 1..255, keeping a kept extension.
QString ConventionalFileName(const QString& name, std::int64_t maxLength, bool keepOnePeriod);

// Keeps ASCII letters, digits and the characters of otherAccepted; trims
// before and after. Long inputs are refused with a message and come back
// trimmed but unfiltered.
QString rsOnlyAlphanumeric(const QString& text, const QString& otherAccepted);
// Keeps ASCII letters and the characters of otherAccepted; trims before only
// when otherAccepted holds no blank, tab or line feed, never after.
QString OnlyAlphabetic(const QString& text, const QString& otherAccepted);
// Keeps printable ASCII (32-126) unless listed in toRemove (exact case), and
// any other character only when listed in toKeep and not in toRemove.
QString ASCII_Printable(const QString& text, const QString& toRemove, const QString& toKeep);
// The text without its first / last count characters (count <= 0: unchanged).
QString CutLeftCharacters(const QString& text, std::int64_t count);
QString CutRightCharacters(const QString& text, std::int64_t count);
// 'Hull_07' -> 'Hull_08', 'Hull_99' -> 'Hull_00'; a text shorter than two
// characters or not ending in two digits gives a message and "".
QString IncrementEnding2Digit(const QString& text);
// Items joined with ", ", the middle left out as ", …, " when the list is
// longer than the limit (count of items, or of characters).
QString ListWithEllipse(const QStringList& items, std::int64_t limit, bool byCharacters);
// Short text of a value: integers in digits, "True"/"False", a double that is
// whole within 10 units in the last place as its whole number, other doubles
// in the shortest text that reads back the same, anything else as QVariant
// converts it.
QString VariantStringNice(const QVariant& value);

}  // namespace RtrnString
