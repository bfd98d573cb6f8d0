// The canvas core: the fit, the world-pixel mapping both ways, opening and
// starting over, paint order on an offscreen canvas, and clearing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <cmath>
#include <limits>

#include "CanvasTestSupport.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

using namespace CanvasTest;

namespace {

// One fit: the canvas size in pixels, the world extents, and the expected scale with the pixels on
// which world x = 0 and y = 0 land.
struct FitCase {
  int w, h;
  qint64 xMin, xMax, yMin, yMax;
  double scale;
  qint64 x0, y0;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

// The fit puts the middle of the world extent on the middle pixel. For width 212 and x -10..90 the
// middle pixel is 106 and the world middle 40, so zero lies at 106 - 40 x 2 = 26. The y scale is
// negative because rows count downwards; for y 0..50 in height 112 zero lies at 56 + 25 x 2 = 106.
TEST_P(FitTest, ScaleAndZeroPixels) {
  const FitCase& k = GetParam();
  cnIsotropic c;
  c.resize(k.w, k.h);
  c.xMin = k.xMin;
  c.xMax = k.xMax;
  c.yMin = k.yMin;
  c.yMax = k.yMax;
  c.InitialDimension("NotSpecified");
  EXPECT_DOUBLE_EQ(c.xToPixel, k.scale);
  EXPECT_DOUBLE_EQ(c.yToPixel, -k.scale);
  EXPECT_EQ(c.xZeroPix, k.x0);
  EXPECT_EQ(c.yZeroPix, k.y0);
  EXPECT_EQ(c.nameInstance, "NotSpecified");
}

// The usable length is the canvas side less 12 pixels, 6 at each edge, and the smaller of the two
// scales wins so that both extents fit.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FitTest,
    ::testing::Values(
        // The width limits: g = 200 / 100; x -10..90 lands on columns 6..206.
        FitCase{212, 112, -10, 90, -20, 20, 2.0, 26, 56},
        // The height limits: g = 100 / 50 = 2 (not 4).
        FitCase{412, 112, 0, 100, 0, 50, 2.0, 106, 106},
        // Odd and even widths: the middle pixel is (w + 1) \ 2.
        FitCase{211, 112, -10, 10, -10, 10, 5.0, 106, 56}, FitCase{210, 112, -10, 10, -10, 10, 5.0, 105, 56},
        // A tie chooses the height's scale (the same value).
        FitCase{112, 112, 0, 100, 0, 100, 1.0, 6, 106},
        // No x extent: the y scale is used.
        FitCase{212, 112, 5, 5, 0, 50, 2.0, 96, 106}));

// Worked with scale 5 and zero at (620, 300): x 10 gives 620 + 50 = 670, y 10 gives 300 - 50 =
// 250, and column 671 gives 51 / 5 = 10.2.
TEST(CanvasMapping, WorldToPixelAndBack) {
  cnIsotropic c;
  setMapping(c, 5.0, 620, 300);
  EXPECT_EQ(c.xPixelFromX(10), 670);
  EXPECT_EQ(c.xPixelFromX(-10), 570);
  EXPECT_EQ(c.yPixelFromY(10), 250);  // higher world y, smaller row
  EXPECT_DOUBLE_EQ(c.xWorldFromX(671), 10.2);  // not rounded
  EXPECT_DOUBLE_EQ(c.yWorldFromY(250), 10.0);
  // Halves go away from zero, the same in every conversion.
  setMapping(c, 0.25, 20, 300);
  EXPECT_EQ(c.xPixelFromX(40), 30);
  EXPECT_EQ(c.xPixelFromX(41), 30);
  EXPECT_EQ(c.xPixelFromX(42), 31);
  // The scaled value is rounded before the zero pixel is added: -42 x 0.25 = -10.5 becomes -11,
  // and 20 - 11 = 9. Rounding the sum 9.5 instead would give 10.
  EXPECT_EQ(c.xPixelFromX(-42), 9);
  EXPECT_EQ(c.yPixelFromY(101), 275);
}

TEST(CanvasMapping, PointFormsAndReverseArray) {
  cnIsotropic c;
  setMapping(c, 2.0, 10, 300);
  const Point p(100, 50);
  // Both point forms must agree: 10 + 100 x 2 = 210 and 300 - 50 x 2 = 200.
  EXPECT_EQ(c.PointPixelFromPointWorld(p), Point(210, 200));
  EXPECT_EQ(c.PixelPtFromWorldPt(p), Point(210, 200));
  EXPECT_TRUE(c.PointsPixFromPointsWorld({}, true).empty());
  const std::vector<Point> three{{0, 0}, {1, 1}, {2, 2}};
  const auto fwd = c.PointsPixFromPointsWorld(three, false);
  // The flag turns round the order of the results only; each point converts as before, which is
  // why the forward run serves as the reference.
  const auto back = c.PointsPixFromPointsWorld(three, true);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], fwd[2]);
  EXPECT_EQ(back[2], fwd[0]);
}

