#include "geometry/curves/ArchSimple.h"

#include <cmath>

#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace {

Where at(const char* method) { return Where::classMethod(QStringLiteral("ArchSimple"), QString::fromLatin1(method)); }

}  // namespace

ArchSimple::ArchSimple() : pLine(std::make_shared<PolylinePix>()) {}

double ArchSimple::xLengthCosRadian(double angle, std::int64_t p) {
  return CatchAll::run(at("xLengthCosRadian"), 0.0, [&] {
    if (angle < kAngleTolerance) return 1.0;
    if (angle > kCutOffAngle) return 0.0;
    if (p < 1) {
      DialogService::instance().message(QStringLiteral("ArchSimple/xLengthCosRadian passed a zero parameter"),
                                        QString());
      return kBadExponentValue;
    }
    return std::pow(std::cos(angle), 100.0 / double(p));
  });
}

double ArchSimple::yLengthSinRadian(double angle, std::int64_t p) {
  return CatchAll::run(at("yLengthSinRadian"), 0.0, [&] {
    if (angle < kAngleTolerance || p == 0) return 0.0;
    if (angle > kCutOffAngle) return 1.0;
    if (p < 1) {
      DialogService::instance().message(QStringLiteral("ArchSimple/yLengthSinRadian passed a zero parameter"),
                                        QString());
      return kBadExponentValue;
    }
    return std::pow(std::sin(angle), 100.0 / double(p));
  });
}

double ArchSimple::xFromAngleExpProvided(double angle, std::int64_t p) {
  return CatchAll::run(at("xFromAngleExpProvided"), 0.0, [&] { return xLengthCosRadian(angle, p); });
}

double ArchSimple::yFromAngleExpProvided(double angle, std::int64_t p) {
  return CatchAll::run(at("yFromAngleExpProvided"), 0.0, [&] { return yLengthSinRadian(angle, p); });
}

double ArchSimple::xrwBowFromAngle(double angle) {
  return CatchAll::run(at("xrwBowFromAngle"), 0.0, [&] {
    return double(xAxleHub) - double(axleBowX) * xLengthCosRadian(angle, expBowMid);
  });
}

double ArchSimple::xrwSternFromAngle(double angle) {
  return CatchAll::run(at("xrwSternFromAngle"), 0.0, [&] {
    return double(xAxleHub) + double(axleSternX) * xLengthCosRadian(angle, expSternMid);
  });
}

double ArchSimple::yrwBowFromAngle(double angle) {
  return CatchAll::run(at("yrwBowFromAngle"), 0.0,
                       [&] { return double(axleOnlyY) * yLengthSinRadian(angle, expBowEnd); });
}

double ArchSimple::yrwSternFromAngle(double angle) {
  return CatchAll::run(at("yrwSternFromAngle"), 0.0,
                       [&] { return double(axleOnlyY) * yLengthSinRadian(angle, expSternEnd); });
}

double ArchSimple::angleFromX(double x) {
  return CatchAll::run(at("angleFromX"), 0.0, [&] {
    const double hub = double(xAxleHub);
    if (x < double(enter) + kPositionTolerance) return 0.0;
    if (x > double(leave) - kPositionTolerance) return 0.0;
    if (x > hub - kPositionTolerance && x < hub + kPositionTolerance) return kTopAngle;
    if (x < hub) return std::acos(std::pow((hub - x) / double(axleBowX), double(expBowMid) / 100.0));
    return std::acos(std::pow((x - hub) / double(axleSternX), double(expSternMid) / 100.0));
  });
}

double ArchSimple::angleFromY(double y, enWhichEnd half) {
  return CatchAll::run(at("angleFromY"), 0.0, [&] {
    if (y > double(axleOnlyY) - kAngleTolerance) return kTopAngle;
    if (y < kAngleTolerance) return 0.0;
    const double r = y / double(axleOnlyY);
    switch (half) {
      case enWhichEnd::Bow:
        return std::asin(std::pow(r, double(expBowEnd) / 100.0));
      case enWhichEnd::Stern:
        return std::asin(std::pow(r, double(expSternEnd) / 100.0));
    }
    return 0.0;
  });
}

double ArchSimple::expActualFromExpParameter(std::int64_t p) {
  return CatchAll::run(at("expActualFromExpParameter"), 0.0,
                       [&] { return p < 1 ? kBadExponentValue : 100.0 / double(p); });
}
