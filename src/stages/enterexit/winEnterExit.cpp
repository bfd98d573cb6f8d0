/*
 * Builds the start window from code and runs its controls, from beginning a design to saving,
 * reverting and quitting it. The constructor creates the controls first, then runs their opening
 * methods, which set captions and visibility, and last Event_Opening, which adjusts the display
 * when a design has already been begun. The handlers share the design from design(), the start
 * state and active name in CD, and short-lived MsgCtr keys that pass messages to and from the name
 * dialogs. Practising, naming, renaming, opening and continuing lead on to the CurveArea stage,
 * while saving and reverting stay here and refresh the display. Handler bodies run inside
 * CatchAll::run with a Where that says which control and event they belong to.
 */
#include "stages/enterexit/winEnterExit.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QStandardPaths>

#include "design/AutoSnapshot.h"
#include "design/DesignFile.h"
#include "design/DesignNameRules.h"
#include "design/FileTypes.h"
#include "design/KayakInfo.h"
#include "design/OldEditionReports.h"
#include "design/widgets/winNameDialog.h"
#include "help/Help.h"
#include "help/labAsk.h"
#include "help/labInfo.h"
#include "hull/DesignOpening.h"
#include "hull/Hy.h"
#include "util/AppGlobals.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/MsgCtr.h"
#include "util/RtrnBoolean.h"
#include "util/RtrnDateString.h"
#include "util/SysLog.h"

namespace {

// The window part of the Where records, and the name handed to StageWindowBase.
const QString kWin = QStringLiteral("winEnterExit");
const QString kStage = QStringLiteral("Enter / Exit");
// Shown in labChanges_ both by ShowChangesText and by _FileQuit_Action just before it asks its
// question.
const QString kChangesText = QStringLiteral("There have been changes since the design was last saved.");
const QString kUnsavedQuestion =
    QStringLiteral("There are unsaved changes which will be lost if you quit. Do you really want to Quit?");

// Takes plain character literals so that the handlers can name a control and event briefly. The
// names are read as Latin-1, so keep them ASCII.
Where at(const char* control, const char* event) {
  return Where::controlEvent(kWin, QString::fromLatin1(control), QString::fromLatin1(event));
}

void say(const QString& text) { DialogService::instance().message(text, QString()); }

// Changes a copy of the widget's palette and sets it back, so the other colour roles keep their
// values. Without a colour group, setColor covers the active, inactive and disabled states alike.
void setTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// The area is the frame's parent and deletes it; the pointer returned is for reference only. For a
// VLine, x and w describe the box around the line, not its thickness.
QFrame* separator(QWidget* area, const char* name, QFrame::Shape shape, int x, int y, int w, int h) {
  auto* f = new QFrame(area);
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameShape(shape);
  f->setFrameShadow(QFrame::Sunken);
  f->setGeometry(x, y, w, h);
  return f;
}

}  // namespace

// Fills labComment_, which has a fixed box 230 wide and 450 high. That box starts at y 100 and
// ends at 550, exactly where the version label begins, so a longer note has no room to grow.
QString winEnterExit::ReleaseNote() {
  return QStringLiteral(
             "This is an alpha release rather than a beta because some functionality present in QuendrelM2 is still "
             "missing from QuendrelZ4 — mainly features for analysis and visualization. These capabilities will be "
             "added gradually to bring QuendrelZ4 up to parity with QuendrelM2, but that will take time.") +
         QStringLiteral("\n\n") +
         QStringLiteral(
             "In its current form, QuendrelZ4 includes all the essential functions needed to design a boat, though as "
             "an alpha version, some bugs are no doubt present. If you find one, please e-mail a detailed description "
             "of it to bugs@quendrel.org or support@quendrel.org.") +
         QStringLiteral("\n\n") +
         QStringLiteral(
             "Since the program is under active development, this is also an excellent time to suggest new features "
             "or improvements.  I read and consider all feedback.");
}

// The order here matters: the opening methods dereference the control pointers, so CreateControls
// must come first. Event_Opening comes last because its VisibilityControls call may override what
// the single openings decided, for instance by showing Practice again.
winEnterExit::winEnterExit(QWidget* parent) : StageWindowBase(kWin, kStage, StageIds::EnterExit, false, parent) {
  // A title bar with minimise and maximise boxes and no close box; the size
  // is fixed.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setWindowTitle(kStage);
  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("EnterExitArea"));
  area->setFixedSize(kWidth, kHeight);
  setCentralWidget(area);
  CreateControls(area);
  adjustSize();
  // The hint follows from the fixed 1280 by 768 central area, so the window is locked to the size
  // its content needs.
  setFixedSize(sizeHint());

  // The controls' own openings, then the window's.
  pbQuit_Opening();
  pbGlobal_Opening();
  pbCloseAll_Opening();
  puChoseWindow_Opening();
  pbTest1_Opening();
  pbJSON_SaveDesktop_Opening();
  pbPractice_Opening();
  pbOpen_Opening();
  cbDeveloper_Opening();
  MarkOpened();  // the start window opens while it is built
  Event_Opening();
}

