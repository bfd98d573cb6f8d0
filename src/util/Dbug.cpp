#include "util/Dbug.h"

#include <QLocale>
#include <QMetaType>
#include <QSet>

#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/FileTools.h"
#include "util/RtrnDateString.h"
#include "util/RtrnString.h"

namespace Dbug {
namespace {

QString& digest() {
  static QString text;
  return text;
}

QString& data() {
  static QString text;
  return text;
}

ColorDescriber& colorDescriber() {
  static ColorDescriber d;
  return d;
}

QSet<QString>& shownUnexpected() {
  static QSet<QString> shown;
  return shown;
}

Where where(const char* method) { return Where::moduleMethod(QStringLiteral("Dbug"), method); }

const QString kEol = QStringLiteral("\n");

// Appends whole lines; past the limit the oldest lines go (down to three
// quarters of the limit, so trimming is rare).
void appendBounded(QString& text, const QString& lines, qsizetype limit) {
  text += lines;
  if (text.size() <= limit) return;
  const qsizetype cut = text.size() - limit * 3 / 4;
  const qsizetype eol = text.indexOf(QLatin1Char('\n'), cut - 1);
  text.remove(0, eol < 0 ? cut : eol + 1);
}

void addDigest(const QString& lines) { appendBounded(digest(), lines, kDigestLimit); }
void addData(const QString& lines) { appendBounded(data(), lines, kDataLimit); }

// The kinds a value is rendered by, with the kind codes the messages name.
enum class Kind { Nil, Integer, Double, Text, Object, Boolean, Colour, Unexpected };

bool isNil(const QVariant& v) { return !v.isValid() || v.isNull(); }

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
  if (v.metaType() == QMetaType::fromType<Pair>()) return Kind::Object;
  if (v.typeId() >= QMetaType::User || (v.metaType().flags() & QMetaType::IsPointer)) return Kind::Object;
  // Further built-in kinds with a text form (dates, byte arrays, addresses).
  if (v.canConvert<QString>()) return Kind::Text;
  return Kind::Unexpected;
}

// The kind code a message names: the classic variant codes where they exist.
int kindCode(const QVariant& v) {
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
  if (v.typeId() == QMetaType::Float) return v.toString();
  return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
}

QString integerText(const QVariant& v) {
  const int t = v.typeId();
  if (t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::UShort || t == QMetaType::ULong)
    return QString::number(v.toULongLong());
  return QString::number(v.toLongLong());
}

// A message box for a value of a kind the log cannot render. Shown once per
// message and kind for the run (these calls sit inside computing loops);
// every occurrence still goes to the system log.
void unexpected(const QString& text) {
  SysLog::write(text);
  if (shownUnexpected().contains(text)) return;
  shownUnexpected().insert(text);
  DialogService::instance().message(text, QString());
}

QString colourText(const QVariant& v) {
  if (colorDescriber()) return colorDescriber()(v);
  QString hex = v.toString();  // "#rrggbb" when the colour type is loaded
  if (hex.startsWith(QLatin1Char('#'))) hex = hex.mid(1);
  return hex.toUpper() + QStringLiteral(" \u00a7 ");
}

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
      if (v.typeId() == QMetaType::QPointF || v.typeId() == QMetaType::QPoint) {
        const QPointF p = v.toPointF();
        return QStringLiteral("Point: x|y\t") + doubleText(p.x()) + '\t' + doubleText(p.y());
      }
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
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' ')) ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' ')) --to;
    DigestAdd(text.mid(from, to - from));
  });
}

void DigestToDisk(const QString&) {}

void DataToDisk(const QString& exportName) {
  CatchAll::run(where("DataToDisk"), [&] {
    QString name = exportName.trimmed();
    if (name.isEmpty()) name = QStringLiteral("DebugData");
    // The rows are emptied only once they are on disk; a write that failed
    // (and was reported by the writer) keeps them for a later try.
    if (FileTools::StringToFile(data(), name, QStringLiteral("Desktop"), 7, QStringLiteral(".txt")))
      data().clear();
  });
}

void DataAdd(const QString& label, const QVariant& value) {
  CatchAll::run(where("DataAdd"), [&] {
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
    QString second = label2;
    QVariant secondValue = value2;
    if (second.trimmed().isEmpty()) {
      second = QStringLiteral("NoLabel");
      if (isNil(secondValue)) secondValue = QStringLiteral("NoValue");
    }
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
    for (qsizetype i = 0; i < points.size(); ++i)
      DigestAdd1(label + '(' + QString::number(i) + ')', QVariant(points.at(i)));
  });
}

QString ToStringBasicTypes(const QVariant& value) {
  return CatchAll::run(where("ToStringBasicTypes"), QString(), [&] { return toStringBasic(value); });
}

QString debugDigest() { return digest(); }
QString debugData() { return data(); }

ColorDescriber setColorDescriber(ColorDescriber describer) {
  ColorDescriber old = std::move(colorDescriber());
  colorDescriber() = std::move(describer);
  return old;
}

void ResetForTests() {
  digest().clear();
  data().clear();
  shownUnexpected().clear();
}

}  // namespace Dbug
