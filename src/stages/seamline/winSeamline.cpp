/*
 * Lets the designer shape the seam with steppers, a dial and four gauges, and shows the result
 * from above and from the side. A control's NeedRedraw handler applies the new value to the design
 * dictionary, calls ShowDesign to bring the controls in line with what the design then holds, and
 * redraws the curves from caches_. The curve being replaced goes to a fade list that the timer
 * dims. Canvas bounds have to be set before curves are drawn, on opening as well as after a
 * resize. The hull's seam polylines are rebuilt on leaving, if the seam changed.
 */
#include "stages/seamline/winSeamline.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <memory>

#include "canvas/FadeSteps.h"
#include "canvas/cnGraph.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccAngle60.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/KayakInfo.h"
#include "help/Help.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "util/CatchAll.h"
#include "util/Dbug.h"
#include "util/DialogService.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

namespace {

using SeamlineStage::Half;

const QString kWin = QStringLiteral("winSeamline");

Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}
Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }

constexpr Color kBlack{0x000000};
constexpr Color kFaded{0xA0A0A0};
constexpr double kFadedOpacity = 80.0;
constexpr Color kWaterline{0x0433FF};
constexpr Color kCaption{0x0000FF};

// The dial's geometry on its 90 x 110 canvas, pixels, y down.
constexpr double kHubX = 85.0, kHubY = 40.0, kArm = 80.0;

// A polyline of the hull drawn without taking it over.
std::shared_ptr<PolylinePix> borrowed(const std::unique_ptr<PolylinePix>& p) {
  // The deleter does nothing, so the canvas can hold a shared pointer while the unique_ptr stays
  // the owner. The result must not be used after that owner has been reset or given another
  // polyline.
  return std::shared_ptr<PolylinePix>(p.get(), [](PolylinePix*) {});
}

// Placed 10 pixels in from the right edge, at 1230 on a canvas 1240 wide. The position comes from
// the present width, so the caption has to be set again after a resize.
void caption(cnIsotropic* canvas, const QString& name, const QString& text) {
  auto t = std::make_shared<TextShape>();
  t->Text = text;
  t->X = double(canvas->width() - 10);
  t->Y = 20.0;
  t->FillColor = kCaption;
  t->FillOpacity = 30.0;
  t->FontSize = 14.0;
  t->HorizontalAlignment = TextShape::Align::Right;
  canvas->dObject2D->Set(name, t);
}

// A curve stored under name, the curve it replaces handed to fading first so
// the new one is never faded.
void storeCurve(cnIsotropic* canvas, const QString& name, const std::vector<Point>& pts, double opacity,
                Color colour, double width) {
  // A list of n points gives n - 1 segments; an empty list or a single point adds none. Both steps
  // below use the same name, so the curve sent to fading is the one about to be replaced.
  for (size_t j = 1; j < pts.size(); ++j) canvas->AddLineSeg_LUC(pts[j - 1], pts[j], true, opacity, colour, width);
  canvas->Clone_dGO2D_ToFade(name, kFaded, kFadedOpacity);
  canvas->LineUnderContructionTo_dGO2D(name);
}

// A fading walk may take an opacity below 0; nothing is fainter than clear.
void clampFading(cnIsotropic* canvas) {
  if (!canvas->g2D_FadeG2D_Lines) return;
  for (const auto& item : canvas->g2D_FadeG2D_Lines->items())
    if (auto g = std::dynamic_pointer_cast<Group2D>(item))
      for (const auto& s : g->items()) s->BorderOpacity = std::max(0.0, s->BorderOpacity);
}

// A width or location stepper as the design holds it; the value is shown
// as stored, even outside the limits (the arrows bring it back).
struct StepperSetup {
  const char* title;
  qint64 help;
  bool blueHover;
  DesignRanges::Range range;
  const char* key;
  // Steps for the Option key, for no modifier and for Shift. The struct is filled by position, so
  // swapping two of these would compile and change the arrows without a warning.
  std::int64_t option, plain, shift;
};

void showValue(ccTitleAskIntUpDown* c, std::int64_t v) {
  // Set first: showMetric and showUnit take no argument, so the control itself has to hold the
  // number they turn into text.
  c->valNow = v;
  c->labMetric()->setText(c->showMetric());
  c->labUnit()->setText(c->showUnit());
}

