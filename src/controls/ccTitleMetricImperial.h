#pragma once
// One line: a bold help title, the value's metric text with its unit (dark
// red) and its imperial text (grey). Display only; the host writes showMetric
// and showUnit into the labels after each change. A negative length or area
// reads as 0 in its unit texts.
#include <QLabel>
#include <cstdint>

#include "help/labAsk.h"
#include "controls/ccContainer.h"

class ccTitleMetricImperial : public ccContainer {
  Q_OBJECT
 public:
  explicit ccTitleMetricImperial(QWidget* parent = nullptr);

  std::int64_t valNow = 0;      // millimetres for lengths, square millimetres for areas
  std::int64_t unitChoice = 0;  // see TitleReadout

  QString showUnit() const;
  QString showMetric() const;
  virtual QString UnitConvert(std::int64_t value, std::int64_t convertMode) const;

  labAsk* labTitle() const { return childAs<labAsk>(QStringLiteral("labTitle")); }
  QLabel* labUnit() const { return childAs<QLabel>(QStringLiteral("labUnit")); }
  QLabel* labMetric() const { return childAs<QLabel>(QStringLiteral("labMetric")); }

 signals:
  void Open_Instance();

 protected:
  void Event_Opening() override;
};