TEST(CanvasMapping, BeforeFittingNoConversionIsUndefined) {
  // All scale values 0: world to pixel gives 0; pixel to world gives
  // infinities or NaN as doubles, and the rounded forms turn them into
  // integers without undefined behaviour.
  cnIsotropic c;
  EXPECT_EQ(c.xPixelFromX(123.4), 0);
  EXPECT_EQ(c.yPixelFromY(-1e300), 0);
  // A pixel distance of 5 divided by a scale of 0 is infinite, while 0 / 0 in the next line is
  // NaN.
  EXPECT_TRUE(std::isinf(c.xWorldFromX(5)));
  EXPECT_TRUE(std::isnan(c.yWorldFromY(0)));
  EXPECT_EQ(c.xrw_F_xpix(0), 0);
  // The product 1e300 x 1e300 overflows to infinity. The integer result must keep the sign, and
  // NaN must become 0, since converting such doubles directly to an integer is undefined in C++.
  setMapping(c, 1e300, 0, 0);
  EXPECT_GT(c.xPixelFromX(1e300), 0);
  EXPECT_LT(c.xPixelFromX(-1e300), 0);
  EXPECT_EQ(c.xPixelFromX(std::numeric_limits<double>::quiet_NaN()), 0);
}

// This conversion ignores the margins and the stored scale. It spreads the extent over the size
// less one pixel: 101 columns make 100 intervals for x 0..100, so column 50 is exactly 50. Row 0
// is yMax. The answer is left in pixelToX and pixelToY, so the next call overwrites it.
TEST(CanvasMapping, PixelToXYUsesItsOwnFit) {
  cnIsotropic c;
  c.resize(101, 51);
  c.xMin = 0;
  c.xMax = 100;
  c.yMin = 0;
  c.yMax = 50;
  c.PixelToXY(50, 25);
  EXPECT_DOUBLE_EQ(c.pixelToX, 50.0);
  EXPECT_DOUBLE_EQ(c.pixelToY, 25.0);
  c.PixelToXY(100, 0);
  EXPECT_DOUBLE_EQ(c.pixelToX, 100.0);
  EXPECT_DOUBLE_EQ(c.pixelToY, 50.0);
  c.InitialDimension("x");
  EXPECT_DOUBLE_EQ(c.pixelToX, 100.0);  // the fit does not touch it
}

