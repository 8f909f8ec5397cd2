// The clip runtime: timelines, labels, hit tests, pointer dispatch, listener
// safety, timers and frame scripts.
#include <gtest/gtest.h>

#include "assets/Library.h"
#include "runtime/Stage.h"

namespace qm {
namespace {

// Inner: 5 frames. Host: 3 frames; "a" spans 1-2 and continues on 3 at
// another place; "b" only on frame 1; a triangle graphic on every frame.
const char* kLib = R"({"symbols": {
  "Inner": {"frames": 5, "layers": [{"shape": [{"rect": [0, 0, 10, 10], "fill": "#ffffff"}]}]},
  "Host": {"frames": 3, "labels": {"intro": 1, "menu": 2, "end": 3}, "layers": [
    {"shape": [{"poly": [0, 0, 100, 0, 0, 100], "fill": "#202020"}]},
    {"name": "a", "symbol": "Inner", "frames": [1, 2], "x": 200, "y": 0},
    {"name": "a", "symbol": "Inner", "frames": 3, "x": 300, "y": 0},
    {"name": "b", "symbol": "Inner", "frames": 1, "x": 400, "y": 0},
    {"name": "t", "text": {"text": "你好", "w": 50, "h": 20}, "x": 0, "y": 200}
  ]},
  "Tween": {"frames": 11, "layers": [{"name": "m", "symbol": "Inner", "keys": [{"f": 1, "x": 0, "alpha": 0}, {"f": 11, "x": 100, "alpha": 1}]}]}
}})";

// GoogleTest builds a new fixture for each test, so a test may move, hide or remove clips freely
// without affecting the next one.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The streamed text is evaluated only when the assertion fails, so errors().front() is not
    // reached after a successful load. A fatal failure in SetUp also keeps the test body from
    // running with a null root.
    ASSERT_TRUE(lib.loadText(kLib, "test.json")) << lib.errors().front();
    ASSERT_TRUE(lib.validate().empty());
    root = stage.instantiate("Host");
    ASSERT_TRUE(root);
    stage.setRoot(root);
  }
  Library lib;
  // Declared after lib because it is built from lib's address; members are destroyed in reverse
  // order, so the stage goes before the library it points to.
  Stage stage{&lib};
  std::shared_ptr<Clip> root;
};

TEST_F(DisplayTest, ChildSpanningFramesKeepsItsStateAcrossGotoAndStop) {
  root->gotoAndStop(1);
  // A raw pointer, so the later comparisons check that it is the same object and not just an equal
  // one.
  Clip* a = root->clip("a");
  ASSERT_TRUE(a);
  a->gotoAndStop(4);
  // The timeline entries for "a" give no alpha, so 0.25 can survive only if a frame change leaves
  // the clip's own state alone.
  a->alpha = 0.25;
  Clip* b1 = root->clip("b");
  ASSERT_TRUE(b1);
  b1->gotoAndStop(3);

  root->gotoAndStop(2);
  EXPECT_EQ(root->clip("a"), a);
  EXPECT_EQ(a->currentFrame(), 4);
  EXPECT_DOUBLE_EQ(a->alpha, 0.25);
  // Its entry covers frame 1 only, so b1 must not be used from here on.
  EXPECT_EQ(root->child("b"), nullptr);

  // Same name and symbol on the next entry: still the same object, new place.
  root->gotoAndStop(3);
  EXPECT_EQ(root->clip("a"), a);
  EXPECT_EQ(a->currentFrame(), 4);
  EXPECT_DOUBLE_EQ(a->x, 300);

  // "b" left the timeline; coming back makes a fresh one.
  root->gotoAndStop(1);
  ASSERT_TRUE(root->clip("b"));
  // Frame 1, not the 3 that was set on the earlier "b": state does not carry over to the new
  // object.
  EXPECT_EQ(root->clip("b")->currentFrame(), 1);
}

