// Route 3's chapter played through the play controller: the banquet room,
// the door breaking, the nightmare and the three endings.
#include "juqing/_30_M0.h"
#include "juqing/_7_HitTheDoor.h"
#include "item/Wpl.h"
#include "shell/ScoreScreen.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm::test {
namespace {

// A new play on route 3, the opening over: 远舟 in the banquet room, view 1.
void toRoute3(StoryHarness& h) {
  h.startNewGame();
  Ctx& c = h.ctx();
  c.sl.s0().set("跳过片头", true);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.room = RoomFields{2, -2, 2, 2};
  c.play->room().turn();
  c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);
  clickPhoto(h, 3);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  ASSERT_EQ(c.room.room, 34);
}

Plot& scene(StoryHarness& h, int i) { return *h.ctx().play->plots()[size_t(i)]; }

// A point of the view that `target` takes (nullptr: that no clip of the
// camera layer takes), clear of every other clip, so a release there can
// only be about it.
bool clearPoint(StoryHarness& h, DisplayObject* target, Point& out) {
  Clip* layer = h.ctx().play->room().cameraLayer();
  Rect area = target ? target->getBounds() : Rect{2, 52, 596, 396};
  for (double y = area.y + area.h / 2, dy = 0; dy < area.h / 2; dy += 3)
    for (double yy : {y + dy, y - dy})
      for (double x = area.x + area.w / 2, dx = 0; dx < area.w / 2; dx += 3)
        for (double xx : {x + dx, x - dx}) {
          if (target && !target->hitTestPoint(xx, yy, true)) continue;
          bool other = false;
          for (auto& ch : layer->children())
            if (ch.get() != target && !ch->name.empty() && ch->visible && ch->hitTestPoint(xx, yy, true)) other = true;
          if (!other) {
            out = {xx, yy};
            return true;
          }
        }
  return false;
}

// A release on a clip of the camera layer, where no other clip lies over it.
bool tapClip(StoryHarness& h, const std::string& name) {
  DisplayObject* o = h.ctx().play->room().cameraLayer()->find(name);
  Point p;
  if (!o || !clearPoint(h, o, p)) return false;
  h.tap(p.x, p.y);
  return true;
}

// A release on the view where nothing is.
void tapNothing(StoryHarness& h) {
  Point p;
  ASSERT_TRUE(clearPoint(h, nullptr, p));
  h.tap(p.x, p.y);
}

// Keeps a picture of the stage when QM_SHOTS names a folder (for looking at, not checked).
void shot(StoryHarness&, Render& canvas, const std::string& name) {
  canvas.draw();
  canvas.keep(name);
}

// Plays the running scene until the picture `label` has faded in.
void playToPicture(StoryHarness& h, const std::string& label) {
  Ctx& c = h.ctx();
  Clip* pic = h.panel()->clip("pic");
  ASSERT_TRUE(playThrough(h, 1, [&] { return c.plot.zt == 1 && pic->currentLabel() == label; }));
  ASSERT_EQ(pic->currentLabel(), label);
  // the picture stands on the panel: many colours, not a flat sheet
  Render canvas(h.host);
  const Shot seen = shoot(canvas);
  EXPECT_GT(colours(seen, 40, 80, 820, 340), 6) << label << " is blank";
}

// Plays the ending to its end: the ending number, the screen its class calls
// for, and the profile's record.
void expectEnding(StoryHarness& h, int ending, double screenState) {
  Ctx& c = h.ctx();
  ASSERT_TRUE(playThrough(h, 1, [&] { return c.line.now_ending == ending && c.plot.zt == 1; }));
  EXPECT_EQ(c.line.now_ending, ending);
  h.tap();  // "游戏结束"
  ASSERT_TRUE(h.until([&] { return c.game.zt != 1; }, 20));
  ASSERT_TRUE(h.until([&] { return !c.main.waiting; }, 200));
  EXPECT_EQ(c.game.zt, screenState) << "ending " << ending;
  EXPECT_GE(ScoreScreen::numberAt(c.sl.s0(), "endingGot", ending), 1) << "ending " << ending << " recorded";
}

void toView(StoryHarness& h, int room, int cam) {
  Ctx& c = h.ctx();
  c.room.room = room;
  c.room.cam = cam;
  c.play->room().turn();
}

