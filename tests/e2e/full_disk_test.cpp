// A disk that is full: every save that does not reach it says so, with the
// reason, every time, and the slot list shows what the file holds.
#include "juqing/Party.h"
#include "sl/AutoSave.h"
#include "tests/e2e/FaultyDisk.h"
#include "tests/e2e/SaveHarness.h"

namespace qm::test {
namespace {

struct FullDisk : ::testing::Test {
  FaultyDisk disk;  // before the game opens its file
  TempDir dir;
  std::unique_ptr<SaveHarness> h;
  void SetUp() override {
    HostOptions o = testHost();
    o.dataDir = dir.path;
    h = std::make_unique<SaveHarness>(std::move(o));
  }
  std::string file() const { return dir.path + "/quillmere.sqlite3"; }
  // What the file itself holds for slot i (read by a connection of its own).
  std::string dateOnDisk(int i) {
    StoreDb db(file());
    return db.store(i).text("b_d", "(none)");
  }
  Clip* button(int i) { return h->screenOpen()->clip()->clip("b" + std::to_string(i)); }
  std::string status() { return h->screenOpen()->clip()->text("t_msg")->text(); }
  std::string notice() {
    DisplayObject* n = h->host.stage.find("/t_saveFailed");
    return n && n->asText() ? n->asText()->text() : "";
  }
  void saveInto(int i) {
    h->click("SaveLoad/b" + std::to_string(i));
    h->click("SaveLoad/tips/yes");
  }
};

// The store's part: a commit refused for want of room names it, and a store
// can forget what did not reach the file.
TEST_F(FullDisk, AStoreForgetsWhatTheFileDidNotTake) {
  h.reset();
  StoreDb db(file());
  Store& s = db.store(3);
  s.set("a", 1);
  s.set("b", "kept");
  ASSERT_TRUE(db.commit());
  disk.full = true;
  s.set("a", 2);
  s.remove("b");
  db.store(4).set("c", 3);
  EXPECT_FALSE(db.commit());
  EXPECT_EQ(db.lastFailureReason(), "磁盘空间已满");
  EXPECT_EQ(db.store(3).flush(10), FlushResult::Failed);
  ASSERT_TRUE(s.revert());
  EXPECT_EQ(s.getOr("a", 0), Value(1));
  EXPECT_EQ(s.text("b", ""), "kept");
  EXPECT_TRUE(db.dirty()) << "store 4's change is still to be written";
  disk.full = false;
  EXPECT_TRUE(db.commit());
  EXPECT_EQ(db.lastFailureReason(), "");
  StoreDb reread(file());
  EXPECT_EQ(reread.store(3).getOr("a", 0), Value(1));
  EXPECT_EQ(reread.store(4).getOr("c", 0), Value(3));
}

TEST_F(FullDisk, ASaveByHandSaysWhyEveryTimeAndTheSlotKeepsWhatTheFileHolds) {
  h->startPlay();
  h->ctx().clock.set(DateTime{2026, 12, 25, 19, 5, 7});
  h->saveBySlot(5);
  ASSERT_EQ(status(), "已保存到档案5。");
  ASSERT_EQ(dateOnDisk(5), "2026.12.25  19:05:07");

  disk.full = true;
  h->ctx().clock.set(DateTime{2026, 12, 26, 8, 0, 0});
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    saveInto(5);
    EXPECT_EQ(status(), "保存失败（磁盘空间已满），档案5仍是 2026.12.25  19:05:07 的存档。");
    EXPECT_EQ(button(5)->text("d")->text(), "2026.12.25  19:05:07");
    EXPECT_EQ(h->ctx().sl.slot(5).text("b_d", ""), "2026.12.25  19:05:07");
    EXPECT_EQ(h->screenOpen()->clip()->clip("tips")->currentFrame(), 1);
    h->host.frame();
  }
  saveInto(6);
  EXPECT_EQ(status(), "保存失败（磁盘空间已满），档案6仍是空的。");
  EXPECT_EQ(button(6)->text("d")->text(), "Date:");
  EXPECT_EQ(h->ctx().sl.slot(6).fields().size(), 0u);
  h->shot("full_disk_save");
  EXPECT_GT(disk.refused, 0);
  h->host.frames(5);
  EXPECT_EQ(notice(), "") << "the screen that asked has said it already";