TEST_F(DisplayTest, RuntimeChildrenStayAcrossFramesUntilRemoved) {
  // The test keeps its own shared pointer, so extra outlives removeChild and its cleared parent
  // can still be checked.
  auto extra = stage.instantiate("Inner");
  extra->name = "extra";
  root->addChild(extra);
  root->gotoAndStop(3);
  root->gotoAndStop(1);
  EXPECT_EQ(root->child("extra"), extra.get());
  EXPECT_EQ(root->childIndex(extra.get()), root->numChildren() - 1);  // above the timeline
  root->removeChild(extra.get());
  EXPECT_EQ(root->child("extra"), nullptr);
  EXPECT_EQ(extra->parent(), nullptr);
}

TEST_F(DisplayTest, LabelsNameFramesAndAMissingLabelChangesNothing) {
  root->gotoAndStop("menu");
  EXPECT_EQ(root->currentFrame(), 2);
  EXPECT_EQ(root->currentLabel(), "menu");
  root->gotoAndStop("nowhere");
  EXPECT_EQ(root->currentFrame(), 2);
  root->gotoAndStop(99);  // clamped, never past the end
  EXPECT_EQ(root->currentFrame(), 3);
  EXPECT_EQ(root->currentLabel(), "end");
}

TEST_F(DisplayTest, TweenKeysInterpolateLinearly) {
  auto t = stage.instantiate("Tween");
  Clip* m = t->clip("m");
  // Frame 6 is (6 - 1) / (11 - 1) = 0.5 of the way between the keys, giving x = 50 and alpha =
  // 0.5. The pointer m was taken on frame 1 and must stay the same object throughout the tween.
  t->gotoAndStop(6);
  EXPECT_DOUBLE_EQ(m->x, 50);
  EXPECT_DOUBLE_EQ(m->alpha, 0.5);
  t->gotoAndStop(11);
  EXPECT_DOUBLE_EQ(m->x, 100);
}

TEST_F(DisplayTest, ShapeHitDiffersFromBoundingBoxAndHiddenClipsAreStillHit) {
  // The triangle's box is 0..100 square; (90, 90) is in the box, outside the shape.
  EXPECT_TRUE(root->hitTestPoint(10, 10, true));
  // The slanted edge runs from (100, 0) to (0, 100), so a point is inside while x + y stays under
  // 100: 10 + 10 is, 90 + 90 is not.
  EXPECT_FALSE(root->hitTestPoint(90, 90, true));
  EXPECT_TRUE(root->hitTestPoint(90, 90, false));

  Clip* a = root->clip("a");
  a->visible = false;
  EXPECT_TRUE(a->hitTestPoint(205, 5, true));
  EXPECT_TRUE(a->hitTestPoint(205, 5, false));
  // ...but a hidden clip is no pointer target.
  EXPECT_EQ(stage.hitTarget(205, 5), root.get());
  // Until here the root was the answer although (205, 5) lies outside both its triangle and its
  // text: it is what a point gets when no other target is there.
  a->visible = true;
  EXPECT_EQ(stage.hitTarget(205, 5), a);
}

TEST_F(DisplayTest, HitTestsFollowScaleAndRotation) {
  Clip* a = root->clip("a");
  // Unscaled, the clip covers x 200..210, so 215 hits only if the scale is applied.
  a->scaleX = 2;  // now 200..220 wide
  EXPECT_TRUE(a->hitTestPoint(215, 5, true));
  a->scaleX = 1;
  // The turn is about the clip's own origin at (200, 0): local (x, y) lands at (200 - y, x), so x
  // runs from 190 to 200 and y still from 0 to 10.
  a->rotation = 90;  // the 10 x 10 square now lies at x 190..200
  EXPECT_TRUE(a->hitTestPoint(195, 5, true));
  EXPECT_FALSE(a->hitTestPoint(205, 5, true));
  Rect b = a->getBounds();
  // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly zero
  // in floating point.
  EXPECT_NEAR(b.x, 190, 1e-9);
  EXPECT_NEAR(b.w, 10, 1e-9);
}

