// A process killed with SIGKILL while it saves a play into a slot: the slot
// afterwards holds the old snapshot or the new one, whole, never a mix.
// QM_KILL_SECONDS sets how long to keep killing (tools/kill_saves.sh runs it
// for longer).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>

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
  h.ctx().album.p.assign(24, std::vector<uint8_t>(30000, 0x5a));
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
  const char* env = std::getenv("QM_KILL_SECONDS");
  const double seconds = env ? std::atof(env) : 2.0;
  std::mt19937 rng(12345);
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int kills = 0, sawA = 0, sawB = 0;
  while (std::chrono::steady_clock::now() < until) {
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
    usleep(useconds_t(std::uniform_int_distribution<int>(0, 40000)(rng)));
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
    std::string why;
    EXPECT_TRUE(SL_data::read(h.ctx(), db.store(2), &why)) << why;
  }
  EXPECT_GT(kills, 10);
  std::printf("%d kills: old %d, new %d\n", kills, sawA, sawB);
}

}  // namespace
}  // namespace qm::test
