#pragma once
// The real message and question windows behind the DialogService, and the
// report window behind ErrorHandling. The program installs them at start-up;
// tests of windows may install them too and answer with QTest.
#include <memory>

#include "util/DialogService.h"

class RealDialogService : public DialogService {
 public:
  void message(const QString& text, const QString& title) override;
  // A plain Yes/No makes No the Return key's answer.
  bool yesNo(const QString& text, const QString& title) override;
  bool okCancel(const QString& text, const QString& title) override;
  void timedMessage(const QString& text, const QString& title, int seconds) override;
  QString saveFileName(const QString& title, const QString& startFolder, const QString& suggestedName,
                       const QString& filter) override;
  QString openFileName(const QString& title, const QString& startFolder, const QString& filter) override;
  bool askYesNo(const QString& text, int defaultButton, const QString& title) override;
  bool askOKCancel(const QString& text, int defaultButton, const QString& title) override;
  void explanation(const QString& text, const QString& title) override;
  void logicError(const QString& text, const QString& title) override;
  void showText(const QString& text, const QString& title) override;
  void timed(const QString& text, const QString& title, bool edge, std::int64_t seconds) override;
};

// Installs the real windows: the dialog service, the modeless report window
// of ErrorHandling and its plain message box, and the developer's two array
// viewers.
void installRealDialogs();

// Opens one report window (what ErrorHandling calls for each failure).
void openReportWindow(const QString& reportText);
