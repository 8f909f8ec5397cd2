// What the chapters say about a door, an item or a place agrees with the
// world at the moment it is said: each row brings a route's play to where
// its remark comes (the world a player could have there, reached by the
// scene's own trigger from a release), plays the scene up to the line and
// checks the world then.
#include <functional>

#include "item/Wpl.h"
#include "miti/Miti.h"
#include "tests/e2e/StoryPlay.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"
#include "world/RoomTables.h"
#include "tests/world/ShippedWorld.h"

namespace qm::test {
namespace {

std::string spokenText(const nlohmann::json& l) {
  if (l.is_string()) return l.get<std::string>();
  if (l.is_array() && l.size() > 1 && l[0].is_number() && l[1].is_string()) return l[1].get<std::string>();
  return "";
}

struct RemarkPlay : StoryHarness {
  Plot& scene(int n) { return *ctx().play->plots()[size_t(n)]; }
  void markPlayed(int s, std::initializer_list<int> modules) {
    for (int m : modules) scene(s).done[size_t(m)] = 1;
  }
  Item& item(int i) { return *ctx().play->items()[size_t(i)]; }
  // A release on the middle of the camera layer's clip (a door, a star).
  void tapOn(const std::string& name) {
    DisplayObject* o = ctx().play->room().cameraLayer()->find(name);
    ASSERT_TRUE(o) << name << " is not in room " << ctx().room.room << " view " << ctx().room.cam;
    const Rect b = o->getBounds();
    tap(b.x + b.w / 2, b.y + b.h / 2);
  }
  // The line on show of the running scene, or "".
  std::string line() {
    const Ctx& c = ctx();
    if (c.plot.now_plot < 0) return "";
    const Plot& p = scene(c.plot.now_plot);
    const nlohmann::json* l = p.lineAt(p.num);
    return l ? spokenText(*l) : "";
  }
};

struct Remark {
  const char* name;
  int photo;
  std::function<void(RemarkPlay&)> reach;  // brings the play to the release that starts the scene
  int answer;                              // taken at the scene's choices
  const char* words;                       // part of the line
  std::function<std::string(RemarkPlay&)> disagreement;  // "" when the world agrees
};

const Remark kRemarks[] = {
    {"the red shoe recalled after it went out of the window", 3,
     [](RemarkPlay& p) {
       p.item(19).gt();  // the angry path: given and thrown out at once
       p.ctx().play->wpl().subItemAtOnce(19);
       p.markPlayed(30, {1, 2});
       p.go(34, 3);
       p.tap(300, 120);
     },
     1, "红鞋",
     [](RemarkPlay& p) -> std::string {
       if (p.ctx().play->wpl().placeOf(19) >= 0) return "the shoe is still in the bag";
       return p.line().find("这只鞋") != std::string::npos ? "speaks of the shoe as in hand" : "";
     }},
    {"the loaded pistol", 3,
     [](RemarkPlay& p) {
       p.item(57).gt();  // the nine bullets of the heel panel, still held
       p.markPlayed(30, {1, 3, 16});
       p.go(162, 1);
       p.tap(300, 120);
     },
     1, "装上子弹",
     [](RemarkPlay& p) -> std::string {
       const Item& gun = p.item(56);
       if (p.ctx().play->wpl().placeOf(56) < 0) return "no pistol in the bag";
       if (gun.zt != 2) return "the pistol in the bag is " + gun.nowName();
       return "";
     }},
    {"the long way round before forcing a door", 3,
     [](RemarkPlay& p) {
       p.markPlayed(30, {1, 3, 16});
       p.markPlayed(7, {6, 8, 9});  // hesitated once before
       p.ctx().play->map().room[135] = 1;
       p.go(35, 2);
       p.tapOn("d12");
     },
     1, "绕了一大圈",
     [](RemarkPlay& p) -> std::string {
       if (!p.ctx().play->map().visited(135)) return "the chemical plant was never reached";
       return p.scene(7).done[6] > 0 ? "" : "he never held back before";
     }},
    {"the Azure Dragon room's door, seen from the empty corridor", 3,
     [](RemarkPlay& p) {
       p.markPlayed(30, {1, 3});
       p.go(35, 1);
       p.tap(300, 120);
     },
     1, "青龙厅……门也关着",
     [](RemarkPlay& p) -> std::string {
       const Door& door = p.ctx().play->door();
       if (p.ctx().room.cam != 2 || !p.ctx().play->room().cameraLayer()->find("d12")) return "door 12 is not in view";
       if (p.ctx().play->tables().title(door.d[12].room).find("青龙厅") == std::string::npos) return "door 12 leads elsewhere";
       return door.d[12].state == 1 ? "door 12 stands open" : "";
     }},
    {"the locked east end of the corridor, in anger", 3,
     [](RemarkPlay& p) {
       p.markPlayed(30, {1, 2, 16});
       p.go(35, 1);
       p.tap(300, 120);
     },
     1, "东头的两扇门",
     [](RemarkPlay& p) -> std::string {
       const Door& door = p.ctx().play->door();
       for (int side : {12, 15})
         if (door.d[size_t(side)].state == 1) return "door " + std::to_string(side) + " stands open";
       const auto& east = shippedPlan()["rooms"]["35"]["views"][1];
       if (east.value("facing", std::string()).find("东段") == std::string::npos) return "view 2 is not the east end";
       return east["doors"] == nlohmann::json::array({12, 15}) ? "" : "the east end has other doors";
     }},
    {"the corridor door of the White Tiger room", 3,
     [](RemarkPlay& p) {
       p.markPlayed(30, {1, 3});
       p.go(34, 2);
       p.tapOn("d7");
     },
     1, "10号",
     [](RemarkPlay& p) -> std::string {
       const Door& door = p.ctx().play->door();
       if (door.d[7].state != 0 || door.d[7].key != 10) return "door 7 is not locked for key 10";
       if (door.lockMessage(7).find("【10】") == std::string::npos) return "the door's own message names another lock";
       return p.ctx().play->room().cameraLayer()->find("s_m23") ? "" : "no keypad beside the door";
     }},
    {"the three locked doors of the staff office", 4,
     [](RemarkPlay& p) {
       p.markPlayed(40, {1, 7});
       p.go(46, 1);
       p.tap(300, 120);
     },
     1, "三扇门全都锁着",
     [](RemarkPlay& p) -> std::string {
       const Door& door = p.ctx().play->door();
       const auto& wall = shippedPlan()["rooms"]["46"]["views"][1]["doors"];
       if (wall.size() != 3) return "the end wall has " + std::to_string(wall.size()) + " doors";
       for (const auto& side : wall)
         if (door.d[size_t(side.get<int>())].state == 1) return "door " + side.dump() + " stands open";
       return "";
     }},
    {"the bank card in the reader", 4,
     [](RemarkPlay& p) {
       p.markPlayed(40, {1, 7});
       p.go(46, 1);
       p.tap(300, 120);
     },
     1, "卡槽里插着一张银行卡",
     [](RemarkPlay& p) -> std::string {
       if (p.ctx().play->miti()[28]->re != 1) return "the reader holds no card";
       return p.ctx().play->wpl().placeOf(108) >= 0 ? "the card is in the bag" : "";
     }},
    {"the unlit star of the mansion", 5,
     [](RemarkPlay& p) {
       p.markPlayed(50, {1, 2});
       p.markPlayed(1, {5});  // the crying heard in this corridor before
       p.go(54, 3);
       p.tapOn("m1");
     },
     1, "墙上这颗六芒星",
     [](RemarkPlay& p) -> std::string {
       const std::string facing = shippedPlan()["rooms"]["54"]["views"][2].value("facing", std::string());
       return facing.find("墙上") != std::string::npos ? "" : "the view draws the star " + facing;
     }},
    {"the first passage of route 5", 5,
     [](RemarkPlay& p) {
       p.markPlayed(50, {1, 2});
       p.markPlayed(2, {8});
       p.ctx().play->miti()[1]->zt = 2;
       p.go(154, 1);
       p.tap(300, 120);
     },
     1, "下水道",
     [](RemarkPlay& p) -> std::string {
       const std::string& title = p.ctx().play->tables().title(p.ctx().room.room);
       return title.find("下水道") != std::string::npos ? "" : "said in " + title;
     }},
};

TEST(StoryWorld, EveryRemarkAgreesWithTheWorldWhenItIsSaid) {
  for (const Remark& r : kRemarks) {
    SCOPED_TRACE(r.name);
    RemarkPlay p;
    enterRoute(p, r.photo);
    if (::testing::Test::HasFatalFailure()) return;
    r.reach(p);
    ASSERT_GE(p.ctx().plot.now_plot, 0) << "no scene started";
    ASSERT_TRUE(playThrough(p, r.answer, [&] { return p.line().find(r.words) != std::string::npos; }));
    ASSERT_NE(p.line().find(r.words), std::string::npos) << "the remark never came";
    EXPECT_EQ(r.disagreement(p), "") << p.line();
  }
}

// A key names, in its own words, every place whose door it opens, so a
// door that asks for it by name is never a riddle.
TEST(StoryWorld, ANamedKeyTellsEveryDoorItOpens) {
  RemarkPlay p;
  p.startNewGame();
  const Door& door = p.ctx().play->door();
  const int key = 91;
  const std::string info = p.item(key).nowInfo();
  int doors = 0;
  for (int n = 1; n < Door::kSides; n += 2) {
    if (door.d[size_t(n)].empty() || door.d[size_t(n)].key != key) continue;
    ++doors;
    const int here = door.d[size_t(n + 1)].room, there = door.d[size_t(n)].room;
    auto named = [&](int room) {
      std::string t = p.ctx().play->tables().title(room);
      const size_t dot = t.find("●");
      return dot == std::string::npos ? t : t.substr(0, dot) + t.substr(dot + std::string("●").size());
    };
    EXPECT_TRUE(info.find(named(here)) != std::string::npos || info.find(named(there)) != std::string::npos)
        << "door " << n << " (" << named(here) << " – " << named(there) << ") is not in: " << info;
    EXPECT_NE(door.lockMessage(n).find(p.item(key).nowName()), std::string::npos);
  }
  EXPECT_EQ(doors, 2);
}

}  // namespace
}  // namespace qm::test
