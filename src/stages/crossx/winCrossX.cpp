/*
 * Shows one cross-section of the hull, or a body plan of several, on a large canvas, beside a
 * locator view, read-outs and panels that change the deck and side shapes. Station, interval and
 * locator view live in CD::dctStateMemory, not in the window. Station moves pass through
 * GoToStation, and panel changes through DesignTies::Press and ShowDesign; both end in
 * UpdateCrossX_View. Section and body plan share cnvMainXS_, so drawing a section puts the
 * Bow/Stern choice back to "Clear". Controls are built in the constructor but filled when they
 * open, and resizes are ignored until the section canvas has opened.
 */
#include "stages/crossx/winCrossX.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/SectionDrawing.h"
#include "canvas/cnIsotropic.h"
#include "controls/ControlFaces.h"
#include "controls/PopUpNoChange.h"
#include "controls/SliderNoChange.h"
#include "controls/UpDownArrows.h"
#include "controls/ccTitleMetricImperial.h"
#include "design/KayakInfo.h"
#include "help/Help.h"
#include "help/labAsk.h"
#include "hull/CrossXStation.h"
#include "hull/Hy.h"
#include "hull/Pyl.h"
#include "hull/UWXS.h"
#include "hull/XSM.h"
#include "util/AppGlobals.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/DialogService.h"
#include "util/SysLog.h"
#include "util/UnitDisplay.h"

namespace {

const QString kWin = QStringLiteral("winCrossX");

Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}
Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }

const QString kPosition = QStringLiteral("PositionMM");
const QString kInterval = QStringLiteral("DisplayInterval");
const QString kBirdProfile = QStringLiteral("InxRG_BirdProfile");

bool developer() { return AppGlobals::instance().bDeveloper; }

// The value is stored first, since showMetric and showUnit take no argument and work from the
// control's own state.
void showReadout(ccTitleMetricImperial* c, std::int64_t v) {
  c->valNow = v;
  c->labMetric()->setText(c->showMetric());
  c->labUnit()->setText(c->showUnit());
}

// Time of day without the date, for log lines: 09:05:07.042 becomes "090507_042".
QString timeStamp() { return Clock::now().toString(QStringLiteral("HHmmss_zzz")); }

// The five shape sliders: design key, value label.
struct ShapeSlider {
  SliderNoChange* slider;
  QLabel* label;
  const char* key;
  const char* name;
};

// The rows copy the window's current pointers, so call this only after the five sliders and their
// labels have been made. A new shape slider needs a row here, which gives it its handlers and its
// refresh in ShowDesign, and a set in SetSetVisible.
std::vector<ShapeSlider> shapeSliders(const winCrossX& w) {
  return {
      {w.slArchFlat(), w.labArchFlat(), "ArchFlatness", "slArchFlat"},
      {w.slDeckCp(), w.labDeckCp(), "DeckBezierShallow", "slDeckCp"},
      {w.slArchFairCircle(), w.labArchFairCircle(), "ArchSharpness", "slArchFairCircle"},
      {w.slSideCp(), w.labSideCp(), "SideBezierShallow", "slSideCp"},
      {w.slSideHollow(), w.labHollowness(), "Hollowness", "slSideHollow"},
  };
}

}  // namespace

// Order matters here: the remembered station and the section types are corrected first, then the
// frame and the controls are made, and the size comes last.
winCrossX::winCrossX(QWidget* parent)
    : StageWindowBase(kWin, QStringLiteral("Cross-Section"), StageIds::CrossX, false, parent) {
  // Values that cannot be shown are brought into range once, before any
  // control or canvas reads them: a station remembered from a longer design,
  // and a section type a design file may hold outside 0..3 (one message,
  // never one per rebuild or per body-plan station).
  CatchAll::run(method("Constructor"), [&] {
    DesignDict& kd = KD();
    // The corrected station is written back to memory, so later readers start from it. With
    // nothing remembered, the station starts at 100.
    CD::dctStateMemory.set(kPosition, CrossXStation::ClampStation(kd, CD::dctStateMemory.value(kPosition, 100)));
    const QString note = CrossXStation::ClampTypes(kd);
    if (!note.isEmpty()) DialogService::instance().message(note, QStringLiteral("Cross-Section"));
  });
  SetUpStageFrame(QSize(kDesignWidth, kDesignHeight));
  CreateControls();
  // The rectangles in CreateControls are written for a board of this size, so the window opens at
  // the size at which they fit unchanged.
  ResizeToBoard(QSize(kDesignWidth, kDesignHeight));
}

winCrossX::~winCrossX() = default;

DesignDict& winCrossX::KD() const { return design().KD; }

// The station on show, held on the hull of the open design at each read. Callers depend on this:
// DisplayPositionValues uses the result directly as an index into the Hy tables.
std::int64_t winCrossX::station() const {
  return CrossXStation::ClampStation(KD(), CD::dctStateMemory.value(kPosition, 100));
}

// Hands the canvas's zero points, scales and size to the SectionShapes functions, which work
// without the canvas itself. Take it anew for each drawing, because a resize or a new
// InitialDimension makes an earlier frame out of date.
SectionShapes::PixelFrame winCrossX::frameOf(const cnIsotropic* c) const {
  return {c->xZeroPix, c->yZeroPix, c->xToPixel, c->yToPixel, c->width(), c->height()};
}

// ---------------------------------------------------------------- controls

