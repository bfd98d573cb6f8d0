/*
 * Runs the stage window that sets the two angle limits and shows what they do to the underwater
 * sections. The upper canvas holds the limit-line construction and the sweeps at regular
 * intervals, the lower one single sections picked with the slider. The design's dictionary is the
 * source: a press writes an angle there, ShowDesign reads it back, and construction and pictures
 * follow. Controls come first, then the canvases' opening handlers supply draft and width, then
 * Event_Opening derives the fixed corners. Shapes store pixel positions, so a change of size
 * discards and rebuilds them.
 */
#include "stages/angle/winAngle.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "canvas/FadeSteps.h"
#include "canvas/SectionDrawing.h"
#include "canvas/cnIsotropic.h"
#include "controls/ControlFaces.h"
#include "controls/UpDownArrows.h"
#include "controls/ccSlideAskSpecify.h"
#include "design/KayakInfo.h"
#include "help/Help.h"
#include "help/labAsk.h"
#include "hull/UWXS.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/RtrnDateString.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

namespace {

const QString kWin = QStringLiteral("winAngle");

// These two build the place passed to CatchAll::run, so that a failure is tied to a control's
// event or to a window method.
Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}
Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }

constexpr int L = AnchoredLayout::Left, T = AnchoredLayout::Top, R = AnchoredLayout::Right,
              B = AnchoredLayout::Bottom;

// Named shapes of the canvases.
const QString kMinRectMany = QStringLiteral("MinRectMany");
const QString kMinRectMono = QStringLiteral("MinRectMono");
const QString kWaterMany = QStringLiteral("BlueWaterMany");
const QString kWaterMono = QStringLiteral("BlueWaterMono");
const QString kDot = QStringLiteral("intersectionDot");
const QString kBottomLine = QStringLiteral("BottomLine");
const QString kSideLine = QStringLiteral("SideLine");
const QString kRightSide = QStringLiteral("RightSide");

constexpr Color kBlack{0x000000};
constexpr Color kGhost{0xA0A0A0};
constexpr double kGhostOpacity = 80.0;
constexpr Color kBowColour{0x004080};
constexpr Color kSternColour{0xCC66FF};
// Set directly as width and height, not through the pixel conversions, so a dot keeps its size at
// whatever scale the canvas has.
constexpr double kDotSize = 8.0;

void diagnostic(const QString& text) {
  SysLog::write(QStringLiteral("2025 § 02/09/25 2338 ¢ ") + RtrnDateString::rsAlphaTime(12, false) + text);
}

// Both ends are turned into pixels here and now. The line does not follow a later change of the
// canvas scale; it has to be moved or rebuilt, as Resized does.
std::shared_ptr<CurveShape> straightLine(const cnIsotropic& c, const Point& from, const Point& to, double opacity) {
  auto line = std::make_shared<CurveShape>();
  line->Order = 0;
  line->BorderColor = kBlack;
  line->BorderOpacity = opacity;
  line->BorderWidth = 1.0;
  line->X = double(c.xPixelFromX(from.x));
  line->Y = double(c.yPixelFromY(from.y));
  line->X2 = double(c.xPixelFromX(to.x));
  line->Y2 = double(c.yPixelFromY(to.y));
  return line;
}

std::shared_ptr<OvalShape> dotAt(const cnIsotropic& c, const Point& p, Color fill, double fillOpacity) {
  auto dot = std::make_shared<OvalShape>();
  dot->Width = kDotSize;
  dot->Height = kDotSize;
  dot->BorderColor = kBlack;
  dot->BorderOpacity = 100.0;
  dot->BorderWidth = 1.0;
  dot->FillColor = fill;
  dot->FillOpacity = fillOpacity;
  // The point itself becomes the shape's position, without subtracting half the dot's size,
  // because these shapes are placed by their centre.
  dot->X = double(c.xPixelFromX(p.x));
  dot->Y = double(c.yPixelFromY(p.y));
  return dot;
}

// The rectangle stored under key, styled and spanning the world box.
void placeRect(cnIsotropic& c, const QString& key, double x0, double x1, double depth, Color border,
               double borderOpacity, Color fill, double fillOpacity) {
  // The rectangle must have been registered by canvasOpening. A missing key and a shape of another
  // kind both give a null pointer here, and so the exception below.
  auto rect = std::dynamic_pointer_cast<RectShape>(c.dObject2D ? c.dObject2D->Value(key) : nullptr);
  if (!rect) throw NilObjectException(QStringLiteral("No rectangle \"") + key + QStringLiteral("\""));
  rect->BorderOpacity = borderOpacity;
  rect->BorderColor = border;
  rect->BorderWidth = 1.0;
  rect->FillOpacity = fillOpacity;
  rect->FillColor = fill;
  // The world box hangs from the waterline: y = 0 is one edge and -depth the other, so depth has
  // to be passed as a positive number.
  const double px0 = double(c.xPixelFromX(x0)), px1 = double(c.xPixelFromX(x1));
  const double top = double(c.yPixelFromY(0.0)), bottom = double(c.yPixelFromY(-depth));
  // Position is the centre, size the distance between the edges: edges at pixels 100 and 140 give
  // X = 120 and Width = 40. The absolute values keep the size positive, since pixel y may run
  // against world y.
  rect->X = (px0 + px1) / 2.0;
  rect->Y = (top + bottom) / 2.0;
  rect->Width = std::fabs(px1 - px0);
  rect->Height = std::fabs(top - bottom);
}

