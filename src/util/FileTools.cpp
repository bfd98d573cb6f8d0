/*
 * Turns names and folder texts into absolute paths, creates the folders and writes text files for
 * designs and developer exports. Text reaches the disk by one of two routes: WriteTextWhole
 * replaces what is there, while the array dumps go through writeNumbered to WriteTextNew, which
 * takes only a free name. The path-addressed writers share an order: resolve the folder text,
 * create the folders, build and correct the file name, then write. Most public functions run their
 * body inside CatchAll::run with a fallback result, so helpers throw for failures of the system
 * and return false after a message for input they refuse.
 */
#include "util/FileTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "util/CatchAll.h"
#include "util/Dbug.h"
#include "util/DialogService.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace FileTools {

namespace {

const QString kModule = QStringLiteral("FileTools");

Where where(const char* method) { return Where::moduleMethod(kModule, QString::fromLatin1(method)); }

void showMessage(const QString& text) { DialogService::instance().message(text, QString()); }

// The developer's record of a file that could not be made.
void recordForDeveloper(const QString& text) { Dbug::DataAdd(text); }

// QDir::homePath gives no closing slash unless home is the root, so code that joins a name to it
// supplies the slash itself.
QString homePath() { return QDir::homePath(); }

// Throws instead of passing on an empty text, because PathFolderEndSlash would turn that into "/"
// and files would be aimed at the root. Inside this function the parameter hides the helper of the
// same name.
QString standardFolder(QStandardPaths::StandardLocation where) {
  const QString p = QStandardPaths::writableLocation(where);
  if (p.isEmpty()) throw IOException(QStringLiteral("The system gives no such folder"));
  return p;
}

QString desktopPath() { return standardFolder(QStandardPaths::DesktopLocation); }
QString documentsPath() { return standardFolder(QStandardPaths::DocumentsLocation); }

// Counts code points, not UTF-16 units: a character outside the basic plane takes two units in a
// QString but counts as one here.
qsizetype charCount(const QString& s) { return s.toUcs4().size(); }

// Shortest text that reads back as the same double, with no locale.
QString numberText(double d) {
  // The shortest form of a double needs far fewer than 64 characters, so the conversion cannot run
  // out of room and its error code is not read. It may pick an exponent when that is shorter:
  // 10000 stays "10000", but 100000 becomes "1e+05".
  char buf[64];
  // to_chars writes no terminating zero, so the length has to come from the returned end pointer.
  const auto res = std::to_chars(buf, buf + sizeof buf, d);
  return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

// Both sides are cleaned first, so "/home/u/../x" does not count as under "/home/u". The added
// slash keeps a sibling such as "/home/u2" from matching by its first letters. The test is on text
// alone: letter case counts and symbolic links are not followed.
bool isUnder(const QString& path, const QString& root) {
  const QString r = QDir::cleanPath(root);
  const QString p = QDir::cleanPath(path);
  return p == r || p.startsWith(r + QLatin1Char('/'));
}

// A folder text of the path-addressed writers resolved to an absolute folder
// that lies under the home folder (or is the Desktop or Documents folder).
QString resolveWriterFolder(const QString& folderPath) {
  QString native;
  const int firstSlash = folderPath.indexOf(QLatin1Char('/'));
  const int secondSlash = firstSlash < 0 ? -1 : folderPath.indexOf(QLatin1Char('/'), firstSlash + 1);
  // True for a name with one level below it, with or without a closing slash: "Desktop/Plots" has
  // no second slash and "Desktop/Plots/" has it at the very end. "Desktop/Plots/May" is deeper, so
  // it is taken as written and anchored under home by rsViablePath further down.
  const bool oneLevel = firstSlash >= 0 && (secondSlash < 0 || secondSlash == folderPath.size() - 1);
  static const QString kDesktopSlash = QStringLiteral("Desktop/");
  static const QString kDocumentsSlash = QStringLiteral("Documents/");
  if (oneLevel && folderPath.startsWith(kDesktopSlash, Qt::CaseInsensitive))
    native = PathFolderEndSlash(desktopPath()) + folderPath.mid(kDesktopSlash.size());
  else if (oneLevel && folderPath.startsWith(kDocumentsSlash, Qt::CaseInsensitive))
    native = PathFolderEndSlash(documentsPath()) + folderPath.mid(kDocumentsSlash.size());
  else if (folderPath.compare(QStringLiteral("Desktop"), Qt::CaseInsensitive) == 0)
    native = desktopPath();
  else if (folderPath.compare(QStringLiteral("Documents"), Qt::CaseInsensitive) == 0)
    native = documentsPath();
  else
    native = folderPath;
  // An empty folder text becomes "/" here, which lies under none of the three folders, so
  // rsViablePath turns it into the home folder.
  native = PathFolderEndSlash(native);
  // Anything else is read under the home folder, as the folder creation reads
  // it, so the folder written into is the folder that was created.
  if (!isUnder(native, desktopPath()) && !isUnder(native, documentsPath()) && !isUnder(native, homePath()))
    native = rsViablePath(native);
  // isUnder looks at cleaned copies, so "/home/u/a/../b" passes it with the ".." still inside.
  // This loop refuses such a piece; it compares whole pieces, so a folder named "a..b" is
  // accepted.
  for (const QString& piece : native.split(QLatin1Char('/')))
    if (piece == QLatin1String(".."))
      throw InvalidArgumentException(QStringLiteral("The folder \"%1\" leaves the home folder").arg(folderPath));
  return PathFolderEndSlash(native);
}

// The common steps of StringToFile and TextToFile after the stamp.
bool writeByPath(const QString& text, QString fileName, QString folderPath, const QString& stamp,
                 const QString& extension, const char* method) {
  // Without a file name the folder text may itself be a full file path: with extension ".txt",
  // "Plots/run.txt" is anchored at home and split into its folder and its file name. A text
  // without that ending is dropped altogether, and the file becomes "SavedFile" on the Desktop.
  if (fileName.isEmpty()) {
    const QString p = rsViablePath(folderPath);
    if (p.endsWith(extension)) {
      folderPath = RtrnString::rsParentFolderPath(p);
      fileName = RtrnString::rsOnlyFileName(p);
    } else {
      folderPath = QStringLiteral("Desktop");
      fileName = QStringLiteral("SavedFile");
    }
  }
  const QString folder = resolveWriterFolder(folderPath);
  // The result is not read here: if the folder is still missing, the write below fails and throws.
  CreateAllFoldersInPath(folder);
  QString name = stamp + fileName;
  // rbHasExtension also answers false for a period it does not accept, after a message, so "v1.2"
  // goes on as "v1.2.txt". The stamp is already in front, so its characters are judged together
  // with the name.
  if (!rbHasExtension(name)) name += extension;
  name = RtrnString::rsCorrectFileName(name, 50);
  // Checked after the correction, since that has the last word on the name. An empty name or a dot
  // name would address a folder instead of a file.
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
    const QString msg = QStringLiteral("Somehow unable to create the ") + name + QStringLiteral(" file. Method: ") +
                        QString::fromLatin1(method);
    recordForDeveloper(msg);
    showMessage(msg);
    return false;
  }
  QString error;
  // Thrown, not returned, so that the public caller's own handler reports it: CatchAll::run for
  // StringToFile and PointArrayToFile, the catch block for TextToFile.
  if (!WriteTextWhole(folder + name, text, &error))
    throw IOException(QStringLiteral("Could not write the file \"%1\": %2").arg(name, error));
  return true;
}

// The flag decides only whether the last line is closed. Points (1,2) and (3,4) give
// "1<TAB>2<LF>3<TAB>4", plus a final line end when it is true. No points give an empty text either
// way.
QString pointLines(const std::vector<Point>& points, bool lineEndAfterLast) {
  QString out;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0 && !lineEndAfterLast) out += QLatin1Char('\n');
    out += numberText(points[i].x) + QLatin1Char('\t') + numberText(points[i].y);
    if (lineEndAfterLast) out += QLatin1Char('\n');
  }
  return out;
}