// Each helper takes the member pointer by reference and fills it, with the area as the parent that
// owns the widget. Creation order is also the default tab order, so moving a block changes how the
// Tab key travels.
void winEnterExit::CreateControls(QWidget* area) {
  const QColor heading(122, 129, 255);
  const QColor infoBlue(1, 25, 147);
  // Visibility set here is only noted for a child of a window not yet shown; the button appears
  // together with its parent. Several of these values are replaced by the opening methods before
  // that happens.
  auto button = [&](QPushButton*& b, const char* name, const QString& caption, int x, int y, int w, int h,
                    bool visible) {
    b = new QPushButton(caption, area);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    b->setVisible(visible);
  };
  // Vertical centring is added to whatever alignment is passed. A label that should start at the
  // top must set its alignment again afterwards, as labComment_ does.
  auto label = [&](QLabel*& l, const char* name, const QString& text, const QColor& color, int x, int y, int w, int h,
                   bool bold, Qt::Alignment align) {
    l = new QLabel(text, area);
    l->setObjectName(QString::fromLatin1(name));
    setTextColor(l, color);
    l->setGeometry(x, y, w, h);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(align | Qt::AlignVCenter);
  };
  // Marks are 20 wide and placed directly left of their button: x 790 plus 20 gives 810, where the
  // save and revert buttons start, and 530 plus 20 gives 550 for Open. Move a button and its mark
  // together.
  auto info = [&](labInfo*& l, const char* name, qint64 id, int x, int y, bool visible) {
    l = new labInfo(area);
    l->setObjectName(QString::fromLatin1(name));
    setTextColor(l, infoBlue);
    l->setGeometry(x, y, 20, 20);
    l->setAlignment(Qt::AlignCenter);
    labInfo::ShowInfoMark(l);
    l->ID = id;
    l->setVisible(visible);
  };
  // The text starts in the same black that is set as exitColor, so the label looks alike before
  // and after the first visit of the mouse.
  auto ask = [&](labAsk*& l, const char* name, const QString& text, qint64 id, int x, int y, int w, int h) {
    l = new labAsk(text, area);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    l->ID = id;
    l->enterColor = QColor(4, 51, 255);
    l->exitColor = Qt::black;
    l->setTextColor(Qt::black);
    l->turnBold = false;
    l->requireModifierKey = labAsk::Plain;
  };

  button(pbQuit_, "pbQuit", QStringLiteral("Quit"), 1180, 730, 80, 20, true);
  connect(pbQuit_, &QPushButton::clicked, this, [this] { pbQuit_Pressed(); });
  button(pbGlobal_, "pbGlobal", QStringLiteral("Global Message"), 306, 728, 140, 20, false);
  connect(pbGlobal_, &QPushButton::clicked, this, [this] { pbGlobal_Pressed(); });
  button(pbCloseAll_, "pbCloseAll", QStringLiteral("Close All But Me"), 48, 728, 140, 20, false);
  connect(pbCloseAll_, &QPushButton::clicked, this, [this] { pbCloseAll_Pressed(); });

  puChoseWindow_ = new QComboBox(area);
  puChoseWindow_->setObjectName(QStringLiteral("puChoseWindow"));
  // Row 0 stands for this window itself; puChoseWindow_Opening appends the rows for the other
  // stages below it.
  puChoseWindow_->addItem(QStringLiteral("EnterExit"));
  puChoseWindow_->setCurrentIndex(0);
  puChoseWindow_->setGeometry(1140, 705, 120, 20);
  // activated: a user's choice only, never the window setting its rows.
  connect(puChoseWindow_, &QComboBox::activated, this, [this](int row) { puChoseWindow_SelectionChanged(row); });

  button(pbTest1_, "pbTest1", QStringLiteral("Test1"), 797, 730, 80, 20, false);
  connect(pbTest1_, &QPushButton::clicked, this, [this] { pbTest1_Pressed(); });

  label(labNew_, "labNew", QStringLiteral("New"), heading, 362, 20, 100, 20, true, Qt::AlignLeft);
  ask(labName_, "labName", QStringLiteral("Name"), 104, 270, 50, 35, 20);
  labName_->setGeometry(270, 50, 35, 20);
  {
    QFont f = labName_->font();
    f.setBold(true);
    // Two points smaller than the default, but never under 6: 13 becomes 11, while 7 would give 5
    // and becomes 6. A font sized in pixels reports a point size of -1 and so ends at 6 as well.
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 2.0));
    labName_->setFont(f);
    labName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  label(labNameEntry_, "labNameEntry", QStringLiteral("Provide Name"), QColor(169, 169, 169), 310, 50, 190, 20, false,
        Qt::AlignLeft);
  labNameEntry_->setToolTip(QStringLiteral("Click here to enter or change name"));
  labNameEntry_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so the window watches the label's mouse events itself in
  // eventFilter.
  labNameEntry_->installEventFilter(this);
  label(labOpen_, "labOpen", QStringLiteral("Open"), heading, 550, 20, 80, 20, true, Qt::AlignHCenter);
  label(labSave_, "labSave", QStringLiteral("Save"), heading, 804, 20, 160, 20, true, Qt::AlignHCenter);

  // Created hidden; besides its own opening, the developer box and VisibilityControls decide on
  // it.
  button(pbJSON_SaveDesktop_, "pbJSON_SaveDesktop", QStringLiteral("Save To Desktop: For debugging"), 508, 728, 220, 20,
         false);
  connect(pbJSON_SaveDesktop_, &QPushButton::clicked, this, [this] { pbJSON_SaveDesktop_Pressed(); });
  label(labTutor_, "labTutor", QStringLiteral("Tutor Kayak"), heading, 44, 20, 149, 20, true, Qt::AlignHCenter);
  button(pbPractice_, "pbPractice", QStringLiteral("Practice"), 48, 52, 149, 20, true);
  connect(pbPractice_, &QPushButton::clicked, this, [this] { pbPractice_Pressed(); });

  Separator1_ = separator(area, "Separator1", QFrame::VLine, 250, 20, 10, 300);
  Separator2_ = separator(area, "Separator2", QFrame::VLine, 500, 20, 10, 300);
  Separator3_ = separator(area, "Separator3", QFrame::VLine, 750, 20, 10, 300);

  button(pbSaveDefaultLocation_, "pbSaveDefaultLocation", QStringLiteral("Save to Default Location"), 810, 50, 160, 20,
         false);
  connect(pbSaveDefaultLocation_, &QPushButton::clicked, this, [this] { pbSaveDefaultLocation_Pressed(); });
  button(pbSave_, "pbSave", QStringLiteral("Save…"), 810, 90, 160, 20, false);
  pbSave_->setToolTip(QStringLiteral("Save to whereever you specify"));
  connect(pbSave_, &QPushButton::clicked, this, [this] { pbSave_Pressed(); });
  button(pbOpen_, "pbOpen", QStringLiteral("Open…"), 550, 50, 80, 20, true);
  connect(pbOpen_, &QPushButton::clicked, this, [this] { pbOpen_Pressed(); });
  button(pbRevert_, "pbRevert", QStringLiteral("Revert To Last State"), 810, 270, 160, 20, false);
  pbRevert_->setToolTip(
      QStringLiteral("Design has been changed. Click here if you want to abandon these changes and go back to work."));
  connect(pbRevert_, &QPushButton::clicked, this, [this] { pbRevert_Pressed(); });

  cbDeveloper_ = new QCheckBox(QStringLiteral("Developer"), area);
  cbDeveloper_->setObjectName(QStringLiteral("cbDeveloper"));
  cbDeveloper_->setGeometry(900, 730, 100, 20);
  cbDeveloper_->setChecked(false);
  cbDeveloper_->setVisible(false);
  // Unlike the combo box's activated signal, stateChanged also fires when code changes the box.
  // Connecting after the initial setChecked keeps the handler, which rewrites the title, out of
  // the construction.
  connect(cbDeveloper_, &QCheckBox::stateChanged, this, [this] { cbDeveloper_ValueChanged(); });

  button(pbHelpWelcomeOverview_, "pbHelpWelcomeOverview", QStringLiteral("?"), 0, 0, 25, 22, true);
  // Keeps the keyboard focus away from this button, both on a click and when tabbing through the
  // window.
  pbHelpWelcomeOverview_->setFocusPolicy(Qt::NoFocus);
  connect(pbHelpWelcomeOverview_, &QPushButton::clicked, this, [this] { pbHelpWelcomeOverview_Pressed(); });

  info(labInfoSaveDefault_, "labInfoSaveDefault", 108, 790, 50, false);
  button(pbJustContinue_, "pbJustContinue", QStringLiteral("Just Continue Working"), 750, 450, 250, 20, false);
  pbJustContinue_->setToolTip(QStringLiteral("Just continue working on current design."));
  connect(pbJustContinue_, &QPushButton::clicked, this, [this] { pbJustContinue_Pressed(); });
  button(pbRename_, "pbRename", QStringLiteral("Rename"), 825, 350, 100, 20, false);
  connect(pbRename_, &QPushButton::clicked, this, [this] { pbRename_Pressed(); });
  info(labInfoSave_, "labInfoSave", 112, 790, 90, false);
  info(labInfoRevert_, "labInfoRevert", 116, 790, 270, false);
  info(labInfoOpen_, "labInfoOpen", 106, 530, 50, true);
  Separator4_ = separator(area, "Separator4", QFrame::VLine, 1000, 20, 10, 300);

  // The text given here is a placeholder: Event_Opening calls ShowChangesText during construction,
  // which replaces it with the changes text or clears it.
  label(labChanges_, "labChanges", QStringLiteral("No Changes"), QColor(148, 82, 0), 772, 220, 216, 41, false,
        Qt::AlignHCenter);
  labChanges_->setWordWrap(true);
  label(labAlphaBeta_, "labAlphaBeta", QStringLiteral("Alpha"), heading, 1030, 20, 230, 80, true, Qt::AlignHCenter);
  label(labReleaseDate_, "labReleaseDate", QStringLiteral("Version: 06/12/26"), heading, 1030, 550, 230, 130, true,
        Qt::AlignHCenter);
  labReleaseDate_->setWordWrap(true);
  for (QLabel* big : {labAlphaBeta_, labReleaseDate_}) {
    // 40 points as the layout's own points, which are pixels here: at the
    // screen's larger point the version would not fit its 230-wide column.
    QFont f(QStringLiteral("Georgia"));
    f.setPixelSize(40);
    f.setBold(true);
    big->setFont(f);
  }
  label(labComment_, "labComment", ReleaseNote(), Qt::black, 1030, 100, 230, 450, false, Qt::AlignLeft);
  labComment_->setWordWrap(true);
  // Undoes the vertical centring that the label helper adds, so the note begins at the top of its
  // box.
  labComment_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SeparatorHoriz_ = separator(area, "SeparatorHoriz", QFrame::HLine, 20, 310, 985, 20);

  // This button and the label above it are visible whatever the state of the design, since
  // examining an older file works on a chosen path and not on the open design.
  button(pbExamineQD_Old_, "pbExamineQD_Old", QStringLiteral("Examine Old Quendrel"), 48, 673, 161, 20, true);
  pbExamineQD_Old_->setToolTip(QStringLiteral("Create a text file containing the values from an old Quendrel design."));
  connect(pbExamineQD_Old_, &QPushButton::clicked, this, [this] { pbExamineQD_Old_Pressed(); });
  ask(labQuendrelOld_, "labQuendrelOld", QStringLiteral("Old Quendrel Files"), 118, 48, 641, 161, 20);
  labQuendrelOld_->setAlignment(Qt::AlignCenter);
}

