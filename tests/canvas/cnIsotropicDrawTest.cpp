// The drawing primitives: the shapes they add (worked examples) and where
// their pixels land on an offscreen canvas.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <cmath>
#include <numbers>

#include "CanvasTestSupport.h"
#include "canvas/ShapePainter.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

using namespace CanvasTest;

namespace {

// Pure red on a white canvas: a painted pixel reads 0xFF0000 and its half tint 0xFF7F7F, so full,
// tinted and unpainted pixels can be told apart.
const Color kRed(0xFF0000);

TEST(CanvasLines, LayersAndExtents) {
  auto c = opened(600, 400);
  setMapping(*c, 2.0, 10, 300);
  // The number form and the Point form must give the same line: (0, 0) maps to (10, 300) and (100,
  // 50) to (210, 200).
  c->DrawStraightLine(0, 0, 100, 50, 12, kRed, 1);
  c->DrawStraightLine(Point(0, 0), Point(100, 50), 12, kRed, 1);
  ASSERT_EQ(c->g2D_StraightLines->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    auto s = std::dynamic_pointer_cast<CurveShape>(c->g2D_StraightLines->Item(i));
    // std::tie binds to the shape's fields without copying them; the expected literals need
    // make_tuple, as tie takes no temporaries.
    EXPECT_EQ(std::tie(s->X, s->Y, s->X2, s->Y2), std::make_tuple(10.0, 300.0, 210.0, 200.0));
    EXPECT_EQ(s->Order, 0);
    EXPECT_EQ(s->BorderOpacity, 12);
  }
  // A double is a world coordinate and a qint64 a pixel, and the choice of overload also decides
  // the layer. The world vertical goes to g2D_VerticalLines, the pixel vertical and world
  // horizontal to g2D_Draw, and the pixel horizontal to g2D_StraightLines, whose count rises to 3.
  c->DrawVerticalLine(0.0, kRed, 50, 3);
  c->DrawVerticalLine(qint64(10), kRed, 50, 3);
  c->DrawHorizontalLine(0.0, kRed, 40, 1);
  c->DrawHorizontalLine(qint64(100), kRed, 40, 1);
  auto v = last<CurveShape>(c->g2D_VerticalLines);
  // The line spans the full control height of 400, at pixel 10 for world x = 0.
  EXPECT_EQ(std::tie(v->X, v->Y, v->X2, v->Y2), std::make_tuple(10.0, 0.0, 10.0, 400.0));
  EXPECT_EQ(c->g2D_Draw->Count(), 2);  // the pixel vertical and the world horizontal
  auto h = last<CurveShape>(c->g2D_Draw);
  EXPECT_EQ(std::tie(h->X, h->Y, h->X2, h->Y2), std::make_tuple(0.0, 300.0, 600.0, 300.0));
  EXPECT_EQ(c->g2D_StraightLines->Count(), 3);
  EXPECT_EQ(c->g2D_HorizontalLines->Count(), 0);
  c->ClearAllVectorDrawings();
  EXPECT_EQ(c->g2D_VerticalLines->Count(), 1);  // only the world one stays
}

TEST(CanvasLines, VerticalMarkerEndsAndReplacement) {
  auto c = opened(100, 200);
  struct Case {
    qint64 length;
    // The end is 100 + length when down is true and 100 - length otherwise, in pixels that grow
    // downwards. A negative length turns the direction round, so -20 down ends at 80; a length of
    // 0 leaves both ends at 100.
    bool down;
    double end;
  } cases[] = {{20, true, 120}, {20, false, 80}, {-20, true, 80}, {0, true, 100}};
  for (const auto& k : cases) {
    // An oval is put under the name first, so the cast to CurveShape succeeds only if the marker
    // replaced it.
    c->dObject2D->Set("StartFlat", std::make_shared<OvalShape>());
    c->VerticalMarker("StartFlat", 30, 100, k.length, k.down, 100, kRed, 1);
    auto tick = std::dynamic_pointer_cast<CurveShape>(c->dObject2D->Value("StartFlat"));
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->Y2, k.end);
  }
  // A name that is not yet in the dictionary is added, which makes two entries.
  c->VerticalMarker("EndFlat", 30, 100, 20, true, 100, kRed, 1);
  EXPECT_EQ(c->dObject2D->Count(), 2);
}

