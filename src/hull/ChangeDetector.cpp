#include "hull/ChangeDetector.h"

#include <cmath>

#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace ChangeDetector {

QString lastP_htDP, lastP_htHP, lastP_smB, lastP_smS, lastP_uwA, lastP_waL;
QString seamWidth, seamHeight, waterline;

namespace {

Where at(const char* method) { return Where::moduleMethod(QStringLiteral("ChangeDetector"), QString::fromLatin1(method)); }

QStringList keys(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) out << QString::fromLatin1(n);
  return out;
}

// The keel line: its span, its flat, its shape values and the four control
// points of its bow and stern curves.
const QStringList kKeelTail = keys({"CP_HullBowX", "CP_HullBowY", "CP_HullEnterX", "CP_HullEnterY", "CP_HullLeaveX",
                                    "CP_HullLeaveY", "CP_HullSternX", "CP_HullSternY"});

const QStringList kHtDP = keys({"Length", "DeckPts", "SeamHtBow", "SeamHtStern"});
const QStringList kHtHP = keys({"Length", "Enter", "Leave", "SeamHtBow", "SeamHtStern", "Draft", "HullStartFlat",
                                "HullEndFlat", "HP_B", "HP_MB", "HP_MS", "HP_S"}) +
                          kKeelTail;
const QStringList kSmB = keys({"Length", "MaxSeamWth", "LocMaxSeamWth", "SW_B", "SW_MB", "SW_MS", "SW_S"});
const QStringList kSmS = keys({"Length", "SeamHtBow", "SeamHtStern", "MaxSeamWth", "LocMaxSeamWth", "SeamAngleDeg",
                               "SW_B", "SW_MB", "SW_MS", "SW_S"});
// The areas are net of the keel strip, which follows the keel line: every
// keel-line key counts here as well.
const QStringList kUwA = keys({"Enter", "Leave", "Displacement_cm3", "LocMaxArea", "CA_B", "CA_MB", "CA_MS", "CA_S",
                               "Length", "SeamHtBow", "SeamHtStern", "Draft", "HullStartFlat", "HullEndFlat", "HP_B",
                               "HP_MB", "HP_MS", "HP_S"}) +
                         kKeelTail;
const QStringList kWaL = keys({"Length", "Enter", "Leave", "MaxWtrWth", "LocMaxWtrWth", "WW_B", "WW_MB", "WW_MS", "WW_S"});

const QStringList kSeamHeightTest = keys({"Length", "MaxSeamWth", "LocMaxSeamWth", "SeamHtBow", "SeamHtStern",
                                          "SeamAngleDeg", "SW_B", "SW_MB", "SW_MS", "SW_S"});

// One value as its exact text. Numbers must be finite numbers (a text that
// holds one is taken as stored); "DeckPts" is taken as stored, empty too.
QString valueText(const DesignDict& kd, const QString& key) {
  const KDValue& v = kd.value(key);  // throws for a missing key
  if (key == QLatin1String("DeckPts")) return v.toText();
  const double d = v.toDouble();  // throws for a text that is no number
  if (!std::isfinite(d))
    throw InvalidArgumentException(QStringLiteral("The design value \"%1\" is not a finite number.").arg(key));
  return v.toText();
}

// All values are read before the text exists, so a failure leaves nothing
// half built.
QString build(const DesignDict& kd, const QStringList& list) {
  QStringList parts;
  parts.reserve(list.size());
  for (const QString& key : list) parts << valueText(kd, key);
  return parts.join(QLatin1Char(' '));
}

const char* methodName(Group g) {
  switch (g) {
    case Group::htDP: return "rsParameters_htDP";
    case Group::htHP: return "rsParameters_htHP";
    case Group::smB: return "rsParameters_smB";
    case Group::smS: return "rsParameters_smS";
    case Group::uwA: return "rsParameters_uwA";
    case Group::waL: return "rsParameters_waL";
  }
  return "rsParameters";
}

// The change test's shared steps. nullopt-free: a failure answers true.
bool changeTest(const char* method, const DesignDict& kd, const QStringList& list, QString& stored) {
  return CatchAll::run(at(method), true, [&] {
    const QString now = build(kd, list);
    if (now == stored) return false;
    stored = now;
    return true;
  });
}

}  // namespace

const QStringList& GroupKeys(Group g) {
  switch (g) {
    case Group::htDP: return kHtDP;
    case Group::htHP: return kHtHP;
    case Group::smB: return kSmB;
    case Group::smS: return kSmS;
    case Group::uwA: return kUwA;
    case Group::waL: return kWaL;
  }
  return kHtDP;
}

QString rsParameters(const DesignDict& kd, Group g) {
  return CatchAll::run(at(methodName(g)), QString(), [&] { return build(kd, GroupKeys(g)); });
}

QString rsParameters_htDP(const DesignDict& kd) { return rsParameters(kd, Group::htDP); }
QString rsParameters_htHP(const DesignDict& kd) { return rsParameters(kd, Group::htHP); }
QString rsParameters_smB(const DesignDict& kd) { return rsParameters(kd, Group::smB); }
QString rsParameters_smS(const DesignDict& kd) { return rsParameters(kd, Group::smS); }
QString rsParameters_uwA(const DesignDict& kd) { return rsParameters(kd, Group::uwA); }
QString rsParameters_waL(const DesignDict& kd) { return rsParameters(kd, Group::waL); }

QString& LastStored(Group g) {
  switch (g) {
    case Group::htDP: return lastP_htDP;
    case Group::htHP: return lastP_htHP;
    case Group::smB: return lastP_smB;
    case Group::smS: return lastP_smS;
    case Group::uwA: return lastP_uwA;
    case Group::waL: return lastP_waL;
  }
  return lastP_htDP;
}

bool IsGroupChanged(const DesignDict& kd, Group g) {
  const QString now = rsParameters(kd, g);
  // An empty text is a failed build (every group has keys, so a built text
  // is never empty): refill rather than trust stale arrays.
  return now.isEmpty() || now != LastStored(g);
}

void StoreGroup(const DesignDict& kd, Group g) { LastStored(g) = rsParameters(kd, g); }

void StoreAll(const DesignDict& kd) {
  InitializeChangeProperties(kd);
  for (Group g : kAllGroups) StoreGroup(kd, g);
}

bool IsSeamWidthChanged(const DesignDict& kd) { return changeTest("IsSeamWidthChanged", kd, kSmB, seamWidth); }
bool IsSeamHeightChanged(const DesignDict& kd) {
  return changeTest("IsSeamHeightChanged", kd, kSeamHeightTest, seamHeight);
}
// The waterline's curve is drawn over the hull's length: "Length" counts here
// as it does in the waterline group.
bool IsWaterlineChanged(const DesignDict& kd) { return changeTest("IsWaterlineChanged", kd, kWaL, waterline); }

void InitializeChangeProperties(const DesignDict& kd) {
  CatchAll::run(at("InitializeChangeProperties"), [&] {
    const QString h = build(kd, kSeamHeightTest);
    const QString w = build(kd, kSmB);
    const QString l = build(kd, kWaL);
    seamHeight = h;
    seamWidth = w;
    waterline = l;
  });
}

void Reset() {
  for (Group g : kAllGroups) LastStored(g).clear();
  seamWidth.clear();
  seamHeight.clear();
  waterline.clear();
}

}  // namespace ChangeDetector
