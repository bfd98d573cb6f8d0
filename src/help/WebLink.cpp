/*
 * Screens an address before it leaves the program, then passes it to the replaceable opener, or to
 * QDesktopServices when none is set.
 */
#include "help/WebLink.h"

#include <QDesktopServices>

#include "util/SysLog.h"

namespace WebLink {

namespace {
Opener& opener() {
  static Opener o;
  return o;
}
}  // namespace

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

bool open(const QUrl& url) {
  if (!isWebAddress(url)) {
    SysLog::write(QStringLiteral("WebLink refused a non-web address: ") + url.toString().left(200));
    return false;
  }
  // An empty std::function tests false, so setOpener({}) brings back the desktop service.
  if (opener()) return opener()(url);
  return QDesktopServices::openUrl(url);
}

Opener setOpener(Opener o) {
  Opener old = opener();
  opener() = std::move(o);
  return old;
}

}  // namespace WebLink