void setUpStepper(ccTitleAskIntUpDown* c, const StepperSetup& s, const DesignDict& kd) {
  c->labTitle()->setText(QString::fromLatin1(s.title));
  if (s.blueHover) c->labTitle()->enterColor = QColor(0x00, 0x00, 0xFF);
  c->labTitle()->ID = s.help;
  c->minValue = s.range.min;
  c->maxValue = s.range.max;
  // The unit has to be chosen before showValue writes the labels, or the first text would be made
  // with the unit set earlier.
  c->unitChoice = UnitDisplay::whichImperial;
  showValue(c, kd.int64(QString::fromLatin1(s.key)));
  c->jumpOption = s.option;
  c->jump = s.plain;
  c->jumpShift = s.shift;
}

}  // namespace

winSeamline::winSeamline(QWidget* parent)
    : StageWindowBase(kWin, QStringLiteral("Seamline"), StageIds::Seamline, false, parent) {
  SetUpStageFrame(QSize(kDesignWidth, kDesignHeight));
  CreateControls();
  ResizeToBoard(QSize(kDesignWidth, kDesignHeight));
}

winSeamline::~winSeamline() = default;

// Gives out the design's own dictionary, not a copy, so what the handlers apply is in the design
// at once. The const covers the window alone; the reference can be written through.
DesignDict& winSeamline::KD() const { return design().KD; }

// Rectangles are given for the board at its design size, and the anchors say which edges a control
// follows on a resize. Signals are connected here, before the window opens, so the Open_Instance
// handlers are in place by then.
void winSeamline::CreateControls() {
  board_ = new QWidget(this);
  setCentralWidget(board_);
  layout_.follow(board_);
  using E = AnchoredLayout::Edge;
  auto place = [&](QWidget* w, const char* name, QRect r, int edges) { layout_.place(board_, w, name, r, edges); };
  using A = AnchoredLayout::Anchor;

  puChoseWindow_ = MakeStageChooser(QStringLiteral("Seamline"), OtherStageRows(StageIds::Seamline), board_);
  place(puChoseWindow_, "puChoseWindow", {1140, 705, 120, 20}, A::BottomRight);

  ccSeamAngle_ = new ccAngle60;
  place(ccSeamAngle_, "ccSeamAngle", {830, 560, 130, 190}, A::BottomRight);
  connect(ccSeamAngle_, &ccAngle60::Open_Instance, this, &winSeamline::ccSeamAngle_Open_Instance);
  connect(ccSeamAngle_, &ccAngle60::NeedRedraw, this, &winSeamline::ccSeamAngle_NeedRedraw);

  pbQuit_ = new QPushButton(QStringLiteral("Quit"));
  place(pbQuit_, "pbQuit", {1180, 730, 80, 20}, A::BottomRight);
  connect(pbQuit_, &QPushButton::clicked, this, &winSeamline::pbQuit_Pressed);

  cnvOverhead_ = new cnIsotropic;
  place(cnvOverhead_, "cnvOverhead", {20, 20, 1240, 260}, A::All);
  cnvOverhead_->setFocusPolicy(Qt::NoFocus);
  connect(cnvOverhead_, &cnIsotropic::Open_Instance, this, &winSeamline::cnvOverhead_Open_Instance);
  cnvSide_ = new cnIsotropic;
  // Not anchored to the top, so extra height goes to the overhead canvas, which follows all four
  // edges. The 12 pixels between them (20 + 260 = 280, then 292) are kept.
  place(cnvSide_, "cnvSide", {20, 292, 1240, 260}, E::Left | E::Right | E::Bottom);
  cnvSide_->setFocusPolicy(Qt::NoFocus);
  connect(cnvSide_, &cnIsotropic::Open_Instance, this, &winSeamline::cnvSide_Open_Instance);

  ccMaxSeam_ = new ccTitleAskIntUpDown;
  place(ccMaxSeam_, "ccMaxSeam", {30, 560, 180, 50}, A::BottomLeft);
  connect(ccMaxSeam_, &ccTitleAskIntUpDown::Open_Instance, this, &winSeamline::ccMaxSeam_Open_Instance);
  connect(ccMaxSeam_, &ccTitleAskIntUpDown::NeedRedraw, this, &winSeamline::ccMaxSeam_NeedRedraw);
  ccLocMaxSeam_ = new ccTitleAskIntUpDown;
  place(ccLocMaxSeam_, "ccLocMaxSeam", {30, 620, 180, 50}, A::BottomLeft);
  connect(ccLocMaxSeam_, &ccTitleAskIntUpDown::Open_Instance, this, &winSeamline::ccLocMaxSeam_Open_Instance);
  connect(ccLocMaxSeam_, &ccTitleAskIntUpDown::NeedRedraw, this, &winSeamline::ccLocMaxSeam_NeedRedraw);

  // Created stopped. Event_Opening starts it once the first picture exists, and WriteBack stops it
  // on leaving.
  tiFade_ = new QTimer(this);
  tiFade_->setObjectName(QStringLiteral("tiFade"));
  tiFade_->setInterval(kFadeMs);
  connect(tiFade_, &QTimer::timeout, this, &winSeamline::tiFade_Action);

  pbTest_ = new QPushButton(QStringLiteral("Test"));
  place(pbTest_, "pbTest", {1095, 730, 80, 20}, A::BottomRight);
  connect(pbTest_, &QPushButton::clicked, this, &winSeamline::pbTest_Pressed);
  // Developer buttons: hidden in every run.
  pbQuit_->hide();
  pbTest_->hide();

  cc4Val_ = new ccFourValues;
  place(cc4Val_, "cc4Val", {396, 560, 270, 155}, A::BottomLeft);
  connect(cc4Val_, &ccGaugeColumns::NeedRedraw, this, &winSeamline::cc4Val_NeedRedraw);
  connect(cc4Val_, &ccGaugeColumns::Open_Instance, this, &winSeamline::cc4Val_Open_Instance);

  pbHelpSeamlineOverview_ = new QPushButton(QStringLiteral("?"));
  place(pbHelpSeamlineOverview_, "pbHelpSeamlineOverview", {0, 555, 25, 22}, A::BottomLeft);
  pbHelpSeamlineOverview_->setFocusPolicy(Qt::NoFocus);
  pbHelpSeamlineOverview_->setToolTip(QStringLiteral("Seamline"));
  connect(pbHelpSeamlineOverview_, &QPushButton::clicked, this, &winSeamline::pbHelpSeamlineOverview_Pressed);
}

