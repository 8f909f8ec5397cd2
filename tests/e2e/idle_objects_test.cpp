// Things in a route's rooms that do nothing yet do not lie: a click says,
// in a line of the game's voice, that they are not for now (or what they
// want), and the hold-space outlines leave out what only says so.
#include <functional>

#include "item/Item.h"
#include "item/Wpl.h"
#include "miti/Miti.h"
#include "shell/Hotspots.h"
#include "tests/e2e/StoryPlay.h"
#include "tests/world/ShippedWorld.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm::test {
namespace {

struct IdlePlay : StoryHarness {
  DisplayObject* find(const std::string& path) { return ctx().play->room().cameraLayer()->find(path); }
  void tapOn(DisplayObject* o) {
    ASSERT_TRUE(o);
    const Rect b = o->getBounds();
    tap(b.x + b.w / 2, b.y + b.h / 2);
  }
  bool outlined(const std::string& name) {
    for (const Hotspot& h : releaseTargets(ctx()))
      if (h.clip->name == name) return true;
    return false;
  }
  // Selects an item of the bar, giving it first.
  void hold(int i) {
    Wpl& w = ctx().play->wpl();
    if (w.placeOf(i) < 0) ctx().play->items()[size_t(i)]->gt();
    w.showItem(w.placeOf(i) / Wpl::gz_total + 1);
    host.stage.runTimersFor(400);
    click("wpl/mc" + std::to_string(w.placeOf(i) % Wpl::gz_total) + "/gezi");
    host.stage.runTimersFor(400);
    ASSERT_EQ(w.now_item, i);
  }
};

struct Idle {
  const char* name;
  int photo, room, view;
  const char* opener;  // a second copy to open first, or ""
  std::function<DisplayObject*(IdlePlay&)> target;
  int held;            // the item in hand, -1 none
  const char* says;    // part of the message line after the click
  bool outlined;       // whether hold-space outlines the thing (or its opener)
};

DisplayObject* layerThing(IdlePlay& p, const char* path) { return p.find(path); }

const Idle kIdle[] = {
    {"the broken window of the corridor before the stars are lit", 3, 35, 1, "",
     [](IdlePlay& p) { return layerThing(p, "d255"); }, -1, "钻不进去", false},
    {"the hole of the reagent room before the stars are lit", 3, 162, 2, "",
     [](IdlePlay& p) { return layerThing(p, "d262"); }, -1, "钻不进去", false},
    {"the sewer's hole on route 5 before the stars are lit", 5, 154, 2, "",
     [](IdlePlay& p) { return layerThing(p, "d260"); }, -1, "钻不进去", false},
    {"the two-sided keypad on route 3's coffin", 3, 36, 3, "",
     [](IdlePlay& p) { return layerThing(p, "s_m6"); }, -1, "表、里", false},
    {"the two-sided keypad on route 5's coffin", 5, 52, 3, "",
     [](IdlePlay& p) { return layerThing(p, "s_m6"); }, -1, "表、里", false},
    {"the key handle set in the chalkboard", 3, 33, 2, "s_m24",
     [](IdlePlay& p) -> DisplayObject* { return p.ctx().play->items()[25]->pickArea(); }, -1, "抠不下来", true},
    {"the televisions only change their eye charts", 3, 34, 3, "s_m15",
     [](IdlePlay& p) { return layerThing(p, "m15/mc"); }, -1, "敲打电视", false},
    {"a talisman that warns of the waste pool", 3, 133, 1, "",
     [](IdlePlay& p) { return layerThing(p, "s_m11"); }, -1, "凶险", true},
    {"a talisman of the site that means nothing", 4, 143, 1, "",
     [](IdlePlay& p) { return layerThing(p, "s_m11"); }, -1, "镇宅", false},
    {"the red counter over the hall's door", 3, 32, 1, "",
     [](IdlePlay& p) { return layerThing(p, "p_m8"); }, -1, "倒数", false},
    {"the red counter of the control room", 3, 134, 1, "",
     [](IdlePlay& p) { return layerThing(p, "p_m8"); }, -1, "倒数", false},
    {"the empty fume cupboard of the biochemical lab before the gas", 4, 118, 3, "",
     [](IdlePlay& p) { return layerThing(p, "s_m13"); }, -1, "", false},
    {"the booking hall's hole on route 4, another's passage", 4, 122, 2, "",
     [](IdlePlay& p) { return layerThing(p, "d254"); }, -1, "钻不进去", false},
    {"the foundation pit's hatch on route 4, a door with no room behind it", 4, 148, 1, "",
     [](IdlePlay& p) { return layerThing(p, "d201"); }, -1, "走不通", false},
    {"the yard's morgue door, drawn like a lift, names the card it wants", 4, 143, 2, "",
     [](IdlePlay& p) { return layerThing(p, "d175"); }, -1, "身份验证", true},
    {"the whole shoe at the heel socket", 3, 35, 2, "s_m20",
     [](IdlePlay& p) { return layerThing(p, "m20/mc"); }, 19, "只有鞋跟", true},
};

TEST(IdleObjects, EachSaysWhatItIsAndOnlyWhatWorksIsOutlined) {
  for (const Idle& r : kIdle) {
    SCOPED_TRACE(r.name);
    IdlePlay p;
    enterRoute(p, r.photo);
    if (::testing::Test::HasFatalFailure()) return;
    Ctx& c = p.ctx();
    for (auto& s : c.play->plots()) s->done.assign(s->done.size(), 1);  // no story in the way
    p.go(r.room, r.view);
    const std::string outlinedName = *r.opener ? r.opener : (r.target(p) ? r.target(p)->name : "");
    EXPECT_EQ(p.outlined(outlinedName), r.outlined) << outlinedName;
    // the room picture's brass rim round a second copy promises a use as the outline does
    if (outlinedName.rfind("s_m", 0) == 0) {
      const std::string rim = "Rim_" + std::to_string(r.room) + "_" + std::to_string(r.view) + "_" + outlinedName;
      EXPECT_EQ(shippedLibrary().has(rim), r.outlined) << rim;
    }
    if (*r.opener) {
      p.tapOn(p.find(r.opener));
      ASSERT_EQ(c.main.zt, 4) << "the close-up did not open";
    }
    if (r.held >= 0) p.hold(r.held);
    p.tapOn(r.target(p));
    EXPECT_NE(p.tt().find(r.says), std::string::npos) << "said: " << p.tt();
    if (r.held >= 0) {
      EXPECT_GE(c.play->wpl().placeOf(r.held), 0) << "the item was taken";
    }
    EXPECT_EQ(c.room.room, r.room) << "the click took the player away";
  }
}

// Once the stars are lit the passages are the way on and outlined as doors.
TEST(IdleObjects, ThePassagesAreOutlinedOnceTheStarsAreLit) {
  IdlePlay p;
  enterRoute(p, 3);
  Ctx& c = p.ctx();
  for (auto& s : c.play->plots()) s->done.assign(s->done.size(), 1);
  p.go(35, 1);
  EXPECT_FALSE(p.outlined("d255"));
  c.play->miti()[1]->zt = 2;
  p.go(35, 1);
  EXPECT_TRUE(p.outlined("d255"));
  // the hole of the booking hall is another's, who is not with him: it only says so
  p.go(122, 2);
  EXPECT_FALSE(p.outlined("d254"));
  p.tapOn(p.find("d254"));
  ASSERT_TRUE(playThrough(p));
  EXPECT_EQ(c.room.room, 122);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// A wrong item on a door says "没有效果。" in the red corridor too, as
// everywhere else, and stays in the bag.
TEST(IdleObjects, AWrongItemOnEveryDoorOfTheRedCorridorHasNoEffect) {
  IdlePlay p;
  enterRoute(p, 4);
  Ctx& c = p.ctx();
  for (auto& s : c.play->plots()) s->done.assign(s->done.size(), 1);
  int doors = 0;
  for (int view = 1; view <= 4; ++view) {
    p.go(48, view);
    std::vector<std::string> names;
    for (auto& ch : c.play->room().cameraLayer()->children())
      if (c.play->room().doorSideOf(ch.get())) names.push_back(ch->name);
    for (const std::string& n : names) {
      SCOPED_TRACE(n);
      p.hold(99);
      p.tapOn(p.find(n));
      EXPECT_EQ(p.tt(), "没有效果。");
      EXPECT_EQ(c.play->wpl().now_item, -1);
      EXPECT_GE(c.play->wpl().placeOf(99), 0);
      EXPECT_EQ(c.room.room, 48);
      ++doors;
    }
  }
  EXPECT_EQ(doors, 7);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Route 4's 衔尾蛇之钥 (key 5: the office's hidden handle and the lift's
// tooth) is not a key without a door: the biochemical lab's door to the
// dissection lab takes it, and a click without it names the keyhole.
TEST(IdleObjects, Route4sKeyFiveOpensTheDissectionLabDoor) {
  IdlePlay p;
  enterRoute(p, 4);
  Ctx& c = p.ctx();
  for (auto& s : c.play->plots()) s->done.assign(s->done.size(), 1);
  p.go(118, 1);
  ASSERT_TRUE(p.find("d135"));
  EXPECT_TRUE(p.outlined("d135"));
  p.tapOn(p.find("d135"));
  EXPECT_NE(p.tt().find("【5】号锁孔"), std::string::npos) << p.tt();
  EXPECT_EQ(c.room.room, 118);
  p.hold(5);
  p.tapOn(p.find("d135"));
  EXPECT_EQ(p.tt(), "门锁解除。");
  EXPECT_EQ(c.play->door().d[135].state, 1);
  p.host.stage.runTimersFor(400);
  p.tapOn(p.find("d135"));
  p.host.stage.runTimersFor(2000);
  EXPECT_EQ(c.room.room, 117);
}

}  // namespace
}  // namespace qm::test
