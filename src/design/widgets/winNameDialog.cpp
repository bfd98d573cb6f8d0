/*
 * Builds a small modal dialog that edits the design's name and records the user's answer in shared
 * state. The constructor lays out the widgets, connects their signals and then runs the opening
 * steps, which fill title, field and instruction from the design and from MsgCtr. Each edit passes
 * through tfName_TextChanged, which rewrites the field by the name rules and decides whether pbOK
 * can be pressed. Every way of closing ends in pbOK_Pressed or answerCancel, and answered_ keeps a
 * recorded answer from being overwritten. runModal waits for that answer in exec() or hands the
 * shown dialog to an installed driver.
 */
#include "design/widgets/winNameDialog.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "design/DesignNameRules.h"
#include "design/KayakInfo.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/MsgCtr.h"
#include "util/SysLog.h"

namespace {

// Keys into MsgCtr. The first and third are read while the dialog opens; kProvideNameCancel is
// only written here and carries the answer out.
const QString kRenamePushed = QStringLiteral("RenamePushed");
const QString kProvideNameCancel = QStringLiteral("ProvideNameCancel");
const QString kRenameInstruct = QStringLiteral("RenameInstruct");

// One driver serves all dialogs until it is replaced; while it is empty, runModal uses exec().
// Being a function-local static, it is constructed on first use.
winNameDialog::ModalDriver& driver() {
  static winNameDialog::ModalDriver d;
  return d;
}

// Two points smaller but never below 6: 13 gives 11, 7 gives 6. A font sized in pixels reports -1
// and so also gets 6.
QFont smallFont(const QWidget* w) {
  QFont f = w->font();
  f.setPointSizeF(std::max(6.0, f.pointSizeF() - 2.0));
  return f;
}

void blackText(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::Text, Qt::black);
  w->setPalette(p);
}

}  // namespace

void winNameDialog::setModalDriver(ModalDriver d) { driver() = std::move(d); }

int winNameDialog::runModal() {
  if (!driver()) return exec();
  // Modality has to be set before show(), because changing it on a visible window has no effect.
  setModal(true);
  show();
  driver()(*this);
  if (isVisible()) reject();  // a driver that left it open: closed, as by its close box
  return result();
}

winNameDialog::winNameDialog(KayakInfo& design, const QString& className, const QString& okCaption,
                             const QString& cancelCaption, QWidget* parent)
    : QDialog(parent), design_(design), className_(className) {
  setObjectName(className);
  // Layout: a fixed window with a title bar, close, minimise and zoom boxes.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setFixedSize(300, 200);
  setWindowTitle(QStringLiteral("Provide Name"));

  labName = new QLabel(QStringLiteral("Name"), this);
  labName->setObjectName(QStringLiteral("labName"));
  blackText(labName);
  QFont bold = smallFont(labName);
  bold.setBold(true);
  labName->setFont(bold);
  labName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  labName->setGeometry(20, 120, 35, 20);

  tfName = new QLineEdit(this);
  tfName->setObjectName(QStringLiteral("tfName"));
  tfName->setGeometry(67, 120, 213, 22);

  pbCancel = new QPushButton(cancelCaption, this);
  pbCancel->setObjectName(QStringLiteral("pbCancel"));
  pbCancel->setGeometry(170, 160, 120, 20);
  // Enter answers as pbCancel, even while typing in tfName. With autoDefault off, pbOK does not
  // take over that role when it gets the focus.
  pbCancel->setDefault(true);

  pbOK = new QPushButton(okCaption, this);
  pbOK->setObjectName(QStringLiteral("pbOK"));
  pbOK->setGeometry(20, 160, 130, 20);
  pbOK->setAutoDefault(false);
  pbOK->setEnabled(false);

  labInstruct = new QLabel(QStringLiteral("Instructions"), this);
  labInstruct->setObjectName(QStringLiteral("labInstruct"));
  labInstruct->setWordWrap(true);
  labInstruct->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labInstruct->setFont(smallFont(labInstruct));
  blackText(labInstruct);
  labInstruct->setGeometry(20, 20, 260, 88);

  setTabOrder(tfName, pbCancel);
  setTabOrder(pbCancel, pbOK);

  connect(tfName, &QLineEdit::textChanged, this, [this] { tfName_TextChanged(); });
  connect(pbCancel, &QPushButton::clicked, this, [this] { pbCancel_Pressed(); });
  connect(pbOK, &QPushButton::clicked, this, [this] { pbOK_Pressed(); });

  // Needs the fixed size set above. With an available area of 1920 × 1080 at the origin, (959,
  // 539) minus (149, 99) places the window at (810, 440).
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());

  // The signals are already connected, so prefilling the field runs tfName_TextChanged; a name the
  // rules leave unchanged equals the design's and keeps pbOK disabled.
  tfName_Opening();
  labInstruct_Opening();
  Event_Opening();
  tfName->setFocus();
}

