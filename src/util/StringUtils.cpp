/*
 * Counts non-overlapping, case-insensitive finds of one text in another, by repeated indexOf
 * calls.
 */
#include "util/StringUtils.h"

#include "util/CatchAll.h"

namespace StringUtils {

std::int64_t Count(const QString& source, const QString& part) {
  return CatchAll::run(Where::moduleMethod(QStringLiteral("StringUtils"), QStringLiteral("Count")),
                       std::int64_t(0), [&]() -> std::int64_t {
                         // Counts code points, so a surrogate pair adds one; an empty part must
                         // not reach the loop, where from would never advance.
                         if (part.isEmpty()) return source.toUcs4().size() + 1;
                         std::int64_t n = 0;
                         qsizetype from = 0;
                         while (true) {
                           const qsizetype at = source.indexOf(part, from, Qt::CaseInsensitive);
                           if (at < 0) break;
                           ++n;
                           from = at + part.size();
                         }
                         return n;
                       });
}

}  // namespace StringUtils
