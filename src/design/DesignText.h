#pragma once
// The design text: the design dictionary as one flat JSON object. One writer
// makes every design file, snapshot, revert point and Desktop copy, so the
// same dictionary always gives the same text:
//
//   {
//       "Name": "Kayak",
//       "Length": 5000,
//       "CP_HullBowX": 16.5
//   }
//
// four-blank indent, LF line ends, no trailing LF, UTF-8 without a byte-order
// mark, an integer without a point, a whole double with ".0", texts with JSON
// escapes (a line end inside the note stays on its member's line).
#include <QString>
#include <QStringList>
#include <cstdint>

#include "design/DesignDict.h"

namespace DesignText {

// Largest text accepted as a design. A design of 58 members is about 2 KB;
// anything near this size is no design and is refused before it is parsed.
inline constexpr std::int64_t kMaxDesignBytes = 1024 * 1024;

// The pretty text. A double that is NaN or infinite cannot be written as JSON
// (it would not read back): throws InvalidArgumentException.
QString pretty(const DesignDict& kd);
// The same dictionary without any white space.
QString compact(const DesignDict& kd);

struct ReadResult {
  bool ok = false;
  DesignDict dict;  // empty unless ok
  QString error;    // what is wrong, for the user, unless ok
  QStringList duplicateKeys;  // keys named more than once, in the order first repeated
};

// Reads one flat JSON object whose values are numbers and strings only.
// Members keep the text's order; a number without point or exponent becomes an
// int64, any other number a double, so kinds survive a round trip. Refused,
// with a message: text that is not JSON, anything but an object at the top,
// nested objects, arrays, true/false/null, an integer outside int64, text
// larger than kMaxDesignBytes. A member given twice keeps its first place and
// its last value, and is listed in duplicateKeys.
ReadResult read(const QString& text);

}  // namespace DesignText

namespace CM {

// True when the text begins as a design text does: the 13 characters
// "{\n    \"Name\":" of the pretty form or the 8 characters "{\"Name\":" of
// the compact form, letter case ignored; nothing is skipped before "{", not
// even a byte-order mark.
bool IsJSON_Design(const QString& text);

}  // namespace CM
