#pragma once
// Metric and imperial texts of the design's values, and the application-wide
// choice of imperial form.
//
// Inside the program lengths are millimetres, areas square millimetres,
// volumes cubic centimetres (one gram of water each) and weights kilograms;
// these functions are the only place where feet, inches and pounds appear.
// They keep no state and never read the two choices: callers pick the
// function. Every function gives a text for every input.
#include <QString>
#include <cstdint>

namespace UnitDisplay {

// Imperial form of lengths: 1 feet and inches, 2 decimal feet. 0 until
// InitChoices runs at start-up.
extern std::int64_t whichImperial;
// Imperial form of areas: 4 square inches. 0 until InitChoices runs.
extern std::int64_t whichImperialSqu;

// The start-up choices: lengths in feet and inches (1), areas in square
// inches (4).
void InitChoices();

// Inches below 1.5 m ("1.2″ "), feet and inches from 1.5 m ("4′  11″ ",
// or "5' " within half an inch of whole feet); 0 gives "".
QString FeetInch(std::int64_t millimetres);
// Decimal feet with the foot mark; 0 gives "".
QString DecimalFeet(std::int64_t millimetres);
// Square inches with " in²"; 0 gives "".
QString DecimalInchSquared(std::int64_t squareMillimetres);
// Pounds with " lbs"; 0 gives "0 lbs".
QString Lbs(double kilograms);
// Whole kilograms of a volume of water, grouped, no unit; 0 gives "0".
QString cm3Kg(std::int64_t cubicCentimetres);
// Pounds of a volume of water, with " lbs".
QString cm3Lbs(std::int64_t cubicCentimetres);
// Centimetres with the given decimals (0-6; any other count gives 2), or the
// whole number when the value is whole; no unit.
QString Mm2Cm(double millimetres, std::int64_t decimals);
// Centimetres with " cm", decimals chosen by size; the second argument is
// kept for callers and does not change the text. 0 gives "".
QString Mm2CmWithUnit(double millimetres, std::int64_t decimals);
// Square centimetres with " cm²"; 0 gives "".
QString MmSqu2CmSquWithUnit(double squareMillimetres);

// Shows "Unexpected result: <where>" for a unit choice that has no form, once
// per place and choice for the whole run, so a read-out refreshed on every
// step cannot bury the user under the same message. Answers whether it was
// shown now.
bool ReportUnknownChoice(const QString& where, std::int64_t choice);
// Forgets which unknown choices were reported (for tests).
void ResetReportedChoices();

}  // namespace UnitDisplay
