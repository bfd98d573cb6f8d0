/*
 * Turns a caught exception into a report text and passes it to the installed opener, or to the
 * system log when there is none. HandleException drives the steps: it raises a shared busy flag,
 * has ReportText and Type build the text, and falls back on a plain message box if any step
 * throws. The flag sends a report raised during another one down a short path.
 */
#include "util/ErrorHandling.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "util/RuntimeException.h"
#include "util/SysLog.h"

namespace {

ErrorHandling::ReportOpener& reportOpener() {
  static ErrorHandling::ReportOpener opener;
  return opener;
}

ErrorHandling::MessageBoxOpener& messageBoxOpener() {
  static ErrorHandling::MessageBoxOpener opener;
  return opener;
}

bool& reporting() {
  static bool busy = false;
  return busy;
}

// Clears the flag on every way out of the scope, exceptions included. Create it only while the
// flag is down, because an inner guard would clear it for the outer report too.
struct Reentry {
  Reentry() { reporting() = true; }
  ~Reentry() { reporting() = false; }
};

void showMessageBox(const QString& text) {
  if (messageBoxOpener())
    messageBoxOpener()(text);
  else
    SysLog::write(text);
}

}  // namespace

namespace RuntimeExceptionExtension {

QString Type(const std::exception& e) {
  try {
    // typeid on a reference to a polymorphic class gives the type of the actual object, so a
    // derived exception is named by its own class.
    const char* mangled = typeid(e).name();
    if (!mangled || !*mangled) return {};
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as deleter. "St13runtime_error"
    // becomes "std::runtime_error"; if demangling fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
  } catch (...) {
    showMessageBox(QStringLiteral(
        "Oops! RuntimeExceptionExtension.Type\nMODULE: RuntimeExceptionExtension\nMETHOD: Type"));
    SysLog::write(QStringLiteral("Exception - RuntimeExceptionExtension.Type"));
    return {};
  }
}

}  // namespace RuntimeExceptionExtension

namespace ErrorHandling {

QString ReportText(const std::exception& e, const QString& location) {
  const QString type = RuntimeExceptionExtension::Type(e);
  // HandleException catches this and shows its plain message box instead of a report.
  if (type.isEmpty()) throw RuntimeException(QStringLiteral("no class information"));
  qint64 number = 0;
  QString message;
  // Only a RuntimeException carries a number; any other exception is reported with code 0 and its
  // what() text.
  if (auto* own = dynamic_cast<const RuntimeException*>(&e)) {
    number = own->errorNumber();
    message = own->message();
  } else {
    message = QString::fromUtf8(e.what());
  }
  QString text = type + QStringLiteral(" in ") + location;
  text += QStringLiteral("\nTYPE: ") + type;
  text += QStringLiteral("\nERROR CODE: ") + QString::number(number);
  text += QStringLiteral("\nERROR MESSAGE: ") + message;
  return text;
}

bool HandleException(const std::exception& e, const QString& location) {
  if (reporting()) {
    // Building the report window failed and reported that failure in turn:
    // say so once in a plain message box and go no deeper, so a failure that
    // repeats at every report window cannot loop.
    SysLog::write(QStringLiteral("HandleException re-entered: ") + location.section('\n', 0, 0));
    showMessageBox(QStringLiteral("HandleException Error"));
    return true;
  }
  // Raised before the text is built and held through the catch block, so a failure reported from
  // the opener or the message box also takes the short path above.
  Reentry guard;
  try {
    const QString text = ReportText(e, location);
    if (reportOpener())
      reportOpener()(text);
    else
      SysLog::write(text);
  } catch (...) {
    showMessageBox(QStringLiteral("HandleException Error"));
  }
  return true;
}

ReportOpener setReportOpener(ReportOpener opener) {
  ReportOpener old = std::move(reportOpener());
  // The slot is assigned right after the move, because a moved-from std::function is left in an
  // unspecified state. Passing an empty opener sends later reports to the system log again.
  reportOpener() = std::move(opener);
  return old;
}

MessageBoxOpener setMessageBoxOpener(MessageBoxOpener opener) {
  MessageBoxOpener old = std::move(messageBoxOpener());
  messageBoxOpener() = std::move(opener);
  return old;
}

}  // namespace ErrorHandling
