// One sound design across every stage, as a property: random visits to the
// editing stages, each a run of presses on that stage's controls (plain,
// Shift and Alt, one step from the value the design holds, within the
// control's own limits, through the functions the windows call) and then
// the stage left as a switch leaves it, from the tutor design or a new one.
// No visit may raise a failure report, and opening a stage changes nothing.
// After every leave the open design must be one the opening check accepts
// unchanged; the hull the leave left must be the design's, and a rebuild
// must build it whole for the design's length without a failure report; the
// waterline must stay inside the seam and the deck points 6 mm above it;
// the widest points and the largest section must lie on the waterline; the
// angles must keep their caps; and a save and an open must give the design
// back unchanged. Within a visit, a press followed by the opposite presses
// that bring its control back (none held, none at a limit) must give the
// design back exactly; a press within its limits must move its value to the
// one wanted unless held, and a held press must stop at the last value on
// its rule's grid toward the one wanted that keeps the design sound. A
// visit that makes no press, or whose presses all came back so (the deck's
// dots added and deleted again, or dragged and put back where they were,
// among them), must leave the design exactly as the stage found it, window
// write-back and all, and name nothing: the stage accepts the design as it
// stands. After every leave the deck must be in order, every point 6 mm
// from its neighbours and from both ends, and hold the points the stage
// found with the designer's own dot edits, each no further from where it
// stood than spacing its crowd asks, less those at or past the stern,
// crowded ones the thinning may drop (within 100 mm of both neighbours) and
// any the hull has no room for, and gain none; the message must name
// exactly the values whose whole stored value differs from the stage's
// entry, but those the designer pressed, and where it names the deck, name
// or count every point that went.
//
// RapidCheck shrinks a failing run to a short one. RC_PARAMS sets the number
// of runs ("max_success=2000"), the seed, or a failure to reproduce; without
// it the test command makes 80 runs from a fixed seed (scripts/property.sh
// makes many).
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "design/DesignAdoption.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "geometry/Point.h"
#include "hull/AngleStage.h"
#include "hull/CurveAreaStage.h"
#include "hull/DesignOpening.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "hull/Hy.h"
#include "hull/ProfileDeckEdit.h"
#include "hull/ProfileStage.h"
#include "hull/Pyl.h"
#include "hull/SeamlineStage.h"
#include "hull/WaterlineStage.h"
#include "support/ReportRecorder.h"
#include "util/CD.h"
#include "util/SysLog.h"

