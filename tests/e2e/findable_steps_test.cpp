// Steps a player can find from what the screen shows: every thing a
// play-through clicks in a view is outlined by hold-space and takes a
// finger-sized click; no clue lies under a turning arrow or a button; and
// the steps that used to be found only by reading a play-through now say
// or show themselves (walked in process from the play-throughs' own clicks).
#include <algorithm>
#include <map>
#include <set>

#include "item/Item.h"
#include "item/Wpl.h"
#include "juqing/GetTips.h"
#include "juqing/_50_L0.h"
#include "miti/Miti.h"
#include "shell/Hotspots.h"
#include "tests/e2e/Walker.h"
#include "tests/world/ShippedWorld.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm::test {
namespace {

constexpr double kFinger = 24;  // the side of the square a finger must be able to hit
constexpr double kStep = 2;     // sampling pitch of a hit area, in stage units

// Stands in a view of the shipped plan (a test's shortcut to a far room).
void standIn(Ctx& c, int room, int cam) {
  c.room.room = room, c.room.floor = shippedPlan()["rooms"][std::to_string(room)]["floor"].get<int>();
  c.room.cam = c.room.s_cam = cam;
  c.play->room().turn();
}

// The view of a room that shows a door side; 0 none.
int viewWithDoor(int room, int side) {
  for (const auto& v : shippedPlan()["rooms"][std::to_string(room)]["views"])
    for (int d : v["doors"])
      if (d == side) return v["view"].get<int>();
  return 0;
}

bool exploring(Ctx& c) {
  return c.play && c.main.begin && c.main.zt == 1 && c.plot.now_plot == -1 && !c.plot.showSelect &&
         !c.item.showSelect && c.play->wpl().now_item == -1;
}

bool within(const DisplayObject* outer, const DisplayObject* o) {
  const Clip* c = outer ? outer->asClip() : nullptr;
  return o == outer || (c && c->contains(o));
}

std::string where(Ctx& c) { return "room " + std::to_string(c.room.room) + " view " + std::to_string(c.room.cam); }

// How the dispatch tests a release on the thing: turning spots and doors take
// the pointer's target, an item lying there its box, the rest their shape.
enum class Test { Reach, Box, Shape };

Test testOf(Ctx& c, const DisplayObject* o) {
  Room& room = c.play->room();
  for (const Room::TurnSpot& s : room.turnSpots())
    if (s.clip == o) return Test::Reach;
  if (room.doorSideOf(o)) return Test::Reach;
  for (auto& it : c.play->items())
    if (it->pickArea() == o) return Test::Box;
  return Test::Shape;
}

// Whether a finger-sized square of the view's area acts on the thing
// everywhere: the samples of a square kFinger wide all hit.
bool fingerSized(Ctx& c, DisplayObject* o) {
  const Test test = testOf(c, o);
  Rect b = o->getBounds();
  const double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 50.0);
  const double x1 = std::min(b.x + b.w, double(Room::kViewW)), y1 = std::min(b.y + b.h, 50.0 + Room::kViewH);
  const int nx = int((x1 - x0) / kStep) + 1, ny = int((y1 - y0) / kStep) + 1;
  const int side = int(kFinger / kStep) + 1;
  if (x1 <= x0 || y1 <= y0 || nx < side || ny < side) return false;
  // prefix sums of the hits, so every square is counted at once
  std::vector<int> sum(size_t((nx + 1) * (ny + 1)), 0);
  auto at = [&](int i, int j) -> int& { return sum[size_t(j * (nx + 1) + i)]; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const double x = x0 + i * kStep, y = y0 + j * kStep;
      bool hit = false;
      if (test == Test::Reach) hit = within(o, c.stage.hitTarget(x, y));
      else if (test == Test::Box) hit = b.contains(x, y);
      else hit = o->hitTestPoint(x, y, true);
      at(i + 1, j + 1) = int(hit) + at(i, j + 1) + at(i + 1, j) - at(i, j);
    }
  for (int j = 0; j + side <= ny; ++j)
    for (int i = 0; i + side <= nx; ++i)
      if (at(i + side, j + side) - at(i, j + side) - at(i + side, j) + at(i, j) == side * side) return true;
  return false;
}

class PlayThrough : public ::testing::TestWithParam<const char*> {};

