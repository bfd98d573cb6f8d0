// The canvas core: construction, opening and fitting, the world-pixel
// mapping, painting, clearing and the developer dumps.
#include "canvas/cnIsotropic.h"

#include <QDir>
#include <QPainter>
#include <QPaintEvent>
#include <QSaveFile>
#include <QShowEvent>
#include <QStandardPaths>
#include <cmath>
#include <limits>

#include "canvas/PaintThread.h"
#include "canvas/ShapePainter.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/DialogService.h"
#include "geometry/IntrospectTools.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

using IntrospectTools::DoubleText;

namespace {
const QString kCls = QStringLiteral("cnIsotropic");
Where cc(const char* method) { return Where::customControl(kCls, QString::fromLatin1(method)); }
Where ccName(const char* method) {
  return Where::customControl(kCls, QString::fromLatin1(method), QStringLiteral("CUSTOM CONTROL NAME: "));
}
}  // namespace

cnIsotropic::cnIsotropic(QWidget* parent) : QWidget(parent) {
  // Every paint covers the whole canvas with an opaque picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Has to precede the colour below, since Constructor sets the background itself. It also gives a
  // canvas used before its first show layers that are not null.
  Constructor();
  // The windows' layouts give every canvas a black background until it opens.
  backgroundColor = Color(0x000000);
}

cnIsotropic::~cnIsotropic() = default;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
double cnIsotropic::Round(double v) { return std::round(v); }

// Pixels are whole numbers far inside the int64 range; a NaN (a zero scale
// before fitting) becomes 0 and an infinity the largest exactly held whole
// double, so no undefined conversion ever happens.
qint64 cnIsotropic::toPixel(double v) {
  constexpr double kLimit = 9007199254740992.0;  // 2^53
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return qint64(kLimit);
  if (v <= -kLimit) return -qint64(kLimit);
  // Cuts toward zero, so 2.7 would give 2. The callers here round first and pass whole values,
  // which this leaves unchanged.
  return qint64(std::trunc(v));
}

double cnIsotropic::xPix(double x) const { return double(xPixelFromX(x)); }
double cnIsotropic::yPix(double y) const { return double(yPixelFromY(y)); }

// Color counts 255 as clear where Qt counts it as opaque, hence the inverted alpha: an opaque
// window colour gets alpha 0. PaintLayers compares the background with this value.
Color cnIsotropic::fillColorOfPlatform() const {
  const QColor c = palette().color(QPalette::Window);
  return Color(c.rgb() & 0xFFFFFFu, std::uint8_t(255 - c.alpha()));
}

// Swaps in new objects instead of emptying the old ones, so a pointer kept elsewhere goes on
// holding shapes that are no longer painted. The scale, the bounds, myPict and ao2D_Stack are left
// as they are. The opening calls this again, so what was drawn into these layers before the first
// show is lost.
void cnIsotropic::Constructor() {
  CatchAll::run(cc("Constructor"), [&] {
    g2D_BezSeg = std::make_shared<Group2D>();
    g2D_CurveLines1 = std::make_shared<Group2D>();
    g2D_CurveLines2 = std::make_shared<Group2D>();
    g2D_CurveLines3 = std::make_shared<Group2D>();
    g2D_CurveLinesGeneral = std::make_shared<Group2D>();
    g2D_DotM = std::make_shared<Group2D>();
    g2D_Draw = std::make_shared<Group2D>();
    g2D_FadeG2D_Lines = std::make_shared<Group2D>();
    g2D_FadeShapes = std::make_shared<Group2D>();
    g2D_Ovals = std::make_shared<Group2D>();
    g2D_Polylines = std::make_shared<Group2D>();
    g2D_Rectangles = std::make_shared<Group2D>();
    g2D_StraightLines = std::make_shared<Group2D>();
    g2D_HorizontalLines = std::make_shared<Group2D>();
    g2D_VerticalLines = std::make_shared<Group2D>();
    dObject2D = std::make_shared<NamedShapes<Object2DPtr>>();
    dGO2D_CurveShape = std::make_shared<NamedShapes<Group2DPtr>>();
    lineUnderConstruction = std::make_shared<Group2D>();
    gpBezier = std::make_shared<QPainterPath>();
    backgroundColor = fillColorOfPlatform();
  });
}

