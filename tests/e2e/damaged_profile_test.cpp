// A profile written by an older or damaged file: every field may hold any
// type or any number. The game reads such a field as its reset value.
#include <cmath>
#include <limits>

#include "shell/ID.h"
#include "tests/juqing/StoryHarness.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

const char* const kProfileFields[] = {"ID",        "showPath", "showTipsBox", "跳过片头", "huimu",
                                      "firstTime", "knowName", "dress",       "endingGot", "plot_done",
                                      "player",    "score",    "time_s",      "total",     "totalTime"};

struct WrongType {
  const char* what;
  Value value;
};

std::vector<WrongType> wrongTypes() {
  return {{"number", 42},
          {"float", 2.5},
          {"list", Value::array({1, "二"})},
          {"object", Value::object({{"a", 1}})},
          {"boolean", true},
          {"null", nullptr},
          {"bytes", Value::binary({1, 2, 3})}};
}

TEST(DamagedProfile, AWrongTypeInAnyFieldReadsAsItsResetValue) {
  for (const WrongType& w : wrongTypes()) {
    SCOPED_TRACE(w.what);
    Harness h;
    Store& s0 = h.ctx().sl.s0();
    s0.set("verson", 0.14);  // current: the start-up check keeps every field as found
    for (const char* f : kProfileFields) s0.set(f, w.value);
    h.toMenu();
    h.click("t_newGame");
    DisplayObject* t = h.host.stage.find("/mc/ID/t");
    ASSERT_TRUE(t && t->asText());
    EXPECT_EQ(t->asText()->text(), ID::kPlaceholder);
    h.click("/mc/ID/ok");
    EXPECT_EQ(h.ctx().plot.name[0], ID::kDefaultName);
    ASSERT_TRUE(h.until([&] { return h.ctx().main.begin; }, 100));
    h.host.frames(300);  // the opening scene reads the switches and records
    EXPECT_TRUE(h.ctx().main.begin);
  }
}

TEST(DamagedProfile, SwitchesOfTheWrongTypeReadAsTheirDefaults) {
  Harness h;
  Store& s0 = h.ctx().sl.s0();
  s0.set("showTipsBox", "是");
  s0.set("showPath", 1);
  EXPECT_TRUE(s0.flag("showTipsBox", true));
  EXPECT_FALSE(s0.flag("showPath", false));
  EXPECT_EQ(s0.text("ID", "佚名玩家"), "佚名玩家");
  s0.set("ID", "老周");
  EXPECT_EQ(s0.text("ID", "佚名玩家"), "老周");
}

TEST(DamagedProfile, StoredCountsAreClampedOnReading) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    Value stored;
    int read;
  } cases[] = {{2147483647, kMaxStoredCount}, {std::nan(""), 0},  {inf, kMaxStoredCount}, {-inf, 0},
               {1e308, kMaxStoredCount},      {-5, 0},            {uint64_t(1) << 63, kMaxStoredCount},
               {41.9, 41},                    {"7", 0},           {12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    EXPECT_EQ(countOf(c.stored), c.read);
    EXPECT_EQ(countAfter(c.stored), std::min(c.read + 1, kMaxStoredCount));
  }
}

// A scene and an ending played on a profile whose counts are out of range:
// the completion count, the ending count and the number of endings seen
// come back as whole numbers in range.
TEST(DamagedProfile, CountsOutOfRangeStayInRangeThroughAnEnding) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const Value& x : {Value(2147483647), Value(std::nan("")), Value(inf), Value(1e308)}) {
    SCOPED_TRACE(x.dump());
    StoryHarness h;
    Store& s0 = h.ctx().sl.s0();
    s0.set("verson", 0.14);
    s0.set("huimu", x);
    Value got = Value::array();
    for (int i = 0; i < 36; ++i) got.push_back(x);
    s0.set("endingGot", got);
    Value done = Value::array();
    for (int i = 0; i <= 20; ++i) done.push_back(Value::array({Value::array({x, x, x, x, x, x, x}),
                                                               Value::array({x, x, x, x, x, x, x})}));
    s0.set("plot_done", done);
    h.freePlay();
    ScriptScene& plain = h.install(20);  // ends normally: its module counts as completed
    plain.modules[1] = {"一行"};
    h.begin(plain);
    h.tap();
    h.tap();
    ASSERT_EQ(h.ctx().plot.now_plot, -1);
    const Value counts = (*s0.get("plot_done"))[20][1];
    const int expected = std::isnan(x.get<double>()) ? 1 : kMaxStoredCount;
    // The current route's count went up by one; the others were not touched.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), Value(expected)), 1) << counts.dump();

    ScriptScene& ending = h.install(21);
    ending.modules[1] = {json::array({"结局达成", 25}), "游戏结束"};
    h.begin(ending);
    h.tap();
    ASSERT_TRUE(h.ready());
    h.tap();
    ASSERT_TRUE(h.until([&] { return h.ctx().game.zt != 1; }, 10));
    EXPECT_EQ(*s0.get("huimu"), expected);
    EXPECT_EQ((*s0.get("endingGot"))[25], expected);
  }
}

}  // namespace
}  // namespace qm::test
