/*
 * Puts the curve-of-areas window together and carries each change of a value into the design
 * dictionary and back to the screen. A press on a control ends in its NeedRedraw handler, which
 * hands the value to CurveAreaStage, then lets Recompute renew the coefficients and read-outs from
 * the dictionary. Where the curve changes too, DrawCurve lays a new one over the old, and a timer
 * goes on fading the old ones. The constructor builds the controls, Event_Opening fills them and
 * starts the timer, and WriteBack stores edited texts and refills the hull if a value was changed.
 * Most work runs inside CatchAll::run, labelled with the window, control and event.
 */
#include "stages/curvearea/winCurveArea.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <cmath>

#include "canvas/cnIsotropic.h"
#include "help/labAsk.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ControlFaces.h"
#include "controls/ccTitleAskData.h"
#include "controls/ccTitleAskInt.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/DesignNotes.h"
#include "design/KayakInfo.h"
#include "geometry/MathRtrnPts.h"
#include "geometry/curves/ArchSimple.h"
#include "geometry/curves/CurveSimple.h"
#include "help/Help.h"
#include "hull/CurveAreaStage.h"
#include "hull/Hy.h"
#include "hull/UWXS.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/FileTools.h"
#include "util/NumberFormat.h"
#include "util/Numeric.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

namespace {

const QString kWin = QStringLiteral("winCurveArea");

// Names the place handed to CatchAll::run. Both strings go through fromLatin1, so control and
// event names must stay plain Latin-1 literals.
Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}
Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }

constexpr Color kBlack{0x000000};
// Marks figures that cannot be built: a coefficient past its limit or a displacement the sections
// cannot hold.
const QColor kImpossible(0xFF, 0x00, 0x00);
// The opening pair shades the first picture and is used again after a length change; the resized
// pair is used when the window size changes.
constexpr Color kEnterShadeOpening{0x008040};
constexpr Color kLeaveShadeOpening{0xFF8000};
constexpr Color kEnterShadeResized{0x20B2AA};
constexpr Color kLeaveShadeResized{0xFF8C00};
constexpr double kShadeOpacity = 20.0;
// Shared by the DrawCurveOfAreas calls here, so a full redraw and a single new curve are drawn
// with the same count.
constexpr std::int64_t kSegments = 25;

// valNow must be set first: showMetric() and showUnit() take no argument and so can only work from
// what the control holds.
void showReadout(ccTitleAskInt* c, std::int64_t v) {
  c->valNow = v;
  c->labMetric()->setText(c->showMetric());
  c->labUnit()->setText(c->showUnit());
}

void showReadout(ccTitleAskIntUpDown* c, std::int64_t v) {
  c->valNow = v;
  c->labMetric()->setText(c->showMetric());
  c->labUnit()->setText(c->showUnit());
}

// The colour is set on each call, black included, so a row that was red turns back once its figure
// is possible again.
void setRow(ccTitleAskData* row, const QString& text, const QColor& colour) {
  QLabel* lab = row->labData();
  QPalette p = lab->palette();
  p.setColor(QPalette::WindowText, colour);
  lab->setPalette(p);
  lab->setText(text);
}

// The fit comes last so that it works on the new title and not on the text the label held before.
void titleRow(ccTitleAskData* row, const char* title, std::int64_t id) {
  row->labTitle()->setText(QString::fromUtf8(title));
  row->labTitle()->ID = id;
  Faces::fitToWidth(row->labTitle());
}

}  // namespace

// The design must already be reachable through design() while this runs, because the clamping
// reads and writes it. ResizeToBoard comes after CreateControls, since the board and its event
// filter have to exist before a resize can lay out the controls.
winCurveArea::winCurveArea(QWidget* parent)
    : StageWindowBase(kWin, QStringLiteral("Curve of Areas"), StageIds::CurveArea, false, parent) {
  // Values no stage allows are brought into their limits before any control
  // or the canvas reads them, so the first picture shows what the design holds.
  CatchAll::run(method("RecalcEverything"), [&] { CurveAreaStage::ClampStageValues(KD()); });
  SetUpStageFrame(QSize(kDesignWidth, kDesignHeight));
  CreateControls();
  ResizeToBoard(QSize(kDesignWidth, kDesignHeight));
}

// Defaulted here and not in the header, because the unique_ptr members point to classes the header
// only declares; deleting them needs the full types included above.
winCurveArea::~winCurveArea() = default;

// Const for the window, yet it returns a writable reference: what the handlers set goes straight
// into the design, not into a copy.
DesignDict& winCurveArea::KD() const {
  return design().KD;
}

