#pragma once
// The message centre: named flags and texts through which windows hand each
// other small results and instructions. One dictionary for the whole run,
// created by InitializeMCD at start-up and never replaced.
//
// Keys in use: "RenameInstruct" (text), "RenamePushed", "ProvideNameCancel",
// "IgnoreResize" and "WindowSizeChanged" (flags). Keys match exactly.
#include <QString>

namespace MsgCtr {

// Creates the dictionary when it does not exist; otherwise keeps every entry.
void InitializeMCD();
// Stores a flag or a text under a key, replacing whatever the key held.
void SetTrueFalse(const QString& key, bool value);
void SetString(const QString& key, const QString& value);
// Reads never add a key: a missing key reads false or the empty text. A flag
// read as text gives "True"/"False"; a text read as a flag is true only when
// it reads "True" (no caller mixes the two).
bool GetTrueFalse(const QString& key);
QString GetString(const QString& key);
// Removes the key when present; an absent key changes nothing.
void DeleteSpecificKey(const QString& key);

// Whether the key is present (for callers that test before reading).
bool HasKey(const QString& key);

// Drops the dictionary as if the program had just started (tests only).
void ResetForTests();

}  // namespace MsgCtr
