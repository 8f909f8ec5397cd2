// The stock machine of room 46 view 10: its first and later drawings, the
// chart played mark by mark by a release, and a trade of the stock scene
// moving the bank card's balance.
#include <gtest/gtest.h>

#include "miti/_7_Stock.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct StockPlay : MitiPlay {
  StockPlay() {
    host.frames(2);  // the play's first objective redraws the view where the player stands
    standAt(46, 10);
  }
  _7_Stock& machine() { return static_cast<_7_Stock&>(miti(7)); }
  Clip* m7() { return layerClip("m7"); }
  Clip* chart() { return m7()->clip("mc"); }
  std::string text(const char* name) { return m7()->text(name)->text(); }
  // Frames until the chart rests on a mark.
  void waitMark() {
    for (int i = 0; i < 40 && machine().mcPlay; ++i) host.frame();
    ASSERT_FALSE(machine().mcPlay);
  }
};

TEST(StockMachine, TheFirstDrawingStartsTheChartAndLaterOnesShowTheClose) {
  StockPlay p;
  EXPECT_EQ(p.machine().zt, 1);
  EXPECT_EQ(p.chart()->currentFrame(), 1);
  p.clickLayer("m7");  // nothing to play before the close has been seen
  EXPECT_FALSE(p.machine().mcPlay);
  EXPECT_EQ(p.chart()->currentFrame(), 1);
  p.ctx().play->room().turn();
  EXPECT_EQ(p.machine().zt, 2);
  EXPECT_EQ(p.chart()->currentFrame(), p.chart()->totalFrames());
  EXPECT_EQ(p.text("tt"), "收盘价");
  EXPECT_EQ(p.text("bf"), "-8.0%");
  EXPECT_EQ(p.text("price"), "7.36");
}

TEST(StockMachine, AReleaseOnTheClosedChartPlaysItToItsFirstMark) {
  StockPlay p;
  p.ctx().play->room().turn();
  p.clickLayer("m7");
  EXPECT_TRUE(p.machine().mcPlay);
  p.waitMark();
  EXPECT_EQ(p.chart()->currentLabel(), "0");
  EXPECT_EQ(p.text("tt"), "当前价");
  EXPECT_EQ(p.text("price"), "8.32");
  EXPECT_EQ(p.text("bf"), "4.0%");
  p.clickLayer("m7");
  p.waitMark();
  EXPECT_EQ(p.text("price"), "7.92");
  EXPECT_EQ(p.text("bf"), "-1.0%");
}

TEST(StockMachine, ATradeMovesTheBankCardsBalance) {
  StockPlay p;
  p.ctx().play->room().turn();
  p.item(108).re = 9000;
  auto& m = p.machine();
  m.f_save();
  EXPECT_EQ(p.text("zzc"), "总资产 9000");
  m.playToNextMark();  // from the close to mark "0": 8.32
  p.waitMark();
  m.f_buy();
  EXPECT_EQ(p.text("gpzc"), "股票资产 832");
  m.playToNextMark();  // mark "1": 7.92
  p.waitMark();
  EXPECT_EQ(p.text("gpzc"), "股票资产 792");
  EXPECT_EQ(p.text("zzc"), "总资产 8960");
  EXPECT_EQ(p.text("syl"), "收益率 -5.0%");
  EXPECT_EQ(p.item(108).re.get<int>(), 8960);
  m.playToNextMark();  // mark "2": 8.33, a change of 4.1 against 4 at buying
  p.waitMark();
  EXPECT_EQ(p.text("syl"), "收益率 0.1%");
  EXPECT_EQ(p.item(108).re.get<int>(), 8168 + 833);
  m.f_sale();
  m.playToNextMark();  // sold: the balance stays
  p.waitMark();
  EXPECT_EQ(p.item(108).re.get<int>(), 9001);
  EXPECT_EQ(p.text("gpzc"), "股票资产 0");
}

// After a sale the yield is what the money made since it was paid in, not a 0
// beside a grown balance.
TEST(StockMachine, AfterASaleTheYieldIsTheGainSinceTheDeposit) {
  struct Case {
    int buyMark, sellMark;  // marks counted from the close, 1 = mark "0"
    int total;
    const char* yield;
  } cases[] = {
      {4, 6, 9000 - 793 + 864, "收益率 0.8%"},   // 7.93 -> 8.64: +71
      {1, 2, 9000 - 832 + 792, "收益率 -0.4%"},  // 8.32 -> 7.92: -40
      {2, 3, 9000 - 792 + 833, "收益率 0.5%"},   // 7.92 -> 8.33: +41
      {1, 3, 9001, "收益率 0.0%"},               // 8.32 -> 8.33: +1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yield);
    StockPlay p;
    p.ctx().play->room().turn();
    p.item(108).re = 9000;
    auto& m = p.machine();
    m.f_save();
    EXPECT_EQ(p.text("syl"), "收益率 0%");
    for (int k = 1; k <= c.sellMark; ++k) {
      m.playToNextMark();
      p.waitMark();
      if (k == c.buyMark) m.f_buy();
    }
    m.f_sale();
    EXPECT_EQ(p.text("zzc"), "总资产 " + std::to_string(c.total));
    EXPECT_EQ(p.text("syl"), c.yield);
  }
}

TEST(StockMachine, PricesAndChangesAreWrittenAsTheMachineShowsThem) {
  struct Case {
    int cents;
    const char* text;
  } prices[] = {{832, "8.32"}, {800, "8"}, {730, "7.3"}, {736, "7.36"}, {805, "8.05"}};
  for (auto& c : prices) EXPECT_EQ(_7_Stock::priceText(c.cents), c.text);
  struct Change {
    int tenths;
    const char* text;
  } changes[] = {{40, "4.0%"}, {-10, "-1.0%"}, {41, "4.1%"}, {-9, "-0.9%"}, {-85, "-8.5%"}};
  for (auto& c : changes) EXPECT_EQ(_7_Stock::changeText(c.tenths), c.text);
}

}  // namespace
}  // namespace qm::test
