// The profile canvas of winProfile: its set-up, the hull ends and the side
// seam, the fading, and the deck line edited dot by dot with the mouse.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

#include "canvas/FadeSteps.h"
#include "canvas/cnIsotropic.h"
#include "controls/ClickLabel.h"
#include "controls/ccPositionInfo.h"
#include "design/KayakInfo.h"
#include "geometry/curves/BezSeg.h"
#include "geometry/curves/Catmull.h"
#include "geometry/curves/DotMobile.h"
#include "hull/Hy.h"
#include "hull/ProfileDeckEdit.h"
#include "hull/ProfileHull.h"
#include "stages/profile/winProfile.h"
#include "util/CD.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/NumberFormat.h"
#include "util/RtrnBoolean.h"
#include "util/SysLog.h"

namespace {

const QString kWin = QStringLiteral("winProfile");
Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }
Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}

constexpr Color kBlack{0x000000};
constexpr std::int64_t kDeckPointsPerSegment = 20;
constexpr std::int64_t kCatmullAlpha10 = 5;  // centripetal
constexpr double kSupplyX = 10.0, kSupplyY = 10.0;
// Measured from the supply dot's centre and compared with a strict less-than: a press 3 right and
// 4 below is 5 away and takes the dot, a press exactly 6 away does not.
constexpr double kSupplyGrabPix = 6.0;

struct DotLook {
  std::int64_t radius;
  Color fill;
  std::int64_t fillOpa;
  std::int64_t borderOpa;
};
constexpr DotLook kOuterLook{4, Color(0x666666), 3, 3};
constexpr DotLook kEndLook{4, Color(0xFF0000), 3, 3};
// LookOfDot repeats these numbers for an unselected dot (diameter 12, fill 75, border 50, red with
// a black border), so a change here has to be made there too.
constexpr DotLook kMovableLook{6, Color(0xFF0000), 75, 50};

QString cmText(double mm) { return NumberFormat::Format(mm / 10.0, QStringLiteral("#.0 cm")); }

// Height of the highest movable node (2 .. L − 2), whole millimetres, and
// 0 at the least: what the stored deck points give for the nodes read from
// them, and the edited height for nodes kept across a resize.
std::int64_t highestMovableNode(const std::vector<Point>& nodes) {
  // Below three nodes nothing is left once the first and last are cut off, and with none or one
  // the two iterators would not form a valid range.
  if (nodes.size() < 3) return 0;
  const ProfileDeckEdit::HeightBand band = ProfileDeckEdit::DeckHeightBand({nodes.begin() + 1, nodes.end() - 1});
  // The fraction is cut off before the comparison: 312.8 gives 312, and a highest node at -15
  // gives 0.
  return std::max<std::int64_t>(0, std::int64_t(band.highest));
}

}  // namespace

// ---- set-up ----

