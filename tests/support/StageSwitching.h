#pragma once
// The ways a designer goes to another stage, as real input: a click on the
// menu title in the window's menu bar and then on the item, a shortcut
// pressed in the active window, or a click that opens the window's stage
// chooser and one on its row.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/MainMenuBar.h"
#include "support/WindowCheck.h"

namespace StageSwitching {

// Opens the menu holding the item id by a click on its title in the
// window's menu bar, then clicks the item.
inline void clickMenuItem(QWidget* window, const char* id) {
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* item = MainMenuBar::Item(bar, QString::fromLatin1(id));
  ASSERT_NE(item, nullptr) << id;
  QAction* title = nullptr;
  for (QAction* top : bar->actions())
    if (top->menu() && top->menu()->actions().contains(item)) title = top;
  ASSERT_NE(title, nullptr) << id;
  WindowCheck::clickAt(bar, bar->actionGeometry(title).center());
  QApplication::processEvents();
  QMenu* menu = title->menu();
  ASSERT_TRUE(menu->isVisible()) << id;
  ASSERT_TRUE(item->isEnabled()) << id;
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
}

// The shortcut, pressed in the active window.
inline void pressShortcut(QWidget* window, const char* keys) {
  window->activateWindow();
  QApplication::setActiveWindow(window);
  QTest::keySequence(window, QKeySequence(QString::fromLatin1(keys)));
}

// Opens the window's stage chooser by a click and clicks the row.
inline void chooseStage(QWidget* window, const char* row) {
  auto* chooser = window->findChild<QComboBox*>("puChoseWindow");
  ASSERT_NE(chooser, nullptr);
  const int index = chooser->findText(QString::fromLatin1(row));
  ASSERT_GT(index, 0) << row;
  WindowCheck::clickAtCentre(chooser);
  QAbstractItemView* list = chooser->view();
  ASSERT_TRUE(list->isVisible()) << row;
  // A release right after the opening click is taken as part of it.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QPoint at = list->visualRect(chooser->model()->index(index, 0)).center();
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace StageSwitching
