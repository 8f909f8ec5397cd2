// Keyboard play: the cursor moves over what takes a click and Enter clicks
// it; the whole opening to the photo wall, and a puzzle, by keys alone.
#include <set>

#include "app/Replay.h"
#include "miti/_23_BMW.h"
#include "shell/Focus.h"
#include "shell/Hotspots.h"
#include "tests/e2e/Harness.h"
#include "tests/e2e/Render.h"
#include "tests/miti/MitiPlay.h"
#include "world/Room.h"

namespace qm::test {
namespace {

struct Keys {
  explicit Keys(Harness& h) : h(h) {}
  Harness& h;
  Focus& focus() { return *h.host.game->focus(); }
  std::string name(DisplayObject* o) const {
    std::string s;
    for (; o && o != h.host.stage.root().get(); o = o->parent()) s = "/" + (o->name.empty() ? "#" : o->name) + s;
    return s;
  }
  std::string listing() {
    std::string s;
    for (auto& t : focus().targets()) s += name(t.clip) + " ";
    return s;
  }
  void key(const std::string& k) { h.host.stage.key(k); }
  // Tab until the cursor is on the object whose path ends with `suffix`, then Enter.
  bool press(const std::string& suffix) {
    const size_t n = focus().targets().size() + 1;
    for (size_t i = 0; i <= n; ++i) {
      const std::string at = name(focus().current());
      if (at.size() >= suffix.size() && at.compare(at.size() - suffix.size(), suffix.size(), suffix) == 0) {
        key("enter");
        return true;
      }
      key("tab");
    }
    ADD_FAILURE() << "no " << suffix << " among " << listing();
    return false;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) h.host.frame();
  }
};

// n story lines or choices by Enter, as a player reads them (the tutorial
// waits on a line for a click in the world, which comes next).
void lines(Keys& k, int n) {
  for (int i = 0; i < n; ++i) {
    k.key("enter");
    k.frames(12);
  }
}

TEST(KeyboardPlay, TheOpeningByKeysAloneReachesThePhotoWall) {
  Harness h;
  Keys k(h);
  Ctx& c = h.ctx();
  ASSERT_TRUE(k.press("/t_chinese"));
  k.key("enter");  // the title: a click anywhere
  ASSERT_TRUE(h.until([&] { return h.notice() && h.notice()->child("ok") && !h.notice()->isPlaying(); }));
  ASSERT_TRUE(k.press("/ok"));
  ASSERT_TRUE(h.until([&] { return c.game.zt == 0 && h.screen()->child("t_newGame") && !h.screen()->isPlaying(); }));
  h.until([&] { return false; }, 600);  // the monologue
  ASSERT_TRUE(k.press("/t_newGame"));
  ASSERT_TRUE(k.press("/ID/ok"));
  ASSERT_TRUE(h.until([&] { return c.main.begin; }, 100));
  k.frames(45);
  lines(k, 60);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  // the projector, then back and the code box lying on the table
  ASSERT_TRUE(k.press("/r/h1"));
  k.frames(5);
  lines(k, 20);
  ASSERT_TRUE(k.press("/fx/f1"));
  k.frames(5);
  ASSERT_TRUE(k.press("/r/mc1/mc"));
  k.frames(10);
  lines(k, 20);
  k.frames(20);
  // the box in the item view (a double Enter), its wheels to 3 5 1 6
  ASSERT_TRUE(k.press("/mc1/gezi"));
  k.frames(2);
  k.key("enter");
  k.frames(15);
  ASSERT_EQ(c.main.zt, 2) << "the item view is open";
  for (auto [wheel, turns] : std::vector<std::pair<std::string, int>>{{"/t0", 3}, {"/t1", 5}, {"/t2", 1}, {"/t3", 6}}) {
    ASSERT_TRUE(k.press(wheel));
    k.frames(2);
    for (int i = 1; i < turns; ++i) {
      k.key("enter");
      k.frames(2);
    }
  }
  ASSERT_TRUE(k.press("/ck/mc/mc"));
  k.frames(5);
  ASSERT_TRUE(k.press("/mc0/gezi"));
  k.frames(15);
  ASSERT_TRUE(k.press("/ck/mc/mc"));  // the picture: the held tooth joins it
  k.frames(5);
  ASSERT_TRUE(k.press("/ck/back"));
  k.frames(10);
  // the key made, through the meeting room's door
  ASSERT_TRUE(k.press("/mc0/gezi"));
  k.frames(15);
  ASSERT_TRUE(k.press("/r/d211"));
  k.frames(10);
  ASSERT_TRUE(k.press("/r/d211"));
  h.until([&] { return false; }, 90);
  ASSERT_TRUE(k.press("/fx/f1"));
  k.frames(10);
  EXPECT_EQ(c.room.room, 2);
  EXPECT_EQ(c.room.cam, 2);
  // the photos on the wall are among what the cursor reaches
  const std::string all = k.listing();
  for (int p = 1; p <= 6; ++p) EXPECT_NE(all.find("/p" + std::to_string(p)), std::string::npos) << all;
}

// The nine-key lock by keys: the shoe taken by the cursor, then the lock
// beside the White Tiger room's door opened, its code keyed and the door open.
TEST(KeyboardPlay, TheNineKeyLockIsSolvedByKeys) {
  MitiPlay p;
  Keys k(p);
  p.standAt(34, 3);
  ASSERT_TRUE(k.press("/r/mc1/mc"));  // the red shoe, the note under it read
  k.frames(2);
  ASSERT_EQ(p.item(_23_BMW::kShoe).get, 1);
  p.standAt(34, 2);
  p.setDoorPairForTest(_23_BMW::kDoorA, _23_BMW::kDoorB, 0);
  ASSERT_TRUE(k.press("/r/s_m23"));
  k.frames(2);
  ASSERT_TRUE(p.closeUpOpen(23));
  for (int key : _23_BMW::kCode) {
    ASSERT_TRUE(k.press("/m23/b" + std::to_string(key)));
    k.frames(2);
  }
  EXPECT_EQ(p.doorState(_23_BMW::kDoorA), 1);
  EXPECT_EQ(p.doorState(_23_BMW::kDoorB), 1);
  EXPECT_EQ(p.miti(23).zt, 1);
  EXPECT_EQ(p.tt(), "密码正确，门锁解除。");
  // a close-up that stays open closes by the view around it
  p.standAt(34, 3);
  ASSERT_TRUE(k.press("/r/s_m15"));
  k.frames(2);
  ASSERT_TRUE(p.closeUpOpen(15));
  ASSERT_TRUE(k.press("/mc/mc/mc"));  // the view
  k.frames(2);
  EXPECT_EQ(Miti::openCloseUp(p.ctx()), -1);
  EXPECT_EQ(p.ctx().main.zt, 1);
}

// Arrows go by direction: on the menu, down and up walk the entries in order.
TEST(KeyboardPlay, ArrowsWalkTheMenuEntriesTopToBottom) {
  Harness h;
  h.toMenu();
  Keys k(h);
  const std::vector<std::string> entries = {"t_newGame", "t_loadGame", "t_finish", "t_lxzz", "t_hrt"};
  k.key("down");  // the first key shows the cursor on the first thing in reading order
  ASSERT_TRUE(k.focus().current());
  while (k.focus().current()->name != entries[0]) {
    const DisplayObject* was = k.focus().current();
    k.key("down");
    ASSERT_NE(k.focus().current(), was) << k.listing();
  }
  for (size_t i = 1; i < entries.size(); ++i) {
    k.key("down");
    EXPECT_EQ(k.focus().current()->name, entries[i]);
  }
  for (size_t i = entries.size() - 1; i-- > 0;) {
    k.key("up");
    EXPECT_EQ(k.focus().current()->name, entries[i]);
  }
  // the mouse takes over: the cursor steps aside
  h.host.stage.pointerMove(700, 100);
  EXPECT_EQ(k.focus().current(), nullptr);
}

// What the player sees: the lamp-lit cursor round the focused entry, the
// brass outlines round every hotspot of the view while Space is held.
TEST(KeyboardPlay, TheCursorAndTheOutlinesAreDrawnRoundTheirThings) {
  ItemPlay p;
  Keys k(p);
  Render r(p.host);
  auto edgeGold = [&](const Rect& b, int pad, uint32_t rgb) {
    // the top edge's middle third, a few rows round the drawn line
    const int x0 = int(b.x + b.w / 3), w = std::max(4, int(b.w / 3)), y = std::max(0, int(b.y) - pad - 3);
    return r.count(x0, y, w, 6, rgb, 40);
  };
  struct Place {
    int room, view;
    const char* shot;
  };
  for (const Place& v : {Place{1, 1, "outlines_room1"}, Place{34, 3, "outlines_room34"}, Place{43, 1, "outlines_room43"}}) {
    SCOPED_TRACE(v.shot);
    p.standAt(v.room, v.view);
    k.frames(1);
    r.draw();
    const auto targets = releaseTargets(p.ctx());
    ASSERT_GE(targets.size(), 3u);
    std::vector<int> before;
    for (const Hotspot& t : targets) before.push_back(edgeGold(t.box, 3, 0xc09a62));
    k.key("space");
    k.frames(8);  // faded in
    r.draw();
    r.keep(v.shot);
    for (size_t i = 0; i < targets.size(); ++i) {
      if (targets[i].box.y <= 60) continue;  // an outline along the view's top edge is drawn inside it
      EXPECT_GT(edgeGold(targets[i].box, 3, 0xc09a62), before[i] + 3) << "no outline over " << targets[i].clip->name;
    }
    p.host.stage.keyUp("space");
    k.frames(1);
    EXPECT_EQ(p.screen()->child("hotspots"), nullptr);
  }
  // the eye button holds them from its press to the release
  p.standAt(1, 1);
  k.frames(1);
  DisplayObject* eye = p.screen()->child(HotspotOutlines::kButton);
  ASSERT_TRUE(eye);
  double ex = 0, ey = 0;
  ASSERT_TRUE(p.host.stage.reachablePoint(*eye, ex, ey));
  p.host.stage.pointerPress(ex, ey);
  k.frames(8);
  ASSERT_TRUE(p.screen()->clip("hotspots"));
  EXPECT_EQ(size_t(p.screen()->clip("hotspots")->numChildren()), 8 * releaseTargets(p.ctx()).size());  // eight pieces each
  EXPECT_EQ(p.screen()->clip("hotspots")->alpha, 1);
  p.host.stage.pointerRelease(ex, ey);
  EXPECT_EQ(p.screen()->child("hotspots"), nullptr);
  EXPECT_EQ(p.ctx().room.cam, 1);  // the release on the button did nothing else
  for (int i = 0; i < 60 && !(k.focus().current() && k.focus().current()->name == "h1"); ++i) k.key("tab");
  k.frames(1);
  r.draw();
  r.keep("cursor_room1");
  ASSERT_TRUE(k.focus().current() && k.focus().current()->name == "h1") << k.listing();
  const Rect fb = k.focus().current()->getBounds();
  EXPECT_GT(edgeGold(fb, 5, 0xffc46a), 3) << "no cursor over " << k.focus().current()->name;
}

// A recording keeps the keys of keyboard play, the release of a held key too,
// and not the clicks Enter makes (the replayed Enter makes them again).
TEST(KeyboardPlay, ARecordingKeepsTheKeysAndNotTheClicksTheyMake) {
  Harness h;
  std::vector<InputEvent> seen;
  h.host.stage.setInputTap([&](const InputEvent& e) {
    seen.push_back(e);
    return true;
  });
  h.host.stage.key("enter");  // on the start screen: clicks the language entry
  h.host.stage.key("space");
  h.host.stage.keyUp("space");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(h.host.game->root()->clip("mc")->currentFrame(), 2) << "the Enter clicked";
  Recording r;
  for (size_t i = 0; i < seen.size(); ++i) r.inputs.push_back({i, seen[i]});
  std::string text = recordingHeader(r);
  for (const RecordedInput& in : r.inputs) text += recordingLine(in);
  text += "end 3\n";
  EXPECT_NE(text.find("2 key-up space"), std::string::npos) << text;
  Recording back;
  std::string why;
  ASSERT_TRUE(parseRecording(text, back, why)) << why;
  EXPECT_EQ(back.inputs, r.inputs);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The cursor visits only what acts, only on the screen on top: the notice's
// heading and text are not stops, the menu behind the name dialog is not
// either, and Enter in the name field confirms the name.
TEST(KeyboardPlay, TheCursorStaysOnWhatActsOnTheScreenOnTop) {
  Harness h;
  Keys k(h);
  h.toNotice();
  EXPECT_EQ(k.listing(), "/mc/mc/mc/ok ") << "the notice's heading and text take no click";
  k.key("enter");
  ASSERT_TRUE(h.until([&] { return h.ctx().game.zt == 0 && h.screen()->child("t_newGame") && !h.screen()->isPlaying(); }));
  h.until([&] { return false; }, 600);
  ASSERT_TRUE(k.press("/t_newGame"));
  ASSERT_EQ(h.ctx().game.zt, -2);
  const auto all = k.focus().targets();
  ASSERT_FALSE(all.empty());
  for (const auto& t : all) EXPECT_NE(k.name(t.clip).find("/ID/"), std::string::npos) << k.listing();
  // Tab goes round the dialog and never behind it
  for (size_t i = 0; i < all.size() * 2; ++i) {
    k.key("tab");
    EXPECT_NE(k.name(k.focus().current()).find("/ID/"), std::string::npos);
  }
  ASSERT_TRUE(k.press("/ID/t"));  // into the name field
  ASSERT_TRUE(h.host.stage.focus());
  EXPECT_EQ(h.ctx().game.zt, -2) << "Enter on the field only put the caret there";
  h.host.stage.textInput("雾");
  k.key("enter");  // Enter in the field confirms
  EXPECT_EQ(h.ctx().game.zt, 0.9);
  EXPECT_EQ(h.ctx().sl.s0().text("ID", ""), "雾");
}

}  // namespace
}  // namespace qm::test
