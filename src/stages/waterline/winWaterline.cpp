/*
 * Edits the waterline's greatest width, its location and four shape values, and shows the bow and
 * stern curves over the seam outline. A control raises NeedRedraw, its handler lets a
 * WaterlineStage function change the design, ShowDesign reads the result back into the controls,
 * and the curves are drawn again. A redrawn curve leaves a copy of its predecessor, which a
 * repeating timer fades. The canvas's Open_Instance draws the first picture and sets canvasSetUp_,
 * which resizing and marker updates wait for. WriteBack ends the stage: it stops the timer,
 * applies the width rule and rebuilds what depends on a changed waterline.
 */
#include "stages/waterline/winWaterline.h"

#include <QComboBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "canvas/FadeSteps.h"
#include "canvas/cnIsotropic.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/KayakInfo.h"
#include "geometry/MathMethods.h"
#include "help/Help.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/WaterlineStage.h"
#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/Dbug.h"
#include "util/DialogService.h"
#include "util/FileTools.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

namespace {

const QString kWin = QStringLiteral("winWaterline");

Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}
Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }

constexpr Color kBlack{0x000000};
constexpr Color kEnterMark{0x008040};
constexpr Color kLeaveMark{0xFF8000};
constexpr double kFaintOpacity = 12.0;  // seam outline and centre line
constexpr double kMarkOpacity = 70.0;
constexpr double kMarkSize = 5.0;  // px
// World margins around the hull: 10 mm beyond either end, the full seam
// width plus 100 mm to either side of the centre line.
constexpr std::int64_t kEndMargin = 10;
constexpr std::int64_t kSideMargin = 100;
// Short names for the stage's own shape limits, so the four columns and their printed bounds
// cannot drift from the range WaterlineStage declares.
constexpr std::int64_t kShapeMin = WaterlineStage::kShape.min;
constexpr std::int64_t kShapeMax = WaterlineStage::kShape.max;

const QString kExportFolder = QStringLiteral("PelmExport");
const QString kDesktop = QStringLiteral("Desktop");

}  // namespace

winWaterline::winWaterline(QWidget* parent)
    : StageWindowBase(kWin, QStringLiteral("Waterline"), StageIds::Waterline, false, parent) {
  SetUpStageFrame(QSize(kDesignWidth, kDesignHeight));
  CreateControls();
  ResizeToBoard(QSize(kDesignWidth, kDesignHeight));
}

winWaterline::~winWaterline() = default;

// Hands out the live dictionary by reference although the method is const: whatever is written
// through it changes the design itself.
DesignDict& winWaterline::KD() const { return design().KD; }

// ---- Layout ----