// ---------------------------------------------------------------- opening

void cnIsotropic::showEvent(QShowEvent* event) {
  // The opening waits for the first show because SizeAdjustPict needs the control's size, which
  // the layout has normally set by then. Later shows keep the drawing.
  QWidget::showEvent(event);
  if (!opened_) {
    opened_ = true;
    Event_Opening();
  }
}

// Sets the flag itself, so after a direct call the next show does not open again and wipe the
// layers. Open_Instance comes after OpeningEventCode because that replaces the layers its handlers
// may draw into.
void cnIsotropic::Event_Opening() {
  opened_ = true;
  const Where where{QStringLiteral("cnIsotropic.Opening"),
                    {QStringLiteral("CLASS: cnIsotropic"), QStringLiteral("EVENT HANDLER: cnIsotropic"),
                     QStringLiteral("EVENT NAME: Opening")}};
  CatchAll::run(where, [&] {
    SysLog::write(QStringLiteral("cnIsotropic:Opening:Start"));
    OpeningEventCode();
    emit Open_Instance();
    SysLog::write(QStringLiteral("cnIsotropic:Opening:End"));
  });
}

// White has to be set after Constructor, which would otherwise put the platform's colour back.
// Neither the bounds nor the scale change here.
void cnIsotropic::OpeningEventCode() {
  const Where where{QStringLiteral("cnIsotropic.OpeningEventCode"),
                    {QStringLiteral("CUSTOM CONTROL NAME: cnIsotropic"), QStringLiteral("METHOD NAME: OpenEventCode")}};
  CatchAll::run(where, [&] {
    Constructor();
    SizeAdjustPict();
    backgroundColor = Color(0xFFFFFF);
  });
}

// Resets the canvas as the opening does but does not emit Open_Instance or request a repaint, so
// the caller has to redraw and then call PaintFire.
void cnIsotropic::StartOver() {
  CatchAll::run(ccName("StartOver"), [&] {
    SysLog::write(QStringLiteral("cnIsotropic:StartOver:Start"));
    OpeningEventCode();
    SysLog::write(QStringLiteral("cnIsotropic:StartOver:End"));
  });
}

namespace {
// A negative size is raised to 0, which makes a null image; PaintLayers skips such a picture.
std::shared_ptr<QImage> transparentPicture(int w, int h) {
  auto img = std::make_shared<QImage>(std::max(w, 0), std::max(h, 0), QImage::Format_ARGB32_Premultiplied);
  img->fill(Qt::transparent);
  return img;
}

// A backdrop nobody has drawn into adds nothing over the shapes, yet blending
// it costs a pass over every pixel of the control on each paint.
bool blankPicture(const QImage& img) {
  // In the premultiplied format a clear pixel is the word 0, so a row is blank exactly when the OR
  // of its words is 0. Any other format counts as not blank: that costs a blend but cannot hide
  // content. The scan ends at the first row with something in it.
  if (img.format() != QImage::Format_ARGB32_Premultiplied) return false;
  const qsizetype rowBytes = qsizetype(img.width()) * 4;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(img.constScanLine(y));
    quint32 any = 0;
    for (qsizetype x = 0; x < rowBytes / 4; ++x) any |= row[x];
    if (any) return false;
  }
  return true;
}
}  // namespace

// Replaces myPict alone; backdrop_ is set only together with it in SizeAdjustPict.
void cnIsotropic::ErasePictureReadyToDraw() {
  CatchAll::run(cc("ErasePictureReadyToDraw"), [&] { myPict = transparentPicture(width(), height()); });
}

void cnIsotropic::SizeAdjustPict() {
  CatchAll::run(cc("SizeAdjustPict"), [&] {
    myPict = transparentPicture(width(), height());
    backdrop_ = myPict;
  });
}

