// Party care as a player meets it: a ration or a pill used from the item
// view asks who takes it; a worn-out member takes a break that counts.
#include "item/Item.h"
#include "item/Wpl.h"
#include "juqing/_5_ItemPlot.h"
#include "tests/e2e/StoryPlay.h"

namespace qm::test {
namespace {

// Follows a ration or a pill from the item view through scene 5 and back, and the breaks and finds
// that the same scene starts on a plain release. Care prepares the party and two of each item; use
// opens the view, presses its button, waits for the choice and plays the scene to its end. The
// tests set plot.power or plot.pain first, then compare them, the item's count re and the last
// line said. These two constants are indexes into the play's items.
constexpr int kRation = 77, kPill = 78;

struct Care : StoryHarness {
  // The base is built before the members, so host exists when the canvas takes it.
  Render canvas{host};
  // Called by hand, since it takes arguments. The party must not be empty, because its first
  // member also becomes line_index.
  void SetUp(std::vector<int> party, bool findRation = false) {
    freePlay();
    Ctx& c = ctx();
    auto& tutorial = c.play->plots()[9]->done;
    std::fill(tutorial.begin(), tutorial.end(), 1);  // the tutorial's hints stay out of the way
    // Flag 31 belongs to the module in which the cook finds the ration. Left open, it could start
    // on a release meant for another scene.
    if (!findRation) c.play->plots()[5]->done[31] = 1;
    c.line.line_index = party.front();
    c.play->party().f_addMan(party);
    for (int it : {kRation, kPill}) {
      c.play->items()[size_t(it)]->gt(-1, false);
      // Two of each, so that one used leaves 1 and one refused leaves 2.
      c.play->items()[size_t(it)]->re = 2;
    }
    c.play->wpl().showItem(1);
    host.stage.runTimersFor(400);
  }
  Item& item(int i) { return *ctx().play->items()[size_t(i)]; }
  // The cast is unchecked and holds only while plot 5 is a _5_ItemPlot.
  _5_ItemPlot& scene() { return static_cast<_5_ItemPlot&>(*ctx().play->plots()[5]); }
  bool viewOpen() { return screen()->clip("ck")->currentFrame() == 2; }
  // Returns nothing because the ASSERT macros leave the function they stand in. The slot is the
  // place within a page: place gz_total + 1 is mc1 again.
  void openView(int i) {
    Wpl& w = ctx().play->wpl();
    const int q = w.placeOf(i);
    ASSERT_GE(q, 0);
    const std::string slot = "wpl/mc" + std::to_string(q % Wpl::gz_total) + "/gezi";
    click(slot);
    click(slot);
    host.stage.runTimersFor(400);
    ASSERT_TRUE(viewOpen());
  }
  // Advances the scene by releases until its choice shows.
  bool toChoice() {
    // A release beside the options cancels the scene, so showSelect is looked at before every tap.
    // The limit of 300 steps turns a scene that never offers a choice into a false result.
    for (int i = 0; i < 300 && !ctx().plot.showSelect; ++i) {
      if (ctx().plot.zt == 1) tap();
      else host.frame();
    }
    return ctx().plot.showSelect;
  }
  // The view's use button, then the choice of member `c`.
  void use(int i, int c) {
    openView(i);
    ASSERT_TRUE(screen()->clip("ck")->child("sy")->visible);
    click("ck/sy");
    ASSERT_EQ(ctx().plot.now_plot, 5);
    ASSERT_TRUE(toChoice());
    const auto& offered = scene().arr;
    const auto at = std::find(offered.begin(), offered.end(), c);
    ASSERT_NE(at, offered.end()) << "member " << c << " is not offered";
    // Options count from 1: if arr holds 3 and 6, member 6 is at index 1 and is chosen as option
    // 2. The number is worked out before the scene plays on, while the iterators still hold.
    ASSERT_TRUE(playThrough(*this, int(at - offered.begin()) + 1));
  }
  // The last narration of the scene as it was shown.
  std::string said;
  uint64_t watcher = 0;
  // The listener captures this, so it is removed before the members it writes to are destroyed.
  // Tests that never call watchSaid pass the initial 0.
  ~Care() { host.stage.root()->off(watcher); }
  void watchSaid() {
    // The line is copied on each frame while it is not empty, so the last one is still known after
    // the scene has cleared its text.
    watcher = host.stage.root()->on(EventType::EnterFrame, [this](Event&) {
      if (!tt().empty()) said = tt();
    });
  }
};

struct Eat {
  double before, after;
  // The whole number named in the message, which can be less than the real rise: 64.5 to 70 is
  // 5.5, but the text says 5.
  int gain;
};

TEST(PartyCare, ARationRaisesStaminaByHalfUpToSeventyThenByFive) {
  // Half of 40 is 20, giving 60. Half of 21 is cut to 10, giving 31. Half of 60 would pass
  // seventy, so it stops there with 10. From 65 on the gain is a flat 5, even above seventy, as 80
  // to 85 shows.
  for (Eat e : {Eat{40, 60, 20}, Eat{21, 31, 10}, Eat{60, 70, 10}, Eat{64.5, 70, 5}, Eat{65, 70, 5}, Eat{80, 85, 5}}) {
    SCOPED_TRACE(e.before);
    Care h;
    h.SetUp({6});
    h.watchSaid();
    h.ctx().plot.power[6] = e.before;
    h.use(kRation, 6);
    EXPECT_DOUBLE_EQ(h.ctx().plot.power[6], e.after);
    EXPECT_EQ(h.item(kRation).re, 1);
    EXPECT_NE(h.said.find("小满食用了【军用口粮】，体力恢复" + std::to_string(e.gain) + "%"), std::string::npos) << h.said;
    // the scene hands back the item view with its buttons
    EXPECT_TRUE(h.viewOpen());
    EXPECT_EQ(h.ctx().main.zt, 2);
    EXPECT_TRUE(h.screen()->clip("ck")->child("back")->visible);
    EXPECT_EQ(storyLeftovers(h.panel()), std::vector<std::string>{});
  }
}

TEST(PartyCare, TheCookWellFedRefusesTheRationAndKeepsIt) {
  Care h;
  h.SetUp({3, 6});
  // Above seventy member 6 would still gain 5, but member 3 refuses, so neither the stamina nor
  // the count may change.
  h.ctx().plot.power[3] = 75;
  h.use(kRation, 3);
  EXPECT_DOUBLE_EQ(h.ctx().plot.power[3], 75);
  EXPECT_EQ(h.item(kRation).re, 2);
}

TEST(PartyCare, AReleaseBesideTheOptionsCancelsBackToTheItemView) {
  Care h;
  h.SetUp({3, 6});
  // A known track is set first, so that the check after the button can tell that the scene left it
  // alone.
  h.ctx().sounds.f_bgm("m_bgm");
  h.openView(kRation);
  h.click("ck/sy");
  EXPECT_EQ(h.tt(), "【打算让谁食用?】") << "the question shows on the release of the button";
  EXPECT_EQ(h.ctx().sounds.lastMusicKey(), "m_bgm") << "the music plays on";
  ASSERT_TRUE(h.toChoice());
  h.canvas.draw();
  h.canvas.keep("care_choice");
  EXPECT_EQ(h.screen()->text("s1")->text(), "穆远舟");
  EXPECT_EQ(h.screen()->text("s2")->text(), "鄂小满");
  // With two members in the party the third option stays blank.
  EXPECT_EQ(h.screen()->text("s3")->text(), "");
  h.tap(300, 200);
  EXPECT_EQ(h.ctx().plot.now_plot, -1);
  EXPECT_TRUE(h.viewOpen());
  EXPECT_TRUE(h.screen()->clip("ck")->child("sy")->visible);
  EXPECT_TRUE(h.screen()->clip("ck")->child("back")->visible);
  EXPECT_EQ(h.item(kRation).re, 2);
  // closing the view leaves the room in sight
  h.click("ck/back");
  h.host.frame();
  expectPlayScreenClear(h, h.canvas, "care_after_cancel");
}

TEST(PartyCare, ThePillHelpsOnlyTheOneWithAHeadache) {
  Care h;
  h.SetUp({3, 6});
  h.watchSaid();
  h.ctx().plot.pain[6] = 80;
  h.use(kPill, 3);
  EXPECT_EQ(h.said, "远舟不需要服用这个药物。");
  EXPECT_EQ(h.item(kPill).re, 2);
  // The view has to be closed first, because use opens it again from the item slots.
  h.click("ck/back");
  h.host.frame();
  h.use(kPill, 6);
  EXPECT_EQ(h.ctx().plot.pain[6], 0);
  EXPECT_EQ(h.item(kPill).re, 1);
  EXPECT_EQ(h.said, "小满服用了【止痛药】，头痛症状缓解。");
}

TEST(PartyCare, AHeadacheAtItsPeakPausesThePlayAgainAfterEveryPill) {
  Care h;
  h.SetUp({6});
  h.ctx().plot.pain[6] = 100;
  h.ctx().sounds.f_bgm("m_bgm");
  h.tap();
  EXPECT_EQ(h.ctx().plot.now_plot, 5);
  EXPECT_EQ(h.scene().now_module, 5);
  EXPECT_EQ(h.ctx().sounds.musicChannel(), 0u) << "the peak of the headache silences the music";
  ASSERT_TRUE(playThrough(h));
  // The pain was not lowered, yet a second release starts nothing. Only the pill below makes the
  // scene ready again.
  h.tap();
  EXPECT_EQ(h.ctx().plot.now_plot, -1) << "once per headache";
  h.use(kPill, 6);
  h.click("ck/back");
  h.host.frame();
  // A value past 100 must start it too, so the peak is a lower bound and not an exact match.
  h.ctx().plot.pain[6] = 105;
  h.tap();
  EXPECT_EQ(h.scene().now_module, 5);
}

TEST(PartyCare, TheCookFindingTheRationSaysMoreWhenHungry) {
  for (double power : {65.0, 25.0}) {
    Care h;
    // The second argument leaves flag 31 open, so the release below can start the find.
    h.SetUp({3}, true);
    h.ctx().plot.power[3] = power;
    h.tap();
    ASSERT_EQ(h.ctx().plot.now_plot, 5);
    EXPECT_EQ(h.scene().now_module, 31);
    // Taken before the scene is played, while its lines are still those of this module.
    const size_t lines = h.scene().note.size();
    ASSERT_TRUE(playThrough(h));
    EXPECT_EQ(lines, power >= 30 ? 5u : 7u);
    h.tap();
    EXPECT_EQ(h.ctx().plot.now_plot, -1) << "once per play";
  }
}

TEST(PartyCare, OneBreakRestoresEveryWornOutMemberAndCountsOnce) {
  Care h;
  h.SetUp({3, 6});
  h.ctx().plot.power[3] = 20;
  // Both are below the 30 that the break restores. It sets that value and does not add to it: 20
  // and 12.5 both end at 30.
  h.ctx().plot.power[6] = 12.5;
  h.tap();
  ASSERT_EQ(h.ctx().plot.now_plot, 5);
  EXPECT_EQ(h.scene().now_module, 6);
  // js names the member who caused the break; with both worn out it is 3, the first in the party.
  EXPECT_EQ(h.scene().js, 3);
  ASSERT_TRUE(playThrough(h));
  EXPECT_DOUBLE_EQ(h.ctx().plot.power[3], 30);
  EXPECT_DOUBLE_EQ(h.ctx().plot.power[6], 30);
  EXPECT_EQ(h.ctx().plot.rest, 1);
  ASSERT_TRUE(h.until([&] { return h.ctx().main.zt == 1; }, 10));
  expectPlayScreenClear(h, h.canvas, "care_after_break");
  // the next worn-out member starts it again
  h.ctx().plot.power[6] = 18;
  h.tap();
  EXPECT_EQ(h.scene().now_module, 6);
  EXPECT_EQ(h.scene().js, 6);
  ASSERT_TRUE(playThrough(h));
  EXPECT_EQ(h.ctx().plot.rest, 2);
  // Member 3 was already at 30, and the second break does not raise it further.
  EXPECT_DOUBLE_EQ(h.ctx().plot.power[3], 30);
}

}  // namespace
}  // namespace qm::test
