// A store that stops taking writes while the game runs: the player is told
// once, on every screen, and the changes wait for a write that works.
#include <SDL2/SDL.h>
#include <sqlite3.h>

#include <chrono>

#include "render/Renderer.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

// Another connection makes the file refuse every change (or takes that back).
void refuseWrites(const std::string& path, bool refuse) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const char* sql = refuse ? "CREATE TRIGGER no_put BEFORE INSERT ON store_fields BEGIN SELECT RAISE(ABORT, 'no'); END;"
                             "CREATE TRIGGER no_drop BEFORE DELETE ON store_fields BEGIN SELECT RAISE(ABORT, 'no'); END;"
                           : "DROP TRIGGER no_put; DROP TRIGGER no_drop;";
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

int countNamed(Clip* c, const std::string& name) {
  int n = 0;
  for (const auto& o : c->children()) n += o->name == name;
  return n;
}

// Pixels of the bottom band that change when the notice is hidden.
int bandPixelsDrawnBy(Harness& h, DisplayObject* notice) {
  SoftwareCanvas canvas(h.host.assetsDir);
  EXPECT_TRUE(canvas.ok());
  canvas.render(h.host.stage);
  SDL_Surface* s = canvas.surface();
  std::vector<uint32_t> with(static_cast<uint32_t*>(s->pixels), static_cast<uint32_t*>(s->pixels) + s->h * s->pitch / 4);
  notice->visible = false;
  canvas.render(h.host.stage);
  notice->visible = true;
  const auto* without = static_cast<uint32_t*>(s->pixels);
  int changed = 0;
  for (int y = 540; y < 588; ++y)
    for (int x = 20; x < 880; ++x) changed += with[size_t(y * s->pitch / 4 + x)] != without[size_t(y * s->pitch / 4 + x)];
  return changed;
}

TEST(SaveFailure, AFailedCommitIsShownOnceAndTheChangesStayQueued) {
  TempDir dir;
  HostOptions o = testHost();
  o.dataDir = dir.path;
  Harness h(std::move(o));
  const std::string file = dir.path + "/quillmere.sqlite3";
  refuseWrites(file, true);

  h.click("/mc/t_chinese");
  h.click("/mc");  // the start-up check writes a fresh profile
  h.host.frame();
  EXPECT_TRUE(h.host.db->commitFailing());
  EXPECT_TRUE(h.host.db->dirty());
  Clip* root = h.host.stage.root().get();
  DisplayObject* notice = h.host.stage.find("/t_saveFailed");
  ASSERT_TRUE(notice && notice->asText());
  const std::string text = notice->asText()->text();
  EXPECT_NE(text.find("存档写入失败"), std::string::npos) << text;
  EXPECT_NE(text.find("没有被保存"), std::string::npos) << text;
  EXPECT_EQ(root->children().back().get(), notice);  // over every screen
  EXPECT_GT(bandPixelsDrawnBy(h, notice), 2000);

  // More failing frames and flushes: still one notice.
  h.ctx().sl.s0().set("showPath", true);
  EXPECT_EQ(h.ctx().sl.s0().flush(100), FlushResult::Failed);
  h.host.frames(10);
  EXPECT_EQ(countNamed(root, "t_saveFailed"), 1);
  // A press right away keeps it; one after a few seconds takes it away.
  h.host.stage.pointerPress(450, 300);
  h.host.stage.pointerRelease(450, 300);
  EXPECT_EQ(h.host.stage.find("/t_saveFailed"), notice);
  h.host.frames(90);
  h.host.stage.pointerPress(5, 5);
  h.host.stage.pointerRelease(5, 5);
  EXPECT_EQ(h.host.stage.find("/t_saveFailed"), nullptr);
  h.host.frames(10);
  EXPECT_EQ(h.host.stage.find("/t_saveFailed"), nullptr);

  // The file takes writes again: everything queued lands.
  refuseWrites(file, false);
  h.host.frame();
  EXPECT_FALSE(h.host.db->commitFailing());
  EXPECT_FALSE(h.host.db->dirty());
  StoreDb reread(file);
  EXPECT_EQ(reread.store(0).getOr("showPath", false), Value(true));
  EXPECT_TRUE(reread.store(0).has("ID"));
}

TEST(SaveFailure, ASecondRunOfFailuresIsToldAgain) {
  TempDir dir;
  const std::string file = dir.path + "/quillmere.sqlite3";
  StoreDb db(file);
  refuseWrites(file, true);
  db.store(0).set("a", 1);
  EXPECT_FALSE(db.commit());
  const std::string first = db.takeCommitNotice();
  EXPECT_NE(first.find("存档文件拒绝了写入"), std::string::npos) << first;
  EXPECT_FALSE(db.commit());
  EXPECT_EQ(db.takeCommitNotice(), "");
  EXPECT_EQ(db.commitFailure(), first);  // for a save by hand that is refused
  refuseWrites(file, false);
  EXPECT_TRUE(db.commit());
  EXPECT_EQ(db.takeCommitNotice(), "");
  refuseWrites(file, true);
  db.store(0).set("a", 2);
  EXPECT_FALSE(db.commit());
  EXPECT_EQ(db.takeCommitNotice(), first);
}

// Another process holding the write lock never slows a frame: the commit is
// retried on later frames, and only a lock that lasts is told to the player.
TEST(SaveFailure, ALockHeldElsewhereIsRetriedOnLaterFramesWithoutWaiting) {
  TempDir dir;
  HostOptions o = testHost();
  o.dataDir = dir.path;
  Harness h(std::move(o));
  const std::string file = dir.path + "/quillmere.sqlite3";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) {
    h.ctx().sl.s0().set("n", i);
    h.host.frame();
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 1000) << "frames waited for the lock";  // 200 ms a frame when they wait
  EXPECT_TRUE(h.host.db->dirty());
  EXPECT_EQ(h.host.stage.find("/t_saveFailed"), nullptr);  // a short lock passes unseen

  h.host.frames(90);
  DisplayObject* notice = h.host.stage.find("/t_saveFailed");
  ASSERT_TRUE(notice && notice->asText());
  EXPECT_NE(notice->asText()->text().find("另一个程序占用"), std::string::npos);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  h.host.frame();
  EXPECT_FALSE(h.host.db->dirty());
  StoreDb reread(file);
  EXPECT_EQ(reread.store(0).getOr("n", -1), Value(9));
}

}  // namespace
}  // namespace qm::test