// Starts the chapter (module 1) and answers its choice: 1 anger, 2 calm.
void bannerRoom(StoryHarness& h, int answer) {
  Ctx& c = h.ctx();
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 30);
  ASSERT_EQ(scene(h, 30).now_module, 1);
  ASSERT_TRUE(playThrough(h, answer));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
}

TEST(Route3, AngerThenSixPressesForceTheDoorAndTheSecondBrokenDoorHurtsTheShoulder) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  Render canvas(h.host);
  tapNothing(h);
  ASSERT_EQ(scene(h, 30).now_module, 1);
  playToPicture(h, "红鞋");
  shot(h, canvas, "route3-shoe");
  ASSERT_TRUE(playThrough(h, 1));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  EXPECT_EQ(scene(h, 30).done[2], 1);
  EXPECT_EQ(c.play->items()[19]->get, 1) << "the shoe was given, then thrown away";
  expectPlayScreenClear(h, canvas, "after the anger");
  toView(h, 34, 2);
  auto& doors = dynamic_cast<_7_HitTheDoor&>(scene(h, 7));
  // the first press only tells him the door is locked (and breaks the row)
  ASSERT_TRUE(tapClip(h, "d7"));
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 7);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  const double before = c.plot.power[3];
  for (int press = 1; press <= 5; ++press) {
    ASSERT_TRUE(tapClip(h, "d7"));
    ASSERT_EQ(c.plot.now_plot, -1) << "press " << press;
    EXPECT_EQ(doors.click_num, press) << "a press counts once";
  }
  ASSERT_TRUE(tapClip(h, "d7"));
  ASSERT_EQ(c.plot.now_plot, 7);
  EXPECT_EQ(scene(h, 7).now_module, 1);
  EXPECT_NEAR(c.plot.power[3], before - 19.9, 1e-9);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(c.room.room, 35);
  EXPECT_EQ(c.play->door().d[7].state, 1);
  expectPlayScreenClear(h, canvas, "after the first door");
  shot(h, canvas, "route3-corridor");
  // the corridor: its own remark, then the locked doors of the angry path
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 16);
  ASSERT_TRUE(playThrough(h));
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 7);
  EXPECT_EQ(scene(h, 7).now_module, 8);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, canvas, "after the failed attempt");
  // the next press on a locked breakable door offers to break it
  toView(h, 35, 2);
  ASSERT_EQ(c.play->door().d[12].state, 0);
  const double mid = c.plot.power[3];
  ASSERT_TRUE(tapClip(h, "d12"));
  ASSERT_EQ(c.plot.now_plot, 7);
  EXPECT_EQ(scene(h, 7).now_module, 3);
  ASSERT_TRUE(playThrough(h, 1, [&] { return scene(h, 7).now_module == 4; }));
  EXPECT_NEAR(c.plot.power[3], mid - 19.9, 1e-9) << "breaking the door costs 19.9";
  playToPicture(h, "淤青的肩");
  shot(h, canvas, "route3-shoulder");
  ASSERT_TRUE(playThrough(h, 1));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(scene(h, 7).done[4], 1);
  EXPECT_EQ(scene(h, 7).done[5], 1);
  EXPECT_EQ(dynamic_cast<_7_HitTheDoor&>(scene(h, 7)).broken(), 2);
  EXPECT_EQ(c.room.room, 36);
  EXPECT_EQ(story(c).aim.aim, 4) << "the weapon search";
  expectPlayScreenClear(h, canvas, "after the shoulder");
  // no third door: a press on a locked breakable door offers nothing more
  c.play->door().d[12].state = 0;
  toView(h, 35, 2);
  ASSERT_TRUE(tapClip(h, "d12"));
  EXPECT_NE(c.plot.now_plot, 7);
}

