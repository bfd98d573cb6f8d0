/*
 * Builds the window that shows the kayak from the side and turns presses on its controls into
 * changes of the design. CreateControls makes and wires the widgets, and values are filled in as
 * the controls and the canvas report that they have opened. A press runs a handler inside
 * CatchAll, which marks userMadeChange, hides the station read-out, hands the pressed value to a
 * ProfileStage rule, reads everything back through ShowDesign and redraws the hull end concerned.
 * Deck nodes take another path: placedDeckNode_ holds them as placed, apDeckNode is derived from
 * it and the seam heights, and WriteBack stores them when the stage is left.
 */
#include "stages/profile/winProfile.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>

#include "canvas/FadeSteps.h"
#include "canvas/cnIsotropic.h"
#include "controls/ClickLabel.h"
#include "controls/UpDownArrows.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccPositionInfo.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "design/KayakInfo.h"
#include "help/Help.h"
#include "help/labAsk.h"
#include "hull/Hy.h"
#include "hull/ProfileDeckEdit.h"
#include "hull/ProfileStage.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/FileTools.h"
#include "util/UnitDisplay.h"

namespace {

const QString kWin = QStringLiteral("winProfile");

// Names a control and its event for CatchAll::run. Both texts are read as Latin-1, so they must be
// plain control and event names, not translated text.
Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}

// Takes a packed 0xRRGGBB value and makes it opaque: 0x0433FF becomes red 4, green 51, blue 255
// with alpha 255.
QColor qcolor(std::uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

void boldLabel(QLabel* l, bool small, Qt::Alignment align) {
  QFont f = l->font();
  f.setBold(true);
  if (small) f.setPointSizeF(f.pointSizeF() * 0.85);
  l->setFont(f);
  // The caller gives the horizontal part alone; vertical centring is added here for each label.
  l->setAlignment(align | Qt::AlignVCenter);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
}

}  // namespace

winProfile::winProfile(QWidget* parent)
    : StageWindowBase(kWin, QStringLiteral("Deck & Hull Profile"), StageIds::DeckHullProfile, false, parent) {
  setWindowTitle(QStringLiteral("Deck Hull Profile"));
  SetUpStageFrame(QSize());
  CreateControls();
  // Comes after CreateControls because the board and its event filter must exist for the resize to
  // reach layout_.
  resize(kDesignWidth, kDesignHeight);
}

winProfile::~winProfile() = default;

DesignDict& winProfile::KD() const { return design().KD; }

