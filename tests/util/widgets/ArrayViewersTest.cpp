// The developer's two array viewers, opened as the column arrays open them
// and closed as a user closes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <limits>

#include "WidgetTestSupport.h"
#include "geometry/ListBoxDisplayArrays.h"
#include "support/WindowCheck.h"
#include "util/AppGlobals.h"
#include "util/ErrorHandling.h"
#include "util/ScriptedDialogService.h"
#include "util/widgets/RealDialogs.h"
#include "util/widgets/winShowArrayInt.h"
#include "util/widgets/winShowArrayListBox.h"

namespace {

using WidgetTest::whenModal;

// Reads every column the list has, so an extra or missing column fails the comparison as surely as
// a wrong heading.
QStringList headings(QTreeWidget* list) {
  QStringList out;
  for (int c = 0; c < list->columnCount(); ++c) out << list->headerItem()->text(c);
  return out;
}

QStringList row(QTreeWidget* list, int r) {
  QStringList out;
  for (int c = 0; c < list->columnCount(); ++c) out << list->topLevelItem(r)->text(c);
  return out;
}

// The viewers as the program installs them, a scripted answer to any message
// box, and a main display whose usable area starts below a 30-pixel menu bar
// and right of a 100-pixel dock.
class ArrayViewers : public ::testing::Test {
 protected:
  // Constructed before SetUp runs, so its scripted service is already in place when SetUp takes it
  // out and puts it back.
  ScriptedDialogService::Scope dialogs;
  ListBoxDisplayArrays::ListViewer oldList;
  ListBoxDisplayArrays::IntListViewer oldInt;
  ErrorHandling::ReportOpener oldReport;
  ErrorHandling::MessageBoxOpener oldBox;
  MessageSizing::AvailableArea oldArea;
  std::shared_ptr<DialogService> scripted;
  const QRect area{100, 30, 1440, 875};