void winWaterline::CreateControls() {
  board_ = new QWidget(this);
  board_->setObjectName(QStringLiteral("board"));
  setCentralWidget(board_);
  layout_.follow(board_);
  // Every control is created, placed and given its presets before its
  // signals are bound, so no preset raises a handler.
  auto place = [&](QWidget* w, const char* name, QRect r, AnchoredLayout::Anchor a) {
    layout_.place(board_, w, name, r, a);
  };
  using A = AnchoredLayout::Anchor;

  cnvWaterline_ = new cnIsotropic;
  place(cnvWaterline_, "cnvWaterline", {20, 20, 1240, 550}, A::All);
  cnvWaterline_->setFocusPolicy(Qt::TabFocus);
  connect(cnvWaterline_, &cnIsotropic::Open_Instance, this, &winWaterline::cnvWaterline_Open_Instance);

  puChoseWindow_ = MakeStageChooser(QStringLiteral("Waterline"), OtherStageRows(StageIds::Waterline), board_);
  place(puChoseWindow_, "puChoseWindow", {1140, 705, 120, 20}, A::BottomRight);

  ccMaxWaterline_ = new ccTitleAskIntUpDown;
  place(ccMaxWaterline_, "ccMaxWaterline", {30, 580, 180, 50}, A::BottomLeft);
  connect(ccMaxWaterline_, &ccTitleAskIntUpDown::Open_Instance, this, &winWaterline::ccMaxWaterline_Open_Instance);
  connect(ccMaxWaterline_, &ccTitleAskIntUpDown::NeedRedraw, this, &winWaterline::ccMaxWaterline_NeedRedraw);

  ccLocMaxWaterline_ = new ccTitleAskIntUpDown;
  place(ccLocMaxWaterline_, "ccLocMaxWaterline", {30, 640, 180, 50}, A::BottomLeft);
  connect(ccLocMaxWaterline_, &ccTitleAskIntUpDown::Open_Instance, this,
          &winWaterline::ccLocMaxWaterline_Open_Instance);
  connect(ccLocMaxWaterline_, &ccTitleAskIntUpDown::NeedRedraw, this, &winWaterline::ccLocMaxWaterline_NeedRedraw);

  // Developer buttons: hidden in every run.
  pbQuit_ = new QPushButton(QStringLiteral("Quit"));
  place(pbQuit_, "pbQuit", {1180, 730, 80, 20}, A::BottomRight);
  pbQuit_->hide();
  connect(pbQuit_, &QPushButton::clicked, this, &winWaterline::pbQuit_Pressed);

  tiFade_ = new QTimer(this);
  tiFade_->setObjectName(QStringLiteral("tiFade"));
  tiFade_->setInterval(kFadeMs);
  // Repeats from creation until WriteBack stops it, whether or not anything is left to fade. Each
  // tick also repaints the canvas.
  tiFade_->setSingleShot(false);
  connect(tiFade_, &QTimer::timeout, this, &winWaterline::tiFade_Action);
  tiFade_->start();

  pbTest_ = new QPushButton(QStringLiteral("Test"));
  place(pbTest_, "pbTest", {1088, 730, 80, 20}, A::BottomRight);
  pbTest_->hide();
  connect(pbTest_, &QPushButton::clicked, this, &winWaterline::pbTest_Pressed);

  cc4Val_ = new ccFourValuesMinimal;
  place(cc4Val_, "cc4Val", {513, 580, 270, 120}, A::BottomLeft);
  cc4Val_->deltaNoKey = 5;
  cc4Val_->deltaShiftKey = 10;
  connect(cc4Val_, &ccGaugeColumns::NeedRedraw, this, &winWaterline::cc4Val_NeedRedraw);
  connect(cc4Val_, &ccGaugeColumns::Open_Instance, this, &winWaterline::cc4Val_Open_Instance);

  pbHelpWaterlineOverview_ = new QPushButton(QStringLiteral("?"));
  place(pbHelpWaterlineOverview_, "pbHelpWaterlineOverview", {0, 575, 25, 22}, A::BottomLeft);
  // A click on the help button leaves the keyboard focus with the control being edited.
  pbHelpWaterlineOverview_->setFocusPolicy(Qt::NoFocus);
  pbHelpWaterlineOverview_->setToolTip(QStringLiteral("Waterline"));
  connect(pbHelpWaterlineOverview_, &QPushButton::clicked, this, &winWaterline::pbHelpWaterlineOverview_Pressed);
}

void winWaterline::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] { setWindowTitle(StageTitle()); });
}

void winWaterline::Resized() {
  // Before the canvas has opened, its own opening draws the first picture.
  if (!canvasSetUp_) return;
  SysLog::write(QStringLiteral("winWaterline: Resize Not Ignored Waterline"));
  // The layout comes first, because SetUp_cnvWaterline scales to the canvas, which must have its
  // new size by then. Curves and markers are held in pixels of the old scale, so they are cleared
  // and made again from the design.
  layout_.apply(board_->size());
  cnvWaterline_->ClearAllVectorDrawings();
  SetUp_cnvWaterline();
}

// ---- Canvas ----

void winWaterline::cnvWaterline_Open_Instance() {
  CatchAll::run(control("cnvWaterline", "Open_Instance"), [&] {
    // From here on Resized and ShowDesign treat the canvas as having a scale to draw with.
    canvasSetUp_ = true;
    SetUp_cnvWaterline();
  });
}