// Degenerate fits never carry a NaN or an infinite scale: the last good
// scale (or 1) stays, and the trouble is logged once.
TEST(CanvasFit, DegenerateExtentsKeepAUsableScale) {
  SysLog::Capture log;
  cnIsotropic c;
  c.resize(212, 112);
  // No good fit has been made yet, so there is no earlier scale to keep and 1 is used.
  c.InitialDimension("zero");  // both extents 0
  EXPECT_DOUBLE_EQ(c.xToPixel, 1.0);
  EXPECT_DOUBLE_EQ(c.yToPixel, -1.0);
  // A second failure in a row keeps the scale and must add no log line.
  c.InitialDimension("zero again");
  c.xMin = -10;
  c.xMax = 90;
  c.yMin = -20;
  c.yMax = 20;
  // A good fit also ends the silence: the next failure is reported again.
  c.InitialDimension("good");
  EXPECT_DOUBLE_EQ(c.xToPixel, 2.0);
  c.xMax = -100;  // negative extent
  c.InitialDimension("negative");
  EXPECT_DOUBLE_EQ(c.xToPixel, 2.0);
  c.xMax = 90;
  // With 12 pixels taken by the margins a side of 10 leaves -2, which would turn the drawing over
  // if it were used as a scale.
  c.resize(10, 10);  // smaller than its margins
  c.InitialDimension("tiny");
  EXPECT_DOUBLE_EQ(c.xToPixel, 2.0);
  EXPECT_TRUE(std::isfinite(c.yToPixel));
  int reports = 0;
  // Adds 1 for each matching line. Four fits fail here, but they form only two runs of failures.
  for (const QString& l : log.lines()) reports += l.contains("no usable scale");
  EXPECT_EQ(reports, 2);  // once for the first bad run, once after the good fit
}

TEST(CanvasLifecycle, ConstructionOpeningAndStartOver) {
  SysLog::Capture log;
  cnIsotropic c;
  c.resize(40, 30);
  EXPECT_EQ(c.backgroundColor, Color(0x000000));
  EXPECT_FALSE(c.myPict);
  EXPECT_EQ(c.arX, std::vector<double>({0.0, 0.0}));
  int opened = 0;
  QObject::connect(&c, &cnIsotropic::Open_Instance, [&] { ++opened; });
  // Put in before opening on purpose: the layer's shape has to be dropped by Event_Opening, while
  // the record added to aDM has to stay.
  c.g2D_Draw->Append(std::make_shared<OvalShape>());
  c.aDM.push_back(std::make_shared<DotMobile>());
  c.Event_Opening();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(c.backgroundColor, Color(0xFFFFFF));
  ASSERT_TRUE(c.myPict);
  EXPECT_EQ(c.myPict->size(), QSize(40, 30));
  EXPECT_EQ(c.myPict->pixel(3, 3), 0u);  // transparent
  EXPECT_EQ(c.backdrop(), c.myPict);
  EXPECT_EQ(c.g2D_Draw->Count(), 0);
  EXPECT_EQ(c.aDM.size(), 1u);  // the records survive
  EXPECT_TRUE(log.lines().contains("cnIsotropic:Opening:Start"));
  EXPECT_TRUE(log.lines().contains("cnIsotropic:Opening:End"));

  c.xMin = 0;
  c.xMax = 10;
  c.yMin = 0;
  c.yMax = 10;
  c.InitialDimension("fit");
  const double scale = c.xToPixel;
  // A second owner of the layer shows that StartOver installs a new layer and does not empty the
  // old one.
  const Group2DPtr oldDraw = c.g2D_Draw;
  oldDraw->Append(std::make_shared<OvalShape>());
  c.resize(60, 50);
  // The picture follows the new size, but the mapping keeps its scale; a new fit takes a call of
  // InitialDimension.
  c.StartOver();
  EXPECT_EQ(opened, 1);  // starting over raises no opening event
  EXPECT_NE(c.g2D_Draw, oldDraw);
  EXPECT_EQ(oldDraw->Count(), 1);  // a holder of the old layer keeps it
  EXPECT_EQ(c.myPict->size(), QSize(60, 50));
  EXPECT_DOUBLE_EQ(c.xToPixel, scale);

  const auto shown = c.backdrop();
  // Erasing creates a new myPict but leaves the old picture as the backdrop. Only SizeAdjustPict
  // makes the new one the backdrop, so the two differ between these calls.
  c.ErasePictureReadyToDraw();
  EXPECT_NE(c.myPict, shown);
  EXPECT_EQ(c.backdrop(), shown);
  c.SizeAdjustPict();
  EXPECT_EQ(c.backdrop(), c.myPict);
}

