#pragma once
// Collects the central failure report's texts instead of opening the report
// window, for the life of the recorder.
#include <QStringList>

#include "util/ErrorHandling.h"

class ReportRecorder {
 public:
  ReportRecorder() {
    previous_ = ErrorHandling::setReportOpener([this](const QString& t) { reports.append(t); });
  }
  ~ReportRecorder() { ErrorHandling::setReportOpener(previous_); }
  ReportRecorder(const ReportRecorder&) = delete;
  ReportRecorder& operator=(const ReportRecorder&) = delete;

  QStringList reports;

 private:
  ErrorHandling::ReportOpener previous_;
};
