/*
 * Keeps a window in step with the stage through a software canvas. Each present has the canvas
 * redraw what changed, marks the tiles those rectangles touch and copies them to the window
 * surface. A flag, set at the start and by invalidate, forces a full redraw and send, and stays
 * set until one has gone through. Drawing, saving and pointer conversion all take the stage's
 * place in the window from the same viewport calculation, so they agree on the letterbox.
 */
#include "render/WindowCanvas.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace qm {

namespace {
constexpr int kCols = int(Stage::kWidth) / WindowCanvas::kTile;
constexpr int kRows = int(Stage::kHeight) / WindowCanvas::kTile;
}  // namespace

WindowCanvas::WindowCanvas(SDL_Window* w, const std::string& assetsRoot)
    : win_(w), canvas_(assetsRoot) {
  if (canvas_.surface()) SDL_SetSurfaceBlendMode(canvas_.surface(), SDL_BLENDMODE_NONE);  // copied, not blended
}

WindowCanvas::Viewport WindowCanvas::windowViewport() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(win_, &ww, &wh);
  return viewport(ww, wh);
}

WindowCanvas::Viewport WindowCanvas::viewport(int ww, int wh) {
  // The smaller ratio makes the whole stage fit: an 1800 x 1000 window gives min(2, 1.667), so a
  // 1500 x 1000 box at x 150, y 0. The minimum of 1 below keeps the divisions by v.w and v.h in
  // windowToStage valid.
  const double scale = std::min(ww / Stage::kWidth, wh / Stage::kHeight);
  Viewport v;
  v.w = std::max(1, int(Stage::kWidth * scale + 0.5));
  v.h = std::max(1, int(Stage::kHeight * scale + 0.5));
  v.x = (ww - v.w) / 2, v.y = (wh - v.h) / 2;
  return v;
}

int WindowCanvas::present(const Stage& stage) {
  if (whole_) canvas_.invalidate();
  // Only what the display tree says changed is drawn, and only the tiles
  // it touched are sent: a frame where nothing moved costs a tree walk.
  const std::vector<PixelRect> drawn = canvas_.renderChanged(stage);
  SDL_Surface* src = canvas_.surface();
  SDL_Surface* dst = SDL_GetWindowSurface(win_);
  // whole_ is left as it was on this way out, so a pending full send is tried again by the next
  // call.
  if (!src || !dst || drawn.empty()) return 0;
  std::vector<bool> dirty(size_t(kCols * kRows), false);
  // x1 and y1 are exclusive: x from 50 to 130 marks columns 0, 1 and 2, while an x1 of 120 would
  // stop at column 1.
  for (const PixelRect& r : drawn)
    for (int ty = r.y0 / kTile; ty < kRows && ty * kTile < r.y1; ++ty)
      for (int tx = r.x0 / kTile; tx < kCols && tx * kTile < r.x1; ++tx) dirty[size_t(ty * kCols + tx)] = true;
  std::vector<SDL_Rect> rects;
  for (int ty = 0; ty < kRows; ++ty)
    for (int tx = 0; tx < kCols; ++tx)
      if (whole_ || dirty[size_t(ty * kCols + tx)]) rects.push_back({tx * kTile, ty * kTile, kTile, kTile});
  const bool any = !rects.empty();
  if (!any) return 0;
  const Viewport v = viewport(dst->w, dst->h);
  const int sent = int(rects.size());
  // A scaled stage is sent whole, yet the result still counts only the marked tiles.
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
      // The update call below takes window coordinates, so each rect is moved by the viewport's
      // offset.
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
