#pragma once
// The info mark "ⓘ": a click opens the help page of its ID (an ID without a
// page, 0 included, gives the "No Help Found" message).
#include <QLabel>
#include <QtGlobal>

class labInfo : public QLabel {
  Q_OBJECT

 public:
  explicit labInfo(QWidget* parent = nullptr);

  qint64 ID = 0;  // help page a click opens (looked up even when 0)

  // Shows the info mark on any label: "ⓘ" where the label's font has it,
  // otherwise a bold "i" in a drawn circle, so the mark never shows as a
  // missing-glyph box on a machine without such a font.
  static void ShowInfoMark(QLabel* label);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
