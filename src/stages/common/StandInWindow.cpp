#include "stages/common/StandInWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/WindowManager.h"

StandInWindow::StandInWindow(const QString& windowName, const QString& stageTitle, std::int64_t stage,
                             bool fixedTitle, QWidget* parent)
    : StageWindowBase(windowName, stageTitle, stage, fixedTitle, parent) {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* note = new QLabel(QStringLiteral("The %1 stage is not built yet.").arg(stageTitle), central);
  note->setObjectName(QStringLiteral("labNotBuilt"));
  note->setAlignment(Qt::AlignCenter);
  layout->addWidget(note, 1);
  std::vector<std::pair<QString, std::int64_t>> rows;
  const std::pair<const char*, std::int64_t> all[] = {
      {"EnterExit", WindowManager::EnterExit}, {"CurveArea", WindowManager::CurveArea},
      {"Profile", WindowManager::DeckHullProfile}, {"Seamline", WindowManager::Seamline},
      {"Waterline", WindowManager::Waterline}, {"CrossX", WindowManager::CrossX},
      {"Angle", WindowManager::Angle}};
  QString own = stageTitle;
  for (const auto& [text, s] : all) {
    if (s == stage)
      own = QString::fromLatin1(text);
    else
      rows.emplace_back(QString::fromLatin1(text), s);
  }
  layout->addWidget(MakeStageChooser(own, rows, central), 0, Qt::AlignRight);
  setCentralWidget(central);
  resize(1280, 768);
}
