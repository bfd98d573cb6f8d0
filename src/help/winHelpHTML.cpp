/*
 * Shows one HTML page in a modal window. PrepareAndShowWindowHTML stores the page, reduces it to
 * plain text, sizes the window from that text, sets the title, loads the unreduced HTML and waits
 * in showModal. A clicked link comes back through anchorClicked to followLink, which scrolls
 * within the page or hands the address to WebLink.
 */
#include "help/winHelpHTML.h"

#include <QRegularExpression>

#include "help/WebLink.h"
#include "util/CatchAll.h"

namespace {

// A browser that loads nothing but the page it is given: no files, no
// network, no images from anywhere.
class PageOnlyBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // An invalid QVariant tells the browser that the resource is not available, whatever its type or
  // address.
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

const QString kWindow = QStringLiteral("winHelpHTML");

}  // namespace

winHelpHTML::winHelpHTML()
    : HelpWindowBase(kWindow, QStringLiteral("Show HTML Help")), HV_Help_(new PageOnlyBrowser(this)) {
  HV_Help_->setObjectName(QStringLiteral("HV_Help"));
  // Enabled and read-only, so that long pages scroll and links respond.
  HV_Help_->setReadOnly(true);
  // With links switched off the browser does not navigate by itself; a click only emits
  // anchorClicked, and followLink decides.
  HV_Help_->setOpenLinks(false);
  HV_Help_->setOpenExternalLinks(false);
  HV_Help_->setSearchPaths({});
  connect(HV_Help_, &QTextBrowser::anchorClicked, this, &winHelpHTML::followLink);
  setTabOrder(HV_Help_, pbDone());
  layoutChildren();
}

QFont winHelpHTML::measureFont() {
  QFont f(QStringLiteral("Helvetica"));
  f.setPixelSize(14);
  return f;
}

void winHelpHTML::followLink(const QUrl& url) {
  CatchAll::run(Where::controlEvent(kWindow, QStringLiteral("HV_Help"), QStringLiteral("AnchorClicked")),
                [&] {
                  // "#top" has a fragment but no path, so it scrolls; "page.html#top" has a path
                  // and goes to WebLink::open, which refuses it for want of a web scheme.
                  if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
                    HV_Help_->scrollToAnchor(url.fragment());
                    return;
                  }
                  WebLink::open(url);
                });
}

void winHelpHTML::PrepareAndShowWindowHTML(const QString& body, const QString& title, qint64 width,
                                           qint64 height, qint64 id) {
  CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("PrepareAndShowWindowHTML")), [&] {
    contentHTML = body;
    justTextHTML = RawStringFromHTML(contentHTML);
    AdjustWindowSizeHelpHTML(justTextHTML, width, height);
    setTitleForPage(title, id);
    HV_Help_->setHtml(contentHTML);
    showModal();
  });
}

QString winHelpHTML::RawStringFromHTML(const QString& html) {
  return CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("RawStringFromHTML")), QString(), [&] {
    QString s = html;
    const qsizetype open = s.indexOf(QLatin1String("<body>"), 0, Qt::CaseInsensitive);
    const qsizetype close = s.indexOf(QLatin1String("</body>"), 0, Qt::CaseInsensitive);
    // The 6 is the length of "<body>": in "<html><body>Hello</body>" open is 6 and close is 17, so
    // 5 characters are taken from position 12. Without both plain tags, or with nothing between
    // them, the whole string goes on.
    if (open >= 0 && close >= 0 && open + 6 < close) s = s.mid(open + 6, close - open - 6);

    if (s.contains(QLatin1String("<p>"), Qt::CaseInsensitive)) {
      // Line feeds must become spaces before <p> becomes a line feed; the other order would wipe
      // out the new paragraph breaks.
      s.replace(QLatin1Char('\n'), QLatin1Char(' '));
      s.replace(QLatin1String("<p>"), QStringLiteral("\n"), Qt::CaseInsensitive);
    }
    s.replace(QLatin1String("&nbsp"), QStringLiteral(" "));
    s.replace(QLatin1String("<br/>"), QStringLiteral("\n"));
    s.replace(QLatin1String("</p>"), QStringLiteral("\n"));
    // Strips the tags that are left, so it has to follow the replacements above, or their line
    // breaks would be lost.
    static const QRegularExpression tag(QStringLiteral("<[^<>]+>"));
    s.remove(tag);
    s = s.trimmed();
    // Any run of three or more white-space characters keeps its first two.
    static const QRegularExpression run(QStringLiteral("(\\s\\s)\\s"));
    while (run.match(s).hasMatch()) s.replace(run, QStringLiteral("\\1"));
    return s;
  });
}

void winHelpHTML::AdjustWindowSizeHelpHTML(const QString& text, qint64 width, qint64 height) {
  CatchAll::run(Where::windowMethod(kWindow, QStringLiteral("AdjustWindowSizeHelpHTML")),
                [&] { sizeForPage(width, height, text, measureFont()); });
}