void winCrossX::CreateControls() {
  // Controls are placed by rectangles of x, y, width and height on the board at its design size,
  // and the anchor says which edges they follow as it grows. The chooser at {1140, 705, 120, 20},
  // anchored bottom right, keeps its distance from that corner.
  board_ = new QWidget(this);
  setCentralWidget(board_);
  layout_.follow(board_);
  using A = AnchoredLayout::Anchor;
  auto place = [&](QWidget* w, const char* name, QRect r, A a) { layout_.place(board_, w, name, r, a); };
  auto label = [&](const char* name, const char* text, QRect r, A a, Qt::Alignment align = Qt::AlignLeft,
                   bool small = false) {
    auto* l = new QLabel(QString::fromUtf8(text));
    Faces::styleLabel(l, Qt::black, align | Qt::AlignVCenter,
                      Faces::font(small ? Faces::FontKind::SmallSystem : Faces::FontKind::System));
    place(l, name, r, a);
    return l;
  };
  auto helpMark = [&](const char* name, QRect r, std::int64_t id) {
    auto* l = new labAsk(QStringLiteral("ⓘ"));
    l->ID = id;
    l->enterColor = QColor(0x01, 0x19, 0x93);
    l->exitColor = QColor(0x01, 0x19, 0x93);
    l->setTextColor(l->exitColor);
    l->setToolTip(QStringLiteral("Help information"));
    place(l, name, r, A::TopRight);
    return l;
  };
  auto askLabel = [&](const char* name, const char* text, QRect r, A a, Qt::Alignment align, std::int64_t id) {
    auto* l = Faces::helpLabel(QString::fromUtf8(text));
    l->setAlignment(align | Qt::AlignVCenter);
    l->ID = id;
    l->requireModifierKey = 0;
    place(l, name, r, a);
    return l;
  };
  // Button ids equal row numbers, and the drawing code relies on that when it compares checkedId()
  // with 0 or 1 or passes it on as the body-plan choice. Row 0 is checked before a handler is
  // connected, so the preset draws nothing. The list must hold at least one row, or button(0)
  // would be null.
  auto radioGroup = [&](const char* name, QRect r, A a, const QStringList& rows) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < rows.size(); ++i) {
      auto* b = new QRadioButton(rows[i]);
      b->setObjectName(QString::fromLatin1(name) + QString::number(i));
      layout->addWidget(b, 0, Qt::AlignLeft);  // as wide as its mark and text: the part that takes a click
      group->addButton(b, i);
    }
    group->button(0)->setChecked(true);
    place(box, name, r, a);
    return group;
  };
  // The value given here only fills the slider until its Instance_Open handler replaces it with
  // the design's own number. Page steps are 20 whatever the range, so on a slider of 1 to 9 one
  // page step reaches the end.
  auto shapeSlider = [&](const char* name, QRect r, int lo, int hi, int value, int line) {
    auto* s = new SliderNoChange;
    s->setOrientation(Qt::Horizontal);
    s->setRange(lo, hi);
    s->setValue(value);
    s->setSingleStep(line);
    s->setPageStep(20);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    place(s, name, r, A::TopRight);
    return s;
  };

  // First half: the body-plan frame, the navigation, station and read-out
  // controls, the deck panel and the side panel's box.
  rectMultiShow_ = new QFrame;
  rectMultiShow_->setFrameShape(QFrame::Box);
  rectMultiShow_->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #A9A9A9; background: #FAFAFA; }"));
  place(rectMultiShow_, "rectMultiShow", {855, 20, 150, 230}, A::TopRight);

  puChoseWindow_ = MakeStageChooser(QStringLiteral("CrossX"), OtherStageRows(StageIds::CrossX), board_);
  place(puChoseWindow_, "puChoseWindow", {1140, 705, 120, 20}, A::BottomRight);
  pbQuit_ = new QPushButton(QStringLiteral("Quit"));
  place(pbQuit_, "pbQuit", {1180, 730, 80, 20}, A::BottomRight);
  pbQuit_->hide();  // developer buttons: never shown

  rgBirdProfile_ = radioGroup("rgBirdProfile", {865, 317, 84, 45}, A::BottomRight, {"Birdview", "Profile"});
  {
    // Restores the remembered view before anything draws it.
    const QSignalBlocker quiet(rgBirdProfile_);
    const int row = int(CD::dctStateMemory.value(kBirdProfile, 0));
    // A remembered number that fits neither row finds no button, and the preset "Birdview" stays.
    if (auto* b = rgBirdProfile_->button(row)) b->setChecked(true);
  }
  // One choice toggles two buttons, the row left and the row taken. Testing on lets only the row
  // taken through, so the locator is drawn once per choice.
  connect(rgBirdProfile_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) rgBirdProfile_SelectionChanged(id);
  });

  cnvPosition_ = new cnIsotropic;
  place(cnvPosition_, "cnvPosition", {865, 373, 395, 134}, A::BottomRight);
  cnvPosition_->setFocusPolicy(Qt::NoFocus);
  // The canvas has no dObject2D to draw into before it opens, which is why the first drawing hangs
  // on this signal and why DrawPositionView and MoveStationLine test that pointer.
  connect(cnvPosition_, &cnIsotropic::Open_Instance, this, &winCrossX::cnvPosition_Open_Instance);

  slChangePosition_ = new SliderNoChange;
  slChangePosition_->setOrientation(Qt::Horizontal);
  // A provisional range; slChangePosition_Instance_Open sets the real one from the design's
  // length.
  slChangePosition_->setRange(0, 100);
  slChangePosition_->setPageStep(20);
  slChangePosition_->setTracking(true);
  place(slChangePosition_, "slChangePosition", {925, 540, 300, 30}, A::BottomRight);
  connect(slChangePosition_, &SliderNoChange::Instance_Open, this, &winCrossX::slChangePosition_Instance_Open);
  connect(slChangePosition_, &SliderNoChange::Instance_ValueChanged, this,
          &winCrossX::slChangePosition_Instance_ValueChanged);

  struct Readout {
    ccTitleMetricImperial** c;
    const char* name;
    const char* title;
    std::int64_t help;
    bool area;
  };
  // The table order is the order on screen. Each row holds the address of the member pointer that
  // the loop fills, so a new read-out needs a member, a row here and a line in
  // DisplayPositionValues.
  const Readout readouts[] = {
      {&ccDeckHt_, "ccDeckHt", "Deck Ht", 624, false},
      {&ccSeamHt_, "ccSeamHt", "Seam Height", 628, false},
      {&ccSeamWth_, "ccSeamWth", "Seam Width", 632, false},
      {&ccWaterlineWth_, "ccWaterlineWth", "Waterline Width", 636, false},
      {&ccDraft_, "ccDraft", "Draft", 640, false},
      {&ccUnderwaterArea_, "ccUnderwaterArea", "Underwater Area", 644, true},
      {&ccWettedSurface_, "ccWettedSurface", "Wetted Surface", 648, false},
  };
  // Rows are 24 apart and 20 high: the seven run from 580 to 724, and the last ends at 744.
  int top = 580;
  for (const Readout& r : readouts) {
    auto* c = new ccTitleMetricImperial;
    *r.c = c;
    place(c, r.name, {865, top, 260, 20}, A::BottomRight);
    top += 24;
    const QString dotted = QString::fromLatin1(r.name);
    // The row is captured by value, because the table is a local and is gone by the time the
    // control opens. The literals it points to last for the whole program.
    connect(c, &ccTitleMetricImperial::Open_Instance, this, [c, r, dotted] {
      CatchAll::run(Where::controlEvent(kWin, dotted, QStringLiteral("Open_Instance")), [&] {
        c->labTitle()->setText(QString::fromUtf8(r.title));
        c->labTitle()->ID = r.help;
        c->unitChoice = r.area ? UnitDisplay::whichImperialSqu : UnitDisplay::whichImperial;
        // The 100 is a filler; DisplayPositionValues puts in the station's value when the window's
        // own opening runs, after its controls have opened.
        showReadout(c, 100);
      });
    });
  }

  pbTest_ = new QPushButton(QStringLiteral("Test"));
  place(pbTest_, "pbTest", {1130, 730, 45, 20}, A::BottomRight);
  pbTest_->hide();

  labPosition_ = askLabel("labPosition", "position", {1025, 520, 50, 20}, A::BottomRight, Qt::AlignHCenter, 620);
  udPosition_ = new UpDownArrows;
  place(udPosition_, "udPosition", {1084, 520, 13, 23}, A::BottomRight);
  connect(udPosition_, &UpDownArrows::UpPressed, this, &winCrossX::udPosition_UpPressed);
  connect(udPosition_, &UpDownArrows::DownPressed, this, &winCrossX::udPosition_DownPressed);
  labPosImperial_ = label("labPosImperial", "imperial", {1105, 520, 60, 20}, A::BottomRight);
  // Replaces the texts "position" and "imperial" given to the labels above, so they hold real
  // values before the first show.
  ShowStationLabels(station());

  gbDeck_ = new QGroupBox(QStringLiteral("Deck"));
  place(gbDeck_, "gbDeck", {1040, 20, 220, 200}, A::TopRight);
  slArchFlat_ = shapeSlider("slArchFlat", {1103, 83, 100, 30}, 0, 30, 15, 1);
  slDeckCp_ = shapeSlider("slDeckCp", {1103, 128, 100, 30}, 1, 9, 5, 1);
  puDeck_ = new PopUpNoChange;
  place(puDeck_, "puDeck", {1100, 45, 120, 20}, A::TopRight);
  connect(puDeck_, &PopUpNoChange::Instance_Opening, this, &winCrossX::puDeck_Instance_Opening);
  connect(puDeck_, &PopUpNoChange::Instance_ValueChanged, this, &winCrossX::puDeck_Instance_ValueChanged);
  labArched_ = label("labArched", "Arched", {1048, 83, 50, 20}, A::TopRight, Qt::AlignRight);
  labShallowDeck_ = label("labShallowDeck", "Shallow", {1048, 128, 50, 20}, A::TopRight, Qt::AlignRight);
  labSharp_ = label("labSharp", "Sharp", {1048, 178, 50, 20}, A::TopRight, Qt::AlignRight);
  labArchFlat_ = label("labArchFlat", "ArchFlat", {1110, 68, 100, 20}, A::TopRight, Qt::AlignHCenter, true);
  labDeckCp_ = label("labDeckCp", "Deck CP", {1110, 113, 100, 20}, A::TopRight, Qt::AlignHCenter, true);
  slArchFairCircle_ = shapeSlider("slArchFairCircle", {1103, 178, 100, 30}, 1, 20, 10, 1);
  labRound_ = label("labRound", "Round", {1210, 177, 50, 20}, A::TopRight);
  // Kept with its slider when the window grows (a label anchored left
  // would be left behind under the canvas).
  labArchFairCircle_ =
      label("labArchFairCircle", "ArchFairCircle", {1110, 163, 100, 20}, A::TopRight, Qt::AlignHCenter, true);

  gbSide_ = new QGroupBox(QStringLiteral("Side"));
  place(gbSide_, "gbSide", {1040, 232, 220, 130}, A::TopRight);

  // Second half: the side panel, the section canvas, the body-plan group
  // and the help marks.
  slSideCp_ = shapeSlider("slSideCp", {1103, 292, 100, 30}, 1, 9, 5, 1);
  slSideHollow_ = shapeSlider("slSideHollow", {1103, 334, 100, 28}, 20, 45, 40, 1);
  puSide_ = new PopUpNoChange;
  place(puSide_, "puSide", {1110, 257, 120, 20}, A::TopRight);
  connect(puSide_, &PopUpNoChange::Instance_Opening, this, &winCrossX::puSide_Instance_Opening);
  connect(puSide_, &PopUpNoChange::Instance_ValueChanged, this, &winCrossX::puSide_Instance_ValueChanged);
  labShallowSide_ = label("labShallowSide", "Shallow", {1048, 292, 50, 20}, A::TopRight, Qt::AlignRight);
  labDeeper_ = label("labDeeper", "Deep", {1048, 334, 50, 20}, A::TopRight, Qt::AlignRight);
  labFullSide_ = label("labFullSide", "Full", {1209, 292, 50, 20}, A::TopRight);
  labShallower_ = label("labShallower", "Shallow", {1209, 332, 51, 20}, A::TopRight);
  labSideCp_ = label("labSideCp", "Side CP", {1110, 277, 100, 20}, A::TopRight, Qt::AlignHCenter, true);
  labHollowness_ = label("labHollowness", "Hollowness", {1110, 317, 100, 20}, A::TopRight, Qt::AlignHCenter, true);

  // This loop has to stay below the creation of the last slider and label it uses, labHollowness_,
  // since shapeSliders copies the pointers as they are now. Each handler keeps its own copy of the
  // row, as the list itself is a temporary.
  for (const ShapeSlider& s : shapeSliders(*this)) {
    connect(s.slider, &SliderNoChange::Instance_Open, this, [this, s] {
      CatchAll::run(control(s.name, "Instance_Open"), [&] {
        // Set silently, so that showing the design's value does not count as a press and change
        // the design.
        s.slider->setValueSilently(int(KD().int64(QString::fromLatin1(s.key))));
        // The text is taken from the slider, not from the design, so number and thumb agree when
        // the slider clamps. A Hollowness of 50 on the range 20 to 45 shows as 45, and the design
        // keeps its 50 until the slider is moved.
        s.label->setText(QString::number(s.slider->value()));
      });
    });
    connect(s.slider, &SliderNoChange::Instance_ValueChanged, this, [this, s] {
      CatchAll::run(control(s.name, "Instance_ValueChanged"), [&] {
        // A press may bring other design values along, so the controls are all refreshed from the
        // design before the section is drawn again. Anything brought along is collected in
        // broughtAlong() for the message shown on leaving the stage.
        DesignTies::Press(KD(), QString::fromLatin1(s.key), s.slider->value(), 1, broughtAlong());
        ShowDesign();
        UpdateCrossX_View();
      });
    });
  }

  cnvMainXS_ = new cnIsotropic;
  place(cnvMainXS_, "cnvMainXS", {20, 20, 833, 728}, A::All);
  cnvMainXS_->setFocusPolicy(Qt::NoFocus);
  connect(cnvMainXS_, &cnIsotropic::Open_Instance, this, &winCrossX::cnvMainXS_Open_Instance);
  labFlat_ = label("labFlat", "Flat", {1211, 83, 40, 20}, A::TopRight);
  labFullDeck_ = label("labFullDeck", "Full", {1211, 128, 40, 20}, A::TopRight);

  rgBowStern_ = radioGroup("rgBowStern", {865, 30, 110, 90}, A::TopRight, {"Clear", "Bow", "Stern", "Both"});
  // Fires for a selection made by code too: the view update relies on it to
  // clear a body plan when it puts the choice back to "Clear".
  connect(rgBowStern_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) rgBowStern_SelectionChanged(id);
  });
  cbShowHex_ = new QCheckBox(QStringLiteral("Show Hex"));
  place(cbShowHex_, "cbShowHex", {865, 210, 85, 20}, A::TopRight);
  // The new state is not passed on; the code that draws reads the check box itself.
  connect(cbShowHex_, &QCheckBox::toggled, this, [this](bool) { cbShowHex_ValueChanged(); });
  labHelpHex_ = helpMark("labHelpHex", {955, 210, 16, 16}, 612);
  labHelpDeck_ = helpMark("labHelpDeck", {1025, 20, 16, 16}, 608);
  labHelpSide_ = helpMark("labHelpSide", {1025, 232, 16, 16}, 616);
  pbHelp_winXS_Overview_ = new QPushButton(QStringLiteral("?"));
  place(pbHelp_winXS_Overview_, "pbHelp_winXS_Overview", {1250, 0, 25, 22}, A::TopRight);
  pbHelp_winXS_Overview_->setFocusPolicy(Qt::NoFocus);
  pbHelp_winXS_Overview_->setToolTip(QStringLiteral("CrossX (Cross-Section)"));
  connect(pbHelp_winXS_Overview_, &QPushButton::clicked, this, &winCrossX::pbHelp_winXS_Overview_Pressed);
  labIntrvImperial_ = label("labIntrvImperial", "imperial", {945, 160, 60, 20}, A::TopRight);
  udInterval_ = new UpDownArrows;
  udInterval_->setToolTip(QStringLiteral("Adjust the interval between displayed cross-sections"));
  place(udInterval_, "udInterval", {924, 160, 13, 23}, A::TopRight);
  connect(udInterval_, &UpDownArrows::UpPressed, this, &winCrossX::udInterval_UpPressed);
  connect(udInterval_, &UpDownArrows::DownPressed, this, &winCrossX::udInterval_DownPressed);
  labInterval_ = askLabel("labInterval", "interval", {865, 160, 50, 20}, A::TopRight, Qt::AlignRight, 621);
  labGap_ = askLabel("labGap", "Gap", {905, 140, 50, 20}, A::TopRight, Qt::AlignHCenter, 621);
  // As with the station, the placeholder texts give way to the remembered interval, or to 100 when
  // there is none.
  ShowIntervalLabels(CD::dctStateMemory.value(kInterval, 100));
}