void winProfile::CreateControls() {
  board_ = new QWidget(this);
  // The layout's size is the least content under the menu bar.
  board_->setMinimumSize(kDesignWidth, kDesignHeight);
  setCentralWidget(board_);
  // The filter sees the board's resize events and has layout_ place the widgets again; without it
  // they would keep their design positions.
  board_->installEventFilter(this);
  using A = AnchoredLayout::Anchor;
  // The rectangles are in pixels of the 1280 by 768 design size, and layout_ keeps them with their
  // anchors so that apply can work from them at another board size.
  auto place = [&](QWidget* w, const char* name, QRect r, A a) { layout_.place(board_, w, name, r, a); };

  // The delete-dot group: a frame with its four members inside it.
  rectDotDelete_ = new QFrame;
  place(rectDotDelete_, "rectDotDelete", {800, 560, 150, 85}, A::BottomRight);
  rectDotDelete_->setFrameShape(QFrame::Box);
  rectDotDelete_->setStyleSheet(QStringLiteral("QFrame#rectDotDelete { border: 1px solid #FF2600; "
                                               "background-color: rgba(255, 38, 0, 26); }"));
  // These widgets become children of the frame instead of entries in layout_, so they travel with
  // it. Rectangles are still written in window coordinates and shifted by the frame's origin:
  // (820, 620) becomes (20, 60) inside the frame. If the frame's rectangle in place changes, the
  // two numbers in the shift must change with it.
  auto inFrame = [&](QWidget* w, const char* name, QRect windowRect) {
    w->setParent(rectDotDelete_);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(windowRect.translated(-800, -560));
  };
  pbDeleteSelected_ = new QPushButton(QStringLiteral("Delete Selected"));
  inFrame(pbDeleteSelected_, "pbDeleteSelected", {820, 620, 100, 17});
  // Nothing is selected when the window is built, which is also what labSelectedDot_ says at
  // first.
  pbDeleteSelected_->setEnabled(false);
  connect(pbDeleteSelected_, &QPushButton::clicked, this, &winProfile::pbDeleteSelected_Pressed);
  labSelectDot_ = new labAsk;
  labSelectDot_->setText(QStringLiteral("Delete Deck Dot"));
  inFrame(labSelectDot_, "labSelectDot", {815, 560, 120, 20});
  boldLabel(labSelectDot_, false, Qt::AlignHCenter);
  labSelectDot_->ID = 324;
  labSelectDot_->enterColor = qcolor(0x0433FF);
  labSelectDot_->exitColor = Qt::black;
  labSelectDot_->requireModifierKey = 0;
  labSelectedDot_ = new ClickLabel;
  labSelectedDot_->setText(QStringLiteral("No Selected Dot"));
  inFrame(labSelectedDot_, "labSelectedDot", {810, 590, 100, 20});
  boldLabel(labSelectedDot_, true, Qt::AlignRight);
  labSelectedDot_->setToolTip(QStringLiteral("Click on UpDown arrows to show / change the selected dot"));
  // The handler runs on the label's MouseUp signal, so it acts on the release although it is
  // called MouseDown.
  connect(labSelectedDot_, &ClickLabel::MouseUp, this, &winProfile::labSelectedDot_MouseDown);
  udDeleteSelect_ = new UpDownArrows;
  inFrame(udDeleteSelect_, "udDeleteSelect", {920, 590, 13, 23});
  connect(udDeleteSelect_, &UpDownArrows::DownPressed, this, &winProfile::udDeleteSelect_DownPressed);
  connect(udDeleteSelect_, &UpDownArrows::UpPressed, this, &winProfile::udDeleteSelect_UpPressed);

  puChoseWindow_ = MakeStageChooser(QStringLiteral("Profile"), OtherStageRows(StageIds::DeckHullProfile), board_);
  place(puChoseWindow_, "puChoseWindow", {1140, 705, 120, 20}, A::BottomRight);
  pbQuit_ = new QPushButton(QStringLiteral("Quit"));
  place(pbQuit_, "pbQuit", {1180, 730, 80, 20}, A::BottomRight);
  connect(pbQuit_, &QPushButton::clicked, this, &winProfile::pbQuit_Pressed);
  pbQuit_->hide();

  cnvProfile_ = new cnIsotropic;
  place(cnvProfile_, "cnvProfile", {20, 20, 1240, 524}, A::All);
  cnvProfile_->setFocusPolicy(Qt::NoFocus);
  // The canvas's mouse events reach the cnvProfile_Mouse methods through eventFilter, not through
  // signals.
  cnvProfile_->installEventFilter(this);
  // The canvas is set up when it reports that it has opened, not here, so code that touches its
  // shapes checks canvasReady_ or runs from presses made later.
  connect(cnvProfile_, &cnIsotropic::Open_Instance, this,
          [this] { CatchAll::run(control("cnvProfile", "Open_Instance"), [&] { SetUp_cnvProfile(); }); });

  tiFade_ = new QTimer(this);
  tiFade_->setObjectName(QStringLiteral("tiFade"));
  tiFade_->setInterval(kFadeMs);
  connect(tiFade_, &QTimer::timeout, this, &winProfile::tiFade_Action);
  // Ticks every 3000 ms from construction on, before the stage has opened, until WriteBack stops
  // it.
  tiFade_->start();

  // The pointer is taken by reference, so one call fills the member, places the control and ties
  // its NeedRedraw to the given handler. The member must be set here before the Open_Instance loop
  // further down uses it.
  auto valueControl = [&](ccTitleAskIntUpDown*& c, const char* name, QRect r, A a, void (winProfile::*changed)()) {
    c = new ccTitleAskIntUpDown;
    place(c, name, r, a);
    connect(c, &ccTitleAskIntUpDown::NeedRedraw, this, changed);
  };
  valueControl(ccStartFlat_, "ccStartFlat", {287, 620, 150, 50}, A::BottomLeft, &winProfile::ccStartFlat_NeedRedraw);
  valueControl(ccEndFlat_, "ccEndFlat", {963, 620, 150, 50}, A::BottomRight, &winProfile::ccEndFlat_NeedRedraw);
  valueControl(ccDraft_, "ccDraft", {476, 560, 150, 50}, A::BottomLeft, &winProfile::ccDraft_NeedRedraw);

  pbTest_ = new QPushButton(QStringLiteral("Test"));
  place(pbTest_, "pbTest", {820, 737, 80, 20}, A::BottomRight);
  connect(pbTest_, &QPushButton::clicked, this, &winProfile::pbTest_Pressed);
  pbTest_->hide();

  // The read-outs stand in one row, 210 pixels apart: lefts of 80, 290 and 500 with a width of 200
  // leave gaps of 10.
  auto readout = [&](QLabel*& l, const char* name, int left) {
    l = new QLabel;
    place(l, name, {left, 5, 200, 20}, A::TopLeft);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
  };
  readout(labValueX_, "labValueX", 80);
  readout(labValueY_, "labValueY", 290);
  readout(labXY_, "labXY", 500);

  valueControl(ccBowSeamHt_, "ccBowSeamHt", {287, 560, 150, 50}, A::BottomLeft, &winProfile::ccBowSeamHt_NeedRedraw);
  valueControl(ccSternSeamHt_, "ccSternSeamHt", {963, 560, 150, 50}, A::BottomRight,
               &winProfile::ccSternSeamHt_NeedRedraw);

  cc2ValBow_ = new ccTwoValues;
  place(cc2ValBow_, "cc2ValBow", {132, 560, 135, 120}, A::BottomLeft);
  connect(cc2ValBow_, &ccGaugeColumns::NeedRedraw, this, &winProfile::cc2ValBow_NeedRedraw);
  cc2ValStern_ = new ccTwoValues;
  place(cc2ValStern_, "cc2ValStern", {1125, 560, 135, 120}, A::BottomRight);
  connect(cc2ValStern_, &ccGaugeColumns::NeedRedraw, this, &winProfile::cc2ValStern_NeedRedraw);

  pbHelpProfileOverview_ = new QPushButton(QStringLiteral("?"));
  place(pbHelpProfileOverview_, "pbHelpProfileOverview", {0, 555, 25, 22}, A::BottomLeft);
  pbHelpProfileOverview_->setFocusPolicy(Qt::NoFocus);
  pbHelpProfileOverview_->setToolTip(QStringLiteral("Profile"));
  connect(pbHelpProfileOverview_, &QPushButton::clicked, this, &winProfile::pbHelpProfileOverview_Pressed);

  ccPos_ = new ccPositionInfo;
  place(ccPos_, "ccPos", {476, 620, 170, 135}, A::BottomLeft);
  connect(ccPos_, &ccPositionInfo::Update_Position, this, &winProfile::ccPos_Update_Position);
  rectPos_ = new ClickLabel;
  place(rectPos_, "rectPos", {465, 640, 9, 100}, A::BottomLeft);
  rectPos_->setStyleSheet(QStringLiteral("background-color: #941100; border: 3px solid #FFFFFF;"));
  rectPos_->setCursor(Qt::PointingHandCursor);
  connect(rectPos_, &ClickLabel::MouseUp, this, &winProfile::rectPos_MouseUp);

  lbDeckPts_ = new QTreeWidget;
  place(lbDeckPts_, "lbDeckPts", {658, 580, 130, 173}, A::BottomRight);
  lbDeckPts_->setColumnCount(2);
  lbDeckPts_->setHeaderLabels({QStringLiteral("Position"), QStringLiteral("Height")});
  lbDeckPts_->setColumnWidth(0, 70);
  lbDeckPts_->setColumnWidth(1, 50);
  // The columns keep their 70 and 50 pixels, together 120 of the list's 130, and cannot be dragged
  // wider by the user.
  lbDeckPts_->header()->setSectionResizeMode(QHeaderView::Fixed);
  lbDeckPts_->setRootIsDecorated(false);
  lbDeckPts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbDeckPts_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The rows are for reading only: the selected dot is the one the Delete
  // group names, and a row highlighted or framed by a press would name
  // another. So no row can be selected, and the list takes no focus.
  lbDeckPts_->setSelectionMode(QAbstractItemView::NoSelection);
  lbDeckPts_->setFocusPolicy(Qt::NoFocus);
  lbDeckPts_->setToolTip(QStringLiteral("Position of the Deck Dots that determine the deck profile"));
  labDeckPtList_ = new QLabel(QStringLiteral("Deck Point List"));
  place(labDeckPtList_, "labDeckPtList", {658, 560, 120, 17}, A::BottomRight);
  boldLabel(labDeckPtList_, true, Qt::AlignHCenter);

  valueControl(ccLeave_, "ccLeave", {963, 680, 150, 50}, A::BottomRight, &winProfile::ccLeave_NeedRedraw);
  valueControl(ccEnter_, "ccEnter", {287, 680, 150, 50}, A::BottomLeft, &winProfile::ccEnter_NeedRedraw);

  // Every value control and gauge takes its values when it opens.
  for (ccTitleAskIntUpDown* c : {ccStartFlat_, ccEndFlat_, ccDraft_, ccBowSeamHt_, ccSternSeamHt_, ccLeave_, ccEnter_})
    connect(c, &ccTitleAskIntUpDown::Open_Instance, this, [this, c] {
      CatchAll::run(Where::controlEvent(kWin, c->objectName(), QStringLiteral("Open_Instance")),
                    [&] { OpenValueControls(); });
    });
  for (ccTwoValues* c : {cc2ValBow_, cc2ValStern_})
    connect(c, &ccGaugeColumns::Open_Instance, this, [this, c] {
      CatchAll::run(Where::controlEvent(kWin, c->objectName(), QStringLiteral("Open_Instance")), [&] {
        // One handler serves both gauges, and the captured pointer tells which one opened.
        const bool bow = c == cc2ValBow_;
        const DesignDict& kd = KD();
        c->helpID = bow ? 312 : 332;
        const auto r = ProfileStage::kHullProfileShape;
        // Column A holds HP_B for the bow and HP_MS for the stern, column B holds HP_MB and HP_S.
        // ShowDesign and HullShapeChanged rely on the same order, so a swap here alone would write
        // each value under the other's key.
        c->iMaxA = r.max, c->iMinA = r.min, c->iA = kd.int64(bow ? "HP_B" : "HP_MS");
        c->iMaxB = r.max, c->iMinB = r.min, c->iB = kd.int64(bow ? "HP_MB" : "HP_S");
        for (const char* n : {"labMaxA", "labMaxB"}) c->label(n)->setText(QString::number(r.max));
        for (const char* n : {"labMinA", "labMinB"}) c->label(n)->setText(QString::number(r.min));
        // The updates come after the range and the values are set, since they take no arguments
        // and have just the gauge's own fields to work from.
        c->UpdateUI_A();
        c->UpdateUI_B();
        // Disc and bar of a column share its colour; the bow's first column
        // keeps the gauge's own.
        const auto paint = [c](const char* oval, const char* bar, std::uint32_t rgb) {
          c->shape(oval)->setFillColor(qcolor(rgb));
          c->shape(bar)->setFillColor(qcolor(rgb));
        };
        if (!bow) paint("ovalA", "rectA1", 0x0080FF);
        paint("ovalB", "rectB1", bow ? 0x00FFFF : 0xFF8000);
      });
    });
}

