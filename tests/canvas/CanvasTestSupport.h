#pragma once
// Shared set-up of the canvas tests: an opened canvas of a given size with a
// fitted world rectangle, and small readers of its layers and pixels.
#include <QImage>
#include <memory>

#include "canvas/cnIsotropic.h"

namespace CanvasTest {

// A canvas of w x h pixels, opened (layers rebuilt, white background).
inline std::unique_ptr<cnIsotropic> opened(int w, int h) {
  auto c = std::make_unique<cnIsotropic>();
  c->resize(w, h);
  c->Event_Opening();
  return c;
}

// Sets the mapping directly, as a fitted canvas would hold it.
inline void setMapping(cnIsotropic& c, double scale, qint64 x0, qint64 y0) {
  c.xToPixel = scale;
  c.yToPixel = -scale;
  c.xZeroPix = x0;
  c.yZeroPix = y0;
}

template <typename T>
std::shared_ptr<T> last(const Group2DPtr& layer) {
  return layer && layer->Count() ? std::dynamic_pointer_cast<T>(layer->Item(layer->Count() - 1)) : nullptr;
}

inline QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace CanvasTest
