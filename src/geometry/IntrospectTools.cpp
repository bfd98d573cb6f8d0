/*
 * Turns a shape into tab-separated text, as a heading line, a row of values or both. Headings and
 * values are built as separate lists and matched only by position, so the name lists and the value
 * code must keep the same order. The class name of the shape selects which extra cells follow the
 * common ones. Failures are caught in each of the two public Object2D functions, which then return
 * an empty string.
 */
#include "geometry/IntrospectTools.h"

#include <QLocale>
#include <QStringList>

#include "util/CatchAll.h"
#include "util/ColorTools.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace IntrospectTools {

namespace {

// The order must match the common values written in Object2D_DebugProperties, from BorderColor to
// Y. The list is built once, on first use.
const QStringList& commonNames() {
  static const QStringList names = {"BorderColor", "BorderOpacity", "BorderWidth", "FillColor", "FillOpacity",
                                    "Rotation",    "Scale",         "X",           "Y"};
  return names;
}

// The order here must match the values streamed in the branch for the same kind below. Any other
// kind gives an empty list, so nothing is added after the common names.
QStringList ownNames(const QString& kind) {
  if (kind == "ArcShape") return {"ArcAngle", "Height", "Segments", "StartAngle", "Width"};
  if (kind == "CurveShape")
    return {"X2", "Y2", "ControlX(0)", "ControlY(0)", "ControlX(1)", "ControlY(1)", "Order", "Segments"};
  if (kind == "OvalShape") return {"Height", "Segments", "Width"};
  if (kind == "RectShape") return {"Height", "Width"};
  if (kind == "RoundRectShape") return {"Corner Height", "Corner Width", "Height", "Width"};
  return {};
}

// Must accept the same kinds as ownNames. A kind added only there would still be headed "Minimal"
// and lose its own columns.
bool known(const QString& kind) {
  return kind == "ArcShape" || kind == "CurveShape" || kind == "OvalShape" || kind == "RectShape" ||
         kind == "RoundRectShape";
}

QString desc(const Color& c) { return ColorTools::GetNameRGB_DescString(c, ColorTools::ColorCollection::AppleSimple); }

}  // namespace

QString DoubleText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

QString Object2D_ColumnNames(const QString& kind) {
  return CatchAll::run(Where::moduleMethod("IntrospectTools", "Object2D_ColumnNames"), QString(), [&] {
    // An unknown kind is replaced before the cells are built, so it gives "Minimal" and the nine
    // common names, ten cells in all. "RectShape" gives twelve.
    const QString k = known(kind) ? kind : QStringLiteral("Minimal");
    QStringList cells{k};
    cells << commonNames() << ownNames(k);
    return cells.join('\t');
  });
}

QString Object2D_DebugProperties(const Object2DPtr& shape, bool header) {
  return CatchAll::run(Where::moduleMethod("IntrospectTools", "Object2D_DebugProperties"), QString(), [&] {
    if (!shape) throw NilObjectException(QStringLiteral("Object2D_DebugProperties passed a Nil shape"));
    const Object2D& s = *shape;
    const QString kind = s.className();
    QStringList names{kind};
    names << commonNames();
    // The empty first cell stands under the kind in the heading line; without it each value would
    // sit one column too far left.
    QStringList values{QString()};
    values << desc(s.BorderColor) << DoubleText(s.BorderOpacity) << DoubleText(s.BorderWidth)
           << desc(s.FillColor) << DoubleText(s.FillOpacity) << DoubleText(s.Rotation) << DoubleText(s.Scale)
           << DoubleText(s.X) << DoubleText(s.Y);
    if (known(kind)) names << ownNames(kind);
    if (kind == "ArcShape") {
      // This cast is not checked at run time. It relies on className returning "ArcShape" only for
      // an ArcShape object, and the other branches rely on the same rule for their types.
      const auto& a = static_cast<const ArcShape&>(s);
      values << DoubleText(a.ArcAngle) << DoubleText(a.Height) << QString::number(a.Segments)
             << DoubleText(a.StartAngle) << DoubleText(a.Width);
    } else if (kind == "CurveShape") {
      const auto& c = static_cast<const CurveShape&>(s);
      values << DoubleText(c.X2) << DoubleText(c.Y2) << DoubleText(c.ControlX[0]) << DoubleText(c.ControlY[0])
             << DoubleText(c.ControlX[1]) << DoubleText(c.ControlY[1]) << QString::number(c.Order)
             << QString::number(c.Segments);
    } else if (kind == "OvalShape") {
      const auto& o = static_cast<const OvalShape&>(s);
      values << DoubleText(o.Height) << QString::number(o.Segments) << DoubleText(o.Width);
    } else if (kind == "RectShape") {
      const auto& r = static_cast<const RectShape&>(s);
      values << DoubleText(r.Height) << DoubleText(r.Width);
    } else if (kind == "RoundRectShape") {
      const auto& r = static_cast<const RoundRectShape&>(s);
      values << DoubleText(r.CornerHeight) << DoubleText(r.CornerWidth) << DoubleText(r.Height)
             << DoubleText(r.Width);
    } else {
      // Only a log line is written here, so the common cells are still returned. The heading then
      // shows the shape's real class name, where Object2D_ColumnNames would put "Minimal".
      SysLog::write(QStringLiteral("Unexpected result: Object2D_DebugProperties passed a non-graphics Object2D: ") +
                    kind);
    }
    // No line end follows the row, so a caller joining several rows has to add its own.
    if (header) return names.join('\t') + '\n' + values.join('\t');
    return values.join('\t');
  });
}

}  // namespace IntrospectTools
