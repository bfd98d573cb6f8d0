/*
 * Shows the staged text columns side by side in a modal list. Show builds the window, whose
 * constructor fills the list and then sets the texts, and exec() holds the caller until it closes.
 * The columns must be staged beforehand. Filling works on the staged columns themselves, so any
 * padding stays in them afterwards.
 */
#include "util/widgets/winShowArrayListBox.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "geometry/ListBoxDisplayArrays.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace {
const QString kWin = QStringLiteral("winShowArrayListBox");
}

winShowArrayListBox::winShowArrayListBox(const QString& title, const QString& info)
    : ArrayViewerBase(
          kWin, QStringLiteral("Show Arrays"), QSize(2000, 2000),
          Look{QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), true, QRect(20, 207, 268, 30)}),
      title_(title),
      info_(info) {
  lbArray_Opening();
  Event_Opening();
}

void winShowArrayListBox::lbArray_Opening() {
  CatchAll::run(Where::controlEvent(kWin, QStringLiteral("lbArray"), QStringLiteral("Opening")), [&] {
    auto& columns = ListBoxDisplayArrays::columns();
    qsizetype rows = 0;
    int shown = 0;
    // One pass finds the longest column and the last filled one. With only columns 1 and 3 filled,
    // shown is 3 and column 2 appears empty.
    for (int k = 0; k < ListBoxDisplayArrays::kColumns; ++k) {
      rows = std::max(rows, columns[size_t(k)].values.size());
      // A column of one value is a column too.
      if (!columns[size_t(k)].values.isEmpty()) shown = k + 1;
    }
    // Evens out the lengths so that at(r) below is in range for every shown column.
    for (int k = 0; k < shown; ++k)
      while (columns[size_t(k)].values.size() < rows) columns[size_t(k)].values.append(QString());

    QTreeWidget* list = lbArray();
    list->setColumnCount(shown + 1);
    QStringList headings{QStringLiteral("idx")};
    if (shown == 0) {
      list->setHeaderLabels(headings);
      list->header()->resizeSection(0, 40);
      DialogService::instance().message(
          QStringLiteral("Unexpected result: winShowArrayListBox.lbArray.Opening"), QString());
      return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(rows);
    for (qsizetype r = 0; r < rows; ++r) {
      // The index is padded to two digits and grows beyond that: 7 reads 07, 123 reads 123.
      QStringList cells{QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'))};
      for (int k = 0; k < shown; ++k) cells << columns[size_t(k)].values.at(r);
      items << new QTreeWidgetItem(cells);
    }
    list->addTopLevelItems(items);
    for (int k = 0; k < shown; ++k) headings << columns[size_t(k)].heading;
    list->setHeaderLabels(headings);
    list->header()->resizeSection(0, 40);
  });
}

void winShowArrayListBox::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    setWindowTitle(title_);
    labInfo()->setText(info_);
  });
}

void winShowArrayListBox::Show(const QString& title, const QString& info) {
  winShowArrayListBox w(title, info);
  w.exec();
  w.close();
}
