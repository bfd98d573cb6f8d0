// The drawing primitives: one shape (or one group) per call, converted to
// pixels when it is made and appended to a layer. Nothing here repaints.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "canvas/ShapePainter.h"
#include "canvas/cnIsotropic.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/RuntimeException.h"

namespace {
const QString kCls = QStringLiteral("cnIsotropic");
// These helpers repeat names from cnIsotropicCurves.cpp. The unnamed namespaces keep them apart at
// link time, but the two sources could not be compiled as one unit without a clash.
Where cc(const char* method) { return Where::customControl(kCls, QString::fromLatin1(method)); }
Where cm(const char* method) { return Where::classMethod(kCls, QString::fromLatin1(method)); }

void message(const QString& text) { DialogService::instance().message(text, QString()); }

// Sets the five style fields and no geometry, so it may be called before or after the position is
// set. It is a template so that ovals, rectangles, arcs and figures can share it.
template <typename T>
void applyStyle(T& s, double borderOpacity, const Color& borderColor, double borderWidth, double fillOpacity,
              const Color& fillColor) {
  s.BorderOpacity = borderOpacity;
  s.BorderColor = borderColor;
  s.BorderWidth = borderWidth;
  s.FillOpacity = fillOpacity;
  s.FillColor = fillColor;
}

// Truncation toward zero that never converts a NaN or an infinity.
double whole(double v) { return std::isfinite(v) ? std::trunc(v) : 0.0; }
}  // namespace

void cnIsotropic::appendMarker(const QImage& img, double x, double y) {
  auto shape = ShapePainter::makePixmap(img);
  // The position is in world units, while the image keeps its own pixel size, so a marker moves
  // with the mapping used here but does not grow with the scale.
  shape->X = xPix(x);
  shape->Y = yPix(y);
  appendTo(g2D_Draw, shape, "g2D_Draw");
}

// The common way into a layer. It throws for a Nil layer, using layerName just for the error text,
// so callers run it inside CatchAll::run. The shape itself is not checked.
void cnIsotropic::appendTo(const Group2DPtr& layer, const Object2DPtr& shape, const char* layerName) {
  if (!layer) throw NilObjectException(QStringLiteral("%1 is Nil").arg(QString::fromLatin1(layerName)));
  layer->Append(shape);
}

// Makes a straight piece from pixel coordinates and adds it to nothing. Callers must map world
// values with xPix and yPix first; passing world values would go unnoticed, because both are plain
// doubles.
std::shared_ptr<CurveShape> cnIsotropic::segment(double x1, double y1, double x2, double y2, double opacity,
                                                 const Color& color, double width) const {
  auto c = std::make_shared<CurveShape>();
  c->X = x1;
  c->Y = y1;
  c->X2 = x2;
  c->Y2 = y2;
  // Order 0 means no control points: a straight line from (X, Y) to (X2, Y2).
  c->Order = 0;
  c->BorderOpacity = opacity;
  c->BorderColor = color;
  c->BorderWidth = width;
  return c;
}

// ---------------------------------------------------------------- lines

void cnIsotropic::DrawStraightLine(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                                   double width) {
  CatchAll::run(cc("DrawStraightLine"), [&] {
    appendTo(g2D_StraightLines, segment(xPix(x1), yPix(y1), xPix(x2), yPix(y2), opacity, color, width),
             "g2D_StraightLines");
  });
}

// No CatchAll::run here, since the overload it calls has its own.
void cnIsotropic::DrawStraightLine(const Point& p1, const Point& p2, double opacity, const Color& color,
                                   double width) {
  DrawStraightLine(p1.x, p1.y, p2.x, p2.y, opacity, color, width);
}

// The argument type decides more than the unit. A double is a world x and goes to
// g2D_VerticalLines; a qint64 is a pixel column and goes to g2D_Draw.
void cnIsotropic::DrawVerticalLine(double x, const Color& color, double opacity, double width) {
  CatchAll::run(cc("DrawVerticalLine"), [&] {
    const double col = xPix(x);
    // The control's height is read now, so the line does not lengthen if the control is made
    // taller later.
    appendTo(g2D_VerticalLines, segment(col, 0, col, height(), opacity, color, width), "g2D_VerticalLines");
  });
}

void cnIsotropic::DrawVerticalLine(qint64 column, const Color& color, double opacity, double width) {
  CatchAll::run(cc("DrawVerticalLine"), [&] {
    appendTo(g2D_Draw, segment(double(column), 0, double(column), height(), opacity, color, width), "g2D_Draw");
  });
}