// An absent key is no error here, so callers can remove shapes without knowing whether they were
// ever drawn.
void removeNamed(cnIsotropic& c, const QString& key) {
  if (c.dObject2D && c.dObject2D->HasKey(key)) c.dObject2D->Remove(key);
}

}  // namespace

winAngle::winAngle(QWidget* parent) : StageWindowBase(kWin, QStringLiteral("Angle"), StageIds::Angle, false, parent) {
  // Angles a design file brought in beyond their caps are held to them
  // before any control shows them, so the read-outs, the construction and
  // the solver agree from the start.
  CatchAll::run(method("ClampAnglesToCaps"), [&] { AngleStage::ClampAnglesToCaps(KD()); });
  SetUpStageFrame(QSize(kDesignWidth, kDesignHeight));
  CreateControls();
  ResizeToBoard(QSize(kDesignWidth, kDesignHeight));
  // Comes after CreateControls because it writes into the labels made there.
  ControlsOpening();
  Event_MenuBarSelected();
}

winAngle::~winAngle() = default;

// Returns a reference to the design's own dictionary, so whatever is written through it changes
// the design itself.
DesignDict& winAngle::KD() { return design().KD; }

// ---- Layout ----

void winAngle::CreateControls() {
  board_ = new QWidget(this);
  setCentralWidget(board_);
  layout_.follow(board_);
  auto place = [&](QWidget* w, const char* name, QRect r, int anchors, QWidget* in = nullptr) {
    if (!in) {
      layout_.place(board_, w, name, r, anchors);
      return;
    }
    // A group's children move with the group; their rectangles are given
    // in window pixels.
    w->setParent(in);
    // The design rectangle is shifted by the group's own position: udInterval at (1178, 127) in a
    // group at (1110, 91) lands at (68, 36) inside it. The group must therefore be placed before
    // its children. The anchors argument is not used on this path.
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r.translated(-in->x(), -in->y()));
  };
  auto button = [](const char* text, bool small = false) {
    auto* b = new QPushButton(QString::fromUtf8(text));
    // Focus comes by the Tab key only; a click presses the button without taking the focus from
    // another control.
    b->setFocusPolicy(Qt::TabFocus);
    if (small) b->setFont(Faces::font(Faces::FontKind::SmallSystem));
    return b;
  };
  auto helpLabel = [](const char* text, std::int64_t id, QColor colour, QColor enter, Qt::Alignment align) {
    // Faces::helpLabel takes the enter colour before the normal one, the reverse of this lambda's
    // own parameter order. Both are QColor, so a swap would compile without complaint.
    auto* l = Faces::helpLabel(QString::fromUtf8(text), enter, colour);
    l->setTextColor(colour);
    l->ID = id;
    l->requireModifierKey = 0;
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
  };
  auto readout = [](const char* text, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(QString::fromUtf8(text));
    Faces::styleLabel(l, Qt::black, align | Qt::AlignVCenter, Faces::font(Faces::FontKind::System));
    return l;
  };

  cnvAngleMany_ = new cnIsotropic;
  place(cnvAngleMany_, "cnvAngleMany", {20, 20, 1080, 410}, L | T | R);
  cnvAngleMany_->setFocusPolicy(Qt::NoFocus);
  // Connected as soon as the canvas exists, because the handler registers the rectangles and sets
  // maxDraft, both of which the window's opening relies on.
  connect(cnvAngleMany_, &cnIsotropic::Open_Instance, this, &winAngle::cnvAngleMany_Open_Instance);

  pbTest_ = button("Test");
  place(pbTest_, "pbTest", {1090, 730, 80, 20}, R | B);
  connect(pbTest_, &QPushButton::clicked, this, &winAngle::pbTest_Pressed);
  pbQuit_ = button("Quit");
  place(pbQuit_, "pbQuit", {1180, 730, 80, 20}, R | B);
  connect(pbQuit_, &QPushButton::clicked, this, &winAngle::pbQuit_Pressed);

  puChoseWindow_ = MakeStageChooser(QStringLiteral("Angle"), OtherStageRows(StageIds::Angle), board_);
  place(puChoseWindow_, "puChoseWindow", {1120, 705, 140, 20}, R | B);

  udAngSide_ = new UpDownArrows;
  place(udAngSide_, "udAngSide", {1178, 625, 13, 23}, R | B);
  connect(udAngSide_, &UpDownArrows::UpPressed, this, [this] { udAngSide_UpPressed(); });
  connect(udAngSide_, &UpDownArrows::DownPressed, this, [this] { udAngSide_DownPressed(); });
  udAngBottom_ = new UpDownArrows;
  place(udAngBottom_, "udAngBottom", {1178, 655, 13, 23}, R | B);
  connect(udAngBottom_, &UpDownArrows::UpPressed, this, [this] { udAngBottom_UpPressed(); });
  connect(udAngBottom_, &UpDownArrows::DownPressed, this, [this] { udAngBottom_DownPressed(); });
  labWatAng_ = readout("WaterAng");
  place(labWatAng_, "labWatAng", {1200, 625, 70, 20}, R | B);
  labKeelAng_ = readout("KeelAng");
  place(labKeelAng_, "labKeelAng", {1203, 655, 70, 20}, R | B);
  labBottomAng_ = helpLabel("Bottom Angle", 720, Qt::black, QColor(0x04, 0x33, 0xFF), Qt::AlignRight);
  place(labBottomAng_, "labBottomAng", {1068, 655, 100, 20}, R | B);
  labSideAng_ = helpLabel("Side Angle", 716, Qt::black, QColor(0x04, 0x33, 0xFF), Qt::AlignRight);
  place(labSideAng_, "labSideAng", {1068, 625, 100, 20}, R | B);

  tiFade_ = new QTimer(this);
  tiFade_->setObjectName(QStringLiteral("tiFade"));
  tiFade_->setInterval(kFadeMs);
  connect(tiFade_, &QTimer::timeout, this, &winAngle::tiFade_Action);
  tiFade_->start();  // runs for the window's whole life

  pbClear_ = button("Clear");
  place(pbClear_, "pbClear", {1180, 525, 80, 20}, R | B);
  connect(pbClear_, &QPushButton::clicked, this, &winAngle::pbClear_Pressed);

  ccSlidePosition_ = new ccSlideAskSpecify;
  place(ccSlidePosition_, "ccSlidePosition", {960, 465, 300, 50}, R | B);
  connect(ccSlidePosition_, &ccSlideAskSpecify::Open_Instance, this, &winAngle::ccSlidePosition_Open_Instance);
  connect(ccSlidePosition_, &ccSlideAskSpecify::ShiftOption, this, &winAngle::ccSlidePosition_ShiftOption);
  // DoWindowRequest: moving the slider only moves its read-outs; Draw draws.

  gbMultiple_ = new QGroupBox(QStringLiteral("Multiple Sections"));
  place(gbMultiple_, "gbMultiple", {1110, 91, 150, 100}, T | R);
  udInterval_ = new UpDownArrows;
  place(udInterval_, "udInterval", {1178, 127, 13, 23}, 0, gbMultiple_);
  connect(udInterval_, &UpDownArrows::UpPressed, this, [this] { udInterval_UpPressed(); });
  connect(udInterval_, &UpDownArrows::DownPressed, this, [this] { udInterval_DownPressed(); });
  labInterval_ = readout("Interval", Qt::AlignRight);
  place(labInterval_, "labInterval", {1110, 130, 56, 20}, 0, gbMultiple_);
  labIntervalValue_ = readout("mm");
  place(labIntervalValue_, "labIntervalValue", {1203, 130, 52, 20}, 0, gbMultiple_);
  pbBowInterval_ = button("Bow", true);
  place(pbBowInterval_, "pbBowInterval", {1118, 169, 50, 17}, 0, gbMultiple_);
  connect(pbBowInterval_, &QPushButton::clicked, this, &winAngle::pbBowInterval_Pressed);
  pbSternInterval_ = button("Stern", true);
  place(pbSternInterval_, "pbSternInterval", {1195, 169, 50, 17}, 0, gbMultiple_);
  connect(pbSternInterval_, &QPushButton::clicked, this, &winAngle::pbSternInterval_Pressed);
  const QColor infoBlue(0x01, 0x19, 0x93);
  labHelpMultiSec_ = helpLabel("ⓘ", 712, infoBlue, infoBlue, Qt::AlignHCenter);
  labHelpMultiSec_->setToolTip(QStringLiteral("Help information"));
  place(labHelpMultiSec_, "labHelpMultiSec", {1240, 113, 16, 16}, 0, gbMultiple_);

  tiSlider_ = new QTimer(this);
  tiSlider_->setObjectName(QStringLiteral("tiSlider"));
  tiSlider_->setInterval(5000);  // never started
  connect(tiSlider_, &QTimer::timeout, this, &winAngle::tiSlider_Action);

  pbHelp_winAngleOverview_ = button("?");
  pbHelp_winAngleOverview_->setFocusPolicy(Qt::NoFocus);
  pbHelp_winAngleOverview_->setToolTip(QStringLiteral("Angle"));
  place(pbHelp_winAngleOverview_, "pbHelp_winAngleOverview", {0, 0, 25, 22}, L | T);
  connect(pbHelp_winAngleOverview_, &QPushButton::clicked, this, &winAngle::pbHelp_winAngleOverview_Pressed);

  cnvAngleMono_ = new cnIsotropic;
  place(cnvAngleMono_, "cnvAngleMono", {20, 440, 930, 320}, L | T | R | B);
  cnvAngleMono_->setFocusPolicy(Qt::NoFocus);
  connect(cnvAngleMono_, &cnIsotropic::Open_Instance, this, &winAngle::cnvAngleMono_Open_Instance);

  pbDrawMono_ = button("Draw");
  place(pbDrawMono_, "pbDrawMono", {1080, 525, 80, 20}, R | B);
  connect(pbDrawMono_, &QPushButton::clicked, this, &winAngle::pbDrawMono_Pressed);
  labBowPos_ = helpLabel("🚢⬅️", 714, QColor(0x00, 0x54, 0x93), QColor(0x00, 0x96, 0xFF), Qt::AlignRight);
  place(labBowPos_, "labBowPos", {960, 555, 300, 20}, R | B);
  labSternPos_ = helpLabel("🚢➡️", 715, QColor(0xD7, 0x83, 0xFF), QColor(0x00, 0x96, 0xFF), Qt::AlignRight);
  place(labSternPos_, "labSternPos", {960, 580, 300, 20}, R | B);
  pbEvenCm_ = button("closest cm", true);
  place(pbEvenCm_, "pbEvenCm", {1190, 440, 70, 20}, R | B);
  connect(pbEvenCm_, &QPushButton::clicked, this, &winAngle::pbEvenCm_Pressed);
  labMaxDraft_ = helpLabel("Draft", 718, QColor(0x79, 0x79, 0x79), QColor(0x04, 0x33, 0xFF), Qt::AlignHCenter);
  labMaxDraft_->setToolTip(QStringLiteral("Draft of Design. Included on this window just for information"));
  place(labMaxDraft_, "labMaxDraft", {1115, 20, 149, 20}, T | R);

  // Developer buttons and the whole-centimetre button: never shown.
  pbTest_->hide();
  pbQuit_->hide();
  pbEvenCm_->hide();
}

