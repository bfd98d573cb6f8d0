// Curve construction and commitment, named curves and shapes, movable dots
// and their hit test, point-array and Bezier curves, fade copies.
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasTestSupport.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

using namespace CanvasTest;

namespace {

// Passed wherever the colour plays no part in what is checked; tests that do check a colour use
// another value, such as 0xA0A0A0.
const Color kBlack(0x000000);

// The cast gives null for an item of another type, so use this only at an index where a curve is
// known to lie.
std::shared_ptr<CurveShape> curveAt(const Group2DPtr& g, int i) {
  return std::dynamic_pointer_cast<CurveShape>(g->Item(i));
}
// Start point then end point in one tuple, so a single EXPECT_EQ compares all four coordinates and
// prints them together on failure.
auto ends(const std::shared_ptr<CurveShape>& c) { return std::make_tuple(c->X, c->Y, c->X2, c->Y2); }

TEST(LineUnderConstruction, RoundingOfTheWorldForm) {
  cnIsotropic c;
  setMapping(c, 0.25, 20, 300);
  // With scale 0.25 and origin (20, 300), x = 41 gives 20 + 10.25 = 30.25 and y = 101 gives 300 -
  // 25.25 = 274.75. Both ends therefore round to the same pixel, (30, 275), and the segment has no
  // length on screen.
  c.AddLineSeg_LUC(40.0, 100.0, 41.0, 101.0, 100, kBlack, 1);
  c.AddLineSeg_LUC(43.0, 0.0, 43.0, 0.0, 100, kBlack, 1);  // zero length still appended
  EXPECT_EQ(ends(curveAt(c.lineUnderConstruction, 0)), std::make_tuple(30.0, 275.0, 30.0, 275.0));
  // 43 maps to 30.75, which rounds up to 31; cutting the fraction would give 30.
  EXPECT_EQ(curveAt(c.lineUnderConstruction, 1)->X, 31.0);
  EXPECT_EQ(c.lineUnderConstruction->Count(), 2);
}

// One commit: target is the number handed to LineUnderConstructAdd, layer the one-based number of
// the curve layer that must receive the group.
struct CommitCase {
  qint64 target;
  int layer;  // 0: none
};
class CommitTest : public ::testing::TestWithParam<CommitCase> {};

TEST_P(CommitTest, TargetsAndAWrongTargetKeepsTheCurve) {
  // The dialog scope and the log capture stand before the calls under test, because their requests
  // and lines are read back afterwards.
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  cnIsotropic c;
  // The casts pick the integer overload; plain int literals would convert equally well to the
  // double form, and the call would be ambiguous.
  c.AddLineSeg_LUC(qint64(1), qint64(2), qint64(3), qint64(4), 100, kBlack, 1);
  // Held from before the commit, since pointer identity is what tells a group that was handed over
  // from one that was copied or replaced.
  const Group2DPtr built = c.lineUnderConstruction;
  c.LineUnderConstructAdd(GetParam().target);
  const Group2DPtr layers[] = {c.g2D_CurveLines1, c.g2D_CurveLines2, c.g2D_CurveLines3};
  // All three layers are counted in every case, so a group that also landed on a second layer
  // would be noticed.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(layers[i]->Count(), GetParam().layer == i + 1 ? 1 : 0);
  if (GetParam().layer) {
    // The layer takes the very group that was built, and a new empty group takes its place. Later
    // segments therefore cannot alter a curve already committed.
    EXPECT_EQ(layers[GetParam().layer - 1]->Item(0), built);
    EXPECT_NE(c.lineUnderConstruction, built);
    EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
    EXPECT_TRUE(dialogs->requests.isEmpty());
  } else {
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].text, "Unexpected result: cnIsotropic.LineUnderConstructAdd");
    EXPECT_EQ(c.lineUnderConstruction, built);  // the designer's curve is kept
    EXPECT_EQ(built->Count(), 1);
    EXPECT_TRUE(log.contains("LineUnderConstructAdd"));
  }
}
// The three valid targets, the two numbers just outside that range and a negative one. All the
// others expect layer 0, which selects the refusal branch of the test.
INSTANTIATE_TEST_SUITE_P(Targets, CommitTest,
                         ::testing::Values(CommitCase{1, 1}, CommitCase{2, 2}, CommitCase{3, 3}, CommitCase{0, 0},
                                           CommitCase{4, 0}, CommitCase{-1, 0}));

