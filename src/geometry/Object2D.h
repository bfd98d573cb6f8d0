#pragma once
// The retained vector shape model: the shapes a canvas keeps and paints.
// Plain data in the core; the canvas paints it with QPainter.
//
// Shapes are shared: one shape may sit in two groups at once (a named curve
// that is also in a fading layer), so they are held by shared_ptr. Angles are
// in radians, positive turning from +x toward +y of the *pixel* frame (that is
// clockwise on screen); opacities run 0 (clear) to 100 (solid).
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <vector>

#include "util/Color.h"

class Object2D {
 public:
  enum class Kind { Curve, Oval, Arc, Rect, RoundRect, Figure, Text, Pixmap, Group };

  virtual ~Object2D() = default;
  virtual Kind kind() const = 0;
  // The class name a dump shows ("CurveShape", "Group2D", ...).
  virtual QString className() const = 0;
  virtual std::shared_ptr<Object2D> clone() const = 0;

  double X = 0.0;  // pixels; the shape's anchor (centre for ovals, rects, arcs)
  double Y = 0.0;
  double Rotation = 0.0;  // radians
  double Scale = 1.0;
  Color BorderColor = Colors::Black;
  double BorderOpacity = 100.0;  // 0..100
  double BorderWidth = 1.0;
  Color FillColor = Colors::Black;
  double FillOpacity = 100.0;  // 0..100
};

using Object2DPtr = std::shared_ptr<Object2D>;

template <typename Derived>
class Shape2D : public Object2D {
 public:
  std::shared_ptr<Object2D> clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

// A straight line (Order 0) from (X, Y) to (X2, Y2), or a quadratic (Order 1,
// control point 0) or cubic (Order 2, control points 0 and 1) curve.
class CurveShape : public Shape2D<CurveShape> {
 public:
  Kind kind() const override { return Kind::Curve; }
  QString className() const override { return QStringLiteral("CurveShape"); }
  double X2 = 0.0;
  double Y2 = 0.0;
  int Order = 0;
  double ControlX[2] = {0.0, 0.0};
  double ControlY[2] = {0.0, 0.0};
  int Segments = 0;  // 0 lets the painter choose
};

// A rectangle centred on (X, Y). Ovals, rounded rectangles and pictures are
// rectangles too (a kind test for RectShape succeeds for them), as arcs are
// ovals.
class RectShape : public Object2D {
 public:
  Kind kind() const override { return Kind::Rect; }
  QString className() const override { return QStringLiteral("RectShape"); }
  std::shared_ptr<Object2D> clone() const override { return std::make_shared<RectShape>(*this); }
  double Width = 0.0;
  double Height = 0.0;
};

// An ellipse centred on (X, Y), Width and Height being those of the ellipse.
class OvalShape : public RectShape {
 public:
  Kind kind() const override { return Kind::Oval; }
  QString className() const override { return QStringLiteral("OvalShape"); }
  std::shared_ptr<Object2D> clone() const override { return std::make_shared<OvalShape>(*this); }
  int Segments = 0;

