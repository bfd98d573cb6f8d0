// The cross-section view's shapes built from the hull without a window: the
// view's world box, the reference lines, the topside curves and their
// mirrors, the key-point hexagon and end markers, whole sections and half
// outlines, the body plan's stations and the earlier sponson construction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hull/CrossXStation.h"
#include "hull/HullTestSupport.h"
#include "hull/SectionShapes.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"

using namespace SectionShapes;

namespace {

// 1 px per mm, world origin at pixel (400, 300).
const PixelFrame kFrame{400, 300, 1.0, -1.0, 800, 600};

// Gives null both when no entry has the name and when the shape under it is not a CurveShape. Most
// tests dereference the result at once, so they rely on the name being there; the mirror test
// asserts it first.
std::shared_ptr<CurveShape> curve(const std::vector<NamedShape>& shapes, const char* name) {
  for (const auto& [key, shape] : shapes)
    if (key == QLatin1String(name)) return std::dynamic_pointer_cast<CurveShape>(shape);
  return nullptr;
}

// Keeps the order of the list, so comparing the result with a literal vector checks the drawing
// order as well as the names.
std::vector<QString> names(const std::vector<NamedShape>& shapes) {
  std::vector<QString> out;
  for (const auto& s : shapes) out.push_back(s.first);
  return out;
}

// Twice the signed area of a figure's outline, closed from its last point.
double twiceArea(const FigureShape& f) {
  double a = 0;
  // Shoelace sum over end points alone, so a curved element counts as its chord. The sign tells
  // the sense of turning, which is what the whole-section test compares.
  for (const auto& e : f.elements) a += e.x1 * e.y2 - e.x2 * e.y1;
  if (!f.elements.empty()) {
    const auto& l = f.elements.back();
    const auto& s = f.elements.front();
    // The closing term is zero when the last point already equals the first, so a closed outline
    // is not counted twice.
    a += l.x2 * s.y1 - s.x1 * l.y2;
  }
  return a;
}

// Every station alike, set by hand (mm).
class SectionSynthetic : public HullTest {
 protected:
  // Takes millimetres and stores hundredths, as the hull arrays hold them: a seam half-width of
  // 290.9 becomes 29090. Heights count from the waterline, so a keel below it is negative. The
  // extra entry makes the index Length itself valid.
  void station(double seamHalf, double seamHt, double deckHt, double wlHalf, double keel) {
    const size_t n = size_t(kd.int64("Length")) + 1;
    Hy::smB.assign(n, std::llround(seamHalf * 100));
    Hy::smS.assign(n, std::llround(seamHt * 100));
    Hy::htDP.assign(n, std::llround(deckHt * 100));
    Hy::waL.assign(n, std::llround(wlHalf * 100));
    Hy::htHP.assign(n, std::llround(keel * 100));
  }
};

// The default design, computed as the program does, the 10-mm grid solved.
class SectionDesign : public HullTest {
 protected:
  // The order matters: the hull arrays are filled from kd first, then the polylines, then the
  // underwater sections on the grid. If FillAll fails, the fatal assertion ends the set-up and the
  // test body does not run.
  void SetUp() override {
    HullTest::SetUp();
    ASSERT_TRUE(Hy::FillAll(kd));
    Pyl::UpdateAncillaryDataAllPolylines();
    UWXS::Initialize_acUWA(kd, true);
  }
  // The section table is static and outlives the fixture. The flag is reset together with it, so
  // that it does not report an emptied table as initialized to the next test.
  void TearDown() override {
    UWXS::acUWA.clear();
    UWXS::isInitialized = false;
    HullTest::TearDown();
  }
};

TEST(SectionFrame, WorldBoxCutsTheHalfWidthAndTheTop) {
  DesignDict kd = KayakInfo::defaults();
  kd.set("MaxSeamWth", 580);
  kd.set("Draft", 98);
  WorldBox b = SectionWorldBox(kd, 352.7);
  EXPECT_EQ(b.xMin, -290);
  EXPECT_EQ(b.xMax, 290);
  EXPECT_EQ(b.yMin, -98);
  EXPECT_EQ(b.yMax, 352);
  // An odd width of 581 would give 290.5 a side; the half is cut to 290, so the box stays the same
  // as for 580.
  kd.set("MaxSeamWth", 581);
  b = SectionWorldBox(kd, 352.7);
  EXPECT_EQ(b.xMin, -290);
  EXPECT_EQ(b.xMax, 290);
}

TEST_F(SectionSynthetic, ReferenceLinesOnlyInsideTheHullAndWaterlineStrictlyInside) {
  station(290.9, 150, 300, 200, -98.5);
  const std::int64_t enter = kd.int64("Enter"), length = kd.int64("Length");
  EXPECT_TRUE(ReferenceLines(kFrame, kd, 0).empty());
  EXPECT_TRUE(ReferenceLines(kFrame, kd, length).empty());
  EXPECT_TRUE(ReferenceLines(kFrame, kd, -5).empty());
  // The half waterline is 200 mm at every station here, so it is the position that drops the
  // waterline at Enter, not a missing width.
  EXPECT_EQ(names(ReferenceLines(kFrame, kd, enter)),
            (std::vector<QString>{"SeamlineHorizontal", "MidlineVertical"}));
  const auto lines = ReferenceLines(kFrame, kd, 1000);
  ASSERT_EQ(lines.size(), 3u);
  auto seam = curve(lines, "SeamlineHorizontal");
  EXPECT_EQ(seam->X, 400 - 290);  // half-width cut to 290
  EXPECT_EQ(seam->X2, 400 + 290);
  EXPECT_EQ(seam->BorderOpacity, 10);
  auto mid = curve(lines, "MidlineVertical");
  EXPECT_EQ(mid->Y2, 300 + 98);  // keel -98.5 cut toward zero
  auto water = curve(lines, "WaterlineHorizontal");
  EXPECT_EQ(water->BorderColor, Color(0x0000FF));
  EXPECT_EQ(water->BorderOpacity, 20);
}

TEST(SectionFrame, WaterCoversFromTheWaterlineRowDown) {
  const auto r = WaterRect(kFrame);
  // X and Y are the centre of the rectangle, not a corner: 450 is 300 + 300 / 2. It therefore
  // covers rows 300 to 600 and columns 0 to 800, from the world origin's row to the bottom of the
  // frame.
  EXPECT_EQ(r->X, 400);
  EXPECT_EQ(r->Y, 450);
  EXPECT_EQ(r->Width, 800);
  EXPECT_EQ(r->Height, 300);
  EXPECT_EQ(r->BorderOpacity, 0);
  EXPECT_EQ(r->FillOpacity, 10);
}

TEST_F(SectionSynthetic, TopsideCurvesJoinAndMirrorInWorldUnits) {
  station(280, 150, 300, 250, -100);
  const std::int64_t pos = 2000;
  for (std::int64_t type = 0; type <= 3; ++type) {
    SCOPED_TRACE(type);
    const auto shapes = SideCurves(kFrame, kd, pos, type, false);
    // Type 1 has three pieces a side, type 2 a single curve, and types 0 and 3 an upper and a
    // lower one; each count is doubled by the mirror.
    ASSERT_EQ(shapes.size(), type == 1 ? 6u : (type == 2 ? 2u : 4u));
    for (const auto& [name, shape] : shapes) {
      EXPECT_EQ(shape->BorderColor, Colors::Black) << name.toStdString();  // no developer marks
      if (!name.endsWith("Rt")) continue;
      QString twin = name;
      twin.replace(twin.size() - 2, 2, "Lt");
      auto r = std::dynamic_pointer_cast<CurveShape>(shape), l = curve(shapes, twin.toLatin1().constData());
      ASSERT_TRUE(l);
      // Reflection about the centre column 400: the twin of x is 2 * 400 - x, so a point at 680
      // has its partner at 120. Heights stay the same.
      EXPECT_EQ(l->X, 800 - r->X);
      EXPECT_EQ(l->Y, r->Y);
      EXPECT_EQ(l->X2, 800 - r->X2);
      if (r->Order == 2) {
        EXPECT_EQ(l->ControlX[1], 800 - r->ControlX[1]);
      }
    }
  }
  // The first letter selects the side type, 0 for Hollow and 3 for Sponson. The lower curve must
  // start exactly where the upper one ends, or a gap shows in the side.
  for (const char* stem : {"Hollow", "Sponson"}) {
    const auto shapes = SideCurves(kFrame, kd, pos, stem[0] == 'H' ? 0 : 3, false);
    for (const char* side : {"Rt", "Lt"}) {
      auto up = curve(shapes, (QString(stem) + "Upper" + side).toLatin1().constData());
      auto low = curve(shapes, (QString(stem) + "Lower" + side).toLatin1().constData());
      EXPECT_EQ(low->X, up->X2);
      EXPECT_EQ(low->Y, up->Y2);
    }
  }
  const auto straight = SideCurves(kFrame, kd, pos, 1, false);
  // The straight piece hangs between the two curves: it starts at the end of the upper one and
  // ends at the start of the lower one.
  EXPECT_EQ(curve(straight, "StraightSideRt")->X, curve(straight, "StraightSupBezierRt")->X2);
  EXPECT_EQ(curve(straight, "StraightSideRt")->Y2, curve(straight, "StraightInfBezierRt")->Y);
  EXPECT_EQ(curve(straight, "StraightSideRt")->Order, 0);
  // An unknown type gives an empty list even with developer marks switched on.
  EXPECT_TRUE(SideCurves(kFrame, kd, pos, 9, true).empty());
}

TEST_F(SectionSynthetic, DeveloperMarksOnlyTheUpperCurves) {
  station(280, 150, 300, 250, -100);
  struct Case {
    std::int64_t type;
    const char* name;
    Color colour;
  } cases[] = {
      {0, "HollowUpperRt", Color(0xFF0000)},       {0, "HollowUpperLt", Color(0xFF0000)},
      {0, "HollowLowerRt", Colors::Black},         {1, "StraightSupBezierRt", Color(0xFF0000)},
      {1, "StraightSupBezierLt", Color(0xFF8000)}, {1, "StraightInfBezierLt", Color(0xFF0000)},
      {1, "StraightSideRt", Colors::Black},        {2, "BezierRt", Colors::Black},
      {3, "SponsonUpperLt", Color(0xFF0000)},      {3, "SponsonLowerLt", Colors::Black},
  };
  // The mark colour depends on the piece and the side: for type 1 the upper curve is red on the
  // right but orange on the left, while the straight piece stays black, as does the single curve
  // of type 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(curve(SideCurves(kFrame, kd, 2000, c.type, true), c.name)->BorderColor, c.colour);
  }
}

