// Saving, loading and photos, in a play in free exploration with a full
// album (24 real photos of the view).
//   BM_SaveSnapshot: the whole snapshot written into a slot (with the
//     slot list's picture of the view), in memory; goal < 5 ms.
//   BM_SaveSnapshotCommitted: the same and its commit to the database file.
//   BM_LoadSnapshot: the slot checked and read back into the play; goal < 10 ms.
//   BM_TakePhoto: the view drawn into a bitmap and encoded as JPEG; goal < 5 ms.
//   BM_FirstPhotoOfARun: the same with a capture canvas made afresh (its
//     font and the view's art rasterised once), what the first photo or
//     autosave of a run costs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameHost.h"
#include "app/Script.h"
#include "camera/TakePic.h"
#include "juqing/Plot.h"
#include "render/SurfaceCapture.h"
#include "shell/Main.h"
#include "sl/SL_data.h"

namespace {

bool until(qm::GameHost& h, const std::function<bool()>& done, int limit = 3000) {
  for (int i = 0; i < limit && !done(); ++i) h.frame();
  return done();
}

// A new play past its opening, with 24 photos.
std::unique_ptr<qm::GameHost> play(const std::string& dataDir = "") {
  qm::HostOptions o;
  o.memoryStore = dataDir.empty();
  o.dataDir = dataDir;
  auto h = std::make_unique<qm::GameHost>(std::move(o));
  qm::Ctx& c = *h->ctx;
  qm::clickOnPath(*h, "/mc/t_chinese");
  qm::clickOnPath(*h, "/mc");
  until(*h, [&] { return c.main.MC && c.main.MC->clip("mc") && c.main.MC->clip("mc")->child("ok") &&
                         !c.main.MC->clip("mc")->isPlaying(); });
  qm::clickOnPath(*h, "mc/ok");
  until(*h, [&] { return c.game.zt == 0 && c.main.MC && c.main.MC->child("t_newGame"); });
  h->frames(60);
  qm::clickOnPath(*h, "t_newGame");
  qm::clickOnPath(*h, "/mc/ID/ok");
  until(*h, [&] { return c.main.begin; });
  if (c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
  until(*h, [&] { return c.main.zt == 1; });
  for (int i = 0; i < 24; ++i) c.album.p.push_back(qm::TakePic::shoot(c));
  return h;
}

void BM_SaveSnapshot(benchmark::State& state) {
  auto h = play();
  qm::Store& slot = h->ctx->sl.slot(2);
  for (auto _ : state) qm::SL_data::save(*h->ctx, slot);
  state.counters["photo_kb"] = double(h->ctx->album.p[0].size()) / 1024;
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMillisecond);

void BM_SaveSnapshotCommitted(benchmark::State& state) {
  const std::string dir = std::filesystem::temp_directory_path() / "qm-save-bench";
  std::filesystem::remove_all(dir);
  {
    auto h = play(dir);
    qm::Store& slot = h->ctx->sl.slot(2);
    h->db->commit();
    for (auto _ : state) {
      qm::SL_data::save(*h->ctx, slot);
      h->db->commit();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveSnapshotCommitted)->Unit(benchmark::kMillisecond);

void BM_LoadSnapshot(benchmark::State& state) {
  auto h = play();
  qm::Store& slot = h->ctx->sl.slot(2);
  qm::SL_data::save(*h->ctx, slot);
  for (auto _ : state)
    if (!qm::SL_data::load(*h->ctx, slot)) state.SkipWithError("the slot did not load");
}
BENCHMARK(BM_LoadSnapshot)->Unit(benchmark::kMillisecond);

void BM_TakePhoto(benchmark::State& state) {
  auto h = play();
  for (auto _ : state) benchmark::DoNotOptimize(qm::TakePic::shoot(*h->ctx));
}
BENCHMARK(BM_TakePhoto)->Unit(benchmark::kMillisecond);

void BM_FirstPhotoOfARun(benchmark::State& state) {
  auto h = play();
  for (auto _ : state) {
    qm::SurfaceCapture fresh(h->stage, h->assetsDir);
    h->ctx->capture = &fresh;
    benchmark::DoNotOptimize(qm::TakePic::shoot(*h->ctx));
    h->ctx->capture = h->capture.get();
  }
}
BENCHMARK(BM_FirstPhotoOfARun)->Unit(benchmark::kMillisecond);

}  // namespace
