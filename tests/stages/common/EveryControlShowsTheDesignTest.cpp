// After every press, each editing stage's window shows what the design
// holds: every value control, gauge, dial, slider, pop-up row and read-out,
// and the canvas markers that stand for design values. A press may bring
// tied values along (a stern seam raised moves "Leave" and the flat's end, a
// shorter hull the waterline's ends and the largest section) or be held
// short of the value pressed (a waterline width at the seam); the window
// must not go on showing what the design no longer holds. Each case presses
// where a designer clicks, first asserts that its presses moved the tied
// value it is named after (a value brought along, a limit that followed, a
// press held short), so that a window leaving that value stale would show,
// and then reads every control of its window against the design.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/App.h"
#include "app/WindowManager.h"
#include "canvas/cnIsotropic.h"
#include "controls/PopUpNoChange.h"
#include "controls/SliderNoChange.h"
#include "controls/UpDownArrows.h"
#include "controls/ccAngle60.h"
#include "controls/ccGaugeColumns.h"
#include "controls/ccTitleAskInt.h"
#include "controls/ccTitleAskIntUpDown.h"
#include "geometry/Object2D.h"
#include "hull/AngleStage.h"
#include "hull/CurveAreaStage.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "hull/ProfileDeckEdit.h"
#include "hull/ProfileStage.h"
#include "hull/SeamlineStage.h"
#include "hull/WaterlineStage.h"
#include "stages/angle/winAngle.h"
#include "stages/crossx/winCrossX.h"
#include "stages/curvearea/winCurveArea.h"
#include "stages/profile/winProfile.h"
#include "stages/seamline/winSeamline.h"
#include "stages/waterline/winWaterline.h"

#include "support/AppFixture.h"
#include "support/WindowCheck.h"