namespace {

using DesignRanges::Range;

// Without RC_PARAMS: this many runs of at most this size (RapidCheck's
// max_size; the largest run makes up to 9 visits of up to 9 presses), so the
// sanitizer build stays under a minute on two cores. At this seed the runs
// catch each press rule we broke on purpose (a press from the design as it
// stands rather than the visit's base, values compared as shown, the seam's
// excess ignored, the designer's own presses named, deck points past the
// stern dropped for good, a held press that never steps back from where it
// was, a long deck cut until the two sides of its line read the same, the
// opening check lifting the deck point by point in place of the deck's one
// rule, the profile's leave running each deck rule once in the old order in
// place of the one rule); a new seed must do the same. (The leave's own last
// opening check is a safeguard no run reaches: every stage's closing now
// leaves a design the check accepts, so leaving it out changes nothing the
// runs make.)
constexpr int kBoundedRuns = 80;
constexpr int kBoundedSize = 60;
constexpr std::uint64_t kBoundedSeed = 189;

// ---- the commands ----

enum class Stage { CurveArea, Profile, Seamline, Waterline, Angle, CrossX };

enum class Control {
  Length,
  LocMaxArea,
  Displacement,
  AreaShapes,
  FlatStart,
  FlatEnd,
  Enter,
  Leave,
  Draft,
  BowSeamHeight,
  SternSeamHeight,
  BowHullShapes,
  SternHullShapes,
  DeckDotAdd,
  DeckDotMove,
  DeckDotDelete,
  MaxSeamWidth,
  LocMaxSeamWidth,
  SeamAngle,
  SeamShapes,
  MaxWaterlineWidth,
  LocMaxWaterlineWidth,
  WaterlineShapes,
  SideAngle,
  BottomAngle,
  SideType,
  DeckType,
  Hollowness,
  ArchFlatness,
  ArchSharpness,
  SideBezierShallow,
  DeckBezierShallow,
};

enum class Key { Plain, Shift, Alt };

enum class Start { Tutor, NewDesign };

void showValue(Start s, std::ostream& os) { os << (s == Start::Tutor ? "the tutor design" : "a new design"); }

// One press of a control, made `times` times over as a designer holds an
// arrow down. column picks a gauge's column; at picks where a deck dot is
// dropped or dragged, and which, in thousandths of what there is to pick.
struct Press {
  Control control = Control::Length;
  bool up = true;
  Key key = Key::Plain;
  int column = 0;
  int times = 1;
  int at0 = 0, at1 = 0, at2 = 0;
  // Then the opposite presses, as many, that bring the control back.
  bool back = false;
};

// A stage opened, its presses, and the stage left.
struct Visit {
  Stage stage = Stage::CurveArea;
  std::vector<Press> presses;
};

const char* StageName(Stage s) {
  switch (s) {
    case Stage::CurveArea:
      return "CurveArea";
    case Stage::Profile:
      return "Profile";
    case Stage::Seamline:
      return "Seamline";
    case Stage::Waterline:
      return "Waterline";
    case Stage::Angle:
      return "Angle";
    case Stage::CrossX:
      return "CrossX";
  }
  return "?";
}

struct ControlRow {
  Control control;
  Stage stage;
  const char* name;
};
const ControlRow kControls[] = {
    {Control::Length, Stage::CurveArea, "Length"},
    {Control::LocMaxArea, Stage::CurveArea, "LocMaxArea"},
    {Control::Displacement, Stage::CurveArea, "Displacement"},
    {Control::AreaShapes, Stage::CurveArea, "CA gauge"},
    {Control::FlatStart, Stage::Profile, "HullStartFlat"},
    {Control::FlatEnd, Stage::Profile, "HullEndFlat"},
    {Control::Enter, Stage::Profile, "Enter"},
    {Control::Leave, Stage::Profile, "Leave"},
    {Control::Draft, Stage::Profile, "Draft"},
    {Control::BowSeamHeight, Stage::Profile, "SeamHtBow"},
    {Control::SternSeamHeight, Stage::Profile, "SeamHtStern"},
    {Control::BowHullShapes, Stage::Profile, "HP bow gauge"},
    {Control::SternHullShapes, Stage::Profile, "HP stern gauge"},
    {Control::DeckDotAdd, Stage::Profile, "deck dot added"},
    {Control::DeckDotMove, Stage::Profile, "deck dot moved"},
    {Control::DeckDotDelete, Stage::Profile, "deck dot deleted"},
    {Control::MaxSeamWidth, Stage::Seamline, "MaxSeamWth"},
    {Control::LocMaxSeamWidth, Stage::Seamline, "LocMaxSeamWth"},
    {Control::SeamAngle, Stage::Seamline, "SeamAngleDeg"},
    {Control::SeamShapes, Stage::Seamline, "SW gauge"},
    {Control::MaxWaterlineWidth, Stage::Waterline, "MaxWtrWth"},
    {Control::LocMaxWaterlineWidth, Stage::Waterline, "LocMaxWtrWth"},
    {Control::WaterlineShapes, Stage::Waterline, "WW gauge"},
    {Control::SideAngle, Stage::Angle, "SideAngleDegree"},
    {Control::BottomAngle, Stage::Angle, "BottomAngleDegree"},
    {Control::SideType, Stage::CrossX, "SideType"},
    {Control::DeckType, Stage::CrossX, "DeckType"},
    {Control::Hollowness, Stage::CrossX, "Hollowness"},
    {Control::ArchFlatness, Stage::CrossX, "ArchFlatness"},
    {Control::ArchSharpness, Stage::CrossX, "ArchSharpness"},
    {Control::SideBezierShallow, Stage::CrossX, "SideBezierShallow"},
    {Control::DeckBezierShallow, Stage::CrossX, "DeckBezierShallow"},
};

const ControlRow& RowOf(Control c) {
  for (const ControlRow& r : kControls)
    if (r.control == c) return r;
  return kControls[0];
}

bool IsGauge(Control c) {
  return c == Control::AreaShapes || c == Control::BowHullShapes || c == Control::SternHullShapes ||
         c == Control::SeamShapes || c == Control::WaterlineShapes;
}
int ColumnsOf(Control c) { return c == Control::BowHullShapes || c == Control::SternHullShapes ? 2 : 4; }
bool IsDeckDot(Control c) {
  return c == Control::DeckDotAdd || c == Control::DeckDotMove || c == Control::DeckDotDelete;
}

void showValue(const Press& p, std::ostream& os) {
  os << RowOf(p.control).name;
  if (IsDeckDot(p.control)) {
    os << " @" << p.at0 << ',' << p.at1 << ',' << p.at2;
  } else if (p.control == Control::SideType || p.control == Control::DeckType) {
    os << " row " << p.at0 % 4;
  } else {
    if (IsGauge(p.control)) os << ' ' << char('A' + p.column % ColumnsOf(p.control));
    os << (p.up ? " up" : " down") << (p.key == Key::Shift ? "+Shift" : p.key == Key::Alt ? "+Alt" : "");
  }
  if (p.times > 1) os << " x" << p.times;
  if (p.back) os << " and back";
}

void showValue(const Visit& v, std::ostream& os) {
  os << StageName(v.stage) << ": [";
  for (size_t i = 0; i < v.presses.size(); ++i) {
    if (i) os << "; ";
    showValue(v.presses[i], os);
  }
  os << "] leave";
}

// givenBack: every press is followed by the opposite presses that bring its
// control back, a dropped dot is deleted again and a dragged one put back
// (a deletion has no exact way back: the dot's drop is placed, not put);
// mostly a few presses, so that many such visits give every press back
// whole (none at a limit, none held) and are held to the design they found.
rc::Gen<Press> PressOn(Stage stage, bool givenBack = false) {
  // The deck's dots are dragged and dropped as often as two of the
  // profile's arrows are pressed.
  std::vector<Control> controls;
  for (const ControlRow& r : kControls)
    if (r.stage == stage && !(givenBack && r.control == Control::DeckDotDelete))
      controls.insert(controls.end(), IsDeckDot(r.control) ? 2 : 1, r.control);
  // The run's size sets how many visits and presses there are; a press
  // itself is drawn from its whole range at every size.
  const auto whole = [](int min, int max) { return rc::gen::resize(100, rc::gen::inRange(min, max)); };
  // A dot is dropped or dragged anywhere, and now and then to the very edge
  // of where it may go (a drag box clamps a mouse let go beyond it): a seam
  // pressed below the waterline, or a long hull's tall canvas, lets it go
  // past the deck's heights.
  const rc::Gen<int> at = rc::gen::weightedOneOf<int>({{3, whole(0, 1001)}, {1, rc::gen::element(0, 1000)}});
  // Mostly a few presses, now and then a hold, and seldom one long enough
  // to cross a control's whole range (the length from 300 to 15000 mm
  // takes 294 presses with Shift).
  const rc::Gen<int> times =
      givenBack ? rc::gen::weightedOneOf<int>({{6, whole(1, 4)}, {1, whole(4, 24)}})
                : rc::gen::weightedOneOf<int>({{12, whole(1, 4)}, {2, whole(4, 80)}, {1, whole(80, 320)}});
  const rc::Gen<bool> back =
      givenBack ? rc::gen::just(true) : rc::gen::weightedElement<bool>({{3, false}, {1, true}});
  return rc::gen::build<Press>(rc::gen::set(&Press::control, rc::gen::elementOf(controls)),
                               rc::gen::set(&Press::up, rc::gen::arbitrary<bool>()),
                               rc::gen::set(&Press::key, rc::gen::element(Key::Plain, Key::Shift, Key::Alt)),
                               rc::gen::set(&Press::column, whole(0, 4)), rc::gen::set(&Press::times, times),
                               rc::gen::set(&Press::at0, at),
                               rc::gen::set(&Press::at1, at),
                               rc::gen::set(&Press::at2, at),
                               rc::gen::set(&Press::back, back));
}

// A visit makes at least one press; now and then it makes none, or gives
// every press back. The profile, with the most controls and the deck dots,
// is opened most, the angles and the cross-section, which hold few ties,
// least.
enum class Kind { Pressed, GivenBack, None };
rc::Gen<Visit> AnyVisit() {
  return rc::gen::mapcat(
      rc::gen::weightedElement<Stage>({{2, Stage::CurveArea},
                                       {3, Stage::Profile},
                                       {2, Stage::Seamline},
                                       {2, Stage::Waterline},
                                       {1, Stage::Angle},
                                       {1, Stage::CrossX}}),
      [](Stage s) {
        return rc::gen::mapcat(
            rc::gen::weightedElement<Kind>({{6, Kind::Pressed}, {3, Kind::GivenBack}, {1, Kind::None}}),
            [s](Kind kind) {
              const auto presses = kind == Kind::None
                                       ? rc::gen::just(std::vector<Press>{})
                                       : rc::gen::nonEmpty(rc::gen::container<std::vector<Press>>(
                                             PressOn(s, kind == Kind::GivenBack)));
              return rc::gen::build<Visit>(rc::gen::set(&Visit::stage, rc::gen::just(s)),
                                           rc::gen::set(&Visit::presses, presses));
            });
      });
}

// ---- the controls as the windows set them up ----

struct Steps {
  std::int64_t plain, shift, alt;
  std::int64_t of(Key k) const { return k == Key::Shift ? shift : k == Key::Alt ? alt : plain; }
};
// The windows' arrow steps: jump, jumpShift, jumpOption (an Alt press of a
// control without jumpOption steps 0 and is still a press).
constexpr Steps kLengthSteps{10, 50, 0};
constexpr Steps kLocMaxAreaSteps{10, 50, 1};
constexpr Steps kDisplacementSteps{1000, 5000, 0};
constexpr Steps kAreaGaugeSteps{2, 4, 1};
constexpr Steps kProfileSteps{10, 50, 1};
constexpr Steps kGaugeSteps{5, 10, 1};
constexpr Steps kWidthSteps{2, 10, 2};
constexpr Steps kLocationSteps{10, 50, 10};
constexpr Steps kSeamAngleSteps{1, 4, 1};
// The cross-section sliders: a line step of 1, a page step of 20 (Shift).
constexpr Steps kSliderSteps{1, 20, 1};

// The grid a press rule searches for the value it holds at, from the value
// before the press; 0 where the rule takes the whole press or none of it (a
// hull profile gauge writes both its columns at once).
std::int64_t RuleGrid(Control c) {
  switch (c) {
    case Control::Displacement:
      return 1000;
    case Control::Length:
    case Control::LocMaxArea:
    case Control::FlatStart:
    case Control::FlatEnd:
    case Control::Enter:
    case Control::Leave:
    case Control::Draft:
    case Control::BowSeamHeight:
    case Control::SternSeamHeight:
    case Control::LocMaxSeamWidth:
      return 10;
    case Control::LocMaxWaterlineWidth:
      return WaterlineStage::kLocationGrid;
    case Control::MaxSeamWidth:
      return 2;
    case Control::MaxWaterlineWidth:
      return WaterlineStage::kWidthGrid;
    case Control::WaterlineShapes:
      return WaterlineStage::kShapeGrid;
    case Control::BowHullShapes:
    case Control::SternHullShapes:
      return 0;
    default:
      return 1;
  }
}

// A stepper: the up arrow holds at the maximum, the down arrow at the
// minimum (each applies only its own limit).
std::int64_t Stepper(std::int64_t shown, bool up, std::int64_t step, Range limits) {
  return up ? std::min(shown + step, limits.max) : std::max(shown - step, limits.min);
}
// A gauge column or slider: within both limits, the minimum applied last.
std::int64_t Column(std::int64_t shown, bool up, std::int64_t step, Range limits) {
  return std::max(std::min(up ? shown + step : shown - step, limits.max), limits.min);
}

// The profile canvas as it is fitted at the window's design size: whole
// pixels, rows growing downward, one scale both ways.
struct CanvasMap {
  static constexpr std::int64_t kWidth = 1240, kHeight = 524;
  double g = 1.0;
  std::int64_t xZero = 0, yZero = 0;

  static CanvasMap Fit(double xMin, double xMax, double yMin, double yMax) {
    CanvasMap m;
    m.g = std::min(double(kWidth - 12) / (xMax - xMin), double(kHeight - 12) / (yMax - yMin));
    m.xZero = std::int64_t(double((kWidth + 1) / 2) - std::round((xMax + xMin) / 2.0 * m.g));
    m.yZero = std::int64_t(double((kHeight + 1) / 2) + std::round((yMax + yMin) / 2.0 * m.g));
    return m;
  }
  std::int64_t xPix(double x) const { return std::int64_t(double(xZero) + std::round(g * x)); }
  std::int64_t yPix(double y) const { return std::int64_t(double(yZero) + std::round(-g * y)); }
  double xWorld(std::int64_t px) const { return double(px - xZero) / g; }
  double yWorld(std::int64_t py) const { return double(py - yZero) / -g; }
};

QString KeyText(const char* key) { return QString::fromLatin1(key); }

// A cross-section slider's range.
Range SliderRange(Control c) {
  return c == Control::Hollowness      ? DesignRanges::kHollowness
         : c == Control::ArchFlatness  ? DesignRanges::kArchFlatness
         : c == Control::ArchSharpness ? DesignRanges::kArchSharpness
                                       : DesignRanges::kBezierShallow;
}

// ---- the open design, edited stage by stage ----

class StageSession {
 public:
  explicit StageSession(Start start) {
    Hy::ClearAll();
    Pyl::Initialize();
    if (start == Start::Tutor)
      DesignOpening::Tutor(design_);
    else
      DesignOpening::NewNamed(design_, QStringLiteral("Property_Run"));
  }

