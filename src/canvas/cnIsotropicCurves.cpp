// Curve construction, named curves and shapes, movable dots, point-array
// curves, cubic Bezier shapes and the fade copies of named shapes.
#include <QApplication>
#include <QStringList>
#include <cmath>

#include "canvas/cnIsotropic.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/Dbug.h"
#include "util/DialogService.h"
#include "util/RuntimeException.h"
#include "util/Numeric.h"
#include "util/SysLog.h"

namespace {
const QString kCls = QStringLiteral("cnIsotropic");
// The helpers cc, ccName and cm differ in the kind of Where they build, and ccName adds a prefix.
// They label the method for CatchAll::run, so a renamed method needs its string changed by hand.
Where cc(const char* method) { return Where::customControl(kCls, QString::fromLatin1(method)); }
Where ccName(const char* method) {
  return Where::customControl(kCls, QString::fromLatin1(method), QStringLiteral("CUSTOM CONTROL NAME: "));
}
Where cm(const char* method) { return Where::classMethod(kCls, QString::fromLatin1(method)); }

void message(const QString& text) { DialogService::instance().message(text, QString()); }
QString timeStamp() { return Clock::now().toString(QStringLiteral("HHmmss_zzz")); }

// The whole-number form of a value: rounded half away from zero, and never a
// conversion of a NaN or an infinity.
qint64 wholeNumber(double v) {
  // NaN and the infinities become 0 here, before the clamps below, because NaN fails both
  // comparisons and would reach the cast.
  if (!std::isfinite(v)) return 0;
  const double r = std::round(v);
  // The limit 9.2e18 lies a little under 2^63 (about 9.223e18). Converting a double outside the
  // qint64 range is undefined behaviour, so values this large are pinned to the ends instead.
  // Ordinary values pass through: 2.5 gives 3 and -2.5 gives -3.
  if (r >= 9.2e18) return std::numeric_limits<qint64>::max();
  if (r <= -9.2e18) return std::numeric_limits<qint64>::min();
  return qint64(r);
}
}  // namespace

// ---------------------------------------------------------------- line under construction

void cnIsotropic::AddLineSeg_LUC(double x1, double y1, double x2, double y2, double opacity, const Color& color,
                                 double width) {
  CatchAll::run(cc("AddLineSeg_LUC"), [&] {
    // World coordinates are mapped to pixels at this moment and the segment keeps the pixels. If
    // the mapping changes later, a line already added stays where it was and has to be built
    // again.
    appendTo(lineUnderConstruction, segment(xPix(x1), yPix(y1), xPix(x2), yPix(y2), opacity, color, width),
             "lineUnderConstruction");
  });
}

// Same name, but integer arguments mean pixels and skip the mapping. Four plain int arguments
// convert equally well to double and to qint64, so a call must pass one of those types to choose
// between the two.
void cnIsotropic::AddLineSeg_LUC(qint64 x1, qint64 y1, qint64 x2, qint64 y2, double opacity, const Color& color,
                                 double width) {
  CatchAll::run(cc("AddLineSeg_LUC"), [&] {
    appendTo(lineUnderConstruction, segment(double(x1), double(y1), double(x2), double(y2), opacity, color, width),
             "lineUnderConstruction");
  });
}

void cnIsotropic::AddLineSeg_LUC(const Point& p1, const Point& p2, bool world, double opacity, const Color& color,
                                 double width) {
  CatchAll::run(cc("AddLineSeg_LUC"), [&] {
    // The flag covers both ends at once: true maps world points to pixels, false takes them as
    // pixels already. Mixed ends need converting by the caller.
    auto s = world ? segment(xPix(p1.x), yPix(p1.y), xPix(p2.x), yPix(p2.y), opacity, color, width)
                   : segment(p1.x, p1.y, p2.x, p2.y, opacity, color, width);
    appendTo(lineUnderConstruction, s, "lineUnderConstruction");
  });
}

// Turns a world-unit Bezier segment into one cubic piece of the line under construction. The
// pixels are worked out afresh from node1, node2, cp1 and cp2; the stored node1Pix and its
// fellows, which UpdateBezSegPix fills, are not used here.
void cnIsotropic::AddBezSeg_LUC(const std::shared_ptr<BezSeg>& seg, double opacity, const Color& color,
                                double width) {
  CatchAll::run(cm("AddBezSeg_LUC"), [&] {
    if (!seg) throw NilObjectException(QStringLiteral("AddBezSeg_LUC passed a Nil segment"));
    const double n1x = xPix(seg->node1.x), n1y = yPix(seg->node1.y);
    const double n2x = xPix(seg->node2.x), n2y = yPix(seg->node2.y);
    const double c1x = xPix(seg->cp1.x), c1y = yPix(seg->cp1.y);
    const double c2x = xPix(seg->cp2.x), c2y = yPix(seg->cp2.y);
    auto c = std::make_shared<CurveShape>();
    c->X = n1x;
    c->Y = n1y;
    c->X2 = n2x;
    c->Y2 = n2y;
    // Order is the number of control points: 0 is a straight segment, as segment() builds it, and
    // 2 is a cubic. The positions below are absolute, whereas fillCubic stores offsets from the
    // start point.
    c->Order = 2;
    c->ControlX[0] = c1x;  // absolute pixel positions
    c->ControlY[0] = c1y;
    c->ControlX[1] = c2x;
    c->ControlY[1] = c2y;
    c->BorderColor = color;
    c->BorderWidth = width;
    c->BorderOpacity = opacity;
    appendTo(lineUnderConstruction, c, "lineUnderConstruction");
  });
}

