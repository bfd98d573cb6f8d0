/*
 * Chooses the formatter for a value from the control's flavour and its unit choice. The functions
 * keep no state and leave the number formatting to UnitDisplay and UnitFormat. The imperial
 * functions report a choice they cannot serve and return an empty text, whereas metricText falls
 * back to the plain number without a report.
 */
#include "controls/ccTitleReadout.h"

#include <algorithm>

#include "util/UnitDisplay.h"
#include "util/UnitFormat.h"

namespace TitleReadout {

namespace {
// Reports the choice under the calling control's name and returns the empty text, so callers can
// return its result directly.
QString unknown(const char* where, std::int64_t choice) {
  UnitDisplay::ReportUnknownChoice(QString::fromLatin1(where), choice);
  return {};
}
}  // namespace

QString unitText(Flavour f, std::int64_t value, std::int64_t unitChoice) {
  switch (unitChoice) {
    case 0: return {};
    case 1: return UnitDisplay::FeetInch(value);
    case 2: return UnitDisplay::DecimalFeet(value);
    case 3:
      // The stepper holds cubic centimetres and needs the volume conversion; the integer read-out
      // already holds kilograms.
      return f == Flavour::AskIntUpDown ? UnitDisplay::cm3Lbs(value) : UnitDisplay::Lbs(static_cast<double>(value));
    default:
      return unknown(f == Flavour::AskIntUpDown ? "ccTitleAskIntUpDown.UnitConvert" : "ccTitleAskInt.UnitConvert",
                     unitChoice);
  }
}

QString unitTextMetricImperial(std::int64_t value, std::int64_t unitChoice, std::int64_t convertMode) {
  // Zero is blank here and is tested before the choice, so an unknown choice goes unreported while
  // the value is 0. unitText has no such rule and formats a zero length.
  if (value == 0) return {};
  if (convertMode != 1 && convertMode != 2) return {};
  switch (unitChoice) {
    case 0: return {};
    case 1:
      if (convertMode == 1) return UnitDisplay::FeetInch(value);
      // Feet and inches in mode 2 leave the switch and end in the report below, like an unknown
      // choice.
      break;
    case 2: return UnitDisplay::DecimalFeet(value);
    case 3: return UnitDisplay::Lbs(static_cast<double>(value));
    case 4: return UnitDisplay::DecimalInchSquared(value);
    default: break;
  }
  return unknown("ccTitleMetricImperial.UnitConvert", unitChoice);
}

QString metricText(Flavour f, std::int64_t value, std::int64_t unitChoice) {
  // Decimal feet (2) shows centimetres like feet and inches (1): both hold
  // a length in millimetres, and no window shows bare millimetres beside feet.
  const bool length = unitChoice == 1 || unitChoice == 2;
  switch (f) {
    case Flavour::AskInt:
      if (length) return UnitDisplay::Mm2Cm(static_cast<double>(value), 1);
      break;
    case Flavour::AskIntUpDown:
      if (length) return UnitDisplay::Mm2Cm(static_cast<double>(value), 1);
      if (unitChoice == 3) return UnitDisplay::cm3Kg(value);
      break;
    case Flavour::MetricImperial: {
      // A negative length or area reads as 0 in its unit texts.
      const std::int64_t v = std::max<std::int64_t>(0, value);
      if (length) return UnitDisplay::Mm2CmWithUnit(static_cast<double>(v), 1);
      if (unitChoice == 4 || unitChoice == 5) return UnitDisplay::MmSqu2CmSquWithUnit(static_cast<double>(v));
      break;
    }
  }
  // Reached by choices without a metric conversion for the flavour, such as kilograms in AskInt,
  // which are already in the unit shown.
  return UnitFormat::plain(value);
}

}  // namespace TitleReadout
