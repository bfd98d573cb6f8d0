/*
 * Holds four retained shape groups in pixel coordinates and paints them whole, on screen and in
 * renderImage alike, through Event_Paint. The Draw methods append a shape without calling
 * update(), so the caller has to ask for the repaint. The first show runs the opening, which
 * replaces the groups and then emits TellWindowOpen. Shapes added before that are dropped, so
 * drawing belongs in that signal's handler or later.
 */
#include "canvas/cnGraph.h"

#include <QPainter>
#include <QShowEvent>
#include <algorithm>

#include "canvas/ShapePainter.h"
#include "util/CatchAll.h"

namespace {
const QString kCls = QStringLiteral("cnGraph");
Where cc(const char* method) { return Where::customControl(kCls, QString::fromLatin1(method)); }

qint64 clampTo(qint64 v, qint64 lo, qint64 hi) { return std::max(lo, std::min(v, hi)); }
}  // namespace

cnGraph::cnGraph(QWidget* parent) : QWidget(parent) {
  Constructor();
  // The seam-angle control's layout gives a black background; the opening
  // turns it white again.
  backColor = Color(0x000000);
}

// Swaps in new empty groups, so it also serves as a reset; a group pointer kept elsewhere still
// holds the old shapes, which are no longer painted.
void cnGraph::Constructor() {
  CatchAll::run(cc("Constructor"), [&] {
    g2D_AnyObject = std::make_shared<Group2D>();
    g2D_Rectangles = std::make_shared<Group2D>();
    g2D_Ovals = std::make_shared<Group2D>();
    g2D_StraightLines = std::make_shared<Group2D>();
    backColor = Color(0xFFFFFF);
  });
}

void cnGraph::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!opened_) Event_Opening();
}

// The flag is set before the work, so a direct call counts as the opening and the next show does
// not wipe what was drawn since.
void cnGraph::Event_Opening() {
  opened_ = true;
  CatchAll::run(Where::customControlEvent(kCls, "Opening"), [&] {
    Constructor();
    emit TellWindowOpen();
  });
}

void cnGraph::paintEvent(QPaintEvent*) {
  QPainter g(this);
  Event_Paint(g);
}

// Cleared first because a new QImage's pixels are uninitialised; with kNoBackground the area
// around the shapes stays transparent.
QImage cnGraph::renderImage() {
  QImage img(size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter g(&img);
  Event_Paint(g);
  return img;
}

void cnGraph::Event_Paint(QPainter& g) {
  CatchAll::run(Where::customControlEvent(kCls, "Paint"), [&] {
    if (backColor != kNoBackground)
      g.fillRect(QRect(0, 0, g.device()->width(), g.device()->height()), ShapePainter::toQColor(backColor, 100));
    for (const Group2DPtr& layer : {g2D_Rectangles, g2D_Ovals, g2D_StraightLines, g2D_AnyObject})
      if (layer) ShapePainter::draw(g, *layer);
  });
}

// The centre is kept within the canvas and the radius between 1 and the shorter side: on a 200 by
// 100 canvas, x = 250 with radius 0 becomes a dot at x = 200, 2 pixels across.
void cnGraph::DrawColorDot(qint64 x, qint64 y, qint64 radius, double borderOpacity, const Color& borderColor,
                           double borderWidth, double fillOpacity, const Color& fillColor) {
  CatchAll::run(cc("DrawColorDot"), [&] {
    const qint64 w = width(), h = height();
    auto o = std::make_shared<OvalShape>();
    o->X = double(clampTo(x, 0, w));
    o->Y = double(clampTo(y, 0, h));
    const qint64 r = std::min<qint64>(std::max<qint64>(radius, 1), std::min(w, h));
    o->Width = o->Height = 2.0 * double(r);
    o->BorderOpacity = borderOpacity;
    o->BorderColor = borderColor;
    o->BorderWidth = borderWidth;
    o->FillOpacity = fillOpacity;
    o->FillColor = fillColor;
    g2D_Ovals->Append(o);
  });
}

void cnGraph::DrawArc(qint64 x, qint64 y, double startAngle, double arcAngle, double height_, double width_,
                      double borderOpacity, const Color& borderColor, double borderWidth, double fillOpacity,
                      const Color& fillColor) {
  CatchAll::run(cc("DrawArc"), [&] {
    const qint64 w = width(), h = height();
    auto a = std::make_shared<ArcShape>();
    a->X = double(clampTo(x, 0, w));
    a->Y = double(clampTo(y, 0, h));
    // The lower bound first, so on a canvas under 4 pixels the 1.8 bound wins.
    a->Height = std::min(std::max(height_, 6.0), 1.8 * double(h));
    a->Width = std::min(std::max(width_, 6.0), 1.8 * double(w));
    // Degrees to radians: 90 becomes about 1.5708.
    a->StartAngle = startAngle * 0.017453293;
    a->ArcAngle = arcAngle * 0.017453293;
    a->BorderOpacity = borderOpacity;
    a->BorderColor = borderColor;
    a->BorderWidth = borderWidth;
    a->FillOpacity = fillOpacity;
    a->FillColor = fillColor;
    g2D_AnyObject->Append(a);
  });
}

void cnGraph::DrawStraightLine(double x, double y, double x2, double y2, double opacity, const Color& color,
                               double width) {
  CatchAll::run(cc("DrawStraightLine"), [&] {
    auto c = std::make_shared<CurveShape>();
    c->X = x;
    c->Y = y;
    c->X2 = x2;
    c->Y2 = y2;
    c->Order = 0;
    c->BorderColor = color;
    c->BorderWidth = width;
    c->BorderOpacity = opacity;
    c->FillOpacity = 0;
    g2D_StraightLines->Append(c);
  });
}

void cnGraph::RemoveOldStraightLines() {
  CatchAll::run(cc("RemoveOldStraightLines"), [&] {
    // Counting down keeps the indices of the items still to be removed valid.
    for (int i = g2D_StraightLines->Count() - 1; i >= 0; --i) g2D_StraightLines->Remove(i);
  });
}
