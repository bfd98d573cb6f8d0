// The file types declared at start-up and the dialog filters made from them.
#include <gtest/gtest.h>

#include "design/FileTypes.h"

namespace {

TEST(FileTypes, StartUpRegistersFiveTypesInOrderOnce) {
  // The registry outlives a single test, so each test here calls this first and can run alone or
  // after the others. The exact list below would show doubled entries if a second run registered
  // again.
  FileTypes::_InitFileTypes();
  FileTypes::_InitFileTypes();  // a second run changes nothing
  QStringList names;
  for (const FileTypePtr& t : RegisteredFileTypes()) names << t->Name;
  EXPECT_EQ(names, (QStringList{"text/plain", "image", "Any File At All", "QuendrelZ4 Design", "Quendrel M2"}));

  // The sizes are asserted before the elements are used, because indexing a shorter vector would
  // be undefined behaviour.
  ASSERT_EQ(FileTypesCommon::pAllFileTypes.size(), 3u);
  EXPECT_EQ(FileTypesCommon::pAllFileTypes[0], FileTypesCommon::TextThing());
  EXPECT_EQ(FileTypesCommon::pAllFileTypes[2], FileTypesCommon::AnyThing());
  ASSERT_EQ(FileTypeQuendrelZ4::pAllFileTypes.size(), 1u);
  ASSERT_EQ(FileTypeQuendrelM2::pAllFileTypes.size(), 1u);

  FileTypePtr z4 = FileTypeQuendrelZ4::QuendrelZ4();
  EXPECT_EQ(z4->toString(), "QuendrelZ4 Design");
  EXPECT_EQ(z4->toString(), "QuendrelZ4 Design");
  // Asking for a type or its text must not register anything more; the total is three common types
  // plus one from each of the two design classes.
  EXPECT_EQ(RegisteredFileTypes().size(), 5u);
}

TEST(FileTypes, PropertiesOfEachType) {
  FileTypes::_InitFileTypes();
  const FileType& text = *FileTypesCommon::TextThing();
  EXPECT_EQ(text.Extensions.split(';').size(), 17);
  EXPECT_EQ(text.MacType, "TEXT");
  EXPECT_EQ(text.MacCreator, "????");
  EXPECT_EQ(text.UTI, "public.text");
  EXPECT_EQ(text.ConformsTo, "public.content");
  EXPECT_TRUE(text.MIMEType.isEmpty());
  EXPECT_EQ(FileTypesCommon::CommonImageExtensions()->Extensions.split(';').size(), 8);
  const FileType& any = *FileTypesCommon::AnyThing();
  EXPECT_TRUE(any.Extensions.isEmpty() && any.MacType.isEmpty() && any.MacCreator.isEmpty() && any.UTI.isEmpty());
  const FileType& m2 = *FileTypeQuendrelM2::QuendrelM2_Design();
  EXPECT_EQ(m2.Extensions, "*.*; .txt; .text");
  EXPECT_EQ(m2.MacType, "????");
  EXPECT_TRUE(m2.MacCreator.isEmpty());
  for (const FileTypePtr& t : RegisteredFileTypes()) {
    EXPECT_TRUE(t->Imported) << t->Name.toStdString();
    // The text type is the one exception, recognised by being the same object and not by its name.
    if (t != FileTypesCommon::TextThing()) {
      EXPECT_TRUE(t->UTI.isEmpty() && t->ConformsTo.isEmpty());
    }
  }
}

TEST(FileTypes, TheDesignTypeOffersTxtAndTextFilesOnly) {
  FileTypes::_InitFileTypes();
  const FileType& z4 = *FileTypeQuendrelZ4::QuendrelZ4();
  EXPECT_EQ(z4.DialogFilter(), "QuendrelZ4 Design (*.txt *.text)");
  // Letter case is ignored, but the extension must end the name: "Hull.txt.bak" contains ".txt"
  // and is still not offered.
  const struct {
    const char* name;
    bool offered;
  } cases[] = {{"Hull.txt", true}, {"Hull.text", true}, {"HULL.TXT", true},
               {"Hull.json", false}, {"Hull.txt.bak", false}, {"Hull", false}};
  for (const auto& c : cases) EXPECT_EQ(z4.Matches(QString::fromLatin1(c.name)), c.offered) << c.name;

  const FileType& m2 = *FileTypeQuendrelM2::QuendrelM2_Design();
  // The "*.*" entry takes over the whole filter, so .txt and .text no longer show and a name
  // without an extension matches. A type with no extensions gets the same filter.
  EXPECT_EQ(m2.DialogFilter(), "Quendrel M2 (*)");
  EXPECT_TRUE(m2.Matches("old design"));
  EXPECT_EQ(FileTypesCommon::AnyThing()->DialogFilter(), "Any File At All (*)");
}

}  // namespace
