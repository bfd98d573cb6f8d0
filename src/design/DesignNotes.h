#pragma once
// The rules for the two free texts of a design: the designer's note and the
// designer's name, as the curve-of-areas stage stores them.
#include <QString>

namespace DesignNotes {

// Most characters the note field takes.
inline constexpr int kMaxNoteChars = 6000;
// Most characters a designer's name keeps.
inline constexpr int kMaxDesignerChars = 30;

// The note as it is stored: trimmed, every printable character kept (any
// script and symbol), control characters other than line feed dropped.
QString CleanNote(const QString& note);

// The designer's name as it is typed: ASCII letters, single blanks, hyphens
// and apostrophes (no two joiners together, no blank beside a joiner), the
// first character a letter and made capital, at most kMaxDesignerChars.
QString CleanDesignerName(const QString& name);

}  // namespace DesignNotes
