#include "canvas/ShapePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ShapePainter {

double clampOpacity(double opacity) {
  if (!(opacity > 0.0)) return 0.0;  // NaN and negatives
  return std::min(opacity, 100.0);
}

QColor toQColor(const Color& c, double opacity) {
  const double own = (255.0 - c.alpha) / 255.0;
  const int a = int(std::lround(255.0 * own * clampOpacity(opacity) / 100.0));
  return QColor(c.red(), c.green(), c.blue(), std::clamp(a, 0, 255));
}

std::shared_ptr<const QImage> imageOf(const PixmapShape& shape) {
  return std::static_pointer_cast<const QImage>(shape.image);
}

std::shared_ptr<PixmapShape> makePixmap(const QImage& image) {
  auto shape = std::make_shared<PixmapShape>();
  shape->image = std::make_shared<const QImage>(image);
  shape->Width = image.width();
  shape->Height = image.height();
  return shape;
}

namespace {

bool finite(double v) { return std::isfinite(v); }

// A coordinate as a whole pixel for the integer line path, kept well inside
// the int range (far outside the picture either way).
int pixel(double v) {
  if (!finite(v)) return 0;
  return int(std::lround(std::clamp(v, -1.0e8, 1.0e8)));
}

// Pen and brush set only when they change: a layer of many segments in one
// style then costs one QPen for all of them.
class Painter {
 public:
  explicit Painter(QPainter& p) : p_(p) {}

  // Returns false when the border is not drawn at all.
  bool border(const Object2D& s) {
    const double w = s.BorderWidth;
    const double op = clampOpacity(s.BorderOpacity);
    if (!(w > 0.0) || !finite(w) || op <= 0.0 || s.BorderColor.alpha == 255) return false;
    if (!penSet_ || penRgb_ != s.BorderColor.rgb || penAlpha_ != s.BorderColor.alpha || penOpacity_ != op ||
        penWidth_ != w) {
      flush();
      QPen pen(toQColor(s.BorderColor, op));
      pen.setWidthF(w);
      if (w <= 1.0) pen.setCosmetic(true);
      pen.setJoinStyle(Qt::MiterJoin);
      p_.setPen(pen);
      penSet_ = true;
      penRgb_ = s.BorderColor.rgb;
      penAlpha_ = s.BorderColor.alpha;
      penOpacity_ = op;
      penWidth_ = w;
    }
    return true;
  }
  // Thin straight lines in one style go to the engine in one call.
  // Whole-pixel ends take the engine's integer line path; the half-pixel
  // shift that centres shapes on pixels is undone for them.
  void flush() {
    if (lines_.empty()) return;
    antialias(false);
    p_.translate(-0.5, -0.5);
    // Segments that join end to start (a sampled curve) go as polylines.
    std::vector<QPoint> chain;
    std::vector<QLine> singles;
    auto flushChain = [&] {
      if (chain.size() == 2) singles.emplace_back(chain[0], chain[1]);
      else if (chain.size() > 2) p_.drawPolyline(chain.data(), int(chain.size()));
      chain.clear();
    };
    for (const QLine& l : lines_) {
      if (chain.empty() || chain.back() != l.p1()) {
        flushChain();
        chain.push_back(l.p1());
      }
      chain.push_back(l.p2());
    }
    flushChain();
    if (!singles.empty()) p_.drawLines(singles.data(), int(singles.size()));
    p_.translate(0.5, 0.5);
    lines_.clear();
  }
  void noPen() {
    flush();
    if (penSet_ || !noPen_) p_.setPen(Qt::NoPen);
    penSet_ = false;
    noPen_ = true;
  }
  bool fill(const Object2D& s) {
    flush();
    const double op = clampOpacity(s.FillOpacity);
    if (op <= 0.0 || s.FillColor.alpha == 255) {
      p_.setBrush(Qt::NoBrush);
      return false;
    }
    p_.setBrush(toQColor(s.FillColor, op));
    return true;
  }
  void antialias(bool on) {
    if (aa_ != on) {
      if (!lines_.empty() && on) flush();
      p_.setRenderHint(QPainter::Antialiasing, on);
      aa_ = on;
    }
  }

  void draw(const Object2D& s, double dx, double dy);

 private:
  void curve(const CurveShape& c, double dx, double dy);
  void oval(const OvalShape& o, double dx, double dy);
  void arc(const ArcShape& a, double dx, double dy);
  void rect(const Object2D& s, double w, double h, double rx, double ry, double dx, double dy);
  void figure(const FigureShape& f, double dx, double dy);
  void text(const TextShape& t, double dx, double dy);
  void pixmap(const PixmapShape& px, double dx, double dy);