  DesignDict& kd() { return design_.KD; }

  // Opens the stage as its window does; answers what the opening changed.
  QStringList Open(Stage stage) {
    stage_ = stage;
    pressed_ = false;
    noted_.Clear();
    DesignDict& d = kd();
    const DesignDict before = d;
    switch (stage) {
      case Stage::CurveArea:
        CurveAreaStage::ClampStageValues(d);
        displacement_ = CurveAreaStage::DisplacementLimits(d);
        Hy::FillCurveArea(d);
        CurveAreaStage::HeldDisplacementNow(d);
        break;
      case Stage::Profile: {
        deck_ = Hy::GetDeckCatmull(d);
        deckEdited_ = false;
        placedDeck_ = deck_;
        flatStart_ = ProfileStage::FlatStartLimits(d);
        flatEnd_ = ProfileStage::FlatEndLimits(d);
        enter_ = ProfileStage::EnterLimits(d);
        leave_ = ProfileStage::LeaveLimits(d);
        double highest = 0.0;
        if (deck_.size() >= 3) {
          const auto band = ProfileDeckEdit::DeckHeightBand({deck_.begin() + 1, deck_.end() - 1});
          highest = std::max(0.0, std::trunc(band.highest));
        }
        canvas_ = CanvasMap::Fit(-10.0, d.dbl("Length") + 10.0, -d.dbl("Draft") - 100.0, highest + 400.0);
        // The deck the stage finds is one the deck's rule, which its leave
        // runs, accepts as it stands.
        DesignDict settled = d;
        try {
          DesignTies::SettleDeck(settled);
        } catch (const std::exception& e) {
          faults << QStringLiteral("the deck's rule fails on the deck the profile finds: ") + QString::fromUtf8(e.what());
        }
        if (settled.text(KeyText("DeckPts")) != d.text(KeyText("DeckPts")))
          faults << QStringLiteral("the profile's leave would change the deck it found: %1 to %2")
                        .arg(d.text(KeyText("DeckPts")), settled.text(KeyText("DeckPts")));
        break;
      }
      case Stage::Seamline:
        locMaxSeam_ = SeamlineStage::LocMaxSeamWidthLimits(d);
        break;
      case Stage::Waterline:
        locMaxWaterline_ = WaterlineStage::LocMaxWidthRange(d);
        break;
      case Stage::Angle:
        AngleStage::ClampAnglesToCaps(d);
        break;
      case Stage::CrossX:
        break;
    }
    noted_.Begin(d);
    entry_ = d;
    givenBack_ = true;
    pressedKeys_.clear();
    found_ = ProfileStage::ParseDeckPts(d.text(KeyText("DeckPts")));
    placedDeck_ = deck_;
    return Differences(before, d);
  }

  void Make(const Press& p) {
    if (!p.back) {
      for (int i = 0; i < p.times; ++i) Step(p);
      givenBack_ = false;
      return;
    }
    const DesignDict before = kd();
    const std::vector<Point> deckBefore = deck_;
    bool whole = true;
    if (IsDeckDot(p.control)) {
      whole = EditAndGiveBack(p);
    } else {
      Press opposite = p;
      opposite.up = !p.up;
      for (int i = 0; i < p.times; ++i) whole = Step(p) && whole;
      for (int i = 0; i < p.times; ++i) whole = Step(opposite) && whole;
    }
    givenBack_ = givenBack_ && whole;
    if (!whole) return;
    const QStringList changed = ChangedValues(before, kd());
    if (!changed.isEmpty())
      faults << QStringLiteral("a press and its reverse change the design: ") + changed.join(QStringLiteral("; "));
    if (deck_ != deckBefore) {
      QStringList was, now;
      for (const Point& pt : deckBefore) was << QStringLiteral("%1,%2").arg(pt.x).arg(pt.y);
      for (const Point& pt : deck_) now << QStringLiteral("%1,%2").arg(pt.x).arg(pt.y);
      faults << QStringLiteral("a press and its reverse change the deck nodes: %1 to %2")
                    .arg(was.join(QLatin1Char(' ')), now.join(QLatin1Char(' ')));
    }
  }

  // What the session found wrong while pressing.
  QStringList faults;

  // Leaves the stage as a switch does: the window's write-back, then the
  // one closing step every stage shares.
  void Leave() {
    DesignDict& d = kd();
    switch (stage_) {
      case Stage::CurveArea:
        if (pressed_) {
          CurveAreaStage::ClampFlats(d);
          CurveAreaStage::RefillHull(d);
        }
        break;
      case Stage::Profile:
        if (pressed_) {
          const QString deck =
              deckEdited_ ? ProfileDeckEdit::DeckNodesText(deck_) : d.text(KeyText("DeckPts"));
          if (deckEdited_) noted_.SetDesignerDeck(ProfileDeckEdit::DeckNodesText(placedDeck_));
          ProfileStage::WriteBack(d, deck, true);
          // The write-back runs the deck's one rule: the leave's last check
          // finds nothing more to do to the deck.
          DesignDict checked = d;
          DesignTies::BringIntoRange(checked);
          if (checked.text(KeyText("DeckPts")) != d.text(KeyText("DeckPts")))
            faults << QStringLiteral("the opening check changes the deck the profile's write-back left: %1 to %2")
                          .arg(d.text(KeyText("DeckPts")), checked.text(KeyText("DeckPts")));
        }
        break;
      case Stage::Seamline:
        SeamlineStage::CheckOnClosing(d);
        if (SeamlineStage::SeamChanged(d)) SeamlineStage::RebuildSeamPolylines();
        break;
      case Stage::Waterline:
        WaterlineStage::EnforceNarrowerThanSeam(d);
        WaterlineStage::RebuildIfChanged(d);
        break;
      case Stage::Angle:
      case Stage::CrossX:
        break;
    }
    const QString message = DesignTies::LeaveStage(d, noted_);
    CheckLeave(message);
    if (givenBack_) CheckGivenBack(message);
  }

  static QStringList Differences(const DesignDict& a, const DesignDict& b) {
    QStringList out;
    for (const auto& [key, value] : a) {
      const KDValue* other = b.find(key);
      if (!other)
        out << key + QStringLiteral(": ") + value.toText() + QStringLiteral(" → (gone)");
      else if (!(*other == value))
        out << key + QStringLiteral(": ") + value.toText() + QStringLiteral(" → ") + other->toText();
    }
    for (const auto& [key, value] : b)
      if (!a.contains(key)) out << key + QStringLiteral(": (none) → ") + value.toText();
    return out;
  }

 private:
  // What a press of one control asks: the keys it sets (the pressed one
  // first), the value before, the value the control steps to within its
  // own limits, whether that is a whole step, and the range the press rule
  // takes the value into.
  struct Target {
    QStringList keys;
    std::int64_t before = 0, wanted = 0;
    bool wholeStep = false;
    Range range;
  };

