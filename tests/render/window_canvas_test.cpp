// The window canvas (the desktop without a GPU): a frame that changed
// nothing sends nothing, a change sends only its tiles, and window points
// map to the letterboxed stage.
#include "render/WindowCanvas.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "assets/Library.h"

namespace qm {
namespace {

struct DummyWindow {
  DummyWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (ok) win = SDL_CreateWindow("t", 0, 0, 900, 600, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  }
  ~DummyWindow() {
    if (win) SDL_DestroyWindow(win);
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ok = false;
  SDL_Window* win = nullptr;
};

uint32_t windowPixel(SDL_Window* w, int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  uint8_t r = 0, g = 0, b = 0;
  const uint32_t p = static_cast<uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)];
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(WindowCanvas, OnlyTheTilesThatChangedAreSent) {
  DummyWindow dw;
  ASSERT_TRUE(dw.win) << SDL_GetError();
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {
    "Box": {"layers": [{"shape": [{"rect": [0, 0, 50, 50], "fill": "#ff0000"}]}]},
    "Host": {"layers": [{"name": "b", "symbol": "Box", "x": 10, "y": 10}]}}})", "t.json"));
  Stage stage(&lib);
  auto host = stage.instantiate("Host");
  stage.setRoot(host);
  WindowCanvas wc(dw.win, "");
  ASSERT_TRUE(wc.ok());
  EXPECT_EQ(wc.present(stage), 150);  // the first frame: all of it
  EXPECT_EQ(windowPixel(dw.win, 30, 30), 0xFF0000u);
  EXPECT_EQ(wc.present(stage), 0);  // nothing changed
  EXPECT_EQ(wc.present(stage), 0);
  host->child("b")->x = 400;  // leaves tile (0, 0), lands in tiles 6 and 7 of row 0
  EXPECT_EQ(wc.present(stage), 3);
  EXPECT_EQ(windowPixel(dw.win, 30, 30), 0x000000u);
  EXPECT_EQ(windowPixel(dw.win, 420, 30), 0xFF0000u);
  wc.invalidate();
  EXPECT_EQ(wc.present(stage), 150);
}

TEST(WindowCanvas, AWiderWindowIsLetterboxedAndItsPointsMapToTheStage) {
  DummyWindow dw;
  ASSERT_TRUE(dw.win) << SDL_GetError();
  SDL_SetWindowSize(dw.win, 1800, 600);
  Library lib;
  Stage stage(&lib);
  stage.setRoot(stage.createEmptyClip());
  WindowCanvas wc(dw.win, "");
  wc.present(stage);
  float sx = 0, sy = 0;
  wc.windowToStage(450, 0, sx, sy);
  EXPECT_FLOAT_EQ(sx, 0);
  EXPECT_FLOAT_EQ(sy, 0);
  wc.windowToStage(1350, 300, sx, sy);
  EXPECT_FLOAT_EQ(sx, 900);
  EXPECT_FLOAT_EQ(sy, 300);
  int wx = 0, wy = 0;
  wc.stageToWindow(450, 600, wx, wy);
  EXPECT_EQ(wx, 900);
  EXPECT_EQ(wy, 600);
}

}  // namespace
}  // namespace qm
