#pragma once
// Writing and reading design files: the core of the start window's Save,
// Save to Default Location and Open. A save is recorded (revert point and
// last-snapshot text) only after the file was written whole.
#include <QString>

#include "design/DesignText.h"

class KayakInfo;

namespace DesignFile {

// Makes the written text the design's revert point and last-snapshot text.
void RecordSaved(KayakInfo& design, const QString& writtenText);

// Writes the design into the designs folder (created when missing) as its
// name (made safe for a file name, at most 200 characters) + ".txt",
// replacing an earlier file of that name. "NoNameYet" is not saved. True, and
// recorded, only when the file was written.
bool SaveToDefaultLocation(KayakInfo& design, const QString& activeName);

// Asks for a place in the save dialog (starting in Documents, suggesting the
// design's name) and writes the design there. True, and recorded, only when
// the file was written; false when cancelled or failed.
bool SaveWithDialog(KayakInfo& design, const QString& activeName);

// The file where SaveToDefaultLocation would write the named design.
QString DefaultLocationPath(const QString& activeName);

// Appends, in their fixed order and with their defaults, those of the eight
// hull control points ("CP_HullBowX" .. "CP_HullSternY") that an opened
// design lacks; present ones keep their place and value.
void SupplyHullControlPoints(DesignDict& kd);

// Why a design file was refused.
enum class ReadFailure { None, Missing, Unreadable, TooLarge, NotDesign, Corrupt };

// Reads a design file: refused, with a message for the user, when it cannot
// be read, is larger than a design can be, does not begin like a design text
// (its first 20 characters), or is not a flat JSON object of numbers and
// texts. Nothing of an open design is touched here. failure, when given,
// tells which of these it was.
DesignText::ReadResult ReadDesignFile(const QString& path, ReadFailure* failure = nullptr);

// Checks the kinds of the members the program knows: the six text members
// ("Name", "DesignNote", "Designer", "Created", "DeckPts", "SeamTiltPts")
// must be texts and every other known member a number (an integer or a
// double, either); members the program does not know may be anything. ""
// when every kind fits, else what is wrong, for the user.
QString CheckValueKinds(const DesignDict& kd);

}  // namespace DesignFile
