#pragma once
// The metric and imperial texts of the titled controls' whole-number value,
// by the control's unit choice:
//   0 none (nothing set yet), 1 feet and inches, 2 decimal feet (lengths in
//   millimetres), 3 pounds (kilograms; cubic centimetres in the stepper),
//   4 square inches (areas in square millimetres, metric-imperial read-out
//   only), 5 an area with no imperial form.
// Each control computes the texts afresh at every read; hosts write them
// into the read-out labels, metric first.
#include <QString>
#include <cstdint>

namespace TitleReadout {

enum class Flavour { AskInt, AskIntUpDown, MetricImperial };

// showUnit of the integer read-out and the stepper (UnitConvert of the value).
QString unitText(Flavour f, std::int64_t value, std::int64_t unitChoice);
// UnitConvert of the metric-imperial read-out: convertMode 1 accepts every
// form, 2 every form but feet and inches, anything else gives "".
QString unitTextMetricImperial(std::int64_t value, std::int64_t unitChoice, std::int64_t convertMode);
// showMetric of each control.
QString metricText(Flavour f, std::int64_t value, std::int64_t unitChoice);

}  // namespace TitleReadout