// Commits the finished line to one of three curve layers. The whole group goes in as a single
// item, so the layer's item count grows by one however many segments the line has.
void cnIsotropic::LineUnderConstructAdd(qint64 target) {
  CatchAll::run(cc("LineUnderConstructAdd"), [&] {
    Group2DPtr layer = target == 1 ? g2D_CurveLines1 : target == 2 ? g2D_CurveLines2
                                                  : target == 3 ? g2D_CurveLines3
                                                                : nullptr;
    // A bad target is handled apart from a valid target whose layer is Nil. The first is logged
    // and shown in a message; the second makes appendTo throw. In both cases the line below that
    // starts a new group is not reached, so the segments are kept.
    if (target < 1 || target > 3) {
      // The curve the designer just built is kept for the next commit rather
      // than thrown away with a message only.
      SysLog::write(QStringLiteral("cnIsotropic.LineUnderConstructAdd: no curve layer %1; the %2 segments stay under "
                                   "construction")
                        .arg(target)
                        .arg(lineUnderConstruction ? lineUnderConstruction->Count() : 0));
      message(QStringLiteral("Unexpected result: cnIsotropic.LineUnderConstructAdd"));
      return;
    }
    appendTo(layer, lineUnderConstruction, "curve layer");
    // A new group is made rather than the old one emptied, because the layer now shares the old
    // one. Emptying it would wipe the curve just committed.
    lineUnderConstruction = std::make_shared<Group2D>();
  });
}

// Refreshes the pixel copies held in aBS from the world points. They do not follow the mapping by
// themselves, so this has to run again after the mapping or the segments change.
void cnIsotropic::UpdateBezSegPix() {
  CatchAll::run(cm("UpdateBezSegPix"), [&] {
    const size_t n = aBS.size();
    for (size_t i = 0; i < n; ++i) {
      BezSeg* s = aBS[i].get();
      // A Nil entry stops the loop: segments before it have new pixels and those after it keep
      // their old ones.
      if (!s) throw NilObjectException(QStringLiteral("aBS(%1) is Nil").arg(i));
      s->node1Pix.x = xPix(s->node1.x);
      s->node1Pix.y = yPix(s->node1.y);
      s->node2Pix.x = xPix(s->node2.x);
      s->node2Pix.y = yPix(s->node2.y);
      s->cp1Pix.x = xPix(s->cp1.x);
      s->cp1Pix.y = yPix(s->cp1.y);
      s->cp2Pix.x = xPix(s->cp2.x);
      s->cp2Pix.y = yPix(s->cp2.y);
    }
  });
}

void cnIsotropic::PolylineAdd(const std::shared_ptr<PolylinePix>& poly, bool world, double opacity,
                              const Color& color, double width) {
  CatchAll::run(ccName("PolylineAdd"), [&] {
    if (!poly) throw NilObjectException(QStringLiteral("PolylineAdd passed a Nil polyline"));
    const auto& nodes = poly->apNuck;
    // Nodes in design units are cut to whole units before they are mapped.
    auto px = [&](double v) { return world ? xPix(std::isfinite(v) ? std::trunc(v) : v) : v; };
    auto py = [&](double v) { return world ? yPix(std::isfinite(v) ? std::trunc(v) : v) : v; };
    // Starting at 1 pairs each node with the one before it: four nodes give three segments, and
    // none or one gives no segment.
    for (size_t j = 1; j < nodes.size(); ++j)
      appendTo(lineUnderConstruction,
               segment(px(nodes[j - 1].x), py(nodes[j - 1].y), px(nodes[j].x), py(nodes[j].y), opacity, color, width),
               "lineUnderConstruction");
    // This commits everything under construction, including segments added before this call.
    // Commit an unfinished curve first if it must not end up in the polyline layer.
    LineUnderContructionTo_Poly();
  });
}

// Files the line under a key instead of showing it in a layer. The dictionary receives the group
// itself, so a fresh group must follow; otherwise later segments would be added to the stored
// curve.
void cnIsotropic::LineUnderContructionTo_dGO2D(const QString& key) {
  CatchAll::run(ccName("LineUnderContructionTo_dGO2D"), [&] {
    if (!dGO2D_CurveShape) throw NilObjectException(QStringLiteral("dGO2D_CurveShape is Nil"));
    dGO2D_CurveShape->Remove(key);
    dGO2D_CurveShape->Set(key, lineUnderConstruction);
    lineUnderConstruction = std::make_shared<Group2D>();
  });
}

