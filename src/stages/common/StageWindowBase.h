#pragma once
// What every stage window shares: its title from the design's name and the
// stage's name, its own menu bar with the Design, Visualize and File
// commands, the stage chooser pop-up, the rule that its close box asks to
// quit, the write-back when a switch closes it, and the resize guard while
// the window manager sizes it. The application is reached only through
// StageHost.
//
// Menus, as every stage answers them: a Design or Visualize item switches to
// its stage (the window's own stage does nothing), Prior goes back to the
// stage before, New, Open and Save lead to the start window, and Quit runs
// the stage quit test (_FileQuit_Action). Selecting the menu bar disables
// New, Open and Save and enables Quit (Event_MenuBarSelected). A window
// changes any of these by overriding the virtual that answers it.
#include <QComboBox>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "hull/DesignTies.h"
#include "stages/common/StageHost.h"

class KayakInfo;
class QAction;

class StageWindowBase : public QMainWindow {
  Q_OBJECT

 public:
  // windowName: the class name used in reports ("winCurveArea");
  // stageTitle: the text after "<design name>: " in the title;
  // fixedTitle: the title is stageTitle alone (3D and Slice views).
  StageWindowBase(const QString& windowName, const QString& stageTitle, std::int64_t stage,
                  bool fixedTitle = false, QWidget* parent = nullptr);

  std::int64_t stage() const { return stage_; }
  // True once the window has opened (Event_Opening ran).
  bool isOpened() const { return opened_; }
  const QString& windowName() const { return windowName_; }

  // The title the window shows for the open design.
  QString StageTitle() const;

  // A stage chooser: the first row names this stage and stays selected;
  // choosing another row switches to its stage.
  QComboBox* MakeStageChooser(const QString& ownRow, const std::vector<std::pair<QString, std::int64_t>>& rows,
                              QWidget* parent);

  // The chooser rows of the design stages, in menu order, but for own:
  // "EnterExit", "CurveArea", "Profile", "Seamline", "Waterline", "CrossX",
  // "Angle".
  static std::vector<std::pair<QString, std::int64_t>> OtherStageRows(std::int64_t own);
  // The chooser row text of a design stage ("" for another stage).
  static QString StageRowText(std::int64_t stage);

  // The menu item of this window's bar with that identifier, or nullptr.
  QAction* MenuItem(const QString& id) const;

  // The stage quit test: with unsaved changes to a design other than the
  // tutor design, back to the start window with "Decide how to handle
  // unsaved changes."; otherwise the application's quit request.
  virtual bool _FileQuit_Action();
  // Disables New, Open and Save and enables Quit.
  virtual void Event_MenuBarSelected();

 protected:
  // The frame every stage window has: resizable up to 3000 x 2000, with no
  // close button (a stage is left through the chooser or a menu) and no
  // full-screen button; least is its smallest size, none when empty.
  void SetUpStageFrame(QSize least);
  // Sizes the window so that its board, the content under its own menu bar,
  // is board. The layouts are drawn for the content alone, as the start
  // window's is; built so, a stage window has the start window's size and a
  // switch between them changes no size.
  void ResizeToBoard(QSize board);

  // Writes the window's parameters back into the design. Called when a
  // switch or quit closes the window; never when the close is refused.
  virtual void WriteBack() {}
  // The window's own resize handling; not called while the window manager
  // gives the window its remembered height.
  virtual void Resized() {}
  // A Design or Visualize item (or New, Open, Save) chose stage.
  virtual bool MenuSwitch(const QString& item, std::int64_t stage);

  // The window's opening: runs once, at the first show the program makes.
  // The controls have opened (and run their set-up handlers) by then: a
  // widget's children are shown before its own show event arrives.
  virtual void Event_Opening() {}
  // For a window that opens while it is built: its first show opens nothing.
  void MarkOpened() { opened_ = true; }

  // This visit of the stage: every press rule of an editing stage takes it,
  // and leaving the stage names in one message what it brought along.
  DesignTies::BroughtAlong* broughtAlong() { return &broughtAlong_; }
  // The write-back asks for the automatic snapshot; it is taken once the
  // leave's last check has run, so it holds the design as left.
  void WantSnapshot() { snapshotWanted_ = true; }

  // Binds handler to the item (replacing the standard one).
  void BindMenu(const QString& id, std::function<bool()> handler);

  // The application, or nullptr when the window stands alone.
  static StageHost* host() { return StageHost::current(); }
  // The open design; throws when there is none.
  static KayakInfo& design();
  // Switches stage through the host, when there is one.
  static void SwitchTo(std::int64_t stage);
  static void RequestQuit();

  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BindStageMenus();
  // After the write-back of a stage that edits the design: the opening check
  // once more and the one message naming what the visit brought along.
  void LeaveWithTies();
  bool EditsTheDesign() const;

  QString windowName_;
  QString stageTitle_;
  std::int64_t stage_;
  bool fixedTitle_;
  bool opened_ = false;
  DesignTies::BroughtAlong broughtAlong_;
  bool snapshotWanted_ = false;
};