// ---- Opening and resizing ----

void winAngle::ControlsOpening() {
  // Each read-out has its own run under its own control's name, so a design value that cannot be
  // read is reported against the label it belongs to.
  CatchAll::run(control("labWatAng", "Opening"),
                [&] { labWatAng_->setText(AngleStage::AngleText(KD().int64("SideAngleDegree"))); });
  CatchAll::run(control("labKeelAng", "Opening"),
                [&] { labKeelAng_->setText(AngleStage::AngleText(KD().int64("BottomAngleDegree"))); });
  CatchAll::run(control("labMaxDraft", "Opening"),
                [&] { labMaxDraft_->setText(AngleStage::DraftText(KD().dbl("Draft"))); });
  // These replace the colours given in CreateControls and equal kBowColour and kSternColour, so
  // each station list matches the dots DrawMonoDotLines puts on the canvas. Change them together.
  CatchAll::run(control("labBowPos", "Opening"), [&] { labBowPos_->setTextColor(QColor(0x00, 0x40, 0x80)); });
  CatchAll::run(control("labSternPos", "Opening"), [&] { labSternPos_->setTextColor(QColor(0xCC, 0x66, 0xFF)); });
}

// Both canvases register their two rectangles and take the draft and the
// waterline width from the design when they open, before the window does.
void winAngle::canvasOpening(cnIsotropic& c, const QString& name, const QString& keelKey, const QString& waterKey) {
  CatchAll::run(Where{QStringLiteral("winAngle.") + name + QStringLiteral(".Open_Instance"),
                      {QStringLiteral("CUSTOM_CONTROL_NAMEcnIsotropic"), QStringLiteral("CUSTOM_CONTROL_INSTANCE: ") + name,
                       QStringLiteral("WINDOW: winAngleEVENT HANDLER: Open_Instance")}},
                [&] {
                  // Only registered here, still without size or style; placeRect looks them up by
                  // key and fills them in once the canvas has its scale.
                  c.dObject2D->Set(keelKey, std::make_shared<RectShape>());
                  c.dObject2D->Set(waterKey, std::make_shared<RectShape>());
                  // The absolute value makes the draft a positive depth whatever sign the design
                  // holds; the code then writes -maxDraft wherever it means a point under water.
                  // Both canvases set the same two members from the same design values.
                  maxDraft = std::fabs(KD().dbl("Draft"));
                  halfMaxWaterWth = KD().dbl("MaxWtrWth") / 2.0;
                });
}

