// The deck's one rule: it accepts its own result (settled twice, a deck is
// settled once), keeps every part a designer expects of the deck, and picks
// a side where two parts cannot both hold.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QStringList>
#include <cmath>
#include <cstdlib>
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
// no stretch steeper than 3.7 but next to a point held at its floor.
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
  for (size_t i = 1; i < nodes.size(); ++i) {
    const double dx = nodes[i].x - nodes[i - 1].x, dy = nodes[i].y - nodes[i - 1].y;
    if (dx < 6.0) out << "points " << nodes[i - 1].x << " and " << nodes[i].x << " closer than 6 mm; ";
    const bool held = (i - 1 > 0 && nodes[i - 1].y == floorAt(nodes[i - 1].x)) ||
                      (i + 1 < nodes.size() && nodes[i].y == floorAt(nodes[i].x));
    if (dx > 0.0 && std::fabs(dy) > 3.7 * dx && !held)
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
      {"a crowded point thinned", "1000,300,1050,300,1100,300,1150,300,2000,300", "1000,300,1100,300,1150,300,2000,300"},
      // Two points closer than 6 mm are spaced, then even out within the slope.
      {"points too close spaced", "60,430,1740,360,1742,360,4980,200", "60,430,1740,360,1746,360,4980,200"},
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

// Settled twice, any deck is settled once, at any seam angle and seam
// heights the controls allow (a seam under the waterline included), and the settled deck holds every part (the
// slope giving way only next to a point held at its floor).
TEST_F(DeckRuleTest, AnyDeckSettledTwiceIsSettledOnce) {
  const auto property = [this] {
    kd = KayakInfo::defaults();
    kd.set("SeamAngleDeg", *rc::gen::inRange<std::int64_t>(DesignRanges::kSeamAngle.min, DesignRanges::kSeamAngle.max + 1));
    const DesignRanges::Range seamHeight = DesignRanges::kSeamHeight;
    kd.set("SeamHtBow", *rc::gen::inRange<std::int64_t>(seamHeight.min, seamHeight.max + 1));
    kd.set("SeamHtStern", *rc::gen::inRange<std::int64_t>(seamHeight.min, seamHeight.max + 1));
    const auto xs = *rc::gen::container<std::vector<int>>(rc::gen::inRange(1, 4999));
    std::vector<int> sorted = xs;
    std::sort(sorted.begin(), sorted.end());
    std::vector<Point> pts;
    for (int x : sorted) pts.push_back({double(x), double(*rc::gen::inRange(1, 900))});
    const std::vector<std::int64_t> s = Hy::SampleSeam(kd).side;
    const DeckRule::Outcome once = DeckRule::Settle(kd, pts, s);
    const DeckRule::Outcome twice = DeckRule::Settle(kd, once.points, s);
    RC_ASSERT(!twice.changed);
    RC_ASSERT(brokenParts(kd, once.points, s) == std::string());
  };
  // A fixed seed for the test command; RC_PARAMS takes over for longer runs.
  using namespace rc::detail;
  TestMetadata metadata;
  metadata.id = "DeckRuleTest/AnyDeckSettledTwiceIsSettledOnce";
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