TEST(CanvasLines, LineLandsWhereTheMappingSays) {
  auto c = opened(212, 112);
  c->xMin = -10;
  c->xMax = 90;
  c->yMin = -20;
  c->yMax = 20;
  // Derives the mapping from the limits set above. The width decides: 100 world units take 200 of
  // the 212 pixels, which gives scale 2 with 6 pixels left on either side. The 40 units of height
  // then take 80 pixels, centred between rows 16 and 96.
  c->InitialDimension("NotSpecified");
  c->DrawStraightLine(-10, 20, 90, 20, 100, kRed, 1);
  c->DrawStraightLine(0, -20, 0, 20, 100, Color(0x0000FF), 1);
  const QImage img = c->renderImage();
  EXPECT_EQ(at(img, 6, 16), 0xFF0000u);
  EXPECT_EQ(at(img, 206, 16), 0xFF0000u);
  // The rows directly above and below stay white, so a line of width 1 covers exactly one row and
  // is not smeared over its neighbours.
  EXPECT_EQ(at(img, 100, 15), 0xFFFFFFu);
  EXPECT_EQ(at(img, 100, 17), 0xFFFFFFu);
  EXPECT_EQ(at(img, 26, 56), 0x0000FFu);  // x = 0 on the origin column
  EXPECT_EQ(at(img, 26, 96), 0x0000FFu);
  EXPECT_EQ(at(img, 25, 56), 0xFFFFFFu);
}

TEST(CanvasPixelShapes, RectangleCornersTable) {
  auto c = opened(100, 100);
  // The shape stores a centre and a signed size. The centre is cut towards zero, so 15.5 becomes
  // 15 and -15.5 becomes -15, not -16. Corners given from right to left keep their sign: 5 - 105 =
  // -100.
  struct Case {
    double x1, y1, x2, y2, cx, cy, w, h;
  } cases[] = {{5, 5, 105, 395, 55, 200, 100, 390},
               {10.5, 0, 20.5, 8, 15, 4, 10, 8},
               {-20.5, 0, -10.5, 0, -15, 0, 10, 0},
               {105, 5, 5, 395, 55, 200, -100, 390}};
  for (const auto& k : cases) {
    c->DrawRectangleCorners(k.x1, k.y1, k.x2, k.y2, 0, kRed, 0, 20, kRed);
    auto r = last<RectShape>(c->g2D_Rectangles);
    EXPECT_EQ(std::tie(r->X, r->Y, r->Width, r->Height), std::tie(k.cx, k.cy, k.w, k.h)) << k.x1;
  }
}

TEST(CanvasPixelShapes, CircleAndDotDiameters) {
  auto c = opened(100, 100);
  setMapping(*c, 1.0, 50, 50);
  // Radius and expected diameter. The diameter is 2r + 1 brought to a whole number, so the centre
  // pixel is counted and radius 0 still shows one pixel; 0.2 gives 1.4 and then 1.
  const std::pair<double, double> circles[] = {{3, 7}, {0, 1}, {2.5, 6}, {0.2, 1}};
  for (auto [radius, across] : circles) {
    c->DrawCirclePixelAtLocation(0, 0, radius, 100, kRed, 2, 100, kRed);
    auto o = last<OvalShape>(c->g2D_Draw);
    EXPECT_EQ(o->Width, across) << radius;
    EXPECT_EQ(std::tie(o->X, o->Y), std::make_tuple(50.0, 50.0));
    EXPECT_EQ(o->BorderWidth, 2);
  }
  // DrawDot does not add the centre pixel: radius 3 gives 6 across, against 7 for the circle
  // above.
  c->DrawDot(0, 0, 3, 100, kRed, 1, 50, kRed);
  auto dot = last<OvalShape>(c->g2D_Draw);
  EXPECT_EQ(dot->Width, 6);
  EXPECT_EQ(dot->FillOpacity, 50);
}

