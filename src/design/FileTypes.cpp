/*
 * Creates the shared FileType objects for the open and save dialogs and keeps them in two places:
 * the list of their set and one common registry. _InitFileTypes runs the set initialisers; each
 * type is built by make and handed to finish, which lists it and then calls toString to register
 * it. The filter and match methods work later from the Extensions text alone, through
 * extensionList.
 */
#include "design/FileTypes.h"

namespace {

// A static inside a function is built on first use, so the registry exists whichever file's
// statics are initialised first.
std::vector<FileTypePtr>& registry() {
  static std::vector<FileTypePtr> all;
  return all;
}

FileTypePtr make(const QString& name, const QString& extensions, const QString& macType, const QString& macCreator) {
  auto t = std::make_shared<FileType>();
  t->Name = name;
  t->Extensions = extensions;
  t->MacType = macType;
  t->MacCreator = macCreator;
  t->MIMEType = QString();
  t->Imported = true;
  return t;
}

// Appends a finished type to its set's list and registers it.
void finish(const FileTypePtr& t, std::vector<FileTypePtr>& setList) {
  // The type must be in its set's list before toString runs: toString finds the shared pointer to
  // register by searching those lists.
  setList.push_back(t);
  t->toString();
}

}  // namespace

QString FileType::toString() {
  if (!registered_) {
    // The flag is set before the search and whatever the search finds, so a type that is in no set
    // list on its first call is not searched for again.
    registered_ = true;
    // The registry keeps the shared object the set holds.
    for (const FileTypePtr& p : FileTypesCommon::pAllFileTypes)
      if (p.get() == this) registry().push_back(p);
    for (const FileTypePtr& p : FileTypeQuendrelZ4::pAllFileTypes)
      if (p.get() == this) registry().push_back(p);
    for (const FileTypePtr& p : FileTypeQuendrelM2::pAllFileTypes)
      if (p.get() == this) registry().push_back(p);
  }
  return Name;
}

QStringList FileType::extensionList() const {
  QStringList out;
  // "*.*; .txt; .text" gives "*", "txt", "text": the trim removes the blank after each ";",
  // without which the leading dot would not be seen.
  for (QString e : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    e = e.trimmed();
    if (e == QLatin1String("*.*") || e == QLatin1String("*")) {
      out << QStringLiteral("*");
      continue;
    }
    if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
    if (!e.isEmpty()) out << e;
  }
  return out;
}

QString FileType::DialogFilter() const {
  const QStringList exts = extensionList();
  if (exts.isEmpty() || exts.contains(QStringLiteral("*"))) return Name + QStringLiteral(" (*)");
  QStringList patterns;
  for (const QString& e : exts) patterns << QStringLiteral("*.") + e;
  return Name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

bool FileType::Matches(const QString& fileName) const {
  const QStringList exts = extensionList();
  if (exts.isEmpty() || exts.contains(QStringLiteral("*"))) return true;
  // The dot is put back before comparing, so "notes.TXT" matches "txt" but "mytxt" does not.
  for (const QString& e : exts)
    if (fileName.endsWith(QLatin1Char('.') + e, Qt::CaseInsensitive)) return true;
  return false;
}

const std::vector<FileTypePtr>& RegisteredFileTypes() { return registry(); }

namespace FileTypesCommon {
FileTypePtr pTextThing;
FileTypePtr pCommonImageExtensions;
FileTypePtr pAnyThing;
std::vector<FileTypePtr> pAllFileTypes;

void _Initialize() {
  pTextThing = make(QStringLiteral("text/plain"),
                    QStringLiteral(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt"),
                    QStringLiteral("TEXT"), QStringLiteral("????"));
  pTextThing->ConformsTo = QStringLiteral("public.content");
  pTextThing->UTI = QStringLiteral("public.text");
  finish(pTextThing, pAllFileTypes);

  pCommonImageExtensions =
      make(QStringLiteral("image"), QStringLiteral(".png;.jfif;.jpe;.jpeg;.jpg;.tif;.tiff;.gif"), QString(), QString());
  finish(pCommonImageExtensions, pAllFileTypes);

  // Empty extensions make this type match any file name and give the filter "Any File At All (*)".
  pAnyThing = make(QStringLiteral("Any File At All"), QString(), QString(), QString());
  finish(pAnyThing, pAllFileTypes);
}

FileTypePtr TextThing() { return pTextThing; }
FileTypePtr CommonImageExtensions() { return pCommonImageExtensions; }
FileTypePtr AnyThing() { return pAnyThing; }
}  // namespace FileTypesCommon

namespace FileTypeGroup1 {
void _Initialize() {}
}  // namespace FileTypeGroup1

namespace FileTypeQuendrelZ4 {
FileTypePtr pQuendrelZ4;
std::vector<FileTypePtr> pAllFileTypes;

void _Initialize() {
  pQuendrelZ4 = make(QStringLiteral("QuendrelZ4 Design"), QStringLiteral(".txt;.text"), QString(), QString());
  finish(pQuendrelZ4, pAllFileTypes);
}

FileTypePtr QuendrelZ4() { return pQuendrelZ4; }
}  // namespace FileTypeQuendrelZ4

namespace FileTypeQuendrelM2 {
FileTypePtr pQuendrelM2_Design;
std::vector<FileTypePtr> pAllFileTypes;

void _Initialize() {
  pQuendrelM2_Design = make(QStringLiteral("Quendrel M2"), QStringLiteral("*.*; .txt; .text"), QStringLiteral("????"),
                            QString());
  finish(pQuendrelM2_Design, pAllFileTypes);
}

FileTypePtr QuendrelM2_Design() { return pQuendrelM2_Design; }
}  // namespace FileTypeQuendrelM2

namespace FileTypes {
void _InitFileTypes() {
  static bool done = false;
  if (done) return;
  // A second run would replace the shared types with new objects and append duplicates to the
  // lists and the registry. The call order below is also the registration order.
  done = true;
  FileTypesCommon::_Initialize();
  FileTypeGroup1::_Initialize();
  FileTypeQuendrelZ4::_Initialize();
  FileTypeQuendrelM2::_Initialize();
}
}  // namespace FileTypes
