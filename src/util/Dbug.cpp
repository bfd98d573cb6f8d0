/*
 * Keeps two growing texts in memory, the digest and the data text, and turns QVariant values into
 * the text of their lines. A value is first sorted into a Kind, then render or basic builds its
 * text, and appendBounded adds the finished line and trims the front. DataToDisk writes the data
 * text to a file and then empties it; the digest is read through debugDigest. A stopwatch shares
 * the digest: MicroRecordStart sets the start time, and each MicroRecordEndToDigest logs a lap and
 * begins the next, so the start call has to come first.
 */
#include "util/Dbug.h"

#include <execinfo.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMetaType>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "util/AppGlobals.h"
#include "util/CatchAll.h"
#include "util/Color.h"
#include "util/ColorTools.h"
#include "util/FileTools.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace Dbug {
namespace {

// Built on the first call and returned by reference, so all callers append to or clear the same
// string. The next three accessors work the same way.
QString& digest() {
  static QString text;
  return text;
}

QString& data() {
  static QString text;
  return text;
}

MicroCounter& microCounter() {
  static MicroCounter counter;
  return counter;
}

// Reading of microNow at the start of the current lap, in microseconds. It stays 0 until
// MicroRecordStart or a lap end sets it, so a lap ended before that is measured from the clock's
// own zero point.
double& microStart() {
  static double start = 0.0;
  return start;
}

// Microseconds since the computer started (the steady clock counts from boot).
double microNow() {
  // An installed counter replaces the steady clock altogether. Its readings count as microseconds,
  // because the lap code divides them by 1.0e6. Both ends of a lap must come from the same source,
  // or their difference means nothing.
  if (microCounter()) return microCounter()();
  using namespace std::chrono;
  return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

Where where(const char* method) { return Where::moduleMethod(QStringLiteral("Dbug"), method); }

const QString kEol = QStringLiteral("\n");

// Appends whole lines; past the limit the oldest lines go (down to three
// quarters of the limit, so trimming is rare).
void appendBounded(QString& text, const QString& lines, qsizetype limit) {
  text += lines;
  if (text.size() <= limit) return;
  // With a limit of 100 and a text of 110 characters, cut is 35. The search starts at 34, so a
  // line ending exactly there is accepted and 75 characters stay; if the next line end is at 40,
  // then 41 characters go and 69 stay. Removing the line end too leaves the text starting on a
  // whole line.
  const qsizetype cut = text.size() - limit * 3 / 4;
  const qsizetype eol = text.indexOf(QLatin1Char('\n'), cut - 1);
  text.remove(0, eol < 0 ? cut : eol + 1);
}

void addDigest(const QString& lines) { appendBounded(digest(), lines, kDigestLimit); }
void addData(const QString& lines) { appendBounded(data(), lines, kDataLimit); }

// The kinds a value is rendered by, with the kind codes the messages name.
enum class Kind { Nil, Integer, Double, Text, Object, Boolean, Colour, Unexpected };

// isNull asks about the variant and not about the value inside it, so an empty QString still
// counts as text. A variant that holds a null pointer is nil.
bool isNil(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Nil is tested first because a variant can have a type and still hold no value. The switch
// settles the built-in types by id; types registered at run time have no constant to switch on and
// are compared by metatype after it.
Kind kindOf(const QVariant& v) {
  if (isNil(v)) return Kind::Nil;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
      return Kind::Double;
    case QMetaType::QString:
    case QMetaType::QChar:
      return Kind::Text;
    case QMetaType::Bool:
      return Kind::Boolean;
    case QMetaType::QColor:
      return Kind::Colour;
    case QMetaType::QPointF:
    case QMetaType::QPoint:
      return Kind::Object;
    default:
      break;
  }
  // Has to come before the test for user types below, which would otherwise claim a Color as a
  // plain object and lose its description.
  if (v.metaType() == QMetaType::fromType<Color>()) return Kind::Colour;
  if (v.metaType() == QMetaType::fromType<Pair>()) return Kind::Object;
  // Comes before the string conversion test, so a user type that happens to convert to QString is
  // still treated as an object.
  if (v.typeId() >= QMetaType::User || (v.metaType().flags() & QMetaType::IsPointer)) return Kind::Object;
  // Further built-in kinds with a text form (dates, byte arrays, addresses).
  if (v.canConvert<QString>()) return Kind::Text;
  return Kind::Unexpected;
}

// The kind code a message names: the classic variant codes where they exist.
int kindCode(const QVariant& v) {
  // Works from the kind first and splits it by exact type where two codes exist: an Int gives 2
  // and a LongLong 3, a QString gives 8 and other text such as a date 38. An unexpected kind falls
  // out of the switch and is named by its raw Qt type id.
  switch (kindOf(v)) {
    case Kind::Nil:
      return 0;
    case Kind::Integer:
      return (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::ULongLong) ? 3 : 2;
    case Kind::Double:
      return v.typeId() == QMetaType::Float ? 4 : 5;
    case Kind::Text:
      return v.typeId() == QMetaType::QString ? 8 : 38;
    case Kind::Object:
      return 9;
    case Kind::Boolean:
      return 11;
    case Kind::Colour:
      return 16;
    case Kind::Unexpected:
      break;
  }
  return v.typeId();
}

QString doubleText(const QVariant& v) {
  // Widening a float to double would expose digits it never had: 0.1f would print as
  // 0.10000000149011612. A double takes the shortest form that reads back as the same value, so
  // 0.1 stays 0.1.
  if (v.typeId() == QMetaType::Float) return v.toString();
  return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
}

QString integerText(const QVariant& v) {
  // Unsigned types take their own path because a ULongLong above 9223372036854775807 does not fit
  // the signed conversion.
  const int t = v.typeId();
  if (t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::UShort || t == QMetaType::ULong)
    return QString::number(v.toULongLong());
  return QString::number(v.toLongLong());
}

// A value of a kind the log cannot render. These calls sit inside computing
// loops, so the note goes to the system log and never to a window.
void unexpected(const QString& text) { SysLog::write(text); }

// A QColor arrives from the user interface; the core reads its "#rrggbb"
// text form (alpha, when present, leads as "#aarrggbb" and is ignored).
Color colourOf(const QVariant& v) {
  if (v.metaType() == QMetaType::fromType<Color>()) return v.value<Color>();
  QString hex = v.toString();
  if (hex.startsWith(QLatin1Char('#'))) hex = hex.mid(1);
  bool ok = false;
  // The last six digits are red, green and blue whether or not alpha leads: both "FF9300" and
  // "80FF9300" give FF9300. Text that is not hexadecimal clears ok, and a default Color is
  // returned.
  const std::uint32_t rgb = hex.right(6).toUInt(&ok, 16);
  return ok ? Color(rgb) : Color();
}

QString colourText(const QVariant& v) {
  const Color c = colourOf(v);
  return ColorTools::GetNameRGB_DescString(c, ColorTools::ColorCollection::AppleSimple) +
         QStringLiteral(" \u00a7 ") + ColorTools::NameCloseK_Color(c, 0);
}

// Narrower than render: colours, objects and text other than a QString leave ok false with an
// empty result. The flag is needed because an empty QString also gives "", and that is a valid
// answer.
QString basic(const QVariant& v, bool& ok) {
  ok = true;
  switch (kindOf(v)) {
    case Kind::Nil:
      return QStringLiteral("Nil");
    case Kind::Integer:
      return integerText(v);
    case Kind::Double:
      return doubleText(v);
    case Kind::Boolean:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text:
      if (v.typeId() == QMetaType::QString) return v.toString();
      break;
    default:
      break;
  }
  ok = false;
  return {};
}

QString toStringBasic(const QVariant& v) {
  bool ok = false;
  QString text = basic(v, ok);
  if (!ok)
    unexpected(QStringLiteral("Unexpected result: Dbug.ToStringBasicTypes was of type ") +
               QString::number(kindCode(v)));
  return text;
}

// The value text of one labelled value. `opening` is the start of the
// unexpected-kind message ("Unexpected result: Dbug.DataAdd <label>").
QString render(const QVariant& v, const QString& opening) {
  // DataAdd and DigestAdd1 return before this call when their value is nil, as does DigestAdd2 for
  // its first value. The Nil case therefore serves the second value of DigestAdd2 when its label
  // is not blank.
  switch (kindOf(v)) {
    case Kind::Nil:
      return QStringLiteral("Nil");
    case Kind::Integer:
      return integerText(v);
    case Kind::Double:
      return doubleText(v);
    case Kind::Text:
      return v.toString();
    case Kind::Boolean:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Colour:
      return colourText(v);
    case Kind::Object: {
      // A QPoint is widened to QPointF so both share one form; the point (3, 4.5) gives "Point:
      // x|y", 3 and 4.5 with tabs between.
      if (v.typeId() == QMetaType::QPointF || v.typeId() == QMetaType::QPoint) {
        const QPointF p = v.toPointF();
        return QStringLiteral("Point: x|y\t") + doubleText(p.x()) + '\t' + doubleText(p.y());
      }
      // The halves go through toStringBasic and not back through render, so there is no recursion.
      // A colour, a point or another pair inside a pair gives an empty field and a note in the
      // system log.
      if (v.metaType() == QMetaType::fromType<Pair>()) {
        const Pair pair = v.value<Pair>();
        const QString left = toStringBasic(pair.first);
        return QStringLiteral("Pair: Left|Right\t") + left + '\t' + toStringBasic(pair.second);
      }
      return QStringLiteral("Some Object that Dbug.DataAdd cannot handle");
    }
    case Kind::Unexpected:
      break;
  }
  unexpected(opening + QStringLiteral(" was of type ") + QString::number(kindCode(v)));
  return {};
}

QString stamp() { return RtrnDateString::AlphaDateTime(15); }

// The number patterns of the stopwatch ("#.000000") and the debug string
// ("#.###"): no zero before the point of a value under one.
QString noLeadingZero(QString text) {
  // "0.5" becomes ".5" and "-0.25" becomes "-.25". The point is part of the test, so "0" and
  // "10.5" pass through unchanged.
  if (text.startsWith(QStringLiteral("0."))) return text.mid(1);
  if (text.startsWith(QStringLiteral("-0."))) return QLatin1Char('-') + text.mid(2);
  return text;
}

// Keeps all six decimals, unlike decimals3: 0.0123 gives ".012300".
QString seconds6(double s) { return noLeadingZero(QString::number(s, 'f', 6)); }

QString decimals3(double v) {
  QString text = QString::number(v, 'f', 3);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  // The zeros are stripped only as far as the point, which protects those of the whole part: 10
  // goes from "10.000" to "10." and then to "10", while 2.5 ends as "2.5".
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  // A small negative value rounds to "-0.000" and is stripped to "-0"; the sign is dropped here so
  // that it reads as zero.
  if (text == QStringLiteral("-0") || text.isEmpty()) text = QStringLiteral("0");
  return noLeadingZero(text);
}

}  // namespace

void DigestAdd(const QString& message) {
  CatchAll::run(where("DigestAdd"), [&] {
    if (message.isEmpty() || message == QStringLiteral("\u2022")) {
      addDigest(kEol);
      return;
    }
    addDigest(QStringLiteral("\u2022") + RtrnDateString::rsAlphaTime(12, false) + '\t' + message + kEol);
  });
}

void DigestTwoValues(const QString& label1, const QString& label2, const QVariant& value1,
                     const QVariant& value2, const QString& lead, const QString& separator) {
  CatchAll::run(where("DigestTwoValues"), [&] {
    QString text = separator + lead + separator + label1 + separator + label2 + separator +
                   RtrnString::VariantStringNice(value1) + separator + RtrnString::VariantStringNice(value2);
    // Only spaces are trimmed. A tab used as separator stays at the front, so the columns keep
    // their places. If nothing but spaces were left, DigestAdd would get an empty text and append
    // a bare line end.
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' ')) ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' ')) --to;
    DigestAdd(text.mid(from, to - from));
  });
}