  std::optional<Target> TargetOf(const Press& p) {
    const DesignDict& d = kd();
    const auto value = [&](const QString& key) { return d.int64(key); };
    Target t;
    // A stepper holds each arrow at its own limit, a gauge column or slider
    // within both; the pressed key first.
    const auto press = [&](QStringList keys, int pressed, Steps steps, Range limits, Range rule, bool stepperKind) {
      keys.move(pressed, 0);
      t.keys = keys;
      t.before = value(t.keys[0]);
      const std::int64_t step = steps.of(p.key);
      t.wanted = stepperKind ? Stepper(t.before, p.up, step, limits) : Column(t.before, p.up, step, limits);
      t.wholeStep = step > 0 && t.wanted == t.before + (p.up ? step : -step);
      t.range = rule;
      return t;
    };
    const auto stepper = [&](const char* key, Steps steps, Range limits, Range rule) {
      return press({KeyText(key)}, 0, steps, limits, rule, true);
    };
    const auto column = [&](const QStringList& keys, Steps steps, Range limits) {
      return press(keys, p.column % int(keys.size()), steps, limits, limits, false);
    };
    const QStringList area{"CA_B", "CA_MB", "CA_MS", "CA_S"}, seam{"SW_B", "SW_MB", "SW_MS", "SW_S"},
        water{"WW_B", "WW_MB", "WW_MS", "WW_S"};
    switch (p.control) {
      case Control::Length:
        return stepper("Length", kLengthSteps, CurveAreaStage::kLength, CurveAreaStage::kLength);
      case Control::LocMaxArea: {
        const Range r = CurveAreaStage::LocMaxAreaRange(value("Enter"), value("Leave"));
        return stepper("LocMaxArea", kLocMaxAreaSteps, r, r);
      }
      case Control::Displacement:
        // The arrows keep the visit's range, their floor following the keel
        // strip's as a longer hull raises it.
        return stepper("Displacement_cm3", kDisplacementSteps, CurveAreaStage::DisplacementLimits(d, displacement_),
                       CurveAreaStage::DisplacementLimits(d));
      case Control::AreaShapes:
        return column(area, kAreaGaugeSteps, DesignRanges::kCurveAreaShape);
      case Control::FlatStart:
        return stepper("HullStartFlat", kProfileSteps, flatStart_, ProfileStage::FlatStartRange(d));
      case Control::FlatEnd:
        return stepper("HullEndFlat", kProfileSteps, flatEnd_, ProfileStage::FlatEndRange(d));
      case Control::Enter:
        return stepper("Enter", kProfileSteps, enter_, ProfileStage::EnterRange(d));
      case Control::Leave:
        return stepper("Leave", kProfileSteps, leave_, ProfileStage::LeaveRange(d));
      case Control::Draft:
        return stepper("Draft", kProfileSteps, ProfileStage::kDraft, ProfileStage::kDraft);
      case Control::BowSeamHeight:
        return stepper("SeamHtBow", kProfileSteps, ProfileStage::kSeamHeight, ProfileStage::kSeamHeight);
      case Control::SternSeamHeight:
        return stepper("SeamHtStern", kProfileSteps, ProfileStage::kSeamHeight, ProfileStage::kSeamHeight);
      case Control::BowHullShapes:
        return column({"HP_B", "HP_MB"}, kGaugeSteps, ProfileStage::kHullProfileShape);
      case Control::SternHullShapes:
        return column({"HP_MS", "HP_S"}, kGaugeSteps, ProfileStage::kHullProfileShape);
      case Control::MaxSeamWidth: {
        Target st = stepper("MaxSeamWth", kWidthSteps, SeamlineStage::kMaxSeamWidth, SeamlineStage::kMaxSeamWidth);
        // The seam never narrows over the waterline: its least width follows it.
        st.range.min = std::max(st.range.min, SeamlineStage::SeamWidthAboveWaterline(st.range.min, value("MaxWtrWth")));
        return st;
      }
      case Control::LocMaxSeamWidth:
        return stepper("LocMaxSeamWth", kLocationSteps, locMaxSeam_, SeamlineStage::LocMaxSeamWidthLimits(d));
      case Control::SeamAngle:
        return stepper("SeamAngleDeg", kSeamAngleSteps, SeamlineStage::kSeamAngle, SeamlineStage::kSeamAngle);
      case Control::SeamShapes:
        return column(seam, kGaugeSteps, SeamlineStage::kShape);
      case Control::MaxWaterlineWidth: {
        Target wt = stepper("MaxWtrWth", kWidthSteps, WaterlineStage::kMaxWidth, WaterlineStage::kMaxWidth);
        wt.range.max = std::min(wt.range.max, DesignRanges::MaxWaterlineWidthAllowed(value("MaxSeamWth")));
        return wt;
      }
      case Control::LocMaxWaterlineWidth:
        return stepper("LocMaxWtrWth", kLocationSteps, locMaxWaterline_, WaterlineStage::LocMaxWidthRange(d));
      case Control::WaterlineShapes:
        return column(water, kGaugeSteps, WaterlineStage::kShape);
      case Control::SideAngle:
      case Control::BottomAngle: {
        const bool side = p.control == Control::SideAngle;
        const AngleStage::Caps caps = AngleStage::AngleCaps(d);
        const Range r{0, side ? caps.side : caps.bottom};
        t.keys = {KeyText(side ? "SideAngleDegree" : "BottomAngleDegree")};
        t.before = value(t.keys[0]);
        t.wanted = AngleStage::AngleAfterPress(t.before, p.up, r.max);
        t.wholeStep = t.wanted == t.before + (p.up ? 1 : -1);
        t.range = r;
        return t;
      }
      case Control::SideType:
      case Control::DeckType:
        t.keys = {KeyText(RowOf(p.control).name)};
        t.before = value(t.keys[0]);
        t.wanted = p.at0 % 4;
        t.range = DesignRanges::kSectionType;
        return t;
      case Control::Hollowness:
      case Control::ArchFlatness:
      case Control::ArchSharpness:
      case Control::SideBezierShallow:
      case Control::DeckBezierShallow: {
        const Range range = SliderRange(p.control);
        return column({RowOf(p.control).name}, kSliderSteps, range);
      }
      case Control::DeckDotAdd:
      case Control::DeckDotMove:
      case Control::DeckDotDelete:
        return std::nullopt;
    }
    return std::nullopt;
  }

  // One press; answers whether its control moved by a whole step, neither
  // held nor at a limit. A press within the rule's range whose value lands
  // short of the value wanted must be one the rule holds, and stop at the
  // last sound value on the rule's grid from the value before toward the
  // value wanted: that value is sound (the value before is the design as
  // it stands) and the next one on the grid is not. A value is unsound
  // when, with the tied values brought along from the visit's base, a tie
  // would take it back, the waterline would cross the seam further or the
  // hull could not be built.
  bool Step(const Press& p) {
    const std::optional<Target> t = TargetOf(p);
    const DesignDict before = kd();
    MakeOnce(p, t);
    if (!t) return false;
    const std::int64_t after = kd().int64(t->keys[0]);
    if (after != t->before)
      for (const QString& key : t->keys)
        if (!pressedKeys_.contains(key)) pressedKeys_ << key;
    const std::int64_t wanted = t->range.clamp(t->wanted);
    const std::int64_t toward = wanted > t->before ? 1 : -1;
    const bool held = wanted != t->before && (after - t->before) * toward >= 0 && (wanted - after) * toward > 0;
    // The length's press moves the stern end of the waterline by its own
    // rule: the value alone tells nothing of it.
    // A press held over and over leaves the same design: judged once.
    const bool judged = lastHeld_ && lastHeld_->first == before && lastHeld_->second == wanted;
    if (p.control != Control::Length && held && !judged) {
      lastHeld_.emplace(before, wanted);
      const std::int64_t grid = RuleGrid(p.control);
      const std::int64_t next =
          grid == 0 ? wanted : toward > 0 ? std::min(after + grid, wanted) : std::max(after - grid, wanted);
      if (after != t->before && !SoundAt(before, *t, after))
        faults << QStringLiteral("a press of %1 from %2 to %3 was held at %4, which is not sound")
                      .arg(t->keys[0])
                      .arg(t->before)
                      .arg(wanted)
                      .arg(after);
      else if (SoundAt(before, *t, next))
        faults << QStringLiteral("a press of %1 from %2 to %3 within its limits was held at %4, short of %5 that "
                                 "nothing holds")
                      .arg(t->keys[0])
                      .arg(t->before)
                      .arg(wanted)
                      .arg(after)
                      .arg(next);
    }
    return t->wholeStep && after == t->wanted;
  }

  bool SoundAt(const DesignDict& before, const Target& t, std::int64_t v) {
    std::int64_t excessBefore = 0;
    try {
      excessBefore = Excess(Hy::SampleAll(before));
    } catch (const std::exception&) {
      return true;  // a design that cannot be built takes any press
    }
    DesignDict trial = noted_.Base(before, t.keys);
    for (const QString& key : t.keys) trial.set(key, before.value(key));
    trial.set(t.keys[0], KDValue(static_cast<long long>(v)));
    DesignTies::BringIntoRange(trial);
    // A tie that takes the value back where it was (the waterline's ends
    // leaving the flat no room) holds the press too.
    if (trial.int64(t.keys[0]) == t.before) return false;
    try {
      return Excess(Hy::SampleAll(trial)) <= std::max<std::int64_t>(0, excessBefore);
    } catch (const std::exception&) {
      return false;
    }
  }

  static std::int64_t Excess(const Hy::HullSamples& h) {
    std::int64_t worst = 0;
    for (size_t k = 0; k < std::min(h.waL.size(), h.smB.size()); ++k) worst = std::max(worst, h.waL[k] - h.smB[k]);
    return worst;
  }

  // The window's deck nodes, after every press and dot edit.
  void FollowSeams() {
    deck_ = ProfileDeckEdit::FollowSeams(placedDeck_, kd().dbl("SeamHtBow"), entry_.dbl("SeamHtBow"),
                                         kd().dbl("SeamHtStern"), entry_.dbl("SeamHtStern"));
  }

  static bool SameNumber(const KDValue* a, const KDValue* b) {
    if (!a || !b) return a == b;
    if (a->isNumber() && b->isNumber()) return a->toDouble() == b->toDouble();
    return *a == *b;
  }

  // Every value that differs but those the hull derives for itself: they
  // follow its last fill, which a press in the middle of a visit need not
  // make (the leave refills what changed).
  static QStringList ChangedValues(const DesignDict& a, const DesignDict& b) {
    QStringList out;
    for (const QString& line : Differences(a, b))
      if (!DesignTies::IsDerived(line.section(QStringLiteral(": "), 0, 0))) out << line;
    return out;
  }

  static bool SameDeck(const std::vector<Point>& a, const std::vector<Point>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::round(a[i].x) != std::round(b[i].x) || std::round(a[i].y) != std::round(b[i].y)) return false;
    return true;
  }

