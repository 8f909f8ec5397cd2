/*
 * Prints the release targets of the rooms listed in PROBE_ROOMS, view by view, with box sizes cut
 * to whole numbers.
 */
#include <gtest/gtest.h>
#include "item/Wpl.h"
#include "shell/Hotspots.h"
#include "tests/e2e/StoryPlay.h"
#include "tests/world/ShippedWorld.h"
#include "world/Door.h"
namespace qm::test {
TEST(Probe, Targets) {
  StoryHarness h;
  h.startPlay();
  Ctx& c = h.ctx();
  const char* rooms = getenv("PROBE_ROOMS");
  std::vector<int> list;
  // "12,46" gives 12 and 46: atoi stops at the comma, which the scan then steps over; an unset
  // variable gives no rooms.
  for (const char* p = rooms; p && *p;) { list.push_back(atoi(p)); while (*p && *p != ',') ++p; if (*p) ++p; }
  for (int room : list) {
    const auto& r = shippedPlan()["rooms"][std::to_string(room)];
    for (auto& v : r["views"]) {
      int view = v["view"];
      h.go(room, view);
      c.main.zt = 1;
      std::string s;
      for (auto& t : releaseTargets(c)) s += t.clip->name + "(" + std::to_string(int(t.box.w)) + "x" + std::to_string(int(t.box.h)) + ") ";
      printf("%d/%d %s: %s\n", room, view, v["facing"].get<std::string>().c_str(), s.c_str());
    }
  }
}
}