void DigestToDisk(const QString&) {}

QString ExportFileName(const QString& stamp, const QString& exportName) {
  constexpr int kMaxName = 50;
  // The name is trimmed before the empty test, so a name of blanks also becomes "DebugData". Inner
  // spaces turn into underscores.
  QString name = exportName.trimmed();
  if (name.isEmpty()) name = QStringLiteral("DebugData");
  name.replace(QLatin1Char(' '), QLatin1Char('_'));
  name = FileTools::rsSafeFileStem(name, 255);
  // A name's own extension (one period, 2 to 4 characters after it) stays;
  // any other name is a text file.
  QString extension = QStringLiteral(".txt");
  // For "my_data.csv" period is 7 and after is 3, so ".csv" is kept and the name becomes
  // "my_data". "x.h" has one character after the period and "a.b.c" has two periods, so both get
  // ".txt" added. Asking for period > 0 rules out a missing period (-1) and a name that begins
  // with one.
  const qsizetype period = name.indexOf(QLatin1Char('.'));
  const qsizetype after = name.size() - period - 1;
  if (period > 0 && name.count(QLatin1Char('.')) == 1 && after >= 2 && after <= 4) {
    extension = name.mid(period);
    name = name.left(period);
  }
  // A long name is cut before its extension so the file stays readable.
  const qsizetype room = std::max<qsizetype>(1, kMaxName - stamp.size() - extension.size());
  return stamp + name.left(room) + extension;
}