  // Room again: the next save lands, and the file holds it.
  disk.full = false;
  saveInto(5);
  EXPECT_EQ(status(), "已保存到档案5。");
  EXPECT_EQ(dateOnDisk(5), "2026.12.26  08:00:00");
  EXPECT_EQ(dateOnDisk(6), "(none)");
}

TEST_F(FullDisk, EveryAutosaveThatFailsIsToldAndSlotOneKeepsItsLastSave) {
  h->startNewGame();
  Ctx& c = h->ctx();
  c.clock.set(DateTime{2026, 12, 25, 20, 0, 0});
  c.play->plots()[size_t(c.plot.now_plot)]->end();  // the opening's end: slot 1 saved
  ASSERT_EQ(dateOnDisk(1), "2026.12.25  20:00:00");
  auto* saver = dynamic_cast<AutoSave*>(c.play->party().fields().saver.get());
  ASSERT_TRUE(saver);
  c.stage.runTimersFor(1200);  // its badge comes and goes
  ASSERT_EQ(saver->badges(), 0);
  h->storyOff();

  disk.full = true;
  c.clock.set(DateTime{2026, 12, 25, 21, 0, 0});
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    c.plot.now_plot = 5;
    c.play->plots()[5]->end();
    EXPECT_EQ(notice(), "自动存档失败（磁盘空间已满），档案1仍是 2026.12.25  20:00:00 的存档。");
    EXPECT_EQ(saver->badges(), 0) << "no badge for a save that failed";
    EXPECT_EQ(c.sl.slot(1).text("b_d", ""), "2026.12.25  20:00:00");
    if (attempt == 0) h->shot("full_disk_autosave");
    // The notice is read and clicked away; the next failure brings it back.
    h->host.frames(100);
    c.stage.pointerPress(5, 5);
    c.stage.pointerRelease(5, 5);
    ASSERT_EQ(notice(), "");
  }
  EXPECT_EQ(dateOnDisk(1), "2026.12.25  20:00:00");

  // The load screen lists slot 1 as the file holds it.
  c.main.zt = 1;
  h->click("b_option");
  h->click("Option/t_load");
  h->dismissHelp();
  EXPECT_EQ(button(1)->text("d")->text(), "2026.12.25  20:00:00");
}

TEST_F(FullDisk, EveryNewGameThatCannotBeSavedSaysSo) {
  h->toMenu();
  disk.full = true;
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    h->click("t_newGame");
    h->click("/mc/ID/ok");
    ASSERT_TRUE(h->until([&] { return h->ctx().main.begin; }, 100));
    EXPECT_EQ(notice(), "存档写入失败（磁盘空间已满），新游戏的进度没有被保存。");
    // The notice is clicked away, and the play ends (as the exit dialog ends it).
    h->host.frames(100);
    h->ctx().stage.pointerPress(5, 5);
    h->ctx().stage.pointerRelease(5, 5);
    ASSERT_EQ(notice(), "");
    h->ctx().main.begin = false;
    ASSERT_TRUE(h->until([&] { return h->ctx().game.zt == 0 && h->screen() && h->screen()->child("t_newGame"); }));
    ASSERT_TRUE(h->until([&] { return !h->screen()->isPlaying(); }));
  }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// A file the game could not use at start keeps this run's saves in memory
// (the start screen says so); a save by hand says again that it will not last.
TEST(MemoryOnlySaves, ASaveByHandSaysItLastsOnlyUntilTheGameQuits) {
  TempDir dir;
  std::filesystem::create_directory(dir.path + "/quillmere.sqlite3-journal");  // not a file: unusable
  HostOptions o = testHost();
  o.dataDir = dir.path;
  SaveHarness h(std::move(o));
  ASSERT_FALSE(h.host.db->persistent());
  h.startPlay();
  h.saveBySlot(5);
  EXPECT_EQ(h.screenOpen()->clip()->text("t_msg")->text(), "已保存到档案5，但存档文件无法使用，退出游戏后不会保留。");
  EXPECT_EQ(h.ctx().sl.slot(5).getOr("saved", 0), Value(1));  // loadable until then
}

}  // namespace
}  // namespace qm::test
