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
  Ctx& c = h.ctx();
  SoftwareCanvas canvas(h.host.assetsDir);
  ASSERT_TRUE(canvas.ok());
  ScriptScene& s = h.install();
  s.modules[1] = {P(0, "没有图片的一句。"), P("pic", "残席", "立即"), P(0, "有图片的一句。")};
  h.begin(s);
  h.tap();
  ASSERT_TRUE(h.ready());
  const Shot plain = render(canvas, h.host.stage);
  EXPECT_EQ(framePixels(plain), 0) << "an empty frame stands over the dark panel";
  h.tap();
  ASSERT_TRUE(h.ready());
  h.tap();
  ASSERT_TRUE(h.ready());
  ASSERT_EQ(h.panel()->clip("pic")->currentLabel(), "残席");
  const Shot framed = render(canvas, h.host.stage);
  EXPECT_GT(framePixels(framed), 150) << "the picture has lost its frame";
  EXPECT_EQ(c.plot.now_plot, 20);
}

}  // namespace
}  // namespace qm::test
