/*
 * Turns the hull section at one station, or at a run of stations, into lines, curves and figures
 * in canvas pixels. Two sources feed the shapes: ReadStation takes whole millimetres from the Hy
 * arrays, while the XSM builders fill shared records and polylines that are read right after the
 * call. Those results last only until a builder next runs, so a builder call and the reading of
 * its output belong together. The outline functions solve the station first, then build deck, side
 * and underwater part, and convert to pixels at the end. BodyPlanShapes sits on top: it lists
 * stations, makes one shape for each and drops the null ones.
 */
#include "hull/SectionShapes.h"

#include <QPointF>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "geometry/MathByRef.h"
#include "geometry/curves/PolylineG.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"
#include "util/Dbug.h"
#include "util/RuntimeException.h"

namespace SectionShapes {

namespace {

constexpr Color kRed{0xFF0000};
constexpr Color kOrange{0xFF8000};

Point mirror(const Point& p) { return {-p.x, p.y}; }

// Order 0 is a plain segment, so only the two ends are set and the control points keep their
// defaults. The points are taken as pixels; callers convert first.
std::shared_ptr<CurveShape> straight(const Point& a, const Point& b) {
  auto c = std::make_shared<CurveShape>();
  c->Order = 0;
  c->X = a.x;
  c->Y = a.y;
  c->X2 = b.x;
  c->Y2 = b.y;
  return c;
}

// A cubic from pixel points; style left as a new shape has it.
std::shared_ptr<CurveShape> cubic(const Point& start, const Point& c1, const Point& c2, const Point& end) {
  auto c = std::make_shared<CurveShape>();
  c->Order = 2;
  c->X = start.x;
  c->Y = start.y;
  c->X2 = end.x;
  c->Y2 = end.y;
  c->ControlX[0] = c1.x;
  c->ControlY[0] = c1.y;
  c->ControlX[1] = c2.x;
  c->ControlY[1] = c2.y;
  return c;
}

// Two joined cubics per half (hollow and sponson sides): the upper from the
// seam to the joint, the lower from that very joint down to the lower end.
struct TwoCubics {
  std::shared_ptr<CurveShape> upper, lower;
};
// Both curves use the same joint, taken from up.endPt2 and rounded once, so no pixel gap can open
// between them. The start point held in down is not read.
TwoCubics joined(const PixelFrame& f, const BezData& up, const BezData& down, bool left, bool developer) {
  // The sign flips before the conversion because a pixel column already contains xZeroPix. With
  // xZeroPix 400 and a scale of 2, x = 10 lands on 420 and its mirror on 380; negating the column
  // would give -420.
  auto w = [&](const Point& p) { return f.pix(left ? mirror(p) : p); };
  const Point joint = w(up.endPt2);
  TwoCubics t;
  t.upper = cubic(w(up.endPt1), w(up.controlPt1), w(up.controlPt2), joint);
  if (developer) t.upper->BorderColor = kRed;
  t.lower = cubic(joint, w(down.controlPt1), w(down.controlPt2), w(down.endPt2));
  return t;
}

// stem only makes the entry names. The four results are also listed in StationEntryNames, so a new
// stem needs its entries there.
std::vector<NamedShape> jointSide(const PixelFrame& f, const BezData& up, const BezData& down, const char* stem,
                                  bool developer) {
  const QString s = QString::fromLatin1(stem);
  const TwoCubics rt = joined(f, up, down, false, developer);
  const TwoCubics lt = joined(f, up, down, true, developer);
  return {{s + QStringLiteral("UpperRt"), rt.upper},
          {s + QStringLiteral("LowerRt"), rt.lower},
          {s + QStringLiteral("UpperLt"), lt.upper},
          {s + QStringLiteral("LowerLt"), lt.lower}};
}

// Each half is a straight line with a cubic at either end: one finishes at the line's top, the
// other starts at its bottom. top and bottom are converted once and reused, so the three pieces
// meet on the same pixels.
std::vector<NamedShape> straightSide(const PixelFrame& f, bool developer) {
  const BezData& sup = XSM::sideStraightSuperior;
  const BezData& inf = XSM::sideStraightInferior;
  std::vector<std::shared_ptr<CurveShape>> line(2), upper(2), lower(2);
  for (int half = 0; half < 2; ++half) {
    auto w = [&](const Point& p) { return f.pix(half ? mirror(p) : p); };
    const Point top = w(sup.endPt2), bottom = w(inf.endPt1);
    line[half] = straight(top, bottom);
    upper[half] = cubic(w(sup.endPt1), w(sup.controlPt1), w(sup.controlPt2), top);
    lower[half] = cubic(bottom, w(inf.controlPt1), w(inf.controlPt2), w(inf.endPt2));
    if (developer) {
      upper[half]->BorderColor = half ? kOrange : kRed;
      lower[half]->BorderColor = kRed;
    }
  }
  return {{QStringLiteral("StraightSideRt"), line[0]},      {QStringLiteral("StraightSideLt"), line[1]},
          {QStringLiteral("StraightSupBezierRt"), upper[0]}, {QStringLiteral("StraightSupBezierLt"), upper[1]},
          {QStringLiteral("StraightInfBezierRt"), lower[0]}, {QStringLiteral("StraightInfBezierLt"), lower[1]}};
}

// One cubic covers the whole side, so there is no joint to share and no developer colour to set.
std::vector<NamedShape> bezierSide(const PixelFrame& f) {
  const BezData& b = XSM::sideBezier;
  std::vector<NamedShape> out;
  for (int half = 0; half < 2; ++half) {
    auto w = [&](const Point& p) { return f.pix(half ? mirror(p) : p); };
    out.push_back({half ? QStringLiteral("BezierLt") : QStringLiteral("BezierRt"),
                   cubic(w(b.endPt1), w(b.controlPt1), w(b.controlPt2), w(b.endPt2))});
  }
  return out;
}

// The station's section solved before an outline reads it: body-plan
// stations need not lie on the 10-mm grid the view's set-up solves.
void solve(const DesignDict& kd, std::int64_t pos) {
  UWXS::Initialize_acUWA(kd, false);
  UWXS::Fill_acUWA(kd, pos);
}

// Takes the nodes by value: a shared XSM outline passed in is copied and stays as it was, while a
// temporary is moved without a copy.
PolylineG fromPoints(std::vector<Point> pts) {
  PolylineG p;
  p.apNuck = std::move(pts);
  return p;
}

// Runs the builder for the design's SideType and tells whether one ran. On false nothing was built
// for this station, so callers must return before they read XSM::polySide.
bool rightSide(const DesignDict& kd, std::int64_t pos) {
  switch (kd.int64("SideType")) {
    case 0: XSM::CalcSideHollowBezPolyRight(kd, pos); return true;
    case 1: XSM::CalcSideStraightPolyRight(kd, pos); return true;
    case 2: XSM::CalcSideBezierPolyRight(kd, pos); return true;
    case 3: XSM::CalcSideSponsonBezPolyRight(kd, pos); return true;
    default: return false;
  }
}

// The reference is good only while the polyline lives. Where the pointer is a temporary, as with
// MirrorVertX, the nodes must be copied or converted within the same expression, as the callers
// here do.
const std::vector<Point>& nodes(const PolylineGPtr& p) {
  if (!p) throw NilObjectException(QStringLiteral("The section outline has not been built."));
  return p->apNuck;
}

}  // namespace

// Only the scaled distance is rounded, and the zero column is added afterwards. Since halves go
// away from zero, x = 3 and x = -3 at a scale of 0.5 give +2 and -2, so mirrored points stay
// equally far from the centre column.
double PixelFrame::xPix(double x) const { return double(xZeroPix) + std::round(xToPixel * x); }
double PixelFrame::yPix(double y) const { return double(yZeroPix) + std::round(yToPixel * y); }

std::vector<Point> PixelFrame::pix(const std::vector<Point>& world, bool reverse) const {
  std::vector<Point> out;
  out.reserve(world.size());
  for (const Point& p : world) out.push_back(pix(p));
  if (reverse) std::reverse(out.begin(), out.end());
  return out;
}

WorldBox SectionWorldBox(const DesignDict& kd, double deckTop) {
  WorldBox b;
  // A width of 4501 gives 2250 on each side, so the box may be up to a millimetre narrower per
  // side than the seam itself.
  const auto half = std::int64_t(std::trunc(kd.dbl("MaxSeamWth") / 2.0));
  b.xMin = -half;
  b.xMax = half;
  b.yMin = -kd.int64("Draft");
  b.yMax = std::int64_t(std::trunc(deckTop));
  return b;
}

WorldBox SectionWorldBox(const DesignDict& kd) {
  // An empty profile has to stop here: the fallback below reads through the result of max_element,
  // which on an empty range is the end iterator.
  if (!Pyl::deckProfile || Pyl::deckProfile->apNuck.empty())
    throw NilObjectException(QStringLiteral("The deck profile has not been sampled."));
  const auto& n = Pyl::deckProfile->apNuck;
  // The recorded index of the highest node is used when it points at a node. A negative index, or
  // one past the last node, leads to a search through all nodes instead.
  const std::int64_t i = Pyl::deckProfile->maxY_Index;
  const double top = (i >= 0 && i < std::int64_t(n.size()))
                         ? n[size_t(i)].y
                         : std::max_element(n.begin(), n.end(), [](const Point& a, const Point& b) {
                             return a.y < b.y;
                           })->y;
  return SectionWorldBox(kd, top);
}

// The sign is tested before the cast, which would turn -1 into a huge index; a station past the
// end makes at() throw. The braces fill StationValues in its declared order (deck, waterHalf,
// keel, seamHalf, seam), so reordering those fields would silently swap the values.
StationValues ReadStation(std::int64_t station) {
  if (station < 0) throw OutOfBoundsException(QStringLiteral("Station %1 is before the bow.").arg(station));
  const auto s = size_t(station);
  // Integer division cuts toward zero: -9850 is -98 mm.
  return {Hy::htDP.at(s) / Hy::TO_FROM_INTEGER, Hy::waL.at(s) / Hy::TO_FROM_INTEGER,
          Hy::htHP.at(s) / Hy::TO_FROM_INTEGER, Hy::smB.at(s) / Hy::TO_FROM_INTEGER,
          Hy::smS.at(s) / Hy::TO_FROM_INTEGER};
}

std::vector<NamedShape> ReferenceLines(const PixelFrame& f, const DesignDict& kd, std::int64_t station) {
  std::vector<NamedShape> out;
  // Stations at or beyond either end leave before ReadStation is called, so a negative station
  // gives an empty list here and not an exception.
  if (station <= 0 || station >= kd.int64("Length")) return out;
  const StationValues v = ReadStation(station);
  auto line = [&](double x1, double y1, double x2, double y2, Color colour, double opacity) {
    auto c = straight({f.xPix(x1), f.yPix(y1)}, {f.xPix(x2), f.yPix(y2)});
    c->BorderColor = colour;
    c->BorderOpacity = opacity;
    c->BorderWidth = 1.0;
    return c;
  };
  out.push_back({QStringLiteral("SeamlineHorizontal"),
                 line(-double(v.seamHalf), double(v.seam), double(v.seamHalf), double(v.seam), Colors::Black, 10)});
  out.push_back(
      {QStringLiteral("MidlineVertical"), line(0, double(v.deck), 0, double(v.keel), Colors::Black, 10)});
  if (kd.int64("Enter") < station && station < kd.int64("Leave"))
    out.push_back({QStringLiteral("WaterlineHorizontal"),
                   line(-double(v.waterHalf), 0, double(v.waterHalf), 0, Color(0x0000FF), 20)});
  return out;
}

// X and Y receive the middle of the rectangle, not its corner. With a canvas height of 600 and the
// waterline on row 200, the centre is row 400 and the height 400, which covers rows 200 to 600.
// The halving is integer division, so an odd sum loses half a pixel.
std::shared_ptr<RectShape> WaterRect(const PixelFrame& f) {
  const auto wl = std::int64_t(f.yPix(0.0));
  auto r = std::make_shared<RectShape>();
  r->X = double(f.width / 2);
  r->Y = double((f.height + wl) / 2);
  r->Width = double(f.width);
  r->Height = double(f.height - wl);
  r->FillColor = Color(0x0080FF);
  r->FillOpacity = 10;
  r->BorderOpacity = 0;
  return r;
}

// The list is built on the first call and then shared by reference. It includes the names that
// SideCurves, ReferenceLines and SponsonBezierCurves give their shapes, so a name added there
// belongs here too.
const std::vector<QString>& StationEntryNames() {
  static const std::vector<QString> names = {
      "HollowUpperRt",       "HollowLowerRt",       "HollowUpperLt",       "HollowLowerLt",
      "StraightSideRt",      "StraightSideLt",      "StraightSupBezierRt", "StraightSupBezierLt",
      "StraightInfBezierRt", "StraightInfBezierLt", "BezierRt",            "BezierLt",
      "SponsonUpperRt",      "SponsonLowerRt",      "SponsonUpperLt",      "SponsonLowerLt",
      "Hex",                 "SeamlineHorizontal",  "MidlineVertical",     "WaterlineHorizontal",
      "RightSide"};
  return names;
}

// Each case runs its XSM builder first, because the helper it then calls reads the records that
// builder fills. The type comes from the argument; the design's own SideType is not looked at
// here. An unknown type gives an empty list and leaves the records alone.
std::vector<NamedShape> SideCurves(const PixelFrame& f, const DesignDict& kd, std::int64_t station,
                                   std::int64_t sideType, bool developer) {
  switch (sideType) {
    case 0:
      XSM::CalcSideHollowBez(kd, station);
      return jointSide(f, XSM::sideHollowUp, XSM::sideHollowDown, "Hollow", developer);
    case 1:
      XSM::CalcSideStraight(kd, station);
      return straightSide(f, developer);
    case 2:
      XSM::CalcSideBezier(kd, station);
      return bezierSide(f);
    case 3:
      XSM::CalcSideSponsonBez(kd, station);
      return jointSide(f, XSM::sideSponsonUp, XSM::sideSponsonDown, "Sponson", developer);
    default:
      return {};
  }
}

std::shared_ptr<FigureShape> HexShape(const PixelFrame& f, const DesignDict& kd, std::int64_t pos,
                                      std::int64_t mode) {
  auto fig = std::make_shared<FigureShape>();
  fig->BorderOpacity = 100;
  fig->BorderColor = Color(0xF4BC00);
  fig->BorderWidth = 1;
  fig->FillColor = Color(0xFFFFFF);
  fig->FillOpacity = 8;
  const std::int64_t length = kd.int64("Length");
  // std::clamp needs an upper bound that is not below the lower one, so a negative Length is
  // raised to 0 first.
  pos = std::clamp<std::int64_t>(pos, 0, std::max<std::int64_t>(length, 0));
  if (pos == 0 || pos == length) {
    double h = 0.0;
    if (pos == 0) h = double(kd.int64("SeamHtBow"));
    // With a Length of 0 both tests hold, and the stern's seam height replaces the bow's.
    if (pos == length) h = double(kd.int64("SeamHtStern"));
    // The marker is 4 mm wide and 4 mm high in world units: for h = 1500 the apex is at 1502 and
    // the base at 1498, from x = -2 to 2. Its size on screen therefore follows the scale.
    const Point apex = f.pix({0.0, h + 2.0}), lowLeft = f.pix({-2.0, h - 2.0}), lowRight = f.pix({2.0, h - 2.0});
    fig->AddLine(apex.x, apex.y, lowLeft.x, lowLeft.y);
    fig->AddLine(lowLeft.x, lowLeft.y, lowRight.x, lowRight.y);
    fig->BorderColor = kRed;
    fig->FillColor = Color(0xFFFF00);
    return fig;
  }
  const StationValues v = ReadStation(pos);
  auto p = [&](std::int64_t x, std::int64_t y) { return Point{f.xPix(double(x)), f.yPix(double(y))}; };
  const Point deck = p(0, v.deck), keel = p(0, v.keel);
  const Point seamL = p(-v.seamHalf, v.seam), seamR = p(v.seamHalf, v.seam);
  const Point wlL = p(-v.waterHalf, 0), wlR = p(v.waterHalf, 0);
  // waterHalf was cut to whole millimetres, so a half width below 1 mm counts as dry. Leaving the
  // waterline corners out then avoids two points that coincide on the centre line.
  const bool wet = v.waterHalf > 0;
  std::vector<Point> path;
  // A mode out of range goes to the nearest valid one, so 5 draws the left half here, while
  // CrossSectionG2D turns the same value into mode 0.
  switch (std::clamp<std::int64_t>(mode, 0, 2)) {
    case 0:
      // The deck point stands at both ends so that the segment loop closes the outline: seven
      // points give six edges, or five give four when dry. The half outlines below do not repeat
      // it and stay open along the centre line.
      path = wet ? std::vector<Point>{deck, seamL, wlL, keel, wlR, seamR, deck}
                 : std::vector<Point>{deck, seamL, keel, seamR, deck};
      break;
    case 1:
      path = wet ? std::vector<Point>{deck, seamR, wlR, keel} : std::vector<Point>{deck, seamR, keel};
      break;
    default:
      path = wet ? std::vector<Point>{deck, seamL, wlL, keel} : std::vector<Point>{deck, seamL, keel};
      break;
  }
  for (size_t i = 1; i < path.size(); ++i) fig->AddLine(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y);
  return fig;
}

// The outline is one continuous run: left underwater part, left side, deck, right side, right
// underwater part. The order of the AddPolyline calls carries this, and moving a piece would draw
// a joining line across the section. Only the right halves come from the builders; the left ones
// are mirrored in world units and then converted.
std::shared_ptr<FigureShape> CrossSectionFilled(const PixelFrame& f, const DesignDict& kd, std::int64_t pos,
                                                bool developer) {
  solve(kd, pos);
  switch (kd.int64("DeckType")) {
    case 0: XSM::CalcDeckEllipsePoly(pos); break;
    case 1: XSM::CalcDeckArchPoly(kd, pos); break;
    case 2: XSM::CalcDeckBezierPoly(kd, pos); break;
    // The arc builder hands its nodes back as a result, so they are stored in polyDeck here to let
    // the code below read every deck type from the same place.
    case 3: XSM::polyDeck = std::make_shared<PolylineG>(fromPoints(XSM::CalcDeckArcPoly(pos, 21))); break;
    default: return nullptr;
  }
  if (!rightSide(kd, pos)) return nullptr;
  XSM::CalcUW_Poly(pos);
  // The deck runs from the left seam to the right one here, whichever way
  // its builder ran (the arc deck starts at the left seam, the others at the
  // right), so the figure goes once around the section without crossing.
  std::vector<Point> deck = nodes(XSM::polyDeck);
  // The direction is judged by the x of the first and last node, which needs at least two nodes.
  if (deck.size() > 1 && deck.front().x > deck.back().x) std::reverse(deck.begin(), deck.end());
  const PolylineG side = fromPoints(nodes(XSM::polySide));
  const PolylineG uw = fromPoints(nodes(XSM::polyUW));
  const PolylineG deckPix = fromPoints(f.pix(deck));
  const PolylineG leftSide = fromPoints(f.pix(nodes(side.MirrorVertX(0.0, true))));
  const PolylineG rightSidePix = fromPoints(f.pix(side.apNuck));
  const PolylineG leftUW = fromPoints(f.pix(nodes(uw.MirrorVertX(0.0, true))));
  const PolylineG rightUW = fromPoints(f.pix(uw.apNuck));
  PolylineG all;
  // Stations exactly at Enter or Leave keep their underwater part here, whereas CrossSectionG2D
  // treats those two as out of the water.
  const bool dry = pos < kd.int64("Enter") || pos > kd.int64("Leave");
  if (!dry) all.AddPolyline(leftUW, false);
  all.AddPolyline(leftSide, false);
  all.AddPolyline(deckPix, false);
  all.AddPolyline(rightSidePix, false);
  if (!dry) all.AddPolyline(rightUW, false);
  // Rounding can put neighbouring nodes on one pixel, and adjoining pieces can meet in the same
  // node. The repeats go before the lines are made, since they would give segments of no length.
  all.DuplicateAdjacentRemove(0);
  auto fig = std::make_shared<FigureShape>();
  all.FigureShapeAddLines(*fig);
  fig->BorderWidth = 1;
  fig->BorderOpacity = developer ? 80 : 100;
  fig->FillColor = developer ? Color(0xCCFF66) : Color(0xF0FFF0);
  fig->FillOpacity = developer ? 5 : 10;
  return fig;
}

// Collects deck, side and underwater nodes of the right half in one list, sorts it by height, and
// only then mirrors it as mode asks. Because the sort sets the order, it does not matter which way
// each builder ran.
Group2DPtr CrossSectionG2D(const PixelFrame& f, const DesignDict& kd, std::int64_t pos, std::int64_t mode) {
  if (mode < 0 || mode > 2) mode = 0;
  solve(kd, pos);
  PolylineG right;
  // These builders return the right half's nodes directly, so XSM::polyDeck is not read on this
  // path.
  switch (kd.int64("DeckType")) {
    case 0: right.apNuck = XSM::CreateDeckEllipseRtOnly(pos); break;
    case 1: right.apNuck = XSM::CreateDeckArchRtOnly(kd, pos); break;
    case 2: right.apNuck = XSM::CreateDeckBezierRtOnly(kd, pos); break;
    case 3: right.apNuck = XSM::CreateDeckArcRtOnly(pos); break;
    default: return nullptr;
  }
  if (!rightSide(kd, pos)) return nullptr;
  XSM::CalcUW_Poly(pos);
  const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
  // Works on a copy, because the closing node added below must not end up in the shared
  // XSM::polySide.
  PolylineG side = fromPoints(nodes(XSM::polySide));
  // Out of the water the side is closed to the centre line at its foot.
  if ((pos <= enter || pos >= leave) && !side.apNuck.empty()) side.apNuck.push_back({0.0, side.apNuck.back().y});
  right.AddPolyline(side, false);
  if (enter < pos && pos < leave) right.AddPolyline(fromPoints(nodes(XSM::polyUW)), false);
  // Stable: nodes of equal height keep the order the builders gave them.
  right.SortY();
  // Has to follow the sort: only then do equal nodes from two different pieces, such as the point
  // where they meet, stand next to each other.
  right.DuplicateAdjacentRemove(0);
  PolylineG half;
  if (mode == 0) {
    half = fromPoints(nodes(right.MirrorVertX(0.0, true)));
    half.AddPolyline(right, false);
  } else if (mode == 1) {
    half = right;
  } else {
    half = fromPoints(nodes(right.MirrorVertX(0.0, true)));
  }
  // Converted last, so that the closing node, the sort and the mirror all work in millimetres with
  // the centre line at x = 0.
  const PolylineG pix = fromPoints(f.pix(half.apNuck));
  auto group = std::make_shared<Group2D>();
  // The station at LocMaxSeamWth gets its own style. In a body plan of both ends it is drawn
  // twice, once per half, and both halves take this branch.
  const std::int64_t L = kd.int64("LocMaxSeamWth");
  if (pos == L) pix.Group2D_AddLines(*group, Colors::Black, 2, 15);
  else if (pos > L) pix.Group2D_AddLines(*group, Color(0x941100), 1, 100);
  else pix.Group2D_AddLines(*group, Color(0x008080), 1, 100);
  return group;
}

// With locMax 5000, length 10000, interval 2000, choice 3 and no hexagons, the bow loop gives
// 5000, 3000 and 1000 as right halves and the stern loop 5000, 7000 and 9000 as left halves.
// locMax comes up in both loops on purpose, since each contributes a different half.
std::vector<BodyPlanStation> BodyPlanStations(std::int64_t locMax, std::int64_t length, std::int64_t interval,
                                              std::int64_t choice, bool hexagons) {
  std::vector<BodyPlanStation> out;
  // An interval of 0 would keep the loops below on the same station for ever, and a negative one
  // would walk away from their limits.
  if (interval < 1 || choice < 1 || choice > 3) return out;
  const std::int64_t bowLimit = hexagons ? 0 : 10;
  const std::int64_t sternLimit = hexagons ? length : length - 20;
  const bool both = choice == 3;
  // Hexagons keep their form for choice 3 and are halved through mode alone. Outlines change form
  // instead, because the filled figure has no half version.
  const StationForm form = hexagons ? StationForm::Hex : (both ? StationForm::HalfOutline : StationForm::Filled);
  if (choice == 1 || both)
    for (std::int64_t s = locMax; s >= bowLimit; s -= interval) out.push_back({s, form, both ? 1 : 0});
  if (choice == 2 || both)
    for (std::int64_t s = locMax; s <= sternLimit; s += interval) out.push_back({s, form, both ? 2 : 0});
  return out;
}

std::vector<Object2DPtr> BodyPlanShapes(const PixelFrame& f, const DesignDict& kd, std::int64_t interval,
                                        std::int64_t choice, bool hexagons, bool developer) {
  std::vector<Object2DPtr> out;
  // Clear returns before the centre line is added, so the list is really empty. An interval below
  // 1 gives no stations, yet the centre line is still drawn when outlines are chosen.
  if (choice == 0) return out;
  for (const BodyPlanStation& s :
       BodyPlanStations(kd.int64("LocMaxSeamWth"), kd.int64("Length"), interval, choice, hexagons)) {
    Object2DPtr shape;
    switch (s.form) {
      case StationForm::Hex: shape = HexShape(f, kd, s.station, s.mode); break;
      case StationForm::Filled: shape = CrossSectionFilled(f, kd, s.station, developer); break;
      case StationForm::HalfOutline: shape = CrossSectionG2D(f, kd, s.station, s.mode); break;
    }
    if (shape) out.push_back(std::move(shape));
  }
  if (!hexagons) {
    // Rounds the half up, so a width of 801 puts the line on column 401. The column comes from the
    // canvas width and not from xZeroPix, so it matches the hull's centre only while the mapping
    // is centred on the canvas.
    const double centre = std::floor(double(f.width) / 2.0 + 0.5);
    auto line = straight({centre, 0.0}, {centre, double(f.height)});
    line->BorderColor = Colors::Black;
    line->BorderOpacity = 10;
    line->BorderWidth = 1;
    out.push_back(line);
  }
  return out;
}

SponsonConstruction SponsonBezier(const Point& high, const Point& low, double exitAngle) {
  SponsonConstruction c;
  c.high = high;
  c.low = low;
  const double dx = high.x - low.x, dy = high.y - low.y;
  // The exit direction's angle above the horizontal (this constant, as kept).
  const double w = 1.570796326794897 - exitAngle;
  // For high (1000, 1000) and low (800, 0) the junction is (900, 600). The distance below is a
  // quarter of the remaining 400, which is 100, or always a tenth of the full height.
  c.third = {low.x + dx * 0.5, low.y + dy * 0.6};
  c.distanceToTip = (high.y - c.third.y) * 0.25;
  // Fills cp1Lower and cp2Upper, the two control points beside the junction, so third and
  // distanceToTip must be set before the call.
  MathByRef::EndCrossbarAtTriangleApex(c.cp1Lower, c.cp2Upper, c.third, low, high, c.distanceToTip);
  // Sharing high's x makes the upper curve leave the seam point vertically.
  c.cp1Upper = {high.x, c.third.y};
  c.cp2Lower = {low.x + std::cos(w) * c.distanceToTip, low.y + std::sin(w) * c.distanceToTip};
  // The caps lie 80 percent across and 70 percent up from low to the junction. In the example
  // above they are 880 and 420: an exit angle of a quarter turn puts the control point at (900,
  // 0), and x is cut to 880.
  c.biggestX = low.x + (c.third.x - low.x) * 0.8;
  c.biggestY = low.y + (c.third.y - low.y) * 0.7;
  // Kept before the cut, because the digest reports the wanted value beside the allowed one.
  c.cp2LowerUncapped = c.cp2Lower;
  c.cappedX = c.cp2Lower.x > c.biggestX;
  c.cappedY = c.cp2Lower.y > c.biggestY;
  c.cp2Lower.x = std::min(c.cp2Lower.x, c.biggestX);
  c.cp2Lower.y = std::min(c.cp2Lower.y, c.biggestY);
  return c;
}

// GetSideValues fills the two points and the angle that SponsonBezier works from. The digest gets
// world values, and a cap is reported only when it took effect. The names returned are the ones
// SideCurves uses for side type 3, so the two sets cannot be told apart by name.
std::vector<NamedShape> SponsonBezierCurves(const PixelFrame& f, const DesignDict& kd, std::int64_t station,
                                            bool developer) {
  Point high, low;
  double e = 0.0;
  XSM::GetSideValues(kd, station, high, low, e);
  const SponsonConstruction c = SponsonBezier(high, low, e);
  auto q = [](const Point& p) { return QVariant(QPointF(p.x, p.y)); };
  if (c.cappedX) Dbug::DigestAdd2("pCP2LowerRt.X", "biggestX_Allowed", c.cp2LowerUncapped.x, c.biggestX);
  if (c.cappedY) Dbug::DigestAdd2("pCP2LowerRt.Y", "biggestY_Allowed", c.cp2LowerUncapped.y, c.biggestY);
  // std::int64_t is long on some platforms while qint64 is long long; the cast settles on the type
  // Qt knows.
  Dbug::DigestAdd1("iPosition", QVariant::fromValue(qint64(station)));
  Dbug::DigestAdd1("distanceToTipT", c.distanceToTip);
  Dbug::DigestAdd2("pHighRt", "pLowRt", q(c.high), q(c.low));
  Dbug::DigestAdd1("pThirdRt", q(c.third));
  Dbug::DigestAdd2("pCP1UpperRt", "pCP2UpperRt", q(c.cp1Upper), q(c.cp2Upper));
  Dbug::DigestAdd2("pCP1LowerRt", "pCP2LowerRt", q(c.cp1Lower), q(c.cp2Lower));
  const Point third = f.pix(c.third);
  auto upper = cubic(f.pix(c.high), f.pix(c.cp1Upper), f.pix(c.cp2Upper), third);
  if (developer) upper->BorderColor = kRed;
  auto lower = cubic(third, f.pix(c.cp1Lower), f.pix(c.cp2Lower), f.pix(c.low));
  return {{QStringLiteral("SponsonUpperRt"), upper}, {QStringLiteral("SponsonLowerRt"), lower}};
}

}  // namespace SectionShapes