TEST(CanvasPaint, FreshCanvasIsWhiteAndLaterLayersCoverEarlier) {
  auto c = opened(50, 40);
  setMapping(*c, 1.0, 0, 0);
  // X and Y are the middle of the square, so x = 45 covers columns 40 to 50. The border is made
  // clear so that the samples see the fill alone.
  auto square = [](double x, Color col) {
    auto r = std::make_shared<RectShape>();
    r->X = x;
    r->Y = 20;
    r->Width = r->Height = 10;
    r->FillColor = col;
    r->BorderOpacity = 0;
    return r;
  };
  QImage img = c->renderImage();
  EXPECT_EQ(at(img, 25, 20), 0xFFFFFFu);

  // Added in reverse paint order: the paint order decides, not the calls.
  c->g2D_DotM->Append(square(10, Color(0x0000FF)));
  auto named = square(10, Color(0x00FF00));
  c->dObject2D->Set("n", named);
  auto curves = std::make_shared<Group2D>();
  curves->Append(square(10, Color(0xFF0000)));
  curves->Append(square(30, Color(0xFF0000)));
  c->dGO2D_CurveShape->Set("c", curves);
  c->g2D_BezSeg->Append(square(30, Color(0x00FFFF)));
  c->g2D_CurveLines1->Append(square(40, Color(0xFF00FF)));
  c->g2D_BezSeg->Append(square(40, Color(0x808080)));
  c->g2D_FadeShapes->Append(square(45, Color(0x123456)));
  img = c->renderImage();
  EXPECT_EQ(at(img, 10, 20), 0x0000FFu);  // dots over everything
  EXPECT_EQ(at(img, 30, 20), 0xFF0000u);  // named curves over the layers
  EXPECT_EQ(at(img, 40, 20), 0x808080u);  // BezSeg layer over curve layer 1
  // Column 48 lies beyond the squares centred on 40, which end at 45, so only the fade layer's
  // square reaches it.
  EXPECT_EQ(at(img, 48, 20), 0x123456u);  // the fade layer where nothing covers it
  EXPECT_EQ(at(img, 25, 5), 0xFFFFFFu);
}

TEST(CanvasPaint, BackdropPictureHidesNothingAndFillsShow) {
  auto c = opened(30, 30);
  auto line = std::make_shared<CurveShape>();
  line->X = 0;
  line->Y = 10;
  line->X2 = 29;
  line->Y2 = 10;
  line->BorderColor = Color(0xFF0000);
  c->g2D_Draw->Append(line);
  // The line's coordinates are pixels, the polygon's are world units. With zero at row 29 the
  // world square 0..8 covers rows 21 to 29, so the sample at row 25 lies inside it.
  setMapping(*c, 1.0, 0, 29);
  c->DrawFillPoly(std::vector<Point>{{0, 0}, {8, 0}, {8, 8}, {0, 8}}, Color(0x0000FF));
  const QImage img = c->renderImage();
  EXPECT_EQ(at(img, 15, 10), 0xFF0000u);  // the transparent picture lies over it
  EXPECT_EQ(at(img, 4, 25), 0x0000FFu);   // the fill shows above the layers
  EXPECT_EQ(at(img, 15, 25), 0xFFFFFFu);
}

TEST(CanvasPaint, BackgroundEqualToPlatformColourIsNotFilled) {
  auto c = opened(20, 20);
  const QColor platform = c->palette().color(QPalette::Window);
  // The mask drops the alpha byte, since the canvas colour holds only red, green and blue.
  c->backgroundColor = Color(platform.rgb() & 0xFFFFFF);
  QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
  // Starting from transparent makes a skipped fill visible: any background painted would raise the
  // alpha above 0.
  img.fill(Qt::transparent);
  QPainter p(&img);
  c->Event_Paint(p);
  p.end();
  EXPECT_EQ(qAlpha(img.pixel(5, 5)), 0);
}

