/*
 * Gives a stage window its title, menus, stage chooser, opening and closing, with the application
 * reached through StageHost::current(). The constructor has the host fill the menu bar and then
 * binds the items by name. Menu items and the chooser lead to SwitchTo, whose host call closes
 * this window. In closeEvent, isSwitching() tells such a close from a plain one: the first writes
 * back, checks the ties and takes a wanted snapshot, the second is refused and turned into a quit
 * request. With no host installed, menus stay unbound and switches do nothing.
 */
#include "stages/common/StageWindowBase.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "design/AutoSnapshot.h"
#include "design/KayakInfo.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/MsgCtr.h"
#include "util/RuntimeException.h"

StageWindowBase::StageWindowBase(const QString& windowName, const QString& stageTitle, std::int64_t stage,
                                 bool fixedTitle, QWidget* parent)
    : QMainWindow(parent), windowName_(windowName), stageTitle_(stageTitle), stage_(stage), fixedTitle_(fixedTitle) {
  setObjectName(windowName);
  setWindowTitle(StageTitle());
  // Filling comes before binding, because BindMenuItem looks for items that must already be in the
  // bar.
  if (StageHost* h = host()) h->PopulateMenuBar(menuBar());
  BindStageMenus();
}

// Call it while the window is being built: Qt hides a window whose flags are changed after it is
// shown. A size with a zero or negative side counts as empty and sets no minimum.
void StageWindowBase::SetUpStageFrame(QSize least) {
  if (!least.isEmpty()) setMinimumSize(least);
  setMaximumSize(3000, 2000);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  setWindowFlag(Qt::WindowFullscreenButtonHint, false);
}

void StageWindowBase::ResizeToBoard(QSize board) {
  int bar = 0;
  // A menu bar that the platform shows at the top of the screen takes no room.
  if (QMenuBar* mb = menuBar(); !mb->isNativeMenuBar()) {
    // The bar may wrap into more rows when narrow, so its height is asked for at the board's
    // width; a negative answer means no such rule, and the size hint serves instead. A 1280 x 768
    // board under a 24 pixel bar gives a window 792 high.
    bar = mb->heightForWidth(board.width());
    if (bar < 0) bar = mb->sizeHint().height();
  }
  resize(board.width(), board.height() + bar);
}

QString StageWindowBase::StageTitle() const {
  // With a design named "Swift", the cross-section window reads "Swift: Cross-Section".
  return fixedTitle_ ? stageTitle_ : CD::activeName + QStringLiteral(": ") + stageTitle_;
}

// Callers that may run without a host must test host() first, as LeaveWithTies does, or be ready
// for the exception.
KayakInfo& StageWindowBase::design() {
  StageHost* h = host();
  if (!h) throw NilObjectException(QStringLiteral("No open design"));
  return h->design();
}

void StageWindowBase::SwitchTo(std::int64_t stage) {
  if (StageHost* h = host()) h->WindowChange(stage);
}

void StageWindowBase::RequestQuit() {
  if (StageHost* h = host()) h->RequestQuit();
}

// Items are found by object name, at any depth below the menu bar; with duplicates the first one
// found is taken.
QAction* StageWindowBase::MenuItem(const QString& id) const {
  const auto actions = menuBar()->findChildren<QAction*>(id);
  return actions.isEmpty() ? nullptr : actions.first();
}

void StageWindowBase::BindMenu(const QString& id, std::function<bool()> handler) {
  if (StageHost* h = host()) h->BindMenuItem(menuBar(), id, std::move(handler));
}

bool StageWindowBase::MenuSwitch(const QString& item, std::int64_t stage) {
  return CatchAll::run(Where::menuHandler(windowName_, item), false, [&] {
    SwitchTo(stage);
    return true;
  });
}

