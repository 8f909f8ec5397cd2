// Typed text and the shake: their pace, how they end and what they leave behind.
#include "juqing/common/Shake.h"
#include "juqing/common/ShowText.h"
#include "tests/juqing/StoryHarness.h"

namespace qm::test {
namespace {

using json = nlohmann::json;

TEST(Typing, TenCharactersAtThirtyMillisecondsTakeAboutAThirdOfASecond) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {json::array({-1, "一二三四五六七八九十"}), "下一行"};
  h.begin(s);
  h.tap();
  const double t0 = h.host.stage.nowMs();
  EXPECT_EQ(c.plot.zt, 0);
  DisplayObject* mark = h.screen()->child("textEnd");
  EXPECT_EQ(mark->alpha, 0);
  ASSERT_TRUE(h.ready(30));
  // ten ticks type the line, the eleventh sees it complete
  EXPECT_NEAR(h.host.stage.nowMs() - t0, 330, 40);
  EXPECT_EQ(h.td(), "一二三四五六七八九十");
  EXPECT_TRUE(mark->visible);  // the end-of-text marker is on screen
  EXPECT_EQ(mark->alpha, 1);
  h.tap();  // the next release shows the next line and takes the marker away
  EXPECT_EQ(h.tt(), "下一行");
  EXPECT_EQ(mark->alpha, 0);
}

TEST(Typing, EachTickShowsOneMoreCharacterAndTheColourIsSetAtOnce) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  TextField* td = h.screen()->text("td");
  h.screen()->text("tt")->setText("旧的旁白");
  ShowText t(c, "甲乙丙", 0x00FF00);
  EXPECT_EQ(c.plot.zt, 0);
  EXPECT_EQ(h.tt(), "");  // the message line is emptied
  EXPECT_EQ(td->textColor(), 0x00FF00u);
  EXPECT_EQ(td->text(), "");
  const char* want[] = {"甲", "甲乙", "甲乙丙", "甲乙丙"};
  for (const char* w : want) {
    h.host.stage.runTimersFor(30);
    EXPECT_EQ(td->text(), w);
  }
  EXPECT_EQ(c.plot.zt, 1);  // the fourth tick found the line complete
  EXPECT_FALSE(t.running());
}

TEST(Typing, FastForwardEndsTheTypingAtTheNextTickWithTheTextSoFar) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  TextField* td = h.screen()->text("td");
  ShowText t(c, "很长的一句话还没有打完");
  h.host.stage.runTimersFor(90);
  EXPECT_EQ(td->text(), "很长的");
  c.plot.autoPlay = true;
  h.host.stage.runTimersFor(30);
  EXPECT_EQ(c.plot.zt, 1);
  EXPECT_EQ(td->text(), "很长的一");
  EXPECT_FALSE(t.running());
}

TEST(Typing, FastForwardSwitchedOnWhileTypingAdvancesOnTheNextFrame) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {json::array({1, "一句相当长的台词，要打上好一会儿才能打完。"}), "快进到了这里"};
  h.begin(s);
  h.tap();
  h.host.frame();
  c.plot.autoPlay = true;
  ASSERT_TRUE(h.until([&] { return s.num == 1; }, 3));
  EXPECT_EQ(h.tt(), "快进到了这里");
}

TEST(Typing, AFullyTypedLineWaitsForThePicturesAnimation) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  Clip* pic = h.panel()->clip("pic");
  auto anim = h.host.stage.instantiate("StoryEntrance");  // any clip of several frames
  ASSERT_TRUE(anim && anim->totalFrames() > 1);
  anim->name = "mc";
  anim->gotoAndStop(1);
  pic->addChild(anim);
  ShowText t(c, "好");
  h.host.stage.runTimersFor(300);
  EXPECT_EQ(h.td(), "好");
  EXPECT_EQ(h.screen()->child("textEnd")->alpha, 1);
  EXPECT_EQ(c.plot.zt, 0);
  anim->gotoAndStop(anim->totalFrames());
  h.host.stage.runTimersFor(30);
  EXPECT_EQ(c.plot.zt, 1);
  anim->removeFromParent();
}

// ---------------------------------------------------------------- shake

TEST(Shake, TheClipMovesByTheTableOfTicksAndReturnsToItsPlace) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  struct Case {
    int count, dir;
    double bottom, top, speed;
    std::vector<double> path;  // y relative to the start, tick by tick, up to the end
  } cases[] = {
      {0, 1, 10, -10, 5, {0}},                           // at once back at its start
      {2, 1, 10, -10, 5, {5, 10, 5, 0, -5, -10, -5, 0}},  // down, up, home
      {1, -1, 10, -10, 5, {-5, -10, -5, 0}},              // starting up
      {1, 1, 10, -10, 4, {4, 8, 10, 6, 2, 0}},            // overshoots are put on the turning point and home
  };
  DisplayObject* view = h.screen()->child("mc");
  const double x0 = view->x, y0 = view->y;
  for (const Case& k : cases) {
    Shake s(c, view, k.count, k.dir, k.bottom, k.top, k.speed, 30);
    EXPECT_EQ(c.plot.zt, 2);
    std::vector<double> path;
    for (int i = 0; i < 40 && s.running(); ++i) {
      h.host.stage.runTimersFor(30);
      path.push_back(view->y - y0);
    }
    EXPECT_EQ(path, k.path) << k.count << " " << k.dir << " " << k.speed;
    EXPECT_EQ(c.plot.zt, 1);
    EXPECT_EQ(view->y, y0);
    EXPECT_EQ(view->x, x0);
  }
}

TEST(Shake, AShakeLineHoldsTheScriptUntilTheClipIsHome) {
  StoryHarness h;
  h.freePlay();
  Ctx& c = h.ctx();
  ScriptScene& s = h.install();
  s.modules[1] = {"旁白", json::array({"shake", "mc", 2, 1, 8, -8, 4, 30}), "之后"};
  h.begin(s);
  h.tap();
  EXPECT_EQ(h.tt(), "旁白");
  DisplayObject* view = h.screen()->child("mc");
  const double y0 = view->y;
  h.tap();
  EXPECT_EQ(c.plot.zt, 2);
  EXPECT_EQ(h.tt(), "");  // the message line is emptied
  h.tap();                // busy: the release changes nothing
  EXPECT_EQ(s.num, 1);
  ASSERT_TRUE(h.ready(60));
  EXPECT_EQ(view->y, y0);
  h.tap();
  EXPECT_EQ(h.tt(), "之后");
}

}  // namespace
}  // namespace qm::test