void winSeamline::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    setWindowTitle(StageTitle());
    SysLog::write(QStringLiteral(" • winSeamline Opening"));
    // The canvases set themselves up as they open; starting both afresh
    // here draws every reference line once.
    cnvOverhead_->ClearAllVectorDrawings();
    cnvSide_->ClearAllVectorDrawings();
    SetUpBothOverSide();
    tiFade_->start();
    const SeamlineStage::ShapeValues v = SeamlineStage::ReadShapeValues(KD());
    const auto max = SeamlineStage::kShape.max, min = SeamlineStage::kShape.min;
    // Gauges A to D stand for b, mb, ms and s in this order. ShowDesign and DrawBowAndSternSeam
    // use the same order, so a swap in one place would write one value into another's field.
    cc4Val_->iMaxA = max, cc4Val_->iMinA = min, cc4Val_->iA = v.b;
    cc4Val_->iMaxB = max, cc4Val_->iMinB = min, cc4Val_->iB = v.mb;
    cc4Val_->iMaxC = max, cc4Val_->iMinC = min, cc4Val_->iC = v.ms;
    cc4Val_->iMaxD = max, cc4Val_->iMinD = min, cc4Val_->iD = v.s;
    // The label names are put together from prefix and letter, labMaxA to labMinD, so renaming a
    // label in the control breaks this lookup without a compile error.
    for (const char* c : {"A", "B", "C", "D"}) {
      cc4Val_->label((QByteArray("labMax") + c).constData())->setText(QString::number(max));
      cc4Val_->label((QByteArray("labMin") + c).constData())->setText(QString::number(min));
    }
    cc4Val_->UpdateUI_A();
    cc4Val_->UpdateUI_B();
    cc4Val_->UpdateUI_C();
    cc4Val_->UpdateUI_D();
  });
}

void winSeamline::Resized() {
  if (!isOpened()) return;  // the opening draws the first picture
  Dbug::MicroRecordStart();
  SysLog::write(QStringLiteral(" • Resize Not Ignored"));
  cnvOverhead_->ClearAllVectorDrawings();
  cnvSide_->ClearAllVectorDrawings();
  SysLog::write(QStringLiteral(" • winSeamline Resized"));
  Dbug::MicroRecordEndToDigest(QStringLiteral("Clear Drawinging"));
  SetUpBothOverSide();
  Dbug::MicroRecordStart();
  SysLog::write(QStringLiteral(" • Resize all done"));
}

