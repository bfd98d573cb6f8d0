#include "geometry/curves/CurveSimple.h"

#include <cmath>

#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace {

Where at(const char* method) { return Where::classMethod(QStringLiteral("CurveSimple"), QString::fromLatin1(method)); }

}  // namespace

CurveSimple::CurveSimple() : pLine(std::make_shared<PolylinePix>()), bowOrStern(enWhichEnd::Bow) {}

double CurveSimple::yLengthSinRadian(double angle, std::int64_t exponent) {
  return CatchAll::run(at("yLengthSinRadian"), 0.0, [&] {
    if (angle < kLowAngle || exponent == 0) return 0.0;
    if (angle > kCutOffAngle) return 1.0;
    if (exponent < 1) {
      DialogService::instance().message(QStringLiteral("CurveSimple/yLengthSinRadian passed a zero parameter"),
                                        QString());
      return kBadExponentValue;
    }
    return std::pow(std::sin(angle), 100.0 / double(exponent));
  });
}

double CurveSimple::xLengthCosRadian(double angle, std::int64_t exponent) {
  // Unlike the arch, the exponent is tested first and answered silently.
  return CatchAll::run(at("xLengthCosRadian"), 0.0, [&] {
    if (exponent < 1) return 0.0;
    if (angle < kLowAngle) return 1.0;
    if (angle > kCutOffAngle) return 0.0;
    return std::pow(std::cos(angle), 100.0 / double(exponent));
  });
}

double CurveSimple::xFromAngle(double angle) {
  return CatchAll::run(at("xFromAngle"), 0.0, [&] { return xLengthCosRadian(angle, expMid); });
}

double CurveSimple::yFromAngle(double angle) {
  return CatchAll::run(at("yFromAngle"), 0.0, [&] { return yLengthSinRadian(angle, expEnd); });
}

double CurveSimple::angleFromX(double x) {
  return CatchAll::run(at("angleFromX"), 0.0, [&] {
    const double hub = double(xAxleHub);
    if (isBow()) {
      if (x < kXTolerance) return 0.0;
      if (std::abs(hub - x) < kXTolerance) return kTopAngle;
      return std::acos(std::pow((hub - x) / double(axleBowX), double(expMid) / 100.0));
    }
    if (x > double(xAxleHub + axleSternX) - kXTolerance) return 0.0;
    if (std::abs(hub - x) < kXTolerance) return kTopAngle;
    return std::acos(std::pow((x - hub) / double(axleSternX), double(expMid) / 100.0));
  });
}

double CurveSimple::angleFromY(double y) {
  return CatchAll::run(at("angleFromY"), 0.0, [&] {
    if (y > double(axleOnlyY) - kYTolerance) return kTopAngle;
    if (y < kYTolerance) return 0.0;
    return std::asin(std::pow(y / double(axleOnlyY), double(expEnd) / 100.0));
  });
}

double CurveSimple::xFromY(double y) {
  return CatchAll::run(at("xFromY"), 0.0, [&] {
    const double t = angleFromY(y);
    return isBow() ? double(xAxleHub) - double(axleBowX) * xFromAngle(t)
                   : double(xAxleHub) + double(axleSternX) * xFromAngle(t);
  });
}

double CurveSimple::yFromX(double x) {
  return CatchAll::run(at("yFromX"), 0.0, [&] {
    const double t = angleFromX(x);
    return double(yAxleHub) + double(axleOnlyY) * yFromAngle(t);
  });
}
