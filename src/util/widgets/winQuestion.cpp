#include "util/widgets/winQuestion.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/widgets/MessageScrollArea.h"

namespace {

// What the two faces differ in. Rectangles are at the 400 x 250 design size.
struct AnswerButton {
  const char* name;
  const char* caption;
  QRect rect;
};
struct FaceLayout {
  const char* className;
  const char* title;
  AnswerButton yes;  // answers true
  AnswerButton no;   // answers false
  bool yesIsDefault;
  QRect icon;
  QRect message;
  bool separator;
};

const FaceLayout& layoutOf(winQuestion::Face face) {
  static const FaceLayout yesNo{.className = "winYesNo",
                                .title = "Yes or No?",
                                .yes = {"pbYes", "Yes", QRect(311, 210, 69, 20)},
                                .no = {"pbNo", "No", QRect(229, 210, 69, 20)},
                                .yesIsDefault = false,
                                .icon = QRect(10, 5, 55, 49),
                                .message = QRect(65, 20, 315, 170),
                                .separator = true};
  static const FaceLayout okCancel{.className = "winOKCancel",
                                   .title = "OK or Cancel",
                                   .yes = {"pbOK", "OK", QRect(230, 210, 69, 20)},
                                   .no = {"pbCancel", "Cancel", QRect(311, 210, 69, 20)},
                                   .yesIsDefault = true,
                                   .icon = QRect(20, 20, 55, 49),
                                   .message = QRect(90, 20, 285, 170),
                                   .separator = false};
  return face == winQuestion::Face::YesNo ? yesNo : okCancel;
}

}  // namespace

winQuestion::winQuestion(Face face)
    : MessageWindowBase(QString::fromLatin1(layoutOf(face).className),
                        QString::fromLatin1(layoutOf(face).title), QSize(200, 125), QSize(800, 500),
                        MessageSizing::Constants{}, false, false),
      face_(face) {
  const FaceLayout& f = layoutOf(face);
  cnCaution_ = new AlertIconCanvas(QStyle::SP_MessageBoxWarning, this);
  place(cnCaution_, f.icon, EdgeLeft | EdgeTop);
  labMessage_ = new QLabel(QStringLiteral("Message"), this);
  labMessage_->setTextFormat(Qt::PlainText);
  labMessage_->setWordWrap(true);
  labMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont bold = labMessage_->font();
  bold.setPointSize(13);
  bold.setBold(true);
  labMessage_->setFont(bold);
  // A question longer than the window scrolls, so none of it is lost.
  saMessage_ = new MessageScrollArea(labMessage_, this);
  saMessage_->setObjectName(QStringLiteral("saMessage"));
  place(saMessage_, f.message, EdgeAll);
  if (f.separator) {
    // The line keeps its place just above the buttons at every window size,
    // and it is made before them, so it can never lie over a button.
    Separator1_ = new QFrame(this);
    Separator1_->setObjectName(QStringLiteral("Separator1"));
    Separator1_->setFrameShape(QFrame::HLine);
    Separator1_->setFrameShadow(QFrame::Sunken);
    place(Separator1_, QRect(20, 180, 360, 20), EdgeLeft | EdgeRight | EdgeBottom);
  }
  pbTrue_ = makeButton(QString::fromLatin1(f.yes.name), QString::fromLatin1(f.yes.caption));
  place(pbTrue_, f.yes.rect, EdgeRight | EdgeBottom);
  pbFalse_ = makeButton(QString::fromLatin1(f.no.name), QString::fromLatin1(f.no.caption));
  place(pbFalse_, f.no.rect, EdgeRight | EdgeBottom);
  pbTrue_->setDefault(f.yesIsDefault);
  focusDefaultButton();
  connect(pbTrue_, &QPushButton::clicked, this, &winQuestion::pbTrue_Pressed);
  connect(pbFalse_, &QPushButton::clicked, this, &winQuestion::pbFalse_Pressed);
}

void winQuestion::answer(QPushButton* button, bool value) {
  CatchAll::run(Where::controlEvent(className(), button->objectName(), QStringLiteral("Pressed")), [&] {
    AppGlobals::instance().fGlobalBoolean = value;
    done(value ? QDialog::Accepted : QDialog::Rejected);
  });
}

void winQuestion::pbTrue_Pressed() { answer(pbTrue_, true); }

void winQuestion::pbFalse_Pressed() { answer(pbFalse_, false); }

void winQuestion::chooseDefaultButton(int choice) {
  if (choice != 1 && choice != 2) return;
  // One default button only, so Return answers what the caller chose.
  pbTrue_->setDefault(choice == 1);
  pbFalse_->setDefault(choice == 2);
  focusDefaultButton();
}

void winQuestion::focusDefaultButton() {
  // Taken when the window becomes active, so Space gives the answer Return
  // gives; with no default the message area keeps the first focus, and no
  // key answers by chance.
  if (pbTrue_->isDefault()) pbTrue_->setFocus();
  if (pbFalse_->isDefault()) pbFalse_->setFocus();
}

QString winQuestion::measuredText() const { return labMessage_->text(); }
