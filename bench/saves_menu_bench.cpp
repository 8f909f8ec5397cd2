// A save as the player makes it, with a full album (24 real
// photos of the view) and every other slot full: the click on the slot and
// the click on "yes", with all the screen does around them (the snapshot,
// the photos stored once, the slot list's picture, the slot redrawn).
// In memory: the commit to the file is the store's, at the frame's end.
//   BM_SaveFromTheMenus: goal <= 1.5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "PlayGame.h"
#include "camera/TakePic.h"
#include "sl/SL_data.h"
#include "sl/SaveLoad.h"

namespace {

void click(qm::GameHost& h, const std::string& path, benchmark::State& state) {
  std::string why;
  if (!qm::clickOnPath(h, path, &why)) state.SkipWithError((path + ": " + why).c_str());
}

// A play with a full album, every slot from 2 to 18 saved, on the options' save or load screen.
std::unique_ptr<qm::bench::PlayGame> onSaveScreen(const char* row, benchmark::State& state) {
  auto g = std::make_unique<qm::bench::PlayGame>();
  qm::Ctx& c = *g->host.ctx;
  for (int i = 0; i < 24; ++i) c.album.p.push_back(qm::TakePic::shoot(c));
  for (int i = 2; i <= 18; ++i) qm::SL_data::save(c, c.sl.slot(i));
  g->host.frame();
  click(g->host, "b_option", state);
  click(g->host, std::string("Option/") + row, state);
  if (qm::SaveLoad* s = g->host.game->saveLoad(); !s || !s->shown()) state.SkipWithError("no save screen");
  qm::Clip* tips = g->host.game->saveLoad()->clip()->clip("tips");
  if (tips && tips->currentFrame() == 3) click(g->host, "SaveLoad/tips/mc/go", state);
  if (tips && tips->currentFrame() == 4) click(g->host, "SaveLoad/tips/mc/ok", state);
  return g;
}

void BM_SaveFromTheMenus(benchmark::State& state) {
  auto g = onSaveScreen("t_save", state);
  for (auto _ : state) {
    click(g->host, "SaveLoad/b5", state);
    click(g->host, "SaveLoad/tips/yes", state);
  }
  state.counters["slot_kb"] = [&] {
    size_t n = 0;
    qm::Store& s = g->host.ctx->sl.slot(5);
    for (const auto& f : s.fields()) n += qm::StoreDb::encode(*s.get(f)).size();
    return double(n) / 1024;
  }();
}
BENCHMARK(BM_SaveFromTheMenus)->Unit(benchmark::kMillisecond);


}  // namespace