// A sub-folder name for the array dumps: never "." or "..".
QString subFolderName(QString s) {
  // Replacing the first character is enough: ".." becomes "_." and ".x" becomes "_x". An empty
  // name stays empty, which dumpTarget reads as no sub-folder.
  if (s.startsWith(QLatin1Char('.'))) s[0] = QLatin1Char('_');
  return s;
}

// Writes an array dump into target under firstName, or under stem + number
// when that is taken ("2".."9", then "010", "011", ...). Never replaces a file.
bool writeNumbered(const QString& target, const QString& firstName, const QString& stem, const QString& text,
                   QString* triedName) {
  // The counter runs one step ahead of the name being tried: the pass with n = 2 tries firstName
  // and then prepares stem + "2". With stem "run" the order is run.txt, run2.txt up to run9.txt,
  // then run010.txt. The target must already end in a slash, as names are simply appended to it.
  QString candidate = firstName;
  // The bound only stops a folder full of earlier dumps from holding the
  // program in a loop; no developer keeps a million dumps of one name.
  for (int n = 2; n <= 1000000; ++n) {
    *triedName = candidate;
    if (!QFileInfo::exists(target + candidate)) {
      QString error;
      // A failure has two meanings, told apart by looking again. If the name exists now, another
      // file took it in the meantime and the next number is tried; if it does not, the write
      // itself failed, and further numbers would not help.
      if (WriteTextNew(target + candidate, text, &error)) return true;
      if (!QFileInfo::exists(target + candidate))
        throw IOException(QStringLiteral("Could not write the file \"%1\": %2").arg(candidate, error));
    }
    // Three digits is a minimum width, not a limit, so 1000 is written in full.
    candidate = stem + (n < 10 ? QString::number(n) : QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))) +
                QStringLiteral(".txt");
  }
  return false;
}

