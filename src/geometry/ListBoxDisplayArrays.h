#pragma once
// The column store of the developer's array viewer, and the hooks through
// which the core opens the viewer windows. The windows themselves belong to
// the user interface, which installs them; until it does, a request to show
// one is written to the system log and returns at once.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ListBoxDisplayArrays {

inline constexpr int kColumns = 4;
inline constexpr int kMaxValues = 1000;

struct Column {
  QString heading;
  QStringList values;
};

// The four text columns (index 0 is column 1).
std::array<Column, kColumns>& columns();

// Fills column whichCol (1..4) with the texts of the first 1000 values, each
// formatted with the mask, under the heading. Another column number shows
// "ColFillDou: whichCol has to have a value between 1 and 4. <n> is not
// acceptable." and changes nothing.
void ColFillDou(const std::vector<double>& values, std::int64_t whichCol, const QString& heading,
                const QString& format);
// The same for integers, in plain decimal ("ColFill_Int: ...").
void ColFill_Int(const std::vector<std::int64_t>& values, std::int64_t whichCol, const QString& heading);

// Opens the list viewer (modal) on the filled columns, then empties them.
void ShowListBoxWindow(const QString& title, const QString& info);

using ListViewer = std::function<void(const QString& title, const QString& info,
                                      const std::array<Column, kColumns>& columns)>;
// Installs the viewer window; returns the previous one (empty: log only).
ListViewer setListViewer(ListViewer viewer);

// Opens the integer-table viewer on AppGlobals::aiGlobalMultiDim, titled
// sGlobalWindowTitle with sGlobalMessage as its information line (columns
// "Index", "Array1", "Array2").
void ShowIntList();
using IntListViewer = std::function<void()>;
IntListViewer setIntListViewer(IntListViewer viewer);

}  // namespace ListBoxDisplayArrays