void winAngle::cnvAngleMany_Open_Instance() {
  canvasOpening(*cnvAngleMany_, QStringLiteral("cnvAngleMany"), kMinRectMany, kWaterMany);
}

void winAngle::cnvAngleMono_Open_Instance() {
  canvasOpening(*cnvAngleMono_, QStringLiteral("cnvAngleMono"), kMinRectMono, kWaterMono);
}

void winAngle::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    setWindowTitle(StageTitle());
    DesignDict& kd = KD();
    angBottomDeg = kd.int64("BottomAngleDegree");
    angSideDeg = kd.int64("SideAngleDegree");
    halfMaxWaterWth = kd.dbl("MaxWtrWth") / 2.0;
    // The two fixed corners the limit lines start from: the lower outer corner of the keel strip
    // and the waterline edge at the greatest width. maxDraft comes from the canvases' opening
    // handlers, which must have run by now.
    pEdgeMinArea = Point{AngleStage::kKeelStripHalf, -maxDraft};
    pEdgeWaterline = Point{halfMaxWaterWth, 0.0};
    // A starting value only; UpdateOppIntersection replaces it during SetUpToWindowSize below.
    pOppIntersection = Point{0.0, 0.0};

    ccSlideAskSpecify* cc = ccSlidePosition_;
    cc->deltaUD = 10;
    cc->deltaSftUD = 100;
    cc->deltaOptUD = 1;
    cc->labLabel()->setText(QStringLiteral("Position (cm)"));
    cc->labStart()->setText(QStringLiteral("Bow"));
    cc->labEnd()->setText(QStringLiteral("Stern"));
    const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
    QSlider* s = cc->slMain();
    // The range keeps the station strictly between the waterline ends: Enter 100 and Leave 5000
    // give 101 to 4999. It is set before the value because QSlider holds a value to its current
    // range, and the default maximum of 99 would cut the start position down.
    s->setMinimum(int(enter + 1));
    s->setMaximum(int(leave - 1));
    s->setValue(int(AngleStage::SliderStart(enter, leave)));
    cc->labImperial()->setText(UnitDisplay::FeetInch(s->value()));

    // Needs the corners, the angles and the half width assigned above, since it places the
    // rectangles and draws the first construction from them.
    SetUpToWindowSize();
    // Once more: the shapes exist now, so grey copies go to the fade layer
    // under them and fade out at the timer's ticks.
    UpdateOppIntersection();
    UpdateDotLinesOppIntersect();
    cc->isReady = false;
    cc->isWaiting = false;
    intervalMultiple = AngleStage::kIntervalAtOpening;
    labIntervalValue_->setText(AngleStage::IntervalText(intervalMultiple));
  });
}