// ---------------------------------------------------------------- window events

void winCrossX::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    setWindowTitle(StageTitle());
    // The read-outs have opened by now and show their filler 100; this puts the station's values
    // in.
    DisplayPositionValues();
    const std::int64_t step = CrossXStation::SliderStep(KD().dbl("Length"));
    // Step and value are set once more, but not the range: the slider's own opening came earlier
    // and has set that. value2Real must be in place before the slider is used, because its handler
    // multiplies by it.
    slChangePosition_->value2Real = step;
    slChangePosition_->setValueSilently(int(CrossXStation::SliderValueRounded(station(), step)));
    VisibleDeckSliderLabel();
    VisibleSideSliderLabel();
  });
}

void winCrossX::Resized() {
  if (!sectionReady_) return;  // the canvas's opening draws the first section
  // The layout comes first, so that the canvas has its new size when SetUp_cnvMainXS computes the
  // mapping from it.
  layout_.apply(board_->size());
  SysLog::write(QStringLiteral("2025 § 02/18/25 2334 ¢ • ") + timeStamp() +
                QStringLiteral(" • winCrossX resized: the section is set up again"));
  // Stored shapes hold pixel positions for the old size and cannot be kept. A body plan is not
  // drawn again either: SetUp_cnvMainXS ends in UpdateCrossX_View, which goes back to the single
  // section.
  cnvMainXS_->ClearAllVectorDrawings();
  SysLog::write(QStringLiteral("2025 § 02/18/25 1918 ¢ • ") + timeStamp() +
                QStringLiteral(" • winCrossX: SetUp_cnvMainXS after the resize"));
  SetUp_cnvMainXS();
}

