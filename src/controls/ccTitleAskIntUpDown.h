#pragma once
// The stepper of a whole-number design parameter: a bold help title, the
// metric read-out, up/down arrows and the imperial read-out. Each press steps
// by jump, jumpShift (Shift) or jumpOption (Option), holds the value at the
// bound in the direction of travel, rewrites both read-outs and raises
// NeedRedraw, also when the value stayed at its bound.
#include <QLabel>
#include <cstdint>

#include "help/labAsk.h"
#include "controls/UpDownArrows.h"
#include "controls/ccContainer.h"

class ccTitleAskIntUpDown : public ccContainer {
  Q_OBJECT
 public:
  explicit ccTitleAskIntUpDown(QWidget* parent = nullptr);

  std::int64_t valNow = 0;      // millimetres for lengths, cubic centimetres for the displacement
  std::int64_t unitChoice = 0;  // see TitleReadout
  std::int64_t jump = 0;
  std::int64_t jumpShift = 0;
  std::int64_t maxValue = 0;  // applied by the up arrow only
  std::int64_t minValue = 0;  // applied by the down arrow only
  std::int64_t jumpOption = 0;

  QString showUnit() const;
  QString showMetric() const;
  virtual QString UnitConvert(std::int64_t value) const;

  labAsk* labTitle() const { return childAs<labAsk>(QStringLiteral("labTitle")); }
  UpDownArrows* udChangeVal() const { return childAs<UpDownArrows>(QStringLiteral("udChangeVal")); }
  QLabel* labUnit() const { return childAs<QLabel>(QStringLiteral("labUnit")); }
  QLabel* labMetric() const { return childAs<QLabel>(QStringLiteral("labMetric")); }

  void udChangeVal_UpPressed(Qt::KeyboardModifiers modifiers);
  void udChangeVal_DownPressed(Qt::KeyboardModifiers modifiers);

 signals:
  void Open_Instance();
  void NeedRedraw();

 protected:
  void Event_Opening() override;

 private:
  std::int64_t stepFor(Qt::KeyboardModifiers modifiers) const;
  void press(bool up, Qt::KeyboardModifiers modifiers);
};