TEST_F(SectionSynthetic, HexagonByModeAndWater) {
  station(280, 150, 300, 250, -98.5);
  struct Case {
    std::int64_t mode;
    double wl;
    size_t segments;
  } cases[] = {{0, 250, 6}, {1, 250, 3}, {2, 250, 3}, {-3, 250, 6}, {7, 250, 3},
               {0, 0.99, 4}, {1, 0, 2}, {2, 0, 2}};
  // Modes outside 0 to 2 go to the nearest end: -3 draws the whole figure and 7 the left half.
  // With less than 1 mm of half waterline the waterline corners drop out, one a side, so 6
  // segments become 4 and 3 become 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Replaces the waterline alone; seam, deck and keel stay as station() set them for all the
    // cases.
    Hy::waL.assign(Hy::waL.size(), std::llround(c.wl * 100));
    const auto f = HexShape(kFrame, kd, 2000, c.mode);
    ASSERT_EQ(f->elements.size(), c.segments);
    EXPECT_EQ(f->X, 0);
    EXPECT_EQ(f->BorderColor, Color(0xF4BC00));
    EXPECT_EQ(f->FillOpacity, 8);
    // Deck point first; the whole outline closes there, a half ends at the
    // keel point (-98 mm: cut, not rounded).
    const std::int64_t m = std::clamp<std::int64_t>(c.mode, 0, 2);
    EXPECT_EQ(f->elements.front().x1, 400);
    EXPECT_EQ(f->elements.front().y1, 300 - 300);
    EXPECT_EQ(f->elements.back().x2, 400);
    EXPECT_EQ(f->elements.back().y2, m == 0 ? 0 : 300 + 98);
    if (m == 0) {
      // The keel point lies midway round.
      EXPECT_EQ(f->elements[f->elements.size() / 2].x1, 400);
      EXPECT_EQ(f->elements[f->elements.size() / 2].y1, 300 + 98);
    }
    for (const auto& e : f->elements) {
      if (m == 1) {
        EXPECT_GE(std::min(e.x1, e.x2), 400);
      }
      if (m == 2) {
        EXPECT_LE(std::max(e.x1, e.x2), 400);
      }
    }
  }
}