// Draws the complete picture from the design: both curves, seam outlines, end markers and centre
// line. The world limits and InitialDimension must precede all of it, as each later step converts
// to pixels with that scale.
void winWaterline::SetUp_cnvWaterline() {
  CatchAll::run(method("SetUp_cnvWaterline"), [&] {
    const DesignDict& kd = KD();
    const std::int64_t length = kd.int64("Length");
    const std::int64_t seam = kd.int64("MaxSeamWth");
    cnIsotropic& c = *cnvWaterline_;
    // With a length of 5200 and a seam width of 300, x runs from -10 to 5210 and y from -400 to
    // 400, so the centre line at y = 0 lies in the middle.
    c.xMin = -kEndMargin;
    c.xMax = length + kEndMargin;
    c.yMin = -seam - kSideMargin;
    c.yMax = seam + kSideMargin;
    c.InitialDimension(QStringLiteral("NotSpecified"));
    DrawBowWaterline(100.0, kCurveColour, 1.0, WaterlineStage::kSteps);
    DrawSternWaterline(100.0, kCurveColour, 1.0, WaterlineStage::kSteps);
    // Either outline may be absent and is then left out. The canvas gets its own copy, so drawing
    // does not touch the outlines shared through Pyl.
    for (const auto* poly : {Pyl::seamBird.get(), Pyl::seamBirdMirror.get()})
      if (poly) c.PolylineAdd(std::make_shared<PolylinePix>(*poly), true, kFaintOpacity, kBlack, 1.0);
    const double enter = kd.dbl("Enter"), leave = kd.dbl("Leave");
    // Both markers sit on the centre line, at the two ends of the waterline.
    CreateBorderlessRect(QStringLiteral("Enter"), c.xPixelFromX(enter), c.yPixelFromY(0.0), kMarkSize, kMarkSize,
                         kEnterMark, kMarkOpacity);
    CreateBorderlessRect(QStringLiteral("Leave"), c.xPixelFromX(leave), c.yPixelFromY(0.0), kMarkSize, kMarkSize,
                         kLeaveMark, kMarkOpacity);
    c.DrawStraightLine(0.0, 0.0, double(length), 0.0, kFaintOpacity, kBlack, 1.0);
  });
}

// Puts one curve on the canvas under its key. The segments are collected in the line under
// construction, the drawing now held under the key is cloned to the fading ones, and only then
// does the new line take its place. If the last two calls were swapped, the new curve would be
// cloned instead of the old one.
void winWaterline::CommitCurve(const std::vector<Point>& points, const QString& key, double opacity, Color colour,
                               double width) {
  cnIsotropic& c = *cnvWaterline_;
  // Whatever an earlier drawing left under construction is not this curve.
  c.lineUnderConstruction = std::make_shared<Group2D>();
  // Starts at 1 because a segment needs the point before it: 5 points give 4 segments, while 0 or
  // 1 point gives none and commits an empty line.
  for (size_t j = 1; j < points.size(); ++j) c.AddLineSeg_LUC(points[j - 1], points[j], true, opacity, colour, width);
  c.Clone_dGO2D_ToFade(key, kFadeColour, kFadeOpacity);
  c.LineUnderContructionTo_dGO2D(key);
}

// Calculates the upper curve of one half, mirrors it for the lower one and commits each under its
// own key. The upper points end up in cacheWaterBow or cacheWaterStern, which therefore hold the
// curve as last drawn; they are moved there, so that step has to stay last.
void winWaterline::DrawHalf(bool bow, double opacity, Color colour, double width, std::int64_t steps) {
  using WaterlineStage::Half;
  // All reads happen here, before the canvas or the cache change.
  std::vector<Point> upper = WaterlineStage::HalfPoints(KD(), bow ? Half::Bow : Half::Stern, steps);
  const std::vector<Point> lower = WaterlineStage::MirrorY(upper);
  // The name makes the keys: the bow uses BowOverheadOri and BowOverheadMir, the stern the same
  // with Stern in front. Redrawing one half thus never replaces the other.
  const QString name = bow ? QStringLiteral("Bow") : QStringLiteral("Stern");
  CommitCurve(upper, name + QStringLiteral("OverheadOri"), opacity, colour, width);
  CommitCurve(lower, name + QStringLiteral("OverheadMir"), opacity, colour, width);
  (bow ? cacheWaterBow : cacheWaterStern) = std::move(upper);
}

void winWaterline::DrawBowWaterline(double opacity, Color colour, double width, std::int64_t steps) {
  CatchAll::run(method("DrawBowWaterline"), [&] {
    DrawHalf(true, opacity, colour, width, steps);
    cnvWaterline_->PaintFire(true);
  });
}

// Does not repaint, unlike the bow's method. The NeedRedraw handlers call PaintFire after it, and
// the next fade tick repaints as well.
void winWaterline::DrawSternWaterline(double opacity, Color colour, double width, std::int64_t steps) {
  CatchAll::run(method("DrawSternWaterline"), [&] { DrawHalf(false, opacity, colour, width, steps); });
}

