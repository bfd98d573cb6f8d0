#include "hull/SliceStations.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "hull/HullKeys.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"
#include "util/Numeric.h"

namespace SliceStations {

namespace {

// Nodes closer than this on both axes are one node (mm).
constexpr double kSameNode = 0.001;

PolylineGPtr cloneOrEmpty(const PolylineGPtr& p) { return p ? p->Clone() : std::make_shared<PolylineG>(); }

PolylineGPtr deckOutline(const DesignDict& kd, std::int64_t type, std::int64_t p) {
  PolylineGPtr deck;
  switch (type) {
    case 0: {
      // Right half, seam first; the crown node is put exactly on the centre
      // plane, which the deck contours' level test relies on.
      deck = std::make_shared<PolylineG>();
      deck->apNuck = XSM::CreateDeckEllipseRtOnly(p);
      if (!deck->apNuck.empty()) deck->apNuck.back().x = Numeric::Round(deck->apNuck.back().x);
      break;
    }
    case 1:
      XSM::CalcDeckArchPoly(kd, p);
      deck = cloneOrEmpty(XSM::polyDeck);
      break;
    case 2:
      XSM::CalcDeckBezierPoly(kd, p);
      deck = cloneOrEmpty(XSM::polyDeck);
      break;
    default:  // 3: circle arc, already from the left seam to the right one
      if (!XSM::polyDeck) XSM::InitializeBezPolyData(1);
      XSM::polyDeck->apNuck = XSM::CalcDeckArcPoly(p, 21);
      deck = XSM::polyDeck->Clone();
      break;
  }
  // Every deck outline ends at the right seam point.
  if (type != 3) deck->ReversePoints();
  deck->DuplicateAdjacentRemove(kSameNode);
  return deck;
}

PolylineGPtr sideOutline(const DesignDict& kd, std::int64_t type, std::int64_t p) {
  switch (type) {
    case 0: XSM::CalcSideHollowBezPolyRight(kd, p); break;
    case 1: XSM::CalcSideStraightPolyRight(kd, p); break;
    case 2: XSM::CalcSideBezierPolyRight(kd, p); break;
    default: XSM::CalcSideSponsonBezPolyRight(kd, p); break;
  }
  PolylineGPtr side = cloneOrEmpty(XSM::polySide);
  side->DuplicateAdjacentRemove(kSameNode);
  if (!side->apNuck.empty()) side->apNuck.back().y = Numeric::Round(side->apNuck.back().y);
  return side;
}

PolylineGPtr underwaterOutline(const DesignDict& kd, std::int64_t p) {
  UWXS::Fill_acUWA(kd, p);
  XSM::CalcUW_Poly(p);
  const bool none = p < 0 || p >= std::int64_t(UWXS::acUWA.size()) || UWXS::acUWA[size_t(p)].bottomType == -1;
  // Whatever the builder still holds from an earlier station is not taken.
  if (none) return std::make_shared<PolylineG>();
  PolylineGPtr uw = cloneOrEmpty(XSM::polyUW);
  uw->DuplicateAdjacentRemove(kSameNode);
  return uw;
}

bool knownType(std::int64_t t) { return t >= 0 && t <= 3; }

}  // namespace

void Stations::Size(std::int64_t last) {
  const size_t n = last < 0 ? 0 : size_t(last + 1);
  polyLts.assign(n, nullptr);
  polyHalfDeck.assign(n, nullptr);
  polyHalfHull.assign(n, nullptr);
  iFromBow.assign(n, 0);
}

void Stations::Clear() { Size(-1); }

std::int64_t LastStationIndex(std::int64_t lengthMM) {
  return std::max<std::int64_t>(-1, lengthMM / kStationStep - 2);
}

QString CreateAllLeft(const DesignDict& kd, Stations& st, std::int64_t step) {
  const std::int64_t s = std::int64_t(std::max(1.0, std::min(double(step), 30.0)));
  const std::int64_t n = st.LastIndex();
  for (std::int64_t j = 0; j <= n; ++j) st.iFromBow[size_t(j)] = s * (j + 1);

  const std::int64_t deckType = HullKeys::whole(kd, QStringLiteral("DeckType"));
  const std::int64_t sideType = HullKeys::whole(kd, QStringLiteral("SideType"));
  QString refusal;
  if (!knownType(deckType))
    refusal = QStringLiteral("Unexpected result in CreateAllLeft Deck: ") + QString::number(deckType);
  else if (!knownType(sideType))
    refusal = QStringLiteral("Unexpected result in CreateAllLeft Side: ") + QString::number(sideType);
  if (!refusal.isEmpty()) {
    st.Clear();
    return refusal;
  }

  // The builder keeps one outline of each kind: every outline is copied out
  // before the next station is built.
  std::vector<PolylineGPtr> decks(size_t(n + 1)), sides(size_t(n + 1)), uws(size_t(n + 1));
  // Every station's section is solved before any side is built: a side takes
  // its foot's exit angle from the section table, and a station left
  // unsolved there (while its neighbours were solved by another view) would
  // get a differently shaped side. Sections other views solved are reused.
  UWXS::Initialize_acUWA(kd, false);
  for (std::int64_t j = 0; j <= n; ++j) UWXS::Fill_acUWA(kd, st.iFromBow[size_t(j)]);
  for (std::int64_t j = 0; j <= n; ++j) decks[size_t(j)] = deckOutline(kd, deckType, st.iFromBow[size_t(j)]);
  for (std::int64_t j = 0; j <= n; ++j) sides[size_t(j)] = sideOutline(kd, sideType, st.iFromBow[size_t(j)]);
  for (std::int64_t j = 0; j <= n; ++j) uws[size_t(j)] = underwaterOutline(kd, st.iFromBow[size_t(j)]);

  for (size_t j = 0; j < size_t(n + 1); ++j) {
    st.polyHalfDeck[j] = decks[j]->Clone();
    PolylineGPtr hull = sides[j]->Clone();
    hull->AddPolyline(*uws[j], true);
    st.polyHalfHull[j] = hull;
    PolylineGPtr whole = decks[j]->Clone();
    whole->AddPolyline(*sides[j], true);
    whole->AddPolyline(*uws[j], true);
    st.polyLts[j] = whole;
  }
  return QString();
}

std::int64_t HighestDeckPoint(const QString& deckPts) {
  std::int64_t top = 0;
  if (deckPts.trimmed().isEmpty()) return top;
  const QStringList pieces = deckPts.split(QLatin1Char(','));
  for (qsizetype i = 1; i < pieces.size(); i += 2) {
    bool ok = false;
    const double v = pieces[i].trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 1e15) continue;
    top = std::max(top, std::int64_t(v));
  }
  return top;
}

