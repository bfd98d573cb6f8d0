#pragma once
// The built-in help: one help text holding every page, parsed once at
// start-up into the help dictionary, and the two ways of showing a page.
//
// Help text format: records of five fields, id ␟ title ␟ body ␟ width ␟ height
// (␟ = U+241F), each record but the last ended by ␃ (U+2403) and a line feed,
// the last by ␃ alone. The pages themselves live in the resource file
// help.qrc (an index plus one file per page); HELP_TEXT() assembles them.
#include <QHash>
#include <QString>
#include <QtGlobal>

namespace Help {

// U+241F SYMBOL FOR UNIT SEPARATOR and U+2403 SYMBOL FOR END OF TEXT.
inline const QChar kFieldSeparator{0x241F};
inline const QChar kRecordMark{0x2403};

// The dictionary: help id -> "title␟body␟width␟height", stored exactly as in
// the help text. nullptr until the first fill.
using Dictionary = QHash<qint64, QString>;
const Dictionary* helpDict();

// The built-in help text, assembled from the compiled-in resources.
QString HELP_TEXT();

// Builds helpDict anew from HELP_TEXT(); called once at start-up.
void FillDictionaryFromHELP_TEXT();
// Builds helpDict anew from a help text in the format above.
void FillDictionaryFromText(const QString& helpText);
// Drops the dictionary (tests: the state before start-up).
void ClearDictionary();

// One page split into its fields.
struct Page {
  QString title;
  QString body;
  qint64 width = 0;
  qint64 height = 0;
};
// Splits a stored value at ␟. A value with fewer than four fields is a damaged
// record: OutOfBoundsException, never a read past the end.
Page SplitRecord(const QString& value, qint64 id);

// Shows the page of id in a new modal window, or says there is none. Returns
// when the window or the message has been closed.
void ShowHelp(qint64 id);
// Shows a page the caller has looked up already; returns when it is closed.
void ShowHelp(const QString& body, const QString& title, qint64 width, qint64 height, qint64 id);

// The log line and message of an id without a page (shared with labAsk).
void ReportMissingPage(qint64 id);

// Authoring stamp and time of day that begin the help system's log lines.
QString LogLinePrefix();

}  // namespace Help
