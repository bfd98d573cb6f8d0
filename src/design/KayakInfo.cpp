/*
 * Builds the default design, resets the open design to it, and tells whether the design has
 * changed since a stored text. Fill_KD replaces the dictionary KD and the deck points together. No
 * changed-flag is kept: the checks write KD out as text on each call and compare it with
 * lastAutoSaveJSON or revertJSON, which must have been set beforehand. Bodies that can fail run
 * inside CatchAll::run with a fallback result chosen for the case.
 */
#include "design/KayakInfo.h"

#include <QRegularExpression>
#include <cmath>

#include "design/DesignText.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/DialogService.h"

namespace {

const QString kClass = QStringLiteral("KayakInfo");

// Keys 5 to 48 of the design in their fixed order, with their defaults.
// Exactly four defaults are doubles (three control-point x values and one y);
// their partners are integers. Keep the literal kinds as they are.
DesignDict makeBody() {
  DesignDict d;
  d.set(QStringLiteral("CA_B"), 36);
  d.set(QStringLiteral("CA_MB"), 85);
  d.set(QStringLiteral("CA_MS"), 86);
  d.set(QStringLiteral("CA_S"), 38);
  d.set(QStringLiteral("Length"), 5000);
  d.set(QStringLiteral("Enter"), 229);
  d.set(QStringLiteral("Leave"), 4967);
  d.set(QStringLiteral("Displacement_cm3"), 130000);
  d.set(QStringLiteral("LocMaxArea"), 3200);
  d.set(QStringLiteral("WW_B"), 35);
  d.set(QStringLiteral("WW_MB"), 145);
  d.set(QStringLiteral("WW_MS"), 85);
  d.set(QStringLiteral("WW_S"), 50);
  d.set(QStringLiteral("MaxWtrWth"), 530);
  d.set(QStringLiteral("LocMaxWtrWth"), 3000);
  d.set(QStringLiteral("SW_B"), 50);
  d.set(QStringLiteral("SW_MB"), 170);
  d.set(QStringLiteral("SW_MS"), 90);
  d.set(QStringLiteral("SW_S"), 85);
  d.set(QStringLiteral("MaxSeamWth"), 580);
  d.set(QStringLiteral("LocMaxSeamWth"), 3200);
  d.set(QStringLiteral("LocSeamHtLow"), 2900);
  d.set(QStringLiteral("SeamHtBow"), 330);
  d.set(QStringLiteral("SeamHtLow"), 169);
  d.set(QStringLiteral("SeamHtStern"), 180);
  d.set(QStringLiteral("SeamAngleDeg"), -8);
  d.set(QStringLiteral("Draft"), 98);
  d.set(QStringLiteral("HullStartFlat"), 650);
  d.set(QStringLiteral("HullEndFlat"), 4750);
  d.set(QStringLiteral("LocMaxDrftBow"), 2699);
  d.set(QStringLiteral("LocMaxDrftStern"), 2700);
  d.set(QStringLiteral("HP_B"), 50);
  d.set(QStringLiteral("HP_MB"), 170);
  d.set(QStringLiteral("HP_MS"), 140);
  d.set(QStringLiteral("HP_S"), 130);
  d.set(QStringLiteral("CP_HullBowX"), 16.5);
  d.set(QStringLiteral("CP_HullBowY"), 165);
  d.set(QStringLiteral("CP_HullEnterX"), 114.5);
  d.set(QStringLiteral("CP_HullEnterY"), 90.6177);
  d.set(QStringLiteral("CP_HullLeaveX"), 4971.892);
  d.set(QStringLiteral("CP_HullLeaveY"), 90);
  d.set(QStringLiteral("CP_HullSternX"), 4991);
  d.set(QStringLiteral("CP_HullSternY"), 90);
  // Six points as x,y pairs, from (60,430) to (4980,200), in the form parseDeckPts reads.
  d.set(QStringLiteral("DeckPts"), QStringLiteral("60,430,1740,360,2345,310,2800,270,3040,340,4980,200"));
  return d;
}

// Keys 50 to 58: the cross-section families and the underwater angle limits.
DesignDict makeTail() {
  DesignDict d;
  d.set(QStringLiteral("SideType"), 2);
  d.set(QStringLiteral("SideBezierShallow"), 5);
  d.set(QStringLiteral("Hollowness"), 40);
  d.set(QStringLiteral("DeckType"), 0);
  d.set(QStringLiteral("ArchFlatness"), 15);
  d.set(QStringLiteral("ArchSharpness"), 10);
  d.set(QStringLiteral("DeckBezierShallow"), 5);
  d.set(QStringLiteral("SideAngleDegree"), 0);
  d.set(QStringLiteral("BottomAngleDegree"), 0);
  return d;
}

void appendAll(DesignDict& to, const DesignDict& from) {
  for (const auto& [k, v] : from) to.set(k, v);
}

// Writes the 58 keys into an empty dictionary, head values as given.
void fill(DesignDict& kd, const QString& name, const QString& note, const QString& designer,
          const QString& created) {
  // Built once and copied into each new design. The order of the steps below is the key order of
  // the design file: 4 head keys, 44 from body, SeamTiltPts as the 49th, then 9 from tail, 58 in
  // all.
  static const DesignDict body = makeBody();
  static const DesignDict tail = makeTail();
  kd.set(QStringLiteral("Name"), name);
  kd.set(QStringLiteral("DesignNote"), note);
  kd.set(QStringLiteral("Designer"), designer);
  kd.set(QStringLiteral("Created"), created);
  appendAll(kd, body);
  kd.set(QStringLiteral("SeamTiltPts"), QString());
  appendAll(kd, tail);
}

const QString kDefaultNote = QStringLiteral("This is the Tutor design");
const QString kDefaultDesigner = QStringLiteral("Quendrel");
const QString kDefaultCreated = QStringLiteral("07/01/24 22:10");

}  // namespace