  // True when (x, y) lies inside the ellipse or on its outline, in the
  // shape's own units. Rotation and Scale are not applied (no caller sets
  // them on an oval that is hit-tested); an ellipse without area contains
  // nothing.
  bool Contains(double x, double y) const {
    const double a = Width / 2.0;
    const double b = Height / 2.0;
    if (!(a > 0.0) || !(b > 0.0)) return false;
    const double u = (x - X) / a;
    const double v = (y - Y) / b;
    return u * u + v * v <= 1.0;
  }
};

// A pie slice of the ellipse centred on (X, Y): from StartAngle through
// ArcAngle (radians, clockwise on screen as above).
class ArcShape : public OvalShape {
 public:
  Kind kind() const override { return Kind::Arc; }
  QString className() const override { return QStringLiteral("ArcShape"); }
  std::shared_ptr<Object2D> clone() const override { return std::make_shared<ArcShape>(*this); }
  double ArcAngle = 0.0;
  double StartAngle = 0.0;
};

// A rectangle with rounded corners centred on (X, Y).
class RoundRectShape : public RectShape {
 public:
  Kind kind() const override { return Kind::RoundRect; }
  QString className() const override { return QStringLiteral("RoundRectShape"); }
  std::shared_ptr<Object2D> clone() const override { return std::make_shared<RoundRectShape>(*this); }
  double CornerWidth = 0.0;
  double CornerHeight = 0.0;
};

// A closed or open outline of lines and curves, relative to (X, Y).
class FigureShape : public Shape2D<FigureShape> {
 public:
  struct Element {
    enum class Type { Line, Quad, Cubic } type = Type::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // start and end
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;  // control points
  };
  Kind kind() const override { return Kind::Figure; }
  QString className() const override { return QStringLiteral("FigureShape"); }
  void AddLine(double x1, double y1, double x2, double y2) {
    elements.push_back({Element::Type::Line, x1, y1, x2, y2});
  }
  void AddQuad(double x1, double y1, double x2, double y2, double cx, double cy) {
    elements.push_back({Element::Type::Quad, x1, y1, x2, y2, cx, cy});
  }
  void AddCubic(double x1, double y1, double x2, double y2, double cx1, double cy1, double cx2, double cy2) {
    elements.push_back({Element::Type::Cubic, x1, y1, x2, y2, cx1, cy1, cx2, cy2});
  }
  std::vector<Element> elements;
};

// Text whose baseline starts at (X, Y) (or is centred there, by alignment).
class TextShape : public Shape2D<TextShape> {
 public:
  // Horizontal codes: 0 starts the text at X, 2 centres it on X, 4 ends it
  // at X. Vertical codes: 1 puts the top of the text at Y, 5 its bottom, 3
  // (or any other code) its baseline.
  enum class Align { Left = 0, Center = 2, Right = 4 };
  enum class VAlign { Top = 1, Baseline = 3, Bottom = 5 };
  Kind kind() const override { return Kind::Text; }
  QString className() const override { return QStringLiteral("TextShape"); }
  QString Text;
  QString FontName;
  double FontSize = 0.0;  // 0: the system size
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  Align HorizontalAlignment = Align::Center;
  VAlign VerticalAlignment = VAlign::Baseline;
};

// A picture centred on (X, Y). The pixels are held by the painting side; the
// model keeps an opaque handle so that the core stays free of Qt Gui. The
// source rectangle picks the part of the picture that is drawn; a source
// width or height of 0 or less means the whole picture.
class PixmapShape : public RectShape {
 public:
  Kind kind() const override { return Kind::Pixmap; }
  QString className() const override { return QStringLiteral("PixmapShape"); }
  std::shared_ptr<Object2D> clone() const override { return std::make_shared<PixmapShape>(*this); }
  std::shared_ptr<const void> image;
  double SourceLeft = 0.0;
  double SourceTop = 0.0;
  qint64 SourceWidth = 0;
  qint64 SourceHeight = 0;
};

// An ordered group of shapes, painted in order, offset by (X, Y).
class Group2D : public Object2D {
 public:
  Kind kind() const override { return Kind::Group; }
  QString className() const override { return QStringLiteral("Group2D"); }
  // A shallow copy: the copy holds the same shapes, as the source does.
  std::shared_ptr<Object2D> clone() const override { return std::make_shared<Group2D>(*this); }

  int Count() const { return int(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  // The item at index, or nullptr when the index is outside the group.
  Object2DPtr Item(int index) const {
    return index >= 0 && index < Count() ? items_[size_t(index)] : nullptr;
  }
  void Append(Object2DPtr shape) {
    if (shape) items_.push_back(std::move(shape));
  }
  void AddObject(Object2DPtr shape) { Append(std::move(shape)); }
  void Insert(int index, Object2DPtr shape) {
    if (!shape) return;
    if (index < 0) index = 0;
    if (index > Count()) index = Count();
    items_.insert(items_.begin() + index, std::move(shape));
  }
  void Remove(int index) {
    if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
  }
  void Remove(const Object2DPtr& shape) {
    for (auto it = items_.begin(); it != items_.end(); ++it)
      if (*it == shape) {
        items_.erase(it);
        return;
      }
  }
  void RemoveAll() { items_.clear(); }
  const std::vector<Object2DPtr>& items() const { return items_; }

 private:
  std::vector<Object2DPtr> items_;
};

using Group2DPtr = std::shared_ptr<Group2D>;
