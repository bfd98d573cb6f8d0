/*
 * Turns one static table into a separate menu bar for each window and finds items again by object
 * name. Populate creates the menus and leaves the ordinary items disabled; Bind then looks an item
 * up through Item, connects a handler and enables it. A bar must therefore be populated before
 * anything is bound to it, since binding an unknown id does nothing. The About handler is the
 * exception: it is held once for all bars and may be set before or after they are built.
 */
#include "app/MainMenuBar.h"

#include <QMenu>

namespace MainMenuBar {
namespace {

// A function-local static is built on first use, so the handler can be set at any point of
// start-up.
std::function<bool()>& aboutHandler() {
  static std::function<bool()> handler;
  return handler;
}

}  // namespace

// On Linux there is no application menu: Quit stays in the File menu with
// Ctrl+Q, and About in a visible Help menu, where users look for them.
const std::vector<ItemSpec>& Items() {
  // A menu's row must stand before the rows of its items, because Populate looks the menu up in
  // the bar as it reaches each item. A caption of "-" makes a separator.
  static const std::vector<ItemSpec> items = {
      {"FileMenu", nullptr, "&File", "", true, true},
      {"FileNew", "FileMenu", "New…", "Ctrl+N", true, true},
      {"FileSave", "FileMenu", "Save…", "Ctrl+S", true, true},
      {"FileOpen", "FileMenu", "Open…", "Ctrl+O", true, true},
      {"FileQuit", "FileMenu", "&Quit", "Ctrl+Q", true, true},
      {"EditMenu", nullptr, "&Edit", "", true, true},
      {"EditUndo", "EditMenu", "&Undo", "Ctrl+Z", true, true},
      {"EditSeparator1", "EditMenu", "-", "", true, true},
      {"EditCut", "EditMenu", "Cu&t", "Ctrl+X", true, true},
      {"EditCopy", "EditMenu", "&Copy", "Ctrl+C", true, true},
      {"EditPaste", "EditMenu", "&Paste", "Ctrl+V", true, true},
      {"EditClear", "EditMenu", "&Delete", "", true, true},
      {"EditSeparator2", "EditMenu", "-", "", true, true},
      {"EditSelectAll", "EditMenu", "Select &All", "Ctrl+A", true, true},
      {"DesignMenu", nullptr, "Design", "", true, true},
      {"DesignWelcome", "DesignMenu", "EnterExit", "Ctrl+0", true, true},
      {"DesignCurveAreas", "DesignMenu", "Curve of Areas", "Ctrl+1", true, true},
      {"DesignProfile", "DesignMenu", "Profile", "Ctrl+2", true, true},
      {"DesignSeamline", "DesignMenu", "Seamline", "Ctrl+3", true, true},
      {"DesignWaterline", "DesignMenu", "Waterline", "Ctrl+4", true, true},
      {"DesignCrossSection", "DesignMenu", "Cross-Section", "Ctrl+5", true, true},
      {"DesignAngle", "DesignMenu", "Angle", "Ctrl+6", true, true},
      {"UntitledSeparator", "DesignMenu", "-", "", true, true},
      {"DesignPrior", "DesignMenu", "Prior", "Ctrl+P", true, true},
      {"VisualizeMenu", nullptr, "Visualize", "", true, true},
      {"Visualize3D", "VisualizeMenu", "3D", "", true, true},
      {"VisualizeSlice", "VisualizeMenu", "Slice", "", true, true},
      {"SampleSampleTwo", "VisualizeMenu", "Sample Two", "", false, false},
      {"AnalyseMenu", nullptr, "Analyse", "", true, true},
      {"HelpMenu", nullptr, "&Help", "", true, true},
      {"miAbout", "HelpMenu", "About QuendrelZ4", "", true, true},
  };
  return items;
}

void Populate(QMenuBar* bar) {
  for (const ItemSpec& spec : Items()) {
    const QString id = QString::fromLatin1(spec.id);
    if (!spec.menu) {
      QMenu* menu = bar->addMenu(QString::fromUtf8(spec.caption));
      menu->setObjectName(id);
      // The menu and its action share the id: items find their parent as a QMenu, while Item finds
      // the same entry as a QAction.
      menu->menuAction()->setObjectName(id);
      menu->menuAction()->setVisible(spec.visible);
      continue;
    }
    QMenu* menu = bar->findChild<QMenu*>(QString::fromLatin1(spec.menu));
    // An item whose menu is not in the bar yet is left out silently.
    if (!menu) continue;
    QAction* action = nullptr;
    if (QString::fromUtf8(spec.caption) == QLatin1String("-")) {
      action = menu->addSeparator();
    } else {
      action = menu->addAction(QString::fromUtf8(spec.caption));
      if (*spec.shortcut) {
        action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
        // The shortcut works in the window that owns the bar, menus closed.
        action->setShortcutContext(Qt::WindowShortcut);
      }
      // Nothing is bound yet: automatic enabling leaves the item disabled.
      action->setEnabled(false);
    }
    action->setObjectName(id);
    action->setVisible(spec.visible);
  }
  if (QAction* about = Item(bar, QStringLiteral("miAbout"))) {
    about->setEnabled(true);
    // The handler is looked up at the click, not when the bar is built, so SetAboutHandler also
    // reaches bars that already exist. With none set, the click does nothing.
    QObject::connect(about, &QAction::triggered, about, [] {
      if (aboutHandler()) aboutHandler()();
    });
  }
}

QAction* Item(QMenuBar* bar, const QString& id) {
  if (!bar) return nullptr;
  // The search goes through the whole object tree, which is needed because the actions belong to
  // the menus and not directly to the bar.
  const auto actions = bar->findChildren<QAction*>(id);
  return actions.isEmpty() ? nullptr : actions.first();
}

void Bind(QMenuBar* bar, const QString& id, std::function<bool()> handler) {
  QAction* action = Item(bar, id);
  if (!action) return;
  // A later binding replaces an earlier one.
  QObject::disconnect(action, &QAction::triggered, action, nullptr);
  action->setEnabled(true);
  // The action is its own receiver, which is how the disconnect above finds the earlier binding
  // and spares other receivers. The handler's answer is dropped here, and it is called without a
  // test for empty, so callers must pass a callable one.
  QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] { handler(); });
}

void SetAboutHandler(std::function<bool()> handler) { aboutHandler() = std::move(handler); }

}  // namespace MainMenuBar
