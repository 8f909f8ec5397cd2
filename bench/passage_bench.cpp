// A frame during a door passage: the view clip zooms (scaled, off its home),
// logic plus software render, in the costliest view that holds a door.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameHost.h"
#include "app/Script.h"
#include "render/Renderer.h"
#include "juqing/Plot.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Room.h"

namespace {

struct PlayGame {
  PlayGame() : host(options()), canvas(host.assetsDir) {
    host.stage.setMeasurer(&canvas.renderer());
    qm::clickOnPath(host, "/mc/t_chinese");
    qm::clickOnPath(host, "/mc");  // the debug build goes straight to the menu
    for (int i = 0; i < 3000 && !(host.ctx->main.MC && host.ctx->main.MC->child("t_newGame")); ++i) host.frame();
    host.frames(30);
    qm::clickOnPath(host, "t_newGame");
    qm::clickOnPath(host, "/mc/ID/ok");
    for (int i = 0; i < 200 && !host.ctx->main.begin; ++i) host.frame();
    // Straight to exploration: the opening ends, and no scene takes the frames measured.
    qm::Ctx& c = *host.ctx;
    if (c.play && c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
    host.frames(3);
    if (c.play)
      for (size_t i = 0; i < c.play->plots().size(); ++i)
        c.play->plots()[i] = std::make_unique<qm::JuqingGeneric>(c, int(i));
  }
  ~PlayGame() { host.stage.setMeasurer(nullptr); }
  static qm::HostOptions options() {
    qm::HostOptions o;
    o.memoryStore = true;
    o.debug = true;
    return o;
  }
  void place(int room, int view) {
    qm::Ctx& c = *host.ctx;
    c.room.room = room;
    c.room.cam = c.room.s_cam = view;
    c.room.floor = c.play->door().d[size_t(side(room, view))].floor;
    c.play->room().turn();
    c.main.zt = 1;
  }
  // A door side lying in the view, 0 none (read from the door table's arrival views).
  int side(int room, int view) {
    qm::Door& d = host.ctx->play->door();
    for (auto& at : d.r[size_t(room)])
      if (at.view == view) return at.side;
    return 0;
  }
  qm::GameHost host;
  qm::SoftwareCanvas canvas;
};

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
