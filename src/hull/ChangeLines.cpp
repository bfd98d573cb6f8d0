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

// The pieces of a text (its numbers or words), as [begin, end) spans.
struct Span {
  qsizetype begin, end;
};
std::vector<Span> piecesOf(const QString& text) {
  std::vector<Span> out;
  qsizetype i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSeparator(text[i])) ++i;
    const qsizetype begin = i;
    while (i < text.size() && !isSeparator(text[i])) ++i;
    if (i > begin) out.push_back({begin, i});
  }
  return out;
}

struct Side {
  QString text;
  std::vector<Span> pieces;
  QString piece(size_t k) const { return text.mid(pieces[k].begin, pieces[k].end - pieces[k].begin); }
};

// Pieces first to last (exclusive) of a side, with the separators between
// them, an ellipsis for each end left out, and no more than kWhole
// characters past the piece `keep` (which is always shown whole).
QString partOf(const Side& s, size_t first, size_t last, size_t keep) {
  if (s.pieces.empty()) return s.text;
  const size_t n = s.pieces.size();
  first = std::min(first, n);
  last = std::clamp(last, std::min(first + 1, n), n);
  const qsizetype from = first > 0 ? s.pieces[first - 1].end : 0;
  size_t through = last;
  while (through > keep + 1 && through > first + 1 &&
         s.pieces[through - 1].end - s.pieces[first].begin > kWhole)
    --through;
  const bool cutAtEnd = through < n;
  const qsizetype to = cutAtEnd ? s.pieces[through].begin : s.text.size();
  return (first > 0 ? kEllipsis : QString()) + s.text.mid(from, to - from) +
         (cutAtEnd ? kEllipsis : QString());
}

// Millimetres in centimetres, as the profile's deck list shows them.
QString cm(double mm) { return ProfileDeckEdit::CentimetreText(mm); }

QString quoted(const KDValue* v, const QString& part) {
  return v && v->isText() ? QLatin1Char('"') + part + QLatin1Char('"') : part;
}

// A deck text's points; nothing when it is no list of number pairs.
std::optional<std::vector<Point>> pointsOf(const KDValue* v) {
  const auto numbers = DeckNumbers(v);
  if (!numbers || numbers->size() % 2 != 0) return std::nullopt;
  std::vector<Point> out;
  for (size_t i = 0; i + 1 < numbers->size(); i += 2) out.push_back({(*numbers)[i], (*numbers)[i + 1]});
  return out;
}

}  // namespace

std::optional<std::vector<double>> DeckNumbers(const KDValue* v) {
  if (!v || !v->isText()) return std::nullopt;
  std::vector<double> out;
  const QString text = v->toText();
  if (text.trimmed().isEmpty()) return out;
  for (const QString& piece : text.split(QLatin1Char(','))) {
    bool ok = false;
    const double d = piece.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    out.push_back(d);
  }
  return out;
}

QString Value(const QString& key, const KDValue* before, const KDValue* now) {
  const QString head = key + QStringLiteral(": ");
  if (!before || !now) return head + DesignRanges::Shown(before) + kArrow + DesignRanges::Shown(now);
  const Side a{before->toText(), piecesOf(before->toText())};
  const Side b{now->toText(), piecesOf(now->toText())};
  if (a.text.size() <= kWhole && b.text.size() <= kWhole)
    return head + quoted(before, a.text) + kArrow + quoted(now, b.text);
  // The pieces both sides share at the start and at the end.
  const size_t na = a.pieces.size(), nb = b.pieces.size();
  size_t p = 0;
  while (p < na && p < nb && a.piece(p) == b.piece(p)) ++p;
  size_t q = 0;
  while (q < na - p && q < nb - p && a.piece(na - 1 - q) == b.piece(nb - 1 - q)) ++q;
  if (p == na && p == nb) {
    // The same pieces, apart in their separators only: both whole, cut
    // between pieces.
    return head + quoted(before, partOf(a, 0, na, 0)) + kArrow + quoted(now, partOf(b, 0, nb, 0));
  }
  // One shared piece either side of the difference shows where it lies.
  const size_t first = p > 0 ? p - 1 : 0;
  const auto shown = [&](const Side& s, const KDValue* v) {
    const size_t n = s.pieces.size();
    const size_t last = std::min(n, n - q + 1);
    return quoted(v, partOf(s, first, last, std::min(p, n > 0 ? n - 1 : 0)));
  };
  return head + shown(a, before) + kArrow + shown(b, now);
}

QStringList Deck(const QString& key, const KDValue* before, const KDValue* now, std::int64_t length) {
  const auto a = pointsOf(before), b = pointsOf(now);
  if (!a || !b) return {Value(key, before, now)};
  // Pairs the two lists in order at the least cost: a point left out of
  // either costs 1, two points paired their distance along the hull over
  // just more than kPairedWithin (so pairing beats a drop and an add).
  const size_t n = a->size(), m = b->size();
  std::vector<std::vector<double>> cost(n + 1, std::vector<double>(m + 1, 0.0));
  for (size_t i = n + 1; i-- > 0;)
    for (size_t j = m + 1; j-- > 0;) {
      if (i == n && j == m) continue;
      double best = 1e300;
      if (i < n) best = std::min(best, 1.0 + cost[i + 1][j]);
      if (j < m) best = std::min(best, 1.0 + cost[i][j + 1]);
      if (i < n && j < m) {
        const double dx = std::fabs((*a)[i].x - (*b)[j].x);
        if (dx <= kPairedWithin) best = std::min(best, dx / (kPairedWithin + 1.0) + cost[i + 1][j + 1]);
      }
      cost[i][j] = best;
    }
  QStringList out;
  const QString head = key + QStringLiteral(": deck point at ");
  const auto at = [](const Point& pt) {
    return cm(pt.x) + QStringLiteral(" cm, ") + cm(pt.y) + QStringLiteral(" cm high");
  };
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m) {
      const Point& pa = (*a)[i];
      const Point& pb = (*b)[j];
      const double dx = std::fabs(pa.x - pb.x);
      if (dx <= kPairedWithin && cost[i][j] == dx / (kPairedWithin + 1.0) + cost[i + 1][j + 1]) {
        if (pa.x == pb.x && pa.y != pb.y)
          out << head + cm(pa.x) + QStringLiteral(" cm: ") + cm(pa.y) + kArrow + cm(pb.y) +
                     QStringLiteral(" cm high");
        else if (pa.x != pb.x)
          out << head + at(pa) + QStringLiteral(": moved to ") + at(pb);
        ++i, ++j;
        continue;
      }
    }
    if (i < n && cost[i][j] == 1.0 + cost[i + 1][j]) {
      const Point& pa = (*a)[i];
      const QString why = pa.x >= double(length) ? QStringLiteral(", past the stern")
                          : pa.x > double(length - DesignRanges::kDeckPointSpacing)
                              ? QStringLiteral(", at the stern")
                          : pa.x < double(DesignRanges::kDeckPointSpacing) ? QStringLiteral(", at the bow")
                                                                           : QString();
      out << head + at(pa) + QStringLiteral(": dropped") + why;
      ++i;
      continue;
    }
    out << head + at((*b)[j]) + QStringLiteral(": added");
    ++j;
  }
  if (out.isEmpty()) out << Value(key, before, now);
  return out;
}

}  // namespace ChangeLines