void cnIsotropic::LineUnderContructionTo_Poly() {
  CatchAll::run(ccName("LineUnderContructionTo_Poly"), [&] {
    // The append comes before the reset, so if the layer is Nil the throw leaves the segments
    // under construction and a later call can still commit them.
    appendTo(g2D_Polylines, lineUnderConstruction, "g2D_Polylines");
    lineUnderConstruction = std::make_shared<Group2D>();
  });
}

void cnIsotropic::Clone_dGO2D_ToFade(const QString& key, const Color& color, double opacity) {
  CatchAll::run(cm("Clone_dGO2D_ToFade"), [&] {
    // A missing dictionary or key is accepted silently, so a fade may be asked for a curve that
    // was not stored. A key that holds Nil is an error instead.
    if (!dGO2D_CurveShape || !dGO2D_CurveShape->HasKey(key)) return;
    const Group2DPtr group = dGO2D_CurveShape->Value(key);
    if (!group) throw NilObjectException(QStringLiteral("the curve under %1 is Nil").arg(key));
    // The recolouring acts on the stored items themselves. The curve under the key therefore
    // changes its look too, as does any layer that shares those items; border width is left alone.
    for (const auto& item : group->items()) {
      item->BorderColor = color;
      item->BorderOpacity = opacity;
    }
    appendTo(g2D_FadeG2D_Lines, group, "g2D_FadeG2D_Lines");  // the same group, not a copy
  });
}

// ---------------------------------------------------------------- named-shape properties

namespace {

// Property names match without regard to case, so "borderwidth" and "BorderWidth" reach the same
// field.
bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Applies a common property; false when the name is not one of them.
bool setCommon(Object2D& s, const QString& name, double value, const Color& color, bool border, bool fill,
               bool rotation) {
  // The three flags shut out names that a kind of shape does not accept. For a pixmap border and
  // fill are false, so "BorderColor" matches nothing, false comes back and the caller refuses the
  // name. Values are stored as given, without a range check.
  if (border && is(name, "BorderColor")) s.BorderColor = color;
  else if (border && is(name, "BorderOpacity")) s.BorderOpacity = value;
  else if (border && is(name, "BorderWidth")) s.BorderWidth = value;
  else if (fill && is(name, "FillColor")) s.FillColor = color;
  else if (fill && is(name, "FillOpacity")) s.FillOpacity = value;
  else if (rotation && is(name, "Rotation")) s.Rotation = value;
  else if (is(name, "Scale")) s.Scale = value;
  else if (is(name, "X")) s.X = value;
  else if (is(name, "Y")) s.Y = value;
  else return false;
  return true;
}

// A template, so that Height and Width are written through the concrete shape type. Returning
// false for other names lets the caller chain this after setCommon.
template <typename T>
bool setSize(T& s, const QString& name, double value) {
  if (is(name, "Height")) s.Height = value;
  else if (is(name, "Width")) s.Width = value;
  else return false;
  return true;
}

}  // namespace

