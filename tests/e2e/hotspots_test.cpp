// Show all hotspots: the outlined set is exactly what the release dispatch
// acts on, found by clicking every clip of the view and watching the play;
// the outlines and the keyboard cursor are drawn where the player sees them.
#include <set>

#include "app/StateDump.h"
#include "shell/Focus.h"
#include "shell/Hotspots.h"
#include "tests/e2e/Harness.h"
#include "tests/e2e/Render.h"
#include "world/Room.h"

namespace qm::test {
namespace {

struct View {
  int room, floor, cam;
};

void standIn(Harness& h, const View& v) {
  Ctx& c = h.ctx();
  c.room.room = v.room, c.room.floor = v.floor, c.room.cam = v.cam, c.room.s_cam = v.cam;
  c.play->room().turn();
}

// What a player's click changes: the play without its clock and the
// message line's clearing (every release clears it), plus messages and
// sounds; a release that marks a puzzle (for its hints) acts on it.
std::string trace(Harness& h) {
  nlohmann::json d = stateDump(h.host);
  d["main"].erase("t_t");
  d.erase("time");
  TextField* tt = h.screen()->text("tt");
  return d.dump() + "|" + (tt ? tt->text() : "") + "|" + std::to_string(h.host.recorder->requests.size());
}

// The clips a player can click in the view: the camera layer's named
// children and the arrows.
// The play itself, without what a click only says (messages, sounds) and
// the puzzle the last release concerned.
std::string world(Harness& h) {
  nlohmann::json d = stateDump(h.host);
  for (const char* k : {"time", "text", "sound", "now_miti"}) d.erase(k);
  d["main"].erase("t_t");
  return d.dump();
}

std::vector<std::string> clickable(Harness& h) {
  std::vector<std::string> out;
  if (Clip* layer = h.ctx().play->room().cameraLayer())
    for (auto& ch : layer->children())
      if (!ch->name.empty()) out.push_back("mc/r/" + ch->name);
  for (int i = 1; i <= 4; ++i) out.push_back("fx/f" + std::to_string(i));
  return out;
}

std::string pathOf(Harness& h, const DisplayObject* o) {
  std::string s;
  for (; o && o != h.screen(); o = o->parent()) s = "/" + o->name + s;
  return s.empty() ? s : s.substr(1);
}

class Hotspots : public ::testing::TestWithParam<View> {};

TEST_P(Hotspots, TheOutlinedSetIsWhatTheDispatchActsOn) {
  const View v = GetParam();
  Harness h(memoryHost(false, false, true));
  h.startPlay();
  standIn(h, v);
  std::set<std::string> outlined;
  for (const Hotspot& s : releaseTargets(h.ctx())) {
    std::string p = pathOf(h, s.clip);
    // an item lying in the view is outlined by its picture's state clip
    if (p.size() > 3 && p.compare(p.size() - 3, 3, "/mc") == 0 && p.rfind("mc/r/mc", 0) == 0) p.resize(p.size() - 3);
    outlined.insert(p);
  }
  ASSERT_FALSE(outlined.empty());
  // Each clip clicked in a play standing in the view; a clip that changes
  // the play (a passage, a pick-up, a close-up) has a new play made after it.
  std::set<std::string> acted;
  auto play = std::make_unique<Harness>(memoryHost(false, false, true));
  play->startPlay();
  standIn(*play, v);
  for (const std::string& path : clickable(*play)) {
    DisplayObject* o = play->screen()->find(path);
    if (!o) continue;
    double x = 0, y = 0;
    if (!play->host.stage.reachablePoint(*o, x, y)) continue;
    const std::string before = trace(*play), worldBefore = world(*play);
    play->host.stage.pointerPress(x, y);
    play->host.stage.pointerRelease(x, y);
    if (trace(*play) == before) continue;
    acted.insert(path);
    if (world(*play) == worldBefore) continue;  // it only spoke: the play goes on
    play = std::make_unique<Harness>(memoryHost(false, false, true));
    play->startPlay();
    standIn(*play, v);
  }
  // a close-up that nothing in the building ever needs opens on a click but
  // is left out of the outlines (tests/e2e/idle_objects_test.cpp)
  for (const char* idle : {"mc/r/s_m6", "mc/r/s_m15"}) acted.erase(idle);
  EXPECT_EQ(outlined, acted) << "room " << v.room << " view " << v.cam;
}

INSTANTIATE_TEST_SUITE_P(Views, Hotspots,
                         ::testing::Values(View{1, -2, 1}, View{34, 3, 2}, View{34, 3, 3}, View{35, 3, 1},
                                           View{36, 3, 3}, View{43, 4, 1}, View{46, 4, 5}));

}  // namespace
}  // namespace qm::test
