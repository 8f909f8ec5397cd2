// The options dialog during a play.
#include "shell/ExitGame.h"
#include "shell/Option.h"
#include "tests/e2e/Harness.h"
#include "tests/e2e/Render.h"

namespace qm::test {
namespace {

// Drives the options dialog inside a play and checks what its clicks leave in the saved profile,
// the sounds, the clock and main.zt. One fixture builds the dialog directly, so a test can hand in
// its own hooks; the other takes host options, so two runs can share a data folder, and its test
// opens the dialog with the play screen's button. A box counts as ticked when its clip stands on
// frame 2.
struct InPlay : Harness {
  InPlay() { startPlay(); }
  Option& open(Option::Hooks hooks = {}) {
    option = std::make_unique<Option>(ctx(), std::move(hooks));
    return *option;
  }
  bool ticked(const char* box) { return screen()->find(std::string("Option/") + box)->asClip()->currentFrame() == 2; }
  // Both dialogs are members of the derived struct, so they are destroyed before the Harness base
  // whose context they were built on.
  std::unique_ptr<Option> option;
  std::unique_ptr<ExitGame> exit;
};

// A play on saves of its own (a data folder), its dialog opened by a click.
struct InPlayAt : Harness {
  explicit InPlayAt(HostOptions o) : Harness(std::move(o)) { startPlay(); }
  bool ticked(const char* box) { return screen()->find(std::string("Option/") + box)->asClip()->currentFrame() == 2; }
};

TEST(Options, OpeningStopsTheClockBlocksThePlayAndShowsTheSettings) {
  InPlay p;
  ASSERT_TRUE(p.ctx().main.begin);
  EXPECT_TRUE(p.ctx().time.running());
  // Set before the dialog opens and opposite to the fallbacks used further down (showPath false,
  // showTipsBox true), so the ticks can't come from a default.
  p.ctx().sl.s0().set("showPath", true);
  p.ctx().sl.s0().set("showTipsBox", false);
  p.ctx().sounds.setBgsVol(0);
  p.open();
  EXPECT_FALSE(p.ctx().time.running());
  EXPECT_EQ(p.ctx().main.zt, 0);
  EXPECT_EQ(p.screen()->find("Option/t_option")->asText()->text(), "选项");
  EXPECT_EQ(p.screen()->find("Option/t_exit")->asText()->text(), "·退出游戏");
  EXPECT_TRUE(p.ticked("b_music"));
  EXPECT_FALSE(p.ticked("b_sound"));
  EXPECT_TRUE(p.ticked("b_path"));
  EXPECT_FALSE(p.ticked("b_tips"));
}

TEST(Options, MusicSwitchStopsAtOnceAndRestartsTheRoomTrackFromItsStart) {
  InPlay p;
  p.open();
  p.click("Option/b_music");
  EXPECT_EQ(p.ctx().sounds.getBgmVol(), 0);
  EXPECT_EQ(p.ctx().sounds.lastMusicKey(), "clear");
  // The key is spelled this way in the profile, and it holds the volume rather than a flag: 0 when
  // off, 0.5 when on again.
  EXPECT_EQ(p.ctx().sl.s0().get("muisc")->get<double>(), 0);
  EXPECT_FALSE(p.ticked("b_music"));
  // Counted between the two clicks, so the last request below is known to come from the second
  // click and not from an earlier track.
  size_t before = p.host.recorder->requests.size();
  p.click("Option/b_music");
  EXPECT_EQ(p.ctx().sounds.getBgmVol(), 0.5);
  EXPECT_EQ(p.ctx().sounds.lastMusicKey(), "m_bgm");
  ASSERT_GT(p.host.recorder->requests.size(), before);
  EXPECT_EQ(p.host.recorder->requests.back().asset, "S_bgm");
  EXPECT_EQ(p.host.recorder->requests.back().startMs, 0);
  EXPECT_EQ(p.ctx().sl.s0().get("muisc")->get<double>(), 0.5);
  EXPECT_TRUE(p.ticked("b_music"));
}

TEST(Options, SwitchesForSoundWalkingAndTipsWriteTheProfile) {
  InPlay p;
  p.open();
  p.click("Option/b_sound");
  EXPECT_EQ(p.ctx().sounds.getBgsVol(), 0);
  EXPECT_EQ(p.ctx().sl.s0().get("sound")->get<double>(), 0);
  // The profile may not hold the key yet, so the read has a fallback, and the check is relative to
  // it: an absent showPath reads false and must be true after the click.
  bool path = p.ctx().sl.s0().getOr("showPath", false).get<bool>();
  p.click("Option/b_path");
  EXPECT_EQ(p.ctx().sl.s0().get("showPath")->get<bool>(), !path);
  bool tips = p.ctx().sl.s0().getOr("showTipsBox", true).get<bool>();
  p.click("Option/b_tips");
  EXPECT_EQ(p.ctx().sl.s0().get("showTipsBox")->get<bool>(), !tips);
  EXPECT_EQ(p.ticked("b_tips"), !tips);
}

TEST(Options, BackResumesThroughState09) {
  InPlay p;
  p.open();
  p.click("Option/t_back");
  // The click only sets 0.9; the next frame turns it into 1, the state in which the play takes
  // input.
  EXPECT_EQ(p.ctx().main.zt, 0.9);
  EXPECT_TRUE(p.ctx().time.running());
  EXPECT_EQ(p.screen()->child("Option"), nullptr);
  p.host.frame();
  EXPECT_EQ(p.ctx().main.zt, 1);
}

TEST(Options, SavingIsRefusedAtTheCardTableAndTheDialogStillCloses) {
  for (bool atTable : {true, false}) {
    InPlay p;
    if (!p.screen()->text("tt")) {  // the message line of the play screen
      auto tt = p.host.stage.createText(TextDef{});
      tt->name = "tt";
      p.screen()->addChild(tt);
    }
    // The first hook answers whether a card game is on, and the third, used by the exit test, runs
    // when leaving is chosen.
    p.open({[&] { return atTable; }, nullptr, nullptr});
    p.click("Option/t_save");
    EXPECT_EQ(p.screen()->child("Option"), nullptr);
    EXPECT_EQ(p.ctx().main.zt, 0.9);
    EXPECT_EQ(p.screen()->text("tt")->text(), atTable ? "赌局中不支持存档功能。" : "");
  }
}

TEST(Options, LeavingThePlayGoesThroughTheExitDialogToTheMenu) {
  InPlay p;
  // The hook stores the exit dialog in the fixture, which keeps it alive for the clicks that
  // follow.
  p.open({nullptr, nullptr, [&] { p.exit = std::make_unique<ExitGame>(p.ctx(), 1); }});
  p.click("Option/t_exit");
  ASSERT_TRUE(p.exit && p.exit->shown());
  EXPECT_EQ(p.exit->clip()->currentFrame(), 1);
  p.click("/ExitGame/t_exit");
  EXPECT_FALSE(p.ctx().main.begin);
  p.host.frame();
  EXPECT_EQ(p.ctx().game.zt, 0);
  EXPECT_TRUE(p.until([&] { return p.ctx().sounds.lastMusicKey() == "m_menu"; }, 100));
}

// The back key's quit face warns during a play as leaving the play does, in
// the warning colour, and on the menu only asks.
TEST(Options, TheQuitFaceDuringAPlaySaysUnsavedProgressIsLost) {
  const uint32_t kWarn = 0xFF8866;
  // As x, y, width and height: x from 240 to 660 and y from 260 to 340.
  const int kBox[] = {240, 260, 420, 80};  // the dialog's text lines
  struct Case {
    bool inPlay;
    const char* shot;
  } cases[] = {{true, "quit-in-play"}, {false, "quit-on-menu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    Harness h;
    if (c.inPlay)
      h.startPlay();
    else
      h.toMenu();
    Render r(h.host);
    h.host.stage.key("escape");
    ExitGame* d = h.host.game->exitDialog();
    ASSERT_TRUE(d && d->shown());
    ASSERT_EQ(d->face(), 2);
    // Both lines exist on this face in either case; only their visibility differs, so the
    // warning's text can be checked on the menu too.
    DisplayObject* plain = d->clip()->child("t_ask");
    DisplayObject* warn = d->clip()->child("t_askPlay");
    ASSERT_TRUE(plain && warn);
    EXPECT_EQ(warn->visible, c.inPlay);
    EXPECT_EQ(plain->visible, !c.inPlay);
    EXPECT_NE(warn->asText()->text().find("未保存的进度将会丢失"), std::string::npos);
    h.host.frame();
    r.draw();
    r.keep(c.shot);
    // The box has 420 * 80 = 33600 pixels; more than 100 in the warning colour count as drawn
    // text, and on the menu not one may appear.
    const int warmPixels = r.count(kBox[0], kBox[1], kBox[2], kBox[3], kWarn);
    if (c.inPlay)
      EXPECT_GT(warmPixels, 100) << "the warning line is drawn";
    else
      EXPECT_EQ(warmPixels, 0);
    // 确定 still quits at once
    h.click("/ExitGame/t_exit");
    EXPECT_TRUE(h.host.quitRequested());
  }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Every switch of the options dialog, turned from its default by a click,
// is still turned after the game starts again on the same saves.
TEST(Options, EverySwitchKeepsItsStateAcrossARestart) {
  const char* kBoxes[] = {"b_music", "b_sound", "b_path", "b_tips", "b_large", "b_contrast"};
  TempDir dir;
  // Holds the state each switch was left in after its click, despite the name: a box that started
  // ticked is stored as false.
  std::map<std::string, bool> before;
  {
    HostOptions o = testHost();
    o.dataDir = dir.path;
    // Scoped so that the first run is torn down before the second opens the same folder.
    InPlayAt p(std::move(o));
    p.click("b_option");
    for (const char* box : kBoxes) {
      const bool was = p.ticked(box);
      p.click(std::string("Option/") + box);
      ASSERT_NE(p.ticked(box), was) << box;
      before[box] = !was;
    }
    p.click("Option/t_back");
    p.host.frame();
    ASSERT_FALSE(p.host.db->dirty());
  }
  HostOptions o = testHost();
  o.dataDir = dir.path;
  InPlayAt p(std::move(o));
  // The music and effects stayed silent all the way to the play.
  EXPECT_EQ(p.ctx().sounds.getBgmVol(), 0);
  EXPECT_EQ(p.ctx().sounds.getBgsVol(), 0);
  // Goes through the requests from the start of the second run, so a track asked for at full
  // volume before the profile was applied would fail here.
  for (const auto& r : p.host.recorder->requests) EXPECT_EQ(r.volume, 0) << r.asset;
  p.click("b_option");
  for (const char* box : kBoxes) EXPECT_EQ(p.ticked(box), before[box]) << box;
  EXPECT_FALSE(before["b_music"]);
  EXPECT_FALSE(before["b_sound"]);
}

}  // namespace
}  // namespace qm::test