void winProfile::SetUp_cnvProfile() {
  // Takes the nodes first, since the upper bound depends on them, then sets the bounds, then
  // places the shapes through pixel conversions. A resize runs it again, so positions are
  // recomputed from world values rather than scaled from the old picture.
  CatchAll::run(method("SetUp_cnvProfile"), [&] {
    DesignDict& kd = KD();
    cnIsotropic& c = *cnvProfile_;
    const std::int64_t length = kd.int64("Length"), draft = kd.int64("Draft");
    c.xMin = -10;
    c.xMax = length + 10;
    // A resize re-maps the nodes the designer has been editing; only the
    // first set-up reads them from the design. The view reaches 400 mm above
    // the highest of them, so a dot dragged high stays on the canvas however
    // wide and short the window becomes.
    if (!canvasReady_ || apDeckNode.empty()) {
      // The two node lists are parallel: one index names the same node in both. apDeckNode is
      // drawn and edited, placedDeckNode_ remembers where the designer put the node. Insert,
      // delete and move below change both; changing one alone would pair the wrong nodes.
      apDeckNode = Hy::GetDeckCatmull(kd);
      placedDeckNode_ = apDeckNode;
      foundSeamBow_ = kd.dbl("SeamHtBow");
      foundSeamStern_ = kd.dbl("SeamHtStern");
    }
    // World heights count upwards from the water at 0, so the draft is negative. A draft of 120
    // and a highest node at 300 give a view from -220 to 700.
    c.yMin = -draft - 100;
    c.yMax = highestMovableNode(apDeckNode) + 400;
    c.InitialDimension(QStringLiteral("Profile_Open_instance"));
    c.indexDotM_Hit = -1;
    alpha10 = kCatmullAlpha10;
    RebuildDeckCurve();
    DrawMobileDots();
    // A selection made before a resize stays on its dot, so the label, the
    // dot's look and Delete keep naming the same node.
    if (ProfileDeckEdit::IsMovable(dotBeingEdited, std::int64_t(apDeckNode.size())))
      LookOfDot(dotBeingEdited, true);
    else
      ClearSelection();

    // The supply dot borrows DotMobile for its shape alone. It is stored by name and stays out of
    // aDM, where dot indices must match node indices.
    DotMobile supply;
    supply.radius = kMovableLook.radius;
    supply.borderOpa = kMovableLook.borderOpa;
    supply.borderCol = kBlack;
    supply.borderWid = 1;
    supply.fillCol = kMovableLook.fill;
    supply.fillOpa = kMovableLook.fillOpa;
    supply.xPix = std::int64_t(kSupplyX);
    supply.yPix = std::int64_t(kSupplyY);
    c.dObject2D->Set(QStringLiteral("SupplyDot"), supply.GetShape());

    const qint64 xs = c.xPixelFromX(kd.dbl("HullStartFlat")), xe = c.xPixelFromX(kd.dbl("HullEndFlat"));
    const qint64 yb = c.yPixelFromY(-kd.dbl("Draft"));
    auto flat = std::make_shared<CurveShape>();
    flat->X = double(xs), flat->Y = double(yb), flat->X2 = double(xe), flat->Y2 = double(yb);
    flat->Order = 0;
    flat->BorderColor = Color(0xF4BC00);
    flat->BorderOpacity = 100.0;
    flat->BorderWidth = 1.0;
    c.dObject2D->Set(QStringLiteral("FlatBottom"), flat);

    DrawBowHull(100.0, kBlack, 1.0, 25);
    DrawSternHull(100.0, kBlack, 1.0, 25);
    c.DrawStraightLine(0.0, kd.dbl("SeamHtBow"), kd.dbl("Length"), kd.dbl("SeamHtStern"), 12.0, kBlack, 1.0);

    const qint64 y0 = c.yPixelFromY(0.0);
    auto water = std::make_shared<RectShape>();
    water->BorderOpacity = 0.0;
    water->FillColor = Color(0x0080FF);
    water->FillOpacity = 10.0;
    water->Width = double(width());
    water->Height = double(height() - y0);
    // A RectShape is placed by its centre. With height() 300 and the waterline on row 200 the
    // rectangle is 100 tall and centred on 250, so it covers rows 200 to 300.
    water->X = double(width()) / 2.0;
    water->Y = double(height() - y0) / 2.0 + double(y0);
    c.g2D_Rectangles->AddObject(water);

    c.VerticalMarker(QStringLiteral("StartFlat"), xs, yb, 20, true, 100.0, Color(0xFF0000), 1.0);
    CreateBorderlessRect(QStringLiteral("StartFlatSqu"), xs, yb, 5.0, 5.0, Color(0x00FFFF), 70.0);
    c.VerticalMarker(QStringLiteral("EndFlat"), xe, yb, 20, true, 100.0, Color(0xFF0000), 1.0);
    CreateBorderlessRect(QStringLiteral("EndFlatSqu"), xe, yb, 5.0, 5.0, Color(0x00FFFF), 70.0);
    CreateBorderlessRect(QStringLiteral("Enter"), c.xPixelFromX(kd.dbl("Enter")), y0, 5.0, 5.0, Color(0x008040), 70.0);
    CreateBorderlessRect(QStringLiteral("Leave"), c.xPixelFromX(kd.dbl("Leave")), y0, 5.0, 5.0, Color(0xFF8000), 70.0);

    // The group is emptied first so that one position line is left after a resize. Its opacity
    // starts again at 30 and tiFade_Action lowers it from there.
    c.ClearGroup2D(cnIsotropic::enGroup2D_Property::VerticalLines);
    positionLineOpacity = 30.0;
    c.DrawVerticalLine(double(CD::dctStateMemory.value(QStringLiteral("PositionMM"))), Color(0x941100),
                       positionLineOpacity, 3.0);
    DrawSideSeam(100.0, kBlack, 1.0, 25);
    // Set as the last step: if something above throws during the first set-up, the flag stays
    // false and the next run reads the nodes from the design again.
    canvasReady_ = true;
  });
}

