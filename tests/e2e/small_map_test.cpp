// The small map as the player sees it: rooms cut by the window's edge drawn
// clipped (as their door marks are), readable rooms on every floor, the
// current room lit as a room.
#include <gtest/gtest.h>

#include "tests/e2e/Render.h"
#include "tests/e2e/map_play.h"

namespace qm::test {
namespace {

struct Place {
  const char* name;
  int room, view;
  std::vector<int> visited;
  bool cut;  // the window cuts a room here
};
class SmallMap : public ::testing::TestWithParam<Place> {};

TEST_P(SmallMap, RoomsAreDrawnClippedToTheWindowAndTheCurrentRoomIsARoom) {
  const Place& k = GetParam();
  MapPlay p;
  Render r(p.host);
  p.place(k.room, k.view, 4);
  p.visit({k.room});
  for (int v : k.visited) p.visit({v});
  p.host.frame();
  r.draw();
  r.keep(std::string("small map ") + k.name);
  Clip* s = p.small();
  Clip* mc = s->clip("mc");
  const Rect w = s->child("window")->getBounds();
  // the current room: a box of readable size, inside the window
  Clip* here = mc->clip("m" + std::to_string(k.room));
  ASSERT_TRUE(here);
  const Rect hb = here->child("r")->getBounds();  // the room's box, without its view marks
  EXPECT_GE(std::min(hb.w, hb.h), 24) << "the current room is drawn " << hb.w << " x " << hb.h;
  EXPECT_TRUE(here->visible);
  // every room the window cuts is drawn (its inside part), and nothing of the plan beyond the window
  int cut = 0;
  for (const auto& c : mc->children()) {
    const Rect b = c->getBounds();
    const bool overlaps = b.overlaps(w);
    EXPECT_EQ(c->visible, overlaps) << c->name;
    const bool inside = b.x >= w.x && b.y >= w.y && b.x + b.w <= w.x + w.w && b.y + b.h <= w.y + w.h;
    cut += overlaps && !inside && c->name.size() > 1 && c->name[0] == 'm' && std::isdigit(c->name[1]);
  }
  if (k.cut) {
    EXPECT_GT(cut, 0) << "no room is cut by the window here: the case shows nothing";
  }
  // the plan's visited green and current red never reach the frame around the window
  const Rect strips[] = {{w.x, w.y - 20, w.w, 18}, {w.x, w.y + w.h + 1, w.w, 4}, {w.x - 5, w.y, 4, w.h},
                         {w.x + w.w + 1, w.y, 4, w.h}};
  for (uint32_t ink : {0x00bb00u, 0xff0000u})
    for (const Rect& b : strips)
      EXPECT_EQ(r.count(int(b.x), int(b.y), int(b.w), int(b.h), ink, 60), 0)
          << std::hex << ink << std::dec << " beyond the window at " << b.x << "," << b.y;
  // the current room lit red over much of its box, not a dot
  int lit = 0;
  for (int y = int(hb.y); y < int(hb.y + hb.h); ++y)
    for (int x = int(hb.x); x < int(hb.x + hb.w); ++x) {
      const uint32_t c = r.pixel(x, y);
      lit += int(c >> 16 & 0xFF) > int(c >> 8 & 0xFF) + 60;
    }
  EXPECT_GT(lit, std::max(150, int(hb.w * hb.h * 0.5))) << lit;
}

INSTANTIATE_TEST_SUITE_P(Floors, SmallMap,
                         ::testing::Values(Place{"chemical plant", 135, 1, {132, 134, 136, 162, 133}, true},
                                           Place{"sewer", 153, 1, {151, 152, 154, 118}, true},
                                           Place{"office", 46, 1, {43, 44, 47, 48}, false}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

}  // namespace
}  // namespace qm::test
