#include "hull/ChangeLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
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
  enum Kind { Moved, Lifted, Dropped, Added } kind;
  size_t before = 0, now = 0;
};

// The default deck stands in only where the opening check found no point to
// keep: the deck now is the default (standIn, else the range table's for the
// length), and no point of the deck before is in it as it was.
bool defaultStandsIn(const std::vector<Point>& before, const std::vector<Point>& nowPts, std::int64_t length,
                     const KDValue* standIn) {
  if (before.empty()) return false;
  std::optional<std::vector<double>> fallback;
  if (standIn) {
    fallback = DeckNumbers(standIn);
  } else if (DesignRanges::kLength.contains(length)) {
    const KDValue v(DesignRanges::DefaultDeck(length));
    fallback = DeckNumbers(&v);
  }
  if (!fallback || fallback->size() != 2 * nowPts.size()) return false;
  for (size_t k = 0; k < nowPts.size(); ++k)
    if ((*fallback)[2 * k] != nowPts[k].x || (*fallback)[2 * k + 1] != nowPts[k].y) return false;
  // Both in order along the hull: one walk finds a point kept.
  size_t j = 0;
  for (const Point& p : before) {
    while (j < nowPts.size() && nowPts[j].x < p.x) ++j;
    for (size_t k = j; k < nowPts.size() && nowPts[k].x == p.x; ++k)
      if (nowPts[k].y == p.y) return false;
  }
  return true;
}

// The cells the pairing may fill, at most: a deck of a few thousand points
// needs a few per cent of it; a list read from a file that is far denser
// gets narrower bands rather than more memory.
constexpr size_t kBandCells = size_t(1) << 22;

