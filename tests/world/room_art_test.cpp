// The room pictures (assets/clips/rooms.json, tools/make_rooms.py) hold
// every clip the plan in assets/world/rooms.json names, view by view, where
// the play code looks for it and where the pointer can reach it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "assets/Library.h"
#include "runtime/Stage.h"
#include "tests/world/ShippedWorld.h"

namespace qm {
namespace {

using nlohmann::json;

constexpr double kViewW = 600, kViewH = 400;

const json& plan() { return test::shippedPlan(); }

class RoomArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { lib_ = &test::shippedLibrary(); }
  void SetUp() override {
    ASSERT_TRUE(plan().contains("rooms")) << "assets/world/rooms.json missing";
    stage = std::make_unique<Stage>(lib_);
    view = stage->instantiate("ViewClip");
    ASSERT_TRUE(view) << "no symbol ViewClip";
    stage->setRoot(view);
  }
  // Turns the view clip to a room and view; the camera layer, or nullptr.
  Clip* show(int room, int v) {
    view->gotoAndStop(room);
    Clip* r = view->clip("r");
    if (r) r->gotoAndStop(v);
    return r;
  }
  static const Library* lib_;
  std::unique_ptr<Stage> stage;
  std::shared_ptr<Clip> view;
};
const Library* RoomArt::lib_ = nullptr;

std::string where(int room, int v) { return "room " + std::to_string(room) + " view " + std::to_string(v); }

// Inside the view area, with a hair of tolerance for rounding to 0.1 unit.
bool inside(const Rect& b) {
  return b.w > 0 && b.h > 0 && b.x >= -0.05 && b.y >= -0.05 && b.x + b.w <= kViewW + 0.05 &&
         b.y + b.h <= kViewH + 0.05;
}

TEST_F(RoomArt, EveryFrameHoldsTheCameraLayerPainOverlayAndTitle) {
  EXPECT_EQ(view->totalFrames(), 166);
  std::set<int> rooms;
  for (const auto& [key, r] : plan()["rooms"].items()) rooms.insert(std::stoi(key));
  for (int f = 1; f <= view->totalFrames(); ++f) {
    view->gotoAndStop(f);
    Clip* r = view->clip("r");
    ASSERT_TRUE(r) << "frame " << f << " lacks r";
    EXPECT_TRUE(view->text("t_room")) << "frame " << f;
    Clip* red = view->clip("red");
    ASSERT_TRUE(red) << "frame " << f << " lacks red";
    EXPECT_FALSE(red->visible) << "frame " << f;
    EXPECT_FALSE(red->mouseEnabled) << "frame " << f;
    EXPECT_EQ(red->symbolName(), "PainOverlay");
    if (rooms.count(f)) {
      EXPECT_EQ(r->symbolName(), "Room" + std::to_string(f));
    } else {
      EXPECT_EQ(r->symbolName(), "RoomNone") << "frame " << f;
      EXPECT_EQ(r->totalFrames(), 1) << "frame " << f;
    }
  }
}

TEST_F(RoomArt, EveryViewHoldsItsDoorsHotspotsHoldersAndPuzzles) {
  for (const auto& [key, room] : plan()["rooms"].items()) {
    const int n = std::stoi(key);
    const json& views = room["views"];
    Clip* r = show(n, 1);
    ASSERT_TRUE(r) << "room " << n;
    ASSERT_EQ(r->totalFrames(), int(views.size())) << "room " << n << ": one frame per view";
    for (const json& v : views) {
      const int vn = v["view"].get<int>();
      r = show(n, vn);
      ASSERT_EQ(r->currentFrame(), vn);
      // the background covers the view: a click anywhere lands on the camera layer at least
      for (auto [x, y] : {std::pair{2.0, 2.0}, {598.0, 398.0}, {300.0, 200.0}, {2.0, 398.0}}) {
        DisplayObject* t = stage->hitTarget(x, y);
        EXPECT_TRUE(t && r->contains(t)) << where(n, vn) << ": nothing of the view at " << x << "," << y;
      }
      struct Named {
        std::string name;
        bool bounded;  // must lie inside the view area
      };
      std::vector<Named> names;
      for (const json& d : v["doors"]) names.push_back({"d" + std::to_string(d.get<int>()), true});
      for (const json& h : v["hotspots"]) names.push_back({"h" + std::to_string(h.at(0).get<int>()), true});
      for (const json& h : v["holders"]) names.push_back({"mc" + std::to_string(h.get<int>()), false});
      for (const json& p : v["puzzles"]) names.push_back({p.get<std::string>(), false});
      for (const Named& nm : names) {
        Clip* c = r->clip(nm.name);
        ASSERT_TRUE(c) << where(n, vn) << " lacks " << nm.name;
        EXPECT_TRUE(c->mouseEnabled || nm.name == "fog") << where(n, vn) << ": " << nm.name << " takes no clicks";
        if (nm.bounded) {
          Rect b = c->getBounds(r);
          EXPECT_TRUE(inside(b)) << where(n, vn) << ": " << nm.name << " at " << b.x << "," << b.y << " " << b.w
                                 << "x" << b.h << " leaves the view";
        }
      }
      for (const json& h : v["holders"]) {
        Clip* c = r->clip("mc" + std::to_string(h.get<int>()));
        EXPECT_EQ(c->symbolName(), "ItemPicture") << where(n, vn);
        // an item's 60 x 60 picture around the holder stays in the view
        EXPECT_TRUE(c->x >= 30 && c->x <= 570 && c->y >= 30 && c->y <= 370) << where(n, vn) << " mc" << h;
      }
      // No stray names: the arrows live in the play screen's overlay.
      std::set<std::string> wanted;
      for (const Named& nm : names) wanted.insert(nm.name);
      for (const auto& ch : r->children())
        if (!ch->name.empty()) {
          EXPECT_TRUE(wanted.count(ch->name)) << where(n, vn) << ": unplanned clip " << ch->name;
        }
    }
  }
}

TEST_F(RoomArt, CloseUpPanelsWaitHiddenAndSmallObjectsShow) {
  for (const auto& [key, room] : plan()["rooms"].items()) {
    const int n = std::stoi(key);
    for (const json& v : room["views"]) {
      const int vn = v["view"].get<int>();
      Clip* r = show(n, vn);
      std::set<std::string> names;
      for (const json& p : v["puzzles"]) names.insert(p.get<std::string>());
      for (const std::string& p : names) {
        Clip* c = r->clip(p);
        ASSERT_TRUE(c) << where(n, vn) << " lacks " << p;
        // a close-up ("m" + N, or the second one "t_m" + N) is opened from its second copy
        const bool panel = (p[0] == 'm' || p.rfind("t_m", 0) == 0) && names.count("s_" + p);
        EXPECT_EQ(c->visible, !panel) << where(n, vn) << ": " << p;
        const std::string sym = c->symbolName();
        const bool scene = p == "pic" || p == "fog" || p == "stick" || (p.size() == 2 && p[0] == 'p');
        // a fogged view other than the first has its own mist, its patch over its own window
        const std::string own = "Scene_fog_" + std::to_string(n) + "_" + std::to_string(vn);
        if (p != "fog" || sym != own) {
          EXPECT_EQ(sym, (scene ? "Scene_" : "Miti_") + p) << where(n, vn);
        }
        if (panel) {
          Rect b = c->getBounds(r);
          EXPECT_NEAR(b.w, 420, 2) << where(n, vn) << ": " << p;
          EXPECT_NEAR(b.h, 300, 2) << where(n, vn) << ": " << p;
          EXPECT_NEAR(b.x + b.w / 2, kViewW / 2, 2) << where(n, vn) << ": " << p;
        }
      }
      if (names.count("fog")) {
        EXPECT_FALSE(r->clip("fog")->mouseEnabled) << where(n, vn);
      }
    }
  }
}

// The pointer reaches every door at its centre, and every hotspot somewhere
// near its centre: nothing drawn later covers them.
TEST_F(RoomArt, PointerFindsDoorsAndHotspots) {
  for (const auto& [key, room] : plan()["rooms"].items()) {
    const int n = std::stoi(key);
    for (const json& v : room["views"]) {
      const int vn = v["view"].get<int>();
      Clip* r = show(n, vn);
      for (const json& d : v["doors"]) {
        const std::string name = "d" + std::to_string(d.get<int>());
        Clip* c = r->clip(name);
        ASSERT_TRUE(c) << where(n, vn) << " lacks " << name;
        Rect b = c->getBounds(nullptr);
        DisplayObject* t = stage->hitTarget(b.x + b.w / 2, b.y + b.h / 2);
        EXPECT_EQ(t, c) << where(n, vn) << ": the centre of " << name << " hits "
                        << (t ? t->path() : std::string("nothing"));
      }
      for (const json& h : v["hotspots"]) {
        const std::string name = "h" + std::to_string(h.at(0).get<int>());
        Clip* c = r->clip(name);
        ASSERT_TRUE(c) << where(n, vn) << " lacks " << name;
        Rect b = c->getBounds(nullptr);
        DisplayObject* t = stage->hitTarget(b.x + b.w / 2, b.y + b.h / 2);
        EXPECT_EQ(t, c) << where(n, vn) << ": the centre of " << name << " hits "
                        << (t ? t->path() : std::string("nothing"));
      }
    }
  }
}

// Clue pictures drawn over a view's picture: unnamed, above the background and
// below every named clip, taking no clicks (the screen's clicks still reach the view).
TEST_F(RoomArt, CluesLieBetweenThePictureAndTheNamedClips) {
  struct Case {
    int room, view;
    const char* symbol;
  };
  for (const Case& k : {Case{1, 2, "Clue_CodeBox"}}) {
    ASSERT_TRUE(lib_->has(k.symbol)) << k.symbol;
    Clip* r = show(k.room, k.view);
    ASSERT_TRUE(r);
    const auto& kids = r->children();
    int clue = -1, firstNamed = -1;
    for (size_t i = 0; i < kids.size(); ++i) {
      const Clip* c = kids[i]->asClip();
      if (c && c->symbolName() == k.symbol) clue = int(i);
      if (!kids[i]->name.empty() && firstNamed < 0) firstNamed = int(i);
    }
    ASSERT_GE(clue, 1) << where(k.room, k.view) << ": " << k.symbol << " missing or under the background";
    EXPECT_TRUE(kids[size_t(clue)]->name.empty()) << where(k.room, k.view);
    EXPECT_FALSE(kids[size_t(clue)]->mouseEnabled) << where(k.room, k.view);
    if (firstNamed >= 0) {
      EXPECT_LT(clue, firstNamed) << where(k.room, k.view) << ": a named clip lies under " << k.symbol;
    }
    // a click in the middle of the clue lands on the view's own picture
    Rect b = kids[size_t(clue)]->asClip()->getBounds(nullptr);
    DisplayObject* t = stage->hitTarget(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_TRUE(t && r->contains(t) && t != kids[size_t(clue)].get()) << where(k.room, k.view);
  }
}

// Passing a door brings the player in at the side's arrival view, which must draw it.
TEST_F(RoomArt, EveryArrivalSideIsDrawnInItsArrivalView) {
  int sides = 0;
  for (const auto& [key, room] : plan()["rooms"].items()) {
    const int n = std::stoi(key);
    for (const auto& [side, arrival] : room["arrive"].items()) {
      Clip* r = show(n, arrival.get<int>());
      EXPECT_TRUE(r && r->clip("d" + side)) << where(n, arrival.get<int>()) << " does not draw side " << side;
      ++sides;
    }
  }
  EXPECT_GT(sides, 200);
}

// A door clip draws from its own top left, so the passage can zoom to its middle.
TEST_F(RoomArt, DoorsDrawFromTheirTopLeft) {
  for (const auto& [key, room] : plan()["rooms"].items()) {
    const int n = std::stoi(key);
    for (const json& v : room["views"]) {
      Clip* r = show(n, v["view"].get<int>());
      for (const json& d : v["doors"]) {
        Clip* c = r->clip("d" + std::to_string(d.get<int>()));
        ASSERT_TRUE(c);
        Rect b = c->contentBounds();
        EXPECT_NEAR(b.x, 0, 0.2) << where(n, v["view"].get<int>()) << " d" << d;
        EXPECT_NEAR(b.y, 0, 0.2) << where(n, v["view"].get<int>()) << " d" << d;
      }
    }
  }
}

}  // namespace
}  // namespace qm