// Runs once from the constructor. Rectangles are in the coordinates of the 1280 by 768 design
// size, and the anchor tells layout_ which edges a control follows when the board has another
// size.
void winCurveArea::CreateControls() {
  board_ = new QWidget(this);
  setCentralWidget(board_);
  board_->installEventFilter(this);
  auto place = [&](QWidget* w, const char* name, QRect r, AnchoredLayout::Anchor a) {
    layout_.place(board_, w, name, r, a);
  };
  using A = AnchoredLayout::Anchor;

  pbQuit_ = new QPushButton(QStringLiteral("Quit"));
  place(pbQuit_, "pbQuit", {1180, 730, 80, 20}, A::BottomRight);
  connect(pbQuit_, &QPushButton::clicked, this, &winCurveArea::pbQuit_Pressed);
  pbTest_ = new QPushButton(QStringLiteral("Test"));
  place(pbTest_, "pbTest", {1100, 730, 60, 20}, A::BottomRight);
  connect(pbTest_, &QPushButton::clicked, this, &winCurveArea::pbTest_Pressed);
  // Developer buttons: hidden in every run.
  pbQuit_->hide();
  pbTest_->hide();

  tiRefresh_ = new QTimer(this);
  tiRefresh_->setObjectName(QStringLiteral("tiRefresh"));
  // The interval is in milliseconds, so a tick comes every three seconds. The timer is only
  // prepared here; Event_Opening starts it and WriteBack stops it.
  tiRefresh_->setInterval(kRefreshMs);
  connect(tiRefresh_, &QTimer::timeout, this, &winCurveArea::tiRefresh_Action);

  ccDisplacement_ = new ccTitleAskIntUpDown;
  place(ccDisplacement_, "ccDisplacement", {210, 570, 170, 50}, A::BottomLeft);
  connect(ccDisplacement_, &ccTitleAskIntUpDown::Open_Instance, this, &winCurveArea::ccDisplacement_Open_Instance);
  connect(ccDisplacement_, &ccTitleAskIntUpDown::NeedRedraw, this, &winCurveArea::ccDisplacement_NeedRedraw);
  ccWaterlineLength_ = new ccTitleAskInt;
  place(ccWaterlineLength_, "ccWaterlineLength", {210, 630, 170, 50}, A::BottomLeft);
  connect(ccWaterlineLength_, &ccTitleAskInt::Open_Instance, this, &winCurveArea::ccWaterlineLength_Open_Instance);
  ccLength_ = new ccTitleAskIntUpDown;
  place(ccLength_, "ccLength", {20, 510, 170, 50}, A::BottomLeft);
  connect(ccLength_, &ccTitleAskIntUpDown::Open_Instance, this, &winCurveArea::ccLength_Open_Instance);
  connect(ccLength_, &ccTitleAskIntUpDown::NeedRedraw, this, &winCurveArea::ccLength_NeedRedraw);
  ccEnter_ = new ccTitleAskInt;
  place(ccEnter_, "ccEnter", {20, 570, 170, 50}, A::BottomLeft);
  connect(ccEnter_, &ccTitleAskInt::Open_Instance, this, &winCurveArea::ccEnter_Open_Instance);
  ccLocMaxArea_ = new ccTitleAskIntUpDown;
  place(ccLocMaxArea_, "ccLocMaxArea", {210, 510, 170, 50}, A::BottomLeft);
  connect(ccLocMaxArea_, &ccTitleAskIntUpDown::Open_Instance, this, &winCurveArea::ccLocMaxArea_Open_Instance);
  connect(ccLocMaxArea_, &ccTitleAskIntUpDown::NeedRedraw, this, &winCurveArea::ccLocMaxArea_NeedRedraw);
  ccLeave_ = new ccTitleAskInt;
  place(ccLeave_, "ccLeave", {20, 630, 170, 50}, A::BottomLeft);
  connect(ccLeave_, &ccTitleAskInt::Open_Instance, this, &winCurveArea::ccLeave_Open_Instance);

  struct RowSpec {
    // Address of the member pointer, so that makeRow can create the control and store it in the
    // right member.
    ccTitleAskData** row;
    const char* name;
    int top;
    const char* title;
    std::int64_t help;
  };
  const RowSpec rows[] = {
      {&ccDisplaceLengthRatio_, "ccDisplaceLengthRatio", 510, "Displacement:Length Ratio", 240},
      {&ccMidShipCoef_, "ccMidShipCoef", 535, "Midship Coefficient", 244},
      {&ccPrismaticCoef_, "ccPrismaticCoef", 610, "Prismatic Coefficient", 248},
      {&ccPrisBow_, "ccPrisBow", 635, "Prismatic Coefficient - Bow Only", 252},
      {&ccPrisStern_, "ccPrisStern", 660, "Prismatic Coefficient - Stern Only", 256},
  };
  auto makeRow = [&](const RowSpec& s) {
    *s.row = new ccTitleAskData;
    ccTitleAskData* row = *s.row;
    place(row, s.name, {500, s.top, 315, 20}, A::BottomLeft);
    const QString dotted = QString::fromLatin1(s.name);
    // The capture copies the RowSpec, because the signal can arrive after CreateControls has
    // returned and its local tables are gone. The title pointer inside the copy stays valid since
    // it points to a string literal.
    connect(row, &ccTitleAskData::Open_Instance, this, [row, s, dotted] {
      CatchAll::run(Where::controlEvent(kWin, dotted, QStringLiteral("Open_Instance")),
                    [&] { titleRow(row, s.title, s.help); });
    });
  };
  for (const RowSpec& s : rows) makeRow(s);

  puChoseWindow_ = MakeStageChooser(QStringLiteral("Curve Area"), OtherStageRows(StageIds::CurveArea), board_);
  place(puChoseWindow_, "puChoseWindow", {1140, 705, 120, 20}, A::BottomRight);

  cnvCA_ = new cnIsotropic;
  place(cnvCA_, "cnvCA", {20, 20, 1240, 320}, A::All);
  cnvCA_->setFocusPolicy(Qt::NoFocus);
  // Built from a reference to the canvas, so the canvas has to be created first. As a member it is
  // destroyed before the window's base class deletes its child widgets, so it does not outlive the
  // canvas.
  drawing_ = std::make_unique<CurveAreaDrawing>(*cnvCA_);
  connect(cnvCA_, &cnIsotropic::Open_Instance, this, &winCurveArea::cnvCA_Open_Instance);

  cc4Val_ = new ccFourValuesMinimal;
  place(cc4Val_, "cc4Val", {500, 352, 270, 120}, A::BottomLeft);
  // The signals are declared in ccGaugeColumns, the base of the four-value control, which is why
  // the connection names that class.
  connect(cc4Val_, &ccGaugeColumns::Open_Instance, this, &winCurveArea::cc4Val_Open_Instance);
  connect(cc4Val_, &ccGaugeColumns::NeedRedraw, this, &winCurveArea::cc4Val_NeedRedraw);

  auto caption = [&](const char* text, std::int64_t id) {
    auto* l = new labAsk;
    l->setText(QString::fromUtf8(text));
    QFont f = l->font();
    f.setBold(true);
    // Scales from the label's own font, so the captions follow the platform's default: 10 points
    // become 8.5.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->ID = id;
    l->enterColor = QColor(0x04, 0x33, 0xFF);
    l->exitColor = Qt::black;
    l->requireModifierKey = 0;
    return l;
  };
  labDesignNote_ = caption("Design Note", 202);
  place(labDesignNote_, "labDesignNote", {20, 386, 70, 16}, A::BottomLeft);
  taDesignNote_ = new QPlainTextEdit;
  place(taDesignNote_, "taDesignNote", {100, 385, 280, 110}, A::BottomLeft);
  taDesignNote_->setTabChangesFocus(true);
  taDesignNote_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  taDesignNote_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(taDesignNote_, &QPlainTextEdit::textChanged, this, &winCurveArea::taDesignNote_TextChanged);
  labDesigner_ = caption("Designer", 201);
  place(labDesigner_, "labDesigner", {33, 352, 60, 16}, A::BottomLeft);
  tfDesigner_ = new QLineEdit;
  place(tfDesigner_, "tfDesigner", {105, 352, 200, 22}, A::BottomLeft);
  tfDesigner_->setToolTip(QStringLiteral("Provide the name of the person doing the design"));
  connect(tfDesigner_, &QLineEdit::textChanged, this, &winCurveArea::tfDesigner_TextChanged);
  pbHelpCurveAreaOverview_ = new QPushButton(QStringLiteral("?"));
  place(pbHelpCurveAreaOverview_, "pbHelpCurveAreaOverview", {0, 345, 25, 22}, A::BottomLeft);
  pbHelpCurveAreaOverview_->setFocusPolicy(Qt::NoFocus);
  pbHelpCurveAreaOverview_->setToolTip(QStringLiteral("Curve of Areas"));
  connect(pbHelpCurveAreaOverview_, &QPushButton::clicked, this, &winCurveArea::pbHelpCurveAreaOverview_Pressed);

  // These two fill the gap left in the first table: with tops at 560 and 585, the seven rows stand
  // 25 apart from 510 to 660.
  const RowSpec lower[] = {
      {&ccBlockCoef_, "ccBlockCoef", 560, "Block Coefficient", 246},
      {&ccCenterBuoy_, "ccCenterBuoy", 585, "Center of Buoyancy", 258},
  };
  for (const RowSpec& s : lower) makeRow(s);
  setTabOrder(tfDesigner_, taDesignNote_);
}

