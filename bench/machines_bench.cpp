// A frame of the claw machine in motion and a frame of the card table
// dealing: logic plus software render.
#include <benchmark/benchmark.h>

#include "PlayGame.h"
#include "item/Item.h"
#include "miti/_26_Poker.h"
#include "miti/_4_WaWa.h"

namespace {

// The shared play, standing in a view with a press on a puzzle clip's child.
struct MachineGame : qm::bench::PlayGame {
  // The frame run here comes before the timed loop in both benchmarks, so the change of view is
  // not part of their figures.
  void stand(int room, int view) {
    place(room, view);
    host.frame();
  }
  // Clicks the middle of the child's bounds: x 100 and width 40 press at 120. A missing layer,
  // clip or child ends the call silently, and the sign of it is a low count of moving or dealing
  // frames.
  void press(const std::string& clip, const std::string& child) {
    qm::Clip* layer = host.ctx->play->room().cameraLayer();
    qm::Clip* m = layer ? layer->clip(clip) : nullptr;
    qm::DisplayObject* o = m ? m->child(child) : nullptr;
    if (!o) return;
    qm::Rect b = o->getBounds();
    host.stage.pointerPress(b.x + b.w / 2, b.y + b.h / 2);
    host.stage.pointerRelease(b.x + b.w / 2, b.y + b.h / 2);
  }
};

void BM_ClawMachineFrame(benchmark::State& state) {
  MachineGame g;
  qm::Ctx& c = *g.host.ctx;
  if (!c.play) return state.SkipWithError("no play");
  g.stand(26, 3);
  // The cast is unchecked, so index 4 must hold this very class.
  auto& claw = static_cast<qm::_4_WaWa&>(*c.play->miti()[4]);
  int moving = 0;
  for (auto _ : state) {
    // Restarts the machine whenever it has come to rest, with the clock stopped so that the two
    // presses are not timed.
    if (!claw.moving()) {
      state.PauseTiming();
      g.press("m4", "btn2");
      g.press("m4", "btn3");
      state.ResumeTiming();
    }
    // Sampled before the frame runs, adding 1 or 0; 300 at the end means each timed frame began in
    // motion.
    moving += claw.moving();
    g.host.frame();
    g.canvas.render(g.host.stage);
    benchmark::DoNotOptimize(g.canvas.surface());
  }
  state.counters["moving_frames"] = moving;
}
BENCHMARK(BM_ClawMachineFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_CardTableDealingFrame(benchmark::State& state) {
  MachineGame g;
  qm::Ctx& c = *g.host.ctx;
  if (!c.play) return state.SkipWithError("no play");
  g.stand(46, 8);
  auto& table = static_cast<qm::_26_Poker&>(*c.play->miti()[26]);
  int dealing = 0;
  for (auto _ : state) {
    if (!table.dealing()) {
      state.PauseTiming();
      // Set again before each deal, so that every deal starts from the same 9000 whatever the last
      // one left.
      c.play->items()[108]->re = 9000;
      table.showMiti();
      g.press("m26", "b_newGame");
      state.ResumeTiming();
    }
    dealing += table.dealing();
    g.host.frame();
    g.canvas.render(g.host.stage);
    benchmark::DoNotOptimize(g.canvas.surface());
  }
  state.counters["dealing_frames"] = dealing;
}
BENCHMARK(BM_CardTableDealingFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
