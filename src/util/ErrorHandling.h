#pragma once
// The central failure report. Core code calls HandleException; the user
// interface installs the opener of the modeless report window at start-up.
// Without one (tests of the core, or before start-up) the report goes to the
// system log.
#include <QString>
#include <exception>
#include <functional>

namespace ErrorHandling {

// Builds the report text of a caught failure:
//   <type> in <location, first line>
//   <rest of the location lines>
//   TYPE: <type>
//   ERROR CODE: <number>
//   ERROR MESSAGE: <message>
QString ReportText(const std::exception& e, const QString& location);

// Shows the report (a new modeless window for each failure) and answers true.
// A failure while reporting is shown as "HandleException Error" instead; a
// report raised while another is being built is logged, never re-entered.
bool HandleException(const std::exception& e, const QString& location);

// Opens the report window on a report text. May throw; HandleException
// catches it.
using ReportOpener = std::function<void(const QString& reportText)>;
ReportOpener setReportOpener(ReportOpener opener);

// Shows a plain message box (used for "HandleException Error").
using MessageBoxOpener = std::function<void(const QString& text)>;
MessageBoxOpener setMessageBoxOpener(MessageBoxOpener opener);

}  // namespace ErrorHandling

namespace RuntimeExceptionExtension {
// Full (demangled) class name of the exception, or "" when it cannot be had.
QString Type(const std::exception& e);
}  // namespace RuntimeExceptionExtension