TEST(CanvasSegments, MirrorAndReflectionPairs) {
  auto c = opened(100, 100);
  setMapping(*c, 2.0, 400, 300);
  // Each call adds one group of two segments, the given line first and its image second.
  c->DrawRealLineYM__(0, 0, 100, 50, 100, kRed, 1);
  c->DrawRealLineXM__(0, 0, 100, 50, 100, kRed, 1);
  ASSERT_EQ(c->g2D_Draw->Count(), 2);
  auto pair = std::dynamic_pointer_cast<Group2D>(c->g2D_Draw->Item(0));
  ASSERT_EQ(pair->Count(), 2);
  auto mirror = std::dynamic_pointer_cast<CurveShape>(pair->Item(1));
  // Mirrored in the y axis, (100, 50) becomes (-100, 50), which is pixel (400 - 200, 300 - 100).
  EXPECT_EQ(std::tie(mirror->X, mirror->Y, mirror->X2, mirror->Y2), std::make_tuple(400.0, 300.0, 200.0, 200.0));
  auto refl = std::dynamic_pointer_cast<CurveShape>(std::dynamic_pointer_cast<Group2D>(c->g2D_Draw->Item(1))->Item(1));
  // Reflected in the x axis, it becomes (100, -50), which is pixel (600, 400).
  EXPECT_EQ(std::tie(refl->X, refl->Y, refl->X2, refl->Y2), std::make_tuple(400.0, 300.0, 600.0, 400.0));
  // This one goes to the curve under construction and needs a commit like the segments added by
  // AddLineSeg_LUC.
  c->DrawRealLine(0, 0, 1, 1, 100, kRed, 1);
  EXPECT_EQ(c->lineUnderConstruction->Count(), 1);
}

TEST(CanvasPolylines, PolylineGroupAndFills) {
  ScriptedDialogService::Scope dialogs;
  auto c = opened(300, 320);
  setMapping(*c, 2.0, 10, 300);
  auto poly = std::make_shared<PolylinePix>();
  poly->apNuck = {{0, 0}, {100, 0}, {100, 50}};
  c->DrawPolyline(poly, 100, kRed, 1);
  auto group = last<Group2D>(c->g2D_Draw);
  ASSERT_EQ(group->Count(), 2);
  auto s2 = std::dynamic_pointer_cast<CurveShape>(group->Item(1));
  EXPECT_EQ(std::tie(s2->X, s2->Y, s2->X2, s2->Y2), std::make_tuple(210.0, 300.0, 210.0, 200.0));
  // A single node still adds a group, but one without segments.
  poly->apNuck = {{1, 1}};
  c->DrawPolyline(poly, 100, kRed, 1);
  EXPECT_EQ(last<Group2D>(c->g2D_Draw)->Count(), 0);

  // Fewer than three vertices: nothing is filled and nothing reported.
  const QImage before = *c->myPict;
  auto table = std::make_shared<Dou2Array>();
  c->DrawFillPoly(table, kRed);
  c->DrawFillPoly(std::vector<Point>{}, kRed);
  c->DrawFillPoly(std::vector<Point>{{0, 0}, {50, 50}}, kRed);
  EXPECT_EQ(*c->myPict, before);
  EXPECT_TRUE(dialogs->requests.isEmpty());

  // The argument is the last row index, so the table now has rows 0, 1 and 2.
  table->ResizeTo(2);
  table->Set1(0, 0);
  table->Set2(0, 0);
  table->Set1(1, 100);
  table->Set2(1, 0);
  table->Set1(2, 0);
  table->Set2(2, 100);  // triangle (10,300) (210,300) (10,100)
  const int layerItems = c->g2D_Draw->Count();
  c->DrawFillPoly(table, Color(0x0000FF));
  EXPECT_EQ(c->g2D_Draw->Count(), layerItems);
  // Removes the polylines drawn earlier, so that the pixels read below come from the fill in the
  // picture alone.
  c->ClearAllVectorDrawings();
  const QImage img = c->renderImage();
  // The slanted side runs from (210, 300) to (10, 100) and passes x = 30 at y = 120 and x = 150 at
  // y = 240. Hence (30, 280) is inside and (150, 150) outside.
  EXPECT_EQ(at(img, 30, 280), 0x0000FFu);   // inside, near the closing edge's corner
  EXPECT_EQ(at(img, 150, 150), 0xFFFFFFu);  // beyond the closing edge
}