  // How far along the hull the deck's rule may take each expected point to
  // space the deck. Each point it must clear, the hull's ends among them,
  // asks 6 mm, less how far that point already stands from it: a cluster of
  // k dots on one spot spreads over about 6k mm, and pushes a neighbour d mm
  // off by about 6k - d. A point before it in the list is measured from
  // behind it and one after it from ahead, so one a drag left on the wrong
  // side counts as nearer than none; each pair a drag left out of order may
  // ask one spacing more of the points pushed past it. The evening-out
  // moves heights alone; 1 mm more covers a dot's station rounded to whole
  // mm.
  static std::vector<double> Reaches(const std::vector<Point>& expected, double length) {
    const auto spacing = double(DesignRanges::kDeckPointSpacing);
    double disorder = 0.0;
    for (size_t i = 0; i < expected.size(); ++i)
      for (size_t j = i + 1; j < expected.size(); ++j)
        if (expected[j].x < expected[i].x) disorder += spacing;
    std::vector<double> out;
    out.reserve(expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      const double x = expected[i].x;
      std::vector<double> apart{x, length - x};
      for (size_t j = 0; j < expected.size(); ++j)
        if (j != i) apart.push_back(j < i ? x - expected[j].x : expected[j].x - x);
      std::sort(apart.begin(), apart.end());
      double reach = 0.0;
      for (size_t k = 0; k < apart.size(); ++k) reach = std::max(reach, spacing * double(k + 1) - apart[k]);
      out.push_back(reach + disorder + 1.0);
    }
    return out;
  }

  // Whether the kept deck points pair, in order, with the expected ones,
  // each within its reach (Reaches) of its pair, with none gained, and
  // every expected point left unpaired one that may go: any, where there
  // are more than the spacing fits between the ends (`roomless`), and
  // otherwise one the thinning may drop, an inner point within 100 mm
  // (straight line) of both its neighbours; and, where `named` is given,
  // only one it answers true for. The thinning runs on the deck as spaced
  // and evened out, whose stations and heights the model does not know
  // exactly (a dot dragged far up comes down toward its neighbours, and
  // they rise toward it): a dropped point is taken anywhere within its
  // reach and at any height, and must then lie within 100 mm of a
  // neighbour on each side, each neighbour where it was kept, or within its
  // reach of where it was expected. First and last points are never
  // thinned.
  static bool DeckPairs(const std::vector<Point>& kept, const std::vector<Point>& expected,
                        const std::vector<double>& reach, bool roomless,
                        const std::function<bool(size_t)>& named = {}) {
    const size_t n = expected.size(), m = kept.size();
    constexpr double kCrowding = 100.0;
    struct Near {
      Point at;
      double reach;
    };
    // Some height at station s lies within 100 mm of both neighbours.
    const auto between = [&](double s, const Near& before, const Near& after) {
      const double hb = std::max(0.0, std::fabs(s - before.at.x) - before.reach);
      const double ha = std::max(0.0, std::fabs(s - after.at.x) - after.reach);
      if (hb > kCrowding || ha > kCrowding) return false;
      return std::fabs(before.at.y - after.at.y) <=
             std::sqrt(kCrowding * kCrowding - hb * hb) + std::sqrt(kCrowding * kCrowding - ha * ha);
    };
    // May expected[i] be missing where kept[j - 1] and kept[j] stand on
    // either side of it?
    const auto crowded = [&](size_t i, size_t j) {
      std::vector<Near> before, after;
      if (i > 0) before.push_back({expected[i - 1], reach[i - 1]});
      if (j > 0) before.push_back({kept[j - 1], 0.0});
      if (i + 1 < n) after.push_back({expected[i + 1], reach[i + 1]});
      if (j < m) after.push_back({kept[j], 0.0});
      const auto steps = std::int64_t(std::ceil(2.0 * reach[i]));
      for (std::int64_t k = 0; k <= steps; ++k) {
        const double s = std::min(expected[i].x - reach[i] + double(k), expected[i].x + reach[i]);
        for (const Near& b : before)
          for (const Near& a : after)
            if (between(s, b, a)) return true;
      }
      return false;
    };
    const auto mayGo = [&](size_t i, size_t j) {
      return (!named || named(i)) && (roomless || crowded(i, j));
    };
    // pairs[i][j]: kept[j..] pairs with expected[i..].
    std::vector<std::vector<char>> pairs(n + 1, std::vector<char>(m + 1, 0));
    pairs[n][m] = 1;
    for (size_t i = n; i-- > 0;)
      for (size_t j = m + 1; j-- > 0;)
        pairs[i][j] =
            char((j < m && std::fabs(kept[j].x - expected[i].x) <= reach[i] && pairs[i + 1][j + 1]) ||
                 (pairs[i + 1][j] && mayGo(i, j)));
    return pairs[0][0] != 0;
  }

  // What the leave's message says of the deck points that went: the
  // stations, as it shows them, of those it names dropped or moved away;
  // how many it names dropped; how many more it may count on its last deck
  // line without naming them; and whether the default deck stands in.
  struct DeckGone {
    QStringList stations;
    qsizetype dropped = 0, counted = 0;
    bool standsIn = false;
  };
  static DeckGone DeckGoneIn(const QString& message) {
    const QString head = QStringLiteral("DeckPts: "), point = head + QStringLiteral("deck point at "),
                  more = head + QStringLiteral("and ");
    // The count line reads "and N more deck points moved, lifted, dropped or
    // added", or counts each kind ("and 3 more deck points: 2 lifted, 1
    // dropped"): N may all be drops unless the drops are counted apart, or
    // the kinds are and none is dropped.
    static const QRegularExpression total(QStringLiteral("^(\\d+)")), drops(QStringLiteral("(\\d+) dropped")),
        kinds(QStringLiteral("\\d+ (lifted|moved|added)"));
    DeckGone out;
    QString last;
    for (const QString& line : message.split(QLatin1Char('\n')).mid(1)) {
      if (!line.startsWith(head)) continue;
      last = line;
      if (line.startsWith(more)) {
        const QString rest = line.mid(more.size());
        if (const QRegularExpressionMatch dropped = drops.match(rest); dropped.hasMatch())
          out.counted += dropped.captured(1).toLongLong();
        else if (rest.contains(QStringLiteral("dropped")) || !kinds.match(rest).hasMatch())
          out.counted += total.match(rest).captured(1).toLongLong();
      } else if (line.startsWith(point)) {
        const QString station = line.mid(point.size()).section(QStringLiteral(" cm"), 0, 0);
        if (line.contains(QStringLiteral(": dropped"))) {
          out.stations << station;
          ++out.dropped;
        } else if (line.contains(QStringLiteral(": moved to "))) {
          out.stations << station;
        }
      }
    }
    out.standsIn = last.endsWith(QStringLiteral("; the default deck stands in"));
    return out;
  }