// Changes one field of a named shape in place. Names special to the kind are tried first, then
// setCommon, then setSize where the kind has a size; the && runs setSize only after setCommon has
// declined. A name that none accepts ends in refuse, with the shape unchanged. The colour argument
// matters just for BorderColor and FillColor; the other names read value.
void cnIsotropic::SetDictObject2D_Property(const QString& key, const QString& property, double value,
                                           const Color& color) {
  CatchAll::run(cc("SetDictObject2D_Property"), [&] {
    const qint64 whole = wholeNumber(value);
    if (!dObject2D) throw NilObjectException(QStringLiteral("dObject2D is Nil"));
    // A missing key is logged with a beep and no dialog, whereas GetDictObject2D_Property shows a
    // message for it.
    if (!dObject2D->HasKey(key)) {
      SysLog::write(QStringLiteral("2025 § 02/20/25 0426 ¢ • ") + timeStamp() +
                    QStringLiteral(" • Passed a non-existant key: cnIsotropic.SetDictObject2D_PropertyoProperty: ") +
                    property);
      QApplication::beep();
      return;
    }
    const Object2DPtr shape = dObject2D->Value(key);
    auto refuse = [&](const char* kind) {
      message(QStringLiteral("Unexpected result %1: cnIsotropic.SetDictObject2D_Property").arg(QLatin1String(kind)));
    };
    if (!shape) {
      refuse("No Shape Match");
      return;
    }
    // static_cast does no check at run time, so kind() is what makes the casts below valid. A new
    // case must cast to the type that reports that kind.
    switch (shape->kind()) {
      case Object2D::Kind::Arc: {
        auto& a = static_cast<ArcShape&>(*shape);
        if (is(property, "ArcAngle")) a.ArcAngle = value;
        else if (is(property, "StartAngle")) a.StartAngle = value;
        else if (!setCommon(a, property, value, color, true, true, true) && !setSize(a, property, value))
          refuse("ARCSHAPE");
        break;
      }
      case Object2D::Kind::Oval: {
        auto& o = static_cast<OvalShape&>(*shape);
        if (!setCommon(o, property, value, color, true, true, true) && !setSize(o, property, value))
          refuse("OVALSHAPE");
        break;
      }
      case Object2D::Kind::Pixmap: {
        auto& p = static_cast<PixmapShape&>(*shape);
        // The source size is rounded to whole units, so 10.5 becomes 11, while SourceLeft and
        // SourceTop keep their fractions.
        if (is(property, "SourceHeight")) p.SourceHeight = double(whole);
        else if (is(property, "SourceWidth")) p.SourceWidth = double(whole);
        else if (is(property, "SourceLeft")) p.SourceLeft = value;
        else if (is(property, "SourceTop")) p.SourceTop = value;
        else if (!setCommon(p, property, value, color, false, false, true) && !setSize(p, property, value))
          refuse("PIXMAPSHAPE");
        break;
      }
      case Object2D::Kind::RoundRect: {
        auto& r = static_cast<RoundRectShape&>(*shape);
        if (!setCommon(r, property, value, color, true, true, true) && !setSize(r, property, value))
          refuse("ROUNDRECTSHAPE");
        break;
      }
      case Object2D::Kind::Curve: {
        auto& c = static_cast<CurveShape&>(*shape);
        // The value is cut toward zero, so 2.9 gives 2. The clamp to one thousand million either
        // way keeps the cast inside the range of int, and a NaN or infinity becomes 0.
        if (is(property, "Order")) c.Order = int(std::isfinite(value) ? std::clamp(std::trunc(value), -1e9, 1e9) : 0);
        else if (is(property, "X2")) c.X2 = value;
        else if (is(property, "Y2")) c.Y2 = value;
        else if (is(property, "ControlX") || is(property, "ControlY")) {
          // Control points are addressed by an index this call does not carry.
        } else if (!setCommon(c, property, value, color, true, true, true))
          refuse("CURVESHAPE");
        break;
      }
      case Object2D::Kind::Figure: {
        if (is(property, "Count")) break;  // a figure's segment count cannot be written
        if (!setCommon(*shape, property, value, color, true, true, true)) refuse("FIGURESHAPE");
        break;
      }
      case Object2D::Kind::Rect: {
        auto& r = static_cast<RectShape&>(*shape);
        if (!setCommon(r, property, value, color, true, true, true) && !setSize(r, property, value))
          refuse("RECTSHAPE");
        break;
      }
      case Object2D::Kind::Text: {
        auto& t = static_cast<TextShape&>(*shape);
        // The flags test the rounded value, so 0.4 counts as false and 0.5, which rounds to 1, as
        // true.
        if (is(property, "Bold")) t.Bold = whole != 0;
        else if (is(property, "Italic")) t.Italic = whole != 0;
        else if (is(property, "Underline")) t.Underline = whole != 0;
        else if (is(property, "FontSize")) t.FontSize = value;
        else if (is(property, "HorizontalAlignment")) {
          // The codes 0, 2 and 4 are recognised. Another number leaves the alignment as it was,
          // without a message; DrawText treats such a number as centred.
          if (whole == 0) t.HorizontalAlignment = TextShape::Align::Left;
          else if (whole == 2) t.HorizontalAlignment = TextShape::Align::Center;
          else if (whole == 4) t.HorizontalAlignment = TextShape::Align::Right;
        } else if (is(property, "VerticalAlignment")) {
          // Unlike the horizontal codes, a number other than 1 and 5 does have an effect: it
          // selects the baseline.
          t.VerticalAlignment = whole == 1   ? TextShape::VAlign::Top
                                : whole == 5 ? TextShape::VAlign::Bottom
                                             : TextShape::VAlign::Baseline;
        } else if (!setCommon(t, property, value, color, false, true, false))
          refuse("TEXTSHAPE");
        break;
      }
      default: refuse("No Shape Match"); break;
    }
  });
}

