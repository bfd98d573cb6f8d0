// Stand-ins for record types the geometry library does not hold yet; each
// is compiled only while its real header is absent.
#include "canvas/CanvasRecords.h"

#include <QStringList>

#include "util/CatchAll.h"
#include "util/ColorTools.h"
#include "util/IntrospectTools.h"
#include "util/RuntimeException.h"

using IntrospectTools::DoubleText;

#ifdef QUENDREL_CANVAS_OWN_DOU2ARRAY
namespace {
// Valid rows run from 0 to LastIndex. With three rows, -1 and 3 both throw, and in an empty table
// LastIndex is -1, so every row throws. The test comes before the callers' cast to size_t, which
// would turn a negative row into a huge index.
void checkRow(const Dou2Array& a, long long i) {
  if (i < 0 || i > a.LastIndex()) throw OutOfBoundsException(QStringLiteral("Dou2Array row %1").arg(i));
}
}  // namespace
// The range check sits inside the guarded step, so a bad row is raised within CatchAll::run, which
// is given 0.0 as the fallback value.
double Dou2Array::Get1(long long i) const {
  return CatchAll::run(Where::classMethod("Dou2Array", "Get1"), 0.0, [&] {
    checkRow(*this, i);
    return ar1[size_t(i)];
  });
}
double Dou2Array::Get2(long long i) const {
  return CatchAll::run(Where::classMethod("Dou2Array", "Get2"), 0.0, [&] {
    checkRow(*this, i);
    return ar2[size_t(i)];
  });
}
// The check precedes the write, so a bad row changes nothing. Writing past the end does not grow
// the table; ResizeTo does that.
void Dou2Array::Set1(long long i, double v) {
  CatchAll::run(Where::classMethod("Dou2Array", "Set1"), [&] {
    checkRow(*this, i);
    ar1[size_t(i)] = v;
  });
}
void Dou2Array::Set2(long long i, double v) {
  CatchAll::run(Where::classMethod("Dou2Array", "Set2"), [&] {
    checkRow(*this, i);
    ar2[size_t(i)] = v;
  });
}
// Takes the last index, not a count: 4 gives five rows, and -1 or less empties the table. Rows
// that remain keep their values and new ones are zero. Both columns are resized together because
// LastIndex looks at ar1 alone.
void Dou2Array::ResizeTo(long long last) {
  const size_t n = last < 0 ? 0 : size_t(last + 1);
  ar1.resize(n, 0.0);
  ar2.resize(n, 0.0);
}
QString Dou2Array::DebugDataString() const {
  if (LastIndex() < 0) return QStringLiteral("Dou2Array LastIndex = -1");
  QString out = QStringLiteral("INDEX\tDou1\tDou2\n");
  // Row numbers are padded with zeros to three digits, so row 7 prints as 007.
  for (long long i = 0; i <= LastIndex(); ++i)
    out += QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')) + '\t' + DoubleText(Get1(i)) + '\t' +
           DoubleText(Get2(i)) + '\n';
  return out.trimmed();
}
#endif

#ifdef QUENDREL_CANVAS_OWN_BEZSEG
QString BezSeg::DebugProperties() const {
  auto line = [](const char* name, const Point& p) {
    return QString::fromLatin1(name) + ":XY\t" + DoubleText(p.x) + '\t' + DoubleText(p.y);
  };
  return QStringList{line("cp1", cp1),           line("cp1Pix", cp1Pix), line("cp2", cp2),
                     line("cp2Pix", cp2Pix),     line("node1", node1),   line("node1Pix", node1Pix),
                     line("node2", node2),       line("node2Pix", node2Pix)}
      .join('\n')
      .trimmed();
}
#endif

#ifdef QUENDREL_CANVAS_OWN_DOTMOBILE
// Each call makes a new shape, so changing the result does not alter the dot. The position comes
// from the pixel fields, not the real ones, and a radius of 4 gives an oval 8 wide and 8 high.
std::shared_ptr<OvalShape> DotMobile::GetShape() const {
  auto o = std::make_shared<OvalShape>();
  o->X = double(xPix);
  o->Y = double(yPix);
  o->Width = o->Height = 2.0 * double(radius);
  o->BorderOpacity = double(borderOpa);
  o->BorderColor = borderCol;
  o->BorderWidth = double(borderWid);
  o->FillOpacity = double(fillOpa);
  o->FillColor = fillCol;
  return o;
}
QString DotMobile::rsXY_PixReal() const {
  return QStringLiteral("PixXY\tRealXY\t") + QString::number(xPix) + '\t' + QString::number(yPix) + '\t' +
         DoubleText(xReal) + '\t' + DoubleText(yReal);
}
QString DotMobile::DebugProperties() const {
  const QString names =
      "borderCol:Color\tborderOpa:Integer\tborderWid:Integer\tfillCol:Color\tfillOpa:Integer\tradius:Integer\t"
      "xPix:Integer\txReal:Double\tyPix:Integer\tyReal:Double";
  // The values must stay in the order of the names above, since only their position ties them to a
  // column.
  const QStringList values{ColorTools::GetNameRGB_DescString(borderCol, 2), QString::number(borderOpa),
                           QString::number(borderWid), ColorTools::GetNameRGB_DescString(fillCol, 2),
                           QString::number(fillOpa), QString::number(radius), QString::number(xPix),
                           DoubleText(xReal), QString::number(yPix), DoubleText(yReal)};
  return (names + '\n' + values.join('\t')).trimmed();
}
#endif

#ifdef QUENDREL_CANVAS_OWN_ONELINE
// The curve group appears only by name and type; its shapes are not listed.
QString OneLine::DebugProperties() const {
  return QStringLiteral("colo:Color\t") + ColorTools::ColorText(colo) + "\ng2D_CrvShp:Group2D\n\nopac:Integer\t" +
         QString::number(opac) + "\nwth:Integer\t" + QString::number(wth);
}
#endif
