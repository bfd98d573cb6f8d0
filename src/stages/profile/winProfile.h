#pragma once
// The deck and hull profile stage: the kayak seen from the side at true
// proportions. The designer sets the flat bottom, the draft, the seam heights
// at bow and stern, where the hull enters and leaves the water and the shape
// of the keel line's ends, reads the hull at one station, and edits the deck
// line dot by dot with the mouse.
//
// The value controls write their design keys at every press; the deck nodes
// live in the window (apDeckNode) until it is left, when the write-back of
// the hull library (ProfileStage::WriteBack) stores them and refills what
// changed. The rules of the controls and of the deck editing are hull-library
// functions (ProfileStage, ProfileDeckEdit, ProfileHull); this class wires
// them to the controls and draws.
//
// Canvas world: x mm from the bow tip, y mm up from the waterline.
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "geometry/Point.h"
#include "hull/ProfileDeckEdit.h"
#include "hull/ProfileStage.h"
#include "stages/common/AnchoredLayout.h"
#include "stages/common/StageWindowBase.h"
#include "util/Color.h"

class ClickLabel;
class DesignDict;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class UpDownArrows;
class ccPositionInfo;
class ccTitleAskIntUpDown;
class ccTwoValues;
class cnIsotropic;
class labAsk;

class winProfile : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winProfile(QWidget* parent = nullptr);
  ~winProfile() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;
  static constexpr int kFadeMs = 3000;

  // ---- window state ----
  std::vector<Point> apDeckNode;  // deck spline nodes, mm
  std::int64_t alpha10 = 0;       // Catmull-Rom parameter in tenths
  // What the press grabbed: 0 nothing, 1 the supply dot, 2 a movable dot.
  std::int64_t whichDotTypeClicked = 0;
  std::int64_t dckHighPixY = 0;  // row of the lowest of nodes 1 .. L − 1
  std::int64_t dckLowPixY = 0;   // row of the highest
  std::int64_t dotBeingEdited = 0;
  double positionLineOpacity = 0.0;
  bool userMadeChange = false;


  // ---- member controls ----
  QFrame* rectDotDelete() const { return rectDotDelete_; }
  QPushButton* pbDeleteSelected() const { return pbDeleteSelected_; }
  labAsk* labSelectDot() const { return labSelectDot_; }
  ClickLabel* labSelectedDot() const { return labSelectedDot_; }
  UpDownArrows* udDeleteSelect() const { return udDeleteSelect_; }
  QComboBox* puChoseWindow() const { return puChoseWindow_; }
  QPushButton* pbQuit() const { return pbQuit_; }
  cnIsotropic* cnvProfile() const { return cnvProfile_; }
  QTimer* tiFade() const { return tiFade_; }
  ccTitleAskIntUpDown* ccStartFlat() const { return ccStartFlat_; }
  ccTitleAskIntUpDown* ccEndFlat() const { return ccEndFlat_; }
  ccTitleAskIntUpDown* ccDraft() const { return ccDraft_; }
  QPushButton* pbTest() const { return pbTest_; }
  QLabel* labValueX() const { return labValueX_; }
  QLabel* labValueY() const { return labValueY_; }
  QLabel* labXY() const { return labXY_; }
  ccTitleAskIntUpDown* ccBowSeamHt() const { return ccBowSeamHt_; }
  ccTitleAskIntUpDown* ccSternSeamHt() const { return ccSternSeamHt_; }
  ccTwoValues* cc2ValBow() const { return cc2ValBow_; }
  ccTwoValues* cc2ValStern() const { return cc2ValStern_; }
  QPushButton* pbHelpProfileOverview() const { return pbHelpProfileOverview_; }
  ccPositionInfo* ccPos() const { return ccPos_; }
  ClickLabel* rectPos() const { return rectPos_; }
  QTreeWidget* lbDeckPts() const { return lbDeckPts_; }
  QLabel* labDeckPtList() const { return labDeckPtList_; }
  ccTitleAskIntUpDown* ccLeave() const { return ccLeave_; }
  ccTitleAskIntUpDown* ccEnter() const { return ccEnter_; }

  // ---- handlers ----
  void ccStartFlat_NeedRedraw();
  void ccEndFlat_NeedRedraw();
  void ccDraft_NeedRedraw();
  void ccBowSeamHt_NeedRedraw();
  void ccSternSeamHt_NeedRedraw();
  void ccEnter_NeedRedraw();
  void ccLeave_NeedRedraw();
  void cc2ValBow_NeedRedraw();
  void cc2ValStern_NeedRedraw();
  void ccPos_Update_Position();
  void rectPos_MouseUp();
  void tiFade_Action();
  void pbDeleteSelected_Pressed();
  void labSelectedDot_MouseDown();
  void udDeleteSelect_DownPressed();
  void udDeleteSelect_UpPressed();
  void pbHelpProfileOverview_Pressed();
  void pbQuit_Pressed();
  void pbTest_Pressed();
  // The canvas's mouse, in canvas pixels; the press answers whether a drag
  // and a release follow.
  bool cnvProfile_MouseDown(std::int64_t x, std::int64_t y);
  void cnvProfile_MouseDrag(std::int64_t x, std::int64_t y);
  void cnvProfile_MouseUp(std::int64_t x, std::int64_t y);

  // ---- methods ----
  void Event_Opening() override;
  void SetUp_cnvProfile();
  void PositionDisplay(double opacity);
  void KillPositionInfo();
  void DrawBowHull(double opacity, Color colour, double width, std::int64_t steps);
  void DrawSternHull(double opacity, Color colour, double width, std::int64_t steps);
  void DrawSideSeam(double opacity, Color colour, double width, std::int64_t steps);
  void CloneDeckProfileToFade(double opacity, Color colour);
  void CreateBorderlessRect(const QString& name, std::int64_t x, std::int64_t y, double height, double width,
                            Color fill, double fillOpacity);
  void DrawMobileDots();
  void DeckHighLowY();
  QString DeckNodesSave() const;
  void FillDeckPtsListbox();
  void DeckDotSelect(std::int64_t step);

 protected:
  void WriteBack() override;
  void Resized() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void OpenValueControls();
  // The seven value controls, each with the design key it shows and the
  // limits of its arrows from the design as it stands.
  struct ValueControl {
    ccTitleAskIntUpDown* c;
    const char* key;
    ProfileStage::Range limits;
  };
  std::vector<ValueControl> ValueControls() const;
  void ShowValueControls();
  DesignDict& KD() const;
  // The deck curve "DeckProfile" rebuilt from apDeckNode; the old curve is
  // kept when the spline refuses the nodes.
  bool RebuildDeckCurve();
  // Gives the dot at index the selected or the movable look.
  void LookOfDot(std::int64_t index, bool selected);
  void ClearSelection();
  void SeamHeightChanged(bool bow);
  void FlatChanged(bool start);
  void HullShapeChanged(bool bow);
  // Every value control (its value, read-outs and the limits it takes from
  // the design), both hull-shape gauges and the canvas markers of the flat,
  // the draft and the waterline's ends, from the design: a press may be held
  // short of the value pressed or bring tied values along with it.
  void ShowDesign();
  void WaterlineMarker(const char* name, Color fill);
  void drawHullEnd(bool bow, double opacity, Color colour, double width, std::int64_t steps);
  void showValue(ccTitleAskIntUpDown* c, std::int64_t v);

  QFrame* rectDotDelete_ = nullptr;
  QPushButton* pbDeleteSelected_ = nullptr;
  labAsk* labSelectDot_ = nullptr;
  ClickLabel* labSelectedDot_ = nullptr;
  UpDownArrows* udDeleteSelect_ = nullptr;
  QComboBox* puChoseWindow_ = nullptr;
  QPushButton* pbQuit_ = nullptr;
  cnIsotropic* cnvProfile_ = nullptr;
  QTimer* tiFade_ = nullptr;
  ccTitleAskIntUpDown* ccStartFlat_ = nullptr;
  ccTitleAskIntUpDown* ccEndFlat_ = nullptr;
  ccTitleAskIntUpDown* ccDraft_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  QLabel* labValueX_ = nullptr;
  QLabel* labValueY_ = nullptr;
  QLabel* labXY_ = nullptr;
  ccTitleAskIntUpDown* ccBowSeamHt_ = nullptr;
  ccTitleAskIntUpDown* ccSternSeamHt_ = nullptr;
  ccTwoValues* cc2ValBow_ = nullptr;
  ccTwoValues* cc2ValStern_ = nullptr;
  QPushButton* pbHelpProfileOverview_ = nullptr;
  ccPositionInfo* ccPos_ = nullptr;
  ClickLabel* rectPos_ = nullptr;
  QTreeWidget* lbDeckPts_ = nullptr;
  QLabel* labDeckPtList_ = nullptr;
  ccTitleAskIntUpDown* ccLeave_ = nullptr;
  ccTitleAskIntUpDown* ccEnter_ = nullptr;

  QWidget* board_ = nullptr;
  AnchoredLayout layout_{QSize(kDesignWidth, kDesignHeight)};
  bool canvasReady_ = false;
  // The drag gesture: set by a press that grabbed a dot, so the moves and the
  // release act only on it; moved_ says the dot left its press position.
  bool gestureActive_ = false;
  bool moved_ = false;
  QPoint pressAt_;
  ProfileDeckEdit::DragBox dragBox_;
  // The nodes were changed in this window (by the mouse or a seam height):
  // only then does the closing write them over the stored "DeckPts".
  bool deckEdited_ = false;
  // The deck nodes as the designer placed them: those read when the canvas
  // first opened, with the designer's own adds, drags and deletes, index
  // for index with apDeckNode. apDeckNode is these following both seam
  // heights, so a seam pressed up and back down gives the deck back.
  std::vector<Point> placedDeckNode_;
  // The seam heights the stage found: an end whose seam moved from them
  // moves the deck's end nodes with it.
  double foundSeamBow_ = 0.0, foundSeamStern_ = 0.0;
  // apDeckNode from placedDeckNode_ and the seams (ProfileDeckEdit::FollowSeams).
  void FollowSeams();
};