// x and y are canvas pixels and mark the centre. Height comes before width, easy to swap since
// both are doubles. The shape is stored under its name, so a second call with that name replaces
// the mark.
void winProfile::CreateBorderlessRect(const QString& name, std::int64_t x, std::int64_t y, double height,
                                      double width, Color fill, double fillOpacity) {
  CatchAll::run(method("CreateBorderlessRect"), [&] {
    auto r = std::make_shared<RectShape>();
    r->BorderOpacity = 0.0;
    r->FillColor = fill;
    r->FillOpacity = fillOpacity;
    r->Height = height;
    r->Width = width;
    r->X = double(x);
    r->Y = double(y);
    cnvProfile_->dObject2D->Set(name, r);
  });
}

// ---- hull ends and side seam ----

void winProfile::DrawBowHull(double opacity, Color colour, double width, std::int64_t steps) {
  CatchAll::run(method("DrawBowHull"), [&] { drawHullEnd(true, opacity, colour, width, steps); });
}
void winProfile::DrawSternHull(double opacity, Color colour, double width, std::int64_t steps) {
  CatchAll::run(method("DrawSternHull"), [&] { drawHullEnd(false, opacity, colour, width, steps); });
}

// Shared by bow and stern. The underwater quarter and the overhang are both computed before the
// canvas is touched; then the previous end is greyed and faded, and the new one is added last so
// that this step does not fade it.
void winProfile::drawHullEnd(bool bow, double opacity, Color colour, double width, std::int64_t steps) {
  DesignDict& kd = KD();
  cnIsotropic& c = *cnvProfile_;
  const std::vector<Point> quarter =
      bow ? ProfileHull::BowUnderwaterQuarter(kd, steps) : ProfileHull::SternUnderwaterQuarter(kd, steps);
  const std::optional<BezData> overhang = bow ? ProfileHull::CreateBowBezier(kd) : ProfileHull::CreateSternBezier(kd);
  // Either piece failed (and was reported): the end drawn before stays as
  // it is rather than beside half a new one.
  if (quarter.size() < 2 || !overhang) return;
  // The layer has to agree with the number given to LineUnderConstructAdd at the end: bow is 2,
  // stern is 3.
  const Group2DPtr& layer = bow ? c.g2D_CurveLines2 : c.g2D_CurveLines3;
  if (layer && layer->Count() > 0) {
    if (auto newest = std::dynamic_pointer_cast<Group2D>(layer->Item(layer->Count() - 1)))
      for (const auto& item : newest->items()) {
        item->BorderColor = Color(0x737373);
        item->BorderOpacity = 70.0;
      }
    if (bow)
      FadeSteps::Profile::FadeCurveGroup2(c, 5);
    else
      FadeSteps::Profile::FadeCurveGroup3(c, 5);
  }
  c.lineUnderConstruction = std::make_shared<Group2D>();
  for (size_t i = 1; i < quarter.size(); ++i) c.AddLineSeg_LUC(quarter[i - 1], quarter[i], true, opacity, colour, width);
  auto seg = std::make_shared<BezSeg>();
  seg->node1 = overhang->endPt1;
  seg->cp1 = overhang->controlPt1;
  seg->cp2 = overhang->controlPt2;
  seg->node2 = overhang->endPt2;
  c.AddBezSeg_LUC(seg, 100.0, kBlack, 1.0);
  c.LineUnderConstructAdd(bow ? 2 : 3);
}

