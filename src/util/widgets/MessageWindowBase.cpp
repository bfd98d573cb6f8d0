/*
 * Builds the dialog frame, keeps its controls anchored while it is resized, and fits it to its
 * message. A derived constructor makes its controls and registers them through place, which
 * records a design rectangle and edges; every later resize replays that list. AdjustWindowSize
 * gets a width from BestWidth, which measures whatever measuredText returns at that moment, so the
 * message has to be in its control before the window is sized.
 */
#include "util/widgets/MessageWindowBase.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include "util/CatchAll.h"

namespace {
constexpr int kDesignWidth = 400;
constexpr int kDesignHeight = 250;
}  // namespace

AlertIconCanvas::AlertIconCanvas(QStyle::StandardPixmap icon, QWidget* parent)
    : QWidget(parent), icon_(icon) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}

void AlertIconCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  // The side comes from the style, not from this widget's size. Painting is clipped to the widget,
  // so the design rectangle must be large enough for the icon.
  painter.drawPixmap(0, 0, style()->standardIcon(icon_, nullptr, this).pixmap(side, side));
}

MessageWindowBase::MessageWindowBase(const QString& className, const QString& layoutTitle, QSize minimum,
                                     QSize maximum, MessageSizing::Constants constants, bool closeButton,
                                     bool minimiseButton)
    : QDialog(nullptr), className_(className), constants_(std::move(constants)) {
  setObjectName(className);
  // Closing must not delete the window: openers keep these dialogs as local variables and still
  // use them after exec returns.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // CustomizeWindowHint switches off the default title bar buttons, so close and minimise appear
  // only when the flags below ask for them.
  Qt::WindowFlags flags =
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;
  if (closeButton) flags |= Qt::WindowCloseButtonHint;
  if (minimiseButton) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  setModal(true);
  setWindowTitle(layoutTitle);
  setMinimumSize(minimum);
  setMaximumSize(maximum);
  resize(kDesignWidth, kDesignHeight);
}

void MessageWindowBase::place(QWidget* control, const QRect& design, int edges) {
  // The list keeps bare pointers, so a placed control must live as long as the window.
  anchored_.append({control, design, edges});
  control->setGeometry(design);
  layoutControls();
}

void MessageWindowBase::layoutControls() {
  const int w = width(), h = height();
  for (const Anchored& a : anchored_) {
    // QRect::right() is x + width - 1, hence the extra 1. For a button at (311, 210, 69, 20) both
    // gaps are 20, so in a 600 x 400 window it moves to x = 600 - 20 - 69 = 511 and y = 360.
    const int rightGap = kDesignWidth - a.design.right() - 1;
    const int bottomGap = kDesignHeight - a.design.bottom() - 1;
    int x = a.design.x(), y = a.design.y(), cw = a.design.width(), ch = a.design.height();
    // Anchored to both sides, a control stretches instead of moving; the floor of 0 keeps a very
    // narrow window from giving a negative width.
    if ((a.edges & EdgeRight) && (a.edges & EdgeLeft))
      cw = std::max(0, w - rightGap - x);
    else if (a.edges & EdgeRight)
      x = w - rightGap - cw;
    if ((a.edges & EdgeBottom) && (a.edges & EdgeTop))
      ch = std::max(0, h - bottomGap - y);
    else if (a.edges & EdgeBottom)
      y = h - bottomGap - ch;
    a.control->setGeometry(x, y, cw, ch);
  }
}

void MessageWindowBase::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutControls();
}

void MessageWindowBase::keyPressEvent(QKeyEvent* event) {
  // No button of these windows has the cancel role: Escape does nothing.
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own handler would turn Escape into reject, so the key is stopped before it gets
    // there.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::int64_t MessageWindowBase::BestWidth() {
  return CatchAll::run(Where::windowMethod(className_, QStringLiteral("BestWidth")), std::int64_t(0),
                       [&] { return MessageSizing::bestWidth(measuredText(), constants_); });
}

void MessageWindowBase::AdjustWindowSize() {
  CatchAll::run(Where::windowMethod(className_, QStringLiteral("AdjustWindowSize")), [&] {
    const QRect area = MessageSizing::availableArea();
    // On a display smaller than the window's least size the display wins:
    // the message area scrolls.
    setMinimumSize(minimumSize().boundedTo(area.size()));
    // The minimum has to be lowered before this resize, or Qt would hold the window at the old,
    // larger size.
    const QSize wanted = MessageSizing::windowSize(BestWidth(), area.size());
    resize(wanted);  // held within the window's own minimum and maximum sizes
    // Uses size() rather than wanted, because the limits may have changed the size and the
    // position must suit the real one.
    move(MessageSizing::windowPosition(size(), area));
  });
}

QTextEdit* MessageWindowBase::makeMessageArea(int pointSize, const QString& toolTip) {
  auto* area = new QTextEdit(this);
  QPalette colours = area->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  area->setPalette(colours);
  area->setReadOnly(true);
  area->setAcceptRichText(false);
  // A bar that is always shown keeps the wrap width the same whether or not the text overflows.
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setLineWrapMode(QTextEdit::WidgetWidth);
  area->setTabChangesFocus(true);
  // A size of 0 or less keeps the inherited font.
  if (pointSize > 0) {
    QFont f = area->font();
    f.setPointSize(pointSize);
    area->setFont(f);
  }
  area->setToolTip(toolTip);
  return area;
}

QPushButton* MessageWindowBase::makeButton(const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  // Buttons in a QDialog are auto-default at first, and one with the focus would then take over
  // Return from the chosen default.
  button->setAutoDefault(false);
  return button;
}