// Makes the name label act like a button: a press is swallowed and the release opens the name
// dialog. Events of other widgets, and the label's remaining events, go on to the base class.
bool winEnterExit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == labNameEntry_) {
    if (event->type() == QEvent::MouseButtonPress) return true;  // take the click, so the release follows
    if (event->type() == QEvent::MouseButtonRelease) {
      labNameEntry_MouseUp();
      return true;
    }
  }
  return StageWindowBase::eventFilter(watched, event);
}

// ---------------------------------------------------------------- openings

void winEnterExit::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    // A first title from the active name. VisibilityControls replaces it with one from the
    // design's own Name, except for a reserved name, where it returns early and this title stays.
    setWindowTitle(CD::activeName + QStringLiteral(": ") + kStage);
    // With no design begun, the visibility set by CreateControls and the opening methods stands as
    // it is.
    if (CD::startState != CD::StartStateNone) {
      AutoSnapshot::SaveSnapshot(design(), 1);
      VisibilityControls();
      puChoseWindow_->setEnabled(true);
    } else {
      // A choice in this list goes straight to SwitchTo without loading a design, unlike
      // MenuSwitch, which loads the tutor design first. The list therefore stays disabled until a
      // design has been begun.
      puChoseWindow_->setEnabled(false);
    }
    ShowChangesText();
  });
}

