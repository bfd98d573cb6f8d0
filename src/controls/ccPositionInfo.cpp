/*
 * Shows the hull's measurements at one station and lets the user move that station with arrows.
 * The station is not kept in the control but in CD::dctStateMemory under "PositionMM", so whatever
 * else writes that entry moves it too. A press works out a new station, limits it and hands it to
 * store, which saves it, refreshes the labels through FillData and emits Update_Position. The
 * measurements come from one hull source shared by all instances, indexed directly by the station.
 */
#include "controls/ccPositionInfo.h"

#include <cmath>

#include "controls/ControlFaces.h"
#include "hull/Hy.h"
#include "util/CD.h"
#include "util/UnitFormat.h"

namespace {

const QString kCls = QStringLiteral("ccPositionInfo");
const QString kStation = QStringLiteral("PositionMM");

// The hull module's arrays by default; the design's length comes from the
// application, which owns the open design.
ccPositionInfo::HullSource& source() {
  // The first member, designLength, starts empty. Until a source with a length is set, an Up press
  // throws, while Down and FillData work without it.
  static ccPositionInfo::HullSource s{{}, &Hy::htDP, &Hy::htHP, &Hy::smS, &Hy::smB, &Hy::waL, &Hy::uwA};
  return s;
}

// Throws when the entry is absent, so that a missing station is not mistaken for station 0.
std::int64_t storedStation() {
  if (!CD::dctStateMemory.contains(kStation)) throw NilObjectException(QStringLiteral("No \"PositionMM\" in the state memory"));
  return CD::dctStateMemory.value(kStation);
}

// The multiple of grid nearest to v (halves away from zero).
std::int64_t nearestMultiple(std::int64_t v, std::int64_t grid) {
  // The grid must not be 0; callers here pass 10 or 200. For example, 1244 on a grid of 10 gives
  // 124.4, then 124, then 1240, while 1245 gives 124.5 and rounds to 1250.
  return static_cast<std::int64_t>(std::llround(static_cast<double>(v) / static_cast<double>(grid))) * grid;
}

struct Row {
  const char* caption;
  const char* captionName;
  const char* valueName;
  std::int64_t helpId;
  int top;
};

}  // namespace

// Replaces the source for every instance at once and redraws none; a panel shows the new data at
// its next FillData. The array members are pointers, so the arrays must outlive their use here.
void ccPositionInfo::setHullSource(HullSource s) { source() = std::move(s); }
const ccPositionInfo::HullSource& ccPositionInfo::hullSource() { return source(); }

