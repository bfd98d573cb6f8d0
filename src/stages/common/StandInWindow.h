#pragma once
// The window of a stage that is not built yet: its title, its size, the
// stage chooser and one line saying so.
#include "stages/common/StageWindowBase.h"

class StandInWindow : public StageWindowBase {
  Q_OBJECT

 public:
  StandInWindow(const QString& windowName, const QString& stageTitle, std::int64_t stage, bool fixedTitle = false,
                QWidget* parent = nullptr);
};
