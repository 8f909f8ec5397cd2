// Renders a game's stage in a test, the way the headless screenshots do,
// and reads its pixels: for what a player must see on screen.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/GameHost.h"
#include "render/Renderer.h"

namespace qm::test {

struct Render {
  explicit Render(GameHost& h) : host(h), canvas(h.assetsDir) { host.stage.setMeasurer(&canvas.renderer()); }
  ~Render() { host.stage.setMeasurer(nullptr); }
  void draw() { canvas.render(host.stage); }
  uint32_t pixel(int x, int y) const {
    SDL_Surface* s = canvas.surface();
    return static_cast<uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)] & 0xFFFFFF;
  }
  // Pixels of the box (x, y, w, h) within `tolerance` of `rgb` in every channel.
  int count(int x, int y, int w, int h, uint32_t rgb, int tolerance = 24) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const uint32_t p = pixel(i, j);
        bool near = true;
        for (int sh : {16, 8, 0}) near = near && std::abs(int((p >> sh) & 0xFF) - int((rgb >> sh) & 0xFF)) <= tolerance;
        n += near;
      }
    return n;
  }
  // Saves the last render when QM_SHOTS names a folder (for looking at it).
  void keep(const std::string& name) const {
    if (const char* dir = std::getenv("QM_SHOTS")) canvas.savePng(std::string(dir) + "/" + name + ".png");
  }
  GameHost& host;
  SoftwareCanvas canvas;
};

}  // namespace qm::test