TEST(LineUnderConstruction, EmptyCommitsAndLaterAppends) {
  cnIsotropic c;
  c.AddLineSeg_LUC(qint64(0), qint64(0), qint64(1), qint64(1), 100, kBlack, 1);
  c.LineUnderConstructAdd(2);
  // Nothing was drawn since the first commit, yet an empty group is appended. The layer thus
  // counts commits, not curves with content.
  c.LineUnderConstructAdd(2);
  ASSERT_EQ(c.g2D_CurveLines2->Count(), 2);
  EXPECT_EQ(std::dynamic_pointer_cast<Group2D>(c.g2D_CurveLines2->Item(1))->Count(), 0);
  // If the first committed group were still the one under construction, this segment would raise
  // its count to 2.
  c.AddLineSeg_LUC(qint64(0), qint64(0), qint64(1), qint64(1), 100, kBlack, 1);
  EXPECT_EQ(std::dynamic_pointer_cast<Group2D>(c.g2D_CurveLines2->Item(0))->Count(), 1);
}

TEST(LineUnderConstruction, BezierSegmentsAndTheirPixelPoints) {
  cnIsotropic c;
  // World (x, y) maps to pixel (10 + 2x, 300 - 2y); the y axis is turned over because pixel rows
  // grow downwards.
  setMapping(c, 2.0, 10, 300);
  auto seg = std::make_shared<BezSeg>();
  seg->node1 = {0, 0};
  seg->node2 = {100, 0};
  seg->cp1 = {25, 50};
  seg->cp2 = {75, 50};
  seg->node1Pix = {-7, -7};  // stale pixel points are neither read nor written
  c.AddBezSeg_LUC(seg, 100, kBlack, 1);
  auto s = curveAt(c.lineUnderConstruction, 0);
  EXPECT_EQ(s->Order, 2);
  EXPECT_EQ(ends(s), std::make_tuple(10.0, 300.0, 210.0, 300.0));
  // The control values here are pixel positions, not offsets: cp1 (25, 50) gives 10 + 50 = 60 and
  // 300 - 100 = 200. BezierCurveShapeCubic, tested further down, stores offsets from the start
  // point instead.
  EXPECT_EQ(std::make_tuple(s->ControlX[0], s->ControlY[0], s->ControlX[1], s->ControlY[1]),
            std::make_tuple(60.0, 200.0, 160.0, 200.0));
  EXPECT_EQ(seg->node1Pix, Point(-7, -7));
  // The second segment keeps its default nodes. UpdateBezSegPix walks the whole array, so this one
  // gets the pixel of the world origin, (10, 300).
  c.aBS = {seg, std::make_shared<BezSeg>()};
  c.UpdateBezSegPix();
  EXPECT_EQ(seg->node1Pix, Point(10, 300));
  EXPECT_EQ(seg->cp2Pix, Point(160, 200));
  EXPECT_EQ(c.aBS[1]->node2Pix, Point(10, 300));
  SysLog::Capture log;
  // A null segment is caught inside the call and logged; the curve under construction keeps just
  // the one segment added above.
  c.AddBezSeg_LUC(nullptr, 100, kBlack, 1);
  EXPECT_EQ(c.lineUnderConstruction->Count(), 1);
  EXPECT_TRUE(log.contains("Exception - cnIsotropic.AddBezSeg_LUC"));
}

TEST(LineUnderConstruction, CommittedCurvePaintsWhereTheMappingSays) {
  auto c = opened(100, 100);
  // The two segments run from (10, 90) to (90, 90) and on up to (90, 20). Pixels (50, 90) and (90,
  // 50) lie on them, and (50, 50) lies on neither.
  setMapping(*c, 1.0, 10, 90);
  c->AddLineSeg_LUC(Point(0, 0), Point(80, 0), true, 100, Color(0xFF0000), 1);
  c->AddLineSeg_LUC(Point(80, 0), Point(80, 70), true, 100, Color(0xFF0000), 1);
  EXPECT_EQ(at(c->renderImage(), 50, 90), 0xFFFFFFu);  // not painted before the commit
  c->LineUnderConstructAdd(1);
  const QImage img = c->renderImage();
  EXPECT_EQ(at(img, 50, 90), 0xFF0000u);
  EXPECT_EQ(at(img, 90, 50), 0xFF0000u);
  EXPECT_EQ(at(img, 50, 50), 0xFFFFFFu);
}

