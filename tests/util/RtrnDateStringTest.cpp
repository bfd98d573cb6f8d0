/*
 * Fixes the text of each numbered date and time style by replacing the current time with a set
 * clock. The clock object works for as long as it exists and is never handed to the calls, so it
 * has to be created before them. One style also appends letters from a counter shared by the whole
 * process, which has to be reset before its output can be predicted.
 */
#include <gtest/gtest.h>

#include "util/Clock.h"
#include "util/RtrnDateString.h"

namespace {

QDateTime at(int y, int mo, int d, int h, int mi, int s) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// The instant of the tables: 5 March 2027, 09:04:07 and 123,456,789 ns, local.
struct TablesInstant : ::testing::Test {
  Clock::Fixed clock{at(2027, 3, 5, 9, 4, 7), 123456789};
  // The style 7 row expects the first letter pair, so the counter must start afresh whichever
  // tests ran before.
  void SetUp() override { RtrnDateString::ResetLetterCounterForTests(); }
};

TEST_F(TablesInstant, EveryDateTimeStyle) {
  // Style 0 gives an empty text, while numbers outside 0 to 22 fall back to style 4. Fractions are
  // rounded to their width: 123,456,789 ns gives 1235 at four digits and 12346 at five.
  const std::pair<std::int64_t, const char*> table[] = {
      {0, ""},
      {1, "270305"},
      {2, "270305_09"},
      {3, "270305_0904"},
      {4, "270305_090407"},
      {5, "2703050904"},
      {6, "2027.03.05"},
      {7, "270305_090407Aa_"},
      {8, "03/05/2027 09:04"},
      {9, "03/05/2027 09:04:07"},
      {10, "2027-03-05 09:04"},
      {11, "2027-03-05 09:04:07"},
      {12, "20270305_090407"},
      {13, "270305_090407_1"},
      {14, "270305_090407_12"},
      {15, "270305_090407_123"},
      {16, "270305_090407_1235"},
      {17, "270305_090407_12346"},
      {18, "270305_090407_123457"},
      {19, "270305_090407_123456789"},
      {20, "270305_0jfqoj"},
      {21, "090407"},
      {22, "090407_123"},
      {-1, "270305_090407"},
      {23, "270305_090407"},
  };
  for (const auto& [style, expected] : table)
    EXPECT_EQ(RtrnDateString::AlphaDateTime(style), expected) << style;
}

TEST_F(TablesInstant, EveryTimeOfDayStyleWithAndWithoutSeparators) {
  struct Row {
    std::int64_t style;
    const char* without;
    const char* with;
  };
  // The numbers do not all mean the same as for AlphaDateTime: 10 is a time with nanoseconds here
  // but a dashed date there, and 0 gives the full time instead of nothing.
  const Row table[] = {{2, "09", "09"},
                       {3, "0904", "09:04"},
                       {4, "090407", "09:04:07"},
                       {10, "090407_123456789", "09:04:07_123456789"},
                       {11, "090407_123457", "09:04:07_123457"},
                       {12, "090407_123", "09:04:07_123"},
                       {0, "090407", "09:04:07"},
                       {7, "090407", "09:04:07"},
                       {-3, "090407", "09:04:07"}};
  for (const Row& r : table) {
    EXPECT_EQ(RtrnDateString::rsAlphaTime(r.style, false), r.without) << r.style;
    EXPECT_EQ(RtrnDateString::rsAlphaTime(r.style, true), r.with) << r.style;
  }
}

TEST(RtrnDateString, RoundedFractionOutgrowsItsWidthWithoutCarryingIntoTheSeconds) {
  Clock::Fixed clock(at(2027, 3, 5, 12, 0, 0), 999600000);
  // 999.6 ms rounds to 1000, which takes four digits while the seconds stay at 00. Code that cuts
  // these texts at fixed positions must allow for the extra digit.
  EXPECT_EQ(RtrnDateString::AlphaDateTime(15), "270305_120000_1000");
  EXPECT_EQ(RtrnDateString::AlphaDateTime(13), "270305_120000_10");
  EXPECT_EQ(RtrnDateString::rsAlphaTime(12, false), "120000_1000");
}

TEST(RtrnDateString, BaseThirtySixTruncatesWhereTheFractionRounds) {
  Clock::Fixed clock(at(2027, 3, 5, 9, 4, 7), 123900000);
  // The six base-36 digits count milliseconds since midnight: 09:04:07 is 32,647 s, and 123.9 ms
  // is cut to 123, giving 32,647,123 or 0jfqoj. Style 15 rounds the same fraction to 124.
  EXPECT_EQ(RtrnDateString::AlphaDateTime(20), "270305_0jfqoj");
  EXPECT_EQ(RtrnDateString::AlphaDateTime(15), "270305_090407_124");
}

TEST(RtrnDateString, EndsOfTheDay) {
  Clock::Fixed clock(at(2027, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(RtrnDateString::AlphaDateTime(20), "270101_000000");
  EXPECT_EQ(RtrnDateString::AlphaDateTime(11), "2027-01-01 00:00:00");
  EXPECT_EQ(RtrnDateString::rsAlphaTime(12, true), "00:00:00_000");
  clock.set(at(2027, 12, 31, 23, 59, 59), 999999999);
  // The last millisecond of the day is 86,399,999, or 1ffunz, so six digits are enough for any
  // time of day.
  EXPECT_EQ(RtrnDateString::AlphaDateTime(20), "271231_1ffunz");
  EXPECT_EQ(RtrnDateString::AlphaDateTime(21), "235959");
}

TEST(RtrnDateString, LetterCounterRunsAaToZzThenWrapsAndOtherStylesLeaveItAlone) {
  Clock::Fixed clock(at(2027, 3, 5, 9, 4, 7), 0);
  // This test does not use the fixture, so it has to reset the counter itself.
  RtrnDateString::ResetLetterCounterForTests();
  QStringList letters;
  // There are 26 * 26 = 676 letter pairs, so the 677th call is the first that can show the wrap.
  for (int i = 1; i <= 677; ++i) {
    if (i == 300) RtrnDateString::AlphaDateTime(4);  // must not move the letters
    // Six date digits, an underscore and six time digits fill positions 0 to 12, so the letters
    // and their underscore start at 13.
    letters.append(RtrnDateString::AlphaDateTime(7).mid(13, 3));
  }
  EXPECT_EQ(letters.at(0), "Aa_");
  EXPECT_EQ(letters.at(25), "Az_");
  EXPECT_EQ(letters.at(26), "Ba_");
  EXPECT_EQ(letters.at(675), "Zz_");
  EXPECT_EQ(letters.at(676), "Aa_");
  // removeDuplicates returns how many entries it removed, so 0 means all 676 pairs differ. The
  // 677th is left out because it repeats the first.
  EXPECT_EQ(letters.mid(0, 676).removeDuplicates(), 0);
}

}  // namespace
