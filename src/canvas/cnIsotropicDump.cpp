// The developer dump of a canvas: every property, array element, dictionary
// entry and layer shape as tab-separated lines. Locale-free throughout: an
// index is written with at least three digits and a "," between thousands,
// whatever the user's number settings.
#include <QStringList>

#include "canvas/cnIsotropic.h"
#include "util/CatchAll.h"
#include "util/ColorTools.h"
#include "geometry/IntrospectTools.h"
#include "util/RuntimeException.h"

using IntrospectTools::DoubleText;
using IntrospectTools::Object2D_ColumnNames;
using IntrospectTools::Object2D_DebugProperties;

namespace {

// Takes the absolute value, pads it to three digits and puts the sign back last, so padding and
// grouping never meet a minus: 7 gives "007", -5 gives "-005", 1234 gives "1,234".
QString indexForm(qint64 i) {
  QString digits = QString::number(i < 0 ? -i : i).rightJustified(3, QLatin1Char('0'));
  // Works from the right, so an inserted comma never shifts the positions still to come. 1234567
  // takes commas at 4 and then 1, giving "1,234,567". Stopping at pos > 0 keeps "123" from gaining
  // a leading comma.
  for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3) digits.insert(pos, QLatin1Char(','));
  return i < 0 ? QStringLiteral("-") + digits : digits;
}

// Turns a pointer that must be set into a reference, or throws with the member's name in the
// message. The reference does not keep the group alive; the caller's pointer has to.
const Group2D& need(const Group2DPtr& g, const char* name) {
  if (!g) throw NilObjectException(QStringLiteral("%1 is Nil").arg(QLatin1String(name)));
  return *g;
}

// Hands back the same pointer once its kind is confirmed. The curve listings print one CurveShape
// column line above many rows, so a shape of another kind would not belong under those headings. A
// null item throws the same message.
Object2DPtr asCurve(const Object2DPtr& item) {
  if (!item || item->kind() != Object2D::Kind::Curve)
    throw InvalidArgumentException(QStringLiteral("a curve group holds a shape that is not a curve"));
  return item;
}

}  // namespace