QString dumpTarget(const QString& baseFolder, const QString& sub) {
  // Desktop is looked up through desktopPath, which throws when there is none. Other names go
  // through rfiSpecialFolder, which can return an empty text for a known name; the check below
  // stops that from becoming the root.
  const QString base = baseFolder.compare(QStringLiteral("Desktop"), Qt::CaseInsensitive) == 0
                           ? desktopPath()
                           : rfiSpecialFolder(baseFolder);
  if (base.isEmpty()) throw IOException(QStringLiteral("The system gives no such folder"));
  if (sub.isEmpty()) return PathFolderEndSlash(base);
  const QString folder = PathFolderEndSlash(base) + sub;
  CreateFolderIfNotExist(folder);
  return PathFolderEndSlash(folder);
}

}  // namespace

// ---------------------------------------------------------------- writer

bool WriteTextWhole(const QString& path, const QString& text, QString* error) {
  QSaveFile f(path);
  // Never fall back to writing the file in place: whole or not at all.
  f.setDirectWriteFallback(false);
  // Encoded before writing because write() counts bytes, not characters: one accented letter may
  // be two bytes in UTF-8, so text.size() would be the wrong number to compare with.
  const QByteArray bytes = text.toUtf8();
  // The order matters: commit() runs only after the file opened and every byte was accepted, and
  // it is the step that puts the new content in place of the old.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    // Read before cancelWriting, which sets an error of its own on an open file and would hide the
    // real reason.
    if (error) *error = f.errorString();
    f.cancelWriting();
    return false;
  }
  return true;
}

bool WriteTextNew(const QString& path, const QString& text, QString* error) {
  // This early look spares the work and gives a clear reason. It is not the guarantee, since a
  // file may still appear before the rename below.
  if (QFileInfo::exists(path)) {
    if (error) *error = QStringLiteral("The file exists already");
    return false;
  }
  const QFileInfo info(path);
  // The temporary file sits in the target's own folder so that the rename stays within one file
  // system. For "/d/run.txt" the template is "/d/.run.txt.XXXXXX": the leading period hides it on
  // Unix, and QTemporaryFile replaces the X's with a unique ending.
  QTemporaryFile tmp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  const QByteArray bytes = text.toUtf8();
  // flush() belongs to the test because write() may only fill a buffer, and a full disk would then
  // show up only here. On each early return the temporary file is still set to be removed, so
  // nothing is left behind.
  if (!tmp.open() || tmp.write(bytes) != bytes.size() || !tmp.flush()) {
    if (error) *error = tmp.errorString();
    return false;
  }
  // QTemporaryFile creates its file for the owner alone. The rights are widened before the rename,
  // so the file does not appear under its final name with the narrow ones.
  tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::ReadOther);
  // rename() refuses to replace an existing file, so a file that appeared
  // meanwhile is never overwritten.
  if (!tmp.rename(path)) {
    if (error) *error = tmp.errorString();
    return false;
  }
  // Needed after the rename because the object now refers to the finished file, and its destructor
  // would otherwise delete it.
  tmp.setAutoRemove(false);
  return true;
}

// ---------------------------------------------------------------- folders

QString rfiSpecialFolder(const QString& name) {
  // A known name returns whatever the system gives, which may be empty, so callers have to check.
  // Only the fallback for an unknown name goes through desktopPath, which throws instead.
  return CatchAll::run(where("rfiSpecialFolder"), QString(), [&]() -> QString {
    struct Entry {
      const char* name;
      QStandardPaths::StandardLocation where;
    } const table[] = {
        {"ApplicationData", QStandardPaths::GenericDataLocation},
        {"Desktop", QStandardPaths::DesktopLocation},
        {"Documents", QStandardPaths::DocumentsLocation},
        {"Movies", QStandardPaths::MoviesLocation},
        {"Music", QStandardPaths::MusicLocation},
        {"Pictures", QStandardPaths::PicturesLocation},
    };
    for (const Entry& e : table)
      if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
        return QStandardPaths::writableLocation(e.where);
    showMessage(QStringLiteral("rfiSpecialFolder passed an unacceptible SpecialFolder name: ") + name +
                QStringLiteral(". Desktop will be used."));
    return desktopPath();
  });
}

