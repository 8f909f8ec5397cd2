// The dialogue history in a play: what it holds, that it never moves the
// story on, that a save and a load keep it, and what the panel draws.
#include "shell/ExitGame.h"
#include "shell/History.h"
#include "shell/HistoryPanel.h"
#include "shell/TextStyle.h"
#include "sl/SaveLoad.h"
#include "tests/e2e/StoryPlay.h"

namespace qm::test {
namespace {

using json = nlohmann::json;
template <class... A>
json P(A&&... a) {
  return json::array({std::forward<A>(a)...});
}

struct HistoryPlay : StoryHarness {
  History& history() { return ctx().play->history(); }
  HistoryPanel& panel() { return ctx().play->historyPanel(); }
  SaveLoad* saveScreen() { return host.game->saveLoad() && host.game->saveLoad()->shown() ? host.game->saveLoad() : nullptr; }
  void dismissHelp() {
    Clip* tips = saveScreen() ? saveScreen()->clip()->clip("tips") : nullptr;
    if (!tips || tips->currentFrame() < 3) return;
    if (tips->currentFrame() == 3) click("SaveLoad/tips/mc/go");
    click("SaveLoad/tips/mc/ok");
  }
  // Options, the save or load row, slot i, yes: as a player does it.
  void bySlot(const char* row, int i) {
    ctx().play->openOptions();
    click(std::string("Option/") + row);
    ASSERT_TRUE(saveScreen());
    dismissHelp();
    click("SaveLoad/b" + std::to_string(i));
    click("SaveLoad/tips/yes");
  }
  // A scene of two speakers, a name learnt, a message, a choice and the answer's module.
  ScriptScene& twoVoices() {
    ScriptScene& s = install();
    s.modules[1] = {P(2, "你也醒了？"), "走廊尽头传来一声轻响。", P("知道名字", 2), P(2, "我叫若溪。"),
                    P("select", "推门进去", "先等一等", "", ""), "jump"};
    s.modules[2] = {P(0, "那就再等等。"), 31};
    s.modules[3] = {P(0, "走吧。")};
    s.rule = [](int m, int select) { return m == 1 ? (select == 1 ? 3 : 2) : m; };
    return s;
  }
  std::vector<std::string> rowTexts() {
    std::vector<std::string> out;
    for (auto& r : panel().rows())
      if (TextField* t = r->asText()) out.push_back(t->text());
    return out;
  }
};

TEST(History, HoldsTheLinesShownInOrderAndKeepsThemAcrossASaveAndALoad) {
  HistoryPlay h;
  h.freePlay();
  Ctx& c = h.ctx();
  h.ctx().plot.knowName = {-1};  // nobody's name is known yet
  const size_t before = h.history().entries().size();  // the opening's lines
  ScriptScene& s = h.twoVoices();
  h.begin(s);
  ASSERT_TRUE(playThrough(h, 2));
  const std::string item = c.play->items()[31]->nowName();
  const auto& e = h.history().entries();
  ASSERT_EQ(e.size(), before + 6);
  const HistoryEntry* n = &e[before];
  EXPECT_EQ(n[0].speaker, "???") << "the name was not known yet when she spoke";
  EXPECT_EQ(n[0].text, "你也醒了？");
  EXPECT_EQ(n[1].kind, HistoryEntry::Kind::Narration);
  EXPECT_EQ(n[1].text, "走廊尽头传来一声轻响。");
  EXPECT_EQ(n[2].speaker, c.plot.name[2]);
  EXPECT_NE(n[2].speaker, "???");
  EXPECT_EQ(n[3].kind, HistoryEntry::Kind::Choice);
  EXPECT_EQ(n[3].options, (std::vector<std::string>{"推门进去", "先等一等", "", ""}));
  EXPECT_EQ(n[3].taken, 2);
  EXPECT_EQ(n[4].speaker, "???") << "the player's own name reads as the player knew it: not learnt in this play";
  EXPECT_EQ(n[4].text, "那就再等等。");
  EXPECT_EQ(n[5].module, 2);
  EXPECT_NE(n[5].text.find(item), std::string::npos);

  // the panel lists them in the same order
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 200));
  h.host.stage.key("history");
  ASSERT_TRUE(h.panel().shown());
  const auto rows = h.rowTexts();
  ASSERT_GE(rows.size(), 6u);
  const std::vector<std::string> last(rows.end() - 6, rows.end());
  EXPECT_EQ(last[0], "???：你也醒了？");
  EXPECT_EQ(last[1], "走廊尽头传来一声轻响。");
  EXPECT_EQ(last[2], c.plot.name[2] + "：我叫若溪。");
  EXPECT_EQ(last[3], "【选择】\n◇ 推门进去\n◆ 先等一等　（已选）");
  EXPECT_EQ(last[4], "???：那就再等等。");
  h.host.stage.key("history");
  ASSERT_FALSE(h.panel().shown());