// Reads back a field of an arc or an oval; other kinds get a message and an invalid QVariant. A
// missing key or unknown name gives a message and 0, so a returned 0 may also be a real value.
// Colours come back as Color inside the QVariant, the remaining fields as numbers.
QVariant cnIsotropic::GetDictObject2D_Property(const QString& key, const QString& property) {
  return CatchAll::run(cc("GetDictObject2D_Property"), QVariant(), [&]() -> QVariant {
    if (!dObject2D) throw NilObjectException(QStringLiteral("dObject2D is Nil"));
    if (!dObject2D->HasKey(key)) {
      message(QStringLiteral("Passed a non-existant key: cnIsotropic.GetDictObject2D_Property"));
      return QVariant(qint64(0));
    }
    const Object2DPtr shape = dObject2D->Value(key);
    const bool arc = shape && shape->kind() == Object2D::Kind::Arc;
    const bool oval = shape && shape->kind() == Object2D::Kind::Oval;
    if (!arc && !oval) {
      message(QStringLiteral("Unexpected result No Shape Match: cnIsotropic.GetDictObject2D_Property"));
      return QVariant();
    }
    const Object2D& s = *shape;
    if (is(property, "BorderColor")) return QVariant::fromValue(s.BorderColor);
    if (is(property, "FillColor")) return QVariant::fromValue(s.FillColor);
    if (is(property, "BorderOpacity")) return s.BorderOpacity;
    if (is(property, "BorderWidth")) return s.BorderWidth;
    if (is(property, "FillOpacity")) return s.FillOpacity;
    if (is(property, "Rotation")) return s.Rotation;
    if (is(property, "Scale")) return s.Scale;
    if (is(property, "X")) return s.X;
    if (is(property, "Y")) return s.Y;
    if (arc) {
      const auto& a = static_cast<const ArcShape&>(s);
      if (is(property, "ArcAngle")) return a.ArcAngle;
      if (is(property, "StartAngle")) return a.StartAngle;
      if (is(property, "Height")) return a.Height;
      if (is(property, "Width")) return a.Width;
      message(QStringLiteral("Unexpected result ARCSHAPE: cnIsotropic.GetDictObject2D_Property"));
    } else {
      const auto& o = static_cast<const OvalShape&>(s);
      if (is(property, "Height")) return o.Height;
      if (is(property, "Width")) return o.Width;
      message(QStringLiteral("Unexpected result OVALSHAPE: cnIsotropic.GetDictObject2D_Property"));
    }
    return QVariant(qint64(0));
  });
}

// ---------------------------------------------------------------- movable dots

void cnIsotropic::AddDM_g2D_DM(const std::shared_ptr<DotMobile>& dot) {
  CatchAll::run(cc("AddDM_g2D_DM"), [&] {
    if (!dot) throw NilObjectException(QStringLiteral("AddDM_g2D_DM passed a Nil dot"));
    auto shape = dot->GetShape();
    if (!shape) throw NilObjectException(QStringLiteral("the dot gave no shape"));
    // This adds the shape but not the record. The methods below treat aDM[i] and shape i of
    // g2D_DotM as the same dot, so the caller must add the record to aDM at the matching position.
    appendTo(g2D_DotM, shape, "g2D_DotM");
  });
}

// Rebuilds the shape group from aDM, which restores the index match between records and shapes.
// Run it after records are inserted, removed or reordered. A Nil record throws midway and leaves
// the group holding just the shapes before it.
void cnIsotropic::SyncDM_g2D_DM() {
  CatchAll::run(cc("SyncDM_g2D_DM"), [&] {
    g2D_DotM = std::make_shared<Group2D>();
    for (size_t i = 0; i < aDM.size(); ++i) {
      if (!aDM[i]) throw NilObjectException(QStringLiteral("aDM(%1) is Nil").arg(i));
      g2D_DotM->Append(aDM[i]->GetShape());
    }
  });
}

void cnIsotropic::PositionRealModifyDM(qint64 index, double x, double y) {
  CatchAll::run(cc("PositionRealModifyDM"), [&] {
    if (index < 0 || index >= qint64(aDM.size())) {
      message(QStringLiteral("PositionRealModifyDM passed impossible index"));
      return;
    }
    DotMobile* dot = aDM[size_t(index)].get();
    if (!dot) throw NilObjectException(QStringLiteral("aDM(%1) is Nil").arg(index));
    // The lookup runs when an axis really changes. The reference outlives the local pointer
    // because the group still holds the shape.
    auto shapeAt = [&]() -> Object2D& {
      const Object2DPtr s = g2D_DotM ? g2D_DotM->Item(int(index)) : nullptr;
      if (!s) throw OutOfBoundsException(QStringLiteral("g2D_DotM has no shape %1").arg(index));
      return *s;
    };
    // A coordinate equal to the record's world value is still mapped again:
    // after the canvas is fitted anew the same world point has a new pixel.
    if (!Numeric::AlmostEqualUlps(x, kKeepCoordinate, 2)) {
      // The record gets the exact world value, while record and shape both get the same whole
      // pixel, so that DotHit measures from where the dot is drawn.
      const qint64 px = xPixelFromX(x);
      dot->xPix = px;
      dot->xReal = x;
      shapeAt().X = double(px);
    }
    if (!Numeric::AlmostEqualUlps(y, kKeepCoordinate, 2)) {
      const qint64 py = yPixelFromY(y);
      dot->yPix = py;
      dot->yReal = y;
      shapeAt().Y = double(py);
    }
  });
}