TEST_F(SectionSynthetic, EndMarkersAtTheHullEnds) {
  station(280, 150, 300, 250, -100);
  const std::int64_t length = kd.int64("Length");
  struct Case {
    std::int64_t pos;
    double h;
  } cases[] = {{0, 330}, {-50, 330}, {length, 180}, {length + 10, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    const auto f = HexShape(kFrame, kd, c.pos, 0);
    // Two segments from the tip make a small triangle, 4 px wide and 4 px high around height h; at
    // h = 330 it spans rows -32 to -28. Positions beyond an end get the same marker as the end
    // itself.
    ASSERT_EQ(f->elements.size(), 2u);
    EXPECT_EQ(f->elements[0].x1, 400);
    EXPECT_EQ(f->elements[0].y1, 300 - (c.h + 2));
    EXPECT_EQ(f->elements[0].x2, 398);
    EXPECT_EQ(f->elements[1].x2, 402);
    EXPECT_EQ(f->elements[1].y2, 300 - (c.h - 2));
    EXPECT_EQ(f->BorderColor, Color(0xFF0000));
    EXPECT_EQ(f->FillColor, Color(0xFFFF00));
  }
}

TEST(SectionBodyPlan, StationRangesByChoiceAndForm) {
  auto stations = [](std::int64_t loc, std::int64_t choice, bool hex, std::int64_t interval = 100) {
    std::vector<std::int64_t> s;
    for (const auto& b : BodyPlanStations(loc, 5000, interval, choice, hex)) s.push_back(b.station);
    return s;
  };
  EXPECT_TRUE(stations(3200, 0, false).empty());
  EXPECT_TRUE(stations(3200, 4, false).empty());
  // Choice 1 steps from the given station toward the bow, 2 toward the stern and 3 does both;
  // other values give no stations.
  auto bow = stations(3200, 1, false);
  EXPECT_EQ(bow.front(), 3200);
  // The next step would be 0, below the 10 mm limit.
  EXPECT_EQ(bow.back(), 100);  // outlines stop at 10 mm
  EXPECT_EQ(stations(3200, 1, true).back(), 0);  // hexagons reach the bow tip
  EXPECT_EQ(stations(3200, 2, false).back(), 4900);  // Length - 20 at most
  EXPECT_EQ(stations(3200, 2, true).back(), 5000);
  // The limit is 4980 for a length of 5000: with an interval of 50 the station 4950 still fits and
  // 5000 does not.
  EXPECT_EQ(stations(3200, 2, false, 50).back(), 4950);
  EXPECT_TRUE(stations(5, 1, false).empty());
  EXPECT_TRUE(stations(4990, 2, false).empty());
  const auto both = BodyPlanStations(3200, 5000, 500, 3, false);
  // 3200 .. 200 toward the bow (right halves), 3200 .. 4700 toward the stern.
  ASSERT_EQ(both.size(), 7u + 4u);
  EXPECT_EQ(both[0].mode, 1);
  // The starting station comes twice, once for each half, so the stern run begins again at 3200
  // after the seven bow stations.
  EXPECT_EQ(both[7].station, 3200);
  EXPECT_EQ(both[7].mode, 2);
  EXPECT_EQ(both[0].form, StationForm::HalfOutline);
  EXPECT_EQ(BodyPlanStations(3200, 5000, 500, 1, false)[0].form, StationForm::Filled);
  EXPECT_EQ(BodyPlanStations(3200, 5000, 500, 3, true)[0].form, StationForm::Hex);
}

TEST(SectionSponson, EarlierConstructionAtItsWorkedValues) {
  const SponsonConstruction c = SponsonBezier({320, 150}, {300, 0}, 0.3);
  auto near = [](const Point& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 0.5);
    EXPECT_NEAR(p.y, y, 0.5);
  };
  near(c.third, 310, 90);
  EXPECT_DOUBLE_EQ(c.distanceToTip, 15);
  near(c.cp1Upper, 320, 90);
  near(c.cp2Upper, 312, 105);
  near(c.cp1Lower, 308, 75);
  near(c.cp2Lower, 304, 14);
  EXPECT_FALSE(c.cappedX || c.cappedY);
  // The crossbar is straight through the junction, the junction midway.
  EXPECT_NEAR(c.cp2Upper.x + c.cp1Lower.x, 2 * c.third.x, 1e-9);
  EXPECT_NEAR(c.cp2Upper.y + c.cp1Lower.y, 2 * c.third.y, 1e-9);

  // The last argument swings this control point about the foot (300, 0) at the distance 15. At 0
  // it stands straight above the foot; at 0.3, 15 * sin 0.3 = 4.4 and 15 * cos 0.3 = 14.3, which
  // fits the (304, 14) above.
  near(SponsonBezier({320, 150}, {300, 0}, 0.0).cp2Lower, 300, 15);

  // Here the widest point lies inside the foot. The two control points that would pass x = 280 are
  // held there, yet the crossbar keeps its middle: (270 + 280) / 2 = 275 and (104 + 76) / 2 = 90.
  const SponsonConstruction in = SponsonBezier({250, 150}, {300, 0}, 0.3);
  EXPECT_DOUBLE_EQ(in.biggestX, 280);
  EXPECT_TRUE(in.cappedX);
  near(in.cp2Lower, 280, 14);
  near(in.cp1Lower, 270, 104);
  near(in.cp2Upper, 280, 76);
}

