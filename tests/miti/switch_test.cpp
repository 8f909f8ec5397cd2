// The lever boxes (18, 19) and the close-up rules the seven dial, slot and
// counter puzzles differ in, played by clicks on the play screen.
#include <gtest/gtest.h>

#include "juqing/common/RouteStart.h"
#include "miti/_18_Switch.h"
#include "miti/_19_Switch.h"
#include "tests/miti/DialsPlay.h"

namespace qm::test {
namespace {

std::vector<int> ints(const nlohmann::json& j) { return j.get<std::vector<int>>(); }

struct LeverBox {
  int index, room, view, levers;
};

class Levers : public ::testing::TestWithParam<LeverBox> {};

// Each click moves the lever's handle one notch down, 9 wraps to 0, and a
// click that leaves the setting off the target sounds "lock".
TEST_P(Levers, EachClickMovesOneNotchAndNineGoesBackToZero) {
  const LeverBox b = GetParam();
  DialsPlay p;
  p.standAt(b.room, b.view);
  p.clickLayer("s_m" + std::to_string(b.index));
  ASSERT_TRUE(p.closeUpOpen(b.index));
  Clip* panel = p.layerClip("m" + std::to_string(b.index));
  for (int k = 0; k < b.levers; ++k) ASSERT_TRUE(panel->clip("b" + std::to_string(k))) << k;
  // a click moves every lever whose box holds it: neighbouring boxes never meet
  for (int k = 0; k + 1 < b.levers; ++k) {
    const Rect a = panel->clip("b" + std::to_string(k))->getBounds();
    EXPECT_LT(a.x + a.w, panel->clip("b" + std::to_string(k + 1))->getBounds().x) << k;
  }
  DisplayObject* handle = panel->clip("b1")->child("btn");
  const Point before = DialsPlay::centre(handle);
  EXPECT_GT(DialsPlay::red(p.pixel(before)), 150);  // the red handle at notch 0
  p.clickKey(b.index, "b1");
  EXPECT_EQ(p.lastSound(), "S_lock");
  EXPECT_NE(p.tt(), "密码错误。");  // a lever box never says so
  const Point after = DialsPlay::centre(handle);
  EXPECT_NEAR(after.y - before.y, 10 * panel->clip("b1")->scaleY, 0.5);
  EXPECT_GT(DialsPlay::red(p.pixel(after)), 150);
  EXPECT_LT(DialsPlay::red(p.pixel(before)), 90);  // the notch it left shows the dark track
  p.clickKeyTimes(b.index, "b1", 8);
  EXPECT_EQ(p.miti(b.index).re_arr[0][1], 9);
  p.clickKey(b.index, "b1");
  EXPECT_EQ(p.miti(b.index).re_arr[0][1], 0);
  EXPECT_EQ(handle->y, 0);
  EXPECT_EQ(p.miti(b.index).zt, 0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Levers,
                         ::testing::Values(LeverBox{18, 164, 1, 4}, LeverBox{19, 153, 3, 5}),
                         [](const auto& info) { return "Puzzle" + std::to_string(info.param.index); });

struct Solved {
  int index, room, view, zt;
  bool reopens;
};

class WhenSolved : public ::testing::TestWithParam<Solved> {};

// The lever boxes and the chart open whatever their state; the card lock
// and the bullet panel, once open, only say so.
TEST_P(WhenSolved, TheSecondCopyOpensOrSaysTheLockIsOff) {
  const Solved s = GetParam();
  DialsPlay p;
  p.standAt(s.room, s.view);
  p.miti(s.index).zt = s.zt;
  p.clickLayer("s_m" + std::to_string(s.index));
  EXPECT_EQ(p.closeUpOpen(s.index), s.reopens);
  EXPECT_EQ(p.tt() == "门锁已解除。", !s.reopens);
  EXPECT_EQ(p.layerClip("m" + std::to_string(s.index))->visible, s.reopens);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, WhenSolved,
                         ::testing::Values(Solved{18, 164, 1, 2, true}, Solved{19, 153, 3, 2, true},
                                           Solved{29, 46, 9, 2, true}, Solved{30, 46, 5, 1, false},
                                           Solved{21, 135, 2, 1, false}),
                         [](const auto& info) { return "Puzzle" + std::to_string(info.param.index); });

TEST(Switch18, TheGlyphsOnTheContainerWallSetTheLeversAndTheCompartmentGivesTheTooth) {
  DialsPlay p;
  const std::vector<int> code = ints(p.miti(18).re_arr[1]);
  ASSERT_EQ(code.size(), 4u);
  // the clue: each glyph of the wall shows its digit
  p.standAt(166, 2);
  Clip* clue = p.layerClip("t_m18");
  ASSERT_TRUE(clue);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(clue->clip("m" + std::to_string(k))->currentFrame(), code[size_t(k)] + 1);
  p.shot("t_m18_clue");

  p.standAt(164, 1);
  p.clickLayer("s_m18");
  ASSERT_TRUE(p.closeUpOpen(18));
  p.shot("m18_before");
  int clicks = 0;
  for (int v : code) clicks += v;
  int done = 0;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < code[size_t(k)]; ++i) {
      p.clickKey(18, "b" + std::to_string(k));
      if (++done < clicks) {
        ASSERT_EQ(p.lastSound(), "S_lock") << "click " << done;
      }
    }
  EXPECT_EQ(p.miti(18).zt, 1);
  EXPECT_EQ(p.tt(), "密码正确。");
  EXPECT_EQ(p.lastSound(), "S_on");
  EXPECT_EQ(p.layerClip("m18")->currentFrame(), 2);
  // the next click opens the compartment on the tooth
  p.clickKey(18, "b0");
  EXPECT_EQ(p.miti(18).zt, 2);
  EXPECT_EQ(p.tt(), " 打开了暗格。");
  EXPECT_EQ(ints(p.miti(18).re_arr[0]), code);  // the levers stay where they were set
  for (int k = 0; k < 4; ++k)  // and the box on the pump station wall shows them too
    EXPECT_EQ(p.layerClip("s_m18/b" + std::to_string(k) + "/btn")->y, 10 * code[size_t(k)]);
  EXPECT_EQ(p.layerClip("s_m18")->currentFrame(), 3);
  Clip* holder = p.layerClip("m18/mc1");
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->currentFrame(), _18_Switch::kToothItem + 2);
  p.shot("m18_after");
  p.pickUpFrom(18);
  EXPECT_EQ(p.item(_18_Switch::kToothItem).get, 1);
  EXPECT_EQ(p.wpl().placeOf(_18_Switch::kToothItem) >= 0, true);
  EXPECT_TRUE(p.closeUpOpen(18));
}

TEST(Switch18, TheSameSeedDrawsTheSameCodes) {
  auto codes = [](uint64_t seed) {
    HostOptions o = memoryHost();
    o.seed = seed;
    Harness h(std::move(o));
    h.startPlay();
    auto& m = h.ctx().play->miti();
    return std::make_tuple(m[18]->re_arr[1], m[21]->re_arr[1], m[30]->re_arr);
  };
  EXPECT_EQ(codes(7), codes(7));
  EXPECT_NE(codes(7), codes(8));
}

// What a save keeps (zt, re, re_arr) is all the box needs: another play given
// those fields draws the same glyphs and opens on the same code.
TEST(Switch18, ThePuzzlesSavedFieldsCarryItsCode) {
  nlohmann::json saved;
  {
    HostOptions o = memoryHost();
    o.seed = 11;
    Harness a(std::move(o));
    a.startPlay();
    saved = a.ctx().play->miti()[18]->re_arr;
  }
  DialsPlay p;  // seed 1
  ASSERT_NE(p.miti(18).re_arr[1], saved[1]);
  p.miti(18).re_arr = saved;
  p.standAt(166, 2);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(p.layerClip("t_m18/m" + std::to_string(k))->currentFrame(), saved[1][size_t(k)].get<int>() + 1);
  p.standAt(164, 1);
  p.clickLayer("s_m18");
  for (int k = 0; k < 4; ++k) p.clickKeyTimes(18, "b" + std::to_string(k), saved[1][size_t(k)].get<int>());
  EXPECT_EQ(p.miti(18).zt, 1);
}

TEST(Switch18, TheCodeIsFourDistinctDigits) {
  DialsPlay p;
  std::vector<int> code = ints(p.miti(18).re_arr[1]);
  std::sort(code.begin(), code.end());
  EXPECT_EQ(std::adjacent_find(code.begin(), code.end()), code.end());
  EXPECT_GE(code.front(), 0);
  EXPECT_LE(code.back(), 9);
  EXPECT_EQ(ints(p.miti(18).re_arr[0]), std::vector<int>(4, 0));
}

// The five shapes' closed spaces: 3, 1, 4, 0, 2.
void setTarget19(DialsPlay& p) {
  for (int k = 0; k < _19_Switch::kLevers; ++k)
    p.clickKeyTimes(19, "b" + std::to_string(k), _19_Switch::kTarget[size_t(k)]);
}

TEST(Switch19, TheRightSettingWithTheBrickUnlocksTheDoorsAndTheNextClickOpensTheBox) {
  DialsPlay p;
  p.item(_19_Switch::kBrickItem).gt();
  p.standAt(153, 3);
  p.clickLayer("s_m19");
  ASSERT_TRUE(p.closeUpOpen(19));
  p.shot("m19_before");
  setTarget19(p);
  EXPECT_EQ(p.miti(19).zt, 1);
  EXPECT_EQ(p.tt(), "密码正确，门锁解除。");
  EXPECT_EQ(p.lastSound(), "S_unlock");
  EXPECT_EQ(p.doorState(119), 1);
  EXPECT_EQ(p.doorState(120), 1);
  EXPECT_EQ(p.layerClip("m19")->currentFrame(), 2);
  p.clickKey(19, "b0");
  EXPECT_EQ(p.miti(19).zt, 2);
  EXPECT_EQ(p.lastSound(), "S_on");
  EXPECT_EQ(p.layerClip("m19")->currentFrame(), 3);
  p.shot("m19_after");
  p.clickKey(19, "laba");
  EXPECT_EQ(p.tt(), "一个喇叭。");
}

TEST(Switch19, WithoutTheBrickTheRightSettingKeepsSoundingLock) {
  DialsPlay p;
  p.standAt(153, 3);
  p.clickLayer("s_m19");
  const int before = p.doorState(119);
  setTarget19(p);
  EXPECT_EQ(ints(p.miti(19).re_arr[0]), std::vector<int>(_19_Switch::kTarget.begin(), _19_Switch::kTarget.end()));
  EXPECT_EQ(p.miti(19).zt, 0);
  EXPECT_EQ(p.lastSound(), "S_lock");
  EXPECT_EQ(p.doorState(119), before);
  EXPECT_NE(before, 1);
  // found later, the brick counts on the next lever click that makes the setting
  p.item(_19_Switch::kBrickItem).gt();
  p.clickKeyTimes(19, "b4", 10);
  EXPECT_EQ(p.miti(19).zt, 1);
  EXPECT_EQ(p.doorState(119), 1);
}

TEST(Switch19, OnRoute4TheBoxIsOpenFromTheStartAndItsLoudspeakerAnswers) {
  DialsPlay p;
  p.ctx().line.line_index = 4;
  Special start(p.ctx());
  EXPECT_EQ(p.miti(19).zt, 2);
  EXPECT_EQ(p.doorState(119), 1);
  EXPECT_EQ(p.doorState(120), 1);
  p.standAt(153, 3);
  p.clickLayer("s_m19");
  ASSERT_TRUE(p.closeUpOpen(19));
  EXPECT_EQ(p.layerClip("m19")->currentFrame(), 3);
  p.clickKey(19, "b0");  // an open box's levers stay put
  EXPECT_EQ(p.miti(19).re_arr[0][0], 0);
  p.clickKey(19, "laba");
  EXPECT_EQ(p.tt(), "一个喇叭。");
  EXPECT_EQ(p.miti(19).zt, 2);
}

}  // namespace
}  // namespace qm::test
