#pragma once
// Date and time stamps of the current local time, chosen by a style number.
// Each call reads the clock once (Clock::read), so every field of a stamp
// comes from the same instant.
#include <QString>
#include <cstdint>

namespace RtrnDateString {

// Time of day: style 2 HH, 3 HHmm, 4 HHmmss, 10 HHmmss_fffffffff,
// 11 HHmmss_ffffff, 12 HHmmss_fff, any other HHmmss; with separators the
// time is written HH:mm:ss (styles 2 and 3 give its first 2 and 5 characters).
QString rsAlphaTime(std::int64_t style, bool withSeparators);

// Date-time stamps: 0 empty; 1 yyMMdd; 2 yyMMdd_HH; 3 yyMMdd_HHmm;
// 4 yyMMdd_HHmmss; 5 yyMMddHHmm; 6 yyyy.MM.dd; 7 yyMMdd_HHmmss + two counter
// letters + "_"; 8 MM/dd/yyyy HH:mm; 9 MM/dd/yyyy HH:mm:ss; 10 yyyy-MM-dd HH:mm;
// 11 yyyy-MM-dd HH:mm:ss; 12 yyyyMMdd_HHmmss; 13-18 yyMMdd_HHmmss_ and the
// fraction of the second in 1 to 6 digits; 19 the same in 9 digits;
// 20 yyMMdd_ and the millisecond of the day in six base-36 digits;
// 21 HHmmss; 22 HHmmss_fff; any other yyMMdd_HHmmss.
QString AlphaDateTime(std::int64_t style);

// Restarts the style-7 letter counter at Aa, as at program start (tests only).
void ResetLetterCounterForTests();

}  // namespace RtrnDateString