void winCrossX::pbHelp_winXS_Overview_Pressed() {
  CatchAll::run(control("pbHelp_winXS_Overview", "Pressed"), [&] { Help::ShowHelp(604); });
}

// ---------------------------------------------------------------- station

void winCrossX::ShowStationLabels(std::int64_t s) {
  // Changes the two texts and nothing else, so it can be called while the controls are still being
  // built, before a canvas exists.
  labPosition_->setText(CrossXStation::CentimetreText(s));
  labPosImperial_->setText(UnitDisplay::FeetInch(s));
}

void winCrossX::MoveStationLine(std::int64_t s) {
  // Before the canvas has opened there is nothing to move; its opening draws the line through
  // DrawPositionView.
  if (!cnvPosition_->dObject2D) return;
  auto line = std::make_shared<CurveShape>();
  // The line is kept in pixels, so it has to be set again whenever the mapping or the station
  // changes.
  const double px = double(cnvPosition_->xPixelFromX(double(s)));
  line->Order = 0;
  line->X = px;
  line->X2 = px;
  line->Y = 0;
  line->Y2 = double(cnvPosition_->height());
  line->BorderColor = Color(0xFF0000);
  line->BorderOpacity = 100;
  line->BorderWidth = 1;
  // Storing under the same name replaces the earlier line. Nothing is painted here; the caller
  // follows with PaintFire.
  cnvPosition_->dObject2D->Set(QStringLiteral("Position"), line);
}