// Sets the text only, not the label's visibility. Call it after a step that may change whether
// there is something to revert; VisibilityControls does not do it.
void winEnterExit::ShowChangesText() {
  labChanges_->setText(design().IsMeaningfulRevertingPossible() ? kChangesText : QString());
}

void winEnterExit::showEvent(QShowEvent* event) {
  StageWindowBase::showEvent(event);
  // Set after the base class has handled the event and not cleared again. Resized uses it to let
  // the sizing done during construction pass in silence.
  shown_ = true;
}

// Only reports: a late resize gives a beep and log lines, but the size is not put back.
void winEnterExit::Resized() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Resized")), [&] {
    // The window has a fixed size: a resize after it was shown is unexpected.
    if (!shown_) return;
    SysLog::write(QStringLiteral("2025 § 02/17/25 0001 ¢"));
    QApplication::beep();
    SysLog::write(RtrnDateString::rsAlphaTime(12, false) + QStringLiteral(" • winEnterExit was resized"));
  });
}

void winEnterExit::WriteBack() {
  // Clears the flag that _FileQuit_Action sets after a Yes, so that answer does not last beyond
  // this window's closing.
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Closing")), [&] { CD::pleaseQuit = false; });
}

// CreateControls makes the button visible and this hides it again, which leaves _FileQuit_Action,
// with its question about unsaved changes, as the way to quit from this window.
void winEnterExit::pbQuit_Opening() {
  CatchAll::run(at("pbQuit", "Opening"), [&] { pbQuit_->setVisible(false); });
}

// The buttons start hidden whatever the developer flag says; cbDeveloper_ValueChanged is what
// reveals them. The name is passed separately so that the Where names the button being handled and
// not this shared helper.
void winEnterExit::hideDeveloperButton(QPushButton* b, const QString& name) {
  CatchAll::run(Where::controlEvent(kWin, name, QStringLiteral("Opening")), [&] {
    b->setVisible(false);
    if (!AppGlobals::instance().bDeveloper) b->setVisible(false);
  });
}

void winEnterExit::pbGlobal_Opening() { hideDeveloperButton(pbGlobal_, QStringLiteral("pbGlobal")); }
void winEnterExit::pbCloseAll_Opening() { hideDeveloperButton(pbCloseAll_, QStringLiteral("pbCloseAll")); }
void winEnterExit::pbTest1_Opening() { hideDeveloperButton(pbTest1_, QStringLiteral("pbTest1")); }
void winEnterExit::pbJSON_SaveDesktop_Opening() {
  hideDeveloperButton(pbJSON_SaveDesktop_, QStringLiteral("pbJSON_SaveDesktop"));
}

void winEnterExit::puChoseWindow_Opening() {
  CatchAll::run(at("puChoseWindow", "Opening"), [&] {
    // Appending rows does not emit activated, so filling the list cannot start a stage switch.
    for (const auto& [text, stage] : OtherStageRows(StageIds::EnterExit)) puChoseWindow_->addItem(text);
  });
}

