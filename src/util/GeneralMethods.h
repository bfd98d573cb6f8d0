#pragma once
// Openers of the small modal message windows. Each goes through the installed
// DialogService (the real windows in the program, a script in tests) and
// returns when the window has closed.
#include <QString>
#include <cstdint>

namespace GeneralMethods {

// Read-only text under a title ("Show Some Text" window).
void ShowText(const QString& text, const QString& title);
// An explanation with the note icon and a Done button.
void ShowExplanation(const QString& text, const QString& title);
// A logical error of the program's own code, with the stop icon.
void ShowLogicError(const QString& text, const QString& title);
// A notice that closes itself after the given seconds; edge draws the
// countdown disk as an outline instead of a filled wedge. The seconds and the
// style travel through the application's dialog parameters, as the window
// reads them while it opens.
void ShowTimed(const QString& message, const QString& title, bool edge, std::int64_t seconds);

}  // namespace GeneralMethods