// Built on the first call from the text constants above, so it must not be called while another
// file's statics are still being initialised. The fixed Created text keeps the defaults the same
// on each run.
const DesignDict& KayakInfo::defaults() {
  static const DesignDict d = [] {
    DesignDict kd;
    fill(kd, kNoNameYet, kDefaultNote, kDefaultDesigner, kDefaultCreated);
    return kd;
  }();
  return d;
}

const KDValue& KayakInfo::defaultValue(const QString& key) { return defaults().value(key); }

// "60,430,1740" gives the one point (60,430). An empty text splits into a single empty piece and
// gives no points.
std::vector<Point> KayakInfo::parseDeckPts(const QString& text) {
  const QStringList pieces = text.split(QLatin1Char(','));
  auto whole = [](const QString& piece) {
    bool ok = false;
    const double d = piece.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? std::trunc(d) : 0.0;
  };
  std::vector<Point> pts;
  // An odd last piece is an x without its y: dropped rather than read past the end.
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) pts.emplace_back(whole(pieces[i]), whole(pieces[i + 1]));
  return pts;
}

// With an empty name the note and designer arguments are ignored. The two stored comparison texts
// are left as they were, so a caller starting a new design has to set them itself.
void KayakInfo::Fill_KD(const QString& name, const QString& note, const QString& designer) {
  CatchAll::run(Where::classMethod(kClass, QStringLiteral("Fill_KD")), [&] {
    // A fresh dictionary: no member of a design opened earlier may leak into
    // a new or tutor design (and then into its file).
    DesignDict kd;
    if (name.isEmpty())
      fill(kd, kNoNameYet, kDefaultNote, kDefaultDesigner, kDefaultCreated);
    else
      fill(kd, name, note, designer, Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // The points are parsed before kd is moved away, and both members are assigned last, so a
    // failure while filling leaves the earlier design in place.
    apDeckPts = parseDeckPts(kd.text(QStringLiteral("DeckPts")));
    KD = std::move(kd);
  });
}

void KayakInfo::AAA() { DialogService::instance().message(QStringLiteral("AAA ran"), QString()); }

QString KayakInfo::RemoveTrailingDotZero(const QString& text) {
  // The closing word boundary protects real fractions: "5000.0" becomes "5000", while "5000.05"
  // stays because a digit follows the ".0". The pattern runs over the whole text, quoted values
  // included.
  static const QRegularExpression re(QStringLiteral("\\b([0-9]+)\\.0\\b"));
  QString out = text;
  return out.replace(re, QStringLiteral("\\1"));
}

void KayakInfo::LastAutoSave_Set(const QString& text) {
  CatchAll::run(Where::classMethod(kClass, QStringLiteral("LastAutoSave_Set")), [&] {
    // An accepted text is stored exactly as given, so it may be in compact form; this is why
    // IsThereChangeSinceLastAuto compares with both forms.
    lastAutoSaveJSON = (!text.isEmpty() && CM::IsJSON_Design(text)) ? text : DesignText::pretty(KD);
  });
}

bool KayakInfo::IsThereChangeSinceLastAuto() const {
  return CatchAll::run(Where::classMethod(kClass, QStringLiteral("IsThereChangeSinceLastAuto")), true, [&] {
    // The pretty form is tried first, and the compact one is written only when that differs. An
    // empty snapshot text equals neither, so it counts as a change, as does a failure.
    if (lastAutoSaveJSON == DesignText::pretty(KD)) return false;
    return lastAutoSaveJSON != DesignText::compact(KD);
  });
}

void KayakInfo::RevertSave_Set(const QString& text) {
  CatchAll::run(Where::classMethod(kClass, QStringLiteral("RevertSave_Set")), [&] {
    revertJSON = (!text.isEmpty() && CM::IsJSON_Design(text)) ? text : DesignText::pretty(KD);
  });
}

bool KayakInfo::IsThereChangeSinceRevert() const {
  // A failure (a value that cannot be written) counts as a change: better to
  // ask once too often before work is thrown away than once too few.
  return CatchAll::run(Where::classMethod(kClass, QStringLiteral("IsThereChangeSinceRevert")), true, [&] {
    // Both sides are stripped, so "5000.0" against "5000" is no change. Only the pretty form is
    // compared here, so revertJSON has to hold pretty text to count as equal.
    return RemoveTrailingDotZero(DesignText::pretty(KD)) != RemoveTrailingDotZero(revertJSON);
  });
}

bool KayakInfo::IsMeaningfulRevertingPossible() const {
  return CatchAll::run(Where::classMethod(kClass, QStringLiteral("IsMeaningfulRevertingPossible")), false, [&] {
    if (revertJSON.isEmpty()) return false;
    // The inner call handles its own failures and answers true, so with a revert point set, a
    // design that cannot be written still counts as revertible.
    return IsThereChangeSinceRevert();
  });
}