void StageWindowBase::BindStageMenus() {
  // The three File items share EnterExit with DesignWelcome, so the stage number alone does not
  // tell them apart; the name's prefix does that in the loop below.
  static const std::pair<const char*, std::int64_t> switches[] = {
      {"DesignWelcome", StageIds::EnterExit},       {"DesignCurveAreas", StageIds::CurveArea}, {"DesignProfile", StageIds::DeckHullProfile},
      {"DesignSeamline", StageIds::Seamline},       {"DesignWaterline", StageIds::Waterline},  {"DesignCrossSection", StageIds::CrossX},
      {"DesignAngle", StageIds::Angle},             {"Visualize3D", StageIds::ThreeD},         {"VisualizeSlice", StageIds::Slice},
      {"FileNew", StageIds::EnterExit},             {"FileOpen", StageIds::EnterExit},         {"FileSave", StageIds::EnterExit}};
  for (const auto& [item, target] : switches) {
    const QString id = QString::fromLatin1(item);
    // The handlers outlive the loop, so they hold copies of the name and the stage. They call
    // MenuSwitch through this, so a derived window's override is used.
    const std::int64_t to = target;
    // The window's own stage: nothing to do.
    if (to == stage_ && id.startsWith(QLatin1String("Design")))
      BindMenu(id, [] { return false; });
    else
      BindMenu(id, [this, id, to] { return MenuSwitch(id, to); });
  }
  BindMenu(QStringLiteral("DesignPrior"), [this] {
    return CatchAll::run(Where::menuHandler(windowName_, QStringLiteral("DesignPrior")), false, [&] {
      if (StageHost* h = host()) h->WindowChangeToPrior();
      return true;
    });
  });
  BindMenu(QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
  // During construction the direct call below reaches this class's own Event_MenuBarSelected; a
  // derived override takes part only from the first opened menu on.
  for (QAction* top : menuBar()->actions())
    if (QMenu* m = top->menu()) connect(m, &QMenu::aboutToShow, this, [this] { Event_MenuBarSelected(); });
  // The same states before the menu bar is first selected, so that the
  // shortcuts of the disabled items do nothing either.
  Event_MenuBarSelected();
}

void StageWindowBase::Event_MenuBarSelected() {
  CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("MenuBarSelected")), [&] {
    for (const char* item : {"FileNew", "FileOpen", "FileSave"})
      if (QAction* a = MenuItem(QString::fromLatin1(item))) a->setEnabled(false);
    if (QAction* a = MenuItem(QStringLiteral("FileQuit"))) a->setEnabled(true);
  });
}

bool StageWindowBase::_FileQuit_Action() {
  return CatchAll::run(Where::menuHandler(windowName_, QStringLiteral("FileQuit")), false, [&] {
    StageHost* h = host();
    if (!h) return true;
    KayakInfo& k = h->design();
    const bool changed = k.IsThereChangeSinceRevert();
    // The tutor design's name is compared without regard to case, and its changes never hold up a
    // quit.
    if (changed && CD::activeName.compare(KayakInfo::kTutorName, Qt::CaseInsensitive) != 0) {
      h->WindowChange(StageIds::EnterExit);  // closes this window, with its write-back
      DialogService::instance().message(QStringLiteral("Decide how to handle unsaved changes."), QString());
    } else {
      h->RequestQuit();
    }
    return true;
  });
}

namespace {
const std::pair<const char*, std::int64_t> kChooserRows[] = {
    {"EnterExit", StageIds::EnterExit}, {"CurveArea", StageIds::CurveArea}, {"Profile", StageIds::DeckHullProfile},
    {"Seamline", StageIds::Seamline},   {"Waterline", StageIds::Waterline}, {"CrossX", StageIds::CrossX},
    {"Angle", StageIds::Angle}};
}  // namespace

// A stage outside the table, such as ThreeD, removes no row and gets the seven rows; CrossX gets
// the other six.
std::vector<std::pair<QString, std::int64_t>> StageWindowBase::OtherStageRows(std::int64_t own) {
  std::vector<std::pair<QString, std::int64_t>> rows;
  for (const auto& [text, stage] : kChooserRows)
    if (stage != own) rows.emplace_back(QString::fromLatin1(text), stage);
  return rows;
}