  const Value saved = h.history().toValue();
  h.bySlot("t_save", 3);
  h.click("SaveLoad/back_btn");  // back to the options, then the play
  if (h.screen()->find("Option")) h.click("Option/t_back");
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 200));
  // more lines after the save are not part of it
  h.history().speech(1, 1, "", "存档之后的一句", 0xFFFFFF);
  // larger text on over the load: the new play starts from the screen's own sizes
  c.sl.s0().set(TextStyle::kLargeField, true);
  h.screen()->text("tt")->setText("一句留言");
  h.host.frame();
  ASSERT_GT(h.screen()->text("tt")->size(), 14);
  h.bySlot("t_load", 3);
  ASSERT_TRUE(h.until([&] { return c.main.begin && c.main.zt == 1 && c.main.loadTime == 1; }, 300));
  EXPECT_EQ(h.history().toValue(), saved);
  c.sl.s0().set(TextStyle::kLargeField, false);
  h.host.frame();
  EXPECT_EQ(h.screen()->text("tt")->size(), 14) << "the enlarged size was taken for the line's own";

  // a slot saved before the history existed loads, with an empty history
  c.sl.slot(3).remove(History::kField);
  h.bySlot("t_load", 3);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1 && c.main.loadTime == 2; }, 300));
  EXPECT_TRUE(h.history().entries().empty());
  ASSERT_TRUE(h.until([&] { return h.panel().canOpen(); }, 200)) << "the waiting cover never went";
  h.host.stage.key("history");
  ASSERT_TRUE(h.panel().shown());
  EXPECT_TRUE(h.panel().panel()->child("empty")->visible);
}

