// Checks assets/world/rooms.json (written by tools/make_world.py) against
// the fixed facts of the building: rooms and floors, titles, the turning
// rows the turning code relies on, door sides and reachability.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qm {
namespace {

using nlohmann::json;

const json& world() {
  static const json w = [] {
    std::ifstream in(QM_SOURCE_DIR "/assets/world/rooms.json");
    json j;
    if (in) in >> j;
    return j;
  }();
  return w;
}

const json& rooms() { return world().at("rooms"); }

const json& roomOf(int n) { return rooms().at(std::to_string(n)); }

// A turning target: a view number, or 0 for "s_cam".
int targetOf(const json& t) { return t.is_string() ? (t == "s_cam" ? 0 : -1) : t.get<int>(); }

using Pairs = std::vector<std::pair<int, int>>;  // [number, target], 0 = s_cam

Pairs pairsOf(const json& list) {
  Pairs out;
  for (const json& p : list) out.emplace_back(p.at(0).get<int>(), targetOf(p.at(1)));
  return out;
}

Pairs arrows(int room, int view) { return pairsOf(roomOf(room).at("views").at(view - 1).at("arrows")); }
Pairs hotspots(int room, int view) { return pairsOf(roomOf(room).at("views").at(view - 1).at("hotspots")); }
int viewCount(int room) { return static_cast<int>(roomOf(room).at("views").size()); }

std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

TEST(WorldLayout, FileLoadsAndViewsAreNumberedFromOne) {
  ASSERT_TRUE(world().is_object()) << "assets/world/rooms.json missing or not JSON";
  ASSERT_TRUE(world().contains("rooms"));
  for (const auto& [key, r] : rooms().items()) {
    SCOPED_TRACE("room " + key);
    ASSERT_FALSE(r.at("views").empty());
    int i = 1;
    for (const json& v : r.at("views")) {
      EXPECT_EQ(v.at("view").get<int>(), i++);
      for (const char* f : {"facing", "arrows", "hotspots", "doors", "holders", "puzzles", "furniture"})
        EXPECT_TRUE(v.contains(f)) << f;
      EXPECT_FALSE(v.at("facing").get<std::string>().empty());
      EXPECT_FALSE(v.at("furniture").empty());
      for (const json& p : v.at("arrows")) {
        const int a = p.at(0).get<int>(), t = targetOf(p.at(1));
        EXPECT_TRUE(a >= 1 && a <= 4) << "arrow " << a;
        EXPECT_TRUE(t == 0 || (t >= 1 && t <= static_cast<int>(r.at("views").size()))) << p.dump();
      }
      for (const json& p : v.at("hotspots")) {
        ASSERT_TRUE(p.at(1).is_number_integer()) << "hotspots turn to view numbers only: " << p.dump();
        const int t = p.at(1).get<int>();
        EXPECT_TRUE(t >= 1 && t <= static_cast<int>(r.at("views").size())) << p.dump();
      }
      for (const json& h : v.at("holders")) {
        const int n = h.get<int>();
        EXPECT_TRUE(n >= 1 && n <= 50) << "holder mc" << n;
      }
    }
  }
}

TEST(WorldLayout, ExactlyTheNinetyFourRoomsOnTheirFloors) {
  std::map<int, int> want;
  auto put = [&](std::vector<int> ns, int floor) {
    for (int n : ns) want[n] = floor;
  };
  put({1, 2}, -2);
  put(range(11, 18), 1);
  put(range(21, 29), 2);
  put(range(31, 38), 3);
  put(range(41, 48), 4);
  put(range(51, 57), 5);
  put(range(61, 66), 6);
  for (auto [a, b] : std::vector<std::pair<int, int>>{{111, 118}, {121, 129}, {131, 138}, {141, 148},
                                                      {151, 157}, {161, 166}})
    put(range(a, b), -1);
  ASSERT_EQ(want.size(), 94u);
  std::map<int, int> got;
  for (const auto& [key, r] : rooms().items()) got[std::stoi(key)] = r.at("floor").get<int>();
  EXPECT_EQ(got, want);
}

// The game's table names 35 rooms; every other room carries a title of ours in
// the same "area●room" form, so no room a play can reach stands untitled.
TEST(WorldLayout, TitlesAreTheGameTitlesAndEveryOtherRoomHasOurs) {
  const std::map<int, std::string> titles = {
      {1, "项目部●会议室"},       {2, "项目部●决策室"},       {29, "商业中心●南2号电梯"},
      {34, "中餐馆●白虎厅"},      {35, "中餐馆●宴会厅走廊"},  {36, "中餐馆●青龙厅"},
      {37, "中餐馆●白虎厅卫生间"}, {38, "中餐馆●青龙厅卫生间"}, {41, "商业中心●北1号电梯"},
      {42, "商业中心●北2号电梯"}, {43, "写字楼●走廊"},        {44, "写字楼●会议室"},
      {46, "写字楼●员工办公室"},  {47, "写字楼●总裁办公室"},  {51, "洋馆●北走廊"},
      {52, "洋馆●主人房"},        {53, "洋馆●会客厅"},        {54, "洋馆●南走廊"},
      {55, "洋馆●宴会厅"},        {116, "实验区●中廊"},       {117, "实验区●解剖实验室"},
      {118, "实验区●生化试验室"}, {121, "地铁站●西进站厅"},   {123, "地铁站●西候车厅"},
      {132, "化工厂●后廊"},       {133, "化工厂●工具仓"},     {135, "化工厂●中廊"},
      {136, "化工厂●废液池"},     {144, "工地●停尸间"},       {151, "下水道●北段"},
      {152, "下水道●蓄水池"},     {153, "下水道●中段"},       {154, "下水道●南段"},
      {162, "化工厂●试剂室"},     {166, "化工厂●集装箱"},
  };
  ASSERT_EQ(titles.size(), 35u);
  std::set<std::string> seen;
  for (const auto& [key, r] : rooms().items()) {
    const int n = std::stoi(key);
    SCOPED_TRACE("room " + key);
    auto it = titles.find(n);
    const std::string title = r.at("title").get<std::string>();
    if (it != titles.end()) {
      EXPECT_EQ(title, it->second);
    } else {
      const size_t dot = title.find("●");
      ASSERT_NE(dot, std::string::npos) << title;
      EXPECT_GT(dot, 0u) << title;
      EXPECT_GT(title.size(), dot + std::string("●").size()) << title;
    }
    EXPECT_TRUE(seen.insert(title).second) << title << " names two rooms";
    // Every room also keeps a working name and an area for the artists.
    EXPECT_FALSE(r.at("name").get<std::string>().empty());
    EXPECT_FALSE(r.at("area").get<std::string>().empty());
  }
}

// The rows of the arrow and hotspot tables that the game's design fixes.
TEST(WorldLayout, FixedTurningRows) {
  struct Row {
    int room, view;
    Pairs arrows, hotspots;
  };
  const int S = 0;  // s_cam
  const std::vector<Row> rows = {
      {1, 1, {}, {{1, 2}}},
      {1, 2, {{1, 1}}, {}},
      {11, 1, {{1, 2}}, {}},
      {11, 2, {{1, 1}}, {}},
      {14, 1, {{3, 3}, {4, 2}}, {{1, 4}}},
      {14, 2, {{3, 1}, {4, 3}}, {}},
      {14, 3, {{3, 2}, {4, 1}}, {}},
      {14, 4, {}, {{2, 1}}},
      {46, 1, {{1, 2}}, {{1, 3}, {10, 12}}},
      {46, 2, {{1, 1}}, {{2, 4}, {3, 5}, {4, 6}}},
      {46, 3, {{1, 1}}, {{5, 7}}},
      {46, 4, {{1, 2}}, {{6, 8}}},
      {46, 5, {{1, 2}}, {{7, 9}}},
      {46, 6, {{1, 2}}, {{8, 10}, {9, 11}}},
      {46, 7, {{1, 3}}, {}},
      {46, 8, {{1, 4}}, {}},
      {46, 9, {{1, 5}}, {}},
      {46, 10, {{1, 6}}, {}},
      {46, 11, {{1, 6}}, {}},
      {46, 12, {{1, 1}}, {}},
      {51, 1, {{3, 2}, {1, 3}}, {}},
      {51, 2, {{4, 1}, {1, 3}}, {}},
      {51, 3, {{1, S}}, {}},
      {114, 1, {{1, 2}}, {{1, 3}, {3, 4}}},
      {114, 2, {{1, 1}}, {{2, 3}}},
      {114, 3, {{1, S}}, {}},
      {114, 4, {{1, 1}}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "room " << r.room << " view " << r.view);
    ASSERT_LE(r.view, viewCount(r.room));
    EXPECT_EQ(arrows(r.room, r.view), r.arrows);
    EXPECT_EQ(hotspots(r.room, r.view), r.hotspots);
  }
  const std::map<int, int> views = {{11, 2}, {14, 4}, {46, 12}, {51, 3}, {114, 4}};
  for (auto [room, n] : views) EXPECT_EQ(viewCount(room), n) << "room " << room;
  for (int room : {11, 51}) {
    for (int v = 1; v <= viewCount(room); ++v) EXPECT_TRUE(hotspots(room, v).empty()) << room;
  }
  EXPECT_GE(viewCount(1), 3) << "a play starts in room 1, view 3";
}

TEST(WorldLayout, RoomFortySixIsTheLargest) {
  for (const auto& [key, r] : rooms().items()) {
    if (key == "46") continue;
    EXPECT_LT(r.at("views").size(), 12u) << "room " << key;
  }
}

// Views 1 to 3 of these rooms pan round a ring: arrow 3 one way, arrow 4
// the other, and no other arrow.
TEST(WorldLayout, RingRooms) {
  for (int room : {14, 23, 24, 53, 118, 121}) {
    SCOPED_TRACE(testing::Message() << "room " << room);
    ASSERT_GE(viewCount(room), 3);
    std::map<int, int> by3, by4;
    for (int v = 1; v <= 3; ++v) {
      const Pairs a = arrows(room, v);
      ASSERT_EQ(a.size(), 2u) << "view " << v;
      for (auto [n, t] : a) {
        ASSERT_TRUE(n == 3 || n == 4) << "view " << v << " arrow " << n;
        ASSERT_TRUE(t >= 1 && t <= 3 && t != v) << "view " << v << " target " << t;
        (n == 3 ? by3 : by4)[v] = t;
      }
    }
    ASSERT_EQ(by3.size(), 3u);
    ASSERT_EQ(by4.size(), 3u);
    for (int v = 1; v <= 3; ++v) {
      EXPECT_EQ(by3[by3[by3[v]]], v) << "arrow 3 goes round all three views";
      EXPECT_EQ(by4[by3[v]], v) << "arrow 4 turns back what arrow 3 did";
    }
  }
  // Two views side by side: one has arrow 3, the other arrow 4.
  for (int room : {55, 112}) {
    EXPECT_EQ(arrows(room, 1), (Pairs{{3, 2}})) << room;
    EXPECT_EQ(arrows(room, 2), (Pairs{{4, 1}})) << room;
  }
}

TEST(WorldLayout, ArrowCounts) {
  int arrow1 = 0;
  std::vector<std::string> arrow2;
  for (const auto& [key, r] : rooms().items())
    for (const json& v : r.at("views"))
      for (const json& p : v.at("arrows")) {
        const int n = p.at(0).get<int>();
        if (n == 1) ++arrow1;
        if (n == 2) arrow2.push_back(key + ":" + std::to_string(v.at("view").get<int>()) + "->" + p.at(1).dump());
      }
  EXPECT_EQ(arrow2, std::vector<std::string>{"54:1->4"});
  EXPECT_EQ(arrow1, 159);
}

TEST(WorldLayout, RoomsWithoutArrowsAndWithoutHotspots) {
  std::set<int> noArrows;
  int noHotspots = 0;
  for (const auto& [key, r] : rooms().items()) {
    bool anyArrow = false, anyHotspot = false;
    for (const json& v : r.at("views")) {
      anyArrow = anyArrow || !v.at("arrows").empty();
      anyHotspot = anyHotspot || !v.at("hotspots").empty();
    }
    if (!anyArrow) noArrows.insert(std::stoi(key));
    if (!anyHotspot) ++noHotspots;
  }
  EXPECT_EQ(noArrows, (std::set<int>{128, 129, 131, 132, 141, 142, 148, 152, 156}));
  EXPECT_EQ(noHotspots, 62);
}

struct Pair {
  int odd, even, oddRoom, evenRoom;
};

// The door pairs of the shipped world: side a lies in room X, side b in room Y.
const std::vector<Pair>& doorPairs() {
  static const std::vector<Pair> p = {
      {1, 2, 31, 32},       {3, 4, 33, 32},       {5, 6, 35, 32},       {7, 8, 34, 35},
      {9, 10, 37, 34},      {11, 12, 36, 35},     {13, 14, 38, 36},     {15, 16, 35, 48},
      {17, 18, 52, 51},     {19, 20, 52, 53},     {21, 22, 53, 54},     {23, 24, 55, 54},
      {25, 26, 55, 57},     {27, 28, 56, 57},     {29, 30, 54, 51},     {31, 32, 51, 48},
      {33, 34, 52, 55},     {35, 36, 53, 57},     {37, 38, 46, 48},     {39, 40, 12, 13},
      {41, 42, 14, 11},     {43, 44, 14, 12},     {45, 46, 16, 14},     {47, 48, 14, 15},
      {49, 50, 16, 17},     {51, 52, 17, 18},     {53, 54, 16, 16},     {55, 56, 23, 21},
      {57, 58, 25, 23},     {59, 60, 24, 22},     {61, 62, 25, 24},     {63, 64, 25, 26},
      {65, 66, 25, 27},     {67, 68, 25, 28},     {69, 70, 25, 29},     {71, 72, 43, 41},
      {73, 74, 43, 42},     {75, 76, 43, 44},     {77, 78, 44, 45},     {79, 80, 46, 47},
      {81, 82, 47, 48},     {83, 84, 43, 46},     {85, 86, 25, 48},     {87, 88, 61, 62},
      {89, 90, 64, 63},     {91, 92, 66, 65},     {93, 94, 66, 61},     {95, 96, 64, 62},
      {97, 98, 17, 48},     {99, 100, 62, 48},    {101, 102, 131, 132}, {103, 104, 133, 132},
      {105, 106, 135, 132}, {107, 108, 134, 135}, {109, 110, 137, 134}, {111, 112, 136, 133},
      {113, 114, 151, 138}, {115, 116, 135, 162}, {117, 118, 152, 151}, {119, 120, 152, 153},
      {121, 122, 153, 154}, {123, 124, 156, 157}, {125, 126, 155, 157}, {127, 128, 126, 157},
      {129, 130, 154, 166}, {131, 132, 116, 114}, {133, 134, 118, 153}, {135, 136, 118, 117},
      {137, 138, 118, 155}, {139, 140, 121, 144}, {141, 142, 114, 111}, {143, 144, 114, 112},
      {145, 146, 112, 113}, {147, 148, 116, 115}, {149, 150, 116, 117}, {151, 152, 133, 141},
      {153, 154, 121, 116}, {155, 156, 123, 121}, {157, 158, 165, 163}, {159, 160, 124, 122},
      {161, 162, 125, 124}, {163, 164, 123, 126}, {165, 166, 125, 127}, {167, 168, 125, 128},
      {169, 170, 125, 129}, {171, 172, 143, 141}, {173, 174, 143, 142}, {175, 176, 143, 144},
      {177, 178, 144, 145}, {179, 180, 146, 147}, {181, 182, 147, 148}, {183, 184, 143, 146},
      {185, 186, 121, 122}, {187, 188, 161, 163}, {189, 190, 111, 142}, {191, 192, 166, 165},
      {193, 194, 137, 161}, {195, 196, 138, 136}, {197, 198, 163, 164}, {199, 200, 145, 148},
      {203, 204, 151, 162}, {205, 206, 151, 116}, {207, 208, 126, 128}, {211, 212, 1, 2},
      {213, 214, 29, 42},   {251, 252, 17, 117},  {253, 254, 22, 122},  {255, 256, 35, 135},
      {257, 258, 44, 144},  {259, 260, 54, 154},  {261, 262, 62, 162},
  };
  return p;
}

// Where each drawn door side is: side -> set of (room, view).
std::map<int, std::set<std::pair<int, int>>> drawnSides() {
  std::map<int, std::set<std::pair<int, int>>> out;
  for (const auto& [key, r] : rooms().items())
    for (const json& v : r.at("views"))
      for (const json& d : v.at("doors")) out[d.get<int>()].insert({std::stoi(key), v.at("view").get<int>()});
  return out;
}

TEST(WorldLayout, EveryDoorSideIsDrawnInItsOwnRoomOnly) {
  ASSERT_EQ(doorPairs().size(), 111u);
  std::map<int, int> home;
  for (const Pair& p : doorPairs()) {
    home[p.odd] = p.oddRoom;
    home[p.even] = p.evenRoom;
  }
  // The two sides without a partner row, drawn beside the side numbered just below.
  home[201] = 148;
  home[209] = 128;
  ASSERT_EQ(home.size(), 224u);
  const auto drawn = drawnSides();
  for (auto [side, room] : home) {
    SCOPED_TRACE(testing::Message() << "side " << side << " in room " << room);
    auto it = drawn.find(side);
    ASSERT_NE(it, drawn.end()) << "never drawn";
    for (auto [r, v] : it->second) EXPECT_EQ(r, room) << "drawn in room " << r << " view " << v;
  }
  for (const auto& [side, where] : drawn) EXPECT_TRUE(home.count(side)) << "unknown side " << side;
}

// Passing side n lands in the view of the partner's room that shows the
// partner; "arrive" names that view and must agree with the drawing.
TEST(WorldLayout, ArrivalViewsShowTheSideArrivedAt) {
  const auto drawn = drawnSides();
  for (const auto& [key, r] : rooms().items()) {
    const int room = std::stoi(key);
    std::set<int> sidesHere;
    for (const json& v : r.at("views"))
      for (const json& d : v.at("doors")) sidesHere.insert(d.get<int>());
    std::set<int> listed;
    for (const auto& [side, view] : r.at("arrive").items()) {
      const int s = std::stoi(side);
      listed.insert(s);
      EXPECT_TRUE(drawn.at(s).count({room, view.get<int>()})) << "room " << room << " side " << s;
    }
    EXPECT_EQ(listed, sidesHere) << "room " << room;
  }
  // The opening leaves the player in view 1, and nothing turns to view 3 again:
  // the door to the decision room must be in view 1 too, and back through it is view 1.
  EXPECT_EQ(roomOf(1).at("arrive").at("211").get<int>(), 1) << "back from the decision room into view 1";
}

TEST(WorldLayout, StairsAndLiftsLookTheirPart) {
  auto furnitureHas = [](int room, int side, const std::string& word) {
    for (const json& v : roomOf(room).at("views")) {
      bool here = false;
      for (const json& d : v.at("doors")) here = here || d.get<int>() == side;
      if (!here) continue;
      for (const json& f : v.at("furniture"))
        if (f.get<std::string>().find(word) != std::string::npos) return true;
    }
    return false;
  };
  struct Case {
    int room, side;
    const char* word;
  };
  for (const Case& c : std::vector<Case>{{54, 29, "stairs"}, {51, 30, "stairs"}, {16, 53, "stairs"},
                                          {16, 54, "stairs"}, {25, 69, "lift"}, {29, 70, "lift"},
                                          {29, 213, "lift"}, {42, 214, "lift"}, {42, 74, "lift"},
                                          {43, 73, "lift"}, {43, 71, "lift"}, {41, 72, "lift"}})
    EXPECT_TRUE(furnitureHas(c.room, c.side, c.word)) << "room " << c.room << " side " << c.side;
}

struct State {
  int cam, back;  // back: s_cam, 0 when it holds a view of another room
  bool operator<(const State& o) const { return cam != o.cam ? cam < o.cam : back < o.back; }
};

// Views reachable by arrows and hotspots from one state. An arrow to
// "s_cam" goes back to the view held there and leaves s_cam as it is.
std::set<int> reachable(const json& views, State start) {
  std::set<State> seen{start};
  std::queue<State> todo;
  todo.push(start);
  while (!todo.empty()) {
    const State s = todo.front();
    todo.pop();
    const json& v = views.at(s.cam - 1);
    std::vector<State> next;
    for (const json& p : v.at("arrows")) {
      const int t = targetOf(p.at(1));
      if (t == 0) {
        if (s.back != 0) next.push_back({s.back, s.back});
      } else {
        next.push_back({t, s.cam});
      }
    }
    for (const json& p : v.at("hotspots")) next.push_back({p.at(1).get<int>(), s.cam});
    for (const State& n : next)
      if (seen.insert(n).second) todo.push(n);
  }
  std::set<int> out;
  for (const State& s : seen) out.insert(s.cam);
  return out;
}

// Every view can be reached from every way of standing in any view:
// entered by a turn from p (s_cam = p), or through a door or at a start
// (s_cam useless). The one exception is room 1's opening view 3, which the
// fixed rows of views 1 and 2 never turn to; the door from room 2 lands there.
TEST(WorldLayout, EveryViewReachableInsideItsRoom) {
  for (const auto& [key, r] : rooms().items()) {
    const int room = std::stoi(key);
    const json& views = r.at("views");
    const int n = static_cast<int>(views.size());
    for (int cam = 1; cam <= n; ++cam) {
      std::set<State> starts;
      for (int p = 1; p <= n; ++p) {
        const json& v = views.at(p - 1);
        for (const char* k : {"arrows", "hotspots"})
          for (const json& q : v.at(k))
            if (targetOf(q.at(1)) == cam) starts.insert({cam, p});
      }
      if (starts.empty() || !views.at(cam - 1).at("doors").empty()) starts.insert({cam, 0});
      for (const State& s : starts) {
        const std::set<int> got = reachable(views, s);
        for (int t = 1; t <= n; ++t) {
          if (room == 1 && t == 3) continue;
          EXPECT_TRUE(got.count(t)) << "room " << room << ": view " << t << " from view " << cam
                                    << " (s_cam " << s.back << ")";
        }
      }
    }
  }
  // The exception really is one: room 1 view 3 still leads into the room.
  EXPECT_EQ(reachable(roomOf(1).at("views"), {3, 0}), (std::set<int>{1, 2, 3}));
}

// A view holding a door is where a passage can land, with s_cam holding a
// view of the room left behind: an s_cam arrow there would jump to a
// stranger's view number.
TEST(WorldLayout, NoSCamArrowWhereADoorLands) {
  for (const auto& [key, r] : rooms().items())
    for (const json& v : r.at("views")) {
      if (v.at("doors").empty()) continue;
      for (const json& p : v.at("arrows"))
        EXPECT_NE(targetOf(p.at(1)), 0) << "room " << key << " view " << v.at("view");
    }
}

std::set<int> connectedFrom(int start) {
  std::map<int, std::set<int>> next;
  for (const Pair& p : doorPairs()) {
    next[p.oddRoom].insert(p.evenRoom);
    next[p.evenRoom].insert(p.oddRoom);
  }
  std::set<int> seen{start};
  std::vector<int> todo{start};
  while (!todo.empty()) {
    const int r = todo.back();
    todo.pop_back();
    for (int n : next[r])
      if (seen.insert(n).second) todo.push_back(n);
  }
  return seen;
}

// With locks ignored the three route starts reach the whole building; the
// project department of floor -2 (rooms 1 and 2) joins nothing but itself
// and is left by story moves.
TEST(WorldLayout, BuildingConnectedFromTheRouteStarts) {
  std::set<int> all;
  for (const auto& [key, r] : rooms().items()) all.insert(std::stoi(key));
  std::set<int> building = all;
  building.erase(1);
  building.erase(2);
  for (int start : {34, 43, 52}) EXPECT_EQ(connectedFrom(start), building) << "from room " << start;
  EXPECT_EQ(connectedFrom(1), (std::set<int>{1, 2}));
}

// Item places of the catalogue, room puzzles and scene clips in the views
// that the story and the puzzles name.
TEST(WorldLayout, HoldersAndClipsWhereTheGameLooksForThem) {
  auto viewsWith = [](int room, const char* field, const json& what) {
    std::set<int> out;
    for (const json& v : roomOf(room).at("views"))
      for (const json& x : v.at(field))
        if (x == what) out.insert(v.at("view").get<int>());
    return out;
  };
  const std::vector<std::pair<int, int>> holders = {
      {1, 1},   {18, 1},  {29, 1},  {31, 1},  {34, 1},  {34, 2},  {34, 3},  {36, 1},  {37, 1},
      {38, 1},  {43, 1},  {44, 1},  {52, 1},  {52, 2},  {52, 3},  {54, 1},  {118, 1}, {123, 1},
      {135, 1}, {136, 1}, {152, 2}, {166, 1},
  };
  for (auto [room, h] : holders)
    EXPECT_EQ(viewsWith(room, "holders", h).size(), 1u) << "room " << room << " mc" << h;

  struct Clip {
    int room;
    const char* name;
    std::set<int> views;
  };
  const std::vector<Clip> clips = {
      {2, "pic", {2}},    {38, "m22", {3}},  {46, "m26", {8}},  {46, "m7", {10}},
      {46, "m28", {12}},  {43, "m16", {2}},  {43, "m25", {3}},  {36, "m16", {3}},
      {52, "m16", {3}},   {22, "m1", {6}},   {17, "m1", {3}},   {44, "m1", {3}},
      {54, "m1", {3}},    {117, "t_m12", {2}}, {118, "m13", {3}},
  };
  for (const Clip& c : clips) EXPECT_EQ(viewsWith(c.room, "puzzles", c.name), c.views) << c.room << " " << c.name;
  // Scripts name these door clips in these views.
  const std::vector<Clip> doors = {{43, "73", {2}}, {152, "119", {2}}, {118, "133", {2}}};
  for (const Clip& c : doors)
    EXPECT_EQ(viewsWith(c.room, "doors", std::stoi(c.name)), c.views) << c.room << " d" << c.name;
  // The coffin's views also hold the number lock's opener.
  for (int room : {36, 43, 52})
    EXPECT_EQ(viewsWith(room, "puzzles", "s_m6"), viewsWith(room, "puzzles", "m16")) << room;
}

}  // namespace
}  // namespace qm