// The caption follows the design's name, ignoring case: no name yet gives Practice, the tutor
// design gives Resume, and a name of the user's own hides the button. VisibilityControls may
// change the visibility later but leaves this caption alone.
void winEnterExit::pbPractice_Opening() {
  CatchAll::run(at("pbPractice", "Opening"), [&] {
    const QString name = design().KD.text(QStringLiteral("Name"));
    if (name.isEmpty())
      say(QStringLiteral("Unexpected: pbPractice/Opening"));
    else if (name.compare(KayakInfo::kNoNameYet, Qt::CaseInsensitive) == 0)
      pbPractice_->setText(QStringLiteral("Practice"));
    else if (name.compare(KayakInfo::kTutorName, Qt::CaseInsensitive) == 0)
      pbPractice_->setText(QStringLiteral("Resume"));
    else
      pbPractice_->setVisible(false);
  });
}

void winEnterExit::pbOpen_Opening() {
  CatchAll::run(at("pbOpen", "Opening"), [&] {
    const QString name = design().KD.text(QStringLiteral("Name"));
    if (name.isEmpty()) {
      // A missing name is reported, yet Open stays available, so the user can still load a design.
      say(QStringLiteral("Unexpected: pbOpen: Opening"));
      pbOpen_->setVisible(true);
    } else {
      // Open is offered only while the design has no name yet; once it has one, opening a file
      // here would replace it.
      pbOpen_->setVisible(name.compare(KayakInfo::kNoNameYet, Qt::CaseInsensitive) == 0);
    }
  });
}

void winEnterExit::cbDeveloper_Opening() {
  // Developer mode is switched off each time this window is built, in step with the unchecked box.
  CatchAll::run(at("cbDeveloper", "Opening"), [&] { AppGlobals::instance().bDeveloper = false; });
}

// ---------------------------------------------------------------- state display

void winEnterExit::VisibilityControls() {
  CatchAll::run(Where::windowMethod(kWin, QStringLiteral("VisibilityControls")), [&] {
    // This test uses CD::activeName, while the caption and title further down read the design's
    // own Name, so the two must agree for a consistent display.
    if (DesignNameRules::IsReservedName(CD::activeName)) {
      for (QWidget* w : std::initializer_list<QWidget*>{pbPractice_, pbOpen_, labInfoOpen_}) w->setVisible(true);
      for (QWidget* w : std::initializer_list<QWidget*>{pbSaveDefaultLocation_, labInfoSaveDefault_, pbSave_, labInfoSave_,
                                                        pbRevert_, labInfoRevert_, pbJustContinue_, pbRename_,
                                                        pbJSON_SaveDesktop_})
        w->setVisible(false);
      labNameEntry_->setVisible(true);
      labName_->setVisible(true);
      // Leaves before WindowTitleSet, so for a reserved name the title remains what the caller had
      // set.
      return;
    }
    pbJustContinue_->setVisible(true);
    pbRename_->setVisible(true);
    if (design().IsMeaningfulRevertingPossible()) {
      // With unsaved changes, the controls that would replace the design are taken away. The user
      // saves, reverts, renames or continues first.
      for (QWidget* w : std::initializer_list<QWidget*>{pbPractice_, pbOpen_, labInfoOpen_}) w->setVisible(false);
      for (QWidget* w : std::initializer_list<QWidget*>{pbSaveDefaultLocation_, labInfoSaveDefault_, pbSave_, labInfoSave_,
                                                        pbRevert_, labInfoRevert_})
        w->setVisible(true);
      labNameEntry_->setVisible(false);
      labName_->setVisible(false);
      pbJustContinue_->setText(QStringLiteral("Just Continue"));
    } else {
      // Nothing to save or revert: of the controls handled here, only Continue and Rename remain.
      // Practice, Open and the name entry are withheld here too, because the design already has a
      // name.
      for (QWidget* w : std::initializer_list<QWidget*>{pbPractice_, pbOpen_, labInfoOpen_, labNameEntry_, labName_,
                                                        pbSaveDefaultLocation_, labInfoSaveDefault_, pbSave_, labInfoSave_,
                                                        pbRevert_, labInfoRevert_, labChanges_})
        w->setVisible(false);
      const QString name = design().KD.text(QStringLiteral("Name"));
      // Characters, not UTF-16 units: a name is ASCII, but one read from an
      // older file need not be.
      const QList<uint> chars = name.toUcs4();
      // Up to 18 characters the name is shown whole. The 19 characters of "Kayak number twenty"
      // give "Continue: Kayak number twent…". The explicit count of 18 matters, because the list
      // has no terminator at that point.
      if (chars.size() > 18)
        pbJustContinue_->setText(QStringLiteral("Continue: ") + QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), 18) +
                                QChar(0x2026));
      else
        pbJustContinue_->setText(QStringLiteral("Continue with ") + name);
    }
    WindowTitleSet(design().KD.text(QStringLiteral("Name")));
  });
}

// A name of "Heron" gives "Heron: Enter / Exit"; an empty name gives the stage alone, without a
// stray colon.
void winEnterExit::WindowTitleSet(const QString& name) {
  CatchAll::run(Where::windowMethod(kWin, QStringLiteral("WindowTitleSet")), [&] {
    setWindowTitle(name.isEmpty() ? kStage : name + QStringLiteral(": ") + kStage);
  });
}

