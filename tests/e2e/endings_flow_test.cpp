// After an ending, played through the real game: the play controller hands
// over by the ending's class, the credits roll and end in the score screen,
// and the endings page answers clicks on its cards and its gallery.
#include <SDL.h>

#include <cstdlib>

#include "app/StateDump.h"
#include "juqing/Line.h"
#include "juqing/common/RenWuJianJie.h"
#include "render/Renderer.h"
#include "shell/EndingsPage.h"
#include "shell/ScoreScreen.h"
#include "shell/Staff.h"
#include "tests/juqing/StoryHarness.h"
#include "world/Map.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

struct EndingHarness : StoryHarness {
  // A play on `route` that reaches ending n after `seconds` with the given
  // walks and rests; returns once the screen after the play is up.
  void reach(int n, int route, int seconds = 0, int walks = 0, int rests = 0) {
    freePlay();
    Ctx& c = ctx();
    c.line.line_index = route;
    ScriptScene& s = install();
    s.modules[1] = {json::array({"结局达成", n}), "游戏结束"};
    begin(s);
    tap();
    ASSERT_TRUE(ready());
    c.time.stopTime();
    c.time.s = seconds;
    c.play->map().autoMove = walks;
    c.plot.rest = rests;
    tap();
    ASSERT_TRUE(until([&] { return c.game.zt != 1; }, 10));
    ASSERT_TRUE(until([&] { return !c.main.waiting; }, 100));
  }
  std::string text(Clip* in, const char* name) {
    TextField* t = in ? in->text(name) : nullptr;
    return t ? t->text() : "<no " + std::string(name) + ">";
  }
  Clip* list() { return screen()->clip("results_list"); }
  Clip* card(int i) { return list()->clip("m" + std::to_string(i)); }
  Clip* info() { return screen()->clip("info_mc"); }
  // Saves the stage as a PNG in $QM_SHOT_DIR, when it is set (for looking at).
  void shot(const char* name) {
    const char* dir = std::getenv("QM_SHOT_DIR");
    if (!dir) return;
    SoftwareCanvas canvas(host.assetsDir);
    canvas.render(host.stage);
    canvas.savePng(std::string(dir) + "/" + name);
  }
};

struct HandOver {
  int ending;
  double zt;
  const char* child;  // a part only that screen has
};

class EndingHandOver : public ::testing::TestWithParam<HandOver> {};