QString rsViablePath(const QString& path) {
  return CatchAll::run(where("rsViablePath"), QString(), [&] {
    QString p = path;
    // With "/home/u" as home, "a//.b:c" becomes "a/.b:c", then "a/_b:c", then "a/_b_c", and ends
    // as "/home/u/a/_b_c".
    p.replace(QStringLiteral("//"), QStringLiteral("/"));
    // This also disarms ".." after a slash, since "/.." becomes "/_.". Only a ".." at the very
    // start has no slash before it, and that is handled separately below.
    p.replace(QStringLiteral("/."), QStringLiteral("/_"));
    p.replace(QLatin1Char(':'), QLatin1Char('_'));
    if (p.compare(QStringLiteral("Desktop"), Qt::CaseInsensitive) == 0) return desktopPath();
    if (p.compare(QStringLiteral("Documents"), Qt::CaseInsensitive) == 0) return documentsPath();
    // A first name of ".." would climb out of the home folder once anchored.
    if (p == QLatin1String("..") || p.startsWith(QLatin1String("../"))) p[0] = QLatin1Char('_');
    if (!p.startsWith(QLatin1Char('/'))) p.prepend(QLatin1Char('/'));
    const QString home = homePath();
    // An absolute path elsewhere is not refused but moved below home: "/tmp/x" becomes
    // "/home/u/tmp/x". A path that already begins with home, in whatever letter case, is kept as
    // it stands.
    if (!p.startsWith(home, Qt::CaseInsensitive)) p.prepend(home);
    return p;
  });
}

