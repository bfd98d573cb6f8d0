#pragma once
// A DialogService for tests: records each request and answers from a script.
#include <QList>
#include <QString>
#include <deque>

#include "util/DialogService.h"

class ScriptedDialogService : public DialogService {
 public:
  struct Request {
    // "message", "yesNo", "okCancel", "timed", "save", "open", "explanation",
    // "logicError", "showText"
    QString kind;
    QString text;
    QString title;
    int seconds = 0;
    QString startFolder;
    QString suggestedName;
    int defaultButton = 0;  // questions asked with a default button
    bool edge = false;      // timed messages
  };

  // Answers given in order; when the queue is empty questions answer false
  // (No/Cancel) and file dialogs answer "" (cancelled).
  std::deque<bool> answers;
  std::deque<QString> paths;
  QList<Request> requests;

  void message(const QString& text, const QString& title) override;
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

  // Installs a fresh scripted service while it lives; restores the old one after.
  class Scope {
   public:
    Scope();
    ~Scope();
    ScriptedDialogService& operator*() { return *service_; }
    ScriptedDialogService* operator->() { return service_.get(); }

   private:
    std::shared_ptr<ScriptedDialogService> service_;
    std::shared_ptr<DialogService> previous_;
  };

 private:
  bool nextAnswer();
  QString nextPath();
};
