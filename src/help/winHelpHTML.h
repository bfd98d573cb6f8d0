#pragma once
// The modal window that shows one HTML help page. It sizes itself to the
// page's text (or to the size the page asks for), places itself near the top
// right of the main display and shows the page in a read-only text browser.
// Links inside a page scroll to their anchor; outside http/https links open
// in the system browser on a click. Nothing is ever fetched for a page.
#include <QTextBrowser>

#include "help/HelpWindowBase.h"

class winHelpHTML : public HelpWindowBase {
  Q_OBJECT

 public:
  winHelpHTML();

  QTextBrowser* HV_Help() const { return HV_Help_; }
  QWidget* view() const override { return HV_Help_; }
  QString pageText() const override { return contentHTML; }

  // Fills, sizes, titles and shows the window modally; returns once closed.
  void PrepareAndShowWindowHTML(const QString& body, const QString& title, qint64 width, qint64 height,
                                qint64 id);

  // The plain text of an HTML page, used only to measure it.
  QString RawStringFromHTML(const QString& html);

  // The font the text is measured in (Helvetica, 14 pixels).
  static QFont measureFont();

  QString contentHTML;
  QString justTextHTML;

 private:
  void AdjustWindowSizeHelpHTML(const QString& text, qint64 width, qint64 height);
  void followLink(const QUrl& url);

  QTextBrowser* HV_Help_;
};