// One set-up for all seven value controls: each is set from the design the
// first time any of them opens, so none reads a key another has not yet had.
void winProfile::OpenValueControls() {
  struct Face {
    ccTitleAskIntUpDown* c;
    const char* title;
    std::int64_t help;
  };
  const Face faces[] = {
      {ccStartFlat_, "Flat: Start (cm)", 336},
      {ccEndFlat_, "Flat: End (cm)", 340},
      {ccDraft_, "Draft (cm)", 320},
      {ccBowSeamHt_, "Bow Seam Height", 316},
      {ccSternSeamHt_, "Stern Seam Height", 328},
      {ccEnter_, "Enter", 344},
      {ccLeave_, "Leave", 348},
  };
  bool first = false;
  for (const Face& f : faces) {
    // Each of the seven controls calls this when it opens. The first call marks and fills them
    // all, so the later calls skip every row, leave first false and do not write the values again.
    if (f.c->property("opened").toBool()) continue;
    f.c->setProperty("opened", true);
    f.c->labTitle()->setText(QString::fromUtf8(f.title));
    f.c->labTitle()->ID = f.help;
    // Values are held in millimetres, so a jump of 10 is one of the centimetres the flat and draft
    // titles name, and 50 is five.
    f.c->jump = 10;
    f.c->jumpShift = 50;
    f.c->jumpOption = 1;
    first = true;
  }
  // The stored value is shown as it stands; the first press brings it
  // into the control's range.
  if (first) ShowValueControls();
}

