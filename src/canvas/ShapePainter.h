#pragma once
// Paints the retained shape model with QPainter.
//
// Conventions of the model, as the canvases fill it:
// - A pixel coordinate p names the centre of pixel p, so a one-pixel line at
//   row 300 covers row 300 exactly and a dot 2r + 1 across has a middle pixel.
// - Opacities run 0..100; anything outside (the fade steps may leave a value
//   below 0 for one tick) is clamped before it reaches QPainter.
// - Arc angles are radians turning clockwise on screen from +x; Qt's angles
//   turn the other way, so they are negated here.
// - A curve's control points are absolute pixel positions.
// - A figure's lines are offset by the figure's own (X, Y); its fill closes
//   the outline from the last point back to the first, its border does not.
#include <QColor>
#include <QImage>
#include <memory>

#include "geometry/Object2D.h"

class QPainter;

namespace ShapePainter {

// Clamps an opacity to 0..100; NaN counts as 0.
double clampOpacity(double opacity);

// The colour at an opacity of 0..100 (the colour's own alpha, 255 = clear,
// is folded in).
QColor toQColor(const Color& c, double opacity);

// Draws a shape (a group draws its items in order) offset by (dx, dy).
void draw(QPainter& p, const Object2D& shape, double dx = 0.0, double dy = 0.0);

// The picture a pixmap shape holds (nullptr when it holds none).
std::shared_ptr<const QImage> imageOf(const PixmapShape& shape);
// A pixmap shape holding a copy of the picture, sized to it.
std::shared_ptr<PixmapShape> makePixmap(const QImage& image);

}  // namespace ShapePainter
