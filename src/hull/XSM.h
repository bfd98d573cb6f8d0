#pragma once
// Cross-section outlines of one station at a time: the deck (semi-ellipse,
// arch, Bezier), the topside (hollow, straight, Bezier, sponson) and the
// underwater outline of the solved half-section.
//
// Section frame, millimetres: x across from the centre plane (the right half
// has x >= 0), y up from the waterline plane (under water negative). The
// topside and underwater outlines are right halves; the deck outline in
// polyDeck spans both halves, right seam first.
//
// Directions the readers join on: the topside runs from the seam down to its
// lower end (the waterline edge from "Enter" to "Leave", else the keel strip's
// corner (2, keel)), the underwater outline from the waterline edge down to
// the keel centre, the deck from the right seam over the crown to the left.
//
// Every builder reads the hull arrays and the design afresh; none hands on a
// non-finite point: a degenerate station gives a straight segment and a log
// line instead.
#include <cstdint>
#include <vector>

#include "design/DesignDict.h"
#include "geometry/BezData.h"
#include "geometry/Point.h"
#include "geometry/curves/PolylineG.h"

namespace XSM {

// The station the module built last (mm from the bow, as passed in).
extern std::int64_t iPositionMostRecent;

// Topside control curves; endPt1 is always the upper end.
extern BezData sideHollowUp, sideHollowDown;
extern BezData sideStraightSuperior, sideStraightInferior;
extern BezData sideBezier;
extern BezData sideSponsonUp, sideSponsonDown;

// The three outlines of the last section built. Replaced, never emptied in
// place: a reader that kept the previous object keeps its nodes.
extern PolylineGPtr polySide, polyDeck, polyUW;

// which (clamped to 0..3): 0 all three polylines, 1 polyDeck, 2 polySide,
// 3 polyUW become new empty polylines; any that is missing is made as well.
void InitializeBezPolyData(std::int64_t which);

// ---- Decks (both halves: right seam, crown once, left seam) ----
std::vector<Point> CreateDeckEllipse(std::int64_t station);                         // 41 points
std::vector<Point> CreateDeckBezier(const DesignDict& kd, std::int64_t station);    // 41 points
std::vector<Point> CreateDeckArch(const DesignDict& kd, std::int64_t station);      // empty at the ends
// Right halves, seam first, crown last.
std::vector<Point> CreateDeckEllipseRtOnly(std::int64_t station);
std::vector<Point> CreateDeckBezierRtOnly(const DesignDict& kd, std::int64_t station);
std::vector<Point> CreateDeckArchRtOnly(const DesignDict& kd, std::int64_t station);
// Fair-circle radius limit of the arch deck, mm: 5 x "ArchSharpness"; 0 after a failure.
std::int64_t GetDeckArchFairCircle(const DesignDict& kd);

// The deck outline of "DeckType" 0, 1 or 2 into polyDeck (made when missing).
void CalcDeckEllipsePoly(std::int64_t station);
void CalcDeckArchPoly(const DesignDict& kd, std::int64_t station);
void CalcDeckBezierPoly(const DesignDict& kd, std::int64_t station);

// ---- Arc deck (a corner circle at each seam and one arc or two walls over
// the apex), from the left seam over the apex (0, deck) to the right seam ----
// count is 21 in every caller (it sizes only the semicircle form). A deck
// that does not rise above the seam gets a straight line from each seam
// point to the centre line and a log line, never an empty outline.
std::vector<Point> CalcDeckArcPoly(std::int64_t station, std::int64_t count);
// From the apex down to the right seam.
std::vector<Point> CreateDeckArcRtOnly(std::int64_t station);
// The forms, for their own tests: W the seam's full width, s its height, r
// the corner radius, h the rise.
std::vector<Point> DeckArcSemicirclePts(std::int64_t count, double radius, double centreHeight);
std::vector<Point> DeckArcTall(double W, double s, double r, double h);
void DeckArcCalculateBridgeParameters(double W, double h, double r, double slopeLimit, double& sideAngle,
                                      double& bridgeCentreHeight, double& bridgeRadius);
std::vector<Point> DeckArcModerateTall(std::int64_t cornerCount, std::int64_t topCount, double W, double s, double r,
                                       double sideAngle, double bridgeCentreHeight, double bridgeRadius);
std::vector<Point> DeckArcMoreFlat(std::int64_t cornerCount, std::int64_t topCount, double W, double s, double r,
                                   double h);
void CalcDeckArcPolyInto(std::int64_t station);  // polyDeck := the arc deck

// ---- Topside ----
// upper: the seam point; lower: the topside's lower end; exitAngle: the solved
// section's exit angle (radians from the vertical) when the station is in the
// section table, else left as passed.
void GetSideValues(const DesignDict& kd, std::int64_t station, Point& upper, Point& lower, double& exitAngle);
// Ends of the straight topside's middle part, near the seam and near the foot.
void SideStraightSuperiorInferiorPt(const DesignDict& kd, std::int64_t station, Point& superior, Point& inferior);

void CalcSideHollowBez(const DesignDict& kd, std::int64_t station);
void CalcSideStraight(const DesignDict& kd, std::int64_t station);
void CalcSideBezier(const DesignDict& kd, std::int64_t station);
void CalcSideSponsonBez(const DesignDict& kd, std::int64_t station);

// The right-half topside into a new polySide, seam first; a topside that ends
// at the keel strip is closed to the centre line by one more node.
void CalcSideHollowBezPolyRight(const DesignDict& kd, std::int64_t station);
void CalcSideStraightPolyRight(const DesignDict& kd, std::int64_t station);
void CalcSideBezierPolyRight(const DesignDict& kd, std::int64_t station);
void CalcSideSponsonBezPolyRight(const DesignDict& kd, std::int64_t station);
// By "SideType": 0 hollow, 1 straight, 2 Bezier, 3 sponson.
void CalcSidePolyRight(const DesignDict& kd, std::int64_t station);
// By "DeckType": 0 ellipse, 1 arch, 2 Bezier, 3 arc (the arc deck runs from
// the left seam to the right one).
void CalcDeckPoly(const DesignDict& kd, std::int64_t station);

// ---- Underwater ----
// The solved half-section at the station into a new polyUW, from the
// waterline edge down to the keel centre (0, keel). A station with no solved
// section gets an empty outline, never the previous station's.
void CalcUW_Poly(std::int64_t station);

}  // namespace XSM