// The table is built anew at each call because the limits for the flat's two ends, Enter and Leave
// depend on the design as it stands. Draft and both seam heights have fixed ranges. Keeping a
// result across an edit would leave stale limits on the arrows.
std::vector<winProfile::ValueControl> winProfile::ValueControls() const {
  const DesignDict& kd = KD();
  return {
      {ccStartFlat_, "HullStartFlat", ProfileStage::FlatStartLimits(kd)},
      {ccEndFlat_, "HullEndFlat", ProfileStage::FlatEndLimits(kd)},
      {ccDraft_, "Draft", ProfileStage::kDraft},
      {ccBowSeamHt_, "SeamHtBow", ProfileStage::kSeamHeight},
      {ccSternSeamHt_, "SeamHtStern", ProfileStage::kSeamHeight},
      {ccEnter_, "Enter", ProfileStage::EnterLimits(kd)},
      {ccLeave_, "Leave", ProfileStage::LeaveLimits(kd)},
  };
}

void winProfile::ShowValueControls() {
  for (const ValueControl& v : ValueControls()) {
    // Limits and value are set together, as one press can move the limits of other controls. The
    // stored value is not clamped here, so it may lie outside them until a press.
    v.c->minValue = v.limits.min;
    v.c->maxValue = v.limits.max;
    showValue(v.c, KD().int64(QString::fromLatin1(v.key)));
  }
}

