#pragma once
// The catch-all every method and handler ends in. Usage:
//
//   return CatchAll::run(Where::classMethod("BezSeg", "DebugProperties"),
//                        QString(), [&] { ...body...; return text; });
//
// A std::exception thrown by the body is handed, with the location text, to
// ErrorHandling::HandleException; then "Exception - <dotted path>" goes to
// the system log and the neutral value is returned. Anything that is not a
// std::exception passes through unreported.
#include <QString>
#include <QStringList>
#include <exception>
#include <type_traits>
#include <utility>

#include "util/ErrorHandling.h"
#include "util/SysLog.h"

// Where a handler lives: its dotted path and the label lines of its kind.
struct Where {
  QString dotted;
  QStringList labels;
  bool logLine = true;  // a few handlers report without the log line

  // Location text: dotted path, an empty line, then the label lines.
  QString text() const { return dotted + QStringLiteral("\n\n") + labels.join(QLatin1Char('\n')); }

  Where withoutLogLine() const {
    Where w = *this;
    w.logLine = false;
    return w;
  }

  // "CLASS: " / "METHOD: "
  static Where classMethod(const QString& cls, const QString& method) {
    return {cls + '.' + method, {QStringLiteral("CLASS: ") + cls, QStringLiteral("METHOD: ") + method}};
  }
  // "MODULE: " / "METHOD: "
  static Where moduleMethod(const QString& module, const QString& method) {
    return {module + '.' + method,
            {QStringLiteral("MODULE: ") + module, QStringLiteral("METHOD: ") + method}};
  }
  // A control's event on a window: "WINDOW: " / "CONTROL: " / "EVENT: "
  static Where controlEvent(const QString& window, const QString& control, const QString& event) {
    return {window + '.' + control + '.' + event,
            {QStringLiteral("WINDOW: ") + window, QStringLiteral("CONTROL: ") + control,
             QStringLiteral("EVENT: ") + event}};
  }
  // "WINDOW: " / "METHOD: "
  static Where windowMethod(const QString& window, const QString& method) {
    return {window + '.' + method,
            {QStringLiteral("WINDOW: ") + window, QStringLiteral("METHOD: ") + method}};
  }
  // "WINDOW: " / "EVENT NAME: "
  static Where windowEvent(const QString& window, const QString& event) {
    return {window + '.' + event,
            {QStringLiteral("WINDOW: ") + window, QStringLiteral("EVENT NAME: ") + event}};
  }
  // Menu handler: one line "APP:  <name>" (two blanks).
  static Where menuHandler(const QString& owner, const QString& item) {
    return {owner + '.' + item, {QStringLiteral("APP:  ") + item}};
  }
  // "CUSTOM CONTROL: " / "METHOD NAME: " (label may be "CUSTOM CONTROL NAME: ")
  static Where customControl(const QString& cls, const QString& method,
                             const QString& label = QStringLiteral("CUSTOM CONTROL: ")) {
    return {cls + '.' + method, {label + cls, QStringLiteral("METHOD NAME: ") + method}};
  }
  // Event of a control class: "<label><class>" / "EVENT HANDLER: "
  static Where customControlEvent(const QString& cls, const QString& event,
                                  const QString& label = QStringLiteral("CUSTOM CONTROL: ")) {
    return {cls + '.' + event, {label + cls, QStringLiteral("EVENT HANDLER: ") + event}};
  }
  // Event of the application: "EVENT HANDLER: App" / "EVENT NAME: "
  static Where appEvent(const QString& event) {
    return {QStringLiteral("App.") + event,
            {QStringLiteral("EVENT HANDLER: App"), QStringLiteral("EVENT NAME: ") + event}};
  }
};

namespace CatchAll {

// Reports a caught failure; rethrows when the report says so.
inline void report(const std::exception& e, const Where& where) {
  if (!ErrorHandling::HandleException(e, where.text())) throw;
  if (where.logLine) SysLog::write(QStringLiteral("Exception - ") + where.dotted);
}

// Runs body; on failure reports and returns neutral.
template <typename R, typename F>
R run(const Where& where, R neutral, F&& body) {
  try {
    return std::forward<F>(body)();
  } catch (const std::exception& e) {
    report(e, where);
    return neutral;
  }
}

// Runs a body without a result; on failure reports and returns.
template <typename F>
void run(const Where& where, F&& body) {
  try {
    std::forward<F>(body)();
  } catch (const std::exception& e) {
    report(e, where);
  }
}

}  // namespace CatchAll