void cnIsotropic::InitialDimension(const QString& name) {
  CatchAll::run(Where::classMethod(kCls, "InitialDimension").withoutLogLine(), [&] {
    nameInstance = name;
    const double dx = double(xMax) - double(xMin);
    const double dy = double(yMax) - double(yMin);
    const double sy = double(height() - 12) / dy;
    const double sx = double(width() - 12) / dx;
    double g = (sx >= sy) ? sy : sx;
    // A zero, negative or unbounded extent, or a control too small for its
    // margins, gives no usable scale: keep the last good one (or 1) rather
    // than carry a NaN or an infinity into every pixel conversion.
    if (!std::isfinite(g) || g <= 0.0) {
      g = (std::isfinite(xToPixel) && xToPixel > 0.0) ? xToPixel : 1.0;
      // One log line covers a whole run of bad fits; the flag is cleared only by a good one.
      if (!badFitReported_) {
        badFitReported_ = true;
        SysLog::write(QStringLiteral("cnIsotropic.InitialDimension: no usable scale for %1 (bounds x %2..%3, y %4..%5, "
                                     "control %6 x %7); keeping %8")
                          .arg(name)
                          .arg(xMin)
                          .arg(xMax)
                          .arg(yMin)
                          .arg(yMax)
                          .arg(width())
                          .arg(height())
                          .arg(DoubleText(g)));
      }
    } else {
      badFitReported_ = false;
    }
    // Worked out after a bad fit too, so the middle of the bounds still sits in the middle of the
    // control at the kept scale.
    const double xMid = (double(xMax) + double(xMin)) / 2.0;
    const double yMid = (double(yMax) + double(yMin)) / 2.0;
    xZeroPix = toPixel(double((width() + 1) / 2) - Round(xMid * g));
    yZeroPix = toPixel(double((height() + 1) / 2) + Round(yMid * g));
    // Negative because world y grows upward and pixel rows downward; the equal magnitude keeps
    // circles round.
    yToPixel = -g;
    xToPixel = g;
  });
}

// ---------------------------------------------------------------- mapping

qint64 cnIsotropic::xPixelFromX(double x) const { return toPixel(double(xZeroPix) + Round(xToPixel * x)); }
// The product is rounded before the whole-pixel origin is added: with yZeroPix 366 and yToPixel
// -0.8, y = 101 gives 366 - 81 = 285.
qint64 cnIsotropic::yPixelFromY(double y) const { return toPixel(double(yZeroPix) + Round(yToPixel * y)); }
// Undoes xPixelFromX only to within half a pixel, which at scale 0.8 is 0.625 world units. It
// divides by the scale, so a fit has to come first.
double cnIsotropic::xWorldFromX(qint64 px) const { return double(px - xZeroPix) / xToPixel; }
double cnIsotropic::yWorldFromY(qint64 py) const { return double(py - yZeroPix) / yToPixel; }
// Rounds to the nearest whole world unit; toPixel serves here only as the bounded conversion to an
// integer.
qint64 cnIsotropic::xrw_F_xpix(qint64 px) const { return toPixel(Round(xWorldFromX(px))); }
qint64 cnIsotropic::yrw_F_ypix(qint64 py) const { return toPixel(Round(yWorldFromY(py))); }

// Stays in doubles and skips toPixel's limits, so a NaN or a huge value passes through. For
// ordinary values it agrees with PixelPtFromWorldPt.
Point cnIsotropic::PointPixelFromPointWorld(const Point& p) const {
  return Point(double(xZeroPix) + Round(xToPixel * p.x), double(yZeroPix) + Round(yToPixel * p.y));
}

// With reverse set, the last world point comes out first; an empty input gives an empty result.
std::vector<Point> cnIsotropic::PointsPixFromPointsWorld(const std::vector<Point>& points, bool reverse) const {
  std::vector<Point> out;
  out.reserve(points.size());
  if (reverse)
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back(PointPixelFromPointWorld(*it));
  else
    for (const Point& p : points) out.push_back(PointPixelFromPointWorld(p));
  return out;
}

