// The pipe of room 152, the sealed box of room 43 and the gas of room 118, by
// releases on their clips.
#include <gtest/gtest.h>

#include <set>

#include "juqing/Plot.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct ObjectsPlay : MitiPlay {
  ObjectsPlay() { host.frames(2); }  // the play's first objective redraws the view where the player stands
  // Selects an item of the bar (the close-up stays open), giving it first when it is not there.
  void hold(int i) {
    if (wpl().placeOf(i) < 0) item(i).gt();
    clickSlot(wpl().placeOf(i) % Wpl::gz_total);
    ASSERT_EQ(wpl().now_item, i);
  }
};

TEST(HandWheel, FittedFromTheBarThenTurned) {
  ObjectsPlay p;
  p.standAt(152, 3);
  p.clickLayer("s_m9");
  ASSERT_TRUE(p.closeUpOpen(9));
  p.clickKey(9, "mc");  // no wheel: the pipe's own line
  EXPECT_EQ(p.miti(9).zt, 0);
  EXPECT_EQ(p.tt(), "管道上有个缺口，像是少了个什么零件。");
  p.hold(58);
  p.clickKey(9, "mc");
  EXPECT_EQ(p.miti(9).zt, 1);
  EXPECT_EQ(p.tt(), "安装手轮。");
  EXPECT_EQ(p.wpl().placeOf(58), -1);
  EXPECT_EQ(p.layerClip("m9")->currentFrame(), 2);
  EXPECT_EQ(p.lastSound(), "S_on");
  p.clickKey(9, "mc");
  EXPECT_EQ(p.miti(9).zt, 2);
  EXPECT_EQ(p.lastSound(), "S_nuodong");
  p.clickKey(9, "mc");
  EXPECT_EQ(p.miti(9).zt, 2);
  EXPECT_EQ(p.tt(), "转动手轮后，似乎把什么关闭了。");
}

TEST(SealedBox, TheKeyCutsTheSealAndStaysTheHeadWaitsForTheStory) {
  ObjectsPlay p;
  p.standAt(43, 3);
  p.clickLayer("s_m25");
  ASSERT_TRUE(p.closeUpOpen(25));
  p.clickKey(25, "");  // nothing held: a sealed box does nothing
  EXPECT_EQ(p.miti(25).zt, 0);
  p.hold(90);
  p.pressRelease(MitiPlay::centre(p.layerClip("m25")));
  EXPECT_EQ(p.miti(25).zt, 1);
  EXPECT_EQ(p.tt(), "使用钥匙割开了封条。");
  EXPECT_GE(p.wpl().placeOf(90), 0);  // still in the bar
  EXPECT_EQ(p.wpl().now_item, -1);
  EXPECT_EQ(p.layerClip("m25")->currentFrame(), 2);
  p.pressRelease(MitiPlay::centre(p.layerClip("m25")));  // before the story opens it: nothing
  EXPECT_EQ(p.miti(25).zt, 1);
  auto& done = p.ctx().play->plots()[40]->done;
  if (done.size() < 6) done.resize(6, 0);
  done[5] = 1;
  p.pressRelease(MitiPlay::centre(p.layerClip("m25")));
  EXPECT_EQ(p.miti(25).zt, 3);
  EXPECT_EQ(p.item(101).get, 1);
  EXPECT_EQ(p.layerClip("m25")->currentFrame(), 4);
}

TEST(GasCloud, ShownOnlyOnceTheStoryLetsItOut) {
  ObjectsPlay p;
  p.standAt(118, 3);
  EXPECT_FALSE(p.layerClip("s_m13")->visible);
  EXPECT_FALSE(p.layerClip("m13")->visible);
  p.miti(13).zt = 1;
  p.miti(13).showMiti();
  EXPECT_TRUE(p.layerClip("s_m13")->visible);
  EXPECT_TRUE(p.layerClip("m13")->visible);
}

