// The card-dial lock (30) and the bullet panel (21), played by clicks on
// the play screen and the inventory bar.
#include <gtest/gtest.h>

#include "miti/_21_Bullet.h"
#include "miti/_30_KAQJ.h"
#include "tests/miti/DialsPlay.h"
#include "world/Map.h"

namespace qm::test {
namespace {

struct CardPlay : DialsPlay {
  CardPlay() {
    standAt(46, 5);
    clickLayer("s_m30");
  }
  int dial(int k) { return miti(30).re_arr[size_t(k)].get<int>(); }
  // Turns every dial to the cards on the meeting room's screen.
  void setTarget() {
    for (int k = 0; k < _30_KAQJ::kDials; ++k)
      clickKeyTimes(30, "b" + std::to_string(k), (_30_KAQJ::kTarget[size_t(k)] - dial(k) + 12) % 12);
  }
  // A click inside the panel that misses every dial (its latch bar).
  void clickPanelOffTheDials() {
    Clip* m = layerClip("m30");
    Rect b = m->getBounds();
    pressRelease({b.x + b.w / 2, b.y + 232});
  }
};

TEST(Cards30, TheDialsNeverStartOnTheCardsAndEachClickTurnsOneRankOnTwelveToOne) {
  CardPlay p;
  ASSERT_TRUE(p.closeUpOpen(30));
  std::vector<int> start;
  for (int k = 0; k < 4; ++k) {
    start.push_back(p.dial(k));
    EXPECT_EQ(p.layerClip("m30/b" + std::to_string(k))->currentFrame(), p.dial(k));
  }
  EXPECT_NE(start, std::vector<int>(_30_KAQJ::kTarget.begin(), _30_KAQJ::kTarget.end()));
  p.clickKeyTimes(30, "b2", (12 - p.dial(2)) % 12);
  EXPECT_EQ(p.dial(2), 12);
  EXPECT_EQ(p.layerClip("m30/b2")->currentFrame(), 12);
  p.clickKey(30, "b2");
  EXPECT_EQ(p.dial(2), 1);
  EXPECT_EQ(p.layerClip("m30/b2")->currentFrame(), 1);
  EXPECT_EQ(p.lastSound(), "S_select");
}

// Set before the meeting room has been seen, the cards do nothing; after
// the visit the next click in the panel opens the president's door.
TEST(Cards30, TheCardsCountOnlyAfterTheMeetingRoomHasBeenSeen) {
  CardPlay p;
  ASSERT_FALSE(p.ctx().play->map().visited(_30_KAQJ::kClueRoom));
  p.shot("m30_before");
  p.setTarget();
  EXPECT_EQ(p.miti(30).zt, 0);
  EXPECT_EQ(p.doorState(79), 0);
  EXPECT_EQ(p.lastSound(), "S_select");
  p.clickViewCorner();
  ASSERT_EQ(p.ctx().main.zt, 1);
  // the meeting room, its screen with the four cards
  p.standAt(_30_KAQJ::kClueRoom, 2);
  EXPECT_TRUE(p.ctx().play->map().visited(_30_KAQJ::kClueRoom));
  p.shot("m30_clue");
  p.standAt(46, 5);
  p.clickLayer("s_m30");
  ASSERT_TRUE(p.closeUpOpen(30));
  p.clickPanelOffTheDials();
  EXPECT_EQ(p.miti(30).zt, 1);
  EXPECT_EQ(p.doorState(79), 1);
  EXPECT_EQ(p.doorState(80), 1);
  EXPECT_EQ(p.lastSound(), "S_unlock");
  EXPECT_EQ(p.tt(), "密码正确，门锁解除。");
  EXPECT_EQ(p.layerClip("m30")->currentFrame(), 2);
  p.shot("m30_after");
  // open now, the lock says so instead of opening
  p.clickViewCorner();
  p.clickLayer("s_m30");
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.tt(), "门锁已解除。");
  // and the door lets the player through to the president's office
  p.clickLayer("d79");
  EXPECT_TRUE(p.until([&] { return p.ctx().room.room == 47 && p.ctx().main.zt == 1; }, 300));
}

TEST(Cards30, OneCardOffAfterTheVisitKeepsTheDoorShutAndTheLastTurnOpensIt) {
  CardPlay p;
  p.ctx().play->map().markVisited(_30_KAQJ::kClueRoom);
  for (int k = 1; k < _30_KAQJ::kDials; ++k)
    p.clickKeyTimes(30, "b" + std::to_string(k), (_30_KAQJ::kTarget[size_t(k)] - p.dial(k) + 12) % 12);
  p.clickKeyTimes(30, "b0", (_30_KAQJ::kTarget[0] - 1 - p.dial(0) + 12) % 12);
  EXPECT_EQ(p.miti(30).zt, 0);
  EXPECT_EQ(p.doorState(79), 0);
  EXPECT_NE(p.tt(), "密码错误。");  // the dials never say so
  p.clickKey(30, "b0");
  EXPECT_EQ(p.miti(30).zt, 1);
  EXPECT_EQ(p.doorState(79), 1);
}

struct BulletPlay : DialsPlay {
  BulletPlay() {
    console("g57");
    idle();
    standAt(135, 2);
    clickLayer("s_m21");
  }
  int bullets() { return item(_21_Bullet::kBulletItem).re.get<int>(); }
  int bore(int k) { return miti(21).re_arr[0][size_t(k)].get<int>(); }
  // Takes the bullets from the bar, then clicks bore k.
  void insert(int k) {
    clickSlot(wpl().placeOf(_21_Bullet::kBulletItem) % Wpl::gz_total);
    ASSERT_EQ(wpl().now_item, _21_Bullet::kBulletItem);
    clickKey(21, "b" + std::to_string(k));
  }
  void takeBack(int k) { clickKey(21, "b" + std::to_string(k)); }
};

TEST(Bullets21, BulletsTakeTheHiddenOrderAndARemovedNumberComesBackFirst) {
  BulletPlay p;
  ASSERT_TRUE(p.closeUpOpen(21));
  const auto order = p.miti(21).re_arr[1].get<std::vector<int>>();
  p.insert(0);
  EXPECT_EQ(p.tt(), "放入子弹。");
  EXPECT_EQ(p.lastSound(), "S_on");
  EXPECT_EQ(p.wpl().now_item, -1);  // used up, so no "没有效果。"
  p.insert(1);
  p.insert(2);
  EXPECT_EQ(p.bore(0), order[0]);
  EXPECT_EQ(p.bore(1), order[1]);
  EXPECT_EQ(p.bore(2), order[2]);
  EXPECT_EQ(p.bullets(), 6);
  EXPECT_EQ(p.slot(p.wpl().placeOf(57) % Wpl::gz_total)->text("t")->text(), "x6");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.layerClip("m21/b" + std::to_string(k))->currentFrame(), p.bore(k) + 1);
  p.takeBack(0);
  EXPECT_EQ(p.tt(), "取回子弹。");
  EXPECT_EQ(p.bore(0), 0);
  EXPECT_EQ(p.bullets(), 7);
  p.insert(5);
  EXPECT_EQ(p.bore(5), order[0]);
  // with nothing held an empty bore takes nothing
  p.clickKey(21, "b4");
  EXPECT_EQ(p.bore(4), 0);
  EXPECT_EQ(p.bullets(), 6);
  EXPECT_EQ(p.miti(21).zt, 0);
}

