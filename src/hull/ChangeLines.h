#pragma once
// What a value change reads like in a message to the designer: each line
// shows what differs, never two sides that read the same, and is never
// wider than a message box can show.
//
// A short value is shown whole on both sides ("Leave: 4967 → 4817"). A long
// one is shown from just before its first difference, each side to just
// after its last difference or for about kWhole characters, whichever comes
// first; it is cut only between its pieces (the numbers of a point list, the
// words of a text), at the same places on both sides where they share text,
// with an ellipsis for each part left out. The first difference is always
// shown, so the sides never read the same. A long value with none on the
// other side shows its start. The deck is shown point by point: each point
// that went, moved or came on a line of its own, in centimetres as the
// profile's deck list shows it, the first kDeckLinesNamed of them named and
// the rest counted by kind.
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

// "key: before → now", each side the part of the value that differs, about
// kWhole characters at most unless one piece is longer; a missing value
// reads "missing".
QString Value(const QString& key, const KDValue* before, const KDValue* now);

// One line per deck point that went, moved or came between two deck texts
// ("x,y,x,y…"), each beginning "key: ", in order along the hull: "deck
// point at 498 cm, 20 cm high: dropped, past the stern", "deck point at 498
// cm: 20 → 22 cm high", "deck point at 174 cm, 36 cm high: moved to 175 cm,
// 36 cm high", "deck point at 250 cm, 30 cm high: added".
//
// The points are paired at the least cost, in order along both lists: a
// point before left unpaired (dropped) costs kPairedWithin + 1, two points
// paired their distance along the hull, which only points within
// kPairedWithin of each other may be, and a point now left unpaired (added)
// more than all of those together, since no rule but the default deck's
// standing in adds a point: the pairing names the fewest points added, and
// among those pairings the cheapest. So a cluster spread out to the spacing,
// a few points shifted along the hull, or a long run the spacing pushed
// along, read as moves, never as points dropped and added. Both lists are
// taken to be in order along the hull,
// and the pairing looks only kPairedWithin along it from each point, so its
// cost grows with the points rather than their square (lists out of order
// still read as valid lines, paired at more than the least cost).
// length (mm) tells a point dropped past the stern, which is never paired.
//
// Where the deck now is the default deck standing in for points none of
// which was kept, the dropped points are named and the last line ends "; the
// default deck stands in" (no point of the default is "added"). The default
// is standIn when given (the default as the deck's rule leaves it for the
// design), else DesignRanges::DefaultDeck(length).
//
// Past kDeckLinesNamed lines, one more line counts the rest by kind, the
// largest count first and equal counts in the order moved, lifted, dropped,
// added: "key: and 1 more deck point: 1 lifted", "key: and 3 more deck
// points: 2 lifted, 1 moved". Falls back to Value when either text is no
// list of number pairs, or when the points are the same but the texts are
// not.
QStringList Deck(const QString& key, const KDValue* before, const KDValue* now, std::int64_t length,
                 const KDValue* standIn = nullptr);

// The most point lines Deck names; a dense deck's change would make a
// message taller than any screen.
inline constexpr qsizetype kDeckLinesNamed = 12;

// A deck point moved at most this far along the hull (mm) is the same point.
inline constexpr double kPairedWithin = 100.0;

}  // namespace ChangeLines
