// The design note and the designer's name as they are stored.
#include <gtest/gtest.h>

#include "design/DesignNotes.h"
#include "support/TestSupport.h"

namespace {

// Blanks and line feeds at both ends are trimmed, so a note of nothing else becomes empty.
// Accented letters, Japanese text and a character that takes two QChars come through whole.
TEST(DesignNotes, NoteKeepsEveryPrintableCharacterAndLineFeeds) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Fast boat  ", "Fast boat"},
      {"line one\nline two", "line one\nline two"},
      {"tab\there\r\nbell\x07", "tabhere\nbell"},  // control characters but the line feed dropped
      {"\xe6\xbc\x95\xe3\x81\x8e \xf0\x9f\x9b\xb6 \xc3\xa9t\xc3\xa9", "\xe6\xbc\x95\xe3\x81\x8e \xf0\x9f\x9b\xb6 \xc3\xa9t\xc3\xa9"},
      {"\n\n  ", ""},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(DesignNotes::CleanNote(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Blanks beside a hyphen go, and a repeated mark is reduced to its first: "x'-'y" becomes "X'y".
// An accented letter is dropped before the first letter is raised, so "élodie" gives "Lodie". One
// blank at the end stays, and 36 letters are cut to 30.
TEST(DesignNotes, DesignerNameRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"  o'neil -smith", "O'neil-smith"}, {"jean--luc", "Jean-luc"},  {"smith - jones", "Smith-jones"},
      {"x'-'y", "X'y"},                    {"123 anna", "Anna"},       {"anna  maria", "Anna maria"},
      {"jos\xc3\xa9", "Jos"},              {"\xc3\xa9lodie durand", "Lodie durand"},
      {"--", ""},                          {"   ", ""},                 {"ann ", "Ann "},
      {"abcdefghijklmnopqrstuvwxyzabcdefghij", "Abcdefghijklmnopqrstuvwxyzabcd"},
  };
  for (const auto& [in, out] : cases) {
    const QString once = DesignNotes::CleanDesignerName(QString::fromUtf8(in));
    EXPECT_EQ(once, QString::fromUtf8(out)) << in;
    EXPECT_EQ(DesignNotes::CleanDesignerName(once), once) << in;  // idempotent
  }
}

}  // namespace