QString PathFolderEndSlash(const QString& path) {
  return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool CreateAllFoldersInPath(const QString& path) {
  return CatchAll::run(where("CreateAllFoldersInPath"), false, [&] {
    const QString home = homePath();
    QString p = path;
    // Both "/a/b" and "a/b" are read as folders below home, so an absolute path elsewhere creates
    // its folders there and not at the root.
    if (!p.startsWith(home)) p = p.startsWith(QLatin1Char('/')) ? home + p : home + QLatin1Char('/') + p;
    // The walk starts at the home folder whatever its depth.
    const QStringList pieces = p.mid(home.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QDir current(home);
    for (const QString& piece : pieces) {
      // cd("..") would climb, so dot pieces end the walk. Folders made before that point remain.
      if (piece == QLatin1String(".") || piece == QLatin1String(".."))
        throw InvalidArgumentException(QStringLiteral("The folder path \"%1\" leaves the home folder").arg(path));
      // exists() is also true for a plain file of that name. Such a piece gets past this line and
      // is caught by cd() below, which reports that it is no folder.
      if (!current.exists(piece) && !current.mkdir(piece))
        throw IOException(QStringLiteral("Could not create the folder \"%1\"").arg(current.filePath(piece)));
      if (!current.cd(piece)) throw IOException(QStringLiteral("\"%1\" is no folder").arg(current.filePath(piece)));
    }
    return true;
  });
}

bool CreateFolderIfNotExist(const QString& folder) {
  return CatchAll::run(where("CreateFolderIfNotExist"), false, [&] {
    if (folder.isEmpty()) {
      const QString msg = QStringLiteral("Error: FileTools.CreateFolderIfNotExist passed a Nil folderItem");
      showMessage(msg);
      SysLog::write(msg);
      return false;
    }
    // Placed before the depth test, so a folder that already exists is accepted even directly
    // below the root.
    if (QFileInfo(folder).isDir()) return true;
    // The split of "/a/b" begins with an empty piece for the text before the first slash, and
    // mid(1) drops it, leaving "a" and "b". "/a" leaves one piece and is refused.
    const QStringList pieces = QDir::cleanPath(folder).split(QLatin1Char('/')).mid(1);
    if (pieces.size() < 2) {
      const QString msg = QStringLiteral(
          "Error: FileTools.CreateFolderIfNotExist - Expected the passed fiFolder to have at least two in its path");
      showMessage(msg);
      SysLog::write(msg);
      return false;
    }
    // mkpath would try to create the first level as well, so that one has to exist beforehand.
    if (!QDir(QStringLiteral("/") + pieces[0]).exists())
      throw IOException(QStringLiteral("Could not create the folder \"%1\"").arg(folder));
    if (!QDir().mkpath(folder)) throw IOException(QStringLiteral("Could not create the folder \"%1\"").arg(folder));
    return true;
  });
}

QString CreateFolderOnDesktop(const QString& name) {
  return CatchAll::run(where("CreateFolderOnDesktop"), QString(), [&] {
    // The name must be a single piece: a slash would reach into another folder, "." would mean the
    // Desktop itself and ".." its parent.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
      showMessage(QStringLiteral("Problem with FileTools CreateFolderOnDesktop"));
      return QString();
    }
    QDir desktop(desktopPath());
    // mkdir creates one level only, so a missing Desktop folder has to be made before the named
    // folder can be.
    if (!desktop.exists() && !QDir().mkpath(desktop.path()))
      throw IOException(QStringLiteral("Could not create the Desktop folder"));
    if (!desktop.exists(name) && !desktop.mkdir(name))
      throw IOException(QStringLiteral("Could not create the folder \"%1\"").arg(desktop.filePath(name)));
    return desktop.filePath(name);
  });
}

// Runs outside CatchAll::run, so the IOException from documentsPath reaches the caller when the
// system names no Documents folder. PriorVersionsFolder passes it on too, whereas SupportFolder
// returns an empty text in its own case.
QString DesignsFolder() { return documentsPath() + QStringLiteral("/QuendrelZ4_Designs"); }
QString PriorVersionsFolder() { return DesignsFolder() + QStringLiteral("/PriorVersions"); }
QString SupportFolder() {
  const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return root.isEmpty() ? QString() : QDir(root).filePath(QStringLiteral("org.quendrel.QuendrelZ4"));
}

// ---------------------------------------------------------------- names

bool IsAcceptableFileName(const QString& name) {
  return CatchAll::run(where("IsAcceptableFileName"), false, [&] {
    const QList<uint> cps = name.toUcs4();
    if (cps.isEmpty() || cps.size() > 255) return false;
    // Refusing a leading period also rules out "." and "..", and it is what rejects an empty name
    // that was given ".txt" by StringToFileInFolder.
    if (cps.front() == '.') return false;
    for (uint c : cps) {
      if (c < 32 || c > 126) return false;
      switch (c) {
        case ':': case '/': case '"': case '\'': case '(': case ')':
        case '[': case ']': case '`': case '{': case '}':
          return false;
        default:
          break;
      }
    }
    return true;
  });
}

bool rbHasExtension(const QString& name) {
  return CatchAll::run(where("rbHasExtension"), false, [&] {
    // Shows the reason and answers false, the same answer as for a name without a period, so the
    // writers that ask go on to append an extension.
    auto refuse = [&](const char* why) {
      showMessage(QStringLiteral("rbHasExtension passed a proposed file name, ") + name + QString::fromLatin1(why));
      return false;
    };
    const qsizetype n = charCount(name);
    if (n > 255) return refuse(", that is too long.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
      return refuse(", that is not appropriate.");
    const qsizetype periods = name.count(QLatin1Char('.'));
    if (periods == 0) return false;
    if (periods > 1) return refuse(", with too many periods.");
    // Counts what follows the only period: "a.txt" gives 3 and "a.jpeg" 4, both accepted, while
    // "a.c" gives 1 and "a.design" 6, each refused with its own message.
    const qsizetype after = charCount(name.mid(name.indexOf(QLatin1Char('.')) + 1));
    if (after < 2) return refuse(", with a period too close to the end.");
    if (after > 4) return refuse(", with a period having too many characters after it.");
    return true;
  });
}

QString rsSafeFileStem(const QString& name, int maxLength) {
  return CatchAll::run(where("rsSafeFileStem"), QStringLiteral("Unnamed"), [&] {
    QString s;
    for (uint c : name.toUcs4()) {
      // These are dropped without a substitute, so "a/b" becomes "ab". Code 127 has to go here, or
      // the next test would turn it into "_".
      if (c < 32 || c == 127 || c == '/' || c == '\\') continue;  // control characters and separators go
      if (c > 126) {
        s += QLatin1Char('_');
        continue;
      }
      switch (c) {
        case ':': case '"': case '\'': case '(': case ')': case '[': case ']': case '`': case '{': case '}':
        case '*': case '?': case '<': case '>': case '|':
          s += QLatin1Char('_');
          break;
        default:
          s += QChar(static_cast<char16_t>(c));
      }
    }
    while (s.contains(QLatin1String(".."))) s.replace(QLatin1String(".."), QLatin1String("."));
    // Blanks go first so that a period behind them is seen as leading. The loop below trims after
    // each period it removes, so ". .x" ends as "x". Before this, runs of periods were reduced
    // repeatedly because one pass over "..." still leaves "..".
    s = s.trimmed();
    while (s.startsWith(QLatin1Char('.'))) s = s.mid(1).trimmed();
    // The cut may leave a blank at the end, hence the second trim. left() returns the whole text
    // for a negative length, so the limit is raised to at least 1. "Unnamed" itself is not cut to
    // the limit.
    s = s.left(std::max(1, maxLength)).trimmed();
    return s.isEmpty() ? QStringLiteral("Unnamed") : s;
  });
}

// ---------------------------------------------------------------- writing text

bool StringToFileInFolder(const QString& text, const QString& fileName, const QString& parentFolder) {
  return CatchAll::run(where("StringToFileInFolder"), false, [&] {
    // Cut before the ending is added, so a name of 300 characters becomes 200 and then 204, still
    // within the 255 that IsAcceptableFileName allows. An ending lost to the cut is put back
    // below.
    QString name = fileName.left(200);
    if (parentFolder.isEmpty()) {
      showMessage(QStringLiteral("FileTools.StringToFileInFolder passed a Nil parentFolder"));
      return false;
    }
    if (!QFileInfo(parentFolder).isDir()) {
      showMessage(QStringLiteral("FileTools.StringToFileInFolder passed a parentFolder that does not exist"));
      return false;
    }
    // Letter case counts here, so "A.TXT" becomes "A.TXT.txt".
    if (!name.endsWith(QLatin1String(".txt")) && !name.endsWith(QLatin1String(".text"))) name += QStringLiteral(".txt");
    // Tests the finished name. It also keeps a slash out of filePath, which would lead away from
    // parentFolder.
    if (!IsAcceptableFileName(name)) {
      showMessage(QStringLiteral("FileTools.StringToFileInFolder passed a fileName that is unacceptable"));
      return false;
    }
    QString error;
    if (!WriteTextWhole(QDir(parentFolder).filePath(name), text, &error))
      throw IOException(QStringLiteral("Could not write the file \"%1\": %2").arg(name, error));
    return true;
  });
}

bool StringToFileItem(const QString& text, const QString& fileName, const QString& folder) {
  return CatchAll::run(where("StringToFileItem"), false, [&] {
    QString name = fileName;
    if (!rbHasExtension(name)) name += QStringLiteral(".txt");
    // An empty path would make QDir stand for the program's current directory, so the file would
    // land wherever that happens to be. The folder is not created here; a missing one makes the
    // write fail.
    if (folder.isEmpty()) throw NilObjectException(QStringLiteral("No folder was given"));
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) {
      const QString msg = QStringLiteral("Somehow unable to create the ") + name +
                          QStringLiteral(" file. Method: StringToFileItem");
      recordForDeveloper(msg);
      showMessage(msg);
      return false;
    }
    QString error;
    if (!WriteTextWhole(QDir(folder).filePath(name), text, &error))
      throw IOException(QStringLiteral("Could not write the file \"%1\": %2").arg(name, error));
    return true;
  });
}

bool ChooseLocation_SaveString(const QString& text, const QString& suggestedName, const QString& initialFolder) {
  return CatchAll::run(where("ChooseLocation_SaveString"), false, [&] {
    const QString suggested =
        RtrnString::ConventionalFileName(RtrnString::RemoveExtention(suggestedName), 250, true);
    // A remembered folder may have been deleted or moved since, so it is used only while it is
    // still a folder.
    const QString start =
        (!initialFolder.isEmpty() && QFileInfo(initialFolder).isDir()) ? initialFolder : documentsPath();
    QString path = DialogService::instance().saveFileName(QStringLiteral("Save"), start, suggested,
                                                          QStringLiteral("TextFileType (*.txt *.text)"));
    // Has to come before the ending is added, or a cancelled dialog would go on with the path
    // ".txt".
    if (path.isEmpty()) return false;
    // A design saved without ".txt" or ".text" could not be opened again.
    if (!path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".text"), Qt::CaseInsensitive)) {
      path += QStringLiteral(".txt");
      // The dialog asked about replacing the name as typed, not this one.
      if (QFileInfo::exists(path) &&
          !DialogService::instance().yesNo(
              QStringLiteral("A file named \"%1\" already exists. Replace it?").arg(QFileInfo(path).fileName()),
              QStringLiteral("Save")))
        return false;
    }
    QString error;
    if (!WriteTextWhole(path, text, &error))
      throw IOException(QStringLiteral("Could not write the file \"%1\": %2").arg(path, error));
    return true;
  });
}

