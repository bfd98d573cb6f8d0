#pragma once
// The underwater section solver: one solved half-section per millimetre
// station, solved on request and kept until the table is rebuilt.
//
// Each station's half-section is the keel strip (2 mm each side, from the
// keel up to the waterline) plus an outline from the keel corner to the
// waterline edge of straight legs and at most one circular arc, chosen among
// bottom types 0 .. 13 so that it holds half the curve-of-areas value there
// within the waterline half-width and the draft, and within the bottom and
// side angle limits.
//
// The solver never opens a window: a search that runs out of rounds writes a
// log line.
#include <cstdint>
#include <vector>

#include "design/DesignDict.h"
#include "hull/HUWV.h"
#include "hull/UWArea.h"

namespace UWXS {

extern std::vector<UWArea> acUWA;
extern bool isInitialized;
extern bool isUptoDate_acUWA;
extern bool isUptoDate_acUWA_cm;

// Clears the three flags (the hull changed): the next Initialize_acUWA rebuilds.
void MarkOutOfDate();
bool NeedsInitialization(const DesignDict& kd);
void Initialize_acUWA(const DesignDict& kd, bool force);
// Solves the station if it is not solved since the table was built. The
// first solve of each build smooths the exit angles near both ends of the
// waterline (ExitAngleSmooth) before anything else, and a smoothed position
// keeps its smoothed angle when solved, so every solved section is the
// design's own whatever the order the views solve them in.
void Fill_acUWA(const DesignDict& kd, std::int64_t station);
inline std::int64_t UW_IndxFromPosMM(std::int64_t station) { return station; }

// Solves every tenth station once per build of the table.
void FillAll_acUWA_cm(const DesignDict& kd);
// Smooths the exit angles over the 300 mm inside each end of the waterline,
// once per build of the table (the first solve already did). Logs and
// changes nothing while position 10 is unsolved.
void ExitAngleSmooth(const DesignDict& kd);

// The dispatch of one station whose values are v: chooses the bottom type and
// stores the section in rec. Returns the name of the builder that ran
// ("Bottom09", "Bottom01Square", ...), or "" when none did.
const char* SolveSection(const HUWV::Values& v, UWArea& rec);

// Half areas of the bottom-9 outlines with the slide point p on the bottom
// line (keel slide) or on the side line (water slide).
double AreaBottom9KeelSlide(const HUWV::Values& v, Point p);
double AreaBottom9WaterSlide(const HUWV::Values& v, Point p);

// The half area (mm², keel strip included) that the solved record r holds at
// a station whose values are v, from its outline: the keel strip, the legs
// and the chord of the arc, less the arc's segment for the hollow types 1 to
// 5 and plus it for the full types 7 to 11. 0 for a station not solved.
double HeldHalfArea(const UWArea& r, const HUWV::Values& v);

// The displacement the solved sections hold against the one asked, both
// from every tenth station (the ten-millimetre table, solved here when it
// is not yet). Where the solver cannot hold a section's area (the keel on
// the waterline between "Enter" and "Leave" leaves only the keel strip) the
// held figure falls short; a shortfall over 1 % writes one log line, at most
// once per build of the table. Never reports or opens anything: a hull not
// filled up to "Length" answers zeros.
struct HeldDisplacement {
  double asked_cm3 = 0;
  double held_cm3 = 0;
  bool shortfall = false;  // held < 99 % of asked
};
HeldDisplacement CheckHeldDisplacement(const DesignDict& kd);
// After a change of the design that the sections follow: marks the table
// out of date and checks at once what the rebuilt sections hold, so that a
// shortfall is logged when the change causes it (once per change), not first
// when the curve-of-areas stage next asks.
HeldDisplacement MarkOutOfDateAndCheckHeld(const DesignDict& kd);

}  // namespace UWXS

#include <QString>
#include <optional>

namespace UWXS {
// Developer dump of the section table into the Desktop folder "PelmDebug"
// (only solved records when onlySolved). Written only when asked for.
// Returns the path written, or nullopt after a report or for an empty table.
std::optional<QString> Disk_auUWA_Properties(bool onlySolved);
}  // namespace UWXS