void winAngle::Resized() {
  if (!isOpened()) return;  // the opening draws the first picture
  // The layout goes first, so that the canvases have their new size before anything is scaled to
  // it.
  layout_.apply(board_->size());
  cnvAngleMany_->ClearGroup2D(cnIsotropic::enGroup2D_Property::AllButHorizontalVertical);
  // The old shapes hold pixels of the former scale. Removing them before SetUpToWindowSize also
  // means UpdateDotLinesOppIntersect finds nothing to clone, so no grey copies appear at places
  // that no longer fit the picture.
  for (const QString& key : {kDot, kBottomLine, kSideLine}) removeNamed(*cnvAngleMany_, key);
  // Drawn sections are not redrawn at the new size. The single ones are dropped together with
  // their record and lists, and the user draws them again.
  clearSingleSections();
  SetUpToWindowSize();
}

// ---- Drawing ----

void winAngle::SetUpToWindowSize() {
  CatchAll::run(method("SetUpToWindowSize"), [&] {
    // One world box serves both canvases, so they show the same range of the section although
    // their pixel sizes differ.
    const AngleStage::ViewBox box = AngleStage::ViewBounds(maxDraft, halfMaxWaterWth);
    auto fit = [&](cnIsotropic& c, const QString& name) {
      c.xMin = box.xMin;
      c.xMax = box.xMax;
      c.yMin = box.yMin;
      c.yMax = box.yMax;
      // The four limits are assigned before this call, and the rectangles and lines are placed
      // only after it, because their pixel positions depend on the canvas's scale.
      c.InitialDimension(name);
    };
    fit(*cnvAngleMono_, QStringLiteral("winAngle cnvAngleMono_Open_Instance"));
    placeRectangles(*cnvAngleMono_, kMinRectMono, kWaterMono);
    cnvAngleMono_->PaintFire(true);
    fit(*cnvAngleMany_, QStringLiteral("winAngle cnvAngleManyOpen_Instance"));
    placeRectangles(*cnvAngleMany_, kMinRectMany, kWaterMany);
    // The construction for the whole design belongs to the upper canvas alone; the lower one gets
    // its constructions station by station from DrawMonoDotLines.
    UpdateOppIntersection();
    UpdateDotLinesOppIntersect();
    cnvAngleMany_->PaintFire(true);
  });
}

void winAngle::placeRectangles(cnIsotropic& c, const QString& keelKey, const QString& waterKey) {
  // Two separate runs with different names tell which of the two rectangles failed.
  CatchAll::run(method("DrawMinAreaRect"), [&] {
    placeRect(c, keelKey, 0.0, AngleStage::kKeelStripHalf, maxDraft, Color(0xFF8000), 100.0, Color(0xFFCC66), 20.0);
  });
  CatchAll::run(method("DrawBlueWaterRect"), [&] {
    // Starts at the edge where the keel strip's rectangle ends, so the two meet without
    // overlapping.
    placeRect(c, waterKey, AngleStage::kKeelStripHalf, halfMaxWaterWth, maxDraft, Color(0x0080FF), 30.0,
              Color(0x0080FF), 2.0);
  });
}

void winAngle::UpdateOppIntersection() {
  // Computes only and draws nothing; UpdateDotLinesOppIntersect has to follow to show the result.
  // The corners stay fixed, so after the opening it is the angles that move the point. The result
  // is empty when the two limit lines are parallel.
  CatchAll::run(method("UpdateOppIntersection"), [&] {
    pOppIntersection = AngleStage::LimitIntersection(pEdgeMinArea, pEdgeWaterline, angBottomDeg, angSideDeg);
  });
}

