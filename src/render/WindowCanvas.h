// The window where no GPU is present: frames are drawn by the software
// canvas (the headless drawing path), only where the display tree changed,
// and only the tiles that touches are copied to the window and sent to the
// display; a frame that changed nothing draws and sends nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/Renderer.h"

struct SDL_Window;

namespace qm {

class WindowCanvas {
 public:
  static constexpr int kTile = 60;  // 15 x 10 tiles of the 900 x 600 stage

  WindowCanvas(SDL_Window* w, const std::string& assetsRoot);
  bool ok() const { return canvas_.ok(); }
  Renderer& renderer() { return canvas_.renderer(); }

  // Draws the stage and sends what changed; answers the number of tiles
  // sent (0: the window already shows this frame).
  int present(const Stage& stage);
  // What the window shows of the stage (its surface, scaled back to 900 x
  // 600 when letterboxed) as a PNG: the pictures sent, not a fresh render.
  bool savePng(const std::string& file) const;
  // The window was exposed or resized: the next present sends everything.
  void invalidate() { whole_ = true; }

  // Window pixels <-> stage units, letterboxed like SDL_RenderSetLogicalSize.
  void windowToStage(float wx, float wy, float& sx, float& sy) const;
  void stageToWindow(float sx, float sy, int& wx, int& wy) const;

 private:
  struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // The stage's box in a window (or surface) of w x h.
  static Viewport viewport(int w, int h);
  Viewport windowViewport() const;
  SDL_Window* win_;
  SoftwareCanvas canvas_;
  bool whole_ = true;
};

}  // namespace qm