TEST_F(DisplayTest, ReleaseTargetIsTopmostMouseEnabledAndRootHandlerRunsLast) {
  auto over = stage.instantiate("Inner");
  over->name = "over";
  over->x = 200;  // exactly over "a"
  root->addChild(over);
  std::vector<std::string> order;
  Clip* a = root->clip("a");
  a->on(EventType::Release, [&](Event& e) { order.push_back("a"); });
  over->on(EventType::Release, [&](Event& e) {
    order.push_back("over");
    EXPECT_EQ(e.target, over.get());
  });
  root->on(EventType::Release, [&](Event& e) {
    order.push_back("root");
    EXPECT_EQ(e.currentTarget, root.get());
  });
  stage.pointerPress(205, 5);
  stage.pointerRelease(205, 5);
  // The handler on "a" stays silent although the point is inside it: the event goes to the topmost
  // target and then to the root, not to siblings underneath.
  EXPECT_EQ(order, (std::vector<std::string>{"over", "root"}));

  // Pointer input off: the release passes through to the clip beneath.
  order.clear();
  over->mouseEnabled = false;
  // Both flags have to be off for this: with mouseChildren alone off, the clip takes the hits
  // itself, as the last part of the test shows.
  over->mouseChildren = false;
  // No press comes before this release; it is dispatched to whatever lies under the point all the
  // same.
  stage.pointerRelease(205, 5);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "root"}));

  // A clip whose children are off takes their hits itself.
  order.clear();
  over->mouseEnabled = true;
  stage.pointerRelease(205, 5);
  EXPECT_EQ(order, (std::vector<std::string>{"over", "root"}));
}

TEST_F(DisplayTest, ListenersRemovedOrAddedDuringDispatchAreSafe) {
  std::vector<int> calls;
  // Captured by reference and filled in below, so the first listener sees the real id once a
  // release is dispatched.
  ListenerId second = 0;
  root->on(EventType::Release, [&](Event&) {
    calls.push_back(1);
    root->off(second);  // removed before its turn: not called
    root->on(EventType::Release, [&](Event&) { calls.push_back(4); });
  });
  second = root->on(EventType::Release, [&](Event&) { calls.push_back(2); });
  root->on(EventType::Release, [&](Event&) { calls.push_back(3); });
  stage.pointerRelease(500, 500);
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  calls.clear();
  // The first listener calls off(second) again here, with an id that is already gone, and that
  // changes nothing. The further listener it adds waits for a third release, so 4 appears once.
  stage.pointerRelease(500, 500);
  // the one added during the first dispatch now runs (the first listener adds another)
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
}

TEST_F(DisplayTest, AListenerMayRemoveItsOwnClipWhileRunning) {
  auto panel = stage.instantiate("Inner");
  root->addChild(panel);
  std::weak_ptr<Clip> weak = panel;
  int after = 0;
  // Captures the raw pointer: a shared one would make the clip's own listener keep the clip alive,
  // and panel itself is null by the time this runs.
  panel->on(EventType::Release, [&, p = panel.get()](Event&) { p->removeFromParent(); });
  root->on(EventType::Release, [&](Event&) { ++after; });
  panel.reset();  // only the display list holds it now
  stage.pointerRelease(5, 5);
  // The root's handler still runs after the target has left the tree in the middle of the
  // dispatch.
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(weak.expired());
}

TEST_F(DisplayTest, EnterFrameRunsInRegistrationOrderAndStopsWhenRemoved) {
  std::vector<int> calls;
  ListenerId first = root->on(EventType::EnterFrame, [&](Event&) { calls.push_back(1); });
  root->clip("a")->on(EventType::EnterFrame, [&](Event&) { calls.push_back(2); });
  stage.advanceFrame();
  root->off(first);
  // The root has moved on along its timeline by now, but "a" spans these frames as one object, so
  // its listener is still there.
  stage.advanceFrame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(PointerTargetTest, AShapeEntryWithoutPointerInputLetsTheClickThrough) {
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {
    "Under": {"layers": [{"shape": [{"rect": [0, 0, 100, 100], "fill": "#ffffff"}]}]},
    "Over": {"layers": [{"shape": [{"rect": [0, 0, 100, 100], "fill": "#000000"}], "mouse": false}]},
    "Host": {"layers": [{"name": "under", "symbol": "Under"}, {"name": "over", "symbol": "Over"}]}}})", "t.json"));
  Stage stage(&lib);
  auto host = stage.instantiate("Host");
  stage.setRoot(host);
  // "over" covers the same square and is listed after "under", but its only content is the shape
  // that takes no pointer input.
  EXPECT_EQ(stage.hitTarget(50, 50), host->child("under"));
}

