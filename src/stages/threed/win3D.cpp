/*
 * Lets the user turn the hull's stack of cross sections and paints each frame as filled outlines.
 * Event_Opening resets the controls and angles and starts a one-shot timer, whose tick builds
 * polyXSs and draws the first frame. After that a dial or the Reset button writes xAng, yAng or
 * zAng and calls Redraw, which clears the canvas, projects the stored stack again and appends a
 * figure per section. The three angle members are what a frame is projected from; dials and labels
 * only mirror them. The window's slots run inside CatchAll::run, with a Where that names the
 * control and the event.
 */
#include "stages/threed/win3D.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>
#include <tuple>

#include "canvas/cnIsotropic.h"
#include "controls/UpDownCircle.h"
#include "design/KayakInfo.h"
#include "hull/Hy.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"

namespace {

const QString kWin = QStringLiteral("win3D");

Where control(const char* c, const char* e) {
  return Where::controlEvent(kWin, QString::fromLatin1(c), QString::fromLatin1(e));
}
Where method(const char* m) { return Where::windowMethod(kWin, QString::fromLatin1(m)); }

// Every angle control turns like a dial of whole degrees.
constexpr std::int64_t kDialMax = 360, kStep = 5, kStepShift = 25, kStepOption = 1;
constexpr double kBorderOpacity = 80.0;

// The degree sign is given by its code point, so the text does not depend on the encoding of the
// source: 90 becomes 90°.
QString degrees(std::int64_t v) { return QString::number(v) + QChar(0x00B0); }

}  // namespace

// The keys are stored before the base class handles the release, because QPushButton emits clicked
// from inside that call. In the other order a slot asking pressModifiers() would get the keys of
// the previous press.
void ModifierButton::mouseReleaseEvent(QMouseEvent* event) {
  modifiers_ = event->modifiers();
  QPushButton::mouseReleaseEvent(event);
}

// A press by the space bar emits clicked on the key's release, so the same order is kept here.
// Other key releases reaching the button overwrite the value too; it is reliable only while
// clicked is being handled.
void ModifierButton::keyReleaseEvent(QKeyEvent* event) {
  modifiers_ = event->modifiers();
  QPushButton::keyReleaseEvent(event);
}

win3D::win3D(QWidget* parent)
    : StageWindowBase(kWin, QStringLiteral("3D"), StageIds::ThreeD, /*fixedTitle=*/true, parent) {
  SetUpStageFrame(QSize(kDesignWidth, kDesignHeight));
  CreateControls();
  ResizeToBoard(QSize(kDesignWidth, kDesignHeight));
  // The view's own stage has no menu command here.
  BindMenu(QStringLiteral("Visualize3D"), [] { return false; });
  // Called once by hand so the Visualize3D item is disabled from the start. Inside the constructor
  // the call resolves to this class's version.
  Event_MenuBarSelected();
}

win3D::~win3D() = default;

