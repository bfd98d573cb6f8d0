/*
 * Stacks a stretching note over a right-aligned stage chooser, leaving title, menus and closing to
 * StageWindowBase.
 */
#include "stages/common/StandInWindow.h"

#include <QLabel>
#include <QVBoxLayout>


StandInWindow::StandInWindow(const QString& windowName, const QString& stageTitle, std::int64_t stage,
                             bool fixedTitle, QWidget* parent)
    : StageWindowBase(windowName, stageTitle, stage, fixedTitle, parent) {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* note = new QLabel(QStringLiteral("The %1 stage is not built yet.").arg(stageTitle), central);
  note->setObjectName(QStringLiteral("labNotBuilt"));
  note->setAlignment(Qt::AlignCenter);
  layout->addWidget(note, 1);
  // Stages such as ThreeD have no chooser row and give an empty text here; their title then names
  // the first row.
  const QString row = StageRowText(stage);
  layout->addWidget(MakeStageChooser(row.isEmpty() ? stageTitle : row, OtherStageRows(stage), central), 0,
                    Qt::AlignRight);
  setCentralWidget(central);
  resize(1280, 768);
}