bool DataToDisk(const QString& exportName) {
  return CatchAll::run(where("DataToDisk"), false, [&] {
    // A release build leaves no developer files on the user's Desktop.
    if (AppGlobals::instance().developMode == 0) return false;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty()) throw IOException(QStringLiteral("The system gives no Desktop folder"));
    const QString fileName = ExportFileName(RtrnDateString::AlphaDateTime(7), exportName);
    // completeBaseName stops at the last period, so the suffix taken after it includes that
    // period. The number can then go between the two: "x.txt" is followed by "x_2.txt" and
    // "x_3.txt".
    const QString stem = QFileInfo(fileName).completeBaseName();
    const QString suffix = fileName.mid(stem.size());
    // An earlier file of the same name (another run, the same second) is
    // never replaced.
    QString error;
    for (int n = 1; n <= 999; ++n) {
      const QString candidate = n == 1 ? fileName : stem + QLatin1Char('_') + QString::number(n) + suffix;
      const QString path = QDir(desktop).filePath(candidate);
      if (QFileInfo::exists(path)) continue;
      if (FileTools::WriteTextNew(path, data(), &error)) {
        // The rows are emptied only once they are on disk.
        data().clear();
        return true;
      }
      // If the file exists now although it did not a moment ago, the name was taken in between and
      // the next number is tried. If it still does not exist, the write failed for a reason that
      // another name would not cure, so the loop ends and the error is thrown with the rows still
      // in memory.
      if (!QFileInfo::exists(path)) break;
    }
    throw IOException(QStringLiteral("Could not write the file \"%1\": %2").arg(fileName, error));
  });
}

