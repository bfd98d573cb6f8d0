#pragma once
// Helpers that deliver their results through the caller's variables
// (out-parameters). A helper that refuses its input leaves them untouched
// and, where a caller must know, answers false.
#include <QString>
#include <cstdint>
#include <vector>

#include "geometry/Point.h"

namespace MathByRef {

// The cubic coefficients of one coordinate (see MathRtrnDou.h), written in
// the order A, B, C, D.
void Bezier(double& A, double& B, double& C, double& D, double e1, double e2, double c1, double c2);
// Both coordinates at once: X coefficients into the x of A..D, Y into y.
void BezierPt(Point& A, Point& B, Point& C, Point& D, const Point& e1, const Point& e2, const Point& c1,
              const Point& c2);

// The chord angle in (0, pi/2) whose segment on chord c has area A (bisection,
// at most 20 rounds, 0.1 % tolerance), with the radius of that circle, the
// distance from its centre to the chord and the rest of its area
// (pi r^2 - A). Refused, with a log line, outputs untouched and false:
// c <= 0 or A <= 0, and A above the half disc pi c^2 / 8 ("Impossible to get
// an area that big with a chord this small").
bool GetFromChordAndChordArea(double c, double A, double& chordAngle, double& radius, double& centreToChord,
                              double& restOfCircle);

// Points on a circular arc from the start angle to the end angle (radians,
// from +X towards +Y), n clamped to 2..100. An arc shorter than minSpan
// gives one point, at the start angle.
std::vector<Point> PointOnArc(std::int64_t n, double start, double end, const Point& centre, double radius,
                              double minSpan);

// Where two circles of radius r about c1 and c2 meet: count 0 (apart, the
// same centre, or a non-finite argument; p untouched), 1 (touching; p the
// midpoint) or 2 (p the meeting point with the smaller Y).
void IntersectTwoSameCircleLowY(const Point& c1, const Point& c2, double r, Point& p, std::int64_t& count);

void ReverseInPlacePtArray(std::vector<Point>& points);

// The two inner control points of a cubic that joins the line O1->E1 to the
// line E2->O2 without a kink: C1 beyond E1 away from O1, C2 beyond E2 away
// from O2, each at fraction (clamped to 0.1..0.9) of |E1 E2|. With shrink the
// distance is cut by 0.9 per pass until the control points no longer pass
// each other by more than a tenth of the first distance. Refused, with a log
// line, C1 and C2 untouched and false: coincident end points, one infinite
// line given twice (when checkIdentical), and non-finite coordinates.
bool BezierLineJoin(const Point& E1, const Point& O1, const Point& E2, const Point& O2, Point& C1, Point& C2,
                    double fraction, bool shrink, bool checkIdentical);
// The developer's debug string of the last join that placed its points: E1,
// E2, C1 and C2, each "x•y🕴". Nothing in the program reads it.
const QString& LastJoinDebugString();

// The ends of a segment of half-length h centred on the apex of triangle
// apex-Q-R, at right angles to the bisector of the apex angle: A the end
// with the smaller X (the lower one when the segment is vertical), B the
// other. A straight angle (apex on Q-R between them) lays the segment along
// Q-R; Q equal to R takes apex->Q as the bisector. Non-finite input is
// refused with a log line, A and B untouched and false.
bool EndCrossbarAtTriangleApex(Point& A, Point& B, const Point& apex, const Point& Q, const Point& R, double h);

}  // namespace MathByRef