bool winCurveArea::eventFilter(QObject* watched, QEvent* event) {
  // The layout follows the board's own size, not the window's. The event is then passed on to the
  // base class, so the board still handles its resize.
  if (watched == board_ && event->type() == QEvent::Resize) layout_.apply(board_->size());
  return StageWindowBase::eventFilter(watched, event);
}

// The order matters: recalculation settles the values, SetUp_cnvCA sets the canvas range from the
// length, and only then is the picture drawn. The timer starts last, when what its handler uses is
// in place.
void winCurveArea::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    setWindowTitle(StageTitle());
    simpleBowCA = std::make_unique<CurveSimple>();
    simpleSternCA = std::make_unique<CurveSimple>();
    simpleArchCA = std::make_unique<ArchSimple>();
    DesignDict& kd = KD();
    simpleArchCA->expBowEnd = kd.int64("CA_B");
    simpleArchCA->expBowMid = kd.int64("CA_MB");
    simpleArchCA->expSternEnd = kd.int64("CA_S");
    simpleArchCA->expSternMid = kd.int64("CA_MS");
    cc4Val_->deltaNoKey = 2;
    cc4Val_->deltaShiftKey = 4;
    // Recalculate before the first picture, so it shows the clamped values.
    RecalcEverything();
    SetUp_cnvCA();
    DrawPicture(kEnterShadeOpening, kLeaveShadeOpening);
    // The canvas has just been scaled to the present length, so the first timer tick need not do
    // it again.
    lengthHasChanged = false;
    {
      // Filling the fields would otherwise emit textChanged and run the handlers that shorten the
      // note and clean the name. Blocked, the texts appear as the design holds them.
      const QSignalBlocker noteQuiet(taDesignNote_), nameQuiet(tfDesigner_);
      taDesignNote_->setPlainText(kd.text("DesignNote"));
      tfDesigner_->setText(kd.text("Designer"));
    }
    textsLoaded_ = true;
    tiRefresh_->start();
  });
}

