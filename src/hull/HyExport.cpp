// Text exports of the hull's measurements to the Desktop.
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

#include "hull/HullFiles.h"
#include "hull/HullKeys.h"
#include "hull/Hy.h"
#include "util/CatchAll.h"
#include "util/Clock.h"
#include "util/RuntimeException.h"

namespace HullFiles {

// Writes text whole into dir under base + ".txt", or under base + " (n).txt"
// when that name is taken: never over an existing file. The text goes to a
// temporary file first and is renamed into place only when complete.
QString writeNewFile(const QString& dirPath, const QString& base, const QString& text) {
  QDir dir(dirPath);
  if (!dir.exists() && !QDir().mkpath(dirPath))
    throw IOException(QStringLiteral("The folder \"%1\" could not be created.").arg(QDir::toNativeSeparators(dirPath)));
  // Created in the destination folder itself, so the later rename stays within one file system.
  // Until auto-removal is switched off, every throw below also deletes this file.
  QTemporaryFile tmp(dir.filePath(QStringLiteral(".quendrel-export-XXXXXX")));
  if (!tmp.open())
    throw IOException(QStringLiteral("No file can be written in \"%1\": %2").arg(QDir::toNativeSeparators(dirPath), tmp.errorString()));
  const QByteArray bytes = text.toUtf8();
  // A short write or a failed flush stops here, before a final name has been tried.
  if (tmp.write(bytes) != bytes.size() || !tmp.flush())
    throw IOException(QStringLiteral("The export could not be written: %1").arg(tmp.errorString()));
  // The first try is the plain name, then " (2)" up to " (999)". A rename that fails is treated
  // like a taken name and the next number is tried.
  for (int n = 1; n <= 999; ++n) {
    const QString name = n == 1 ? base + QStringLiteral(".txt") : base + QStringLiteral(" (%1).txt").arg(n);
    const QString path = dir.filePath(name);
    if (QFile::exists(path)) continue;
    if (tmp.rename(path)) {
      // Without this the destructor of tmp would delete the finished export.
      tmp.setAutoRemove(false);
      return path;
    }
  }
  throw IOException(QStringLiteral("No free file name was found for \"%1\".").arg(base));
}

QString desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

}  // namespace HullFiles

namespace Hy {

using HullFiles::desktop;
using HullFiles::writeNewFile;

namespace {

Where at(const char* method) { return Where::moduleMethod(QStringLiteral("Hy"), QString::fromLatin1(method)); }

// One decimal, a minus sign only for a value that shows as non-zero.
QString oneDecimal(double v) {
  // A value of -0.04 formats as "-0.0" and is shown as "0.0"; -0.06 keeps its sign as "-0.1".
  QString s = QString::number(v, 'f', 1);
  if (s == QLatin1String("-0.0")) s = QStringLiteral("0.0");
  return s;
}

// The design name as a file-name part: no separators, no control or
// reserved characters, no "..", no leading dot, at most 100 characters.
QString safeNamePart(const QString& name) {
  // For example "../Sea:Hawk" loses the slash and colon, the two dots shrink to one, and the
  // leading dot goes, leaving "SeaHawk". The shrinking repeats because three dots first become
  // two.
  QString out;
  for (const QChar c : name) {
    if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) continue;
    out += c;
  }
  while (out.contains(QLatin1String(".."))) out.replace(QLatin1String(".."), QLatin1String("."));
  while (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char(' '))) out.remove(0, 1);
  out = out.trimmed().left(100);
  // A name made up only of dropped characters would leave the file name without its design part.
  return out.isEmpty() ? QStringLiteral("Design") : out;
}


}  // namespace

