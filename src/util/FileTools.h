#pragma once
// Folders, file names and text files: where the program writes designs,
// snapshots and developer exports, and how.
//
// A folder is passed as its absolute path; an empty text stands for "no
// folder". Every file is written by WriteTextWhole (or WriteTextNew), whole or
// not at all, UTF-8 without a byte-order mark, and every writer returns
// whether the file was written, so that no caller records a failed write as
// done. Problems are shown to the user through DialogService, as each writer
// has always done; the result is for the caller's own bookkeeping.
#include <QString>
#include <cstdint>
#include <vector>

#include "util/Point.h"

namespace FileTools {

// ---- the one writer ----

// Writes text into path whole or not at all (temporary file + rename): on
// failure an existing file is left as it was. error gets the reason.
bool WriteTextWhole(const QString& path, const QString& text, QString* error = nullptr);
// As WriteTextWhole, but never replaces anything: false when path exists
// (even if it appears while writing).
bool WriteTextNew(const QString& path, const QString& text, QString* error = nullptr);

// ---- folders ----

// "ApplicationData", "Desktop", "Documents", "Movies", "Music", "Pictures"
// (letter case ignored) give that folder; any other name the Desktop, after
// a message.
QString rfiSpecialFolder(const QString& name);
// A path text made safe to write under the home folder: "//" -> "/", a name
// beginning with "." gets "_" for it after a "/", ":" -> "_"; "Desktop" and
// "Documents" alone name those folders; anything else is anchored at home.
// A ".." can never climb out of the home folder.
QString rsViablePath(const QString& path);
// The path with a closing "/" ("" gives "/").
QString PathFolderEndSlash(const QString& path);
// Creates every missing folder of a path read under the home folder; false
// when a folder could not be created or the path would leave home.
bool CreateAllFoldersInPath(const QString& path);
// Creates the folder and every missing folder above it; true when it exists
// afterwards. An empty folder, or one directly below the root, is refused
// with a message.
bool CreateFolderIfNotExist(const QString& folder);
// The named folder on the Desktop, created when missing; "" when it cannot be.
QString CreateFolderOnDesktop(const QString& name);

// The designs folder ("QuendrelZ4_Designs" in Documents) and its
// "PriorVersions" folder. Neither is created here.
QString DesignsFolder();
QString PriorVersionsFolder();
// The program's support folder under the user's application-data folder;
// "" when the platform has none. Not created here.
QString SupportFolder();

// ---- names ----

// True when name may be a file name: 1-255 printable ASCII characters, no
// leading ".", none of : / " ' ( ) [ ] ` { }. Shows nothing.
bool IsAcceptableFileName(const QString& name);
// True when name ends in an extension of 2-4 characters after its only
// period; a period that makes no extension is explained in a message.
bool rbHasExtension(const QString& name);
// A design name made fit to be part of a file name, so that it can never
// change where a file goes: separators, control characters and ".." are
// removed, a leading "." and blanks at either end dropped, and any other
// character a file name may not hold becomes "_". Cut to maxLength
// characters; "Unnamed" when nothing is left.
QString rsSafeFileStem(const QString& name, int maxLength = 150);

// ---- writing text ----

// Writes text into an existing folder as fileName (cut to 200 characters,
// ".txt" added unless it ends in ".txt" or ".text"), replacing a file of that
// name. Refuses, with a message, an empty or missing folder and a name that
// IsAcceptableFileName rejects.
bool StringToFileInFolder(const QString& text, const QString& fileName, const QString& parentFolder);
// The same with fewer checks (".txt" added when the name has no extension).
bool StringToFileItem(const QString& text, const QString& fileName, const QString& folder);
// Asks for a file in the save dialog (suggesting the name without its ending,
// in initialFolder or else Documents) and writes text into it; ".txt" is added
// to a name typed without ".txt" or ".text" so the design can be opened again.
// False when the user cancelled or the file was not written.
bool ChooseLocation_SaveString(const QString& text, const QString& suggestedName, const QString& initialFolder);

// Developer exports addressed by a folder text: "Desktop", "Documents",
// "Desktop/<folder>", "Documents/<folder>" or a path under the home folder.
// The file is the date-time stamp of the style (1-21; none otherwise)
// directly followed by fileName, the extension when it has none, with ":",
// "/" and blanks made "_" and the whole cut to 50 characters.
bool StringToFile(const QString& text, const QString& fileName, const QString& folderPath, std::int64_t style,
                  const QString& extension);
// Points as "x<TAB>y<LF>" lines, through StringToFile's rules.
bool PointArrayToFile(const std::vector<Point>& points, const QString& fileName, const QString& folderPath,
                      std::int64_t style, const QString& extension);
// The older twin of StringToFile: extension ".txt", stamps for styles 1-9.
bool TextToFile(const QString& text, const QString& fileName, const QString& folderPath, std::int64_t style);

// ---- developer array and dictionary dumps (never overwrite: a taken name
// gets a number) ----

bool ArrayIntegerFolderDesktop(const std::vector<std::int64_t>& values, const QString& name, const QString& baseFolder,
                               const QString& subFolder, std::int64_t style);
bool ArrayDoubleFolderDesktop(const std::vector<double>& values, const QString& name, const QString& baseFolder,
                              const QString& subFolder, bool stamp, const QString& numberFormat);
bool ArrayPointFolderDesktop(const std::vector<Point>& points, const QString& name, std::int64_t style,
                             const QString& baseFolder, const QString& subFolder, bool stamp);

}  // namespace FileTools

#include <variant>

namespace FileTools {

// One entry of a dictionary handed to DictionaryToFileItem. std::monostate
// stands for an array of anything but points, which the dump skips.
struct DumpEntry {
  QString key;
  std::variant<std::monostate, std::int64_t, double, bool, QString, std::vector<Point>> value;
};

// Writes "key␟value" lines (line ends inside a value as "␤"; a point array as
// "key␟" and one "x<TAB>y" line per point), trimmed, into the folder text's
// folder (StringToFile's rules) under the stamp (style 0 none, else clamped to
// 1-22) and the name, ".txt" added when it has no extension; replaces a file
// of that name.
bool DictionaryToFileItem(const std::vector<DumpEntry>& entries, const QString& name, const QString& folderPath,
                          std::int64_t style);

}  // namespace FileTools
