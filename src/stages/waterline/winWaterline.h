#pragma once
// The waterline stage: the designer sets the waterline's maximum width, the
// station of that width and the four shape values of its bow and stern
// halves, and sees the waterline from above at true proportions, each half
// a superellipse quarter with its mirror image, over the seam outline and a
// centre line. Every press is written into the design at once and redrawn;
// the superseded curves fade away. The width stays 2 mm under the seam's
// after every width press, and every press stops where the waterline would
// cross the seam, so leaving the stage finds nothing to correct; a crossing
// that came from a file is corrected on leaving only where the correction
// cures it, and otherwise left as it was with a message saying where.
//
// The geometry and the rules live in the hull library (WaterlineStage);
// this window draws and calls. Canvas world units are mm: x along the hull
// from the bow, y across it.
#include <QString>
#include <cstdint>
#include <vector>

#include "geometry/Point.h"
#include "stages/common/AnchoredLayout.h"
#include "stages/common/StageWindowBase.h"
#include "util/Color.h"

class QComboBox;
class QPushButton;
class QTimer;
class ccFourValuesMinimal;
class ccTitleAskIntUpDown;
class cnIsotropic;
class DesignDict;

class winWaterline : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winWaterline(QWidget* parent = nullptr);
  ~winWaterline() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;
  static constexpr int kFadeMs = 3000;
  static constexpr std::int64_t kFadeStep = 7;
  static constexpr Color kCurveColour{0x7A81FF};
  static constexpr Color kFadeColour{0xA0A0A0};
  static constexpr double kFadeOpacity = 80.0;

  // The +y points of each half as last drawn (empty on every visit until
  // the first drawing).
  std::vector<Point> cacheWaterBow;
  std::vector<Point> cacheWaterStern;

  // Member controls.
  cnIsotropic* cnvWaterline() const { return cnvWaterline_; }
  QComboBox* puChoseWindow() const { return puChoseWindow_; }
  ccTitleAskIntUpDown* ccMaxWaterline() const { return ccMaxWaterline_; }
  ccTitleAskIntUpDown* ccLocMaxWaterline() const { return ccLocMaxWaterline_; }
  QPushButton* pbQuit() const { return pbQuit_; }
  QTimer* tiFade() const { return tiFade_; }
  QPushButton* pbTest() const { return pbTest_; }
  ccFourValuesMinimal* cc4Val() const { return cc4Val_; }
  QPushButton* pbHelpWaterlineOverview() const { return pbHelpWaterlineOverview_; }

  // Control handlers.
  void cnvWaterline_Open_Instance();
  void ccMaxWaterline_Open_Instance();
  void ccMaxWaterline_NeedRedraw();
  void ccLocMaxWaterline_Open_Instance();
  void ccLocMaxWaterline_NeedRedraw();
  void pbQuit_Pressed();
  void tiFade_Action();
  void pbTest_Pressed();
  void cc4Val_Open_Instance();
  void cc4Val_NeedRedraw();
  void pbHelpWaterlineOverview_Pressed();

  // Window events.
  void Event_Opening() override;

  // Drawing. Each half replaces its two named curves ("BowOverheadOri" and
  // "BowOverheadMir", or the "Stern…" pair) and hands the curves it
  // replaces, grey at opacity 80, to the fading layer.
  void DrawBowWaterline(double opacity, Color colour, double width, std::int64_t steps);
  void DrawSternWaterline(double opacity, Color colour, double width, std::int64_t steps);
  // Writes the gauge's values of each half that changed and redraws only it.
  void DrawBowAndSternWaterline();
  // A borderless filled rectangle, centred on pixel (x, y), stored under name.
  void CreateBorderlessRect(const QString& name, std::int64_t x, std::int64_t y, double height, double width,
                            Color colour, double opacity);
  void SetUp_cnvWaterline();


 protected:
  // Leaving the stage: the closing rule, then the polyline rebuild.
  void WriteBack() override;
  void Resized() override;

 private:
  void CreateControls();
  void DrawHalf(bool bow, double opacity, Color colour, double width, std::int64_t steps);
  void CommitCurve(const std::vector<Point>& points, const QString& key, double opacity, Color colour, double width);
  void DrawBothHalves();
  // What a titled stepper is given when it opens.
  struct StepperSetUp;
  static void ShowReadouts(ccTitleAskIntUpDown* c);
  // Both steppers (the location's limits following the waterline's ends),
  // the gauge and the markers of the waterline's ends from the design: a
  // press may be held short of what was pressed, at the seam.
  void ShowDesign();
  void SetUpStepper(ccTitleAskIntUpDown* c, const StepperSetUp& s);
  DesignDict& KD() const;

  cnIsotropic* cnvWaterline_ = nullptr;
  QComboBox* puChoseWindow_ = nullptr;
  ccTitleAskIntUpDown* ccMaxWaterline_ = nullptr;
  ccTitleAskIntUpDown* ccLocMaxWaterline_ = nullptr;
  QPushButton* pbQuit_ = nullptr;
  QTimer* tiFade_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  ccFourValuesMinimal* cc4Val_ = nullptr;
  QPushButton* pbHelpWaterlineOverview_ = nullptr;

  QWidget* board_ = nullptr;
  AnchoredLayout layout_{QSize(kDesignWidth, kDesignHeight)};
  bool canvasSetUp_ = false;
};