void winProfile::DrawSideSeam(double opacity, Color colour, double width, std::int64_t steps) {
  CatchAll::run(method("DrawSideSeam"), [&] {
    const std::vector<Point> seam = ProfileHull::SideSeamLine(KD(), steps);
    if (seam.size() < 2) return;  // reported by the hull; nothing stale is drawn
    cnIsotropic& c = *cnvProfile_;
    c.lineUnderConstruction = std::make_shared<Group2D>();
    for (size_t i = 1; i < seam.size(); ++i) c.AddLineSeg_LUC(seam[i - 1], seam[i], true, opacity, colour, width);
    c.LineUnderConstructAdd(1);
  });
}

// ---- deck line ----

bool winProfile::RebuildDeckCurve() {
  alpha10 = kCatmullAlpha10;
  // Sampled with 20 points per segment at alpha 5/10 = 0.5. The result is an empty optional when
  // the nodes give no curve, and the stored line is untouched until the check below has passed.
  const auto pts = Catmull::TryMultiSegment(apDeckNode, alpha10, kDeckPointsPerSegment);
  if (!pts || pts->size() < 2) {
    // The nodes are out of order: the deck line drawn before stays.
    SysLog::write(QStringLiteral("winProfile: the deck nodes are out of order; the deck line is kept as it was"));
    return false;
  }
  // Stored under a fixed key, so the old line is replaced. A caller that wants it to fade has to
  // call CloneDeckProfileToFade before this method.
  cnvProfile_->apPoints = *pts;
  cnvProfile_->AddToDictionary_apPoints(QStringLiteral("DeckProfile"), 100.0, kBlack, 1.0);
  return true;
}

// Copies the deck line as it stands in the canvas dictionary, not as the nodes would give it. It
// may therefore run after apDeckNode has changed, but must run before RebuildDeckCurve, which
// replaces the stored line. New shapes are made because recolouring shared ones would change the
// live line too.
void winProfile::CloneDeckProfileToFade(double opacity, Color colour) {
  CatchAll::run(method("CloneDeckProfileToFade"), [&] {
    const auto& curves = cnvProfile_->dGO2D_CurveShape;
    if (!curves || !curves->HasKey(QStringLiteral("DeckProfile"))) return;
    const Group2DPtr deck = curves->Value(QStringLiteral("DeckProfile"));
    if (!deck) return;
    auto copy = std::make_shared<Group2D>();
    for (const auto& item : deck->items()) {
      auto src = std::dynamic_pointer_cast<CurveShape>(item);
      if (!src) continue;
      auto s = std::make_shared<CurveShape>();
      s->X = src->X, s->Y = src->Y, s->X2 = src->X2, s->Y2 = src->Y2;
      s->Order = src->Order;
      s->BorderWidth = src->BorderWidth;
      s->BorderColor = colour;
      s->BorderOpacity = opacity;
      copy->Append(s);
    }
    cnvProfile_->g2D_FadeG2D_Lines->AddObject(copy);
  });
}

// Builds aDM and g2D_DotM anew with one dot per node in node order, so index k means the same in
// both and in apDeckNode. Selection and dragging rely on that. Redrawing also undoes a selected
// look and puts a dragged oval back on its node.
void winProfile::DrawMobileDots() {
  CatchAll::run(method("DrawMobileDots"), [&] {
    cnIsotropic& c = *cnvProfile_;
    c.aDM.clear();
    c.g2D_DotM = std::make_shared<Group2D>();
    const std::int64_t last = std::int64_t(apDeckNode.size()) - 1;
    for (std::int64_t k = 0; k <= last; ++k) {
      // With 7 nodes, 0 and 6 get the outer look, 1 and 5 the end look, and 2 to 4 the movable
      // one. With four nodes or fewer no movable dot is drawn.
      const DotLook& look = (k == 0 || k == last) ? kOuterLook : (k == 1 || k == last - 1) ? kEndLook : kMovableLook;
      auto dot = std::make_shared<DotMobile>();
      dot->xReal = apDeckNode[size_t(k)].x;
      dot->yReal = apDeckNode[size_t(k)].y;
      dot->xPix = c.xPixelFromX(dot->xReal);
      dot->yPix = c.yPixelFromY(dot->yReal);
      dot->radius = look.radius;
      dot->borderOpa = look.borderOpa;
      dot->borderCol = kBlack;
      dot->borderWid = 1;
      dot->fillOpa = look.fillOpa;
      dot->fillCol = look.fill;
      c.aDM.push_back(dot);
      c.AddDM_g2D_DM(dot);
    }
  });
}

