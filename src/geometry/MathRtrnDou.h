#pragma once
// Stateless helpers that answer a double: distances, angles, superellipse
// unit coordinates, cubic Bezier evaluation, circular segments and chords,
// triangle and quadrilateral areas.
//
// Angles are radians unless a name says degrees. Lengths are in the caller's
// unit (millimetres in the hull) and areas in its square. A bad or
// degenerate argument gives the neutral result 0 and, where noted, one
// system-log line; nothing throws. Where 0 could also be a true answer, an
// optional `ok` flag tells the caller which it is.
#include <cstdint>
#include <optional>

#include "geometry/Point.h"

namespace MathRtrnDou {

// --- Scalars and angles ----------------------------------------------------

// The full turn to nine decimals, used as modulus and upper end by
// AngleNormalize and AngleMirrorX (deliberately not 2*pi to full precision:
// stored angles were normalised against it).
inline constexpr double kTurn9 = 6.283185307;
// The quarter turn of the superellipse callers; two units in the last place
// above the double nearest pi/2, so its cosine is about -3.8e-16.
inline constexpr double kQuarterTurn = 1.570796326794897;

double Hypo(double a, double b);
double Distance2Points(double x1, double y1, double x2, double y2);

// Floored modulo a - floor(a/b)*b: the result has the sign of b. b equal to
// 0 within 10 units in the last place writes a log line and gives 0.
double ModDouble(double a, double b);

// Brings an angle into [0, kTurn9]; a full turn stays a full turn.
double AngleNormalize(double a);
// kTurn9 - a (not normalised).
double AngleMirrorX(double a);
// ModDouble(pi - a, 2*pi).
double AngleMirrorY(double a);

// --- Superellipse unit coordinates ------------------------------------------
// cos(t)^(100/v) and sin(t)^(100/v) for a shape value v in percent. t below
// 0.0001 gives exactly the start values (1, 0), t above kQuarterTurn - 0.0001
// exactly the end values (0, 1), so sampled quadrants meet their axes without
// a gap. v below 1 gives 0 (yLengthSinRadian also writes a log line).

double xLengthCosRadian(double t, std::int64_t v);
double yLengthSinRadian(double t, std::int64_t v);

// --- Cubic Bezier ----------------------------------------------------------
// A curve is handed over as e1, e2 (end points, t = 0 and t = 1), c1 (next
// to e1), c2 (next to e2). Per coordinate it is A t^3 + B t^2 + C t + D with
// A = e2 - e1 - 3 c2 + 3 c1, B = 3 e1 - 6 c1 + 3 c2, C = 3 c1 - 3 e1, D = e1.

double BezierX_1Ax2Bx3Cx4Dx5t(double A, double B, double C, double D, double t);
double BezierY_1Ay2By3Cy4Dy5t(double A, double B, double C, double D, double t);

// The Y of the curve where its X equals x, by bisection on t (at most 60
// rounds, X tolerance a ten-thousandth of the X span). The curve's X must run
// monotonically from ptE1.X to ptE2.X. Equal end X, an x outside the end X
// values or a control point outside them in the wrong direction each write
// their log line and give 0 with *ok false.
double BezierY_FromKnownX(const Point& ptE1, const Point& ptE2, const Point& ptC1, const Point& ptC2, double x,
                          bool* ok = nullptr);
// The same with the refusals as nullopt (each still writes its log line).
std::optional<double> TryBezierY_FromKnownX(const Point& ptE1, const Point& ptE2, const Point& ptC1,
                                            const Point& ptC2, double x);

// --- Circular segments and chords ------------------------------------------
// Chord angle a: the angle between the chord and the arc's tangent at an end,
// half the central angle. Segment area on chord c: r^2/2 (2a - sin 2a) with
// r = c / (2 sin a).

// The smaller segment that chord c cuts from a circle of radius r. r <= 0 or
// c <= 0 give 0; c > 2r writes a log line and gives 0.
double ChordArea_1Radius2Chord(double r, double c);
// The segment on chord c with chord angle a (a above pi/2: the larger one).
double ChordArea_1Chord2ChordAngle(double c, double a);

// The chord angle in (0, pi/4) whose segment on c has area A, by bisection
// (at most 20 rounds, area tolerance 0.1 %). c <= 0 or A <= 0 write their log
// line and give 0. An area beyond what the bracket can reach on c
// (c^2 (pi/2 - 1) / 4, within the tolerance) is refused with a log line and
// 0 instead of the bracket's end; *ok is false in these cases. A search that
// runs out of rounds returns its last angle (within pi/4 * 2^-20).
double ChordAngle_1Chord2ChordArea(double c, double A, bool* ok = nullptr);

// c / (2 sin a). A zero sine (or a non-finite result) writes a log line and
// gives 0 with *ok false, instead of an infinite radius.
double Radius_1Chord2ChordAngle(double c, double a, bool* ok = nullptr);

// 2 r sin(theta/2) for a central angle theta in [0, pi].
double ChordLength_1Radius2CentralAng(double r, double theta);

// 2 asin(c / (2r)). A radius <= 0 or a chord longer than the diameter writes
// a log line and gives 0 with *ok false (the arcsine would have no value).
double CentralAngle_1Chord2Radius(double c, double r, bool* ok = nullptr);

// The part of a right triangle left between its legs and an arc on its
// hypotenuse (width w, draft d, slides s and t). A draft <= 0 writes a log
// line and its magnitude is used. A leg of length 0 gives 0.
double AreaRemainingSlideChord(double w, double d, double s, double t);

// The corner circle tangent to both sides of an apex angle phi that leaves
// area A between the apex and its near arc: its radius, and the distance
// from the apex to its centre. An apex angle outside (0, pi), a negative
// area or a denominator that rounds to 0 or below write a log line and give
// 0 with *ok false; an area of 0 gives 0 with *ok true.
double Radius_1TriangleApexAngle2ApexArea(double phi, double A, bool* ok = nullptr);
double ApexToCirc_1TriangleApexAngle2ApexArea(double phi, double A, bool* ok = nullptr);

// --- Triangles and the right-angled quadrilateral ---------------------------

double TriangleAreaFromVertices2D(const Point& p1, const Point& p2, const Point& p3);
double TriangleArea2SidesIncludeAngle(double a, double b, double gamma);
double TriangleIsocelesSide_Base1AngleBase2(double base, double beta);

// The quadrilateral with a right angle between side 1 (length |side1|) and
// side 2 (|side2|), closed by a line leaving the end of side 1 at angle 1
// (degrees) to the direction of side 2 and a line leaving the end of side 2
// at angle 2 (degrees) to the direction of side 1. When one closing line
// reaches the other side's line at or before that side's end, the figure is
// the triangle that line cuts off the corner, and its area is returned (with
// a log line). Vanishing sides or parallel closing lines give 0.
double AreaQuadRtAng_AdjAngSide1_AdjAngSide2(double angle1Deg, double side1, double angle2Deg, double side2);

}  // namespace MathRtrnDou
