// The hint book in a play: its panel opens from its button and its key, gives
// one level per ask, holds the clock and every key, closes by Esc and 返回,
// and is reached by the keyboard cursor; having read an answer is saved with
// the slot and shown on the score screen. Its table is held to the walks in
// tests/e2e/Walkthrough.h; here, what every step must have.
#include <set>

#include "app/StateDump.h"
#include "juqing/GetTips.h"
#include "juqing/HintBook.h"
#include "shell/ExitGame.h"
#include "shell/Focus.h"
#include "shell/HintPanel.h"
#include "shell/HistoryPanel.h"
#include "runtime/TextLayout.h"
#include "tests/e2e/Render.h"
#include "tests/e2e/SaveHarness.h"
#include "tests/juqing/StoryHarness.h"
#include "world/Door.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

struct HintPlay : StoryHarness {
  HintBook& book() { return ctx().play->hintBook(); }
  HintPanel& panel() { return ctx().play->hintPanel(); }
  std::string line(const char* name) {
    TextField* t = panel().panel() ? panel().panel()->text(name) : nullptr;
    return t ? t->text() : "<no " + std::string(name) + ">";
  }
  // The play settled in exploration with the book's button on show.
  void settle() {
    ASSERT_TRUE(until([&] { return panel().canOpen() && panel().button()->visible; }, 300));
  }
  std::string name(DisplayObject* o) {
    std::string s;
    for (; o && o != host.stage.root().get(); o = o->parent()) s = "/" + (o->name.empty() ? "#" : o->name) + s;
    return s;
  }
  // Tab until the keyboard cursor stands on a thing whose path ends with `suffix`, then Enter.
  bool press(const std::string& suffix) {
    Focus& f = *host.game->focus();
    const size_t n = f.targets().size() + 1;
    for (size_t i = 0; i <= n; ++i) {
      const std::string at = name(f.current());
      if (at.size() >= suffix.size() && at.compare(at.size() - suffix.size(), suffix.size(), suffix) == 0) {
        host.stage.key("enter");
        host.frame();
        return true;
      }
      host.stage.key("tab");
    }
    return false;
  }
};

TEST(HintBook, EveryStepHasATitleAndThreeDistinctHintsAndAnIdOfItsOwn) {
  std::set<std::string> ids;
  for (const HintStep& s : hintSteps()) {
    SCOPED_TRACE(s.id);
    EXPECT_TRUE(ids.insert(s.id).second) << "two steps share the id";
    EXPECT_FALSE(s.title.empty());
    EXPECT_FALSE(s.when.empty()) << "a step with no condition would stand before every later one";
    std::set<std::string> texts;
    for (const std::string& h : s.hints) {
      EXPECT_GE(h.size(), 12u) << "an empty or a token hint";
      texts.insert(h);
    }
    EXPECT_EQ(texts.size(), 3u) << "a level repeats another";
  }
  EXPECT_GE(ids.size(), 60u);
}

TEST(HintBook, EveryHintFitsItsRowOfThePanel) {
  HintPlay h;
  h.freePlay();
  h.settle();
  h.host.stage.key("hint");
  ASSERT_TRUE(h.panel().shown());
  Render r(h.host);  // the renderer's font measures the lines
  TextMeasurer* m = h.host.stage.measurer();
  ASSERT_TRUE(m);
  for (const HintStep& s : hintSteps())
    for (int k = 0; k < HintBook::kLevels; ++k) {
      TextField* f = h.panel().panel()->text("l" + std::to_string(k + 1));
      ASSERT_TRUE(f);
      f->setText(h.book().text(s, k));
      const auto lines = layoutText(*f, m);
      ASSERT_FALSE(lines.empty());
      EXPECT_LE(lines.back().y + m->lineHeight(f->size()), f->height + 1) << s.id << " level " << k + 1 << " runs out of its row";
    }
}

