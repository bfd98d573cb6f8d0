#pragma once
// The modal window that shows one plain-text help page in a read-only text
// area, sized and placed like the HTML help window.
#include <QPlainTextEdit>

#include "help/HelpWindowBase.h"

class winHelpSimple : public HelpWindowBase {
  Q_OBJECT

 public:
  winHelpSimple();

  QPlainTextEdit* taHelp() const { return taHelp_; }
  QWidget* view() const override { return taHelp_; }
  QString pageText() const override { return contentSimpleText; }

  // Fills, sizes, titles and shows the window modally; returns once closed.
  void PrepareAndShowWindowSimple(const QString& body, const QString& title, qint64 width, qint64 height,
                                  qint64 id);

  // The font the text is measured in (the system font, 14 pixels).
  static QFont measureFont();

  QString contentSimpleText;

 private:
  void AdjustWindowSizeHelpSimple(qint64 width, qint64 height);

  QPlainTextEdit* taHelp_;
};
