/*
 * Draws a hull as contour lines on three stacked canvases: a side view and two plan views, deck
 * and hull. Opening reads the design, builds the station outlines and view bounds, then lays out,
 * scales and paints. Each draw method fills its part of the shared cuts_ cache when that part is
 * empty, and later draws reuse it. A resize after opening therefore repeats just the layout,
 * scaling and painting. Stations and bounds must be ready before a view is drawn, and a canvas
 * must have its size and limits before its contours are mapped to pixels.
 */
#include "stages/slice/winSlice.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QShowEvent>

#include "canvas/cnIsotropic.h"
#include "design/KayakInfo.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/XSM.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace {

const QString kWin = QStringLiteral("winSlice");

Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }

constexpr Color kBlack{0x000000};
constexpr Color kOrange{0xFF8000};
constexpr Color kOutlineFill{0xCCFF66};
constexpr Color kWaterBlue{0x0000FF};
constexpr double kContourOpacity = 40.0;
constexpr double kSeamOpacity = 80.0;
constexpr double kCentreLineOpacity = 8.0;

// The hull's polylines stay owned by Pyl; the canvas only reads them.
std::shared_ptr<PolylinePix> borrowed(const std::unique_ptr<PolylinePix>& p) {
  // The aliasing constructor with an empty owner gives a pointer without a reference count, so
  // dropping the last copy deletes nothing. It is valid just as long as Pyl keeps that polyline.
  return std::shared_ptr<PolylinePix>(std::shared_ptr<void>(), p.get());
}

// The x limits are the same for side and plan views. With the equal left edge and width from
// LayoutViews, a station falls at the same horizontal place on all three canvases; the side flag
// changes the y range alone.
void fit(cnIsotropic* c, const SliceStations::ViewBounds& b, bool side) {
  c->xMin = b.minSagDeckHull_X;
  c->xMax = b.maxSagDeckHull_X;
  c->yMin = side ? b.minSag_Y : b.minDeckHull_Y;
  c->yMax = side ? b.maxSag_Y : b.maxDeckHull_Y;
  c->InitialDimension(QStringLiteral("NotSpecified"));
}

}  // namespace

winSlice::winSlice(QWidget* parent) : StageWindowBase(kWin, QStringLiteral("Slice"), StageIds::Slice, true, parent) {
  SetUpStageFrame(QSize(kDesignWidth, kDesignHeight));
  // The stage already open: its menu item does nothing here.
  BindMenu(QStringLiteral("VisualizeSlice"), [] { return false; });
  if (QAction* a = MenuItem(QStringLiteral("VisualizeSlice"))) a->setEnabled(false);
  for (const char* item : {"FileNew", "FileOpen", "FileSave"})
    if (QAction* a = MenuItem(QString::fromLatin1(item))) a->setEnabled(true);
  // The controls must exist before the board is resized: a resize event on the board reaches
  // LayoutViews through the event filter, and that uses all three canvases and both buttons
  // without null checks.
  CreateControls();
  ResizeToBoard(QSize(kDesignWidth, kDesignHeight));
}

winSlice::~winSlice() = default;

void winSlice::CreateControls() {
  board_ = new QWidget(this);
  setCentralWidget(board_);
  board_->installEventFilter(this);
  // The places given here are for the design size; LayoutViews replaces them once the board has
  // its real size. The board is the Qt parent, so it deletes the canvases.
  auto canvas = [&](const char* name, int top, int height, const char* tip) {
    auto* c = new cnIsotropic(board_);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(20, top, kDesignWidth - 40, height);
    c->setFocusPolicy(Qt::NoFocus);
    if (tip) c->setToolTip(QString::fromLatin1(tip));
    return c;
  };
  auto button = [&](const char* name, const char* caption, int left) {
    auto* b = new QPushButton(QString::fromLatin1(caption), board_);
    b->setObjectName(QString::fromLatin1(name));
    // 749 is the design height 768 less 19, the same distance from the bottom edge that
    // LayoutViews keeps.
    b->setGeometry(left, 749, 80, 20);
    b->hide();  // developer buttons: hidden in every run
    return b;
  };
  cnvSag_ = canvas("cnvSag", SliceStations::kSideTop, SliceStations::kSideHeight, nullptr);
  pbTest_ = button("pbTest", "Test", 1190);
  cnvDeck_ = canvas("cnvDeck", 325, 210, "Deck Overhead View");
  cnvHull_ = canvas("cnvHull", 545, 210, "Under Hull View");
  pbTest2_ = button("pbTest2", "Test 2", 1083);
  connect(pbTest_, &QPushButton::clicked, this, [this] {
    CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbTest"), QStringLiteral("Pressed")),
                  [&] { pbTest_Pressed(); });
  });
  connect(pbTest2_, &QPushButton::clicked, this, [this] {
    CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbTest2"), QStringLiteral("Pressed")),
                  [&] { pbTest2_Pressed(); });
  });
}