// The one way to change the station, used by slider and arrows. Pass thumb as false when the
// slider itself made the change, so that its thumb stays where the user put it.
void winCrossX::GoToStation(std::int64_t s, bool thumb) {
  s = CrossXStation::ClampStation(KD(), s);
  ShowStationLabels(s);
  // The thumb moves silently, or its ValueChanged would call this method again and replace the
  // exact station by a multiple of the slider step. The lower limit of 1 keeps a zero out of the
  // division when value2Real has not been set.
  if (thumb)
    slChangePosition_->setValueSilently(
        int(CrossXStation::SliderValueTruncated(s, std::max<std::int64_t>(slChangePosition_->value2Real, 1))));
  MoveStationLine(s);
  // Must precede the two calls that refresh the read-outs and the section, since both get the
  // station from memory through station() and would otherwise show the previous one.
  CD::dctStateMemory.set(kPosition, s);
  DisplayPositionValues();
  cnvPosition_->PaintFire(true);
  UpdateCrossX_View();
}

void winCrossX::slChangePosition_Instance_Open() {
  CatchAll::run(control("slChangePosition", "Instance_Open"), [&] {
    const double length = KD().dbl("Length");
    // The slider counts in steps, not in station units, and value2Real is the size of one step.
    // SliderMaximum and SliderValueRounded get the same step, so range, thumb and handler agree.
    const std::int64_t step = CrossXStation::SliderStep(length);
    slChangePosition_->value2Real = step;
    // The range first: the slider clamps a value to the range it has.
    slChangePosition_->setRange(0, int(CrossXStation::SliderMaximum(length, step)));
    slChangePosition_->setValueSilently(int(CrossXStation::SliderValueRounded(station(), step)));
  });
}

void winCrossX::slChangePosition_Instance_ValueChanged() {
  // With a value2Real of 10, thumb value 37 asks for station 370.
  CatchAll::run(control("slChangePosition", "Instance_ValueChanged"), [&] {
    // The top step may lie past the stern: the station stays on the hull.
    GoToStation(std::int64_t(slChangePosition_->value()) * slChangePosition_->value2Real, false);
  });
}

void winCrossX::udPosition_UpPressed(Qt::KeyboardModifiers m) {
  CatchAll::run(control("udPosition", "UpPressed"), [&] {
    const std::int64_t step = CrossXStation::ArrowStep(Faces::isShift(m), Faces::isOption(m));
    // Stops at the stern: with a Length of 5000, station 4995 and a step of 10, the smaller of
    // 5005 and 5000 is taken. At that end station the section canvas is left empty.
    GoToStation(std::min(station() + step, KD().int64("Length")), true);
  });
}

void winCrossX::udPosition_DownPressed(Qt::KeyboardModifiers m) {
  CatchAll::run(control("udPosition", "DownPressed"), [&] {
    const std::int64_t step = CrossXStation::ArrowStep(Faces::isShift(m), Faces::isOption(m));
    // Stops at the bow: station 5 less a step of 10 gives -5, which becomes 0.
    GoToStation(std::max<std::int64_t>(station() - step, 0), true);
  });
}

// ---------------------------------------------------------------- locator view

void winCrossX::DimensionPositionCanvas() {
  CatchAll::run(method("DimensionPositionCanvas"), [&] {
    const DesignDict& kd = KD();
    cnvPosition_->xMin = 0;
    // The length runs along x in both views, so a station has the same x in either of them.
    cnvPosition_->xMax = kd.int64("Length");
    // Row 1, "Profile", runs from the draft below the water, as a negative height, up to the
    // highest deck.
    if (rgBirdProfile_->checkedId() == 1) {
      cnvPosition_->yMin = -kd.int64("Draft");
      cnvPosition_->yMax = Hy::riHighestDeck(kd);
    } else {
      // Seen from above, the hull's breadth runs along the canvas's y, so the x limits of the
      // section box become the y limits here.
      const SectionShapes::WorldBox b = SectionShapes::SectionWorldBox(kd, 0.0);
      cnvPosition_->yMin = b.xMin;
      cnvPosition_->yMax = b.xMax;
    }
    // Comes after the four limits, because it turns them into the canvas's mapping.
    cnvPosition_->InitialDimension(QStringLiteral("cnvPosition"));
  });
}

void winCrossX::DrawPositionView() {
  if (!cnvPosition_->dObject2D) return;  // not opened yet: its opening draws
  cnvPosition_->ClearGroup2D(cnIsotropic::enGroup2D_Property::Polylines);
  // The water band and the station line below are computed from the canvas's mapping, so the
  // limits of the chosen view have to be set before them.
  DimensionPositionCanvas();
  const bool profile = rgBirdProfile_->checkedId() == 1;
  // Outlines that have not been built are null and are skipped. The canvas gets its own copy, so
  // the one held in Pyl stays as it is for its other readers.
  auto outline = [&](const std::unique_ptr<PolylinePix>& p, Color colour) {
    if (p) cnvPosition_->PolylineAdd(std::make_shared<PolylinePix>(*p), true, 100, colour, 1);
  };
  if (rgBirdProfile_->checkedId() == 0) {
    outline(Pyl::waterline, Color(0x0080FF));
    outline(Pyl::waterlineMirror, Color(0x0080FF));
    outline(Pyl::seamBird, Colors::Black);
    outline(Pyl::seamBirdMirror, Colors::Black);
  } else if (profile) {
    outline(Pyl::deckProfile, Colors::Black);
    outline(Pyl::hullProfile, Colors::Black);
    outline(Pyl::seamSide, Colors::Black);
  }
  // The water band goes with the profile, whenever the profile is drawn.
  if (profile) cnvPosition_->dObject2D->Set(QStringLiteral("Water"), SectionShapes::WaterRect(frameOf(cnvPosition_)));
  else cnvPosition_->dObject2D->Remove(QStringLiteral("Water"));
  // The mapping may have changed with the view: the line follows it.
  MoveStationLine(station());
  cnvPosition_->PaintFire(true);
}

void winCrossX::cnvPosition_Open_Instance() {
  const Where where{kWin + QStringLiteral(".cnvPosition.Open_Instance"),
                    {QStringLiteral("CUSTOM_CONTROL_NAMEcnIsotropic"), QStringLiteral("CUSTOM_CONTROL_INSTANCE: cnvPosition"),
                     QStringLiteral("WINDOW: CrossXEVENT HANDLER: Open_Instance")}};
  CatchAll::run(where, [&] { DrawPositionView(); });
}

void winCrossX::rgBirdProfile_SelectionChanged(int index) {
  CatchAll::run(control("rgBirdProfile", "SelectionChanged"), [&] {
    // Memory serves the next window that opens; the drawing that follows reads the checked row
    // instead.
    CD::dctStateMemory.set(kBirdProfile, index);
    DrawPositionView();
  });
}

