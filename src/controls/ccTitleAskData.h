#pragma once
// One line: a bold help title and, to its right, a short text the host
// writes (a computed figure of the hull). The control formats nothing.
#include <QLabel>

#include "help/labAsk.h"
#include "controls/ccContainer.h"

class ccTitleAskData : public ccContainer {
  Q_OBJECT
 public:
  explicit ccTitleAskData(QWidget* parent = nullptr);
  QLabel* labData() const { return childAs<QLabel>(QStringLiteral("labData")); }
  labAsk* labTitle() const { return childAs<labAsk>(QStringLiteral("labTitle")); }

 signals:
  void Open_Instance();

 protected:
  void Event_Opening() override;
};
