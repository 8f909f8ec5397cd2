// The desktop's way back: Esc and the right button close the screen on top,
// and only the menu and a play with nothing over it ask to quit; the quit
// dialog's default is 取消; the touch build's back key keeps its rule.
#include <functional>

#include "app/Replay.h"
#include "app/ScriptLine.h"

#include "camera/Camera.h"
#include "juqing/Party.h"
#include "shell/ExitGame.h"
#include "shell/Focus.h"
#include "shell/Game.h"
#include "shell/HintPanel.h"
#include "shell/HistoryPanel.h"
#include "shell/TopScreen.h"
#include "sl/SaveLoad.h"
#include "tests/miti/MitiPlay.h"
#include "world/Map.h"

namespace qm::test {
namespace {

bool quitShown(Harness& h) { return h.host.game->exitDialog() && h.host.game->exitDialog()->shown(); }
const char* topName(Harness& h) {
  const TopScreen::Found f = TopScreen::find(h.ctx());
  return f.row ? f.row->name : "";
}

struct Screen {
  const char* name;  // the TopScreen row it opens
  std::function<void(MitiPlay&)> open;
  std::function<bool(MitiPlay&)> isOpen;
  const char* under = "";  // the screen it goes back to, as its own back button does
};

void dismissSaveHelp(Harness& p) {
  Clip* tips = p.host.game->saveLoad() ? p.host.game->saveLoad()->clip()->clip("tips") : nullptr;
  if (!tips || tips->currentFrame() < 3) return;
  if (tips->currentFrame() == 3) p.click("SaveLoad/tips/mc/go");
  p.click("SaveLoad/tips/mc/ok");
}

const std::vector<Screen>& playScreens() {
  static const std::vector<Screen> kScreens = {
      {"options", [](MitiPlay& p) { p.click("b_option"); }, [](MitiPlay& p) { return p.screen()->child("Option") != nullptr; }},
      {"guide", [](MitiPlay& p) { p.click("b_ckgl"); }, [](MitiPlay& p) { return p.screen()->child("Ckgl") != nullptr; }},
      {"save screen",
       [](MitiPlay& p) {
         p.click("b_option");
         p.click("Option/t_save");
         dismissSaveHelp(p);
       },
       [](MitiPlay& p) { return p.host.game->saveLoad() && p.host.game->saveLoad()->shown(); }, "options"},
      {"album", [](MitiPlay& p) { p.click("b_showPic"); }, [](MitiPlay& p) { return p.ctx().play->camera().albumOpen(); }},
      {"big map",
       [](MitiPlay& p) {
         p.click("s_map");
         p.click("s_map");
       },
       [](MitiPlay& p) { return p.ctx().play->map().isOpen(); }},
      {"close-up",
       [](MitiPlay& p) {
         p.standAt(34, 3);
         p.clickLayer("s_m15");
       },
       [](MitiPlay& p) { return p.closeUpOpen(15); }},
      {"item view",
       [](MitiPlay& p) {
         p.console("g07");
         p.openView(7);
       },
       [](MitiPlay& p) { return p.viewOpen(); }},
      {"history", [](MitiPlay& p) { p.host.stage.key("history"); },
       [](MitiPlay& p) { return p.ctx().play->historyPanel().shown(); }},
      {"hint book", [](MitiPlay& p) { p.host.stage.key("hint"); },
       [](MitiPlay& p) { return p.ctx().play->hintPanel().shown(); }},
      {"profile card",
       [](MitiPlay& p) {
         p.ctx().play->party().f_addMan({3});
         DisplayObject* portrait = p.screen()->clip("ranks_mc")->child("mc0");
         const Rect b = portrait->getBounds(nullptr);
         p.pressRelease({b.x + b.w / 2, b.y + b.h / 2});
       },
       [](MitiPlay& p) { return p.ctx().play->party().profileShown(); }},
  };
  return kScreens;
}

TEST(BackKey, EscAndTheRightButtonCloseEachScreenOfAPlayWithoutAskingToQuit) {
  for (const Screen& s : playScreens())
    for (const bool right : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (right ? " by the right button" : " by Esc"));
      MitiPlay p;
      s.open(p);
      p.host.frame();
      ASSERT_TRUE(s.isOpen(p));
      EXPECT_STREQ(topName(p), s.name);
      if (right) p.host.stage.rightClick(450, 300);
      else p.host.stage.key("back");
      for (int i = 0; i < 3; ++i) p.host.frame();
      EXPECT_FALSE(s.isOpen(p));
      EXPECT_FALSE(quitShown(p));
      EXPECT_STREQ(topName(p), s.under);
      if (*s.under) {
        p.host.stage.key("back");
        for (int i = 0; i < 3; ++i) p.host.frame();
        EXPECT_STREQ(topName(p), "");
      }
      EXPECT_FALSE(quitShown(p));
      EXPECT_EQ(p.ctx().main.zt, 1) << "back in exploration";
    }
}

struct MenuScreen {
  const char* name;
  const char* entry;  // the menu entry that opens it
};

TEST(BackKey, EscAndTheRightButtonCloseEachScreenOfTheMenu) {
  const MenuScreen kScreens[] = {{"name dialog", "t_newGame"},
                                 {"guide", "t_lxzz"},
                                 {"save screen", "t_loadGame"},
                                 {"endings page", "t_finish"},
                                 {"post-story notice", "t_hrt"}};
  for (const MenuScreen& s : kScreens)
    for (const bool right : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (right ? " by the right button" : " by Esc"));
      Harness h;
      h.toMenu();
      h.click(s.entry);
      dismissSaveHelp(h);
      h.host.frame();
      EXPECT_STREQ(topName(h), s.name);
      EXPECT_NE(h.ctx().game.zt, 0);
      if (right) h.host.stage.rightClick(450, 300);
      else h.host.stage.key("back");
      for (int i = 0; i < 3; ++i) h.host.frame();
      EXPECT_EQ(h.ctx().game.zt, 0) << "the menu again";
      EXPECT_FALSE(quitShown(h));
      EXPECT_STREQ(topName(h), "");
    }
}