void winCurveArea::Resized() {
  SysLog::write(QStringLiteral("winCurveArea:Resized:Start"));
  if (!isOpened()) return;  // the opening draws the first picture
  SysLog::write(QStringLiteral("winCurveArea is resized. Height/Width: ") + QString::number(height()) + '/' +
                QString::number(width()));
  CD::winHt = height();
  CD::winWth = width();
  // The canvas starts over, so the whole picture is drawn again, background and shades included,
  // and not just the curve as in DrawCurve.
  cnvCA_->StartOver();
  DrawPicture(kEnterShadeResized, kLeaveShadeResized);
  SysLog::write(QStringLiteral("winCurveArea:Resized:End"));
}

// Adds the parts from back to front, background, shades, then curve, and asks for the paint once
// after all are added.
void winCurveArea::DrawPicture(Color bowShade, Color sternShade) {
  DrawBackgroundActiveArea(cnvCA_);
  CA.DrawEnterLeaveShade(*drawing_, KD(), kShadeOpacity, bowShade, sternShade);
  CA.DrawCurveOfAreas(*drawing_, KD(), 100.0, kBlack, 1.0, kSegments);
  cnvCA_->PaintFire(true);
}

// Fading comes after the new curve is added, so the one it replaces counts as old. No paint is
// asked for here; the handlers that call this do so once, when their other changes are made.
void winCurveArea::DrawCurve() {
  CA.DrawCurveOfAreas(*drawing_, KD(), 100.0, kBlack, 1.0, kSegments);
  CA.FadeAwayOldCurves(*drawing_);
}

// Handles texts and values separately: an edited note or name is stored even if no value was
// changed, and in that case the hull is not refilled.
void winCurveArea::WriteBack() {
  tiRefresh_->stop();
  DesignDict& kd = KD();
  if (textsLoaded_) {
    // Only an edited text is stored, so a visit without edits leaves the
    // design as it was.
    const QString note = DesignNotes::CleanNote(taDesignNote_->toPlainText());
    // Both sides are cleaned before the comparison, so a stored note that differs from the field
    // only in what cleaning removes does not count as an edit.
    if (note != DesignNotes::CleanNote(kd.text("DesignNote"))) kd.set(QStringLiteral("DesignNote"), note);
    const QString designer = tfDesigner_->text().trimmed();
    if (designer != kd.text("Designer").trimmed()) kd.set(QStringLiteral("Designer"), designer);
  }
  if (!userChangedValueDuringSession) return;
  // The flats are clamped before the hull is refilled, so that RefillHull works from values
  // already within their limits.
  CurveAreaStage::ClampFlats(kd);
  WantSnapshot();
  CurveAreaStage::RefillHull(kd);
}

// ---- Recalculation and display ----

void winCurveArea::RecalcEverything() {
  // The full path from the design to the screen, used at the opening. The handlers for single
  // values call only Recompute after their Apply step.
  CatchAll::run(method("RecalcEverything"), [&] {
    DesignDict& kd = KD();
    CurveAreaStage::ClampStageValues(kd);
    // The visit's displacement range, from the value clamped; ShowDesign
    // sets the arrows' limits from it.
    displacementVisit_ = CurveAreaStage::DisplacementLimits(kd);
    // Recompute does not fill the curve of areas itself, so this has to come before it.
    Hy::FillCurveArea(kd);
    Recompute();
  });
}

// CalcFundamental must run first, since DisplayCalculatedValues reads its results from CA.
// MarkDisplacementHeld comes last because it colours the read-out whose text ShowDesign has just
// written.
void winCurveArea::Recompute() {
  CA.CalcFundamental(KD());
  DisplayCalculatedValues();
  ShowDesign();
  MarkDisplacementHeld();
}

void winCurveArea::MarkDisplacementHeld() {
  CatchAll::run(method("MarkDisplacementHeld"), [&] {
    const UWXS::HeldDisplacement held = CurveAreaStage::HeldDisplacementNow(KD());
    QLabel* readout = ccDisplacement_->labMetric();
    QPalette p = readout->palette();
    if (held.shortfall) {
      p.setColor(QPalette::WindowText, kImpossible);
      readout->setToolTip(QStringLiteral("The cross sections can hold only %1 cm³ of the %2 cm³ asked: where the "
                                         "keel lies at the waterline only the keel strip can be built.")
                              .arg(NumberFormat::Format(held.held_cm3, QStringLiteral("#,##0")),
                                   NumberFormat::Format(held.asked_cm3, QStringLiteral("#,##0"))));
    } else {
      // Colour and tooltip are both reset, so the warning disappears once the sections can hold
      // the displacement again.
      p.setColor(QPalette::WindowText, Qt::black);
      readout->setToolTip(QString());
    }
    readout->setPalette(p);
  });
}

