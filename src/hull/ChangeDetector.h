#pragma once
// Fingerprints of the design-parameter groups behind the per-millimetre hull
// arrays. A fingerprint is the group's values, each as its exact decimal text
// (integers plainly, doubles in their shortest exact form, texts as stored),
// joined by single blanks in the group's fixed order. Equal texts mean the
// group's arrays need no refill.
//
// Each group holds every design key its arrays are computed from, the keel
// line's control points too: a group that missed a key would let a changed
// design keep stale arrays. Values are compared exactly, never rounded first.
//
// A fingerprint that cannot be built (a missing key) is reported and answers
// "changed": refilling for nothing is cheap, keeping a stale array is not.
#include <QString>
#include <QStringList>
#include <array>

#include "design/DesignDict.h"

namespace ChangeDetector {

// The six groups, in the order start-up stores them; each names the array
// it stands for.
enum class Group { htDP, htHP, smB, smS, uwA, waL };
inline constexpr std::array<Group, 6> kAllGroups{Group::htDP, Group::htHP, Group::smB,
                                                 Group::smS,  Group::uwA,  Group::waL};

// Last stored fingerprint of each group ("" until start-up stores them).
extern QString lastP_htDP, lastP_htHP, lastP_smB, lastP_smS, lastP_uwA, lastP_waL;
// Reference texts of the seamline and waterline change tests.
extern QString seamWidth, seamHeight, waterline;

// The design keys of a group, in the order of its text.
const QStringList& GroupKeys(Group g);

// Current fingerprint of a group; "" (after a report) when a key is missing.
QString rsParameters_htDP(const DesignDict& kd);
QString rsParameters_htHP(const DesignDict& kd);
QString rsParameters_smB(const DesignDict& kd);
QString rsParameters_smS(const DesignDict& kd);
QString rsParameters_uwA(const DesignDict& kd);
QString rsParameters_waL(const DesignDict& kd);
QString rsParameters(const DesignDict& kd, Group g);

QString& LastStored(Group g);
// True when the group's current fingerprint differs from the stored one, or
// cannot be built. Stores nothing.
bool IsGroupChanged(const DesignDict& kd, Group g);
// Stores the group's current fingerprint (after its arrays were refilled).
// A fingerprint that cannot be built clears the stored text, so the next
// comparison answers "changed" again.
void StoreGroup(const DesignDict& kd, Group g);
// Start-up: the three change-test texts, then the six group fingerprints.
void StoreAll(const DesignDict& kd);

// Change tests of the seamline and waterline stages: compare with the stored
// text, store the new one when it differs, and answer whether it did. A test
// that cannot build its text reports the failure, leaves the stored text
// and answers true.
bool IsSeamWidthChanged(const DesignDict& kd);
bool IsSeamHeightChanged(const DesignDict& kd);
bool IsWaterlineChanged(const DesignDict& kd);
// Seeds the three change-test texts from the design (all or none replaced).
void InitializeChangeProperties(const DesignDict& kd);

// Empties all nine texts (program start state; for tests).
void Reset();

}  // namespace ChangeDetector