// Opacity is a percentage: half black over white gives about 127, with a little room for rounding.
// Values outside 0..100 take the nearer end of the range.
TEST(CanvasPaint, OpacityBlendsAndIsClamped) {
  auto c = opened(30, 10);
  auto rect = [](double x, double opacity) {
    auto r = std::make_shared<RectShape>();
    r->X = x;
    r->Y = 5;
    r->Width = r->Height = 6;
    r->FillColor = Color(0x000000);
    r->FillOpacity = opacity;
    r->BorderOpacity = 0;
    return r;
  };
  c->g2D_Draw->Append(rect(5, 50));
  c->g2D_Draw->Append(rect(15, 250));  // clamped to solid
  c->g2D_Draw->Append(rect(25, -40));  // clamped to clear
  const QImage img = c->renderImage();
  EXPECT_NEAR(qRed(img.pixel(5, 5)), 127, 2);
  EXPECT_EQ(at(img, 15, 5), 0x000000u);
  EXPECT_EQ(at(img, 25, 5), 0xFFFFFFu);
}

TEST(CanvasPaint, MissingNamedShapeIsLoggedOncePerKeyAndSkipped) {
  SysLog::Capture log;
  auto c = opened(20, 20);
  // The key exists but holds a null shape. Painting must pass over it and still reach the next
  // entry, EndFlat.
  c->dObject2D->Set("StartFlat", nullptr);
  auto dot = std::make_shared<RectShape>();
  dot->X = dot->Y = 10;
  dot->Width = dot->Height = 4;
  dot->FillColor = Color(0xFF0000);
  c->dObject2D->Set("EndFlat", dot);
  int events = 0;
  QObject::connect(c.get(), &cnIsotropic::Paint_Instance, [&] { ++events; });
  QImage img;
  for (int i = 0; i < 3; ++i) img = c->renderImage();
  EXPECT_EQ(at(img, 10, 10), 0xFF0000u);
  // The paint event is raised on each of the three renders, whereas the log line for the missing
  // shape appears only on the first.
  EXPECT_EQ(events, 3);
  int lines = 0;
  for (const QString& l : log.lines())
    if (l.endsWith(" • StartFlat is Nil")) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST(CanvasPaint, PaintFireDefersTheRepaint) {
  auto c = opened(20, 20);
  int paints = 0;
  QObject::connect(c.get(), &cnIsotropic::Paint_Instance, [&] { ++paints; });
  c->show();
  // Lets the paints caused by showing the window happen first, so that the count taken next is a
  // steady base.
  QCoreApplication::processEvents();
  const int before = paints;
  c->PaintFire(true);
  c->PaintFire(false);
  // No paint may run inside PaintFire itself; the request waits for the event loop.
  EXPECT_EQ(paints, before);
  QCoreApplication::processEvents();
  // Only a lower bound holds, because the event loop decides how many paints the two requests
  // become.
  EXPECT_GE(paints, before + 1);
}

TEST(CanvasClearing, LayersSurviveTheirOwnWays) {
  auto c = opened(40, 40);
  auto fill = [&] {
    // The members' addresses are taken at each call, so a second fill reaches the layers that
    // clearing has put in place of the old ones.
    for (Group2DPtr* l : {&c->g2D_Draw, &c->g2D_VerticalLines, &c->g2D_HorizontalLines, &c->g2D_DotM,
                          &c->g2D_StraightLines})
      (*l)->Append(std::make_shared<CurveShape>());
    c->dObject2D->Set("m", std::make_shared<CurveShape>());
    c->lineUnderConstruction->Append(std::make_shared<CurveShape>());
  };
  fill();
  const Group2DPtr before = c->g2D_Draw;
  // Numbers that stand for no layer are ignored, and even the layer objects stay the same.
  c->ClearGroup2D(qint64(16));
  c->ClearGroup2D(qint64(-1));
  EXPECT_EQ(c->g2D_Draw, before);
  c->ClearGroup2D(cnIsotropic::enGroup2D_Property::VerticalLines);
  EXPECT_EQ(c->g2D_VerticalLines->Count(), 0);
  EXPECT_EQ(c->g2D_Draw->Count(), 1);
  c->ClearGroup2D(cnIsotropic::enGroup2D_Property::AllButHorizontalVertical);
  EXPECT_EQ(c->g2D_Draw->Count(), 0);
  // Clearing a layer replaces the object, so a holder of the old one still sees its shape.
  EXPECT_EQ(before->Count(), 1);
  EXPECT_EQ(c->g2D_HorizontalLines->Count(), 1);
  EXPECT_EQ(c->dObject2D->Count(), 1);
  EXPECT_EQ(c->lineUnderConstruction->Count(), 1);

  fill();
  c->aDM.push_back(std::make_shared<DotMobile>());
  c->xToPixel = 3;
  const auto pict = c->myPict;
  // Goes further than the group clearing above: the named shapes and the line under construction
  // go too. The dot records, the picture and the scale stay.
  c->ClearAllVectorDrawings();
  EXPECT_EQ(c->g2D_DotM->Count(), 0);
  EXPECT_EQ(c->aDM.size(), 1u);
  EXPECT_EQ(c->dObject2D->Count(), 0);
  EXPECT_EQ(c->lineUnderConstruction->Count(), 0);
  // The horizontal layer was not cleared at all and holds both fills. The vertical one was cleared
  // once between them and holds one.
  EXPECT_EQ(c->g2D_HorizontalLines->Count(), 2);
  EXPECT_EQ(c->g2D_VerticalLines->Count(), 1);
  EXPECT_EQ(c->myPict, pict);
  EXPECT_DOUBLE_EQ(c->xToPixel, 3.0);

  c->dObject2D->Set("a", std::make_shared<OvalShape>());
  // The dictionary behaves differently from the layers: it is emptied in place, so whoever holds
  // it sees it become empty.
  const auto dict = c->dObject2D;
  c->ClearDictionaryObject2D();
  EXPECT_EQ(dict->Count(), 0);  // emptied in place
  EXPECT_EQ(c->dObject2D, dict);
}

TEST(CanvasClearing, NilAllThenClearAllVectorDrawings) {
  ScriptedDialogService::Scope dialogs;
  auto c = opened(40, 40);
  c->apPoints = {{1, 1}};
  c->nameInstance = "keep";
  c->xMax = 7;
  // Leaves the canvas half dismantled: the drawing layer, the named shapes and the picture become
  // null, while the vertical lines and the instance name survive. Code that runs after it must
  // allow for null members.
  c->NilAll();
  EXPECT_TRUE(c->apPoints.empty());
  EXPECT_EQ(c->arX.size(), 2u);
  EXPECT_EQ(c->backgroundColor, Color(0x000000));
  EXPECT_FALSE(c->g2D_Draw);
  EXPECT_FALSE(c->dObject2D);
  EXPECT_FALSE(c->myPict);
  EXPECT_TRUE(c->g2D_VerticalLines);
  EXPECT_EQ(c->nameInstance, "keep");
  EXPECT_EQ(c->xMax, 0);
  c->renderImage();  // a paint over released layers draws what is there
  // Clearing one released layer does not create it again.
  c->ClearGroup2D(cnIsotropic::enGroup2D_Property::Draw);
  EXPECT_FALSE(c->g2D_Draw);
  // This call is the way back: it gives the released layers and dictionaries new objects, after
  // which shapes can be added again.
  c->ClearAllVectorDrawings();
  EXPECT_TRUE(c->g2D_Draw && c->dObject2D && c->dGO2D_CurveShape && c->lineUnderConstruction && c->gpBezier);
}

}  // namespace