void win3D::CreateControls() {
  board_ = new QWidget(this);
  setCentralWidget(board_);
  board_->installEventFilter(this);
  auto place = [&](QWidget* w, const char* name, QRect r, AnchoredLayout::Anchor a) {
    layout_.place(board_, w, name, r, a);
  };
  using A = AnchoredLayout::Anchor;
  auto label = [](const char* text, Qt::Alignment align) {
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
  };
  // Makes one angle control with its value label and ties both to the angle member it governs. The
  // slot captures copies of the two pointers and the member's address, because the parameters
  // themselves are gone once the controls are made, while the member lives as long as the window.
  // Only the pointer of name is kept, so it has to be a string literal.
  auto dial = [&](UpDownCircle*& ud, const char* name, QRect r, QLabel*& value, const char* valueName,
                  QRect valueRect, double& angle) {
    ud = new UpDownCircle;
    place(ud, name, r, A::TopRight);
    // Placeholder text until Event_Opening writes the starting value.
    value = label("Degrees", Qt::AlignLeft);
    place(value, valueName, valueRect, A::TopRight);
    UpDownCircle* c = ud;
    QLabel* v = value;
    double* a = &angle;
    connect(ud, &UpDownCircle::PostClick, this, [this, c, v, a, name] { Turned(c, v, *a, name); });
  };

  cnv3D_ = new cnIsotropic;
  place(cnv3D_, "cnv3D", {5, 5, 1125, 758}, A::All);
  cnv3D_->setFocusPolicy(Qt::NoFocus);

  dial(udYaw_Y_, "udYaw_Y", {1187, 410, 14, 23}, labYawVal_, "labYawVal", {1210, 410, 54, 20}, yAng);
  labYaw_ = label("Yaw", Qt::AlignRight);
  place(labYaw_, "labYaw", {1140, 410, 35, 20}, A::TopRight);

  pbTest_ = new QPushButton(QStringLiteral("Test"));
  place(pbTest_, "pbTest", {1180, 748, 80, 20}, A::BottomRight);
  connect(pbTest_, &QPushButton::clicked, this, &win3D::pbTest_Pressed);

  dial(udPitch_X_, "udPitch_X", {1184, 460, 14, 23}, labPitchVal_, "labPitchVal", {1210, 460, 54, 20}, xAng);
  labPitch_ = label("Pitch", Qt::AlignRight);
  place(labPitch_, "labPitch", {1140, 460, 33, 20}, A::TopRight);

  ti_Initial_ = new QTimer(this);
  ti_Initial_->setObjectName(QStringLiteral("ti_Initial"));
  ti_Initial_->setInterval(kStartMs);
  ti_Initial_->setSingleShot(true);
  connect(ti_Initial_, &QTimer::timeout, this, &win3D::ti_Initial_Action);

  dial(udRoll_Z_, "udRoll_Z", {1186, 510, 14, 23}, labRollVal_, "labRollVal", {1212, 510, 54, 20}, zAng);
  labRoll_ = label("Roll", Qt::AlignRight);
  place(labRoll_, "labRoll", {1140, 510, 35, 20}, A::TopRight);

  pbRestAngles_ = new ModifierButton(QStringLiteral("Reset"));
  place(pbRestAngles_, "pbRestAngles", {1200, 546, 60, 17}, A::TopRight);
  pbRestAngles_->setToolTip(QStringLiteral(
      "View of the boat looking from the Stern. Shift-key - view from the Bow. Option-key - Sideview."));
  QFont small = pbRestAngles_->font();
  // Scales whatever font the button already has: 10 pt becomes 8.5 pt.
  small.setPointSizeF(small.pointSizeF() * 0.85);
  pbRestAngles_->setFont(small);
  connect(pbRestAngles_, &QPushButton::clicked, this, &win3D::pbRestAngles_Pressed);

  pbTest2_ = new QPushButton(QStringLiteral("Test 2"));
  place(pbTest2_, "pbTest2", {1180, 716, 80, 20}, A::BottomRight);
  connect(pbTest2_, &QPushButton::clicked, this, &win3D::pbTest2_Pressed);

  pbDiskData_ = new QPushButton(QStringLiteral("Measurements"));
  place(pbDiskData_, "pbDiskData", {1146, 5, 110, 20}, A::TopRight);
  pbDiskData_->setToolTip(QStringLiteral("A tab-delimited text file listing the key dimensions of the boat at "
                                         "regular intervals along its length is created on the Desktop."));
  connect(pbDiskData_, &QPushButton::clicked, this, &win3D::pbDiskData_Pressed);

  // Developer buttons: hidden in every run.
  pbTest_->hide();
  pbTest2_->hide();
  // The order is chained pair by pair: Test, Reset, Test 2, Measurements. Tab passes over hidden
  // widgets, so in use it goes from Reset straight to Measurements.
  setTabOrder(pbTest_, pbRestAngles_);
  setTabOrder(pbRestAngles_, pbTest2_);
  setTabOrder(pbTest2_, pbDiskData_);
}

// Controls keep their distance from the edges they are anchored to; the
// drawing itself is refitted only by the next frame.
bool win3D::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed, not consumed; the base class still decides what the filter
  // returns.
  if (watched == board_ && event->type() == QEvent::Resize) layout_.apply(board_->size());
  return StageWindowBase::eventFilter(watched, event);
}

