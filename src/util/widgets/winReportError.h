#pragma once
// The modeless window in which one caught failure is reported. It opens in
// front at its layout size and the program goes on at once; the user reads,
// selects and copies the report and closes the window, which is then
// released. One window per report.
#include <QWidget>

class QLabel;
class MessageScrollArea;

class winReportError : public QWidget {
  Q_OBJECT

 public:
  // Builds the window, puts the report text into its label and shows it.
  explicit winReportError(const QString& reportText);

  QLabel* labMessage() const { return labMessage_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* labMessage_ = nullptr;
  MessageScrollArea* saMessage_ = nullptr;
};