Point cnIsotropic::PixelPtFromWorldPt(const Point& p) const {
  return Point(double(xPixelFromX(p.x)), double(yPixelFromY(p.y)));
}

// Leaves its result in pixelToX and pixelToY. It works from the bounds and the control's size, not
// from the fitted scale, so it knows nothing of the 6-pixel margin and differs from xWorldFromX.
// The tighter axis sets the unit: with x 0..1000 and y 0..400 in 812 by 412, 0.812 is below 1.03,
// so one pixel is 1000 / 811, about 1.233 units, and pixel (406, 206) maps to (500, 200).
void cnIsotropic::PixelToXY(qint64 px, qint64 py) {
  CatchAll::run(cc("PixelToXY"), [&] {
    const double spanX = double(xMax) - double(xMin);
    const double spanY = double(yMax) - double(yMin);
    const double midX = (double(xMin) + double(xMax)) / 2.0;
    const double midY = (double(yMin) + double(yMax)) / 2.0;
    const qint64 cx = toPixel(Round(double(width() - 1) / 2.0));
    const qint64 cy = toPixel(Round(double(height() - 1) / 2.0));
    const double w = (double(width()) / spanX > double(height()) / spanY) ? spanY / double(height() - 1)
                                                                           : spanX / double(width() - 1);
    pixelToX = double(px - cx) * w + midX;
    pixelToY = midY - double(py - cy) * w;
  });
}

// ---------------------------------------------------------------- painting

void cnIsotropic::PaintFire(bool) {
  // update() only schedules a paint, so several calls before the event loop runs again end in one.
  CatchAll::run(cc("PaintFire"), [&] { update(); });
}

// The picture is painted off the GUI thread (see PaintThread) and then shown
// whole: every pixel of the canvas is opaque, so nothing beneath it is
// painted first.
void cnIsotropic::paintEvent(QPaintEvent* event) {
  // The exposed rectangles are only passed on to PaintDot; the picture is rebuilt in full whatever
  // was exposed.
  QVector<QRect> areas;
  for (const QRect& r : event->region()) areas.push_back(r);
  QPainter g(this);
  bool shown = false;
  CatchAll::run(Where::customControlEvent(kCls, "Paint"), [&] {
    const QImage picture = paintedPicture(devicePixelRatioF());
    // Source mode copies pixels instead of blending them. SourceOver must be back before PaintDot,
    // whose handlers draw with this same painter.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QPointF(0, 0), picture);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Set before the signals, so an exception from a handler does not cover the finished picture
    // with the plain fallback.
    shown = true;
    emit Paint_Instance();
    emit PaintDot(&g, areas);
  });
  // A paint that failed (and was reported) leaves the plain window colour,
  // never what the screen held there before.
  if (!shown) g.fillRect(rect(), palette().color(QPalette::Window));
}

// Follows paintEvent's steps at ratio 1.0, so the image measures one pixel per canvas unit on any
// screen. The signals are emitted here too, and PaintDot handlers draw into the image.
QImage cnIsotropic::renderImage() {
  QImage img;
  CatchAll::run(Where::customControlEvent(kCls, "Paint"), [&] {
    img = paintedPicture(1.0);
    QPainter g(&img);
    emit Paint_Instance();
    emit PaintDot(&g, {rect()});
  });
  if (img.isNull()) {
    // A paint that failed still yields a picture of the canvas's size.
    img = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(palette().color(QPalette::Window));
  }
  return img;
}

// What needs the widget, the palette or the log is done here on the calling thread; the closure
// only reads the layers and writes img. Code added to it, or to PaintLayers, has to keep off
// widgets and signals because it may run on a worker.
QImage cnIsotropic::paintedPicture(qreal pixelRatio) {
  NoteMissingShapes();
  // At ratio 1.5 a canvas of 401 by 300 gets 602 by 450 pixels. Setting the ratio on the image
  // lets the layers go on drawing in canvas coordinates.
  const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
  QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(pixelRatio);
  const QColor window = palette().color(QPalette::Window);
  const Color platform = fillColorOfPlatform();
  PaintThread::run([&] {
    // Needed even though PaintLayers has a background step: that step is skipped when the
    // background equals the platform colour, and a new QImage's pixels are uninitialised.
    img.fill(window);
    QPainter g(&img);
    PaintLayers(g, platform);
  });
  return img;
}

