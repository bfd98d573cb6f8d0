#pragma once
// The seam-angle stepper: an angle in whole degrees held within -60..+30 by
// its arrows (1 degree a press, 4 with Shift), shown as "12°", with the tip
// of a dial arm computed for the host, which draws the dial on cnvAngle.
#include <QLabel>
#include <cstdint>

#include "help/labAsk.h"
#include "canvas/cnGraph.h"
#include "controls/UpDownArrows.h"
#include "controls/ccContainer.h"

class ccAngle60 : public ccContainer {
  Q_OBJECT
 public:
  explicit ccAngle60(QWidget* parent = nullptr);

  static constexpr std::int64_t kMaxDeg = 30;
  static constexpr std::int64_t kMinDeg = -60;
  // Radians per degree as the dial has always used it (a hair above pi/180).
  static constexpr double kRadPerDeg = 0.017453293;

  std::int64_t angleDeg = 0;
  double armLength = 0;  // pixels
  double rAngle = 0;     // radians
  double xAngleHub = 0;  // canvas pixels, y down
  double xAngleTip = 0;
  double yAngleHub = 0;
  double yAngleTip = 0;

  QLabel* labAngle() const { return childAs<QLabel>(QStringLiteral("labAngle")); }
  UpDownArrows* udAngle() const { return childAs<UpDownArrows>(QStringLiteral("udAngle")); }
  // The dial canvas; it opens (and clears itself) before the control raises
  // Open_Instance, so the host's first drawing stays.
  cnGraph* cnvAngle() const { return childAs<cnGraph>(QStringLiteral("cnvAngle")); }
  labAsk* labTitle() const { return childAs<labAsk>(QStringLiteral("labTitle")); }

  void udAngle_UpPressed(Qt::KeyboardModifiers modifiers);
  void udAngle_DownPressed(Qt::KeyboardModifiers modifiers);
  // Tip of the arm from the hub for the current rAngle: at 0 degrees the tip
  // lies armLength to the left of the hub; positive angles raise it.
  void AngleTipCalc(double hubX, double hubY, double armLen);
  // rAngle, the label and the tip from angleDeg, then NeedRedraw.
  void AngleChangedUpdate();
  // Sets the angle and its radians only: no clamp, label, tip or event.
  void AssignAngleInDegrees(std::int64_t deg);
  // The angle, its radians, the label and the tip for deg, without
  // NeedRedraw: the host shows the angle its design holds after a press.
  void ShowAngle(std::int64_t deg);

 signals:
  void Open_Instance();
  void NeedRedraw();

 protected:
  void Event_Opening() override;

 private:
  void press(bool up, Qt::KeyboardModifiers modifiers);
};
