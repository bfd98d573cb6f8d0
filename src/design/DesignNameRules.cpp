#include "design/DesignNameRules.h"

#include "design/KayakInfo.h"

namespace DesignNameRules {

namespace {

bool isAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

QString Apply(const QString& typed) {
  // The filter has no length limit of its own: a pasted text of any size is
  // filtered whole, so nothing but letters, digits and "_" ever reaches a name.
  QString text;
  for (QChar c : typed.trimmed())
    if (isAsciiLetter(c) || isAsciiDigit(c) || c == QLatin1Char('_')) text.append(c);

  while (!text.isEmpty() && !isAsciiLetter(text.front())) text.remove(0, 1);
  if (text.compare(KayakInfo::kNoNameYet, Qt::CaseInsensitive) == 0) return QString();
  if (text.isEmpty()) return text;

  // The practice design's name is kept for the practice design: typing it
  // gives a different name, as typing a "Tutor…" name does.
  if (text.startsWith(QLatin1String("Tutor"), Qt::CaseInsensitive) ||
      text.compare(KayakInfo::kTutorName, Qt::CaseInsensitive) == 0)
    text.remove(0, 1);
  if (!text.isEmpty() && text.front().unicode() >= u'a' && text.front().unicode() <= u'z')
    text[0] = text.front().toUpper();
  return text.left(kMaxNameLength);
}

bool IsAcceptable(const QString& name) { return !name.isEmpty() && Apply(name) == name; }

bool IsReservedName(const QString& name) {
  return name.isEmpty() || name.compare(QLatin1String("TutorX"), Qt::CaseInsensitive) == 0 ||
         name.compare(KayakInfo::kNoNameYet, Qt::CaseInsensitive) == 0 ||
         name.compare(KayakInfo::kTutorName, Qt::CaseInsensitive) == 0;
}

}  // namespace DesignNameRules