// The counterpart of PositionRealModifyDM for moves given in pixels, such as a drag: the pixel is
// taken as it is and the world value is derived from it.
void cnIsotropic::PositionPixModifyDM(qint64 index, qint64 x, qint64 y) {
  CatchAll::run(cc("PositionPixModifyDM"), [&] {
    if (index < 0 || index >= qint64(aDM.size())) {
      message(QStringLiteral("PositionPixModifyDM passed impossible index"));
      return;
    }
    DotMobile* dot = aDM[size_t(index)].get();
    if (!dot) throw NilObjectException(QStringLiteral("aDM(%1) is Nil").arg(index));
    auto shapeAt = [&]() -> Object2D& {
      const Object2DPtr s = g2D_DotM ? g2D_DotM->Item(int(index)) : nullptr;
      if (!s) throw OutOfBoundsException(QStringLiteral("g2D_DotM has no shape %1").arg(index));
      return *s;
    };
    // An unchanged pixel is skipped on purpose to be noticed: one pixel covers a range of world
    // values, so converting it back could replace a precise xReal by a coarser one.
    if (x != qint64(kKeepCoordinate) && x != dot->xPix) {
      const double world = xWorldFromX(x);
      dot->xPix = x;
      dot->xReal = world;
      shapeAt().X = double(x);
    }
    if (y != qint64(kKeepCoordinate) && y != dot->yPix) {
      const double world = yWorldFromY(y);
      dot->yPix = y;
      dot->yReal = world;
      shapeAt().Y = double(y);
    }
  });
}

qint64 cnIsotropic::DotHit(qint64 x, qint64 y) {
  // After a failure the answer is -1, "no dot": 0 would pick the first dot.
  return CatchAll::run(cc("DotHit"), qint64(-1), [&]() -> qint64 {
    if (!g2D_DotM) throw NilObjectException(QStringLiteral("g2D_DotM is Nil"));
    std::vector<qint64> hits;
    for (int i = 0; i < g2D_DotM->Count(); ++i) {
      const Object2DPtr item = g2D_DotM->Item(i);
      // Skipped items still count in i, so the index stays in step with aDM.
      if (!item || (item->kind() != Object2D::Kind::Oval && item->kind() != Object2D::Kind::Arc)) continue;
      double w, h;
      if (item->kind() == Object2D::Kind::Oval) {
        w = static_cast<const OvalShape&>(*item).Width;
        h = static_cast<const OvalShape&>(*item).Height;
      } else {
        w = static_cast<const ArcShape&>(*item).Width;
        h = static_cast<const ArcShape&>(*item).Height;
      }
      // Half the size is the radius per axis. An arc is tested as its full ellipse; its angles
      // play no part.
      const double rx = std::abs(w) / 2.0, ry = std::abs(h) / 2.0;
      // Written as a negation so that a NaN size is skipped along with zero, which would otherwise
      // divide by zero below.
      if (!(rx > 0.0) || !(ry > 0.0)) continue;
      // The offset is scaled by the radii, so the ellipse becomes a unit circle. For a 10 by 10
      // dot at (50, 50), the point (53, 53) gives 0.36 + 0.36 = 0.72, a hit, and (54, 54) gives
      // 1.28, a miss.
      const double u = (double(x) - item->X) / rx, v = (double(y) - item->Y) / ry;
      if (u * u + v * v <= 1.0) hits.push_back(i);
    }
    if (hits.empty()) return -1;
    if (hits.size() == 1) return hits.front();
    // Several: the dot whose record centre is nearest, the first of equals.
    qint64 best = -1;
    double bestDistance = 0.0;
    for (qint64 i : hits) {
      // Records are needed just for this tie-break; a single hit has already been returned without
      // looking at aDM.
      if (i >= qint64(aDM.size()) || !aDM[size_t(i)])
        throw OutOfBoundsException(QStringLiteral("no dot record %1 for its shape").arg(i));
      const DotMobile& d = *aDM[size_t(i)];
      const double dist = std::hypot(double(x) - double(d.xPix), double(y) - double(d.yPix));
      // best < 0 lets the first hit in whatever its distance, so bestDistance needs no large
      // starting value.
      if (best < 0 || dist < bestDistance) {
        best = i;
        bestDistance = dist;
      }
    }
    return best;
  });
}

QString cnIsotropic::rsDotData() {
  return CatchAll::run(cm("rsDotData"), QString(), [&] {
    QString out;
    for (size_t i = 0; i < aDM.size(); ++i) {
      if (!aDM[i]) throw NilObjectException(QStringLiteral("aDM(%1) is Nil").arg(i));
      // A line break follows every record, the last one included.
      out += aDM[i]->rsXY_PixReal() + '\n';
    }
    return out;
  });
}

// ---------------------------------------------------------------- point-array curves