TEST_F(DisplayTest, TwoEnterFrameListenersOnOneObjectRunOnceEachPerFrame) {
  std::vector<int> calls;
  root->on(EventType::EnterFrame, [&](Event&) { calls.push_back(1); });
  // Registered between the other two so that a mix-up of event types on one object would show as a
  // 9.
  root->on(EventType::Press, [&](Event&) { calls.push_back(9); });
  root->on(EventType::EnterFrame, [&](Event&) { calls.push_back(2); });
  stage.advanceFrame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(FrameStepTest, APlayingClipInsideAChildDroppedThisFrameIsSafe) {
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {
    "Spinner": {"frames": 5, "layers": []},
    "Holder": {"layers": [{"name": "g", "symbol": "Spinner"}]},
    "Host": {"frames": 2, "layers": [{"name": "k", "symbol": "Holder", "frames": 1}]}}})", "t.json"));
  Stage stage(&lib);
  auto host = stage.instantiate("Host");
  stage.setRoot(host);
  // Weak pointers let the test see both objects destroyed without keeping them alive itself.
  std::weak_ptr<DisplayObject> holder = host->childPtr("k");
  std::weak_ptr<DisplayObject> spinner = host->clip("k")->childPtr("g");
  stage.advanceFrame();  // Host moves to frame 2 and drops k while g is due to play
  EXPECT_TRUE(holder.expired());
  EXPECT_TRUE(spinner.expired());
  EXPECT_EQ(host->numChildren(), 0);
}

TEST(TimerTest, A25msTimerFires11TimesIn275ms) {
  Stage stage(nullptr);
  auto t = stage.createTimer(25);
  std::vector<double> at;
  t->onTick([&](Timer&) { at.push_back(stage.nowMs()); });
  t->start();
  stage.runTimersFor(275);
  // 275 / 25 = 11, so the tick due exactly at the end of the span is included.
  ASSERT_EQ(at.size(), 11u);
  EXPECT_DOUBLE_EQ(at.front(), 25);
  EXPECT_DOUBLE_EQ(at.back(), 275);
}

TEST(TimerTest, DelayChangedInsideATickTakesEffectFromThatTick) {
  Stage stage(nullptr);
  auto t = stage.createTimer(100);
  std::vector<double> at;
  t->onTick([&](Timer& self) {
    at.push_back(stage.nowMs());
    // The count already includes the running tick, so the delay changes at 100 ms and the next
    // ticks come at 130, 160 and so on up to 250.
    if (self.currentCount() == 1) self.setDelay(30);
  });
  t->start();
  stage.runTimersFor(250);
  EXPECT_EQ(at, (std::vector<double>{100, 130, 160, 190, 220, 250}));
}

TEST(TimerTest, TicksOfSeveralTimersFireInTimeOrderAcrossFrames) {
  Stage stage(nullptr);
  auto fast = stage.createTimer(10), slow = stage.createTimer(25, 2);
  std::vector<std::string> log;
  // Inside a tick nowMs() is that tick's due time, not the end of the frame: 10, 20, 25 and 30 are
  // all logged within the first 33.3 ms frame.
  fast->onTick([&](Timer&) { log.push_back("f" + std::to_string(int(stage.nowMs()))); });
  slow->onTick([&](Timer&) { log.push_back("s" + std::to_string(int(stage.nowMs()))); });
  fast->start(), slow->start();
  stage.advanceFrame();  // 33.3 ms
  stage.advanceFrame();  // 66.6 ms
  EXPECT_EQ(log, (std::vector<std::string>{"f10", "f20", "s25", "f30", "f40", "f50", "s50", "f60"}));  // a tie goes to the timer started first
  EXPECT_FALSE(slow->running());  // its two repeats are done
}