// Writes the controls' fields directly and changes no design key. Since it overwrites valNow, iA
// and iB, a handler must apply the pressed value before calling it.
void winProfile::ShowDesign() {
  const DesignDict& kd = KD();
  ShowValueControls();
  ShowTwoValues(*cc2ValBow_, kd.int64("HP_B"), kd.int64("HP_MB"));
  ShowTwoValues(*cc2ValStern_, kd.int64("HP_MS"), kd.int64("HP_S"));
  if (!canvasReady_) return;  // the canvas's opening places its markers
  cnIsotropic& c = *cnvProfile_;
  const qint64 xs = c.xPixelFromX(kd.dbl("HullStartFlat")), xe = c.xPixelFromX(kd.dbl("HullEndFlat"));
  // Draft is stored as a positive depth while the canvas's y runs upwards, hence the minus: a
  // draft of 100 puts the flat bottom at y = -100, below the waterline at 0.
  const qint64 yb = c.yPixelFromY(-kd.dbl("Draft"));
  c.VerticalMarker(QStringLiteral("StartFlat"), xs, yb, 20, true, 100.0, Color(0xFF0000), 1.0);
  c.VerticalMarker(QStringLiteral("EndFlat"), xe, yb, 20, true, 100.0, Color(0xFF0000), 1.0);
  // The squares at the ends of the flat are moved in place, each found by name; one that is not on
  // the canvas is skipped.
  for (const auto& [name, x] : {std::pair{"StartFlatSqu", xs}, std::pair{"EndFlatSqu", xe}})
    if (auto sq = c.dObject2D->Value(QString::fromLatin1(name))) {
      sq->X = double(x);
      sq->Y = double(yb);
    }
  // The cast gives null when the shape is absent or is no CurveShape, and the line is then left
  // alone. Both ends take the same yb, so the flat stays level.
  if (auto flat = std::dynamic_pointer_cast<CurveShape>(c.dObject2D->Value(QStringLiteral("FlatBottom")))) {
    flat->X = double(xs), flat->X2 = double(xe);
    flat->Y = double(yb), flat->Y2 = double(yb);
  }
  WaterlineMarker("Enter", Color(0x008040));
  WaterlineMarker("Leave", Color(0xFF8000));
}

void winProfile::showValue(ccTitleAskIntUpDown* c, std::int64_t v) {
  // The value and the unit go into the control first, because showMetric and showUnit take no
  // arguments and are asked for the texts right after.
  c->valNow = v;
  c->unitChoice = UnitDisplay::whichImperial;
  c->labMetric()->setText(c->showMetric());
  c->labUnit()->setText(c->showUnit());
}

bool winProfile::eventFilter(QObject* watched, QEvent* event) {
  // The board's resize is not swallowed: after the layout is applied the event goes on to the base
  // class.
  if (watched == board_ && event->type() == QEvent::Resize) layout_.apply(board_->size());
  const QEvent::Type t = event->type();
  if (watched == cnvProfile_ &&
      (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
    auto* m = static_cast<QMouseEvent*>(event);
    switch (t) {
      case QEvent::MouseButtonPress:
        // Other buttons fall through to the base class and leave pressAt_, moved_ and a running
        // gesture as they are.
        if (m->button() != Qt::LeftButton) break;
        pressAt_ = m->position().toPoint();
        moved_ = false;
        // The left press is consumed whether or not it grabbed a dot. When it grabbed none,
        // gestureActive_ is false and the following moves and release go to the base class.
        gestureActive_ = cnvProfile_MouseDown(pressAt_.x(), pressAt_.y());
        return true;
      case QEvent::MouseMove:
        if (!gestureActive_) break;
        // Once set, moved_ stays set until the next left press. After a press at (100, 50), a move
        // event at the same pixel drags nothing; one at (101, 50) starts the drag, and a return to
        // (100, 50) is still passed on, so the dot can be brought back to where it was.
        if (m->position().toPoint() != pressAt_) moved_ = true;
        if (moved_) cnvProfile_MouseDrag(qint64(m->position().x()), qint64(m->position().y()));
        return true;
      case QEvent::MouseButtonRelease:
        if (!gestureActive_ || m->button() != Qt::LeftButton) break;
        // Cleared before the release is handled, so an event that arrives while cnvProfile_MouseUp
        // runs finds no gesture to continue.
        gestureActive_ = false;
        cnvProfile_MouseUp(qint64(m->position().x()), qint64(m->position().y()));
        return true;
      default:
        break;
    }
  }
  return StageWindowBase::eventFilter(watched, event);
}

void winProfile::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    setWindowTitle(StageTitle());
    // While this stays false WriteBack leaves the design untouched, so looking at the stage
    // without a change stores nothing.
    userMadeChange = false;
    // An item the menu does not have comes back null and is skipped.
    for (const char* item : {"FileNew", "FileOpen", "FileSave"})
      if (QAction* a = MenuItem(QString::fromLatin1(item))) a->setEnabled(false);
    cnvProfile_->PaintFire(true);
    FillDeckPtsListbox();
  });
}

