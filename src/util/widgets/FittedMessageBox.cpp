#include "util/widgets/FittedMessageBox.h"

#include <QFontMetrics>
#include <QHBoxLayout>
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

}  // namespace

FittedMessageBox::FittedMessageBox(std::optional<QStyle::StandardPixmap> icon, const QString& title,
                                   const QString& text)
    : QDialog(nullptr) {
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
  labMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
}

int FittedMessageBox::frameHeight() const {
  if (isVisible()) return std::max(0, frameGeometry().height() - height());
  // Not shown yet: a title bar and a frame edge above and below.
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  return title + 2 * edge;
}

void FittedMessageBox::FitToScreen() {
  const QRect area = MessageSizing::availableArea();
  const int frame = frameHeight();
  // What the box takes beside the text area, across and down: its margins,
  // the icon, and the button row.
  const QMargins margins = layout()->contentsMargins();
  const int spacing = std::max(layout()->spacing(), 0);
  QSize around(margins.left() + margins.right(),
               margins.top() + margins.bottom() + spacing + pbOK_->sizeHint().height());
  if (icon_) around.rwidth() += icon_->sizeHint().width() + spacing;
  const int scrollBar = saMessage_->verticalScrollBar()->sizeHint().width();
  const int widest =
      std::clamp(area.width() * 3 / 5 - around.width() - scrollBar, kNarrowestText, kWidestText);
  const QFontMetrics metrics(labMessage_->font());
  const QRect needed = metrics.boundingRect(QRect(0, 0, widest, 1 << 24), Qt::TextWordWrap | Qt::AlignLeft,
                                            labMessage_->text());
  const int textWidth = std::max(needed.width(), kNarrowestText);
  // Never shorter than the icon beside it.
  const int textHeight = std::max(
      {labMessage_->heightForWidth(textWidth), needed.height(), icon_ ? icon_->sizeHint().height() : 0});

  const int roomDown = std::max(area.height() - frame, 1);
  const bool scrolls = textHeight + around.height() > roomDown;
  // Two pixels over the measure: the label lays its text out a shade wider
  // than the font's own measure in some styles.
  const int width = std::min(textWidth + (scrolls ? scrollBar : 0) + around.width() + 2, area.width());
  const int height = std::min(textHeight + around.height() + 2, roomDown);
  resize(width, height);
  // Placed as every message window is, in the room its frame leaves (a
  // top-level window's position is its frame's).
  move(MessageSizing::windowPosition(this->size(), QRect(area.topLeft(), QSize(area.width(), roomDown))));
}

void FittedMessageBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window system may have framed the box more deeply than estimated.
  const QRect area = MessageSizing::availableArea();
  if (!area.contains(frameGeometry())) FitToScreen();
}

void FittedMessageBox::Show(std::optional<QStyle::StandardPixmap> icon, const QString& title,
                            const QString& text) {
  FittedMessageBox box(icon, title, text);
  box.FitToScreen();
  box.exec();
}
