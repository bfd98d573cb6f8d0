#pragma once
// The rules that make typed text an acceptable design name, applied while the
// designer types in a name dialog and to a name read from a design file
// before it may name any file.
//
// An accepted name has 1 to 21 characters, every one an ASCII letter, an ASCII
// digit or "_", begins with a capital letter, and is neither the unnamed
// design's name nor the practice design's; every comparison ignores letter
// case.
#include <QString>

namespace DesignNameRules {

// Most characters a design name keeps.
inline constexpr int kMaxNameLength = 21;

// What the name field shows after the rules have run over typed text:
//   trimmed, and everything but ASCII letters, digits and "_" dropped;
//   leading characters that are not letters dropped;
//   "NoNameYet" (any case) gives the empty text;
//   a text beginning with "Tutor", or equal to the practice design's name,
//   loses its first character, once;
//   a lowercase first letter made capital; cut to 21 characters.
// The empty text means no acceptable name is in the field.
QString Apply(const QString& typed);

// True when the rules leave the name exactly as it is (and it is not empty).
bool IsAcceptable(const QString& name);

// "NoNameYet", "ZozovIderi", "TutorX" and the empty text, letter case
// ignored: the names under which no design of its own is open.
bool IsReservedName(const QString& name);

}  // namespace DesignNameRules