void winCurveArea::ShowDesign() {
  const DesignDict& kd = KD();
  const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
  const auto loc = CurveAreaStage::LocMaxAreaRange(enter, leave);
  ccLocMaxArea_->minValue = loc.min;
  ccLocMaxArea_->maxValue = loc.max;
  // Passing the visit's range keeps the limits tied to the displacement at the opening. Taken from
  // the present value, they would move with each press: with 20 % either side, 100,000 cm³ allows
  // up to 120,000, but from there the next limit would be 144,000.
  const auto displacement = CurveAreaStage::DisplacementLimits(kd, displacementVisit_);
  ccDisplacement_->minValue = displacement.min;
  ccDisplacement_->maxValue = displacement.max;
  ShowFourValues(*cc4Val_, kd.int64("CA_B"), kd.int64("CA_MB"), kd.int64("CA_MS"), kd.int64("CA_S"));
  showReadout(ccEnter_, enter);
  showReadout(ccLeave_, leave);
  // Not stored but derived: an Enter of 100 mm and a Leave of 5100 mm show 5000 mm. Both ends were
  // read together above, so the three read-outs agree.
  showReadout(ccWaterlineLength_, leave - enter);
  showReadout(ccLength_, kd.int64("Length"));
  showReadout(ccLocMaxArea_, kd.int64("LocMaxArea"));
  showReadout(ccDisplacement_, kd.int64("Displacement_cm3"));
}

void winCurveArea::DisplayCalculatedValues() {
  CatchAll::run(method("DisplayCalculatedValues"), [&] {
    const QColor black(Qt::black);
    auto fmt = [](double v, const char* mask) { return NumberFormat::Format(v, QString::fromLatin1(mask)); };
    // A form coefficient above 1 cannot be: the hull as drawn cannot hold
    // the displacement asked. It is shown in red rather than as if sound.
    auto coefficient = [&](ccTitleAskData* row, double v) {
      // Below 1 the leading zero is dropped, so 0.583 shows as .583. Exactly 1 shows as 1.000 in
      // black, and 1.2 as 1.200 in red.
      setRow(row, fmt(v, v >= 1.0 ? "0.000" : ".000"), v > 1.0 ? kImpossible : black);
    };
    coefficient(ccPrismaticCoef_, CA.prismaticAll);
    coefficient(ccPrisBow_, CA.prismaticBow);
    coefficient(ccPrisStern_, CA.prismaticStern);
    const double m = CA.midshipCoef;
    // Stricter than the other coefficients: 1 itself is already red here. Values just below it,
    // such as 0.9995, show as a plain black 1, and 0.85 shows as .850.
    if (m >= 1.0)
      setRow(ccMidShipCoef_, fmt(m, "0.000"), kImpossible);
    else if (m > 0.999)
      setRow(ccMidShipCoef_, QStringLiteral("1"), black);
    else
      setRow(ccMidShipCoef_, fmt(m, ".000"), black);
    coefficient(ccBlockCoef_, CA.blockCoef);
    setRow(ccDisplaceLengthRatio_, fmt(CA.displaceLengthRatio, "0"), black);
    // From mm to whole centimetres: 2534 mm becomes 253.4 and shows as 253 cm.
    const std::int64_t cm = Numeric::RoundToInt64Checked(double(CA.centerBuoy) * 0.1);
    setRow(ccCenterBuoy_, QString::number(cm) + QStringLiteral(" cm"), black);
  });
}

// ---- Canvas ----

void winCurveArea::cnvCA_Open_Instance() {
  CatchAll::run(control("cnvCA", "Open_Instance"), [&] { SetUp_cnvCA(); });
}

// Sets the canvas range in cm from the hull length in mm, with 5 cm spare at each end. A 5000 mm
// hull gives xMin -5 and xMax 505. On a canvas of 1240 by 320 pixels the ratio is 1240 / 500 =
// 2.48 pixels per cm, and yMax is 320 / 2.48, about 129. Taking the height from the same ratio
// keeps the proportions true.
void winCurveArea::SetUp_cnvCA() {
  CatchAll::run(method("SetUp_cnvCA"), [&] {
    const double length = KD().dbl("Length");
    const std::int64_t t = Numeric::ToInt64Checked(length * 0.1 + 5.0);
    // Also keeps the divisor below from being 0: with t at 6 or more, xMin + xMax is at least 1.
    if (t <= 5) throw InvalidArgumentException(QStringLiteral("The canvas needs a hull length above 0."));
    cnvCA_->xMin = -5;
    cnvCA_->xMax = t;
    // The sum xMin + xMax (= t - 5), not the span: the world's x range in cm.
    const double ratio = double(cnvCA_->width()) / double(cnvCA_->xMin + cnvCA_->xMax);
    cnvCA_->yMax = Numeric::ToInt64Checked(double(cnvCA_->height()) / ratio);
    cnvCA_->yMin = 0;
    // Called after the four limits are set, so the canvas takes up the new range.
    cnvCA_->InitialDimension(QStringLiteral("NotSpecified"));
  });
}

