/*
 * Builds the drawable oval and the text forms of a dot from its public fields. The oval uses only
 * the pixel centre, while both text forms also report the design-unit centre. Nothing here
 * converts between the two centres or changes the dot, so a shape already handed out does not
 * follow later edits.
 */
#include "geometry/curves/DotMobile.h"

#include <QStringList>

#include "geometry/curves/CurveText.h"
#include "util/CatchAll.h"

namespace {
Where at(const char* method) { return Where::classMethod(QStringLiteral("DotMobile"), QString::fromLatin1(method)); }
}  // namespace

std::shared_ptr<OvalShape> DotMobile::GetShape() const {
  return CatchAll::run(at("GetShape"), std::shared_ptr<OvalShape>(), [&] {
    auto oval = std::make_shared<OvalShape>();
    oval->X = double(xPix);
    oval->Y = double(yPix);
    // The shape takes full extents, so a radius of 7 gives an oval 14 wide and high.
    oval->Height = 2.0 * double(radius);
    oval->Width = 2.0 * double(radius);
    oval->BorderOpacity = double(borderOpa);
    oval->BorderColor = borderCol;
    oval->BorderWidth = double(borderWid);
    oval->FillOpacity = double(fillOpa);
    oval->FillColor = fillCol;
    return oval;
  });
}

QString DotMobile::rsXY_PixReal() const {
  return CatchAll::run(at("rsXY_PixReal"), QString(), [&] {
    // Two labels come first and then four numbers, so the row has six fields.
    return QStringList{QStringLiteral("PixXY"), QStringLiteral("RealXY"), QString::number(xPix),
                       QString::number(yPix), CurveText::dbl(xReal), CurveText::dbl(yReal)}
        .join(QLatin1Char('\t'));
  });
}

QString DotMobile::DebugProperties() const {
  return CatchAll::run(at("DebugProperties"), QString(), [&] {
    // Names and values are matched only by position. A property added to one list must go into the
    // other at the same place, or every later column shifts.
    const QStringList names{
        QStringLiteral("borderCol:Color"),   QStringLiteral("borderOpa:Integer"), QStringLiteral("borderWid:Integer"),
        QStringLiteral("fillCol:Color"),     QStringLiteral("fillOpa:Integer"),   QStringLiteral("radius:Integer"),
        QStringLiteral("xPix:Integer"),      QStringLiteral("xReal:Double"),      QStringLiteral("yPix:Integer"),
        QStringLiteral("yReal:Double")};
    const QStringList values{CurveText::colorDesc(borderCol), QString::number(borderOpa), QString::number(borderWid),
                             CurveText::colorDesc(fillCol),   QString::number(fillOpa),   QString::number(radius),
                             QString::number(xPix),           CurveText::dbl(xReal),      QString::number(yPix),
                             CurveText::dbl(yReal)};
    // Trimming drops the line feed that closes the values line.
    return (names.join(QLatin1Char('\t')) + QLatin1Char('\n') + values.join(QLatin1Char('\t')) + QLatin1Char('\n'))
        .trimmed();
  });
}
