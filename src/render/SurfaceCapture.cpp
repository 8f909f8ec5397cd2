/*
 * Renders one display object into a software canvas kept between calls, then copies the surface's
 * pixels into a bitmap.
 */
#include "render/SurfaceCapture.h"

#include <SDL2/SDL.h>

#include "render/Renderer.h"

namespace qm {

SurfaceCapture::SurfaceCapture(const Stage& stage, std::string assetsRoot) : stage_(stage), assets_(std::move(assetsRoot)) {}
// Defined here because unique_ptr needs the full SoftwareCanvas type to delete it, and the header
// only forward-declares it.
SurfaceCapture::~SurfaceCapture() = default;

std::optional<Bitmap> SurfaceCapture::capture(const DisplayObject& o, int w, int h, double scale) {
  if (w <= 0 || h <= 0) return std::nullopt;
  // Only a new size rebuilds the canvas; scale goes in with each draw.
  if (!canvas_ || w != w_ || h != h_) {
    canvas_ = std::make_unique<SoftwareCanvas>(assets_, w, h);
    w_ = w, h_ = h;
  }
  if (!canvas_->ok()) return std::nullopt;
  canvas_->renderer().drawObject(stage_, o, w, h, scale);
  canvas_->present();
  SDL_Surface* s = canvas_->surface();
  Bitmap b(w, h);
  // ARGB8888 words to RGBA bytes; the ground is opaque, so alpha is 255.
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, which counts bytes, since a surface row may be longer than w * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
    uint8_t* out = &b.rgba[size_t(y) * size_t(w) * 4];
    for (int x = 0; x < w; ++x, out += 4) {
      const uint32_t p = row[x];
      out[0] = uint8_t(p >> 16), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p), out[3] = 255;
    }
  }
  return b;
}

}  // namespace qm
