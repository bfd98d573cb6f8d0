/*
 * Checks yes/no questions about strings: which characters they hold, how they begin and end, and
 * whether they look like HTML. Most tests walk a small table and print the failing text. Many rows
 * record edge results that a reader might not expect, so a change to a helper should be compared
 * with them row by row.
 */
#include <gtest/gtest.h>

#include "util/RtrnBoolString.h"

namespace {

// The second string holds extra characters to accept and is used only by the first-character
// tests; the other tables leave it empty.
struct Case {
  const char* text;
  const char* other;
  bool expected;
};

TEST(RtrnBoolString, IsNumberStringAcceptsOnlyDigitsMinusAndPoint) {
  // This tests the character set and does not parse: "1-2.3.4" passes, and so does an empty
  // string, as it holds nothing forbidden. A true result therefore does not mean the text converts
  // to a number.
  const Case cases[] = {{"", "", true},    {"-", "", true},   {".", "", true},    {"1-2.3.4", "", true},
                        {"+5", "", false}, {" 5", "", false}, {"1e3", "", false}, {"12a", "", false}};
  for (const Case& c : cases) EXPECT_EQ(RtrnBoolString::IsNumberString(c.text), c.expected) << c.text;
}

TEST(RtrnBoolString, IsLowercaseNeedsEveryCharacterInAToZ) {
  // Here an empty string fails, unlike in IsNumberString. The accented letter is lower case but
  // lies outside a to z.
  const Case cases[] = {{"", "", false},           {"kayak", "", true},   {"Kayak", "", false},
                        {"kayak boat", "", false}, {"kayak2", "", false}, {"k\u00e9", "", false}};
  for (const Case& c : cases)
    EXPECT_EQ(RtrnBoolString::IsLowercase(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(RtrnBoolString, FirstCharacterTestsLookOnlyAtTheFirstCharacter) {
  // "_x" fails alone and passes once "_" is listed as an extra. An empty text has no first
  // character, so extras cannot help it.
  const Case alnum[] = {{"9 lives", "", true},
                        {"_x", "", false},
                        {"_x", "_", true},
                        {"", "_", false},
                        {"\u00c9t\u00e9", "\u00e9", true}};
  for (const Case& c : alnum)
    EXPECT_EQ(RtrnBoolString::IsCharAlphanumeric(QString::fromUtf8(c.text), QString::fromUtf8(c.other)),
              c.expected)
        << c.text << " / " << c.other;
  const Case alpha[] = {{"1st", "", false}, {"x1", "", true}, {"-x", "-' ", true}, {"", "", false}};
  for (const Case& c : alpha)
    EXPECT_EQ(RtrnBoolString::IsCharAlphabetic(c.text, c.other), c.expected) << c.text << " / " << c.other;
}

TEST(RtrnBoolString, PrefixAndSuffixLetCaseCount) {
  EXPECT_FALSE(RtrnBoolString::DoesStringStartWith("Report", "report"));
  EXPECT_TRUE(RtrnBoolString::DoesStringStartWith("Report", "Rep"));
  EXPECT_TRUE(RtrnBoolString::DoesStringEndWith("design.txt", ".txt"));
  EXPECT_FALSE(RtrnBoolString::DoesStringEndWith("design.TXT", ".txt"));
}

TEST(RtrnBoolString, IsHtmlBothWaysDisagreeAtTheirEdges) {
  // With the regex, a tag may carry attributes or inner spaces, so "x < b or y > z" passes because
  // "< b or y >" reads like a b tag. A lone closing tag, hr, strong and numeric entities do not
  // count, while named entities do, in either case.
  const Case withRegex[] = {{" \n\t \n", "", false},
                            {"Paddle <b>hard</b>", "", true},
                            {"< P >", "", true},
                            {"See </p> only", "", false},
                            {"Fish &amp; chips", "", true},
                            {"x < b or y > z", "", true},
                            {"<hr>", "", false},
                            {"<pre>code</pre>", "", true},
                            {"&#160;", "", false},
                            {"<strong>", "", false},
                            {"&NBSP;", "", true},
                            {"<p class=x>", "", true}};
  for (const Case& c : withRegex) EXPECT_EQ(RtrnBoolString::IsHTML(c.text, true), c.expected) << c.text;
  // Without the regex, entities do not count and a p tag with an attribute fails, although both
  // pass above. <HR> passes here while <hr> fails there, so the flag cannot be switched without
  // changing results.
  const Case plain[] = {{"<HR>", "", true}, {"&amp;", "", false},       {"<P>", "", true},
                        {"   ", "", false}, {"<p class=x>", "", false}, {"go <a href=x>", "", true}};
  for (const Case& c : plain) EXPECT_EQ(RtrnBoolString::IsHTML(c.text, false), c.expected) << c.text;
}

}  // namespace