// ---------------------------------------------------------------- read-outs

void winCrossX::DisplayPositionValues() {
  CatchAll::run(method("DisplayPositionValues"), [&] {
    // The station is the index into the Hy tables, and at() throws if a table is too short. The
    // guard then ends the method, leaving the remaining read-outs at their earlier values.
    const auto s = size_t(station());
    // Table values are divided by 100, multiplied and cut to a whole number. Half widths take a
    // factor of 2: 3055 gives 61.1 and shows 61. The draft takes -1, as its height lies below the
    // water: -1250 gives 12.5 and shows 12.
    auto mm = [](std::int64_t v, double factor) { return std::int64_t(double(v) / 100.0 * factor); };
    showReadout(ccSeamWth_, mm(Hy::smB.at(s), 2.0));
    showReadout(ccWaterlineWth_, mm(Hy::waL.at(s), 2.0));
    showReadout(ccSeamHt_, mm(Hy::smS.at(s), 1.0));
    showReadout(ccDeckHt_, mm(Hy::htDP.at(s), 1.0));
    showReadout(ccDraft_, mm(Hy::htHP.at(s), -1.0));
    showReadout(ccUnderwaterArea_, mm(Hy::uwA.at(s), 1.0));
    // The underwater outline's real length at the station; empty where the
    // station is out of the water.
    showReadout(ccWettedSurface_, CrossXStation::WettedLength(KD(), std::int64_t(s)));
  });
}

// ---------------------------------------------------------------- types and shape sliders

void winCrossX::puDeck_Instance_Opening() {
  CatchAll::run(control("puDeck", "Instance_Opening"), [&] {
    // The row number is the DeckType stored in the design, so the order must match the cases in
    // UpdateCrossX_View. The index is set silently, so filling the list does not press the design.
    puDeck_->addItems({"Semi-Ellipse", "Arch", "Bezier", "Circle Arc"});
    puDeck_->setCurrentIndexSilently(int(std::clamp<std::int64_t>(KD().int64("DeckType"), 0, 3)));
  });
}

void winCrossX::puSide_Instance_Opening() {
  CatchAll::run(control("puSide", "Instance_Opening"), [&] {
    // Rows stand for SideType 0 to 3 and must keep the order of the cases in drawSide.
    puSide_->addItems({"Hollow", "Straight", "Bezier", "Sponson"});
    puSide_->setCurrentIndexSilently(int(std::clamp<std::int64_t>(KD().int64("SideType"), 0, 3)));
  });
}

void winCrossX::puDeck_Instance_ValueChanged() {
  CatchAll::run(control("puDeck", "Instance_ValueChanged"), [&] {
    // Choosing "Bezier" stores 2, which shows the Deck CP slider and draws the deck with
    // CreateDeckBezier.
    DesignTies::Press(KD(), QStringLiteral("DeckType"), puDeck_->currentIndex(), 1, broughtAlong());
    ShowDesign();
    UpdateCrossX_View();
  });
}

void winCrossX::puSide_Instance_ValueChanged() {
  CatchAll::run(control("puSide", "Instance_ValueChanged"), [&] {
    DesignTies::Press(KD(), QStringLiteral("SideType"), puSide_->currentIndex(), 1, broughtAlong());
    ShowDesign();
    // The former side's entries are removed first, because the new type need not store the same
    // names over them. The deck needs no such step, as each deck type is stored under the one name
    // "DeckPoints".
    EmptyDrawing();
    UpdateCrossX_View();
  });
}

void winCrossX::ShowDesign() {
  // Brings the shape sliders, both pop-ups and the visible slider sets in line with the design
  // after a press. The silent setters matter: an ordinary change would run the ValueChanged
  // handlers, which press the design and come back here.
  const DesignDict& kd = KD();
  for (const ShapeSlider& s : shapeSliders(*this)) {
    s.slider->setValueSilently(int(kd.int64(QString::fromLatin1(s.key))));
    s.label->setText(QString::number(s.slider->value()));
  }
  puDeck_->setCurrentIndexSilently(int(std::clamp<std::int64_t>(kd.int64("DeckType"), 0, 3)));
  puSide_->setCurrentIndexSilently(int(std::clamp<std::int64_t>(kd.int64("SideType"), 0, 3)));
  VisibleDeckSliderLabel();
  VisibleSideSliderLabel();
}

void winCrossX::SetSetVisible(int set, bool visible) {
  // Each row is one slider with its value label and its two end captions, in the order of
  // shapeSliders: 0 to 2 for the deck, 3 and 4 for the side. The number is not checked, so set
  // must lie within 0 to 4.
  QWidget* sets[5][4] = {{slArchFlat_, labArchFlat_, labArched_, labFlat_},
                         {slDeckCp_, labDeckCp_, labShallowDeck_, labFullDeck_},
                         {slArchFairCircle_, labArchFairCircle_, labSharp_, labRound_},
                         {slSideCp_, labSideCp_, labShallowSide_, labFullSide_},
                         {slSideHollow_, labHollowness_, labDeeper_, labShallower_}};
  for (QWidget* w : sets[set]) w->setVisible(visible);
}

void winCrossX::VisibleDeckSliderLabel() {
  CatchAll::run(method("VisibleDeckSliderLabel"), [&] {
    const std::int64_t t = KD().int64("DeckType");
    if (t < 0 || t > 3) return;  // brought into range when the window opened
    // Type 1, the arch, uses two sliders, flatness and sharpness; type 2, the Bezier, uses one.
    // Types 0 and 3 have none, so the deck panel then shows just its pop-up.
    SetSetVisible(0, t == 1);
    SetSetVisible(1, t == 2);
    SetSetVisible(2, t == 1);
  });
}

void winCrossX::VisibleSideSliderLabel() {
  CatchAll::run(method("VisibleSideSliderLabel"), [&] {
    const std::int64_t t = KD().int64("SideType");
    // An unknown type leaves the controls as they were.
    if (t < 0 || t > 3) return;
    // Type 2, the Bezier, shows the Side CP slider and type 0, the hollow side, the Hollowness
    // slider; types 1 and 3 show neither.
    SetSetVisible(3, t == 2);
    SetSetVisible(4, t == 0);
  });
}

// ---------------------------------------------------------------- section view

