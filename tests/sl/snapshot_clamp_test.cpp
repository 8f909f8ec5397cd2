// A slot that passes the shape check but holds odd values (counts at the
// top of int, numbers beyond any count, a puzzle's lists replaced by a
// number, a party order naming strangers) loads with those values clamped
// or read as the fresh play's, and the play runs on.
#include <cmath>
#include <limits>

#include "juqing/Party.h"
#include "miti/Miti.h"
#include "runtime/TextField.h"
#include "runtime/Jpeg.h"
#include "sl/SL_data.h"
#include "tests/camera/HostileJpeg.h"
#include "world/Map.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

struct Odd {
  const char* name;
  void (*damage)(Store& slot);                 // written over the saved snapshot
  void (*check)(Ctx& c, const Store& slot);    // after loading it into a fresh play
};

void setAt(Store& slot, const char* field, size_t i, const Value& v) {
  Value list = slot.getOr(field, Value::array());
  list[i] = v;
  slot.set(field, list);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const Odd kOdd[] = {
    {"the load count at the top of int",
     [](Store& s) { s.set("loadTime", 2147483647); },
     [](Ctx& c, const Store& s) {
       EXPECT_EQ(c.main.loadTime, kMaxStoredCount);
       EXPECT_EQ(s.getOr("loadTime", 0), kMaxStoredCount);
     }},
    {"the clock at 2^40 seconds",
     [](Store& s) { s.set("time_s", int64_t(1) << 40); },
     [](Ctx& c, const Store&) { EXPECT_EQ(c.time.s, kMaxStoredCount); }},
    {"puzzle 22's list of knocks replaced by a number",
     [](Store& s) {
       Value l = s.getOr("m_re_arr", Value::array());
       l[22][1] = 5;
       s.set("m_re_arr", l);
     },
     [](Ctx& c, const Store&) {
       const Value& r = c.play->miti()[22]->re_arr;
       ASSERT_TRUE(r.is_array());
       ASSERT_EQ(r.size(), 2u);
       EXPECT_TRUE(r[1].is_array());
     }},
    {"the bank card's balance NaN, the bullets 1e300",
     [](Store& s) {
       setAt(s, "i_re", 108, kNaN);
       setAt(s, "i_re", 57, 1e300);
     },
     [](Ctx& c, const Store&) {
       const Value& balance = c.play->items()[108]->re;
       EXPECT_FALSE(balance.is_number() && !std::isfinite(balance.get<double>())) << balance;
       EXPECT_EQ(c.play->items()[57]->re, double(kMaxStoredCount));
     }},
    {"a party order of strangers and twins",
     [](Store& s) {
       Value r = s.getOr("plot_ranks", Value::array());
       r[2] = 1;
       s.set("plot_ranks", r);
       s.set("plot_now_ranks", Value::array({5, 5, 99, -3}));
     },
     [](Ctx& c, const Store&) { EXPECT_EQ(c.plot.now_ranks, std::vector<int>({2})); }},
    {"stamina lists cut short and beyond any figure",
     [](Store& s) {
       s.set("power", Value::array({-1, 1e300}));
       s.set("pain", Value::array());
     },
     [](Ctx& c, const Store&) {
       ASSERT_GE(c.plot.power.size(), 7u);
       EXPECT_EQ(c.plot.power[1], kMaxStoredCount);
       EXPECT_EQ(c.plot.pain.size(), 7u);
     }},
};

TEST(SnapshotClamp, OddValuesLoadClampedOrAsTheFreshPlaysAndThePlayRunsOn) {
  Harness h;
  h.startPlay();
  Ctx& c = h.ctx();
  int i = 3;  // one slot per case, each saved from the play as the last case left it
  for (const Odd& o : kOdd) {
    SCOPED_TRACE(o.name);
    Store& slot = c.sl.slot(i++);
    SL_data::save(c, slot);
    o.damage(slot);
    std::string why;
    ASSERT_TRUE(SL_data::load(c, slot, &why)) << why;
    o.check(c, slot);
    h.host.frames(10);
    EXPECT_EQ(c.main.zt, 1);
  }
}

// A list a puzzle keeps at a fixed length, loaded shorter, reads as the
// play's: its reader indexes every entry.
TEST(SnapshotClamp, APuzzleListOfAnotherLengthReadsAsThePlays) {
  Harness h;
  h.startPlay();
  Ctx& c = h.ctx();
  Store& slot = c.sl.slot(3);
  SL_data::save(c, slot);
  const Value kept = c.play->miti()[21]->re_arr;
  ASSERT_TRUE(kept.is_array() && !kept.empty() && kept[0].is_array() && !kept[0].empty());
  Value l = slot.getOr("m_re_arr", Value::array());
  l[21][0].erase(0);
  slot.set("m_re_arr", l);
  c.play->miti()[21]->re_arr = kept;
  ASSERT_TRUE(SL_data::load(c, slot));
  EXPECT_EQ(c.play->miti()[21]->re_arr, kept);
  h.host.frames(10);
}

// The slot list reads a slot's clock as loading does: 2^64 - 1 seconds is
// shown as the largest count, not cast into an int.
TEST(SnapshotClamp, TheSlotListShowsAClockBeyondIntAsTheLargestCount) {
  Harness h;
  h.startPlay();
  Ctx& c = h.ctx();
  SL_data::save(c, c.sl.slot(3));
  c.sl.slot(3).set("time_s", std::numeric_limits<uint64_t>::max());
  c.openSaveLoad(2);
  DisplayObject* t = h.screen()->find("SaveLoad/b3/time");
  ASSERT_TRUE(t && t->asText());
  EXPECT_EQ(t->asText()->text(), "游戏时长 277777:46:40");  // 1e9 s
}


// Lists longer than the game ever writes, and pictures unlike its own, make
// the slot damaged before anything is loaded; right at the bound it reads.
TEST(SnapshotBounds, ListsBeyondWhatTheGameWritesAndForeignPicturesMakeASlotDamaged) {
  Harness h;
  h.startPlay();
  Ctx& c = h.ctx();
  Store& slot = c.sl.slot(3);
  SL_data::save(c, slot);
  std::string why;
  ASSERT_TRUE(SL_data::read(c, slot, &why)) << why;
  auto zeros = [](size_t n) { return Value(std::vector<int>(n, 0)); };
  const Value progressive = Value::binary(progressiveJpeg(busyPicture(600, 400)));
  struct Case {
    const char* field;
    Value ok, tooMuch;
  } cases[] = {
      {"power", zeros(32), zeros(33)},
      {"plot_knowName", zeros(32), zeros(33)},
      {"plot_now_ranks", zeros(32), zeros(33)},
      {"flag_c", zeros(Map::kFlags), zeros(Map::kFlags + 1)},
      {"plot_line", zeros(1000), zeros(1001)},
      {"MitiPlotArr", zeros(1000), zeros(1001)},
      {"p", Value::array({Value::binary(encodeJpeg(busyPicture(600, 400), 80))}), Value::array({progressive})},
      {"pic", Value::binary(encodeJpeg(busyPicture(600, 400), 80)), progressive},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.field);
    const Value before = slot.getOr(k.field, Value());
    slot.set(k.field, k.ok);
    EXPECT_TRUE(SL_data::read(c, slot, &why)) << why;
    slot.set(k.field, k.tooMuch);
    EXPECT_FALSE(SL_data::read(c, slot, &why));
    EXPECT_FALSE(SL_data::load(c, slot));
    slot.set(k.field, before);
  }
}
}  // namespace
}  // namespace qm::test