void winProfile::Resized() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Resized")), [&] {
    if (!canvasReady_) return;  // the canvas's opening draws the first picture
    // The layout goes first so that the canvas has its new size when it is set up again. The old
    // drawings hold pixel positions for the former size, so they are cleared and redrawn, not
    // moved.
    layout_.apply(board_->size());
    cnvProfile_->ClearAllVectorDrawings();
    SetUp_cnvProfile();
    cnvProfile_->PaintFire(true);
  });
}

// ---- closing ----

void winProfile::WriteBack() {
  // Stands before the check for changes, so the timer also stops when nothing was edited.
  tiFade_->stop();
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Closing")), [&] {
    if (!userMadeChange) return;
    // Unedited nodes leave the stored text as it is, also a text the nodes
    // could not hold (an odd count, points at or past the stern).
    const QString deck = deckEdited_ ? DeckNodesSave() : KD().text(QStringLiteral("DeckPts"));
    // The deck as the designer left it: what the write-back and the leave's
    // check change beyond it is named when the stage is left.
    if (deckEdited_) broughtAlong()->SetDesignerDeck(ProfileDeckEdit::DeckNodesText(placedDeckNode_));
    // Takes either the window's deck text or the stored one, and works on the design directly. The
    // message that follows is shown after the deck has been written and does not ask for a choice.
    const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(KD(), deck, true);
    if (r.deckWasBelowSeam) DialogService::instance().message(ProfileStage::PeculiarDeckMessage(), QString());
    // A snapshot is asked for when the write-back refilled something; userMadeChange alone does
    // not cause one.
    if (r.anythingRefilled) WantSnapshot();
  });
}

// ---- value controls ----

void winProfile::FlatChanged(bool start) {
  userMadeChange = true;
  KillPositionInfo();
  DesignDict& kd = KD();
  ccTitleAskIntUpDown* c = start ? ccStartFlat_ : ccEndFlat_;
  if (start)
    ProfileStage::ApplyFlatStart(kd, c->valNow, broughtAlong());
  else
    ProfileStage::ApplyFlatEnd(kd, c->valNow, broughtAlong());
  // The rule above may hold the flat short of the pressed value, so the control is set back from
  // the design. It must come after the rule, as it overwrites c->valNow.
  ShowDesign();
  // The start of the flat belongs to the bow end, since x counts from the bow tip; its end belongs
  // to the stern.
  drawHullEnd(start, 100.0, Color(0x000000), 1.0, 25);
  cnvProfile_->PaintFire(true);
}

void winProfile::ccStartFlat_NeedRedraw() {
  CatchAll::run(control("ccStartFlat", "NeedRedraw"), [&] { FlatChanged(true); });
}
void winProfile::ccEndFlat_NeedRedraw() {
  CatchAll::run(control("ccEndFlat", "NeedRedraw"), [&] { FlatChanged(false); });
}

void winProfile::ccDraft_NeedRedraw() {
  CatchAll::run(control("ccDraft", "NeedRedraw"), [&] {
    userMadeChange = true;
    KillPositionInfo();
    ProfileStage::ApplyDraft(KD(), ccDraft_->valNow, broughtAlong());
    // The flat bottom as it stood fades out under the one the design now holds.
    if (auto flat = std::dynamic_pointer_cast<CurveShape>(cnvProfile_->dObject2D->Value(QStringLiteral("FlatBottom")))) {
      // The ghost is a separate shape with copied values. ShowDesign moves the "FlatBottom" shape
      // in place, so putting the same pointer in the fade group would move the ghost too. It must
      // be taken before ShowDesign for the same reason.
      auto ghost = std::make_shared<CurveShape>();
      ghost->BorderColor = flat->BorderColor;
      ghost->BorderWidth = flat->BorderWidth;
      ghost->Order = flat->Order;
      ghost->X = flat->X, ghost->Y = flat->Y, ghost->X2 = flat->X2, ghost->Y2 = flat->Y2;
      ghost->BorderOpacity = 60.0;
      cnvProfile_->g2D_FadeShapes->AddObject(ghost);
    }
    ShowDesign();
    // The draft sets the depth of the whole flat bottom, so both ends are drawn again, unlike
    // after a change to one end.
    drawHullEnd(false, 100.0, Color(0x000000), 1.0, 25);
    drawHullEnd(true, 100.0, Color(0x000000), 1.0, 25);
    cnvProfile_->PaintFire(true);
  });
}