void DataAdd(const QString& label, const QVariant& value) {
  CatchAll::run(where("DataAdd"), [&] {
    // The label is compared as it is, without trimming: one space appends a line end, while two
    // spaces make an ordinary label. DigestAdd1 trims before it compares.
    if (label == QStringLiteral("EndOfLine") || label.isEmpty() || label == QStringLiteral(" ")) {
      addData(kEol);
      return;
    }
    if (isNil(value)) {
      addData(label + kEol);
      return;
    }
    const QString text = render(value, QStringLiteral("Unexpected result: Dbug.DataAdd ") + label);
    addData(stamp() + '\t' + label + '\t' + text + kEol);
  });
}

void DigestAdd1(const QString& label, const QVariant& value) {
  CatchAll::run(where("DigestAdd1"), [&] {
    // Trimming serves only the test; the line carries the label as it was passed.
    const QString trimmed = label.trimmed();
    if (trimmed.isEmpty() || trimmed == QStringLiteral("EndOfLine")) {
      addDigest(kEol);
      return;
    }
    if (isNil(value)) {
      addDigest(label + kEol);
      return;
    }
    const QString text = render(value, QStringLiteral("Unexpected result: Dbug.DigestAdd1 ") + label);
    addDigest(stamp() + '\t' + label + '\t' + text + kEol);
  });
}

// A blank second label becomes "NoLabel" (and a nil second value under it
// "NoValue"); such lines, and lines whose second label is the bullet, carry
// no stamp.
void DigestAdd2(const QString& label1, const QString& label2, const QVariant& value1,
                const QVariant& value2) {
  CatchAll::run(where("DigestAdd2"), [&] {
    const QString first = label1.trimmed();
    if (first.isEmpty() || first == QStringLiteral("EndOfLine")) {
      addDigest(kEol);
      return;
    }
    // With label "n", value 5 and nothing else, the line holds n, 5, NoLabel and NoValue. With a
    // second label "m" and no second value, the last field is "Nil" and the line is stamped.
    QString second = label2;
    QVariant secondValue = value2;
    if (second.trimmed().isEmpty()) {
      second = QStringLiteral("NoLabel");
      if (isNil(secondValue)) secondValue = QStringLiteral("NoValue");
    }
    // Without a first value the whole second pair is left out, even when it holds a value.
    if (isNil(value1)) {
      addDigest(label1 + kEol);
      return;
    }
    const QString opening = QStringLiteral("Unexpected result: Dbug.DigestAdd2 ") + label1;
    const QString text1 = render(value1, opening);
    const QString text2 = render(secondValue, opening);
    const QString fields = label1 + '\t' + text1 + '\t' + second + '\t' + text2 + kEol;
    const QString secondTrimmed = second.trimmed();
    if (secondTrimmed == QStringLiteral("NoLabel") || secondTrimmed == QStringLiteral("\u2022"))
      addDigest(fields);
    else
      addDigest(stamp() + '\t' + fields);
  });
}

