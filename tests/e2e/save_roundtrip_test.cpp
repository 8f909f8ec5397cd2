// A play saved by clicks, the program started again on the same data
// folder, the slot loaded from the menu: the loaded play is the saved play.
#include "camera/Camera.h"
#include "world/Room.h"
#include "item/Wpl.h"
#include "juqing/Party.h"
#include "sl/SL_data.h"
#include "runtime/Jpeg.h"
#include "tests/e2e/SaveHarness.h"
#include "world/Door.h"
#include "world/Map.h"

namespace qm::test {
namespace {

// Clicks, as a player's, on the middle of an object of the play screen.
void pressOn(SaveHarness& h, DisplayObject* o) {
  ASSERT_TRUE(o);
  Rect b = o->getBounds();
  h.host.stage.pointerPress(b.x + b.w / 2, b.y + b.h / 2);
  h.host.stage.pointerRelease(b.x + b.w / 2, b.y + b.h / 2);
  h.host.frame();
}
DisplayObject* layer(SaveHarness& h, const std::string& path) {
  Clip* l = h.ctx().play->room().cameraLayer();
  return l ? l->find(path) : nullptr;
}

// The parlour's keypad (puzzle 17), whose five-digit code the play drew at
// random: the brick taken out and put back, then the code typed.
void solveBrickKeypad(SaveHarness& h) {
  Ctx& c = h.ctx();
  c.room.room = 53;
  c.room.cam = c.room.s_cam = 2;
  c.play->room().turn();
  c.main.zt = 1;
  h.host.frame();
  pressOn(h, layer(h, "t_m17"));
  ASSERT_EQ(c.play->items()[79]->get, 1);
  h.click("wpl/mc" + std::to_string(c.play->wpl().placeOf(79) % Wpl::gz_total) + "/gezi");
  h.host.stage.runTimersFor(400);
  pressOn(h, layer(h, "t_m17"));
  ASSERT_EQ(c.play->miti()[17]->re, 1);
  pressOn(h, layer(h, "s_m17"));
  ASSERT_EQ(c.main.zt, 4);
  Clip* panel = layer(h, "m17")->asClip();
  for (const auto& d : c.play->miti()[17]->re_arr[1]) pressOn(h, panel->find("b" + std::to_string(d.get<int>())));
  ASSERT_EQ(c.play->miti()[17]->zt, 1);
  Clip* v = c.play->room().viewClip();
  h.host.stage.pointerPress(v->x + 8, v->y + 40);
  h.host.stage.pointerRelease(v->x + 8, v->y + 40);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 10));
}

// Moves a play away from its start in every part a snapshot covers.
void changePlay(SaveHarness& h, int route) {
  Ctx& c = h.ctx();
  Main& play = *c.play;
  c.line.line_index = route;
  solveBrickKeypad(h);
  play.miti()[3]->zt = 0.5;
  play.items()[5]->gt();
  play.items()[6]->zt = 2;
  play.items()[6]->re = "a note";
  play.plots()[9]->done = {1, 2, 0};
  play.plots()[9]->re = nlohmann::json::array({3, "x"});
  play.door().d[82].state = 1;
  play.door().zt[82] = 1;
  play.map().markVisited(14);
  play.map().plot[20] = 1;
  play.map().autoMove = 3;
  c.plot.ranks[2] = 1;
  c.plot.now_ranks = {2};
  c.plot.power[2] = 37.5;
  c.plot.rest = 2;
  c.time.s = 3723;
  c.album.p.push_back(encodeJpeg(Bitmap(16, 8), 80));  // a photo as the camera writes them
}