void cnIsotropic::Draw_apPoints(double opacity, const Color& color, double width) {
  CatchAll::run(cm("Draw_apPoints"), [&] {
    auto group = std::make_shared<Group2D>();
    for (size_t i = 1; i < apPoints.size(); ++i)
      group->Append(segment(xPix(apPoints[i - 1].x), yPix(apPoints[i - 1].y), xPix(apPoints[i].x),
                            yPix(apPoints[i].y), opacity, color, width));
    // The curve enters the layer as one group. With fewer than two points that group is empty but
    // is still appended.
    appendTo(g2D_CurveLines1, group, "g2D_CurveLines1");
  });
}

void cnIsotropic::Resize_apPoints(qint64 lastIndex) {
  CatchAll::run(cc("Resize_apPoints"), [&] {
    apPoints.clear();
    // The argument is the last index, not the count: 4 gives five points, all at (0, 0). Earlier
    // points are discarded, and a negative argument leaves the array empty.
    if (lastIndex >= 0) apPoints.assign(size_t(lastIndex) + 1, Point(0, 0));
  });
}

// Builds the same segments as Draw_apPoints but files them under a key. The stored curve holds
// pixels, so it has to be made again after the mapping changes.
void cnIsotropic::AddToDictionary_apPoints(const QString& key, double opacity, const Color& color, double width) {
  CatchAll::run(cm("AddToDictionary_apPoints"), [&] {
    auto group = std::make_shared<Group2D>();
    for (size_t i = 1; i < apPoints.size(); ++i)
      group->Append(segment(xPix(apPoints[i - 1].x), yPix(apPoints[i - 1].y), xPix(apPoints[i].x),
                            yPix(apPoints[i].y), opacity, color, width));
    if (!dGO2D_CurveShape) throw NilObjectException(QStringLiteral("dGO2D_CurveShape is Nil"));
    dGO2D_CurveShape->Remove(key);
    dGO2D_CurveShape->Set(key, group);
  });
}

void cnIsotropic::DictAllCurveCopyTo_g2DAllCurve(const QString& key, double opacity, const Color& color,
                                                 double width) {
  CatchAll::run(cc("DictAllCurveCopyTo_g2DAllCurve"), [&] {
    message(QStringLiteral("DictAllCurveCopyTo_g2DAllCurve should not be used"));
    if (!dGO2D_CurveShape || !dGO2D_CurveShape->HasKey(key)) return;
    const Group2DPtr stored = dGO2D_CurveShape->Value(key);
    if (!stored) throw NilObjectException(QStringLiteral("the curve under %1 is Nil").arg(key));
    auto copy = std::make_shared<Group2D>();
    for (const auto& item : stored->items()) {
      // The group is new but its items are those of the dictionary, so this restyles the stored
      // curve too, and an earlier result made from the same key.
      item->BorderOpacity = opacity;
      item->BorderColor = color;
      item->BorderWidth = width;
      copy->Append(item);  // shared, not copied
    }
    appendTo(g2D_CurveLines1, copy, "g2D_CurveLines1");
  });
}

void cnIsotropic::AddPointArrayToDictionary(const std::vector<Point>* points, const QString& key, double opacity,
                                            const Color& color, double width) {
  CatchAll::run(cm("AddPointArrayToDictionary"), [&] {
    // The array comes by pointer, so Nil is possible. It is reported by log and message, and
    // whatever the key held before stays untouched.
    if (!points) {
      Dbug::StackString();
      const QString text = QStringLiteral("cnIsotropic.AddPointArrayToDictionary passed a Nil pointArray");
      SysLog::write(text);
      message(text);
      return;
    }
    auto group = std::make_shared<Group2D>();
    for (size_t i = 1; i < points->size(); ++i)
      group->Append(segment(xPix((*points)[i - 1].x), yPix((*points)[i - 1].y), xPix((*points)[i].x),
                            yPix((*points)[i].y), opacity, color, width));
    if (!dGO2D_CurveShape) throw NilObjectException(QStringLiteral("dGO2D_CurveShape is Nil"));
    dGO2D_CurveShape->Set(key, group);
  });
}

// ---------------------------------------------------------------- cubic Bezier shapes

namespace {
// Fills a cubic curve shape from world points; its control points are kept
// as offsets from the start (the form these two operations give).
void fillCubic(const cnIsotropic& c, CurveShape& shape, const Point& s, const Point& e, const Point& c1,
               const Point& c2) {
  // xPixelFromX and yPixelFromY give whole pixels. The start must be found first, because the
  // control points are stored relative to it: a start at 100 and a control at 130 give 30. The end
  // point stays absolute.
  const double sx = double(c.xPixelFromX(s.x)), sy = double(c.yPixelFromY(s.y));
  const double ex = double(c.xPixelFromX(e.x)), ey = double(c.yPixelFromY(e.y));
  const double d1x = double(c.xPixelFromX(c1.x)) - sx, d1y = double(c.yPixelFromY(c1.y)) - sy;
  const double d2x = double(c.xPixelFromX(c2.x)) - sx, d2y = double(c.yPixelFromY(c2.y)) - sy;
  shape.Order = 2;
  shape.ControlX[0] = d1x;
  shape.ControlY[0] = d1y;
  shape.ControlX[1] = d2x;
  shape.ControlY[1] = d2y;
  shape.X = sx;
  shape.Y = sy;
  shape.X2 = ex;
  shape.Y2 = ey;
}
}  // namespace

