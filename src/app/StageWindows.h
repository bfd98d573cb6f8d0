#pragma once
// Which window class each stage opens: one table, read by the window
// manager to create a stage's window and to know which stages have one.
#include <QWidget>
#include <cstdint>

namespace StageWindows {

// A new window of the stage, not yet shown; nullptr for a stage without one.
QWidget* Create(std::int64_t stage);

// Does the stage have a window?
bool HasWindow(std::int64_t stage);

// Is this the start window?
bool IsStartWindow(const QWidget* w);

}  // namespace StageWindows