// Paints straight into the given painter on the calling thread. No window colour is laid down
// first, so with a background equal to the platform's the target's own pixels show between the
// shapes.
void cnIsotropic::Event_Paint(QPainter& g, const QVector<QRect>& areas) {
  CatchAll::run(Where::customControlEvent(kCls, "Paint"), [&] {
    NoteMissingShapes();
    PaintLayers(g, fillColorOfPlatform());
    emit Paint_Instance();
    emit PaintDot(&g, areas);
  });
}

// A key whose shape comes back leaves the set, so losing it again is logged again. This stays
// apart from PaintLayers because it changes nilKeysLogged_, while PaintLayers is const and may run
// on a worker.
void cnIsotropic::NoteMissingShapes() {
  if (!dObject2D) return;
  for (const auto& [key, shape] : dObject2D->entries()) {
    if (shape) {
      nilKeysLogged_.remove(key);
    } else if (!nilKeysLogged_.contains(key)) {
      // Logged once per key: a paint runs many times a second while the
      // designer drags, and one line says all there is to say.
      nilKeysLogged_.insert(key);
      SysLog::write(QStringLiteral("2025 § 07/13/25 0540 ¢ • ") + Clock::now().toString(QStringLiteral("HHmmss_zzz")) +
                    QStringLiteral(" • ") + key + QStringLiteral(" is Nil"));
    }
  }
}

void cnIsotropic::PaintLayers(QPainter& g, const Color& platformFill) const {
  if (backgroundColor != platformFill) {
    // An image reports its size in device pixels while the painter counts canvas units: 800 pixels
    // at ratio 2 are filled as 400.
    const qreal ratio = g.device()->devicePixelRatioF();
    g.fillRect(QRectF(0, 0, g.device()->width() / ratio, g.device()->height() / ratio),
               ShapePainter::toQColor(backgroundColor, 100.0));
  }
  // The array order is the paint order, later layers covering earlier ones. The path, myPict, the
  // stack and both dictionaries follow, and g2D_DotM ends on top. Null entries are skipped, so
  // painting still works after NilAll.
  const Group2DPtr layers[] = {g2D_FadeShapes,      g2D_FadeG2D_Lines, g2D_Draw,        g2D_StraightLines,
                               g2D_HorizontalLines, g2D_VerticalLines, g2D_Ovals,       g2D_Rectangles,
                               g2D_CurveLines1,     g2D_CurveLines2,   g2D_CurveLines3, g2D_CurveLinesGeneral,
                               g2D_Polylines,       g2D_BezSeg};
  for (const auto& layer : layers)
    if (layer) ShapePainter::draw(g, *layer);
  if (gpBezier && !gpBezier->isEmpty()) {
    // The pen is the painter's own, since ShapePainter::draw restores the state it found; save and
    // restore keep the brush change from reaching later steps.
    g.save();
    g.setBrush(Qt::NoBrush);
    g.drawPath(*gpBezier);
    g.restore();
  }
  if (myPict && !myPict->isNull() && !blankPicture(*myPict)) g.drawImage(QPointF(0, 0), *myPict);
  for (size_t i = 0; i < ao2D_Stack.size(); ++i)
    if (ao2D_Stack[i]) ShapePainter::draw(g, *ao2D_Stack[i]);
  if (dGO2D_CurveShape)
    for (const auto& [key, group] : dGO2D_CurveShape->entries())
      if (group) ShapePainter::draw(g, *group);
  if (dObject2D)
    for (const auto& [key, shape] : dObject2D->entries())
      if (shape) ShapePainter::draw(g, *shape);
  if (g2D_DotM) ShapePainter::draw(g, *g2D_DotM);
}