// Each click of the walk on a thing of the view (the camera layer's clips and
// the arrows), made while the player explores with nothing in hand, lands on
// a thing hold-space outlines, and that thing takes a finger-sized click.
TEST_P(PlayThrough, EveryThingItClicksIsOutlinedAndFingerSized) {
  Walker w(GetParam());
  Ctx& c = w.h.ctx();
  std::map<std::string, bool> sized;  // per view and thing: measured once
  int checked = 0;
  auto look = [&](const std::string& line) {
    ScriptLine l;
    if (!parseScriptLine(line, l).empty() || l.kind != ScriptLine::Kind::ClickOn || !exploring(c)) return;
    if (l.text.rfind("mc/r/", 0) != 0 && l.text.rfind("fx/", 0) != 0) return;
    DisplayObject* o = w.h.screen()->find(l.text);
    ASSERT_TRUE(o) << l.text;
    DisplayObject* spot = nullptr;
    for (const Hotspot& s : releaseTargets(c))
      if (within(s.clip, o) || within(o, s.clip)) spot = s.clip;
    ++checked;
    EXPECT_TRUE(spot) << l.text << " in " << where(c) << " is clicked but not outlined";
    if (!spot) return;
    const std::string key = where(c) + " " + l.text;
    if (!sized.contains(key)) sized[key] = fingerSized(c, spot);
    EXPECT_TRUE(sized[key]) << l.text << " in " << where(c) << " has no " << kFinger << " x " << kFinger
                            << " area that takes the click";
  };
  ASSERT_TRUE(w.runTo("", look));
  EXPECT_GT(checked, 20) << "the walk clicked few things of its views: is it still a play-through?";
}

INSTANTIATE_TEST_SUITE_P(Walks, PlayThrough,
                         ::testing::Values("route3_close.txt", "route3_dream.txt", "route3_pool.txt",
                                           "route4_gas.txt", "route4_gas_mask.txt", "route4_rails.txt",
                                           "route5_gate.txt"),
                         [](const auto& i) {
                           std::string n = i.param;
                           return n.substr(0, n.find('.'));
                         });

// Whether the object and all its parents are shown.
bool onScreen(const DisplayObject* o) {
  for (; o; o = o->parent())
    if (!o->visible || o->alpha <= 0) return false;
  return true;
}

std::string box(const Rect& r) {
  return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.w)) + " x " +
         std::to_string(int(r.h)) + ")";
}

bool overlaps(const Rect& a, const Rect& b) {
  constexpr double kHair = 1;
  return a.x + kHair < b.x + b.w && b.x + kHair < a.x + a.w && a.y + kHair < b.y + b.h && b.y + kHair < a.y + a.h;
}

// The clues of the view: the puzzles' clue clips ("t_m"..., and their
// openers "s_t_m"...) among the camera layer's clips (`top`), and any text
// drawn in the room picture.
void clues(DisplayObject* o, bool top, std::vector<std::pair<std::string, DisplayObject*>>& out) {
  if (!onScreen(o)) return;
  if (top && (o->name.rfind("t_m", 0) == 0 || o->name.rfind("s_t_m", 0) == 0)) {
    out.push_back({o->name, o});
    return;
  }
  // a key's or a button's label is no clue: the keys of a panel are meant to be pressed
  const bool button = o->name.size() > 1 && o->name[0] == 'b' && (o->name[1] == '_' || std::isdigit(o->name[1]));
  if (button) return;
  if (TextField* t = o->asText(); t && !t->text().empty()) out.push_back({"text " + t->text(), o});
  if (Clip* c = o->asClip())
    for (auto& ch : c->children()) clues(ch.get(), false, out);
}

