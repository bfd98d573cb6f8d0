#pragma once
// The application's menu bar: File, Edit, Design, Visualize, Analyse, Help.
// Every window has its own QMenuBar built from the one table; each action's
// objectName is the item's identifier, by which windows bind their handlers.
// An item no handler is bound to stays disabled (automatic enabling).
#include <QAction>
#include <QMenuBar>
#include <QString>
#include <functional>

namespace MainMenuBar {

struct ItemSpec {
  const char* id;
  const char* menu;  // identifier of the menu it belongs to; nullptr for a menu
  const char* caption;
  const char* shortcut;  // "" for none
  bool visible;
  bool autoEnabled;
};

// The menus and items from left to right and top to bottom.
const std::vector<ItemSpec>& Items();

// Builds every menu and item into bar. The About item is bound to the
// application's About command.
void Populate(QMenuBar* bar);

// The action with that identifier in bar, or nullptr.
QAction* Item(QMenuBar* bar, const QString& id);

// Binds a handler to an item, replacing any earlier one, and enables it. A
// handler answers whether it handled the command.
void Bind(QMenuBar* bar, const QString& id, std::function<bool()> handler);

// Sets the handler that the About item runs in every window.
void SetAboutHandler(std::function<bool()> handler);

}  // namespace MainMenuBar
