// The stock game at the machine of room 46, played by clicks: each answer
// moves the chart to its next mark, the trades go to the machine, and the
// route character remarks while the answers keep the rhythm.
#include "item/Item.h"
#include "juqing/_8_Stock.h"
#include "miti/_7_Stock.h"
#include "tests/e2e/StoryPlay.h"

namespace qm::test {
namespace {

struct StockScene : StoryHarness {
  Render canvas{host};
  StockScene() {
    freePlay();
    Ctx& c = ctx();
    c.line.line_index = 4;
    c.play->party().f_addMan({4});
    auto& chapter = c.play->plots()[40]->done;
    chapter.resize(16, 0);
    chapter[15] = 1;  // the chapter has led the player to the machine
    c.play->items()[108]->re = 1000;
    c.room.room = 46;
    c.room.cam = c.room.s_cam = 10;
    c.play->room().turn();
    c.main.zt = 1;
    host.frame();
  }
  _8_Stock& scene() { return static_cast<_8_Stock&>(*ctx().play->plots()[8]); }
  _7_Stock& machine() { return static_cast<_7_Stock&>(*ctx().play->miti()[7]); }
  // Plays the game: module 1 answered 1, modules 3 to 10 by `answers`;
  // notes, for modules 4 to 9, whether the route character remarked.
  std::map<int, bool> remarked;
  std::map<int, std::vector<std::string>> offered;
  void play(const std::vector<int>& answers) {
    Ctx& c = ctx();
    for (int i = 0; i < 5000 && c.plot.now_plot == 8; ++i) {
      _8_Stock& s = scene();
      if (c.plot.showSelect) {
        const int m = s.now_module;
        int since = s.num;
        while (since > 0 && !(s.lineAt(since - 1)->is_string() && s.lineAt(since - 1)->get<std::string>() == "jump"))
          --since;
        bool spoke = false;
        for (int k = since; k < s.num; ++k) {
          const auto* l = s.lineAt(k);
          spoke = spoke || (l->is_array() && !l->empty() && (*l)[0] == 4);
        }
        remarked[m] = spoke;
        // the options by number, from the choice line; the screen shows those on offer on consecutive lines
        const auto* sel = s.lineAt(s.num);
        ASSERT_TRUE(sel && sel->is_array() && sel->size() == 5u);
        std::vector<std::string> shown;
        for (int k = 1; k <= 4; ++k) {
          const std::string o = (*sel)[size_t(k)].get<std::string>();
          offered[m].push_back(o);
          if (!o.empty()) shown.push_back(o);
        }
        shown.resize(4);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(screen()->text("s" + std::to_string(r))->text(), shown[size_t(r - 1)]);
        const int answer = m >= 3 && size_t(m - 3) < answers.size() ? answers[size_t(m - 3)] : 1;
        int row = 0;
        for (int r = 1; r <= 4 && !row; ++r)
          if (screen()->text("s" + std::to_string(r))->text() == offered[m][size_t(answer - 1)]) row = r;
        ASSERT_GT(row, 0) << "option " << answer << " is not on offer in module " << m;
        Point p = screen()->text("s" + std::to_string(row))->localToGlobal({5, 5});
        tap(p.x, p.y);
      } else if (c.plot.zt == 1) {
        tap();
      } else {
        host.frame();
      }
    }
    ASSERT_EQ(c.plot.now_plot, -1) << "stuck in module " << scene().now_module;
  }
};

TEST(StockScene, TheRhythmBringsARemarkInEveryReport) {
  StockScene h;
  h.tap();
  ASSERT_EQ(h.ctx().plot.now_plot, 8);
  EXPECT_EQ(h.scene().now_module, 1);
  h.play({1, 2, 1, 2, 4, 1, 4, 2});
  EXPECT_EQ(h.scene().cz_arr, (std::vector<int>{1, 2, 1, 2, 4, 1, 4, 2}));
  for (int m = 4; m <= 9; ++m) EXPECT_TRUE(h.remarked[m]) << "module " << m;
  EXPECT_EQ(h.scene().done[11], 1) << "the game ran to its end";
  EXPECT_EQ(h.machine().tradeState, "卖了");
  EXPECT_EQ(h.scene().cz, "卖了");
  // module 10 with shares held can only sell
  EXPECT_EQ(h.offered[10], (std::vector<std::string>{"", "卖出100股", "", ""}));
  ASSERT_TRUE(h.until([&] { return h.ctx().main.zt == 1 && !h.machine().mcPlay; }, 600));
  expectPlayScreenClear(h, h.canvas, "stock_after_game");
}

TEST(StockScene, AStepOutOfRhythmSilencesTheRemarksAndTheChoicesFollowTheHolding) {
  StockScene h;
  h.tap();
  h.play({1, 4, 2, 4, 1, 4, 4, 2});  // the second answer waits instead of selling
  EXPECT_TRUE(h.remarked[4]);
  for (int m = 5; m <= 9; ++m) EXPECT_FALSE(h.remarked[m]) << "module " << m;
  EXPECT_EQ(h.offered[4], (std::vector<std::string>{"", "卖出100股", "", "观望"})) << "held after buying";
  EXPECT_EQ(h.offered[6], (std::vector<std::string>{"买进100股", "", "", "观望"})) << "sold at 5";
  EXPECT_EQ(h.offered[9], (std::vector<std::string>{"", "卖出100股", "", "观望"})) << "bought at 7";
}

TEST(StockScene, AfterTheGameTheChartCanBeWatchedAgain) {
  StockScene h;
  h.tap();
  h.play({4, 4, 4, 4, 4, 4, 4, 4});
  EXPECT_EQ(h.offered[10], (std::vector<std::string>{"", "", "", "观望"})) << "nothing held at the end";
  ASSERT_TRUE(h.until([&] { return h.ctx().main.zt == 1 && !h.machine().mcPlay; }, 600));
  Clip* v = h.ctx().play->room().viewClip();
  h.tap(v->x + 8, v->y + 40);
  EXPECT_EQ(h.ctx().plot.now_plot, -1) << "the game runs once";
  // the machine drawn again shows the close; a release on it offers the replay
  h.ctx().play->room().turn();
  h.host.frame();
  ASSERT_EQ(h.machine().zt, 2);
  Clip* m7 = h.ctx().play->room().cameraLayer()->clip("m7");
  Rect b = m7->getBounds();
  h.tap(b.x + b.w / 2, b.y + b.h / 2);
  ASSERT_EQ(h.ctx().plot.now_plot, 8);
  EXPECT_EQ(h.scene().now_module, 12);
  h.play({});
  EXPECT_TRUE(h.machine().mcPlay || h.machine().mainClip()->clip("mc")->currentFrame() > 1) << "the chart plays";
}

}  // namespace
}  // namespace qm::test