void win3D::Event_Opening() {
  CatchAll::run(Where::windowEvent(kWin, QStringLiteral("Opening")), [&] {
    for (auto [ud, lab, name] : {std::tuple{udYaw_Y_, labYawVal_, "udYaw_Y"},
                                 std::tuple{udPitch_X_, labPitchVal_, "udPitch_X"},
                                 std::tuple{udRoll_Z_, labRollVal_, "udRoll_Z"}}) {
      // Each dial gets its own run, so trouble in one is tagged with that dial's name instead of
      // the window's.
      CatchAll::run(control(name, "Opening"), [&] {
        ud->InitialValue(0, 0, kDialMax, kStep, kStepShift, kStepOption);
        lab->setText(degrees(ud->valueNow));
      });
    }
    const ThreeDView::StackSize size = ThreeDView::StackSizeOf(design().KD);
    lengthCM = size.lengthCM;
    isExactCmLength = size.isExactCmLength;
    // Only a starting state: CreateAllXS later assigns the whole array, so nothing put into it
    // before the tick survives.
    PolylineG::InitializeArray(polyXSs, size.lastIndex);
    currentProjectedData = ProjectedBulkheadsData{};
    xAng = yAng = zAng = 0.0;
    // This pair feeds both the projection and DrawIndices in UpdateBulkheadDisplay, so a change
    // here reaches the two together.
    bulkFirstZ = 10.0;
    bulkDeltaZ = 10.0;
    // The stack is built from the tick, after the window is on screen.
    ti_Initial_->start();
  });
}

// The stack depends on the design and not on the angles, which is why turning the boat projects it
// again without rebuilding it.
void win3D::CreateAllXS() {
  CatchAll::run(method("CreateAllXS"), [&] { polyXSs = ThreeDView::BuildSectionStack(design().KD); });
}

void win3D::ti_Initial_Action() {
  CatchAll::run(control("ti_Initial", "Action"), [&] {
    if (!stackBuilt_) {
      CreateAllXS();
      stackBuilt_ = true;
    }
    Redraw();
  });
}

// UpdateBulkheadDisplay only appends figures, so the clearing belongs here. After a change of
// angle call this method, not the display method directly, or the new frame is added to the old
// one.
void win3D::Redraw() {
  cnv3D_->ClearAllVectorDrawings();
  UpdateBulkheadDisplay();
}

void win3D::UpdateBulkheadDisplay() {
  CatchAll::run(method("UpdateBulkheadDisplay"), [&] {
    // Stored in the member before anything else, because FillOpacity below reads deltaBowSternZ
    // from it.
    currentProjectedData = ThreeDView::ProjectKayakBulkheads(polyXSs, xAng, yAng, zAng, bulkFirstZ, bulkDeltaZ);
    const ThreeDView::WorldBox box = ThreeDView::WorldBoxOf(currentProjectedData);
    // Nothing with an extent to fit (no sections): no scale, no figures.
    if (!box.HasExtent()) {
      // Still painted, so that the cleared canvas replaces the previous frame on screen.
      cnv3D_->PaintFire(true);
      return;
    }
    // The limits go in before InitialDimension, and both before PointsPixFromPointsWorld, which
    // converts with the scale they define.
    cnv3D_->xMax = box.xMax;
    cnv3D_->xMin = box.xMin;
    cnv3D_->yMax = box.yMax;
    cnv3D_->yMin = box.yMin;
    cnv3D_->InitialDimension(QStringLiteral("NotSpecified"));
    const double opacity = double(FillOpacity());
    const auto& polys = currentProjectedData.projectedPolys;
    // DrawIndices takes the last index, not the count. The size is cast to a signed type before 1
    // is subtracted: 521 polygons give 520, and none would give -1 instead of a huge unsigned
    // number.
    for (std::int64_t i : ThreeDView::DrawIndices(std::int64_t(polys.size()) - 1, bulkFirstZ, bulkDeltaZ,
                                                  currentProjectedData.bowIsBackground)) {
      const std::vector<Point>& nodes = polys[size_t(i)].apNuck;
      // The test also keeps nodes.size() - 1 below from wrapping round for a section without
      // nodes.
      if (nodes.size() < 2) continue;  // nothing to outline
      PolylineG pixels;
      pixels.apNuck = cnv3D_->PointsPixFromPointsWorld(nodes, false);
      auto figure = std::make_shared<FigureShape>();
      // One line per pair of nodes: sized once instead of grown line by line.
      figure->elements.reserve(nodes.size() - 1);
      pixels.FigureShapeAddLines(*figure);
      figure->BorderOpacity = kBorderOpacity;
      figure->FillColor = Color(kSectionFill);
      figure->FillOpacity = opacity;
      figure->BorderWidth = 1.0;
      cnv3D_->g2D_Draw->Append(figure);
    }
    cnv3D_->PaintFire(true);
  });
}