QString StageWindowBase::StageRowText(std::int64_t stage) {
  for (const auto& [text, s] : kChooserRows)
    if (s == stage) return QString::fromLatin1(text);
  return QString();
}

QComboBox* StageWindowBase::MakeStageChooser(const QString& ownRow,
                                             const std::vector<std::pair<QString, std::int64_t>>& rows,
                                             QWidget* parent) {
  auto* pu = new QComboBox(parent);
  pu->setObjectName(QStringLiteral("puChoseWindow"));
  // Each row carries its stage number as item data, so the order of rows is free. In the CrossX
  // chooser, row 3 is "Profile" and yields stage 2.
  pu->addItem(ownRow, QVariant::fromValue<qint64>(stage_));
  for (const auto& [text, target] : rows) pu->addItem(text, QVariant::fromValue<qint64>(target));
  pu->setCurrentIndex(0);
  // activated: only a user's choice switches, never a programmatic one.
  connect(pu, &QComboBox::activated, this, [this, pu](int index) {
    CatchAll::run(Where::controlEvent(windowName_, QStringLiteral("puChoseWindow"), QStringLiteral("SelectionChanged")),
                  [&] {
                    if (index <= 0) return;  // the window's own row does nothing
                    SwitchTo(pu->itemData(index).toLongLong());
                  });
  });
  return pu;
}

void StageWindowBase::closeEvent(QCloseEvent* event) {
  StageHost* h = host();
  if (h && !h->isSwitching()) {
    // The close box of the one stage window is a quit request; the quit
    // check decides, after this event has returned.
    event->ignore();
    // The lambda captures nothing, so it does not depend on this window still existing when the
    // timer fires.
    QTimer::singleShot(0, [] { RequestQuit(); });
    return;
  }
  // The write-back and the leave check run in separate guards, so a failure in the first does not
  // keep the second from running or the window from closing.
  CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("Closing")), [&] { WriteBack(); });
  CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("Closing")), [&] { LeaveWithTies(); });
  // After the leave's last check, so a snapshot holds the design as left.
  if (snapshotWanted_ && h)
    CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("Closing")),
                  [&] { AutoSnapshot::SaveSnapshot(design(), 5); });
  snapshotWanted_ = false;
  event->accept();
}

bool StageWindowBase::EditsTheDesign() const {
  using S = StageIds;
  static constexpr std::int64_t kEditing[] = {S::CurveArea, S::DeckHullProfile, S::Waterline, S::CrossX, S::Seamline, S::Angle};
  return std::find(std::begin(kEditing), std::end(kEditing), stage_) != std::end(kEditing);
}

void StageWindowBase::LeaveWithTies() {
  // The host is tested first because design() throws without one.
  if (!host() || !EditsTheDesign()) return;
  const QString message = DesignTies::LeaveStage(design().KD, broughtAlong_);
  if (!message.isEmpty()) DialogService::instance().message(message, QString());
}

void StageWindowBase::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The flag silences only the window's own handling; the base class has already laid out the new
  // size.
  if (MsgCtr::GetTrueFalse(QStringLiteral("IgnoreResize"))) return;
  CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("Resized")), [&] { Resized(); });
}

void StageWindowBase::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous shows come from the window system, for example on restoring a minimized window,
  // and open nothing. The flag is set before Event_Opening, so a show caused by the opening cannot
  // start it again.
  if (!opened_ && !event->spontaneous()) {
    opened_ = true;
    Event_Opening();
    // The visit's presses start from the design as the opened stage found it.
    if (host() && EditsTheDesign())
      CatchAll::run(Where::windowEvent(windowName_, QStringLiteral("Opening")),
                    [&] { broughtAlong_.Begin(design().KD); });
  }
}