  // After the leave: the deck keeps the points the stage found with the
  // designer's own dot edits, less those at or past the stern and those
  // that may go (crowded ones the thinning may drop, or more than the
  // spacing fits), each moved at most as far as spacing them asks; it is
  // spaced, judged on the deck itself; every point that went is named or
  // counted where the message names the deck and the default deck does not
  // stand in; and the message names exactly what differs from the entry but
  // the designer's presses, the free texts and the values the hull derives
  // for itself.
  void CheckLeave(const QString& message) {
    const DesignDict& d = kd();
    const std::int64_t length = d.int64(KeyText("Length"));
    std::vector<Point> expected = found_;
    const bool edited = stage_ == Stage::Profile && deckEdited_;
    // The window's nodes: the designer's, the ends moved with the seams.
    if (edited && deck_.size() >= 4) expected.assign(deck_.begin() + 2, deck_.end() - 2);
    // Points at or past the stern go, and so do points a shorter hull left
    // within the spacing of its stern (the range table drops them before
    // the deck's rule sees them); the designer's dots are the rule's to
    // space.
    constexpr std::int64_t kSpacing = DesignRanges::kDeckPointSpacing;
    const auto spacing = double(kSpacing);
    std::vector<Point> sternGone;
    std::erase_if(expected, [&](const Point& pt) {
      const bool gone = pt.x >= double(length) || (!edited && pt.x > double(length) - spacing);
      if (gone) sternGone.push_back(pt);
      return gone;
    });
    const std::vector<Point> kept = ProfileStage::ParseDeckPts(d.text(KeyText("DeckPts")));
    {
      bool spaced = kept.empty() || kept.back().x <= double(length) - spacing;
      double previous = 0.0;
      for (const Point& pt : kept) {
        spaced = spaced && pt.x >= previous + spacing;
        previous = pt.x;
      }
      if (!spaced)
        faults << QStringLiteral("the deck is not in order %1 mm apart and from both ends (0 and %2): %3")
                      .arg(kSpacing)
                      .arg(length)
                      .arg(ProfileStage::DeckPtsText(kept));
    }
    const std::vector<double> reach = Reaches(expected, double(length));
    // The most points kSpacing apart with kSpacing to spare at either end.
    const auto room = size_t(length >= 2 * kSpacing ? (length - 2 * kSpacing) / kSpacing + 1 : 0);
    const bool roomless = expected.size() > room;
    // Where no point is left, the range table stands the default deck in.
    const bool paired = expected.empty() || DeckPairs(kept, expected, reach, roomless);
    if (!paired)
      faults << QStringLiteral("the deck lost or gained points: %1 kept of %2 expected")
                    .arg(ProfileStage::DeckPtsText(kept), ProfileStage::DeckPtsText(expected));

    // Each line begins with its key; a key may be named on several lines
    // (one per deck point), and counts once, where it is first named.
    // A line shows what differs: its two sides never read the same.
    QStringList named;
    for (const QString& line : message.split(QLatin1Char('\n')).mid(1)) {
      named << line.section(QStringLiteral(": "), 0, 0);
      const QStringList sides = line.section(QStringLiteral(": "), 1).split(QStringLiteral(" \u2192 "));
      if (sides.size() == 2 && sides[0] == sides[1])
        faults << QStringLiteral("the leave's line reads the same on both sides: %1").arg(line);
    }
    named.removeDuplicates();
    // The deck the message compares with: the designer's, where the dots
    // were edited.
    const std::vector<Point> was = ProfileStage::ParseDeckPts(
        edited ? ProfileDeckEdit::DeckNodesText(placedDeck_) : entry_.text(KeyText("DeckPts")));
    QStringList wanted;
    for (const auto& [key, value] : d) {
      if (DesignTies::IsDerived(key) || key == QLatin1String("DesignNote") || key == QLatin1String("Designer") ||
          pressedKeys_.contains(key))
        continue;
      if (key == QLatin1String("DeckPts")) {
        if (!SameDeck(was, ProfileStage::ParseDeckPts(value.toText()))) wanted << key;
        continue;
      }
      if (!SameNumber(entry_.find(key), &value)) wanted << key;
    }
    if (named != wanted)
      faults << QStringLiteral("the leave names %1 where these changed: %2")
                    .arg(named.join(QLatin1Char(',')), wanted.join(QLatin1Char(',')));

    // Every point that went is named dropped (or moved away, where the
    // message pairs a cluster's points otherwise than the model) or counted,
    // and the message owns to at least as many drops as points went.
    if (!wanted.contains(KeyText("DeckPts"))) return;
    const DeckGone gone = DeckGoneIn(message);
    if (gone.standsIn) return;
    const auto isNamed = [&](const Point& pt) {
      return gone.counted > 0 || gone.stations.contains(ProfileDeckEdit::StoredCentimetreText(pt.x));
    };
    const qsizetype went = qsizetype(was.size()) - qsizetype(kept.size());
    const bool sternNamed = std::all_of(sternGone.begin(), sternGone.end(), isNamed);
    const bool eachNamed =
        !paired || expected.empty() ||
        DeckPairs(kept, expected, reach, roomless, [&](size_t i) { return isNamed(expected[i]); });
    if (!sternNamed || !eachNamed || gone.dropped + gone.counted < went)
      faults << QStringLiteral(
                    "the leave does not name every deck point that went: %1 of %2 went (%3 at the "
                    "stern), named gone at %4 cm, %5 named dropped and %6 more counted; kept %7")
                    .arg(went)
                    .arg(was.size())
                    .arg(sternGone.size())
                    .arg(gone.stations.join(QLatin1Char(' ')))
                    .arg(gone.dropped)
                    .arg(gone.counted)
                    .arg(ProfileStage::DeckPtsText(kept));
  }

  // After a visit that made no press, or gave every press back whole: the
  // design as the stage found it, every key, and nothing named. The values
  // the hull derives for itself are compared too: the leave refills only
  // what changed, and here nothing did.
  void CheckGivenBack(const QString& message) {
    const QStringList changed = Differences(entry_, kd());
    if (!changed.isEmpty())
      faults << QStringLiteral("a visit whose presses all came back leaves the design changed: ") +
                    changed.join(QStringLiteral("; "));
    if (!message.isEmpty())
      faults << QStringLiteral("a visit whose presses all came back names on leaving: ") +
                    message.split(QLatin1Char('\n')).join(QStringLiteral(" | "));
  }

  // One press, of the value its control steps to (TargetOf), through the
  // functions the windows call.
  void MakeOnce(const Press& p, const std::optional<Target>& t) {
    DesignDict& d = kd();
    DesignTies::BroughtAlong* noted = &noted_;
    // A dot refused where it is dropped, or a deletion refused, is no edit.
    if (!IsDeckDot(p.control)) pressed_ = true;
    if (!t) {
      if (p.control == Control::DeckDotAdd) AddDeckDot(p);
      if (p.control == Control::DeckDotMove) MoveDeckDot(p);
      if (p.control == Control::DeckDotDelete) DeleteDeckDot(p);
      return;
    }
    const std::int64_t v = t->wanted;
    // A gauge's values with the pressed column stepped.
    const auto columns = [&](std::initializer_list<const char*> keys) {
      std::vector<std::int64_t> out;
      for (const char* key : keys) out.push_back(KeyText(key) == t->keys[0] ? v : d.int64(KeyText(key)));
      return out;
    };
    switch (p.control) {
      // ---- curve of areas: after every press the window marks the
      // displacement the sections can hold, refilling the hull to do so ----
      case Control::Length:
        CurveAreaStage::ApplyLength(d, v, noted);
        break;
      case Control::LocMaxArea:
        CurveAreaStage::ApplyLocMaxArea(d, v, noted);
        break;
      case Control::Displacement:
        CurveAreaStage::ApplyDisplacement(d, v, noted);
        break;
      case Control::AreaShapes: {
        const auto c = columns({"CA_B", "CA_MB", "CA_MS", "CA_S"});
        CurveAreaStage::ApplyShapeValues(d, {c[0], c[1], c[2], c[3]}, noted);
        break;
      }
      // ---- deck and hull profile ----
      case Control::FlatStart:
        ProfileStage::ApplyFlatStart(d, v, noted);
        break;
      case Control::FlatEnd:
        ProfileStage::ApplyFlatEnd(d, v, noted);
        break;
      case Control::Enter:
        ProfileStage::ApplyEnter(d, v, noted);
        break;
      case Control::Leave:
        ProfileStage::ApplyLeave(d, v, noted);
        break;
      case Control::Draft:
        ProfileStage::ApplyDraft(d, v, noted);
        break;
      case Control::BowSeamHeight:
      case Control::SternSeamHeight:
        ProfileStage::ApplySeamHeight(d, p.control == Control::BowSeamHeight, v, noted);
        // The window redraws the seam and the deck from the hull and moves
        // the deck's ends with the seams.
        ProfileStage::FillSeamCurves(d);
        FollowSeams();
        deckEdited_ = true;
        break;
      case Control::BowHullShapes: {
        const auto c = columns({"HP_B", "HP_MB"});
        ProfileStage::ApplyHullShapes(d, true, c[0], c[1], noted);
        break;
      }
      case Control::SternHullShapes: {
        const auto c = columns({"HP_MS", "HP_S"});
        ProfileStage::ApplyHullShapes(d, false, c[0], c[1], noted);
        break;
      }
      // ---- seamline ----
      case Control::MaxSeamWidth:
        SeamlineStage::ApplyMaxSeamWidth(d, v, noted);
        break;
      case Control::LocMaxSeamWidth:
        SeamlineStage::ApplyLocMaxSeamWidth(d, v, noted);
        break;
      case Control::SeamAngle:
        SeamlineStage::ApplySeamAngle(d, v, noted);
        break;
      case Control::SeamShapes: {
        const auto c = columns({"SW_B", "SW_MB", "SW_MS", "SW_S"});
        SeamlineStage::ApplyShapeValues(d, {c[0], c[1], c[2], c[3]}, noted);
        break;
      }
      // ---- waterline ----
      case Control::MaxWaterlineWidth:
        WaterlineStage::ApplyMaxWidth(d, v, noted);
        break;
      case Control::LocMaxWaterlineWidth:
        WaterlineStage::ApplyLocMaxWidth(d, v, noted);
        break;
      case Control::WaterlineShapes: {
        const auto c = columns({"WW_B", "WW_MB", "WW_MS", "WW_S"});
        WaterlineStage::ApplyShapeValues(d, {c[0], c[1], c[2], c[3]}, noted);
        break;
      }
      // ---- angles: one degree a press, the cap read when going up; the
      // window stores only a changed angle ----
      case Control::SideAngle:
      case Control::BottomAngle:
        if (v != t->before) AngleStage::ApplyAngle(d, t->keys[0], v, noted);
        break;
      // ---- cross-section: a pop-up row, a slider step ----
      case Control::SideType:
      case Control::DeckType:
      case Control::Hollowness:
      case Control::ArchFlatness:
      case Control::ArchSharpness:
      case Control::SideBezierShallow:
      case Control::DeckBezierShallow:
        DesignTies::Press(d, t->keys[0], v, 1, noted);
        break;
      case Control::DeckDotAdd:
      case Control::DeckDotMove:
      case Control::DeckDotDelete:
        break;
    }
    if (RowOf(p.control).stage == Stage::CurveArea) CurveAreaStage::HeldDisplacementNow(d);
  }

