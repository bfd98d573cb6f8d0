#pragma once
// The cross-section stage's rules on its station, its slider scale, the
// body-plan interval and the deck and side types, as plain functions the
// window calls. Stations and intervals are whole millimetres from the bow.
#include <QString>
#include <cstdint>

#include "design/DesignDict.h"

namespace CrossXStation {

// A station brought within 0 .. "Length": the per-millimetre hull arrays end
// there, and a station remembered from a longer design, or the slider's top
// step past the stern, would read beyond them.
std::int64_t ClampStation(const DesignDict& kd, std::int64_t station);

// Millimetres per slider step: 100 for a hull longer than 9000 mm, else 10.
std::int64_t SliderStep(double length);
// The slider value for a station at opening (nearest step) and from the
// arrows (step below), and the slider's top.
std::int64_t SliderValueRounded(std::int64_t station, std::int64_t step);
std::int64_t SliderValueTruncated(std::int64_t station, std::int64_t step);
std::int64_t SliderMaximum(double length, std::int64_t step);

// Station arrows: Shift 500, else Option 10, else 100.
std::int64_t ArrowStep(bool shift, bool option);

// "234 cm" for 2345 mm: whole centimetres, the fraction dropped.
QString CentimetreText(std::int64_t millimetres);

// Body-plan interval arrows: 100 with Shift, else 50 (Option plays no part);
// the interval stays within 50 .. 500.
std::int64_t IntervalUp(std::int64_t interval, bool shift);
std::int64_t IntervalDown(std::int64_t interval, bool shift);

// Brings "DeckType" and "SideType" into 0 .. 3, writing back only what was
// outside (or not a number). Returns the message to show once, or "" when
// both were in range.
QString ClampTypes(DesignDict& kd);

// The length in whole mm of the underwater outline of the whole section at
// the station (both halves, keel strip included), the station's section
// solved first; 0 at a station not strictly between "Enter" and "Leave".
std::int64_t WettedLength(const DesignDict& kd, std::int64_t station);

}  // namespace CrossXStation
