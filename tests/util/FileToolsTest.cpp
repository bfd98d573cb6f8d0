/*
 * Checks the file helpers against real folders below the home folder: which names and paths they
 * accept or rewrite, where files land, and what happens when a write is refused. The fixture
 * resets the folders, then scripts the dialogs and captures the log. Tests call a helper, compare
 * the folder tree and file content with what is expected, and read the messages the user would
 * have seen. The writers differ in how they treat a doubtful name: some refuse it with a message,
 * others replace the offending characters and go on, and the case tables fix which does which.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../support/FileTestSupport.h"
#include "util/Clock.h"
#include "util/FileTools.h"
#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

using namespace FileTestSupport;

namespace {

class FileToolsTest : public ::testing::Test {
 protected:
  void SetUp() override { resetFolders(); }
  // Answers dialogs from queues the test fills, paths for file choices and answers for questions,
  // and records each request.
  ScriptedDialogService::Scope dialogs;
  SysLog::Capture log;
  QString home = QDir::homePath();

  // Picks the message texts out of all recorded requests, in the order they were opened. The
  // record grows for the whole test, so checks for "no message" come before the calls that are
  // meant to produce one, or the record is cleared first.
  QStringList messages() {
    QStringList out;
    for (const auto& r : dialogs->requests)
      if (r.kind == QLatin1String("message")) out << r.text;
    return out;
  }
};

// The limit is 255 characters. Empty names, a leading period, brackets, quotes, colon, slash,
// control characters and the non-ASCII letter are refused; a backslash, inner blanks and several
// periods pass. Passing here therefore does not mean that a name has a usable extension.
TEST_F(FileToolsTest, AcceptableFileNames) {
  struct Case {
    QString name;
    bool ok;
  } cases[] = {
      {QString(255, 'a'), true},   {QString(256, 'a'), false}, {"", false},          {".hidden", false},
      {"a.b.c", true},             {"My Kayak", true},         {"back\\slash", true}, {"a(b", false},
      {"a)b", false},              {"a[b", false},             {"a]b", false},        {"a{b", false},
      {"a}b", false},              {"a\"b", false},            {"a'b", false},        {"a`b", false},
      {"a:b", false},              {"a/b", false},             {"a\tb", false},       {"a\nb", false},
      {QStringLiteral("caf\u00e9"), false}, {"~!@#$%^&*-_=+;,<>?|", true},
  };
  for (const auto& c : cases) EXPECT_EQ(FileTools::IsAcceptableFileName(c.name), c.ok) << c.name.toStdString();
}

// Extensions of three and four characters pass; one character or none is too close to the end, and
// the six of "backup" are too many. A name without a period is a quiet false, since lacking an
// extension is an ordinary answer. The long case has 252 + 4 = 256 characters, one over the limit.
TEST_F(FileToolsTest, ExtensionTestAndItsMessages) {
  const QString lead = QStringLiteral("rbHasExtension passed a proposed file name, ");
  struct Case {
    QString name;
    bool result;
    const char* messageEnd;  // nullptr: no message
  } cases[] = {
      {"design.txt", true, nullptr},
      {"design.text", true, nullptr},
      {"design.json", true, nullptr},
      {".txt", true, nullptr},
      {"design", false, nullptr},
      {"", false, nullptr},
      {"a.b", false, ", with a period too close to the end."},
      {"a.", false, ", with a period too close to the end."},
      {"a.backup", false, ", with a period having too many characters after it."},
      {"stem.old.txt", false, ", with too many periods."},
      {QString(252, 'x') + ".txt", false, ", that is too long."},
      {"dir/name", false, ", that is not appropriate."},
      {"two\nlines", false, ", that is not appropriate."},
  };
  for (const auto& c : cases) {
    // Without this, messages() would still return the texts of earlier rows.
    dialogs->requests.clear();
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(FileTools::rbHasExtension(c.name), c.result);
    if (c.messageEnd)
      EXPECT_EQ(messages(), QStringList{lead + c.name + QString::fromLatin1(c.messageEnd)});
    else
      EXPECT_TRUE(messages().isEmpty());
  }
}

// A bare "Desktop" or "documents" in any case gives the real folder, and other text is read below
// home even when it starts with a slash. A period right after a slash becomes an underscore, and
// so does the first one of a leading "..", so "../x" turns into "_./x" while ".x" stays. Double
// slashes are reduced in a single pass, which leaves "a//b" from "a///b". A path that already
// starts with home, compared without regard to case, is not prefixed again.
TEST_F(FileToolsTest, ViablePathStaysUnderHome) {
  struct Case {
    QString in;
    QString out;
  } cases[] = {
      {"Desktop", desktop()},
      {"DESKTOP", desktop()},
      {"documents", documents()},
      {"Desktop/", home + "/Desktop/"},
      {"", home + "/"},
      {"a//b", home + "/a/b"},
      {"a///b", home + "/a//b"},
      {"x/.y/..z", home + "/x/_y/_.z"},
      {"a:b", home + "/a_b"},
      {".x", home + "/.x"},
      {"../x", home + "/_./x"},
      {"..", home + "/_."},
      {"/etc/passwd", home + "/etc/passwd"},
      {home + "/a/../../..", home + "/a/_./_./_."},
      {home.toUpper() + "/q", home.toUpper() + "/q"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileTools::rsViablePath(c.in), c.out) << c.in.toStdString();
  // Whatever the text, the cleaned result never leaves the home folder.
  for (const QString hostile : {"../../../../etc", "a/../../../b", "/..", "..//..//x", "./../.."}) {
    // cleanPath resolves any ".." that survived, so a path able to climb out would lose the home
    // prefix here. A part named "_." is an ordinary folder name to it.
    const QString p = QDir::cleanPath(FileTools::rsViablePath(hostile));
    EXPECT_TRUE(p.startsWith(home + "/")) << hostile.toStdString() << " -> " << p.toStdString();
  }
}

TEST_F(FileToolsTest, FolderEndSlash) {
  EXPECT_EQ(FileTools::PathFolderEndSlash(""), "/");
  EXPECT_EQ(FileTools::PathFolderEndSlash("/a/"), "/a/");
  EXPECT_EQ(FileTools::PathFolderEndSlash("/a"), "/a/");
}

// A relative path and one starting with a slash are both taken from home, and an existing folder
// counts as success. Unlike the rewriting in rsViablePath, a path that climbs with ".." is
// answered with false.
TEST_F(FileToolsTest, CreatingFoldersAlongAPath) {
  EXPECT_TRUE(FileTools::CreateAllFoldersInPath(home + "/Desktop/PelmExport/"));
  EXPECT_TRUE(QFileInfo(desktop() + "/PelmExport").isDir());
  EXPECT_TRUE(FileTools::CreateAllFoldersInPath("Desktop/PelmExport/"));  // exists: left alone
  EXPECT_TRUE(FileTools::CreateAllFoldersInPath("/q1/q2"));               // read under home
  EXPECT_TRUE(QFileInfo(home + "/q1/q2").isDir());
  EXPECT_FALSE(FileTools::CreateAllFoldersInPath("a/../../../escape"));
  EXPECT_FALSE(QFileInfo::exists(home + "/../escape"));
  // These two would stand directly in home, next to Desktop and Documents. Removing a folder that
  // was not made does no harm.
  QDir(home + "/q1").removeRecursively();
  QDir(home + "/a").removeRecursively();
}

// The folder asked for lies three levels below Documents, and a second call on it succeeds
// quietly. An empty path and a path with a single part, such as one directly under the root, are
// refused, each with its own message.
TEST_F(FileToolsTest, CreateFolderIfNotExist) {
  const QString month = documents() + "/QuendrelZ4_Designs/PriorVersions/2603";
  EXPECT_TRUE(FileTools::CreateFolderIfNotExist(month));
  EXPECT_TRUE(QFileInfo(month).isDir());
  EXPECT_TRUE(FileTools::CreateFolderIfNotExist(month));
  EXPECT_TRUE(messages().isEmpty());

  EXPECT_FALSE(FileTools::CreateFolderIfNotExist(""));
  EXPECT_FALSE(FileTools::CreateFolderIfNotExist("/quendrel_not_there"));
  EXPECT_FALSE(QFileInfo::exists("/quendrel_not_there"));
  EXPECT_EQ(messages(),
            (QStringList{"Error: FileTools.CreateFolderIfNotExist passed a Nil folderItem",
                         "Error: FileTools.CreateFolderIfNotExist - Expected the passed fiFolder to have at least two "
                         "in its path"}));
  EXPECT_TRUE(log.contains("passed a Nil folderItem"));
}

TEST_F(FileToolsTest, FolderOnDesktopIsMadeOnce) {
  const QString a = FileTools::CreateFolderOnDesktop("PelmDebug");
  EXPECT_EQ(a, desktop() + "/PelmDebug");
  EXPECT_EQ(FileTools::CreateFolderOnDesktop("PelmDebug"), a);
  EXPECT_TRUE(messages().isEmpty());
  // Here a name with a slash or leading period is refused, not cleaned, and the refusal is an
  // empty path. Callers have to check for it before they build a file name on the result.
  EXPECT_EQ(FileTools::CreateFolderOnDesktop("../x"), QString());
}

TEST_F(FileToolsTest, SpecialFolders) {
  EXPECT_EQ(FileTools::rfiSpecialFolder("documents"), documents());
  EXPECT_EQ(FileTools::rfiSpecialFolder("Music"), QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
  EXPECT_TRUE(messages().isEmpty());
  // Only plain folder names are known, so a name with a subfolder falls back to the Desktop and
  // says so. The result is still a usable path, and the message is the only sign that the request
  // was not met.
  EXPECT_EQ(FileTools::rfiSpecialFolder("Desktop/Sub"), desktop());
  EXPECT_EQ(messages(), QStringList{"rfiSpecialFolder passed an unacceptible SpecialFolder name: Desktop/Sub. Desktop "
                                    "will be used."});
}

// ".txt" is added unless the name ends in ".txt" or ".text" in lower case, so "Kayak7.TXT" gets a
// second ending. An overlong name is cut to 200 characters before the ending is added, not
// refused.
TEST_F(FileToolsTest, StringToFileInFolderNames) {
  struct Case {
    QString name;
    QString file;
  } cases[] = {
      {"Kayak7", "Kayak7.txt"},
      {"Kayak7.txt", "Kayak7.txt"},
      {"Kayak7.text", "Kayak7.text"},
      {"Kayak7.TXT", "Kayak7.TXT.txt"},
      {QString(250, 'k'), QString(200, 'k') + ".txt"},
  };
  for (const auto& c : cases) {
    // Emptied for each row, so that the tree holds just the file of that row.
    resetFolders();
    EXPECT_TRUE(FileTools::StringToFileInFolder("a\nb", c.name, documents()));
    EXPECT_EQ(tree(documents()), QStringList{c.file}) << c.name.toStdString();
    EXPECT_EQ(readAll(documents() + "/" + c.file), "a\nb");
  }
  EXPECT_TRUE(messages().isEmpty());
}

// A missing parent folder is reported, not created. The order of the messages follows the four
// calls, one for each refusal.
TEST_F(FileToolsTest, StringToFileInFolderRefusals) {
  EXPECT_FALSE(FileTools::StringToFileInFolder("x", "A", ""));
  EXPECT_FALSE(FileTools::StringToFileInFolder("x", "A", documents() + "/missing"));
  EXPECT_FALSE(FileTools::StringToFileInFolder("x", "../escape", documents()));
  EXPECT_FALSE(FileTools::StringToFileInFolder("x", ".hidden", documents()));
  EXPECT_EQ(messages(), (QStringList{"FileTools.StringToFileInFolder passed a Nil parentFolder",
                                     "FileTools.StringToFileInFolder passed a parentFolder that does not exist",
                                     "FileTools.StringToFileInFolder passed a fileName that is unacceptable",
                                     "FileTools.StringToFileInFolder passed a fileName that is unacceptable"}));
  EXPECT_TRUE(tree(documents()).isEmpty());
  // Where "../escape" would have landed, one level above Documents.
  EXPECT_FALSE(QFileInfo::exists(home + "/escape.txt"));
}

TEST_F(FileToolsTest, RewritingReplacesAndAFailedWriteKeepsTheOldFile) {
  const QString folder = documents() + "/ro";
  QDir().mkpath(folder);
  EXPECT_TRUE(FileTools::StringToFileInFolder("first", "K", folder));
  // Empty text is valid content: it must replace the earlier text, not be skipped.
  EXPECT_TRUE(FileTools::StringToFileInFolder("", "K", folder));  // replaced, empty file
  EXPECT_EQ(readAll(folder + "/K.txt"), "");
  EXPECT_TRUE(FileTools::StringToFileInFolder("old", "K", folder));
  {
    // On Unix-like systems a folder's permissions govern creating and renaming entries, not
    // rewriting a file that is already there. The expected failure thus relies on the writer
    // putting a temporary file beside the target first. Writing into K.txt directly could succeed
    // here and lose the old text.
    ReadOnlyFolder ro(folder);
    if (!ro.ok()) GTEST_SKIP() << "cannot make a folder read-only here";
    EXPECT_FALSE(FileTools::StringToFileInFolder("new", "K", folder));
    QString error;
    // The lower-level writer hands its reason back through error, while StringToFileInFolder
    // leaves its trace in the log.
    EXPECT_FALSE(FileTools::WriteTextWhole(folder + "/K.txt", "new", &error));
    EXPECT_FALSE(error.isEmpty());
  }
  EXPECT_EQ(readAll(folder + "/K.txt"), "old");
  EXPECT_EQ(tree(folder), QStringList{"K.txt"});  // no temporary left behind
  EXPECT_TRUE(log.contains("Exception - FileTools.StringToFileInFolder"));
}

// The counterpart of WriteTextWhole: an existing file makes it answer false and stays as it was,
// with nothing extra left in the folder.
TEST_F(FileToolsTest, WriteTextNewNeverReplaces) {
  const QString p = documents() + "/n.txt";
  EXPECT_TRUE(FileTools::WriteTextNew(p, "one"));
  EXPECT_FALSE(FileTools::WriteTextNew(p, "two"));
  EXPECT_EQ(readAll(p), "one");
  EXPECT_EQ(tree(documents()), QStringList{"n.txt"});
}

// The offered name is the part before the first period with its blanks removed, or DefaultFileName
// when nothing is left. The ending is added to the path the user chose, and ".text" or ".TXT" is
// accepted as it stands, so case does not matter here although it does in StringToFileInFolder.
TEST_F(FileToolsTest, SaveDialogSuggestsAndAddsTheEnding) {
  struct Case {
    QString suggested;
    QString offered;
    QString chosen;  // relative to Documents; "" cancels
    QString written;
  } cases[] = {
      {"Kayak7.txt", "Kayak7", "Kayak7", "Kayak7.txt"},
      {"My Kayak.txt", "MyKayak", "MyKayak.text", "MyKayak.text"},
      {".txt", "DefaultFileName", "x.TXT", "x.TXT"},
      {"Hull.v2.txt", "Hull", "Hull.v2", "Hull.v2.txt"},
      {"Kayak", "Kayak", "", ""},
  };
  for (const auto& c : cases) {
    resetFolders();
    dialogs->requests.clear();
    // No path is queued for a cancelled dialog; the empty queue is what makes the service answer
    // as if the user had cancelled.
    if (!c.chosen.isEmpty()) dialogs->paths.push_back(documents() + "/" + c.chosen);
    EXPECT_EQ(FileTools::ChooseLocation_SaveString("T", c.suggested, QString()), !c.written.isEmpty());
    ASSERT_EQ(dialogs->requests.size(), 1);
    EXPECT_EQ(dialogs->requests[0].suggestedName, c.offered);
    // The empty third argument above stands for no preferred folder, and Documents takes its
    // place.
    EXPECT_EQ(dialogs->requests[0].startFolder, documents());
    EXPECT_EQ(tree(documents()), c.written.isEmpty() ? QStringList{} : QStringList{c.written});
  }
}

// The user picks "K", which does not exist, but the text would go to "K.txt", which does. A file
// dialog could only ask about the name it was given, so the helper has to ask again after adding
// the ending. The answer false must leave "keep" in place.
TEST_F(FileToolsTest, SaveDialogAsksBeforeReplacingTheFileWithTheAddedEnding) {
  writeRaw(documents() + "/K.txt", "keep");
  dialogs->paths.push_back(documents() + "/K");
  dialogs->answers.push_back(false);
  EXPECT_FALSE(FileTools::ChooseLocation_SaveString("new", "K", documents()));
  EXPECT_EQ(readAll(documents() + "/K.txt"), "keep");
  dialogs->paths.push_back(documents() + "/K");
  dialogs->answers.push_back(true);
  EXPECT_TRUE(FileTools::ChooseLocation_SaveString("new", "K", documents()));
  EXPECT_EQ(readAll(documents() + "/K.txt"), "new");
}

// Style 4 puts the date and time in front of the name; 0 and 22 do not. Sixty letters are cut to
// 46, which makes 50 with ".txt". Slashes in the name become underscores, while a climbing folder
// is rewritten to "_./_./outside" below home. With an empty name, a folder text ending in a file
// name supplies the name itself; otherwise SavedFile is used. In "desktop/exports/" only the first
// part is corrected to the real folder's spelling.
TEST_F(FileToolsTest, StringToFileNamesAndFolders) {
  Clock::Fixed at(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 44)));
  struct Case {
    QString name;
    QString folder;
    int style;
    QString path;  // relative to home
  } cases[] = {
      {"Hull", "Desktop", 0, "Desktop/Hull.txt"},
      {"Hull", "Desktop", 4, "Desktop/260309_070544Hull.txt"},
      {"Hull", "Desktop", 22, "Desktop/Hull.txt"},
      {"Hull.dat", "Desktop", 0, "Desktop/Hull.dat"},
      {"a b:c", "Desktop", 0, "Desktop/a_b_c.txt"},
      {QString(60, 'n'), "Desktop", 0, "Desktop/" + QString(46, 'n') + ".txt"},
      {"E", "Desktop/Exports", 0, "Desktop/Exports/E.txt"},
      {"E", "desktop/exports/", 0, "Desktop/exports/E.txt"},
      {"E", "Documents/Exports", 0, "Documents/Exports/E.txt"},
      {"", "Desktop", 4, "Desktop/260309_070544SavedFile.txt"},
      {"", "Desktop/notes/day.txt", 0, "Desktop/notes/day.txt"},
      {"../../escape", "Desktop", 0, "Desktop/.._.._escape.txt"},
      {"E", "../../outside", 0, "_./_./outside/E.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString() + " in " + c.folder.toStdString());
    EXPECT_TRUE(FileTools::StringToFile("content", c.name, c.folder, c.style, ".txt"));
    EXPECT_EQ(readAll(home + "/" + c.path), "content");
    // Several rows write the same path, such as Desktop/Hull.txt, so each must start without the
    // file left by the row before.
    QFile::remove(home + "/" + c.path);
  }
  QDir(home + "/_.").removeRecursively();
}

TEST_F(FileToolsTest, PointAndTextWriters) {
  Clock::Fixed at(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 44)));
  EXPECT_TRUE(FileTools::PointArrayToFile({{1.5, -2}, {3, 4.25}}, "P", "Desktop", 0, ".txt"));
  // Each point ends its line here, the last one included. ArrayPointFolderDesktop, tested further
  // down, writes no line break after its last point.
  EXPECT_EQ(readAll(desktop() + "/P.txt"), "1.5\t-2\n3\t4.25\n");
  EXPECT_TRUE(FileTools::PointArrayToFile({}, "Empty", "Desktop", 0, ".txt"));
  EXPECT_EQ(readAll(desktop() + "/Empty.txt"), "");
  EXPECT_TRUE(FileTools::TextToFile("t", "T", "Desktop", 11));
  EXPECT_TRUE(FileTools::TextToFile("t", "T", "Desktop", 4));
  EXPECT_EQ(tree(desktop()), (QStringList{"260309_070544T.txt", "Empty.txt", "P.txt", "T.txt"}));
}

// A taken name is numbered, not replaced: the first file has no number, then come 2 to 9, then 010
// and 011 with three digits. The blank name becomes IntegerArray, and the files land in PelmExport
// on the Desktop although "Pictures" was passed. The expected list is in character order, which
// puts 010 before 2.
TEST_F(FileToolsTest, ArrayDumpsNumberTakenNames) {
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(FileTools::ArrayIntegerFolderDesktop({1, -2, 3}, "  ", "Pictures", "", 0));
  const QStringList names = tree(desktop() + "/PelmExport");
  EXPECT_EQ(names, (QStringList{"IntegerArray.txt", "IntegerArray010.txt", "IntegerArray011.txt",
                                "IntegerArray2.txt", "IntegerArray3.txt", "IntegerArray4.txt", "IntegerArray5.txt",
                                "IntegerArray6.txt", "IntegerArray7.txt", "IntegerArray8.txt", "IntegerArray9.txt"}));
  EXPECT_EQ(readAll(desktop() + "/PelmExport/IntegerArray.txt"), "1\n-2\n3\n");
  EXPECT_TRUE(messages().isEmpty());

  EXPECT_TRUE(FileTools::ArrayDoubleFolderDesktop({1, 2.5}, "D", "Desktop", "", false, "0.00"));
  EXPECT_EQ(readAll(desktop() + "/D.txt"), "1.00\n2.50\n");
  EXPECT_TRUE(FileTools::ArrayPointFolderDesktop({{1, 2}}, "Pt", 4, "Desktop", "PelmExport", false));
  EXPECT_EQ(readAll(desktop() + "/PelmExport/Pt.txt"), "1\t2");
  // A subfolder of ".." is rewritten to "_.", so the file stays below the Desktop.
  EXPECT_TRUE(FileTools::ArrayIntegerFolderDesktop({}, "x", "Desktop", "..", 0));
  EXPECT_TRUE(QFileInfo::exists(desktop() + "/_./x.txt"));
}

// Key and value are joined by U+241F and entries by a line break, with none after the last. Line
// breaks inside a text become U+2424 so that the text stays on its line, while points start on a
// new line below their key. An entry holding std::monostate is left out completely.
TEST_F(FileToolsTest, DictionaryDump) {
  std::vector<FileTools::DumpEntry> d = {
      {"7", std::vector<Point>{{1, 2}, {3.5, 4}}},
      {"Skipped", std::monostate{}},
      {"Note", QString("a\nb\nc")},
      {"N", std::int64_t{-3}},
  };
  EXPECT_TRUE(FileTools::DictionaryToFileItem(d, "dict", "Desktop", 0));
  EXPECT_EQ(readAll(desktop() + "/dict.txt"),
            QStringLiteral("7\u241F\n1\t2\n3.5\t4\nNote\u241Fa\u2424b\u2424c\nN\u241F-3"));
  EXPECT_TRUE(FileTools::DictionaryToFileItem({}, "table.csv", "Desktop", 0));
  EXPECT_EQ(readAll(desktop() + "/table.csv"), "");
}

// Slashes, backslashes, control characters and leading periods are dropped, while brackets and the
// non-ASCII letter become underscores. Double periods shrink to one, outer blanks go, and inner
// blanks stay. When nothing is left the stem is Unnamed, so the result is not empty.
TEST_F(FileToolsTest, SafeFileStems) {
  struct Case {
    QString in;
    QString out;
  } cases[] = {
      {"Kayak", "Kayak"},
      {"../../etc/passwd", "etcpasswd"},
      {"..\\..\\x", "x"},
      {".hidden", "hidden"},
      {"...", "Unnamed"},
      {"", "Unnamed"},
      {"a\nb\tc\x01", "abc"},
      {"  Sea Wolf (v2)  ", "Sea Wolf _v2_"},
      {QStringLiteral("K\u00e6yak"), "K_yak"},
      {"a..b", "a.b"},
      {QString(300, 'x'), QString(150, 'x')},
  };
  for (const auto& c : cases) {
    const QString s = FileTools::rsSafeFileStem(c.in);
    EXPECT_EQ(s, c.out) << c.in.toStdString();
    // Ties the two rules together: whatever the stem was made from, adding ".txt" must give a name
    // the other check accepts. The longest case has 150 + 4 = 154 characters, well within 255.
    EXPECT_TRUE(FileTools::IsAcceptableFileName(s + ".txt"));
  }
}

}  // namespace
