#pragma once
// Opening an outside web address in the system browser. Only http and https
// addresses with a host are handed over, and only when the user clicked one;
// anything else (file:, javascript:, a bare word) is refused and logged.
#include <QString>
#include <QUrl>
#include <functional>

namespace WebLink {

bool isWebAddress(const QUrl& url);

// Opens url when it is a web address; answers whether it was handed over.
bool open(const QUrl& url);

// The browser service (QDesktopServices by default); tests record instead.
using Opener = std::function<bool(const QUrl&)>;
Opener setOpener(Opener opener);

}  // namespace WebLink
