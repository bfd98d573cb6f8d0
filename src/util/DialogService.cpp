#include "util/DialogService.h"

#include "util/ScriptedDialogService.h"
#include "util/SysLog.h"

namespace {

// Before the windows exist: say what would have been asked, answer No.
class LoggingDialogService : public DialogService {
 public:
  void message(const QString& text, const QString& title) override { SysLog::write(title + ": " + text); }
  bool yesNo(const QString& text, const QString& title) override {
    SysLog::write(title + ": " + text);
    return false;
  }
  bool okCancel(const QString& text, const QString& title) override {
    SysLog::write(title + ": " + text);
    return false;
  }
  void timedMessage(const QString& text, const QString& title, int) override { SysLog::write(title + ": " + text); }
  QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
};

std::shared_ptr<DialogService>& current() {
  static std::shared_ptr<DialogService> service = std::make_shared<LoggingDialogService>();
  return service;
}

}  // namespace

DialogService& DialogService::instance() { return *current(); }

std::shared_ptr<DialogService> DialogService::install(std::shared_ptr<DialogService> service) {
  std::shared_ptr<DialogService> old = current();
  current() = service ? std::move(service) : std::make_shared<LoggingDialogService>();
  return old;
}

bool ScriptedDialogService::nextAnswer() {
  if (answers.empty()) return false;
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

QString ScriptedDialogService::nextPath() {
  if (paths.empty()) return {};
  QString p = paths.front();
  paths.pop_front();
  return p;
}

void ScriptedDialogService::message(const QString& text, const QString& title) {
  requests.append({QStringLiteral("message"), text, title});
}

bool ScriptedDialogService::yesNo(const QString& text, const QString& title) {
  requests.append({QStringLiteral("yesNo"), text, title});
  return nextAnswer();
}

bool ScriptedDialogService::okCancel(const QString& text, const QString& title) {
  requests.append({QStringLiteral("okCancel"), text, title});
  return nextAnswer();
}

void ScriptedDialogService::timedMessage(const QString& text, const QString& title, int seconds) {
  requests.append({QStringLiteral("timed"), text, title, seconds});
}

QString ScriptedDialogService::saveFileName(const QString& title, const QString& startFolder,
                                            const QString& suggestedName, const QString&) {
  requests.append({QStringLiteral("save"), {}, title, 0, startFolder, suggestedName});
  return nextPath();
}

QString ScriptedDialogService::openFileName(const QString& title, const QString& startFolder, const QString&) {
  requests.append({QStringLiteral("open"), {}, title, 0, startFolder});
  return nextPath();
}

ScriptedDialogService::Scope::Scope() : service_(std::make_shared<ScriptedDialogService>()) {
  previous_ = DialogService::install(service_);
}

ScriptedDialogService::Scope::~Scope() { DialogService::install(previous_); }
