#include "design/DesignAdoption.h"

#include "design/DesignFile.h"
#include "design/DesignNameRules.h"
#include "design/DesignRanges.h"
#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "util/RuntimeException.h"

namespace DesignAdoption {

namespace {

AdoptOutcome refused(const QString& why) {
  AdoptOutcome out;
  out.refusal = why;
  return out;
}

// Ranges first, then the text: a value the text cannot hold refuses the
// design before anything of the open one is replaced. What the file itself
// got wrong (keys given twice, values out of range) goes into one note.
AdoptOutcome commit(KayakInfo& design, DesignDict dict, const QString& source, QStringList notes,
                    const RangeCheck& check, const QStringList& duplicateKeys = {}) {
  const QStringList changes = check ? check(dict) : DesignRanges::BringIntoRange(dict);
  QStringList fileNote;
  if (!duplicateKeys.isEmpty()) fileNote << DuplicateNote(source, duplicateKeys);
  if (!changes.isEmpty()) fileNote << RangeNote(source, changes);
  if (!fileNote.isEmpty()) notes << fileNote.join(QStringLiteral("\n\n"));
  QString text;
  try {
    text = DesignText::pretty(dict);
  } catch (const RuntimeException&) {
    return refused(kCorruptRefusal);
  }
  design.apDeckPts = KayakInfo::parseDeckPts(dict.text(QStringLiteral("DeckPts")));
  design.KD = std::move(dict);
  design.revertJSON = std::move(text);
  design.lastAutoSaveJSON.clear();
  AdoptOutcome out;
  out.adopted = true;
  out.notes = std::move(notes);
  return out;
}

AdoptOutcome adopt(KayakInfo& design, DesignDict dict, const QString& fileName, const QStringList& duplicateKeys,
                   const RangeCheck& check) {
  // The refusal names the value, so the designer can mend the file.
  const QString kinds = DesignFile::CheckValueKinds(dict);
  if (!kinds.isEmpty()) return refused(kCorruptRefusal + QLatin1Char(' ') + kinds);
  QStringList notes;
  const QString name = dict.text(QStringLiteral("Name"));
  if (!DesignNameRules::IsReservedName(name) && !DesignNameRules::IsAcceptable(name)) {
    const QString ruled = DesignNameRules::Apply(name);
    if (ruled.isEmpty()) return refused(kCorruptRefusal);
    dict.set(QStringLiteral("Name"), ruled);
    notes << QStringLiteral("The design's name \"%1\" is not an acceptable design name. It is opened as \"%2\".")
                 .arg(name, ruled);
  }
  DesignFile::SupplyHullControlPoints(dict);
  return commit(design, std::move(dict), QLatin1Char('"') + fileName + QLatin1Char('"'), std::move(notes), check,
                duplicateKeys);
}

}  // namespace

QString RangeNote(const QString& source, const QStringList& changes) {
  return QStringLiteral("Some values of %1 were outside the ranges the program allows and were brought into range:\n")
             .arg(source) +
         changes.join(QLatin1Char('\n'));
}

QString DuplicateNote(const QString& source, const QStringList& keys) {
  return QStringLiteral("Some values of %1 are given more than once; the last value given of each is used:\n").arg(source) +
         keys.join(QLatin1Char('\n'));
}

AdoptOutcome Adopt(KayakInfo& design, DesignText::ReadResult read, const QString& fileName, const RangeCheck& check) {
  return adopt(design, std::move(read.dict), fileName, read.duplicateKeys, check);
}

AdoptOutcome Adopt(KayakInfo& design, DesignDict dict, const QString& fileName, const RangeCheck& check) {
  return adopt(design, std::move(dict), fileName, {}, check);
}

AdoptOutcome AdoptRevertPoint(KayakInfo& design, const RangeCheck& check) {
  if (design.revertJSON.isEmpty()) return {};
  DesignText::ReadResult read = DesignText::read(design.revertJSON);
  if (!read.ok) return refused(QStringLiteral("The last saved state cannot be read: ") + read.error);
  const QString kinds = DesignFile::CheckValueKinds(read.dict);
  if (!kinds.isEmpty()) return refused(QStringLiteral("The last saved state cannot be read: ") + kinds);
  return commit(design, std::move(read.dict), QStringLiteral("the last saved state"), {}, check);
}

}  // namespace DesignAdoption