TEST(HintBook, ThePanelGivesOneLevelPerAskHoldsTheClockAndClosesByEscAndBack) {
  HintPlay h;
  h.freePlay();
  Ctx& c = h.ctx();
  h.settle();
  const HintStep* step = h.book().current();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->id, "op.box") << "a new play stands in the meeting room with the box on the table";
  EXPECT_FALSE(h.panel().shown());

  // the button, a click as a player's
  h.click("hintButton");
  ASSERT_TRUE(h.panel().shown());
  h.host.frame();
  EXPECT_FALSE(h.panel().button()->visible);
  EXPECT_EQ(h.line("title"), step->title);
  for (const char* l : {"l1", "l2", "l3"}) EXPECT_EQ(h.line(l), "") << "nothing is given before it is asked for";
  EXPECT_FALSE(h.book().answerUsed());
  const int clock = c.time.s;
  h.host.frames(90);
  EXPECT_EQ(c.time.s, clock) << "the clock waits while the book is open";

  // one level per ask, in order; the last is the answer and is remembered
  for (int k = 1; k <= 3; ++k) {
    h.click("/mc/HintBookPanel/ask");
    EXPECT_EQ(h.book().shown(), k);
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(h.line(("l" + std::to_string(j)).c_str()), j <= k ? step->hints[size_t(j - 1)] : "") << k << " " << j;
    EXPECT_EQ(h.book().answerUsed(), k == 3);
    EXPECT_EQ(h.panel().panel()->clip("ask")->currentFrame(), k < 3 ? 1 : 2);
  }
  h.click("/mc/HintBookPanel/ask");
  EXPECT_EQ(h.book().shown(), 3) << "there is no fourth level";
  EXPECT_EQ(stateDump(h.host)["hint"]["shown"], 3);

  // Esc closes the book and nothing else: the quit dialog does not come up
  h.host.stage.key("escape");
  h.host.frame();
  EXPECT_FALSE(h.panel().shown());
  EXPECT_FALSE(h.host.game->exitDialog() && h.host.game->exitDialog()->shown());
  h.host.frames(45);
  EXPECT_GT(c.time.s, clock) << "the clock goes on again";

  // the key opens it again on the same step, as far as it was read; 返回 closes it
  h.host.stage.key("hint");
  h.host.frame();
  ASSERT_TRUE(h.panel().shown());
  EXPECT_EQ(h.line("l3"), step->hints[2]);
  h.host.stage.key("history");
  h.host.frame();
  EXPECT_FALSE(h.ctx().play->historyPanel().shown()) << "keys under the open book are the book's";
  h.click("/mc/HintBookPanel/back");
  EXPECT_FALSE(h.panel().shown());
  h.host.frame();
  EXPECT_TRUE(h.panel().button()->visible);

  // a new step starts with none shown; the answer read before stays remembered
  c.play->items()[18]->get = 1;
  EXPECT_NE(h.book().current()->id, step->id);
  EXPECT_EQ(h.book().shown(), 0);
  EXPECT_TRUE(h.book().answerUsed());

  // not over a scene, a close-up or the item view
  ScriptScene& s = h.install();
  s.modules[1] = {json::array({0, "……"})};
  h.begin(s);
  EXPECT_FALSE(h.panel().canOpen());
  h.host.frame();
  EXPECT_FALSE(h.panel().button()->visible);
  h.host.stage.key("hint");
  h.host.frame();
  EXPECT_FALSE(h.panel().shown());
}

TEST(HintBook, TheKeyboardCursorOpensAsksAndClosesIt) {
  HintPlay h;
  h.freePlay();
  h.settle();
  ASSERT_TRUE(h.press("/hintButton")) << "the button is one of the cursor's targets";
  ASSERT_TRUE(h.panel().shown());
  ASSERT_TRUE(h.press("/HintBookPanel/ask"));
  EXPECT_EQ(h.book().shown(), 1);
  ASSERT_TRUE(h.press("/HintBookPanel/ask"));
  EXPECT_EQ(h.book().shown(), 2);
  ASSERT_TRUE(h.press("/HintBookPanel/back"));
  EXPECT_FALSE(h.panel().shown());
  EXPECT_FALSE(h.book().answerUsed()) << "two levels are no answer";
}