// ---- Leaving the stage ----

void winSeamline::WriteBack() {
  // Stopped before the message below can appear: a modal dialog runs its own event loop, in which
  // the timer would go on firing and repainting.
  tiFade_->stop();
  DesignDict& kd = KD();
  // May correct the design, so it comes before the test for changes; a seam altered by the
  // correction alone is then compared in its corrected state.
  const SeamlineStage::ClosingCheck check = SeamlineStage::CheckOnClosing(kd);
  if (check.corrected) DialogService::instance().message(SeamlineStage::NarrowSeamMessage(), QString());
  if (!SeamlineStage::SeamChanged(kd)) return;
  // Reached for a changed seam. An unchanged one returns above and costs neither a snapshot nor a
  // rebuild of the polylines.
  WantSnapshot();
  SeamlineStage::RebuildSeamPolylines();
}

// ---- View set-up ----

void winSeamline::SetUpBothOverSide() {
  // Each step is timed into the developer's digest.
  Dbug::MicroRecordStart();
  // Both canvases get their bounds before any seam is drawn, because each half puts curves on the
  // two of them. DrawHalf repaints the side view itself, so the overhead view is the one left to
  // repaint at the end.
  Setup_cnvOverhead();
  Dbug::MicroRecordEndToDigest(QStringLiteral("SetupOverhead"));
  Dbug::MicroRecordStart();
  SetUp_cnvSide();
  Dbug::MicroRecordEndToDigest(QStringLiteral("SetupSide"));
  Dbug::MicroRecordStart();
  DrawBowSeam(100.0, kBlack, 1.0, SeamlineStage::kSteps);
  DrawSternSeam(100.0, kBlack, 1.0, SeamlineStage::kSteps);
  Dbug::MicroRecordEndToDigest(QStringLiteral("SeamBow and Stern"));
  Dbug::DigestToDisk(QStringLiteral("EndResized"));
  cnvOverhead_->PaintFire(true);
}

// Sets bounds and caption but draws no lines; those come from Setup_cnvOverhead during the
// opening.
void winSeamline::cnvOverhead_Open_Instance() {
  CatchAll::run(control("cnvOverhead", "Open_Instance"), [&] {
    const DesignDict& kd = KD();
    const std::int64_t length = kd.int64("Length"), width = kd.int64("MaxSeamWth");
    cnvOverhead_->xMin = -10;
    cnvOverhead_->xMax = length + 10;
    cnvOverhead_->yMin = qint64(-double(width) / 2.0 - 100.0);
    cnvOverhead_->yMax = qint64(double(width) / 2.0 + 100.0);
    cnvOverhead_->InitialDimension(QStringLiteral("NotSpecified"));
    cnvOverhead_->indexDotM_Hit = -1;
    caption(cnvOverhead_, QStringLiteral("OverheadView"), QStringLiteral("Overhead View"));
  });
}

void winSeamline::cnvSide_Open_Instance() {
  CatchAll::run(control("cnvSide", "Open_Instance"), [&] { SetUp_cnvSide(); });
}

void winSeamline::Setup_cnvOverhead() {
  CatchAll::run(method("Setup_cnvOverhead"), [&] {
    const DesignDict& kd = KD();
    const std::int64_t length = kd.int64("Length"), width = kd.int64("MaxSeamWth");
    // Height is symmetrical about the centreline, half the seam width plus 100 on either side. The
    // bounds are computed on opening and on a resize, not by the width stepper, so the picture
    // keeps its scale while the value is being changed.
    cnvOverhead_->xMin = -10;
    cnvOverhead_->xMax = length + 10;
    // Truncated toward zero: 581 gives -390 .. 390, as 580 does.
    cnvOverhead_->yMin = qint64(-double(width) / 2.0 - 100.0);
    cnvOverhead_->yMax = qint64(double(width) / 2.0 + 100.0);
    cnvOverhead_->InitialDimension(QStringLiteral("NotSpecified"));
    cnvOverhead_->DrawStraightLine(0.0, 0.0, kd.dbl("Length"), 0.0, 12.0, kBlack, 1.0);
    // Either polyline may not have been built yet, so each is tested by itself. They are borrowed,
    // and the hull goes on owning them.
    if (Pyl::waterline) cnvOverhead_->PolylineAdd(borrowed(Pyl::waterline), true, 20.0, kWaterline, 1.0);
    if (Pyl::waterlineMirror)
      cnvOverhead_->PolylineAdd(borrowed(Pyl::waterlineMirror), true, 20.0, kWaterline, 1.0);
    caption(cnvOverhead_, QStringLiteral("OverheadView"), QStringLiteral("Overhead View"));
  });
}