TEST(NamedCurves, PointFormsPolylinesAndStores) {
  cnIsotropic c;
  setMapping(c, 0.3, 300, 200);
  // The flag true marks the points as world coordinates: 300 + 30.3 rounds to 330 and 200 - 12.9 =
  // 187.1 rounds to 187.
  c.AddLineSeg_LUC(Point(101, 43), Point(0, 0), true, 100, kBlack, 1);
  EXPECT_EQ(curveAt(c.lineUnderConstruction, 0)->X, 330.0);
  EXPECT_EQ(curveAt(c.lineUnderConstruction, 0)->Y, 187.0);
  // With false the points are taken as pixels already, neither mapped nor rounded, so 10.6 is
  // stored as given.
  c.AddLineSeg_LUC(Point(10.6, 20.4), Point(1, 1), false, 100, kBlack, 1);
  EXPECT_EQ(curveAt(c.lineUnderConstruction, 1)->X, 10.6);

  // Two pending segments and a polyline of three nodes: one item of four.
  setMapping(c, 2.0, 0, 0);
  auto poly = std::make_shared<PolylinePix>();
  // The fractions show that nodes are cut before they are mapped. (10, -3) gives (20, 6) at scale
  // 2, while mapping first would give 21.8 and 7.8, which round to 22 and 8.
  poly->apNuck = {{10.9, -3.9}, {0, 0}, {1, 1}};
  c.PolylineAdd(poly, true, 100, kBlack, 1);
  ASSERT_EQ(c.g2D_Polylines->Count(), 1);
  auto item = std::dynamic_pointer_cast<Group2D>(c.g2D_Polylines->Item(0));
  // Three nodes make two segments, and they join the two already pending. PolylineAdd then commits
  // the whole group, which leaves the curve under construction empty.
  ASSERT_EQ(item->Count(), 4);
  EXPECT_EQ(curveAt(item, 2)->X, 20.0);  // the node is cut to (10, -3) first
  EXPECT_EQ(curveAt(item, 2)->Y, 6.0);
  EXPECT_EQ(c.lineUnderConstruction->Count(), 0);
  // A single node makes no segment, but an empty item is still added to the layer.
  poly->apNuck = {{5, 5}};
  c.PolylineAdd(poly, true, 100, kBlack, 1);
  EXPECT_EQ(std::dynamic_pointer_cast<Group2D>(c.g2D_Polylines->Item(1))->Count(), 0);

  c.AddLineSeg_LUC(qint64(0), qint64(0), qint64(1), qint64(1), 100, kBlack, 1);
  const Group2DPtr first = c.lineUnderConstruction;
  c.LineUnderContructionTo_dGO2D("BowSide");
  // The first call stored the group and started a new one, so the second stores that empty group
  // under the same name. The name stays unique and its earlier curve is dropped from the
  // dictionary.
  c.LineUnderContructionTo_dGO2D("BowSide");
  EXPECT_EQ(c.dGO2D_CurveShape->Count(), 1);
  EXPECT_NE(c.dGO2D_CurveShape->Value("BowSide"), first);
}

TEST(NamedCurves, FadeHandsOverTheSameGroup) {
  cnIsotropic c;
  // An unknown name adds nothing to the fade layer.
  c.Clone_dGO2D_ToFade("absent", Color(0xA0A0A0), 80);
  EXPECT_EQ(c.g2D_FadeG2D_Lines->Count(), 0);
  c.AddLineSeg_LUC(qint64(0), qint64(0), qint64(1), qint64(1), 100, Color(0xFF0000), 3);
  c.LineUnderContructionTo_dGO2D("SternSide");
  const Group2DPtr named = c.dGO2D_CurveShape->Value("SternSide");
  // No copy is made: the named group itself goes on the fade layer and its segments are recoloured
  // in place. The dictionary entry changes with it, and a second call appends the same pointer
  // again.
  c.Clone_dGO2D_ToFade("SternSide", Color(0xA0A0A0), 80);
  c.Clone_dGO2D_ToFade("SternSide", Color(0xA0A0A0), 80);
  ASSERT_EQ(c.g2D_FadeG2D_Lines->Count(), 2);
  EXPECT_EQ(c.g2D_FadeG2D_Lines->Item(0), named);
  auto seg = curveAt(named, 0);
  EXPECT_EQ(seg->BorderColor, Color(0xA0A0A0));
  EXPECT_EQ(seg->BorderOpacity, 80);
  // Colour and opacity are overwritten, but the width keeps the 3 it was drawn with.
  EXPECT_EQ(seg->BorderWidth, 3);
  // Stores the empty group left by the previous store; fading it still adds an item, here the
  // third.
  c.LineUnderContructionTo_dGO2D("Empty");
  c.Clone_dGO2D_ToFade("Empty", Color(0xA0A0A0), 80);
  EXPECT_EQ(c.g2D_FadeG2D_Lines->Count(), 3);
}