// For edits of width and location, after which both halves are drawn again; shape edits redraw
// only the half that changed.
void winWaterline::DrawBothHalves() {
  DrawBowWaterline(100.0, kCurveColour, 1.0, WaterlineStage::kSteps);
  DrawSternWaterline(100.0, kCurveColour, 1.0, WaterlineStage::kSteps);
}

void winWaterline::DrawBowAndSternWaterline() {
  CatchAll::run(method("DrawBowAndSternWaterline"), [&] {
    // The values go in column order A to D, the order in which cc4Val_Open_Instance fills them.
    // The result tells which halves are affected: if only the stern is, the bow's curve stays as
    // it is and no fading copy of it is made.
    const auto changed =
        WaterlineStage::ApplyShapeValues(KD(), {cc4Val_->iA, cc4Val_->iB, cc4Val_->iC, cc4Val_->iD}, broughtAlong());
    // Runs even when neither half changed, so the columns return to what the design really holds.
    ShowDesign();
    if (changed.bow) DrawBowWaterline(100.0, kCurveColour, 1.0, WaterlineStage::kSteps);
    if (changed.stern) DrawSternWaterline(100.0, kCurveColour, 1.0, WaterlineStage::kSteps);
  });
}

// x and y are canvas pixels, already converted by the caller, and height comes before width in the
// parameters. The shape is stored under its name, so a second call with "Enter" moves that marker
// instead of adding another.
void winWaterline::CreateBorderlessRect(const QString& name, std::int64_t x, std::int64_t y, double height,
                                        double width, Color colour, double opacity) {
  CatchAll::run(method("CreateBorderlessRect"), [&] {
    auto r = std::make_shared<RectShape>();
    r->BorderOpacity = 0.0;
    r->FillColor = colour;
    r->FillOpacity = opacity;
    r->Height = height;
    r->Width = width;
    r->X = double(x);
    r->Y = double(y);
    cnvWaterline_->dObject2D->Set(name, r);
  });
}

void winWaterline::tiFade_Action() {
  CatchAll::run(control("tiFade", "Action"), [&] {
    // Shapes and lines both take their step before the one repaint, so they fade at the same pace.
    FadeSteps::Waterline::FadeTheFadeShapes(*cnvWaterline_, kFadeStep);
    FadeSteps::Waterline::FadeTheFadeLines(*cnvWaterline_, kFadeStep);
    cnvWaterline_->PaintFire(true);
  });
}

// ---- Width and location ----

void winWaterline::ShowReadouts(ccTitleAskIntUpDown* c) {
  c->labMetric()->setText(c->showMetric());
  c->labUnit()->setText(c->showUnit());
}

// Holds what differs between the two steppers. The Open_Instance handlers fill it with brace lists
// in this order, so moving a field here means changing both lists. The last three are the steps
// with Option, without a key and with Shift: 2, 2 and 10 for the width.
struct winWaterline::StepperSetUp {
  const char* title;
  qint64 help;
  const char* key;
  DesignRanges::Range limits;
  std::int64_t option, plain, shift;
};

void winWaterline::SetUpStepper(ccTitleAskIntUpDown* c, const StepperSetUp& s) {
  c->labTitle()->setText(QString::fromLatin1(s.title));
  c->labTitle()->ID = s.help;
  // Shown as stored, even outside the limits: the first press clamps it.
  c->valNow = KD().int64(QString::fromLatin1(s.key));
  c->minValue = s.limits.min;
  c->maxValue = s.limits.max;
  // Value, limits and unit are all in place before ShowReadouts makes its texts from the control.
  c->unitChoice = UnitDisplay::whichImperial;
  ShowReadouts(c);
  c->jumpOption = s.option;
  c->jump = s.plain;
  c->jumpShift = s.shift;
}

// From a width of 560 a plain step leads to 562, with a half of 281, and a Shift step to 570, with
// a half of 285. A step of 5 would give 565 and a half of 282.5.
void winWaterline::ccMaxWaterline_Open_Instance() {
  CatchAll::run(control("ccMaxWaterline", "Open_Instance"), [&] {
    // Steps of 2 mm keep an even full width even, so its half stays whole.
    SetUpStepper(ccMaxWaterline_, {"Maximum Width", 508, "MaxWtrWth", WaterlineStage::kMaxWidth, 2, 2, 10});
  });
}

