/*
 * Shows a message that closes itself after a number of seconds while a disk fills up. One timer
 * ends the dialog and a second, 128 times faster, widens the arc and asks for a repaint; the
 * canvas passes its paint and mouse events to winTimed, which owns the shapes and the timing. A
 * click on the disk lengthens the time and starts both again. The text, seconds and drawing style
 * are read from AppGlobals in the constructor, so they must be set before it runs.
 */
#include "util/widgets/winTimed.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <climits>
#include <cmath>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"

namespace {

const QString kWin = QStringLiteral("winTimed");
const Color kOrange = Color(0xFF9300);
constexpr double kFullCircle = 6.2832;
constexpr double kAlmostFull = 6.2732;  // 0.01 short, so the circle never quite closes
constexpr double kTwelveOClock = -1.5708;

MessageSizing::Constants timedSizing() {
  MessageSizing::Constants c;
  c.fontPoints = 18;
  return c;
}

// Timer periods are whole milliseconds an int can hold; a duration outside
// that range (a huge or negative number of seconds) is held at its ends.
int periodOf(double ms) {
  // NaN and both infinities give 0 here, before the conversion to int, which is undefined for
  // values an int cannot hold.
  if (!std::isfinite(ms) || ms <= 0.0) return 0;
  if (ms >= double(INT_MAX)) return INT_MAX;
  return int(ms);
}

// Opacity is a percentage: 25 becomes an alpha of 0.25, and values outside 0 to 100 are held at
// the ends.
QColor qcolor(const Color& c, double opacity) {
  QColor q(c.red(), c.green(), c.blue());
  q.setAlphaF(std::clamp(opacity / 100.0, 0.0, 1.0));
  return q;
}

// A width of zero must become NoPen, because Qt draws a pen of width 0 as a line one pixel wide.
QPen penOf(const Object2D& s) {
  if (s.BorderOpacity <= 0.0 || s.BorderWidth <= 0.0) return Qt::NoPen;
  QPen pen(qcolor(s.BorderColor, s.BorderOpacity));
  pen.setWidthF(s.BorderWidth);
  return pen;
}

QBrush brushOf(const Object2D& s) {
  if (s.FillOpacity <= 0.0) return Qt::NoBrush;
  return QBrush(qcolor(s.FillColor, s.FillOpacity));
}

}  // namespace

TimedDiskCanvas::TimedDiskCanvas(winTimed* owner) : QWidget(owner), owner_(owner) {
  setObjectName(QStringLiteral("cnvDisk"));
  setProperty("control", true);  // a click on the disk restarts the countdown
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(QStringLiteral("You can restart the close window timer by clicking here."));
}

void TimedDiskCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  owner_->cnvDisk_Paint(painter);
}

void TimedDiskCanvas::mousePressEvent(QMouseEvent* event) {
  pressed_ = owner_->cnvDisk_MouseDown();
  event->accept();
}

// Acts on a release only if the press began on the disk. The flag is cleared first, so one press
// gives one restart.
void TimedDiskCanvas::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressed_) return;
  pressed_ = false;
  owner_->cnvDisk_MouseUp();
}

winTimed::winTimed()
    : MessageWindowBase(kWin, QStringLiteral("Explanation"), QSize(200, 125), QSize(1000, 800), timedSizing(),
                        false, false) {
  pbDone_ = makeButton(QStringLiteral("pbDone"), QStringLiteral("Done"));
  pbDone_->setDefault(true);
  place(pbDone_, QRect(311, 210, 69, 20), EdgeRight | EdgeBottom);
  taMessage_ = makeMessageArea(18, QStringLiteral("Provided Explanation. This area will scroll."));
  place(taMessage_, QRect(90, 20, 285, 170), EdgeAll);
  tiAutoClose_ = new QTimer(this);
  tiAutoClose_->setSingleShot(true);
  tiAutoClose_->setTimerType(Qt::PreciseTimer);  // closes on time, not up to 5 % early
  tiAutoClose_->setInterval(10000);
  cnvDisk_ = new TimedDiskCanvas(this);
  place(cnvDisk_, QRect(20, 20, 50, 47), EdgeLeft | EdgeTop);
  tiChangeCanvas_ = new QTimer(this);
  tiChangeCanvas_->setInterval(1000);
  connect(pbDone_, &QPushButton::clicked, this, &winTimed::pbDone_Pressed);
  connect(tiAutoClose_, &QTimer::timeout, this, &winTimed::tiAutoClose_Action);
  connect(tiChangeCanvas_, &QTimer::timeout, this, &winTimed::tiChangeCanvas_Action);
  // Both timers start on provisional periods. Event_Opening below sets the real ones, which
  // restarts a running timer, so the countdown runs from construction and not from the moment the
  // window is shown.
  tiAutoClose_->start();
  tiChangeCanvas_->start();
  pbDone_Opening();
  taMessage_Opening();
  Event_Opening();
}

void winTimed::pbDone_Opening() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbDone"), QStringLiteral("Opening")), [&] {
    if (AppGlobals::instance().iGlobalInteger == 1) pbDone_->setDefault(true);
  });
}

void winTimed::pbDone_Pressed() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("pbDone"), QStringLiteral("Pressed")), [&] {
    // This flag also brought in the drawing style. Event_Opening has copied that into edge, so
    // overwriting the flag leaves the disk as it is.
    AppGlobals::instance().fGlobalBoolean = true;
    accept();
  });
}

void winTimed::taMessage_Opening() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("taMessage"), QStringLiteral("Opening")),
                [&] { taMessage_->setPlainText(AppGlobals::instance().sGlobalMessage); });
}

