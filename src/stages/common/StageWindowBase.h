#pragma once
// What every stage window shares: its title from the design's name and the
// stage's name, its own menu bar with the Design, Visualize and File commands
// bound to the window manager, the stage chooser pop-up, the rule that its
// close box asks to quit, the write-back when a switch closes it, and the
// resize guard while the window manager sizes it.
#include <QComboBox>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

class StageWindowBase : public QMainWindow {
  Q_OBJECT

 public:
  // windowName: the class name used in reports ("winCurveArea");
  // stageTitle: the text after "<design name>: " in the title;
  // fixedTitle: the title is stageTitle alone (3D and Slice views).
  StageWindowBase(const QString& windowName, const QString& stageTitle, std::int64_t stage,
                  bool fixedTitle = false, QWidget* parent = nullptr);

  std::int64_t stage() const { return stage_; }
  const QString& windowName() const { return windowName_; }

  // The title the window shows for the open design.
  QString StageTitle() const;

  // A stage chooser: the first row names this stage and stays selected;
  // choosing another row switches to its stage.
  QComboBox* MakeStageChooser(const QString& ownRow, const std::vector<std::pair<QString, std::int64_t>>& rows,
                              QWidget* parent);

 protected:
  // Writes the window's parameters back into the design. Called when a
  // switch or quit closes the window; never when the close is refused.
  virtual void WriteBack() {}
  // The window's own resize handling; not called while the window manager
  // gives the window its remembered height.
  virtual void Resized() {}

  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // Binds the menu commands every stage window answers the same way.
  void BindStageMenus();

 private:
  QString windowName_;
  QString stageTitle_;
  std::int64_t stage_;
  bool fixedTitle_;
};