TEST_P(EndingHandOver, TheEndingsClassPicksTheScreenAfterThePlay) {
  const HandOver& k = GetParam();
  EndingHarness h;
  h.reach(k.ending, 4, 600, 2, 1);
  Ctx& c = h.ctx();
  EXPECT_EQ(c.game.zt, k.zt) << k.ending;
  EXPECT_EQ(c.game.MC->currentFrame(), int(k.zt) + 2) << k.ending;
  EXPECT_TRUE(h.screen()->child(k.child)) << k.ending;
  EXPECT_EQ(h.host.game->credits() != nullptr, k.zt == 3) << k.ending;
  Store& s0 = c.sl.s0();
  if (k.zt == 4) {
    ScoreResult want = ScoreScreen::compute({600, 2, 1, 0, 0, 3.5});
    Clip* sl = h.screen()->clip("scoreList");
    EXPECT_EQ(h.text(sl, "t_score"), std::to_string(want.score));
    EXPECT_EQ(h.text(sl, "t_level"), want.level);
    EXPECT_EQ(h.text(sl, "t_ending"), "美食家结局");
    EXPECT_EQ(h.text(sl, "t_autoMove"), "2");
    EXPECT_EQ(h.text(sl, "t_rest"), "1");
    EXPECT_EQ(h.text(sl->clip("time_mc"), "m"), "10");
    EXPECT_EQ(ScoreScreen::numberAt(s0, "score", 20), want.score);
    EXPECT_EQ((*s0.get("time"))[20], "00：10：00");
    EXPECT_EQ(h.screen()->clip("bg")->currentFrame(), 4);  // the route's backdrop
    json d = stateDump(h.host)["score"];
    EXPECT_EQ(d["score"], want.score);
    EXPECT_EQ(d["level"], want.level);
    EXPECT_EQ(d["ending"], 20);
    EXPECT_EQ(d["recorded"], true);
  }
  if (k.zt == 2) {
    // the page shows the new ending highlighted, and its record has the player but no score
    EXPECT_TRUE(h.card(25)->visible);
    EXPECT_TRUE(h.card(25)->clip("mc")->visible);
    EXPECT_TRUE(h.card(25)->clip("mc")->isPlaying());
    EXPECT_FALSE(h.card(24)->visible);
    EXPECT_EQ(c.line.now_ending, -1);
    EXPECT_EQ(h.text(h.screen(), "tt_finish"), "1%");
    h.host.frames(20);
    h.shot("endings-new.png");
    EndingsPage::showBest(c, 25);
    EXPECT_TRUE(h.info()->visible);
    EXPECT_EQ(h.text(h.info(), "t_ending"), "桑柘木结局");
    EXPECT_EQ(h.text(h.info(), "t_player"), "佚名玩家");
    EXPECT_EQ(h.text(h.info(), "t_score"), "--");
    EXPECT_EQ(h.text(h.info(), "t_level"), "--");
    EXPECT_EQ(h.text(h.info(), "t_time"), "--：--：--");
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, EndingHandOver,
                         ::testing::Values(HandOver{0, 3, "t_skip"},          // class 1: credits
                                           HandOver{6, 3, "t_skip"},          // class 2
                                           HandOver{20, 4, "scoreList"},      // class 3: the score screen
                                           HandOver{25, 2, "results_list"},   // class 4: the endings page
                                           HandOver{33, 3, "t_skip"}));       // class 5: credits

// Ending 20 leads straight to the score screen, built at once beneath the
// waiting cover: no frame of the cover's fade-in lets the table show through,
// and once the cover is gone the table stands in full.
TEST(EndingFlow, TheScoreTableNeverShowsThroughTheWaitingCover) {
  EndingHarness h;
  Ctx& c = h.ctx();
  h.freePlay();
  c.line.line_index = 3;
  ScriptScene& s = h.install();
  s.modules[1] = {json::array({"结局达成", 20}), "游戏结束"};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  SoftwareCanvas canvas(h.host.assetsDir);
  h.host.stage.setMeasurer(&canvas.renderer());
  h.tap();
  ASSERT_TRUE(h.until([&] { return c.game.zt == 4; }, 10));
  ASSERT_TRUE(c.main.waiting);
  TextField* score = h.screen()->clip("scoreList")->text("t_score");
  ASSERT_TRUE(score);
  const Rect b = score->getBounds();
  // what the player sees where the score stands
  auto region = [&] {
    canvas.render(h.host.stage);
    SDL_Surface* sf = canvas.surface();
    std::vector<uint32_t> px;
    for (int y = int(b.y); y < int(b.y + b.h); ++y)
      for (int x = int(b.x); x < int(b.x + b.w); ++x)
        px.push_back(static_cast<uint32_t*>(sf->pixels)[size_t(y) * size_t(sf->pitch / 4) + size_t(x)]);
    return px;
  };
  // the table shows through where taking its score away changes the picture
  const std::string digits = score->text();
  auto showsThrough = [&] {
    const auto with = region();
    score->setText("");
    const auto without = region();
    score->setText(digits);
    return with != without;
  };
  int frames = 0, through = 0;
  while (c.main.waiting && frames < 60) {
    Clip* cover = nullptr;
    for (auto& ch : c.game.MC->children())
      if (ch->name == "Waiting") cover = ch->asClip();
    if (cover && cover->currentFrame() < 34) through += showsThrough();  // the fade-out reveals it, rightly

    h.host.frame();
    ++frames;
  }
  EXPECT_FALSE(c.main.waiting);
  EXPECT_EQ(through, 0) << "frames on which the score table shows through the cover";
  h.host.frame();
  EXPECT_TRUE(showsThrough()) << "the table stands once the cover is gone";
  h.host.stage.setMeasurer(nullptr);
}

TEST(EndingFlow, TheCreditsRollToTheirLastBlockAndTheSkipGoesToTheScoreScreen) {
  EndingHarness h;
  h.reach(33, 4, 1500, 0, 0);
  Ctx& c = h.ctx();
  ASSERT_EQ(c.game.zt, 3);
  Staff* roll = h.host.game->credits();
  ASSERT_TRUE(roll);
  Clip* block = h.screen()->clip("mc");
  ASSERT_TRUE(block);
  const auto blocks = Staff::blocks(c);
  EXPECT_EQ(h.text(block, "t"), "恭喜 佚名玩家\n\n达成“" + Line::endingTitle(33) + "”");
  // the skip is inert while the roll pauses (the waiting screen is gone by now)
  ASSERT_LT(roll->tm(), Staff::kPause);
  EXPECT_EQ(h.screen()->child("t_skip")->alpha, 0);
  h.click("t_skip");
  h.host.frame();
  EXPECT_EQ(c.game.zt, 3);
  ASSERT_TRUE(h.until([&] { return h.screen()->child("t_skip")->alpha == 1; }, 60));
  EXPECT_EQ(c.sounds.lastMusicKey(), "m_片尾曲");
  h.host.frames(12);
  h.shot("credits.png");
  // every block scrolls up to its own end before the next comes in at 450
  int seen = 0;
  double lastY = block->y;
  for (int f = 0; f < 4000 && !(roll->num() == int(blocks.size()) - 1 && block->y == Staff::kStopY); ++f) {
    const int before = roll->num();
    h.host.frame();
    if (roll->num() != before) {
      EXPECT_LE(lastY - 2, Staff::yEnd(blocks[size_t(before)])) << "block " << before;
      EXPECT_GT(lastY, Staff::yEnd(blocks[size_t(before)])) << "block " << before;
      EXPECT_EQ(block->y, Staff::kStartY);
      EXPECT_EQ(h.text(block, "t"), blocks[size_t(roll->num())]);
      ++seen;
    }
    if (roll->num() == 3 && block->y == 300) h.shot("credits-roles.png");
    lastY = block->y;
  }
  EXPECT_EQ(seen, int(blocks.size()) - 1);
  EXPECT_EQ(h.text(block, "t"), "敬请待续。");
  EXPECT_EQ(block->y, Staff::kStopY);
  h.host.frames(60);
  EXPECT_EQ(block->y, Staff::kStopY) << "the last block stays";
  EXPECT_EQ(c.game.zt, 3);
  // skipping: the score screen, the music stopped
  h.click("t_skip");
  ASSERT_TRUE(h.until([&] { return c.game.zt == 4; }, 3));
  EXPECT_EQ(c.game.MC->currentFrame(), 6);
  EXPECT_EQ(c.sounds.lastMusicKey(), "clear");
  Clip* sl = h.screen()->clip("scoreList");
  ASSERT_TRUE(sl);
  ScoreResult want = ScoreScreen::compute({1500, 0, 0, 0, 0, 5});
  EXPECT_EQ(h.text(sl, "t_score"), std::to_string(want.score));
  EXPECT_EQ(h.text(sl, "t_level"), want.level);
  EXPECT_EQ(h.text(sl, "t_total"), std::to_string(want.score));
  h.host.frame();
  EXPECT_FALSE(h.host.game->credits());
  h.shot("score.png");
  // an ending of 30 and above goes back to the menu
  h.click("back");
  EXPECT_EQ(c.game.zt, 0);
  EXPECT_EQ(c.game.MC->currentLabel(), "menu");
}

TEST(EndingFlow, ScoreScreenBackOpensTheEndingsPageForEndingsBelowThirty) {
  EndingHarness h;
  h.reach(21, 4, 300);
  Ctx& c = h.ctx();
  ASSERT_EQ(c.game.zt, 4);
  h.click("back");
  EXPECT_EQ(c.game.zt, 2);
  EXPECT_EQ(c.game.MC->currentLabel(), "end");
  EXPECT_TRUE(h.card(21)->visible);
  EXPECT_TRUE(h.card(21)->clip("mc")->visible) << "the ending just reached is highlighted";
  EXPECT_EQ(h.card(21)->currentFrame(), 22);
  EXPECT_EQ(c.line.now_ending, -1);
  const int best = int(ScoreScreen::numberAt(c.sl.s0(), "score", 21));
  EXPECT_GT(best, 0);
  EXPECT_EQ(h.text(h.screen(), "tt_total"), std::to_string(best));
}

double brightness(SDL_Surface* s, int x0, int y0, int w, int h) {
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      uint32_t p = static_cast<uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)];
      sum += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
    }
  return sum / (3.0 * w * h);
}