TEST(FrameScriptTest, ScriptsRunOnEnteringTheirFrameParentFirst) {
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {
    "Kid": {"frames": 1, "layers": []},
    "Box": {"frames": 4, "layers": [{"name": "k", "symbol": "Kid", "frames": [3, 4]}]}}})", "t.json"));
  Stage stage(&lib);
  std::vector<std::string> log;
  stage.addFrameScript("Box", 3, [&](Clip& c) {
    log.push_back("box3");
    c.stop();
  });
  // The parent is checked because the script must run after the new child is attached, not while
  // it is being created.
  stage.addFrameScript("Kid", 1, [&](Clip& c) {
    log.push_back(c.parent() ? "kid1-placed" : "kid1-orphan");
  });
  auto box = stage.instantiate("Box");
  stage.setRoot(box);
  // Two steps bring the box from frame 1 to 3; the other three show that stop() holds and that
  // neither script runs again while its clip stays on the same frame.
  for (int i = 0; i < 5; ++i) stage.advanceFrame();
  EXPECT_EQ(box->currentFrame(), 3);  // stopped by its script
  EXPECT_EQ(log, (std::vector<std::string>{"box3", "kid1-placed"}));
}

TEST(TextInputTest, LengthLimitCountsCharactersAndFocusEventsFire) {
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"symbols": {"F": {"layers": [
    {"name": "t", "text": {"input": true, "w": 200, "h": 30, "maxChars": 10}}]}}})", "t.json"));
  Stage stage(&lib);
  auto f = stage.instantiate("F");
  stage.setRoot(f);
  TextField* t = f->text("t");
  int ins = 0, outs = 0;
  t->on(EventType::FocusIn, [&](Event&) { ++ins; });
  t->on(EventType::FocusOut, [&](Event&) { ++outs; });
  stage.pointerPress(10, 10);
  EXPECT_EQ(stage.focus(), t);
  stage.textInput("雾馆迷踪的玩家们大家好啊");
  // Twelve characters were typed and the first ten stay. Each takes three bytes in UTF-8, so a
  // limit counted in bytes would cut the text after the third, in the middle of a character.
  EXPECT_EQ(t->text(), "雾馆迷踪的玩家们大家");
  stage.key("backspace");
  EXPECT_EQ(t->text(), "雾馆迷踪的玩家们大");
  stage.textInput("好啊");
  // Backspace took away one whole character and left nine, so just the first of these two fits.
  EXPECT_EQ(t->text(), "雾馆迷踪的玩家们大好");
  stage.pointerPress(500, 500);
  EXPECT_EQ(stage.focus(), nullptr);
  EXPECT_EQ(ins, 1);
  EXPECT_EQ(outs, 1);
}

// The input tap (recordings) sees what comes from outside, never what the
// game does on its own: a replay makes that again.
TEST(InputTapTest, SeesOutsideInputOnlyAndCanDropIt) {
  Stage stage(nullptr);
  auto root = stage.createEmptyClip();
  stage.setRoot(root);
  std::vector<InputEvent> seen;
  bool drop = false;
  stage.setInputTap([&](const InputEvent& e) {
    seen.push_back(e);
    // Returning false keeps the event from the stage.
    return !drop;
  });
  int keys = 0;
  root->on(EventType::Key, [&](Event& e) {
    ++keys;
    // The nested call runs this same handler again with "menu", which sends nothing further, so
    // one outside "enter" counts as two keys.
    if (e.key == "enter") stage.key("menu");  // the game's own input inside a dispatch
  });
  auto t = stage.createTimer(10, 1);
  t->onTick([&](Timer&) { stage.key("back"); });  // and inside a frame
  t->start();
  stage.key("enter");
  stage.advanceFrame();
  stage.pointerMove(3.5, 4);
  stage.lifecycle(false);
  using K = InputEvent::Kind;
  // Three events for five inputs: "menu" and "back" reached the root's handler but not the tap.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], (InputEvent{K::Key, 0, 0, "enter", false}));
  EXPECT_EQ(seen[1], (InputEvent{K::Move, 3.5, 4, {}, false}));
  EXPECT_EQ(seen[2], (InputEvent{K::Lifecycle, 0, 0, {}, false}));
  EXPECT_EQ(keys, 3);  // enter, its menu, the timer's back
  drop = true;
  stage.key("enter");
  EXPECT_EQ(keys, 3);
  // The tap is called before the event is dropped, so it records the fourth event while keys stays
  // at 3.
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace qm
