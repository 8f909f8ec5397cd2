// A frame during a door passage: the view clip zooms (scaled, off its home),
// logic plus software render, in the costliest view that holds a door.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "PlayGame.h"

namespace {

using qm::bench::PlayGame;

void BM_DoorPassageFrame(benchmark::State& state) {
  PlayGame g;
  qm::Ctx& c = *g.host.ctx;
  if (!c.main.begin || !c.play) {
    state.SkipWithError("no play");
    return;
  }
  // The costliest view with a door, by one cold and one warm render each.
  int bestRoom = 0, bestView = 0;
  double worst = -1;
  for (auto& [room, views] : c.play->tables().f) {
    for (int v = 1; v <= int(views.size()); ++v) {
      if (!g.side(room, v)) continue;
      g.place(room, v);
      g.canvas.render(g.host.stage);
      auto t0 = std::chrono::steady_clock::now();
      g.canvas.render(g.host.stage);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      if (ms > worst) worst = ms, bestRoom = room, bestView = v;
    }
  }
  if (!bestRoom) {
    state.SkipWithError("no view with a door");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    if (c.gd.zt == 0) {
      state.PauseTiming();
      g.place(bestRoom, bestView);
      int s = g.side(bestRoom, bestView);
      c.play->door().d[size_t(s)].state = 1;
      c.play->room().crossTheDoor(s);
      state.ResumeTiming();
    }
    g.host.frame();
    g.canvas.render(g.host.stage);
    benchmark::DoNotOptimize(g.canvas.surface());
    ++frames;
  }
  state.SetLabel("room " + std::to_string(bestRoom) + " view " + std::to_string(bestView));
  state.counters["still_view_ms"] = worst;
}
BENCHMARK(BM_DoorPassageFrame)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
