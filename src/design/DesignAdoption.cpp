/*
 * Turns a dictionary of design values into the open design, or refuses it and leaves the open
 * design alone. Both Adopt overloads run adopt, which checks the kinds, mends the name, supplies
 * hull points and ends in commit; AdoptRevertPoint checks the kinds and goes straight to commit.
 * Work is done on a dictionary passed by value, and commit writes to the KayakInfo only when
 * nothing is left that can refuse. The notes for the user are worded from kSaid, which pairs each
 * listed combination of reasons with its sentences.
 */
#include "design/DesignAdoption.h"

#include <algorithm>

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
  // An empty std::function tests false, so a caller that passes no check gets the range table's
  // own. Either one changes dict in place, so the text below is made from the corrected values.
  const DesignRanges::Checked changes = check ? check(dict) : DesignRanges::Check(dict);
  QStringList fileNote;
  if (!duplicateKeys.isEmpty()) fileNote << DuplicateNote(source, duplicateKeys);
  if (!changes.empty()) fileNote << RangeNote(source, changes);
  // Duplicates and range changes are joined by a blank line into a single entry, so notes holds at
  // most two: one on the name, one on the file.
  if (!fileNote.isEmpty()) notes << fileNote.join(QStringLiteral("\n\n"));
  QString text;
  try {
    // Has to run before the first write to design: a throw from here must leave the open design
    // untouched.
    text = DesignText::pretty(dict);
  } catch (const RuntimeException&) {
    return refused(kCorruptRefusal);
  }
  // Read before dict is moved away in the next step. text throws for a missing key, so a file
  // without DeckPts depends on the check having supplied it by now.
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
  // Comes first because the Name read below throws when the key is missing; the kind check has
  // already refused such a design.
  if (!kinds.isEmpty()) return refused(kCorruptRefusal + QLatin1Char(' ') + kinds);
  QStringList notes;
  const QString name = dict.text(QStringLiteral("Name"));
  // Reserved names pass as they are, since the rules would refuse or alter them: "NoNameYet" would
  // come back empty and "TutorX" as "UtorX". Other names are mended, so "my kayak#2" becomes
  // "Mykayak2", while "2024" has no letter to begin with and is refused.
  if (!DesignNameRules::IsReservedName(name) && !DesignNameRules::IsAcceptable(name)) {
    const QString ruled = DesignNameRules::Apply(name);
    if (ruled.isEmpty()) return refused(kCorruptRefusal);
    dict.set(QStringLiteral("Name"), ruled);
    // The two-argument arg fills both markers in one pass, so a "%2" inside the file's own name is
    // not taken for a marker.
    notes << QStringLiteral("The design's name \"%1\" is not an acceptable design name. It is opened as \"%2\".")
                 .arg(name, ruled);
  }
  // Done ahead of commit so that the supplied points go through the range check with the rest.
  DesignFile::SupplyHullControlPoints(dict);
  return commit(design, std::move(dict), QLatin1Char('"') + fileName + QLatin1Char('"'), std::move(notes), check,
                duplicateKeys);
}

}  // namespace