ViewBounds ComputeViewBounds(std::int64_t lengthMM, double draft, const QString& deckPts,
                             const std::vector<std::int64_t>& smB) {
  ViewBounds b;
  b.minSagDeckHull_X = -10;
  b.maxSagDeckHull_X = lengthMM + 10;
  b.minSag_Y = Numeric::ToInt64Checked(-draft - 10.0);
  b.maxSag_Y = HighestDeckPoint(deckPts) + 10;
  std::int64_t widest = 0;
  for (std::int64_t v : smB) widest = std::max(widest, v);
  b.maxDeckHull_Y = Numeric::ToInt64Checked(double(widest) / 100.0 + 10.0);
  b.minDeckHull_Y = -b.maxDeckHull_Y;
  return b;
}

LowerViews LowerViewPlaces(int contentHeight) {
  LowerViews v;
  v.height = std::max(0, (contentHeight - (kSideTop + kSideHeight + 2 * kGap + 8)) / 2);
  v.deckTop = kSideTop + kSideHeight + kGap;
  v.hullTop = v.deckTop + v.height + kGap;
  return v;
}

std::vector<std::int64_t> SidePlaneOffsets(double maxSeamWth) {
  std::vector<std::int64_t> offsets{0};
  const double reach = maxSeamWth / 2.0 - 4.0;
  if (!std::isfinite(reach) || reach < 20.0) return offsets;
  const std::int64_t n = std::int64_t(reach) / 20;
  for (std::int64_t i = 1; i <= n; ++i) offsets.push_back(20 * i);
  return offsets;
}

std::vector<std::int64_t> LevelList(double lo, double hi, int parts) {
  std::vector<std::int64_t> levels;
  if (parts < 2 || !std::isfinite(lo) || !std::isfinite(hi)) return levels;
  const double step = (hi - lo) / parts;
  double v = lo;
  for (int i = 1; i < parts; ++i) {
    v += step;  // a running sum, as the level spacing has always been made
    const std::int64_t m = Numeric::RoundToInt64Checked(v);
    if (levels.empty() || levels.back() < m) levels.push_back(m);
  }
  return levels;
}

std::optional<std::vector<std::int64_t>> DeckLevels(std::int64_t minSeamHt100, std::int64_t maxDeckHt100) {
  const double lo = double(minSeamHt100) / 100.0, hi = double(maxDeckHt100) / 100.0;
  if (!(lo < hi)) return std::nullopt;
  return LevelList(lo, hi, 13);
}

std::optional<std::vector<std::int64_t>> HullLevels(double draft, std::int64_t maxSeamHt100) {
  const double hi = double(maxSeamHt100) / 100.0, lo = -draft;
  if (!(lo < hi)) return std::nullopt;
  return LevelList(lo, hi, 9);
}

}  // namespace SliceStations
