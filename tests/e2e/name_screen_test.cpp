#include "shell/ID.h"
#include "shell/Main.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

void openNameScreen(Harness& h) {
  h.click("t_newGame");
  ASSERT_EQ(h.ctx().game.zt, -2);
  ASSERT_EQ(h.ctx().game.gameMode, 1);
}

TextField* nameField(Harness& h) {
  DisplayObject* t = h.host.stage.find("/mc/ID/t");
  return t ? t->asText() : nullptr;
}

struct NameCase {
  const char* stored;      // nullptr: the default profile
  bool erase;              // clear the field before confirming
  const char* typed;       // typed after focusing
  const char* expectedID;
};

TEST(NameScreen, ConfirmedNameFollowsThePlaceholderRules) {
  const NameCase cases[] = {
      {nullptr, false, "", "佚名玩家"},      // confirming the placeholder keeps the default
      {nullptr, false, "林雾", "林雾"},
      {"老周", false, "", "老周"},           // the stored name unchanged
      {"老周", true, "", "匿名玩家"},        // erased: falls back to the placeholder
      {"老周", true, "阿青", "阿青"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "(default)") + " / " + c.typed);
    Harness h;
    if (c.stored) {
      h.ctx().sl.s0().set("ID", c.stored);
      h.ctx().sl.s0().set("verson", 0.14);  // a current profile: the start-up check keeps the name
    }
    h.toMenu();
    openNameScreen(h);
    TextField* t = nameField(h);
    ASSERT_TRUE(t);
    if (!c.stored) {
      EXPECT_EQ(t->text(), ID::kPlaceholder);
      EXPECT_EQ(t->textColor(), 0x666666u);
    } else {
      EXPECT_EQ(t->text(), c.stored);
      EXPECT_EQ(t->textColor(), 0xffffffu);
    }
    if (c.erase || *c.typed) {
      h.click("/mc/ID/t");  // focus: the placeholder empties
      if (c.erase)
        while (!t->text().empty()) h.host.stage.key("backspace");
      h.host.stage.textInput(c.typed);
    }
    h.click("/mc/ID/ok");
    EXPECT_EQ(h.ctx().game.zt, 0.9);
    EXPECT_EQ(h.ctx().sl.s0().get("ID")->get<std::string>() , c.expectedID);
    EXPECT_EQ(h.ctx().plot.name[0], c.expectedID);
    EXPECT_FALSE(h.ctx().sl.s0().get("firstTime")->get<bool>());
    EXPECT_EQ(h.ctx().sounds.lastMusicKey(), "clear");
    EXPECT_EQ(h.host.stage.find("/mc/ID"), nullptr);
  }
}

TEST(NameScreen, FocusLeavingAnEmptyFieldBringsBackTheGreyPlaceholder) {
  Harness h;
  h.toMenu();
  openNameScreen(h);
  TextField* t = nameField(h);
  h.click("/mc/ID/t");
  EXPECT_EQ(t->text(), "");
  EXPECT_EQ(t->textColor(), 0xffffffu);
  h.host.stage.pointerPress(5, 5);  // focus out
  EXPECT_EQ(t->text(), ID::kPlaceholder);
  EXPECT_EQ(t->textColor(), 0x666666u);
}

TEST(NameScreen, TakesAtMostTenCharacters) {
  Harness h;
  h.toMenu();
  openNameScreen(h);
  h.click("/mc/ID/t");
  h.host.stage.textInput("一二三四五六七八九十十一");
  EXPECT_EQ(nameField(h)->text(), "一二三四五六七八九十");
}

TEST(NameScreen, BackReturnsToTheMenuWithoutAPlay) {
  Harness h;
  h.toMenu();
  openNameScreen(h);
  h.click("/mc/ID/back");
  EXPECT_EQ(h.ctx().game.zt, 0);
  EXPECT_EQ(h.ctx().game.gameMode, -1);
  EXPECT_EQ(h.host.stage.find("/mc/ID"), nullptr);
}

