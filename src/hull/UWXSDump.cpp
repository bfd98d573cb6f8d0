// The developer table of the solved sections.
#include <QDir>
#include <QStringList>
#include <cmath>

#include "hull/HullFiles.h"
#include "hull/UWXS.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/SysLog.h"

namespace {

constexpr double kToDegrees = 57.29577951;

// The mask "-#.00": no integer digit when the integer part is zero, a minus
// sign only for a value that does not show as zero.
QString masked(double v, int decimals) {
  // Rounding comes before the tests below, so they judge the text that will show: -0.004 at two
  // decimals gives "0.00", then ".00" without a sign, while -0.5 gives "-.50".
  QString s = QString::number(std::fabs(v), 'f', decimals);
  if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
  // For a number, the decimal point is the one character that is no digit, so size - 1 zeros means
  // the text shows zero; "10.00" has three zeros in five characters and keeps its sign.
  const bool zero = s.count(QLatin1Char('0')) == s.size() - 1;
  return (v < 0 && !zero ? QStringLiteral("-") : QString()) + s;
}

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

namespace UWAreaText {

QString PropertyColumnName() {
  // Nineteen names whose order is binding: Disk_auUWA_Properties writes the Index cell and
  // PropertyLine the other eighteen, so a column added here needs its cell at the same place
  // there.
  return QStringList{"Index",          "positionMM",         "bottomType",  "arshArcAngle",          "arshStartAngle",
                     "exitAng",        "exitAngDeg",         "exitWaterSeamAng°", "radius",            "localAngBottomRad(deg)",
                     "localAngSideRad(deg)", "hasLegKeel",   "hasLegWater", "pJK_X",                 "pJK_Y",
                     "pJW_X",          "pJW_Y",              "pCircleCtrX", "pCircleCtrY"}
             .join(QLatin1Char('\t')) +
         QLatin1Char('\n');
}

QString PropertyLine(const UWArea& r) {
  auto point = [](const Point& p, const char* wordX, const char* wordY) {
    // Only x is tested for the absent marker. Both branches give two cells, which keeps the later
    // columns under their headings.
    if (p.x == kAbsentCoordinate) return QStringList{QLatin1String(wordX), QLatin1String(wordY)};
    return QStringList{masked(p.x, 2), masked(p.y, 2)};
  };
  // exitAng appears twice, in radians and in degrees: 1.5708 shows as 1.571 and then 90.00. The
  // two arsh angles are written in radians only.
  QStringList c{QString::number(r.positionMM),
                QString::number(r.bottomType),
                masked(r.arshArcAngle, 2),
                masked(r.arshStartAngle, 2),
                masked(r.exitAng, 3),
                masked(r.exitAng * kToDegrees, 2),
                masked(r.exitWaterSeam * kToDegrees, 2),
                masked(r.radius, 2),
                masked(r.localAngBottomRad * kToDegrees, 2),
                masked(r.localAngSideRad * kToDegrees, 2),
                boolText(r.hasLegKeel),
                boolText(r.hasLegWater)};
  c << point(r.pJK, "NoKeLeg", "NoKeLeg") << point(r.pJW, "NoWaLeg", "NoWaleg") << point(r.pCircleCtr, "NoArc", "NoArc");
  return c.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace UWAreaText

namespace UWXS {

std::optional<QString> Disk_auUWA_Properties(bool onlySolved) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("UWXS"), QStringLiteral("Disk_auUWA_Properties")),
                       std::optional<QString>{}, [&]() -> std::optional<QString> {
                         if (acUWA.empty()) {
                           SysLog::write(QStringLiteral("Disk_auUWA_Properties called with the auUWA having no elements"));
                           return std::nullopt;
                         }
                         QString rows;
                         // The number written is the index in acUWA, not a running count, so
                         // entries skipped as unsolved (positionMM of -1) show as gaps.
                         for (size_t i = 0; i < acUWA.size(); ++i)
                           if (!onlySolved || acUWA[i].positionMM != -1)
                             rows += QString::number(qulonglong(i)) + QLatin1Char('\t') + UWAreaText::PropertyLine(acUWA[i]);
                         // Trimming drops the last row's line break; a row begins with its index,
                         // so nothing is lost in front. With no row left, the heading stands
                         // alone.
                         const QString content = UWAreaText::PropertyColumnName() + rows.trimmed();
                         const QString name = Clock::now().toString(QStringLiteral("yyMMdd_HHmmss_zzz")) + QStringLiteral("UWA_Properties");
                         return HullFiles::writeNewFile(QDir(HullFiles::desktop()).filePath(QStringLiteral("PelmDebug")), name, content);
                       });
}

}  // namespace UWXS
