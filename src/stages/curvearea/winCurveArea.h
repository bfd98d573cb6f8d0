#pragma once
// The curve-of-areas stage: the designer sets the hull length, the station
// of the largest section, the displacement and the four shape values of the
// curve of sectional areas, sees the curve at true proportions with the
// superseded curves fading away, reads the form coefficients and the
// waterline's ends, and writes the design note and the designer's name.
//
// The window edits the design dictionary directly; the rules that hold the
// values together live in the hull library (CurveAreaStage), the curve's
// integration and drawing in CurveArea. Lengths mm, displacement cm³.
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/CurveAreaDrawing.h"
#include "design/DesignRanges.h"
#include "hull/CurveArea.h"
#include "stages/common/AnchoredLayout.h"
#include "stages/common/StageWindowBase.h"

class ArchSimple;
class CurveSimple;
class labAsk;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class ccFourValuesMinimal;
class ccTitleAskData;
class ccTitleAskInt;
class ccTitleAskIntUpDown;
class cnIsotropic;
class DesignDict;

class winCurveArea : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winCurveArea(QWidget* parent = nullptr);
  ~winCurveArea() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;
  static constexpr int kRefreshMs = 3000;

  // Window state (false on every visit).
  bool userChangedValueDuringSession = false;
  bool lengthHasChanged = false;
  std::unique_ptr<CurveSimple> simpleBowCA;
  std::unique_ptr<CurveSimple> simpleSternCA;
  std::unique_ptr<ArchSimple> simpleArchCA;

  // The design's curve of areas: coefficients and drawing.
  CurveArea CA;

  // Member controls.
  QPushButton* pbQuit() const { return pbQuit_; }
  QPushButton* pbTest() const { return pbTest_; }
  QTimer* tiRefresh() const { return tiRefresh_; }
  ccTitleAskIntUpDown* ccDisplacement() const { return ccDisplacement_; }
  ccTitleAskInt* ccWaterlineLength() const { return ccWaterlineLength_; }
  ccTitleAskIntUpDown* ccLength() const { return ccLength_; }
  ccTitleAskInt* ccEnter() const { return ccEnter_; }
  ccTitleAskIntUpDown* ccLocMaxArea() const { return ccLocMaxArea_; }
  ccTitleAskInt* ccLeave() const { return ccLeave_; }
  ccTitleAskData* ccDisplaceLengthRatio() const { return ccDisplaceLengthRatio_; }
  ccTitleAskData* ccMidShipCoef() const { return ccMidShipCoef_; }
  ccTitleAskData* ccPrismaticCoef() const { return ccPrismaticCoef_; }
  ccTitleAskData* ccPrisBow() const { return ccPrisBow_; }
  ccTitleAskData* ccPrisStern() const { return ccPrisStern_; }
  QComboBox* puChoseWindow() const { return puChoseWindow_; }
  cnIsotropic* cnvCA() const { return cnvCA_; }
  ccFourValuesMinimal* cc4Val() const { return cc4Val_; }
  labAsk* labDesignNote() const { return labDesignNote_; }
  QPlainTextEdit* taDesignNote() const { return taDesignNote_; }
  labAsk* labDesigner() const { return labDesigner_; }
  QLineEdit* tfDesigner() const { return tfDesigner_; }
  QPushButton* pbHelpCurveAreaOverview() const { return pbHelpCurveAreaOverview_; }
  ccTitleAskData* ccBlockCoef() const { return ccBlockCoef_; }
  ccTitleAskData* ccCenterBuoy() const { return ccCenterBuoy_; }

  // Control handlers.
  void pbQuit_Pressed();
  void pbTest_Pressed();
  void tiRefresh_Action();
  void ccDisplacement_Open_Instance();
  void ccDisplacement_NeedRedraw();
  void ccWaterlineLength_Open_Instance();
  void ccLength_Open_Instance();
  void ccLength_NeedRedraw();
  void ccEnter_Open_Instance();
  void ccLocMaxArea_Open_Instance();
  void ccLocMaxArea_NeedRedraw();
  void ccLeave_Open_Instance();
  void puChoseWindow_SelectionChanged(int index);
  void cnvCA_Open_Instance();
  void cc4Val_Open_Instance();
  void cc4Val_NeedRedraw();
  void taDesignNote_TextChanged();
  void tfDesigner_TextChanged();
  void pbHelpCurveAreaOverview_Pressed();

  // Window events.
  void Event_Opening() override;

  // Methods.
  void RecalcEverything();
  void DisplayCalculatedValues();
  void SetUp_cnvCA();
  void DrawBackgroundActiveArea(cnIsotropic* canvas);
  void Test5Code();
  double CenterOfBuoyancyMM(const std::vector<double>& areas, std::int64_t first, std::int64_t last,
                            double& total);



 protected:
  void WriteBack() override;
  void Resized() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // Rows, read-outs and location limits from the design as it stands.
  void Recompute();
  // Every stepper and read-out (the location's limits following the
  // waterline's ends, the displacement's floor following the keel strip)
  // and the gauge from the design: a press may bring tied values along (a
  // shorter hull pulls the waterline's ends and the largest section in, a
  // longer one at a deep draft raises the displacement) or be held short of
  // the value pressed.
  void ShowDesign();
  // The displacement read-out in red, with the held figure in its tooltip,
  // when the solved sections hold less than the displacement asked.
  void MarkDisplacementHeld();
  void DrawCurve();
  void DrawPicture(Color bowShade, Color sternShade);
  DesignDict& KD() const;

  QPushButton* pbQuit_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  QTimer* tiRefresh_ = nullptr;
  ccTitleAskIntUpDown* ccDisplacement_ = nullptr;
  ccTitleAskInt* ccWaterlineLength_ = nullptr;
  ccTitleAskIntUpDown* ccLength_ = nullptr;
  ccTitleAskInt* ccEnter_ = nullptr;
  ccTitleAskIntUpDown* ccLocMaxArea_ = nullptr;
  ccTitleAskInt* ccLeave_ = nullptr;
  ccTitleAskData* ccDisplaceLengthRatio_ = nullptr;
  ccTitleAskData* ccMidShipCoef_ = nullptr;
  ccTitleAskData* ccPrismaticCoef_ = nullptr;
  ccTitleAskData* ccPrisBow_ = nullptr;
  ccTitleAskData* ccPrisStern_ = nullptr;
  QComboBox* puChoseWindow_ = nullptr;
  cnIsotropic* cnvCA_ = nullptr;
  ccFourValuesMinimal* cc4Val_ = nullptr;
  labAsk* labDesignNote_ = nullptr;
  QPlainTextEdit* taDesignNote_ = nullptr;
  labAsk* labDesigner_ = nullptr;
  QLineEdit* tfDesigner_ = nullptr;
  QPushButton* pbHelpCurveAreaOverview_ = nullptr;
  ccTitleAskData* ccBlockCoef_ = nullptr;
  ccTitleAskData* ccCenterBuoy_ = nullptr;

  QWidget* board_ = nullptr;
  AnchoredLayout layout_{QSize(kDesignWidth, kDesignHeight)};
  std::unique_ptr<CurveAreaDrawing> drawing_;
  // The note and the name reach the fields only when the opening gets that
  // far; closing writes back only what was loaded.
  bool textsLoaded_ = false;
  bool cleaningName_ = false;
  // The displacement's limits as the visit opened (20 % either side of the
  // displacement then); ShowDesign raises their floor with the keel strip's.
  DesignRanges::Range displacementVisit_;
};
