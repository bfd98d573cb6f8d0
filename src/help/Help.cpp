/*
 * Assembles the compiled-in help pages into one text, parses that text into a dictionary keyed by
 * id, and shows single pages from it in a window. The dictionary is shared by the whole module and
 * must be filled before a page is looked up by id. Each fill or clear destroys the dictionary
 * before it, so a pointer from helpDict() must not be kept across either. A stored value is split
 * into its fields only when its page is asked for, then goes to the HTML or the plain-text window.
 * The ShowHelp overload that takes a body needs no dictionary.
 */
#include "help/Help.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <memory>

#include "help/winHelpHTML.h"
#include "help/winHelpSimple.h"
#include "util/CatchAll.h"
#include "util/DialogService.h"
#include "util/RtrnBoolString.h"
#include "util/RtrnDateString.h"
#include "util/RuntimeException.h"
#include "util/SysLog.h"

// The pages are compiled into this static library; the resource must be
// registered explicitly, or the linker drops it.
static void registerHelpResources() { Q_INIT_RESOURCE(help); }

namespace Help {

namespace {

std::unique_ptr<Dictionary>& dictionary() {
  static std::unique_ptr<Dictionary> dict;
  return dict;
}

QString readResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw IOException(QStringLiteral("Help resource missing: ") + path);
  return QString::fromUtf8(file.readAll());
}

}  // namespace

const Dictionary* helpDict() { return dictionary().get(); }

// index.txt: one line per record, "id<TAB>width<TAB>height<TAB>file<TAB>title",
// in ascending id order; the file holds the body.
QString HELP_TEXT() {
  // Built on the first call and kept for later ones. If a page is missing or an index line is
  // malformed, the exception leaves the static uninitialised, so the next call tries again.
  static const QString text = [] {
    registerHelpResources();
    const QStringList lines = readResource(QStringLiteral(":/help/index.txt")).split(QLatin1Char('\n'));
    QStringList records;
    for (const QString& line : lines) {
      if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
      const QStringList f = line.split(QLatin1Char('\t'));
      if (f.size() != 5) throw InvalidFormatException(QStringLiteral("Help index line: ") + line);
      QString body = readResource(QStringLiteral(":/help/pages/") + f[3]);
      body.remove(QLatin1Char('\r'));
      while (body.endsWith(QLatin1Char('\n'))) body.chop(1);
      // The index order (id, width, height, file, title) is changed here to the record order, with
      // the size last and the file name replaced by the file's content.
      records << f[0] + kFieldSeparator + f[4] + kFieldSeparator + body + kFieldSeparator + f[1] +
                     kFieldSeparator + f[2];
    }
    // join() sets mark and line feed only between records, hence the lone mark added at the end.
    // An index without records yields just that mark, which the parser trims away to nothing.
    return records.join(QString(kRecordMark) + QLatin1Char('\n')) + kRecordMark;
  }();
  return text;
}

void FillDictionaryFromText(const QString& helpText) {
  CatchAll::run(
      Where::moduleMethod(QStringLiteral("Help"), QStringLiteral("FillDictionaryFromHELP_TEXT")), [&] {
        // The new dictionary is in place before parsing starts, so entries of an earlier fill
        // never mix with the new ones.
        dictionary() = std::make_unique<Dictionary>();
        const QString recordSeparator = QString(kRecordMark) + QLatin1Char('\n');

        // Only the record mark and line ends are trimmed at the ends, so a body
        // keeps its own leading and trailing blanks.
        qsizetype start = 0, end = helpText.size();
        auto trimmable = [](QChar c) {
          return c == kRecordMark || c == QLatin1Char('\n') || c == QLatin1Char('\r');
        };
        while (start < end && trimmable(helpText[start])) ++start;
        while (end > start && trimmable(helpText[end - 1])) --end;
        const QStringList elements = helpText.mid(start, end - start).split(recordSeparator);

        for (const QString& element : elements) {
          if (element.isEmpty()) continue;
          // Only the first separator is looked for; the rest stays joined for SplitRecord.
          // "12␟Intro␟Text␟400␟300" is stored under 12 as "Intro␟Text␟400␟300".
          const qsizetype p = element.indexOf(kFieldSeparator);
          if (p < 0) {
            // No separator at all: the record is unreadable; say so and go on.
            SysLog::write(LogLinePrefix() + QStringLiteral(" • Help record without fields skipped: ") +
                          element.left(40));
            continue;
          }
          const qint64 key = element.left(p).trimmed().toLongLong();
          // insert() replaces the value of a key already present, so of two records with the same
          // id the later one counts.
          dictionary()->insert(key, element.mid(p + 1));
        }
      });
}

void FillDictionaryFromHELP_TEXT() {
  CatchAll::run(Where::moduleMethod(QStringLiteral("Help"), QStringLiteral("FillDictionaryFromHELP_TEXT")),
                [] { FillDictionaryFromText(HELP_TEXT()); });
}

void ClearDictionary() { dictionary().reset(); }

Page SplitRecord(const QString& value, qint64 id) {
  const QStringList f = value.split(kFieldSeparator);
  if (f.size() < 4)
    throw OutOfBoundsException(
        QStringLiteral("Help record %1 has %2 field(s); title, body, width and height are needed")
            .arg(id)
            .arg(f.size()));
  // A width or height that is not a whole number reads as 0: size from the text.
  return Page{f[0], f[1], f[2].trimmed().toLongLong(), f[3].trimmed().toLongLong()};
}

QString LogLinePrefix() {
  return QStringLiteral("2025 § 07/01/25 2246 ¢ • ") + RtrnDateString::rsAlphaTime(12, false);
}

void ReportMissingPage(qint64 id) {
  SysLog::write(LogLinePrefix() + QStringLiteral(" • No Help Entry found: ID -> ") + QString::number(id));
  DialogService::instance().message(QStringLiteral("No Help Found for ID: ") + QString::number(id),
                                    QString());
}

void ShowHelp(qint64 id) {
  CatchAll::run(Where::moduleMethod(QStringLiteral("Help"), QStringLiteral("ShowHelp")), [&] {
    const Dictionary* dict = helpDict();
    if (!dict) throw NilObjectException(QStringLiteral("The help dictionary has not been filled"));
    // QHash::value gives an empty string for an unknown id, so a missing entry and an empty one
    // are both reported as having no page.
    const QString value = dict->value(id);
    if (value.isEmpty()) {
      ReportMissingPage(id);
      return;
    }
    const Page page = SplitRecord(value, id);
    ShowHelp(page.body, page.title, page.width, page.height, id);
  });
}

void ShowHelp(const QString& body, const QString& title, qint64 width, qint64 height, qint64 id) {
  CatchAll::run(Where::moduleMethod(QStringLiteral("Help"), QStringLiteral("ShowHelp")), [&] {
    if (RtrnBoolString::IsHTML(body, true)) {
      winHelpHTML window;
      window.PrepareAndShowWindowHTML(body, title, width, height, id);
    } else {
      winHelpSimple window;
      window.PrepareAndShowWindowSimple(body, title, width, height, id);
    }
  });
}

}  // namespace Help
