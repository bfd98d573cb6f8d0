#include "hull/ChangeLines.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "design/DesignRanges.h"
#include "hull/ProfileDeckEdit.h"
#include "util/Point.h"

namespace ChangeLines {

namespace {

const QString kArrow = QStringLiteral(" \u2192 ");
const QString kEllipsis = QString(QChar(0x2026));

bool isSeparator(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char(';') || c.isSpace(); }

// Whether a cut at `at` would split a piece (a number or a word) of text.
bool splitsPiece(const QString& text, qsizetype at) {
  return at > 0 && at < text.size() && !isSeparator(text[at - 1]) && !isSeparator(text[at]);
}

QString quoted(const KDValue* v, const QString& part) {
  return v && v->isText() ? QLatin1Char('"') + part + QLatin1Char('"') : part;
}

// A value with nothing on the other side to compare it with: whole when
// short, else its start up to the last whole piece within kWhole characters
// (the first piece whole, however long).
QString alone(const KDValue* v) {
  if (!v) return QStringLiteral("missing");
  const QString text = v->toText();
  if (text.size() <= kWhole) return quoted(v, text);
  qsizetype cut = 0;  // where the piece after the last one shown begins
  qsizetype i = 0;
  while (i < text.size() && isSeparator(text[i])) ++i;
  while (i < text.size()) {
    qsizetype end = i;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    if (cut > 0 && end > kWhole) break;
    i = end;
    while (i < text.size() && isSeparator(text[i])) ++i;
    cut = i;
  }
  if (cut >= text.size()) return quoted(v, text);
  return quoted(v, text.left(cut) + kEllipsis);
}

// A piece of a point list as a finite number, as QString::toDouble reads
// it. A dense deck holds thousands of whole numbers: those are read here
// directly, the rest by Qt.
std::optional<double> numberOf(QStringView piece) {
  qsizetype i = 0;
  const bool negative = !piece.isEmpty() && piece[0] == QLatin1Char('-');
  if (negative || (!piece.isEmpty() && piece[0] == QLatin1Char('+'))) ++i;
  const qsizetype digits = piece.size() - i;
  if (digits > 0 && digits <= 15) {
    std::int64_t whole = 0;
    for (; i < piece.size(); ++i) {
      const char16_t c = piece[i].unicode();
      if (c < u'0' || c > u'9') break;
      whole = whole * 10 + (c - u'0');
    }
    if (i == piece.size()) return negative ? -double(whole) : double(whole);
  }
  bool ok = false;
  const double d = piece.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Millimetres in centimetres, as the profile's deck list shows them.
QString cm(double mm) { return ProfileDeckEdit::CentimetreText(mm); }

// A deck text's points; nothing when it is no list of number pairs.
std::optional<std::vector<Point>> pointsOf(const KDValue* v) {
  const auto numbers = DeckNumbers(v);
  if (!numbers || numbers->size() % 2 != 0) return std::nullopt;
  std::vector<Point> out;
  out.reserve(numbers->size() / 2);
  for (size_t i = 0; i + 1 < numbers->size(); i += 2) out.push_back({(*numbers)[i], (*numbers)[i + 1]});
  return out;
}

// One point's change between two decks: indices into the lists before and now.
struct DeckChange {
  enum Kind { Lifted, Moved, Dropped, Added } kind;
  size_t before = 0, now = 0;
};

// The default deck stands in only where the opening check found no point to
// keep: the deck now is the default for the length, and no point of the deck
// before is in it as it was.
bool defaultStandsIn(const std::vector<Point>& before, const KDValue* now, const std::vector<Point>& nowPts,
                     std::int64_t length) {
  if (before.empty() || !DesignRanges::kLength.contains(length)) return false;
  const KDValue fallback(DesignRanges::DefaultDeck(length));
  if (DeckNumbers(now) != DeckNumbers(&fallback)) return false;
  // Both in order along the hull: one walk finds a point kept.
  size_t j = 0;
  for (const Point& p : before) {
    while (j < nowPts.size() && nowPts[j].x < p.x) ++j;
    for (size_t k = j; k < nowPts.size() && nowPts[k].x == p.x; ++k)
      if (nowPts[k].y == p.y) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<double>> DeckNumbers(const KDValue* v) {
  if (!v || !v->isText()) return std::nullopt;
  std::vector<double> out;
  const QString text = v->toText();
  const QStringView all(text);
  if (all.trimmed().isEmpty()) return out;
  out.reserve(size_t(all.count(QLatin1Char(','))) + 1);
  qsizetype begin = 0;
  while (true) {
    const qsizetype comma = all.indexOf(QLatin1Char(','), begin);
    const QStringView piece = all.mid(begin, comma < 0 ? -1 : comma - begin).trimmed();
    const std::optional<double> d = numberOf(piece);
    if (!d) return std::nullopt;
    out.push_back(*d);
    if (comma < 0) return out;
    begin = comma + 1;
  }
}

QString Value(const QString& key, const KDValue* before, const KDValue* now) {
  const QString head = key + QStringLiteral(": ");
  if (!before || !now) return head + alone(before) + kArrow + alone(now);
  const QString a = before->toText(), b = now->toText();
  if (a.size() <= kWhole && b.size() <= kWhole) return head + quoted(before, a) + kArrow + quoted(now, b);
  // The characters both share at the start and at the end (not overlapping).
  // Every cut below lies inside these shared parts, at the same place on both
  // sides, so the parts shown differ exactly when the values do.
  const qsizetype shorter = std::min(a.size(), b.size());
  qsizetype shared = 0;
  while (shared < shorter && a[shared] == b[shared]) ++shared;
  qsizetype tail = 0;
  while (tail < shorter - shared && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;

  // The start: a difference that begins inside a piece takes the whole
  // piece; then one shared piece shows where it lies, with the separators
  // before it.
  qsizetype from = shared;
  if (splitsPiece(a, from) || splitsPiece(b, from))
    while (from > 0 && !isSeparator(a[from - 1])) --from;
  while (from > 0 && isSeparator(a[from - 1])) --from;
  while (from > 0 && !isSeparator(a[from - 1])) --from;
  while (from > 0 && isSeparator(a[from - 1])) --from;

  // The end, the same way from the other side; `tail` counts the characters
  // left out after it, the same on both sides.
  const auto at = [&](qsizetype fromEnd) { return a[a.size() - fromEnd]; };
  if (splitsPiece(a, a.size() - tail) || splitsPiece(b, b.size() - tail))
    while (tail > 0 && !isSeparator(at(tail))) --tail;
  while (tail > 0 && isSeparator(at(tail))) --tail;
  while (tail > 0 && !isSeparator(at(tail))) --tail;
  while (tail > 0 && isSeparator(at(tail))) --tail;

  const auto shown = [&](const QString& text, const KDValue* v) {
    return quoted(v, (from > 0 ? kEllipsis : QString()) + text.mid(from, text.size() - tail - from) +
                         (tail > 0 ? kEllipsis : QString()));
  };
  return head + shown(a, before) + kArrow + shown(b, now);
}

QStringList Deck(const QString& key, const KDValue* before, const KDValue* now, std::int64_t length) {
  const auto a = pointsOf(before), b = pointsOf(now);
  if (!a || !b) return {Value(key, before, now)};
  const size_t n = a->size(), m = b->size();
  const double stern = double(length);
  std::vector<DeckChange> changes;
  const bool standsIn = defaultStandsIn(*a, now, *b, length);
  if (standsIn) {
    for (size_t i = 0; i < n; ++i) changes.push_back({DeckChange::Dropped, i, 0});
  } else {
    // One walk along both lists, both in order along the hull. A point at
    // or past the stern is gone with the hull it stood on, never moved.
    const auto apart = [&](size_t i, size_t j) { return std::fabs((*a)[i].x - (*b)[j].x); };
    const auto pairable = [&](size_t i, size_t j) {
      return (*a)[i].x < stern && (*b)[j].x < stern && apart(i, j) <= kPairedWithin;
    };
    size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && pairable(i, j)) {
        // A next point of either list nearer to this one's partner is the
        // partner's own: the point passed over went, or came.
        const double d = apart(i, j);
        if (i + 1 < n && pairable(i + 1, j) && apart(i + 1, j) < d) {
          changes.push_back({DeckChange::Dropped, i++, 0});
        } else if (j + 1 < m && pairable(i, j + 1) && apart(i, j + 1) < d) {
          changes.push_back({DeckChange::Added, 0, j++});
        } else {
          const Point& pa = (*a)[i];
          const Point& pb = (*b)[j];
          if (pa.x != pb.x)
            changes.push_back({DeckChange::Moved, i, j});
          else if (pa.y != pb.y)
            changes.push_back({DeckChange::Lifted, i, j});
          ++i, ++j;
        }
      } else if (j == m || (i < n && (*a)[i].x <= (*b)[j].x)) {
        changes.push_back({DeckChange::Dropped, i++, 0});
      } else {
        changes.push_back({DeckChange::Added, 0, j++});
      }
    }
  }
  if (changes.empty()) return {Value(key, before, now)};

  const QString head = key + QStringLiteral(": deck point at ");
  const auto point = [](const Point& pt) {
    return cm(pt.x) + QStringLiteral(" cm, ") + cm(pt.y) + QStringLiteral(" cm high");
  };
  const auto line = [&](const DeckChange& c) {
    switch (c.kind) {
      case DeckChange::Lifted: {
        const Point& pa = (*a)[c.before];
        return head + cm(pa.x) + QStringLiteral(" cm: ") + cm(pa.y) + kArrow + cm((*b)[c.now].y) +
               QStringLiteral(" cm high");
      }
      case DeckChange::Moved:
        return head + point((*a)[c.before]) + QStringLiteral(": moved to ") + point((*b)[c.now]);
      case DeckChange::Dropped: {
        const Point& pa = (*a)[c.before];
        const QString why = pa.x >= stern ? QStringLiteral(", past the stern")
                            : pa.x > stern - double(DesignRanges::kDeckPointSpacing)
                                ? QStringLiteral(", at the stern")
                            : pa.x < double(DesignRanges::kDeckPointSpacing) ? QStringLiteral(", at the bow")
                                                                             : QString();
        return head + point(pa) + QStringLiteral(": dropped") + why;
      }
      case DeckChange::Added:
        break;
    }
    return head + point((*b)[c.now]) + QStringLiteral(": added");
  };
  QStringList out;
  const size_t named = std::min(changes.size(), size_t(kDeckLinesNamed));
  for (size_t k = 0; k < named; ++k) out << line(changes[k]);
  if (changes.size() > named)
    out << key + QStringLiteral(": and ") + QString::number(changes.size() - named) +
               QStringLiteral(" more deck points moved, lifted, dropped or added");
  if (standsIn) out.last() += QStringLiteral("; the default deck stands in");
  return out;
}

}  // namespace ChangeLines
