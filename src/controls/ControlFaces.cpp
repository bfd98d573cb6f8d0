/*
 * Sets label colours through the palette, picks fonts, and sizes text and gauge bars. Width
 * fitting runs in steps: textRoom measures the space, fittedFont shrinks a copy of the font, and
 * fitToWidth puts the result on the label. These helpers keep no state between calls.
 */
#include "controls/ControlFaces.h"

#include <QFontMetricsF>

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace Faces {

void setTextColor(QWidget* label, const QColor& c) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  label->setPalette(pal);
}

QColor textColor(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

QFont font(FontKind kind, int pointSize, bool bold) {
  QFont f = QApplication::font();
  if (kind == FontKind::SmallSystem) {
    const qreal base = f.pointSizeF() > 0 ? f.pointSizeF() : 10.0;
    // A font sized in pixels reports no point size, so 10 stands in for it; 13 points gives 11,
    // and 8 gives the floor of 7.
    f.setPointSizeF(std::max<qreal>(7.0, base - 2.0));
  }
  if (pointSize > 0) f.setPointSize(pointSize);
  f.setBold(bold);
  return f;
}

void styleLabel(QLabel* label, const QColor& color, Qt::Alignment align, const QFont& f) {
  setTextColor(label, color);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setFont(f);
  label->setWordWrap(false);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setFocusPolicy(Qt::NoFocus);
}

labAsk* helpLabel(const QString& text, const QColor& enter, const QColor& exit) {
  auto* l = new labAsk(text);
  l->enterColor = enter;
  l->exitColor = exit;
  return l;
}

// A frame 102 high with value 25 between 0 and 200 has 100 pixels inside, and 12.5 is cut to 12.
int gaugeFillHeight(int frameHeight, std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
  const int inside = std::max(0, frameHeight - 2);
  if (maximum <= minimum) return 0;
  // long double keeps the differences exact where int64 subtraction could overflow.
  const long double q = static_cast<long double>(inside) *
                        (static_cast<long double>(value) - static_cast<long double>(minimum)) /
                        (static_cast<long double>(maximum) - static_cast<long double>(minimum));
  if (!(q > 0)) return 0;
  if (q >= inside) return inside;
  return static_cast<int>(std::trunc(q));
}

}  // namespace Faces

qreal Faces::textRoom(const QLabel* label) {
  return qreal(label->contentsRect().width() - 2 * label->margin());
}

QFont Faces::fittedFont(QFont font, const QString& text, qreal room) {
  qreal size = font.pointSizeF();
  if (size <= 0) return font;
  // The 7-point floor wins over the fit, so very long text can still be wider than room.
  while (size > 7.0 && QFontMetricsF(font).horizontalAdvance(text) > room) {
    size = std::max<qreal>(7.0, size - 0.5);
    font.setPointSizeF(size);
  }
  return font;
}

void Faces::fitToWidth(QLabel* label) {
  if (!label || label->width() <= 0) return;
  // Starts from the current font, so repeated calls can shrink it further but never enlarge it.
  label->setFont(fittedFont(label->font(), label->text(), textRoom(label)));
}
