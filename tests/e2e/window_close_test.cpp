// The window's close button (the desktop sends it as the key "close"): in a
// play it asks on the quit face first, and a second close quits; elsewhere
// it quits at once.
#include "shell/ExitGame.h"
#include "shell/HistoryPanel.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

ExitGame* quitQuestion(Harness& h) {
  ExitGame* d = h.host.game->exitDialog();
  return d && d->shown() && d->face() == 2 ? d : nullptr;
}

TEST(WindowClose, OutsideAPlayItQuitsAtOnce) {
  struct Case {
    const char* where;
    void (Harness::*reach)();
  } cases[] = {{"the start-up notice", &Harness::toNotice}, {"the menu", &Harness::toMenu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Harness h;
    (h.*c.reach)();
    h.host.stage.key("close");
    EXPECT_TRUE(h.host.quitRequested());
    EXPECT_EQ(quitQuestion(h), nullptr);
  }
  Harness h;  // the very first screen
  h.host.stage.key("close");
  EXPECT_TRUE(h.host.quitRequested());
}

TEST(WindowClose, InAPlayItAsksWithTheWarningAndASecondCloseQuits) {
  Harness h;
  h.startPlay();
  h.host.stage.key("close");
  ExitGame* d = quitQuestion(h);
  ASSERT_TRUE(d);
  EXPECT_FALSE(h.host.quitRequested());
  EXPECT_TRUE(d->clip()->child("t_askPlay")->visible);  // "未保存的进度将会丢失"
  // 取消 gives the play back, as with the back key.
  h.click("/ExitGame/t_back");
  EXPECT_EQ(quitQuestion(h), nullptr);
  h.host.frames(2);
  EXPECT_TRUE(h.ctx().main.begin);
  EXPECT_FALSE(h.host.quitRequested());
  // Asked again, then closed again: it quits.
  h.host.stage.key("close");
  ASSERT_TRUE(quitQuestion(h));
  h.host.stage.key("close");
  EXPECT_TRUE(h.host.quitRequested());
}

TEST(WindowClose, InAPlayItAsksOverTheStoryTheHistoryAndTheLeaveQuestion) {
  {
    SCOPED_TRACE("a story scene running");
    Harness h;
    h.startNewGame();
    ASSERT_GE(h.ctx().plot.now_plot, 0);
    h.host.stage.key("close");
    EXPECT_TRUE(quitQuestion(h));
    EXPECT_FALSE(h.host.quitRequested());
  }
  {
    SCOPED_TRACE("the dialogue history open");
    Harness h;
    h.startNewGame();
    h.host.stage.key("history");
    ASSERT_TRUE(h.ctx().play->historyPanel().shown());
    h.host.stage.key("close");
    EXPECT_TRUE(quitQuestion(h));
    EXPECT_FALSE(h.host.quitRequested());
  }
  {
    SCOPED_TRACE("the leave-the-play question up");
    Harness h;
    h.startPlay();
    h.click("b_option");
    h.click("Option/t_exit");
    ExitGame* leave = h.host.game->exitDialog();
    ASSERT_TRUE(leave && leave->shown() && leave->face() == 1);
    h.host.stage.key("close");
    ASSERT_TRUE(quitQuestion(h));
    EXPECT_FALSE(h.host.quitRequested());
    // The play is no longer held by the question it replaced.
    h.click("/ExitGame/t_back");
    h.host.frames(2);
    EXPECT_EQ(h.ctx().main.zt, 1);
    EXPECT_TRUE(h.ctx().time.running());
  }
}

}  // namespace
}  // namespace qm::test
