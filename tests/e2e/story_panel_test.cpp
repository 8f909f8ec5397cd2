// What the story panel shows, rendered: the picture's frame comes only with a picture.
#include "tests/e2e/StoryPlay.h"

namespace qm::test {
namespace {

using json = nlohmann::json;
template <class... A>
json P(A&&... a) {
  return json::array({std::forward<A>(a)...});
}

bool brassy(uint32_t c) {
  const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
  return r > 40 && r > b + 15 && g > b;
}

// Pixels on the left and right edges of the picture well that look like the brass frame.
int framePixels(const Shot& s) {
  int n = 0;
  for (int y = 80; y < 420; y += 4)
    for (int x : {16, 22, 877, 883}) n += brassy(s.at(x, y));
  return n;
}

TEST(StoryPanel, TheBrassFrameStandsOnlyRoundAPicture) {
  StoryHarness h;
  h.freePlay();
  h.host.stage.runTimersFor(1000);  // the opening's autosave badge leaves the edge the test samples
  Ctx& c = h.ctx();
  Render canvas(h.host);
  ScriptScene& s = h.install();
  s.modules[1] = {P(0, "没有图片的一句。"), P("pic", "残席", "立即"), P(0, "有图片的一句。")};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  const Shot plain = shoot(canvas);
  EXPECT_EQ(framePixels(plain), 0) << "an empty frame stands over the dark panel";
  h.tap();
  ASSERT_TRUE(h.ready());
  h.tap();
  ASSERT_TRUE(h.ready());
  ASSERT_EQ(h.panel()->clip("pic")->currentLabel(), "残席");
  const Shot framed = shoot(canvas);
  EXPECT_GT(framePixels(framed), 150) << "the picture has lost its frame";
  EXPECT_EQ(c.plot.now_plot, 20);
}

// Options read as options: each offered one stands on a plate with a brass
// marker before its words; the line under the pointer keeps its cyan.
TEST(StoryPanel, EachOfferedOptionStandsOnAPlateWithAMarker) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Render canvas(h.host);
  ScriptScene& s = h.install();
  s.modules[1] = {P("select", "推门进去", "先在走廊里等一等", "", ""), "之后"};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(c.plot.showSelect);
  Clip* jq = h.panel();
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("option " + std::to_string(k));
    DisplayObject* plate = jq->child("o" + std::to_string(k));
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->visible, k <= 2);
    if (k > 2) continue;
    const Rect pb = plate->getBounds(), line = h.screen()->text("s" + std::to_string(k))->getBounds();
    EXPECT_LE(pb.x, line.x - 10) << "no room for the marker";  // the marker stands before the words
    EXPECT_GE(pb.x + pb.w, line.x + line.w);
    EXPECT_NEAR(pb.y + pb.h / 2, line.y + line.h / 2, 2);
  }
  const Shot offered = shoot(canvas);
  const Rect s1 = h.screen()->text("s1")->getBounds(), s3 = h.screen()->text("s3")->getBounds();
  const int markerX = int(s1.x) - 9, markerY1 = int(s1.y + s1.h / 2), markerY3 = int(s3.y + s3.h / 2);
  EXPECT_TRUE(brassy(offered.at(markerX, markerY1))) << std::hex << offered.at(markerX, markerY1);
  EXPECT_FALSE(brassy(offered.at(markerX, markerY3)));  // no plate for a blank option
  // under the pointer the line keeps the colours it is given
  h.host.stage.pointerMove(s1.x + 200, s1.y + s1.h / 2);
  const Shot hovered = shoot(canvas);
  EXPECT_EQ(hovered.at(int(s1.x) + 300, int(s1.y) + 2), 0x00FFFFu);
  // once answered (here the other option), the plates and every lit line go
  const Rect s2 = h.screen()->text("s2")->getBounds();
  h.tap(s2.x + 200, s2.y + s2.h / 2);
  EXPECT_FALSE(c.plot.showSelect);
  EXPECT_EQ(s.select, 2);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(jq->child("o" + std::to_string(k))->visible) << k;
    EXPECT_FALSE(h.screen()->text("s" + std::to_string(k))->background) << k;
  }
  EXPECT_NE(shoot(canvas).at(int(s1.x) + 300, int(s1.y) + 2), 0x00FFFFu) << "a cyan band stays behind";
}

// A pointer exactly on the border of two choice lines lights one of them,
// the one a release there would answer (the first in order).
TEST(StoryPanel, APointerOnTheBorderOfTwoChoiceLinesLightsOnlyOne) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Render canvas(h.host);
  ScriptScene& s = h.install();
  s.modules[1] = {P("select", "推门进去", "先在走廊里等一等", "回楼梯口", "喊一声"), "之后"};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(c.plot.showSelect);
  Clip* scr = h.screen();
  auto bounds = [&](int k) { return scr->text("s" + std::to_string(k))->getBounds(); };
  int borders = 0;
  for (int k = 1; k < 4; ++k) {
    SCOPED_TRACE("between s" + std::to_string(k) + " and s" + std::to_string(k + 1));
    const Rect a = bounds(k), b = bounds(k + 1);
    const double y = a.y + a.h;
    if (b.y > y) continue;  // a gap: no common border
    ++borders;
    h.host.stage.pointerMove(a.x + 200, y);
    int lit = 0;
    for (int j = 1; j <= 4; ++j) lit += scr->text("s" + std::to_string(j))->background;
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(scr->text("s" + std::to_string(k))->background);
    const Shot shot = shoot(canvas);
    EXPECT_EQ(shot.at(int(a.x) + 300, int(a.y + a.h / 2)), 0x00FFFFu);
    EXPECT_NE(shot.at(int(b.x) + 300, int(b.y + b.h / 2)), 0x00FFFFu) << "both lines are lit";
  }
  EXPECT_GT(borders, 0) << "the choice lines never touch: the case does not arise";
}

}  // namespace
}  // namespace qm::test