namespace {

// One line per thing the window shows other than the design.
using Stale = QStringList;

// A stepper shows the design value in its state and both read-outs.
template <class Stepper>
void stepper(Stale& out, const char* what, const Stepper* c, std::int64_t v) {
  if (c->valNow != v)
    out << QString::fromLatin1(what) + QStringLiteral(" shows %1, the design holds %2").arg(c->valNow).arg(v);
  if (c->labMetric()->text() != c->showMetric() || c->labUnit()->text() != c->showUnit())
    out << QString::fromLatin1(what) + QStringLiteral(" reads \"%1\" \"%2\" for %3")
                                           .arg(c->labMetric()->text(), c->labUnit()->text())
                                           .arg(c->valNow);
}

void limits(Stale& out, const char* what, const ccTitleAskIntUpDown* c, DesignRanges::Range r) {
  if (c->minValue != r.min || c->maxValue != r.max)
    out << QString::fromLatin1(what) + QStringLiteral(" limits %1..%2, the design's %3..%4")
                                           .arg(c->minValue)
                                           .arg(c->maxValue)
                                           .arg(r.min)
                                           .arg(r.max);
}

// A gauge column: its value and the text on its disc.
void column(Stale& out, const char* what, const ccGaugeColumns* g, char letter, std::int64_t shown,
            std::int64_t v) {
  const QString text = g->label((QByteArray("labVal") + letter).constData())->text();
  if (shown != v || text != QString::number(v))
    out << QString::fromLatin1(what) + QStringLiteral(" column %1 shows %2 (\"%3\"), the design holds %4")
                                           .arg(QChar::fromLatin1(letter))
                                           .arg(shown)
                                           .arg(text)
                                           .arg(v);
}

template <class FourColumns>
void fourColumns(Stale& out, const char* what, const FourColumns* g, const DesignDict& kd, const char* prefix) {
  auto key = [&](const char* end) { return QString::fromLatin1(prefix) + QString::fromLatin1(end); };
  column(out, what, g, 'A', g->iA, kd.int64(key("B")));
  column(out, what, g, 'B', g->iB, kd.int64(key("MB")));
  column(out, what, g, 'C', g->iC, kd.int64(key("MS")));
  column(out, what, g, 'D', g->iD, kd.int64(key("S")));
}

void label(Stale& out, const char* what, const QLabel* l, const QString& expected) {
  if (l->text() != expected)
    out << QString::fromLatin1(what) + QStringLiteral(" reads \"%1\", the design gives \"%2\"").arg(l->text(), expected);
}

// A named shape's coordinate on a canvas against the pixel of a design value.
void at(Stale& out, const char* name, const char* coordinate, double shown, double pixel) {
  if (shown != pixel)
    out << QStringLiteral("marker %1.%2 at %3 px, the design's value at %4 px")
               .arg(QString::fromLatin1(name), QString::fromLatin1(coordinate))
               .arg(shown)
               .arg(pixel);
}

Object2DPtr shape(const cnIsotropic* c, const char* name) {
  return c->dObject2D ? c->dObject2D->Value(QString::fromLatin1(name)) : nullptr;
}

// ---- each window against the design ----

// The canvas markers of the waterline's ends stand at "Enter" and "Leave".
void waterlineEnds(Stale& out, const cnIsotropic* c, const DesignDict& kd) {
  for (const char* name : {"Enter", "Leave"})
    if (const Object2DPtr s = shape(c, name))
      at(out, name, "X", s->X, double(c->xPixelFromX(kd.dbl(QString::fromLatin1(name)))));
    else
      out << QStringLiteral("no marker ") + QString::fromLatin1(name);
}

Stale profileStale(winProfile* w, const DesignDict& kd) {
  Stale out;
  stepper(out, "ccStartFlat", w->ccStartFlat(), kd.int64("HullStartFlat"));
  stepper(out, "ccEndFlat", w->ccEndFlat(), kd.int64("HullEndFlat"));
  stepper(out, "ccDraft", w->ccDraft(), kd.int64("Draft"));
  stepper(out, "ccBowSeamHt", w->ccBowSeamHt(), kd.int64("SeamHtBow"));
  stepper(out, "ccSternSeamHt", w->ccSternSeamHt(), kd.int64("SeamHtStern"));
  stepper(out, "ccEnter", w->ccEnter(), kd.int64("Enter"));
  stepper(out, "ccLeave", w->ccLeave(), kd.int64("Leave"));
  limits(out, "ccStartFlat", w->ccStartFlat(), ProfileStage::FlatStartLimits(kd));
  limits(out, "ccEndFlat", w->ccEndFlat(), ProfileStage::FlatEndLimits(kd));
  column(out, "cc2ValBow", w->cc2ValBow(), 'A', w->cc2ValBow()->iA, kd.int64("HP_B"));
  column(out, "cc2ValBow", w->cc2ValBow(), 'B', w->cc2ValBow()->iB, kd.int64("HP_MB"));
  column(out, "cc2ValStern", w->cc2ValStern(), 'A', w->cc2ValStern()->iA, kd.int64("HP_MS"));
  column(out, "cc2ValStern", w->cc2ValStern(), 'B', w->cc2ValStern()->iB, kd.int64("HP_S"));

  const cnIsotropic* c = w->cnvProfile();
  const double start = double(c->xPixelFromX(kd.dbl("HullStartFlat")));
  const double end = double(c->xPixelFromX(kd.dbl("HullEndFlat")));
  const double bottom = double(c->yPixelFromY(-kd.dbl("Draft")));
  for (const auto& [name, x] : {std::pair{"StartFlat", start}, std::pair{"EndFlat", end},
                                std::pair{"StartFlatSqu", start}, std::pair{"EndFlatSqu", end}}) {
    const Object2DPtr s = shape(c, name);
    if (!s) {
      out << QStringLiteral("no marker ") + QString::fromLatin1(name);
      continue;
    }
    at(out, name, "X", s->X, x);
    at(out, name, "Y", s->Y, bottom);
  }
  if (auto flat = std::dynamic_pointer_cast<CurveShape>(shape(c, "FlatBottom"))) {
    at(out, "FlatBottom", "X", flat->X, start);
    at(out, "FlatBottom", "X2", flat->X2, end);
    at(out, "FlatBottom", "Y", flat->Y, bottom);
    at(out, "FlatBottom", "Y2", flat->Y2, bottom);
  } else {
    out << QStringLiteral("no FlatBottom line");
  }
  waterlineEnds(out, c, kd);
  // The deck point list: the movable nodes at the heights their dots stand
  // at (a seam press moves the end ones).
  QStringList rows, nodes;
  for (int i = 0; i < w->lbDeckPts()->topLevelItemCount(); ++i)
    rows << w->lbDeckPts()->topLevelItem(i)->text(0) + QLatin1Char('/') + w->lbDeckPts()->topLevelItem(i)->text(1);
  for (size_t k = 2; k + 2 < w->apDeckNode.size(); ++k)
    nodes << ProfileDeckEdit::CentimetreText(w->apDeckNode[k].x) + QLatin1Char('/') +
                 ProfileDeckEdit::CentimetreText(w->apDeckNode[k].y);
  if (rows != nodes) out << QStringLiteral("the deck list reads %1, the dots %2").arg(rows.join(' '), nodes.join(' '));
  return out;
}

Stale curveAreaStale(winCurveArea* w, const DesignDict& kd) {
  Stale out;
  const std::int64_t enter = kd.int64("Enter"), leave = kd.int64("Leave");
  stepper(out, "ccLength", w->ccLength(), kd.int64("Length"));
  stepper(out, "ccLocMaxArea", w->ccLocMaxArea(), kd.int64("LocMaxArea"));
  stepper(out, "ccDisplacement", w->ccDisplacement(), kd.int64("Displacement_cm3"));
  stepper(out, "ccEnter", w->ccEnter(), enter);
  stepper(out, "ccLeave", w->ccLeave(), leave);
  stepper(out, "ccWaterlineLength", w->ccWaterlineLength(), leave - enter);
  limits(out, "ccLocMaxArea", w->ccLocMaxArea(), CurveAreaStage::LocMaxAreaRange(enter, leave));
  // The displacement's arrows span the visit's range, which the window keeps,
  // but they reach the design's value and no lower than the keel strip leaves.
  const ccTitleAskIntUpDown* d = w->ccDisplacement();
  const std::int64_t displacement = kd.int64("Displacement_cm3"), least = DesignTies::LeastDisplacement(kd);
  if (d->minValue < least || d->minValue > displacement || d->maxValue < displacement)
    out << QStringLiteral("ccDisplacement limits %1..%2, the design holds %3, the keel strip needs at least %4")
               .arg(d->minValue)
               .arg(d->maxValue)
               .arg(displacement)
               .arg(least);
  fourColumns(out, "cc4Val", w->cc4Val(), kd, "CA_");
  return out;
}

Stale seamlineStale(winSeamline* w, const DesignDict& kd) {
  Stale out;
  stepper(out, "ccMaxSeam", w->ccMaxSeam(), kd.int64("MaxSeamWth"));
  stepper(out, "ccLocMaxSeam", w->ccLocMaxSeam(), kd.int64("LocMaxSeamWth"));
  limits(out, "ccLocMaxSeam", w->ccLocMaxSeam(), SeamlineStage::LocMaxSeamWidthLimits(kd));
  const ccAngle60* dial = w->ccSeamAngle();
  const std::int64_t angle = kd.int64("SeamAngleDeg");
  if (dial->angleDeg != angle)
    out << QStringLiteral("ccSeamAngle shows %1°, the design holds %2°").arg(dial->angleDeg).arg(angle);
  label(out, "ccSeamAngle", dial->labAngle(), QString::number(angle) + QChar(0x00B0));
  const double tipX = dial->xAngleHub - dial->armLength * std::cos(double(angle) * ccAngle60::kRadPerDeg);
  if (std::abs(dial->xAngleTip - tipX) > 1e-9)
    out << QStringLiteral("ccSeamAngle's arm ends at x %1, the design's angle at %2").arg(dial->xAngleTip).arg(tipX);
  fourColumns(out, "cc4Val", w->cc4Val(), kd, "SW_");
  return out;
}

Stale waterlineStale(winWaterline* w, const DesignDict& kd) {
  Stale out;
  stepper(out, "ccMaxWaterline", w->ccMaxWaterline(), kd.int64("MaxWtrWth"));
  stepper(out, "ccLocMaxWaterline", w->ccLocMaxWaterline(), kd.int64("LocMaxWtrWth"));
  limits(out, "ccLocMaxWaterline", w->ccLocMaxWaterline(), WaterlineStage::LocMaxWidthRange(kd));
  fourColumns(out, "cc4Val", w->cc4Val(), kd, "WW_");
  waterlineEnds(out, w->cnvWaterline(), kd);
  return out;
}

Stale crossXStale(winCrossX* w, const DesignDict& kd) {
  Stale out;
  const struct {
    const SliderNoChange* slider;
    const QLabel* label;
    const char* key;
  } sliders[] = {
      {w->slArchFlat(), w->labArchFlat(), "ArchFlatness"},
      {w->slDeckCp(), w->labDeckCp(), "DeckBezierShallow"},
      {w->slArchFairCircle(), w->labArchFairCircle(), "ArchSharpness"},
      {w->slSideCp(), w->labSideCp(), "SideBezierShallow"},
      {w->slSideHollow(), w->labHollowness(), "Hollowness"},
  };
  for (const auto& s : sliders) {
    const std::int64_t v = kd.int64(QString::fromLatin1(s.key));
    if (s.slider->value() != v)
      out << QStringLiteral("slider of %1 at %2, the design holds %3")
                 .arg(QString::fromLatin1(s.key))
                 .arg(s.slider->value())
                 .arg(v);
    label(out, s.key, s.label, QString::number(v));
  }
  for (const auto& [pu, key] : {std::pair{w->puDeck(), "DeckType"}, std::pair{w->puSide(), "SideType"}})
    if (pu->currentIndex() != kd.int64(QString::fromLatin1(key)))
      out << QStringLiteral("%1 row %2, the design holds %3")
                 .arg(QString::fromLatin1(key))
                 .arg(pu->currentIndex())
                 .arg(kd.int64(QString::fromLatin1(key)));
  // Only the sliders of the chosen types show: the arch's two for an arched
  // deck, the Bezier's for a Bezier deck or side, hollowness for a hollow side.
  const std::int64_t deck = kd.int64("DeckType"), side = kd.int64("SideType");
  for (const auto& [slider, shown] :
       {std::pair{w->slArchFlat(), deck == 1}, std::pair{w->slArchFairCircle(), deck == 1},
        std::pair{w->slDeckCp(), deck == 2}, std::pair{w->slSideCp(), side == 2}, std::pair{w->slSideHollow(), side == 0}})
    if (slider->isVisible() != shown)
      out << slider->objectName() + (shown ? QStringLiteral(" hidden") : QStringLiteral(" shown")) +
                 QStringLiteral(" for deck type %1, side type %2").arg(deck).arg(side);
  return out;
}

Stale angleStale(winAngle* w, const DesignDict& kd) {
  Stale out;
  label(out, "labWatAng", w->labWatAng(), AngleStage::AngleText(kd.int64("SideAngleDegree")));
  label(out, "labKeelAng", w->labKeelAng(), AngleStage::AngleText(kd.int64("BottomAngleDegree")));
  label(out, "labMaxDraft", w->labMaxDraft(), AngleStage::DraftText(kd.dbl("Draft")));
  if (w->angSideDeg != kd.int64("SideAngleDegree") || w->angBottomDeg != kd.int64("BottomAngleDegree"))
    out << QStringLiteral("the construction stands for %1° and %2°").arg(w->angSideDeg).arg(w->angBottomDeg);
  return out;
}

// ---- the cases ----

class EveryControlShowsTheDesign;

struct Case {
  const char* name;
  std::int64_t stage;  // WindowManager's numbering
  // The design the window opens on, from the one the program starts with.
  std::function<void(DesignDict&)> design;
  // The clicks; each asserts that it moved what the case is about.
  std::function<void(EveryControlShowsTheDesign&)> presses;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EveryControlShowsTheDesign : public AppFixture, public ::testing::WithParamInterface<Case> {
 public:
  using AppFixture::front;
  using AppFixture::kd;

  template <class T>
  T* control(const char* name) {
    T* c = front() ? front()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // The arrows of the value control name.
  UpDownArrows* arrowsOf(const char* name) {
    if (auto* c = control<ccTitleAskIntUpDown>(name)) return c->udChangeVal();
    return nullptr;
  }
  void press(UpDownArrows* arrows, bool up, Qt::KeyboardModifiers mods, int times) {
    ASSERT_NE(arrows, nullptr);
    for (int i = 0; i < times; ++i) {
      WindowCheck::pressArrow(arrows, up, mods);
      QApplication::processEvents();
    }
  }
  // Presses until the design's value under key stops moving (at most max
  // presses); answers whether it did.
  bool pressUntilStill(UpDownArrows* arrows, bool up, Qt::KeyboardModifiers mods, const char* key, int max = 60) {
    if (!arrows) return false;
    std::int64_t before = kd().int64(QString::fromLatin1(key));
    for (int i = 0; i < max; ++i) {
      WindowCheck::pressArrow(arrows, up, mods);
      QApplication::processEvents();
      const std::int64_t now = kd().int64(QString::fromLatin1(key));
      if (now == before) return true;
      before = now;
    }
    return false;
  }
  // Presses until the value under key stops moving and asserts that it
  // stopped strictly inside the arrows' limits: held short of where the
  // arrows would still have taken it.
  void pressUntilHeld(const char* stepper, bool up, const char* key, int max = 60) {
    auto* c = control<ccTitleAskIntUpDown>(stepper);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(pressUntilStill(c->udChangeVal(), up, Qt::ShiftModifier, key, max)) << key << " never came to rest";
    const std::int64_t v = kd().int64(QString::fromLatin1(key));
    if (up)
      ASSERT_LT(v, c->maxValue) << key << " went to its arrows' limit, held by nothing";
    else
      ASSERT_GT(v, c->minValue) << key << " went to its arrows' limit, held by nothing";
  }
  std::int64_t at(const char* key) { return kd().int64(QString::fromLatin1(key)); }
  // Presses until the design's value under watched moves (at most max
  // presses); answers whether it did.
  bool pressUntilMoved(UpDownArrows* arrows, bool up, Qt::KeyboardModifiers mods, const char* watched,
                       int max = 40) {
    const std::int64_t before = kd().int64(QString::fromLatin1(watched));
    if (!arrows) return false;
    for (int i = 0; i < max && kd().int64(QString::fromLatin1(watched)) == before; ++i) {
      WindowCheck::pressArrow(arrows, up, mods);
      QApplication::processEvents();
    }
    return kd().int64(QString::fromLatin1(watched)) != before;
  }

  Stale stale() {
    QWidget* w = front();
    if (auto* p = qobject_cast<winProfile*>(w)) return profileStale(p, kd());
    if (auto* c = qobject_cast<winCurveArea*>(w)) return curveAreaStale(c, kd());
    if (auto* s = qobject_cast<winSeamline*>(w)) return seamlineStale(s, kd());
    if (auto* l = qobject_cast<winWaterline*>(w)) return waterlineStale(l, kd());
    if (auto* x = qobject_cast<winCrossX*>(w)) return crossXStale(x, kd());
    if (auto* a = qobject_cast<winAngle*>(w)) return angleStale(a, kd());
    return {QStringLiteral("no editing stage in front")};
  }
};

const Case kCases[] = {
    {"ProfileFlatEndMetByLeaveMovedWithTheSternSeam", WindowManager::DeckHullProfile, nullptr,
     [](EveryControlShowsTheDesign& t) {
       t.pressUntilStill(t.arrowsOf("ccEndFlat"), true, Qt::ShiftModifier, "HullEndFlat");
       ASSERT_EQ(t.kd().int64("HullEndFlat"), t.kd().int64("Leave") - 100);
       const std::int64_t end = t.kd().int64("HullEndFlat");
       ASSERT_TRUE(t.pressUntilMoved(t.arrowsOf("ccSternSeamHt"), true, Qt::ShiftModifier, "Leave"));
       ASSERT_LT(t.kd().int64("HullEndFlat"), end) << "the flat's end came along with Leave";
     }},
    // Each end of the waterline stays kFlatInsideWaterline outside the flat:
    // pressed toward each other, Enter, the flat's start, Leave and the
    // flat's end each stop there, short of their arrows' limits, and the
    // flats' arrow limits follow Enter and Leave.
    {"ProfileWaterlineEndsAndFlatHeldApart", WindowManager::DeckHullProfile, nullptr,
     [](EveryControlShowsTheDesign& t) {
       constexpr std::int64_t gap = DesignRanges::kFlatInsideWaterline;
       t.pressUntilHeld("ccEnter", true, "Enter");
       ASSERT_EQ(t.at("Enter"), t.at("HullStartFlat") - gap) << "Enter held by the flat's start";
       t.pressUntilHeld("ccStartFlat", false, "HullStartFlat");
       ASSERT_EQ(t.at("HullStartFlat"), t.at("Enter") + gap) << "the flat's start held by Enter";
       t.pressUntilHeld("ccLeave", false, "Leave");
       ASSERT_EQ(t.at("Leave"), t.at("HullEndFlat") + gap) << "Leave held by the flat's end";
       t.pressUntilHeld("ccEndFlat", true, "HullEndFlat");
       ASSERT_EQ(t.at("HullEndFlat"), t.at("Leave") - gap) << "the flat's end held by Leave";
     }},
    // The deck's first dot keeps 10 mm over the bow seam: a seam raised past
    // it lifts the dot, and the deck list must read the height it is drawn at.
    {"ProfileBowSeamLiftsTheFirstDeckDot", WindowManager::DeckHullProfile, nullptr,
     [](EveryControlShowsTheDesign& t) {
       auto* w = qobject_cast<winProfile*>(t.front());
       ASSERT_NE(w, nullptr);
       ASSERT_GT(w->apDeckNode.size(), 4u);
       const double first = w->apDeckNode[2].y;
       for (int i = 0; i < 20 && w->apDeckNode[2].y == first; ++i)
         t.press(t.arrowsOf("ccBowSeamHt"), true, Qt::ShiftModifier, 1);
       ASSERT_GT(w->apDeckNode[2].y, first) << "the first deck dot did not follow the bow seam";
       ASSERT_EQ(w->apDeckNode[2].y, t.kd().dbl("SeamHtBow") + 10.0);
     }},
    // "Enter" stays clear of the bow seam's height (EnterSeamBound): pressed
    // down it is held there, and a higher bow seam raises it.
    {"ProfileEnterRaisedWithTheBowSeam", WindowManager::DeckHullProfile, nullptr,
     [](EveryControlShowsTheDesign& t) {
       const auto floor = [&t] { return DesignRanges::EnterSeamBound(t.at("SeamHtBow")); };
       t.pressUntilHeld("ccEnter", false, "Enter");
       ASSERT_EQ(t.at("Enter"), floor()) << "Enter held at the bow seam's floor";
       const std::int64_t enter = t.at("Enter");
       ASSERT_TRUE(t.pressUntilMoved(t.arrowsOf("ccBowSeamHt"), true, Qt::ShiftModifier, "Enter"))
           << "Enter did not come along with the bow seam";
       ASSERT_GT(t.at("Enter"), enter);
       ASSERT_EQ(t.at("Enter"), floor());
     }},
    {"CurveAreaShorterHullPullsTheWaterlineAndTheLargestSectionIn", WindowManager::CurveArea, nullptr,
     [](EveryControlShowsTheDesign& t) {
       const std::int64_t leave = t.kd().int64("Leave"), loc = t.kd().int64("LocMaxArea");
       t.press(t.arrowsOf("ccLength"), false, Qt::ShiftModifier, 45);
       ASSERT_NE(t.kd().int64("Leave"), leave);
       ASSERT_NE(t.kd().int64("LocMaxArea"), loc);
     }},
    // At a deep draft the displacement sits on the least the keel strip
    // leaves; a longer strip raises it, and with it the displacement's floor.
    {"CurveAreaLongerHullRaisesTheDisplacement", WindowManager::CurveArea,
     [](DesignDict& kd) {
       kd.set("Draft", KDValue(1000LL));
       kd.set("Displacement_cm3", KDValue(static_cast<long long>(DesignTies::LeastDisplacement(kd))));
       HullRebuild::FromDesign(kd);
     },
     [](EveryControlShowsTheDesign& t) {
       const std::int64_t displacement = t.at("Displacement_cm3");
       ASSERT_TRUE(t.pressUntilMoved(t.arrowsOf("ccLength"), true, Qt::ShiftModifier, "Displacement_cm3", 3))
           << "the displacement did not come along with the length";
       ASSERT_GT(t.at("Displacement_cm3"), displacement);
       ASSERT_EQ(t.at("Displacement_cm3"), DesignTies::LeastDisplacement(t.kd()));
     }},
    // The seam is held over the waterline: its width no narrower than the
    // waterline's by kSeamOverWaterline, its widest point moved no further
    // than the seam keeps clear of the waterline. The dial is turned on the
    // way, so its arm and label are read after a tie too.
    {"SeamlineWidthAndLocationHeldOverTheWaterline", WindowManager::Seamline, nullptr,
     [](EveryControlShowsTheDesign& t) {
       t.pressUntilHeld("ccMaxSeam", false, "MaxSeamWth");
       ASSERT_GE(t.at("MaxSeamWth"), t.at("MaxWtrWth") + SeamlineStage::kSeamOverWaterline);
       auto* dial = t.control<ccAngle60>("ccSeamAngle");
       ASSERT_NE(dial, nullptr);
       const std::int64_t angle = t.kd().int64("SeamAngleDeg");
       t.press(dial->udAngle(), false, Qt::ShiftModifier, 5);
       ASSERT_NE(t.kd().int64("SeamAngleDeg"), angle);
       t.pressUntilHeld("ccLocMaxSeam", true, "LocMaxSeamWth");
     }},
    // A seam end or middle made sharper is held where the seam would pinch
    // the waterline, short of the gauge's 10.
    {"SeamlineGaugeHeldOverTheWaterline", WindowManager::Seamline, nullptr,
     [](EveryControlShowsTheDesign& t) {
       auto* gauge = t.control<ccFourValues>("cc4Val");
       ASSERT_NE(gauge, nullptr);
       for (const auto& [arrows, key] : {std::pair{"udA", "SW_B"}, std::pair{"udC", "SW_MS"}}) {
         ASSERT_TRUE(t.pressUntilStill(gauge->arrows(arrows), false, Qt::ShiftModifier, key)) << key;
         ASSERT_GT(t.at(key), SeamlineStage::kShape.min) << key << " went to the gauge's limit, held by nothing";
       }
     }},
    {"WaterlineWidthHeldAtTheSeam", WindowManager::Waterline, nullptr,
     [](EveryControlShowsTheDesign& t) {
       t.pressUntilHeld("ccMaxWaterline", true, "MaxWtrWth");
       ASSERT_LT(t.at("MaxWtrWth"), t.at("MaxSeamWth")) << "held by the seam";
       t.pressUntilStill(t.arrowsOf("ccLocMaxWaterline"), false, Qt::ShiftModifier, "LocMaxWtrWth");
       auto* gauge = t.control<ccFourValuesMinimal>("cc4Val");
       ASSERT_NE(gauge, nullptr);
       ASSERT_TRUE(t.pressUntilStill(gauge->arrows("udB"), true, Qt::ShiftModifier, "WW_MB"));
       ASSERT_LT(t.at("WW_MB"), WaterlineStage::kShape.max) << "WW_MB held by the seam";
     }},
    // No value of this window is tied to another: what follows a press is
    // which sliders show, the arch's two for an arched deck.
    {"CrossXArchedDeckBringsItsSliders", WindowManager::CrossX, nullptr,
     [](EveryControlShowsTheDesign& t) {
       auto* side = t.control<SliderNoChange>("slSideCp");
       ASSERT_NE(side, nullptr);
       ASSERT_TRUE(side->isVisible());
       const std::int64_t before = t.kd().int64("SideBezierShallow");
       WindowCheck::clickAt(side, QPoint(side->width() - 4, side->height() / 2));
       QApplication::processEvents();
       ASSERT_NE(t.kd().int64("SideBezierShallow"), before);
       auto* deck = t.control<PopUpNoChange>("puDeck");
       auto* arch = t.control<SliderNoChange>("slArchFlat");
       ASSERT_TRUE(deck && arch);
       ASSERT_FALSE(arch->isVisible());
       deck->setFocus();
       QTest::keyClick(deck, Qt::Key_Down);
       QApplication::processEvents();
       ASSERT_EQ(t.kd().int64("DeckType"), 1);
       ASSERT_TRUE(arch->isVisible()) << "the arch's sliders did not come with the arched deck";
     }},
    // The caps follow the draft and the waterline's width: at a deep draft
    // the side angle is held below the fixed cap.
    {"AngleSideHeldAtTheCapOfADeepDraft", WindowManager::Angle,
     [](DesignDict& kd) {
       kd.set("Draft", KDValue(400LL));
       HullRebuild::FromDesign(kd);
     },
     [](EveryControlShowsTheDesign& t) {
       t.press(t.control<UpDownArrows>("udAngSide"), true, Qt::NoModifier, 25);
       t.press(t.control<UpDownArrows>("udAngBottom"), true, Qt::NoModifier, 15);
       const AngleStage::Caps caps = AngleStage::AngleCaps(t.kd());
       ASSERT_EQ(t.at("SideAngleDegree"), caps.side);
       ASSERT_LT(t.at("SideAngleDegree"), DesignRanges::kSideAngleCap) << "the side angle not held by the draft";
       ASSERT_EQ(t.at("BottomAngleDegree"), caps.bottom);
     }},
};

TEST_P(EveryControlShowsTheDesign, AfterThePresses) {
  if (GetParam().design) GetParam().design(kd());
  app->WM->WindowChange(GetParam().stage);
  QApplication::processEvents();
  ASSERT_NE(front(), nullptr);
  ASSERT_TRUE(stale().isEmpty()) << "on opening:\n  " << stale().join("\n  ").toStdString();
  GetParam().presses(*this);
  if (HasFatalFailure()) return;
  const Stale shown = stale();
  EXPECT_TRUE(shown.isEmpty()) << shown.join("\n  ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, EveryControlShowsTheDesign, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