// Builds the whole table in memory and writes it last, so a missing key or an unfilled array
// leaves no partial file.
std::optional<QString> DiskWidthHeightData(const DesignDict& design, std::int64_t interval) {
  return CatchAll::run(at("DiskWidthHeightData"), std::optional<QString>{}, [&]() -> std::optional<QString> {
    const std::int64_t length = HullKeys::whole(design, "Length");
    const double seamWidth = HullKeys::real(design, "MaxSeamWth");
    const QString name = HullKeys::text(design, "Name");
    if (interval < 1) throw InvalidArgumentException(QStringLiteral("The measurement interval must be 1 cm or more."));
    // Centimetres to stations: an interval of 5 takes every 50th element.
    const std::int64_t step = interval * 10;
    // Station "Length" itself is read, so a length of 4000 needs 4001 elements. The row loop
    // indexes without checks and relies on this test.
    for (auto [a, n] : {std::pair{&htDP, "htDP"}, {&htHP, "htHP"}, {&smS, "smS"}, {&smB, "smB"}, {&waL, "waL"}})
      if (std::int64_t(a->size()) <= length)
        throw OutOfBoundsException(QStringLiteral("Hy.%1 is not filled for this design's length.").arg(QLatin1String(n)));
    // One clock reading serves both the heading and the file name, so the two agree.
    const QDateTime now = Clock::now();
    constexpr double kInch = 0.3937008;
    QStringList lines;
    lines << now.toString(QStringLiteral("MM/dd/yyyy HH:mm")) + QStringLiteral("\t\tCoordinates\tTip of Bow: \t0\tWaterline: \t0");
    // The length is cut to whole centimetres before formatting: 4567 mm shows as 456.0 cm. The
    // seam width keeps its tenth.
    lines << name + QStringLiteral("\t\tLength\t") + oneDecimal(std::trunc(double(length) * 0.1)) + QStringLiteral(" cm\t\tWidth\t") +
                 oneDecimal(seamWidth * 0.1) + QStringLiteral(" cm");
    lines << QString();
    // Each title is followed by two tabs because it spans a cm and an in column, named in the next
    // line.
    lines << QStringLiteral("Position\t\tHeight\t\tDepth\t\tSeam Height\t\tSeam Width\t\tWater Width");
    lines << QStringLiteral("cm\tin\tcm\tin\tcm\tin\tcm\tin\tcm\tin\tcm\tin\t");
    // The last row falls on "Length" only when the step divides it: 4567 mm at 5 cm ends with the
    // row for 4550.
    for (std::int64_t i = 0; i <= length; i += step) {
      const auto k = size_t(i);
      const auto cm = std::int64_t(std::trunc(double(i) * 0.1));
      // Hundredths of a millimetre become centimetres, and the two half-widths are doubled to full
      // widths: smB 30000 is 300 mm on one side and 60.0 cm across. The order must match the
      // titles above.
      const double cells[] = {double(htDP[k]) * 0.1 / 100.0, double(htHP[k]) * 0.1 / 100.0, double(smS[k]) * 0.1 / 100.0,
                              double(smB[k]) * 0.1 * 2.0 / 100.0, double(waL[k]) * 0.1 * 2.0 / 100.0};
      QStringList row{QString::number(cm), oneDecimal(double(cm) * kInch)};
      // Inches are taken from the unrounded centimetres, so rounding is not applied twice.
      for (double c : cells) row << oneDecimal(c) << oneDecimal(c * kInch);
      lines << row.join(QLatin1Char('\t'));
    }
    const QString text = lines.join(QLatin1Char('\n')).trimmed();
    // The stamp stops at the minute; a second export of the same design within that minute gets a
    // numbered name.
    return writeNewFile(desktop(), now.toString(QStringLiteral("yyMMdd_HHmm")) + safeNamePart(name), text);
  });
}

std::optional<QString> DebugFileUWA(const DesignDict& design, std::int64_t interval, const QString& note) {
  return CatchAll::run(at("DebugFileUWA"), std::optional<QString>{}, [&]() -> std::optional<QString> {
    // The step is held to 5 .. 1000 stations, so a zero or negative interval cannot stall the
    // first listing.
    const std::int64_t step = std::min<std::int64_t>(std::max<std::int64_t>(interval, 5), 1000);
    const std::int64_t enter = HullKeys::whole(design, "Enter"), leave = HullKeys::whole(design, "Leave"),
                       draft = HullKeys::whole(design, "Draft");
    const QString stamp = QStringLiteral("yyMMdd_HHmmss_zzz");
    QString t;
    t += Clock::now().toString(stamp) + '\n';
    t += QStringLiteral("Hy (uwA) Array\n");
    t += note + '\n';
    t += QStringLiteral("Enter\t%1\tLeave\t%2\tDraft\t%3\n").arg(enter).arg(leave).arg(draft);
    t += QStringLiteral("maxUnderwaterCross_Area\t%1\n").arg(maxUnderwaterCrossX_Area);
    t += QStringLiteral("Underwater Area\n");
    // Signed, so an empty uwA gives -1: both listings stay empty and the file still carries its
    // headings.
    const auto last = std::int64_t(uwA.size()) - 1;
    for (std::int64_t i = 0; i <= last; i += step) t += QStringLiteral("uwA(%1): \t%2\n").arg(i).arg(uwA[size_t(i)]);
    t += QStringLiteral("\nUnderwater Area By MM\n");
    // This second listing ignores the step and gives every station.
    for (std::int64_t i = 0; i <= last; ++i) t += QStringLiteral("uwA(%1): \t%2\n").arg(i).arg(uwA[size_t(i)]);
    // The folder is created by writeNewFile when absent. The clock is read again here, so the name
    // can differ by some milliseconds from the stamp inside the file.
    return writeNewFile(QDir(desktop()).filePath(QStringLiteral("PelmDebug")),
                        Clock::now().toString(stamp) + QStringLiteral("Hy_UW_Area"), t);
  });
}

void DiskPropertiesExcelFormat(const QString&) {}

}  // namespace Hy