// ---------------------------------------------------------------- beginning a design

void winEnterExit::LoadTutorDesign() { DesignOpening::Tutor(design()); }

void winEnterExit::pbPractice_Pressed() {
  CatchAll::run(at("pbPractice", "Pressed"), [&] {
    // No design has been begun, so nothing can be lost and the tutor design is loaded without a
    // question.
    if (CD::startState == CD::StartStateNone) {
      LoadTutorDesign();
      SwitchTo(StageIds::CurveArea);
      return;
    }
    const QString name = design().KD.text(QStringLiteral("Name"));
    // The tutor design is already open: go back to it without loading it again, which keeps the
    // work done on it so far.
    if (name.compare(KayakInfo::kTutorName, Qt::CaseInsensitive) == 0) {
      SwitchTo(StageIds::CurveArea);
      return;
    }
    // In another start state, with a name that is not the tutor's, the press does nothing.
    if (CD::startState == CD::StartStateNamed || CD::startState == CD::StartStateOpened) {
      // Replacing a design with unsaved changes is asked, never silent.
      if (design().IsMeaningfulRevertingPossible() &&
          !RtrnBoolean::rbYesNo(QStringLiteral("There are unsaved changes which will be lost if you practise on the "
                                               "tutor design. Do you really want to replace the design?"),
                                2, QStringLiteral("Yes or No")))
        return;
      LoadTutorDesign();
      SwitchTo(StageIds::CurveArea);
    }
  });
}

// Does not ask about unsaved changes. It relies on VisibilityControls, which hides this label
// while a named design has changes to revert.
void winEnterExit::labNameEntry_MouseUp() {
  CatchAll::run(at("labNameEntry", "MouseUp"), [&] {
    {
      // The inner braces destroy the dialog before its result is used and before the stage is
      // switched.
      winNameOKCancel dialog(design(), this);
      dialog.runModal();
    }
    // Cancelling is signalled through a MsgCtr key and not by the dialog's return. The key is
    // removed as soon as it has been read; left behind, it would make the next accepted name look
    // cancelled.
    if (MsgCtr::GetTrueFalse(QStringLiteral("ProvideNameCancel"))) {
      MsgCtr::DeleteSpecificKey(QStringLiteral("ProvideNameCancel"));
      return;
    }
    const QString newName = design().KD.text(QStringLiteral("Name"));
    setWindowTitle(newName + QStringLiteral(": ") + kStage);
    labNameEntry_->setText(CD::activeName);
    setTextColor(labNameEntry_, Qt::black);
    pbRename_->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{pbOpen_, labInfoOpen_, pbSaveDefaultLocation_, labInfoSaveDefault_,
                                                      pbSave_, labInfoSave_, pbJSON_SaveDesktop_, pbPractice_})
      w->setVisible(false);
    pbJustContinue_->setText(QStringLiteral("Just Continue"));
    pbJustContinue_->setVisible(false);
    // The name was copied before this call because NewNamed works on the same design the name was
    // read from.
    DesignOpening::NewNamed(design(), newName);
    // A newly named design has not been saved or read from a file.
    hasBeenSavedOnce = false;
    SwitchTo(StageIds::CurveArea);
  });
}

void winEnterExit::pbJustContinue_Pressed() {
  CatchAll::run(at("pbJustContinue", "Pressed"), [&] { SwitchTo(StageIds::CurveArea); });
}

// Renames the current design and moves on only when the new name was accepted; otherwise the
// window stays as it was.
void winEnterExit::pbRename_Pressed() {
  CatchAll::run(at("pbRename", "Pressed"), [&] {
    // Must be set before the dialog is created, so the dialog can find out that it was opened for
    // a rename.
    MsgCtr::SetTrueFalse(QStringLiteral("RenamePushed"), true);
    SysLog::write(QStringLiteral("2025 § 12/20/25 1706 ¢  START"));
    // Brings the active name in line with the design's own Name before the dialog starts from
    // them.
    CD::activeName = design().KD.text(QStringLiteral("Name"));
    bool renamed = false;
    {
      // Modal: while it is open nothing else can be started, and however it
      // closes, its answer removes "RenamePushed".
      winProvideName dialog(design(), this);
      dialog.runModal();
      // Read while the dialog still exists; it is destroyed at the closing brace.
      renamed = dialog.nameAccepted();
    }
    MsgCtr::DeleteSpecificKey(QStringLiteral("RenamePushed"));
    if (renamed) SwitchTo(StageIds::CurveArea);
  });
}

// ---------------------------------------------------------------- stage choice and menus

void winEnterExit::puChoseWindow_SelectionChanged(int row) {
  CatchAll::run(at("puChoseWindow", "SelectionChanged"), [&] {
    // The chosen row's text decides, not its place in the list.
    const QString text = puChoseWindow_->itemText(row);
    for (const auto& [rowText, stage] : OtherStageRows(StageIds::None))
      if (text == rowText) {
        SwitchTo(stage);
        return;
      }
  });
}