void winCrossX::cnvMainXS_Open_Instance() {
  const Where where{kWin + QStringLiteral(".cnvMainXS.Open_Instance"),
                    {QStringLiteral("CUSTOM_CONTROL_NAMEcnIsotropic"), QStringLiteral("CUSTOM_CONTROL_INSTANCE: cnvMainXS"),
                     QStringLiteral("WINDOW: CrossXEVENT HANDLER: Open_Instance")}};
  CatchAll::run(where, [&] {
    SetUp_cnvMainXS();
    // Set after the first set-up, so that resizes arriving while the window is being built do not
    // draw on a canvas that is not ready.
    sectionReady_ = true;
  });
}

void winCrossX::SetUp_cnvMainXS() {
  CatchAll::run(method("SetUp_cnvMainXS"), [&] {
    const DesignDict& kd = KD();
    // The UWXS figures are prepared for the whole design here, once per set-up; CreateUnderwater
    // then deals with the single station at each redraw.
    UWXS::FillAll_acUWA_cm(kd);
    UWXS::ExitAngleSmooth(kd);
    const SectionShapes::WorldBox b = SectionShapes::SectionWorldBox(kd);
    cnvMainXS_->yMin = b.yMin;
    cnvMainXS_->yMax = b.yMax;
    cnvMainXS_->xMin = b.xMin;
    cnvMainXS_->xMax = b.xMax;
    // The four limits must be in place before this call, and the drawing comes after it, since
    // frameOf hands the resulting scales to the shape functions.
    cnvMainXS_->InitialDimension(QStringLiteral("NotSpecified"));
    UpdateCrossX_View();
  });
}

void winCrossX::UpdateCrossX_View() {
  CatchAll::run(method("UpdateCrossX_View"), [&] {
    // If a body plan is on show, this check fires rgBowStern_SelectionChanged, which clears the
    // canvas before the section is drawn. With "Clear" already chosen no signal comes, and the
    // entries below are replaced by name.
    rgBowStern_->button(0)->setChecked(true);
    const std::int64_t p = station();
    const DesignDict& kd = KD();
    // At the two ends of the hull no section is drawn. The canvas is emptied, so the section of
    // the station before does not remain on show.
    if (p == 0 || p == kd.int64("Length")) {
      cnvMainXS_->ClearAllVectorDrawings();
      cnvMainXS_->PaintFire(true);
      return;
    }
    // The last station's underwater shapes go first, so a drag never piles
    // old sections up under the new one.
    EmptyUnderwater();
    CreateInternalStruts(p);
    // An empty figure goes in first and replaces the last station's hexagon. It remains when the
    // box is off or when CreateHexShape returns null.
    cnvMainXS_->dObject2D->Set(QStringLiteral("Hex"), std::make_shared<FigureShape>());
    if (cbShowHex_->checkState() == Qt::Checked)
      if (auto hex = CreateHexShape(p, 0)) cnvMainXS_->dObject2D->Set(QStringLiteral("Hex"), hex);
    std::vector<Point> deck;
    bool haveDeck = true;
    // Types 0 to 3 follow the rows of puDeck_. For another number no deck is stored, while the
    // side and the underwater part are still drawn.
    switch (kd.int64("DeckType")) {
      case 0: deck = XSM::CreateDeckEllipse(p); break;
      case 1: deck = XSM::CreateDeckArch(kd, p); break;
      case 2: deck = XSM::CreateDeckBezier(kd, p); break;
      case 3: deck = XSM::CalcDeckArcPoly(p, 21); break;
      default: haveDeck = false; break;
    }
    if (haveDeck) cnvMainXS_->AddPointArrayToDictionary(&deck, QStringLiteral("DeckPoints"), 100, Colors::Black, 1);
    drawSide(p, kd.int64("SideType"));
    CreateUnderwater(p);
    // Painting waits until the pieces are stored, so a drag shows whole sections and not
    // half-built ones.
    cnvMainXS_->PaintFire(true);
  });
}

void winCrossX::storeShapes(const std::vector<SectionShapes::NamedShape>& shapes) {
  // Entries are stored by name, so drawing the next station replaces the shapes of the same names
  // instead of adding to them.
  for (const auto& [name, shape] : shapes) cnvMainXS_->dObject2D->Set(name, shape);
}

void winCrossX::drawSide(std::int64_t p, std::int64_t sideType) {
  // The numbers match the rows of puSide_; for another number no side is drawn.
  switch (sideType) {
    case 0: DrawSideHollowBezier(p); break;
    case 1: DrawSideStraight(p); break;
    case 2: DrawSideBezier(p); break;
    case 3: DrawSideSponson(p); break;
    default: break;
  }
}

void winCrossX::DrawSideHollowBezier(std::int64_t p) {
  // The four side methods differ in the type number they hand to SideCurves and in the method name
  // they give to CatchAll, so a failure is reported under the side that was being drawn.
  CatchAll::run(method("DrawSideHollowBezier"),
                [&] { storeShapes(SectionShapes::SideCurves(frameOf(cnvMainXS_), KD(), p, 0, developer())); });
}
void winCrossX::DrawSideStraight(std::int64_t p) {
  CatchAll::run(method("DrawSideStraight"),
                [&] { storeShapes(SectionShapes::SideCurves(frameOf(cnvMainXS_), KD(), p, 1, developer())); });
}
void winCrossX::DrawSideBezier(std::int64_t p) {
  CatchAll::run(method("DrawSideBezier"),
                [&] { storeShapes(SectionShapes::SideCurves(frameOf(cnvMainXS_), KD(), p, 2, developer())); });
}
void winCrossX::DrawSideSponson(std::int64_t p) {
  CatchAll::run(method("DrawSideSponson"),
                [&] { storeShapes(SectionShapes::SideCurves(frameOf(cnvMainXS_), KD(), p, 3, developer())); });
}

void winCrossX::CreateSponsonBezier(std::int64_t p) {
  CatchAll::run(method("CreateSponsonBezier"), [&] {
    storeShapes(SectionShapes::SponsonBezierCurves(frameOf(cnvMainXS_), KD(), p, developer()));
  });
}

std::shared_ptr<FigureShape> winCrossX::CreateHexShape(std::int64_t p, std::int64_t mode) {
  // Null is the result if building the figure fails, and callers must test for it.
  return CatchAll::run(method("CreateHexShape"), std::shared_ptr<FigureShape>(), [&] {
    if (cbShowHex_->checkState() != Qt::Checked) {
      SysLog::write(QStringLiteral("2025 § 07/13/25 0629 ¢ • ") + timeStamp() +
                    QStringLiteral(" • CreateHexShape aborted because of checkbox."));
      return std::make_shared<FigureShape>();
    }
    return SectionShapes::HexShape(frameOf(cnvMainXS_), KD(), p, mode);
  });
}

