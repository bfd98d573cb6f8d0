/*
 * Lists a Bezier segment's eight points as tab-separated text for debugging, with an empty string
 * as the fallback result.
 */
#include "geometry/curves/BezSeg.h"

#include <QStringList>

#include "geometry/curves/CurveText.h"
#include "util/CatchAll.h"

QString BezSeg::DebugProperties() const {
  return CatchAll::run(Where::classMethod(QStringLiteral("BezSeg"), QStringLiteral("DebugProperties")), QString(),
                       [&] {
                         // The order of this table is the order of the lines in the text. It holds
                         // pointers to the members, so the values are read from the record when
                         // each line is built.
                         const std::pair<const char*, const Point*> rows[] = {
                             {"cp1:XY", &cp1},     {"cp1Pix:XY", &cp1Pix},     {"cp2:XY", &cp2},
                             {"cp2Pix:XY", &cp2Pix}, {"node1:XY", &node1},     {"node1Pix:XY", &node1Pix},
                             {"node2:XY", &node2}, {"node2Pix:XY", &node2Pix},
                         };
                         QStringList lines;
                         for (const auto& [label, p] : rows)
                           lines << QString::fromLatin1(label) + QLatin1Char('\t') + CurveText::dbl(p->x) +
                                        QLatin1Char('\t') + CurveText::dbl(p->y);
                         return lines.join(QLatin1Char('\n')).trimmed();
                       });
}