// Only items whose text begins with exactly "Design", in that case, are handled here; the rest go
// to the base class.
bool winEnterExit::MenuSwitch(const QString& item, std::int64_t stage) {
  // A Design item before any design was chosen practises on the tutor design.
  if (!item.startsWith(QLatin1String("Design"))) return StageWindowBase::MenuSwitch(item, stage);
  return CatchAll::run(Where::menuHandler(kWin, item), false, [&] {
    // The tutor design must be in place before the switch, so that the stage being entered has a
    // design to work on.
    if (CD::startState == CD::StartStateNone) LoadTutorDesign();
    SwitchTo(stage);
    return true;
  });
}

// Returns true even when the user answers No: the result says that the menu item was dealt with,
// not that the program is quitting.
bool winEnterExit::_FileQuit_Action() {
  return CatchAll::run(Where::menuHandler(kWin, QStringLiteral("FileQuit")), true, [&] {
    if (!design().IsMeaningfulRevertingPossible()) {
      RequestQuit();
      return true;
    }
    // Puts the reason on the window before the question, where it remains if the user answers No.
    labChanges_->setText(kChangesText);
    if (RtrnBoolean::rbYesNo(kUnsavedQuestion, 2, QStringLiteral("Yes or No"))) {
      // Set ahead of RequestQuit so that the user's consent is already recorded when the quit
      // begins.
      CD::pleaseQuit = true;
      RequestQuit();
    }
    return true;
  });
}

// Requests the quit directly, without the question that _FileQuit_Action asks.
void winEnterExit::pbQuit_Pressed() {
  CatchAll::run(at("pbQuit", "Pressed"), [&] {
    SysLog::write(QStringLiteral("2025 § 12/31/25 2040 ¢ • ") + RtrnDateString::rsAlphaTime(12, false) +
                  QStringLiteral(" • winEnterExit pbQuit"));
    RequestQuit();
  });
}

// ---------------------------------------------------------------- developer and help controls

void winEnterExit::pbGlobal_Pressed() {
  CatchAll::run(at("pbGlobal", "Pressed"), [&] { say(AppGlobals::instance().sGlobalMessage); });
}

void winEnterExit::pbCloseAll_Pressed() {
  // Without a host there are no other windows to reach, and the press does nothing.
  CatchAll::run(at("pbCloseAll", "Pressed"), [&] { if (StageHost* h = host()) h->CloseAllButForemost(1); });
}

void winEnterExit::pbTest1_Pressed() {
  // Builds its Where directly because the control is reported as "Test1", not under its object
  // name "pbTest1".
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("Test1"), QStringLiteral("Pressed")),
                [&] { Hy::DiskWidthHeightData(design().KD, 10); });
}

// Keeps three things in step with the box: the two global settings, the title and the four
// developer buttons. The title loses the design's name here until WindowTitleSet runs again.
void winEnterExit::cbDeveloper_ValueChanged() {
  CatchAll::run(at("cbDeveloper", "ValueChanged"), [&] {
    const bool on = cbDeveloper_->checkState() == Qt::Checked;
    AppGlobals::instance().bDeveloper = on;
    AppGlobals::instance().developMode = on ? 1 : 0;
    setWindowTitle(on ? QStringLiteral("EnterExit") + (host() ? host()->developmentStatus() : QString()) : QStringLiteral("EnterExit"));
    for (QPushButton* b : {pbTest1_, pbCloseAll_, pbGlobal_, pbJSON_SaveDesktop_}) b->setVisible(on);
  });
}

void winEnterExit::pbHelpWelcomeOverview_Pressed() {
  CatchAll::run(at("pbHelpWelcomeOverview", "Pressed"), [&] { Help::ShowHelp(101); });
}

// ---------------------------------------------------------------- saving

void winEnterExit::pbJSON_SaveDesktop_Pressed() {
  CatchAll::run(at("pbJSON_SaveDesktop", "Pressed"), [&] {
    if (design().JSON_SaveKD()) say(QStringLiteral("Saved design to Desktop"));
  });
}

// Works in two steps: first an offer to rename, then the save dialog. The answer to the offer is
// not checked, so closing it without a new name still leads to the save dialog.
void winEnterExit::pbSave_Pressed() {
  CatchAll::run(at("pbSave", "Pressed"), [&] {
    const QString name = design().KD.text(QStringLiteral("Name"));
    // Stored before the dialog is created, so that the text is there for it to show.
    MsgCtr::SetString(QStringLiteral("RenameInstruct"),
                      QStringLiteral("Do you intend to rename the boat currently named ") + name +
                          QStringLiteral("? If so, it is best to do it now rather than in the Save… Dialog itself."));
    {
      winProvideName dialog(design(), this);
      dialog.runModal();
    }
    // Emptied again, so this question does not turn up when the same dialog is opened by Rename.
    MsgCtr::SetString(QStringLiteral("RenameInstruct"), QString());
    // The active name is read only now, after the offer, so a rename made there is used for the
    // file.
    if (DesignFile::SaveWithDialog(design(), CD::activeName)) {
      // The controls below are set one by one on purpose. For a named design without changes,
      // VisibilityControls would hide Practice, Open and the name entry, which are shown here.
      hasBeenSavedOnce = true;
      // Saved: nothing to save or revert, and the roads to another design
      // (practice, a new name, open) are offered again.
      for (QWidget* w : std::initializer_list<QWidget*>{pbSaveDefaultLocation_, labInfoSaveDefault_, pbSave_,
                                                        labInfoSave_, pbRevert_, labInfoRevert_})
        w->setVisible(false);
      for (QWidget* w :
           std::initializer_list<QWidget*>{pbPractice_, labNameEntry_, labName_, pbOpen_, labInfoOpen_})
        w->setVisible(true);
    }
    // A rename in the offer shows in the title, saved or not.
    WindowTitleSet(design().KD.text(QStringLiteral("Name")));
    labChanges_->setText(QString());
  });
}