void winSeamline::SetUp_cnvSide() {
  CatchAll::run(method("SetUp_cnvSide"), [&] {
    const DesignDict& kd = KD();
    const std::int64_t length = kd.int64("Length"), draft = kd.int64("Draft");
    cnvSide_->xMin = -10;
    cnvSide_->xMax = length + 10;
    // Water is at height 0: with a draft of 120 and a highest deck point at 310 the view runs from
    // -150 to 340.
    cnvSide_->yMin = -draft - 30;
    cnvSide_->yMax = Hy::riHighestDeck(kd) + 30;
    cnvSide_->InitialDimension(QStringLiteral("NotSpecified"));
    if (Pyl::hullProfile) cnvSide_->PolylineAdd(borrowed(Pyl::hullProfile), true, 12.0, kBlack, 1.0);
    if (Pyl::deckProfile) cnvSide_->PolylineAdd(borrowed(Pyl::deckProfile), true, 12.0, kBlack, 1.0);
    const double l = kd.dbl("Length");
    cnvSide_->DrawStraightLine(0.0, kd.dbl("SeamHtBow"), l, kd.dbl("SeamHtStern"), 12.0, kBlack, 1.0);
    cnvSide_->DrawStraightLine(0.0, 0.0, l, 0.0, 6.0, kCaption, 1.0);
    caption(cnvSide_, QStringLiteral("SideView"), QStringLiteral("Side View"));
  });
}

// ---- Seam curves ----

void winSeamline::DrawHalf(Half half, double opacity, Color colour, double width, std::int64_t steps) {
  // Refills the cache for one half, then stores three curves from it: the plan and its mirror
  // image on the overhead canvas and the side line on the other. Refill has to come first, since
  // plan and side hand out what the cache holds. The side view is repainted here; repainting the
  // overhead view is left to the callers.
  const bool bow = half == Half::Bow;
  CatchAll::run(method(bow ? "DrawBowSeam" : "DrawSternSeam"), [&] {
    caches_.Refill(KD(), half, steps);
    const auto& plan = caches_.plan(half);
    const QString name = bow ? QStringLiteral("Bow") : QStringLiteral("Stern");
    storeCurve(cnvOverhead_, name + QStringLiteral("OverheadOri"), plan, opacity, colour, width);
    storeCurve(cnvOverhead_, name + QStringLiteral("OverheadMir"), SeamlineStage::Mirror(plan), opacity, colour,
               width);
    // The resulting names, BowSide and SternSide, are spelt out again in DrawSideCurves. They must
    // agree, or a change of angle would leave the old curve standing beside the new one.
    storeCurve(cnvSide_, name + QStringLiteral("Side"), caches_.side(half), opacity, colour, width);
    cnvSide_->PaintFire(true);
  });
}

void winSeamline::DrawBowSeam(double opacity, Color colour, double width, std::int64_t steps) {
  DrawHalf(Half::Bow, opacity, colour, width, steps);
}

void winSeamline::DrawSternSeam(double opacity, Color colour, double width, std::int64_t steps) {
  DrawHalf(Half::Stern, opacity, colour, width, steps);
}

void winSeamline::DrawBowAndSternSeam() {
  CatchAll::run(method("DrawBowAndSternSeam"), [&] {
    // The four gauge values are applied together, and the answer says which halves they affected.
    // A half that did not change is not redrawn, so its curve is not sent to fading either.
    const SeamlineStage::HalvesChanged c =
        SeamlineStage::ApplyShapeValues(KD(), {cc4Val_->iA, cc4Val_->iB, cc4Val_->iC, cc4Val_->iD}, broughtAlong());
    ShowDesign();
    if (c.bow) DrawBowSeam(100.0, kBlack, 1.0, SeamlineStage::kSteps);
    if (c.stern) DrawSternSeam(100.0, kBlack, 1.0, SeamlineStage::kSteps);
  });
}

