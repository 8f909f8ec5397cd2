// The new-objective badge after the opening: it waits for the player (the
// first tutorial tip points at it) through time and turning, and goes once
// the map has been opened, by the badge or by the small map.
#include "tests/e2e/StoryPlay.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {
namespace {

// Pixels inside the box that differ between two drawings.
int changed(const Shot& a, const Shot& b, const Rect& box) {
  int n = 0;
  for (int y = std::max(0, int(box.y)); y < std::min(600, int(box.y + box.h)); ++y)
    for (int x = std::max(0, int(box.x)); x < std::min(900, int(box.x + box.w)); ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

struct BadgeCase {
  const char* how;
  bool byBadge;  // the release on the badge, else the map opened from the small map
};

class ObjectiveBadge : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(ObjectiveBadge, StaysDrawnUntilTheMapOpensAndIsGoneOnceItCloses) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);  // no tutorial scene in the way
  Render r(h.host);
  ASSERT_TRUE(h.until([&] { return c.newMission.mc != nullptr; }, 20));
  const Rect box = c.newMission.mc->getBounds();
  ASSERT_GT(box.w * box.h, 100);
  h.host.frames(30 * 20);  // twenty seconds of standing about
  c.room.cam = c.room.cam == 1 ? 2 : 1;
  c.play->room().turn();
  h.host.frame();
  ASSERT_EQ(c.newMission.zt, 1) << "the badge went by itself";
  const Shot up = shoot(r);
  if (GetParam().byBadge) {
    const Point p{box.x + box.w / 2, box.y + box.h / 2};
    ASSERT_TRUE(c.newMission.mc->hitTestPoint(p.x, p.y, true));
    h.tap(p.x, p.y);
  } else {
    c.play->map().f_map();  // what the small map's double click does
    h.host.frame();
  }
  ASSERT_EQ(c.main.zt, 7) << "the map did not open";
  EXPECT_EQ(c.newMission.zt, 0);
  EXPECT_EQ(c.newMission.mc, nullptr);
  c.play->map().f_map();
  h.host.frames(3);
  ASSERT_EQ(c.main.zt, 1);
  EXPECT_GT(changed(up, shoot(r), box), int(box.w * box.h / 8)) << "the badge is still drawn";
  h.host.frames(60);
  EXPECT_EQ(c.newMission.zt, 0) << "the badge came back without a new objective";
}

INSTANTIATE_TEST_SUITE_P(Ways, ObjectiveBadge,
                         ::testing::Values(BadgeCase{"byBadge", true}, BadgeCase{"bySmallMap", false}),
                         [](const auto& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace qm::test