bool StringToFile(const QString& text, const QString& fileName, const QString& folderPath, std::int64_t style,
                  const QString& extension) {
  return CatchAll::run(where("StringToFile"), false, [&] {
    // A style outside the range gives no stamp; it is not brought to the nearest valid one, as
    // DictionaryToFileItem does.
    const QString stamp = (style >= 1 && style <= 21) ? RtrnDateString::AlphaDateTime(style) : QString();
    return writeByPath(text, fileName, folderPath, stamp, extension, "StringToFile");
  });
}

bool PointArrayToFile(const std::vector<Point>& points, const QString& fileName, const QString& folderPath,
                      std::int64_t style, const QString& extension) {
  return CatchAll::run(where("PointArrayToFile"), false, [&] {
    const QString stamp = (style >= 1 && style <= 21) ? RtrnDateString::AlphaDateTime(style) : QString();
    return writeByPath(pointLines(points, true), fileName, folderPath, stamp, extension, "PointArrayToFile");
  });
}

bool TextToFile(const QString& text, const QString& fileName, const QString& folderPath, std::int64_t style) {
  try {
    // Styles 10 to 21 give a stamp in StringToFile but none here, so the two are not
    // interchangeable for those values.
    const QString stamp = (style >= 1 && style <= 9) ? RtrnDateString::AlphaDateTime(style) : QString();
    return writeByPath(text, fileName, folderPath, stamp, QStringLiteral(".txt"), "TextToFile");
  } catch (const std::exception& e) {
    // This writer reports in a message box of its own, never the report window.
    showMessage(QStringLiteral("Oops! \nMODULE: FileTools\nMETHOD: TextToFile\nTYPE: ") +
                RuntimeExceptionExtension::Type(e));
    SysLog::write(QStringLiteral("Exception - FileTools.TextToFile"));
    return false;
  }
}