TEST_F(SectionDesign, WholeSectionsGoOnceAroundForEveryDeckType) {
  double ellipse = 0;
  for (std::int64_t deck = 0; deck <= 3; ++deck) {
    SCOPED_TRACE(deck);
    kd.set("DeckType", deck);
    const auto f = CrossSectionFilled(kFrame, kd, 2500, false);
    ASSERT_TRUE(f);
    ASSERT_GT(f->elements.size(), 10u);
    // Starts and ends at the keel on the centre line.
    EXPECT_EQ(f->elements.front().x1, 400);
    EXPECT_EQ(f->elements.back().x2, 400);
    const double a = twiceArea(*f);
    // Deck type 0 runs first and becomes the reference for the others. Its own product is its area
    // squared, so that pass still fails on a figure without area.
    if (deck == 0) ellipse = a;
    // The same sense of turning and about the same area: a deck drawn
    // backwards would fold the figure over itself.
    EXPECT_GT(a * ellipse, 0);
    EXPECT_NEAR(std::fabs(a), std::fabs(ellipse), 0.3 * std::fabs(ellipse));
  }
  kd.set("DeckType", 7);
  EXPECT_EQ(CrossSectionFilled(kFrame, kd, 2500, false), nullptr);
  EXPECT_EQ(CrossSectionG2D(kFrame, kd, 2500, 0), nullptr);
  // The deck type is made valid again first, so that the null result below comes from the side
  // type alone.
  kd.set("DeckType", 0);
  kd.set("SideType", -1);
  EXPECT_EQ(CrossSectionFilled(kFrame, kd, 2500, false), nullptr);
}