TEST(NameScreen, OkStartsThePlayOnTheNextFrame) {
  Harness h;
  h.toMenu();
  openNameScreen(h);
  h.click("/mc/ID/ok");
  h.host.frame();
  EXPECT_EQ(h.ctx().game.zt, 1);
  EXPECT_EQ(h.host.ctx->game.MC->currentFrame(), 3);
  // The waiting screen covers the start; its end lets the play begin.
  EXPECT_FALSE(h.ctx().main.begin);
  EXPECT_TRUE(h.ctx().main.waiting);
  h.click("b_option");  // ignored while waiting
  ASSERT_TRUE(h.until([&] { return h.ctx().main.begin; }, 60));
  EXPECT_FALSE(h.ctx().main.waiting);
  EXPECT_EQ(h.ctx().sl.s0().get("verson")->get<double>(), 0.14);  // the per-play profile check ran
  // A new play starts in room 1, floor -2, view 3, with the opening on the story panel:
  // input stays with the story.
  EXPECT_EQ(h.ctx().room.room, 1);
  EXPECT_EQ(h.ctx().room.floor, -2);
  EXPECT_EQ(h.ctx().room.cam, 3);
  EXPECT_EQ(h.ctx().plot.now_plot, 0);
  EXPECT_EQ(h.screen()->clip("jq")->currentFrame(), 2);
  EXPECT_EQ(h.ctx().main.zt, 0);
  // Once the scene ends the play is handed back with the room's music.
  h.ctx().play->plots()[0]->end();
  ASSERT_TRUE(h.until([&] { return h.ctx().main.zt == 1; }, 10));
  EXPECT_EQ(h.ctx().sounds.lastMusicKey(), "m_bgm");
  h.storyOff();  // the tutorial's hints would take the next releases
  EXPECT_EQ(h.screen()->clip("mc")->text("t_room")->text(), "项目部●会议室");
  // View 3's one arrow leads to view 1, which has none.
  h.host.frame();
  ASSERT_TRUE(h.screen()->clip("fx")->visible);
  EXPECT_EQ(h.screen()->clip("fx")->clip("f1")->currentFrame(), 1);
  h.click("fx/f1");
  EXPECT_EQ(h.ctx().room.cam, 1);
  EXPECT_EQ(h.ctx().room.s_cam, 3);
  EXPECT_EQ(h.screen()->clip("fx")->clip("f1")->currentFrame(), 2);

  // Leaving the play (options, then the exit dialog) goes back to the menu
  // through a waiting screen.
  h.click("b_option");
  EXPECT_EQ(h.ctx().main.zt, 0);
  h.click("Option/t_exit");
  h.click("/ExitGame/t_exit");
  h.host.frame();
  EXPECT_FALSE(h.ctx().main.begin);
  EXPECT_EQ(h.ctx().game.zt, 0);
  EXPECT_EQ(h.ctx().game.gameMode, -1);
  EXPECT_EQ(h.host.ctx->game.MC->currentFrame(), 2);
  ASSERT_TRUE(h.until([&] { return !h.ctx().main.waiting; }, 60));
  EXPECT_EQ(h.ctx().sounds.lastMusicKey(), "m_menu");
}

TEST(NameScreen, ANameTypedIsInTheProfileOfTheNextRun) {
  TempDir dir;
  {
    HostOptions o = testHost();
    o.dataDir = dir.path;
    Harness h(std::move(o));
    h.toMenu();
    openNameScreen(h);
    h.click("/mc/ID/t");
    h.host.stage.textInput("雾中人");
    h.click("/mc/ID/ok");
    h.host.frame();
  }
  HostOptions o = testHost();
  o.dataDir = dir.path;
  Harness again(std::move(o));
  again.toNotice();  // through the start-up profile check
  EXPECT_EQ(again.ctx().sl.s0().get("ID")->get<std::string>(), "雾中人");
}

}  // namespace
}  // namespace qm::test