TEST(NamedShapeProperties, SetterTable) {
  ScriptedDialogService::Scope dialogs;
  cnIsotropic c;
  auto arc = std::make_shared<ArcShape>();
  auto oval = std::make_shared<OvalShape>();
  auto curve = std::make_shared<CurveShape>();
  auto text = std::make_shared<TextShape>();
  auto pix = std::make_shared<PixmapShape>();
  auto rrect = std::make_shared<RoundRectShape>();
  // The element type is spelled out so that each concrete shape pointer converts to Object2DPtr; a
  // bare braced list of different pointer types could not be deduced.
  for (auto [k, s] : std::initializer_list<std::pair<const char*, Object2DPtr>>{
           {"arc", arc}, {"oval", oval}, {"curve", curve}, {"text", text}, {"pix", pix}, {"rrect", rrect}})
    c.dObject2D->Set(k, s);

  c.SetDictObject2D_Property("arc", "StartAngle", 1.5, kBlack);
  EXPECT_EQ(arc->StartAngle, 1.5);
  c.SetDictObject2D_Property("oval", "y", 7, kBlack);  // letter case is ignored
  EXPECT_EQ(oval->Y, 7);
  // For a colour property the number, here 99, is ignored and the last argument is used; for the
  // numeric properties it is the other way round.
  c.SetDictObject2D_Property("oval", "BorderColor", 99, Color(0x00FF00));
  EXPECT_EQ(oval->BorderColor, Color(0x00FF00));
  // Order is cut to a whole number, 1.9 to 1, whereas SourceWidth below is rounded, 1.9 to 2. The
  // two conversions must not be merged.
  c.SetDictObject2D_Property("curve", "Order", 1.9, kBlack);
  EXPECT_EQ(curve->Order, 1);
  c.SetDictObject2D_Property("curve", "Y2", 5, kBlack);
  EXPECT_EQ(curve->Y2, 5);
  EXPECT_EQ(curve->Y, 0);
  c.SetDictObject2D_Property("pix", "SourceWidth", 1.9, kBlack);
  EXPECT_EQ(pix->SourceWidth, 2);
  // A flag is set when the number rounds to something other than zero: 0.6 rounds to 1, 0.4 to 0,
  // and -3 counts as set.
  c.SetDictObject2D_Property("text", "Bold", 0.6, kBlack);
  EXPECT_TRUE(text->Bold);
  c.SetDictObject2D_Property("text", "Bold", 0.4, kBlack);
  EXPECT_FALSE(text->Bold);
  c.SetDictObject2D_Property("text", "Italic", -3, kBlack);
  EXPECT_TRUE(text->Italic);
  // 3 selects Center, and 4.2 is brought down to the whole code 4, which selects Right.
  c.SetDictObject2D_Property("text", "HorizontalAlignment", 3, kBlack);
  EXPECT_EQ(text->HorizontalAlignment, TextShape::Align::Center);
  c.SetDictObject2D_Property("text", "HorizontalAlignment", 4.2, kBlack);
  EXPECT_EQ(text->HorizontalAlignment, TextShape::Align::Right);
  EXPECT_TRUE(dialogs->requests.isEmpty());

  // Shape key and the type name expected in its message. The list runs parallel to names below, so
  // entry i of one belongs to entry i of the other.
  const std::pair<const char*, const char*> refused[] = {{"oval", "OVALSHAPE"},
                                                         {"rrect", "ROUNDRECTSHAPE"},
                                                         {"pix", "PIXMAPSHAPE"},
                                                         {"text", "TEXTSHAPE"}};
  const char* names[] = {"ArcAngle", "ArcAngle", "BorderColor", "Rotation"};
  for (int i = 0; i < 4; ++i) c.SetDictObject2D_Property(refused[i].first, names[i], 1, kBlack);
  ASSERT_EQ(dialogs->requests.size(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(dialogs->requests[i].text,
              QStringLiteral("Unexpected result %1: cnIsotropic.SetDictObject2D_Property").arg(refused[i].second));
  // The refused ArcAngle did not end up in another field of the oval.
  EXPECT_EQ(oval->Width, 0);

  // Started after the refusals above, so that exactly one line can be expected from the unknown
  // key.
  SysLog::Capture log;
  c.SetDictObject2D_Property("missing", "X", 1, kBlack);
  EXPECT_EQ(dialogs->requests.size(), 4);  // no message box, a log line
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines()[0].endsWith(" • Passed a non-existant key: cnIsotropic.SetDictObject2D_PropertyoProperty: X"));
}

TEST(NamedShapeProperties, Getter) {
  ScriptedDialogService::Scope dialogs;
  cnIsotropic c;
  auto dot = std::make_shared<OvalShape>();
  c.dObject2D->Set("SupplyDot", dot);
  c.dObject2D->Set("rect", std::make_shared<RectShape>());
  c.SetDictObject2D_Property("SupplyDot", "X", 10, kBlack);
  EXPECT_EQ(c.GetDictObject2D_Property("SupplyDot", "X").toDouble(), 10.0);
  dot->FillColor = Color(0xFF0000);
  EXPECT_EQ(c.GetDictObject2D_Property("SupplyDot", "FillColor").value<Color>(), Color(0xFF0000));
  // An unknown key reads as 0 and raises a message, where the setter writes a log line without a
  // message.
  EXPECT_EQ(c.GetDictObject2D_Property("nope", "X").toLongLong(), 0);
  // A rectangle yields an invalid QVariant even for X, a property that can be read from the oval.
  EXPECT_FALSE(c.GetDictObject2D_Property("rect", "X").isValid());
  EXPECT_EQ(c.GetDictObject2D_Property("SupplyDot", "ArcAngle").toLongLong(), 0);
  // Three reads failed: the unknown key, the rectangle and ArcAngle on an oval. The first two
  // reads succeeded and asked for nothing, so request 0 belongs to the unknown key.
  ASSERT_EQ(dialogs->requests.size(), 3);
  EXPECT_EQ(dialogs->requests[0].text, "Passed a non-existant key: cnIsotropic.GetDictObject2D_Property");
}

// ---------------------------------------------------------------- dots

std::shared_ptr<DotMobile> dotAt(qint64 x, qint64 y, qint64 radius) {
  // Only the pixel fields and the radius are set. The world position keeps its default, which the
  // Listing test sees as 0 and 0.
  auto d = std::make_shared<DotMobile>();
  d->xPix = x;
  d->yPix = y;
  d->radius = radius;
  return d;
}

// Ovals and records are given separately because DotHit uses both: the ovals decide which dots are
// hit, the records which of several hits is nearest. expected is a zero-based index, or -1 for no
// dot.
struct HitCase {
  const char* name;
  std::vector<std::tuple<qint64, qint64, qint64>> dots;  // oval centre and radius
  std::vector<std::pair<qint64, qint64>> records;        // record centres (may differ, may be fewer)
  qint64 x, y, expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const HitCase& k, std::ostream* os) { *os << k.name; }

class DotHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(DotHitTest, Answers) {
  const HitCase& k = GetParam();
  cnIsotropic c;
  for (auto [x, y, r] : k.dots) c.g2D_DotM->Append(dotAt(x, y, r)->GetShape());
  // The record radius of 1 has no influence: in the "equally near" case the point is 2 away from
  // both record centres and still hits through the ovals of radius 6.
  for (auto [x, y] : k.records) c.aDM.push_back(dotAt(x, y, 1));
  EXPECT_EQ(c.DotHit(k.x, k.y), k.expected) << k.name;
}

// A single hit needs no record, so the case without records still answers 1. Among several hits a
// later one must be strictly nearer to win: distances 5, 3, 3 give index 1. In "records decide
// among hits" the point is the centre of oval 0, but record 0 lies over 40 away and record 1 only
// 2, so the answer is 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DotHitTest,
    ::testing::Values(HitCase{"empty layer", {}, {}, 5, 5, -1},
                      HitCase{"outside every oval", {{10, 10, 3}}, {{10, 10}}, 20, 20, -1},
                      HitCase{"one hit, no records", {{10, 10, 3}, {50, 50, 3}}, {}, 51, 50, 1},
                      HitCase{"equally near: lower index", {{10, 10, 6}, {14, 10, 6}}, {{10, 10}, {14, 10}}, 12, 10, 0},
                      HitCase{"nearer second", {{10, 10, 6}, {14, 10, 6}}, {{10, 10}, {14, 10}}, 13, 10, 1},
                      HitCase{"5, 3, 3", {{0, 0, 9}, {0, 0, 9}, {0, 0, 9}}, {{5, 0}, {3, 0}, {0, 3}}, 0, 0, 1},
                      HitCase{"records decide among hits", {{10, 10, 6}, {12, 10, 6}}, {{40, 40}, {12, 10}}, 10, 10, 1},
                      // A failure answers "no dot", never dot 0.
                      HitCase{"missing record", {{10, 10, 6}, {12, 10, 6}}, {{10, 10}}, 11, 10, -1}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores and must be unique, so "5, 3, 3"
      // becomes "5__3__3".
      std::string n = info.param.name;
      // The cast below is needed because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(MovableDots, MovesKeepRecordAndShapeInStep) {
  ScriptedDialogService::Scope dialogs;
  cnIsotropic c;
  setMapping(c, 2.0, 10, 100);
  // Record and shape are added in the same order, since one index addresses both aDM and g2D_DotM.
  for (int i = 0; i < 2; ++i) {
    auto d = dotAt(0, 0, 4);
    c.aDM.push_back(d);
    c.AddDM_g2D_DM(d);
  }
  // kKeepCoordinate leaves that axis alone, so yPix stays 0. The world value follows from the
  // pixel: (50 - 10) / 2 = 20.
  c.PositionPixModifyDM(0, 50, qint64(cnIsotropic::kKeepCoordinate));
  EXPECT_EQ(c.aDM[0]->xPix, 50);
  EXPECT_DOUBLE_EQ(c.aDM[0]->xReal, 20.0);
  EXPECT_EQ(c.g2D_DotM->Item(0)->X, 50.0);
  EXPECT_EQ(c.aDM[0]->yPix, 0);
  // 10 + 2 * 20.3 = 50.6, which rounds to pixel 51 in the record and the shape alike.
  c.PositionRealModifyDM(0, 20.3, cnIsotropic::kKeepCoordinate);
  EXPECT_EQ(c.aDM[0]->xPix, 51);
  EXPECT_EQ(c.g2D_DotM->Item(0)->X, 51.0);
  c.PositionRealModifyDM(1, cnIsotropic::kKeepCoordinate, cnIsotropic::kKeepCoordinate);
  EXPECT_EQ(c.g2D_DotM->Item(1)->X, 0.0);

  // After a new fit the same world point has a new pixel; moving the dot to
  // its own world position puts record and shape there.
  setMapping(c, 4.0, 0, 100);
  // 0 + 4 * 20.3 = 81.2, which rounds to 81. The pixel follows the mapping in force at the time of
  // the call.
  c.PositionRealModifyDM(0, 20.3, 0);
  EXPECT_EQ(c.aDM[0]->xPix, 81);
  EXPECT_EQ(c.g2D_DotM->Item(0)->X, 81.0);

  // Two dots exist, so -1 and 2 are the nearest indices outside the range; each is refused with a
  // message of its own.
  c.PositionRealModifyDM(-1, 0, 0);
  c.PositionPixModifyDM(2, 0, 0);
  ASSERT_EQ(dialogs->requests.size(), 2);
  EXPECT_EQ(dialogs->requests[0].text, "PositionRealModifyDM passed impossible index");
  EXPECT_EQ(dialogs->requests[1].text, "PositionPixModifyDM passed impossible index");

  c.g2D_DotM->Item(1)->X = 999;  // moved directly on the layer
  // The records are the master: the layer is brought back to them, which undoes the 999 and, once
  // aDM is empty, leaves no shape behind.
  c.SyncDM_g2D_DM();
  EXPECT_EQ(c.g2D_DotM->Count(), 2);
  EXPECT_EQ(c.g2D_DotM->Item(1)->X, 0.0);
  c.aDM.clear();
  c.SyncDM_g2D_DM();
  EXPECT_EQ(c.g2D_DotM->Count(), 0);
}

TEST(MovableDots, Listing) {
  cnIsotropic c;
  EXPECT_EQ(c.rsDotData(), "");
  c.aDM = {dotAt(10, 10, 6), dotAt(1, 2, 6), dotAt(3, 4, 6)};
  const QString text = c.rsDotData();
  // The first line carries both the labels and the first dot's pixel and world values, so three
  // dots give three line ends, not four.
  EXPECT_EQ(text.count('\n'), 3);
  EXPECT_TRUE(text.startsWith("PixXY\tRealXY\t10\t10\t0\t0\n"));
}

// ---------------------------------------------------------------- point arrays, Bezier shapes, ghosts

TEST(PointArrayCurves, BuildersAndResize) {
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  cnIsotropic c;
  setMapping(c, 1.0, 0, 100);
  c.apPoints = {{0, 0}, {10, 0}, {10, 10}};
  // Three points give two segments in one group; the second runs from (10, 0) to (10, 10), in
  // pixels (10, 100) to (10, 90).
  c.Draw_apPoints(40, kBlack, 1);
  auto g = last<Group2D>(c.g2D_CurveLines1);
  ASSERT_EQ(g->Count(), 2);
  EXPECT_EQ(ends(curveAt(g, 1)), std::make_tuple(10.0, 100.0, 10.0, 90.0));
  c.AddToDictionary_apPoints("DeckProfile", 100, kBlack, 1);
  // One point makes no segment, and storing it under the same name replaces the two-segment curve
  // with an empty group.
  c.apPoints = {{1, 1}};
  c.AddToDictionary_apPoints("DeckProfile", 100, kBlack, 1);
  EXPECT_EQ(c.dGO2D_CurveShape->Value("DeckProfile")->Count(), 0);

  const std::vector<Point> deck{{0, 0}, {5, 5}};
  c.AddPointArrayToDictionary(&deck, "DeckPoints", 100, kBlack, 1);
  EXPECT_EQ(c.dGO2D_CurveShape->Value("DeckPoints")->Count(), 1);
  c.AddPointArrayToDictionary(nullptr, "DeckPoints", 100, kBlack, 1);
  EXPECT_EQ(c.dGO2D_CurveShape->Value("DeckPoints")->Count(), 1);  // the earlier curve stays
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests[0].text, "cnIsotropic.AddPointArrayToDictionary passed a Nil pointArray");
  // Counted since the start of the test, where the capture begins.
  EXPECT_EQ(log.lines().size(), 2);
  // An empty array is valid input, unlike a null pointer: it overwrites the earlier curve with an
  // empty group.
  const std::vector<Point> none;
  c.AddPointArrayToDictionary(&none, "DeckPoints", 100, kBlack, 1);
  EXPECT_EQ(c.dGO2D_CurveShape->Value("DeckPoints")->Count(), 0);

  // The argument is the last index, not the count. Any negative value tried here empties the
  // array, and 2 leaves three points, all at (0, 0).
  for (qint64 n : {-1, -7}) {
    c.Resize_apPoints(n);
    EXPECT_TRUE(c.apPoints.empty()) << n;
  }
  c.Resize_apPoints(2);
  EXPECT_EQ(c.apPoints, std::vector<Point>(3, Point(0, 0)));

  c.DictAllCurveCopyTo_g2DAllCurve("DeckPoints", 10, kBlack, 1);
  EXPECT_EQ(dialogs->requests.last().text, "DictAllCurveCopyTo_g2DAllCurve should not be used");
}