ccPositionInfo::ccPositionInfo(QWidget* parent) : ccContainer(parent, 170, 145) {
  using Faces::FontKind;
  const QFont small = Faces::font(FontKind::SmallSystem);
  const QFont system = Faces::font(FontKind::System);

  auto* ud = addChild(QStringLiteral("udPosition"), new UpDownArrows, {30, 10, 14, 23});
  connect(ud, &UpDownArrows::UpPressed, this, &ccPositionInfo::udPosition_UpPressed);
  connect(ud, &UpDownArrows::DownPressed, this, &ccPositionInfo::udPosition_DownPressed);

  auto* pos = new QLabel(QStringLiteral("0"));
  Faces::styleLabel(pos, Qt::black, Qt::AlignLeft, system);
  addChild(QStringLiteral("labPos"), pos, {115, 10, 40, 20});

  // Makes a right-aligned help caption. The exit colour is also the resting colour, so the text
  // returns to its first look when the pointer leaves. The widget is returned for further setup,
  // as the "cm" label needs for its tooltip.
  auto caption = [&](const char* name, const char* text, std::int64_t id, QRect r, QColor exit = Qt::black) {
    auto* c = new labAsk(QString::fromUtf8(text));
    Faces::styleLabel(c, exit, Qt::AlignRight, small);
    c->ID = id;
    c->enterColor = QColor(0x04, 0x33, 0xFF);
    c->exitColor = exit;
    return addChild(QString::fromLatin1(name), c, r);
  };
  // "555.5" is a placeholder until the control opens. Values start at x 115, and the row captions
  // end at x 100.
  auto value = [&](const char* name, int top) {
    auto* v = new QLabel(QStringLiteral("555.5"));
    Faces::styleLabel(v, Qt::black, Qt::AlignLeft, small);
    addChild(QString::fromLatin1(name), v, {115, top, 45, 20});
  };
  // Creation order is the layout's; rows lie 15 apart and overlap by 5.
  caption("labDeckHt", "Deck Ht", 9002, {55, 30, 45, 20});
  value("labDkHt", 30);
  caption("labHullHt", "Hull Ht", 9003, {10, 45, 90, 20});
  value("labHuHt", 45);
  caption("labSeamHt", "Seam Ht", 9004, {10, 75, 90, 20});
  value("labSmHt", 75);
  caption("labSeamWth", "Seam Wth", 9005, {10, 90, 90, 20});
  value("labSmWth", 90);
  caption("labUnderwaterArea", "Underwater Area", 9007, {10, 120, 90, 20});
  value("labUnWaAr", 120);
  value("labWaWth", 105);
  caption("labWaterlineWth", "Waterline Wth", 9006, {10, 105, 90, 20});
  const QColor lilac(0x7A, 0x81, 0xFF);
  auto* cm = caption("labCm", "cm", 9001, {0, 0, 20, 15}, lilac);
  cm->setToolTip(QStringLiteral("Values are in centimeters"));

  auto* position = new ClickLabel(QStringLiteral("Position"));
  Faces::styleLabel(position, Qt::black, Qt::AlignLeft, system);
  addChild(QStringLiteral("labPosition"), position, {50, 10, 50, 20});
  // A click announces the position again without changing the station or refreshing the labels.
  connect(position, &ClickLabel::MouseUp, this, [this] {
    CatchAll::run(childWhere(QStringLiteral("labPosition"), QStringLiteral("MouseUp")), [&] { emit Update_Position(); });
  });

  caption("labDeckHull", "Deck - Hull", 9008, {10, 60, 90, 20});
  value("labDkHull", 60);
}

Where ccPositionInfo::childWhere(const QString& child, const QString& event) const {
  return controlWhere(kCls + '.' + child + '.' + event,
                      {QStringLiteral("CONTAINER_CONTROL_NAME") + kCls,
                       QStringLiteral("CONTAINER_CONTROL_INSIDE: ") + child, QStringLiteral("EVENT HANDLER: ") + event});
}

void ccPositionInfo::Event_Opening() {
  // Each value label first shows the station in millimetres; the refresh
  // then replaces what it can.
  for (const char* name : {"labDkHt", "labHuHt", "labDkHull", "labSmHt", "labSmWth", "labWaWth", "labUnWaAr"}) {
    // Each label has its own run, so a report names the label concerned. If the station is
    // missing, the text is never set and the placeholder stays.
    CatchAll::run(childWhere(QString::fromLatin1(name), QStringLiteral("Opening")), [&] {
      label(name)->setText(UnitFormat::mask(static_cast<double>(storedStation()), QStringLiteral("0.0")));
    });
  }
  CatchAll::run(controlWhere(kCls + QStringLiteral(".Opening"),
                             {QStringLiteral("CONSTAINER_CONTROL_INSTANCE: InstanceNameOfTheContainerControl"),
                              QStringLiteral("WINDOW: ") + kCls, QStringLiteral("EVENT HANDLER: Opening")}),
                [&] { FillData(); });
}

