#pragma once
// The three-dimensional view: the hull as one complete cross section per
// centimetre, turned by yaw, pitch and roll and drawn back to front as
// translucent sections, with the Measurements export to the Desktop.
//
// The window reads "Length", "DeckType" and "SideType" and writes nothing
// into the design. The stack is built once, from the start timer's tick
// after the window is shown, so the window appears at once; the stack, its
// projection, the painting order and the opacity are hull-library
// functions (ThreeDView), the window only paints. Angles in whole degrees,
// lengths in mm. It has no resize handling: a frame is fitted to the
// canvas when it is drawn.
#include <QPushButton>
#include <cstdint>
#include <vector>

#include "geometry/curves/PolylineG.h"
#include "hull/ThreeDView.h"
#include "stages/common/AnchoredLayout.h"
#include "stages/common/StageWindowBase.h"

class QLabel;
class QTimer;
class UpDownCircle;
class cnIsotropic;

// A push button that remembers the modifier keys of its last press, which
// the clicked signal does not carry.
class ModifierButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  Qt::KeyboardModifiers pressModifiers() const { return modifiers_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  Qt::KeyboardModifiers modifiers_ = Qt::NoModifier;
};

class win3D : public StageWindowBase {
  Q_OBJECT

 public:
  explicit win3D(QWidget* parent = nullptr);
  ~win3D() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;
  static constexpr int kStartMs = 50;
  static constexpr std::uint32_t kSectionFill = 0xCCFF66;

  // Window state.
  std::vector<PolylineGPtr> polyXSs;  // the section stack, element i at 10·i mm
  bool isExactCmLength = false;
  std::int64_t lengthCM = 0;
  std::vector<Point3D> p3DHtDp;  // deck profile, cm; filled only on request
  ProjectedBulkheadsData currentProjectedData;
  double xAng = 0.0;  // pitch, degrees
  double yAng = 0.0;  // yaw
  double zAng = 0.0;  // roll
  double bulkDeltaZ = 0.0;
  double bulkFirstZ = 0.0;

  // Member controls.
  cnIsotropic* cnv3D() const { return cnv3D_; }
  UpDownCircle* udYaw_Y() const { return udYaw_Y_; }
  QLabel* labYaw() const { return labYaw_; }
  QLabel* labYawVal() const { return labYawVal_; }
  QPushButton* pbTest() const { return pbTest_; }
  UpDownCircle* udPitch_X() const { return udPitch_X_; }
  QLabel* labPitch() const { return labPitch_; }
  QLabel* labPitchVal() const { return labPitchVal_; }
  QTimer* ti_Initial() const { return ti_Initial_; }
  QLabel* labRollVal() const { return labRollVal_; }
  QLabel* labRoll() const { return labRoll_; }
  UpDownCircle* udRoll_Z() const { return udRoll_Z_; }
  ModifierButton* pbRestAngles() const { return pbRestAngles_; }
  QPushButton* pbTest2() const { return pbTest2_; }
  QPushButton* pbDiskData() const { return pbDiskData_; }

  // Handlers.
  void ti_Initial_Action();
  void pbRestAngles_Pressed();
  void pbDiskData_Pressed();
  void pbTest_Pressed();
  void pbTest2_Pressed();
  void Event_Opening() override;

  // Methods.
  void CreateAllXS();
  void UpdateBulkheadDisplay();
  std::int64_t FillOpacity() const;
  void CreateHtDeckProfilePt3D(std::int64_t step);

  // True once the start timer has built the stack and drawn the first frame.
  bool isStackBuilt() const { return stackBuilt_; }

 protected:
  void Event_MenuBarSelected() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // Turning by one angle control: shows its value (360 as 0) and redraws.
  void Turned(UpDownCircle* control, QLabel* valueLabel, double& angle, const char* name);
  void ShowAngles();
  void Redraw();

  cnIsotropic* cnv3D_ = nullptr;
  UpDownCircle* udYaw_Y_ = nullptr;
  QLabel* labYaw_ = nullptr;
  QLabel* labYawVal_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  UpDownCircle* udPitch_X_ = nullptr;
  QLabel* labPitch_ = nullptr;
  QLabel* labPitchVal_ = nullptr;
  QTimer* ti_Initial_ = nullptr;
  QLabel* labRollVal_ = nullptr;
  QLabel* labRoll_ = nullptr;
  UpDownCircle* udRoll_Z_ = nullptr;
  ModifierButton* pbRestAngles_ = nullptr;
  QPushButton* pbTest2_ = nullptr;
  QPushButton* pbDiskData_ = nullptr;

  QWidget* board_ = nullptr;
  AnchoredLayout layout_{QSize(kDesignWidth, kDesignHeight)};
  bool stackBuilt_ = false;
};
