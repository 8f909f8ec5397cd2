// The profile card opened from the ranks bar: blocking the play, closing,
// the name, the stamina line and the outfits.
#include "juqing/Cast.h"
#include "juqing/common/RenWuJianJie.h"
#include "tests/juqing/StoryHarness.h"

namespace qm::test {
namespace {

struct ProfileHarness : StoryHarness {
  // A play on route `route` with its character in the party.
  void withRouteCharacter(int route) {
    freePlay();
    ctx().line.line_index = route;
    ctx().play->party().f_addMan({route});
  }
  void clickPortrait(int slot) {
    DisplayObject* p = screen()->clip("ranks_mc")->child("mc" + std::to_string(slot));
    Rect b = p->getBounds(nullptr);
    tap(b.x + b.w / 2, b.y + b.h / 2);
  }
  Clip* cardClip() {
    for (auto& ch : ctx().game.MC->children())
      if (Clip* c = ch->asClip(); c && c->symbolName() == "RenWuJianJie") return c;
    return nullptr;
  }
};

TEST(Profile, TheRanksBarOpensTheCardWhichBlocksThePlayAndTheBarClosesIt) {
  ProfileHarness h;
  h.withRouteCharacter(3);
  Ctx& c = h.ctx();
  c.sounds.takeEffectKeys();
  h.clickPortrait(0);
  ASSERT_TRUE(c.play->party().profileShown());
  Clip* card = h.cardClip();
  ASSERT_TRUE(card);
  EXPECT_EQ(c.main.zt, 0);  // exploration is blocked
  EXPECT_EQ(c.sounds.takeEffectKeys(), std::vector<std::string>{"on"});
  EXPECT_EQ(card->clip("rw")->currentFrame(), 4);
  EXPECT_EQ(card->text("t_name")->text(), cast::fullName(3));
  // a release on the portrait again closes the card, and does not open another
  h.clickPortrait(0);
  EXPECT_FALSE(c.play->party().profileShown());
  EXPECT_FALSE(h.cardClip());
  EXPECT_EQ(c.main.zt, 1);
  EXPECT_EQ(c.sounds.takeEffectKeys(), std::vector<std::string>{"off"});
  h.host.frame();
  EXPECT_EQ(c.main.zt, 1);
  EXPECT_FALSE(h.cardClip());
}

TEST(Profile, TheCardOpensOnlyInFreeExploration) {
  ProfileHarness h;
  h.withRouteCharacter(4);
  Ctx& c = h.ctx();
  c.main.zt = 2;  // the item view is open
  h.clickPortrait(0);
  EXPECT_FALSE(c.play->party().profileShown());
  EXPECT_EQ(c.main.zt, 2);
}

TEST(Profile, TheNameIsHiddenUntilItIsKnown) {
  ProfileHarness h;
  h.withRouteCharacter(5);
  Ctx& c = h.ctx();
  // someone in the ranks whose name no script has told yet
  c.plot.ranks[2] = 1;
  c.plot.now_ranks.push_back(2);
  c.plot.knowName.assign(3, 0);
  c.play->party().showRanks();
  struct Case {
    int known;
    std::string name;
  } cases[] = {{0, "???"}, {1, cast::fullName(2)}};
  for (const Case& k : cases) {
    c.plot.knowName[2] = k.known;
    h.clickPortrait(1);
    ASSERT_TRUE(h.cardClip());
    EXPECT_EQ(h.cardClip()->text("t_name")->text(), k.name);
    EXPECT_NE(h.cardClip()->text("t_info")->text().find("性别：女"), std::string::npos);  // the data lines stay
    h.clickPortrait(1);
    ASSERT_FALSE(h.cardClip());
    ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 5));
  }
}

TEST(Profile, TheStaminaLineKeepsItsOneDecimal) {
  ProfileHarness h;
  h.withRouteCharacter(3);
  Ctx& c = h.ctx();
  c.plot.power[3] = 65;
  c.play->party().f_change(3, 0.1);
  h.clickPortrait(0);
  ASSERT_TRUE(h.cardClip());
  const std::string info = h.cardClip()->text("t_info")->htmlText();
  EXPECT_NE(info.find("体力：64.9%" + Party::show_powerLevel(64.9)), std::string::npos) << info;
  // outside the play screen the introduction follows the weight line
  const std::string off = RenWuJianJie::info(3, false, 64.9);
  EXPECT_EQ(off.find("体力"), std::string::npos);
  EXPECT_NE(off.find(RenWuJianJie::f_weight(RenWuJianJie::xm(3).weight) + "<br>简介："), std::string::npos);
}

// The introduction speaks of the clothes worn: the wet suit before the change,
// the uniform after it.
TEST(Profile, TheIntroductionFollowsTheOutfitWorn) {
  ProfileHarness h;
  h.withRouteCharacter(4);
  Ctx& c = h.ctx();
  auto intro = [&] {
    h.clickPortrait(0);
    EXPECT_TRUE(h.cardClip());
    const std::string info = h.cardClip() ? h.cardClip()->text("t_info")->htmlText() : "";
    h.clickPortrait(0);
    EXPECT_TRUE(h.until([&] { return c.main.zt == 1; }, 5));
    return info;
  };
  const std::string before = intro();
  EXPECT_NE(before.find("西装还没干"), std::string::npos) << before;
  c.plot.dress[4] = 1;
  const std::string after = intro();
  EXPECT_EQ(after.find("西装还没干"), std::string::npos) << after;
  EXPECT_NE(after.find("制服"), std::string::npos) << after;
  EXPECT_NE(after.find("<br>简介："), std::string::npos) << after;
  // the other records keep their one introduction whatever the outfit
  EXPECT_EQ(RenWuJianJie::f_introduction(3, 1), RenWuJianJie::jj(3));
}

TEST(Profile, TheSmallPortraitCyclesOnlyUnlockedOutfits) {
  ProfileHarness h;
  h.withRouteCharacter(4);
  Ctx& c = h.ctx();
  auto dressFrames = [&] {
    std::vector<int> f;
    for (const char* n : {"rw", "s_rw", "ss_rw"}) f.push_back(h.cardClip()->clip(n)->clip("mc")->clip("mc")->currentFrame());
    return f;
  };
  auto clickSmall = [&] {
    Rect b = h.cardClip()->child("s_rw")->getBounds(nullptr);
    h.tap(b.x + b.w / 2, b.y + b.h / 2);
  };
  h.clickPortrait(0);
  ASSERT_TRUE(h.cardClip());
  clickSmall();  // outfit 0: nothing happens, the card stays
  ASSERT_TRUE(h.cardClip());
  EXPECT_EQ(dressFrames(), (std::vector<int>{1, 1, 1}));
  h.clickPortrait(0);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 5));
  c.plot.dress[4] = 1;
  h.clickPortrait(0);
  ASSERT_TRUE(h.cardClip());
  EXPECT_EQ(dressFrames(), (std::vector<int>{2, 2, 2}));  // opens in the outfit worn
  clickSmall();  // past the last frame: all back to the first
  EXPECT_EQ(dressFrames(), (std::vector<int>{1, 1, 1}));
  clickSmall();
  EXPECT_EQ(dressFrames(), (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(c.play->party().profileShown());
}

}  // namespace
}  // namespace qm::test