void winTimed::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    const AppGlobals& app = AppGlobals::instance();
    // Seconds beyond what a timer can count are held, never overflowed.
    const std::int64_t seconds = std::clamp<std::int64_t>(app.iGlobalInteger, 0, INT_MAX / 1000);
    // The clamp allows at most 2,147,483 seconds, so the product is at most 2,147,483,000 and
    // still fits an int.
    howLongMillisecond = double(seconds * 1000);
    tiAutoClose_->setInterval(periodOf(howLongMillisecond));
    edge = app.fGlobalBoolean;
    // 10 seconds give 10000 / 128 = 78 ms per step. Durations under 128 ms would round down to 0,
    // so 1 ms is the least.
    tiChangeCanvas_->setInterval(std::max(1, int(tiAutoClose_->interval() / 128.0)));
    // One step is 6.2832 / 128, a full turn in 128 parts.
    deltaCircle = 0.0490875;

    theArc = std::make_unique<ArcShape>();
    theArc->StartAngle = kTwelveOClock;
    theArc->ArcAngle = deltaCircle;
    theArc->Width = 35;
    theArc->Height = 35;
    theOvalBoundary = std::make_unique<OvalShape>();
    theOvalBoundary->Width = 35;
    theOvalBoundary->Height = 35;
    theOvalBoundary->Segments = 32;
    theOvalBoundary->FillOpacity = 0;
    theOvalBoundary->BorderColor = kOrange;
    // With edge set, the arc is a strong line over a faint ring. Otherwise its border is switched
    // off and the wedge is filled, using the FillOpacity that ArcShape starts with.
    if (edge) {
      theArc->FillOpacity = 0;
      theArc->BorderColor = kOrange;
      theArc->BorderWidth = 4;
      theArc->BorderOpacity = 100;
      theOvalBoundary->BorderWidth = 3;
      theOvalBoundary->BorderOpacity = 25;
    } else {
      theArc->FillColor = kOrange;
      theArc->BorderOpacity = 0;
      theOvalBoundary->BorderWidth = 2;
      theOvalBoundary->BorderOpacity = 50;
    }
  });
}

void winTimed::tiAutoClose_Action() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("tiAutoClose"), QStringLiteral("Action")),
                [&] { done(QDialog::Rejected); });
}

void winTimed::cnvDisk_Paint(QPainter& painter) {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("cnvDisk"), QStringLiteral("Paint")), [&] {
    // The shapes are created in Event_Opening; until then there is nothing to draw.
    if (!theArc || !theOvalBoundary) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(20 - theArc->Width / 2, 20 - theArc->Height / 2, theArc->Width, theArc->Height);
    // Qt counts sixteenths of a degree, anticlockwise from 3 o'clock; the
    // shape counts radians clockwise (y down), hence the sign.
    const int start = int(std::lround(-theArc->StartAngle * 180.0 / M_PI * 16.0));
    // The start angle of -1.5708 becomes 1440 sixteenths, which is 90 degrees or 12 o'clock. One
    // step of 0.0490875 becomes -45, and kAlmostFull becomes -5751 of the 5760 in a full turn.
    const int span = int(std::lround(-theArc->ArcAngle * 180.0 / M_PI * 16.0));
    if (theArc->FillOpacity > 0) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(brushOf(*theArc));
      painter.drawPie(box, start, span);
    }
    if (theArc->BorderOpacity > 0) {
      painter.setPen(penOf(*theArc));
      painter.setBrush(Qt::NoBrush);
      painter.drawArc(box, start, span);
    }
    // Drawn last so that the ring lies over the sector.
    painter.setPen(penOf(*theOvalBoundary));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(20 - theOvalBoundary->Width / 2, 20 - theOvalBoundary->Height / 2,
                               theOvalBoundary->Width, theOvalBoundary->Height));
  });
}

// The result goes into the canvas's pressed_; true lets the following release restart the
// countdown.
bool winTimed::cnvDisk_MouseDown() { return true; }

void winTimed::cnvDisk_MouseUp() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("cnvDisk"), QStringLiteral("MouseUp")), [&] {
    // Clicks add up: 10000 ms becomes 14000, then 19600. The upper bound keeps repeated clicks
    // within a timer's range.
    howLongMillisecond = std::min(std::round(howLongMillisecond * 1.4), double(INT_MAX));
    tiAutoClose_->start(periodOf(howLongMillisecond));  // restarts the countdown from now
    // Reads the interval that start() has just set, so it must follow it: 14000 ms give 109 ms per
    // step.
    tiChangeCanvas_->setInterval(std::max(1, int(tiAutoClose_->interval() / 128.0)));
    if (theArc) theArc->ArcAngle = deltaCircle;
  });
}

void winTimed::tiChangeCanvas_Action() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("tiChangeCanvas"), QStringLiteral("Action")), [&] {
    if (!theArc) return;
    theArc->ArcAngle += deltaCircle;
    // At 126 steps the angle is 6.185, less than 0.1 short of a full circle, and it jumps to
    // kAlmostFull. Later ticks pass the limit again and are set back to the same value, so the
    // disk stays nearly full.
    if (kFullCircle - theArc->ArcAngle < 0.1) theArc->ArcAngle = kAlmostFull;
    cnvDisk_->update();
  });
}

QString winTimed::measuredText() const { return taMessage_->toPlainText(); }

void winTimed::done(int result) {
  tiAutoClose_->stop();
  tiChangeCanvas_->stop();
  MessageWindowBase::done(result);
}
