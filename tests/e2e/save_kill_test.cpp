// A process killed with SIGKILL while it saves a play into a slot: the slot
// afterwards holds the old snapshot or the new one, whole, never a mix.
// QM_KILL_SECONDS sets how long to keep killing (tools/kill_saves.sh runs it
// for longer).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "runtime/Jpeg.h"
#include "sl/SL_data.h"
#include "tests/e2e/SaveHarness.h"

namespace qm::test {
namespace {

using Fields = std::map<std::string, Value>;

Fields fieldsOf(const Store& s) {
  Fields f;
  for (auto& n : s.fields()) f[n] = *s.get(n);
  return f;
}

TEST(SaveKill, ASlotHoldsTheOldOrTheNewSnapshotWholeAfterAKillDuringTheSave) {
  // Two real snapshots of one play, told apart by the clock and the photos.
  SaveHarness h;
  h.startPlay();
  Store& a = h.ctx().sl.slot(5);
  Store& b = h.ctx().sl.slot(6);
  SL_data::save(h.ctx(), a);
  h.ctx().time.s = 4321;
  // 24 photos of the kind the camera takes (600 x 400, quality 80).
  Bitmap pattern(600, 400);
  for (size_t k = 0; k < pattern.rgba.size(); ++k) pattern.rgba[k] = uint8_t((k * 7919) >> 5);
  h.ctx().album.p.assign(24, encodeJpeg(pattern, 80));
  ASSERT_FALSE(h.ctx().album.p[0].empty());
  SL_data::save(h.ctx(), b);
  const Fields A = fieldsOf(a), B = fieldsOf(b);
  ASSERT_NE(A, B);

  TempDir dir;
  const std::string file = dir.path + "/quillmere.sqlite3";
  {
    StoreDb db(file);
    for (auto& [k, v] : A) db.store(2).set(k, v);
    ASSERT_TRUE(db.commit());
  }
  // Keeps killing for at least QM_KILL_SECONDS (default 2), and until both
  // snapshots have been seen at least once after a kill, so a slow machine
  // (sanitizers, two cores) still tests both sides; the kill delay grows
  // while the child never gets a commit through.
  const char* env = std::getenv("QM_KILL_SECONDS");
  const double seconds = env ? std::atof(env) : 2.0;
  std::mt19937 rng(12345);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  int kills = 0, sawA = 0, sawB = 0, maxDelayUs = 40000;
  while (elapsed() < seconds || ((kills < 12 || sawB == 0 || sawA == 0) && elapsed() < seconds + 60)) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child saves the two snapshots in turn, one commit (a frame's end) each.
      StoreDb db(file);
      for (int i = 0;; ++i) {
        Store& s = db.store(2);
        s.clear();
        for (auto& [k, v] : (i % 2 ? A : B)) s.set(k, v);
        db.commit();
      }
    }
    usleep(useconds_t(std::uniform_int_distribution<int>(0, maxDelayUs)(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ++kills;
    StoreDb db(file);
    ASSERT_TRUE(db.openMessage().empty()) << db.openMessage();
    const Fields got = fieldsOf(db.store(2));
    const bool isA = got == A, isB = got == B;
    ASSERT_TRUE(isA || isB) << "a mix after kill " << kills;
    sawA += isA, sawB += isB;
    if (sawB == 0 && kills % 4 == 0) maxDelayUs = std::min(maxDelayUs * 2, 2000000);
    std::string why;
    EXPECT_TRUE(SL_data::read(h.ctx(), db.store(2), &why)) << why;
  }
  EXPECT_GE(kills, 12);
  EXPECT_GT(sawB, 0) << "no kill came after a whole new snapshot";
  std::printf("%d kills: old %d, new %d\n", kills, sawA, sawB);
}

}  // namespace
}  // namespace qm::test
