// Drawing part of the display tree into a bitmap (the camera's photos).
// The platform layer implements it with the renderer; game code only sees
// this interface, so it stays free of SDL.
#pragma once
#include <optional>

#include "runtime/Bitmap.h"

namespace qm {

class DisplayObject;

class BitmapCapture {
 public:
  virtual ~BitmapCapture() = default;
  // `o` and its children drawn in o's own coordinates (its position, scale
  // and drawing clip ignored) times `scale` into a w x h bitmap, opaque
  // black beneath. nullopt when the platform cannot draw.
  virtual std::optional<Bitmap> capture(const DisplayObject& o, int w, int h, double scale = 1) = 0;
};

}  // namespace qm
