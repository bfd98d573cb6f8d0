#pragma once
// The slice stage: the hull seen as contour lines, at true proportions, on
// three canvases sharing one length scale. At the top the side view, cut by
// vertical planes every 20 mm out from the centre plane; below it the deck
// seen from above, cut at up to twelve heights between the lowest seam point
// and the highest deck point; at the bottom the hull seen from below the
// seam, cut at up to eight heights between the keel and the highest seam
// point.
//
// The half-section outline of every station (5 mm apart) is built once when
// the window opens, and so are the cuts through them (in mm); a resize
// re-lays the two lower views and redraws all three from those cuts, which
// only map to the views' new pixels. The window writes nothing into the design. The
// outlines and cuts are hull-library code (SliceStations, SliceContours); the
// window places and paints.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "hull/SliceContours.h"
#include "hull/SliceStations.h"
#include "stages/common/StageWindowBase.h"

class QPushButton;
class cnIsotropic;

class winSlice : public StageWindowBase {
  Q_OBJECT

 public:
  explicit winSlice(QWidget* parent = nullptr);
  ~winSlice() override;

  static constexpr int kDesignWidth = 1280;
  static constexpr int kDesignHeight = 768;

  // Station outlines and view bounds, as the opening built them.
  SliceStations::Stations stations;
  SliceStations::ViewBounds bounds;
  std::int64_t lengthMM = 0;

  cnIsotropic* cnvSag() const { return cnvSag_; }
  QPushButton* pbTest() const { return pbTest_; }
  cnIsotropic* cnvDeck() const { return cnvDeck_; }
  cnIsotropic* cnvHull() const { return cnvHull_; }
  QPushButton* pbTest2() const { return pbTest2_; }

  // Developer buttons (hidden): the first does nothing, the second draws
  // fixed test marks on the side view.
  void pbTest_Pressed() {}
  void pbTest2_Pressed();

  void Event_Opening() override;
  // The slice window keeps every menu item as bound: New, Open and Save
  // stay enabled and lead to the start window.
  void Event_MenuBarSelected() override {}

  // Each view is rebuilt whole: cleared, drawn, repainted.
  void DrawSagittalSlices();
  void DrawDeckSlices();
  void DrawHullSlices();

 protected:
  void Resized() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // The two lower views' places from the content height; widths follow it.
  void LayoutViews();
  void FitAndDrawViews();
  void DrawOneContour(cnIsotropic* canvas, const SliceContours::ContourLine& line);

  // The cuts of the stations the opening built, each view's made at its
  // first drawing; a failed cut is tried again at the next drawing.
  struct Cuts {
    std::optional<std::vector<SliceContours::SideRun>> side;  // centre plane first, then outwards
    struct Plan {
      bool made = false;
      bool hasLevels = false;  // no levels: the view shows nothing at all
      std::vector<SliceContours::ContourLine> lines;
    };
    Plan deck, hull;
  };
  Cuts cuts_;

  QWidget* board_ = nullptr;
  cnIsotropic* cnvSag_ = nullptr;
  QPushButton* pbTest_ = nullptr;
  cnIsotropic* cnvDeck_ = nullptr;
  cnIsotropic* cnvHull_ = nullptr;
  QPushButton* pbTest2_ = nullptr;
};