// Calm in the banquet room: the first offer to break a door is a hesitation;
// after the chemical plant's middle corridor the door is broken; the door of
// the waste pool leads to the fatal fall.
TEST(Route3, CalmMakesTheFirstOfferAHesitationAndTheWastePoolIsFatal) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  Render canvas(h.host);
  bannerRoom(h, 2);
  EXPECT_EQ(scene(h, 30).done[3], 1);
  EXPECT_EQ(scene(h, 30).done[2], 0);
  EXPECT_EQ(c.room.cam, 1);
  expectPlayScreenClear(h, canvas, "after calming down");
  // six presses on the locked door do nothing on the calm path
  toView(h, 34, 2);
  for (int press = 0; press < 7; ++press) {
    ASSERT_TRUE(tapClip(h, "d7"));
    if (c.plot.now_plot == 30) { ASSERT_TRUE(playThrough(h)); }  // the remark on the lock
    ASSERT_NE(c.plot.now_plot, 7) << "press " << press;
  }
  // (the keypad opens the door) the corridor, and the calming voice
  c.play->door().d[7].state = 1;
  c.play->door().d[8].state = 1;
  toView(h, 35, 1);
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 16);
  ASSERT_TRUE(playThrough(h));
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 7);
  EXPECT_EQ(scene(h, 7).now_module, 9);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, canvas, "after the calming voice");
  // the first offer: hesitation, nothing broken
  toView(h, 35, 2);
  const double power = c.plot.power[3];
  ASSERT_TRUE(tapClip(h, "d12"));
  ASSERT_EQ(c.plot.now_plot, 7);
  ASSERT_EQ(scene(h, 7).now_module, 3);
  ASSERT_TRUE(playThrough(h, 1));
  EXPECT_EQ(scene(h, 7).done[6], 1);
  EXPECT_EQ(scene(h, 7).done[4] + scene(h, 7).done[7], 0);
  EXPECT_EQ(c.play->door().d[12].state, 0);
  EXPECT_EQ(c.plot.power[3], power);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, canvas, "after the hesitation");
  // answering "leave it" ends the offer at once
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  ASSERT_TRUE(tapClip(h, "d12"));
  ASSERT_EQ(scene(h, 7).now_module, 3);
  ASSERT_TRUE(playThrough(h, 2));
  EXPECT_EQ(scene(h, 7).done[6], 1);
  // after the middle corridor of the chemical plant the next offer breaks the door
  c.room.floor = -1;
  toView(h, 135, 1);
  ASSERT_TRUE(c.play->map().visited(135));
  h.until([&] { return c.main.zt == 1; }, 20);
  c.room.floor = 3;
  toView(h, 35, 2);
  const double beforeBreak = c.plot.power[3];
  ASSERT_TRUE(tapClip(h, "d12"));
  ASSERT_EQ(c.plot.now_plot, 7);
  ASSERT_EQ(scene(h, 7).now_module, 3);
  ASSERT_TRUE(playThrough(h, 1, [&] { return scene(h, 7).now_module == 7; }));
  EXPECT_NEAR(c.plot.power[3], beforeBreak - 19.9, 1e-9);
  ASSERT_TRUE(playThrough(h, 1));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(c.room.room, 36);
  EXPECT_EQ(scene(h, 7).done[5], 0) << "one door broken so far";
  // the one after that is the second: the shoulder
  toView(h, 34, 3);
  ASSERT_EQ(c.play->door().d[10].state, 0);
  ASSERT_TRUE(tapClip(h, "d10"));
  ASSERT_EQ(c.plot.now_plot, 7);
  ASSERT_EQ(scene(h, 7).now_module, 3);
  ASSERT_TRUE(playThrough(h, 1));
  EXPECT_EQ(scene(h, 7).done[4], 1);
  EXPECT_EQ(scene(h, 7).done[5], 1);
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(story(c).aim.aim, 4);
  expectPlayScreenClear(h, canvas, "after the shoulder");
  // the tool store's door to the waste pool: locked, and two doors broken are all he can
  c.room.floor = -1;
  toView(h, 133, 1);
  ASSERT_EQ(c.play->door().d[112].state, 0);
  ASSERT_TRUE(tapClip(h, "d112"));
  EXPECT_NE(c.plot.now_plot, 7) << "no third door";
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  EXPECT_EQ(c.room.room, 133);
  c.play->door().d[111].state = c.play->door().d[112].state = 1;  // (as a key would open it)
  ASSERT_TRUE(tapClip(h, "d112"));
  ASSERT_TRUE(h.until([&] { return c.room.room == 136 && c.main.zt == 1; }, 200));
  tapNothing(h);
  // through the door: the pool, at once
  ASSERT_EQ(c.room.room, 136);
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 18);
  playToPicture(h, "池底");
  shot(h, canvas, "route3-ending26");
  expectEnding(h, 26, 2);  // class 4: the endings page
}

struct MeetCase {
  int ammo;        // bullets left in item 57
  int ending;
  double screen;   // the screen after the play
  const char* lastPicture;
};

