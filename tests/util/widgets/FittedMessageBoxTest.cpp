// The plain message box as a keyboard user and an assistive tool meet it,
// and a message line that cannot wrap on a display of known size.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "WidgetTestSupport.h"
#include "support/TestSupport.h"
#include "support/WindowCheck.h"
#include "util/RtrnBoolean.h"
#include "util/widgets/FittedMessageBox.h"
#include "util/widgets/MessageScrollArea.h"
#include "util/widgets/MessageSizing.h"

namespace {

using WidgetTest::buttonCaptioned;
using WidgetTest::RealWindows;
using WidgetTest::whenModal;

// Opens a box as Show does, runs action on it once it is shown and has the
// keyboard, and answers how the box ended. A box the action left open is
// closed here, so a failing test never hangs (it then ends Rejected).
int runBox(FittedMessageBox& box, const std::function<void(FittedMessageBox*)>& action) {
  whenModal([&](QWidget* w) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    action(&box);
    QApplication::processEvents();
    if (w->isVisible()) w->close();
  });
  box.FitToScreen();
  return box.exec();
}

TEST(FittedMessageBox, OKHasTheFocusAndSpaceReturnOrEnterAcceptsTheBox) {
  const std::pair<Qt::Key, const char*> keys[] = {
      {Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}};
  for (const auto& [key, name] : keys) {
    SCOPED_TRACE(name);
    FittedMessageBox box(std::nullopt, QStringLiteral("Saved"), QStringLiteral("The design was saved."));
    QWidget* focused = nullptr;
    const int result = runBox(box, [&](FittedMessageBox*) {
      focused = QApplication::focusWidget();
      if (focused) QTest::keyClick(focused, key);
    });
    EXPECT_EQ(focused, box.pbOK()) << (focused ? focused->metaObject()->className() : "nothing");
    EXPECT_EQ(result, QDialog::Accepted);
  }
}

TEST(FittedMessageBox, ReportsItselfToAssistiveToolsAsAnAlertWithItsText) {
  const QString text = QStringLiteral("The file could not be read:\nline 3 holds no numbers.");
  for (const auto& icon :
       {std::optional(QStyle::SP_MessageBoxWarning), std::optional<QStyle::StandardPixmap>()}) {
    FittedMessageBox box(icon, QStringLiteral("Failure"), text);
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Failure"));
    EXPECT_EQ(alert->text(QAccessible::Description), text);
    EXPECT_EQ(alert->text(QAccessible::Value), text);
  }
}

TEST(FittedMessageBox, CopyWithOKFocusedTakesTheWholeTextAndTheTextSelectsByKeyboard) {
  const QString text = QStringLiteral("Hull not faired:\nstation 7 lies above the sheer.");
  QGuiApplication::clipboard()->clear();
  FittedMessageBox whole(std::nullopt, QStringLiteral("Fairing"), text);
  runBox(whole, [](FittedMessageBox* box) {
    if (QWidget* focused = QApplication::focusWidget()) QTest::keySequence(focused, QKeySequence::Copy);
    WindowCheck::clickAtCentre(box->pbOK());
  });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

  // Tab to the text, select its first line with the keys, copy that.
  QGuiApplication::clipboard()->clear();
  FittedMessageBox part(std::nullopt, QStringLiteral("Fairing"), text);
  runBox(part, [](FittedMessageBox* box) {
    for (int i = 0; i < 4 && QApplication::focusWidget() != box->labMessage(); ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box->labMessage());
    QTest::keyClick(box->labMessage(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box->labMessage(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keySequence(box->labMessage(), QKeySequence::Copy);
    WindowCheck::clickAtCentre(box->pbOK());
  });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hull not faired:"));
}

// A display of a fixed available area while it lives.
struct FixedArea {
  MessageSizing::AvailableArea previous;
  explicit FixedArea(QRect area) {
    previous = MessageSizing::setAvailableArea([area] { return area; });
  }
  ~FixedArea() { MessageSizing::setAvailableArea(previous); }
};

// "1,2,3,…" to 5,000 characters: digits joined by commas give no place to
// wrap, so the line is one word tens of thousands of pixels wide.
QString unbreakableLine() {
  QString line;
  for (int i = 1; line.size() < 5000; ++i) line += QString::number(i) + QLatin1Char(',');
  return line.left(5000);
}

// Every box that lays its text in the shared message area: the box stays
// within the display, its button lies on the display where a click reaches
// it, and the line scrolls across inside the box, whole.
TEST_F(RealWindows, ALineThatCannotWrapScrollsAcrossInsideABoxThatFitsTheDisplay) {
  const QRect area(0, 0, 1024, 600);
  FixedArea display(area);
  const QString line = unbreakableLine();
  const QString message = QStringLiteral("The deck points could not be read:\n") + line;
  QString tallToo = message;
  for (int i = 1; i <= 200; ++i) tallToo += QStringLiteral("\nDeckPts: deck point %1 skipped").arg(i);
  const struct {
    const char* box;
    const char* caption;
    bool tall;  // taller than the display as well
    std::function<void()> open;
  } cases[] = {
      {"message", "OK", false, [&] { DialogService::instance().message(message, "Deck"); }},
      {"warning", "OK", false,
       [&] { FittedMessageBox::Show(QStyle::SP_MessageBoxWarning, "Failure", line); }},
      {"message, tall too", "OK", true, [&] { DialogService::instance().message(tallToo, "Deck"); }},
      {"Yes/No", "Yes", false, [&] { RtrnBoolean::rbYesNo(message, 2, "Yes or No"); }},
      {"OK/Cancel", "OK", false, [&] { RtrnBoolean::rbOKCancel(message, 0, "OK or Cancel"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    bool seen = false, stillOpen = false;
    whenModal([&](QWidget* w) {
      seen = true;
      QApplication::processEvents();
      EXPECT_LE(w->frameGeometry().width(), area.width());
      EXPECT_TRUE(area.contains(w->frameGeometry()))
          << w->frameGeometry().x() << " + " << w->frameGeometry().width();
      auto* scrolled = w->findChild<MessageScrollArea*>();
      auto* label = scrolled ? qobject_cast<QLabel*>(scrolled->widget()) : nullptr;
      EXPECT_NE(label, nullptr);
      if (label) {
        EXPECT_TRUE(label->text().contains(line));
        EXPECT_EQ(scrolled->verticalScrollBar()->maximum() > 0, c.tall);
        QScrollBar* across = scrolled->horizontalScrollBar();
        EXPECT_TRUE(across->isVisible());
        // The bar runs to the line's end: all of the label can be brought into view.
        EXPECT_GT(across->maximum(), 0);
        EXPECT_GE(across->maximum(), label->width() - scrolled->viewport()->width());
        // A short text still fits down: the bar across has its own height
        // below the lines, not over the last of them.
        EXPECT_EQ(scrolled->verticalScrollBar()->isVisible(), c.tall);
      }
      if (QPushButton* button = buttonCaptioned(w, c.caption)) {
        const QRect onDisplay(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(onDisplay)) << onDisplay.x() << " beyond " << area.right();
        EXPECT_TRUE(WindowCheck::problemsNow(w).isEmpty())
            << WindowCheck::problemsNow(w).join(QStringLiteral("\n")).toStdString();
        WindowCheck::clickAtCentre(button);
      }
      QApplication::processEvents();
      stillOpen = w->isVisible();
      if (stillOpen) w->close();
    });
    c.open();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(stillOpen);
  }
}

}  // namespace
