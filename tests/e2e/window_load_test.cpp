// The window plays as the headless runs do: a slot loaded from the menu by
// a recording, in the real window (an X display, Xvfb in CI) and headless,
// must show the saved room. The window saves its own picture at the end of
// the replay (QM_WINDOW_SHOT), which is compared with the headless renders.
// ctest runs this under `xvfb-run -a`; without a display it is skipped.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// The recording of the fault's report: the start screen, the menu's 读取进度,
// a slot, its question (the last click, at frame 440, loads it).
constexpr const char* kSaves = "tests/data/load-from-menu.sqlite3";
constexpr const char* kRecording = "tests/data/load-from-menu.rec";
// The load has settled by then (the waiting screen is gone).
constexpr int kSettled = 530;
// Later, at a frame where a picture strip left playing would not be on its
// empty first frame (a strip of 60 frames loops every 2 s).
constexpr int kLater = 875;

std::string binary() {
  const char* b = std::getenv("QM_BIN");
  return b ? b : "build/quillmere";
}

int run(const std::string& cmd, std::string& out) {
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int st = pclose(p);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The report's recording for this build, ending after `end` frames.
std::string recordingEndingAt(int end) {
  std::ifstream f(kRecording);
  std::string line, out;
  while (std::getline(f, line)) {
    if (line.rfind("version ", 0) == 0) line = std::string("version ") + QM_VERSION;
    else if (line.rfind("end ", 0) == 0) line = "end " + std::to_string(end);
    out += line + "\n";
  }
  return out;
}

// A data folder holding the report's saves, and a recording beside it.
struct Replay {
  explicit Replay(int end) {
    fs::copy_file(kSaves, fs::path(dir.path) / "quillmere.sqlite3");
    fs::permissions(fs::path(dir.path) / "quillmere.sqlite3", fs::perms::owner_write, fs::perm_options::add);
    rec = dir.path + "/play.rec";
    std::ofstream(rec) << recordingEndingAt(end);
    png = dir.path + "/picture.png";
  }
  std::string args() const { return "--data-dir " + dir.path + " --replay " + rec; }
  TempDir dir;
  std::string rec, png;
};

// The headless picture at the recording's end.
bool headless(const Replay& r, std::string& out) {
  std::ofstream(r.dir.path + "/shot.txt") << "screenshot " << r.png << "\n";
  return run(binary() + " --headless " + r.args() + " --script " + r.dir.path + "/shot.txt", out) == 0;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface load(const std::string& png) {
  SDL_Surface* s = IMG_Load(png.c_str());
  SDL_Surface* rgb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0) : nullptr;
  if (s) SDL_FreeSurface(s);
  return Surface(rgb, SDL_FreeSurface);
}

// Pixels of the box that differ by more than 24 in a channel.
int differing(SDL_Surface* a, SDL_Surface* b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint32_t p = static_cast<uint32_t*>(a->pixels)[size_t(y) * size_t(a->pitch / 4) + size_t(x)];
      const uint32_t q = static_cast<uint32_t*>(b->pixels)[size_t(y) * size_t(b->pitch / 4) + size_t(x)];
      for (int sh : {16, 8, 0})
        if (std::abs(int((p >> sh) & 0xFF) - int((q >> sh) & 0xFF)) > 24) {
          ++n;
          break;
        }
    }
  return n;
}

void keep(const std::string& png, const std::string& name) {
  if (const char* dir = std::getenv("QM_SHOTS")) fs::copy_file(png, fs::path(dir) / (name + ".png"), fs::copy_options::overwrite_existing);
}

// Headless alone (every run): the view later is the room as it stood once
// loaded; the story panel's pictures and portraits wait on their empty frame.
TEST(LoadFromMenu, ViewStaysTheSavedRoom) {
  Replay later(kLater), settled(kSettled);
  std::string out;
  ASSERT_TRUE(headless(later, out)) << out;
  ASSERT_TRUE(headless(settled, out)) << out;
  Surface head = load(later.png), ref = load(settled.png);
  ASSERT_TRUE(head && ref) << IMG_GetError();
  EXPECT_LT(differing(head.get(), ref.get(), 0, 50, 600, 400), 600 * 400 / 200);
}

TEST(WindowLoad, SlotLoadedFromTheMenuShowsTheRoomInTheWindowAsHeadless) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (ctest runs this under xvfb-run -a; install xvfb)";

  Replay window(kLater), later(kLater), settled(kSettled);
  std::string out;
  const std::string env = "SDL_AUDIODRIVER=dummy QM_WINDOW_SHOT=" + window.png + " ";
  ASSERT_EQ(run("env " + env + binary() + " " + window.args(), out), 0) << out;
  ASSERT_TRUE(headless(later, out)) << out;
  ASSERT_TRUE(headless(settled, out)) << out;
  keep(window.png, "window_load_window");
  keep(later.png, "window_load_headless");

  Surface win = load(window.png), head = load(later.png), ref = load(settled.png);
  ASSERT_TRUE(win && head && ref) << IMG_GetError();
  ASSERT_EQ(win->w, 900);
  ASSERT_EQ(win->h, 600);
  // The window shows what the headless run draws at the same frame...
  EXPECT_LT(differing(win.get(), head.get(), 0, 0, 900, 600), 900 * 600 / 200);
  // ...and the view (600 x 400 below the top bar) is the saved room as it
  // stood once loaded, not covered by the story panel's pictures.
  EXPECT_LT(differing(win.get(), ref.get(), 0, 50, 600, 400), 600 * 400 / 200);
  EXPECT_LT(differing(head.get(), ref.get(), 0, 50, 600, 400), 600 * 400 / 200);
}

}  // namespace
}  // namespace qm::test