// Pixel rows grow downwards, so the highest node gives the smallest row. Low and High in the
// member names refer to the row number, not to the height above water.
void winProfile::DeckHighLowY() {
  const ProfileDeckEdit::HeightBand band = ProfileDeckEdit::DeckHeightBand(apDeckNode);
  dckLowPixY = cnvProfile_->yPixelFromY(band.highest);
  dckHighPixY = cnvProfile_->yPixelFromY(band.lowest);
}

QString winProfile::DeckNodesSave() const { return ProfileDeckEdit::DeckNodesText(apDeckNode); }

void winProfile::FillDeckPtsListbox() {
  CatchAll::run(method("FillDeckPtsListbox"), [&] {
    lbDeckPts_->clear();
    const std::int64_t n = std::int64_t(apDeckNode.size());
    // The count is signed, so fewer than three nodes give a negative limit and no rows, where an
    // unsigned one would wrap round. Seven nodes list 2, 3 and 4.
    for (std::int64_t i = 2; i <= n - 3; ++i) {
      // As stored: a dragged dot's fraction of a millimetre is no part of the deck.
      auto* row = new QTreeWidgetItem(lbDeckPts_, {ProfileDeckEdit::StoredCentimetreText(apDeckNode[size_t(i)].x),
                                                   ProfileDeckEdit::StoredCentimetreText(apDeckNode[size_t(i)].y)});
      row->setFlags(Qt::ItemIsEnabled);
      if ((i - 2) % 2 == 0)
        for (int col = 0; col < 2; ++col) row->setBackground(col, QColor(0xED, 0xF3, 0xFE));
    }
  });
}

// ---- selection and deletion ----

void winProfile::LookOfDot(std::int64_t index, bool selected) {
  // For movable indices: the unselected values are those of kMovableLook, so a fixed dot passed
  // here would take on the wrong size and colour. No repaint is asked for; that is left to the
  // caller.
  const Group2DPtr& dots = cnvProfile_->g2D_DotM;
  if (!dots) return;
  auto oval = std::dynamic_pointer_cast<OvalShape>(dots->Item(int(index)));
  if (!oval) return;
  oval->Height = oval->Width = selected ? 16.0 : 12.0;
  oval->BorderColor = selected ? Color(0x00FF00) : kBlack;
  oval->BorderOpacity = selected ? 100.0 : 50.0;
  oval->BorderWidth = selected ? 3.0 : 1.0;
  oval->FillColor = selected ? Color(0x0000FF) : Color(0xFF0000);
  oval->FillOpacity = selected ? 60.0 : 75.0;
}

// Resets index, label and button but not the dot's look. Callers either restore it with LookOfDot
// first or have just redrawn the dots.
void winProfile::ClearSelection() {
  dotBeingEdited = -1;
  labSelectedDot_->setText(QStringLiteral("No Selected Dot"));
  pbDeleteSelected_->setEnabled(false);
}

// With nothing selected, step is ignored and FirstSelection chooses the dot. Otherwise the old dot
// gets its plain look back, provided its index is still movable and the step really leads to
// another dot.
void winProfile::DeckDotSelect(std::int64_t step) {
  CatchAll::run(method("DeckDotSelect"), [&] {
    const std::int64_t n = std::int64_t(cnvProfile_->aDM.size());
    const std::int64_t old = dotBeingEdited;
    const std::int64_t now = old == -1 ? ProfileDeckEdit::FirstSelection(n)
                                       : ProfileDeckEdit::StepSelection(old, step, n);
    if (now < 0) return;  // no movable dot to select
    if (old != now && ProfileDeckEdit::IsMovable(old, n)) LookOfDot(old, false);
    dotBeingEdited = now;
    LookOfDot(now, true);
    // The first movable node has index 2 and is shown as dot 1, in step with the rows of the deck
    // list.
    labSelectedDot_->setText(QStringLiteral("Selected Dot ") + QString::number(now - 1));
    pbDeleteSelected_->setEnabled(true);
    cnvProfile_->PaintFire(true);
  });
}

