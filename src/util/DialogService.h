#pragma once
// Every message, question, timed message and file dialog is opened through
// the installed DialogService. The program installs the real windows at
// start-up; tests install ScriptedDialogService, which records what was asked
// and answers as told, so no test ever blocks on a modal window.
//
// Numeric code never calls this from inside a loop: it logs and reports once.
#include <QString>
#include <QStringList>
#include <memory>

class DialogService {
 public:
  virtual ~DialogService() = default;

  // Modal message with one OK button.
  virtual void message(const QString& text, const QString& title) = 0;
  // Modal Yes/No question; Yes answers true. Closing any other way is No.
  virtual bool yesNo(const QString& text, const QString& title) = 0;
  // Modal OK/Cancel question; OK answers true. Closing any other way is Cancel.
  virtual bool okCancel(const QString& text, const QString& title) = 0;
  // Message that closes itself after the given seconds.
  virtual void timedMessage(const QString& text, const QString& title, int seconds) = 0;
  // Save and open dialogs; an empty path means the user cancelled.
  virtual QString saveFileName(const QString& title, const QString& startFolder, const QString& suggestedName,
                               const QString& filter) = 0;
  virtual QString openFileName(const QString& title, const QString& startFolder, const QString& filter) = 0;

  // The installed service (a logging one that answers No/Cancel until the
  // program or a test installs another).
  static DialogService& instance();
  // Installs a service and returns the previous one.
  static std::shared_ptr<DialogService> install(std::shared_ptr<DialogService> service);
};