// Each card is its own ending's: its picture's frame and the number on it
// are those of the ending it stands for (ending 28 reads "28").
TEST(EndingFlow, EveryCardOfTheEndingsPageShowsItsOwnEnding) {
  EndingHarness h;
  h.toMenu();
  Ctx& c = h.ctx();
  c.sl.s0().set("endingGot", std::vector<int>(36, 1));
  h.click("t_finish");
  ASSERT_EQ(c.game.zt, 2);
  for (int i = 0; i < 36; ++i) {
    SCOPED_TRACE("ending " + std::to_string(i));
    Clip* card = h.card(i);
    ASSERT_TRUE(card && card->visible);
    EXPECT_EQ(card->currentFrame(), i + 1);
    std::vector<std::string> numbers;
    for (auto& ch : card->children())
      if (const TextField* t = ch->asText(); t && ch->visible) numbers.push_back(t->text());
    char own[8];
    std::snprintf(own, sizeof own, "%02d", i);
    EXPECT_EQ(numbers, std::vector<std::string>{own});
  }
  h.shot("endings_all.png");
}

// Route 3's shoe decides its endings: while only one answer's endings are in
// the record, the page says another answer leads elsewhere (never where).
struct ForkCase {
  std::vector<int> reached;
  bool noted;
};

class EndingsFork : public ::testing::TestWithParam<ForkCase> {};

