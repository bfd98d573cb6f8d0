#pragma once
// The cross-section stage: the hull's section at one station, drawn at true
// proportions (the deck of the design's deck type, the topside of its side
// type, the solved underwater section and, on request, the key-point
// hexagon), a small locator view of the whole hull with the station line,
// the station slider and arrows, seven read-outs at the station, the deck
// and side type choosers with their shape sliders, and the body plan of many
// stations from the widest seam toward the bow, the stern or both.
//
// The station ("PositionMM"), the body-plan interval ("DisplayInterval") and
// the locator's view ("InxRG_BirdProfile") live in the state memory; the
// types and shape values are written into the design at each change, so the
// window has nothing to write back when it closes. The shapes are built by
// the hull library (SectionShapes); the window only places them. Lengths mm.
#include <QString>
#include <cstdint>
#include <vector>

#include "hull/SectionShapes.h"
#include "stages/common/AnchoredLayout.h"
#include "stages/common/StageWindowBase.h"

class DesignDict;
class PopUpNoChange;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SliderNoChange;
class UpDownArrows;
class ccTitleMetricImperial;
class cnIsotropic;
class labAsk;

class winCrossX : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winCrossX(QWidget* parent = nullptr);
  ~winCrossX() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;

  // ---- Controls, in creation order ----
  QFrame* rectMultiShow() const { return rectMultiShow_; }
  QComboBox* puChoseWindow() const { return puChoseWindow_; }
  QPushButton* pbQuit() const { return pbQuit_; }
  QButtonGroup* rgBirdProfile() const { return rgBirdProfile_; }
  cnIsotropic* cnvPosition() const { return cnvPosition_; }
  SliderNoChange* slChangePosition() const { return slChangePosition_; }
  ccTitleMetricImperial* ccDeckHt() const { return ccDeckHt_; }
  ccTitleMetricImperial* ccSeamHt() const { return ccSeamHt_; }
  ccTitleMetricImperial* ccSeamWth() const { return ccSeamWth_; }
  ccTitleMetricImperial* ccWaterlineWth() const { return ccWaterlineWth_; }
  ccTitleMetricImperial* ccDraft() const { return ccDraft_; }
  ccTitleMetricImperial* ccUnderwaterArea() const { return ccUnderwaterArea_; }
  ccTitleMetricImperial* ccWettedSurface() const { return ccWettedSurface_; }
  QPushButton* pbTest() const { return pbTest_; }
  labAsk* labPosition() const { return labPosition_; }
  UpDownArrows* udPosition() const { return udPosition_; }
  QLabel* labPosImperial() const { return labPosImperial_; }
  QGroupBox* gbDeck() const { return gbDeck_; }
  SliderNoChange* slArchFlat() const { return slArchFlat_; }
  SliderNoChange* slDeckCp() const { return slDeckCp_; }
  PopUpNoChange* puDeck() const { return puDeck_; }
  QLabel* labArched() const { return labArched_; }
  QLabel* labShallowDeck() const { return labShallowDeck_; }
  QLabel* labSharp() const { return labSharp_; }
  QLabel* labArchFlat() const { return labArchFlat_; }
  QLabel* labDeckCp() const { return labDeckCp_; }
  SliderNoChange* slArchFairCircle() const { return slArchFairCircle_; }
  QLabel* labRound() const { return labRound_; }
  QLabel* labArchFairCircle() const { return labArchFairCircle_; }
  QGroupBox* gbSide() const { return gbSide_; }
  SliderNoChange* slSideCp() const { return slSideCp_; }
  SliderNoChange* slSideHollow() const { return slSideHollow_; }
  PopUpNoChange* puSide() const { return puSide_; }
  QLabel* labShallowSide() const { return labShallowSide_; }
  QLabel* labDeeper() const { return labDeeper_; }
  QLabel* labFullSide() const { return labFullSide_; }
  QLabel* labShallower() const { return labShallower_; }
  QLabel* labSideCp() const { return labSideCp_; }
  QLabel* labHollowness() const { return labHollowness_; }
  cnIsotropic* cnvMainXS() const { return cnvMainXS_; }
  QLabel* labFlat() const { return labFlat_; }
  QLabel* labFullDeck() const { return labFullDeck_; }
  QButtonGroup* rgBowStern() const { return rgBowStern_; }
  QCheckBox* cbShowHex() const { return cbShowHex_; }
  labAsk* labHelpHex() const { return labHelpHex_; }
  labAsk* labHelpDeck() const { return labHelpDeck_; }
  labAsk* labHelpSide() const { return labHelpSide_; }
  QPushButton* pbHelp_winXS_Overview() const { return pbHelp_winXS_Overview_; }
  QLabel* labIntrvImperial() const { return labIntrvImperial_; }
  UpDownArrows* udInterval() const { return udInterval_; }
  labAsk* labInterval() const { return labInterval_; }
  labAsk* labGap() const { return labGap_; }

  // ---- Handlers ----
  void rgBirdProfile_SelectionChanged(int index);
  void cnvPosition_Open_Instance();
  void slChangePosition_Instance_Open();
  void slChangePosition_Instance_ValueChanged();
  void udPosition_DownPressed(Qt::KeyboardModifiers modifiers);
  void udPosition_UpPressed(Qt::KeyboardModifiers modifiers);
  void puDeck_Instance_Opening();
  void puDeck_Instance_ValueChanged();
  void puSide_Instance_Opening();
  void puSide_Instance_ValueChanged();
  void cnvMainXS_Open_Instance();
  void rgBowStern_SelectionChanged(int index);
  void cbShowHex_ValueChanged();
  void udInterval_DownPressed(Qt::KeyboardModifiers modifiers);
  void udInterval_UpPressed(Qt::KeyboardModifiers modifiers);
  void pbHelp_winXS_Overview_Pressed();

  // ---- Window event ----
  void Event_Opening() override;

  // ---- View methods ----
  void DimensionPositionCanvas();
  void DisplayPositionValues();
  void UpdateCrossX_View();
  void VisibleDeckSliderLabel();
  void VisibleSideSliderLabel();
  std::shared_ptr<FigureShape> CreateHexShape(std::int64_t station, std::int64_t mode);
  void DrawSideStraight(std::int64_t station);
  void EmptyDrawing();
  void DrawSideHollowBezier(std::int64_t station);
  [[deprecated("the live sponson side is DrawSideSponson")]] void CreateSponsonBezier(std::int64_t station);
  void CreateInternalStruts(std::int64_t station);
  void CreateUnderwater(std::int64_t station);
  void EmptyUnderwater();
  void DrawSideBezier(std::int64_t station);
  void DrawSideSponson(std::int64_t station);
  void DrawFigureShape(std::int64_t station);
  void SetUp_cnvMainXS();
  void WaterXS();
  void DrawMultiPosition();

  // The station the window shows, kept within the hull.
  std::int64_t station() const;

 protected:
  void Resized() override;

 private:
  void CreateControls();
  DesignDict& KD() const;
  SectionShapes::PixelFrame frameOf(const cnIsotropic* canvas) const;
  void storeShapes(const std::vector<SectionShapes::NamedShape>& shapes);
  void drawSide(std::int64_t station, std::int64_t sideType);
  // The locator's outlines, water band and station line for its chosen view.
  void DrawPositionView();
  void MoveStationLine(std::int64_t station);
  // Stores the station (clamped) and refreshes labels, locator, read-outs and
  // the section; thumb moves the slider to the station's step below.
  void GoToStation(std::int64_t station, bool thumb);
  void ShowStationLabels(std::int64_t station);
  void ShowIntervalLabels(std::int64_t interval);
  void StepInterval(bool up, Qt::KeyboardModifiers modifiers);
  void SetSetVisible(int set, bool visible);
  // The shape sliders with their value labels, the type pop-ups' rows and
  // which sliders show, from the design: a press may be held short of the
  // value the user set. Raises no change of its own.
  void ShowDesign();

  QFrame* rectMultiShow_ = nullptr;
  QComboBox* puChoseWindow_ = nullptr;
  QPushButton* pbQuit_ = nullptr;
  QButtonGroup* rgBirdProfile_ = nullptr;
  cnIsotropic* cnvPosition_ = nullptr;
  SliderNoChange* slChangePosition_ = nullptr;
  ccTitleMetricImperial* ccDeckHt_ = nullptr;
  ccTitleMetricImperial* ccSeamHt_ = nullptr;
  ccTitleMetricImperial* ccSeamWth_ = nullptr;
  ccTitleMetricImperial* ccWaterlineWth_ = nullptr;
  ccTitleMetricImperial* ccDraft_ = nullptr;
  ccTitleMetricImperial* ccUnderwaterArea_ = nullptr;
  ccTitleMetricImperial* ccWettedSurface_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  labAsk* labPosition_ = nullptr;
  UpDownArrows* udPosition_ = nullptr;
  QLabel* labPosImperial_ = nullptr;
  QGroupBox* gbDeck_ = nullptr;
  SliderNoChange* slArchFlat_ = nullptr;
  SliderNoChange* slDeckCp_ = nullptr;
  PopUpNoChange* puDeck_ = nullptr;
  QLabel* labArched_ = nullptr;
  QLabel* labShallowDeck_ = nullptr;
  QLabel* labSharp_ = nullptr;
  QLabel* labArchFlat_ = nullptr;
  QLabel* labDeckCp_ = nullptr;
  SliderNoChange* slArchFairCircle_ = nullptr;
  QLabel* labRound_ = nullptr;
  QLabel* labArchFairCircle_ = nullptr;
  QGroupBox* gbSide_ = nullptr;
  SliderNoChange* slSideCp_ = nullptr;
  SliderNoChange* slSideHollow_ = nullptr;
  PopUpNoChange* puSide_ = nullptr;
  QLabel* labShallowSide_ = nullptr;
  QLabel* labDeeper_ = nullptr;
  QLabel* labFullSide_ = nullptr;
  QLabel* labShallower_ = nullptr;
  QLabel* labSideCp_ = nullptr;
  QLabel* labHollowness_ = nullptr;
  cnIsotropic* cnvMainXS_ = nullptr;
  QLabel* labFlat_ = nullptr;
  QLabel* labFullDeck_ = nullptr;
  QButtonGroup* rgBowStern_ = nullptr;
  QCheckBox* cbShowHex_ = nullptr;
  labAsk* labHelpHex_ = nullptr;
  labAsk* labHelpDeck_ = nullptr;
  labAsk* labHelpSide_ = nullptr;
  QPushButton* pbHelp_winXS_Overview_ = nullptr;
  QLabel* labIntrvImperial_ = nullptr;
  UpDownArrows* udInterval_ = nullptr;
  labAsk* labInterval_ = nullptr;
  labAsk* labGap_ = nullptr;

  QWidget* board_ = nullptr;
  AnchoredLayout layout_{QSize(kDesignWidth, kDesignHeight)};
  bool sectionReady_ = false;  // the main canvas has opened and been set up once
};