void winProfile::labSelectedDot_MouseDown() {
  CatchAll::run(control("labSelectedDot", "MouseDown"), [&] {
    if (dotBeingEdited == -1) DeckDotSelect(1);
  });
}

// Stepping the selection edits nothing: the closing has nothing to write.
void winProfile::udDeleteSelect_DownPressed() {
  CatchAll::run(control("udDeleteSelect", "DownPressed"), [&] { DeckDotSelect(-1); });
}
void winProfile::udDeleteSelect_UpPressed() {
  CatchAll::run(control("udDeleteSelect", "UpPressed"), [&] { DeckDotSelect(+1); });
}

void winProfile::pbDeleteSelected_Pressed() {
  CatchAll::run(control("pbDeleteSelected", "Pressed"), [&] {
    cnIsotropic& c = *cnvProfile_;
    const std::int64_t n = std::int64_t(apDeckNode.size());
    switch (ProfileDeckEdit::JudgeDelete(dotBeingEdited, n)) {
      case ProfileDeckEdit::DeleteVerdict::NothingSelected:
        DialogService::instance().message(ProfileDeckEdit::NothingSelectedMessage(), QString());
        return;
      case ProfileDeckEdit::DeleteVerdict::LastMovable:
        DialogService::instance().message(ProfileDeckEdit::LastMovableMessage(), QString());
        return;
      case ProfileDeckEdit::DeleteVerdict::Ask:
        break;
    }
    if (!RtrnBoolean::rbOKCancel(ProfileDeckEdit::DeleteQuestion(), 0, QStringLiteral("OK or Cancel"))) return;
    const auto i = size_t(dotBeingEdited);
    userMadeChange = true;
    deckEdited_ = true;
    // Erased from both lists at one index to keep them parallel. Seams are followed next, because
    // the curve is computed from the nodes as they stand after that.
    apDeckNode.erase(apDeckNode.begin() + std::ptrdiff_t(i));
    placedDeckNode_.erase(placedDeckNode_.begin() + std::ptrdiff_t(i));
    FollowSeams();
    RebuildDeckCurve();
    DrawMobileDots();
    // The old index would now name another node: after node 4 is deleted, the former node 5 has
    // index 4.
    ClearSelection();
    c.PaintFire(true);
    FillDeckPtsListbox();
  });
}

// ---- the mouse on the canvas ----

bool winProfile::cnvProfile_MouseDown(std::int64_t x, std::int64_t y) {
  // Returns true when the supply dot or a movable deck dot was taken, false otherwise. A press
  // also ends a selection made with the arrows, even if it hits nothing.
  return CatchAll::run(control("cnvProfile", "MouseDown"), false, [&]() -> bool {
    cnIsotropic& c = *cnvProfile_;
    if (dotBeingEdited != -1) {
      LookOfDot(dotBeingEdited, false);
      ClearSelection();
      c.PaintFire(true);
    }
    // 0 is no dot, 1 the supply dot, 2 a deck dot. MouseDrag and MouseUp branch on this, so it is
    // reset before the tests and a missed press cannot act on the previous dot.
    whichDotTypeClicked = 0;
    const double sx = c.GetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("X")).toDouble();
    const double sy = c.GetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("Y")).toDouble();
    if (std::hypot(double(x) - sx, double(y) - sy) < kSupplyGrabPix) {
      whichDotTypeClicked = 1;
      labValueX_->setText(QStringLiteral("Distance from Bow: ") + cmText(c.xWorldFromX(x)));
      labValueY_->setText(QStringLiteral("Height above Water: ") + cmText(c.yWorldFromY(y)));
      labXY_->clear();
      setWindowTitle(QStringLiteral("Supply Dot Hit"));
      dragBox_ = {12, c.width() - 12, 15, c.height() - 15};
      return true;
    }
    const std::int64_t hit = c.DotHit(x, y);
    c.indexDotM_Hit = hit;
    const std::int64_t n = std::int64_t(apDeckNode.size());
    if (hit == -1) {
      setWindowTitle(QStringLiteral("No Dot Hit"));
      return false;
    }
    // The dot list may lag the nodes only after a failure; a hit outside
    // either is treated as a fixed dot.
    if (!ProfileDeckEdit::IsMovable(hit, n) || hit + 1 >= std::int64_t(c.aDM.size())) {
      setWindowTitle(QStringLiteral("Immobile Dot Hit"));
      return false;
    }
    setWindowTitle(QStringLiteral("DeckProfile Dot hit"));
    whichDotTypeClicked = 2;
    // A coarse floor for the whole drag: the row of SeamHtLow, or 15 pixels above the canvas edge
    // if the design has no such value. MouseDrag tightens it with the seam at the dot's own
    // station.
    const std::int64_t bottom = KD().contains(QStringLiteral("SeamHtLow"))
                                    ? c.yPixelFromY(KD().dbl("SeamHtLow"))
                                    : c.height() - 15;
    // The gap on both sides keeps the dot between its neighbours, so the nodes stay in the x order
    // the deck curve needs. The checks above make sure that hit - 1 and hit + 1 exist.
    dragBox_ = {c.aDM[size_t(hit - 1)]->xPix + ProfileDeckEdit::kNeighbourGapPix,
                c.aDM[size_t(hit + 1)]->xPix - ProfileDeckEdit::kNeighbourGapPix, 15, bottom};
    return true;
  });
}