class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, TheDumpOfTheLoadedPlayEqualsTheDumpAtSaving) {
  TempDir dir;
  HostOptions o = testHost();
  o.dataDir = dir.path;
  nlohmann::json atSave;
  {
    SaveHarness h(std::move(o));
    h.startPlay();
    changePlay(h, GetParam());
    h.saveBySlot(4);
    ASSERT_EQ(h.ctx().sl.slot(4).getOr("saved", 0), 1);
    atSave = stateDump(h.host);
    EXPECT_EQ(atSave["slots"][3]["saved"], 1);
    EXPECT_EQ(atSave["slots"][3]["line"], std::string(1, "NSAMPLE"[GetParam()]));
    h.click("SaveLoad/back_btn");  // back to the options, then the play
    ASSERT_TRUE(h.ctx().game.zt == 1);
  }  // the program ends
  HostOptions again = testHost();
  again.dataDir = dir.path;
  again.seed = 2;  // the new controller draws other codes than the saved play's
  SaveHarness h(std::move(again));
  h.toMenu();
  h.click("t_loadGame");
  ASSERT_TRUE(h.screenOpen());
  h.dismissHelp();
  h.click("SaveLoad/b4");
  h.click("SaveLoad/tips/yes");
  EXPECT_FALSE(h.screenOpen());
  ASSERT_TRUE(h.ctx().play);
  EXPECT_TRUE(h.ctx().main.waiting);  // the new play's waiting screen covers the load
  nlohmann::json loaded = stateDump(h.host);
  EXPECT_EQ(loaded["miti"][17]["re_arr"], atSave["miti"][17]["re_arr"]);  // the random code kept
  EXPECT_EQ(loaded["miti"][17]["zt"], 1);
  const nlohmann::json a = snapshotPart(atSave), b = snapshotPart(loaded);
  for (auto& [k, v] : a.items()) EXPECT_EQ(v, b[k]) << "field " << k;
  EXPECT_EQ(h.ctx().main.loadTime, 1);
  EXPECT_EQ(h.ctx().sl.slot(4).getOr("loadTime", 0), 1);
  ASSERT_TRUE(h.until([&] { return h.ctx().main.begin && h.ctx().main.zt == 1; }, 200));
  EXPECT_EQ(stateDump(h.host)["room"], atSave["room"]);
}

INSTANTIATE_TEST_SUITE_P(Routes, RoundTrip, ::testing::Values(3, 4, 5));

// What makes the round trip's code check count: the seeds of its two runs draw different codes.
TEST(RoundTripSeeds, TheTwoRunsDrawDifferentKeypadCodes) {
  auto code = [](uint64_t seed) {
    HostOptions o = memoryHost();
    o.seed = seed;
    SaveHarness h(std::move(o));
    h.startPlay();
    return h.ctx().play->miti()[17]->re_arr;
  };
  EXPECT_NE(code(1), code(2));
}

TEST(SaveScreen, SaveModeRefusesSlotOneAsksBeforeOverwritingAndLoadsDuringAPlay) {
  SaveHarness h;
  h.startPlay();
  h.click("b_option");
  h.click("Option/t_save");
  ASSERT_TRUE(h.screenOpen());
  h.dismissHelp();
  Clip* tips = h.screenOpen()->clip()->clip("tips");
  h.click("SaveLoad/b1");
  EXPECT_EQ(tips->currentFrame(), 1);  // nothing happens
  h.click("SaveLoad/b2");
  EXPECT_EQ(tips->currentFrame(), 2);
  EXPECT_EQ(tips->text("tt")->text(), "确定存档到档案2？");
  h.click("SaveLoad/tips/no");
  EXPECT_FALSE(h.ctx().sl.slot(2).has("saved"));
  h.click("SaveLoad/b2");
  h.click("SaveLoad/tips/yes");
  EXPECT_EQ(h.ctx().sl.slot(2).getOr("saved", 0), 1);
  EXPECT_TRUE(h.screenOpen());  // stays open after a save
  Clip* b2 = h.screenOpen()->clip()->clip("b2");
  EXPECT_EQ(b2->text("line")->text(), "N");
  EXPECT_NE(b2->text("d")->text(), "Date:");
  EXPECT_TRUE(b2->child("pic"));  // the view's thumbnail
  h.click("SaveLoad/b2");
  EXPECT_EQ(tips->text("tt")->text(), "档案2已有内容，\n确定覆盖？");
  h.click("SaveLoad/tips/no");
  h.click("SaveLoad/back_btn");
  EXPECT_TRUE(h.screenOpen() == nullptr);
  ASSERT_TRUE(h.screen()->child("Option") && h.screen()->child("Option")->onStage());
  h.click("Option/t_back");
  ASSERT_TRUE(h.until([&] { return h.ctx().main.zt == 1; }, 10));
  // move on, then load the slot during the play: a fresh controller gets the saved play
  h.ctx().play->items()[3]->gt();
  h.ctx().time.s = 999;
  h.click("b_option");
  h.click("Option/t_load");
  h.dismissHelp();
  h.click("SaveLoad/b3");  // empty: the message, no question
  EXPECT_EQ(h.ctx().main.t_t, 1);
  EXPECT_EQ(h.screen()->text("tt")->text(), "\n\n该位置无档案");
  h.loadSlot(2);
  EXPECT_TRUE(h.ctx().main.waiting);  // a fresh controller behind its waiting screen
  EXPECT_EQ(h.ctx().play->items()[3]->get, 0);
  EXPECT_NE(h.ctx().time.s, 999);
  ASSERT_TRUE(h.until([&] { return h.ctx().main.begin && h.ctx().main.zt == 1; }, 200));
}