// Rescaling after a length change waits for this tick, so a run of quick presses on the length
// rescales the canvas once and not at each press.
void winCurveArea::tiRefresh_Action() {
  CatchAll::run(control("tiRefresh", "Action"), [&] {
    if (lengthHasChanged) {
      SetUp_cnvCA();
      lengthHasChanged = false;
    }
    CA.FadeAwayOldCurves(*drawing_);
    cnvCA_->PaintFire(true);
  });
}

void winCurveArea::DrawBackgroundActiveArea(cnIsotropic* canvas) {
  CatchAll::run(method("DrawBackgroundActiveArea"), [&] {
    const double left = CurveArea::MARGIN_PIX, right = double(canvas->width() - CurveArea::MARGIN_PIX);
    // Pixel rows count downwards, so the value 1.0 gives the upper edge and 0.0 the lower one, and
    // bottom - top comes out positive.
    const double top = double(CurveArea::Y_PixelForY_Value(1.0, canvas->height()));
    const double bottom = double(CurveArea::Y_PixelForY_Value(0.0, canvas->height()));
    auto r = std::make_shared<RectShape>();
    // X and Y are the centre of the rectangle, not its corner. On a canvas 1240 wide the two equal
    // margins cancel out and X is 620.
    r->X = Numeric::Round((left + right) / 2.0);
    r->Y = Numeric::Round((top + bottom) / 2.0);
    r->Width = right - left;
    r->Height = bottom - top;
    r->FillColor = Color(0xDCDCDC);
    r->FillOpacity = 20.0;
    r->BorderOpacity = 0.0;  // no outline
    canvas->g2D_Draw->AddObject(r);
  });
}

void winCurveArea::Test5Code() {
  CatchAll::run(Where{QStringLiteral("winCurveArea.Test5Code"),
                      {QStringLiteral("WINDOW: winCurveArea"), QStringLiteral("CONTROL: Test5"),
                       QStringLiteral("EVENT: Action")}},
                [&] {
                  // Apart from this call, the sequence is that of DrawPicture with the resized
                  // pair of shades.
                  cnvCA_->LineUnderConstructAdd(1);
                  DrawBackgroundActiveArea(cnvCA_);
                  CA.DrawEnterLeaveShade(*drawing_, KD(), kShadeOpacity, kEnterShadeResized, kLeaveShadeResized);
                  CA.DrawCurveOfAreas(*drawing_, KD(), 100.0, kBlack, 1.0, kSegments);
                  cnvCA_->PaintFire(true);
                });
}

double winCurveArea::CenterOfBuoyancyMM(const std::vector<double>& areas, std::int64_t first, std::int64_t last,
                                        double& total) {
  // The 0.0 is the result to return if the calculation throws. The sum of the areas comes back
  // through total, which the library call fills.
  return CatchAll::run(method("CenterOfBuoyancyMM"), 0.0,
                       [&] { return CurveAreaStage::CenterOfBuoyancyMM(areas, first, last, total); });
}

// ---- Value controls ----

void winCurveArea::ccLength_Open_Instance() {
  CatchAll::run(control("ccLength", "Open_Instance"), [&] {
    ccLength_->labTitle()->setText(QStringLiteral("Length"));
    ccLength_->labTitle()->enterColor = QColor(0x00, 0x00, 0xFF);
    ccLength_->labTitle()->ID = 212;
    ccLength_->minValue = CurveAreaStage::kLength.min;
    ccLength_->maxValue = CurveAreaStage::kLength.max;
    // Chosen before showReadout, which writes the unit text for whatever choice the control holds
    // at that moment.
    ccLength_->unitChoice = UnitDisplay::whichImperial;
    showReadout(ccLength_, KD().int64("Length"));
    // Lengths are in mm, so the steps are 10 mm and 50 mm.
    ccLength_->jump = 10;
    ccLength_->jumpShift = 50;
  });
}

void winCurveArea::ccLength_NeedRedraw() {
  CatchAll::run(control("ccLength", "NeedRedraw"), [&] {
    // Only noted here; tiRefresh_Action does the rescaling. Until then the new curve is drawn in
    // the old canvas range.
    lengthHasChanged = true;
    userChangedValueDuringSession = true;
    DesignDict& kd = KD();
    // The value stored may differ from the one pressed and may move other values with it.
    // Recompute below therefore writes the control again from the design.
    CurveAreaStage::ApplyLength(kd, ccLength_->valNow, broughtAlong());
    // The waterline's ends may have moved with the length, so the old shade is taken away before
    // the new one is drawn; otherwise the two would overlap.
    CA.RemoveOldShade(*drawing_);
    CA.DrawEnterLeaveShade(*drawing_, kd, kShadeOpacity, kEnterShadeOpening, kLeaveShadeOpening);
    Recompute();
    DrawCurve();
    cnvCA_->PaintFire(true);
  });
}

