#pragma once
// A DialogService for tests: records each request and answers from a script.
#include <QList>
#include <QString>
#include <deque>

#include "util/DialogService.h"

class ScriptedDialogService : public DialogService {
 public:
  struct Request {
    QString kind;  // "message", "yesNo", "okCancel", "timed", "save", "open"
    QString text;
    QString title;
    int seconds = 0;
    QString startFolder;
    QString suggestedName;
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
