/*
 * Keeps a drawn line's colour, opacity and width together with the group of shapes that forms it,
 * and restyles the group when one of them changes. Each setter returns at once if the value equals
 * the stored one; otherwise it stores the value and then writes it to the shapes. Colour is
 * written to every member, while opacity and width are set once on the group. The setters and the
 * listing need a group to be present and throw inside their guarded body when there is none.
 */
#include "geometry/curves/OneLine.h"

#include <QStringList>

#include "geometry/curves/CurveText.h"
#include "util/CatchAll.h"
#include "util/RuntimeException.h"

namespace {
Where at(const char* method) { return Where::classMethod(QStringLiteral("OneLine"), QString::fromLatin1(method)); }

// Turns a null group pointer into an exception with a clear message, so callers can use the
// reference without a test of their own. The reference is valid only while the group is kept
// alive.
Group2D& groupOf(const Group2DPtr& g) {
  if (!g) throw NilObjectException(QStringLiteral("The line has no group of shapes."));
  return *g;
}
}  // namespace

OneLine::OneLine(std::int64_t opacity, Color colour, std::int64_t width) {
  CatchAll::run(at("Constructor"), [&] {
    colo = colour;
    opac = opacity;
    wth = width;
    // The group starts empty, and the style values above are recorded without being written to it.
    g2D_CrvShp = std::make_shared<Group2D>();
  });
}

void OneLine::ChangeColor(Color colour) {
  CatchAll::run(at("ChangeColor"), [&] {
    // The comparison is with the stored colour, not with the members, so repeating the current
    // colour leaves a member that was recoloured elsewhere as it is.
    if (colour == colo) return;
    colo = colour;  // stored before the group is touched, as a failure below leaves it
    Group2D& g = groupOf(g2D_CrvShp);
    for (int i = 0; i < g.Count(); ++i) {
      const Object2DPtr item = g.Item(i);
      // Members before a missing one have already been recoloured when this throws, and those
      // after it keep their old colour.
      if (!item) throw NilObjectException(QStringLiteral("A member of the line is missing."));
      item->BorderColor = colour;
    }
  });
}

void OneLine::ChangeOpacity(std::int64_t opacity) {
  CatchAll::run(at("ChangeOpacity"), [&] {
    if (opacity == opac) return;
    opac = opacity;
    // Set on the group itself, so unlike a colour change this needs no walk through the members.
    groupOf(g2D_CrvShp).BorderOpacity = double(opacity);
  });
}

void OneLine::ChangeWidth(std::int64_t width) {
  CatchAll::run(at("ChangeWidth"), [&] {
    if (width == wth) return;
    wth = width;
    groupOf(g2D_CrvShp).BorderWidth = double(width);
  });
}

QString OneLine::DebugProperties() const {
  return CatchAll::run(at("DebugProperties"), QString(), [&] {
    const Group2D& g = groupOf(g2D_CrvShp);
    // Column names for the values row below, in the same order; a column added here needs its
    // value at the same position there. Being static, the text is built once and shared by later
    // calls.
    static const QString header = QStringList{QStringLiteral("BorderColor"),
                                              QStringLiteral("BorderOpacity"),
                                              QStringLiteral("BorderWidth"),
                                              QStringLiteral("FillColor"),
                                              QStringLiteral("FillOpacity"),
                                              QStringLiteral("Rotation"),
                                              QStringLiteral("Scale"),
                                              QStringLiteral("Segments (0 = Sensible)"),
                                              QStringLiteral("X"),
                                              QStringLiteral("X2"),
                                              QStringLiteral("Y"),
                                              QStringLiteral("Y2")}
                                      .join(QLatin1Char('\t'));
    QString table;
    for (int i = 0; i < g.Count(); ++i) {
      const Object2DPtr item = g.Item(i);
      // The cast gives null both for a missing member and for a shape of another type, so either
      // one ends the listing with the exception below.
      const auto* c = dynamic_cast<const CurveShape*>(item.get());
      if (!c)
        throw InvalidArgumentException(QStringLiteral("Member %1 of the line is not a curve shape.").arg(i));
      // Each member takes three lines: its index and class name, the column names, and its values.
      // Member 7 starts with "INDEX", a tab and "007".
      table += QStringLiteral("INDEX\t") + CurveText::index3(i) + QLatin1Char('\t') + c->className() +
               QLatin1Char('\n');
      table += header + QLatin1Char('\n');
      table += QStringList{CurveText::colorDesc(c->BorderColor), CurveText::dbl(c->BorderOpacity),
                           CurveText::dbl(c->BorderWidth),       CurveText::colorDesc(c->FillColor),
                           CurveText::dbl(c->FillOpacity),       CurveText::dbl(c->Rotation),
                           CurveText::dbl(c->Scale),             QString::number(c->Segments),
                           CurveText::dbl(c->X),                 CurveText::dbl(c->X2),
                           CurveText::dbl(c->Y),                 CurveText::dbl(c->Y2)}
                   .join(QLatin1Char('\t')) +
               QLatin1Char('\n');
    }
    QString out = QStringLiteral("colo:Color\t") + CurveText::colorText(colo) + QLatin1Char('\n');
    // Trimming removes the last row's line feed before one is added back, so no blank line
    // separates the table from the opacity line. An empty group leaves one blank line instead.
    out += QStringLiteral("g2D_CrvShp:Group2D\n") + table.trimmed() + QLatin1Char('\n');
    out += QStringLiteral("opac:Integer\t") + QString::number(opac) + QLatin1Char('\n');
    out += QStringLiteral("wth:Integer\t") + QString::number(wth) + QLatin1Char('\n');
    return out.trimmed();
  });
}
