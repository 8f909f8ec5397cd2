// The card reader of room 46 view 12 and the screen saver of view 7, by
// releases on their clips.
#include <gtest/gtest.h>

#include "miti/_28_Money.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct OfficePlay : MitiPlay {
  OfficePlay() { host.frames(2); }  // the play's first objective redraws the view where the player stands
  Clip* m28() { return layerClip("m28"); }
  std::string digits() {
    std::string s;
    for (int k = 5; k >= 1; --k) s += m28()->text("t" + std::to_string(k))->text();
    return s;
  }
};

TEST(CardReader, ShowsTheBalanceAlwaysFindsItShortAndGivesTheCardBack) {
  OfficePlay p;
  p.standAt(46, 12);
  p.clickLayer("s_m28");
  ASSERT_TRUE(p.closeUpOpen(28));
  EXPECT_EQ(p.digits(), "09000");  // t5..t1: 0 0 9 0 0 read from the left
  EXPECT_EQ(p.m28()->text("t1")->text(), "0");
  EXPECT_EQ(p.m28()->text("t4")->text(), "9");
  EXPECT_EQ(p.m28()->clip("card")->alpha, 1);
  EXPECT_EQ(p.m28()->clip("card")->text("t")->text().size(), 4 * 4 + 3u);  // puzzle 31's four numbers
  p.clickKey(28, "mc1");  // the reader's own plate, not the card
  EXPECT_EQ(p.tt(), "金额不足。");
  p.clickKey(28, "card");
  EXPECT_EQ(p.item(108).get, 1);
  EXPECT_GE(p.wpl().placeOf(108), 0);
  EXPECT_EQ(p.m28()->clip("card")->alpha, 0);
  EXPECT_EQ(p.digits(), "00000");
  // put back from the bar while the close-up is open
  p.clickSlot(p.wpl().placeOf(108) % Wpl::gz_total);
  ASSERT_EQ(p.wpl().now_item, 108);
  p.clickKey(28, "card");
  EXPECT_EQ(p.tt(), "插入卡片。");
  EXPECT_EQ(p.wpl().placeOf(108), -1);
  EXPECT_EQ(p.m28()->clip("card")->alpha, 1);
  EXPECT_EQ(p.digits(), "09000");
}

TEST(ScreenSaver, ShownOnEveryDrawingAndSentAwayByAClick) {
  OfficePlay p;
  Miti& s = p.miti(34);
  EXPECT_EQ(s.re, false);
  p.standAt(46, 7);
  Clip* pic = p.layerClip("m34");
  EXPECT_TRUE(pic->visible);
  EXPECT_EQ(s.re, true);
  p.pressRelease(MitiPlay::centre(pic));
  EXPECT_FALSE(pic->visible);
  EXPECT_EQ(p.lastSound(), "S_poker");
  EXPECT_EQ(s.re, true);
  p.ctx().play->room().turn();
  EXPECT_TRUE(p.layerClip("m34")->visible);
}

}  // namespace
}  // namespace qm::test
