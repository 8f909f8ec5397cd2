// The save/load screen opened over 18 saved slots, each with its thumbnail.
//   BM_LoadScreen/0: the game's own thumbnails.
//   BM_LoadScreen/1: slot 5's thumbnail a progressive picture of many scans
//     (refused from its markers, so no slower than /0; goal: under 3x /0).
//   BM_HostileThumbnailDecodedAnyway: what TurboJPEG alone spends on that
//     picture at an eighth of its size, the cost a decoder without bounds
//     pays for each such slot.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include "PlayGame.h"
#include "camera/TakePic.h"
#include "sl/SL_data.h"
#include "sl/SaveLoad.h"
#include "tests/camera/HostileJpeg.h"

namespace {

// A progressive 600 x 400 picture made of thousands of scans of a few bytes
// each, about 490 KB in all (the kind the bounds refuse).
std::vector<uint8_t> hostileThumbnail() {
  return qm::test::withManySmallScans(qm::test::progressiveJpeg(qm::test::flatPicture(600, 400), 80), 490u << 10);
}

void BM_LoadScreen(benchmark::State& state) {
  qm::bench::PlayGame g;
  qm::Ctx& c = *g.host.ctx;
  for (int i = 1; i <= 18; ++i) qm::SL_data::save(c, c.sl.slot(i));
  if (state.range(0) == 1) c.sl.slot(5).set("pic", qm::Value::binary(hostileThumbnail()));
  c.slf.sl_mode = 2;
  bool damaged = false;
  for (auto _ : state) {
    qm::SaveLoad screen(c, {});
    damaged = screen.slotState(5) == qm::SaveLoad::SlotState::Damaged;
  }
  state.counters["slot5_damaged"] = damaged;
}
BENCHMARK(BM_LoadScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HostileThumbnailDecodedAnyway(benchmark::State& state) {
  const std::vector<uint8_t> j = hostileThumbnail();
  tjhandle t = tjInitDecompress();
  std::vector<uint8_t> out(75 * 50 * 4);
  for (auto _ : state)
    benchmark::DoNotOptimize(tjDecompress2(t, j.data(), (unsigned long)j.size(), out.data(), 75, 300, 50, TJPF_RGBA, 0));
  tjDestroy(t);
  state.counters["bytes"] = double(j.size());
  size_t eoi = 0;
  state.counters["scans"] = double(qm::test::scanStarts(j, &eoi).size());
}
BENCHMARK(BM_HostileThumbnailDecodedAnyway)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
