/*
 * Solves in closed form the circles and angles of an arched deck from its width, height and corner
 * radius. A function first writes its fallback values to the reference parameters, then computes
 * inside CatchAll::run, so an early return leaves the fallback standing. The radius and centre
 * from CalculateOuterTangentCircle feed the two angle functions; the bridge calculation stands
 * alone, and nothing is kept between calls.
 */
#include "hull/TangentCircles.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "util/CatchAll.h"

namespace TangentCircles {

namespace {

constexpr double kDegPerRad = 57.29577951308232;

Where at(const char* m) { return Where::moduleMethod(QStringLiteral("TangentCircles"), QString::fromLatin1(m)); }

// The angle, seen from the centre (0, centreY) of a circle through the top
// point, between the centre line and the direction of the corner centre.
double clampedCos(double centreY, double radiusLessCorner) {
  // The corner centre lies radiusLessCorner from the circle's centre and -centreY above it. The
  // clamp keeps a ratio that rounding pushes past 1 from turning the callers' acos into NaN.
  return std::clamp(-centreY / radiusLessCorner, -1.0, 1.0);
}

}  // namespace

void CalculateOuterTangentCircle(double deckWidth, double cornerRadius, double deckHeight, double& outerRadius,
                                 double& outerCentreY) {
  outerRadius = 0.0;
  outerCentreY = 0.0;
  CatchAll::run(at("CalculateOuterTangentCircle"), [&] {
    const double rise = deckHeight - cornerRadius;
    if (rise == 0.0) return;
    // A top below the corner circle's centre has no outer circle: the
    // formula would hand on a negative radius.
    if (rise < 0.0) {
      outerRadius = -1.0;
      outerCentreY = -1.0;
      return;
    }
    // Width 200, corner radius 20 and height 50 give h = 80 and rise = 30, so the radius is 8500 /
    // 60 = 141.67 and the centre -91.67. The corner centre is then 121.67 away, the radius less
    // 20.
    const double h = deckWidth / 2.0 - cornerRadius;
    // h² + (deckHeight - R)² = (R - cornerRadius)², solved for R.
    outerRadius = (h * h + deckHeight * deckHeight - cornerRadius * cornerRadius) / (2.0 * rise);
    outerCentreY = deckHeight - outerRadius;
  });
}

void CalculateCircleTwo(double deckWidth, double cornerRadius, double deckHeight, double& circleRadius,
                        double& circleCentreY) {
  circleRadius = 0.0;
  circleCentreY = 0.0;
  CatchAll::run(at("CalculateCircleTwo"), [&] {
    const double sum = cornerRadius + deckHeight;
    if (sum == 0.0) return;
    const double h = deckWidth / 2.0 - cornerRadius;
    // h² + (deckHeight - R)² = (R + cornerRadius)², solved for R.
    circleRadius = (h * h + deckHeight * deckHeight - cornerRadius * cornerRadius) / (2.0 * sum);
    circleCentreY = deckHeight - circleRadius;
  });
}

void CalculateTangentAngles(double deckWidth, double cornerRadius, double outerRadius, double outerCentreY,
                            double& arcSweep, double& tangentDirection) {
  arcSweep = 0.0;
  tangentDirection = 0.0;
  CatchAll::run(at("CalculateTangentAngles"), [&] {
    const double half = deckWidth / 2.0;
    // The condition is negated as a whole so that a NaN input is rejected too.
    if (!(outerRadius > 2.0 * cornerRadius + 0.001 && outerRadius > half + 0.001 && half > cornerRadius + 0.001))
      return;
    arcSweep = 2.0 * std::acos(clampedCos(outerCentreY, outerRadius - cornerRadius));
    tangentDirection = std::atan2(-outerCentreY, half - cornerRadius);
  });
}

void CalculateTangentAnglesDeg(double deckWidth, double cornerRadius, double outerRadius, double outerCentreY,
                               double& arcSweepDeg, double& tangentDirectionDeg) {
  arcSweepDeg = 0.0;
  tangentDirectionDeg = 0.0;
  CatchAll::run(at("CalculateTangentAnglesDeg"), [&] {
    if (outerRadius - cornerRadius <= 0.0) return;
    arcSweepDeg = std::acos(clampedCos(outerCentreY, outerRadius - cornerRadius)) * 2.0 * kDegPerRad;
    tangentDirectionDeg = std::atan2(-outerCentreY, deckWidth / 2.0 - cornerRadius) * kDegPerRad;
  });
}

void CalculateBridgeParameters(double deckWidth, double deckHeight, double cornerRadius, double flankSlope,
                               double& flankAngle, double& bridgeCentreY, double& bridgeRadius) {
  flankAngle = bridgeCentreY = bridgeRadius = -1.0;
  CatchAll::run(at("CalculateBridgeParameters"), [&] {
    // These limits make h larger than the corner radius, so the asin below gets an argument under
    // 1 and deckHeight is a positive divisor.
    if (cornerRadius + 0.0001 >= deckWidth / 4.0 || cornerRadius + 0.0001 >= deckHeight / 2.0 ||
        deckWidth / 2.0 + 0.0001 >= deckHeight || deckHeight >= 100.0 * deckWidth)
      return;
    const double h = deckWidth / 2.0 - cornerRadius;
    const double L = std::sqrt(h * h + deckHeight * deckHeight);
    // The line from the top point that touches the corner circle's upper side.
    const double theta = std::atan(h / deckHeight) + std::asin(cornerRadius / L);
    if (std::fabs(1.0 / std::tan(theta)) >= flankSlope) {
      flankAngle = theta;
      bridgeCentreY = 0.0;
      bridgeRadius = 0.0;
      return;
    }
    const double phi = std::atan(1.0 / flankSlope);
    const double S = std::sqrt(flankSlope * flankSlope + 1.0);
    flankAngle = phi;
    // The flank meets the centre line at a height that is bridgeRadius * S above the bridge
    // centre, while the top point is bridgeRadius above it; the difference gives the divisor S -
    // 1. Width 100, height 80, corner 10 and slope 2 put that meeting at 102.36, so the radius is
    // 22.36 / 1.236 = 18.09. A slope of 0 or less has already returned above, so S exceeds 1.
    bridgeRadius = (cornerRadius * std::sin(phi) + flankSlope * (cornerRadius * std::cos(phi) + h) - deckHeight) /
                   (S - 1.0);
    bridgeCentreY = deckHeight - bridgeRadius;
  });
}

}  // namespace TangentCircles
