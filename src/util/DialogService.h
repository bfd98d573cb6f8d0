#pragma once
// Every message, question, timed message and file dialog is opened through
// the installed DialogService. The program installs the real windows at
// start-up; tests install ScriptedDialogService, which records what was asked
// and answers as told, so no test ever blocks on a modal window.
//
// Numeric code never calls this from inside a loop: it logs and reports once.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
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

  // The message and question windows by name. A service that has no window of
  // its own for one of them falls back on the plain forms above.
  // Yes/No with a default button: 1 Yes, 2 No, any other none.
  virtual bool askYesNo(const QString& text, int defaultButton, const QString& title) {
    return yesNo(text, title);
  }
  // OK/Cancel with a default button: 1 OK, 2 Cancel, any other leaves OK.
  virtual bool askOKCancel(const QString& text, int defaultButton, const QString& title) {
    return okCancel(text, title);
  }
  // Explanation (note icon), logical error (stop icon), read-only text.
  virtual void explanation(const QString& text, const QString& title) { message(text, title); }
  virtual void logicError(const QString& text, const QString& title) { message(text, title); }
  virtual void showText(const QString& text, const QString& title) { message(text, title); }
  // Self-closing message with its countdown disk drawn as an outline (edge)
  // or a filled wedge.
  virtual void timed(const QString& text, const QString& title, bool edge, std::int64_t seconds) {
    timedMessage(text, title, int(std::clamp<std::int64_t>(seconds, 0, 86400)));
  }

  // The installed service (a logging one that answers No/Cancel until the
  // program or a test installs another).
  static DialogService& instance();
  // Installs a service and returns the previous one.
  static std::shared_ptr<DialogService> install(std::shared_ptr<DialogService> service);
};
