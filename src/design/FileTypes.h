#pragma once
// The file types the program declares at start-up, in four sets: common text,
// image and any-file types; an empty group; this edition's design files; and
// the earlier edition's design files. A type's name is the word an open or
// save dialog filters by; DialogFilter turns a type into the filter text the
// Qt file dialogs take.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class FileType {
 public:
  QString Name;
  QString Extensions;  // ";"-separated, each with its leading "." ("*.*" = any)
  QString MacType;
  QString MacCreator;
  QString MIMEType;
  QString UTI;
  QString ConformsTo;
  bool Imported = true;

  // The type's name. The first conversion registers the type (once).
  QString toString();
  bool isRegistered() const { return registered_; }

  // The extensions without dots or blanks ("txt", "text"); "*" for "*.*".
  QStringList extensionList() const;
  // "QuendrelZ4 Design (*.txt *.text)"; a type without extensions, or with
  // "*.*", matches every file ("(*)").
  QString DialogFilter() const;
  // Whether a file name matches the type's extensions (letter case ignored).
  bool Matches(const QString& fileName) const;

 private:
  bool registered_ = false;
};

using FileTypePtr = std::shared_ptr<FileType>;

// Every type registered so far, in registration order.
const std::vector<FileTypePtr>& RegisteredFileTypes();

namespace FileTypesCommon {
extern FileTypePtr pTextThing;
extern FileTypePtr pCommonImageExtensions;
extern FileTypePtr pAnyThing;
extern std::vector<FileTypePtr> pAllFileTypes;
void _Initialize();
FileTypePtr TextThing();
FileTypePtr CommonImageExtensions();
FileTypePtr AnyThing();
}  // namespace FileTypesCommon

namespace FileTypeGroup1 {
void _Initialize();  // the group declares no type
}  // namespace FileTypeGroup1

namespace FileTypeQuendrelZ4 {
extern FileTypePtr pQuendrelZ4;
extern std::vector<FileTypePtr> pAllFileTypes;
void _Initialize();
FileTypePtr QuendrelZ4();
}  // namespace FileTypeQuendrelZ4

namespace FileTypeQuendrelM2 {
extern FileTypePtr pQuendrelM2_Design;
extern std::vector<FileTypePtr> pAllFileTypes;
void _Initialize();
FileTypePtr QuendrelM2_Design();
}  // namespace FileTypeQuendrelM2

namespace FileTypes {
// Runs the four initialisers in their order, once per run; later calls do
// nothing.
void _InitFileTypes();
}  // namespace FileTypes
