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

  qint64 ID() const { return id_; }
  void setID(qint64 id) { id_ = id; }
  QColor enterColor() const { return enterColor_; }
  void setEnterColor(const QColor& c) { enterColor_ = c; }
  QColor exitColor() const { return exitColor_; }
  void setExitColor(const QColor& c) { exitColor_ = c; }
  bool turnBold() const { return turnBold_; }
  void setTurnBold(bool b) { turnBold_ = b; }  // kept for layouts; the label never reads it
  qint64 requireModifierKey() const { return requireModifierKey_; }
  void setRequireModifierKey(qint64 rule) { requireModifierKey_ = rule; }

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

  qint64 id_ = 0;
  QColor enterColor_{Qt::black};
  QColor exitColor_{Qt::black};
  bool turnBold_ = false;
  qint64 requireModifierKey_ = 0;
};
