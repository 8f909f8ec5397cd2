// Start-up and menu frame costs.
//   BM_ColdStartToFirstFrame: assets, stores (a fresh data folder), game,
//     software canvas with its font, and the first rendered frame.
//   BM_MenuFrame: one frame on the front menu: logic plus software render.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "app/GameHost.h"
#include "app/Script.h"
#include "render/Renderer.h"

namespace {

// mkdtemp fills in the X's inside the local array and returns a pointer to it; returning a
// std::string copies the name before the array goes.
std::string tempDir() {
  char tmpl[] = "/tmp/qm-bench-XXXXXX";
  return mkdtemp(tmpl);
}

// Each iteration gets an empty folder of its own, so no run finds stores left by the one before.
// Making and deleting the folder is not timed.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::string dir = tempDir();
    state.ResumeTiming();
    {
      // The inner block destroys the canvas and host before the folder is removed. Their teardown
      // therefore counts in the measured time.
      qm::HostOptions o;
      o.dataDir = dir;
      qm::GameHost host(std::move(o));
      qm::SoftwareCanvas canvas(host.assetsDir);
      host.stage.setMeasurer(&canvas.renderer());
      host.frame();
      canvas.render(host.stage);
      benchmark::DoNotOptimize(canvas.surface());
      // The canvas is destroyed before the host, so the stage must let go of its renderer first.
      host.stage.setMeasurer(nullptr);
    }
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// A game played to the front menu, with the monologue over.
struct MenuGame {
  MenuGame() : host(options()), canvas(host.assetsDir) {
    host.stage.setMeasurer(&canvas.renderer());
    qm::clickOnPath(host, "/mc/t_chinese");
    qm::clickOnPath(host, "/mc");
    host.frames(140);
    qm::clickOnPath(host, "mc/ok");
    // Waits for the menu's music for at most 900 frames and goes on either way, so a caller has to
    // check that the menu was reached.
    for (int i = 0; i < 900 && host.ctx->sounds.lastMusicKey() != "m_menu"; ++i) host.frame();
    host.frames(60);
  }
  ~MenuGame() { host.stage.setMeasurer(nullptr); }
  static qm::HostOptions options() {
    qm::HostOptions o;
    o.memoryStore = true;
    return o;
  }
  // Must stay declared before the canvas, whose constructor reads assetsDir from it.
  qm::GameHost host;
  qm::SoftwareCanvas canvas;
};

void BM_MenuFrame(benchmark::State& state) {
  MenuGame g;
  qm::GameHost& host = g.host;
  qm::SoftwareCanvas& canvas = g.canvas;
  // After an error is set the loop below runs no iterations, so there is no need to return here.
  if (host.ctx->game.zt != 0) state.SkipWithError("did not reach the menu");
  for (auto _ : state) {
    host.frame();
    canvas.render(host.stage);
    benchmark::DoNotOptimize(canvas.surface());
  }
  auto& st = canvas.renderer().stats();
  state.counters["blits"] = st.blits;
  // Shown in millions: 2500000 pixels give 2.5.
  state.counters["blitMpx"] = st.blitPixels / 1e6;
  state.counters["triangles"] = st.triangles;
  state.counters["batches"] = st.batches;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

// The two halves of a menu frame, apart.
void BM_MenuFrameParts(benchmark::State& state) {
  MenuGame g;
  qm::GameHost& host = g.host;
  qm::SoftwareCanvas& canvas = g.canvas;
  // Argument 0 times only the logic and 1 only the drawing. In the drawing run the stage never
  // advances, so the same picture is rendered each time.
  bool logic = state.range(0) == 0;
  for (auto _ : state) {
    if (logic) host.frame();
    else canvas.render(host.stage);
  }
  state.SetLabel(logic ? "logic" : "render");
}
BENCHMARK(BM_MenuFrameParts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before SDL_Init, which picks the video driver; the dummy one needs no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