namespace {

// What was done to a group of values: the note's header where every value
// shares it (%1 the source), the group's heading where there are several
// (%2 in either: what the deck's rule keeps).
struct Said {
  // One reason or several joined with |, compared as a whole by saidOf.
  unsigned why;
  const char* header;
  const char* heading;
};
// A new combination of reasons needs a row of its own here; one without a row, such as IntoRange
// with PlainForm, gets the general wording of kChanged.
constexpr Said kSaid[] = {
    {DesignRanges::IntoRange,
     "Some values of %1 were outside the ranges the program allows and were brought into range:",
     "Outside the ranges the program allows, brought into range:"},
    {DesignRanges::PlainForm,
     "Some values of %1 were written in another form and are now written in the plain form:",
     "Written in another form, now in the plain form:"},
    {DesignRanges::Supplied,
     "Some values were missing from %1 and were given their defaults:", "Missing, given their defaults:"},
    {DesignRanges::ToDeckRule,
     "The deck points of %1 were brought to the deck's rule (%2):", "Brought to the deck's rule (%2):"},
    {DesignRanges::IntoRange | DesignRanges::ToDeckRule,
     "The deck points of %1 were outside the ranges the program allows and were brought into range and to "
     "the deck's rule:",
     "Outside the ranges the program allows, brought into range and to the deck's rule:"},
    {DesignRanges::PlainForm | DesignRanges::ToDeckRule,
     "The deck points of %1 were written in another form and were written in the plain form and brought to "
     "the deck's rule:",
     "Written in another form, now in the plain form and brought to the deck's rule:"},
    {DesignRanges::Supplied | DesignRanges::ToDeckRule,
     "The deck points were missing from %1 and were given the default deck, brought to the deck's rule:",
     "Missing, given the default deck brought to the deck's rule:"},
};
constexpr Said kChanged{0, "Some values of %1 were changed:", "Changed:"};

const Said& saidOf(unsigned why) {
  for (const Said& s : kSaid)
    if (s.why == why) return s;
  return kChanged;
}

QString filled(const char* text, const QString& source = QString()) {
  // "%2" is filled before the source goes in, so a file name containing "%2" stays as it is.
  // Headings carry no "%1" and are asked for without a source, which skips arg.
  QString out = QString::fromUtf8(text).replace(
      QLatin1String("%2"),
      QLatin1String("spaced, thinned, 6 mm over the seam, evened out, the deck line clear of the seam"));
  return source.isNull() ? out : out.arg(source);
}

}  // namespace

QString RangeNote(const QString& source, const DesignRanges::Checked& changes) {
  // The groups in the order their first value was checked.
  std::vector<unsigned> groups;
  for (const DesignRanges::Changed& c : changes.values)
    if (std::find(groups.begin(), groups.end(), c.why) == groups.end()) groups.push_back(c.why);
  // With one shared reason the header says it all and the lines follow without headings.
  if (groups.size() <= 1)
    return filled(saidOf(groups.empty() ? unsigned(DesignRanges::IntoRange) : groups.front()).header,
                  source) +
           QLatin1Char('\n') + changes.lines().join(QLatin1Char('\n'));
  QStringList out{
      QStringLiteral("Some values of %1 were changed so that every stage can use the design:").arg(source)};
  // Reasons met in the order A, B, A give two groups: both A values under the first heading in
  // their checked order, then B.
  for (unsigned why : groups) {
    out << filled(saidOf(why).heading);
    for (const DesignRanges::Changed& c : changes.values)
      if (c.why == why) out << c.lines;
  }
  return out.join(QLatin1Char('\n'));
}

QString DuplicateNote(const QString& source, const QStringList& keys) {
  // The keys are added after arg has run, so a "%1" within a key is left alone.
  return QStringLiteral("Some values of %1 are given more than once; the last value given of each is used:\n").arg(source) +
         keys.join(QLatin1Char('\n'));
}

// read.ok is not looked at here, so the caller passes only a read that succeeded.
AdoptOutcome Adopt(KayakInfo& design, DesignText::ReadResult read, const QString& fileName, const RangeCheck& check) {
  return adopt(design, std::move(read.dict), fileName, read.duplicateKeys, check);
}

AdoptOutcome Adopt(KayakInfo& design, DesignDict dict, const QString& fileName, const RangeCheck& check) {
  return adopt(design, std::move(dict), fileName, {}, check);
}

AdoptOutcome AdoptRevertPoint(KayakInfo& design, const RangeCheck& check) {
  if (design.revertJSON.isEmpty()) return {};
  // Parsed into a dictionary of its own, because commit replaces revertJSON with the text of the
  // checked values.
  DesignText::ReadResult read = DesignText::read(design.revertJSON);
  if (!read.ok) return refused(QStringLiteral("The last saved state cannot be read: ") + read.error);
  const QString kinds = DesignFile::CheckValueKinds(read.dict);
  if (!kinds.isEmpty()) return refused(QStringLiteral("The last saved state cannot be read: ") + kinds);
  return commit(design, std::move(read.dict), QStringLiteral("the last saved state"), {}, check);
}

}  // namespace DesignAdoption
