#pragma once
// The frame shared by the small modal message windows: a movable modal
// dialog laid out at a design size of 400 x 250 whose controls keep their
// distances to chosen window edges, sized to its message by the family's
// rule. Escape closes none of them (no button has the cancel role).
#include <QDialog>
#include <QList>
#include <QRect>
#include <QStyle>
#include <cstdint>

#include "util/widgets/MessageSizing.h"

class QLabel;
class QPushButton;
class QTextEdit;

// Which window edges a control keeps its distance to.
enum Edge { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8, EdgeAll = 15 };

// A small canvas that paints one of the platform's alert icons at (0, 0).
class AlertIconCanvas : public QWidget {
 public:
  AlertIconCanvas(QStyle::StandardPixmap icon, QWidget* parent);
  QStyle::StandardPixmap icon() const { return icon_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QStyle::StandardPixmap icon_;
};

class MessageWindowBase : public QDialog {
  Q_OBJECT

 public:
  // Sizes the window to its message and places it on the main display,
  // inside the display's available area.
  void AdjustWindowSize();
  // The window width that suits the message now in the measured control
  // (0 after a reported failure).
  virtual std::int64_t BestWidth();

  // The class name failure reports carry ("winExplain", ...).
  const QString& className() const { return className_; }

 protected:
  MessageWindowBase(const QString& className, const QString& layoutTitle, QSize minimum, QSize maximum,
                    MessageSizing::Constants constants, bool closeButton, bool minimiseButton);

  // The text BestWidth measures.
  virtual QString measuredText() const = 0;

  // A read-only, wrapping, vertically scrolling message area (white, black text).
  QTextEdit* makeMessageArea(int pointSize, const QString& toolTip);
  // A push button with its control name and caption; only the button made
  // default answers Return.
  QPushButton* makeButton(const QString& name, const QString& caption);

  // Places a control at its design rectangle, keeping its distances to the edges.
  void place(QWidget* control, const QRect& design, int edges);

  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Anchored {
    QWidget* control;
    QRect design;
    int edges;
  };
  void layoutControls();

  QString className_;
  MessageSizing::Constants constants_;
  QList<Anchored> anchored_;
};