// Draws from the side caches as they are and refills nothing, so they must be current.
// ccSeamAngle_NeedRedraw sees to that by calling Retilt first.
void winSeamline::DrawSideCurves() {
  storeCurve(cnvSide_, QStringLiteral("BowSide"), caches_.cacheSideBow, 100.0, kBlack, 1.0);
  storeCurve(cnvSide_, QStringLiteral("SternSide"), caches_.cacheSideStern, 100.0, kBlack, 1.0);
  cnvSide_->PaintFire(true);
}

// ---- Value controls ----

void winSeamline::RedrawBothHalves() {
  // Used by both steppers, for the width and for its location. The overhead repaint is made once,
  // after both halves are stored.
  DrawBowSeam(100.0, kBlack, 1.0, SeamlineStage::kSteps);
  DrawSternSeam(100.0, kBlack, 1.0, SeamlineStage::kSteps);
  cnvOverhead_->PaintFire(true);
}

void winSeamline::ccMaxSeam_Open_Instance() {
  CatchAll::run(control("ccMaxSeam", "Open_Instance"), [&] {
    // The arrows move by 2 with or without Option and by 10 with Shift.
    setUpStepper(ccMaxSeam_, {"Maximum Width", 408, false, SeamlineStage::kMaxSeamWidth, "MaxSeamWth", 2, 2, 10},
                 KD());
  });
}

void winSeamline::ccMaxSeam_NeedRedraw() {
  CatchAll::run(control("ccMaxSeam", "NeedRedraw"), [&] {
    // The order matters: the design takes the value first, ShowDesign then shows what it holds,
    // and the curves are drawn from it last. Drawing earlier would show the previous seam.
    SeamlineStage::ApplyMaxSeamWidth(KD(), ccMaxSeam_->valNow, broughtAlong());
    ShowDesign();
    RedrawBothHalves();
  });
}

void winSeamline::ccLocMaxSeam_Open_Instance() {
  CatchAll::run(control("ccLocMaxSeam", "Open_Instance"), [&] {
    // Inside the waterline as well as within the control's own 150 .. 7000:
    // a widest station past the stern would turn the stern half inside out.
    const auto range = SeamlineStage::LocMaxSeamWidthLimits(KD());
    setUpStepper(ccLocMaxSeam_, {"Location Maximum Width", 412, true, range, "LocMaxSeamWth", 10, 10, 50}, KD());
  });
}

void winSeamline::ccLocMaxSeam_NeedRedraw() {
  CatchAll::run(control("ccLocMaxSeam", "NeedRedraw"), [&] {
    SeamlineStage::ApplyLocMaxSeamWidth(KD(), ccLocMaxSeam_->valNow, broughtAlong());
    ShowDesign();
    RedrawBothHalves();
  });
}

void winSeamline::ccSeamAngle_Open_Instance() {
  CatchAll::run(control("ccSeamAngle", "Open_Instance"), [&] {
    ccSeamAngle_->labTitle()->setText(QStringLiteral("Seam Angle"));
    ccSeamAngle_->labTitle()->ID = 420;
    // As stored, even outside the dial's range: the arrows bring it back.
    ccSeamAngle_->angleDeg = KD().int64("SeamAngleDeg");
    // The arm points left from the hub, so an angle a lies at 180 + a degrees clockwise: -60 gives
    // 120, where the sector starts, and +30 gives 210, after its sweep of 90. With an arm of 80
    // the tip is at (5, 40) for 0 and near (45, 109) for -60, just inside the 90 x 110 canvas. The
    // sector measures 1.8 x 80 = 144 across, radius 72, so the arm reaches 8 pixels past it.
    ccSeamAngle_->armLength = kArm;
    ccSeamAngle_->xAngleHub = kHubX;
    ccSeamAngle_->yAngleHub = kHubY;
    // Sector of the range -60 .. +30, clockwise from +x on the screen.
    ccSeamAngle_->cnvAngle()->DrawArc(qint64(kHubX), qint64(kHubY), 120.0, 90.0, 1.8 * kArm, 1.8 * kArm, 100.0,
                                      kBlack, 1.0, 10.0, kBlack);
    ccSeamAngle_->AngleChangedUpdate();
  });
}