bool winEnterExit::DefaultLocationSave() {
  return CatchAll::run(Where::windowMethod(kWin, QStringLiteral("DefaultLocationSave")), false, [&] {
    // A design without a name has no file name to go by, so it is turned down before anything is
    // written and without a message.
    if (CD::activeName == KayakInfo::kNoNameYet) return false;
    const bool saved = DesignFile::SaveToDefaultLocation(design(), CD::activeName);
    if (saved)
      hasBeenSavedOnce = true;
    else
      say(QStringLiteral("The design was not saved: the file \"%1\" could not be written.")
              .arg(QDir::toNativeSeparators(DesignFile::DefaultLocationPath(CD::activeName))));
    // Runs after a failed write too: the display follows what the design reports about its
    // changes, not the result of this one save.
    VisibilityControls();
    return saved;
  });
}

void winEnterExit::pbSaveDefaultLocation_Pressed() {
  CatchAll::run(at("pbSaveDefaultLocation", "Pressed"), [&] {
    // The result is not needed here, since DefaultLocationSave has already told the user about a
    // failed write.
    DefaultLocationSave();
    ShowChangesText();
  });
}

// ---------------------------------------------------------------- opening and reverting

void winEnterExit::pbOpen_Pressed() {
  CatchAll::run(at("pbOpen", "Pressed"), [&] {
    // find gives a pointer that may be null, so it is tested before the text is read. A missing
    // name is reported and logged but does not stop the opening, as the chosen file brings its own
    // design.
    const KDValue* nameValue = design().KD.find(QStringLiteral("Name"));
    if (!nameValue || nameValue->toText().isEmpty()) {
      say(QStringLiteral("Unexpected: pbOpen: Pressed"));
      SysLog::write(QStringLiteral("Unexpected: pbOpen: Pressed with no current name."));
    }
    // The file types have to be set up before one of them is asked for its dialog filter.
    FileTypes::_InitFileTypes();
    const QString path = DialogService::instance().openFileName(QStringLiteral("Select a QuendrelZ4 design"),
                                                                DesignOpening::DialogFolder(),
                                                                FileTypeQuendrelZ4::QuendrelZ4()->DialogFilter());
    // An empty path means that the dialog was cancelled; the current design is left alone.
    if (path.isEmpty()) return;
    const AdoptOutcome outcome = DesignOpening::FromFile(design(), path);
    if (!outcome.adopted) {
      // A refusal may come without a text, in which case the window simply stays open.
      if (!outcome.refusal.isEmpty()) say(outcome.refusal);
      return;
    }
    // Notes about an adopted design are shown before the switch, while this window is still in
    // front.
    for (const QString& note : outcome.notes) say(note);
    // A design read from a file counts as saved, since a file of it exists.
    hasBeenSavedOnce = true;
    SwitchTo(StageIds::CurveArea);
  });
}

void winEnterExit::pbRevert_Pressed() {
  CatchAll::run(at("pbRevert", "Pressed"), [&] {
    // Needs both a stored revert point and a difference from it; otherwise the press has no
    // effect.
    if (design().revertJSON.isEmpty() || !design().IsThereChangeSinceRevert()) return;
    const AdoptOutcome outcome = DesignOpening::FromRevertPoint(design());
    if (!outcome.adopted) {
      if (!outcome.refusal.isEmpty()) say(outcome.refusal);
      return;
    }
    for (const QString& note : outcome.notes) say(note);
    // The window stays open after a revert, so the controls, the title and the changes text must
    // be brought up to date here. VisibilityControls also takes the title from the restored
    // design's Name.
    VisibilityControls();
    ShowChangesText();
  });
}

// ---------------------------------------------------------------- older editions

void winEnterExit::pbExamineQD_Old_Pressed() {
  // The control line names the button by its older name.
  Where where = Where::controlEvent(kWin, QStringLiteral("pbExamineQD_M2"), QStringLiteral("Pressed"));
  where.dotted = QStringLiteral("winEnterExit.pbExamineQD_Old_.Pressed");
  // Reads the chosen file for a report only: the open design is not passed on, and no stage switch
  // follows.
  CatchAll::run(where, [&] {
    FileTypes::_InitFileTypes();
    const QString path = DialogService::instance().openFileName(
        QStringLiteral("Select an older Quendrel design file"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        FileTypeQuendrelM2::QuendrelM2_Design()->DialogFilter());
    if (path.isEmpty()) return;
    // One stamp per press: the report's name and the message show the same.
    const QString message = OldEditionReports::Examine(path, RtrnDateString::AlphaDateTime(3));
    // An empty message means there is nothing to tell, so no dialog appears.
    if (!message.isEmpty()) say(message);
  });
}
