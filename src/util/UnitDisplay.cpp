/*
 * Turns metric amounts into display text, either imperial or in centimetres. The converters follow
 * one path: multiply by a fixed ratio, pick a mask by the size of the value, let UnitFormat::mask
 * write the number and, in most of them, add a unit mark. They keep no state. The two choice
 * numbers and the set of reported choices are shared by the whole program; InitChoices sets the
 * numbers, and ReportUnknownChoice uses the set to show a message once per place and value.
 */
#include "util/UnitDisplay.h"

#include <cmath>
#include <set>
#include <utility>

#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/UnitFormat.h"

namespace UnitDisplay {

// Both choices are 0 until InitChoices runs. They stand outside the unnamed namespace, so code in
// other source files can link to them.
std::int64_t whichImperial = 0;
std::int64_t whichImperialSqu = 0;

namespace {

// Rounded ratios, used exactly as written so the read-outs stay the same
// figures designers have always seen (1/25.4 would move some last digits).
constexpr double kInchPerMm = 0.03937008;
constexpr double kInchPerFoot = 12.0;
constexpr double kSqInchPerSqMm = 0.001550003;
constexpr double kLbPerKg = 2.204623;
constexpr double kKgPerCm3 = 0.001;
constexpr double kWholeTolerance = 1e-08;

const QString kInchMark = QStringLiteral("\u2033\u2009");
const QString kFootMark = QStringLiteral("\u2032\u2009");
// A plain apostrophe and an ordinary blank, unlike kFootMark with its prime and thin space.
// FeetInch uses it when no inches follow.
const QString kWholeFeetMark = QStringLiteral("' ");

Where where(const char* method) { return Where::moduleMethod(QStringLiteral("UnitDisplay"), QString::fromLatin1(method)); }

Where whereFeetInch() {
  Where w = where("FeetInch");
  // Overwrites the last label, so the name given for FeetInch is "sFeetInch". This relies on
  // moduleMethod returning at least one label.
  w.labels.last() = QStringLiteral("METHOD: sFeetInch");
  return w;
}

// The whole number nearest to v when v lies within the tolerance of it.
bool nearWhole(double v, double& whole) {
  // NaN and infinity leave whole untouched. For finite input it is set even when the result is
  // false, so callers use it only after true.
  if (!std::isfinite(v)) return false;
  whole = std::round(v);
  return std::fabs(whole - v) < kWholeTolerance;
}

// A whole double written without decimals; never casts a value an int64 cannot hold.
QString wholeText(double whole) {
  if (std::fabs(whole) < 9.0e15) return UnitFormat::plain(static_cast<std::int64_t>(whole));
  return QString::number(whole, 'f', 0);
}

std::set<std::pair<QString, std::int64_t>>& reported() {
  static std::set<std::pair<QString, std::int64_t>> r;
  return r;
}

}  // namespace

void InitChoices() {
  whichImperial = 1;
  whichImperialSqu = 4;
}

QString FeetInch(std::int64_t millimetres) {
  return CatchAll::run(whereFeetInch(), QString(), [&]() -> QString {
    if (millimetres == 0) return {};
    const double inches = static_cast<double>(millimetres) * kInchPerMm;
    // Negative lengths end up here too, whatever their size, since they are below 30.
    if (millimetres < 30) return UnitFormat::mask(inches, QStringLiteral("-###,##0.00")) + kInchMark;
    if (millimetres < 1500) return UnitFormat::mask(inches, QStringLiteral("###,##0.0")) + kInchMark;
    // From here on the length is at least 1500 mm, so dropping the fraction rounds down. 1800 mm
    // is 70.866 inches: 70 / 12 gives 5 feet and leaves 10.866 inches.
    const std::int64_t feet = static_cast<std::int64_t>(inches) / 12;
    const double rest = inches - kInchPerFoot * static_cast<double>(feet);
    if (rest < 0.5) return UnitFormat::plain(feet) + kWholeFeetMark;
    // Without this step a remainder that rounds to 12 would appear as twelve inches. 1820 mm is
    // 71.654 inches, or 5 feet and 11.654 inches, and is shown as 6 feet.
    if (rest >= 11.5) return UnitFormat::plain(feet + 1) + kWholeFeetMark;
    return UnitFormat::plain(feet) + kFootMark + QLatin1Char(' ') + UnitFormat::mask(rest, QStringLiteral("###,##0")) +
           kInchMark;
  });
}

QString DecimalFeet(std::int64_t millimetres) {
  return CatchAll::run(where("DecimalFeet"), QString(), [&]() -> QString {
    if (millimetres == 0) return {};
    const double feet = static_cast<double>(millimetres) * kInchPerMm / kInchPerFoot;
    QString pattern = QStringLiteral("###,##0.00");
    // Small lengths need the third decimal: 5 mm is about 0.0164 feet. Negative lengths take this
    // branch as well.
    if (millimetres < 10)
      pattern = QStringLiteral("-###,##0.000");
    else if (millimetres >= 1000)
      pattern = QStringLiteral("###,##0.0");
    return UnitFormat::mask(feet, pattern) + kFootMark;
  });
}

QString DecimalInchSquared(std::int64_t squareMillimetres) {
  return CatchAll::run(where("DecimalInchSquared"), QString(), [&]() -> QString {
    if (squareMillimetres == 0) return {};
    const double sq = static_cast<double>(squareMillimetres) * kSqInchPerSqMm;
    // The choice follows the converted area, not the input: 6000 mm² is 9.3 square inches and gets
    // one decimal, 6452 mm² is just over 10 and gets none.
    const QString pattern = sq < 10 ? QStringLiteral("###,##0.0") : QStringLiteral("###,##0");
    return UnitFormat::mask(sq, pattern) + QStringLiteral(" in\u00B2");
  });
}

QString Lbs(double kilograms) {
  return CatchAll::run(where("Lbs"), QString(), [&]() -> QString {
    // Zero has its own text here, whereas FeetInch and DecimalFeet return an empty string for it.
    if (kilograms == 0) return QStringLiteral("0 lbs");
    const double pounds = kilograms * kLbPerKg;
    // The decimals follow the kilograms, not the pounds.
    QString pattern = QStringLiteral("###,##0");
    // 1.5 kg is 3.307 pounds and gets two decimals; 5 kg is 11.023 pounds and gets one.
    if (kilograms < 2)
      pattern = QStringLiteral("###,##0.00");
    else if (kilograms < 10)
      pattern = QStringLiteral("###,##0.0");
    return UnitFormat::mask(pounds, pattern) + QStringLiteral(" lbs");
  });
}

QString cm3Kg(std::int64_t cubicCentimetres) {
  return CatchAll::run(where("cm3Kg"), QString(), [&]() -> QString {
    // Counts 1000 cm³ as one kilogram. The result has no unit mark, and zero goes through the mask
    // like any other amount.
    return UnitFormat::mask(static_cast<double>(cubicCentimetres) * kKgPerCm3, QStringLiteral("###,##0"));
  });
}

QString cm3Lbs(std::int64_t cubicCentimetres) {
  return CatchAll::run(where("cm3Lbs"), QString(),
                       [&]() -> QString { return Lbs(static_cast<double>(cubicCentimetres) * kKgPerCm3); });
}

QString Mm2Cm(double millimetres, std::int64_t decimals) {
  return CatchAll::run(where("Mm2Cm"), QString(), [&]() -> QString {
    const double cm = millimetres * 0.1;
    double whole = 0;
    // Whole centimetres ignore the requested decimals: 250 mm gives 25 without a fraction, even
    // when two are asked for.
    if (nearWhole(cm, whole)) return wholeText(whole);
    static const char* const masks[] = {"-#", "-#.0", "-#.00", "-#.000", "-#.0000", "-#.00000", "-#.000000"};
    // The range test guards the array index; a count outside 0 to 6 falls back to two decimals.
    const QString pattern =
        decimals >= 0 && decimals <= 6 ? QString::fromLatin1(masks[decimals]) : QStringLiteral("-#.00");
    return UnitFormat::mask(cm, pattern);
  });
}

QString Mm2CmWithUnit(double millimetres, std::int64_t /*decimals*/) {
  return CatchAll::run(where("Mm2CmWithUnit"), QString(), [&]() -> QString {
    if (millimetres == 0) return {};
    const double cm = millimetres * 0.1;
    double whole = 0;
    if (nearWhole(cm, whole)) return wholeText(whole) + QStringLiteral(" cm");
    QString pattern = QStringLiteral("-#");
    // Precision falls as the length grows: 25 mm is 2.5 cm and gets two decimals, 105 mm is 10.5
    // cm and gets one, and from 64 cm on there are none.
    if (cm < 3)
      pattern = QStringLiteral("-#.00");
    else if (cm < 64)
      pattern = QStringLiteral("-#.0");
    return UnitFormat::mask(cm, pattern) + QStringLiteral(" cm");
  });
}

QString MmSqu2CmSquWithUnit(double squareMillimetres) {
  return CatchAll::run(where("MmSqu2CmSquWithUnit"), QString(), [&]() -> QString {
    if (squareMillimetres == 0) return {};
    // One cm² is 100 mm², so 1234 mm² becomes 12.34 and falls in the range with one decimal.
    const double sq = squareMillimetres * 0.01;
    double whole = 0;
    if (nearWhole(sq, whole)) return wholeText(whole) + QStringLiteral(" cm\u00B2");
    QString pattern = QStringLiteral("-#");
    if (sq < 10)
      pattern = QStringLiteral("-#.00");
    else if (sq < 100)
      pattern = QStringLiteral("-#.0");
    return UnitFormat::mask(sq, pattern) + QStringLiteral(" cm\u00B2");
  });
}

bool ReportUnknownChoice(const QString& where, std::int64_t choice) {
  // insert reports false in second when the pair is already there, so a repeat ends without a
  // message. The same place with another choice is a new pair and is shown.
  if (!reported().insert({where, choice}).second) return false;
  DialogService::instance().message(QStringLiteral("Unexpected result: ") + where, QString());
  return true;
}

// After this, pairs that were already shown can bring up their message again.
void ResetReportedChoices() { reported().clear(); }

}  // namespace UnitDisplay
