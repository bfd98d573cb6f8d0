/*
 * Holds the one installed DialogService and supplies two services that open no window. The logging
 * service is in place from the first use and writes messages and questions to the system log,
 * answering No or Cancel. The scripted service appends each request to a list and takes its
 * replies from queues filled beforehand. Its Scope installs a fresh scripted service and puts the
 * previous one back when it ends.
 */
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
  void timedMessage(const QString& text, const QString& title, int) override {
    SysLog::write(title + ": " + text);
  }
  // The empty path reads as a cancelled dialog, so callers take their cancel route. Nothing is
  // logged for file dialogs.
  QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
};

std::shared_ptr<DialogService>& current() {
  static std::shared_ptr<DialogService> service = std::make_shared<LoggingDialogService>();
  return service;
}

}  // namespace

// The reference lasts only as long as something owns the service. Do not keep it across a call of
// install, which may release the last owner.
DialogService& DialogService::instance() { return *current(); }

std::shared_ptr<DialogService> DialogService::install(std::shared_ptr<DialogService> service) {
  std::shared_ptr<DialogService> old = current();
  // A null service is replaced by a new logging one, so the slot is never empty and instance can
  // dereference it unchecked. The old pointer is copied beforehand, which keeps that service alive
  // for the caller.
  current() = service ? std::move(service) : std::make_shared<LoggingDialogService>();
  return old;
}

// Yes/No and OK/Cancel questions draw from the same queue in the order asked. With true and false
// queued, the first question gets true, the second false, and further ones false as well, meaning
// No or Cancel.
bool ScriptedDialogService::nextAnswer() {
  if (answers.empty()) return false;
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

// Save and open dialogs share this queue, which is separate from the answers. Once it is empty,
// each dialog counts as cancelled.
QString ScriptedDialogService::nextPath() {
  if (paths.empty()) return {};
  QString p = paths.front();
  paths.pop_front();
  return p;
}

void ScriptedDialogService::message(const QString& text, const QString& title) {
  // The values are matched to the fields of Request by position: seconds come fourth, start folder
  // and suggested name fifth and sixth. Changing the field order means changing these lists too.
  requests.append({QStringLiteral("message"), text, title, 0, {}, {}, 0, false});
}

bool ScriptedDialogService::yesNo(const QString& text, const QString& title) {
  requests.append({QStringLiteral("yesNo"), text, title, 0, {}, {}, 0, false});
  return nextAnswer();
}

bool ScriptedDialogService::okCancel(const QString& text, const QString& title) {
  requests.append({QStringLiteral("okCancel"), text, title, 0, {}, {}, 0, false});
  return nextAnswer();
}

void ScriptedDialogService::timedMessage(const QString& text, const QString& title, int seconds) {
  requests.append({QStringLiteral("timed"), text, title, seconds, {}, {}, 0, false});
}

QString ScriptedDialogService::saveFileName(const QString& title, const QString& startFolder,
                                            const QString& suggestedName, const QString&) {
  requests.append({QStringLiteral("save"), {}, title, 0, startFolder, suggestedName, 0, false});
  return nextPath();
}

QString ScriptedDialogService::openFileName(const QString& title, const QString& startFolder,
                                            const QString&) {
  requests.append({QStringLiteral("open"), {}, title, 0, startFolder, {}, 0, false});
  return nextPath();
}

// Recorded under the same kind as yesNo, so a test sees one kind for both and can tell them apart
// by the default button. That button does not influence the answer, which still comes from the
// queue.
bool ScriptedDialogService::askYesNo(const QString& text, int defaultButton, const QString& title) {
  Request r;
  r.kind = QStringLiteral("yesNo");
  r.text = text;
  r.title = title;
  r.defaultButton = defaultButton;
  requests.append(r);
  return nextAnswer();
}

bool ScriptedDialogService::askOKCancel(const QString& text, int defaultButton, const QString& title) {
  Request r;
  r.kind = QStringLiteral("okCancel");
  r.text = text;
  r.title = title;
  r.defaultButton = defaultButton;
  requests.append(r);
  return nextAnswer();
}

// This and the next two override the base versions, which would forward to message and be recorded
// as such. Each gets a kind of its own here.
void ScriptedDialogService::explanation(const QString& text, const QString& title) {
  requests.append({QStringLiteral("explanation"), text, title, 0, {}, {}, 0, false});
}

void ScriptedDialogService::logicError(const QString& text, const QString& title) {
  requests.append({QStringLiteral("logicError"), text, title, 0, {}, {}, 0, false});
}

void ScriptedDialogService::showText(const QString& text, const QString& title) {
  requests.append({QStringLiteral("showText"), text, title, 0, {}, {}, 0, false});
}

void ScriptedDialogService::timed(const QString& text, const QString& title, bool edge,
                                  std::int64_t seconds) {
  Request r;
  r.kind = QStringLiteral("timed");
  r.text = text;
  r.title = title;
  // Clamped while still 64 bits wide, so the narrowing to int cannot overflow: -5 becomes 0 and
  // 100000 becomes 86400. timedMessage records its seconds unchanged.
  r.seconds = int(std::clamp<std::int64_t>(seconds, 0, 86400));
  r.edge = edge;
  requests.append(r);
}

ScriptedDialogService::Scope::Scope() : service_(std::make_shared<ScriptedDialogService>()) {
  previous_ = DialogService::install(service_);
}

// Scopes may be nested as long as they end in reverse order, since each one restores the service
// it found.
ScriptedDialogService::Scope::~Scope() { DialogService::install(previous_); }
