// A frame with a keypad's close-up open (logic plus software render): each
// iteration presses and releases a key of the panel, runs the frame and
// renders it. One run per keypad.
#include <benchmark/benchmark.h>

#include <string>

#include "PlayGame.h"
#include "miti/Miti.h"

namespace {

using qm::bench::PlayGame;

struct Place {
  int n, room, view;
  const char* key;
};
constexpr Place kPlaces[] = {{6, 36, 3, "b1"},   {12, 117, 2, ""},  {17, 53, 2, "b1"},  {20, 35, 2, "b0"},
                             {23, 34, 2, "b1"},  {24, 33, 2, ""},   {31, 116, 2, "b1"}, {32, 43, 1, "b1"}};

qm::Point centre(qm::DisplayObject* o) {
  qm::Rect b = o->getBounds();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

void BM_CloseUpFrame(benchmark::State& state) {
  const Place& at = kPlaces[size_t(state.range(0))];
  PlayGame g;
  qm::Ctx& c = *g.host.ctx;
  if (!c.main.begin || !c.play) {
    state.SkipWithError("no play");
    return;
  }
  g.place(at.room, at.view);
  qm::Clip* layer = c.play->room().cameraLayer();
  qm::Clip* second = layer ? layer->clip("s_m" + std::to_string(at.n)) : nullptr;
  if (!second) {
    state.SkipWithError("no second copy");
    return;
  }
  qm::Point s = centre(second);
  g.host.stage.pointerPress(s.x, s.y);
  g.host.stage.pointerRelease(s.x, s.y);
  g.host.frame();
  if (qm::Miti::openCloseUp(c) != at.n) {
    state.SkipWithError("the close-up did not open");
    return;
  }
  qm::Clip* panel = layer->clip("m" + std::to_string(at.n));
  qm::DisplayObject* key = *at.key ? panel->find(at.key) : panel;
  const qm::Point k = centre(key);
  g.canvas.render(g.host.stage);  // the panel's art cached once, as on its first frame
  for (auto _ : state) {
    g.host.stage.pointerPress(k.x, k.y);
    g.host.stage.pointerRelease(k.x, k.y);
    g.host.frame();
    g.canvas.render(g.host.stage);
    benchmark::DoNotOptimize(g.canvas.surface());
  }
  state.SetLabel("puzzle " + std::to_string(at.n) + ", room " + std::to_string(at.room) + " view " +
                 std::to_string(at.view));
}
BENCHMARK(BM_CloseUpFrame)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