  // The supply dot dropped on the canvas: at0 picks the station along the
  // hull, at1 the row across the deck's band and the drop zone around it.
  // Answers the new node's index, none where the drop is refused.
  std::optional<std::int64_t> AddDeckDot(const Press& p) {
    const DesignDict& d = kd();
    const std::int64_t length = d.int64(KeyText("Length"));
    const ProfileDeckEdit::HeightBand band = ProfileDeckEdit::DeckHeightBand(deck_);
    const std::int64_t top = canvas_.yPix(band.highest), bottom = canvas_.yPix(band.lowest);
    std::int64_t x = canvas_.xPix(double(length) * p.at0 / 1000.0);
    std::int64_t y = top - ProfileDeckEdit::kDropZonePix +
                     (bottom - top + 2 * ProfileDeckEdit::kDropZonePix) * p.at1 / 1000;
    const ProfileDeckEdit::DragBox supply{12, CanvasMap::kWidth - 12, 15, CanvasMap::kHeight - 15};
    supply.clamp(x, y);
    const auto station = std::int64_t(std::trunc(canvas_.xWorld(x)));
    if (ProfileDeckEdit::JudgeDrop(y, top, bottom, station, length, std::int64_t(deck_.size())) !=
        ProfileDeckEdit::DropVerdict::Add)
      return std::nullopt;
    std::vector<Point> pix;
    for (const Point& n : deck_) pix.push_back({double(canvas_.xPix(n.x)), double(canvas_.yPix(n.y))});
    const ProfileDeckEdit::DropPlace place = ProfileDeckEdit::PlaceDrop(pix, x);
    const Point node{std::round(canvas_.xWorld(place.xPix)), std::round(canvas_.yWorld(place.yPix))};
    deck_.insert(deck_.begin() + std::ptrdiff_t(place.insertAt), node);
    placedDeck_.insert(placedDeck_.begin() + std::ptrdiff_t(place.insertAt), node);
    FollowSeams();
    deckEdited_ = pressed_ = true;
    return place.insertAt;
  }

  // A movable dot dragged: at0 picks the dot, at1 and at2 where the mouse
  // is let go inside the dot's drag box. Answers the dot's index, none
  // where there is no movable dot.
  std::optional<std::int64_t> MoveDeckDot(const Press& p) {
    const std::int64_t n = std::int64_t(deck_.size());
    if (!ProfileDeckEdit::HasMovable(n)) return std::nullopt;
    const std::int64_t i = 2 + p.at0 % (n - 4);
    const DesignDict& d = kd();
    const std::int64_t bottom =
        d.contains(KeyText("SeamHtLow")) ? canvas_.yPix(d.dbl("SeamHtLow")) : CanvasMap::kHeight - 15;
    const ProfileDeckEdit::DragBox box{
        canvas_.xPix(deck_[size_t(i - 1)].x) + ProfileDeckEdit::kNeighbourGapPix,
        canvas_.xPix(deck_[size_t(i + 1)].x) - ProfileDeckEdit::kNeighbourGapPix, 15, bottom};
    std::int64_t x = box.left + (box.right - box.left) * p.at1 / 1000;
    std::int64_t y = box.top + (box.bottom - box.top) * p.at2 / 1000;
    box.clamp(x, y);
    if (const auto seam = ProfileDeckEdit::SeamHeightAt(Hy::smS, canvas_.xWorld(x)))
      y = std::min(canvas_.yPix(*seam + ProfileDeckEdit::kAboveSeam), y);
    deck_[size_t(i)] = ProfileDeckEdit::HoldMovedNode({canvas_.xWorld(x), canvas_.yWorld(y)}, Hy::smS);
    placedDeck_[size_t(i)] = deck_[size_t(i)];
    FollowSeams();
    deckEdited_ = pressed_ = true;
    return i;
  }

  // at0 picks the selected dot; the deletion is confirmed.
  void DeleteDeckDot(const Press& p) {
    const std::int64_t n = std::int64_t(deck_.size());
    DeleteDeckDotAt(ProfileDeckEdit::HasMovable(n) ? 2 + p.at0 % (n - 4) : -1);
  }

  // The selected dot deleted, the deletion confirmed; false where the
  // window refuses it.
  bool DeleteDeckDotAt(std::int64_t selected) {
    if (ProfileDeckEdit::JudgeDelete(selected, std::int64_t(deck_.size())) != ProfileDeckEdit::DeleteVerdict::Ask)
      return false;
    deck_.erase(deck_.begin() + std::ptrdiff_t(selected));
    placedDeck_.erase(placedDeck_.begin() + std::ptrdiff_t(selected));
    FollowSeams();
    deckEdited_ = pressed_ = true;
    return true;
  }

  // A dot edit given back: `times` dots dropped and then deleted again, the
  // last first, or one dot dragged `times` times and put back where it was
  // placed (the window's nodes back to the placed ones; a mouse lands on
  // whole pixels, but the designer means the very spot). A deletion is
  // made and not given back. Answers whether every edit and its way back
  // were taken (no drop refused, no deletion refused).
  bool EditAndGiveBack(const Press& p) {
    if (p.control == Control::DeckDotAdd) {
      std::vector<std::int64_t> added;
      for (int k = 0; k < p.times; ++k) {
        const std::optional<std::int64_t> at = AddDeckDot(p);
        if (!at) return false;
        for (std::int64_t& a : added)
          if (a >= *at) ++a;
        added.push_back(*at);
      }
      while (!added.empty()) {
        const std::int64_t at = added.back();
        added.pop_back();
        if (!DeleteDeckDotAt(at)) return false;
        for (std::int64_t& a : added)
          if (a > at) --a;
      }
      return true;
    }
    if (p.control == Control::DeckDotMove) {
      const std::vector<Point> placed = placedDeck_;
      std::optional<std::int64_t> moved;
      for (int k = 0; k < p.times; ++k) moved = MoveDeckDot(p);
      if (!moved) return false;
      placedDeck_[size_t(*moved)] = placed[size_t(*moved)];
      FollowSeams();
      return true;
    }
    DeleteDeckDot(p);
    return false;
  }

  KayakInfo design_;
  Stage stage_ = Stage::CurveArea;
  bool pressed_ = false;
  DesignTies::BroughtAlong noted_;
  // The limits arrows take when their window opens and keep for the visit
  // (the largest section's follow the waterline's ends press by press, the
  // displacement's floor the keel strip's).
  Range displacement_, flatStart_, flatEnd_, enter_, leave_, locMaxSeam_, locMaxWaterline_;
  // The profile window's deck nodes, read from the design when it opens,
  // and its canvas.
  std::vector<Point> deck_;
  bool deckEdited_ = false;
  CanvasMap canvas_;
  // The deck nodes as the designer placed them (the window's, before the
  // seams' ends move them), the visit's entry, the keys the designer's
  // presses moved and the deck points the stage found.
  std::vector<Point> placedDeck_;
  DesignDict entry_;
  QStringList pressedKeys_;
  std::vector<Point> found_;
  std::optional<std::pair<DesignDict, std::int64_t>> lastHeld_;
  // No press of the visit yet but one given back whole.
  bool givenBack_ = true;
};

// ---- what must hold after every leave ----

