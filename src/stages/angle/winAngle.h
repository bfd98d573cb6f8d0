#pragma once
// The angle stage: the designer sets the two whole-degree limits that the
// underwater section solver obeys, the side angle ("SideAngleDegree") and
// the bottom angle ("BottomAngleDegree"), each written into the design at
// every press that changes it. The upper canvas shows a sweep of solved
// half-sections from the bow or the stern to the widest station with the
// construction of both limits at the widest section (superseded
// constructions fade away); the lower canvas adds single stations picked
// with the position slider, each with the construction at that station.
//
// Both canvases show the right half of the widest underwater section, mm: x
// out from the centre line, y up from the waterline. The rules (caps,
// construction, station lists, texts) live in the hull library
// (AngleStage); this window draws. Leaving the stage writes nothing back.
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Point.h"
#include "hull/AngleStage.h"
#include "stages/common/AnchoredLayout.h"
#include "stages/common/StageWindowBase.h"

class DesignDict;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class UpDownArrows;
class ccSlideAskSpecify;
class cnIsotropic;
class labAsk;

class winAngle : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winAngle(QWidget* parent = nullptr);
  ~winAngle() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;
  static constexpr int kFadeMs = 2000;

  // Window state.
  std::int64_t angBottomDeg = 0;  // whole degrees
  std::int64_t angSideDeg = 0;
  Point pEdgeMinArea;                    // (2, −maxDraft): where the bottom line starts
  Point pEdgeWaterline;                  // (halfMaxWaterWth, 0): where the side line starts
  double maxDraft = 0.0;                 // mm, positive
  double halfMaxWaterWth = 0.0;          // mm
  std::optional<Point> pOppIntersection;  // none while the two lines are parallel
  std::int64_t intervalMultiple = 0;     // mm between the stations of a sweep
  AngleStage::MonoStations mono;         // aiBowPos, aiSternPos, aiShowAngle

  // Controls.
  cnIsotropic* cnvAngleMany() const { return cnvAngleMany_; }
  cnIsotropic* cnvAngleMono() const { return cnvAngleMono_; }
  QPushButton* pbTest() const { return pbTest_; }
  QPushButton* pbQuit() const { return pbQuit_; }
  QComboBox* puChoseWindow() const { return puChoseWindow_; }
  UpDownArrows* udAngSide() const { return udAngSide_; }
  UpDownArrows* udAngBottom() const { return udAngBottom_; }
  QLabel* labWatAng() const { return labWatAng_; }
  QLabel* labKeelAng() const { return labKeelAng_; }
  labAsk* labBottomAng() const { return labBottomAng_; }
  labAsk* labSideAng() const { return labSideAng_; }
  QTimer* tiFade() const { return tiFade_; }
  QPushButton* pbClear() const { return pbClear_; }
  ccSlideAskSpecify* ccSlidePosition() const { return ccSlidePosition_; }
  QGroupBox* gbMultiple() const { return gbMultiple_; }
  UpDownArrows* udInterval() const { return udInterval_; }
  QLabel* labInterval() const { return labInterval_; }
  QLabel* labIntervalValue() const { return labIntervalValue_; }
  QPushButton* pbBowInterval() const { return pbBowInterval_; }
  QPushButton* pbSternInterval() const { return pbSternInterval_; }
  labAsk* labHelpMultiSec() const { return labHelpMultiSec_; }
  QTimer* tiSlider() const { return tiSlider_; }
  QPushButton* pbHelp_winAngleOverview() const { return pbHelp_winAngleOverview_; }
  QPushButton* pbDrawMono() const { return pbDrawMono_; }
  labAsk* labBowPos() const { return labBowPos_; }
  labAsk* labSternPos() const { return labSternPos_; }
  QPushButton* pbEvenCm() const { return pbEvenCm_; }
  labAsk* labMaxDraft() const { return labMaxDraft_; }

  // Handlers.
  void cnvAngleMany_Open_Instance();
  void cnvAngleMono_Open_Instance();
  void udAngSide_UpPressed();
  void udAngSide_DownPressed();
  void udAngBottom_UpPressed();
  void udAngBottom_DownPressed();
  void udInterval_UpPressed();
  void udInterval_DownPressed();
  void pbBowInterval_Pressed();
  void pbSternInterval_Pressed();
  void pbClear_Pressed();
  void tiFade_Action();
  void pbDrawMono_Pressed();
  void pbEvenCm_Pressed();
  void ccSlidePosition_Open_Instance();
  void ccSlidePosition_ShiftOption();
  void tiSlider_Action();
  void pbHelp_winAngleOverview_Pressed();
  void pbTest_Pressed();
  void pbQuit_Pressed();

  // Window events.
  void Event_Opening() override;
  void Event_MenuBarSelected() override;

  // Drawing.
  void SetUpToWindowSize();
  void UpdateOppIntersection();
  void UpdateDotLinesOppIntersect();
  // which, held to 0..2: 0 both canvases, 1 the sweep canvas, 2 the single-section canvas.
  void ClearSections(std::int64_t which);
  void DisplayMonoPos();
  void DrawMonoDotLines(std::int64_t station);


 protected:
  void Resized() override;

 private:
  void CreateControls();
  void ControlsOpening();
  void angleArrow(bool side, bool up);
  // Both angles (the construction's and their read-outs) and the draft's
  // read-out from the design, after every press of an angle arrow.
  void ShowDesign();
  void intervalArrow(bool up);
  void sweep(bool fromBow);
  void clearSingleSections();
  void canvasOpening(cnIsotropic& c, const QString& name, const QString& keelKey, const QString& waterKey);
  void placeRectangles(cnIsotropic& canvas, const QString& keelKey, const QString& waterKey);
  static DesignDict& KD();

  cnIsotropic* cnvAngleMany_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  QPushButton* pbQuit_ = nullptr;
  QComboBox* puChoseWindow_ = nullptr;
  UpDownArrows* udAngSide_ = nullptr;
  UpDownArrows* udAngBottom_ = nullptr;
  QLabel* labWatAng_ = nullptr;
  QLabel* labKeelAng_ = nullptr;
  labAsk* labBottomAng_ = nullptr;
  labAsk* labSideAng_ = nullptr;
  QTimer* tiFade_ = nullptr;
  QPushButton* pbClear_ = nullptr;
  ccSlideAskSpecify* ccSlidePosition_ = nullptr;
  QGroupBox* gbMultiple_ = nullptr;
  UpDownArrows* udInterval_ = nullptr;
  QLabel* labInterval_ = nullptr;
  QLabel* labIntervalValue_ = nullptr;
  QPushButton* pbBowInterval_ = nullptr;
  QPushButton* pbSternInterval_ = nullptr;
  labAsk* labHelpMultiSec_ = nullptr;
  QTimer* tiSlider_ = nullptr;
  QPushButton* pbHelp_winAngleOverview_ = nullptr;
  cnIsotropic* cnvAngleMono_ = nullptr;
  QPushButton* pbDrawMono_ = nullptr;
  labAsk* labBowPos_ = nullptr;
  labAsk* labSternPos_ = nullptr;
  QPushButton* pbEvenCm_ = nullptr;
  labAsk* labMaxDraft_ = nullptr;

  QWidget* board_ = nullptr;
  AnchoredLayout layout_{QSize(kDesignWidth, kDesignHeight)};
};