void DigestAddPointArray(const QList<QPointF>& points, const QString& label) {
  CatchAll::run(where("DigestAddPointArray"), [&] {
    // Each point becomes a digest line of its own with its own stamp, and an empty list appends
    // nothing. The index in brackets keeps the label from being blank, so an empty label is not
    // mistaken for a line end.
    for (qsizetype i = 0; i < points.size(); ++i)
      DigestAdd1(label + '(' + QString::number(i) + ')', QVariant(points.at(i)));
  });
}

QString ToStringBasicTypes(const QVariant& value) {
  return CatchAll::run(where("ToStringBasicTypes"), QString(), [&] { return toStringBasic(value); });
}

// Both texts are returned by value, so a caller keeps what it read while later lines are added or
// old ones trimmed.
QString debugDigest() { return digest(); }
QString debugData() { return data(); }

void MicroRecordStart() {
  CatchAll::run(where("MicroRecordStart"), [&] { microStart() = microNow(); });
}

// Hands back the counter that was in place, so a caller can restore it later. The start time is
// left alone, so call MicroRecordStart after a change of counter.
MicroCounter setMicroCounter(MicroCounter counter) {
  return std::exchange(microCounter(), std::move(counter));
}

void MicroRecordEndToDigest(const QString& label) {
  CatchAll::run(where("MicroRecordEndToDigest"), [&] {
    // The lap is read first, so the work of building the line is not counted in it. A start of
    // 2000000 and a reading of 2012300 give a lap of ".012300".
    const QString lap = seconds6((microNow() - microStart()) / 1.0e6);
    const QString now = seconds6(microNow() / 1.0e6);
    addDigest(now + QStringLiteral(" \u2022 ") + label + QStringLiteral(": ") + lap + kEol);
    // The next lap starts after the line is appended.
    microStart() = microNow();
  });
}

void StackString() {
  CatchAll::run(where("StackString"), [&] {
    // At most 64 frames are recorded; on a deeper stack the outermost ones are left out.
    void* addresses[64];
    const int n = backtrace(addresses, 64);
    QStringList frames;
    // backtrace_symbols returns a single malloc block that holds both the pointers and the names.
    // The names are copied into QStrings first, then the block is freed once and not name by name.
    // On null the two marker lines are still written, with no frames between them.
    if (char** names = backtrace_symbols(addresses, n)) {
      for (int i = 0; i < n; ++i) frames << QString::fromLocal8Bit(names[i]);
      std::free(names);
    }
    SysLog::write(QStringLiteral("\n\nSTACK STARTS HERE - Generated by Dbug.StackString\n\n") +
                  frames.join(QLatin1Char('\n')) + QStringLiteral("\nSTACK END HERE\n"));
  });
}

QString CreateDebugString(const QVariant& v1, const QVariant& v2, const QVariant& v3, const QVariant& v4,
                          const QVariant& v5, const QVariant& v6, const QVariant& v7, const QVariant& v8,
                          const QVariant& v9, const QVariant& v10) {
  return CatchAll::run(where("CreateDebugString"), QString(), [&] {
    static const QString kMark = QStringLiteral("\U0001F574");
    QString out;
    // Walks pointers, so no variant is copied, and keeps the argument order. Nil arguments leave
    // no gap: a LongLong 5, a nil, 2.5 and true give 5, 2.5 and T, each followed by the mark.
    for (const QVariant* v : {&v1, &v2, &v3, &v4, &v5, &v6, &v7, &v8, &v9, &v10}) {
      if (isNil(*v)) continue;
      const int t = v->typeId();
      if (t == QMetaType::LongLong)
        out += QString::number(v->toLongLong()) + kMark;
      else if (t == QMetaType::Double)
        out += decimals3(v->toDouble()) + kMark;
      else if (t == QMetaType::QString)
        out += v->toString() + kMark;
      else if (t == QMetaType::Bool)
        out += (v->toBool() ? QStringLiteral("T") : QStringLiteral("F")) + kMark;
      else if (t == QMetaType::QPointF) {
        // Coordinates keep their full shortest form, whereas a plain double is rounded to three
        // decimals.
        const QPointF p = v->toPointF();
        out += doubleText(p.x()) + QStringLiteral("\u2022") + doubleText(p.y()) + kMark;
      }
      // 32-bit integers, colours and other objects add nothing.
    }
    return out;
  });
}

// An installed counter stays in place; a test that set one has to put the old one back through
// setMicroCounter.
void ResetForTests() {
  digest().clear();
  data().clear();
  microStart() = 0.0;
}

}  // namespace Dbug