// ---------------------------------------------------------------- clearing

void cnIsotropic::ClearGroup2D(enGroup2D_Property which) {
  CatchAll::run(ccName("ClearGroup2D"), [&] {
    // Replaces the group instead of emptying it, and leaves a null layer null;
    // ClearAllVectorDrawings recreates its layers even then.
    auto renew = [](Group2DPtr& layer) {
      if (layer) layer = std::make_shared<Group2D>();
    };
    using E = enGroup2D_Property;
    switch (which) {
      case E::BezSeg: renew(g2D_BezSeg); break;
      case E::CurveLines1: renew(g2D_CurveLines1); break;
      case E::CurveLines2: renew(g2D_CurveLines2); break;
      case E::CurveLines3: renew(g2D_CurveLines3); break;
      case E::CurveLinesGeneral: renew(g2D_CurveLinesGeneral); break;
      case E::DotM: renew(g2D_DotM); break;
      case E::Draw: renew(g2D_Draw); break;
      case E::FadeG2D_Lines: renew(g2D_FadeG2D_Lines); break;
      case E::FadeShapes: renew(g2D_FadeShapes); break;
      case E::Polylines: renew(g2D_Polylines); break;
      case E::Rectangles: renew(g2D_Rectangles); break;
      case E::StraightLines: renew(g2D_StraightLines); break;
      case E::HorizontalLines: renew(g2D_HorizontalLines); break;
      case E::VerticalLines: renew(g2D_VerticalLines); break;
      case E::Ovals: renew(g2D_Ovals); break;
      case E::AllButHorizontalVertical:
        for (Group2DPtr* layer : {&g2D_BezSeg, &g2D_CurveLines1, &g2D_CurveLines2, &g2D_CurveLines3,
                                  &g2D_CurveLinesGeneral, &g2D_DotM, &g2D_Draw, &g2D_FadeG2D_Lines,
                                  &g2D_FadeShapes, &g2D_Ovals, &g2D_Polylines, &g2D_Rectangles,
                                  &g2D_StraightLines})
          renew(*layer);
        break;
      default: break;  // any other value changes nothing
    }
  });
}

// Leaves the horizontal and vertical lines, myPict and ao2D_Stack in place. No repaint is
// requested, so the old picture stays on screen until PaintFire or another update.
void cnIsotropic::ClearAllVectorDrawings() {
  CatchAll::run(ccName("ClearAllVectorDrawings"), [&] {
    for (Group2DPtr* layer : {&g2D_BezSeg, &g2D_CurveLines1, &g2D_CurveLines2, &g2D_CurveLines3,
                              &g2D_CurveLinesGeneral, &g2D_DotM, &g2D_Draw, &g2D_FadeG2D_Lines, &g2D_FadeShapes,
                              &g2D_Ovals, &g2D_Polylines, &g2D_Rectangles, &g2D_StraightLines})
      *layer = std::make_shared<Group2D>();
    dObject2D = std::make_shared<NamedShapes<Object2DPtr>>();
    dGO2D_CurveShape = std::make_shared<NamedShapes<Group2DPtr>>();
    lineUnderConstruction = std::make_shared<Group2D>();
    gpBezier = std::make_shared<QPainterPath>();
  });
}

// Empties the dictionary in place, so other holders of the same object see it empty too. After
// NilAll the pointer is null, and the throw turns that into a report.
void cnIsotropic::ClearDictionaryObject2D() {
  CatchAll::run(ccName("ClearDictionaryObject2D"), [&] {
    if (!dObject2D) throw NilObjectException(QStringLiteral("dObject2D is Nil"));
    dObject2D->RemoveAll();
  });
}

