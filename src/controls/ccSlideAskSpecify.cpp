/*
 * Turns slider moves and arrow presses into read-outs at once and into throttled requests to the
 * host. A change of value, whatever its source, arrives through QSlider::valueChanged in
 * slMain_ValueChanged, which rewrites both texts and sets isWaiting. The timer later turns that
 * flag into DoWindowRequest, so several changes between two requests collapse into one. The arrows
 * only write the slider and rely on the same signal for the rest. Event_Opening sets a default
 * range and value before Open_Instance, so a host can replace them in its handler.
 */
#include "controls/ccSlideAskSpecify.h"

#include <limits>

#include "controls/ControlFaces.h"
#include "util/UnitDisplay.h"

namespace {
const QString kCls = QStringLiteral("ccSlideAskSpecify");

// The slider holds int; a step that would leave that range is held at its end.
int clampToInt(long double v) {
  // The range is tested before the cast because converting a floating value outside int's range is
  // undefined behaviour.
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

// The names given to addChild are the keys by which slMain(), labValue() and the other accessors
// find the children, so a name must change in both places or the lookup misses.
ccSlideAskSpecify::ccSlideAskSpecify(QWidget* parent) : ccContainer(parent, 300, 50) {
  using Faces::FontKind;
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setRange(0, 100);
  slider->setValue(0);
  slider->setSingleStep(1);
  slider->setPageStep(20);
  slider->setTracking(true);  // the value is reported while the thumb moves
  slider->setTickPosition(QSlider::NoTicks);
  addChild(QStringLiteral("slMain"), slider, {30, 0, 240, 30}, AnchorLeft | AnchorTop | AnchorRight);
  // Connected after the range and value are set. The handler looks up labels that are added
  // further down, so the slider's value must not change before the constructor has added them.
  connect(slider, &QSlider::valueChanged, this, &ccSlideAskSpecify::slMain_ValueChanged);

  auto* ud = addChild(QStringLiteral("udSlide"), new UpDownArrows, {180, 25, 15, 23});
  connect(ud, &UpDownArrows::UpPressed, this, &ccSlideAskSpecify::udSlide_UpPressed);
  connect(ud, &UpDownArrows::DownPressed, this, &ccSlideAskSpecify::udSlide_DownPressed);

  auto* imperial = new QLabel(QStringLiteral("Imp"));
  Faces::styleLabel(imperial, QColor(0x5E, 0x5E, 0x5E), Qt::AlignLeft, Faces::font(FontKind::System));
  addChild(QStringLiteral("labImperial"), imperial, {205, 25, 40, 20});

  auto* value = new QLabel(QStringLiteral("Value"));
  Faces::styleLabel(value, Qt::black, Qt::AlignRight, Faces::font(FontKind::System));
  addChild(QStringLiteral("labValue"), value, {135, 25, 35, 20});

  // labLabel() fetches this child as a labAsk, so it comes from Faces::helpLabel and not from a
  // plain QLabel like its neighbours.
  auto* caption = Faces::helpLabel(QStringLiteral("Label"));
  Faces::styleLabel(caption, Qt::black, Qt::AlignRight, Faces::font(FontKind::System, 0, true));
  addChild(QStringLiteral("labLabel"), caption, {40, 25, 85, 20});

  const QColor brown(0x94, 0x52, 0x00);
  auto* start = new QLabel(QStringLiteral("start"));
  Faces::styleLabel(start, brown, Qt::AlignLeft, Faces::font(FontKind::SmallSystem));
  addChild(QStringLiteral("labStart"), start, {10, 25, 50, 15});

  auto* end = new QLabel(QStringLiteral("end"));
  Faces::styleLabel(end, brown, Qt::AlignRight, Faces::font(FontKind::SmallSystem));
  addChild(QStringLiteral("labEnd"), end, {240, 25, 50, 15}, AnchorTop | AnchorRight);

  // The timer runs for the control's whole life, also while nothing changes.
  tiReady_.setInterval(kTickMs);
  connect(&tiReady_, &QTimer::timeout, this, &ccSlideAskSpecify::tiReady_Action);
  tiReady_.start();
}

// Builds the place description handed to CatchAll::run, headed by a dotted name such as
// ccSlideAskSpecify.udSlide.UpPressed.
Where ccSlideAskSpecify::childWhere(const QString& label, const QString& child, const QString& event) const {
  return controlWhere(kCls + '.' + child + '.' + event,
                      {QStringLiteral("CONTAINER_CONTROL_NAME") + label,
                       QStringLiteral("CONTAINER_CONTROL_INSIDE: ") + child, QStringLiteral("EVENT HANDLER: ") + event});
}

void ccSlideAskSpecify::Event_Opening() {
  CatchAll::run(controlWhere(kCls + QStringLiteral(".Opening"), {QStringLiteral("CUSTOM CONTROL NAME: ccSlideSpecify"),
                                                                 QStringLiteral("EVENT HANDLER: Opening")}),
                [&] {
                  QSlider* s = slMain();
                  s->setMinimum(0);
                  s->setMaximum(100);
                  // Moving from the constructor's 0 to 50 raises valueChanged at once, so the
                  // read-outs are filled and isWaiting is set before the next line runs.
                  s->setValue(50);
                  labImperial()->setText(UnitDisplay::FeetInch(s->value()));
                  // Closing the gate before Open_Instance makes the first tick after opening
                  // merely reopen it. Unless the host changes the flags, the request for the
                  // opening value follows on the second tick.
                  isReady = false;
                  emit Open_Instance();
                });
}

void ccSlideAskSpecify::slMain_ValueChanged() {
  CatchAll::run(childWhere(QStringLiteral("ccSlideSpecify"), QStringLiteral("slMain"), QStringLiteral("ValueChanged")),
                [&] {
                  // The value is read from the slider, not taken from the signal, so the method
                  // can also be called directly with no argument.
                  const int v = slMain()->value();
                  labValue()->setText(UnitDisplay::Mm2Cm(v, 1));
                  labImperial()->setText(UnitDisplay::FeetInch(v));
                  isWaiting = true;
                });
}

void ccSlideAskSpecify::udSlide_UpPressed(Qt::KeyboardModifiers m) { press(true, m); }
void ccSlideAskSpecify::udSlide_DownPressed(Qt::KeyboardModifiers m) { press(false, m); }

// Both arrows share this path. It touches neither labels nor flags: if the slider is already at
// its end, setValue changes nothing, valueChanged stays silent and no request follows.
void ccSlideAskSpecify::press(bool up, Qt::KeyboardModifiers m) {
  const QString event = up ? QStringLiteral("UpPressed") : QStringLiteral("DownPressed");
  CatchAll::run(childWhere(QStringLiteral("ccSlideSpecify"), QStringLiteral("udSlide"), event), [&] {
    const bool shift = Faces::isShift(m), option = Faces::isOption(m);
    std::int64_t step = deltaUD;
    // Each special step needs its key alone. Shift with Option keeps deltaUD and is told apart
    // afterwards by the ShiftOption signal.
    if (shift && !option)
      step = deltaSftUD;
    else if (option && !shift)
      step = deltaOptUD;
    QSlider* s = slMain();
    // The sum is formed in floating point because the step is a 64-bit value and adding it to the
    // slider's int could overflow. With the range 0 to 100, a value of 99 and a Shift step of 2,
    // the target is 101 and the slider stores 100.
    const long double target = static_cast<long double>(s->value()) + (up ? 1.0L : -1.0L) * static_cast<long double>(step);
    // The slider keeps its value within its range as it is written, so a
    // host that snaps the value on ShiftOption finds it already in range.
    s->setValue(clampToInt(target));
    if (shift && option) emit ShiftOption();
    if (s->value() > s->maximum()) s->setValue(s->maximum());
    if (s->value() < s->minimum()) s->setValue(s->minimum());
  });
}

// With a steady drag, a tick at 100 ms that raises the request closes the gate, the tick at 200 ms
// reopens it, and the one at 300 ms may raise the next. A change arriving while the gate is closed
// stays in isWaiting and is not lost.
void ccSlideAskSpecify::tiReady_Action() {
  CatchAll::run(childWhere(QStringLiteral("ccSlideSpecify"), QStringLiteral("tiReady"), QStringLiteral("Action")), [&] {
    if (!isReady) {
      isReady = true;  // this tick only reopens the gate
      return;
    }
    if (isWaiting) {
      // Both flags are cleared before the signal, so a slider change made by the host inside its
      // handler sets isWaiting again and earns its own request.
      isWaiting = false;
      isReady = false;
      emit DoWindowRequest();
    }
  });
}