// The layers differ here as well: a world y goes to g2D_Draw, while the qint64 overload sends a
// pixel row to g2D_StraightLines.
void cnIsotropic::DrawHorizontalLine(double y, const Color& color, double opacity, double width) {
  CatchAll::run(cm("DrawHorizontalLine"), [&] {
    const double row = yPix(y);
    // QWidget:: is needed because the parameter width, the line's thickness, hides the member
    // function of that name.
    appendTo(g2D_Draw, segment(0, row, QWidget::width(), row, opacity, color, width), "g2D_Draw");
  });
}

void cnIsotropic::DrawHorizontalLine(qint64 row, const Color& color, double opacity, double width) {
  CatchAll::run(cc("DrawHorizontalLine"), [&] {
    appendTo(g2D_StraightLines, segment(0, double(row), QWidget::width(), double(row), opacity, color, width),
             "g2D_StraightLines");
  });
}

// Makes a tick in pixels and files it by name in dObject2D instead of a layer, so
// SetDictObject2D_Property can change it later through that name.
void cnIsotropic::VerticalMarker(const QString& name, qint64 column, qint64 row, qint64 length, bool downward,
                                 double opacity, const Color& color, double width) {
  CatchAll::run(cc("VerticalMarker"), [&] {
    // Pixel rows grow downward, so the length is added to go down: from row 100 with length 20 the
    // tick ends at 120, or at 80 when going up.
    const qint64 end = downward ? row + length : row - length;
    auto tick = segment(double(column), double(row), double(column), double(end), opacity, color, width);
    if (!dObject2D) throw NilObjectException(QStringLiteral("dObject2D is Nil"));
    dObject2D->Set(name, tick);
  });
}

// ---------------------------------------------------------------- shapes sized in pixels