TEST(BezierShapes, ControlPointsAsOffsetsFromTheStart) {
  cnIsotropic c;
  setMapping(c, 1.0, 100, 200);
  auto shape = std::make_shared<CurveShape>();
  shape->BorderColor = Color(0x123456);
  c.BezierCurveShapeCubic(shape, {0, 0}, {200, 0}, {50, 100}, {150, 100});
  EXPECT_EQ(shape->Order, 2);
  EXPECT_EQ(ends(shape), std::make_tuple(100.0, 200.0, 300.0, 200.0));
  // With the start at pixel (100, 200), control point (50, 100) lies at (150, 100) and is stored
  // as the offset (50, -100).
  EXPECT_EQ(std::make_tuple(shape->ControlX[0], shape->ControlY[0], shape->ControlX[1], shape->ControlY[1]),
            std::make_tuple(50.0, -100.0, 150.0, -100.0));
  EXPECT_EQ(shape->BorderColor, Color(0x123456));
  // Same geometry, but this one also sets its own colour and opacity, where BezierCurveShapeCubic
  // leaves those of the caller. A control point on the start node has offset 0.
  c.CurveShapeCubicBezier(shape, {0, 0}, {200, 0}, {0, 0}, {150, 100});
  EXPECT_EQ(shape->ControlX[0], 0.0);
  EXPECT_EQ(shape->BorderColor, Color(0x00FF00));
  EXPECT_EQ(shape->BorderOpacity, 80);
}

