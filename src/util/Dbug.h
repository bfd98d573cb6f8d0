#pragma once
// The developer's in-memory logs. The digest is a log of time-stamped lines
// that computations append as they go; the data text is a log of labelled
// value rows that DataToDisk writes to a file on the Desktop. Every operation
// returns normally and reports its own failures.
//
// Both texts are bounded: once one outgrows its limit, its oldest whole lines
// are dropped, so a long session never grows memory without end.
#include <QList>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace Dbug {

// A pair of values, rendered as "Pair: Left|Right", Left, Right.
using Pair = std::pair<QVariant, QVariant>;

// Character limits of the two texts.
inline constexpr qsizetype kDigestLimit = qsizetype(1) << 20;
inline constexpr qsizetype kDataLimit = qsizetype(4) << 20;

// "•", the time of day (HHmmss_fff), a tab, the message and a line end; an
// empty message or exactly "•" appends a line end alone.
void DigestAdd(const QString& message);
// One digest line: separator, lead, separator, first label, separator, second
// label, separator and the two values, blanks trimmed from both ends.
void DigestTwoValues(const QString& label1, const QString& label2, const QVariant& value1,
                     const QVariant& value2, const QString& lead, const QString& separator);
// Kept for its callers (the stage windows' quit buttons); the digest stays in
// memory and nothing is written.
void DigestToDisk(const QString& text);
// Writes the data text whole to "<style-7 stamp><name>.txt" on the Desktop
// (the name trimmed, "DebugData" when empty; the file writer's naming rules)
// and empties it. When the file cannot be written the data text is kept for
// a later try.
void DataToDisk(const QString& exportName);

// A labelled row of the data text: stamp (style 15), label, value text.
// "EndOfLine", "" or " " as label appends a line end; a null value appends
// the label alone.
void DataAdd(const QString& label, const QVariant& value = QVariant());
// The same row on the digest (blank or "EndOfLine" labels, trimmed, append a
// line end).
void DigestAdd1(const QString& label, const QVariant& value = QVariant());
// Two labelled values on one digest line; see the .cpp for the placeholders.
void DigestAdd2(const QString& label1, const QString& label2, const QVariant& value1,
                const QVariant& value2 = QVariant());
// One DigestAdd1 line per point, labelled "<label>(<index>)".
void DigestAddPointArray(const QList<QPointF>& points, const QString& label);
template <typename P>
void DigestAddPointArray(const std::vector<P>& points, const QString& label) {
  QList<QPointF> qpoints;
  qpoints.reserve(qsizetype(points.size()));
  for (const P& p : points) qpoints.append(QPointF(p.x, p.y));
  DigestAddPointArray(qpoints, label);
}
// Text of a nil, integer, double, text or Boolean value; other kinds give a
// message and "".
QString ToStringBasicTypes(const QVariant& value);

// The two texts as they stand.
QString debugDigest();
QString debugData();

// How a colour value is described ("FF9300 ..."); the colour tables install
// their description. Returns the previous describer.
using ColorDescriber = std::function<QString(const QVariant& colour)>;
ColorDescriber setColorDescriber(ColorDescriber describer);

// Empties both texts and forgets which unexpected kinds were shown (tests).
void ResetForTests();

}  // namespace Dbug