TEST(BackKey, OnlyTheMenuAndThePlayAskToQuitAndTheDialogStartsOnCancel) {
  struct Place {
    const char* name;
    std::function<void(MitiPlay&)> go;  // from a play
  };
  MitiPlay p;
  // the play: Esc asks, the cursor waits on 取消, Esc again gives the play back
  p.host.stage.key("back");
  p.host.frame();
  ASSERT_TRUE(quitShown(p));
  EXPECT_EQ(p.host.game->exitDialog()->face(), 2);
  ASSERT_TRUE(p.host.game->focus()->current());
  EXPECT_EQ(p.host.game->focus()->current()->name, "t_back");
  EXPECT_EQ(p.host.game->exitDialog()->clip()->text("t_back")->text(), "取消");
  p.host.stage.key("enter");  // the default: nothing is quit
  p.host.frame();
  EXPECT_FALSE(quitShown(p));
  EXPECT_FALSE(p.host.quitRequested());
  // a right click where nothing is open does nothing
  p.host.stage.rightClick(450, 300);
  p.host.frame();
  EXPECT_FALSE(quitShown(p));
  // the right button closes the quit dialog as Esc does
  p.host.stage.key("back");
  p.host.stage.rightClick(450, 300);
  EXPECT_FALSE(quitShown(p));
  // the menu asks too
  Harness m;
  m.toMenu();
  m.host.stage.key("back");
  EXPECT_TRUE(quitShown(m));
  EXPECT_EQ(m.ctx().game.zt, -2) << "the menu waits under it";
  m.host.stage.key("back");
  EXPECT_FALSE(quitShown(m));
  EXPECT_EQ(m.ctx().game.zt, 0);
}

TEST(BackKey, TheTouchBuildsBackKeyStillOpensTheQuitDialogOverAScreen) {
  Harness h(memoryHost(true));
  h.toMenu();
  h.click("t_lxzz");
  ASSERT_STREQ(topName(h), "guide");
  h.host.stage.key("back");
  EXPECT_TRUE(quitShown(h)) << "the back key of the touch build asks to quit wherever it is pressed";
  h.host.stage.key("back");
  EXPECT_FALSE(quitShown(h));
  EXPECT_STREQ(topName(h), "guide");
}

// The right button is an input of its own: a script sends it with its point,
// a recording keeps it (and not the click on 返回 it makes), a replay closes
// the same screen.
TEST(BackKey, TheRightClickIsScriptedAndRecordedWithItsPoint) {
  ScriptLine line;
  ASSERT_EQ(parseScriptLine("rclick 120.5 40", line), "");
  EXPECT_EQ(line.kind, ScriptLine::Kind::RightClick);
  EXPECT_EQ(line.x, 120.5);
  EXPECT_EQ(line.y, 40);
  EXPECT_NE(parseScriptLine("rclick 1", line), "");
  MitiPlay p;
  p.click("b_option");
  std::vector<InputEvent> seen;
  p.host.stage.setInputTap([&](const InputEvent& e) {
    seen.push_back(e);
    return true;
  });
  p.host.stage.rightClick(120.5, 40);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (InputEvent{InputEvent::Kind::RightClick, 120.5, 40, {}, false}));
  EXPECT_EQ(p.screen()->child("Option"), nullptr);
  EXPECT_EQ(recordingLine({3, seen[0]}), "3 rclick 120.5 40\n");
  p.host.stage.setInputTap(nullptr);
  p.click("b_option");
  p.host.stage.deliver(seen[0]);  // as a replay delivers it
  EXPECT_EQ(p.screen()->child("Option"), nullptr);
}

}  // namespace
}  // namespace qm::test