class Route3Meeting : public ::testing::TestWithParam<MeetCase> {};

// 若溪 in the reagent room: with bullets in the bag the gun is loaded and the
// chapter ends in the dream; without, it closes regularly.
TEST_P(Route3Meeting, TheBulletsDecideBetweenTheDreamAndTheRegularClose) {
  const MeetCase& k = GetParam();
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  Render canvas(h.host);
  bannerRoom(h, 2);
  Main& play = *c.play;
  play.items()[57]->gt();
  play.items()[57]->re = k.ammo;
  play.items()[100]->gt();
  ASSERT_GE(play.wpl().placeOf(57), 0);
  c.album.p.push_back({0xFF, 0xD8});  // a photo taken on the way
  c.room.floor = -1;
  toView(h, 162, 1);
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 30);
  ASSERT_EQ(scene(h, 30).now_module, 13);
  ASSERT_TRUE(playThrough(h, 1, [&] { return scene(h, 30).now_module != 13; }));
  EXPECT_EQ(c.plot.knowName[2], 1);
  EXPECT_EQ(c.plot.knowName[7], 1);
  if (k.ending == 20) {
    ASSERT_EQ(scene(h, 30).now_module, 14);
    ASSERT_TRUE(playThrough(h, 1, [&] { return c.room.room == 151; }));
    EXPECT_EQ(play.items()[56]->get, 1) << "the gun was given";
    EXPECT_LT(play.wpl().placeOf(57), 0) << "the bullets went into it";
    ASSERT_TRUE(playThrough(h, 1, [&] { return play.wpl().placeOf(100) < 0; }));
    for (int item : play.wpl().get()) EXPECT_EQ(item, -1) << "the bag is emptied before the dream";
    EXPECT_TRUE(c.album.p.empty()) << "and the album";
  } else {
    ASSERT_EQ(scene(h, 30).now_module, 15);
  }
  playToPicture(h, k.lastPicture);
  EXPECT_EQ(c.room.room, 151);
  shot(h, canvas, "route3-ending" + std::to_string(k.ending));
  expectEnding(h, k.ending, k.screen);
}

INSTANTIATE_TEST_SUITE_P(Ammo, Route3Meeting,
                         ::testing::Values(MeetCase{6, 20, 4, "满桌空盘"},    // class 3: the score screen
                                           MeetCase{0, 32, 3, "红裙少女"}));  // class 5: the credits

// The tiled wall of the Azure Dragon room's toilet: the voices drive him out
// until he comes back with the stick.
TEST(Route3, TheTiledWallDrivesHimOutUntilHeHasTheStick) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  Render canvas(h.host);
  bannerRoom(h, 2);
  toView(h, 38, 3);
  ASSERT_TRUE(tapClip(h, "m22"));
  ASSERT_EQ(c.plot.now_plot, 1);
  ASSERT_EQ(scene(h, 1).now_module, 3);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  EXPECT_EQ(c.room.room, 36) << "he storms out through door 13";
  expectPlayScreenClear(h, canvas, "after the nightmare");
  toView(h, 38, 3);
  ASSERT_TRUE(tapClip(h, "m22"));
  ASSERT_EQ(scene(h, 1).now_module, 3) << "the voices come back every time";
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  c.play->items()[100]->gt();
  toView(h, 38, 3);
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 1);
  EXPECT_EQ(scene(h, 1).now_module, 9);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  EXPECT_EQ(c.room.room, 38);
  expectPlayScreenClear(h, canvas, "after the stick");
}

// After the shoulder the weapon search: the stick leaning by the Azure Dragon
// room's tea cabinet (the camera layer's clip `stick`) is picked up by the
// story, the objective moves on to the way out, and the stick is gone from
// the room.
TEST(Route3, TheStickEndsTheWeaponSearch) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  bannerRoom(h, 1);
  toView(h, 36, 2);
  h.until([&] { return c.main.zt == 1; }, 20);
  ASSERT_TRUE(c.play->room().cameraLayer()->child("stick"));
  ASSERT_TRUE(tapClip(h, "stick"));
  EXPECT_NE(c.plot.now_plot, 30) << "before the shoulder he does not look for a weapon";
  if (c.plot.now_plot >= 0) { ASSERT_TRUE(playThrough(h)); }
  scene(h, 7).done[5] = 1;
  story(c).aim.aim = 4;
  ASSERT_TRUE(tapClip(h, "stick"));
  ASSERT_EQ(c.plot.now_plot, 30);
  ASSERT_EQ(scene(h, 30).now_module, 17);
  ASSERT_TRUE(playThrough(h));
  EXPECT_EQ(c.play->items()[100]->get, 1);
  EXPECT_GE(c.play->wpl().placeOf(100), 0);
  EXPECT_EQ(story(c).aim.aim, 3) << "with a weapon in hand: on to the way out";
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  toView(h, 36, 1);
  toView(h, 36, 2);
  DisplayObject* drawn = c.play->room().cameraLayer()->child("stick");
  ASSERT_TRUE(drawn);
  EXPECT_FALSE(drawn->visible) << "taken: no longer in the room";
}