// The player's way with any hidden order: fill all nine bores so that each
// number lands where the page says (the four spare numbers in the bores that
// stay empty), then take the spares back; the last one opens the door.
TEST(Bullets21, FillingEveryBoreAndTakingTheSparesBackOpensTheDoorOnARemoval) {
  BulletPlay p;
  const auto order = p.miti(21).re_arr[1].get<std::vector<int>>();
  const std::string target = _21_Bullet::kTarget;
  std::vector<int> spare;
  for (int k = 0; k < 9; ++k)
    if (target[size_t(k)] == '0') spare.push_back(k);
  ASSERT_EQ(spare.size(), 4u);
  size_t nextSpare = 0;
  p.shot("m21_before");
  for (int n : order) {
    const auto at = target.find(char('0' + n));
    const int k = at == std::string::npos ? spare[nextSpare++] : int(at);
    p.insert(k);
    ASSERT_EQ(p.bore(k), n);
  }
  EXPECT_EQ(p.bullets(), 0);
  for (size_t i = 0; i < spare.size(); ++i) {
    EXPECT_EQ(p.miti(21).zt, 0);
    p.takeBack(spare[i]);
  }
  EXPECT_EQ(p.miti(21).zt, 1);
  EXPECT_EQ(p.tt(), "门锁解除。");
  EXPECT_EQ(p.lastSound(), "S_unlock");
  EXPECT_EQ(p.doorState(115), 1);
  EXPECT_EQ(p.doorState(116), 1);
  EXPECT_EQ(p.bullets(), 4);
  p.shot("m21_after");
  // the panel on the wall shows the same bullets once the close-up is shut
  p.clickViewCorner();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(p.layerClip("s_m21/b" + std::to_string(k))->currentFrame(), p.bore(k) + 1);
  p.clickLayer("s_m21");
  EXPECT_EQ(p.tt(), "门锁已解除。");
  EXPECT_EQ(p.bore(1), 3);
}

TEST(Bullets21, TheDoorAlsoOpensOnTheInsertionThatCompletesThePage) {
  BulletPlay p;
  p.miti(21).re_arr[1] = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // a known order, as a loaded play might hold
  for (int k : {3, 6, 1, 8}) p.insert(k);               // 1, 2, 3, 4 where the page wants them
  EXPECT_EQ(p.miti(21).zt, 0);
  EXPECT_EQ(p.lastSound(), "S_on");
  p.insert(5);                                          // 5
  EXPECT_EQ(p.miti(21).zt, 1);
  EXPECT_EQ(p.doorState(115), 1);
  EXPECT_EQ(p.tt(), "门锁解除。");
}

TEST(Bullets21, AnEmptyBoxOfBulletsPutsNothingIn) {
  BulletPlay p;
  p.item(_21_Bullet::kBulletItem).re = 0;
  p.insert(0);
  EXPECT_EQ(p.bore(0), 0);
  EXPECT_EQ(p.bullets(), 0);
}

}  // namespace
}  // namespace qm::test
