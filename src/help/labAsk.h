#pragma once
// The help caption: a label that turns enterColor under the pointer and
// exitColor after it, and opens the help page of its ID when clicked
// (optionally only while a modifier key is held). ID 0 means no page.
#include <QColor>
#include <QLabel>
#include <QtGlobal>
#include <optional>

class labAsk : public QLabel {
  Q_OBJECT

 public:
  // requireModifierKey values.
  enum ModifierRule : qint64 {
    Plain = 0,
    Shift = 1,
    Option = 2,
    Control = 3,
    Command = 4,
    OptionOrShift = 5
  };

  explicit labAsk(QWidget* parent = nullptr);
  explicit labAsk(const QString& text, QWidget* parent = nullptr);

  // Set by layouts and hosts like any label property.
  qint64 ID = 0;                  // help page a click opens; 0 = none
  QColor enterColor{Qt::black};   // text colour while the pointer is over the label
  QColor exitColor{Qt::black};    // text colour after the pointer leaves
  bool turnBold = false;          // kept for layouts; the label never reads it
  qint64 requireModifierKey = 0;  // see ModifierRule

  // The colour the text is shown in now.
  QColor textColor() const;
  void setTextColor(const QColor& c);

  // Whether a modifier state meets a rule; nullopt for a rule outside 0..5.
  // Option is Alt, or Ctrl, since window managers keep Alt+click; Command is
  // the Meta (system) key.
  static std::optional<bool> modifierRuleMet(qint64 rule, Qt::KeyboardModifiers mods);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void MouseUp(Qt::KeyboardModifiers mods);
};