TEST(DoorTalismans, EachRoomGroupReadsItsOwnTerm) {
  struct Case {
    int room, group;
    const char* term;
  } cases[] = {{115, 1, "钗钏金"}, {157, 2, "桑柘木"}, {138, 3, "天河水"}, {144, 4, "大驿土"}, {153, 5, "大溪水"},
               {163, 6, "佛灯火"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    ObjectsPlay p;
    p.standAt(c.room, 1);
    EXPECT_EQ(p.layerClip("s_m11")->currentFrame(), c.group);
    p.clickLayer("s_m11");
    ASSERT_TRUE(p.closeUpOpen(11));
    EXPECT_EQ(p.layerClip("m11")->currentFrame(), c.group);
    EXPECT_NE(p.tt().find(c.term), std::string::npos) << p.tt();
    p.clickViewCorner();
    EXPECT_EQ(p.tt(), "");
    p.clickLayer("s_m11");
    p.pressRelease(MitiPlay::centre(p.layerClip("m11")));
    EXPECT_NE(p.tt().find(c.term), std::string::npos);
    EXPECT_EQ(p.miti(11).zt, 0);
  }
}

TEST(Televisions, AKnockChangesBothPicturesAndJoltsTheView) {
  ObjectsPlay p;
  std::set<std::pair<int, int>> pairs;
  for (int room : {34, 36}) {
    p.standAt(room, room == 34 ? 3 : 1);
    p.clickLayer("s_m15");
    ASSERT_TRUE(p.closeUpOpen(15));
    Clip* sight = p.layerClip("m15/sight");
    EXPECT_FALSE(sight->visible);  // dark until knocked
    for (int knock = 0; knock < 12; ++knock) {
      const double y0 = p.ctx().play->room().cameraLayer()->y;
      p.clickKey(15, "mc");
      EXPECT_TRUE(sight->visible);
      const int a = p.miti(15).re_arr[0].get<int>(), b = p.miti(15).re_arr[1].get<int>();
      pairs.insert({a, b});
      EXPECT_EQ(sight->currentFrame(), room == 34 ? a : b);
      EXPECT_EQ(p.tt(), "敲打电视。");
      EXPECT_EQ(p.lastSound(), "S_beat2");
      p.host.frame();
      EXPECT_EQ(p.ctx().play->room().cameraLayer()->y, y0 + 20);  // jolted for a tick
      p.host.frames(3);
      EXPECT_EQ(p.ctx().play->room().cameraLayer()->y, y0);
    }
    p.clickViewCorner();
  }
  EXPECT_FALSE(pairs.count({1, 1}));
  EXPECT_FALSE(pairs.count({5, 5}));
  EXPECT_GE(pairs.size(), 6u);
}

TEST(Coffin, TheRightDollPartFreesTheDoorsAndCanBeTakenBack) {
  ObjectsPlay p;
  p.standAt(36, 3);
  Miti& c = p.miti(16);
  EXPECT_EQ(p.doorState(13), 4);
  Clip* socket = p.layerClip("m16/body/m3");
  EXPECT_TRUE(socket->visible);
  EXPECT_FALSE(p.layerClip("m16/body/m4")->visible);
  EXPECT_EQ(socket->colorTransform.rMul, 0);  // an empty socket is a black shape
  EXPECT_TRUE(p.layerClip("s_m6")->visible);
  p.clickLayer("s_m16");
  ASSERT_TRUE(p.closeUpOpen(16));
  p.hold(101);  // the head belongs to the coffin of room 43
  p.clickKey(16, "body");
  EXPECT_EQ(c.zt, 0);
  EXPECT_EQ(p.tt(), "没有效果。");  // not taken: the controller drops it
  EXPECT_GE(p.wpl().placeOf(101), 0);
  p.hold(104);
  p.clickKey(16, "body");
  EXPECT_EQ(c.zt, 1);
  EXPECT_EQ(p.tt(), "装入了道具，棺木松动了……");
  EXPECT_EQ(p.wpl().placeOf(104), -1);
  EXPECT_EQ(socket->colorTransform.rMul, 1);
  p.clickKey(16, "mc");
  EXPECT_EQ(c.zt, 2);
  EXPECT_EQ(p.tt(), "棺木被移开了。槽里嵌着的那截人偶还松松的，抠一下就能取出来。");  // the part is wanted later
  EXPECT_EQ(p.doorState(13), 1);
  EXPECT_EQ(p.doorState(14), 1);
  EXPECT_EQ(p.layerClip("m16")->currentFrame(), 2);
  EXPECT_FALSE(p.layerClip("s_m6")->visible);
  p.clickKey(16, "body/m3");  // the part comes back out; the doors stay free
  EXPECT_EQ(c.zt, 3);
  EXPECT_GE(p.wpl().placeOf(104), 0);
  EXPECT_EQ(p.doorState(13), 1);
  EXPECT_EQ(p.layerClip("m16/body/m3")->colorTransform.rMul, 0);
  p.hold(104);
  p.clickKey(16, "body");
  EXPECT_EQ(c.zt, 2);
  EXPECT_EQ(p.tt(), "装入了道具……");
}

TEST(Coffin, OnRoute4ThePartStaysInUntilTheStoryAllowsIt) {
  ObjectsPlay p;
  p.ctx().line.line_index = 4;
  p.standAt(43, 2);
  Miti& c = p.miti(16);
  p.clickLayer("s_m16");
  ASSERT_TRUE(p.closeUpOpen(16));
  p.hold(101);
  p.clickKey(16, "body");
  p.clickKey(16, "mc");
  ASSERT_EQ(c.zt, 2);
  EXPECT_EQ(p.doorState(71), 1);
  // held by the story: neither said nor framed as takeable
  EXPECT_EQ(p.tt(), "棺木被移开了。");
  EXPECT_FALSE(p.layerClip("m16")->child("takeable"));
  p.clickKey(16, "body/m4");
  EXPECT_EQ(c.zt, 2);
  auto& done = p.ctx().play->plots()[4]->done;
  if (done.size() < 12) done.resize(12, 0);
  done[11] = 1;
  c.showMiti();
  EXPECT_TRUE(p.layerClip("m16")->child("takeable")) << "the story lets it go: framed in brass";
  p.clickViewCorner();
  p.clickLayer("s_m16");
  EXPECT_EQ(p.tt(), "棺木被移开了。槽里嵌着的那截人偶还松松的，抠一下就能取出来。") << "said on every look";
  p.clickKey(16, "body/m4");
  EXPECT_EQ(c.zt, 3);
}

// Every state of the coffin and the box still has a use inside the close-up
// (the lid pushed, the part taken back or put in, the head shown and taken),
// so the small copy opens it again in each of them.
TEST(CloseUps, TheCoffinAndTheBoxReopenInEveryState) {
  struct Case {
    int puzzle, room, cam;
    double zt;
  };
  for (const Case k : {Case{16, 43, 2, 0}, Case{16, 43, 2, 1}, Case{16, 43, 2, 2}, Case{16, 43, 2, 3},
                       Case{25, 43, 3, 0}, Case{25, 43, 3, 1}, Case{25, 43, 3, 3}}) {
    ObjectsPlay p;
    p.ctx().line.line_index = 4;
    p.miti(k.puzzle).zt = k.zt;
    p.standAt(k.room, k.cam);
    for (int pass = 0; pass < 2; ++pass) {
      p.clickLayer("s_m" + std::to_string(k.puzzle));
      ASSERT_TRUE(p.closeUpOpen(k.puzzle)) << "puzzle " << k.puzzle << " zt " << k.zt << " pass " << pass;
      EXPECT_EQ(p.miti(k.puzzle).zt, k.zt) << "opening alone changes nothing";
      p.clickViewCorner();
      ASSERT_EQ(p.ctx().main.zt, 1) << "puzzle " << k.puzzle << " zt " << k.zt;
    }
  }
}

TEST(HexagramStars, TheBurningNoteLightsTheLastStarAndADollPartWakesThemAll) {
  ObjectsPlay p;
  Miti& stars = p.miti(1);
  p.standAt(54, 2);
  p.clickLayer("s_m1");  // the small star on the wall leads to it
  ASSERT_EQ(p.ctx().room.cam, 3);
  Clip* m1 = p.layerClip("m1");
  EXPECT_EQ(m1->currentFrame(), 1);
  EXPECT_FALSE(p.layerClip("m1/star/fire")->visible);
  EXPECT_EQ(p.layerClip("m1/mc/pic")->currentFrame(), 4 + 7);
  p.clickLayer("m1");
  EXPECT_EQ(p.tt(), "墙上画着一个六芒星，看起来像是某种法阵。");
  // the note burns at the inscription and shows itself in the item view
  p.hold(17);
  p.clickLayer("t_m1");
  EXPECT_EQ(p.item(17).zt, 3);
  EXPECT_EQ(p.ctx().main.zt, 2);
  p.click("ck/back");
  p.host.frames(2);
  p.hold(17);
  p.clickLayer("m1");
  EXPECT_EQ(stars.re_arr[4], 1);
  EXPECT_EQ(stars.zt, 1);
  EXPECT_EQ(p.wpl().placeOf(17), -1);
  EXPECT_TRUE(p.layerClip("m1/star/fire")->visible);
  EXPECT_EQ(p.tt(), "法阵被激活了……");
  // a doll part on a lit star: all six at once
  p.hold(105);
  p.clickLayer("m1");
  EXPECT_EQ(stars.zt, 2);
  for (auto& st : stars.re_arr) EXPECT_EQ(st, 2);
  EXPECT_EQ(p.layerClip("m1")->currentFrame(), 3);
  EXPECT_FALSE(p.layerClip("m1")->mouseEnabled);
  // the twin room shows the same star, its sign dimmer
  p.standAt(154, 3);
  EXPECT_EQ(p.layerClip("m1")->currentFrame(), 3);
  EXPECT_EQ(p.layerClip("m1/mc/pic")->currentFrame(), 4 + 1);
}

TEST(HexagramStars, TheUnlitStarTakesOnlyTheBurntNote) {
  ObjectsPlay p;
  p.standAt(54, 3);
  p.hold(104);
  p.clickLayer("m1");
  EXPECT_EQ(p.miti(1).zt, 0);
  EXPECT_EQ(p.miti(1).re_arr[4], 0);
  p.hold(17);  // not yet burnt
  p.clickLayer("m1");
  EXPECT_EQ(p.miti(1).re_arr[4], 0);
}

}  // namespace
}  // namespace qm::test
