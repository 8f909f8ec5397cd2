// The slot list: saved slots show what they hold; damaged slots are shown
// as such and refused; the autosave writes slot 1 at a scene's end.
#include <SDL2/SDL.h>
#include <sqlite3.h>

#include "runtime/Jpeg.h"

#include "juqing/Party.h"
#include "runtime/Timer.h"
#include "item/Wpl.h"
#include "juqing/common/TipsBox.h"
#include "world/Room.h"
#include "sl/AutoSave.h"
#include "sl/SL_data.h"
#include "shell/TextStyle.h"
#include "tests/e2e/Render.h"
#include "tests/e2e/SaveHarness.h"

namespace qm::test {
namespace {

TEST(SaveSlots, ThreeSavedSlotsShowRoomDateRouteTimeAndThumbnail) {
  SaveHarness h;
  h.startPlay();
  h.ctx().clock.set(DateTime{2026, 12, 25, 19, 5, 7});
  h.ctx().line.line_index = 3;
  h.ctx().time.s = 754;
  h.saveBySlot(2);
  h.ctx().clock.set(DateTime{2026, 12, 25, 19, 20, 0});
  h.ctx().line.line_index = 5;
  h.click("SaveLoad/b3");
  h.click("SaveLoad/tips/yes");
  h.click("SaveLoad/b7");
  h.click("SaveLoad/tips/yes");
  Clip* sl = h.screenOpen()->clip();
  Clip* b2 = sl->clip("b2");
  EXPECT_EQ(b2->text("d")->text(), "2026.12.25  19:05:07");
  EXPECT_EQ(b2->text("line")->text(), "M");
  EXPECT_EQ(b2->text("time")->text(), "游戏时长 0:12:34");
  EXPECT_EQ(b2->text("m")->text(), h.ctx().play->tables().title(h.ctx().room.room));
  EXPECT_EQ(sl->find("b3/line")->asText()->text(), "L");
  EXPECT_TRUE(sl->find("b7/pic"));
  EXPECT_EQ(sl->find("b4/m")->asText()->text(), "Local:");
  EXPECT_EQ(sl->find("b4/d")->asText()->text(), "Date:");
  h.host.frame();
  h.shot("save_screen");
  // On screen the slot's well shows the saved view: its pixels are the thumbnail's.
  auto pic = h.ctx().sl.slot(2).get("pic");
  ASSERT_TRUE(pic && pic->is_binary());
  std::optional<Bitmap> thumb = decodeJpeg(pic->get_binary(), 8);
  ASSERT_TRUE(thumb);
  SoftwareCanvas canvas(h.host.assetsDir);
  canvas.render(h.host.stage);
  SDL_Surface* surf = canvas.surface();
  const Point well = b2->localToGlobal({9, 10});
  int close = 0, samples = 0;
  for (int y = 4; y < 48; y += 6)
    for (int x = 4; x < 72; x += 8) {
      if (x < 26 && y > 30) continue;  // the slot number sits on that corner
      const uint32_t px = static_cast<const uint32_t*>(surf->pixels)[size_t(well.y + y) * size_t(surf->pitch / 4) +
                                                                      size_t(well.x + x)];
      const uint32_t want = thumb->rgb(x, y);
      bool ok = true;
      for (int sh : {16, 8, 0}) ok &= std::abs(int(px >> sh & 255) - int(want >> sh & 255)) <= 8;
      close += ok, ++samples;
    }
  EXPECT_GE(close, samples * 19 / 20) << close << " of " << samples;
}

// A room title ends short of the route letter's seal: a long one is set
// smaller until it fits its field, a short one keeps its size.
TEST(SaveSlots, TheRoomTitleStaysClearOfTheRouteLetter) {
  SaveHarness h;
  h.startPlay();
  Render r(h.host);  // the renderer's text measures
  struct Case {
    int room;
    bool shrinks;
  };
  const Case cases[] = {{29, true}, {37, true}, {1, false}};
  int slot = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    h.ctx().room.room = c.room;
    h.ctx().line.line_index = 3;
    if (slot == 2) h.saveBySlot(slot);
    else h.click("SaveLoad/b" + std::to_string(slot)), h.click("SaveLoad/tips/yes");
    Clip* b = h.screenOpen()->clip()->clip("b" + std::to_string(slot));
    TextField* title = b->text("m");
    ASSERT_EQ(title->text(), h.ctx().play->tables().title(c.room));
    EXPECT_TRUE(TextStyle::fits(*title, h.host.stage.measurer()));
    const Rect letter = b->text("line")->getBounds(), seal = {b->localToGlobal({280 - 41, 0}).x, 0, 30, 0};
    EXPECT_LE(title->localToGlobal({title->width, 0}).x, seal.x) << "the field ends before the seal";
    EXPECT_LE(title->localToGlobal({title->width, 0}).x, letter.x);
    EXPECT_EQ(title->size() < 18, c.shrinks) << title->size();
    ++slot;
  }
  h.host.frame();
  r.draw();
  r.keep("save_slot_long_titles");
}

// Ways a slot can be unreadable, each made directly in the database file.
struct Damage {
  const char* name;
  const char* field;
  const char* sqlValue;  // the value column written for the field; nullptr deletes it
};
const Damage kDamages[] = {
    {"missing field", "room", nullptr},
    {"wrong type", "i_get", "X'6568656C6C6F'"},        // CBOR text "hello" where a list belongs
    {"undecodable bytes", "m_zt", "X'9F0102'"},         // an indefinite list never closed
    {"wrong size", "d_zt", "X'83010203'"},              // three door states where 300 belong
};

TEST(SaveSlots, DamagedSlotsAreListedAsDamagedAndRefusedWithoutTouchingAnything) {
  TempDir dir;
  {
    HostOptions o = testHost();
    o.dataDir = dir.path;
    SaveHarness h(std::move(o));
    h.startPlay();
    for (int i = 2; i <= 6; ++i) SL_data::save(h.ctx(), h.ctx().sl.slot(i));
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path + "/quillmere.sqlite3").c_str(), &db), SQLITE_OK);
  int slot = 2;
  for (const Damage& d : kDamages) {
    std::string sql = d.sqlValue ? "UPDATE store_fields SET value = " + std::string(d.sqlValue) +
                                       " WHERE store = 'vkt3_" + std::to_string(slot) + "' AND field = '" + d.field + "'"
                                 : "DELETE FROM store_fields WHERE store = 'vkt3_" + std::to_string(slot) +
                                       "' AND field = '" + d.field + "'";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << d.name;
    ++slot;
  }
  sqlite3_close(db);
  HostOptions o = testHost();
  o.dataDir = dir.path;
  SaveHarness h(std::move(o));
  h.toMenu();
  const nlohmann::json dump = stateDump(h.host);
  h.click("t_loadGame");
  h.dismissHelp();
  Clip* sl = h.screenOpen()->clip();
  for (int i = 2; i <= 5; ++i) {
    SCOPED_TRACE(kDamages[i - 2].name);
    EXPECT_EQ(sl->find("b" + std::to_string(i) + "/m")->asText()->text(), "档案已损坏");
    EXPECT_TRUE(dump["slots"][size_t(i - 1)]["damaged"].is_string());
    h.click("SaveLoad/b" + std::to_string(i));
    EXPECT_EQ(sl->clip("tips")->currentFrame(), 1);  // no question: it is refused
    EXPECT_NE(sl->text("t_msg")->text().find("已损坏"), std::string::npos);
    EXPECT_EQ(h.ctx().game.zt, -2);  // the menu stays
    EXPECT_EQ(h.ctx().play, nullptr);
  }
  h.host.frame();
  h.shot("load_damaged");
  EXPECT_EQ(dump["slots"][5]["damaged"], false);  // the untouched slot still loads
  h.loadSlot(6);
  EXPECT_TRUE(h.ctx().play);
}

