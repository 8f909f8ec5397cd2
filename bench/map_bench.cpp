// Automatic walking's path search.
//   BM_PathSearchAcrossTheBuilding: every room visited and every door open,
//     from the room farthest from the target (the longest way the shipped
//     building has) back to it; the search runs on the press of `go` and
//     must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "app/GameHost.h"
#include "world/Door.h"
#include "world/Floors.h"
#include "world/Map.h"
#include "world/Move_Ai.h"

namespace {


void BM_PathSearchAcrossTheBuilding(benchmark::State& state) {
  qm::HostOptions o;
  o.memoryStore = true;
  qm::GameHost host(std::move(o));
  qm::NullDoorHost doorHost;
  qm::Door door(doorHost);
  for (auto& row : door.d)
    if (!row.empty()) row.state = 1;
  qm::Map map(*host.ctx);
  for (int r = 1; r <= qm::Map::kRooms; ++r)
    if (qm::floorOf(r) != 0) map.room[size_t(r)] = 1;
  const std::vector<int> ranks = {-1, 1, 1, 1, 1, 1, 1};
  // the pair with the longest way
  int start = 0, target = 0;
  size_t longest = 0;
  for (int t = 1; t <= qm::Map::kRooms; ++t) {
    if (qm::floorOf(t) == 0) continue;
    for (int s = 1; s <= qm::Map::kRooms; ++s) {
      if (s == t || qm::floorOf(s) == 0) continue;
      qm::PathSearch p = qm::searchPath(door, map, ranks, s, t);
      if (!p.found()) continue;
      size_t steps = 0;
      for (int n = p.current; n > 0; n = p.nodes[size_t(n)].parent) ++steps;
      if (steps > longest) longest = steps, start = s, target = t;
    }
  }
  if (longest == 0) state.SkipWithError("no way through the building");
  size_t nodes = 0;
  for (auto _ : state) {
    qm::PathSearch p = qm::searchPath(door, map, ranks, start, target);
    nodes = p.nodes.size();
    benchmark::DoNotOptimize(p.current);
  }
  state.counters["doors"] = double(longest);
  state.counters["nodes"] = double(nodes);
  state.counters["from"] = start;
  state.counters["to"] = target;
}
BENCHMARK(BM_PathSearchAcrossTheBuilding)->Unit(benchmark::kMicrosecond);

}  // namespace
