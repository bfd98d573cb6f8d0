#pragma once
// Developer text forms of retained 2-D shapes: one tab-separated row of a
// shape's properties, optionally under its heading line.
#include <QString>

#include "geometry/Object2D.h"

namespace IntrospectTools {

// The default text of a double in developer output: the shortest text that
// reads back as the same double, without a locale ("0", "20.3", "-1e+20").
QString DoubleText(double v);

// The heading line of a kind: the kind ("Minimal" for any kind but
// "ArcShape", "CurveShape", "OvalShape", "RectShape", "RoundRectShape"), the
// nine common headings and the kind's own.
QString Object2D_ColumnNames(const QString& kind);

// The shape's row (its first cell empty), under its heading line when header
// is true. A shape of another kind gets the ten common cells and a log line;
// a null shape is reported and gives "".
QString Object2D_DebugProperties(const Object2DPtr& shape, bool header);

}  // namespace IntrospectTools
