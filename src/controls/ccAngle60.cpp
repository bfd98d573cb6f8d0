/*
 * Builds the angle stepper and carries each press through to the host. press limits angleDeg, then
 * AngleChangedUpdate has ShowAngle derive the radians, label text and arm tip before NeedRedraw
 * goes out, so the host's handler finds them up to date. Drawing the dial is left to the host.
 */
#include "controls/ccAngle60.h"

#include <algorithm>
#include <cmath>

#include "controls/ControlFaces.h"

namespace {
const QString kCls = QStringLiteral("ccAngle60");

Where methodWhere(const QString& method) {
  return controlWhere(kCls + '.' + method,
                      {QStringLiteral("CONTAINER_CONTROL") + kCls, QStringLiteral("METHOD: ") + method});
}
}  // namespace

ccAngle60::ccAngle60(QWidget* parent) : ccContainer(parent, 130, 190) {
  const QFont system = Faces::font(Faces::FontKind::System);
  auto* angle = new QLabel(QStringLiteral("Angle"));
  Faces::styleLabel(angle, Qt::black, Qt::AlignLeft, system);
  // labAngle() asks for the label by this same name, so the two strings must change together.
  addChild(QStringLiteral("labAngle"), angle, {65, 155, 45, 20});

  auto* ud = addChild(QStringLiteral("udAngle"), new UpDownArrows, {40, 155, 13, 23});
  connect(ud, &UpDownArrows::UpPressed, this, &ccAngle60::udAngle_UpPressed);
  connect(ud, &UpDownArrows::DownPressed, this, &ccAngle60::udAngle_DownPressed);

  auto* canvas = new cnGraph;
  canvas->backColor = Color(0x000000);  // the canvas turns it white as it opens
  canvas->setFocusPolicy(Qt::NoFocus);
  addChild(QStringLiteral("cnvAngle"), canvas, {20, 35, 90, 110});

  auto* title = Faces::helpLabel(QStringLiteral("Title Angle"));
  // Black matches the title's exit colour, so it starts out looking as it does after the pointer
  // leaves.
  Faces::styleLabel(title, Qt::black, Qt::AlignHCenter, system);
  addChild(QStringLiteral("labTitle"), title, {20, 8, 90, 20});
}

void ccAngle60::udAngle_UpPressed(Qt::KeyboardModifiers m) { press(true, m); }
void ccAngle60::udAngle_DownPressed(Qt::KeyboardModifiers m) { press(false, m); }

// With Shift, 28 is above 30 - 4 and goes to 30, and -58 goes to -60. Comparing with the limit
// less the step means the step is added only once it is known to fit.
void ccAngle60::press(bool up, Qt::KeyboardModifiers m) {
  const QString event = up ? QStringLiteral("UpPressed") : QStringLiteral("DownPressed");
  CatchAll::run(controlWhere(kCls + QStringLiteral(".udAngle.") + event,
                             {QStringLiteral("CONTAINER_CONTROL_NAME") + kCls,
                              QStringLiteral("CONTAINER_CONTROL_INSIDE: udAngle"), QStringLiteral("EVENT HANDLER: ") + event}),
                [&] {
                  // Only Shift counts here: the dial has no small step.
                  const std::int64_t step = Faces::isShift(m) ? 4 : 1;
                  // Only the bound in the direction of the press applies, so a
                  // value outside the range comes back only from its own side.
                  if (up)
                    angleDeg = angleDeg > kMaxDeg - step ? kMaxDeg : angleDeg + step;
                  else
                    angleDeg = angleDeg < kMinDeg + step ? kMinDeg : angleDeg - step;
                  AngleChangedUpdate();
                });
}

void ccAngle60::AngleTipCalc(double hubX, double hubY, double /*armLen*/) {
  CatchAll::run(methodWhere(QStringLiteral("AngleTipCalc")), [&] {
    // Every caller passes armLength; the control's own value is the one used.
    xAngleTip = hubX - armLength * std::cos(rAngle);
    // Subtracting raises the tip because y grows downward: a hub at (80, 60), an arm of 50 and 30
    // degrees give about (36.7, 35).
    yAngleTip = hubY - armLength * std::sin(rAngle);
  });
}

void ccAngle60::AngleChangedUpdate() {
  CatchAll::run(methodWhere(QStringLiteral("AngleChangedUpdate")), [&] {
    ShowAngle(angleDeg);
    emit NeedRedraw();
  });
}

void ccAngle60::ShowAngle(std::int64_t deg) {
  CatchAll::run(methodWhere(QStringLiteral("ShowAngle")), [&] {
    // This comes first because the label reads angleDeg and the tip reads rAngle.
    AssignAngleInDegrees(deg);
    labAngle()->setText(QString::number(angleDeg) + QStringLiteral("\u00B0"));
    AngleTipCalc(xAngleHub, yAngleHub, armLength);
  });
}

void ccAngle60::AssignAngleInDegrees(std::int64_t deg) {
  CatchAll::run(methodWhere(QStringLiteral("AssignAngleInDegrees")), [&] {
    angleDeg = deg;
    rAngle = static_cast<double>(deg) * kRadPerDeg;
  });
}

// The base class calls this on the first showing and fits the labels again afterwards, so text the
// host sets while handling Open_Instance is fitted too.
void ccAngle60::Event_Opening() {
  CatchAll::run(controlWhere(kCls + QStringLiteral(".Opening"),
                             {QStringLiteral("CONTAINER_CONTROL") + kCls, QStringLiteral("EVENT HANDLER: Opening")}),
                [&] { emit Open_Instance(); });
}