TEST(CanvasBackgrounds, SizesFromTheControl) {
  auto c = opened(601, 400);
  c->ColorBackground(kRed, 30);
  auto r = last<RectShape>(c->g2D_Draw);
  // The centre is cut to a whole pixel, 601 / 2 to 300, while the size keeps the full 601.
  EXPECT_EQ(std::tie(r->X, r->Y, r->Width, r->Height), std::make_tuple(300.0, 200.0, 601.0, 400.0));
  c->LightGrayBackground(0);
  EXPECT_EQ(last<RectShape>(c->g2D_Draw)->FillColor, Color(0xFAFAFA));
  c->resize(601, 500);
  // The water reaches from the zero line to the bottom edge: height 500 - 201 = 299, and centre
  // (201 + 500) / 2 = 350.5, cut to 350.
  c->yZeroPix = 201;
  c->DrawWaterRect(Color(0x0000FF), 20);
  r = last<RectShape>(c->g2D_Draw);
  EXPECT_EQ(std::tie(r->Y, r->Height), std::make_tuple(350.0, 299.0));
  // With the zero line below the control the height becomes 500 - 600 = -100 and is stored with
  // its sign.
  c->yZeroPix = 600;
  c->DrawWaterRect(Color(0x0000FF), 20);
  EXPECT_EQ(last<RectShape>(c->g2D_Draw)->Height, -100);
  c->renderImage();  // a negative height paints nothing and breaks nothing
}

TEST(CanvasWorldShapes, WorkedExamples) {
  auto c = opened(200, 200);
  setMapping(*c, 2.0, 100, 100);
  c->DrawCircleCenterRadius(0, 0, 10, false, 100, kRed, 1, 100, kRed);
  auto o = last<OvalShape>(c->g2D_Draw);
  EXPECT_EQ(std::tie(o->X, o->Y, o->Width), std::make_tuple(100.0, 100.0, 40.0));
  // With the flag set, the position moves up and left by the pixel radius, 10 * 2 = 20, from (100,
  // 100) to (80, 80).
  c->DrawCircleCenterRadius(0, 0, 10, true, 100, kRed, 1, 100, kRed);
  o = last<OvalShape>(c->g2D_Draw);
  EXPECT_EQ(std::tie(o->X, o->Y), std::make_tuple(80.0, 80.0));

  c->DrawCircleCenterRadiusYM(10, 5, 3, true, 100, kRed, 1, 100, kRed);
  auto second = last<OvalShape>(c->g2D_Draw);
  auto first = std::dynamic_pointer_cast<OvalShape>(c->g2D_Draw->Item(c->g2D_Draw->Count() - 2));
  // The shift by the radius follows the mirroring, so both circles move left: 10 - 3 = 7 and -10 -
  // 3 = -13. The two X values are therefore not mirror images of each other.
  EXPECT_EQ(first->X, double(c->xPixelFromX(7)));
  EXPECT_EQ(second->X, double(c->xPixelFromX(-13)));
  EXPECT_EQ(second->Y, first->Y);

  c->DrawRectangleCenterWthHt(0, 0, 6, 10, true, 100, kRed, 1, 100, kRed);
  auto r = last<RectShape>(c->g2D_Draw);
  // 6 by 10 world units are 12 by 20 pixels, and the flag moves the position by half of each, to
  // 100 - 6 and 100 - 10.
  EXPECT_EQ(std::tie(r->Width, r->Height, r->X, r->Y), std::make_tuple(12.0, 20.0, 94.0, 90.0));

  c->DrawTriangle(0, 0, 10, 0, 0, 10, 100, kRed, 1, 100, kRed, 7.5, -3.25);
  auto f = last<FigureShape>(c->g2D_Draw);
  // Two segments are enough for three corners; the figure closes the last side itself. The final
  // two arguments go unchanged into X and Y.
  EXPECT_EQ(f->elements.size(), 2u);
  EXPECT_EQ(std::tie(f->X, f->Y), std::make_tuple(7.5, -3.25));

  // A scale that gives the diameter a fraction, 2 * 0.7 = 1.4. The circle brings it to a whole
  // pixel, the arc keeps it.
  setMapping(*c, 0.7, 100, 100);
  c->DrawCircleCenterRadius(0, 0, 1, false, 100, kRed, 1, 100, kRed);
  EXPECT_EQ(last<OvalShape>(c->g2D_Draw)->Width, 1.0);
  c->DrawDownHemiCircleCenterRadius(0, 0, 1, 100, kRed, 1, 100, kRed);
  auto a = last<ArcShape>(c->g2D_Draw);
  EXPECT_DOUBLE_EQ(a->Width, 1.4);
  EXPECT_DOUBLE_EQ(a->ArcAngle, std::numbers::pi);
}