void winCurveArea::ccLocMaxArea_Open_Instance() {
  CatchAll::run(control("ccLocMaxArea", "Open_Instance"), [&] {
    ccLocMaxArea_->labTitle()->setText(QStringLiteral("Location of Max Area"));
    ccLocMaxArea_->labTitle()->enterColor = QColor(0x00, 0x00, 0xFF);
    ccLocMaxArea_->labTitle()->ID = 216;
    const DesignDict& kd = KD();
    // The same range as in ShowDesign, worked out here too, so the control has limits that fit the
    // waterline's ends as soon as it opens.
    const auto loc = CurveAreaStage::LocMaxAreaRange(kd.int64("Enter"), kd.int64("Leave"));
    ccLocMaxArea_->minValue = loc.min;
    ccLocMaxArea_->maxValue = loc.max;
    ccLocMaxArea_->unitChoice = UnitDisplay::whichImperial;
    showReadout(ccLocMaxArea_, kd.int64("LocMaxArea"));
    ccLocMaxArea_->jump = 10;
    ccLocMaxArea_->jumpShift = 50;
    ccLocMaxArea_->jumpOption = 1;
  });
}

void winCurveArea::ccLocMaxArea_NeedRedraw() {
  CatchAll::run(control("ccLocMaxArea", "NeedRedraw"), [&] {
    // Applied before Recompute, which reads the design and not the control. The shades are left as
    // they are; only a new curve is added.
    CurveAreaStage::ApplyLocMaxArea(KD(), ccLocMaxArea_->valNow, broughtAlong());
    userChangedValueDuringSession = true;
    Recompute();
    DrawCurve();
    cnvCA_->PaintFire(true);
  });
}

void winCurveArea::ccDisplacement_Open_Instance() {
  CatchAll::run(control("ccDisplacement", "Open_Instance"), [&] {
    ccDisplacement_->labTitle()->setText(QStringLiteral("Displacement (kg)"));
    ccDisplacement_->labTitle()->ID = 224;
    const std::int64_t d = KD().int64("Displacement_cm3");
    // Sets the visit's range from the displacement now in the design, as RecalcEverything does;
    // ShowDesign later works from this stored range.
    displacementVisit_ = CurveAreaStage::DisplacementLimits(KD());
    ccDisplacement_->minValue = displacementVisit_.min;
    ccDisplacement_->maxValue = displacementVisit_.max;
    ccDisplacement_->unitChoice = 3;
    // The value is in cm³ though the title speaks of kg: 1000 cm³ is one litre, about 1 kg of
    // fresh water, so the steps are about 1 kg and 5 kg.
    ccDisplacement_->jump = 1000;
    ccDisplacement_->jumpShift = 5000;
    showReadout(ccDisplacement_, d);
  });
}

void winCurveArea::ccDisplacement_NeedRedraw() {
  CatchAll::run(control("ccDisplacement", "NeedRedraw"), [&] {
    userChangedValueDuringSession = true;
    CurveAreaStage::ApplyDisplacement(KD(), ccDisplacement_->valNow, broughtAlong());
    // Renews the read-outs, limits and coefficients only; unlike the other handlers, this one
    // draws no new curve.
    Recompute();
  });
}

void winCurveArea::ccEnter_Open_Instance() {
  CatchAll::run(control("ccEnter", "Open_Instance"), [&] {
    ccEnter_->labTitle()->setText(QStringLiteral("Enter"));
    ccEnter_->labTitle()->enterColor = QColor(0x00, 0x00, 0xFF);
    ccEnter_->labTitle()->ID = 220;
    // Enter is only shown: it gets no limits or steps here and has no NeedRedraw handler. Its
    // value changes through the design and reaches the screen in ShowDesign.
    ccEnter_->unitChoice = UnitDisplay::whichImperial;
    showReadout(ccEnter_, KD().int64("Enter"));
  });
}

void winCurveArea::ccLeave_Open_Instance() {
  CatchAll::run(control("ccLeave", "Open_Instance"), [&] {
    ccLeave_->labTitle()->setText(QStringLiteral("Leave"));
    ccLeave_->labTitle()->ID = 228;
    ccLeave_->unitChoice = UnitDisplay::whichImperial;
    showReadout(ccLeave_, KD().int64("Leave"));
  });
}

void winCurveArea::ccWaterlineLength_Open_Instance() {
  CatchAll::run(control("ccWaterlineLength", "Open_Instance"), [&] {
    ccWaterlineLength_->labTitle()->setText(QStringLiteral("Waterline Length"));
    ccWaterlineLength_->labTitle()->ID = 232;
    ccWaterlineLength_->unitChoice = UnitDisplay::whichImperial;
    showReadout(ccWaterlineLength_, KD().int64("Leave") - KD().int64("Enter"));
  });
}