// Moves the views but does not redraw them; Resized does that. The event still goes on to the base
// class, so its own handling of it is kept.
bool winSlice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == board_ && event->type() == QEvent::Resize) LayoutViews();
  return StageWindowBase::eventFilter(watched, event);
}

void winSlice::LayoutViews() {
  // Leaves 20 pixels on both sides: a board 1280 wide gives 1240. The floor of 1 keeps the width
  // positive when the board is 40 pixels wide or less.
  const int w = std::max(1, board_->width() - 40);
  const SliceStations::LowerViews v = SliceStations::LowerViewPlaces(board_->height());
  cnvSag_->setGeometry(20, SliceStations::kSideTop, w, SliceStations::kSideHeight);
  cnvDeck_->setGeometry(20, v.deckTop, w, v.height);
  cnvHull_->setGeometry(20, v.hullTop, w, v.height);
  pbTest_->move(1190, board_->height() - 19);
  pbTest2_->move(1083, board_->height() - 19);
}

void winSlice::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    XSM::InitializeBezPolyData(0);
    const DesignDict& kd = design().KD;
    lengthMM = kd.int64(QStringLiteral("Length"));
    stations.Size(SliceStations::LastStationIndex(lengthMM));
    // Old cuts belong to the previous station outlines. Without this reset a second opening would
    // paint the earlier hull's contours.
    cuts_ = {};
    const QString refusal = SliceStations::CreateAllLeft(kd, stations, SliceStations::kStationStep);
    // A refusal is shown to the user but does not end the opening: bounds and views are still made
    // from whatever stations there are.
    if (!refusal.isEmpty()) DialogService::instance().message(refusal, QString());
    const QString deckPts = kd.find(QStringLiteral("DeckPts")) ? kd.text(QStringLiteral("DeckPts")) : QString();
    bounds = SliceStations::ComputeViewBounds(lengthMM, kd.dbl(QStringLiteral("Draft")), deckPts, Hy::smB);
    LayoutViews();
    FitAndDrawViews();
  });
}

void winSlice::Resized() {
  if (!isOpened()) return;  // the opening draws the first pictures
  LayoutViews();
  FitAndDrawViews();
}

// Each canvas gets its limits before its draw method runs, because the drawing converts mm to
// pixels through the canvas's current scale.
void winSlice::FitAndDrawViews() {
  fit(cnvSag_, bounds, true);
  DrawSagittalSlices();
  fit(cnvDeck_, bounds, false);
  DrawDeckSlices();
  fit(cnvHull_, bounds, false);
  DrawHullSlices();
}

void winSlice::DrawSagittalSlices() {
  CatchAll::run(method("DrawSagittalSlices"), [&] {
    cnIsotropic* c = cnvSag_;
    c->ClearAllVectorDrawings();
    // Maps at drawing time, so the cached runs stay in mm and remain usable after the canvas
    // changes size.
    const SliceContours::ToPixel toPixel = [c](const Point& p) {
      return Point(double(c->xPixelFromX(p.x)), double(c->yPixelFromY(p.y)));
    };
    // Runs are gathered in a local vector and stored at the end. If a cut throws, the cache stays
    // empty and the next drawing starts over, rather than keeping half the planes.
    if (!cuts_.side) {
      const double seamWidth = design().KD.dbl(QStringLiteral("MaxSeamWth"));
      std::vector<SliceContours::SideRun> runs;
      // Centre plane first, then outwards: the nested outlines show through.
      for (std::int64_t offset : SliceStations::SidePlaneOffsets(seamWidth))
        for (SliceContours::SideRun& run : SliceContours::GenerateSideContourExact(stations, offset))
          runs.push_back(std::move(run));
      cuts_.side = std::move(runs);
    }
    for (const SliceContours::SideRun& run : *cuts_.side) {
      auto fig = SliceContours::CreateClosedFigure(run.upper, run.lower, toPixel);
      fig->BorderOpacity = 40.0;
      fig->FillColor = kOutlineFill;
      fig->FillOpacity = 10.0;
      fig->BorderWidth = 1.0;
      c->g2D_Draw->Append(fig);
    }
    c->DrawHorizontalLine(0.0, kWaterBlue, 40.0, 1.0);
    // PolylineAdd commits the seam to the polyline layer itself.
    if (Pyl::seamSide) c->PolylineAdd(borrowed(Pyl::seamSide), true, kSeamOpacity, kOrange, 1.0);
    c->PaintFire(true);
  });
}

// A line with no points to draw returns before the canvas's point buffer is touched. Otherwise the
// buffer is replaced whole, so no points carry over from the previous contour.
void winSlice::DrawOneContour(cnIsotropic* canvas, const SliceContours::ContourLine& line) {
  std::vector<Point> pts = SliceContours::PointsToDraw(line);
  if (pts.empty()) return;
  canvas->apPoints = std::move(pts);
  canvas->Draw_apPoints(kContourOpacity, kBlack, 1.0);
}

