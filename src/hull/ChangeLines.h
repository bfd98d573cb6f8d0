#pragma once
// What a value change reads like in a message to the designer: each line
// shows what differs, whole, and never two sides that read the same.
//
// A short value is shown whole on both sides ("Leave: 4967 → 4817"). A long
// one is shown from just before its first difference to just after its
// last, cut only between its pieces (the numbers of a point list, the words
// of a text) and at the same places on both sides, with an ellipsis where a
// common part was left out; a long value with none on the other side shows
// its start. The deck is shown point by point: each point that went, moved
// or came on a line of its own, in centimetres as the profile's deck list
// shows it, the first kDeckLinesNamed of them named and the rest counted.
//
// Units as stored in the design: deck points in whole mm from the bow and
// mm above the waterline.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/DesignDict.h"

namespace ChangeLines {

// The numbers of a point list ("x,y,x,y…"), for reading or comparing two
// lists whatever their spacing; nothing when the value is no text or a piece
// is no finite number.
std::optional<std::vector<double>> DeckNumbers(const KDValue* v);

// The longest text shown whole.
inline constexpr qsizetype kWhole = 60;

// "key: before → now", each side the part of the value that differs; a
// missing value reads "missing".
QString Value(const QString& key, const KDValue* before, const KDValue* now);

// One line per deck point that went, moved or came between two deck texts
// ("x,y,x,y…"), each beginning "key: ": "deck point at 498 cm, 20 cm high:
// dropped, past the stern", "deck point at 498 cm: 20 → 22 cm high",
// "deck point at 174 cm, 36 cm high: moved to 175 cm, 36 cm high", "deck
// point at 250 cm, 30 cm high: added". The points are paired in one walk
// along both lists (both in order along the hull): a point moved no more
// than kPairedWithin along the hull is the same point, unless the next point
// of either list lies nearer its partner. length (mm) tells a point dropped
// past the stern, which is never paired. Where the deck now is the default
// deck for the length, standing in for points none of which was kept, the
// dropped points are named and the last line ends "; the default deck
// stands in" (no point of the default is "added"). Past kDeckLinesNamed
// lines, one more line counts the rest: "key: and N more deck points moved,
// lifted, dropped or added". Falls back to Value when either text is no list
// of number pairs, or when the points are the same but the texts are not.
QStringList Deck(const QString& key, const KDValue* before, const KDValue* now, std::int64_t length);

// The most point lines Deck names; a dense deck's change would make a
// message taller than any screen.
inline constexpr qsizetype kDeckLinesNamed = 12;

// A deck point moved at most this far along the hull (mm) is the same point.
inline constexpr double kPairedWithin = 100.0;

}  // namespace ChangeLines
