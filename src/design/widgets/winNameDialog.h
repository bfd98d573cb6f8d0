#pragma once
// The design-name dialog: a 300 × 200 window with an instruction, a "Name"
// label, the name field tfName, the accepting button pbOK and the refusing
// (default) button pbCancel. Typing runs the design-name rules; pbOK is
// enabled only while the field holds a name that differs from the design's.
//
// The answer goes where the openers look for it: an accepted name into
// CD::activeName and the design's "Name"; "ProvideNameCancel" false after
// pbOK, true after pbCancel; "RenamePushed" removed by both. Closing the
// window by its close box (or Escape) answers as pbCancel does, so no road
// ever takes a closed dialog for a yes, and no flag is left behind.
//
// Two variants share all of it and differ in captions and report names:
// winProvideName ("Rename" / "No Name Change") and winNameOKCancel ("OK" /
// "Cancel").
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

class KayakInfo;

class winNameDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally and returns when it has closed. Tests install a
  // driver that works the shown dialog (typing, clicking) instead of a nested
  // event loop; the driver must answer or close it.
  int runModal();
  using ModalDriver = std::function<void(winNameDialog&)>;
  static void setModalDriver(ModalDriver driver);

  // Whether pbOK stored a new name.
  bool nameAccepted() const { return nameAccepted_; }
  // Whether either button (or the close box) answered.
  bool answered() const { return answered_; }
  const QString& className() const { return className_; }

  QLabel* labName;
  QLineEdit* tfName;
  QPushButton* pbCancel;
  QPushButton* pbOK;
  QLabel* labInstruct;

 public slots:
  void reject() override;

 protected:
  winNameDialog(KayakInfo& design, const QString& className, const QString& okCaption, const QString& cancelCaption,
                QWidget* parent);

 private:
  void Event_Opening();
  void tfName_Opening();
  void labInstruct_Opening();
  void tfName_TextChanged();
  void pbOK_Pressed();
  void pbCancel_Pressed();
  void answerCancel();

  KayakInfo& design_;
  QString className_;
  bool nameAccepted_ = false;
  bool answered_ = false;
  bool applyingRules_ = false;
};

class winProvideName : public winNameDialog {
  Q_OBJECT
 public:
  explicit winProvideName(KayakInfo& design, QWidget* parent = nullptr);
};

class winNameOKCancel : public winNameDialog {
  Q_OBJECT
 public:
  explicit winNameOKCancel(KayakInfo& design, QWidget* parent = nullptr);
};