// ---------------------------------------------------------------- dumps

bool ArrayIntegerFolderDesktop(const std::vector<std::int64_t>& values, const QString& name, const QString& baseFolder,
                               const QString& subFolder, std::int64_t style) {
  return CatchAll::run(where("ArrayIntegerFolderDesktop"), false, [&] {
    QString n = name.trimmed();
    if (n.isEmpty()) n = QStringLiteral("IntegerArray");
    n = n.left(40);
    QString base = baseFolder.trimmed();
    if (base.compare(QStringLiteral("Documents"), Qt::CaseInsensitive) != 0 &&
        base.compare(QStringLiteral("Favorites"), Qt::CaseInsensitive) != 0)
      base = QStringLiteral("Desktop");
    base = base.left(40);
    QString sub = subFolder.trimmed();
    if (sub.isEmpty()) sub = QStringLiteral("PelmExport");
    // The cut at 40 can end on a blank, so the text is trimmed again. subFolderName comes last so
    // that it judges the corrected name, the one the folder will really get.
    sub = subFolderName(RtrnString::CorrectFileName(sub.left(40).trimmed(), 60));
    // Values outside the range move to its nearest end: -3 becomes 0, meaning no stamp, and 40
    // becomes 15.
    const std::int64_t st = std::clamp<std::int64_t>(style, 0, 15);
    // The stem is kept without an ending because writeNumbered puts its number between the stem
    // and ".txt".
    const QString stem = RtrnString::CorrectFileName((st == 0 ? QString() : RtrnDateString::AlphaDateTime(st)) + n, 255);
    const QString first = RtrnString::CorrectFileName(stem + QStringLiteral(".txt"), 60);
    QString text;
    // Each value closes its own line, so an empty array gives an empty file, which is still
    // written.
    for (std::int64_t v : values) text += QString::number(v) + QLatin1Char('\n');
    const QString target = dumpTarget(base, sub);
    QString tried;
    if (writeNumbered(target, first, stem, text, &tried)) return true;
    const QString msg = QStringLiteral("ArrayIntegerFolderDesktop: Somehow unable to create the ") + tried +
                        QStringLiteral(" file");
    recordForDeveloper(msg);
    showMessage(msg);
    return false;
  });
}

bool ArrayDoubleFolderDesktop(const std::vector<double>& values, const QString& name, const QString& baseFolder,
                              const QString& subFolder, bool stamp, const QString& numberFormat) {
  return CatchAll::run(where("ArrayDoubleFolderDesktop"), false, [&] {
    const QString n = name.trimmed();
    // Unlike the integer dump, an empty sub-folder gets no default name here, and the file then
    // goes directly into the base folder.
    const QString sub = subFolderName(RtrnString::rsCorrectFileName(subFolder.trimmed(), 60));
    const QString stem =
        RtrnString::rsCorrectFileName((stamp ? RtrnDateString::AlphaDateTime(3) : QString()) + n, 255);
    const QString first = RtrnString::rsCorrectFileName(stem + QStringLiteral(".txt"), 60);
    // A format is read as "0" or "0.0…0": the count of zeros after the point
    // gives the decimals.
    const QString fmt = numberFormat.trimmed();
    const int point = fmt.indexOf(QLatin1Char('.'));
    // For "0.000" the period is at 1 and the size is 5, so 5 - 1 - 1 gives 3 decimals and 2.5 is
    // written "2.500". Only the number of characters after the first period counts; what they are
    // is not looked at. An empty format uses numberText instead.
    const int decimals = point < 0 ? 0 : static_cast<int>(fmt.size() - point - 1);
    QString text;
    for (double v : values)
      text += (fmt.isEmpty() ? numberText(v) : QString::number(v, 'f', decimals)) + QLatin1Char('\n');
    const QString target = dumpTarget(baseFolder, sub);
    QString tried;
    if (writeNumbered(target, first, stem, text, &tried)) return true;
    const QString msg = QStringLiteral("ArrayDoubleFolderDesktop: Somehow unable to create the ") + tried +
                        QStringLiteral(" file");
    recordForDeveloper(msg);
    showMessage(msg);
    return false;
  });
}