  // Sets pen and brush for a closed shape; false when nothing would show.
  bool closedStyle(const Object2D& s) {
    const bool b = border(s);
    if (!b) noPen();
    else noPen_ = false;
    const bool f = fill(s);
    return b || f;
  }

  QPainter& p_;
  std::vector<QLine> lines_;
  bool penSet_ = false;
  bool noPen_ = false;
  std::uint32_t penRgb_ = 0;
  std::uint8_t penAlpha_ = 0;
  double penOpacity_ = -1, penWidth_ = -1;
  bool aa_ = false;
};

void Painter::draw(const Object2D& s, double dx, double dy) {
  if (s.kind() != Object2D::Kind::Curve && s.kind() != Object2D::Kind::Group) flush();
  switch (s.kind()) {
    case Object2D::Kind::Curve: curve(static_cast<const CurveShape&>(s), dx, dy); break;
    case Object2D::Kind::Oval: oval(static_cast<const OvalShape&>(s), dx, dy); break;
    case Object2D::Kind::Arc: arc(static_cast<const ArcShape&>(s), dx, dy); break;
    case Object2D::Kind::Rect: {
      const auto& r = static_cast<const RectShape&>(s);
      rect(r, r.Width, r.Height, 0, 0, dx, dy);
      break;
    }
    case Object2D::Kind::RoundRect: {
      const auto& r = static_cast<const RoundRectShape&>(s);
      rect(r, r.Width, r.Height, r.CornerWidth / 2.0, r.CornerHeight / 2.0, dx, dy);
      break;
    }
    case Object2D::Kind::Figure: figure(static_cast<const FigureShape&>(s), dx, dy); break;
    case Object2D::Kind::Text: text(static_cast<const TextShape&>(s), dx, dy); break;
    case Object2D::Kind::Pixmap: pixmap(static_cast<const PixmapShape&>(s), dx, dy); break;
    case Object2D::Kind::Group: {
      const auto& g = static_cast<const Group2D&>(s);
      const double gx = dx + (finite(g.X) ? g.X : 0.0), gy = dy + (finite(g.Y) ? g.Y : 0.0);
      for (const auto& item : g.items())
        if (item) draw(*item, gx, gy);
      break;
    }
  }
}

void Painter::curve(const CurveShape& c, double dx, double dy) {
  if (!border(c)) return;
  noPen_ = false;
  const QPointF a(c.X + dx, c.Y + dy), b(c.X2 + dx, c.Y2 + dy);
  if (c.Order <= 0) {
    // Thin straight lines are drawn aliased and batched: exact pixels, and a
    // layer of a hundred thousand segments paints within a frame.
    if (c.BorderWidth > 1.5) {
      flush();
      antialias(true);
      p_.drawLine(a, b);
    } else {
      lines_.emplace_back(pixel(a.x()), pixel(a.y()), pixel(b.x()), pixel(b.y()));
    }
    return;
  }
  flush();
  antialias(true);
  QPainterPath path(a);
  const QPointF c0(c.ControlX[0] + dx, c.ControlY[0] + dy);
  if (c.Order == 1) path.quadTo(c0, b);
  else path.cubicTo(c0, QPointF(c.ControlX[1] + dx, c.ControlY[1] + dy), b);
  p_.setBrush(Qt::NoBrush);
  p_.drawPath(path);
}

void Painter::oval(const OvalShape& o, double dx, double dy) {
  if (!(std::abs(o.Width) > 0.0) || !(std::abs(o.Height) > 0.0)) return;
  if (!closedStyle(o)) return;
  antialias(true);
  const QRectF r(o.X + dx - o.Width / 2.0, o.Y + dy - o.Height / 2.0, o.Width, o.Height);
  p_.drawEllipse(r.normalized());
}

// The fill covers the sector (the wedge from the centre); the border is the
// rim alone. A border along the radii would draw lines to a centre that may
// lie far off the picture, as that of a gently hollow section does.
void Painter::arc(const ArcShape& a, double dx, double dy) {
  if (!(std::abs(a.Width) > 0.0) || !(std::abs(a.Height) > 0.0)) return;
  const QRectF r = QRectF(a.X + dx - a.Width / 2.0, a.Y + dy - a.Height / 2.0, a.Width, a.Height).normalized();
  // The model turns clockwise on screen; Qt's degrees turn counter-clockwise.
  const double toDeg = 180.0 / std::numbers::pi;
  const double start = -a.StartAngle * toDeg, sweep = -a.ArcAngle * toDeg;
  if (fill(a)) {
    noPen();
    antialias(true);
    QPainterPath sector(r.center());
    sector.arcTo(r, start, sweep);
    sector.closeSubpath();
    p_.drawPath(sector);
  }
  if (border(a)) {
    noPen_ = false;
    antialias(true);
    p_.setBrush(Qt::NoBrush);
    QPainterPath rim;
    rim.arcMoveTo(r, start);
    rim.arcTo(r, start, sweep);
    p_.drawPath(rim);
  }
}

void Painter::rect(const Object2D& s, double w, double h, double rx, double ry, double dx, double dy) {
  if (!(std::abs(w) > 0.0) || !(std::abs(h) > 0.0)) return;
  if (!closedStyle(s)) return;
  const QRectF r = QRectF(s.X + dx - w / 2.0, s.Y + dy - h / 2.0, w, h).normalized();
  if (rx > 0.0 && ry > 0.0) {
    antialias(true);
    p_.drawRoundedRect(r, rx, ry);
  } else {
    antialias(false);
    p_.drawRect(r);
  }
}

void Painter::figure(const FigureShape& f, double dx, double dy) {
  if (f.elements.empty()) return;
  const double ox = dx + (finite(f.X) ? f.X : 0.0), oy = dy + (finite(f.Y) ? f.Y : 0.0);
  QPainterPath outline;
  bool first = true;
  QPointF last;
  for (const auto& e : f.elements) {
    const QPointF s(e.x1 + ox, e.y1 + oy), t(e.x2 + ox, e.y2 + oy);
    if (first) outline.moveTo(s);
    else if (s != last) outline.lineTo(s);
    first = false;
    switch (e.type) {
      case FigureShape::Element::Type::Line: outline.lineTo(t); break;
      case FigureShape::Element::Type::Quad: outline.quadTo(QPointF(e.cx1 + ox, e.cy1 + oy), t); break;
      case FigureShape::Element::Type::Cubic:
        outline.cubicTo(QPointF(e.cx1 + ox, e.cy1 + oy), QPointF(e.cx2 + ox, e.cy2 + oy), t);
        break;
    }
    last = t;
  }
  antialias(true);
  if (fill(f)) {
    QPainterPath closed = outline;
    closed.closeSubpath();
    p_.setPen(Qt::NoPen);
    penSet_ = false;
    noPen_ = true;
    p_.drawPath(closed);
  }
  if (border(f)) {
    noPen_ = false;
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(outline);
  }
}

void Painter::text(const TextShape& t, double dx, double dy) {
  const double op = clampOpacity(t.FillOpacity);
  if (t.Text.isEmpty() || op <= 0.0) return;
  QFont font = p_.font();
  if (!t.FontName.isEmpty()) font.setFamily(t.FontName);
  if (t.FontSize > 0.0 && finite(t.FontSize)) font.setPointSizeF(t.FontSize);
  font.setBold(t.Bold);
  font.setItalic(t.Italic);
  font.setUnderline(t.Underline);
  const QFontMetricsF fm(font, p_.device());
  const double w = fm.horizontalAdvance(t.Text);
  double x = t.X + dx, y = t.Y + dy;
  if (t.HorizontalAlignment == TextShape::Align::Center) x -= w / 2.0;
  else if (t.HorizontalAlignment == TextShape::Align::Right) x -= w;
  if (t.VerticalAlignment == TextShape::VAlign::Top) y += fm.ascent();
  else if (t.VerticalAlignment == TextShape::VAlign::Bottom) y -= fm.descent();
  antialias(true);
  p_.setFont(font);
  p_.setPen(toQColor(t.FillColor, op));
  penSet_ = false;
  noPen_ = false;
  p_.drawText(QPointF(x, y), t.Text);
}

void Painter::pixmap(const PixmapShape& px, double dx, double dy) {
  const auto img = imageOf(px);
  if (!img || img->isNull()) return;
  QRectF source(px.SourceLeft, px.SourceTop, px.SourceWidth, px.SourceHeight);
  if (!(px.SourceWidth > 0.0) || !(px.SourceHeight > 0.0)) source = QRectF(img->rect());
  const double w = px.Width > 0.0 ? px.Width : source.width();
  const double h = px.Height > 0.0 ? px.Height : source.height();
  // (X, Y) is the centre of the picture; with the pixel-centre convention the
  // top-left corner of an odd-sized picture lands on a whole pixel.
  const QRectF target(px.X + dx - w / 2.0, px.Y + dy - h / 2.0, w, h);
  p_.drawImage(target, *img, source);
}

}  // namespace

void draw(QPainter& p, const Object2D& shape, double dx, double dy) {
  p.save();
  p.translate(0.5, 0.5);
  Painter painter(p);
  painter.draw(shape, dx, dy);
  painter.flush();
  p.restore();
}

}  // namespace ShapePainter
