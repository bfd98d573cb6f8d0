#include "util/widgets/FittedMessageBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "util/widgets/MessageScrollArea.h"
#include "util/widgets/MessageSizing.h"

namespace {

// The widest a line of text runs before it wraps, as the platform's own
// message box keeps it; narrower on a narrow display.
constexpr int kWidestText = 560;
constexpr int kNarrowestText = 160;

// What assistive tools read of the box, as they read the platform's: an
// alert named by its title whose description and value are its text.
class AlertAccessible : public QAccessibleWidget {
 public:
  explicit AlertAccessible(FittedMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    const QString message = static_cast<const FittedMessageBox*>(widget())->labMessage()->text();
    switch (t) {
      case QAccessible::Name: {
        const QString title = QAccessibleWidget::text(t);
        return title.isEmpty() ? message : title;
      }
      case QAccessible::Description:
      case QAccessible::Value:
        return message;
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

// Qt asks the factories with each class name of the object, the most derived
// first, so this one answers before the plain dialog's.
QAccessibleInterface* alertFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("FittedMessageBox")) return nullptr;
  auto* box = qobject_cast<FittedMessageBox*>(object);
  return box ? new AlertAccessible(box) : nullptr;
}

}  // namespace

FittedMessageBox::FittedMessageBox(std::optional<QStyle::StandardPixmap> icon, const QString& title,
                                   const QString& text)
    : QDialog(nullptr) {
  static const bool alertInstalled = (QAccessible::installFactory(&alertFactory), true);
  (void)alertInstalled;
  setObjectName(QStringLiteral("FittedMessageBox"));
  setWindowTitle(title);
  setModal(true);

  auto* rows = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  rows->addLayout(top, 1);
  if (icon) {
    icon_ = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(*icon, nullptr, this).pixmap(side, side));
    icon_->setAlignment(Qt::AlignTop);
    top->addWidget(icon_, 0, Qt::AlignTop);
  }
  labMessage_ = new QLabel(text);
  labMessage_->setTextFormat(Qt::PlainText);  // messages quote design values and file names
  labMessage_->setWordWrap(true);
  labMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Selectable with the keys; Qt lets a click give it the focus but not Tab.
  labMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  labMessage_->setFocusPolicy(Qt::StrongFocus);
  saMessage_ = new MessageScrollArea(labMessage_, this);
  saMessage_->setObjectName(QStringLiteral("saMessage"));
  // A one-line message takes one line's height, not a scroll area's least.
  saMessage_->setMinimumHeight(labMessage_->fontMetrics().lineSpacing());
  top->addWidget(saMessage_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  pbOK_ = new QPushButton(QStringLiteral("OK"), this);
  pbOK_->setObjectName(QStringLiteral("pbOK"));
  pbOK_->setDefault(true);
  buttons->addWidget(pbOK_);
  rows->addLayout(buttons);
  connect(pbOK_, &QPushButton::clicked, this, &QDialog::accept);
  // Taken when the box becomes active: without it the first control in the
  // tab chain, the text area, would have the keys.
  pbOK_->setFocus();
}

QSize FittedMessageBox::frameSize() const {
  if (isVisible())
    return QSize(std::max(0, frameGeometry().width() - width()),
                 std::max(0, frameGeometry().height() - height()));
  // Not shown yet: a frame edge on each side and a title bar above.
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  return QSize(2 * edge, title + 2 * edge);
}

void FittedMessageBox::FitToScreen() {
  const QRect area = MessageSizing::availableArea();
  const QSize frame = frameSize();
  const QSize room(std::max(area.width() - frame.width(), 1), std::max(area.height() - frame.height(), 1));
  // What the box takes beside the text area, across and down: its margins,
  // the icon, and the button row.
  const QMargins margins = layout()->contentsMargins();
  const int spacing = std::max(layout()->spacing(), 0);
  QSize around(margins.left() + margins.right(),
               margins.top() + margins.bottom() + spacing + pbOK_->sizeHint().height());
  if (icon_) around.rwidth() += icon_->sizeHint().width() + spacing;
  const int barWidth = saMessage_->verticalScrollBar()->sizeHint().width();
  const int barHeight = saMessage_->horizontalScrollBar()->sizeHint().height();
  // Two pixels over the measure: the label lays its text out a shade wider
  // than the font's own measure in some styles.
  constexpr int kSlack = 2;
  const int widest =
      std::clamp(area.width() * 3 / 5 - around.width() - barWidth, kNarrowestText, kWidestText);
  const QFontMetrics metrics(labMessage_->font());
  const QRect needed = metrics.boundingRect(QRect(0, 0, widest, 1 << 24), Qt::TextWordWrap | Qt::AlignLeft,
                                            labMessage_->text());
  // The longest run of the text with no place to wrap: the label is never
  // laid out narrower.
  const int longestRun = labMessage_->minimumSizeHint().width();

  int textWidth = std::max({needed.width(), longestRun, kNarrowestText});
  int textHeight = labMessage_->heightForWidth(textWidth);
  if (textWidth <= widest) textHeight = std::max(textHeight, needed.height());
  bool scrollsDown = textHeight + around.height() > room.height();
  const int roomForText = room.width() - around.width() - kSlack;  // the scroll bar's place included
  if (textWidth + (scrollsDown ? barWidth : 0) > roomForText) {
    // Wider than the display: the text takes all the width there is and
    // wraps in it; a run longer than that scrolls across.
    textWidth = std::max(roomForText - (scrollsDown ? barWidth : 0), 1);
    bool scrollsAcross = longestRun > textWidth;
    textHeight =
        labMessage_->heightForWidth(std::max(textWidth, longestRun)) + (scrollsAcross ? barHeight : 0);
    if (!scrollsDown && textHeight + around.height() > room.height()) {
      scrollsDown = true;
      textWidth = std::max(textWidth - barWidth, 1);
    }
  }
  // Never shorter than the icon beside it.
  if (icon_) textHeight = std::max(textHeight, icon_->sizeHint().height());

  const int width =
      std::min(textWidth + (scrollsDown ? barWidth : 0) + around.width() + kSlack, room.width());
  const int height = std::min(textHeight + around.height() + kSlack, room.height());
  resize(width, height);
  // Placed as every message window is, in the room its frame leaves (a
  // top-level window's position is its frame's).
  move(MessageSizing::windowPosition(this->size(), QRect(area.topLeft(), room)));
}

void FittedMessageBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window system may have framed the box more deeply than estimated.
  const QRect area = MessageSizing::availableArea();
  if (!area.contains(frameGeometry())) FitToScreen();
  // Screen readers announce an alert when it opens, as they do the platform's.
  QAccessibleEvent opened(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&opened);
}

void FittedMessageBox::keyPressEvent(QKeyEvent* event) {
  // Reached when OK or the scroll area has the focus (the text, focused,
  // copies its own selection): the whole text is copied, as the platform's
  // box does.
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(labMessage_->text());
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FittedMessageBox::Show(std::optional<QStyle::StandardPixmap> icon, const QString& title,
                            const QString& text) {
  FittedMessageBox box(icon, title, text);
  box.FitToScreen();
  box.exec();
}
