// Larger and high-contrast text: the profile's two switches, the fit of every
// story line of the game in its box, and what the screen shows.
#include "item/Item.h"
#include "juqing/common/Aim.h"
#include "juqing/Line.h"
#include "shell/ID.h"
#include "shell/Option.h"
#include "shell/TextStyle.h"
#include "tests/e2e/StoryPlay.h"

namespace qm::test {
namespace {

using json = nlohmann::json;
template <class... A>
json P(A&&... a) {
  return json::array({std::forward<A>(a)...});
}

TEST(TextStyleProfile, TheSwitchesReadOffWhenAbsentOrDamagedAndTheOptionsWriteThem) {
  struct Case {
    const char* what;
    std::optional<Value> stored;
    bool on;
  };
  const Case cases[] = {{"absent (an older profile)", std::nullopt, false},
                        {"a number", Value(1), false},
                        {"a text", Value("true"), false},
                        {"null", Value(nullptr), false},
                        {"a list", Value::array({true}), false},
                        {"false", Value(false), false},
                        {"true", Value(true), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreDb db(":memory:");
    Store& s0 = db.store(0);
    for (const char* f : {TextStyle::kLargeField, TextStyle::kContrastField})
      if (c.stored) s0.set(f, *c.stored);
    EXPECT_EQ(TextStyle::large(s0), c.on);
    EXPECT_EQ(TextStyle::contrast(s0), c.on);
  }

  StoryHarness h;
  h.startPlay();
  Store& s0 = h.ctx().sl.s0();
  s0.set(TextStyle::kLargeField, "damaged");
  s0.remove(TextStyle::kContrastField);
  h.click("b_option");
  auto ticked = [&](const char* box) { return h.screen()->find(std::string("Option/") + box)->asClip()->currentFrame() == 2; };
  EXPECT_FALSE(ticked("b_large"));
  EXPECT_FALSE(ticked("b_contrast"));
  EXPECT_EQ(h.screen()->find("Option/t_large")->asText()->text(), "·大号字体");
  EXPECT_EQ(h.screen()->find("Option/t_contrast")->asText()->text(), "·高对比文字");
  h.click("Option/b_large");
  h.click("Option/b_contrast");
  EXPECT_EQ(s0.get(TextStyle::kLargeField), Value(true));
  EXPECT_EQ(s0.get(TextStyle::kContrastField), Value(true));
  EXPECT_TRUE(ticked("b_large"));
  h.click("Option/b_contrast");
  EXPECT_EQ(s0.get(TextStyle::kContrastField), Value(false));
  // the rows stay on the stage with the panel around them
  for (const char* row : {"t_back", "t_large", "t_contrast", "t_exit"}) {
    Rect b = h.screen()->find(std::string("Option/") + row)->getBounds();
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.y + b.h, 600);
  }
}

// Every text the story shows on the story line and the message line, in
// the play's present state.
struct StoryText {
  std::string field;  // "td" or "tt"
  std::string text;
  bool html;
  std::string where;
};

void collect(const Plot::Script& lines, Ctx& c, const std::string& where, std::vector<StoryText>& out) {
  auto str = [](const json& v) { return v.is_string() ? v.get<std::string>() : v.is_number() ? v.dump() : ""; };
  for (const json& l : lines) {
    if (l.is_string()) {
      const std::string s = l.get<std::string>();
      if (s != "jump" && s != "游戏结束" && s != "crossTheDoor" && s != "changeTheDoor" && s != ".")
        out.push_back({"tt", s, true, where});
      continue;
    }
    if (!l.is_array() || l.empty()) continue;
    if (l[0].is_number()) {
      const int who = l[0].get<int>();
      const std::string text = l.size() > 1 ? str(l[1]) : "";
      if (who < 0) {
        out.push_back({"td", text, false, where});
        continue;
      }
      // as shown before the name is known and after; the player's name at its longest
      std::vector<std::string> names = {"???"};
      if (who == 0) names.push_back(std::string("佚名玩家佚名玩家佚名"));
      else if (size_t(who) < c.plot.name.size()) names.push_back(c.plot.name[size_t(who)]);
      for (auto& n : names) out.push_back({"td", n + "：" + text, false, where});
      continue;
    }
    if (!l[0].is_string()) continue;
    const std::string k = l[0].get<std::string>();
    auto at = [&](size_t i) { return l.size() > i ? str(l[i]) : std::string(); };
    if (k == "不停顿的旁白" || k == "rock") out.push_back({"tt", at(1), true, where});
    if (k == "changeWpl") out.push_back({"tt", at(2), true, where});
    if (k == "move" && l.size() > 4) out.push_back({"tt", "【" + at(4) + "】", false, where});
    if (k == "tips" && l.size() > 2) out.push_back({"tt", "<font color='#00ff00'>" + at(2) + "</font>", true, where});
    if (k == "结局达成") out.push_back({"td", "【" + Line::endingTitle(l.size() > 1 ? l[1].get<int>() : -1) + "】达成", false, where});
  }
}

// With larger text on, every line of every scene, on every route and with
// the party full or empty, takes a size whose layout stays in its box,
// measured with the game's font; most lines do get larger.
TEST(TextStyleFit, LargerTextFitsItsBoxOnEveryStoryLineOfTheGame) {
  StoryHarness h;
  h.startNewGame();
  Render canvas(h.host);
  TextMeasurer* m = &canvas.canvas.renderer();
  Ctx& c = h.ctx();
  std::vector<StoryText> texts;
  for (int route = 0; route <= 6; ++route)
    for (int party : {0, 1}) {
      c.line.line_index = route;
      for (size_t k = 1; k < c.plot.ranks.size(); ++k) c.plot.ranks[k] = party;
      auto& plots = c.play->plots();
      for (size_t i = 0; i < plots.size(); ++i)
        for (int mod = 1; mod <= plots[i]->m_total; ++mod)
          collect(plots[i]->linesOf(mod), c,
                  "scene " + std::to_string(i) + " module " + std::to_string(mod) + " route " + std::to_string(route),
                  texts);
    }
  for (const AimRow& a : Aim::tt())
    texts.push_back({"tt", "<font color='#00ff00'>新任务：" + a.title + "</font>", true, "objective"});
  for (auto& it : c.play->items()) texts.push_back({"tt", "得到“<font color='#00ff00'>" + it->nowName() + "</font>”。", true, "item"});
  ASSERT_GT(texts.size(), 500u) << "the story's lines were not found";

  int larger = 0, checked = 0;
  for (const StoryText& s : texts) {
    if (s.text.empty()) continue;
    TextField& f = *h.screen()->text(s.field);
    const double own = f.size();
    const double size = TextStyle::fitSize(f, s.text, s.html, TextStyle::largeSizes(s.field, own), m);
    f.setSize(size);
    s.html ? f.setHtmlText(s.text) : f.setText(s.text);
    EXPECT_TRUE(TextStyle::fits(f, m)) << s.where << ": " << s.text << " overflows " << s.field << " at " << size;
    larger += size > own;
    ++checked;
    f.setSize(own);
    f.setText("");
  }
  EXPECT_GT(larger, checked * 8 / 10) << "larger text left most lines at their own size";
}

int ink(const Shot& s, int x0, int y0, int w, int hgt) {
  int n = 0;
  for (int y = y0; y < y0 + hgt; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint32_t p = s.at(x, y);
      n += int(p >> 16 & 0xFF) + int(p >> 8 & 0xFF) + int(p & 0xFF) > 500;
    }
  return n;
}

// On screen: larger text draws larger letters in the same box, and high
// contrast puts a solid ground under the story line and the message line.
TEST(TextStyleLook, LargerLettersAndASolidGroundAreWhatTheScreenShows) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Render canvas(h.host);
  Store& s0 = c.sl.s0();
  ScriptScene& s = h.install();
  const std::string line = "门后面一定有人。我听见了脚步声，很轻，像是在刻意压着，又像是故意让我们听见。";
  s.modules[1] = {P(1, line), "他的脚步声消失在走廊尽头。"};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  TextField* td = h.screen()->text("td");
  const Shot normal = shoot(canvas);
  canvas.keep("text_normal");
  s0.set(TextStyle::kLargeField, true);
  h.host.frame();
  EXPECT_GT(td->size(), 18);
  const Shot large = shoot(canvas);
  canvas.keep("text_large");
  EXPECT_GT(ink(large, 24, 487, 650, 90), ink(normal, 24, 487, 650, 90) * 11 / 10) << "the letters are no larger";
  EXPECT_EQ(differing(large, normal, 0, 0, 900, 485), 0) << "larger text spilled out of the story line's box";
  EXPECT_TRUE(TextStyle::fits(*td, &canvas.canvas.renderer()));

  s0.set(TextStyle::kContrastField, true);
  h.host.frame();
  shoot(canvas);
  canvas.keep("text_contrast_story");
  // (the story panel's band is near black already; the message line below shows the change)
  const int ground = canvas.count(24, 487, 650, 90, 0x000000, 0);
  EXPECT_GT(ground, 650 * 90 * 3 / 4) << "no solid ground under the story line";

  // in exploration: the message line on its solid ground
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.plot.now_plot == -1 && c.main.zt == 1; }, 200));
  h.screen()->text("tt")->setHtmlText("得到“<font color='#00ff00'>铜钥匙</font>”。");
  h.host.frame();
  shoot(canvas);
  canvas.keep("text_contrast_message");
  EXPECT_GT(canvas.count(24, 457, 860, 36, 0x000000, 0), 860 * 36 * 3 / 4);
  s0.set(TextStyle::kContrastField, false);
  h.host.frame();
  shoot(canvas);
  EXPECT_LT(canvas.count(24, 457, 860, 36, 0x000000, 0), 860 * 36 / 4) << "the ground stayed after switching off";
}

}  // namespace
}  // namespace qm::test
