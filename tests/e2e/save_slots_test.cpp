// The slot list: saved slots show what they hold; damaged slots are shown
// as such and refused; the autosave writes slot 1 at a scene's end.
#include <sqlite3.h>

#include "juqing/Party.h"
#include "sl/AutoSave.h"
#include "sl/SL_data.h"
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
    HostOptions o;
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
  HostOptions o;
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