// Brings every control in line with the design after an edit. The stage functions may store
// something other than what was entered or move related values, so all of them are read back, not
// just the one the user touched.
void winWaterline::ShowDesign() {
  const DesignDict& kd = KD();
  ccMaxWaterline_->valNow = kd.int64("MaxWtrWth");
  ShowReadouts(ccMaxWaterline_);
  // Worked out anew each time, because the permitted locations depend on the design as it now
  // stands. The limits are set before the value they bound.
  const auto loc = WaterlineStage::LocMaxWidthRange(kd);
  ccLocMaxWaterline_->minValue = loc.min;
  ccLocMaxWaterline_->maxValue = loc.max;
  ccLocMaxWaterline_->valNow = kd.int64("LocMaxWtrWth");
  ShowReadouts(ccLocMaxWaterline_);
  const WaterlineStage::ShapeValues v = WaterlineStage::ReadShapeValues(kd);
  ShowFourValues(*cc4Val_, v.b, v.mb, v.ms, v.s);
  if (!canvasSetUp_) return;  // the canvas's opening places its markers
  cnIsotropic& c = *cnvWaterline_;
  // The ends of the waterline may have moved with the edit. The markers are placed with the
  // canvas's present scale; nothing is refitted here.
  CreateBorderlessRect(QStringLiteral("Enter"), c.xPixelFromX(kd.dbl("Enter")), c.yPixelFromY(0.0), kMarkSize,
                       kMarkSize, kEnterMark, kMarkOpacity);
  CreateBorderlessRect(QStringLiteral("Leave"), c.xPixelFromX(kd.dbl("Leave")), c.yPixelFromY(0.0), kMarkSize,
                       kMarkSize, kLeaveMark, kMarkOpacity);
}

// The design is changed first, because both later steps read from it and not from the control. The
// closing PaintFire is needed since the stern, drawn last, does not repaint by itself.
void winWaterline::ccMaxWaterline_NeedRedraw() {
  CatchAll::run(control("ccMaxWaterline", "NeedRedraw"), [&] {
    WaterlineStage::ApplyMaxWidth(KD(), ccMaxWaterline_->valNow, broughtAlong());
    ShowDesign();
    DrawBothHalves();
    cnvWaterline_->PaintFire(true);
  });
}

void winWaterline::ccLocMaxWaterline_Open_Instance() {
  CatchAll::run(control("ccLocMaxWaterline", "Open_Instance"), [&] {
    ccLocMaxWaterline_->labTitle()->enterColor = QColor(0x00, 0x00, 0xFF);
    // Inside the waterline's ends, as the range check of an opened file
    // holds it, so nothing the stage stores is moved on reopening.
    SetUpStepper(ccLocMaxWaterline_, {"Location Maximum Width", 512, "LocMaxWtrWth",
                                      WaterlineStage::LocMaxWidthRange(KD()), 10, 10, 50});
  });
}

void winWaterline::ccLocMaxWaterline_NeedRedraw() {
  CatchAll::run(control("ccLocMaxWaterline", "NeedRedraw"), [&] {
    // valNow is what the user entered; ShowDesign then overwrites it with the location the design
    // has stored, along with fresh limits.
    WaterlineStage::ApplyLocMaxWidth(KD(), ccLocMaxWaterline_->valNow, broughtAlong());
    ShowDesign();
    DrawBothHalves();
    cnvWaterline_->PaintFire(true);
  });
}

// ---- Shape values ----

