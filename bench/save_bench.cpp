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
#include <memory>

#include "PlayGame.h"
#include "camera/TakePic.h"
#include "render/SurfaceCapture.h"
#include "sl/SL_data.h"

namespace {

// A play in free exploration with 24 photos of its view.
std::unique_ptr<qm::bench::PlayGame> play() {
  auto g = std::make_unique<qm::bench::PlayGame>();
  qm::Ctx& c = *g->host.ctx;
  for (int i = 0; i < 24; ++i) c.album.p.push_back(qm::TakePic::shoot(c));
  return g;
}

void BM_SaveSnapshot(benchmark::State& state) {
  auto g = play();
  qm::Ctx& c = *g->host.ctx;
  qm::Store& slot = c.sl.slot(2);
  for (auto _ : state) qm::SL_data::save(c, slot);
  state.counters["photo_kb"] = double(c.album.p[0].size()) / 1024;
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMillisecond);

void BM_SaveSnapshotCommitted(benchmark::State& state) {
  const std::string dir = std::filesystem::temp_directory_path() / "qm-save-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    auto g = play();
    qm::StoreDb db(dir + "/quillmere.sqlite3");  // the play's slot, on disk
    for (auto _ : state) {
      qm::SL_data::save(*g->host.ctx, db.store(2));
      db.commit();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveSnapshotCommitted)->Unit(benchmark::kMillisecond);

void BM_LoadSnapshot(benchmark::State& state) {
  auto g = play();
  qm::Ctx& c = *g->host.ctx;
  qm::Store& slot = c.sl.slot(2);
  qm::SL_data::save(c, slot);
  for (auto _ : state)
    if (!qm::SL_data::load(c, slot)) state.SkipWithError("the slot did not load");
}
BENCHMARK(BM_LoadSnapshot)->Unit(benchmark::kMillisecond);

void BM_TakePhoto(benchmark::State& state) {
  auto g = play();
  for (auto _ : state) benchmark::DoNotOptimize(qm::TakePic::shoot(*g->host.ctx));
}
BENCHMARK(BM_TakePhoto)->Unit(benchmark::kMillisecond);

void BM_FirstPhotoOfARun(benchmark::State& state) {
  auto g = play();
  qm::GameHost& h = g->host;
  for (auto _ : state) {
    qm::SurfaceCapture fresh(h.stage, h.assetsDir);
    h.ctx->capture = &fresh;
    benchmark::DoNotOptimize(qm::TakePic::shoot(*h.ctx));
    h.ctx->capture = h.capture.get();
  }
}
BENCHMARK(BM_FirstPhotoOfARun)->Unit(benchmark::kMillisecond);

}  // namespace
