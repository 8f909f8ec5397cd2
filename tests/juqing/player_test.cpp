// The script player: line kinds, advancing, jumps, choices and fast-forward.
#include "juqing/Cast.h"
#include "juqing/Line.h"
#include "tests/juqing/StoryHarness.h"
#include "world/Door.h"

namespace qm::test {
namespace {

using json = nlohmann::json;
template <class... T>
json L(T&&... v) {
  return json::array({json(std::forward<T>(v))...});
}

TEST(Player, DialogueIsTypedLetterByLetterAndAReleaseDuringTypingChangesNothing) {
  StoryHarness h;
  h.freePlay();
  ScriptScene& s = h.install();
  s.modules[1] = {L(3, "门后有脚步声，越来越近了。"), "第二行"};
  h.begin(s);
  Ctx& c = h.ctx();
  EXPECT_EQ(c.main.zt, 0);
  h.tap();
  EXPECT_EQ(c.plot.zt, 0);  // typing
  const std::string early = h.td();
  EXPECT_LT(early.size(), std::string("???：门后有脚步声，越来越近了。").size());
  h.tap();  // during typing: nothing
  EXPECT_EQ(s.num, 0);
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(h.td(), "???：门后有脚步声，越来越近了。");  // not known yet
  EXPECT_EQ(h.screen()->text("td")->textColor(), 0xFFFFFFu);
  h.tap();
  EXPECT_EQ(s.num, 1);
  EXPECT_EQ(h.tt(), "第二行");
  EXPECT_EQ(h.td(), "");
  h.tap();  // no line left: the scene ends
  EXPECT_EQ(c.plot.now_plot, -1);
  EXPECT_EQ(c.main.zt, 1);  // 0.9 became 1 on the frame
  EXPECT_EQ(h.panel()->currentFrame(), 1);
}

TEST(Player, ANameIsShownOnceKnownAndNoticesAreGreenWithoutAName) {
  StoryHarness h;
  h.freePlay();
  ScriptScene& s = h.install();
  s.modules[1] = {L("知道名字", 3), L(3, "是我。"), L(-1, "【提示】")};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(h.td(), cast::shortName(3) + "：是我。");
  EXPECT_EQ(h.ctx().plot.knowName[3], 1);
  EXPECT_EQ(h.ctx().sl.s0().get("knowName")->at(3), 1);
  h.tap();
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(h.td(), "【提示】");
  EXPECT_EQ(h.screen()->text("td")->textColor(), 0x00FF00u);
}

TEST(Player, AJumpThatKeepsTheModuleEndsTheSceneInTheSameStepWhenNothingFollows) {
  StoryHarness h;
  h.freePlay();
  ScriptScene& s = h.install();
  s.modules[1] = {"问句", "jump"};
  h.begin(s);
  h.tap();
  EXPECT_EQ(h.tt(), "问句");
  h.tap();  // lands on "jump": the rule keeps module 1, nothing follows
  EXPECT_EQ(h.ctx().plot.now_plot, -1);
  EXPECT_EQ(s.now_module, -1);
}

TEST(Player, AJumpToAnotherModuleDropsTheRestAndCountsTheModuleLeftOnTheRoute) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.line.line_index = 3;
  ScriptScene& s = h.install();
  s.modules[1] = {"一", "jump", "never shown"};
  s.modules[2] = {"二"};
  s.rule = [](int m, int) { return m == 1 ? 2 : m; };
  h.begin(s);
  h.tap();
  h.tap();
  EXPECT_EQ(s.now_module, 2);
  EXPECT_EQ(h.tt(), "二");
  EXPECT_EQ(s.done[2], 1);
  EXPECT_EQ(s.note.size(), 3u);  // "一", "jump", "二"
  Value counts = c.sl.s0().get("plot_done")->at(20);
  EXPECT_EQ(counts[1][3], 1);  // module 1 left on route 3
  EXPECT_EQ(counts[1][1], 0);  // no other route counted
  h.tap();  // the scene ends on module 2: counted too
  counts = c.sl.s0().get("plot_done")->at(20);
  EXPECT_EQ(counts[2][3], 1);
  EXPECT_EQ(counts[1][3], 1);
}

TEST(Player, AScriptThatEndsInInstantLinesEndsInTheStepThatPerformsThem) {
  StoryHarness h;
  h.freePlay();
  ScriptScene& s = h.install();
  s.modules[1] = {"先", L("setValue"), L("sound", "on")};
  h.begin(s);
  h.tap();
  h.tap();
  EXPECT_EQ(s.setValues, 1);
  EXPECT_EQ(h.ctx().plot.now_plot, -1);
}

TEST(Player, FastForwardPutsWholeLinesHaltsOnAChoiceAndStopsWhenAJumpChangesModule) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {L(1, "很长很长的一句话，打字要好一阵子。"), L(2, "又一句。"),
                  L("select", "甲", "乙", "", ""), "jump", "跳过的"};
  s.modules[2] = {L(1, "新的一段。"), "末"};
  s.rule = [](int m, int sel) { return m == 1 && sel == 2 ? 2 : m; };
  h.begin(s);
  c.main.kj = true;  // the fast-forward button offers itself for a module never completed
  c.plot.autoPlay = true;
  h.tap();  // the release shows the first line
  EXPECT_EQ(h.td(), "???：很长很长的一句话，打字要好一阵子。");  // whole at once
  ASSERT_TRUE(h.until([&] { return c.plot.showSelect; }, 30));
  for (int i = 0; i < 10; ++i) h.host.frame();
  EXPECT_TRUE(c.plot.showSelect);  // halted on the choice
  EXPECT_EQ(s.num, 2);
  EXPECT_TRUE(c.plot.autoPlay);
  // answer 乙: the answer and its advance come in one release, onto the jump
  TextField* s2 = h.screen()->text("s2");
  Point p = s2->localToGlobal({5, 5});
  h.tap(p.x, p.y);
  EXPECT_EQ(s.select, 2);
  EXPECT_EQ(s.now_module, 2);
  EXPECT_FALSE(c.plot.autoPlay);  // switched off by the change of module
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(h.td(), "???：新的一段。");
}