// Opened mid-line and over a waiting choice, the panel holds the story where
// it stood: no click, key or frame under it moves a line, types a character
// or takes an answer; closing gives the typing back.
TEST(History, OpeningItNeverAdvancesTheScript) {
  HistoryPlay h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  const std::string line = "一句很长的话，要一个字一个字地打出来，好让我们在打字的中途打开对话记录看一看。";
  s.modules[1] = {P(1, line), P("select", "甲", "乙", "", ""), "之后"};
  h.begin(s);
  h.tap();
  for (int i = 0; i < 5; ++i) h.host.frame();
  const std::string typed = h.td();
  ASSERT_FALSE(typed.empty());
  ASSERT_LT(typed.size(), line.size());
  const int num = s.num;
  const auto entries = h.history().entries().size();

  h.host.stage.key("wheelup");  // the wheel turned up over the story opens it too
  ASSERT_TRUE(h.panel().shown());
  for (auto [x, y] : {std::pair{300.0, 300.0}, {100.0, 520.0}, {560.0, 350.0}, {800.0, 560.0}, {30.0, 30.0}}) h.tap(x, y);
  for (const char* k : {"enter", "wheelup", "wheeldown", "pageup"}) h.host.stage.key(k);
  for (int i = 0; i < 90; ++i) h.host.frame();
  EXPECT_EQ(s.num, num);
  EXPECT_EQ(h.td(), typed) << "the typing went on under the panel";
  EXPECT_EQ(c.plot.zt, 0);
  EXPECT_EQ(h.history().entries().size(), entries);
  h.host.stage.key("escape");
  EXPECT_FALSE(h.panel().shown());
  EXPECT_FALSE(h.host.game->exitDialog() && h.host.game->exitDialog()->shown()) << "Escape closed the panel only";
  ASSERT_TRUE(h.ready());
  EXPECT_NE(h.td().find(line), std::string::npos);
  EXPECT_EQ(s.num, num);

  h.tap();
  ASSERT_TRUE(c.plot.showSelect);
  const int atChoice = s.num;
  ASSERT_TRUE(h.panel().button()->visible) << "the story line's button";
  h.click("historyButton");
  ASSERT_TRUE(h.panel().shown());
  EXPECT_EQ(s.num, atChoice) << "the button's click reached the story";
  Point p = h.screen()->text("s1")->localToGlobal({5, 5});
  h.tap(p.x, p.y);
  EXPECT_TRUE(c.plot.showSelect) << "a click on the panel answered the choice under it";
  EXPECT_EQ(h.history().entries().back().taken, 0);
  h.click("/mc/HistoryPanel/back");
  EXPECT_FALSE(h.panel().shown());
  EXPECT_TRUE(c.plot.showSelect);
  EXPECT_EQ(s.num, atChoice);
  h.tap(p.x, p.y);
  EXPECT_FALSE(c.plot.showSelect);
  const auto& e = h.history().entries();
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e[e.size() - 2].taken, 1);
  EXPECT_EQ(e.back().text, "之后");
}

TEST(History, FastForwardAndThePlayClockWaitWhileItIsUp) {
  HistoryPlay h;
  h.freePlay();
  Ctx& c = h.ctx();
  ASSERT_TRUE(c.time.running());
  const int seconds = c.time.s;
  h.host.stage.key("history");
  ASSERT_TRUE(h.panel().shown());
  h.host.stage.runTimersFor(3000);
  EXPECT_EQ(c.time.s, seconds);
  h.host.stage.key("history");
  EXPECT_TRUE(c.time.running());

  ScriptScene& s = h.install();
  s.modules[1] = {P(1, "一"), P(1, "二"), P(1, "三"), P(1, "四")};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  c.plot.autoPlay = true;
  h.host.stage.key("history");
  const int num = s.num;
  for (int i = 0; i < 60; ++i) h.host.frame();
  EXPECT_EQ(s.num, num);
  h.host.stage.key("history");
  EXPECT_TRUE(c.plot.autoPlay) << "fast-forward comes back as it was";
}

TEST(History, ItsKeyLeavesTheExitDialogAloneAndWaitsForTheNameField) {
  HistoryPlay h;
  h.freePlay();
  h.host.stage.key("escape");
  ASSERT_TRUE(h.host.game->exitDialog() && h.host.game->exitDialog()->shown());
  h.host.stage.key("history");
  EXPECT_FALSE(h.panel().shown()) << "the panel opened over the exit dialog";
  h.host.stage.key("escape");
  EXPECT_FALSE(h.host.game->exitDialog()->shown());
  // typing into a field (the debug console): H is a letter there
  TextDef d;
  d.input = true;
  auto field = h.ctx().stage.createText(d);
  h.screen()->addChild(field);
  h.host.stage.setFocus(field.get());
  h.host.stage.key("history");
  EXPECT_FALSE(h.panel().shown());
  h.host.stage.setFocus(nullptr);
  h.host.stage.key("wheelup");
  EXPECT_FALSE(h.panel().shown()) << "the wheel opens it over a scene only";
  h.host.stage.key("history");
  EXPECT_TRUE(h.panel().shown());
}

bool brassy(uint32_t c) {
  const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
  return r > 70 && r > b + 25 && g > b;
}

