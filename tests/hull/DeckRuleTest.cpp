// The deck's one rule: it accepts its own result (settled twice, a deck is
// settled once), keeps every part a designer expects of the deck, and picks
// a side where two parts cannot both hold.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "HullTestSupport.h"
#include "design/DesignRanges.h"
#include "hull/DeckRule.h"
#include "hull/DesignTies.h"
#include "hull/HullRebuild.h"
#include "hull/Hy.h"
#include "hull/ProfileDeckEdit.h"
#include "hull/ProfileStage.h"
#include "hull/SeamlineStage.h"

namespace {

std::vector<Point> pointsOf(const QString& text) {
  std::vector<Point> out;
  const QStringList pieces = text.split(',');
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) out.push_back({pieces[i].toDouble(), pieces[i + 1].toDouble()});
  return out;
}

QString textOf(const std::vector<Point>& pts) {
  QStringList pieces;
  for (const Point& p : pts) pieces << QString::number(std::llround(p.x)) << QString::number(std::llround(p.y));
  return pieces.join(',');
}

// What a settled deck must hold, worked out here from its definition: in
// order and spaced, no crowded inner point, every point 6 mm over the seam,
// no stretch steeper than 3.7 but where the clearance holds its higher end
// up: that end at its floor, or held within the slope (3.7 × dx, whole mm
// down) of a neighbour so held.
std::string brokenParts(const DesignDict& kd, const std::vector<Point>& pts, const std::vector<std::int64_t>& seam) {
  std::ostringstream out;
  const double length = kd.dbl("Length");
  std::vector<Point> nodes{{0.0, kd.dbl("SeamHtBow")}};
  nodes.insert(nodes.end(), pts.begin(), pts.end());
  nodes.push_back({length, kd.dbl("SeamHtStern")});
  // 6 mm over the seam, within the heights the range table allows.
  const auto floorAt = [&](double x) {
    return double(std::clamp<std::int64_t>(seam[size_t(x)] / 100 + 6, 1, DesignRanges::kMaxDeckHeight));
  };
  const auto slopeBelow = [&](size_t from, size_t to) {
    return nodes[from].y - nodes[to].y == std::floor(3.7 * std::fabs(nodes[to].x - nodes[from].x) + 1e-9);
  };
  // Held by the clearance, from the bow's side and from the stern's.
  const size_t last = nodes.size() - 1;
  std::vector<bool> held(nodes.size(), false), fromStern(nodes.size(), false);
  for (size_t i = 1; i < last; ++i)
    held[i] = nodes[i].y == floorAt(nodes[i].x) || (held[i - 1] && slopeBelow(i - 1, i));
  for (size_t i = last - 1; i >= 1; --i) {
    fromStern[i] = nodes[i].y == floorAt(nodes[i].x) || (fromStern[i + 1] && slopeBelow(i + 1, i));
    held[i] = held[i] || fromStern[i];
  }
  for (size_t i = 1; i < nodes.size(); ++i) {
    const double dx = nodes[i].x - nodes[i - 1].x, dy = nodes[i].y - nodes[i - 1].y;
    if (dx < 6.0) out << "points " << nodes[i - 1].x << " and " << nodes[i].x << " closer than 6 mm; ";
    if (dx > 0.0 && std::fabs(dy) > 3.7 * dx && !held[dy > 0.0 ? i : i - 1])
      out << "stretch " << nodes[i - 1].x << ".." << nodes[i].x << " steeper than 3.7; ";
  }
  for (size_t i = 0; i < pts.size(); ++i) {
    if (pts[i].y < floorAt(pts[i].x)) out << "point at " << pts[i].x << " under its floor; ";
    if (i > 0 && i + 1 < pts.size() && std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y) < 100.0 &&
        std::hypot(pts[i].x - pts[i + 1].x, pts[i].y - pts[i + 1].y) < 100.0)
      out << "point at " << pts[i].x << " crowded; ";
  }
  return out.str();
}

class DeckRuleTest : public HullTest {
 protected:
  // The seam the rule measures against, as the hull samples it.
  std::vector<std::int64_t> seam() const { return Hy::SampleSeam(kd).side; }
  DeckRule::Outcome settle(const QString& deck) { return DeckRule::Settle(kd, pointsOf(deck), seam()); }
};