TEST(Player, AnOptionTiedToACharacterStaysBlankWhileThatCharacterIsNotInTheParty) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {L("select", "离开", L("让她去看看", 5), L("让他去看看", 3), "")};
  c.plot.ranks[3] = 1;
  h.begin(s);
  h.tap();
  EXPECT_TRUE(c.plot.showSelect);
  EXPECT_EQ(c.plot.zt, 2);
  // the options on offer stand on consecutive lines
  EXPECT_EQ(h.screen()->text("s1")->text(), "离开");
  EXPECT_EQ(h.screen()->text("s2")->text(), "让他去看看");
  EXPECT_EQ(h.screen()->text("s3")->text(), "");
  // a release on a blank line is no answer
  Point p = h.screen()->text("s3")->localToGlobal({5, 5});
  h.tap(p.x, p.y);
  EXPECT_TRUE(c.plot.showSelect);
  EXPECT_EQ(s.select, 0);
  // the second line answers with the option it shows: the third
  p = h.screen()->text("s2")->localToGlobal({5, 5});
  h.tap(p.x, p.y);
  EXPECT_FALSE(c.plot.showSelect);
  EXPECT_EQ(s.select, 3);
}

// Options given on lines 1 and 4, or 2 and 4, show on the first two lines;
// each answers with its own number, and the history records the option taken.
TEST(Player, TheOptionsOnOfferStandOnConsecutiveLinesAndKeepTheirNumbers) {
  struct Case {
    json options;
    const char* first;
    const char* second;
    int row, answer;  // the line clicked and the option it stands for
  } cases[] = {
      {L("买进100股", "", "", "观望"), "买进100股", "观望", 2, 4},
      {L("买进100股", "", "", "观望"), "买进100股", "观望", 1, 1},
      {L("", "卖出100股", "", "观望"), "卖出100股", "观望", 1, 2},
      {L("", "卖出100股", "", "观望"), "卖出100股", "观望", 2, 4},
      {L("", "", "", "观望"), "观望", "", 1, 4},
      {L("撞开它", "算了", "", ""), "撞开它", "算了", 2, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.options.dump());
    StoryHarness h;
    h.freePlay();
    Ctx& c = h.ctx();
    ScriptScene& s = h.install();
    json line = json::array({"select"});
    for (const auto& o : k.options) line.push_back(o);
    s.modules[1] = {line};
    h.begin(s);
    h.tap();
    ASSERT_TRUE(c.plot.showSelect);
    EXPECT_EQ(h.screen()->text("s1")->text(), k.first);
    EXPECT_EQ(h.screen()->text("s2")->text(), k.second);
    EXPECT_EQ(h.screen()->text("s3")->text(), "");
    EXPECT_EQ(h.screen()->text("s4")->text(), "");
    Point p = h.screen()->text("s" + std::to_string(k.row))->localToGlobal({5, 5});
    h.tap(p.x, p.y);
    EXPECT_FALSE(c.plot.showSelect);
    EXPECT_EQ(s.select, k.answer);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(h.screen()->text("s" + std::to_string(r))->text(), "");
  }
}