TEST(AutoSaves, ASceneEndSavesSlotOneWithItsBadgeButNotWithTheItemViewOpen) {
  SaveHarness h;
  h.startNewGame();
  Ctx& c = h.ctx();
  // The opening ends: slot 1 holds the play, and the badge slides in and goes.
  ASSERT_GE(c.plot.now_plot, 0);
  c.play->plots()[size_t(c.plot.now_plot)]->end();
  EXPECT_EQ(c.sl.slot(1).getOr("saved", 0), 1);
  EXPECT_TRUE(c.sl.slot(1).has("b_d"));
  auto* saver = dynamic_cast<AutoSave*>(c.play->party().fields().saver.get());
  ASSERT_TRUE(saver);
  EXPECT_EQ(saver->badges(), 1);
  h.host.frame();
  Clip* badge = c.game.MC->clip("AutoSave");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->scaleX, 0.5);
  EXPECT_GE(badge->x, -100);
  ASSERT_TRUE(h.until([&] { return saver->badges() == 0; }, 60));  // 95 ticks of 10 ms
  EXPECT_FALSE(c.game.MC->child("AutoSave"));
  // A scene that ends with the item view open saves nothing.
  h.storyOff();
  c.sl.slot(1).clear();
  Plot& p = *c.play->plots()[5];
  c.plot.now_plot = 5;
  c.main.MC->clip("ck")->gotoAndStop(2);
  p.end();
  EXPECT_EQ(c.main.zt, 2);
  EXPECT_FALSE(c.sl.slot(1).has("saved"));
  // Closed again, the next scene end saves.
  c.main.MC->clip("ck")->gotoAndStop(1);
  c.plot.now_plot = 5;
  p.end();
  EXPECT_EQ(c.sl.slot(1).getOr("saved", 0), 1);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