// Leaves the layers null and the bounds and scale at zero. Before drawing again, StartOver has to
// recreate the layers, then the bounds must be set and InitialDimension called. With the scale at
// 0 there is no last good one to keep, so a bad fit then falls back to 1.
void cnIsotropic::NilAll() {
  CatchAll::run(ccName("NilAll"), [&] {
    aBS.clear();
    aDM.clear();
    ao2D_Stack.clear();
    aOneLines.clear();
    apPoints.clear();
    arX.assign(2, 0.0);
    arY.assign(2, 0.0);
    backgroundColor = Color(0x000000);
    D2A.reset();
    dGO2D_CurveShape.reset();
    dObject2D.reset();
    for (Group2DPtr* layer : {&g2D_BezSeg, &g2D_CurveLines1, &g2D_CurveLines2, &g2D_CurveLines3,
                              &g2D_CurveLinesGeneral, &g2D_DotM, &g2D_Draw, &g2D_FadeG2D_Lines, &g2D_FadeShapes,
                              &g2D_Ovals, &g2D_Polylines, &g2D_Rectangles, &g2D_StraightLines})
      layer->reset();
    gpBezier.reset();
    indexDotM_Hit = 0;
    lineUnderConstruction.reset();
    myPict.reset();
    pixelToX = pixelToY = 0.0;
    xMax = xMin = xMouseUp = 0;
    xToPixel = 0.0;
    xZeroPix = yMax = yMin = yMouseUp = 0;
    yToPixel = 0.0;
    yZeroPix = 0;
  });
}

// ---------------------------------------------------------------- scale file

QString cnIsotropic::ScaleFileText() const {
  QString t;
  auto line = [&t](const char* label, const QString& value) {
    t += QString::fromLatin1(label) + '\t' + value + '\n';
  };
  line("xMax", QString::number(xMax));
  line("xMin", QString::number(xMin));
  line("yMax", QString::number(yMax));
  line("yMin", QString::number(yMin));
  line("pixelToX", DoubleText(pixelToX));
  line("pixelToY", DoubleText(pixelToY));
  line("xZeroPix", QString::number(xZeroPix));
  line("yZeroPix", QString::number(yZeroPix));
  line("nameInstance", nameInstance);
  // Drops the final line break and, when nameInstance is empty, the tab before it as well.
  return t.trimmed();
}

void cnIsotropic::DiskCanvasProperties(const QString& prefix) {
  CatchAll::run(ccName("DiskCanvasProperties"), [&] {
    const QString text = ScaleFileText();
    const QString name = prefix + QStringLiteral("_") + nameInstance;
    QString fileName = Clock::now().toString(QStringLiteral("yyMMdd_HHmmss")) + name;
    // An extension of its own: exactly one period with two to four characters after it.
    const int dots = fileName.count('.');
    // Without a period lastIndexOf gives -1 and this becomes the whole length, so the count of
    // periods is tested too. A name ending in "Deck.csv" has 3 characters after its one period and
    // keeps its extension; "Deck.v" has 1 and gets ".txt".
    const qsizetype after = fileName.size() - fileName.lastIndexOf('.') - 1;
    const bool ownExtension = dots == 1 && after >= 2 && after <= 4;
    for (QChar bad : {QChar(':'), QChar('/'), QChar(' ')}) fileName.replace(bad, QChar('_'));
    // Names are cut to 50 characters; the stem gives way, never the ".txt".
    if (ownExtension) fileName = fileName.left(50);
    else fileName = fileName.left(50 - 4) + QStringLiteral(".txt");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // QSaveFile writes to a temporary file that commit() moves into place, so a failed write
    // leaves no partial file under this name.
    QSaveFile file(QDir(folder).filePath(fileName));
    // mkpath comes first so that a missing folder is created before the open; if it fails, no open
    // is tried.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)) {
      DialogService::instance().message(QStringLiteral("Somehow unable to create the ") + fileName +
                                            QStringLiteral(" file. Method: StringToFile"),
                                        QString());
      return;
    }
    file.write(text.toUtf8());
    // An error during write also makes commit fail, so this one check covers both.
    if (!file.commit())
      DialogService::instance().message(QStringLiteral("Somehow unable to create the ") + fileName +
                                            QStringLiteral(" file. Method: StringToFile"),
                                        QString());
  });
}
