#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>

#include "ControlTestSupport.h"
#include "controls/PopUpNoChange.h"
#include "controls/SliderNoChange.h"

namespace {

struct Slider {
  SliderNoChange s;
  int changes = 0;
  int valueAtChange = -1;
  Slider() {
    s.setRange(0, 100);
    s.resize(200, 30);
    QObject::connect(&s, &SliderNoChange::Instance_ValueChanged, [this] {
      ++changes;
      valueAtChange = s.value();
    });
  }
};

TEST(ChangeGate, CodeSetsRaiseNothingAndUserActionsRaiseOncePerChange) {
  Slider sl;
  // The host sets the value in its open handler: nothing comes back.
  QObject::connect(&sl.s, &SliderNoChange::Instance_Open, [&] { sl.s.setValue(40); });
  sl.s.show();
  EXPECT_EQ(sl.s.value(), 40);
  sl.s.setValue(60);  // later code set
  EXPECT_EQ(sl.changes, 0);

  // Keyboard, with the pointer elsewhere: reaches the host.
  sl.s.setFocus();
  QTest::keyClick(&sl.s, Qt::Key_Right);
  EXPECT_EQ(sl.changes, 1);
  EXPECT_EQ(sl.valueAtChange, 61);

  // A page click on the groove.
  QTest::mouseClick(&sl.s, Qt::LeftButton, Qt::NoModifier, QPoint(195, 15));
  EXPECT_EQ(sl.changes, 2);
  EXPECT_GT(sl.valueAtChange, 61);

  // An action that finds the value at its end changes nothing, and the next
  // code set is still not taken for the user's.
  sl.s.setValue(100);
  QTest::keyClick(&sl.s, Qt::Key_Right);
  sl.s.setValue(30);
  EXPECT_EQ(sl.changes, 2);
}

TEST(ChangeGate, DraggingTheThumbReportsEachStepAndItsRelease) {
  Slider sl;
  sl.s.show();
  sl.s.setValue(0);
  // Dragging as the slider does it: thumb down, moves, thumb up.
  sl.s.setSliderDown(true);
  sl.s.setSliderPosition(10);
  sl.s.setSliderPosition(20);
  sl.s.setSliderDown(false);
  EXPECT_EQ(sl.changes, 2);
  EXPECT_EQ(sl.valueAtChange, 20);

  // Without tracking the value moves once, at the release.
  sl.s.setTracking(false);
  sl.s.setSliderDown(true);
  sl.s.setSliderPosition(35);
  sl.s.setSliderDown(false);
  EXPECT_EQ(sl.changes, 3);
  EXPECT_EQ(sl.valueAtChange, 35);

  sl.s.value2Real = 7;
  sl.s.setValueSilently(50);
  EXPECT_EQ(sl.changes, 3);
  EXPECT_EQ(sl.s.value2Real, 7);
}

TEST(ChangeGate, PopUpPassesOnTheUsersChoiceFromListOrKeyboardOnly) {
  PopUpNoChange pu;
  pu.addItems({"Flat", "Round", "Vee"});
  int changes = 0;
  int rowAtChange = -1;
  QObject::connect(&pu, &PopUpNoChange::Instance_Opening, [&] { pu.setCurrentIndex(1); });
  QObject::connect(&pu, &PopUpNoChange::Instance_ValueChanged, [&] {
    ++changes;
    rowAtChange = pu.currentIndex();
  });
  pu.show();
  EXPECT_EQ(pu.currentIndex(), 1);
  pu.setCurrentIndex(0);  // code
  EXPECT_EQ(changes, 0);

  pu.setFocus();
  QTest::keyClick(&pu, Qt::Key_Down);  // keyboard, pointer elsewhere
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(rowAtChange, 1);

  // A row chosen in the open list.
  auto chooseInList = [&](int row) {
    pu.showPopup();
    pu.view()->setCurrentIndex(pu.model()->index(row, 0));
    QTest::keyClick(pu.view(), Qt::Key_Return);
  };
  chooseInList(2);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(rowAtChange, 2);

  // Choosing the row already shown is no change.
  chooseInList(2);
  EXPECT_EQ(changes, 2);
  pu.setCurrentIndexSilently(0);
  EXPECT_EQ(changes, 2);
}

}  // namespace