void winNameDialog::Event_Opening() {
  CatchAll::run(Where::windowEvent(className_, QStringLiteral("Opening")), [&] {
    SysLog::write(QStringLiteral("2025 § 12/20/25 1614 ¢  START"));
    const QString name = design_.KD.text(QStringLiteral("Name"));
    // Read during construction, so the flag must be set before the dialog is created. A name of 16
    // characters still fits in the title; from 17 on it is left out.
    if (!MsgCtr::GetTrueFalse(kRenamePushed))
      setWindowTitle(QStringLiteral("Provide Name"));
    else if (name.size() < 17)
      setWindowTitle(QStringLiteral("Rename: ") + name);
    else
      setWindowTitle(QStringLiteral("Rename"));
  });
}

// The two placeholder names are not offered for editing: the field stays empty and pbOK disabled.
void winNameDialog::tfName_Opening() {
  CatchAll::run(Where::controlEvent(className_, QStringLiteral("tfName"), QStringLiteral("Opening")), [&] {
    const QString name = design_.KD.text(QStringLiteral("Name"));
    if (name.compare(KayakInfo::kNoNameYet, Qt::CaseInsensitive) != 0 &&
        name.compare(KayakInfo::kTutorName, Qt::CaseInsensitive) != 0)
      tfName->setText(name);
  });
}

void winNameDialog::labInstruct_Opening() {
  CatchAll::run(Where::controlEvent(className_, QStringLiteral("labInstruct"), QStringLiteral("Opening")), [&] {
    // An instruction supplied through MsgCtr takes precedence over both built-in texts.
    const QString instruct = MsgCtr::GetString(kRenameInstruct);
    if (!instruct.isEmpty()) {
      labInstruct->setText(instruct);
      return;
    }
    const QString name = design_.KD.text(QStringLiteral("Name"));
    if (name.compare(KayakInfo::kTutorName, Qt::CaseInsensitive) == 0 ||
        name.compare(KayakInfo::kNoNameYet, Qt::CaseInsensitive) == 0)
      labInstruct->setText(QStringLiteral("Provide a Name. It has to begin with a letter and can contain only letters "
                                          "and digits and _ (underscore)."));
    else
      labInstruct->setText(QStringLiteral("The current name is ") + name +
                           QStringLiteral(". You have an opportunity to change it."));
  });
}

void winNameDialog::tfName_TextChanged() {
  // Writing the field raises this again; the rules applied to their own
  // result change nothing, so the nested run is skipped.
  if (applyingRules_) return;
  applyingRules_ = true;
  CatchAll::run(Where::controlEvent(className_, QStringLiteral("tfName"), QStringLiteral("TextChanged")), [&] {
    const QString ruled = DesignNameRules::Apply(tfName->text());
    // Written only when the rules changed something, since setText moves the cursor to the end and
    // would disturb typing in mid-name.
    if (ruled != tfName->text()) tfName->setText(ruled);
    if (ruled.isEmpty()) {
      pbOK->setEnabled(false);
      return;
    }
    // Letter case does not count as a change: with "Wave" stored, typing "wave" leaves pbOK
    // disabled.
    pbOK->setEnabled(ruled.compare(design_.KD.text(QStringLiteral("Name")), Qt::CaseInsensitive) != 0);
  });
  // Outside the lambda, so the early return for an empty field reaches it too; a flag left true
  // would stop the rules for all later edits.
  applyingRules_ = false;
}

void winNameDialog::pbOK_Pressed() {
  CatchAll::run(Where::controlEvent(className_, QStringLiteral("pbOK"), QStringLiteral("Pressed")), [&] {
    // The enabled state may be stale (a rule failed part-way): the name is
    // checked once more where it enters the design.
    const QString text = tfName->text();
    // When this check fails nothing is stored, yet the dialog still closes as accepted;
    // nameAccepted() tells the two outcomes apart.
    if (DesignNameRules::IsAcceptable(text) && text.compare(CD::activeName, Qt::CaseInsensitive) != 0) {
      CD::activeName = text;
      design_.KD.set(QStringLiteral("Name"), CD::activeName);
      nameAccepted_ = true;
    }
    MsgCtr::DeleteSpecificKey(kRenamePushed);
    MsgCtr::SetTrueFalse(kProvideNameCancel, false);
    answered_ = true;
    accept();
  });
}

// Leaves CD::activeName and the design untouched.
void winNameDialog::answerCancel() {
  MsgCtr::DeleteSpecificKey(kRenamePushed);
  MsgCtr::SetTrueFalse(kProvideNameCancel, true);
  answered_ = true;
}

void winNameDialog::pbCancel_Pressed() {
  CatchAll::run(Where::controlEvent(className_, QStringLiteral("pbCancel"), QStringLiteral("Pressed")), [&] {
    answerCancel();
    QDialog::reject();
  });
}

void winNameDialog::reject() {
  // The close box and Escape: the same answer as pbCancel.
  if (!answered_) answerCancel();
  QDialog::reject();
}

// The base constructor runs the opening steps, so the design must be ready beforehand; it is held
// by reference and must outlive the dialog.
winProvideName::winProvideName(KayakInfo& design, QWidget* parent)
    : winNameDialog(design, QStringLiteral("winProvideName"), QStringLiteral("Rename"), QStringLiteral("No Name Change"),
                    parent) {}

winNameOKCancel::winNameOKCancel(KayakInfo& design, QWidget* parent)
    : winNameDialog(design, QStringLiteral("winNameOKCancel"), QStringLiteral("OK"), QStringLiteral("Cancel"), parent) {}