TEST(Player, PartyLinesNameTheCharactersAndKeepTheRouteCharacterFirst) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  c.line.line_index = 4;
  ScriptScene& s = h.install();
  s.modules[1] = {L("addMan", 2, 4, 5), L("subMan2", 2), L("subMan", 5, 6)};
  h.begin(s);
  h.tap();
  const std::string n2 = cast::shortName(2), n4 = cast::shortName(4), n5 = cast::shortName(5);
  EXPECT_EQ(h.tt(), n2 + "、" + n4 + "和" + n5 + "加入了队伍。");
  EXPECT_EQ(h.ttHtml(), "<font color='#00ff00'>" + n2 + "</font>、<font color='#00ff00'>" + n4 +
                            "</font>和<font color='#00ff00'>" + n5 + "</font>加入了队伍。");
  EXPECT_EQ(c.plot.now_ranks, (std::vector<int>{4, 2, 5}));
  EXPECT_EQ(c.plot.knowName[5], 1);
  Clip* bar = h.screen()->clip("ranks_mc");
  EXPECT_EQ(bar->clip("mc0")->currentFrame(), 5);  // the route character in slot 0
  h.tap();
  EXPECT_EQ(h.tt(), n2 + "离开了队伍。");
  EXPECT_EQ(c.plot.ranks[2], 2);
  h.tap();  // 6 is not with the party: it is left out
  EXPECT_EQ(h.tt(), n5 + "离开了队伍。");
  EXPECT_EQ(c.plot.ranks[5], 0);
  EXPECT_EQ(c.plot.now_ranks, (std::vector<int>{4}));
}

TEST(Player, MusicLines) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {L("bgm", "m_心跳声"), "一", L("bgm", "clear"), "二", L("bgm", "bgm"), "三"};
  h.begin(s);
  h.tap();
  EXPECT_EQ(c.sounds.lastMusicKey(), "m_心跳声");
  h.tap();
  EXPECT_EQ(c.sounds.musicChannel(), 0u);
  h.tap();
  EXPECT_EQ(c.sounds.lastMusicKey(), "m_bgm");  // room 1's own music
}

TEST(Player, UnlockSaysWhetherAnIdentityWasCheckedAndOpensBothSides) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Door& door = c.play->door();
  struct Case {
    int state;
    const char* message;
  } cases[] = {{6, "验证通过，门锁解除。"}, {0, "门锁解除。"}};
  for (const Case& k : cases) {
    ScriptScene& s = h.install();
    s.modules[1] = {L("unlock")};
    door.d[211].state = k.state;
    door.d[212].state = 0;
    door.d[211].key = -1;
    h.begin(s);
    door.door = 211;
    h.tap();
    EXPECT_EQ(h.tt(), k.message);
    EXPECT_EQ(door.d[211].state, 1);
    EXPECT_EQ(door.d[212].state, 1);
    h.tap();
    ASSERT_EQ(c.plot.now_plot, -1);
    ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 10));
  }
}

TEST(Player, TheSceneEndAutosavesUnlessALineSaidNot) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  int saves = 0;
  story(c).saver = std::make_unique<CountingSaver>(saves);
  ScriptScene& s = h.install();
  s.modules[1] = {"一"};
  s.modules[2] = {L("不自动存档"), "二"};
  h.begin(s, 1);
  h.tap();
  h.tap();
  EXPECT_EQ(saves, 1);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 10));
  h.begin(s, 2);
  h.tap();
  h.tap();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(story(c).autoSave);  // back on for the next scene
}