TEST_F(SectionDesign, OffGridStationsAreSolvedBeforeTheirOutline) {
  const std::int64_t pos = 1234;
  // 1234 is not on the 10-mm grid, so set-up leaves its entry at -1. Drawing the section must fill
  // it in place; without this check the test could pass on an entry solved earlier.
  ASSERT_EQ(UWXS::acUWA[pos].positionMM, -1);
  const auto f = CrossSectionFilled(kFrame, kd, pos, false);
  ASSERT_TRUE(f);
  EXPECT_EQ(UWXS::acUWA[pos].positionMM, pos);
  // The figure reaches down to the keel there.
  double lowest = 0;
  // Pixel rows grow downward, so the lowest point of the hull has the largest y.
  for (const auto& e : f->elements) lowest = std::max({lowest, e.y1, e.y2});
  // The integer division cuts hundredths toward zero before the conversion: -9850 gives -98 and so
  // row 398.
  EXPECT_EQ(lowest, 300 - double(Hy::htHP[pos] / 100));
}

TEST_F(SectionDesign, HalfOutlinesByModeAndColourBySide) {
  const std::int64_t L = kd.int64("LocMaxSeamWth");
  struct Case {
    std::int64_t pos, mode;
    Color colour;
    double width, opacity;
  } cases[] = {{L, 0, Colors::Black, 2, 15}, {L + 300, 2, Color(0x941100), 1, 100},
               {L - 300, 1, Color(0x008080), 1, 100}, {100, 9, Color(0x008080), 1, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    const auto g = CrossSectionG2D(kFrame, kd, c.pos, c.mode);
    ASSERT_TRUE(g);
    ASSERT_GT(g->Count(), 3);
    double minX = 1e9, maxX = -1e9;
    for (const auto& item : g->items()) {
      auto s = std::dynamic_pointer_cast<CurveShape>(item);
      EXPECT_EQ(s->BorderColor, c.colour);
      EXPECT_EQ(s->BorderWidth, c.width);
      EXPECT_EQ(s->BorderOpacity, c.opacity);
      minX = std::min({minX, s->X, s->X2});
      maxX = std::max({maxX, s->X, s->X2});
    }
    // Unlike the hexagon, which takes modes above 2 as 2, the outline treats any mode out of range
    // as 0, so 9 draws both halves.
    const std::int64_t m = (c.mode < 0 || c.mode > 2) ? 0 : c.mode;
    if (m == 1) {
      EXPECT_EQ(minX, 400);
    }
    if (m == 2) {
      EXPECT_EQ(maxX, 400);
    }
    if (m == 0) {
      EXPECT_EQ(minX + maxX, 800);
    }
  }
}

TEST_F(SectionDesign, DryStationOutlineClosesToTheCentreLineInBuilderOrder) {
  // Out of the water the side's foot and its closing node share a height:
  // the stable sort keeps them as the side builder gave them.
  const auto g = CrossSectionG2D(kFrame, kd, kd.int64("Enter"), 1);
  ASSERT_TRUE(g);
  auto first = std::dynamic_pointer_cast<CurveShape>(g->Item(0));
  // Builds the side again for this station, because polySide is shared state and the foot must not
  // depend on what the outline call left in it.
  XSM::CalcSideBezierPolyRight(kd, kd.int64("Enter"));
  const Point foot = XSM::polySide->apNuck.back();
  EXPECT_EQ(first->Y, kFrame.yPix(foot.y));
  EXPECT_EQ(first->Y2, first->Y);  // the closing segment is level
}

TEST_F(SectionDesign, BodyPlanBothHasItsStationsAndTheCentreLineLast) {
  const auto shapes = BodyPlanShapes(kFrame, kd, 500, 3, false, false);
  ASSERT_EQ(shapes.size(), 7u + 4u + 1u);
  auto centre = std::dynamic_pointer_cast<CurveShape>(shapes.back());
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->X, 400);
  EXPECT_EQ(centre->Y2, 600);
  EXPECT_EQ(centre->BorderOpacity, 10);
  EXPECT_TRUE(BodyPlanShapes(kFrame, kd, 500, 0, false, false).empty());
  // A bad type leaves its stations out instead of appending nothing.
  kd.set("SideType", 5);
  // With every station left out, the centre line is the one shape that remains.
  EXPECT_EQ(BodyPlanShapes(kFrame, kd, 500, 1, false, false).size(), 1u);
  const auto hexes = BodyPlanShapes(kFrame, kd, 500, 3, true, false);
  EXPECT_EQ(hexes.size(), 7u + 4u);  // hexagons need no type and have no centre line
}