namespace {

// Centre line beneath the contours, seam outline of both sides over them.
void drawPlanFrame(cnIsotropic* c) {
  c->DrawHorizontalLine(0.0, kBlack, kCentreLineOpacity, 1.0);
  // The seam is drawn as a pair: if either half is missing, neither appears, though the centre
  // line still does.
  if (Pyl::seamBird && Pyl::seamBirdMirror) {
    c->PolylineAdd(borrowed(Pyl::seamBird), true, kSeamOpacity, kOrange, 1.0);
    c->PolylineAdd(borrowed(Pyl::seamBirdMirror), true, kSeamOpacity, kOrange, 1.0);
  }
}

}  // namespace

void winSlice::DrawDeckSlices() {
  CatchAll::run(method("DrawDeckSlices"), [&] {
    cnvDeck_->ClearAllVectorDrawings();
    Cuts::Plan& cut = cuts_.deck;
    if (!cut.made) {
      // Drops lines left by an attempt that failed midway. If the third level throws, the lines of
      // the first two are already stored while made is still false; without this reset the retry
      // would add them twice.
      cut = {};
      const auto levels = SliceStations::DeckLevels(Hy::GetMinSeamHt(), Hy::GetMaxDeckHeight());
      cut.hasLevels = levels.has_value();
      if (levels)
        for (std::int64_t h : *levels)
          if (auto lines = SliceContours::GenerateDeckContour(stations, double(h), Hy::smS, Hy::smB))
            for (auto& line : *lines) cut.lines.push_back(std::move(line));
      // Set last, so that it marks a complete result. Having no levels also counts as complete:
      // the view stays blank and the levels are not computed again until the next opening.
      cut.made = true;
    }
    if (cut.hasLevels) {
      for (const auto& line : cut.lines)
        CatchAll::run(method("DrawOneContourDeck"), [&] { DrawOneContour(cnvDeck_, line); });
      drawPlanFrame(cnvDeck_);
    }
    // Runs even without levels, so the cleared canvas replaces the earlier picture.
    cnvDeck_->PaintFire(true);
  });
}

void winSlice::DrawHullSlices() {
  CatchAll::run(method("DrawHullSlices"), [&] {
    cnvHull_->ClearAllVectorDrawings();
    // Cached apart from the deck, so a failure in one plan view does not discard the other's
    // finished cuts. The steps are those of DrawDeckSlices, with levels taken from the draft and
    // the highest seam point.
    Cuts::Plan& cut = cuts_.hull;
    if (!cut.made) {
      cut = {};
      const double draft = design().KD.dbl(QStringLiteral("Draft"));
      const auto levels = SliceStations::HullLevels(draft, Hy::GetMaxSeamHt());
      cut.hasLevels = levels.has_value();
      if (levels)
        for (std::int64_t h : *levels)
          if (auto lines = SliceContours::GenerateHullContour(stations, double(h), Hy::smS))
            for (auto& line : *lines) cut.lines.push_back(std::move(line));
      cut.made = true;
    }
    if (cut.hasLevels) {
      for (const auto& line : cut.lines)
        CatchAll::run(method("DrawOneContourHull"), [&] { DrawOneContour(cnvHull_, line); });
      drawPlanFrame(cnvHull_);
    }
    cnvHull_->PaintFire(true);
  });
}

// Adds its marks without clearing the side view first, so the slices stay in place. The straight
// lines take world mm, unlike the figure after them.
void winSlice::pbTest2_Pressed() {
  cnIsotropic* c = cnvSag_;
  c->DrawHorizontalLine(80.0, Color(0xFF00FF), 100.0, 1.0);
  c->DrawHorizontalLine(0.0, Color(0xFF0000), 100.0, 1.0);
  c->DrawHorizontalLine(-80.0, Color(0xFFFF66), 100.0, 1.0);
  c->DrawVerticalLine(-5.0, Color(0x008040), 100.0, 1.0);
  c->DrawVerticalLine(4000.0, Color(0x804000), 100.0, 1.0);
  // A diamond in the canvas's own pixels, not mapped from the world.
  auto fig = std::make_shared<FigureShape>();
  fig->BorderColor = Color(0xFF0000);
  fig->BorderWidth = 5.0;
  fig->BorderOpacity = 50.0;
  // Four edges run (1000, 0), (2000, 100), (3000, 0), (2000, -100) and back to the start, so the
  // outline closes: 2000 wide and 200 high.
  fig->AddLine(1000, 0, 2000, 100);
  fig->AddLine(2000, 100, 3000, 0);
  fig->AddLine(3000, 0, 2000, -100);
  fig->AddLine(2000, -100, 1000, 0);
  c->g2D_Draw->Append(fig);
  c->PaintFire(true);
}