// Gathers the whole dump in t, a local of the lambda given to CatchAll::run. A throw from any
// section therefore discards the text gathered so far, and no partial dump is returned from the
// lambda.
QString cnIsotropic::DebugAll() {
  const Where where{QStringLiteral("cnIsotropic.DebugAll"),
                    {QStringLiteral("CUSTOM CONTROL NAME: cnIsotropic"), QStringLiteral("METHOD NAME: DebugAll")}};
  return CatchAll::run(where, QString(), [&] {
    QString t;
    const QString nl = QStringLiteral("\n");
    t += "Name\tTop\tLeft\tHeight\tWidth\n";
    t += objectName() + '\t' + QString::number(y()) + '\t' + QString::number(x()) + '\t' + QString::number(height()) +
         '\t' + QString::number(width()) + nl + nl;

    // The cast comes before the subtraction because count is unsigned: an empty array then reports
    // lastIndex -1 instead of wrapping to a huge number.
    auto arrayHead = [&](const char* heading, size_t count) {
      t += QLatin1String(heading) + QStringLiteral("\tlastIndex: ") + QString::number(qint64(count) - 1) + nl;
    };
    // Writes each element as an index line followed by its text on a new line, with a blank line
    // closing the section. The text callback may throw, which ends the dump.
    auto arrayForm = [&](const char* heading, size_t count, const std::function<QString(size_t)>& text) {
      arrayHead(heading, count);
      for (size_t i = 0; i < count; ++i) t += QStringLiteral("INDEX\t") + indexForm(qint64(i)) + nl + text(i) + nl;
      t += nl;
    };
    auto valueForm = [&](const char* heading, const QString& value, bool last = false) {
      t += QLatin1String(heading) + '\t' + value + nl;
      if (!last) t += nl;
    };
    // A null layer throws, while a layer without items is a normal state and prints "Empty".
    // Shapes are passed with true here because no column line is written ahead of them.
    auto layerForm = [&](const char* heading, const Group2DPtr& layer) {
      const Group2D& g = need(layer, heading);
      if (g.isEmpty()) t += QLatin1String(heading) + QStringLiteral("\tEmpty\n");
      else {
        t += QLatin1String(heading) + QStringLiteral("\tCount = ") + QString::number(g.Count()) + nl;
        for (const auto& item : g.items()) t += Object2D_DebugProperties(item, true) + nl;
      }
      t += nl;
    };
    // Handles layers nested two deep: the layer holds groups, and each group holds the curves of
    // one item. The column line is written once per group, so the shapes are passed with false.
    auto curveLayerForm = [&](const char* heading, const Group2DPtr& layer) {
      const Group2D& g = need(layer, heading);
      if (g.isEmpty()) t += QLatin1String(heading) + QStringLiteral("\tEmpty\n");
      else {
        t += QLatin1String(heading) + QStringLiteral("\tCount\t") + QString::number(g.Count()) + nl;
        for (int i = 0; i < g.Count(); ++i) {
          // The cast yields null both for a null item and for an item of another type, so the
          // single check below covers both.
          auto group = std::dynamic_pointer_cast<Group2D>(g.Item(i));
          if (!group) throw InvalidArgumentException(QStringLiteral("%1 holds an item that is not a group").arg(heading));
          t += QStringLiteral("Item\t") + QString::number(i) + QStringLiteral("\t# Curve Lines\t") +
               QString::number(group->Count()) + nl;
          t += Object2D_ColumnNames(QStringLiteral("CurveShape")) + nl;
          for (const auto& s : group->items()) t += Object2D_DebugProperties(asCurve(s), false) + nl;
        }
      }
      t += nl;
    };

    arrayForm("aBS()", aBS.size(), [&](size_t i) {
      if (!aBS[i]) throw NilObjectException(QStringLiteral("aBS(%1) is Nil").arg(i));
      return aBS[i]->DebugProperties();
    });

    // Each dot's text is split into a heading line and a value line. The heading is taken from the
    // first dot only, so the table relies on every dot giving the same columns in the same order;
    // any line after the second is dropped.
    arrayHead("aDM()", aDM.size());
    for (size_t i = 0; i < aDM.size(); ++i) {
      if (!aDM[i]) throw NilObjectException(QStringLiteral("aDM(%1) is Nil").arg(i));
      const QStringList lines = aDM[i]->DebugProperties().split('\n');
      // Guards lines[1] below: a text without a newline splits into one piece.
      if (lines.size() < 2) throw InvalidFormatException(QStringLiteral("a dot text without its values"));
      if (i == 0) t += QStringLiteral("INDEX\t") + lines[0] + nl;
      t += indexForm(qint64(i)) + '\t' + lines[1] + nl;
    }
    t += nl;

    arrayForm("ao2D_Stack()", ao2D_Stack.size(), [&](size_t i) { return Object2D_DebugProperties(ao2D_Stack[i], true); });
    arrayForm("aOneLines()", aOneLines.size(), [&](size_t i) {
      if (!aOneLines[i]) throw NilObjectException(QStringLiteral("aOneLines(%1) is Nil").arg(i));
      return aOneLines[i]->DebugProperties();
    });

    arrayHead("apPoints()", apPoints.size());
    if (!apPoints.empty()) {
      t += "INDEX\tX\tY\n";
      for (size_t i = 0; i < apPoints.size(); ++i)
        t += indexForm(qint64(i)) + '\t' + DoubleText(apPoints[i].x) + '\t' + DoubleText(apPoints[i].y) + nl;
    }
    t += nl;

    // Always prints two rows, whatever the array sizes. A missing element shows as 0.0 through
    // DoubleText, so it can't be told from a stored zero, and elements from index 2 on are not
    // shown.
    t += "INDEX\tarX\tarY\tNot Clear Ever Used\n";
    for (size_t i = 0; i < 2; ++i)
      t += QString::number(i) + '\t' + DoubleText(i < arX.size() ? arX[i] : 0.0) + '\t' +
           DoubleText(i < arY.size() ? arY[i] : 0.0) + nl;
    t += nl;

    valueForm("backgroundColor", ColorTools::GetNameRGB_DescString(backgroundColor, 2));

    // Unlike the dictionaries and layers, D2A may be null: that is reported as "Nil" and the dump
    // goes on.
    if (!D2A) t += "D2A\tNil\n";
    else t += QStringLiteral("D2A\n") + D2A->DebugDataString() + nl;
    t += nl;

    if (!dGO2D_CurveShape) throw NilObjectException(QStringLiteral("dGO2D_CurveShape is Nil"));
    if (dGO2D_CurveShape->Count() == 0) t += "dGO2D_CurveShape\tEmpty\n";
    else {
      t += QStringLiteral("dGO2D_CurveShape\tCount = ") + QString::number(dGO2D_CurveShape->Count()) + nl;
      // Counts entries from 1, since it is incremented before printing, whereas array indexes in
      // this dump start at 0.
      int number = 0;
      for (const auto& [key, group] : dGO2D_CurveShape->entries()) {
        t += QStringLiteral("Dictionary Key: ") + key + QStringLiteral("\tKeyNumber: ") + QString::number(++number) + nl;
        t += Object2D_ColumnNames(QStringLiteral("CurveShape")) + nl;
        if (!group) throw NilObjectException(QStringLiteral("the curve under %1 is Nil").arg(key));
        for (const auto& s : group->items()) t += Object2D_DebugProperties(asCurve(s), false) + nl;
      }
    }
    t += nl;

    if (!dObject2D) throw NilObjectException(QStringLiteral("dObject2D is Nil"));
    if (dObject2D->Count() == 0) t += "dObject2D\tEmpty\n";
    else {
      t += QStringLiteral("dObject2D\tCount = ") + QString::number(dObject2D->Count()) + nl;
      int number = 0;
      for (const auto& [key, shape] : dObject2D->entries()) {
        t += QStringLiteral("Dictionary Key: ") + key + QStringLiteral("\tKeyNum: ") + QString::number(++number) + nl;
        t += Object2D_DebugProperties(shape, true) + nl;
      }
    }
    t += nl;

    layerForm("g2D_BezSeg", g2D_BezSeg);
    curveLayerForm("g2D_CurveLines1", g2D_CurveLines1);
    curveLayerForm("g2D_CurveLines2", g2D_CurveLines2);
    curveLayerForm("g2D_CurveLines3", g2D_CurveLines3);
    curveLayerForm("g2D_CurveLinesGeneral", g2D_CurveLinesGeneral);
    layerForm("g2D_DotM", g2D_DotM);
    layerForm("g2D_Draw", g2D_Draw);
    layerForm("g2D_FadeG2D_Lines", g2D_FadeG2D_Lines);
    layerForm("g2D_FadeShapes", g2D_FadeShapes);
    layerForm("g2D_Ovals", g2D_Ovals);
    layerForm("g2D_Polylines", g2D_Polylines);
    layerForm("g2D_Rectangles", g2D_Rectangles);
    layerForm("g2D_StraightLines", g2D_StraightLines);

    // The path object must exist, but it may be empty; the current point is then left out and only
    // the IsEmpty line appears.
    if (!gpBezier) throw NilObjectException(QStringLiteral("gpBezier is Nil"));
    t += QStringLiteral("gpBezier\tIsEmpty\t") + (gpBezier->isEmpty() ? "True" : "False") + nl;
    if (!gpBezier->isEmpty())
      t += QStringLiteral("\tCurrentPointX\t") + DoubleText(gpBezier->currentPosition().x()) +
           QStringLiteral("\tCurrentPointY\t") + DoubleText(gpBezier->currentPosition().y()) + nl;
    t += nl;

    valueForm("indexDotM_Hit", QString::number(indexDotM_Hit));

    // This group holds curves directly, not groups of curves, so curveLayerForm would throw on its
    // first item. That is why the listing is written out here.
    const Group2D& luc = need(lineUnderConstruction, "lineUnderConstruction");
    if (luc.isEmpty()) t += "lineUnderConstruction\tEmpty\n";
    else {
      t += QStringLiteral("lineUnderConstruction\tCount = ") + QString::number(luc.Count()) + nl;
      t += Object2D_ColumnNames(QStringLiteral("CurveShape")) + nl;
      for (const auto& s : luc.items()) t += Object2D_DebugProperties(asCurve(s), false) + nl;
    }
    t += nl;

    // A missing picture is an accepted state, printed as "Not Exist" without dimensions.
    if (!myPict) t += "myPict\tNot Exist\n";
    else
      t += QStringLiteral("myPict\tExists\tHeight\t") + QString::number(myPict->height()) + QStringLiteral("\tWidth\t") +
           QString::number(myPict->width()) + nl;
    t += nl;

    valueForm("pixelToX", DoubleText(pixelToX));
    valueForm("pixelToY", DoubleText(pixelToY));
    valueForm("xMax", QString::number(xMax));
    valueForm("xMin", QString::number(xMin));
    valueForm("xMouseUp", QString::number(xMouseUp));
    valueForm("xToPixel", DoubleText(xToPixel));
    valueForm("xZeroPix", QString::number(xZeroPix));
    valueForm("yMax", QString::number(yMax));
    valueForm("yMin", QString::number(yMin));
    valueForm("yMouseUp", QString::number(yMouseUp));
    valueForm("yToPixel", DoubleText(yToPixel));
    valueForm("yZeroPix", QString::number(yZeroPix), true);
    // Trims only the two ends of the text, removing the final newline; the tabs and blank lines
    // between sections stay.
    return t.trimmed();
  });
}
