#pragma once
// Which window class each stage opens.
#include <QWidget>
#include <cstdint>

namespace StageWindows {

// A new window of the stage, not yet shown; nullptr for a stage without one.
QWidget* Create(std::int64_t stage);

// Is this the start window?
bool IsStartWindow(const QWidget* w);

}  // namespace StageWindows