// Valid only after the projection has been stored, since it compares the design's length with the
// depth from bow to stern at the current angles. The 4 is the fallback result handed to
// CatchAll::run.
std::int64_t win3D::FillOpacity() const {
  return CatchAll::run(method("FillOpacity"), std::int64_t(4), [&] {
    return ThreeDView::FillOpacity(design().KD.dbl("Length"), currentProjectedData.deltaBowSternZ);
  });
}

void win3D::CreateHtDeckProfilePt3D(std::int64_t step) {
  CatchAll::run(method("CreateHtDeckProfilePt3D"),
                [&] { p3DHtDp = ThreeDView::DeckProfilePoints(design().KD, step); });
}

// The dial is normalised first, so that dial, label and angle agree: 355 gives 355° and 355.0,
// while 360 gives 0° and 0.0. angle refers to one of the window's angle members, so the Redraw
// that follows already projects with it.
void win3D::Turned(UpDownCircle* c, QLabel* valueLabel, double& angle, const char* name) {
  CatchAll::run(control(name, "PostClick"), [&] {
    // The dial's two ends are one position: 360 is shown and kept as 0.
    if (c->valueNow == kDialMax) c->valueNow = 0;
    valueLabel->setText(degrees(c->valueNow));
    angle = double(c->valueNow);
    Redraw();
  });
}

// Copies in the opposite direction to Turned, from the angles to dials and labels. The casts would
// drop a fraction, but Turned and the Reset button store whole degrees. It does not redraw; the
// caller does.
void win3D::ShowAngles() {
  udPitch_X_->valueNow = std::int64_t(xAng);
  udYaw_Y_->valueNow = std::int64_t(yAng);
  udRoll_Z_->valueNow = std::int64_t(zAng);
  labPitchVal_->setText(degrees(udPitch_X_->valueNow));
  labYawVal_->setText(degrees(udYaw_Y_->valueNow));
  labRollVal_->setText(degrees(udRoll_Z_->valueNow));
}

void win3D::pbRestAngles_Pressed() {
  CatchAll::run(control("pbRestAngles", "Pressed"), [&] {
    const Qt::KeyboardModifiers m = pbRestAngles_->pressModifiers();
    // Shift wins over Option: from the bow; Option: side view; else from astern.
    xAng = 0.0;
    // Qt reports the Mac's Option key as AltModifier.
    yAng = (m & Qt::ShiftModifier) ? 180.0 : (m & Qt::AltModifier) ? 90.0 : 0.0;
    zAng = 0.0;
    ShowAngles();
    Redraw();
  });
}

void win3D::pbDiskData_Pressed() {
  CatchAll::run(control("pbDiskData", "Pressed"), [&] {
    // A failed export has been reported by the export itself; only a file
    // that now exists is confirmed.
    if (Hy::DiskWidthHeightData(design().KD, 10))
      DialogService::instance().message(QStringLiteral("File created on the Desktop with key design measurements."),
                                        QString());
  });
}

void win3D::pbTest_Pressed() {
  CatchAll::run(control("pbTest", "Pressed"), [&] { Redraw(); });
}

void win3D::pbTest2_Pressed() {
  CatchAll::run(control("pbTest2", "Pressed"), [] {});
}

void win3D::Event_MenuBarSelected() {
  // The base class goes first, so that disabling the item has the last word. MenuItem may find
  // nothing, hence the test of the pointer.
  StageWindowBase::Event_MenuBarSelected();
  if (QAction* a = MenuItem(QStringLiteral("Visualize3D"))) a->setEnabled(false);
}
