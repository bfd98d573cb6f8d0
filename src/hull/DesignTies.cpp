#include "hull/DesignTies.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include "design/DesignRanges.h"
#include "hull/ChangeDetector.h"
#include "hull/ChangeLines.h"
#include "hull/DeckRule.h"
#include "hull/HullRebuild.h"
#include "hull/Hy.h"
#include "util/Numeric.h"
#include "util/RuntimeException.h"

namespace DesignTies {

namespace {

const QString kDeckPts = QStringLiteral("DeckPts");

// The press rules try many designs that differ in a few keys; the parts of
// the hull they read are kept between tries. The rules run on the thread
// that edits the design.
Hy::TrialSampler& sampler() {
  thread_local Hy::TrialSampler s;
  return s;
}

// A value the range table changed keeps its entry and takes the value now
// set; otherwise a new entry. The lines are written when the check ends.
void record(DesignRanges::Checked& checked, const QString& key, unsigned why) {
  if (DesignRanges::Changed* c = checked.find(key)) {
    c->why |= why;
    return;
  }
  checked.values.push_back({key, {}, why});
}

std::int64_t whole(const DesignDict& kd, const QString& key) { return Numeric::RoundToInt64Checked(kd.dbl(key)); }

void raiseDisplacement(DesignDict& kd, DesignRanges::Checked* checked) {
  const QString key = QStringLiteral("Displacement_cm3");
  std::int64_t least = 0;
  try {
    least = LeastDisplacement(kd);
  } catch (const RuntimeException&) {
    return;  // no keel line to measure: the hull's fill reports that design
  }
  if (least > DesignRanges::kDisplacement.max) return;
  const KDValue* found = kd.find(key);
  if (!found || whole(kd, key) >= least) return;
  kd.set(key, KDValue(static_cast<long long>(least)));
  if (checked) record(*checked, key, DesignRanges::IntoRange);
}

// The deck's one rule settles the deck over the seam of the design at hand.
// A press tries many designs whose deck, length and seam are those of the
// design before it: the rule's answer for the last of them is kept.
struct SettledDeck {
  std::vector<std::optional<KDValue>> stamp;
  std::optional<DeckRule::Outcome> outcome;
  std::optional<KDValue> deck;  // "DeckPts" as the rule leaves it
};

const QStringList& deckRuleKeys() {
  static const QStringList keys = [] {
    QStringList k = ChangeDetector::GroupKeys(ChangeDetector::Group::htDP);
    for (const QString& key : ChangeDetector::GroupKeys(ChangeDetector::Group::smS))
      if (!k.contains(key)) k << key;
    return k;
  }();
  return keys;
}

std::optional<DeckRule::Outcome> settleDeck(DesignDict& kd) {
  thread_local SettledDeck last;
  std::vector<std::optional<KDValue>> stamp;
  stamp.reserve(size_t(deckRuleKeys().size()));
  for (const QString& key : deckRuleKeys()) {
    const KDValue* v = kd.find(key);
    stamp.push_back(v ? std::optional<KDValue>(*v) : std::nullopt);
  }
  if (stamp != last.stamp) {
    last = SettledDeck{};
    DesignDict settled = kd;
    last.outcome = DeckRule::SettleDesign(settled, sampler().Seam(settled).side);
    if (const KDValue* v = settled.find(kDeckPts)) last.deck = *v;
    last.stamp = std::move(stamp);
  }
  if (last.outcome && last.outcome->changed && last.deck) kd.set(kDeckPts, *last.deck);
  return last.outcome;
}

// The deck's one rule on the design at hand; a change is recorded in
// checked, when given.
void settleDeck(DesignDict& kd, DesignRanges::Checked* checked) {
  const KDValue* found = kd.find(kDeckPts);
  if (!found || !found->isText()) return;
  try {
    const std::optional<DeckRule::Outcome> out = settleDeck(kd);
    if (out && out->changed && checked) record(*checked, kDeckPts, DesignRanges::ToDeckRule);
  } catch (const std::exception&) {
    // A seam or deck the hull cannot sample: the hull's fill reports that
    // design.
  }
}

// The length a deck line names points past the stern against.
std::int64_t lengthOf(const DesignDict& kd) {
  const KDValue* v = kd.find(QStringLiteral("Length"));
  return v && v->isNumber() && std::isfinite(v->toDouble()) ? std::int64_t(std::floor(v->toDouble()))
                                                            : std::numeric_limits<std::int64_t>::max();
}

// The deck that stands in where no point of a deck is left: the range
// table's default for the design's length, brought to the deck's rule over
// the design's seam. Nothing where the seam cannot be sampled.
std::optional<KDValue> defaultStandingIn(const DesignDict& kd) {
  DesignDict d = kd;
  d.remove(kDeckPts);
  DesignRanges::Check(d);
  try {
    DeckRule::SettleDesign(d, sampler().Seam(d).side);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const KDValue* v = d.find(kDeckPts);
  return v ? std::optional<KDValue>(*v) : std::nullopt;
}

// The deck's lines from before to now, point by point (the default deck
// standing in recognised as the rule leaves it for kd).
QStringList deckLines(const DesignDict& kd, const KDValue* before, const KDValue* now) {
  const std::optional<KDValue> standIn = defaultStandingIn(kd);
  return ChangeLines::Deck(kDeckPts, before, now, lengthOf(kd), standIn ? &*standIn : nullptr);
}

// A deck text's numbers as whole x,y pairs in order along the hull, an
// unpaired last value left out (unpaired says so); nothing when it is no
// such list.
std::optional<KDValue> orderedPairs(const KDValue* v, bool& unpaired) {
  unpaired = false;
  std::optional<std::vector<double>> numbers = ChangeLines::DeckNumbers(v);
  if (!numbers) return std::nullopt;
  if (numbers->size() % 2 != 0) {
    numbers->pop_back();
    unpaired = true;
  }
  // The range table reads a fraction as its whole number first: that part
  // of the change is the form's, and the points are named from there.
  QStringList pieces;
  std::optional<double> previous;
  for (size_t i = 0; i + 1 < numbers->size(); i += 2) {
    const double x = std::round((*numbers)[i]), y = std::round((*numbers)[i + 1]);
    if (std::fabs(x) > 1e15 || std::fabs(y) > 1e15 || (previous && !(x > *previous))) return std::nullopt;
    previous = x;
    pieces << QString::number(std::int64_t(x)) << QString::number(std::int64_t(y));
  }
  return KDValue(pieces.join(QLatin1Char(',')));
}

// The opening check's lines for the deck, from the design's deck as found to
// the deck it now holds: point by point whoever changed it (the range table,
// a rewrite in the plain form, the deck's rule), the first points named and
// the rest counted; a deck found missing, or as no list of points in order,
// in one line that shows what it now holds.
QStringList openingDeckLines(const DesignDict& kd, const KDValue* found, const KDValue& now) {
  bool unpaired = false;
  const std::optional<KDValue> pairs = found ? orderedPairs(found, unpaired) : std::nullopt;
  const QString note = unpaired ? DesignRanges::UnpairedNote() : QString();
  if (pairs && ChangeLines::DeckNumbers(&*pairs) != ChangeLines::DeckNumbers(&now)) {
    QStringList lines = deckLines(kd, &*pairs, &now);
    lines.first() += note;
    return lines;
  }
  return {ChangeLines::Value(kDeckPts, found, &now) + note};
}

std::int64_t excessOf(const std::vector<std::int64_t>& waterline, const std::vector<std::int64_t>& seam) {
  std::int64_t worst = 0;
  const size_t n = std::min(waterline.size(), seam.size());
  for (size_t k = 0; k < n; ++k) worst = std::max(worst, waterline[k] - seam[k]);
  return worst;
}

// The waterline's excess over the seam of a design whose hull can be built
// (every part SampleAll samples); nothing when it cannot.
std::optional<std::int64_t> buildableExcess(const DesignDict& kd) {
  try {
    Hy::TrialSampler& s = sampler();
    s.CheckAreas(kd);
    s.CheckDeck(kd);
    return excessOf(s.Waterline(kd), s.Seam(kd).plan);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool isFreeText(const QString& key) { return key == QLatin1String("DesignNote") || key == QLatin1String("Designer"); }

bool sameStored(const QString& key, const KDValue* a, const KDValue* b) {
  if (key == kDeckPts) {
    const auto x = ChangeLines::DeckNumbers(a), y = ChangeLines::DeckNumbers(b);
    if (x && y) return *x == *y;
  }
  return SameValue(a, b);
}

}  // namespace

// ---- the visit ----

bool IsDerived(const QString& key) {
  return key == QLatin1String("SeamHtLow") || key.startsWith(QLatin1String("CP_Hull"));
}

bool SameValue(const KDValue* a, const KDValue* b) {
  if (!a || !b) return a == b;
  if (a->isNumber() && b->isNumber()) return a->toDouble() == b->toDouble();
  return *a == *b;
}

void BroughtAlong::Begin(const DesignDict& kd) {
  Clear();
  entry_ = kd;
}

void BroughtAlong::Place(const QString& key, const KDValue& value) { placed_.set(key, value); }

void BroughtAlong::SetDesignerDeck(const QString& deckPts) { designerDeck_ = deckPts; }

void BroughtAlong::Carry(const QString& owner, const std::vector<std::pair<QString, KDValue>>& values) {
  std::erase_if(carried_, [&](const auto& c) { return c.second.owner == owner; });
  for (const auto& [key, value] : values) {
    std::erase_if(carried_, [&](const auto& c) { return c.first == key; });
    carried_.push_back({key, {owner, value}});
  }
}

const KDValue* BroughtAlong::Held(const QString& key, const QStringList& pressKeys) const {
  if (pressKeys.contains(key)) return nullptr;
  if (const KDValue* mine = placed_.find(key)) return mine;
  for (const auto& [k, c] : carried_)
    if (k == key && !pressKeys.contains(c.owner)) return &c.value;
  return nullptr;
}

DesignDict BroughtAlong::Base(const DesignDict& kd, const QStringList& pressKeys) const {
  if (!entry_) return kd;
  DesignDict base = kd;
  for (const auto& [key, value] : kd) {
    if (IsDerived(key) || isFreeText(key)) continue;
    const KDValue* want = Held(key, pressKeys);
    if (!want) want = entry_->find(key);
    if (!want)
      base.remove(key);
    else if (!(*want == value))
      base.set(key, *want);
  }
  for (const auto& [key, value] : *entry_)
    if (!kd.contains(key) && !IsDerived(key)) {
      const KDValue* want = Held(key, pressKeys);
      base.set(key, want ? *want : value);
    }
  return base;
}

void BroughtAlong::Clear() {
  entry_.reset();
  placed_.clear();
  carried_.clear();
  designerDeck_.reset();
}

QStringList BroughtAlong::Lines(const DesignDict& kd) const {
  if (!entry_) return {};
  QStringList out;
  const auto line = [&](const QString& key, const KDValue* before, const KDValue* now) {
    if (key == kDeckPts)
      out << deckLines(kd, before, now);
    else
      out << ChangeLines::Value(key, before, now);
  };
  const KDValue designerDeck = designerDeck_ ? KDValue(*designerDeck_) : KDValue();
  for (const auto& [key, value] : kd) {
    if (IsDerived(key) || isFreeText(key) || placed_.contains(key)) continue;
    const KDValue* before = key == kDeckPts && designerDeck_ ? &designerDeck : entry_->find(key);
    if (!sameStored(key, before, &value)) line(key, before, &value);
  }
  for (const auto& [key, value] : *entry_)
    if (!kd.contains(key) && !IsDerived(key) && !isFreeText(key) && !placed_.contains(key)) line(key, &value, nullptr);
  return out;
}

QString BroughtAlong::Header() {
  return QStringLiteral("Some values tied to your changes were brought along, so that every stage can use the design:");
}

QString BroughtAlong::Message(const DesignDict& kd) const { return MessageOf(Lines(kd)); }

QString BroughtAlong::MessageOf(const QStringList& lines) {
  if (lines.isEmpty()) return QString();
  return Header() + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

// ---- the opening check ----

DesignRanges::Checked OpeningCheck(DesignDict& kd) {
  const DesignDict found = kd;
  DesignRanges::Checked checked = DesignRanges::Check(kd);
  raiseDisplacement(kd, &checked);
  settleDeck(kd, &checked);
  // Each value's lines from the value found to the value now held: the
  // range table's own line shows a long text cut short, and a value a later
  // rule changed again shows where it ended.
  for (DesignRanges::Changed& c : checked.values) {
    const KDValue* before = found.find(c.key);
    const KDValue* now = kd.find(c.key);
    if (!now) continue;
    if (SameValue(before, now) && before->isText() == now->isText()) {
      c.lines.clear();  // a later rule gave the value found back
      continue;
    }
    if (c.key == kDeckPts) {
      c.lines = openingDeckLines(kd, before, *now);
      continue;
    }
    const QString note = !c.lines.isEmpty() && c.lines.first().endsWith(DesignRanges::UnpairedNote())
                             ? DesignRanges::UnpairedNote()
                             : QString();
    const auto isText = [](const KDValue* v) { return v && v->isText(); };
    c.lines = {(isText(before) || isText(now) ? ChangeLines::Value(c.key, before, now)
                                              : DesignRanges::ChangeLine(c.key, before, *now)) +
               note};
  }
  std::erase_if(checked.values, [](const DesignRanges::Changed& c) { return c.lines.isEmpty(); });
  return checked;
}

QStringList BringIntoRange(DesignDict& kd) { return OpeningCheck(kd).lines(); }

std::optional<DeckRule::Outcome> SettleDeck(DesignDict& kd) { return settleDeck(kd); }

namespace {
// The opening check on a press's candidate: the same rules, no lines.
void settle(DesignDict& kd) {
  DesignRanges::Check(kd);
  raiseDisplacement(kd, nullptr);
  settleDeck(kd, nullptr);
}
}  // namespace

std::int64_t LeastDisplacement(const DesignDict& kd) {
  // The curve of areas needs more than the strip: displacement × 1000 > volume.
  return sampler().StripVolume(kd) / 1000 + 1;
}

std::int64_t SeamExcess(const DesignDict& kd) {
  return excessOf(sampler().Waterline(kd), sampler().Seam(kd).plan);
}

bool IsSound(const DesignDict& kd, std::int64_t excessBefore) {
  const std::optional<std::int64_t> excess = buildableExcess(kd);
  return excess && *excess <= std::max<std::int64_t>(0, excessBefore);
}

// ---- presses ----

std::int64_t Hold(DesignDict& kd, std::int64_t from, std::int64_t pressed, std::int64_t grid, const Apply& apply,
                  const QStringList& pressedKeys, BroughtAlong* noted) {
  if (noted && !noted->begun()) noted->Begin(kd);
  // A design that cannot be built before the press (none reaches a stage
  // through the opening check) takes any press: holding would leave it stuck.
  const std::optional<std::int64_t> before = buildableExcess(kd);
  const DesignDict base = noted ? noted->Base(kd, pressedKeys) : kd;
  // A sound candidate: the design, and what the press's own rule set beside
  // its keys.
  struct Candidate {
    DesignDict design;
    std::vector<std::pair<QString, KDValue>> carried;
  };
  auto attempt = [&](std::int64_t v) -> std::optional<Candidate> {
    Candidate c{base, {}};
    apply(c.design, v);
    for (const auto& [key, value] : c.design)
      if (!pressedKeys.contains(key))
        if (const KDValue* was = base.find(key); !was || !(*was == value)) c.carried.emplace_back(key, value);
    settle(c.design);
    if (before && !IsSound(c.design, *before)) return std::nullopt;
    return c;
  };
  std::int64_t held = pressed;
  std::optional<Candidate> best = attempt(pressed);
  if (!best) {
    // Candidates from + k × step for k in 1 .. steps − 1, short of pressed
    // (k = steps); from (k = 0) is the design as it stands.
    const std::int64_t step = std::max<std::int64_t>(1, grid);
    const std::int64_t span = pressed > from ? pressed - from : from - pressed;
    const std::int64_t sign = pressed > from ? 1 : -1;
    std::int64_t lo = 0, hi = (span + step - 1) / step;
    while (hi - lo > 1) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (std::optional<Candidate> c = attempt(from + sign * mid * step)) {
        lo = mid;
        best = std::move(c);
      } else {
        hi = mid;
      }
    }
    held = from + sign * lo * step;
  }
  if (!best) return held;
  if (noted && !pressedKeys.isEmpty()) {
    // A press placed a value when it moved it: one its ties hold where it
    // was leaves the value the visit's to bring along.
    for (const QString& key : pressedKeys)
      if (const KDValue* v = best->design.find(key); v && !SameValue(v, kd.find(key))) noted->Place(key, *v);
    noted->Carry(pressedKeys.first(), best->carried);
  }
  kd = std::move(best->design);
  return held;
}

std::int64_t Press(DesignDict& kd, const QString& key, std::int64_t pressed, std::int64_t grid,
                   BroughtAlong* noted) {
  const KDValue* now = kd.find(key);
  // A press that leaves the value as it is changes nothing the design ties.
  if (now && now->isInt64() && now->toInt64() == pressed) return pressed;
  const std::int64_t from = now && now->isNumber() ? whole(kd, key) : pressed;
  Hold(
      kd, from, pressed, grid, [&key](DesignDict& d, std::int64_t v) { d.set(key, KDValue(static_cast<long long>(v))); },
      {key}, noted);
  return whole(kd, key);
}

QString LeaveStage(DesignDict& kd, BroughtAlong& noted) {
  if (!noted.begun()) noted.Begin(kd);
  const QStringList lines = BringIntoRange(kd);
  const QStringList named = noted.Lines(kd);
  // The stage's own refill covers the values it edits; values brought along
  // from it belong to other stages' arrays, so the hull is built whole.
  if (!lines.isEmpty() || !named.isEmpty()) HullRebuild::FromDesign(kd);
  noted.Clear();
  return BroughtAlong::MessageOf(named);
}

}  // namespace DesignTies