struct AutoSavePlay : SaveHarness {
  AutoSavePlay() {
    startPlay();
    saver = dynamic_cast<AutoSave*>(ctx().play->party().fields().saver.get());
    host.stage.runTimersFor(1000);  // the opening's own badge goes
  }
  // Scene 5 ends (as the story player ends it).
  void sceneEnds() {
    ctx().plot.now_plot = 5;
    ctx().play->plots()[5]->end();
  }
  Clip* badge() { return ctx().game.MC->clip("AutoSave"); }
  AutoSave* saver = nullptr;
};

TEST(AutoSaves, TheBadgeSlidesInOverFiveTicksStaysFadesAndIsGoneAfterNinetyFive) {
  AutoSavePlay p;
  ASSERT_TRUE(p.saver);
  p.sceneEnds();
  // An observer ticking with the badge's timer, started after it, so it
  // fires right after each of the badge's ticks and sees what that tick did.
  struct Seen {
    bool shown;
    double x, alpha;
  };
  std::vector<Seen> seen;
  auto watch = p.host.stage.createTimer(10);
  watch->onTick([&](Timer&) {
    Clip* b = p.badge();
    seen.push_back({b != nullptr, b ? b->x : 0, b ? b->alpha : 0});
  });
  watch->start();
  p.host.stage.runTimersFor(1200);
  ASSERT_GE(seen.size(), 96u);
  const double slide[] = {-80, -60, -40, -20, 0};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(seen[i].x, slide[i]) << "tick " << i + 1;
  ASSERT_TRUE(p.badge() == nullptr);
  EXPECT_EQ(seen[0].shown, true);
  EXPECT_EQ(seen[83].alpha, 1);                   // tick 84, t 79
  EXPECT_NEAR(seen[84].alpha, 0.9, 1e-9);         // tick 85, t 80: the fade begins
  EXPECT_TRUE(seen[93].shown);                    // tick 94
  EXPECT_FALSE(seen[94].shown);                   // tick 95, t 90: gone
  EXPECT_EQ(p.saver->badges(), 0);
}

TEST(AutoSaves, NoSaveForASceneMarkedNotToSaveOrOneThatEndsThePlay) {
  AutoSavePlay p;
  Store& slot1 = p.ctx().sl.slot(1);
  slot1.clear();
  p.ctx().play->party().fields().autoSave = false;  // the script line "不自动存档"
  p.sceneEnds();
  EXPECT_FALSE(slot1.has("saved"));
  EXPECT_TRUE(p.ctx().play->party().fields().autoSave);  // skips exactly one
  p.sceneEnds();
  EXPECT_EQ(slot1.getOr("saved", 0), 1);
  slot1.clear();
  p.ctx().main.begin = false;  // "游戏结束"
  p.ctx().main.ending = "游戏结束";
  p.sceneEnds();
  EXPECT_FALSE(slot1.has("saved"));
}