TEST_P(EndingsFork, TheShoeReadsAsAForkUntilBothAnswersWereEnded) {
  EndingHarness h;
  h.toMenu();
  std::vector<int> got(36, 0);
  for (int n : GetParam().reached) got[size_t(n)] = 1;
  h.ctx().sl.s0().set("endingGot", got);
  h.click("t_finish");
  ASSERT_EQ(h.ctx().game.zt, 2);
  const std::string note = h.text(h.screen(), "t_fork");
  if (GetParam().noted) {
    EXPECT_NE(note.find("红鞋"), std::string::npos) << note;
    for (const char* title : {"美食家", "天河水", "池"}) EXPECT_EQ(note.find(title), std::string::npos) << note;
  } else {
    EXPECT_EQ(note, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Reached, EndingsFork,
                         ::testing::Values(ForkCase{{}, false}, ForkCase{{32}, true}, ForkCase{{26}, true},
                                           ForkCase{{20, 26}, true}, ForkCase{{20, 32}, false},
                                           ForkCase{{21, 33}, false}));

TEST(EndingFlow, TheEndingsPageShowsRecordsAndOpensProfileCardsByClicks) {
  EndingHarness h;
  h.toMenu();
  Ctx& c = h.ctx();
  Store& s0 = c.sl.s0();
  std::vector<int> got(36, 0);
  got[20] = 2;
  got[33] = 1;
  s0.set("endingGot", got);
  ScoreScreen::record(s0, 20, {962, "A"}, "雨夜来客", "3", "00：21：07", 1267);
  ScoreScreen::record(s0, 33, {1004, "S"}, "雨夜来客", "0", "00：03：10", 190);
  ScoreScreen::totals(s0);
  std::vector<int> known(18, 0);
  known[2] = known[3] = 1;
  s0.set("knowName", known);
  h.click("t_finish");
  ASSERT_EQ(c.game.zt, 2);
  for (int i = 0; i < 36; ++i) EXPECT_EQ(h.card(i)->visible, i == 20 || i == 33) << i;
  EXPECT_EQ(h.card(20)->clip("star")->currentFrame(), 4);
  EXPECT_EQ(h.card(33)->clip("star")->currentFrame(), 5);
  EXPECT_FALSE(h.card(20)->clip("mc")->visible);
  EXPECT_EQ(h.text(h.screen(), "tt_finish"), "3%");
  EXPECT_EQ(h.text(h.screen(), "tt_total"), "1966");
  for (int j = 0; j < 18; ++j) EXPECT_EQ(h.list()->child("r" + std::to_string(j))->visible, j == 1 || j == 2) << j;
  for (int j = 0; j < 12; ++j) EXPECT_FALSE(h.list()->child("obj" + std::to_string(j))->visible);

  // a player sees the two endings: their cards are lit, the wells of the others dark
  SoftwareCanvas canvas(h.host.assetsDir);
  canvas.render(h.host.stage);
  auto area = [&](int i) {
    Rect b = h.card(i)->getBounds();
    return brightness(canvas.surface(), int(b.x) + 4, int(b.y) + 4, int(b.w) - 8, int(b.h) - 8);
  };
  EXPECT_GT(area(20), area(21) + 8);
  EXPECT_GT(area(33), area(32) + 8);

  // a card's record on click, the panel away on a click elsewhere
  h.click("results_list/m20");
  EXPECT_TRUE(h.info()->visible);
  EXPECT_EQ(h.text(h.info(), "t_ending"), "美食家结局");
  EXPECT_EQ(h.text(h.info(), "t_player"), "雨夜来客");
  EXPECT_EQ(h.text(h.info(), "t_score"), "962");
  EXPECT_EQ(h.text(h.info(), "t_level"), "A");
  EXPECT_EQ(h.text(h.info(), "t_time"), "00：21：07");
  h.shot("endings.png");
  h.host.stage.pointerPress(450, 64);
  h.host.stage.pointerRelease(450, 64);
  EXPECT_FALSE(h.info()->visible);
  // a card not reached has no record: the panel stays away
  Rect b = h.card(21)->getBounds();
  h.host.stage.pointerPress(b.x + b.w / 2, b.y + b.h / 2);
  h.host.stage.pointerRelease(b.x + b.w / 2, b.y + b.h / 2);
  EXPECT_FALSE(h.info()->visible);
  EXPECT_EQ(h.text(h.info(), "t_score"), "--");

  // the gallery: character 3's portrait opens the card
  h.click("results_list/r2");
  ASSERT_EQ(c.game.zt, -2);
  ASSERT_TRUE(h.host.game->endingsPage()->card());
  Clip* cardClip = h.host.game->endingsPage()->card()->clip();
  ASSERT_TRUE(cardClip && cardClip->onStage());
  std::weak_ptr<DisplayObject> cardRef = cardClip->weak_from_this();
  EXPECT_EQ(h.text(cardClip, "t_name"), RenWuJianJie::xm(3).name);
  EXPECT_EQ(h.text(cardClip, "t_info").find("体力"), std::string::npos) << "no stamina off the play screen";
  h.shot("endings-card.png");
  // the release that closes the card lands on the backdrop over 返回菜单: the page stays
  DisplayObject* menu = h.screen()->child("t_menu");
  Rect m = menu->getBounds();
  h.host.stage.pointerPress(m.x + m.w / 2, m.y + m.h / 2);
  h.host.stage.pointerRelease(m.x + m.w / 2, m.y + m.h / 2);
  EXPECT_EQ(c.game.zt, 2);
  EXPECT_TRUE(cardRef.expired() || !cardRef.lock()->onStage());
  EXPECT_FALSE(h.host.game->endingsPage()->card());
  // character 2's card; a click on its small portrait keeps it open
  h.click("results_list/r1");
  EXPECT_EQ(c.game.zt, -2);
  Clip* second = h.host.game->endingsPage()->card()->clip();
  std::weak_ptr<DisplayObject> secondRef = second->weak_from_this();
  Rect sr = second->child("s_rw")->getBounds();
  h.host.stage.pointerPress(sr.x + sr.w / 2, sr.y + sr.h / 2);
  h.host.stage.pointerRelease(sr.x + sr.w / 2, sr.y + sr.h / 2);
  EXPECT_EQ(c.game.zt, -2);
  EXPECT_TRUE(second->onStage());
  h.host.stage.pointerPress(450, 300);
  h.host.stage.pointerRelease(450, 300);
  EXPECT_EQ(c.game.zt, 2);
  EXPECT_TRUE(secondRef.expired() || !secondRef.lock()->onStage());
  // the portrait of a character whose name is not known does nothing
  Rect r0 = h.list()->child("r0")->getBounds();
  h.host.stage.pointerPress(r0.x + r0.w / 2, r0.y + r0.h / 2);
  h.host.stage.pointerRelease(r0.x + r0.w / 2, r0.y + r0.h / 2);
  EXPECT_EQ(c.game.zt, 2);
  h.click("t_menu");
  EXPECT_EQ(c.game.zt, 0);
}

}  // namespace
}  // namespace qm::test
