// From the start screen to the front menu and the name screen, played
// through the real game.
#include <unistd.h>

#include <fstream>

#include "shell/ExitGame.h"
#include "shell/ID.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

// Plays the shell from the start screen to the front menu and the screens behind it, with a
// Harness that clicks objects by path and runs frames. The value to follow is game.zt: -3 at the
// start, -1 on the waiting notice, 0 from the monologue on, -2 while a panel covers the menu, and
// 0.9 just before a play's 1. Because the monologue already has 0, arrival at the menu is told by
// the music key m_menu.
TEST(MenuFlow, StartScreenThroughNoticeAndMonologueToTheMenu) {
  Harness h;
  EXPECT_EQ(h.ctx().game.zt, -3);
  h.toNotice();
  Clip* tips = h.notice()->clip("tips");
  ASSERT_TRUE(tips);
  EXPECT_EQ(tips->text("title")->text(), "友情提示");
  std::string note = tips->text("note")->text();
  // A reverse search from position 0 can match only at index 0, so the result 0 means the note
  // starts with "2.".
  EXPECT_EQ(note.rfind("2.", 0), 0u) << "the desktop build has no line 1";
  EXPECT_NE(note.find("色盲助手"), std::string::npos);
  h.click("mc/ok");
  ASSERT_TRUE(h.until([&] { return h.ctx().game.zt == 0; }));
  EXPECT_EQ(h.host.ctx->game.MC->currentLabel(), "menu");
  ASSERT_TRUE(h.until([&] { return h.ctx().sounds.lastMusicKey() == "m_menu"; }));
  EXPECT_EQ(h.ctx().game.zt, 0);
}

TEST(MenuFlow, TouchBuildShowsItsOwnNoticeLines) {
  // The first argument of memoryHost selects the touch build.
  Harness h(memoryHost(true));
  h.toNotice();
  std::string note = h.notice()->clip("tips")->text("note")->text();
  EXPECT_EQ(note.rfind("1.本游戏是PC游戏", 0), 0u);
  EXPECT_EQ(note.find("色盲助手"), std::string::npos);
}

TEST(MenuFlow, PendingFlushKeepsTheNoticeWaitingForAnotherOk) {
  // The second argument starts the store with a flush pending, which holds the notice until the
  // flag is cleared below.
  Harness h(memoryHost(false, true));
  h.toNotice();
  int frame = h.notice()->currentFrame();
  h.click("mc/ok");
  h.host.frames(30);
  EXPECT_EQ(h.ctx().game.zt, -1);
  EXPECT_EQ(h.notice()->currentFrame(), frame);
  // The player grants the room and presses again.
  h.host.db->setPendingFlush(false);
  // The earlier press is not remembered: clearing the flag alone is not what moves on, a new press
  // is.
  h.click("mc/ok");
  EXPECT_TRUE(h.until([&] { return h.ctx().game.zt == 0; }));
}

TEST(MenuFlow, MonologueIgnoresClicksUntilAPlayHasStartedWithThisVersion) {
  for (bool current : {false, true}) {
    Harness h;
    // The version has to be in the profile before the notice and monologue run, since it decides
    // whether a click can skip the typing.
    if (current) h.host.ctx->sl.s0().set("verson", 0.14);
    h.toNotice();
    h.click("mc/ok");
    ASSERT_TRUE(h.until([&] { return h.ctx().game.zt == 0; }));
    h.host.frames(60);  // the monologue is typing
    h.host.stage.pointerPress(450, 300);
    h.host.stage.pointerRelease(450, 300);
    // One comparison covers both passes: without the version the click must leave the menu music
    // unplayed, with it the click must have brought the menu.
    EXPECT_EQ(h.ctx().sounds.lastMusicKey() == "m_menu", current) << "verson current: " << current;
  }
}

TEST(MenuFlow, SixReleasesOnTheHiddenChartWipeProgressOnceAndABreakResetsTheCount) {
  Harness h;
  h.toMenu();
  Store& s0 = h.ctx().sl.s0();
  s0.set("verson", 0.14);
  // A marker in another slot shows that the wipe reaches beyond s0.
  h.ctx().sl.slot(3).set("saved", 1);
  auto chart = [&] { h.click("showChart"); };
  for (int i = 0; i < 5; ++i) chart();
  // A release without a press is enough to break the run of clicks.
  h.host.stage.pointerRelease(5, 300);  // empty part of the menu
  EXPECT_EQ(s0.get("verson")->get<double>(), 0.14);
  // These make ten clicks in all. A count that survived the break would have reached six on the
  // first of them, so the unchanged version proves the reset.
  for (int i = 0; i < 5; ++i) chart();
  EXPECT_EQ(s0.get("verson")->get<double>(), 0.14);
  chart();
  // The wipe leaves the version present with the value 0, so reading it through get still works.
  EXPECT_EQ(s0.get("verson")->get<double>(), 0);
  EXPECT_FALSE(h.ctx().sl.slot(3).has("saved"));
  EXPECT_EQ(h.ctx().game.zt, 0);
}