void winWaterline::cc4Val_Open_Instance() {
  CatchAll::run(control("cc4Val", "Open_Instance"), [&] {
    cc4Val_->helpID = 516;
    const DesignDict& kd = KD();
    // Columns A to D stand for WW_B, WW_MB, WW_MS and WW_S in this order. ShowDesign and
    // DrawBowAndSternWaterline use the same order, so a change has to be made in all three.
    const std::int64_t b = kd.int64("WW_B"), mb = kd.int64("WW_MB"), ms = kd.int64("WW_MS"), s = kd.int64("WW_S");
    cc4Val_->iMaxA = kShapeMax, cc4Val_->iMinA = kShapeMin, cc4Val_->iA = b;
    cc4Val_->iMaxB = kShapeMax, cc4Val_->iMinB = kShapeMin, cc4Val_->iB = mb;
    cc4Val_->iMaxC = kShapeMax, cc4Val_->iMinC = kShapeMin, cc4Val_->iC = ms;
    cc4Val_->iMaxD = kShapeMax, cc4Val_->iMinD = kShapeMin, cc4Val_->iD = s;
    for (const char* col : {"A", "B", "C", "D"}) {
      // The label is looked up by a name put together here, such as labMaxA. The temporary byte
      // array lives until the statement ends, so its pointer stays valid during the call.
      cc4Val_->label((QByteArray("labMax") + col).constData())->setText(QString::number(kShapeMax));
      cc4Val_->label((QByteArray("labMin") + col).constData())->setText(QString::number(kShapeMin));
    }
    // The columns are updated only once all limits, values and bound labels are set, so none is
    // shown half prepared.
    cc4Val_->UpdateUI_A();
    cc4Val_->UpdateUI_B();
    cc4Val_->UpdateUI_C();
    cc4Val_->UpdateUI_D();
  });
}

void winWaterline::cc4Val_NeedRedraw() {
  CatchAll::run(control("cc4Val", "NeedRedraw"), [&] {
    DrawBowAndSternWaterline();
    // Paints in any case: the markers may have been set again even if neither curve was redrawn.
    cnvWaterline_->PaintFire(true);
  });
}

// ---- Help and developer buttons ----

void winWaterline::pbHelpWaterlineOverview_Pressed() {
  CatchAll::run(control("pbHelpWaterlineOverview", "Pressed"), [&] { Help::ShowHelp(504); });
}

void winWaterline::pbQuit_Pressed() {
  Dbug::DigestToDisk(QString());
  RequestQuit();
}

// Exports the bow both as DeveloperBowCheck calculates it now and as it was last drawn, taken from
// cacheWaterBow, so that the files can be compared.
void winWaterline::pbTest_Pressed() {
  CatchAll::run(control("pbTest", "Pressed"), [&] {
    // Developer files only in development mode.
    if (AppGlobals::instance().developMode != 1) return;
    const DesignDict& kd = KD();
    const WaterlineStage::BowCheck check = WaterlineStage::DeveloperBowCheck(kd);
    FileTools::ArrayPointFolderDesktop(check.points, QStringLiteral("Bow_data"), 4, kDesktop, kExportFolder, true);
    FileTools::ArrayDoubleFolderDesktop(check.halfWidths, QStringLiteral("Bow_Direct_Calc"), kDesktop, kExportFolder,
                                        true, QString());
    FileTools::ArrayPointFolderDesktop(cacheWaterBow, QStringLiteral("Bow_cache"), 4, kDesktop, kExportFolder, true);
    FileTools::ArrayDoubleFolderDesktop(check.atInt, QStringLiteral("AtInt"), kDesktop, kExportFolder, true, QString());
    Hy::FillWaterline(kd);
    std::vector<std::int64_t> every;
    // The interpolated values are written only if the calculation reports success.
    if (MathMethods::CalcPointArrayEveryIntegerX(cacheWaterBow, every, 100, true))
      FileTools::ArrayIntegerFolderDesktop(every, QStringLiteral("Interpolate"), kDesktop, kExportFolder, 4);
  });
}

// ---- Leaving ----

void winWaterline::WriteBack() {
  // Stopped first, so that no fade tick repaints the canvas while the width rule has a message
  // open.
  tiFade_->stop();
  DesignDict& kd = KD();
  // Qt raises no separate cancel-closing step for a close by code, so the
  // rule runs here, before the rebuild that needs its refilled waterline.
  // The rule tells the user before it changes anything.
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("CancelClose")), [&] {
    // May change the design through kd, so it has to finish before RebuildIfChanged looks for
    // changes.
    WaterlineStage::EnforceNarrowerThanSeam(
        kd, [](const QString& text) { DialogService::instance().message(text, QString()); });
  });
  // A run of its own, so trouble in the rebuild is tagged Closing and not CancelClose.
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Closing")), [&] {
    // A snapshot is asked for only when the rebuild reports a change; leaving the stage without an
    // edit asks for none.
    if (WaterlineStage::RebuildIfChanged(kd)) WantSnapshot();
  });
}