// A door broken in the tool store keeps automatic walks out of the waste
// pool until the pool has been entered.
TEST(Route3, ADoorBrokenInTheToolStoreMarksThePoolUntilItIsEntered) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  bannerRoom(h, 1);
  c.play->map().markVisited(35);
  dynamic_cast<_7_HitTheDoor&>(scene(h, 7)).re = 1;  // one door already broken
  c.room.floor = -1;
  toView(h, 133, 1);
  h.until([&] { return c.main.zt == 1; }, 20);
  c.play->door().d[112].state = 0;
  c.play->door().d[111].state = 0;
  ASSERT_TRUE(tapClip(h, "d112"));
  ASSERT_EQ(c.plot.now_plot, 7);
  ASSERT_TRUE(playThrough(h, 1, [&] { return scene(h, 7).now_module == 4; }));
  EXPECT_EQ(c.play->map().plot[136], 1);
  ASSERT_TRUE(playThrough(h, 1, [&] { return c.plot.now_plot == -1 || scene(h, 7).now_module == 5; }));
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 60));
  ASSERT_EQ(c.room.room, 136);
  EXPECT_EQ(c.play->map().plot[136], 1);
  tapNothing(h);
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 18);
  EXPECT_EQ(c.play->map().plot[136], 0);
}

// The banquet room's window: the fog plays the same short remark on every
// click; once he has decided to be rid of the shoe, the shoe in hand goes out
// of the window. (The window's fog is the camera layer's clip `fog` of view
// 2, which takes the release over the window only.)
TEST(Route3, TheFogRepeatsUntilTheShoeInHandGoesOutOfTheWindow) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  Render canvas(h.host);
  bannerRoom(h, 2);
  toView(h, 34, 2);
  h.until([&] { return c.main.zt == 1; }, 20);
  DisplayObject* fog = c.play->room().cameraLayer()->child("fog");
  ASSERT_TRUE(fog);
  EXPECT_FALSE(fog->hitTestPoint(60, 380, true)) << "the mist over the floor takes no release";
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(tapClip(h, "fog"));
    ASSERT_EQ(c.plot.now_plot, 30);
    ASSERT_EQ(scene(h, 30).now_module, 4);
    ASSERT_TRUE(playThrough(h));
    EXPECT_EQ(scene(h, 30).done[4], k);
  }
  // the shoe picked up: he means to throw it away and goes to the window
  c.play->items()[19]->gt();
  tapNothing(h);
  ASSERT_EQ(scene(h, 30).now_module, 5);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  EXPECT_EQ(c.room.cam, 2);
  ASSERT_GE(c.play->wpl().placeOf(19), 0);
  c.play->wpl().now_item = 19;
  ASSERT_TRUE(tapClip(h, "fog"));
  ASSERT_EQ(scene(h, 30).now_module, 6);
  ASSERT_TRUE(playThrough(h));
  EXPECT_LT(c.play->wpl().placeOf(19), 0) << "thrown away";
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  expectPlayScreenClear(h, canvas, "after the window");
  ASSERT_TRUE(tapClip(h, "fog"));
  EXPECT_EQ(scene(h, 30).now_module, 4) << "afterwards the fog is only fog";
}

// The chapter's remarks: each where its row says, once per play.
struct RemarkCase {
  const char* what;
  int answer;         // the banquet room's choice: 1 anger, 2 calm
  int room, floor, cam;
  std::vector<int> items;  // obtained before the release
  std::vector<int> played; // chapter modules already played
  const char* clip;   // the release's clip ("" a release on nothing)
  int module;
};

