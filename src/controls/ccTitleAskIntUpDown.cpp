/*
 * Steps a bounded whole number with the arrows and keeps both read-outs in line with it. A press
 * picks its step from the modifier keys, moves valNow with saturating arithmetic, holds it at one
 * bound, rewrites the labels and then tells the host. The texts come from TitleReadout, the
 * imperial one by way of the virtual UnitConvert. The steps and bounds start at 0, so the host has
 * to set them before the arrows can move the value.
 */
#include "controls/ccTitleAskIntUpDown.h"

#include "controls/ControlFaces.h"
#include "controls/ccTitleReadout.h"

using TitleReadout::Flavour;

namespace {
const QString kCls = QStringLiteral("ccTitleAskIntUpDown");

// Adds without signed overflow, which would be undefined. A sum can overflow only when both terms
// have the same sign, so the sign of b tells which end was passed: INT64_MAX - 1 plus 5 gives
// INT64_MAX, which the caller then cuts to maxValue.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}
// Here the sign test is reversed, since subtracting a negative b moves upward: INT64_MIN + 1 minus
// 5 gives INT64_MIN, while INT64_MAX minus -1 gives INT64_MAX.
std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT64_MAX : INT64_MIN;
  return r;
}
}  // namespace

ccTitleAskIntUpDown::ccTitleAskIntUpDown(QWidget* parent) : ccContainer(parent, 150, 50) {
  auto* title = Faces::helpLabel(QStringLiteral("Title"));
  Faces::styleLabel(title, Qt::black, Qt::AlignHCenter, Faces::font(Faces::FontKind::System, 0, true));
  addChild(QStringLiteral("labTitle"), title, {5, 0, 140, 20}, AnchorLeft | AnchorTop | AnchorRight);

  auto* ud = addChild(QStringLiteral("udChangeVal"), new UpDownArrows, {66, 20, 20, 25}, AnchorTop | AnchorRight);
  connect(ud, &UpDownArrows::UpPressed, this, &ccTitleAskIntUpDown::udChangeVal_UpPressed);
  connect(ud, &UpDownArrows::DownPressed, this, &ccTitleAskIntUpDown::udChangeVal_DownPressed);

  auto* unit = new QLabel(QStringLiteral("unit"));
  Faces::styleLabel(unit, QColor(0x66, 0x66, 0x66), Qt::AlignLeft, Faces::font(Faces::FontKind::System));
  addChild(QStringLiteral("labUnit"), unit, {90, 21, 55, 20}, AnchorTop | AnchorRight);

  auto* metric = new QLabel(QStringLiteral("metric"));
  Faces::styleLabel(metric, Qt::black, Qt::AlignRight, Faces::font(Faces::FontKind::System));
  addChild(QStringLiteral("labMetric"), metric, {0, 21, 60, 20}, AnchorLeft | AnchorTop | AnchorRight);
}

// The AskIntUpDown flavour matters for unitChoice 3: the value is then taken as cubic centimetres
// and not as kilograms.
QString ccTitleAskIntUpDown::UnitConvert(std::int64_t value) const {
  return CatchAll::run(controlWhere(kCls + QStringLiteral(".UnitConvert"),
                                    {QStringLiteral("CUSTOM CONTROL: ") + kCls, QStringLiteral("METHOD NAME: UnitConvert")}),
                       QString(), [&] { return TitleReadout::unitText(Flavour::AskIntUpDown, value, unitChoice); });
}

QString ccTitleAskIntUpDown::showUnit() const {
  return CatchAll::run(controlWhere(kCls + QStringLiteral(".showUnit.Get"),
                                    {QStringLiteral("CUSTOM CONTROL: ") + kCls,
                                     QStringLiteral("CUSTOM_PROPERTY: showUnit:Get")}),
                       QString(), [&] { return UnitConvert(valNow); });
}

QString ccTitleAskIntUpDown::showMetric() const {
  return CatchAll::run(controlWhere(kCls + QStringLiteral(".showMetric.Get"),
                                    {QStringLiteral("CUSTOM CONTROL: ") + kCls,
                                     QStringLiteral("CUSTOM_PROPERTY: showMetric:Get")}),
                       QString(), [&] { return TitleReadout::metricText(Flavour::AskIntUpDown, valNow, unitChoice); });
}

std::int64_t ccTitleAskIntUpDown::stepFor(Qt::KeyboardModifiers m) const {
  if (Faces::isShift(m)) return jumpShift;  // Shift wins over Option
  if (Faces::isOption(m)) return jumpOption;
  return jump;
}

void ccTitleAskIntUpDown::udChangeVal_UpPressed(Qt::KeyboardModifiers modifiers) { press(true, modifiers); }
void ccTitleAskIntUpDown::udChangeVal_DownPressed(Qt::KeyboardModifiers modifiers) { press(false, modifiers); }

// For example, with maxValue 600 and a step of 10, an up press takes 595 to 600, not 605. From 700
// a down press gives 690, but an up press gives 600, because the upper bound then applies.
void ccTitleAskIntUpDown::press(bool up, Qt::KeyboardModifiers modifiers) {
  const QString event = up ? QStringLiteral("UpPressed") : QStringLiteral("DownPressed");
  CatchAll::run(controlWhere(kCls + QStringLiteral(".udChangeVal.") + event,
                             {QStringLiteral("WINDOW: ") + kCls, QStringLiteral("CONTROL: udChangeVal"),
                              QStringLiteral("EVENT: ") + event}),
                [&] {
                  const std::int64_t step = stepFor(modifiers);
                  // Only the bound in the direction of travel applies: a value a
                  // design brought in above the maximum can still be stepped down.
                  if (up) {
                    valNow = std::min(saturatingAdd(valNow, step), maxValue);
                  } else {
                    valNow = std::max(saturatingSub(valNow, step), minValue);
                  }
                  // showMetric and showUnit read valNow, so it must be stored first. The labels
                  // are set before NeedRedraw so that a directly connected host finds value and
                  // texts in agreement.
                  labMetric()->setText(showMetric());
                  labUnit()->setText(showUnit());
                  emit NeedRedraw();
                });
}

// valNow is left alone here, so a value set before opening survives. The labels are not written
// either: until the first press or a write by the host they show their initial texts.
void ccTitleAskIntUpDown::Event_Opening() {
  CatchAll::run(controlWhere(kCls + QStringLiteral(".Opening"),
                             {QStringLiteral("CUSTOM CONTROL: ") + kCls, QStringLiteral("EVENT HANDLER: Open")}),
                [&] { emit Open_Instance(); });
}
