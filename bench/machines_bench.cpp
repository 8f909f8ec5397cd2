// A frame of the claw machine in motion and a frame of the card table
// dealing: logic plus software render.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "app/GameHost.h"
#include "app/Script.h"
#include "juqing/Plot.h"
#include "miti/_26_Poker.h"
#include "miti/_4_WaWa.h"
#include "render/Renderer.h"
#include "shell/Main.h"
#include "world/Room.h"

namespace {

struct MachineGame {
  MachineGame() : host(options()), canvas(host.assetsDir) {
    host.stage.setMeasurer(&canvas.renderer());
    qm::clickOnPath(host, "/mc/t_chinese");
    qm::clickOnPath(host, "/mc");
    for (int i = 0; i < 3000 && !(host.ctx->main.MC && host.ctx->main.MC->child("t_newGame")); ++i) host.frame();
    host.frames(30);
    qm::clickOnPath(host, "t_newGame");
    qm::clickOnPath(host, "/mc/ID/ok");
    for (int i = 0; i < 200 && !host.ctx->main.begin; ++i) host.frame();
    qm::Ctx& c = *host.ctx;
    if (c.play && c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
    host.frames(3);
    if (c.play)
      for (size_t i = 0; i < c.play->plots().size(); ++i)
        c.play->plots()[i] = std::make_unique<qm::JuqingGeneric>(c, int(i));
  }
  ~MachineGame() { host.stage.setMeasurer(nullptr); }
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
    c.play->room().turn();
    c.main.zt = 1;
    host.frame();
  }
  // A release at the middle of a child of the puzzle clip `clip`.
  void press(const std::string& clip, const std::string& child) {
    qm::Clip* layer = host.ctx->play->room().cameraLayer();
    qm::Clip* m = layer ? layer->clip(clip) : nullptr;
    qm::DisplayObject* o = m ? m->child(child) : nullptr;
    if (!o) return;
    qm::Rect b = o->getBounds();
    host.stage.pointerPress(b.x + b.w / 2, b.y + b.h / 2);
    host.stage.pointerRelease(b.x + b.w / 2, b.y + b.h / 2);
  }
  qm::GameHost host;
  qm::SoftwareCanvas canvas;
};

void BM_ClawMachineFrame(benchmark::State& state) {
  MachineGame g;
  qm::Ctx& c = *g.host.ctx;
  if (!c.play) return state.SkipWithError("no play");
  g.place(26, 3);
  auto& claw = static_cast<qm::_4_WaWa&>(*c.play->miti()[4]);
  for (auto _ : state) {
    if (!claw.moving()) {
      state.PauseTiming();
      g.press("m4", "btn2");
      g.press("m4", "btn3");
      state.ResumeTiming();
    }
    g.host.frame();
    g.canvas.render(g.host.stage);
    benchmark::DoNotOptimize(g.canvas.surface());
  }
}
BENCHMARK(BM_ClawMachineFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_CardTableDealingFrame(benchmark::State& state) {
  MachineGame g;
  qm::Ctx& c = *g.host.ctx;
  if (!c.play) return state.SkipWithError("no play");
  g.place(46, 8);
  auto& table = static_cast<qm::_26_Poker&>(*c.play->miti()[26]);
  for (auto _ : state) {
    if (!table.dealing()) {
      state.PauseTiming();
      c.play->items()[108]->re = 9000;
      table.showMiti();
      g.press("m26", "b_newGame");
      state.ResumeTiming();
    }
    g.host.frame();
    g.canvas.render(g.host.stage);
    benchmark::DoNotOptimize(g.canvas.surface());
  }
}
BENCHMARK(BM_CardTableDealingFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
