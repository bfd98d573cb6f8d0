/*
 * Holds four text columns that callers fill one at a time and then hand to an installable viewer
 * callback. ColFillDou and ColFill_Int replace one column each, and ShowListBoxWindow passes all
 * four on and then clears them. The columns and both callbacks are function-local statics shared
 * by the whole program, so fills from two callers mix until the next show. The integer table takes
 * a separate path, and its callback receives no arguments.
 */
#include "geometry/ListBoxDisplayArrays.h"

#include <algorithm>
#include <utility>

#include "util/AppGlobals.h"
#include "util/DialogService.h"
#include "util/NumberFormat.h"
#include "util/SysLog.h"

namespace ListBoxDisplayArrays {

namespace {

ListViewer& listViewer() {
  static ListViewer viewer;
  return viewer;
}

IntListViewer& intListViewer() {
  static IntListViewer viewer;
  return viewer;
}

// Callers return on false before they touch a column, so a refused number leaves the old contents
// in place. With four columns, 0 and 5 both raise the message, and 4 passes and becomes index 3.
bool checkColumn(const char* who, std::int64_t whichCol) {
  if (whichCol >= 1 && whichCol <= kColumns) return true;
  DialogService::instance().message(QString::fromUtf8(who) +
                                        QStringLiteral(": whichCol has to have a value between 1 and ") +
                                        QString::number(kColumns) + QStringLiteral(". ") +
                                        QString::number(whichCol) + QStringLiteral(" is not acceptable."),
                                    QString());
  return false;
}

}  // namespace

std::array<Column, kColumns>& columns() {
  static std::array<Column, kColumns> store;
  return store;
}

void ColFillDou(const std::vector<double>& values, std::int64_t whichCol, const QString& heading,
                const QString& format) {
  if (!checkColumn("ColFillDou", whichCol)) return;
  Column& col = columns()[static_cast<size_t>(whichCol - 1)];
  col.heading = heading;
  col.values.clear();
  // Longer input is cut without a message: of 1500 values the first 1000 are kept.
  const size_t n = std::min<size_t>(values.size(), kMaxValues);
  for (size_t i = 0; i < n; ++i) col.values << NumberFormat::Format(values[i], format);
}

void ColFill_Int(const std::vector<std::int64_t>& values, std::int64_t whichCol, const QString& heading) {
  if (!checkColumn("ColFill_Int", whichCol)) return;
  Column& col = columns()[static_cast<size_t>(whichCol - 1)];
  col.heading = heading;
  col.values.clear();
  const size_t n = std::min<size_t>(values.size(), kMaxValues);
  for (size_t i = 0; i < n; ++i) col.values << QString::number(values[i]);
}

void ShowListBoxWindow(const QString& title, const QString& info) {
  if (listViewer()) listViewer()(title, info, columns());
  else SysLog::write(QStringLiteral("Array list viewer not available: ") + title + QStringLiteral(" - ") + info);
  // Clearing also happens when only the log line was written, so old columns can't turn up in the
  // next window.
  for (Column& c : columns()) c = Column{};
}

// Handing back the previous viewer lets a caller install one for a while and restore it
// afterwards.
ListViewer setListViewer(ListViewer viewer) { return std::exchange(listViewer(), std::move(viewer)); }

void ShowIntList() {
  if (intListViewer()) intListViewer()();
  else SysLog::write(QStringLiteral("Integer table viewer not available: ") + AppGlobals::instance().sGlobalWindowTitle);
}

IntListViewer setIntListViewer(IntListViewer viewer) { return std::exchange(intListViewer(), std::move(viewer)); }

}  // namespace ListBoxDisplayArrays
