#pragma once
// Circles for an arched deck between the two seams: a corner circle at each
// seam, and over the top either one outer circle that touches both corners or
// two straight flanks joined by a bridge circle.
//
// Frame: one half of the section, x outward from the centre line, y up from
// the level of the corner circles' centres (the seam level); lengths in any
// one unit (mm in the section views). The corner circle of radius
// cornerRadius is centred on (deckWidth/2 - cornerRadius, 0); the top point is
// (0, deckHeight). Angles in radians except where a name ends in Deg.
//
// Every result is written on every path. Rejected inputs get fixed answers,
// never a message: 0 and 0 for a flat deck (height equal to the corner
// radius), -1 for every result of a height below the corner radius or of a
// bridge that cannot be built.
namespace TangentCircles {

// The circle centred on the centre line through the top point that holds the
// corner circle inside and touching it.
void CalculateOuterTangentCircle(double deckWidth, double cornerRadius, double deckHeight, double& outerRadius,
                                 double& outerCentreY);

// The circle centred on the centre line through the top point that touches
// the corner circle from outside.
[[deprecated("kept for the record; no view uses it")]]
void CalculateCircleTwo(double deckWidth, double cornerRadius, double deckHeight, double& circleRadius,
                        double& circleCentreY);

// arcSweep: the outer arc from the left touching point over the top to the
// right one, seen from the outer centre; tangentDirection: from +x to the
// direction of the right touching point. 0 and 0 unless the outer circle is
// larger than the corner circle's diameter and the half width, and the half
// width larger than the corner radius (each by 0.001).
void CalculateTangentAngles(double deckWidth, double cornerRadius, double outerRadius, double outerCentreY,
                            double& arcSweep, double& tangentDirection);
[[deprecated("kept for the record; use CalculateTangentAngles")]]
void CalculateTangentAnglesDeg(double deckWidth, double cornerRadius, double outerRadius, double outerCentreY,
                               double& arcSweepDeg, double& tangentDirectionDeg);

// Flanks of steepness flankSlope (rise per run) that touch the corner circle
// on its upper side, and the bridge circle, centred on the centre line with
// its top at the top point, that touches both. When the line from the top
// point to the corner circle is already at least that steep there is no
// bridge (centre and radius 0) and flankAngle is that line's angle from the
// vertical. Takes the height before the corner radius.
void CalculateBridgeParameters(double deckWidth, double deckHeight, double cornerRadius, double flankSlope,
                               double& flankAngle, double& bridgeCentreY, double& bridgeRadius);

}  // namespace TangentCircles
