/*
 * Two independent filters bring typed text into its stored form: the note keeps any script, the
 * designer's name only ASCII letters, blanks, hyphens and apostrophes.
 */
#include "design/DesignNotes.h"

#include <QChar>
#include <QList>

namespace DesignNotes {

namespace {

bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isJoiner(QChar c) { return c == u'-' || c == u'\''; }

}  // namespace

QString CleanNote(const QString& note) {
  QString out;
  const QString trimmed = note.trimmed();
  out.reserve(trimmed.size());
  // Goes by code point so that a surrogate pair is judged as one character. Tabs and carriage
  // returns go: "a\r\nb" becomes "a\nb".
  for (char32_t cp : trimmed.toUcs4())
    if (cp == U'\n' || QChar::category(cp) != QChar::Other_Control) out.append(QString::fromUcs4(&cp, 1));
  return out;
}

QString CleanDesignerName(const QString& name) {
  QString s;
  for (QChar c : name)
    if (isAsciiLetter(c) || isJoiner(c) || c == u' ') s.append(c);
  while (!s.isEmpty() && !isAsciiLetter(s.at(0))) s.remove(0, 1);
  if (!s.isEmpty() && s.at(0) >= u'a' && s.at(0) <= u'z') s[0] = s.at(0).toUpper();
  // Runs backwards so a removal never shifts pairs still to be examined: "Ann - Lee" becomes "Ann
  // -Lee", then "Ann-Lee".
  for (qsizetype i = s.size() - 1; i >= 1; --i) {
    const QChar c = s.at(i), p = s.at(i - 1);
    if (c == u' ' && p == u' ')
      s.remove(i, 1);
    else if (isJoiner(c) && isJoiner(p))
      s.remove(i, 1);
    else if (c == u' ' && isJoiner(p))
      s.remove(i, 1);
    else if (isJoiner(c) && p == u' ')
      s.remove(i - 1, 1);
  }
  return s.left(kMaxDesignerChars);
}

}  // namespace DesignNotes