void winAngle::UpdateDotLinesOppIntersect() {
  CatchAll::run(method("UpdateDotLinesOppIntersect"), [&] {
    cnIsotropic& c = *cnvAngleMany_;
    NamedShapes<Object2DPtr>& named = *c.dObject2D;
    // The shapes standing so far fade out as grey copies.
    for (const QString& key : {kDot, kBottomLine, kSideLine})
      if (named.HasKey(key)) c.Clone_dObj2D_ToFadeShape(key, kGhostOpacity, kGhost);
    if (!pOppIntersection) {
      // Parallel limit lines have no meeting point: no construction is drawn
      // (LimitIntersection has logged it).
      for (const QString& key : {kDot, kBottomLine, kSideLine}) named.Remove(key);
      return;
    }
    const Point& meet = *pOppIntersection;
    // An existing dot is moved in place and keeps its style. That is why the grey copies are taken
    // first: after this step the former position is gone.
    if (auto dot = std::dynamic_pointer_cast<OvalShape>(named.Value(kDot))) {
      dot->X = double(c.xPixelFromX(meet.x));
      dot->Y = double(c.yPixelFromY(meet.y));
    } else {
      named.Set(kDot, dotAt(c, meet, Color(0xFF0000), 50.0));
    }
    // Each line joins its own fixed corner to the shared meeting point. A fresh line is computed
    // in either case; if one is already stored under the key only its ends are taken over,
    // otherwise the fresh one is stored.
    for (const auto& [key, from] : {std::pair{kBottomLine, pEdgeMinArea}, std::pair{kSideLine, pEdgeWaterline}}) {
      const auto fresh = straightLine(c, from, meet, 30.0);
      if (auto line = std::dynamic_pointer_cast<CurveShape>(named.Value(key))) {
        line->X = fresh->X;
        line->Y = fresh->Y;
        line->X2 = fresh->X2;
        line->Y2 = fresh->Y2;
      } else {
        named.Set(key, fresh);
      }
    }
  });
}

void winAngle::ClearSections(std::int64_t which) {
  CatchAll::run(method("ClearSections"), [&] {
    // 0 clears both canvases, 1 the upper one, 2 the lower one. Values outside are clamped: -3
    // acts as 0 and 7 as 2. Each test below excludes the one value that means the other canvas
    // only.
    const std::int64_t w = std::clamp<std::int64_t>(which, 0, 2);
    if (w != 2 && cnvAngleMany_->g2D_Draw->Count() > 0) {
      // Only the group of drawn sections is emptied here, so the limit-line construction and its
      // fading copies stay. A canvas with no sections is skipped, which also saves the repaint.
      cnvAngleMany_->ClearGroup2D(cnIsotropic::enGroup2D_Property::Draw);
      removeNamed(*cnvAngleMany_, kRightSide);
      cnvAngleMany_->PaintFire(true);
    }
    if (w != 1 && cnvAngleMono_->g2D_Draw->Count() > 0) {
      // With the sections go the constructions drawn at their stations.
      cnvAngleMono_->ClearGroup2D(cnIsotropic::enGroup2D_Property::AllButHorizontalVertical);
      removeNamed(*cnvAngleMono_, kRightSide);
      cnvAngleMono_->PaintFire(true);
    }
  });
}

void winAngle::clearSingleSections() {
  // Picture, record and both station lists go together; otherwise the lists would name sections
  // that are no longer on the canvas.
  ClearSections(2);
  mono.Clear();
  labBowPos_->setText(QString());
  labSternPos_->setText(QString());
}

void winAngle::DisplayMonoPos() {
  CatchAll::run(method("DisplayMonoPos"), [&] {
    // Both lists are rewritten in full from the record, so calling this again without a new
    // station changes nothing.
    labBowPos_->setText(AngleStage::StationListText(mono.bow));
    labSternPos_->setText(AngleStage::StationListText(mono.stern));
  });
}

void winAngle::DrawMonoDotLines(std::int64_t station) {
  CatchAll::run(method("DrawMonoDotLines"), [&] {
    // The half of the hull decides only the colour of the dot; the geometry below is the same for
    // bow and stern.
    const bool bow = AngleStage::IsBowHalf(station, KD().int64("LocMaxWtrWth"));
    // The corners are those of this station, unlike the fixed ones behind pOppIntersection, while
    // the angles are the same current limits.
    const Point keel = AngleStage::KeelCorner(station), water = AngleStage::WaterlineCorner(station);
    const auto meet = AngleStage::LimitIntersection(keel, water, angBottomDeg, angSideDeg);
    if (!meet) return;
    cnIsotropic& c = *cnvAngleMono_;
    // Appended, not stored under a key, so constructions of several stations stand side by side
    // until the canvas is cleared. Nothing is repainted here; the caller does that once.
    c.g2D_CurveLines1->Append(straightLine(c, keel, *meet, 100.0));
    c.g2D_CurveLines1->Append(straightLine(c, water, *meet, 100.0));
    c.g2D_Ovals->Append(dotAt(c, *meet, bow ? kBowColour : kSternColour, 60.0));
  });
}

// ---- Angle limits ----

