#pragma once
// A slider of a length or a station in whole millimetres, with its value in
// centimetres and in feet and inches beneath it, and arrows that step it.
//
// The read-outs follow every change at once; the host hears of changes only
// through DoWindowRequest, which a 100 ms timer raises at the first tick
// after a change while its gate is open, and never twice within two ticks.
// A drag thus redraws the read-outs at every step and asks the host to act
// at most five times a second.
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <cstdint>

#include "help/labAsk.h"
#include "controls/UpDownArrows.h"
#include "controls/ccContainer.h"

class ccSlideAskSpecify : public ccContainer {
  Q_OBJECT
 public:
  explicit ccSlideAskSpecify(QWidget* parent = nullptr);

  std::int64_t deltaUD = 1;     // no key, and Shift with Option
  std::int64_t deltaSftUD = 2;  // Shift alone
  std::int64_t deltaOptUD = 1;  // Option alone
  bool isReady = false;         // the gate: the next tick may raise DoWindowRequest
  QString valueImp = QStringLiteral("Unit");
  QString valueLabel = QStringLiteral("Label");
  QString unit = QStringLiteral("mm");
  bool isWaiting = false;       // a change has not yet been passed to the host

  static constexpr int kTickMs = 100;

  QSlider* slMain() const { return childAs<QSlider>(QStringLiteral("slMain")); }
  UpDownArrows* udSlide() const { return childAs<UpDownArrows>(QStringLiteral("udSlide")); }
  QLabel* labImperial() const { return childAs<QLabel>(QStringLiteral("labImperial")); }
  QLabel* labValue() const { return childAs<QLabel>(QStringLiteral("labValue")); }
  labAsk* labLabel() const { return childAs<labAsk>(QStringLiteral("labLabel")); }
  QLabel* labStart() const { return childAs<QLabel>(QStringLiteral("labStart")); }
  QLabel* labEnd() const { return childAs<QLabel>(QStringLiteral("labEnd")); }
  QTimer* tiReady() { return &tiReady_; }

  void slMain_ValueChanged();
  void udSlide_UpPressed(Qt::KeyboardModifiers modifiers);
  void udSlide_DownPressed(Qt::KeyboardModifiers modifiers);
  // One tick of the request timer.
  void tiReady_Action();

 signals:
  void DoWindowRequest();
  void MouseUpOffSlider();  // declared for hosts; never raised
  void Open_Instance();
  void ShiftOption();

 protected:
  void Event_Opening() override;

 private:
  void press(bool up, Qt::KeyboardModifiers modifiers);
  Where childWhere(const QString& label, const QString& child, const QString& event) const;

  QTimer tiReady_;
};