// Over every view of the building: no clue overlaps a turning arrow, the
// play screen's buttons over the view, or the identity check's button at a
// view with an identity door.
TEST(Clues, NoneLiesUnderAnArrowOrAButton) {
  const auto& plan = shippedPlan();
  ASSERT_TRUE(plan.contains("rooms"));
  Harness h;
  h.startPlay();
  Ctx& c = h.ctx();
  const Rect idButton{GetTips::kIdX, GetTips::kIdY, 104, 44};  // the 身份验证 plate
  int views = 0, seen = 0;
  std::vector<std::string> faults;
  for (const auto& [key, room] : plan["rooms"].items())
    for (const auto& v : room["views"]) {
      c.room.room = std::stoi(key), c.room.floor = room["floor"].get<int>();
      c.room.cam = c.room.s_cam = v["view"].get<int>();
      c.play->room().turn();
      ++views;
      std::vector<std::pair<std::string, Rect>> over;
      for (const Room::TurnSpot& s : c.play->room().turnSpots())
        // the arrow layer itself is shown whenever the player explores
        if (!s.hotspot && s.clip->visible) over.push_back({"arrow " + s.clip->name, s.clip->getBounds()});
      const Rect view{0, 50, double(Room::kViewW), double(Room::kViewH)};
      for (auto& ch : h.screen()->children())
        if (ch->name.rfind("b_", 0) == 0 && onScreen(ch.get()) && overlaps(ch->getBounds(), view))
          over.push_back({ch->name, ch->getBounds()});
      for (int side : v["doors"])
        if (c.play->door().d[size_t(side)].state == 6) over.push_back({"the identity check", idButton});
      std::vector<std::pair<std::string, DisplayObject*>> found;
      if (Clip* layer = c.play->room().cameraLayer())
        for (auto& ch : layer->children()) clues(ch.get(), true, found);
      std::set<const DisplayObject*> once;
      for (auto& [name, o] : found) {
        if (!once.insert(o).second) continue;
        ++seen;
        for (auto& [what, r] : over)
          if (overlaps(o->getBounds(), r)) faults.push_back(where(c) + ": " + name + " " + box(o->getBounds()) + " under " + what + " " + box(r));
      }
    }
  EXPECT_GT(views, 200);
  EXPECT_GT(seen, 5) << "no clues found: are the clue clips still named t_m...?";
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// --- the steps, one by one, from the play-throughs' own clicks

// Route 3 in anger, along the play-through's own clicks: the first push on
// the banquet room's door invites another; the stick, once the doors have
// broken his shoulder, is outlined and finger-sized; the coffin moved aside
// frames the doll's arm in brass and says it comes out; the painting's word
// announces the press that opens its compartment.
TEST(Steps, RouteThreeInAngerSaysWhatEachStepWants) {
  Walker w("route3_close.txt");
  Ctx& c = w.h.ctx();
  ASSERT_TRUE(w.runTo("the corridor (room 35)"));
  const std::string pushed = w.said();
  EXPECT_NE(pushed.find("再多推几下"), std::string::npos) << pushed;
  EXPECT_LT(pushed.find("再多推几下"), pushed.find("锁？锁得住谁"))
      << "the invitation comes with the first push, before the door gives";

  ASSERT_TRUE(w.runTo("a weapon: the wooden stick"));
  DisplayObject* stick = w.h.screen()->find("mc/r/stick");
  ASSERT_TRUE(stick);
  bool outlined = false;
  for (const Hotspot& s : releaseTargets(c)) outlined |= s.clip == stick;
  EXPECT_TRUE(outlined);
  EXPECT_TRUE(fingerSized(c, stick));

  ASSERT_TRUE(w.runTo("the arm taken back out of the hollow"));
  EXPECT_EQ(c.play->items()[100]->get, 1) << "the stick was not taken";
  DisplayObject* found = w.h.screen()->find("mc/r/m16");
  Clip* panel = found ? found->asClip() : nullptr;
  ASSERT_TRUE(panel && panel->visible);
  EXPECT_NE(w.shown().find("抠一下就能取出来"), std::string::npos) << w.shown();
  EXPECT_TRUE(panel->child("takeable"));

  ASSERT_TRUE(w.runTo("through the freed door into the Azure Dragon room's toilet"));
  EXPECT_EQ(c.play->items()[104]->get, 1) << "the arm was not taken back";
  EXPECT_FALSE(panel->child("takeable")) << "taken out, the frame goes";

  ASSERT_TRUE(w.runTo("the abstract painting in the corridor's east end"));
  std::string announced;
  ASSERT_TRUE(w.runTo("in the compartment", [&](const std::string&) {
    if (announced.empty() && c.play->miti()[20]->zt == 1) announced = w.shown();
  }));
  EXPECT_NE(announced.find("再往里按一下"), std::string::npos) << announced;
}

// With the arm still in the coffin, the lit star says where the missing piece is.
TEST(Steps, TheLitStarPointsAtThePartLeftInTheCoffin) {
  Walker w("route3_dream.txt");
  ASSERT_TRUE(w.runTo("the doll's arm held to the lit star"));
  Ctx& c = w.h.ctx();
  // as if the arm had gone into the coffin and the coffin aside
  Miti& coffin = *c.play->miti()[16];
  c.play->wpl().subItemAtOnce(104);
  coffin.zt = 2;
  DisplayObject* star = w.h.screen()->find("mc/r/m1");
  ASSERT_TRUE(star);
  Rect b = star->getBounds();
  w.run("click " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\nframes 5");
  EXPECT_NE(w.shown().find("棺盖的槽里"), std::string::npos) << w.shown();
}

// The five-lever box says it has no power while the story keeps it dead
// (before the brick is found), whatever is set; once found, the same levers open it.
TEST(Steps, TheFiveLeverBoxSaysItIsNotPoweredYet) {
  Walker w("route5_gate.txt");
  ASSERT_TRUE(w.runTo("the five-lever box: each lever"));
  Ctx& c = w.h.ctx();
  Item& brick = *c.play->items()[80];
  ASSERT_EQ(brick.get, 1) << "the walk finds the brick before the box";
  brick.get = 0;  // as a player who comes here first
  w.run("click-on mc/r/h1\nframes 10\nclick-on mc/r/s_m19\nframes 5\nclick-on mc/r/m19/b0\nframes 5");
  EXPECT_NE(w.shown().find("没有通电"), std::string::npos) << w.shown();
  w.run("click-on mc/r/m19/b1\nframes 5");
  EXPECT_NE(w.shown().find("没有通电"), std::string::npos) << "said on every try";
  EXPECT_EQ(c.play->miti()[19]->zt, 0);
  brick.get = 1;
  // the walk's own setting (3 1 4 0 2), from where these two clicks left the levers
  w.run("click-on mc/r/m19/b0\nframes 5\nclick-on mc/r/m19/b0\nframes 5\nclick-on mc/r/m19/b2\nframes 5\n"
        "click-on mc/r/m19/b2\nframes 5\nclick-on mc/r/m19/b2\nframes 5\nclick-on mc/r/m19/b2\nframes 5\n"
        "click-on mc/r/m19/b4\nframes 5\nclick-on mc/r/m19/b4\nframes 5");
  EXPECT_EQ(c.play->miti()[19]->zt, 1) << "the right setting does not open it once powered";
}

// After the doll scene the box's close-up stands open on the head.
TEST(Steps, TheBoxShowsTheHeadAfterTheDollScene) {
  Walker again("route4_gas.txt");
  ASSERT_TRUE(again.runTo("the box again: the head is a doll's"));
  again.run("click-on mc/r/h1\nframes 10\nclick-on mc/r/s_m25\nframes 10\nclick 30 430\nframes 10");
  again.finishScene();
  again.run("click-on mc/r/h1\nframes 10\nclick-on mc/r/s_m25\nframes 10");
  DisplayObject* found = again.h.screen()->find("mc/r/m25");
  Clip* box = found ? found->asClip() : nullptr;
  ASSERT_TRUE(box && box->visible);
  EXPECT_EQ(box->currentFrame(), 3) << "the close-up should stand open on the head";
  again.run("click-on mc/r/m25\nframes 10");
  EXPECT_EQ(again.h.ctx().play->items()[101]->get, 1);
}

// The identity door's button stays while the player stands at the door,
// through other clicks, and still runs the check.
TEST(Steps, TheIdentityButtonStaysAtTheDoor) {
  Walker w("route4_gas_mask.txt");
  ASSERT_TRUE(w.runTo("the station's west hall (room 121)"));
  w.run("click-on mc/r/d153\nframes 10\nclick 300 200\nframes 60\nclick 150 120\nframes 60");
  Ctx& c = w.h.ctx();
  Clip* button = c.play->tips().mitiTips();
  ASSERT_TRUE(button) << "the button went";
  EXPECT_EQ(button->alpha, 1);
  w.run("click-on fx/f3\nframes 10");
  EXPECT_FALSE(c.play->tips().mitiTips()) << "turned away, the button goes";
  standIn(c, 121, viewWithDoor(121, 153));
  w.run("click-on mc/r/d153\nframes 10\nclick 300 200\nframes 10");
  ASSERT_TRUE(c.play->tips().mitiTips());
  Rect b = c.play->tips().mitiTips()->getBounds();
  w.run("click " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\nframes 10");
  EXPECT_EQ(c.plot.now_plot, 3) << "the identity check did not start";
}

// Route 5 along the play-through's own clicks: the key hung out of reach
// wants something long (without naming the leg); once the stairs are known
// to loop, a trip down and back costs her strength; and the reservoir says
// in figures what weak legs cost.
TEST(Steps, RouteFiveSaysWhatTheKeyAndTheWaterWant) {
  Walker w("route5_gate.txt");
  Ctx& c = w.h.ctx();
  ASSERT_TRUE(w.runTo("the window's side: a key hangs out of reach"));
  std::string reach;
  ASSERT_TRUE(w.runTo("the stairs at the corridor's end", [&](const std::string& line) {
    if (line != "click-on wpl/mc1/gezi") return;  // just before the leg is taken in hand: the key with nothing
    w.run("click-on mc/r/mc1/mc\nframes 5");
    reach = w.shown();
    EXPECT_EQ(c.play->items()[91]->get, 0);
  }));
  EXPECT_NE(reach.find("要是有什么长一点的东西就好了"), std::string::npos) << reach;
  EXPECT_EQ(c.play->items()[91]->get, 1) << "the leg still knocks it down";

  ASSERT_TRUE(w.runTo("the unlit star by the window"));
  ASSERT_EQ(c.room.room, 54);
  ASSERT_EQ(viewWithDoor(54, 29), c.room.cam);
  const double before = c.plot.power[5];
  w.run("click-on mc/r/d29\nframes 10\nwait 3000");
  ASSERT_EQ(c.room.room, 51) << "the stairs were not taken";
  w.run("click-on mc/r/d30\nframes 10\nwait 3000");
  ASSERT_EQ(c.room.room, 54);
  EXPECT_LE(c.plot.power[5], before - 2 * _50_L0::kStairsCost) << before;

  ASSERT_TRUE(w.runTo("the pipe on the pool's wall"));
  EXPECT_NE(w.said().find("体力不足六成"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