void winSeamline::DrawDialLines() {
  cnGraph* dial = ccSeamAngle_->cnvAngle();
  // Clears the previous arm and reference line. The sector is an arc drawn once in the
  // Open_Instance handler and is not drawn again here.
  dial->RemoveOldStraightLines();
  const double hx = ccSeamAngle_->xAngleHub, hy = ccSeamAngle_->yAngleHub;
  // The grey line marks 0 degrees. At 0 the red arm runs along the same row, so the line is left
  // out.
  if (ccSeamAngle_->angleDeg != 0) dial->DrawStraightLine(hx, hy, 2.0, hy, 50.0, Color(0xAAAAAA), 1.0);
  dial->DrawStraightLine(hx, hy, ccSeamAngle_->xAngleTip, ccSeamAngle_->yAngleTip, 100.0, Color(0xFF0000), 1.0);
  dial->update();
}

void winSeamline::ccSeamAngle_NeedRedraw() {
  CatchAll::run(control("ccSeamAngle", "NeedRedraw"), [&] {
    DesignDict& kd = KD();
    // The returned angle is the one to draw with. It is passed on to Retilt in place of the dial's
    // own number, so the curves follow what was applied.
    const std::int64_t angle = SeamlineStage::ApplySeamAngle(kd, ccSeamAngle_->angleDeg, broughtAlong());
    ShowDesign();
    // Only the side view depends on the angle; the plan caches stay.
    caches_.Retilt(kd, angle);
    DrawSideCurves();
  });
}

void winSeamline::ShowDesign() {
  const DesignDict& kd = KD();
  showValue(ccMaxSeam_, kd.int64("MaxSeamWth"));
  // The limits depend on the design, so they are worked out again and set before the value is
  // shown.
  const auto loc = SeamlineStage::LocMaxSeamWidthLimits(kd);
  ccLocMaxSeam_->minValue = loc.min;
  ccLocMaxSeam_->maxValue = loc.max;
  showValue(ccLocMaxSeam_, kd.int64("LocMaxSeamWth"));
  const SeamlineStage::ShapeValues v = SeamlineStage::ReadShapeValues(kd);
  ShowFourValues(*cc4Val_, v.b, v.mb, v.ms, v.s);
  // Comes before DrawDialLines, which reads the dial's angle and the tip of its arm.
  ccSeamAngle_->ShowAngle(kd.int64("SeamAngleDeg"));
  DrawDialLines();
}

void winSeamline::cc4Val_Open_Instance() {
  CatchAll::run(control("cc4Val", "Open_Instance"), [&] { cc4Val_->helpID = 416; });
}

void winSeamline::cc4Val_NeedRedraw() {
  CatchAll::run(control("cc4Val", "NeedRedraw"), [&] {
    // Repaints the side view for the halves it redraws; the overhead view is repainted by the next
    // line.
    DrawBowAndSternSeam();
    cnvOverhead_->PaintFire(true);
  });
}

// ---- Timer, help and developer buttons ----

void winSeamline::tiFade_Action() {
  CatchAll::run(control("tiFade", "Action"), [&] {
    FadeSteps::Seamline::FadeTheFadeShapes(*cnvOverhead_, kFadeStep);
    FadeSteps::Seamline::FadeTheFadeLines(*cnvOverhead_, kFadeStep);
    FadeSteps::Seamline::FadeTheFadeLines(*cnvSide_, kFadeStep);
    // Clamped after the fading and before the repaint, so an opacity under 0 is not painted: a
    // line at 3 lowered by 5 would stand at -2 and is put back to 0.
    clampFading(cnvOverhead_);
    clampFading(cnvSide_);
    cnvOverhead_->PaintFire(true);
    cnvSide_->PaintFire(true);
  });
}

void winSeamline::pbHelpSeamlineOverview_Pressed() {
  CatchAll::run(control("pbHelpSeamlineOverview", "Pressed"), [&] { Help::ShowHelp(404); });
}

void winSeamline::pbQuit_Pressed() {
  // Written before quitting is requested, so the timings collected so far are on disk by then.
  Dbug::DigestToDisk(QString());
  RequestQuit();
}

void winSeamline::pbTest_Pressed() {
  // Back to the stage shown before this one.
  CatchAll::run(control("pbTest", "Pressed"), [&] {
    // Without a host the button does nothing.
    if (StageHost* h = host()) h->WindowChangeToPrior();
  });
}
