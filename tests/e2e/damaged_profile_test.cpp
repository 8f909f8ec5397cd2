// A profile written by an older or damaged file: every field may hold any
// type or any number. The game reads such a field as its reset value.
#include <limits>

#include "shell/ID.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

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

}  // namespace
}  // namespace qm::test