TEST(Player, AnItemNumberGivesTheItemWithItsName) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {json(60)};
  h.begin(s);
  h.tap();
  EXPECT_EQ(c.play->items()[60]->get, 1);
  EXPECT_EQ(h.ttHtml(), "得到“<font color='#00ff00'>" + c.play->items()[60]->nowName() + "</font>”。");
}

// A move without a caption, a black or white sheet and a narration of a lone
// "." all read as the same pause.
TEST(Player, APauseReadsAsAnEllipsisWhereverItComesFrom) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {L("move", "", "", 1), ".", L("pic", "黑幕", "立即"), L(), L("move", "", "", 3, "会议室"), "……好安静。"};
  h.begin(s);
  const std::vector<std::string> shown = {"……", "……", "……", "", "【会议室】", "……好安静。"};
  for (size_t i = 0; i < shown.size(); ++i) {
    ASSERT_TRUE(h.ready());
    h.tap();
    if (c.plot.zt != 1) { ASSERT_TRUE(h.ready()); }
    EXPECT_EQ(h.tt(), shown[i]) << "line " << i;
  }
  EXPECT_EQ(c.room.cam, 3);
}

TEST(Player, AnEndingLineNamesTheEndingAndTheGameOverLineEndsThePlay) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {L("结局达成", 20), "游戏结束"};
  h.begin(s);
  c.plot.autoPlay = true;
  h.tap();
  EXPECT_FALSE(c.plot.autoPlay);
  EXPECT_EQ(c.line.now_ending, 20);
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(h.td(), "【美食家结局】达成");
  h.host.stage.pointerPress(300, 300);
  h.host.stage.pointerRelease(300, 300);
  EXPECT_FALSE(c.main.begin);
  EXPECT_EQ(c.main.ending, "游戏结束");
  EXPECT_EQ(Line::endingClass(20), 3);  // the play controller goes on to the score screen
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

using json = nlohmann::json;
template <class... T>
json P(T&&... v) {
  return json::array({json(std::forward<T>(v))...});
}

TEST(Pictures, APortraitLineOfThreeUsesFrameThreeOfTheRowAndEndsTheSceneWhenLast) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {P(P(3, "一般"), P(5, "惊"), P(7, "邪恶"))};
  h.begin(s);
  h.tap();
  Clip* rw = h.panel()->clip("rw");
  EXPECT_EQ(rw->currentFrame(), 3);
  ASSERT_TRUE(rw->clip("rw3") && rw->clip("rw6") && rw->clip("rw9"));
  EXPECT_EQ(rw->clip("rw3")->currentFrame(), 4);
  EXPECT_EQ(rw->clip("rw6")->clip("mc")->currentLabel(), "惊");
  EXPECT_EQ(h.panel()->clip("pic")->currentLabel(), "深色背景");  // 7 with 邪恶
  EXPECT_EQ(c.plot.zt, 2);
  EXPECT_LT(rw->clip("rw3")->alpha, 0.5);  // new faces fade in
  auto last = rw->clip("rw9")->shared_from_this();  // kept alive past the scene's end
  ASSERT_TRUE(h.until([&] { return c.plot.now_plot == -1; }, 30));  // the last line ends the scene by itself
  EXPECT_EQ(last->alpha, 1);  // only once every face was fully in
  EXPECT_EQ(rw->currentFrame(), 1);  // and no portrait stays behind over the room
}

TEST(Pictures, AQuickBlackScreenCoversAtOnceAndAPlainOneFadesForAboutOneAndAHalfSeconds) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {P("pic", "黑屏", "迅速"), P("pic", "clear"), P("pic", "黑屏"), "后"};
  h.begin(s);
  h.tap();
  DisplayObject* black = h.panel()->child("black");
  EXPECT_EQ(black->alpha, 1);
  EXPECT_EQ(c.plot.zt, 1);
  h.tap();
  EXPECT_EQ(black->alpha, 0);
  h.tap();
  EXPECT_EQ(c.plot.zt, 2);
  const double t0 = h.host.stage.nowMs();
  ASSERT_TRUE(h.ready(200));
  EXPECT_NEAR(h.host.stage.nowMs() - t0, 1500, 80);
  EXPECT_EQ(black->alpha, 1);
}