// Golden decks over the tutor design (seam 330 mm at the bow, 180 at the
// stern, 5000 mm long).
TEST_F(DeckRuleTest, EachPartHoldsAsADesignerExpects) {
  ASSERT_EQ(kd.int64("SeamHtBow"), 330);
  ASSERT_EQ(kd.int64("SeamHtStern"), 180);
  const struct {
    const char* name;
    const char* deck;
    const char* settled;
  } cases[] = {
      {"the tutor deck is kept", "60,430,1740,360,2345,310,2800,270,3040,340,4980,200",
       "60,430,1740,360,2345,310,2800,270,3040,340,4980,200"},
      // 330 + 3.7 × 60 = 552: the stretch from the bow's end held to the slope.
      {"a point too steep above the bow's end", "60,900,1740,360,2345,310,2800,270,3040,340,4980,200",
       "60,552,1740,360,2345,310,2800,270,3040,340,4980,200"},
      // 180 + 3.7 × 20 = 254.
      {"a point too steep above the stern's end", "60,430,1740,360,2345,310,2800,270,3040,340,4980,255",
       "60,430,1740,360,2345,310,2800,270,3040,340,4980,254"},
      // A point 50 mm from both neighbours goes; 100 mm is not crowded.
      {"a crowded point thinned", "1000,300,1050,300,1100,300,1150,300,2000,300",
       "1000,300,1100,300,1150,300,2000,300"},
      // A dot dragged up between close dots, 30 mm apart (3.7 × 30 = 111):
      // the sweep from the bow shares the first pair's excess, 220 − 111 =
      // 109, half each (354.5, 465.5), then the second's, 465.5 − 300 − 111
      // = 54.5 (438.25, 327.25); every stretch is then within the slope.
      {"a spike between close dots evened out",
       "60,430,1740,360,2000,300,2030,520,2060,300,2800,270,4980,200",
       "60,430,1740,360,2000,355,2030,438,2060,327,2800,270,4980,200"},
      // Two points closer than 6 mm are spaced, then even out within the slope.
      {"points too close spaced", "60,430,1740,360,1742,360,4980,200", "60,430,1740,360,1746,360,4980,200"},
      // A dot dragged within the spacing of the stern is pushed forward to
      // 6 mm short of it, not dropped.
      {"a point at the stern pushed forward", "60,430,1740,360,2345,310,2800,270,3040,340,4998,200",
       "60,430,1740,360,2345,310,2800,270,3040,340,4994,200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DeckRule::Outcome once = settle(c.deck);
    EXPECT_EQ(textOf(once.points).toStdString(), c.settled);
    EXPECT_EQ(once.changed, QString(c.deck) != c.settled);
    EXPECT_FALSE(once.curveLifted);
    const DeckRule::Outcome twice = DeckRule::Settle(kd, once.points, seam());
    EXPECT_FALSE(twice.changed) << textOf(twice.points).toStdString();
  }
}

// Three dots 25 mm apart, the middle one dragged up to 70 cm: evened out,
// the middle one then crowds both neighbours and goes in the same pass, so
// the deck left is one the rule keeps.
TEST_F(DeckRuleTest, ASpikeAmongCloseDotsIsEvenedAndThinnedInOnePass) {
  const DeckRule::Outcome once = settle("60,430,1740,360,2000,303,2025,700,2050,327,2800,270,4980,200");
  const QString text = textOf(once.points);
  EXPECT_FALSE(text.contains("2025,")) << text.toStdString();
  EXPECT_TRUE(text.contains("2000,") && text.contains("2050,")) << text.toStdString();
  EXPECT_EQ(brokenParts(kd, once.points, seam()), "");
  EXPECT_FALSE(DeckRule::Settle(kd, once.points, seam()).changed);
}

// A seam tilted 10° up where the hull is wide lifts the seam's middle over
// the tutor deck's line between its points; the rule lifts the points around
// the dip until the line clears, and keeps what it lifted.
TEST_F(DeckRuleTest, ADeckLineUnderATiltedSeamIsLiftedClearAndKept) {
  kd.set("SeamAngleDeg", 20);
  const QString tutor = "60,430,1740,360,2345,310,2800,270,3040,340,4980,200";
  const DeckRule::Outcome once = settle(tutor);
  ASSERT_TRUE(once.changed);
  EXPECT_TRUE(once.curveLifted);
  const std::vector<std::int64_t> line = Hy::SampleDeckLine(kd, once.points);
  const std::vector<std::int64_t> s = seam();
  for (size_t k = 1; k + 1 < line.size(); ++k) ASSERT_GE(line[k], s[k]) << "station " << k;
  EXPECT_EQ(brokenParts(kd, once.points, s), "");
  const DeckRule::Outcome twice = DeckRule::Settle(kd, once.points, s);
  EXPECT_FALSE(twice.changed) << textOf(once.points).toStdString() << " then " << textOf(twice.points).toStdString();
}

// A point sunk under the seam at 2345 mm: the rule lifts it over the seam,
// then the line around it where that still dips, and touches no point far
// from the dip.
TEST_F(DeckRuleTest, ALowDeckIsRaisedOnlyWhereItDips) {
  const DeckRule::Outcome once = settle("60,430,1740,360,2345,150,2800,270,3040,340,4980,200");
  const QString text = textOf(once.points);
  const QStringList v = text.split(',');
  ASSERT_EQ(v.size(), 12) << text.toStdString();
  EXPECT_EQ(v[1], "430");
  EXPECT_EQ(v[11], "200");
  EXPECT_GT(v[5].toInt(), 150);
  const std::vector<std::int64_t> line = Hy::SampleDeckLine(kd, once.points);
  const std::vector<std::int64_t> s = seam();
  for (size_t k = 1; k + 1 < line.size(); ++k) ASSERT_GE(line[k], s[k]) << "station " << k;
  EXPECT_FALSE(DeckRule::Settle(kd, once.points, s).changed);
}

// A seam tilted up 1° lies over the deck's ends by its tilt term only: no
// dip, and the tutor deck is kept.
TEST_F(DeckRuleTest, AnUpwardTiltAtTheEndsIsNoDip) {
  kd.set("SeamAngleDeg", 1);
  const QString tutor = kd.text("DeckPts");
  const DeckRule::Outcome once = settle(tutor);
  EXPECT_FALSE(once.changed) << textOf(once.points).toStdString();
  EXPECT_FALSE(once.curveLifted);
}

// Where the seam needs a point higher than the slope from the stern's end
// allows, the point keeps its clearance, and the rule keeps that deck. (A
// seam standing 300 mm high over the last 100 mm, against the stern's end at
// 180 mm: 180 + 3.7 × 12 = 224 is under the floor of 306.)
TEST_F(DeckRuleTest, ClearanceWinsOverTheSlopeFromAnEnd) {
  std::vector<std::int64_t> s = seam();
  for (size_t k = 4900; k < s.size(); ++k) s[k] = 30000;
  const DeckRule::Outcome once = DeckRule::Settle(kd, pointsOf("60,430,1740,360,4988,120"), s);
  ASSERT_EQ(once.points.size(), 3u);
  EXPECT_EQ(once.points[2].y, 306.0);
  EXPECT_FALSE(DeckRule::Settle(kd, once.points, s).changed);
}

// The opening check holds the same rule: a design file's steep deck is
// evened out when it opens, and named point by point.
TEST_F(DeckRuleTest, TheOpeningCheckBringsADeckToTheRule) {
  kd.set("DeckPts", "60,900,1740,360,2345,310,2800,270,3040,340,4980,200");
  const QStringList lines = DesignTies::BringIntoRange(kd);
  EXPECT_EQ(kd.text("DeckPts"), "60,552,1740,360,2345,310,2800,270,3040,340,4980,200");
  EXPECT_EQ(lines, QStringList{"DeckPts: deck point at 6 cm: 90 \u2192 55.2 cm high"});
  EXPECT_TRUE(DesignTies::BringIntoRange(kd).isEmpty());
  // A text in another number form is written plainly, and named.
  kd.set("DeckPts", "60,552,01740,360,2345,310,2800,270,+3040,340,4980,200");
  EXPECT_EQ(DesignTies::BringIntoRange(kd).size(), 1);
  EXPECT_EQ(kd.text("DeckPts"), "60,552,1740,360,2345,310,2800,270,3040,340,4980,200");
  // Past the 60 characters a value is shown whole, its line still shows
  // the difference.
  kd.set("DeckPts", "60,552,1740,360,2000,330,2345,310,2600,290,2800,270,+3040,340,4980,200");
  const QStringList form = DesignTies::BringIntoRange(kd);
  ASSERT_EQ(form.size(), 1);
  EXPECT_TRUE(form[0].contains("+3040")) << form[0].toStdString();
  EXPECT_NE(form[0].section(": ", 1).section(" \u2192 ", 0, 0), form[0].section(" \u2192 ", 1)) << form[0].toStdString();
}

// A design over the whole range each control of the seam and the length
// allows, its tied values brought into range as the opening check does.
struct SeamDesign {
  std::int64_t length, angle, bow, stern, maxWidth, locMaxWidth, b, mb, ms, s;
};
DesignDict designOf(const SeamDesign& v, const QString& deck = QString()) {
  DesignDict kd = KayakInfo::defaults();
  // clang-format off
  const std::pair<const char*, std::int64_t> values[] = {
      {"Length", v.length},       {"SeamAngleDeg", v.angle},          {"SeamHtBow", v.bow}, {"SeamHtStern", v.stern},
      {"MaxSeamWth", v.maxWidth}, {"LocMaxSeamWth", v.locMaxWidth},
      {"SW_B", v.b},              {"SW_MB", v.mb},                    {"SW_MS", v.ms},      {"SW_S", v.s}};
  // clang-format on
  for (const auto& [key, value] : values) kd.set(key, static_cast<long long>(value));
  if (!deck.isEmpty()) kd.set("DeckPts", deck);
  DesignRanges::BringIntoRange(kd);
  return kd;
}

// Decks the rule once settled to one it then changed, each found with its
// design: a point raised by a neighbour held at its clearance, steeper than
// the slope from the deck's end allows, and that neighbour thinned after.
TEST(DeckRuleRepro, AReproDeckSettledTwiceIsSettledOnce) {
  const struct {
    const char* name;
    SeamDesign design;
    const char* deck;
  } cases[] = {
      {"near the stern, once 61.6 then 60.3 cm",
       {5000, 19, 673, 433, 2908, 4330, 200, 77, 120, 165},
       "4958,775,4984,652,4993,653"},
      {"near the stern, once 80 then 77.8 cm",
       {5000, 28, 446, 389, 2993, 4016, 11, 52, 265, 189},
       "4941,967,4972,904,4991,772"},
      {"near the bow, once 93.4 then 92.9 cm",
       {5000, 29, 862, 87, 1056, 259, 61, 231, 100, 274},
       "9,926,29,1055,42,1069"},
      {"a 6.2 m hull, four points near the bow, once 65.3 then 64.7 cm",
       {6200, 24, 346, 449, 2525, 913, 267, 186, 42, 274},
       "8,600,26,719,32,733,47,759"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DesignDict kd = designOf(c.design, c.deck);
    const std::vector<std::int64_t> seam = Hy::SampleSeam(kd).side;
    const std::optional<DeckRule::Outcome> once = DeckRule::SettleDesign(kd, seam);
    ASSERT_TRUE(once);
    const QString settled = kd.text("DeckPts");
    EXPECT_EQ(brokenParts(kd, once->points, seam), "") << settled.toStdString();
    const std::optional<DeckRule::Outcome> twice = DeckRule::SettleDesign(kd, seam);
    ASSERT_TRUE(twice);
    EXPECT_FALSE(twice->changed) << settled.toStdString() << " then " << kd.text("DeckPts").toStdString();
  }
}

// Settled twice, any deck is settled once, on any design the length and the
// seam's controls allow (a seam under the waterline included), and the
// settled deck holds every part (the slope giving way only where the
// clearance holds a point up). The decks crowd near both ends, where the seam and the
// slope from the deck's end meet, as well as lying anywhere.
TEST(DeckRuleProperty, AnyDeckSettledTwiceIsSettledOnce) {
  const auto property = [] {
    // Every value of a range alike, whatever the size the run has reached.
    const auto in = [](std::int64_t min, std::int64_t max) {
      return rc::gen::resize(rc::kNominalSize, rc::gen::inRange<std::int64_t>(min, max + 1));
    };
    const auto over = [&](DesignRanges::Range r) { return *in(r.min, r.max); };
    SeamDesign v{};
    v.length = over(DesignRanges::kLength);
    v.angle = over(DesignRanges::kSeamAngle);
    v.bow = over(DesignRanges::kSeamHeight);
    v.stern = over(DesignRanges::kSeamHeight);
    v.maxWidth = over(DesignRanges::kMaxSeamWidth);
    for (std::int64_t* shape : {&v.b, &v.mb, &v.ms, &v.s}) *shape = over(DesignRanges::kPlanShape);
    // The seam's widest point anywhere its range allows on this length.
    const DesignDict sized = designOf(v);
    v.locMaxWidth = over(DesignRanges::LocMaxSeamWidthRange(sized.int64("Enter"), sized.int64("Leave")));
    const DesignDict kd = designOf(v);
    const std::int64_t length = kd.int64("Length");
    const std::vector<std::int64_t> s = Hy::SampleSeam(kd).side;

    const std::int64_t reach = std::min<std::int64_t>(100, length - 1);
    const auto count = size_t(*in(0, 40));
    std::vector<std::int64_t> xs = *rc::gen::container<std::vector<std::int64_t>>(
        count, rc::gen::weightedOneOf<std::int64_t>(
                   {{4, in(1, reach)}, {4, in(length - reach, length - 1)}, {1, in(1, length - 1)}}));
    std::sort(xs.begin(), xs.end());
    std::vector<Point> pts;
    for (std::int64_t x : xs) {
      // Mostly near the seam, where its clearance holds points; now and then
      // anywhere a deck point may lie.
      const std::int64_t near =
          std::clamp<std::int64_t>(s[size_t(x)] / 100 + *in(-30, 150), 1, DesignRanges::kMaxDeckHeight);
      const std::int64_t y = *in(0, 3) == 0 ? *in(1, DesignRanges::kMaxDeckHeight) : near;
      pts.push_back({double(x), double(y)});
    }
    const DeckRule::Outcome once = DeckRule::Settle(kd, pts, s);
    const DeckRule::Outcome twice = DeckRule::Settle(kd, once.points, s);
    RC_ASSERT(!twice.changed);
    RC_ASSERT(brokenParts(kd, once.points, s) == std::string());
  };
  // A fixed seed for the test command; RC_PARAMS takes over for longer runs.
  using namespace rc::detail;
  TestMetadata metadata;
  metadata.id = "DeckRuleProperty/AnyDeckSettledTwiceIsSettledOnce";
  TestParams params = configuration().testParams;
  if (std::getenv("RC_PARAMS") == nullptr) params.seed = 7;
  const TestResult result = checkTestable(property, metadata, params);
  std::ostringstream message;
  printResultMessage(result, message);
  EXPECT_TRUE(result.is<SuccessResult>()) << message.str();
}

}  // namespace

namespace {

// The seamline's angle tilted from −8° to 10° one degree a press brings the
// deck to the rule over the tilted seam; the profile then finds a deck it
// accepts: a seam press and the press back, and leaving, change nothing and
// lift nothing (the "peculiar deck" box stays away).
TEST_F(DeckRuleTest, ASeamAnglesDeckIsOneTheProfileKeeps) {
  ASSERT_EQ(kd.int64("SeamAngleDeg"), -8);
  ASSERT_TRUE(HullRebuild::FromDesign(kd));
  DesignTies::BroughtAlong visit;
  visit.Begin(kd);
  for (std::int64_t a = -7; a <= 10; ++a) SeamlineStage::ApplySeamAngle(kd, a, &visit);
  ASSERT_EQ(kd.int64("SeamAngleDeg"), 10);
  SeamlineStage::CheckOnClosing(kd);
  if (SeamlineStage::SeamChanged(kd)) SeamlineStage::RebuildSeamPolylines();
  const QString seamlineMessage = DesignTies::LeaveStage(kd, visit);
  EXPECT_TRUE(seamlineMessage.contains("DeckPts: ")) << seamlineMessage.toStdString();
  const DesignDict entry = kd;

  visit.Begin(kd);
  const std::vector<Point> placed = Hy::GetDeckCatmull(kd);
  const double stern = kd.dbl("SeamHtStern");
  ProfileStage::ApplySeamHeight(kd, false, kd.int64("SeamHtStern") + 10, &visit);
  ProfileStage::FillSeamCurves(kd);
  ProfileStage::ApplySeamHeight(kd, false, kd.int64("SeamHtStern") - 10, &visit);
  ProfileStage::FillSeamCurves(kd);
  const std::vector<Point> nodes =
      ProfileDeckEdit::FollowSeams(placed, kd.dbl("SeamHtBow"), kd.dbl("SeamHtBow"), kd.dbl("SeamHtStern"), stern);
  const ProfileStage::WriteBackResult r = ProfileStage::WriteBack(kd, ProfileDeckEdit::DeckNodesText(nodes), true);
  EXPECT_FALSE(r.deckWasBelowSeam);
  EXPECT_EQ(DesignTies::LeaveStage(kd, visit), QString());
  EXPECT_EQ(kd.text("DeckPts").toStdString(), entry.text("DeckPts").toStdString());
}

}  // namespace
