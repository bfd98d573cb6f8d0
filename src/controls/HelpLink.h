#pragma once
// How the value controls reach the help: the help caption that titles a
// control, and showing a help page by its number.
//
// HOOK: the help label and the help database are built in src/help. Until
// they land, HelpCaption stands in for the help label and showHelp for the
// lookup; once they are in, HelpLabel becomes the help library's label and
// showHelp calls its lookup. Nothing else in the controls changes.
#include <QColor>
#include <QLabel>
#include <cstdint>
#include <functional>

namespace HelpLink {

// Shows the help page of that number (modal). Installable so that tests see
// which page a click asked for; the default reports that no page exists.
using Shower = std::function<void(std::int64_t id)>;
void showHelp(std::int64_t id);
Shower setShower(Shower shower);

}  // namespace HelpLink

// A clickable caption: its text turns enterColor while the pointer is over
// it and exitColor after it leaves, and a click shows help page ID (none
// for 0) when the modifier condition holds.
class HelpCaption : public QLabel {
  Q_OBJECT
 public:
  explicit HelpCaption(const QString& text = {}, QWidget* parent = nullptr);

  std::int64_t ID = 0;
  QColor enterColor = QColor(0x04, 0x33, 0xFF);
  QColor exitColor = Qt::black;
  bool turnBold = false;
  // 0 none, 1 Shift, 2 Option, 3 Control, 4 Command, 5 Option or Shift.
  std::int64_t requireModifierKey = 0;

  void setTextColor(const QColor& c);
  QColor textColor() const;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

using HelpLabel = HelpCaption;