// The least-cost pairing of two decks in order along the hull (see Deck):
// the pairs (before, now), in order.
//
// D(i, j), the least cost of the points from i on before and from j on now,
// is filled row by row from the end, each row i only over a band of columns
// [lo(i), hi(i)] holding every point now that point i may pair with; both
// ends only grow with i. Outside the bands no point pairs, so a cell left of
// row i's band costs its band's first cell plus one point added a column,
// and a cell right of it one point dropped more than the cell below; only
// the cell just right of a band is ever read. Each cell keeps its choice for
// the walk back: a pair where it costs no more than leaving either point
// over, else the point before left over where that costs no more. A list out
// of order, or one denser than the band's width allows, is paired within the
// bands: never wrongly, only at more than the least cost.
std::vector<std::pair<size_t, size_t>> leastCostPairs(const std::vector<Point>& a,
                                                      const std::vector<Point>& b, double stern) {
  const size_t n = a.size(), m = b.size();
  // A point before left over is dropped; a point now left over was added,
  // which no rule but the default deck's standing in does: it costs more
  // than every pair and drop together could (each point before costs at
  // most `dropped`), so the pairing names the fewest points added.
  const double dropped = kPairedWithin + 1.0;
  const double added = dropped * double(n + 1);
  const auto pairable = [&](size_t i, size_t j) {
    return a[i].x < stern && b[j].x < stern && std::fabs(a[i].x - b[j].x) <= kPairedWithin;
  };

  const size_t width = std::max<size_t>(2, kBandCells / (n + 1));
  std::vector<size_t> lo(n), hi(n), start(n + 1, 0);
  for (size_t i = 0, l = 0, h = 0; i < n; ++i) {
    while (l < m && b[l].x < a[i].x - kPairedWithin) ++l;
    h = std::max(h, l);
    while (h < m && b[h].x <= a[i].x + kPairedWithin) ++h;
    lo[i] = l;
    hi[i] = std::min(h, l + width);
    start[i + 1] = start[i] + (hi[i] - lo[i] + 1);
  }
  enum Choice : unsigned char { Pair, Drop, Add };
  std::vector<unsigned char> choice(start[n]);

  // Row i + 1 as the row above reads it: its band's costs and the cost just
  // right of its band.
  std::vector<double> below, row;
  double belowRight = 0.0;
  const auto costBelow = [&](size_t i, size_t j) {  // D(i + 1, j), j <= hi(i + 1) + 1
    if (i + 1 == n) return added * double(m - j);
    if (j < lo[i + 1]) return added * double(lo[i + 1] - j) + below[0];
    if (j > hi[i + 1]) return belowRight;
    return below[j - lo[i + 1]];
  };
  for (size_t i = n; i-- > 0;) {
    const size_t l = lo[i], h = hi[i];
    const double right = h < m ? dropped + costBelow(i, h + 1) : 0.0;
    row.assign(h - l + 1, 0.0);
    for (size_t j = h + 1; j-- > l;) {
      const double drop = dropped + costBelow(i, j);
      double best = drop;
      Choice c = Drop;
      if (j < m) {
        const double add = added + (j + 1 <= h ? row[j + 1 - l] : right);
        if (add < best) best = add, c = Add;
        if (pairable(i, j)) {
          const double pair = std::fabs(a[i].x - b[j].x) + costBelow(i, j + 1);
          if (pair <= best) best = pair, c = Pair;
        }
      }
      row[j - l] = best;
      choice[start[i] + (j - l)] = c;
    }
    std::swap(below, row);
    belowRight = right;
  }

  std::vector<std::pair<size_t, size_t>> pairs;
  for (size_t i = 0, j = 0; i < n && j < m;) {
    if (j < lo[i]) {
      ++j;  // pairs with no point from i on
    } else if (j > hi[i]) {
      ++i;  // pairs with no point from j on
    } else {
      switch (choice[start[i] + (j - lo[i])]) {
        case Pair:
          pairs.emplace_back(i++, j++);
          break;
        case Drop:
          ++i;
          break;
        case Add:
          ++j;
          break;
      }
    }
  }
  return pairs;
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
  // The cuts around the difference lie inside these shared parts, at the
  // same place on both sides; a side too long for a line is cut further in,
  // but never before its first character that differs, so the parts shown
  // differ exactly when the values do.
  const qsizetype shorter = std::min(a.size(), b.size());
  qsizetype shared = 0;
  while (shared < shorter && a[shared] == b[shared]) ++shared;
  qsizetype tail = 0;
  while (tail < shorter - shared && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;

  // The start: a difference that begins inside a piece takes the whole
  // piece; then one shared piece shows where it lies, with the separators
  // before it.
  qsizetype differs = shared;
  if (splitsPiece(a, differs) || splitsPiece(b, differs))
    while (differs > 0 && !isSeparator(a[differs - 1])) --differs;
  qsizetype from = differs;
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

  // The least a side can show: through the first character that differs,
  // the rest of its piece and the separators after it.
  const auto least = [&](const QString& text) {
    const qsizetype end = text.size() - tail;
    qsizetype i = std::min(shared + 1, end);
    while (i < end && !isSeparator(text[i - 1]) && !isSeparator(text[i])) ++i;
    while (i < end && isSeparator(text[i])) ++i;
    return i;
  };
  // A shared piece before the difference too long to show with it is left
  // out on both sides.
  if (std::max(least(a), least(b)) - from > kWhole) from = differs;

  // Each side up to about kWhole characters, cut before a piece; never
  // before its least, however long that is.
  const auto shown = [&](const QString& text, const KDValue* v) {
    const qsizetype end = text.size() - tail;
    qsizetype cut = end;
    if (end - from > kWhole) {
      cut = least(text);
      for (qsizetype i = cut; i < end;) {
        while (i < end && !isSeparator(text[i])) ++i;
        while (i < end && isSeparator(text[i])) ++i;
        if (i - from > kWhole) break;
        cut = i;
      }
    }
    return quoted(v, (from > 0 ? kEllipsis : QString()) + text.mid(from, cut - from) +
                         (cut < text.size() ? kEllipsis : QString()));
  };
  return head + shown(a, before) + kArrow + shown(b, now);
}

QStringList Deck(const QString& key, const KDValue* before, const KDValue* now, std::int64_t length,
                 const KDValue* standIn) {
  const auto a = pointsOf(before), b = pointsOf(now);
  if (!a || !b) return {Value(key, before, now)};
  const size_t n = a->size(), m = b->size();
  const double stern = double(length);
  std::vector<DeckChange> changes;
  const bool standsIn = defaultStandsIn(*a, *b, length, standIn);
  if (standsIn) {
    for (size_t i = 0; i < n; ++i) changes.push_back({DeckChange::Dropped, i, 0});
  } else {
    // The points left over between two pairs, in order along the hull.
    size_t i = 0, j = 0;
    const auto leftOver = [&](size_t toI, size_t toJ) {
      while (i < toI || j < toJ) {
        if (j == toJ || (i < toI && (*a)[i].x <= (*b)[j].x))
          changes.push_back({DeckChange::Dropped, i++, 0});
        else
          changes.push_back({DeckChange::Added, 0, j++});
      }
    };
    for (const auto& [pi, pj] : leastCostPairs(*a, *b, stern)) {
      leftOver(pi, pj);
      const Point& pa = (*a)[pi];
      const Point& pb = (*b)[pj];
      if (pa.x != pb.x)
        changes.push_back({DeckChange::Moved, pi, pj});
      else if (pa.y != pb.y)
        changes.push_back({DeckChange::Lifted, pi, pj});
      i = pi + 1, j = pj + 1;
    }
    leftOver(n, m);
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
  if (changes.size() > named) {
    // The kinds counted, the largest count first; equal counts in the order
    // of DeckChange::Kind.
    std::array<size_t, 4> count{};
    for (size_t k = named; k < changes.size(); ++k) ++count[changes[k].kind];
    std::array<int, 4> kinds{DeckChange::Moved, DeckChange::Lifted, DeckChange::Dropped, DeckChange::Added};
    std::stable_sort(kinds.begin(), kinds.end(), [&](int x, int y) { return count[x] > count[y]; });
    static const char* const kName[] = {"moved", "lifted", "dropped", "added"};
    QStringList counted;
    for (int kind : kinds)
      if (count[kind] > 0)
        counted << QString::number(count[kind]) + QLatin1Char(' ') + QLatin1String(kName[kind]);
    const size_t rest = changes.size() - named;
    out << key + QStringLiteral(": and ") + QString::number(rest) +
               (rest == 1 ? QStringLiteral(" more deck point: ") : QStringLiteral(" more deck points: ")) +
               counted.join(QStringLiteral(", "));
  }
  if (standsIn) out.last() += QStringLiteral("; the default deck stands in");
  return out;
}

}  // namespace ChangeLines