TEST(HintBook, FreeExplorationSaysThereIsNoStoryAndHowToLeave) {
  HintPlay h;
  h.freePlay();
  for (int route : {1, 2, 6}) {
    h.ctx().line.line_index = route;
    const HintStep* s = h.book().current();
    ASSERT_TRUE(s) << route;
    EXPECT_EQ(s->id, "free") << route;
    EXPECT_NE(s->hints[2].find("退出游戏"), std::string::npos) << s->hints[2];
  }
}

TEST(HintBook, AnAnswerReadIsSavedWithTheSlotAndAnOlderSlotLoadsAsNotRead) {
  struct Case {
    bool read;       // the answer read before saving
    bool dropField;  // a slot saved before the book existed
    bool used;       // what the loaded play remembers
  };
  for (const Case& k : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(std::string(k.read ? "read" : "not read") + (k.dropField ? ", without the field" : ""));
    SaveHarness h;
    h.startPlay();
    Ctx& c = h.ctx();
    ASSERT_TRUE(h.until([&] { return c.play->hintPanel().canOpen(); }, 300));
    if (k.read) {
      h.host.stage.key("hint");
      for (int i = 0; i < 3; ++i) h.click("/mc/HintBookPanel/ask");
      h.host.stage.key("hint");
      ASSERT_TRUE(c.play->hintBook().answerUsed());
    }
    h.saveBySlot(3);
    EXPECT_EQ(c.sl.slot(3).getOr("hintAnswer", nullptr), Value(k.read));
    if (k.dropField) c.sl.slot(3).remove("hintAnswer");
    h.click("SaveLoad/back_btn");
    if (h.screen()->find("Option")) h.click("Option/t_back");
    // another play's answer must not leak into the loaded one
    c.play->hintBook().setAnswerUsed(!k.used);
    ASSERT_TRUE(h.until([&] { return c.play->hintPanel().canOpen(); }, 300));
    c.play->openOptions();
    h.click("Option/t_load");
    ASSERT_TRUE(h.screenOpen());
    h.loadSlot(3);
    ASSERT_TRUE(h.until([&] { return c.main.begin && c.main.zt == 1 && c.main.loadTime == 1; }, 300));
    EXPECT_EQ(c.play->hintBook().answerUsed(), k.used);
    EXPECT_EQ(stateDump(h.host)["hint"]["answerUsed"], k.used);
  }
}

TEST(HintBook, TheScoreScreenSaysWhenAnAnswerWasRead) {
  for (bool used : {false, true}) {
    HintPlay h;
    h.freePlay();
    Ctx& c = h.ctx();
    c.line.line_index = 3;
    c.play->hintBook().setAnswerUsed(used);
    ScriptScene& s = h.install();
    s.modules[1] = {json::array({"结局达成", 20}), "游戏结束"};
    h.begin(s);
    h.tap();
    ASSERT_TRUE(h.ready());
    h.tap();
    ASSERT_TRUE(h.until([&] { return c.game.zt == 4; }, 10));
    TextField* t = h.screen()->clip("scoreList")->text("t_hint");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), used ? "本局翻看过提示手册的答案" : "");
    EXPECT_EQ(stateDump(h.host)["score"]["hintAnswer"], used);
    EXPECT_EQ(c.score.level.empty(), false);
  }
}

TEST(HintBook, TheIdentityDoorsButtonReadsIdentityCheckNotHint) {
  HintPlay h;
  h.freePlay();
  h.ctx().line.line_index = 3;
  h.go(135, 1);
  ASSERT_EQ(h.ctx().play->door().d[105].state, 6);
  h.click("mc/r/d105");
  Clip* b = h.ctx().play->tips().mitiTips();
  ASSERT_TRUE(b);
  std::string words;
  for (auto& ch : b->children())
    if (TextField* t = ch->asText()) words += t->text();
  EXPECT_EQ(words, "身份验证");
}

}  // namespace
}  // namespace qm::test
