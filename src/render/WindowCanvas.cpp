#include "render/WindowCanvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace qm {

namespace {
constexpr int kCols = int(Stage::kWidth) / WindowCanvas::kTile;
constexpr int kRows = int(Stage::kHeight) / WindowCanvas::kTile;

uint64_t tileHash(const SDL_Surface* s, int tx, int ty) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int y = ty * WindowCanvas::kTile; y < (ty + 1) * WindowCanvas::kTile; ++y) {
    const auto* row = reinterpret_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) +
                      size_t(tx) * WindowCanvas::kTile * 4;
    for (int x = 0; x < WindowCanvas::kTile * 4; x += 8) {
      uint64_t v;
      std::memcpy(&v, row + x, 8);
      h = (h ^ v) * 0x100000001B3ull;
      h ^= h >> 29;
    }
  }
  return h;
}
}  // namespace

WindowCanvas::WindowCanvas(SDL_Window* w, const std::string& assetsRoot)
    : win_(w), canvas_(assetsRoot), tileHash_(size_t(kCols * kRows), 0) {
  if (canvas_.surface()) SDL_SetSurfaceBlendMode(canvas_.surface(), SDL_BLENDMODE_NONE);  // copied, not blended
}

WindowCanvas::Viewport WindowCanvas::windowViewport() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(win_, &ww, &wh);
  return viewport(ww, wh);
}

WindowCanvas::Viewport WindowCanvas::viewport(int ww, int wh) {
  const double scale = std::min(ww / Stage::kWidth, wh / Stage::kHeight);
  Viewport v;
  v.w = std::max(1, int(Stage::kWidth * scale + 0.5));
  v.h = std::max(1, int(Stage::kHeight * scale + 0.5));
  v.x = (ww - v.w) / 2, v.y = (wh - v.h) / 2;
  return v;
}

int WindowCanvas::present(const Stage& stage) {
  canvas_.render(stage);
  SDL_Surface* src = canvas_.surface();
  SDL_Surface* dst = SDL_GetWindowSurface(win_);
  if (!src || !dst) return 0;
  std::vector<SDL_Rect> rects;
  bool any = false;
  for (int ty = 0; ty < kRows; ++ty)
    for (int tx = 0; tx < kCols; ++tx) {
      const uint64_t h = tileHash(src, tx, ty);
      uint64_t& old = tileHash_[size_t(ty * kCols + tx)];
      if (h == old && !whole_) continue;
      old = h;
      any = true;
      rects.push_back({tx * kTile, ty * kTile, kTile, kTile});
    }
  if (!any) return 0;
  const Viewport v = viewport(dst->w, dst->h);
  const int sent = int(rects.size());
  if (whole_ || v.w != int(Stage::kWidth) || v.h != int(Stage::kHeight)) {
    // Letterboxed or first frame: the whole window.
    SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 0, 0, 0));
    SDL_Rect to{v.x, v.y, v.w, v.h};
    if (v.w == int(Stage::kWidth) && v.h == int(Stage::kHeight))
      SDL_BlitSurface(src, nullptr, dst, &to);
    else
      SDL_BlitScaled(src, nullptr, dst, &to);
    SDL_UpdateWindowSurface(win_);
  } else {
    for (SDL_Rect& r : rects) {
      SDL_Rect to{v.x + r.x, v.y + r.y, r.w, r.h};
      SDL_BlitSurface(src, &r, dst, &to);
      r = to;
    }
    SDL_UpdateWindowSurfaceRects(win_, rects.data(), int(rects.size()));
  }
  whole_ = false;
  return sent;
}

bool WindowCanvas::savePng(const std::string& file) const {
  SDL_Surface* win = SDL_GetWindowSurface(win_);
  if (!win) return false;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, int(Stage::kWidth), int(Stage::kHeight), 32,
                                                    SDL_PIXELFORMAT_RGB888);
  if (!out) return false;
  const Viewport v = viewport(win->w, win->h);
  SDL_Rect from{v.x, v.y, v.w, v.h};
  const bool same = v.w == out->w && v.h == out->h;
  const bool ok = (same ? SDL_BlitSurface(win, &from, out, nullptr) : SDL_BlitScaled(win, &from, out, nullptr)) == 0 &&
                  qm::savePng(out, file);
  SDL_FreeSurface(out);
  return ok;
}

void WindowCanvas::windowToStage(float wx, float wy, float& sx, float& sy) const {
  const Viewport v = windowViewport();
  sx = float((wx - v.x) * Stage::kWidth / v.w);
  sy = float((wy - v.y) * Stage::kHeight / v.h);
}

void WindowCanvas::stageToWindow(float sx, float sy, int& wx, int& wy) const {
  const Viewport v = windowViewport();
  wx = v.x + int(sx * v.w / Stage::kWidth);
  wy = v.y + int(sy * v.h / Stage::kHeight);
}

}  // namespace qm