class Route3Remark : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(Route3Remark, PlaysWhereItsRowHoldsAndOnlyOnce) {
  const RemarkCase& k = GetParam();
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  bannerRoom(h, k.answer);
  c.room.floor = k.floor;
  toView(h, k.room, k.cam);
  h.until([&] { return c.main.zt == 1; }, 20);
  for (int m : k.played) scene(h, 30).done[size_t(m)] = 1;
  for (int item : k.items) c.play->items()[size_t(item)]->gt();
  auto release = [&] {
    if (!*k.clip) return tapNothing(h), true;
    DisplayObject* o = c.play->room().cameraLayer()->find(k.clip);
    if (!o) return false;
    o->visible = true;  // a close-up panel, as its puzzle opens it
    return tapClip(h, k.clip);
  };
  ASSERT_TRUE(release()) << "no clip " << k.clip;
  ASSERT_EQ(c.plot.now_plot, 30) << k.what;
  EXPECT_EQ(scene(h, 30).now_module, k.module) << k.what;
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  Render canvas(h.host);
  expectPlayScreenClear(h, canvas, k.what);
  toView(h, k.room, k.cam);
  ASSERT_TRUE(release());
  EXPECT_NE(c.plot.now_plot == 30 ? scene(h, 30).now_module : -1, k.module) << k.what << ": once only";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Route3Remark,
    ::testing::Values(RemarkCase{"the thrown shoe recalls her", 1, 34, 3, 3, {}, {}, "", 9},
                      RemarkCase{"the key tooth numbered 10", 2, 34, 3, 1, {70}, {}, "", 10},
                      RemarkCase{"the chalkboard's sums", 1, 33, 3, 2, {}, {}, "s_m24", 12},
                      RemarkCase{"the doll's arm in the Azure Dragon room", 2, 36, 3, 1, {104}, {}, "", 19},
                      RemarkCase{"the coffin with the doll's arm", 2, 36, 3, 3, {104}, {19}, "m16", 20}));

TEST(Route3, TheChalkboardAngersHimOnlyOnTheAngryPath) {
  for (int answer : {1, 2}) {
    StoryHarness h;
    toRoute3(h);
    Ctx& c = h.ctx();
    bannerRoom(h, answer);
    toView(h, 33, 2);
    h.until([&] { return c.main.zt == 1; }, 20);
    ASSERT_TRUE(tapClip(h, "s_m24"));
    ASSERT_EQ(scene(h, 30).now_module, 12);
    int jolts = 0;
    for (const auto& l : scene(h, 30).note) jolts += l.is_array() && !l.empty() && l[0] == "rock";
    EXPECT_EQ(jolts, answer == 1 ? 2 : 0) << "answer " << answer;
  }
}

// The television's remark: a release on its screen (the child `mc` of the
// television clip `m15`), not on the cabinet around it.
TEST(Route3, TheTelevisionRemarkWantsItsScreen) {
  StoryHarness h;
  toRoute3(h);
  Ctx& c = h.ctx();
  bannerRoom(h, 2);
  toView(h, 34, 3);
  h.until([&] { return c.main.zt == 1; }, 20);
  Clip* tv = c.play->room().cameraLayer()->find("m15")->asClip();
  ASSERT_TRUE(tv);
  tapNothing(h);
  EXPECT_EQ(c.plot.now_plot, -1) << "the closed television takes no release";
  tv->visible = true;  // its close-up opened
  if (!tv->child("mc")) {  // the screen as the television puzzle will draw it
    auto screenClip = h.host.stage.instantiate("ItemState_100");
    screenClip->name = "mc";
    tv->addChild(screenClip);
  }
  DisplayObject* screenClip = tv->child("mc");
  Rect b = screenClip->getBounds();
  Rect whole = tv->getBounds();
  // beside the screen, inside the television: nothing
  if (whole.x + 2 < b.x) {
    h.tap(whole.x + 1, b.y + b.h / 2);
    EXPECT_NE(c.plot.now_plot == 30 ? scene(h, 30).now_module : -1, 11);
    if (c.plot.now_plot >= 0) { ASSERT_TRUE(playThrough(h)); }
  }
  h.tap(b.x + b.w / 2, b.y + b.h / 2);
  ASSERT_EQ(c.plot.now_plot, 30);
  EXPECT_EQ(scene(h, 30).now_module, 11);
}


}  // namespace
}  // namespace qm::test