// Rewrites all the labels from the stored station. The station is read first, so if it is missing
// the exception leaves every label as it was.
void ccPositionInfo::FillData() {
  CatchAll::run(controlWhere(kCls + QStringLiteral(".FillData"),
                             {QStringLiteral("CONTAINER_CONTROL") + kCls, QStringLiteral("METHOD: FillData")}),
                [&] {
                  const std::int64_t p = storedStation();
                  // Millimetres to centimetres: station 1234 shows as 123.4.
                  label("labPos")->setText(UnitFormat::mask(static_cast<double>(p) * 0.1, QStringLiteral("0.0")));
                  const HullSource& s = source();
                  // Each value is read only where every array it needs holds the
                  // station; a station beyond a shortened design reads blank
                  // rather than past the arrays' ends.
                  auto at = [p](const std::vector<std::int64_t>* a, std::int64_t& out) {
                    // The station is the array index, so an array of 5000 entries serves stations
                    // 0 to 4999. Each array is tested by itself, so a short or null one blanks
                    // only the values that need it.
                    if (!a || p < 0 || p >= static_cast<std::int64_t>(a->size())) return false;
                    out = (*a)[static_cast<size_t>(p)];
                    return true;
                  };
                  // The arrays hold hundredths, so 12345 becomes 123.45 and, with a factor of 0.1,
                  // 12.345 before the pattern is applied. An unavailable value gets an empty text,
                  // which clears the previous station's figure.
                  auto show = [&](const char* name, bool ok, std::int64_t times100, double factor, const char* pattern) {
                    label(name)->setText(ok ? UnitFormat::mask(static_cast<double>(times100) / 100.0 * factor,
                                                               QString::fromLatin1(pattern))
                                            : QString());
                  };
                  std::int64_t dp = 0, hp = 0, sm = 0, sb = 0, wl = 0, ua = 0;
                  const bool okDp = at(s.htDP, dp), okHp = at(s.htHP, hp), okSm = at(s.smS, sm),
                             okSb = at(s.smB, sb), okWl = at(s.waL, wl), okUa = at(s.uwA, ua);
                  show("labDkHt", okDp, dp, 0.1, "0.00");
                  show("labHuHt", okHp, hp, 0.1, "-0.00");
                  // The difference needs both arrays; with one missing, its 0 would pass for a
                  // real height.
                  show("labDkHull", okDp && okHp, dp - hp, 0.1, "-0.00");
                  show("labSmHt", okSm, sm, 0.1, "-0.00");
                  show("labSmWth", okSb, 2 * sb, 0.1, "-0.00");  // full width from the half-width
                  show("labWaWth", okWl, 2 * wl, 0.1, "-0.00");
                  // An area scales by 0.1 twice, hence 0.01.
                  show("labUnWaAr", okUa, ua, 0.01, "-0.00");
                });
}

// The order matters: FillData reads the station back from the state memory, and handlers of
// Update_Position should find both the memory and the labels already at the new station.
void ccPositionInfo::store(std::int64_t station) {
  CD::dctStateMemory.set(kStation, station);
  FillData();
  emit Update_Position();
}

void ccPositionInfo::udPosition_UpPressed(Qt::KeyboardModifiers m) {
  CatchAll::run(childWhere(QStringLiteral("udPosition"), QStringLiteral("UpPressed")), [&] {
    if (!source().designLength) throw NilObjectException(QStringLiteral("No design length to bound the station"));
    // The highest station is one less than the length, as stations index arrays from 0.
    const std::int64_t bound = source().designLength() - 1;
    const std::int64_t p = storedStation();
    // At the end nothing is stored and no signal is sent.
    if (p == bound) return;
    std::int64_t candidate = 0;
    // Adding the grid before rounding snaps an uneven station onto the grid and still always moves
    // up. A plain press takes 1234 to 1240 and 1235 to 1250; with Shift, 250 goes to 400 and 300
    // to 600.
    if (Faces::isShift(m))
      candidate = nearestMultiple(p + 200, 200);
    else if (Faces::isOption(m))
      candidate = p + 1;
    else
      candidate = nearestMultiple(p + 10, 10);
    // Also brings back a station left beyond a shortened design: with a bound of 4999, a press at
    // 6000 stores 4999.
    store(std::min(candidate, bound));
  });
}

// The mirror of the Up press, with a fixed lower end of 1 and no need for the design length.
void ccPositionInfo::udPosition_DownPressed(Qt::KeyboardModifiers m) {
  CatchAll::run(childWhere(QStringLiteral("udPosition"), QStringLiteral("DownPressed")), [&] {
    const std::int64_t p = storedStation();
    if (p == 1) return;
    std::int64_t candidate = 0;
    // Rounding works as for Up: 1234 goes to 1220 and 1235 to 1230.
    if (Faces::isShift(m))
      candidate = nearestMultiple(p - 200, 200);
    else if (Faces::isOption(m))
      candidate = p - 1;
    else
      candidate = nearestMultiple(p - 10, 10);
    // Grid steps can land on 0 or below: from 10 the candidate is 0, and from 5 it is -10, and
    // both become 1. The next plain Up press then goes from 1 to 10, back on the grid.
    store(std::max<std::int64_t>(candidate, 1));
  });
}