bool ArrayPointFolderDesktop(const std::vector<Point>& points, const QString& name, std::int64_t style,
                             const QString& baseFolder, const QString& subFolder, bool stamp) {
  return CatchAll::run(where("ArrayPointFolderDesktop"), false, [&] {
    const QString n = name.trimmed();
    const QString sub = subFolderName(RtrnString::rsCorrectFileName(subFolder.trimmed(), 60));
    // The style matters only when stamp is true, and it is passed on without being brought into a
    // range.
    const QString stem =
        RtrnString::rsCorrectFileName((stamp ? RtrnDateString::AlphaDateTime(style) : QString()) + n, 255);
    const QString first = RtrnString::rsCorrectFileName(stem + QStringLiteral(".txt"), 60);
    const QString target = dumpTarget(baseFolder, sub);
    QString tried;
    if (writeNumbered(target, first, stem, pointLines(points, false), &tried)) return true;
    // When no name is free, this dump only writes to the log, whereas the integer and double dumps
    // also show a message.
    SysLog::write(RtrnDateString::rsAlphaTime(12, false) +
                  QStringLiteral(" \u2022 FileTools.ArrayPointFolderDesktop: Somehow unable to create the ") + tried +
                  QStringLiteral(" file"));
    return false;
  });
}

bool DictionaryToFileItem(const std::vector<DumpEntry>& entries, const QString& name, const QString& folderPath,
                          std::int64_t style) {
  return CatchAll::run(where("DictionaryToFileItem"), false, [&] {
    // Every style but 0 gives a stamp: -1 is taken as 1 and 30 as 22.
    const QString stamp = style == 0 ? QString() : RtrnDateString::AlphaDateTime(std::clamp<std::int64_t>(style, 1, 22));
    QString folder = folderPath;
    QString n = name;
    if (n.isEmpty()) {
      // The same reading of a folder text as a full file path as in writeByPath, with ".txt" as
      // the fixed ending.
      const QString p = rsViablePath(folderPath);
      if (p.endsWith(QLatin1String(".txt"))) {
        folder = RtrnString::rsParentFolderPath(p);
        n = RtrnString::rsOnlyFileName(p);
      } else {
        folder = QStringLiteral("Desktop");
        n = QStringLiteral("SavedFile");
      }
    }
    const QString target = resolveWriterFolder(folder);
    CreateAllFoldersInPath(target);
    QString fileName = stamp + n;
    if (!rbHasExtension(fileName)) fileName += QStringLiteral(".txt");
    fileName = RtrnString::rsCorrectFileName(fileName, 100);

    QString text;
    for (const DumpEntry& e : entries) {
      // U+241F is the visible sign for a unit separator. Unlike a tab or an equals sign it is
      // unlikely to occur in a key, so a reader can split the line at its first occurrence.
      const QString head = e.key + QChar(0x241F);
      if (const auto* pts = std::get_if<std::vector<Point>>(&e.value)) {
        // Points start on the line after the key. An empty array still writes its key, followed by
        // a blank line.
        text += head + QLatin1Char('\n') + pointLines(*pts, false).trimmed() + QLatin1Char('\n');
        continue;
      }
      QString v;
      if (std::holds_alternative<std::monostate>(e.value)) continue;
      // A variant holds one alternative at a time, so just one of these four tests sets v; the
      // points and the skipped kind have already left the loop body.
      if (const auto* i = std::get_if<std::int64_t>(&e.value)) v = QString::number(*i);
      if (const auto* d = std::get_if<double>(&e.value)) v = numberText(*d);
      if (const auto* b = std::get_if<bool>(&e.value)) v = *b ? QStringLiteral("True") : QStringLiteral("False");
      if (const auto* s = std::get_if<QString>(&e.value)) v = *s;
      // The pair has to be replaced before the single characters, or "a<CR><LF>b" would get two
      // signs for one line end. Keeping each value on one line lets a line end mark the end of an
      // entry.
      v.replace(QStringLiteral("\r\n"), QString(QChar(0x2424)));
      v.replace(QLatin1Char('\n'), QChar(0x2424));
      v.replace(QLatin1Char('\r'), QChar(0x2424));
      text += head + v + QLatin1Char('\n');
    }
    // Removes the line end after the last entry, together with blanks at either end of the whole
    // text, including those that close the last value.
    text = text.trimmed();

    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
      const QString msg = QStringLiteral("Somehow unable to create the ") + n +
                          QStringLiteral(" file. Method: DictionaryToFileItem");
      recordForDeveloper(msg);
      showMessage(msg);
      return false;
    }
    QString error;
    // A failed write is reported here by a message and a plain false, where the other writers
    // throw an IOException.
    if (!WriteTextWhole(target + fileName, text, &error)) {
      showMessage(QStringLiteral("Problem: FileTools:DictionaryToFileItem Method IOException"));
      return false;
    }
    return true;
  });
}

}  // namespace FileTools