TEST(SaveScreen, TheHelpSkipButtonShowsOnlyAfterTheHelpWasReadOnce) {
  SaveHarness h;
  h.toMenu();
  h.click("t_loadGame");
  Clip* tips = h.screenOpen()->clip()->clip("tips");
  ASSERT_EQ(tips->currentFrame(), 3);
  h.host.frame();
  h.shot("load_help");
  EXPECT_FALSE(tips->clip("mc")->child("skip")->visible);
  h.click("SaveLoad/tips/mc/go");
  h.click("SaveLoad/tips/mc/back");
  EXPECT_EQ(tips->currentFrame(), 3);
  h.click("SaveLoad/tips/mc/go");
  h.click("SaveLoad/tips/mc/ok");
  EXPECT_EQ(h.ctx().sl.s0().getOr("showTips", 0), 1);
  h.click("SaveLoad/back_btn");
  EXPECT_EQ(h.ctx().sl.s0().getOr("showTips", 0), 0.5);
  EXPECT_EQ(h.ctx().game.zt, 0);
  h.host.frame();
  h.click("t_loadGame");
  tips = h.screenOpen()->clip()->clip("tips");
  h.host.frame();
  EXPECT_TRUE(tips->clip("mc")->child("skip")->visible);
  h.click("SaveLoad/tips/mc/skip");
  EXPECT_EQ(h.ctx().sl.s0().getOr("showTips", 0), 2);
  EXPECT_EQ(tips->currentFrame(), 1);
}

TEST(SaveScreen, DateTextHasNoLeadingZerosInTheDateAndTwoDigitTime) {
  SaveHarness h;
  h.ctx().clock.set(DateTime{2027, 3, 3, 9, 5, 7});
  EXPECT_EQ(SL_data::dateText(h.ctx()), "2027.3.3  09:05:07");
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST(SaveScreen, TheReleaseThatOpensItFromTheOptionsDoesNotActButThePlayersFirstClickDoes) {
  SaveHarness h;
  h.startPlay();
  h.ctx().sl.s0().set("showTips", 2);  // no help in the way
  h.click("b_option");
  DisplayObject* row = h.screen()->find("Option/t_save");
  ASSERT_TRUE(row);
  const Rect r = row->getBounds();
  h.click("Option/t_save");
  ASSERT_TRUE(h.screenOpen());
  Clip* sl = h.screenOpen()->clip();
  // a slot lies under the row the player clicked: it was not chosen by that release
  bool slotUnder = false;
  for (int i = 2; i <= 18; ++i) slotUnder |= sl->clip("b" + std::to_string(i))->hitTestPoint(r.x + r.w / 2, r.y + r.h / 2, false);
  EXPECT_TRUE(slotUnder);
  EXPECT_EQ(sl->clip("tips")->currentFrame(), 1);
  h.click("SaveLoad/b9");
  EXPECT_EQ(sl->clip("tips")->currentFrame(), 2);
  EXPECT_EQ(h.ctx().slf.select, 9);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST(SaveScreen, OpenedFromTheEndingsPageItClosesBackThereAndLoadsFromThere) {
  TempDir dir;
  auto o = [&] {
    HostOptions h = testHost();
    h.dataDir = dir.path;
    return h;
  };
  {
    SaveHarness first(o());
    first.startPlay();
    SL_data::save(first.ctx(), first.ctx().sl.slot(5));
  }
  SaveHarness h(o());
  h.toMenu();
  h.click("t_finish");
  ASSERT_EQ(h.ctx().game.zt, 2);
  h.click("t_load");
  EXPECT_EQ(h.ctx().game.zt, -2);
  ASSERT_TRUE(h.screenOpen());
  EXPECT_EQ(h.screenOpen()->clip()->currentFrame(), 2);  // load mode
  h.dismissHelp();
  h.click("SaveLoad/back_btn");
  EXPECT_EQ(h.ctx().game.zt, 2);
  EXPECT_EQ(h.ctx().game.MC->currentLabel(), "end");
  h.host.frame();
  h.click("t_load");
  h.loadSlot(5);
  EXPECT_EQ(h.ctx().game.zt, 1);
  ASSERT_TRUE(h.until([&] { return h.ctx().main.begin && h.ctx().main.zt == 1; }, 200));
}

}  // namespace
}  // namespace qm::test