TEST(CanvasWorldShapes, LowerHalfCircleIsBelowItsCentre) {
  // Arcs turn clockwise on screen from +x: 0 through pi is the lower half.
  auto c = opened(60, 60);
  setMapping(*c, 1.0, 30, 30);
  c->DrawDownHemiCircleCenterRadius(0, 0, 20, 100, Color(0x000000), 1, 100, Color(0x0000FF));
  const QImage img = c->renderImage();
  // Ten rows below the centre and, in the next check, ten rows above it; both lie within the
  // radius of 20, so only the choice of half tells them apart.
  EXPECT_EQ(at(img, 30, 40), 0x0000FFu);
  EXPECT_EQ(at(img, 30, 20), 0xFFFFFFu);
}

TEST(CanvasPolygons, UsableArraysAndRefusals) {
  ScriptedDialogService::Scope dialogs;
  auto c = opened(100, 100);
  setMapping(*c, 1.0, 0, 100);
  // A usable array holds x and y in pairs for at least three vertices. 0 and 4 are even but too
  // short, 5 and 7 leave a coordinate without its partner.
  for (size_t n : {0u, 4u, 5u, 7u}) {
    c->DrawPolygon(std::vector<double>(n, 1.0), 100, kRed, 1, 100, kRed, 0, 0);
  }
  EXPECT_EQ(c->g2D_Draw->Count(), 0);
  ASSERT_EQ(dialogs->requests.size(), 4);
  EXPECT_EQ(dialogs->requests[0].text, "drawPolygon passed unusable node array");
  c->DrawPolygon({0, 0, 10, 0, 10, 10}, 100, kRed, 1, 100, kRed, 3, 4);
  EXPECT_EQ(last<FigureShape>(c->g2D_Draw)->elements.size(), 2u);
  c->DrawPolygon({0, 0, 10, 0, 10, 10, 0, 10}, 100, kRed, 1, 100, kRed, 3, 4);
  auto poly = last<FigureShape>(c->g2D_Draw);
  // The same four corners given one by one must produce the same figure as the array form.
  c->Draw4VertexPoly(0, 0, 10, 0, 10, 10, 0, 10, 100, kRed, 1, 100, kRed, 3, 4);
  auto quad = last<FigureShape>(c->g2D_Draw);
  ASSERT_EQ(poly->elements.size(), 3u);
  ASSERT_EQ(quad->elements.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(poly->elements[i].x2, quad->elements[i].x2);
  EXPECT_EQ(std::tie(poly->X, poly->Y), std::make_tuple(3.0, 4.0));
}

TEST(CanvasPointTable, WorkedExamples) {
  auto c = opened(800, 600);
  setMapping(*c, 2.0, 400, 300);
  c->D2A = std::make_shared<Dou2Array>();
  // Gives rows 0 and 1. Row 0 is not written and serves as the point (0, 0), which maps to (400,
  // 300).
  c->D2A->ResizeTo(1);
  c->D2A->Set1(1, 100);
  c->D2A->Set2(1, 50);
  // Like the tuple comparison used above, but it casts first, because group items come back as
  // Object2DPtr.
  auto ends = [](const Object2DPtr& s) {
    auto k = std::dynamic_pointer_cast<CurveShape>(s);
    return std::make_tuple(k->X, k->Y, k->X2, k->Y2);
  };
  c->DrawD2A(100, kRed, 1);
  EXPECT_EQ(ends(last<Group2D>(c->g2D_CurveLines1)->Item(0)), std::make_tuple(400.0, 300.0, 600.0, 200.0));
  c->DrawD2A_OnlyMirror();
  // The mirror changes the sign of x, so the end is at 400 - 200 = 200; the reflection below
  // changes that of y, which gives 300 + 100 = 400.
  EXPECT_EQ(ends(last<Group2D>(c->g2D_Draw)->Item(0)), std::make_tuple(400.0, 300.0, 200.0, 200.0));
  c->DrawD2A_AndReflection();
  auto pair = last<Group2D>(c->g2D_Draw);
  EXPECT_EQ(ends(pair->Item(1)), std::make_tuple(400.0, 300.0, 600.0, 400.0));
  c->DrawD2A_AndMirrorOpaque();
  auto fig = last<FigureShape>(c->g2D_Draw);
  ASSERT_EQ(fig->elements.size(), 3u);
  // The outline follows the curve to its last row, crosses to the mirrored last point, from x 600
  // to 200, and returns along the mirror to the origin.
  EXPECT_EQ(std::make_tuple(fig->elements[1].x1, fig->elements[1].x2), std::make_tuple(600.0, 200.0));
  EXPECT_EQ(std::make_tuple(fig->elements[2].x2, fig->elements[2].y2), std::make_tuple(400.0, 300.0));
  EXPECT_EQ(fig->FillColor, Color(0xFFFFFF));

  // An empty table: groups and figures without segments, but the outline
  // that needs a last row is reported and adds nothing.
  SysLog::Capture log;
  c->D2A = std::make_shared<Dou2Array>();
  const int draw = c->g2D_Draw->Count();
  c->DrawD2A_AndMirror(100, kRed, 1);
  c->DrawD2A_Opaque();
  c->DrawD2A_AndMirrorOpaque();
  // Three calls give one new item on this layer. The mirrored outline adds none, so just one of
  // the other two puts its result here.
  EXPECT_EQ(c->g2D_Draw->Count(), draw + 1);
  EXPECT_TRUE(log.contains("Exception - cnIsotropic.DrawD2A_AndMirrorOpaque"));
  // With no table at all the call still returns, and the failure shows up in the log.
  c->D2A.reset();
  c->DrawD2A(100, kRed, 1);
  EXPECT_TRUE(log.contains("Exception - cnIsotropic.DrawD2A"));
}

TEST(CanvasText, AlignmentCodes) {
  auto c = opened(200, 100);
  setMapping(*c, 1.0, 50, 50);
  // Horizontal and vertical code with the alignments they select. Codes without a meaning of their
  // own, such as -1 and 7, fall back to Center and Baseline.
  struct Case {
    qint64 h, v;
    TextShape::Align ha;
    TextShape::VAlign va;
  } cases[] = {{0, 1, TextShape::Align::Left, TextShape::VAlign::Top},
               {4, 5, TextShape::Align::Right, TextShape::VAlign::Bottom},
               {1, 0, TextShape::Align::Center, TextShape::VAlign::Baseline},
               {-1, 7, TextShape::Align::Center, TextShape::VAlign::Baseline}};
  for (const auto& k : cases) {
    c->DrawText("Bow", 0, 0, "Sans", 12, k.h, k.v, 100, kRed, true, false, true);
    auto t = last<TextShape>(c->g2D_Draw);
    EXPECT_EQ(t->HorizontalAlignment, k.ha);
    EXPECT_EQ(t->VerticalAlignment, k.va);
    EXPECT_EQ(std::tie(t->X, t->Y), std::make_tuple(50.0, 50.0));
  }
  // Takes away the four texts drawn in the loop, whose ink would otherwise be found by the scan
  // below.
  c->ClearGroup2D(cnIsotropic::enGroup2D_Property::Draw);
  if (QFontDatabase::families().isEmpty()) GTEST_SKIP() << "no font to draw text with";
  // Right and bottom aligned at the origin: the ink lies up and to the left.
  c->DrawText("WWW", 0, 0, "", 14, 4, 5, 100, Color(0x000000), true, false, false);
  const QImage img = c->renderImage();
  // Each inked pixel sets one of the two flags. The limit of 51 allows one pixel beyond the origin
  // at (50, 50) for the edges of the glyphs.
  bool upLeft = false, elsewhere = false;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (at(img, x, y) != 0xFFFFFFu) (x <= 51 && y <= 51 ? upLeft : elsewhere) = true;
  EXPECT_TRUE(upLeft);
  EXPECT_FALSE(elsewhere);
}

TEST(CanvasMarks, PatternsAndRefusedDiameters) {
  ScriptedDialogService::Scope dialogs;
  auto c = opened(60, 60);
  setMapping(*c, 1.0, 30, 30);
  // Even diameters, values below 1 and values above 9 are refused, each with its own message and
  // without a shape.
  for (qint64 d : {0, -1, 2, 4, 10, 11}) c->DrawDotSmallSize(0, 0, d, Color(0x000000));
  EXPECT_EQ(c->g2D_Draw->Count(), 0);
  EXPECT_EQ(dialogs->requests.size(), 6);
  // Accepted diameter and the number of pixels that are not transparent. From 3 upwards the mark
  // is not a full square: 5 across covers 13 of 25 pixels.
  const std::pair<qint64, int> written[] = {{1, 1}, {3, 5}, {5, 13}, {7, 29}, {9, 61}};
  for (auto [d, count] : written) {
    c->DrawDotSmallSize(0, 0, d, Color(0x000000));
    const auto img = ShapePainter::imageOf(*last<PixmapShape>(c->g2D_Draw));
    ASSERT_EQ(img->width(), d);
    int n = 0;
    for (int y = 0; y < d; ++y)
      for (int x = 0; x < d; ++x) n += qAlpha(img->pixel(x, y)) != 0;
    EXPECT_EQ(n, count) << d;
  }
  // Item 2 is the mark of diameter 5, because the refused calls took up no index.
  auto five = ShapePainter::imageOf(*std::dynamic_pointer_cast<PixmapShape>(c->g2D_Draw->Item(2)));
  // A tint moves each channel towards white: a third of 255 is 85, or 0x55, and half of it, cut,
  // is 127, or 0x7F.
  EXPECT_EQ(five->pixel(1, 1) & 0xFFFFFF, 0x555555u);  // third tint of black
  EXPECT_EQ(five->pixel(2, 0) & 0xFFFFFF, 0x7F7F7Fu);  // half tint
  // Empties the layer, so that the marks drawn next start again at index 0.
  c->ClearGroup2D(cnIsotropic::enGroup2D_Property::Draw);
  c->DrawDot3Pixel(0, 0, kRed);
  // World (10, 10) is pixel (40, 20), the star's centre; the square's (-15, -15) is pixel (15,
  // 45).
  c->DrawStar(10, 10, Color(0x0000FF));
  c->DrawSquareNine(-15, -15, Color(0x00FF00));
  auto dot3 = ShapePainter::imageOf(*std::dynamic_pointer_cast<PixmapShape>(c->g2D_Draw->Item(0)));
  EXPECT_EQ(dot3->pixel(0, 0) & 0xFFFFFF, 0xFF7F7Fu);
  const QImage img = c->renderImage();
  EXPECT_EQ(at(img, 30, 30), 0xFF0000u);  // the middle pixel covers the point
  EXPECT_EQ(at(img, 29, 29), 0xFF7F7Fu);
  EXPECT_EQ(at(img, 40, 20), 0xFFFFFFu);  // the star's open middle
  EXPECT_EQ(at(img, 40, 13), 0x0000FFu);  // its upper arm reaches the edge
  // The square is nine pixels across, four on each side of the middle, so its upper border lies in
  // row 45 - 4 = 41.
  EXPECT_EQ(at(img, 15, 41), 0x00FF00u);  // the square's border
  EXPECT_EQ(at(img, 15, 45), 0xFFFFFFu);  // and its hollow inside
}

}  // namespace