void cnIsotropic::CurveShapeCubicBezier(const std::shared_ptr<CurveShape>& shape, const Point& start,
                                        const Point& end, const Point& control1, const Point& control2) {
  CatchAll::run(ccName("CurveShapeCubicBezier"), [&] {
    if (!shape) throw NilObjectException(QStringLiteral("CurveShapeCubicBezier passed a Nil shape"));
    fillCubic(*this, *shape, start, end, control1, control2);
    // Besides the geometry this sets a fixed style, replacing the caller's own: a thin border at
    // opacity 80 and no visible fill. BezierCurveShapeCubic leaves the style alone. Neither adds
    // the shape to a layer; that is up to the caller.
    shape->BorderColor = Color(0x00FF00);
    shape->BorderOpacity = 80;
    shape->BorderWidth = 1;
    shape->FillColor = Color(0x000000);
    shape->FillOpacity = 0;
  });
}

void cnIsotropic::BezierCurveShapeCubic(const std::shared_ptr<CurveShape>& shape, const Point& start,
                                        const Point& end, const Point& control1, const Point& control2) {
  CatchAll::run(ccName("BezierCurveShapeCubic"), [&] {
    if (!shape) throw NilObjectException(QStringLiteral("BezierCurveShapeCubic passed a Nil shape"));
    fillCubic(*this, *shape, start, end, control1, control2);
  });
}

// ---------------------------------------------------------------- fade copies

void cnIsotropic::Clone_dObj2D_ToFadeShape(const QString& key, double opacity, const Color& color) {
  CatchAll::run(cm("Clone_dObj2D_ToFadeShape"), [&] {
    // Like Clone_dGO2D_ToFade, a missing key passes silently, but here a new shape is built, so
    // fading does not alter the stored one.
    if (!dObject2D || !dObject2D->HasKey(key)) return;
    // Opacity is held between 0 and 100, so 150 becomes 100, and a NaN becomes 0.
    opacity = std::min(100.0, std::max(0.0, std::isnan(opacity) ? 0.0 : opacity));
    const Object2DPtr stored = dObject2D->Value(key);
    if (!stored) return;
    Object2DPtr copy;
    switch (stored->kind()) {
      case Object2D::Kind::Arc: {
        const auto& a = static_cast<const ArcShape&>(*stored);
        auto c = std::make_shared<ArcShape>();
        c->ArcAngle = a.ArcAngle;
        c->StartAngle = a.StartAngle;
        c->Width = a.Width;
        c->Height = a.Height;
        c->Segments = a.Segments;
        copy = c;
        break;
      }
      case Object2D::Kind::Oval: {
        const auto& o = static_cast<const OvalShape&>(*stored);
        auto c = std::make_shared<OvalShape>();
        c->Width = o.Width;
        c->Height = o.Height;
        c->Segments = o.Segments;
        copy = c;
        break;
      }
      case Object2D::Kind::Curve: {
        const auto& k = static_cast<const CurveShape&>(*stored);
        auto c = std::make_shared<CurveShape>();
        c->Order = k.Order;
        // Order doubles as the number of control points to copy. For an unexpected order the
        // message appears and the ghost is still made, without control points copied, which also
        // keeps the index within the range used here.
        if (k.Order == 1 || k.Order == 2) {
          for (int i = 0; i < k.Order; ++i) {
            c->ControlX[i] = k.ControlX[i];
            c->ControlY[i] = k.ControlY[i];
          }
        } else if (k.Order != 0) {
          message(QStringLiteral("Unexpected result: cnIsotropic.Clone_dObj2D_ToFadeShape"));
        }
        c->X2 = k.X2;
        c->Y2 = k.Y2;
        c->Segments = k.Segments;
        copy = c;
        break;
      }
      default: return;  // other kinds leave no ghost
    }
    copy->BorderWidth = stored->BorderWidth;
    copy->Rotation = stored->Rotation;
    copy->Scale = stored->Scale;
    copy->X = stored->X;
    copy->Y = stored->Y;
    // Border and fill take the same colour and opacity, so the ghost is a single tint whatever
    // colours the stored shape had.
    copy->FillColor = copy->BorderColor = color;
    copy->FillOpacity = copy->BorderOpacity = opacity;
    appendTo(g2D_FadeShapes, copy, "g2D_FadeShapes");
  });
}
