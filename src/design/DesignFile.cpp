/*
 * Saves the open design as text and reads a design file back into a dictionary. Both saves make
 * the text once, write it, and hand that same text to RecordSaved, so the revert point matches
 * what was written. ReadDesignFile changes no design; its result has the form
 * DesignAdoption::Adopt takes. Adoption then uses CheckValueKinds and SupplyHullControlPoints on
 * the dictionary.
 */
#include "design/DesignFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "design/KayakInfo.h"
#include "util/CatchAll.h"
#include "util/FileTools.h"

namespace DesignFile {

namespace {
const QString kModule = QStringLiteral("DesignFile");
// A default-location file name keeps at most this much of the design's name.
constexpr int kMaxNameInFile = 200;
}  // namespace

void RecordSaved(KayakInfo& design, const QString& writtenText) {
  // The saved text also counts as the last snapshot; the time of that snapshot is not changed
  // here.
  design.lastAutoSaveJSON = writtenText;
  design.revertJSON = writtenText;
}

QString DefaultLocationPath(const QString& activeName) {
  // Stem and length limit must stay the same as in SaveToDefaultLocation, or this path names
  // another file than the one saved. The save passes a bare stem, so the extension rule below has
  // to agree with StringToFileInFolder.
  QString name = FileTools::rsSafeFileStem(activeName, kMaxNameInFile);
  if (!name.endsWith(QLatin1String(".txt")) && !name.endsWith(QLatin1String(".text"))) name += QStringLiteral(".txt");
  return QDir(FileTools::DesignsFolder()).filePath(name);
}

bool SaveToDefaultLocation(KayakInfo& design, const QString& activeName) {
  return CatchAll::run(Where::moduleMethod(kModule, QStringLiteral("SaveToDefaultLocation")), false, [&] {
    // Tested before the folder is made, so an unnamed design leaves no trace on disk.
    if (activeName == KayakInfo::kNoNameYet) return false;
    const QString folder = FileTools::DesignsFolder();
    if (!FileTools::CreateFolderIfNotExist(folder)) return false;
    const QString text = DesignText::pretty(design.KD);
    if (!FileTools::StringToFileInFolder(text, FileTools::rsSafeFileStem(activeName, kMaxNameInFile), folder))
      return false;
    // Recorded last: after a failed write the revert point must remain the earlier state.
    RecordSaved(design, text);
    return true;
  });
}

bool SaveWithDialog(KayakInfo& design, const QString& activeName) {
  return CatchAll::run(Where::moduleMethod(kModule, QStringLiteral("SaveWithDialog")), false, [&] {
    // Made before the dialog opens, so the file and the record both hold the design as it was at
    // that moment.
    const QString text = DesignText::pretty(design.KD);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!FileTools::ChooseLocation_SaveString(text, activeName + QStringLiteral(".txt"), documents)) return false;
    RecordSaved(design, text);
    return true;
  });
}

void SupplyHullControlPoints(DesignDict& kd) {
  // Walking the defaults rather than kd fixes the order of what is appended. A design lacking only
  // CP_HullBowX gets it at its end, behind the keys it already had.
  for (const auto& [key, value] : KayakInfo::defaults())
    if (key.startsWith(QLatin1String("CP_Hull")) && !kd.contains(key)) kd.set(key, value);
}

DesignText::ReadResult ReadDesignFile(const QString& path, ReadFailure* failure) {
  ReadFailure ignored = ReadFailure::None;
  // Binding to a local when no pointer is given lets every path below set the reason without a
  // null test.
  ReadFailure& why = failure ? *failure : ignored;
  why = ReadFailure::None;
  DesignText::ReadResult r;
  const QFileInfo info(path);
  // A folder is not a file either, so its path is reported as not found.
  if (!info.isFile()) {
    r.error = QStringLiteral("The file \"%1\" could not be found.").arg(info.fileName());
    why = ReadFailure::Missing;
    return r;
  }
  // The measured size turns away an oversized file before any of it is loaded.
  if (info.size() > DesignText::kMaxDesignBytes) {
    r.error = QStringLiteral("The file \"%1\" is too large to be a design.").arg(info.fileName());
    why = ReadFailure::TooLarge;
    return r;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    r.error = QStringLiteral("The file \"%1\" could not be read: %2").arg(info.fileName(), f.errorString());
    why = ReadFailure::Unreadable;
    return r;
  }
  // Read one byte more than allowed: a file that grew since it was measured
  // is still refused.
  const QByteArray bytes = f.read(DesignText::kMaxDesignBytes + 1);
  if (bytes.size() > DesignText::kMaxDesignBytes) {
    r.error = QStringLiteral("The file \"%1\" is too large to be a design.").arg(info.fileName());
    why = ReadFailure::TooLarge;
    return r;
  }
  // The conversion drops a byte-order mark; keep it, since a design text
  // begins with "{" and nothing else.
  QString text = QString::fromUtf8(bytes);
  // The second condition keeps the mark from being doubled should the conversion have left it in.
  if (bytes.startsWith("\xEF\xBB\xBF") && !text.startsWith(QChar(0xFEFF))) text.prepend(QChar(0xFEFF));
  // Looking at the beginning alone tells a file of another sort (NotDesign) from a design that
  // starts properly but cannot be parsed (Corrupt).
  if (!CM::IsJSON_Design(text.left(20))) {
    r.error = QStringLiteral("The file \"%1\" is not a design file.").arg(info.fileName());
    why = ReadFailure::NotDesign;
    return r;
  }
  r = DesignText::read(text);
  if (!r.ok) {
    // The file's name goes in front of the reader's own message, which says what was wrong.
    r.error = QStringLiteral("The file \"%1\" is corrupted. ").arg(info.fileName()) + r.error;
    why = ReadFailure::Corrupt;
  }
  return r;
}

QString CheckValueKinds(const DesignDict& kd) {
  static const QStringList textKeys = {QStringLiteral("Name"),    QStringLiteral("DesignNote"),
                                       QStringLiteral("Designer"), QStringLiteral("Created"),
                                       QStringLiteral("DeckPts"), QStringLiteral("SeamTiltPts")};
  // Needs its own test because the loop sees only keys that are present; other missing keys pass.
  if (!kd.contains(QStringLiteral("Name"))) return QStringLiteral("The design has no name.");
  for (const auto& [key, value] : kd) {
    // Keys without a default are unknown to the program and may hold either kind. The first misfit
    // ends the check, so the message names one value.
    if (!KayakInfo::defaults().contains(key)) continue;
    const bool wantText = textKeys.contains(key);
    if (wantText && !value.isText())
      return QStringLiteral("The design value \"%1\" should be a text but is a number.").arg(key);
    if (!wantText && !value.isNumber())
      return QStringLiteral("The design value \"%1\" should be a number but is a text.").arg(key);
  }
  return QString();
}

}  // namespace DesignFile