// Moves the shape on the canvas and leaves the nodes alone; MouseUp turns the final position into
// a node. The deck line therefore stays as it was during a drag.
void winProfile::cnvProfile_MouseDrag(std::int64_t x, std::int64_t y) {
  CatchAll::run(control("cnvProfile", "MouseDrag"), [&] {
    cnIsotropic& c = *cnvProfile_;
    if (whichDotTypeClicked == 1) {
      dragBox_.clamp(x, y);
      labValueX_->setText(QStringLiteral("Distance from Bow: ") + cmText(c.xWorldFromX(x)));
      labValueY_->setText(QStringLiteral("Height above Water: ") + cmText(c.yWorldFromY(y)));
      c.SetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("X"), double(x), kBlack);
      c.SetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("Y"), double(y), kBlack);
      c.PaintFire(true);
    } else if (whichDotTypeClicked == 2) {
      const Object2DPtr oval = c.g2D_DotM ? c.g2D_DotM->Item(int(c.indexDotM_Hit)) : nullptr;
      if (!oval) return;
      dragBox_.clamp(x, y);
      // Rows grow downwards, so min picks the higher place: with the limit on row 180, a mouse on
      // 200 is held at 180 and one on 150 stays. x is clamped first because the seam height is
      // taken at that station.
      if (const auto seam = ProfileDeckEdit::SeamHeightAt(Hy::smS, c.xWorldFromX(x)))
        y = std::min<std::int64_t>(c.yPixelFromY(*seam + ProfileDeckEdit::kAboveSeam), y);
      oval->X = double(x);
      oval->Y = double(y);
      labValueX_->setText(QStringLiteral("Distance from Bow: ") + cmText(c.xWorldFromX(x)));
      labValueY_->setText(QStringLiteral("Height above Water: ") + cmText(c.yWorldFromY(y)));
      c.PaintFire(true);
    }
  });
}

