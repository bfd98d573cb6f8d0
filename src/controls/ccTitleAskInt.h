#pragma once
// A whole-number value under a bold, centred help title: its metric text
// and, in grey, its imperial text. Display only; the host writes showMetric
// and showUnit into the labels after each change of the value.
#include <QLabel>
#include <cstdint>

#include "help/labAsk.h"
#include "controls/ccContainer.h"

class ccTitleAskInt : public ccContainer {
  Q_OBJECT
 public:
  explicit ccTitleAskInt(QWidget* parent = nullptr);

  std::int64_t valNow = 0;      // millimetres for lengths, kilograms for weights
  std::int64_t unitChoice = 0;  // see TitleReadout

  QString showUnit() const;
  QString showMetric() const;
  virtual QString UnitConvert(std::int64_t value) const;

  labAsk* labTitle() const { return childAs<labAsk>(QStringLiteral("labTitle")); }
  QLabel* labUnit() const { return childAs<QLabel>(QStringLiteral("labUnit")); }
  QLabel* labMetric() const { return childAs<QLabel>(QStringLiteral("labMetric")); }

 signals:
  void Open_Instance();

 protected:
  void Event_Opening() override;
};