  // Each setter hands back what was installed before, and the old values are kept for TearDown.
  // The order matters: installRealDialogs also sets a dialog service, so the scripted one has to
  // be reinstalled after it, or a message box would really open and wait for a user.
  void SetUp() override {
    AppGlobals::instance().reset();
    oldList = ListBoxDisplayArrays::setListViewer({});
    oldInt = ListBoxDisplayArrays::setIntListViewer({});
    oldReport = ErrorHandling::setReportOpener({});
    oldBox = ErrorHandling::setMessageBoxOpener({});
    scripted = DialogService::install(nullptr);
    installRealDialogs();
    DialogService::install(scripted);  // the viewers are real, message boxes scripted
    oldArea = MessageSizing::setAvailableArea([this] { return area; });
  }
  void TearDown() override {
    MessageSizing::setAvailableArea(oldArea);
    ListBoxDisplayArrays::setListViewer(oldList);
    ListBoxDisplayArrays::setIntListViewer(oldInt);
    ErrorHandling::setReportOpener(oldReport);
    ErrorHandling::setMessageBoxOpener(oldBox);
    // The staged columns are shared by the whole program; emptying them keeps a test that failed
    // before showing them from affecting the next one.
    for (auto& c : ListBoxDisplayArrays::columns()) c = {};
    AppGlobals::instance().reset();
  }
};

// Runs open(); when the viewer shows, hands it to look(), checks it at its
// design, smallest and a large size, clicks OK where it shows and expects the
// click to have closed it.
void viewAndClose(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
  bool shown = false, stillOpen = false;
  // Must be set up before open() is called, because a modal viewer does not return until it is
  // closed.
  whenModal([&](QWidget* w) {
    shown = true;
    // Lets pending layout and paint events finish, so that look() sees final sizes and positions.
    QApplication::processEvents();
    look(w);
    WindowCheck::expectReachable(w, QSize(400, 250));
    auto* ok = w->findChild<QPushButton*>("pbOK");
    EXPECT_TRUE(ok && ok->isDefault()) << "Return presses OK";
    if (ok) WindowCheck::clickAtCentre(ok);
    QApplication::processEvents();
    stillOpen = w->isVisible();
    // If OK did not work, the viewer is closed here so that open() returns; stillOpen keeps the
    // failure for the check at the end.
    if (stillOpen) w->close();
  });
  open();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(stillOpen) << "OK left the viewer open";
}

TEST_F(ArrayViewers, IntegerTableShowsEveryRowUnderItsHeadingsInsideTheUsableArea) {
  AppGlobals& app = AppGlobals::instance();
  // The smallest 64-bit integer is included because its text, -9223372036854775808, comes out
  // wrong if the value is narrowed or negated on the way.
  app.aiGlobalMultiDim = {{-5, 1234567}, {std::numeric_limits<std::int64_t>::min(), 0}, {7, 8}};
  app.sGlobalWindowTitle = "Title Window List";
  app.sGlobalMessage = "A list of values";
  viewAndClose([] { ListBoxDisplayArrays::ShowIntList(); },
               [&](QWidget* w) {
                 auto* list = w->findChild<QTreeWidget*>("lbArray");
                 ASSERT_NE(list, nullptr);
                 EXPECT_EQ(headings(list), (QStringList{"Index", "Array1", "Array2"}));
                 ASSERT_EQ(list->topLevelItemCount(), 3);
                 // The first cell is the row number, counted from 0 and added by the viewer; the
                 // table itself holds just the two values.
                 EXPECT_EQ(row(list, 0), (QStringList{"0", "-5", "1234567"}));
                 EXPECT_EQ(row(list, 1), (QStringList{"1", "-9223372036854775808", "0"}));
                 EXPECT_EQ(w->windowTitle(), "Title Window List");
                 EXPECT_EQ(w->findChild<QLabel*>("labInfo")->text(), "A list of values");
                 // 500 x 310, centred across and a third down the usable area,
                 // measured from its corner.
                 EXPECT_EQ(w->size(), QSize(500, 310));
                 // Across, (1440 - 500) / 2 = 470; down, (875 - 310) / 3 = 188 after dropping the
                 // fraction. The corner of the area, 100 and 30, is then added, so a viewer placed
                 // from the display's own corner would fail.
                 EXPECT_EQ(w->pos(), QPoint(100 + 470, 30 + 188));
                 EXPECT_TRUE(area.contains(w->frameGeometry()));
               });
  EXPECT_EQ(app.aiGlobalMultiDim.size(), 3u) << "the viewer leaves the table as it was";
}

TEST_F(ArrayViewers, IntegerViewerKeepsItsColumnsForAnEmptyTableAndFitsASmallDisplay) {
  // Overrides the area from SetUp with one too small for the usual 500 x 310; TearDown still
  // restores the original.
  MessageSizing::setAvailableArea([] { return QRect(0, 25, 600, 350); });
  viewAndClose([] { ListBoxDisplayArrays::ShowIntList(); },
               [&](QWidget* w) {
                 auto* list = w->findChild<QTreeWidget*>("lbArray");
                 EXPECT_EQ(headings(list), (QStringList{"Index", "Array1", "Array2"}));
                 EXPECT_EQ(list->topLevelItemCount(), 0);
                 // Both caps apply: 80 % of 600 x 350, the height not taken from the width.
                 EXPECT_EQ(w->size(), QSize(480, 280));
                 // Across, (600 - 480) / 2 = 60; down, (350 - 280) / 3 = 23 below the top edge at
                 // 25.
                 EXPECT_EQ(w->pos(), QPoint(60, 25 + 23));
               });
}

TEST_F(ArrayViewers, ColumnListShowsPaddedColumnsAndASingleValueColumn) {
  // Columns 1, 3 and 4 are filled and 2 is left out. The gap must show as an empty column so that
  // the later ones keep their places, while nothing is shown after the last filled one.
  ListBoxDisplayArrays::ColFillDou({1, 2, 3, 4, 5}, 1, "ar1", "0.0000");
  ListBoxDisplayArrays::ColFill_Int({10, 11, 12, 13, 14, 15, 16, 17}, 3, "ai3");
  ListBoxDisplayArrays::ColFill_Int({-42}, 4, "one");
  viewAndClose(
      [] {
        ListBoxDisplayArrays::ShowListBoxWindow("Dou2Array", "For debugging show the first 1000 elements");
      },
      [&](QWidget* w) {
        auto* list = w->findChild<QTreeWidget*>("lbArray");
        EXPECT_EQ(headings(list), (QStringList{"idx", "ar1", "", "ai3", "one"}));
        // The longest column, with eight values, sets the number of rows; the shorter ones end in
        // empty cells, as the last row shows.
        ASSERT_EQ(list->topLevelItemCount(), 8);
        EXPECT_EQ(row(list, 0), (QStringList{"00", "1.0000", "", "10", "-42"}));
        EXPECT_EQ(row(list, 7), (QStringList{"07", "", "", "17", ""}));
        EXPECT_EQ(w->windowTitle(), "Dou2Array");
        EXPECT_EQ(w->findChild<QLabel*>("labInfo")->text(), "For debugging show the first 1000 elements");
        EXPECT_EQ(w->size(), QSize(400, 250));
      });
  // Showing the window uses up the staged columns, so the next call starts empty and cannot repeat
  // old data.
  for (const auto& c : ListBoxDisplayArrays::columns())
    EXPECT_TRUE(c.values.isEmpty() && c.heading.isEmpty());
  EXPECT_TRUE(dialogs->requests.isEmpty());
}

TEST_F(ArrayViewers, ColumnListWithNothingStagedShowsTheIndexColumnAlone) {
  viewAndClose([] { ListBoxDisplayArrays::ShowListBoxWindow("Int2Array", "again"); },
               [&](QWidget* w) {
                 auto* list = w->findChild<QTreeWidget*>("lbArray");
                 EXPECT_EQ(headings(list), QStringList{"idx"});
                 EXPECT_EQ(list->topLevelItemCount(), 0);
                 EXPECT_EQ(w->windowTitle(), "Int2Array");
               });
  // With no columns staged the viewer still opens, but it also reports the unexpected state with
  // one message, which the scripted service records.
  ASSERT_EQ(dialogs->requests.size(), 1);
  EXPECT_EQ(dialogs->requests.first().text, "Unexpected result: winShowArrayListBox.lbArray.Opening");
}

}  // namespace
