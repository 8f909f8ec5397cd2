// The pointer shows what acts: the hand over buttons, doors, turn arrows,
// items lying in the view and hotspots, the arrow elsewhere; decided by the
// same targeting as the keyboard cursor, headless.
#include "shell/Focus.h"
#include "shell/Game.h"
#include "shell/Hotspots.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

PointerShape at(Harness& h, double x, double y) {
  h.host.stage.pointerMove(x, y);
  h.host.frame();
  return h.host.stage.pointerShape();
}
PointerShape middle(Harness& h, DisplayObject* o) {
  EXPECT_TRUE(o);
  const Rect b = o ? o->getBounds() : Rect{};
  return at(h, b.x + b.w / 2, b.y + b.h / 2);
}
PointerShape over(Harness& h, DisplayObject* o) {
  double x = 0, y = 0;
  EXPECT_TRUE(o && h.host.stage.reachablePoint(*o, x, y));
  return at(h, x, y);
}

TEST(PointerShape, TheHandOverWhatActsInAPlay) {
  MitiPlay p;
  struct Case {
    const char* what;
    const char* path;  // from the play screen
  } hands[] = {{"the options button", "b_option"}, {"the guide button", "b_ckgl"}, {"the camera", "b_takePic"},
               {"the small map", "s_map"}};
  for (const Case& c : hands) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(over(p, p.screen()->find(c.path)), PointerShape::Hand);
  }
  // every kind of hotspot of a few views: arrows, doors, items lying there, puzzles
  for (auto [room, view] : {std::pair{1, 3}, {34, 3}, {34, 2}, {43, 1}}) {
    p.standAt(room, view);
    const auto spots = releaseTargets(p.ctx());
    ASSERT_FALSE(spots.empty());
    for (const Hotspot& s : spots) {
      SCOPED_TRACE("room " + std::to_string(room) + " view " + std::to_string(view) + ": " + s.clip->name);
      double x = 0, y = 0;
      if (!p.host.stage.reachablePoint(*s.clip, x, y)) continue;
      EXPECT_EQ(at(p, x, y), PointerShape::Hand);
    }
  }
  // the arrow over what does not act: the message line, a bare stretch of the view's frame, off the stage's things
  p.standAt(1, 3);
  p.screen()->text("tt")->setText("一句留言。");
  EXPECT_EQ(middle(p, p.screen()->find("tt")), PointerShape::Arrow) << "the message line";
  EXPECT_EQ(middle(p, p.screen()->find("mc/t_room")), PointerShape::Arrow) << "the room's title";
  // and over the view's bare walls: the points no hotspot holds
  const auto spots = releaseTargets(p.ctx());
  int bare = 0, handsOnWall = 0;
  for (double y = 70; y < 440; y += 37)
    for (double x = 20; x < 600; x += 41) {
      const bool inSpot = std::any_of(spots.begin(), spots.end(), [&](const Hotspot& s) {
        return s.box.contains(x, y);
      });
      if (inSpot) continue;
      ++bare;
      handsOnWall += at(p, x, y) == PointerShape::Hand;
    }
  EXPECT_GT(bare, 20);
  EXPECT_EQ(handsOnWall, 0) << "of " << bare << " points of bare wall";
}

TEST(PointerShape, OnTheMenuAndOverADialogOnlyWhatActs) {
  Harness h;
  h.toMenu();
  for (const char* entry : {"t_newGame", "t_loadGame", "t_finish", "t_lxzz"})
    EXPECT_EQ(over(h, h.screen()->child(entry)), PointerShape::Hand) << entry;
  EXPECT_EQ(at(h, 40, 560), PointerShape::Arrow) << "the menu's picture";
  h.click("t_newGame");
  // the name dialog: its buttons act, the menu entries behind it do not
  EXPECT_EQ(over(h, h.host.stage.find("/mc/ID/ok")), PointerShape::Hand);
  EXPECT_EQ(over(h, h.host.stage.find("/mc/ID/back")), PointerShape::Hand);
  const Rect b = h.screen()->child("t_loadGame")->getBounds();
  EXPECT_EQ(at(h, b.x + 4, b.y + b.h / 2), PointerShape::Arrow) << "a menu entry behind the dialog";
  // the touch build has no pointer to shape
  Harness t(memoryHost(true));
  t.toMenu();
  EXPECT_EQ(over(t, t.screen()->child("t_newGame")), PointerShape::Arrow);
}

}  // namespace
}  // namespace qm::test