void winCrossX::CreateInternalStruts(std::int64_t p) {
  CatchAll::run(method("CreateInternalStruts"), [&] {
    const auto lines = SectionShapes::ReferenceLines(frameOf(cnvMainXS_), KD(), p);
    // Without reference lines the water band is left out as well.
    if (lines.empty()) return;
    for (const auto& [name, shape] : lines) {
      // The band is stored ahead of the waterline that borders it.
      if (name == QLatin1String("WaterlineHorizontal")) WaterXS();
      cnvMainXS_->dObject2D->Set(name, shape);
    }
    // Covers a list without that waterline; when the band is already there, this call does
    // nothing.
    WaterXS();
  });
}

void winCrossX::WaterXS() {
  CatchAll::run(method("WaterXS"), [&] {
    // An existing band is kept and not recomputed, which makes repeated calls cheap. After a
    // change of the mapping, the old entry has to be removed before a new band can be made.
    if (cnvMainXS_->dObject2D->HasKey(QStringLiteral("Water"))) return;
    cnvMainXS_->dObject2D->Set(QStringLiteral("Water"), SectionShapes::WaterRect(frameOf(cnvMainXS_)));
  });
}

void winCrossX::CreateUnderwater(std::int64_t p) {
  CatchAll::run(method("CreateUnderwater"), [&] {
    // The underwater outline is kept in UWXS, not in this window, so it is set up, filled for
    // station p and then drawn, in that order.
    UWXS::Initialize_acUWA(KD(), false);
    UWXS::Fill_acUWA(KD(), p);
    SectionDrawing::DrawUW(*cnvMainXS_, p, 0);
  });
}

void winCrossX::EmptyUnderwater() {
  CatchAll::run(method("EmptyUnderwater"), [&] {
    // This list also takes the body-plan shapes that DrawMultiPosition adds, so emptying it
    // removes those too.
    cnvMainXS_->g2D_Draw->RemoveAll();
    cnvMainXS_->dObject2D->Remove(QStringLiteral("RightSide"));
  });
}

void winCrossX::EmptyDrawing() {
  CatchAll::run(method("EmptyDrawing"), [&] {
    // Removed, not kept as empty entries: the canvas has nothing to skip.
    for (const QString& name : SectionShapes::StationEntryNames()) cnvMainXS_->dObject2D->Remove(name);
    // Goes further than the named station entries: the underwater shapes and the curve list are
    // emptied as well. Nothing is painted here, so the caller has to draw again.
    EmptyUnderwater();
    cnvMainXS_->dGO2D_CurveShape->RemoveAll();
  });
}

void winCrossX::DrawFigureShape(std::int64_t p) {
  CatchAll::run(method("DrawFigureShape"), [&] {
    cnvMainXS_->dObject2D->Set(QStringLiteral("Outline"),
                               SectionShapes::CrossSectionFilled(frameOf(cnvMainXS_), KD(), p, developer()));
    cnvMainXS_->PaintFire(true);
  });
}

// ---------------------------------------------------------------- body plan

void winCrossX::rgBowStern_SelectionChanged(int) {
  CatchAll::run(control("rgBowStern", "SelectionChanged"), [&] { DrawMultiPosition(); });
}

void winCrossX::DrawMultiPosition() {
  CatchAll::run(method("DrawMultiPosition"), [&] {
    // Read from memory at each drawing, so StepInterval must store a new interval before it calls
    // this method.
    const std::int64_t interval = CD::dctStateMemory.value(kInterval, 100);
    // The single section and the body plan use the same canvas, so the old content goes first,
    // whichever it was.
    cnvMainXS_->ClearAllVectorDrawings();
    const bool hexagons = cbShowHex_->checkState() == Qt::Checked;
    // The ids are 0 for "Clear", 1 for "Bow", 2 for "Stern" and 3 for "Both". Zero stops after the
    // clearing; the others go on to BodyPlanShapes unchanged.
    const int choice = rgBowStern_->checkedId();
    if (choice == 0) {
      cnvMainXS_->PaintFire(true);
      return;
    }
    WaterXS();
    // The shapes go into the g2D_Draw list and not under names, as a body plan holds the same
    // kinds of shape for several stations and equal names would replace one another.
    for (const Object2DPtr& shape :
         SectionShapes::BodyPlanShapes(frameOf(cnvMainXS_), KD(), interval, choice, hexagons, developer()))
      cnvMainXS_->g2D_Draw->AddObject(shape);
    cnvMainXS_->PaintFire(true);
  });
}

void winCrossX::cbShowHex_ValueChanged() {
  CatchAll::run(control("cbShowHex", "ValueChanged"), [&] {
    // A body plan was built with the former state of the box, so it is taken off by going back to
    // "Clear".
    rgBowStern_->button(0)->setChecked(true);
    cnvMainXS_->g2D_Draw->RemoveAll();
    cnvMainXS_->PaintFire(true);
  });
}

void winCrossX::ShowIntervalLabels(std::int64_t interval) {
  // The interval uses the same two formats as the station, so the texts beside both pairs of
  // arrows read alike.
  labInterval_->setText(CrossXStation::CentimetreText(interval));
  labIntrvImperial_->setText(UnitDisplay::FeetInch(interval));
}

void winCrossX::StepInterval(bool up, Qt::KeyboardModifiers m) {
  const std::int64_t was = CD::dctStateMemory.value(kInterval, 100);
  const bool shift = Faces::isShift(m);
  // Shift is passed on to choose the size of the step; the limits of the interval are left to
  // CrossXStation.
  const std::int64_t now = up ? CrossXStation::IntervalUp(was, shift) : CrossXStation::IntervalDown(was, shift);
  ShowIntervalLabels(now);
  // An unchanged interval, as at the end of its range, needs neither storing nor a redraw.
  if (now == was) return;
  // Stored before the redraw, because DrawMultiPosition takes the interval from memory.
  CD::dctStateMemory.set(kInterval, now);
  // Under "Clear" there is no body plan to redraw, and the section on show
  // stays.
  if (rgBowStern_->checkedId() != 0) DrawMultiPosition();
}

void winCrossX::udInterval_UpPressed(Qt::KeyboardModifiers m) {
  CatchAll::run(control("udInterval", "UpPressed"), [&] { StepInterval(true, m); });
}

void winCrossX::udInterval_DownPressed(Qt::KeyboardModifiers m) {
  CatchAll::run(control("udInterval", "DownPressed"), [&] { StepInterval(false, m); });
}
