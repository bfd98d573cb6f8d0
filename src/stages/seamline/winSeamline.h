#pragma once
// The seamline stage: the hull-deck joint seen from above (its half-breadth
// on both sides of the centre line, over the waterline) and from the side
// (its height, over the keel and deck lines and the straight seam chord).
// The designer sets the seam's maximum width, the station of that width, the
// seam angle on the dial and the four shape values; every change is stored
// in the design at once and redrawn, and superseded curves fade away.
//
// The window holds no hull math: the seam rule, the seam halves and their
// point caches, the shape-value write and the check when the stage is left
// are SeamlineStage's. World units are mm: x from the bow, y the half-breadth
// (plan) or the height above the waterline (side).
#include <QRect>
#include <cstdint>
#include <vector>

#include "hull/SeamlineStage.h"
#include "stages/common/AnchoredLayout.h"
#include "stages/common/StageWindowBase.h"
#include "util/Color.h"

class QComboBox;
class QPushButton;
class QTimer;
class ccAngle60;
class ccFourValues;
class ccTitleAskIntUpDown;
class cnIsotropic;
class DesignDict;

class winSeamline : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winSeamline(QWidget* parent = nullptr);
  ~winSeamline() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;
  static constexpr int kFadeMs = 3000;
  static constexpr std::int64_t kFadeStep = 7;

  // The points last drawn of each half (plan and side).
  const SeamlineStage::SeamCaches& caches() const { return caches_; }

  QComboBox* puChoseWindow() const { return puChoseWindow_; }
  ccAngle60* ccSeamAngle() const { return ccSeamAngle_; }
  QPushButton* pbQuit() const { return pbQuit_; }
  cnIsotropic* cnvOverhead() const { return cnvOverhead_; }
  cnIsotropic* cnvSide() const { return cnvSide_; }
  ccTitleAskIntUpDown* ccMaxSeam() const { return ccMaxSeam_; }
  ccTitleAskIntUpDown* ccLocMaxSeam() const { return ccLocMaxSeam_; }
  QTimer* tiFade() const { return tiFade_; }
  QPushButton* pbTest() const { return pbTest_; }
  ccFourValues* cc4Val() const { return cc4Val_; }
  QPushButton* pbHelpSeamlineOverview() const { return pbHelpSeamlineOverview_; }

  // Control handlers.
  void ccSeamAngle_Open_Instance();
  void ccSeamAngle_NeedRedraw();
  void pbQuit_Pressed();
  void cnvOverhead_Open_Instance();
  void cnvSide_Open_Instance();
  void ccMaxSeam_Open_Instance();
  void ccMaxSeam_NeedRedraw();
  void ccLocMaxSeam_Open_Instance();
  void ccLocMaxSeam_NeedRedraw();
  void tiFade_Action();
  void pbTest_Pressed();
  void cc4Val_Open_Instance();
  void cc4Val_NeedRedraw();
  void pbHelpSeamlineOverview_Pressed();

  // Window events.
  void Event_Opening() override;

  // Drawing.
  void SetUpBothOverSide();
  void Setup_cnvOverhead();
  void SetUp_cnvSide();
  void DrawBowSeam(double opacity, Color colour, double width, std::int64_t steps);
  void DrawSternSeam(double opacity, Color colour, double width, std::int64_t steps);
  void DrawBowAndSternSeam();


 protected:
  void WriteBack() override;
  void Resized() override;

 private:
  void CreateControls();
  void DrawHalf(SeamlineStage::Half half, double opacity, Color colour, double width, std::int64_t steps);
  // The dial's reference line and arm for its present angle.
  void DrawDialLines();
  // Both side curves from the side caches, the old ones handed to fading.
  void DrawSideCurves();
  // Both halves from the design, then the plan view repainted.
  void RedrawBothHalves();
  // Both steppers (with the location's limits, which follow the waterline's
  // ends), the gauge and the dial from the design: a press may be held
  // short of the value pressed or bring tied values along.
  void ShowDesign();
  DesignDict& KD() const;

  QComboBox* puChoseWindow_ = nullptr;
  ccAngle60* ccSeamAngle_ = nullptr;
  QPushButton* pbQuit_ = nullptr;
  cnIsotropic* cnvOverhead_ = nullptr;
  cnIsotropic* cnvSide_ = nullptr;
  ccTitleAskIntUpDown* ccMaxSeam_ = nullptr;
  ccTitleAskIntUpDown* ccLocMaxSeam_ = nullptr;
  QTimer* tiFade_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  ccFourValues* cc4Val_ = nullptr;
  QPushButton* pbHelpSeamlineOverview_ = nullptr;

  QWidget* board_ = nullptr;
  AnchoredLayout layout_{QSize(kDesignWidth, kDesignHeight)};
  SeamlineStage::SeamCaches caches_;
};
