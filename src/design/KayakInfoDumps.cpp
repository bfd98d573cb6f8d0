// Developer text dumps of the design record: key listings, the value record,
// the labelled listing and the Desktop copies. They only read the design.
#include <QStringList>
#include <algorithm>

#include "design/DesignText.h"
#include "design/KayakInfo.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/FileTools.h"
#include "util/RtrnDateString.h"
#include "util/SysLog.h"

namespace {

const QString kClass = QStringLiteral("KayakInfo");
// Date-time style of the Desktop dump names: yyMMdd_HHmmss.
constexpr std::int64_t kStampStyle = 4;
// When the diagnostic lines of this record were written.
const QString kAuthoringStamp = QStringLiteral("2024 \u00a7 07/01/24 2210 \u00a2 \u2022 ");

// Decides how a dump reads a value: these keys as text, the others as integers. A new text key
// that dumpKeys lists must be added here too, or the dumps will ask for it as a number.
bool isTextKey(const QString& key) {
  static const QStringList texts = {QStringLiteral("Name"), QStringLiteral("DesignNote"), QStringLiteral("Created"),
                                    QStringLiteral("DeckPts"), QStringLiteral("SeamTiltPts")};
  return texts.contains(key);
}

}  // namespace

const QStringList& KayakInfo::dumpKeys() {
  // The design's order without "Designer" and the eight hull control points.
  static const QStringList keys = [] {
    QStringList out;
    // Taken from the defaults, not from the open design, so the list is the same for each design:
    // 58 keys less "Designer" and eight control points leave 49.
    for (const QString& k : defaults().keys())
      if (k != QLatin1String("Designer") && !k.startsWith(QLatin1String("CP_Hull"))) out << k;
    return out;
  }();
  return keys;
}

// Lists the keys KD really holds, unlike the two value dumps, which follow dumpKeys. A key added
// to or absent from the open design therefore shows up here.
void KayakInfo::KeyTextFile() {
  CatchAll::run(Where::classMethod(kClass, QStringLiteral("KeyTextFile")), [&] {
    const QStringList keys = KD.keys();
    QString text = QStringLiteral("*** ORDER AS CREATED ***\n\n");
    for (const QString& k : keys) text += k + QLatin1Char('\n');
    // Sorting works on a copy because the first half of the text needs the creation order.
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());  // ordinal: capitals before small letters
    text += QStringLiteral("\n*** ALPHABETIC ***\n\n");
    for (const QString& k : sorted) text += k + QLatin1Char('\n');
    FileTools::StringToFile(text, QStringLiteral("KayakDictionary"), QStringLiteral("Desktop"), kStampStyle,
                            QStringLiteral(".txt"));
    DialogService::instance().timedMessage(QStringLiteral("File fo Dictionary Keys created on Desktop"),
                                           QStringLiteral("Dictionary Keys"), 5);
  });
}

// The values carry no labels, so a column is known by its place in dumpKeys alone: Name is first,
// DesignNote second, Created third because Designer is left out, and CA_B fourth.
QString KayakInfo::TextualizeKD() {
  return CatchAll::run(Where::classMethod(kClass, QStringLiteral("TextualizeKD")), QString(), [&] {
    QStringList values;
    for (const QString& k : dumpKeys()) values << (isTextKey(k) ? KD.text(k) : QString::number(KD.int64(k)));
    return values.join(QLatin1Char('\t'));
  });
}

// A number missing from KD does not end this dump: LabelAndValue writes a "No Entry" line for it
// and the listing goes on.
QString KayakInfo::TextualizeKD_Label() {
  return CatchAll::run(Where::classMethod(kClass, QStringLiteral("TextualizeKD_Label")), QString(), [&] {
    QString note = KD.text(QStringLiteral("DesignNote"));
    // A line end inside the note would break the rule of one key per line, so "a\nb" is written as
    // "a<CR>b".
    note.replace(QLatin1Char('\n'), QStringLiteral("<CR>"));
    QString out;
    for (const QString& k : dumpKeys()) {
      if (k == QLatin1String("DesignNote"))
        out += k + QLatin1Char('\t') + note + QLatin1Char('\n');
      else if (isTextKey(k))
        out += k + QLatin1Char('\t') + KD.text(k) + QLatin1Char('\n');
      else
        out += LabelAndValue(k);
    }
    return out;
  });
}

QString KayakInfo::LabelAndValue(const QString& key) {
  // This has its own CatchAll inside the caller's: a value that cannot be read as an integer gives
  // an empty text, so the listing loses that one line and keeps the rest.
  return CatchAll::run(Where::classMethod(kClass, QStringLiteral("LabelAndValue")), QString(), [&] {
    // Presence is tested before reading, so a missing key becomes a log entry and a visible line
    // instead of a failure.
    if (!KD.contains(key)) {
      SysLog::write(kAuthoringStamp + RtrnDateString::rsAlphaTime(12, false) +
                    QStringLiteral(" \u2022 this keyString does not exist: ") + key);
      return key + QStringLiteral("\tNo Entry\n");
    }
    return key + QLatin1Char('\t') + QString::number(KD.int64(key)) + QLatin1Char('\n');
  });
}

// False covers both a design that cannot be turned into text and a file that could not be written.
bool KayakInfo::JSON_SaveKD() {
  return CatchAll::run(Where::classMethod(kClass, QStringLiteral("JSON_SaveKD")), false, [&] {
    const QString text = DesignText::pretty(KD);
    // The name is only part of a file name: it cannot lead the file elsewhere.
    const QString name = KD.text(QStringLiteral("Name"));
    return FileTools::StringToFile(text, name.isEmpty() ? name : FileTools::rsSafeFileStem(name),
                                   QStringLiteral("Desktop"), kStampStyle, QStringLiteral(".txt"));
  });
}

// The first file holds the keys of KD in sorted order, Designer and the control points among them,
// each value giving its own text rather than being read as an integer. The second holds the 49
// dump keys in design order.
void KayakInfo::DiskKD_Content() {
  CatchAll::run(Where::classMethod(kClass, QStringLiteral("DiskKD_Content")), [&] {
    QStringList keys = KD.keys();
    std::sort(keys.begin(), keys.end());
    QString listing;
    for (const QString& k : keys) listing += k + QLatin1Char('\t') + KD.value(k).toText() + QLatin1Char('\n');
    FileTools::StringToFile(listing, QStringLiteral("AlphabetizedKayakInfoKD"), QStringLiteral("Desktop"),
                            kStampStyle, QStringLiteral(".txt"));
    FileTools::StringToFile(TextualizeKD_Label(), QStringLiteral("GroupedKayakInfoKD"), QStringLiteral("Desktop"),
                            kStampStyle, QStringLiteral(".txt"));
  });
}