void winAngle::angleArrow(bool side, bool up) {
  // Serves all four angle arrows: side picks the angle, up the direction.
  const char* name = side ? "udAngSide" : "udAngBottom";
  CatchAll::run(control(name, up ? "UpPressed" : "DownPressed"), [&] {
    if (side && up) diagnostic(QStringLiteral(" • UpPressed"));
    // A reference to the member itself, so the assignment further down changes angSideDeg or
    // angBottomDeg at once; the old value is kept to see whether the press had an effect.
    std::int64_t& angle = side ? angSideDeg : angBottomDeg;
    const std::int64_t old = angle;
    // The cap is worked out from the design only for an upward press, since it can depend on the
    // design's present state; a downward press passes 0.
    std::int64_t cap = 0;
    if (up) {
      const AngleStage::Caps caps = AngleStage::AngleCaps(KD());
      cap = side ? caps.side : caps.bottom;
    }
    angle = AngleStage::AngleAfterPress(old, up, cap);
    const bool changed = angle != old;
    if (changed)
      AngleStage::ApplyAngle(KD(), side ? QStringLiteral("SideAngleDegree") : QStringLiteral("BottomAngleDegree"),
                             angle, broughtAlong());
    // Runs even when nothing changed, and reads both angles back from the design, so members and
    // labels show what the design holds after ApplyAngle, not what the press asked for.
    ShowDesign();
    // A press that leaves the angle as it was, for instance at its cap, keeps the drawn sections,
    // which still match the limits.
    if (!changed) return;

    // Sections on both canvases were drawn under the old limits. The record and the station lists
    // are emptied with them, so the lower canvas starts afresh.
    ClearSections(0);
    mono.Clear();
    labBowPos_->setText(QString());
    labSternPos_->setText(QString());
    if (side && up) diagnostic(QStringLiteral(" • ClearSection"));
    // Must come after ShowDesign, whose angles it uses, and before the drawing step, which reads
    // the point it stores.
    UpdateOppIntersection();
    if (side && up) diagnostic(QStringLiteral(" • UpdateOppIntersection"));
    UpdateDotLinesOppIntersect();
    if (side && up) diagnostic(QStringLiteral(" • UpdateDotLinesOppIntersect"));
    // The moved construction shows at once rather than at the next fade tick.
    cnvAngleMany_->PaintFire(true);
  });
}

void winAngle::ShowDesign() {
  // Values go one way, from the design to the members and from there to the labels, so a read-out
  // cannot differ from the angle used for the construction.
  const DesignDict& kd = KD();
  angSideDeg = kd.int64("SideAngleDegree");
  angBottomDeg = kd.int64("BottomAngleDegree");
  labWatAng_->setText(AngleStage::AngleText(angSideDeg));
  labKeelAng_->setText(AngleStage::AngleText(angBottomDeg));
  labMaxDraft_->setText(AngleStage::DraftText(kd.dbl("Draft")));
}

void winAngle::udAngSide_UpPressed() { angleArrow(true, true); }
void winAngle::udAngSide_DownPressed() { angleArrow(true, false); }
void winAngle::udAngBottom_UpPressed() { angleArrow(false, true); }
void winAngle::udAngBottom_DownPressed() { angleArrow(false, false); }

// ---- Multiple sections ----

void winAngle::intervalArrow(bool up) {
  CatchAll::run(control("udInterval", up ? "UpPressed" : "DownPressed"), [&] {
    // Only the interval is stored. Sections already drawn stay as they are, and the new spacing
    // counts from the next press of Bow or Stern.
    intervalMultiple = AngleStage::IntervalAfterPress(intervalMultiple, up);
    labIntervalValue_->setText(AngleStage::IntervalText(intervalMultiple));
  });
}

void winAngle::udInterval_UpPressed() { intervalArrow(true); }
void winAngle::udInterval_DownPressed() { intervalArrow(false); }

void winAngle::sweep(bool fromBow) {
  CatchAll::run(control(fromBow ? "pbBowInterval" : "pbSternInterval", "Pressed"), [&] {
    DesignDict& kd = KD();
    const std::int64_t loc = kd.int64("LocMaxWtrWth");
    // Both sweeps are given the station of the greatest waterline width; the stern sweep needs the
    // hull's length as well.
    const std::vector<std::int64_t> stations =
        fromBow ? AngleStage::BowSweepStations(intervalMultiple, loc)
                : AngleStage::SternSweepStations(kd.int64("Length"), intervalMultiple, loc);
    UWXS::Initialize_acUWA(kd, false);
    // Clears the upper canvas only. A new sweep therefore replaces the last one, whichever end it
    // came from, while the single sections below remain.
    ClearSections(1);
    for (std::int64_t p : stations) {
      // The flag is tested again for each station, so filling stops as soon as the section table
      // is reported up to date. It has to come before DrawUW, which draws the station from the
      // solved sections.
      if (!UWXS::isUptoDate_acUWA) UWXS::Fill_acUWA(kd, p);
      SectionDrawing::DrawUW(*cnvAngleMany_, p, 2);
    }
    if (!fromBow) diagnostic(QStringLiteral(" • Finish Stern"));
    cnvAngleMany_->PaintFire(true);  // one repaint for the whole sweep
  });
}

void winAngle::pbBowInterval_Pressed() { sweep(true); }
void winAngle::pbSternInterval_Pressed() { sweep(false); }

void winAngle::pbClear_Pressed() {
  // Affects the lower canvas and its lists; a sweep on the upper canvas stays.
  CatchAll::run(control("pbClear", "Pressed"), [&] { clearSingleSections(); });
}

