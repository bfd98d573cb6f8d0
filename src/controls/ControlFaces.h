#pragma once
// What the faces of the value controls share: the modifier-key rule, label
// and font settings, and the table-driven builder of the bar-gauge columns.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <cstdint>

#include "help/labAsk.h"

namespace Faces {

// Shift gives the larger step. "Option" gives the smaller step: it is Alt,
// and also Ctrl, because Linux window managers take Alt+click for themselves.
inline bool isShift(Qt::KeyboardModifiers m) { return m.testFlag(Qt::ShiftModifier); }
inline bool isOption(Qt::KeyboardModifiers m) {
  return m.testFlag(Qt::AltModifier) || m.testFlag(Qt::ControlModifier);
}

void setTextColor(QWidget* label, const QColor& c);
QColor textColor(const QWidget* label);

enum class FontKind { System, SmallSystem };
// The system font or its small form; pointSize 0 keeps the font's own size.
QFont font(FontKind kind, int pointSize = 0, bool bold = false);

// A plain single-line, non-selectable label.
void styleLabel(QLabel* label, const QColor& color, Qt::Alignment align, const QFont& font);

// The width a one-line label has for its text: its contents box less its
// margins, in pixels.
qreal textRoom(const QLabel* label);

// The font, shrunk by half points down to 7 points, in which text fits
// room pixels; the font itself when it fits already or has no point size.
QFont fittedFont(QFont font, const QString& text, qreal room);

// Shrinks the label's font until its one-line text fits its width: a
// fixed-width title whose text the system font makes too wide stays whole
// instead of losing its first letters.
void fitToWidth(QLabel* label);

// A help caption whose text turns blue (#0433FF) under the pointer and
// black after it, as the value controls' titles do.
labAsk* helpLabel(const QString& text, const QColor& enter = QColor(0x04, 0x33, 0xFF),
                  const QColor& exit = Qt::black);

// Fill height of a bar gauge: the frame's inside height (frame height less
// its two border pixels) times where the value lies between the limits,
// truncated toward zero. Clamped to 0..inside height, and 0 when the maximum
// does not exceed the minimum, so a bar never leaves its frame.
int gaugeFillHeight(int frameHeight, std::int64_t value, std::int64_t minimum, std::int64_t maximum);

}  // namespace Faces