TEST(MenuFlow, PostStoryEntryIsGreyAndOnlySaysHowItOpensUntilEndingsZeroToTwo) {
  Harness h;
  h.toMenu();
  h.host.frame();
  EXPECT_EQ(h.screen()->text("t_hrt")->textColor(), 0x666666u);
  h.click("t_hrt");
  h.host.frame();
  EXPECT_EQ(h.ctx().game.zt, -2);  // the menu waits under the notice
  EXPECT_EQ(h.ctx().game.gameMode, -1);
  EXPECT_EQ(h.host.stage.find("/mc/TipsForHouRiTan/note")->asText()->text(), "通关三个主线结局后可开启“后日谈”。");
  h.click("t_newGame");  // blocked
  EXPECT_EQ(h.ctx().game.zt, -2);
  h.click("/mc/TipsForHouRiTan/back");
  EXPECT_EQ(h.ctx().game.zt, 0);
  EXPECT_EQ(h.host.stage.find("/mc/TipsForHouRiTan"), nullptr);

  std::vector<int> got(36, 0);
  // Only endings 0 to 2 are filled in, and the value 2 counts as reached just as 1 does. The other
  // 33 entries stay 0 and do not keep the entry closed.
  got[0] = got[1] = 1, got[2] = 2;
  h.ctx().sl.s0().set("endingGot", got);
  // The colour is read after a frame, which gives the menu the chance to pick up the changed
  // profile.
  h.host.frame();
  EXPECT_EQ(h.screen()->text("t_hrt")->textColor(), 0xffffffu);
  h.click("t_hrt");
  // The click itself only sets 0.9; the next frame turns it into 1 and moves MC to the play's
  // frame 3.
  EXPECT_EQ(h.ctx().game.zt, 0.9);
  EXPECT_EQ(h.ctx().game.gameMode, 2);
  h.host.frame();
  EXPECT_EQ(h.ctx().game.zt, 1);
  EXPECT_EQ(h.host.ctx->game.MC->currentFrame(), 3);
}

TEST(MenuFlow, BackKeyOnTheMenuOpensAndClosesTheQuitFace) {
  Harness h;
  h.toMenu();
  h.host.stage.key("back");
  ExitGame* d = h.host.game->exitDialog();
  ASSERT_TRUE(d && d->shown());
  EXPECT_EQ(d->face(), 2);
  EXPECT_EQ(d->clip()->currentFrame(), 2);
  EXPECT_EQ(h.ctx().game.zt, -2);
  h.click("t_newGame");  // the menu is blocked
  EXPECT_EQ(h.ctx().game.zt, -2);
  h.host.stage.key("back");
  // The dialog is asked for again, so the check does not rest on the pointer taken before it
  // closed.
  EXPECT_FALSE(h.host.game->exitDialog()->shown());
  EXPECT_EQ(h.ctx().game.zt, 0);
}

TEST(MenuFlow, QuitFaceExitLeavesTheApplication) {
  Harness h;
  h.toMenu();
  h.host.stage.key("back");
  EXPECT_FALSE(h.host.quitRequested());
  h.click("/ExitGame/t_exit");
  EXPECT_TRUE(h.host.quitRequested());
}

TEST(MenuFlow, GoingToTheBackgroundSilencesMusic) {
  Harness h;
  h.toMenu();
  h.host.stage.lifecycle(false);
  EXPECT_EQ(h.ctx().sounds.lastMusicKey(), "clear");
  h.host.stage.lifecycle(true);
  EXPECT_EQ(h.ctx().sounds.lastMusicKey(), "clear");  // the music is not restarted
}

TEST(MenuFlow, EntriesOfLaterScreensOpenAPanelThatClosesBackToTheMenu) {
  Harness h;
  h.toMenu();
  h.click("t_loadGame");
  EXPECT_EQ(h.ctx().game.zt, -2);
  // the load screen opens on its help the first time
  h.click("SaveLoad/tips/mc/go");
  h.click("SaveLoad/tips/mc/ok");
  h.click("SaveLoad/back_btn");
  EXPECT_EQ(h.ctx().game.zt, 0);
  h.click("t_lxzz");
  EXPECT_EQ(h.ctx().game.zt, 5);
  h.click("Ckgl/t_back");
  EXPECT_EQ(h.ctx().game.zt, 0);
  h.click("t_finish");
  EXPECT_EQ(h.ctx().game.zt, 2);
  // Unlike the two panels before, the endings move MC to another label, so the way back must also
  // restore frame 2, the menu's.
  EXPECT_EQ(h.host.ctx->game.MC->currentLabel(), "end");
  h.click("t_menu");
  EXPECT_EQ(h.ctx().game.zt, 0);
  EXPECT_EQ(h.host.ctx->game.MC->currentFrame(), 2);
}

TEST(MenuFlow, AStoreFileThatIsNotOursIsMovedAsideAndThePlayerIsTold) {
  TempDir dir;
  {
    // The inner block closes the stream, so the text is on disk before the game opens the file.
    // Plain text lacks the header of an SQLite database and cannot be read as one.
    std::ofstream f(dir.path + "/quillmere.sqlite3");
    f << "this is not a database";
  }
  // This test needs a real directory, so it sets dataDir on the options instead of using
  // memoryHost.
  HostOptions o = testHost();
  o.dataDir = dir.path;
  Harness h(std::move(o));
  ASSERT_FALSE(h.host.db->movedAsidePath().empty());
  EXPECT_TRUE(std::filesystem::exists(h.host.db->movedAsidePath()));
  DisplayObject* msg = h.host.stage.find("/mc/t_storeNotice");
  ASSERT_TRUE(msg && msg->asText());
  EXPECT_FALSE(msg->asText()->text().empty());
}

}  // namespace
}  // namespace qm::test