void winAngle::tiFade_Action() {
  CatchAll::run(control("tiFade", "Action"), [&] {
    // Only the upper canvas is treated, because the grey copies are made there alone. The repaint
    // follows at every tick, whether or not a copy is still fading.
    FadeSteps::Angle::FadeTheFadeShapes(*cnvAngleMany_, 8);
    cnvAngleMany_->PaintFire(true);
  });
}

// ---- Single sections ----

void winAngle::pbDrawMono_Pressed() {
  CatchAll::run(control("pbDrawMono", "Pressed"), [&] {
    DesignDict& kd = KD();
    const std::int64_t station = ccSlidePosition_->slMain()->value();
    // The station is filed before anything is solved or drawn; when File returns false the press
    // ends here, with lists and picture unchanged.
    if (!mono.File(station, kd.int64("LocMaxWtrWth"))) return;
    DisplayMonoPos();
    UWXS::Initialize_acUWA(kd, false);
    // Same order as in sweep: initialize, fill if the table is not up to date, then draw. The
    // canvas is not cleared first, so single sections add up until Clear, a resize or a changed
    // angle.
    if (!UWXS::isUptoDate_acUWA) UWXS::Fill_acUWA(kd, station);
    SectionDrawing::DrawUW(*cnvAngleMono_, station, 2);
    // The record decides whether this station's limit lines are drawn too. They share the one
    // repaint below with the section.
    if (mono.TakeConstruction(station)) DrawMonoDotLines(station);
    cnvAngleMono_->PaintFire(true);
  });
}

void winAngle::pbEvenCm_Pressed() {
  CatchAll::run(control("pbEvenCm", "Pressed"), [&] {
    QSlider* s = ccSlidePosition_->slMain();
    // The slider counts millimetres, so the value is rounded, not converted. This moves the slider
    // only; no section is drawn.
    s->setValue(int(AngleStage::WholeCentimetre(s->value())));
    DisplayMonoPos();
  });
}

void winAngle::ccSlidePosition_Open_Instance() {
  CatchAll::run(Where{QStringLiteral("winAngle.ccSlidePosition.Open_Instance"),
                      {QStringLiteral("CONTAINER_CONTROLccSlidePosition"), QString(),
                       QStringLiteral("EVENT HANDLER: Open_Instance")}},
                [&] { ccSlidePosition_->labLabel()->ID = 708; });
}

void winAngle::ccSlidePosition_ShiftOption() {
  CatchAll::run(Where{QStringLiteral("winAngle.ccSlidePosition.ShiftOption"),
                      {QStringLiteral("CONTAINER_CONTROL_NAMEccSlideAskSpecify"),
                       QStringLiteral("CONSTAINER_CONTROL_INSTANCE: ccSlidePosition"),
                       QStringLiteral("WINDOW: winAngleEVENT HANDLER: ShiftOption")}},
                [&] {
                  // The same rounding as the hidden button's. QSlider still holds the result to
                  // its range: with a maximum of 4999, a rounded 5000 leaves the slider at 4999.
                  QSlider* s = ccSlidePosition_->slMain();
                  s->setValue(int(AngleStage::WholeCentimetre(s->value())));
                });
}

void winAngle::tiSlider_Action() {
  CatchAll::run(control("tiSlider", "Action"), [&] {
    // Never started; were it, it would show the station's section as solved
    // so far, without solving it.
    const std::int64_t station = ccSlidePosition_->slMain()->value();
    diagnostic(QStringLiteral(" • iPosition: ") + QString::number(station));
    // The station is compared with the section table's size, so a table of 5000 entries admits 0
    // to 4999. The cast keeps the comparison between signed numbers.
    if (station >= 0 && station < std::int64_t(UWXS::acUWA.size())) SectionDrawing::DrawUW(*cnvAngleMany_, station, 2);
    diagnostic(QStringLiteral(" • DrewUW tiSlider"));
  });
}

// ---- Help, menus, developer buttons ----

void winAngle::pbHelp_winAngleOverview_Pressed() {
  CatchAll::run(control("pbHelp_winAngleOverview", "Pressed"), [&] { Help::ShowHelp(704); });
}

void winAngle::Event_MenuBarSelected() {
  // The base class handles the menus first; the window's own entry is disabled afterwards so that
  // this setting is the last word. A menu without that entry is tolerated.
  StageWindowBase::Event_MenuBarSelected();
  // The window's own stage has nothing to offer in the Design menu.
  if (QAction* a = MenuItem(QStringLiteral("DesignAngle"))) a->setEnabled(false);
}

void winAngle::pbTest_Pressed() {
  CatchAll::run(control("pbTest", "Pressed"), [&] {
    // The station is in millimetres, while the message names the same place in centimetres: 3600
    // here is 360 there.
    const double area = AngleStage::UnderwaterAreaAt(3600);
    DialogService::instance().message(QStringLiteral("Underwate area at 360 is: ") + QString::number(area), QString());
    // Draws the limit lines at station 500 without a section and without filing the station, so
    // the lists do not show it.
    DrawMonoDotLines(500);
    cnvAngleMono_->PaintFire(true);
  });
}

void winAngle::pbQuit_Pressed() { RequestQuit(); }