void winCurveArea::cc4Val_Open_Instance() {
  CatchAll::run(control("cc4Val", "Open_Instance"), [&] {
    cc4Val_->helpID = 236;
    const DesignDict& kd = KD();
    const std::int64_t b = kd.int64("CA_B"), mb = kd.int64("CA_MB"), ms = kd.int64("CA_MS"), s = kd.int64("CA_S");
    // Columns A to D stand for CA_B, CA_MB, CA_MS and CA_S, from bow to stern. ShowFourValues and
    // ApplyShapeValues take them in the same order, so a change of order must be made in all three
    // places.
    cc4Val_->iMaxA = 200, cc4Val_->iMinA = 10, cc4Val_->iA = b;
    cc4Val_->iMaxB = 200, cc4Val_->iMinB = 10, cc4Val_->iB = mb;
    cc4Val_->iMaxC = 200, cc4Val_->iMinC = 10, cc4Val_->iC = ms;
    cc4Val_->iMaxD = 200, cc4Val_->iMinD = 10, cc4Val_->iD = s;
    for (const char* c : {"A", "B", "C", "D"}) {
      // Builds the label names, such as labMaxA. The texts repeat the limits 200 and 10 set above
      // as numbers, so both must be changed together.
      cc4Val_->label((QByteArray("labMax") + c).constData())->setText(QStringLiteral("200"));
      cc4Val_->label((QByteArray("labMin") + c).constData())->setText(QStringLiteral("10"));
    }
    // Called after values and limits are set, so each column is drawn from its final figures.
    cc4Val_->UpdateUI_A();
    cc4Val_->UpdateUI_B();
    cc4Val_->UpdateUI_C();
    cc4Val_->UpdateUI_D();
  });
}

void winCurveArea::cc4Val_NeedRedraw() {
  CatchAll::run(control("cc4Val", "NeedRedraw"), [&] {
    CurveAreaStage::ApplyShapeValues(KD(), {cc4Val_->iA, cc4Val_->iB, cc4Val_->iC, cc4Val_->iD}, broughtAlong());
    DrawCurve();
    userChangedValueDuringSession = true;
    Recompute();
    cnvCA_->PaintFire(true);
  });
}

// ---- Note, designer, help ----

void winCurveArea::taDesignNote_TextChanged() {
  CatchAll::run(control("taDesignNote", "TextChanged"), [&] {
    const QString text = taDesignNote_->toPlainText();
    if (text.size() <= DesignNotes::kMaxNoteChars) return;
    // The limit counts UTF-16 units, and an emoji takes two. If the last unit kept is the first
    // half of such a pair, its second half would be cut off, so the text ends one unit earlier.
    int cut = DesignNotes::kMaxNoteChars;
    if (text.at(cut - 1).isHighSurrogate()) --cut;  // never split a character
    // setPlainText would emit textChanged and enter this handler again. It also puts the cursor at
    // the start, hence the move to the end.
    const QSignalBlocker quiet(taDesignNote_);
    taDesignNote_->setPlainText(text.left(cut));
    taDesignNote_->moveCursor(QTextCursor::End);
  });
}

void winCurveArea::tfDesigner_TextChanged() {
  CatchAll::run(control("tfDesigner", "TextChanged"), [&] {
    // setText below emits textChanged again; the flag makes that nested call return at once.
    if (cleaningName_) return;
    const QString clean = DesignNotes::CleanDesignerName(tfDesigner_->text());
    // A clean name is left alone, so ordinary typing keeps the cursor and the undo history.
    if (clean == tfDesigner_->text()) return;
    cleaningName_ = true;
    // setText moves the cursor to the end, so its place is kept and limited to the new length:
    // position 5 in a name cleaned down to 3 characters becomes 3.
    const int pos = std::min<int>(tfDesigner_->cursorPosition(), clean.size());
    tfDesigner_->setText(clean);
    tfDesigner_->setCursorPosition(pos);
    cleaningName_ = false;
  });
}

void winCurveArea::pbHelpCurveAreaOverview_Pressed() {
  CatchAll::run(control("pbHelpCurveAreaOverview", "Pressed"), [&] { Help::ShowHelp(204); });
}

// ---- Developer buttons ----

void winCurveArea::pbQuit_Pressed() {
  CatchAll::run(control("pbQuit", "Pressed"), [&] {
    StageHost* h = host();
    if (!h) return;
    // The tutor design, matched without regard to case, asks to quit without the check for
    // changes. If that request is refused, the ordinary path below follows.
    if (KD().text("Name").compare(KayakInfo::kTutorName, Qt::CaseInsensitive) == 0 && h->RequestQuit()) return;
    // A changed design leads to the EnterExit stage instead of quitting; an unchanged one asks to
    // quit directly.
    if (h->design().IsThereChangeSinceRevert())
      h->WindowChange(StageIds::EnterExit);
    else
      h->RequestQuit();
  });
}

void winCurveArea::pbTest_Pressed() {
  CatchAll::run(control("pbTest", "Pressed"), [&] {
    const DesignDict& kd = KD();
    auto shape = [&](const char* key) { return Numeric::ToInt64Checked(kd.dbl(QString::fromLatin1(key))); };
    const std::int64_t b = shape("CA_B"), mb = shape("CA_MB"), ms = shape("CA_MS"), s = shape("CA_S");
    // Each pair goes in with the middle value before the end value, mb then b and ms then s,
    // unlike the order used for the gauge columns. The design is only read here.
    const auto points = MathRtrnPts::FourPara(50.0, 200.0, mb, b, 300.0, ms, s, 24);
    FileTools::ArrayPointFolderDesktop(points, QStringLiteral("AI_Frog"), 4, QStringLiteral("Desktop"),
                                       QStringLiteral("PelmExport"), true);
  });
}