TEST(Pictures, APictureLineTakesThePortraitsAwayAndAClearLineSwitchesPortraitsInOneStep) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {P(P(3, "一般")), P("pic", "残席", "立即"), P(P(4, "一般")), P(), P(P(4, "怒"), P(5, "一般")),
                  "末"};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  Clip* rw = h.panel()->clip("rw");
  h.tap();  // the picture: the portrait goes and is forgotten
  EXPECT_EQ(rw->clip("rw1")->alpha, 0);
  EXPECT_TRUE(story(c).arr_man.empty());
  ASSERT_TRUE(h.ready());
  h.tap();
  ASSERT_TRUE(h.ready());
  h.tap();  // clear line, a picture shown: the cover fades in and the picture goes
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(h.panel()->clip("pic")->currentFrame(), 1);
  EXPECT_EQ(s.num, 3);
}

TEST(Pictures, AClearLineBeforeAFullPortraitLineKeepsThoseShownAndFadesInTheNewOnes) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {P(P(4, "一般")), P(), P(P(4, "怒"), P(5, "一般")), "末"};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  h.tap();  // the clear line moves straight on to the portrait line
  EXPECT_EQ(s.num, 2);
  Clip* rw = h.panel()->clip("rw");
  EXPECT_EQ(rw->currentFrame(), 2);
  EXPECT_EQ(rw->clip("rw2")->alpha, 1);  // 4 was shown: at once
  EXPECT_LT(rw->clip("rw4")->alpha, 0.5);  // 5 fades in
  EXPECT_EQ(rw->clip("rw2")->clip("mc")->currentLabel(), "怒");
  ASSERT_TRUE(h.ready());
  EXPECT_EQ(story(c).arr_man, (std::vector<int>{4, 5}));
}

TEST(Pictures, TheSpeakersPortraitGetsItsMarker) {
  StoryHarness h;
  h.freePlay();
  ScriptScene& s = h.install();
  s.modules[1] = {P(P(3, "一般"), P(5, "一般")), P(5, "……"), P(3, "嗯。")};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  h.tap();
  Clip* rw = h.panel()->clip("rw");
  EXPECT_TRUE(rw->clip("rw4")->child("jt")->visible);
  EXPECT_FALSE(rw->clip("rw2")->child("jt")->visible);
  ASSERT_TRUE(h.ready());
  h.tap();
  EXPECT_TRUE(rw->clip("rw2")->child("jt")->visible);
  EXPECT_FALSE(rw->clip("rw4")->child("jt")->visible);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Frame c + 1 of a portrait slot and of a window portrait is character c's own face.
TEST(Pictures, EverySlotAndWindowShowsTheFaceOfItsCharacter) {
  StoryHarness h;
  h.freePlay();
  ScriptScene& s = h.install();
  s.modules[1] = {nlohmann::json::array({nlohmann::json::array({1, "一般"})})};
  h.begin(s);
  Clip* slot = h.panel()->clip("rw")->clip("rw1");
  Clip* window = h.panel()->clip("wrw")->clip("mc1");
  ASSERT_TRUE(slot && window);
  slot->gotoAndStop(1);
  EXPECT_FALSE(slot->clip("mc"));  // frame 1 is empty
  for (int c = 1; c <= 8; ++c) {
    slot->gotoAndStop(c + 1);
    ASSERT_TRUE(slot->clip("mc")) << c;
    EXPECT_EQ(slot->clip("mc")->symbolName(), "Face" + std::to_string(c));
    EXPECT_TRUE(slot->child("jt")) << c;
  }
  // the window portraits draw the same busts: frames differ from character to character, frame 1 is blank
  window->gotoAndStop(1);
  const Rect blank = window->getBounds(nullptr);
  EXPECT_EQ(blank.w, 0);
  window->gotoAndStop(2);
  EXPECT_GT(window->getBounds(nullptr).w, 0);
}

}  // namespace
}  // namespace qm::test