// x and y are noted for the canvas, but the edit is taken from the dragged shape, whose position
// already respects the drag limits; the raw mouse position may lie outside them.
void winProfile::cnvProfile_MouseUp(std::int64_t x, std::int64_t y) {
  CatchAll::run(control("cnvProfile", "MouseUp"), [&] {
    cnIsotropic& c = *cnvProfile_;
    c.xMouseUp = x;
    c.yMouseUp = y;
    setWindowTitle(StageTitle());
    labValueX_->clear();
    labValueY_->clear();
    labXY_->clear();
    // A press and release in place is no edit: the dot goes back to where
    // it stood and nothing is written.
    if (!moved_) {
      c.SetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("X"), kSupplyX, kBlack);
      c.SetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("Y"), kSupplyY, kBlack);
      DrawMobileDots();
      c.PaintFire(true);
      return;
    }
    if (whichDotTypeClicked == 1) {
      // Read before the dot is sent back to its resting place a few lines down.
      const auto sx = std::int64_t(c.GetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("X")).toDouble());
      const auto sy = std::int64_t(c.GetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("Y")).toDouble());
      DeckHighLowY();
      const auto station = std::int64_t(std::trunc(c.xWorldFromX(sx)));
      const ProfileDeckEdit::DropVerdict verdict = ProfileDeckEdit::JudgeDrop(
          sy, dckLowPixY, dckHighPixY, station, KD().int64("Length"), std::int64_t(apDeckNode.size()));
      c.SetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("X"), kSupplyX, kBlack);
      c.SetDictObject2D_Property(QStringLiteral("SupplyDot"), QStringLiteral("Y"), kSupplyY, kBlack);
      if (verdict == ProfileDeckEdit::DropVerdict::TooMany)
        DialogService::instance().message(ProfileDeckEdit::TooManyPointsMessage(), QString());
      if (verdict == ProfileDeckEdit::DropVerdict::Add) {
        std::vector<Point> pix;
        pix.reserve(apDeckNode.size());
        for (const Point& p : apDeckNode) pix.push_back({double(c.xPixelFromX(p.x)), double(c.yPixelFromY(p.y))});
        const ProfileDeckEdit::DropPlace place = ProfileDeckEdit::PlaceDrop(pix, sx);
        // Rounded to whole millimetres: 1234.6 becomes 1235.
        const Point node{std::round(c.xWorldFromX(place.xPix)), std::round(c.yWorldFromY(place.yPix))};
        CloneDeckProfileToFade(80.0, Color(0x5F5F5F));
        apDeckNode.insert(apDeckNode.begin() + std::ptrdiff_t(place.insertAt), node);
        placedDeckNode_.insert(placedDeckNode_.begin() + std::ptrdiff_t(place.insertAt), node);
        FollowSeams();
        userMadeChange = true;
        deckEdited_ = true;
        KillPositionInfo();
        RebuildDeckCurve();
      }
      DrawMobileDots();
      c.PaintFire(true);
      FillDeckPtsListbox();
    } else if (whichDotTypeClicked == 2) {
      const std::int64_t index = c.indexDotM_Hit;
      const Object2DPtr oval = c.g2D_DotM ? c.g2D_DotM->Item(int(index)) : nullptr;
      if (oval && ProfileDeckEdit::IsMovable(index, std::int64_t(apDeckNode.size()))) {
        const Point world{c.xWorldFromX(std::int64_t(oval->X)), c.yWorldFromY(std::int64_t(oval->Y))};
        apDeckNode[size_t(index)] = ProfileDeckEdit::HoldMovedNode(world, Hy::smS);
        // Where the designer drags a node is theirs, whatever a seam raised it to.
        placedDeckNode_[size_t(index)] = apDeckNode[size_t(index)];
        // Runs after both lists hold the new place, and before the curve is rebuilt from the
        // nodes.
        FollowSeams();
        userMadeChange = true;
        deckEdited_ = true;
        KillPositionInfo();
        CloneDeckProfileToFade(60.0, Color(0x808080));
        RebuildDeckCurve();
      }
      DrawMobileDots();
      c.PaintFire(true);
      FillDeckPtsListbox();
    }
  });
}

// ---- fading ----

void winProfile::tiFade_Action() {
  CatchAll::run(control("tiFade", "Action"), [&] {
    cnIsotropic& c = *cnvProfile_;
    FadeSteps::Profile::FadeTheFadeShapes(c, 7);
    FadeSteps::Profile::FadeTheFadeLines(c, 7);
    FadeSteps::Profile::FadeCurveGroup1(c);
    FadeSteps::Profile::FadeCurveGroup2(c, 10);
    FadeSteps::Profile::FadeCurveGroup3(c, 10);
    if (c.g2D_VerticalLines) {
      if (!ccPos_->isHidden()) {
        // Falls by a fifth per tick but not under 4: 30, 24, 19.2 and so on, resting at 4 from the
        // tenth tick. The member keeps the fraction; the cast cuts it for the shape alone, so 19.2
        // is drawn as 19.
        positionLineOpacity = std::max(positionLineOpacity * 0.8, 4.0);
        Group2D_Extend::Border_opacity(*c.g2D_VerticalLines, std::int64_t(positionLineOpacity));
      } else {
        Group2D_Extend::Border_opacity(*c.g2D_VerticalLines, 0);
      }
    }
    c.PaintFire(false);
  });
}