void winProfile::SeamHeightChanged(bool bow) {
  userMadeChange = true;
  KillPositionInfo();
  // A reference into the design, so the seam heights read further down are those the rule stored,
  // not the pressed value.
  DesignDict& kd = KD();
  ccTitleAskIntUpDown* c = bow ? ccBowSeamHt_ : ccSternSeamHt_;
  ProfileStage::ApplySeamHeight(kd, bow, c->valNow, broughtAlong());
  // A seam at either end bounds the waterline's end there, and through it
  // the flat: the controls and markers of all of them show the design.
  ShowDesign();
  ProfileStage::FillSeamCurves(kd);
  // The fading copy has to be taken while the deck curve still shows the old nodes, so it comes
  // before FollowSeams and RebuildDeckCurve.
  CloneDeckProfileToFade(60.0, Color(0xA0A0A0));
  FollowSeams();
  // Set for a seam press too, because the end nodes may have moved with it; without it the closing
  // would keep the stored "DeckPts" and lose that.
  deckEdited_ = true;
  RebuildDeckCurve();
  DrawMobileDots();
  // The end nodes moved with the seam: the selected dot keeps its ring, and
  // the list shows the heights the dots are drawn at.
  if (ProfileDeckEdit::IsMovable(dotBeingEdited, std::int64_t(apDeckNode.size()))) LookOfDot(dotBeingEdited, true);
  FillDeckPtsListbox();
  // A fresh group drops the former seam line; drawing into the old group would leave one line per
  // press. The new line runs from the bow seam at x = 0 to the stern seam at x = Length.
  cnvProfile_->g2D_StraightLines = std::make_shared<Group2D>();
  cnvProfile_->DrawStraightLine(0.0, kd.dbl("SeamHtBow"), kd.dbl("Length"), kd.dbl("SeamHtStern"), 50.0,
                                Color(0x008040), 1.0);
  DrawSideSeam(100.0, Color(0x000000), 1.0, 25);
  drawHullEnd(bow, 100.0, Color(0x000000), 1.0, 25);
  cnvProfile_->PaintFire(true);
}

void winProfile::FollowSeams() {
  // Works from placedDeckNode_ and overwrites apDeckNode as a whole. A deck edit made in
  // apDeckNode alone would therefore vanish at the next seam press; it has to be made in
  // placedDeckNode_ as well, at the same index.
  const DesignDict& kd = KD();
  apDeckNode = ProfileDeckEdit::FollowSeams(placedDeckNode_, kd.dbl("SeamHtBow"), foundSeamBow_,
                                            kd.dbl("SeamHtStern"), foundSeamStern_);
}

void winProfile::ccBowSeamHt_NeedRedraw() {
  CatchAll::run(control("ccBowSeamHt", "NeedRedraw"), [&] { SeamHeightChanged(true); });
}
void winProfile::ccSternSeamHt_NeedRedraw() {
  CatchAll::run(control("ccSternSeamHt", "NeedRedraw"), [&] { SeamHeightChanged(false); });
}

void winProfile::WaterlineMarker(const char* name, Color fill) {
  // The name serves twice, as the design key for x and as the name of the drawn square, so the two
  // must stay alike. The y is 0 because the hull meets the water there.
  const qint64 x = cnvProfile_->xPixelFromX(KD().dbl(QString::fromLatin1(name)));
  CreateBorderlessRect(QString::fromLatin1(name), x, cnvProfile_->yPixelFromY(0.0), 5.0, 5.0, fill, 70.0);
}

void winProfile::ccEnter_NeedRedraw() {
  CatchAll::run(control("ccEnter", "NeedRedraw"), [&] {
    userMadeChange = true;
    // The station read-out shows the hull as it was; the waterline's end
    // reshapes it there, so it goes as at every other value's press.
    KillPositionInfo();
    ProfileStage::ApplyEnter(KD(), ccEnter_->valNow, broughtAlong());
    ShowDesign();
    // Enter shapes the bow end, so true is passed; Leave passes false for the stern.
    drawHullEnd(true, 100.0, Color(0x000000), 1.0, 25);
    cnvProfile_->PaintFire(true);
  });
}