QStringList Faults(const DesignDict& kd, ReportRecorder& recorder) {
  QStringList faults;
  const auto fault = [&](const QString& check, const QString& what) {
    faults << check + QStringLiteral(": ") + what;
  };

  {
    DesignDict checked = kd;
    const QStringList lines = DesignTies::BringIntoRange(checked);
    if (!lines.isEmpty())
      fault(QStringLiteral("the opening check brings values into range"), lines.join(QStringLiteral("; ")));
  }
  // Every stage leaves a deck the deck's one rule keeps as it stands: the
  // rule the profile's leave runs, the opening check and every tie agree.
  {
    DesignDict settled = kd;
    try {
      DesignTies::SettleDeck(settled);
      if (settled.text(KeyText("DeckPts")) != kd.text(KeyText("DeckPts")))
        fault(QStringLiteral("the deck's rule changes the deck a stage left"),
              kd.text(KeyText("DeckPts")) + QStringLiteral(" to ") + settled.text(KeyText("DeckPts")));
    } catch (const std::exception& e) {
      fault(QStringLiteral("the deck's rule fails on the deck a stage left"), QString::fromUtf8(e.what()));
    }
  }

  // The hull the leave left must be the design's: the next stage holds its
  // presses against these arrays.
  try {
    const Hy::HullSamples sampled = Hy::SampleAll(kd);
    const struct {
      const char* name;
      const std::vector<std::int64_t>& left;
      const std::vector<std::int64_t>& design;
    } hull[] = {{"waL", Hy::waL, sampled.waL},    {"smB", Hy::smB, sampled.smB},
                {"smS", Hy::smS, sampled.smS},    {"htHP", Hy::htHP, sampled.htHP},
                {"htDP", Hy::htDP, sampled.htDP}, {"uwA", Hy::uwA, sampled.uwA}};
    for (const auto& h : hull) {
      if (h.left == h.design) continue;
      size_t k = 0;
      while (k < h.left.size() && k < h.design.size() && h.left[k] == h.design[k]) ++k;
      fault(QStringLiteral("the hull the leave left is not the design's"),
            QStringLiteral("%1 (%2 elements, the design's %3) differs from station %4")
                .arg(QString::fromLatin1(h.name))
                .arg(h.left.size())
                .arg(h.design.size())
                .arg(k));
    }
  } catch (const std::exception& e) {
    fault(QStringLiteral("the design's hull cannot be sampled"), QString::fromUtf8(e.what()));
  }

  const qsizetype reportsBefore = recorder.reports.size();
  DesignDict rebuilt = kd;
  if (!HullRebuild::FromDesign(rebuilt)) fault(QStringLiteral("the hull rebuild"), QStringLiteral("refused"));
  if (recorder.reports.size() > reportsBefore)
    fault(QStringLiteral("the hull rebuild reports a failure"),
          recorder.reports.mid(reportsBefore).join(QStringLiteral(" | ")).left(600));

  const std::int64_t length = kd.int64(KeyText("Length"));
  const struct {
    const char* name;
    const std::vector<std::int64_t>& array;
  } arrays[] = {{"waL", Hy::waL},
                {"smB", Hy::smB},
                {"smS", Hy::smS},
                {"htHP", Hy::htHP},
                {"htDP", Hy::htDP},
                {"uwA", Hy::uwA},
                {"uwHalfSlab", Hy::uwHalfSlab}};
  bool sized = true;
  for (const auto& a : arrays)
    if (std::int64_t(a.array.size()) != length + 1) {
      sized = false;
      fault(QStringLiteral("a per-mm array is not sized for Length %1").arg(length),
            QStringLiteral("%1 has %2 elements").arg(QString::fromLatin1(a.name)).arg(a.array.size()));
    }
  if (!sized) return faults;

  {
    std::int64_t first = -1, last = -1, worst = -1, excess = 0;
    for (std::int64_t k = 0; k <= length; ++k) {
      const std::int64_t e = Hy::waL[size_t(k)] - Hy::smB[size_t(k)];
      if (e <= 0) continue;
      if (first < 0) first = k;
      last = k;
      if (e > excess) excess = e, worst = k;
    }
    if (first >= 0)
      fault(QStringLiteral("the waterline is wider than the seam"),
            QStringLiteral("stations %1..%2, by %3 mm at %4")
                .arg(first)
                .arg(last)
                .arg(double(excess) / 100.0)
                .arg(worst));
  }

  for (const Point& pt : ProfileStage::ParseDeckPts(kd.text(KeyText("DeckPts")))) {
    const auto x = std::int64_t(pt.x), y = std::int64_t(pt.y);
    if (x < 0 || x > length) {
      fault(QStringLiteral("a deck point lies outside the hull"), QStringLiteral("%1,%2").arg(x).arg(y));
      continue;
    }
    const std::int64_t floor = Hy::smS[size_t(x)] / 100 + 6;
    if (y < floor)
      fault(QStringLiteral("a deck point is less than 6 mm above the seam"),
            QStringLiteral("%1,%2 under %3").arg(x).arg(y).arg(floor));
  }

  const std::int64_t enter = kd.int64(KeyText("Enter")), leave = kd.int64(KeyText("Leave"));
  for (const char* key : {"LocMaxWtrWth", "LocMaxSeamWth", "LocMaxArea"}) {
    const std::int64_t v = kd.int64(KeyText(key));
    if (v < enter || v > leave)
      fault(QStringLiteral("%1 lies outside Enter..Leave").arg(QString::fromLatin1(key)),
            QStringLiteral("%1 outside %2..%3").arg(v).arg(enter).arg(leave));
  }

  const AngleStage::Caps caps = AngleStage::AngleCaps(kd);
  const std::int64_t side = kd.int64(KeyText("SideAngleDegree")),
                     bottom = kd.int64(KeyText("BottomAngleDegree"));
  if (side < 0 || side > caps.side)
    fault(QStringLiteral("SideAngleDegree is outside its cap"),
          QStringLiteral("%1 outside 0..%2").arg(side).arg(caps.side));
  if (bottom < 0 || bottom > caps.bottom)
    fault(QStringLiteral("BottomAngleDegree is outside its cap"),
          QStringLiteral("%1 outside 0..%2").arg(bottom).arg(caps.bottom));

  {
    const DesignText::ReadResult read = DesignText::read(DesignText::pretty(kd));
    if (!read.ok) {
      fault(QStringLiteral("the saved design does not read"), read.error);
    } else {
      KayakInfo opened;
      const AdoptOutcome out = DesignAdoption::Adopt(opened, read, QStringLiteral("Property_Run.txt"));
      if (!out.adopted)
        fault(QStringLiteral("the saved design is refused on opening"), out.refusal);
      else if (!out.notes.isEmpty())
        fault(QStringLiteral("opening the saved design notes changes"),
              out.notes.join(QStringLiteral(" | ")));
      if (out.adopted && !(opened.KD == kd))
        fault(QStringLiteral("a save and an open change the design"),
              StageSession::Differences(kd, opened.KD).join(QStringLiteral("; ")));
    }
  }
  return faults;
}

// ---- the property ----

std::string Utf8(const QString& s) { return s.toStdString(); }

void OneRun(Start start, const std::vector<Visit>& visits) {
  const QString startName = CD::activeName;
  const auto startState = CD::startState;
  ReportRecorder recorder;
  SysLog::Capture log;
  QStringList faults;
  std::string where;
  try {
    StageSession session(start);
    for (size_t i = 0; i < visits.size() && faults.isEmpty(); ++i) {
      const Visit& v = visits[i];
      where = "visit " + std::to_string(i + 1) + " (" + StageName(v.stage) + ")";
      const qsizetype reportsBefore = recorder.reports.size();
      const QStringList opened = session.Open(v.stage);
      if (!opened.isEmpty())
        faults << QStringLiteral("opening the stage changes the design: ") +
                      opened.join(QStringLiteral("; "));
      for (const Press& p : v.presses) session.Make(p);
      session.Leave();
      faults << session.faults;
      session.faults.clear();
      if (recorder.reports.size() > reportsBefore)
        faults << QStringLiteral("a failure report during the visit: ") +
                      recorder.reports.mid(reportsBefore).join(QStringLiteral(" | ")).left(600);
      faults << Faults(session.kd(), recorder);
    }
  } catch (const std::exception& e) {
    faults << QStringLiteral("an exception: ") + QString::fromUtf8(e.what());
  }
  CD::activeName = startName;
  CD::startState = startState;
  Hy::ClearAll();
  if (!faults.isEmpty()) RC_FAIL("after " + where + ":\n  " + Utf8(faults.join(QStringLiteral("\n  "))));
}

TEST(DesignTiesProperty, EveryStagePressLeavesADesignTheOpeningCheckAccepts) {
  using namespace rc::detail;
  const auto property = [] {
    const Start start = *rc::gen::element(Start::Tutor, Start::NewDesign);
    // At least one visit; up to 15 visits of up to 15 presses each at
    // RapidCheck's largest size (100).
    const auto visits = *rc::gen::scale(0.15, rc::gen::nonEmpty(rc::gen::container<std::vector<Visit>>(AnyVisit())));
    OneRun(start, visits);
  };
  TestMetadata metadata;
  metadata.id = "DesignTiesProperty/EveryStagePressLeavesADesignTheOpeningCheckAccepts";
  metadata.description = "EveryStagePressLeavesADesignTheOpeningCheckAccepts";
  // RC_PARAMS takes over entirely (a seed, a number of runs, a failure to
  // reproduce); otherwise a bounded number of runs at RapidCheck's seed.
  const bool configured = std::getenv("RC_PARAMS") != nullptr;
  TestParams params = configuration().testParams;
  if (!configured) {
    params.maxSuccess = kBoundedRuns;
    params.maxSize = kBoundedSize;
    params.seed = kBoundedSeed;
  }
  const TestResult result =
      configured ? checkTestable(property, metadata) : checkTestable(property, metadata, params);
  if (result.is<SuccessResult>()) {
    std::cout << "DesignTiesProperty: " << result.get<SuccessResult>().numSuccess << " runs ran clean (seed "
              << params.seed << ")\n";
    return;
  }
  std::ostringstream message;
  printResultMessage(result, message);
  if (result.is<FailureResult>()) {
    Configuration reproduce;
    reproduce.testParams = params;
    reproduce.reproduce[metadata.id] = result.get<FailureResult>().reproduce;
    message << "\nRepeat it with RC_PARAMS=\"" << configToMinimalString(reproduce) << "\"";
  }
  FAIL() << message.str();
}

}  // namespace