TEST(AutoSaves, TheBadgeGoesAtOnceWhenThePlayEnds) {
  AutoSavePlay p;
  p.sceneEnds();
  p.host.stage.runTimersFor(30);
  ASSERT_TRUE(p.badge());
  p.ctx().main.begin = false;
  p.host.stage.runTimersFor(10);
  EXPECT_FALSE(p.badge());
}

TEST(Loading, TwiceCountsTwoLoadsCostsNoStaminaAndDropsTipsHeldItemAndItemView) {
  SaveHarness h;
  h.startPlay();
  Ctx& c = h.ctx();
  c.room = RoomFields{14, 1, 1, 1};  // saved elsewhere than where the play will be
  SL_data::save(c, c.sl.slot(3));
  c.room = RoomFields{1, -2, 3, 3};
  c.play->room().turn();
  c.play->party().fields().mc_arr.push_back(std::make_shared<TipsBox>(c, 14));
  c.play->wpl().now_item = 20;
  c.main.MC->clip("ck")->gotoAndStop(2);
  const auto power = c.plot.power;
  ASSERT_TRUE(SL_data::load(c, c.sl.slot(3)));
  EXPECT_EQ(c.room.room, 14);
  EXPECT_EQ(c.plot.power, power);  // no stamina for the room change of a load
  EXPECT_TRUE(c.play->party().fields().mc_arr.empty());
  EXPECT_EQ(c.play->wpl().now_item, -1);
  EXPECT_EQ(c.main.MC->clip("ck")->currentFrame(), 1);
  EXPECT_FALSE(c.slf.loadingStatus);
  ASSERT_TRUE(SL_data::load(c, c.sl.slot(3)));
  EXPECT_EQ(c.sl.slot(3).getOr("loadTime", 0), 2);
  EXPECT_EQ(c.main.loadTime, 2);
}

TEST(Loading, APendingFlushKeepsTheQuestionOpenAndWritesNothing) {
  SaveHarness h;
  h.startPlay();
  h.host.db->setPendingFlush(true);  // the platform asks the user
  h.saveBySlot(2);
  Clip* tips = h.screenOpen()->clip()->clip("tips");
  EXPECT_EQ(tips->currentFrame(), 2);
  EXPECT_FALSE(h.ctx().sl.slot(2).has("saved"));
  h.host.db->setPendingFlush(false);
  h.click("SaveLoad/tips/yes");  // confirming again
  EXPECT_EQ(h.ctx().sl.slot(2).getOr("saved", 0), 1);
  EXPECT_EQ(tips->currentFrame(), 1);
}

// Two scenes ending close together (a scene that ends at once after the one
// before, as in the subway's waiting hall) show one badge, not two on top
// of each other; at rest it lies wholly on the stage, its shadow too.
TEST(AutoSaves, TwoSceneEndsInQuickSuccessionShowOneBadgeWhollyOnTheStage) {
  AutoSavePlay p;
  p.sceneEnds();
  p.host.stage.runTimersFor(30);
  p.sceneEnds();
  EXPECT_EQ(p.ctx().sl.slot(1).getOr("saved", 0), 1);  // both saved
  EXPECT_EQ(p.saver->badges(), 1);
  int most = 0, settled = 0;
  for (int tick = 0; tick < 110; ++tick) {
    p.host.stage.runTimersFor(10);
    int n = 0;
    for (auto& ch : p.ctx().game.MC->children()) n += ch->name == "AutoSave" && ch->visible;
    most = std::max(most, n);
    Clip* b = p.badge();
    if (!b || b->x < 0) continue;
    ++settled;
    const Rect r = b->getBounds();
    EXPECT_GE(r.x, 0) << "tick " << tick;
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, Stage::kWidth);
    EXPECT_LE(r.y + r.h, Stage::kHeight);
    if (settled == 10) p.shot("autosave_badge");
  }
  EXPECT_EQ(most, 1);
  EXPECT_GT(settled, 80);
  EXPECT_EQ(p.badge(), nullptr);
}

}  // namespace
}  // namespace qm::test