void winProfile::ccLeave_NeedRedraw() {
  CatchAll::run(control("ccLeave", "NeedRedraw"), [&] {
    userMadeChange = true;
    // The station read-out shows the hull as it was; the waterline's end
    // reshapes it there, so it goes as at every other value's press.
    KillPositionInfo();
    ProfileStage::ApplyLeave(KD(), ccLeave_->valNow, broughtAlong());
    ShowDesign();
    drawHullEnd(false, 100.0, Color(0x000000), 1.0, 25);
    cnvProfile_->PaintFire(true);
  });
}

void winProfile::HullShapeChanged(bool bow) {
  userMadeChange = true;
  KillPositionInfo();
  DesignDict& kd = KD();
  const ccTwoValues* c = bow ? cc2ValBow_ : cc2ValStern_;
  // Both columns are applied at every press, whichever one was changed, and are read before
  // ShowDesign writes the design's values back into them.
  ProfileStage::ApplyHullShapes(kd, bow, c->iA, c->iB, broughtAlong());
  ShowDesign();
  drawHullEnd(bow, 100.0, Color(0x000000), 1.0, 25);
  cnvProfile_->PaintFire(true);
}

void winProfile::cc2ValBow_NeedRedraw() {
  CatchAll::run(control("cc2ValBow", "NeedRedraw"), [&] { HullShapeChanged(true); });
}
void winProfile::cc2ValStern_NeedRedraw() {
  CatchAll::run(control("cc2ValStern", "NeedRedraw"), [&] { HullShapeChanged(false); });
}

// ---- position line ----

void winProfile::PositionDisplay(double opacity) {
  CatchAll::run(Where::windowMethod(kWin, QStringLiteral("PositionDisplay")), [&] {
    // Holds the opacity within 0 to 100: 130 becomes 100 and -5 becomes 0.
    opacity = std::min(100.0, std::max(0.0, opacity));
    // The group is emptied first so that one position line stands on the canvas instead of a trail
    // of earlier stations.
    cnvProfile_->ClearGroup2D(cnIsotropic::enGroup2D_Property::VerticalLines);
    positionLineOpacity = opacity;
    // The station comes from the shared state memory, not from ccPos_, so "PositionMM" must hold
    // the new station before this runs.
    const std::int64_t station = CD::dctStateMemory.value(QStringLiteral("PositionMM"));
    cnvProfile_->DrawVerticalLine(double(station), Color(0x941100), positionLineOpacity, 3.0);
    cnvProfile_->PaintFire(true);
  });
}

void winProfile::KillPositionInfo() {
  // Hides the read-out and its bar; the drawn line and positionLineOpacity are not changed here.
  ccPos_->setVisible(false);
  rectPos_->setVisible(false);
}

// Moving the station shows the hull at another place; it edits nothing, so
// the closing has nothing to write back for it.
void winProfile::ccPos_Update_Position() {
  CatchAll::run(control("ccPos", "Update_Position"), [&] { PositionDisplay(100.0); });
}

void winProfile::rectPos_MouseUp() {
  // The station is unchanged; the click draws its line again at full opacity.
  CatchAll::run(control("rectPos", "MouseUp"), [&] { PositionDisplay(100.0); });
}

// ---- buttons ----

void winProfile::pbHelpProfileOverview_Pressed() {
  CatchAll::run(control("pbHelpProfileOverview", "Pressed"), [&] { Help::ShowHelp(304); });
}

void winProfile::pbQuit_Pressed() { RequestQuit(); }

// Developer export: the keel line at fine steps over both ends and coarse
// steps along the flat (fixed stations, 130 samples).
void winProfile::pbTest_Pressed() {
  CatchAll::run(control("pbTest", "Pressed"), [&] {
    const DesignDict& kd = KD();
    std::vector<Point> samples;
    auto run = [&](int first, int step, int last) {
      // The last station is included only when a step lands on it. Each sample pairs x with the
      // keel height there, both in millimetres.
      for (int x = first; x <= last; x += step) samples.push_back({double(x), Hy::Y_HullProfileFromX(kd, double(x))});
    };
    // Gives 71 samples from 0 to 700.
    run(0, 10, 700);
    // Gives 19 samples; from 900 in steps of 200 the last one is 4500, as 4700 would pass 4600.
    run(900, 200, 4600);
    // Gives 40 samples from 4610 to 5000, which makes 71 + 19 + 40 = 130. The stations do not
    // follow the design's "Length".
    run(4610, 10, 5000);
    FileTools::ArrayPointFolderDesktop(samples, QStringLiteral("PlatyQ"), 4, QStringLiteral("Desktop"),
                                       QStringLiteral("PelmExport"), true);
  });
}