TEST_F(SectionDesign, WettedLengthOfTheUnderwaterOutline) {
  const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
  EXPECT_EQ(CrossXStation::WettedLength(kd, enter), 0);
  EXPECT_EQ(CrossXStation::WettedLength(kd, leave), 0);
  EXPECT_EQ(CrossXStation::WettedLength(kd, 100), 0);
  for (std::int64_t pos : {500, 1234, 2500, 4500}) {
    SCOPED_TRACE(pos);
    // Both are turned into positive millimetres; the keel height is negative below the water,
    // hence the minus sign.
    const double w = double(Hy::waL[pos]) / 100, k = -double(Hy::htHP[pos]) / 100;
    const std::int64_t len = CrossXStation::WettedLength(kd, pos);
    // Longer than the straight chords from the edges to the keel, shorter
    // than going out along the waterline and straight down.
    EXPECT_GE(len, std::int64_t(2 * std::hypot(w, k)) - 1);
    EXPECT_LE(len, std::int64_t(2 * (w + k)) + 1);
  }
}

TEST(SectionStation, SliderScaleLabelsAndArrows) {
  EXPECT_EQ(CrossXStation::SliderStep(5000), 10);
  EXPECT_EQ(CrossXStation::SliderStep(9000), 10);
  EXPECT_EQ(CrossXStation::SliderStep(9001), 100);
  EXPECT_EQ(CrossXStation::SliderMaximum(9000, 10), 900);
  EXPECT_EQ(CrossXStation::SliderMaximum(9001, 100), 90);
  EXPECT_EQ(CrossXStation::SliderValueRounded(1504, 10), 150);
  EXPECT_EQ(CrossXStation::SliderValueRounded(2340, 100), 23);
  EXPECT_EQ(CrossXStation::SliderValueTruncated(2345, 10), 234);
  EXPECT_EQ(CrossXStation::CentimetreText(2345), "234 cm");
  EXPECT_EQ(CrossXStation::CentimetreText(0), "0 cm");
  EXPECT_EQ(CrossXStation::ArrowStep(true, true), 500);
  EXPECT_EQ(CrossXStation::ArrowStep(false, true), 10);
  EXPECT_EQ(CrossXStation::ArrowStep(false, false), 100);
  struct Interval {
    std::int64_t from;
    bool up, shift;
    // The interval moves by 50, or by a larger step with shift, and stays within 50 to 500: 450
    // with shift stops at 500, and 100 down with shift stops at 50.
    std::int64_t to;
  } steps[] = {{50, false, false, 50}, {500, true, false, 500}, {450, true, true, 500},
               {100, false, true, 50}, {150, false, true, 50}, {100, true, false, 150}};
  for (const Interval& s : steps)
    EXPECT_EQ(s.up ? CrossXStation::IntervalUp(s.from, s.shift) : CrossXStation::IntervalDown(s.from, s.shift), s.to)
        << s.from;
  DesignDict kd = KayakInfo::defaults();
  EXPECT_EQ(CrossXStation::ClampStation(kd, 9000), 5000);
  EXPECT_EQ(CrossXStation::ClampStation(kd, -3), 0);
  EXPECT_EQ(CrossXStation::ClampStation(kd, 2345), 2345);
}