void cnIsotropic::DrawRectangleCorners(double x1, double y1, double x2, double y2, double borderOpacity,
                                       const Color& borderColor, double borderWidth, double fillOpacity,
                                       const Color& fillColor) {
  // The corners are taken as pixels and not mapped. The shape is stored by its centre and size: x
  // from 10 to 16 gives X 13 and Width 6. The second corner must be the one with the larger
  // values, because the differences are stored with their sign.
  CatchAll::run(cc("DrawRectangleCorners"), [&] {
    auto r = std::make_shared<RectShape>();
    // Centre and size are rounded apart, so fractional corners may leave the
    // centre half a pixel from the middle of the size.
    r->X = whole(x1 + Round((x2 - x1) / 2.0));
    r->Y = whole(y1 + Round((y2 - y1) / 2.0));
    r->Width = whole(x2 - x1);
    r->Height = whole(y2 - y1);
    applyStyle(*r, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    appendTo(g2D_Rectangles, r, "g2D_Rectangles");
  });
}

// The centre is a world point but the radius is in pixels, so the circle keeps its size on screen
// at different scales. DrawCircleCenterRadius is the one whose radius follows the scale.
void cnIsotropic::DrawCirclePixelAtLocation(double x, double y, double radius, double borderOpacity,
                                            const Color& borderColor, qint64 borderWidth, double fillOpacity,
                                            const Color& fillColor) {
  CatchAll::run(cc("DrawCirclePixelAtLocation"), [&] {
    auto o = std::make_shared<OvalShape>();
    o->X = xPix(x);
    o->Y = yPix(y);
    o->Width = o->Height = whole(Round(2.0 * radius) + 1.0);  // odd for a whole radius: a middle pixel
    applyStyle(*o, borderOpacity, borderColor, double(borderWidth), fillOpacity, fillColor);
    appendTo(g2D_Draw, o, "g2D_Draw");
  });
}

void cnIsotropic::DrawDot(double x, double y, qint64 radius, qint64 borderOpacity, const Color& borderColor,
                          qint64 borderWidth, qint64 fillOpacity, const Color& fillColor) {
  CatchAll::run(cc("DrawDot"), [&] {
    auto o = std::make_shared<OvalShape>();
    o->X = xPix(x);
    o->Y = yPix(y);
    // Here the diameter is exactly twice the radius: 3 gives 6 pixels, where
    // DrawCirclePixelAtLocation gives 7.
    o->Width = o->Height = 2.0 * double(radius);
    applyStyle(*o, double(borderOpacity), borderColor, double(borderWidth), double(fillOpacity), fillColor);
    appendTo(g2D_Draw, o, "g2D_Draw");
  });
}

// ---------------------------------------------------------------- segment lines

void cnIsotropic::DrawRealLine__(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                                 double width) {
  CatchAll::run(cc("DrawRealLine__"), [&] {
    // Goes straight to g2D_Draw. DrawRealLine, without the underscores, adds the same segment to
    // the line under construction, which reaches a layer only through a commit such as
    // LineUnderConstructAdd.
    appendTo(g2D_Draw, segment(xPix(x1), yPix(y1), xPix(x2), yPix(y2), opacity, color, width), "g2D_Draw");
  });
}

void cnIsotropic::DrawRealLine(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                               double width) {
  CatchAll::run(cc("DrawRealLine"), [&] {
    appendTo(lineUnderConstruction, segment(xPix(x1), yPix(y1), xPix(x2), yPix(y2), opacity, color, width),
             "lineUnderConstruction");
  });
}

void cnIsotropic::DrawRealLineXM__(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                                   double width) {
  CatchAll::run(cc("DrawRealLineXM__"), [&] {
    // Line and reflection share one group, so the layer sees them as a single item.
    auto pair = std::make_shared<Group2D>();
    const double xs = xPix(x1), xe = xPix(x2);
    pair->Append(segment(xs, yPix(y1), xe, yPix(y2), opacity, color, width));
    // The sign is changed in world units before mapping. Negating the pixel value instead would
    // reflect about the top edge of the control rather than about the world axis.
    pair->Append(segment(xs, yPix(-y1), xe, yPix(-y2), opacity, color, width));  // reflection about y = 0
    appendTo(g2D_Draw, pair, "g2D_Draw");
  });
}

void cnIsotropic::DrawRealLineYM__(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                                   double width) {
  CatchAll::run(cc("DrawRealLineYM__"), [&] {
    auto pair = std::make_shared<Group2D>();
    // Both halves share the same y pixels, so these are mapped once; just the x values differ in
    // sign.
    const double ys = yPix(y1), ye = yPix(y2);
    pair->Append(segment(xPix(x1), ys, xPix(x2), ye, opacity, color, width));
    pair->Append(segment(xPix(-x1), ys, xPix(-x2), ye, opacity, color, width));  // mirror about x = 0
    appendTo(g2D_Draw, pair, "g2D_Draw");
  });
}

// ---------------------------------------------------------------- polylines and fills

void cnIsotropic::DrawPolyline(const std::shared_ptr<PolylinePix>& poly, double opacity, const Color& color,
                               double width) {
  CatchAll::run(cc("DrawPolyline"), [&] {
    if (!poly) throw NilObjectException(QStringLiteral("DrawPolyline passed a Nil polyline"));
    auto group = std::make_shared<Group2D>();
    const auto& nodes = poly->apNuck;
    // Each node is joined to the one before it. The polyline is left open, and its nodes are
    // mapped without the cut to whole units that PolylineAdd makes.
    for (size_t i = 1; i < nodes.size(); ++i)
      group->Append(segment(xPix(nodes[i - 1].x), yPix(nodes[i - 1].y), xPix(nodes[i].x), yPix(nodes[i].y), opacity,
                            color, width));
    appendTo(g2D_Draw, group, "g2D_Draw");
  });
}

namespace {
// Fills the polygon into the picture; the pixel-centre convention of the
// shapes holds here too.
void fillInto(QImage& pict, const std::vector<QPointF>& pixels, const Color& fillColor) {
  // front() needs at least one vertex; both callers have turned away fewer than three before they
  // come here.
  QPainterPath path(pixels.front() + QPointF(0.5, 0.5));
  for (size_t i = 1; i < pixels.size(); ++i) path.lineTo(pixels[i] + QPointF(0.5, 0.5));
  path.closeSubpath();
  // The painter draws on the picture itself and finishes when it goes out of scope at the end of
  // the function. The result is part of the backdrop, not a shape in a layer, so emptying a layer
  // does not remove it.
  QPainter p(&pict);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillPath(path, ShapePainter::toQColor(fillColor, 100.0));
}
}  // namespace

void cnIsotropic::DrawFillPoly(const std::shared_ptr<Dou2Array>& table, const Color& fillColor) {
  CatchAll::run(cc("DrawFillPoly"), [&] {
    if (!table) throw NilObjectException(QStringLiteral("DrawFillPoly passed a Nil table"));
    // Fewer than three vertices enclose no area: nothing to fill, nothing to report.
    if (table->LastIndex() < 2) return;
    // Checked after the size test, so a table too small to fill does not raise an error even when
    // there is no backdrop.
    if (!myPict || myPict->isNull()) throw NilObjectException(QStringLiteral("the backdrop picture is Nil"));
    std::vector<QPointF> pixels;
    // LastIndex is itself a valid row, hence <=. Get1 supplies x and Get2 supplies y.
    for (long long i = 0; i <= table->LastIndex(); ++i)
      pixels.emplace_back(xPix(table->Get1(i)), yPix(table->Get2(i)));
    fillInto(*myPict, pixels, fillColor);
  });
}

void cnIsotropic::DrawFillPoly(const std::vector<Point>& vertices, const Color& fillColor) {
  CatchAll::run(cc("DrawFillPoly"), [&] {
    // Same rule as for the table: fewer than three vertices return before the backdrop is looked
    // at.
    if (vertices.size() < 3) return;
    if (!myPict || myPict->isNull()) throw NilObjectException(QStringLiteral("the backdrop picture is Nil"));
    std::vector<QPointF> pixels;
    for (const Point& v : vertices) pixels.emplace_back(xPix(v.x), yPix(v.y));
    fillInto(*myPict, pixels, fillColor);
  });
}

// ---------------------------------------------------------------- backgrounds

void cnIsotropic::ColorBackground(const Color& color, double opacity) {
  CatchAll::run(cm("ColorBackground"), [&] {
    auto r = std::make_shared<RectShape>();
    r->FillOpacity = opacity;
    r->FillColor = color;
    // Size and centre come from the control as it is now, so the background must be drawn again
    // after a resize.
    r->Width = width();
    r->Height = height();
    // The position of a rectangle is its centre, hence the halves. This is integer division: a
    // width of 101 gives 50.
    r->X = width() / 2;
    r->Y = height() / 2;
    // The rectangle fills the control: its border would fall outside it.
    r->BorderOpacity = 0.0;
    appendTo(g2D_Draw, r, "g2D_Draw");
  });
}

void cnIsotropic::WhiteBackground(double opacity) { ColorBackground(Color(0xFFFFFF), opacity); }
void cnIsotropic::LightGrayBackground(double opacity) { ColorBackground(Color(0xFAFAFA), opacity); }

void cnIsotropic::DrawWaterRect(const Color& color, double opacity) {
  CatchAll::run(cc("DrawWaterRect"), [&] {
    // The band runs from the pixel row of world zero to the bottom edge. With a height of 400 and
    // yZeroPix 300, h is 100 and the centre row is 400 - 50 = 350, which covers rows 300 to 400.
    const qint64 h = qint64(height()) - yZeroPix;
    auto r = std::make_shared<RectShape>();
    r->X = whole(double(width()) / 2.0);
    r->Y = whole(double(height()) - double(h) / 2.0);
    r->Width = width();
    r->Height = double(h);
    r->FillOpacity = opacity;
    r->FillColor = color;
    r->BorderOpacity = 0.0;
    appendTo(g2D_Draw, r, "g2D_Draw");
  });
}

// ---------------------------------------------------------------- shapes at world positions

void cnIsotropic::DrawCircleCenterRadius(double x, double y, double radius, bool corner, double borderOpacity,
                                         const Color& borderColor, double borderWidth, double fillOpacity,
                                         const Color& fillColor) {
  CatchAll::run(cm("DrawCircleCenterRadius"), [&] {
    auto o = std::make_shared<OvalShape>();
    // With corner set, the position stored is a corner of the bounding box, at x - radius and y +
    // radius, instead of the centre. The y offset is added because world y runs against pixel
    // rows.
    o->X = corner ? xPix(x - radius) : xPix(x);
    o->Y = corner ? yPix(y + radius) : yPix(y);
    // Both sides use xToPixel, which keeps the shape round. A radius of 2.5 at 10 pixels per unit
    // gives 50.
    o->Width = o->Height = Round(2.0 * radius * xToPixel);
    applyStyle(*o, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    appendTo(g2D_Draw, o, "g2D_Draw");
  });
}

void cnIsotropic::DrawCircleCenterRadiusYM(double x, double y, double radius, bool corner, double borderOpacity,
                                           const Color& borderColor, double borderWidth, double fillOpacity,
                                           const Color& fillColor) {
  CatchAll::run(cm("DrawCircleCenterRadiusYM"), [&] {
    const double d = Round(2.0 * radius * xToPixel);
    auto first = std::make_shared<OvalShape>();
    first->X = corner ? xPix(x - radius) : xPix(x);
    first->Y = corner ? yPix(y + radius) : yPix(y);
    first->Width = first->Height = d;
    applyStyle(*first, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    appendTo(g2D_Draw, first, "g2D_Draw");
    // The copy takes over size, style and Y, so just X has to be replaced. The two ovals are
    // appended as separate items, not as a group like the mirrored lines.
    auto mirror = std::make_shared<OvalShape>(*first);
    // The radius is still subtracted after the sign change, because the corner lies to the left of
    // the mirrored centre too. For x = 5 and radius 2 the first corner is at 3 and the mirror's at
    // -7; negating 3 would be wrong.
    mirror->X = corner ? xPix(-x - radius) : xPix(-x);
    appendTo(g2D_Draw, mirror, "g2D_Draw");
  });
}

void cnIsotropic::DrawSquareCenterSide(double x, double y, double side, bool corner, double borderOpacity,
                                       const Color& borderColor, double borderWidth, double fillOpacity,
                                       const Color& fillColor) {
  CatchAll::run(cc("DrawSquareCenterSide"), [&] {
    auto r = std::make_shared<RectShape>();
    // The corner is half a side away from the centre, with the same signs as for the circle.
    r->X = corner ? xPix(x - side / 2.0) : xPix(x);
    r->Y = corner ? yPix(y + side / 2.0) : yPix(y);
    // One scale for both sides keeps it square.
    r->Width = r->Height = Round(side * xToPixel);
    applyStyle(*r, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    appendTo(g2D_Draw, r, "g2D_Draw");
  });
}

void cnIsotropic::DrawRectangleCenterWthHt(double x, double y, double w, double h, bool corner,
                                           double borderOpacity, const Color& borderColor, double borderWidth,
                                           double fillOpacity, const Color& fillColor) {
  CatchAll::run(cc("DrawRectangleCenterWthHt"), [&] {
    auto r = std::make_shared<RectShape>();
    r->X = corner ? xPix(x - w / 2.0) : xPix(x);
    r->Y = corner ? yPix(y + h / 2.0) : yPix(y);
    r->Width = Round(w * xToPixel);
    // Height uses the y scale, unlike the square. abs keeps it positive even when yToPixel is
    // negative.
    r->Height = std::abs(Round(h * yToPixel));
    applyStyle(*r, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    appendTo(g2D_Draw, r, "g2D_Draw");
  });
}

void cnIsotropic::DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3,
                               double borderOpacity, const Color& borderColor, double borderWidth,
                               double fillOpacity, const Color& fillColor, double figureX, double figureY) {
  CatchAll::run(cc("DrawTriangle"), [&] {
    const double px[3] = {xPix(x1), xPix(x2), xPix(x3)};
    const double py[3] = {yPix(y1), yPix(y2), yPix(y3)};
    auto f = std::make_shared<FigureShape>();
    // Two sides; the fill closes the third.
    f->AddLine(float(px[0]), float(py[0]), float(px[1]), float(py[1]));
    f->AddLine(float(px[1]), float(py[1]), float(px[2]), float(py[2]));
    applyStyle(*f, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    // The vertices are already absolute pixels. figureX and figureY are stored in the figure as
    // given, without mapping, so they must not be world values.
    f->X = figureX;
    f->Y = figureY;
    appendTo(g2D_Draw, f, "g2D_Draw");
  });
}

void cnIsotropic::DrawDownHemiCircleCenterRadius(double x, double y, double radius, double borderOpacity,
                                                 const Color& borderColor, double borderWidth, double fillOpacity,
                                                 const Color& fillColor) {
  CatchAll::run(cc("DrawDownHemiCircleCenterRadius"), [&] {
    auto a = std::make_shared<ArcShape>();
    a->X = xPix(x);
    a->Y = yPix(y);
    // The diameter follows the scale but is not rounded, unlike the full circle in
    // DrawCircleCenterRadius.
    a->Width = a->Height = 2.0 * radius * xToPixel;
    // Angles are in radians. Zero points right and they grow clockwise on screen, which is why
    // half a turn from zero covers the lower half.
    a->StartAngle = 0.0;
    a->ArcAngle = std::numbers::pi;  // right end, through the bottom, to the left end
    applyStyle(*a, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    appendTo(g2D_Draw, a, "g2D_Draw");
  });
}

// ---------------------------------------------------------------- polygons

void cnIsotropic::DrawPolygon(const std::vector<double>& vertices, double borderOpacity, const Color& borderColor,
                              double borderWidth, double fillOpacity, const Color& fillColor, double x, double y) {
  CatchAll::run(cc("DrawPolygon"), [&] {
    // The signed type matters: an empty vector gives -1, where an unsigned size would wrap round
    // to a huge number and pass the test below.
    const long long n = (long long)vertices.size() - 1;
    // Values come as x, y pairs, so the last index must be odd. Index 5 means six values, that is
    // three vertices, the smallest polygon accepted.
    if (n % 2 == 0 || n < 5) {
      message(QStringLiteral("drawPolygon passed unusable node array"));
      return;
    }
    auto f = std::make_shared<FigureShape>();
    // i is the index of the y of a side's second vertex: 3 joins values 0 and 1 to values 2 and 3.
    // Four vertices give sides at 3, 5 and 7; the side back to the start is not added.
    for (long long i = 3; i <= n; i += 2)
      f->AddLine(float(xPix(vertices[size_t(i - 3)])), float(yPix(vertices[size_t(i - 2)])),
                 float(xPix(vertices[size_t(i - 1)])), float(yPix(vertices[size_t(i)])));
    applyStyle(*f, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    f->X = x;
    f->Y = y;
    appendTo(g2D_Draw, f, "g2D_Draw");
  });
}

void cnIsotropic::Draw4VertexPoly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double borderOpacity, const Color& borderColor, double borderWidth,
                                  double fillOpacity, const Color& fillColor, double x, double y) {
  CatchAll::run(cm("Draw4VertexPoly"), [&] {
    const double px[4] = {xPix(x1), xPix(x2), xPix(x3), xPix(x4)};
    const double py[4] = {yPix(y1), yPix(y2), yPix(y3), yPix(y4)};
    auto f = std::make_shared<FigureShape>();
    // Three of the four sides are added, as in DrawTriangle and DrawPolygon, where the last side
    // is likewise left to the fill.
    for (int j = 1; j < 4; ++j) f->AddLine(float(px[j - 1]), float(py[j - 1]), float(px[j]), float(py[j]));
    applyStyle(*f, borderOpacity, borderColor, borderWidth, fillOpacity, fillColor);
    f->X = x;
    f->Y = y;
    appendTo(g2D_Draw, f, "g2D_Draw");
  });
}

// ---------------------------------------------------------------- point-table figures

void cnIsotropic::DrawD2A(double opacity, const Color& color, double width) {
  CatchAll::run(cc("DrawD2A"), [&] {
    if (!D2A) throw NilObjectException(QStringLiteral("D2A is Nil"));
    auto group = std::make_shared<Group2D>();
    // Each row is joined to the one before it, so a table with one row or none gives an empty
    // group, which is still appended.
    for (long long i = 1; i <= D2A->LastIndex(); ++i)
      group->Append(segment(xPix(D2A->Get1(i - 1)), yPix(D2A->Get2(i - 1)), xPix(D2A->Get1(i)), yPix(D2A->Get2(i)),
                            opacity, color, width));
    appendTo(g2D_CurveLines1, group, "g2D_CurveLines1");
  });
}

void cnIsotropic::DrawD2A_OnlyMirror() {
  CatchAll::run(cm("DrawD2A_OnlyMirror"), [&] {
    if (!D2A) throw NilObjectException(QStringLiteral("D2A is Nil"));
    auto group = std::make_shared<Group2D>();
    // The method has no style arguments, so a default CurveShape supplies them and the lines
    // follow if those defaults change.
    const CurveShape defaults;
    for (long long i = 1; i <= D2A->LastIndex(); ++i)
      group->Append(segment(xPix(-D2A->Get1(i - 1)), yPix(D2A->Get2(i - 1)), xPix(-D2A->Get1(i)),
                            yPix(D2A->Get2(i)), defaults.BorderOpacity, defaults.BorderColor, defaults.BorderWidth));
    appendTo(g2D_Draw, group, "g2D_Draw");
  });
}

// Shared by the two methods that draw the table together with its image. Every pair of rows
// becomes its own item in g2D_Draw, holding the line and its counterpart. The method argument
// serves just to name the public caller in error reports.
void cnIsotropic::drawD2APairs(bool mirror, double opacity, const Color& color, double width, const char* method) {
  CatchAll::run(cc(method), [&] {
    if (!D2A) throw NilObjectException(QStringLiteral("D2A is Nil"));
    for (long long i = 1; i <= D2A->LastIndex(); ++i) {
      const double x1 = D2A->Get1(i - 1), y1 = D2A->Get2(i - 1), x2 = D2A->Get1(i), y2 = D2A->Get2(i);
      // mirror true changes the sign of x, giving a left-right image; false changes the sign of y.
      if (mirror) DrawRealLineYM__(x1, y1, x2, y2, opacity, color, width);
      else DrawRealLineXM__(x1, y1, x2, y2, opacity, color, width);
    }
  });
}

void cnIsotropic::DrawD2A_AndMirror(double opacity, const Color& color, double width) {
  drawD2APairs(true, opacity, color, width, "DrawD2A_AndMirror");
}

void cnIsotropic::DrawD2A_AndReflection() { drawD2APairs(false, 100.0, Color(0x000000), 1.0, "DrawD2A_AndReflection"); }

// mode 0: the table; 1: its mirror image; 2: the table and its mirror image
// as one outline, across from the last row to its image and back.
void cnIsotropic::drawD2AFigure(int mode, const char* method) {
  CatchAll::run(cc(method), [&] {
    if (!D2A) throw NilObjectException(QStringLiteral("D2A is Nil"));
    const long long n = D2A->LastIndex();
    // xs holds the outline in the direction it is first walked, which in mode 1 is already the
    // mirror image. mx holds the mirrored columns for the way back and is read in mode 2 alone.
    std::vector<double> xs, ys, mx;
    for (long long r = 0; r <= n; ++r) {
      const double x = D2A->Get1(r), y = D2A->Get2(r);
      xs.push_back(mode == 1 ? xPix(-x) : xPix(x));
      ys.push_back(yPix(y));
      mx.push_back(xPix(-x));
    }
    auto f = std::make_shared<FigureShape>();
    for (long long j = 1; j <= n; ++j)
      f->AddLine(float(xs[size_t(j - 1)]), float(ys[size_t(j - 1)]), float(xs[size_t(j)]), float(ys[size_t(j)]));
    if (mode == 2) {
      // An empty table has n = -1, which as a size_t would be a huge index in the lines below.
      // Modes 0 and 1 need no such test, since their loop simply does not run.
      if (n < 0) throw OutOfBoundsException(QStringLiteral("DrawD2A_AndMirrorOpaque needs at least one row"));
      const size_t last = size_t(n);
      f->AddLine(float(xs[last]), float(ys[last]), float(mx[last]), float(ys[last]));
      // The way back runs from the last row up, so the outline stays one unbroken path. For rows 0
      // to 2 it goes 0-1, 1-2, across to the image of 2, then image 2-1 and 1-0: five lines in
      // all.
      for (long long k = n; k >= 1; --k)
        f->AddLine(float(mx[size_t(k)]), float(ys[size_t(k)]), float(mx[size_t(k - 1)]), float(ys[size_t(k - 1)]));
    }
    // Full opacity for the fill is what makes these figures opaque; the style is fixed for the
    // three public methods below.
    applyStyle(*f, 100.0, Color(0x000000), 1.0, 100.0, Color(0xFFFFFF));
    appendTo(g2D_Draw, f, "g2D_Draw");
  });
}

void cnIsotropic::DrawD2A_Opaque() { drawD2AFigure(0, "DrawD2A_Opaque"); }
void cnIsotropic::DrawD2A_OnlyMirrorOpaque() { drawD2AFigure(1, "DrawD2A_OnlyMirrorOpaque"); }
void cnIsotropic::DrawD2A_AndMirrorOpaque() { drawD2AFigure(2, "DrawD2A_AndMirrorOpaque"); }

// ---------------------------------------------------------------- text

namespace {
std::shared_ptr<TextShape> textShape(const QString& text, const QString& fontName, double fontSize, double opacity,
                                     const Color& color, bool bold, bool italic, bool underline) {
  auto t = std::make_shared<TextShape>();
  t->Text = text;
  t->FontName = fontName;
  t->FontSize = fontSize;
  // Text is coloured through the fill, not the border, which is why SetDictObject2D_Property
  // accepts fill names for text and refuses border names. Position and alignment are left for the
  // caller to set.
  t->FillOpacity = opacity;
  t->FillColor = color;
  t->Bold = bold;
  t->Italic = italic;
  t->Underline = underline;
  return t;
}
}  // namespace

void cnIsotropic::DrawText(const QString& text, double x, double y, const QString& fontName, double fontSize,
                           qint64 horizontal, qint64 vertical, double opacity, const Color& color, bool bold,
                           bool italic, bool underline) {
  CatchAll::run(cc("DrawText"), [&] {
    auto t = textShape(text, fontName, fontSize, opacity, color, bold, italic, underline);
    // The same codes as in SetDictObject2D_Property, except that a number other than 0 and 4 means
    // centred, because a new text has no earlier alignment to keep.
    t->HorizontalAlignment = horizontal == 0   ? TextShape::Align::Left
                             : horizontal == 4 ? TextShape::Align::Right
                                               : TextShape::Align::Center;
    t->VerticalAlignment = vertical == 1   ? TextShape::VAlign::Top
                           : vertical == 5 ? TextShape::VAlign::Bottom
                                           : TextShape::VAlign::Baseline;
    t->X = xPix(x);
    t->Y = yPix(y);
    appendTo(g2D_Draw, t, "g2D_Draw");
  });
}

void cnIsotropic::DrawTextLeftUpperCorner(const QString& text, const QString& fontName, double fontSize,
                                          double opacity, const Color& color, bool bold, bool italic,
                                          bool underline) {
  CatchAll::run(cc("DrawTextLeftUpperCorner"), [&] {
    auto t = textShape(text, fontName, fontSize, opacity, color, bold, italic, underline);
    t->HorizontalAlignment = TextShape::Align::Left;
    t->VerticalAlignment = TextShape::VAlign::Top;
    // A fixed place in pixels, not mapped, so the caption stays in the corner whatever part of the
    // world is shown.
    t->X = 5;
    t->Y = 5;
    appendTo(g2D_Draw, t, "g2D_Draw");
  });
}

// ---------------------------------------------------------------- pixel-pattern marks

namespace {
// qRgb sets full alpha, so the marks are solid on the transparent image that blank makes.
QRgb rgbOf(const Color& c) { return qRgb(c.red(), c.green(), c.blue()); }
// A tint a fraction of the way to white: (255 - v) / k + v, truncated.
QRgb tint(const Color& c, double k) {
  // A larger k stays nearer the original colour. For a channel of 55, k = 2 gives 100 + 55 = 155
  // and k = 3 gives 66.67 + 55, cut to 121. A channel at 255 stays 255.
  auto t = [k](int v) { return int((255.0 - v) / k + v); };
  return qRgb(t(c.red()), t(c.green()), t(c.blue()));
}
QImage blank(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be cleared before the marks set some of them.
  // Clear means transparent here, which lets the drawing show through the gaps.
  img.fill(Qt::transparent);
  return img;
}
}  // namespace

void cnIsotropic::DrawDot3Pixel(double x, double y, const Color& color) {
  CatchAll::run(cc("DrawDot3Pixel"), [&] {
    QImage img = blank(3);
    const QRgb f = rgbOf(color), h = tint(color, 2.0);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) img.setPixel(c, r, (r != 1 && c != 1) ? h : f);
    appendMarker(img, x, y);
  });
}

void cnIsotropic::DrawSquareNine(double x, double y, const Color& color) {
  CatchAll::run(cc("DrawSquareNine"), [&] {
    QImage img = blank(9);
    const QRgb f = rgbOf(color);
    // One pass draws the four edges, at index 0 and 8 of a 9-pixel image. The inside stays
    // transparent; corners are set twice to the same colour.
    for (int k = 0; k < 9; ++k) {
      img.setPixel(0, k, f);
      img.setPixel(8, k, f);
      img.setPixel(k, 0, f);
      img.setPixel(k, 8, f);
    }
    appendMarker(img, x, y);
  });
}

void cnIsotropic::DrawStar(double x, double y, const Color& color) {
  CatchAll::run(cc("DrawStar"), [&] {
    QImage img = blank(15);
    const QRgb f = rgbOf(color);
    for (int k = 0; k < 15; ++k) {
      if (k == 7) continue;  // the marked point itself stays open
      img.setPixel(7, k, f);
      img.setPixel(k, 7, f);
      // The diagonals stop one pixel short of the image corners, so the slanted arms do not reach
      // as far as the straight ones. 14 - k runs along the other diagonal.
      if (k >= 1 && k <= 13) {
        img.setPixel(k, k, f);
        img.setPixel(14 - k, k, f);
      }
    }
    appendMarker(img, x, y);
  });
}

void cnIsotropic::DrawDotSmallSize(double x, double y, qint64 diameter, const Color& color) {
  CatchAll::run(cc("DrawDotSmallSize"), [&] {
    // Leaves 1, 3, 5, 7 and 9. An odd size has a middle pixel, and the switch below relies on this
    // test because it has no default case.
    if (diameter % 2 == 0 || diameter > 9 || diameter < 1) {
      message(QStringLiteral(
          "drawDotSmallSize method does not accept the passed diameter parameter. It is not in accepted range"));
      return;
    }
    const QRgb f = rgbOf(color), h = tint(color, 2.0), t = tint(color, 3.0);
    const int d = int(diameter);
    QImage img = blank(d);
    // Each row's written span: columns from m - half to m + half.
    auto span = [&](int row, int half, QRgb c) {
      // half must not exceed m, or the columns leave the image. For d = 9, m is 4, and half = 3
      // fills columns 1 to 7.
      const int m = d / 2;
      for (int col = m - half; col <= m + half; ++col) img.setPixel(col, row, c);
    };
    switch (d) {
      case 1: img.setPixel(0, 0, f); break;
      case 3:
        span(0, 0, f);
        span(1, 1, f);
        span(2, 0, f);
        break;
      case 5:
        // Size 5 is the one that uses tints: h at the four tips and the stronger t at the inner
        // corners, around a plus of full colour. The outer corners are left transparent.
        img.setPixel(2, 0, h);
        img.setPixel(2, 4, h);
        img.setPixel(0, 2, h);
        img.setPixel(4, 2, h);
        for (int r : {1, 3}) {
          img.setPixel(1, r, t);
          img.setPixel(2, r, f);
          img.setPixel(3, r, t);
        }
        for (int c = 1; c <= 3; ++c) img.setPixel(c, 2, f);
        break;
      case 7:
        // The row widths are 1, 5, 5, 7, 5, 5, 1.
        for (int r = 0; r < 7; ++r) span(r, (r == 0 || r == 6) ? 0 : (r == 3 ? 3 : 2), f);
        break;
      case 9:
        // The row widths are 3, 7, 7, 9, 9, 9, 7, 7, 3, symmetrical from top to bottom like the
        // other sizes.
        for (int r = 0; r < 9; ++r) span(r, (r == 0 || r == 8) ? 1 : (r >= 3 && r <= 5 ? 4 : 3), f);
        break;
    }
    appendMarker(img, x, y);
  });
}