// What a player sees: a dark well inside a brass frame, the lines in it,
// the newest at the bottom; scrolling up brings the first ones.
TEST(HistoryPanelLook, DrawsTheLinesInADarkWellInsideABrassFrame) {
  HistoryPlay h;
  h.freePlay();
  Render canvas(h.host);
  for (int i = 1; i <= 40; ++i)
    h.history().speech(20, 1 + i / 10, "若溪", "第" + std::to_string(i) + "句：走廊尽头传来一声轻响，像是有人在门后轻轻叩了两下。", 0xFFFFFF);
  h.history().choice(20, 5, {"推门进去", "先等一等", "", ""});
  h.history().chose(1);
  h.host.stage.key("history");
  ASSERT_TRUE(h.panel().shown());
  EXPECT_GT(h.panel().maxScroll(), 0);
  EXPECT_EQ(h.panel().scroll(), h.panel().maxScroll());
  const Shot bottom = shoot(canvas);
  canvas.keep("history_panel");
  int frame = 0;
  for (int x = 100; x < 800; x += 4)
    for (int y0 : {34, 561}) {
      bool edge = false;
      for (int y = y0; y < y0 + 5; ++y) edge = edge || brassy(bottom.at(x, y));
      frame += edge;
    }
  EXPECT_GT(frame, 200) << "no brass edge on the panel";
  int light = 0, dark = 0;
  for (int y = HistoryPanel::kListY; y < HistoryPanel::kListY + HistoryPanel::kListH; y += 2)
    for (int x = HistoryPanel::kListX; x < HistoryPanel::kListX + HistoryPanel::kListW; x += 2) {
      const uint32_t p = bottom.at(x, y);
      const int lum = int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF);
      light += lum > 450;
      dark += lum < 60;
    }
  EXPECT_GT(light, 300) << "no text in the list";
  EXPECT_GT(dark, light * 3) << "the list's ground is not dark";
  // the lamp-lit option taken, at the bottom
  EXPECT_GT(canvas.count(HistoryPanel::kListX, 380, HistoryPanel::kListW, 112, 0xFFC46A, 30), 20);
  // the wheel, the arrows and the groove scroll it, never past either end
  const double end = h.panel().maxScroll();
  h.host.stage.key("wheelup");
  EXPECT_EQ(h.panel().scroll(), end - HistoryPanel::kStep);
  h.host.stage.key("wheeldown");
  h.host.stage.key("wheeldown");
  EXPECT_EQ(h.panel().scroll(), end);
  h.click("/mc/HistoryPanel/up");
  EXPECT_EQ(h.panel().scroll(), end - HistoryPanel::kStep);
  h.tap(HistoryPanel::kTrackX, HistoryPanel::kTrackTop + 5);
  EXPECT_LT(h.panel().scroll(), end - HistoryPanel::kListH / 2);
  h.panel().scrollBy(-1e9);
  EXPECT_EQ(h.panel().scroll(), 0);
  h.host.frame();
  EXPECT_EQ(h.ctx().game.MC->children().back().get(), h.panel().panel()) << "something of the play lies over the panel";
  const Shot top = shoot(canvas);
  canvas.keep("history_panel_top");
  EXPECT_GT(differing(top, bottom, HistoryPanel::kListX, HistoryPanel::kListY, HistoryPanel::kListW,
                      HistoryPanel::kListH), 2000);
  EXPECT_EQ(canvas.count(HistoryPanel::kListX, 380, HistoryPanel::kListW, 112, 0xFFC46A, 30), 0);
  // nothing of a row is drawn outside the well (on the panel: the play behind it may move)
  EXPECT_EQ(differing(top, bottom, 140, 44, 620, HistoryPanel::kListY - 12 - 44), 0);
  EXPECT_EQ(differing(top, bottom, 140, HistoryPanel::kListY + HistoryPanel::kListH + 12, 480, 40), 0);
}

}  // namespace
}  // namespace qm::test