TEST(SectionStation, TypesBroughtIntoRangeOnce) {
  DesignDict kd = KayakInfo::defaults();
  EXPECT_TRUE(CrossXStation::ClampTypes(kd).isEmpty());
  kd.set("SideType", 2.0);  // a whole double in range is left as stored
  EXPECT_TRUE(CrossXStation::ClampTypes(kd).isEmpty());
  EXPECT_TRUE(kd.value("SideType").isDouble());
  kd.set("DeckType", 7);
  kd.set("SideType", -1);
  const QString message = CrossXStation::ClampTypes(kd);
  EXPECT_TRUE(message.contains("DeckType")) << message.toStdString();
  EXPECT_TRUE(message.contains("SideType"));
  // Numbers go to the nearest end of 0 to 3, so 7 becomes 3 and -1 becomes 0. The corrected values
  // are written back to kd, which is why the next call has nothing to report.
  EXPECT_EQ(kd.value("DeckType"), KDValue(3));
  EXPECT_EQ(kd.value("SideType"), KDValue(0));
  EXPECT_TRUE(CrossXStation::ClampTypes(kd).isEmpty());
  // Text has no nearest type, so it becomes 0 and is reported as well.
  kd.set("DeckType", "arch");
  EXPECT_FALSE(CrossXStation::ClampTypes(kd).isEmpty());
  EXPECT_EQ(kd.value("DeckType"), KDValue(0));
}

}  // namespace
