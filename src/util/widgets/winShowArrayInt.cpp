/*
 * Lists the application's integer table in a modal window. The constructor fills the list and then
 * the title and information line, both read from AppGlobals, so the table and the texts must be
 * set before ShowIntList is called. The numbers are copied into text cells, so a later change to
 * the table does not reach an open window.
 */
#include "util/widgets/winShowArrayInt.h"

#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"

namespace {
const QString kWin = QStringLiteral("winShowArrayInt");
}

winShowArrayInt::winShowArrayInt()
    : ArrayViewerBase(kWin, QStringLiteral("Show Array Int"), QSize(2000, 1000),
                      Look{QString(), false, QRect(80, 210, 200, 30)}) {
  lbArray_Opening();
  Event_Opening();
}

void winShowArrayInt::lbArray_Opening() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("lbArray"), QStringLiteral("Opening")), [&] {
    const auto& table = AppGlobals::instance().aiGlobalMultiDim;
    // Two value columns at least, so that an empty table still shows its
    // three headed columns.
    std::size_t valueColumns = 2;
    // The longest row sets the width. Rows of 3 and 1 numbers give three value columns, and the
    // short row ends in two empty cells.
    for (const auto& row : table) valueColumns = std::max(valueColumns, row.size());
    QTreeWidget* list = lbArray();
    list->setColumnCount(int(valueColumns) + 1);
    list->setHeaderLabels({QStringLiteral("Index"), QStringLiteral("Array1"), QStringLiteral("Array2")});
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(table.size()));
    QStringList cells;
    for (std::size_t r = 0; r < table.size(); ++r) {
      cells.clear();
      cells << QString::number(qulonglong(r));
      for (std::size_t k = 0; k < valueColumns; ++k)
        cells << (k < table[r].size() ? QString::number(table[r][k]) : QString());
      items << new QTreeWidgetItem(cells);
    }
    list->addTopLevelItems(items);
  });
}

void winShowArrayInt::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    setWindowTitle(AppGlobals::instance().sGlobalWindowTitle);
    labInfo()->setText(AppGlobals::instance().sGlobalMessage);
  });
}

void winShowArrayInt::ShowIntList() {
  CatchAll::run(Where::moduleMethod(QStringLiteral("GeneralMethods"), QStringLiteral("ShowIntList")), [&] {
    winShowArrayInt w;
    // Sized before exec(), which holds the call until the window closes.
    w.AdjustWindowSize();
    w.exec();
    w.close();
  });
}