TEST(FadeCopies, GhostsOfNamedShapes) {
  ScriptedDialogService::Scope dialogs;
  cnIsotropic c;
  auto oval = std::make_shared<OvalShape>();
  oval->X = 3;
  oval->Y = 4;
  oval->Width = oval->Height = 8;
  oval->FillColor = Color(0xFF0000);
  oval->FillOpacity = 50;
  c.dObject2D->Set("intersectionDot", oval);
  auto cubic = std::make_shared<CurveShape>();
  cubic->Order = 2;
  cubic->ControlX[1] = 9;
  c.dObject2D->Set("SideLine", cubic);
  c.dObject2D->Set("rect", std::make_shared<RectShape>());

  c.Clone_dObj2D_ToFadeShape("absent", 80, Color(0xA0A0A0));
  // A rectangle is not copied, although its name is known.
  c.Clone_dObj2D_ToFadeShape("rect", 80, Color(0xA0A0A0));
  EXPECT_EQ(c.g2D_FadeShapes->Count(), 0);
  c.Clone_dObj2D_ToFadeShape("intersectionDot", 80, Color(0xA0A0A0));
  // Opacity is held within 0 to 100: 120 becomes 100, and the -5 passed for the line becomes 0.
  c.Clone_dObj2D_ToFadeShape("intersectionDot", 120, Color(0xA0A0A0));
  c.Clone_dObj2D_ToFadeShape("SideLine", -5, Color(0xA0A0A0));
  ASSERT_EQ(c.g2D_FadeShapes->Count(), 3);
  auto ghost = std::dynamic_pointer_cast<OvalShape>(c.g2D_FadeShapes->Item(0));
  // Unlike Clone_dGO2D_ToFade, this makes a new shape. The source keeps its red fill, and moving
  // it later leaves the ghost where it was.
  EXPECT_NE(ghost, oval);
  EXPECT_EQ(std::make_tuple(ghost->X, ghost->Y, ghost->Width), std::make_tuple(3.0, 4.0, 8.0));
  EXPECT_EQ(ghost->FillColor, Color(0xA0A0A0));
  EXPECT_EQ(ghost->BorderOpacity, 80);
  EXPECT_EQ(oval->FillColor, Color(0xFF0000));
  EXPECT_EQ(c.g2D_FadeShapes->Item(1)->FillOpacity, 100);
  auto line = std::dynamic_pointer_cast<CurveShape>(c.g2D_FadeShapes->Item(2));
  EXPECT_EQ(line->BorderOpacity, 0);
  // The control points must be copied along with the ends, or the ghost of a cubic would have
  // another form than its source.
  EXPECT_EQ(line->ControlX[1], 9);
  oval->X = 50;
  EXPECT_EQ(ghost->X, 3.0);
  // An order outside those used elsewhere in these tests does not stop the copy; the ghost is
  // still added.
  cubic->Order = 5;
  c.Clone_dObj2D_ToFadeShape("SideLine", 80, Color(0xA0A0A0));
  EXPECT_EQ(c.g2D_FadeShapes->Count(), 4);
  EXPECT_EQ(dialogs->requests.size(), 1);
}

}  // namespace
