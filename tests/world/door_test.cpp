// The door table as shipped, and what clicking, unlocking and passing doors
// does to it. The Door talks to the game through a fake host that records
// every call.
#include "world/Door.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/Floors.h"

namespace qm {
namespace {

// Stands in for the game in memory. Tests set the inputs (held, names, letterClips, state) and
// read back what the Door reported. Counters and lists only grow until a test clears them, so a
// test that loops over cases must clear sounds or compare against an earlier count.
class FakeHost : public DoorHost {
 public:
  // Index of the item in hand, -1 for none. Item 0 is a real item, the master key, so zero must
  // not be read as an empty hand.
  int held = -1;
  std::map<int, std::string> names;
  // Starts with text no door produces, so a test can tell a message left alone from one that was
  // cleared to "".
  std::string message = "(earlier message)";
  std::vector<std::string> sounds;
  int subs = 0;
  int mapShows = 0;
  int turns = 0;
  // The play state the Door reads and writes: 1 is ordinary play here, 3 is the automatic walk
  // (see isAutoWalk), and the Door sets 0 when a passage or a letter's story begins.
  double state = 1;
  std::vector<std::pair<int, int>> passages;
  // Numbers, counted from 1, of the letters that have a clip in the current view. Letters outside
  // this set can change state but must not be sent a frame.
  std::set<int> letterClips;
  std::vector<std::pair<int, int>> letterFrames;

  int now_item() const override { return held; }
  void sub_now_item() override {
    ++subs;
    // Using up an item empties the hand, so a second click made without setting held again would
    // be a click with no item.
    held = -1;
  }
  std::string itemName(int index) const override {
    auto it = names.find(index);
    return it == names.end() ? "item" + std::to_string(index) : it->second;
  }
  std::string cardKey(int index) const override {
    static const char* const kLetters[] = {"S", "A", "M", "P", "L", "E"};
    // Items 11 to 16 are the identity cards, and each maps to one letter: index 13 gives
    // kLetters[2], "M". Any other index gives an empty string.
    return index >= 11 && index <= 16 ? kLetters[index - 11] : "";
  }
  void setMessage(const std::string& richText) override { message = richText; }
  void clearMessage() override { message.clear(); }
  void f_sound(const std::string& key) override { sounds.push_back(key); }
  void mapShow() override { ++mapShows; }
  double playState() const override { return state; }
  void setPlayState(double zt) override { state = zt; }
  bool isAutoWalk(double zt) const override { return zt == 3; }
  void startPassage(int from, int to) override { passages.push_back({from, to}); }
  void turn() override { ++turns; }
  bool hasLetterClip(int k) const override { return letterClips.count(k) != 0; }
  void showLetterFrame(int k, int frame) override { letterFrames.push_back({k, frame}); }
};

// A fresh Door on a fresh host for each test. The host must stay declared before the doors:
// members are built in order and the Door is constructed with a reference to it.
class DoorTest : public ::testing::Test {
 protected:
  FakeHost host;
  Door doors{host};

  int state(int n) const { return doors.d[n].state; }
  // A click on side n with item `item` held (-1 none).
  void click(int n, int item = -1) {
    // The hand is set on every click, so an item left from an earlier click never carries over;
    // click(7) after click(7, 10) is an empty-handed click.
    host.held = item;
    doors.roomTurnClick(n);
  }
};

using Sounds = std::vector<std::string>;
using Passages = std::vector<std::pair<int, int>>;

const std::string kGreen = "<font color='#00ff00'>";

// ---------------------------------------------------------------------------
// The shipped table

// The doors as listed for the building: odd side, even side, the room the odd
// side lies in, the room the even side lies in.
struct Pair {
  int odd, even, oddRoom, evenRoom;
};
// 111 pairs, 222 sides. 201 and 209 are absent because they have no partner row, and the numbers
// jump from 214 to 251. Pair 53/54 has room 16 on both sides, so a room cannot be assumed to
// differ from the one behind its door.
const std::vector<Pair> kPairs = {
    {1, 2, 31, 32}, {3, 4, 33, 32}, {5, 6, 35, 32}, {7, 8, 34, 35}, {9, 10, 37, 34}, {11, 12, 36, 35},
    {13, 14, 38, 36}, {15, 16, 35, 48}, {17, 18, 52, 51}, {19, 20, 52, 53}, {21, 22, 53, 54}, {23, 24, 55, 54},
    {25, 26, 55, 57}, {27, 28, 56, 57}, {29, 30, 54, 51}, {31, 32, 51, 48}, {33, 34, 52, 55}, {35, 36, 53, 57},
    {37, 38, 46, 48}, {39, 40, 12, 13}, {41, 42, 14, 11}, {43, 44, 14, 12}, {45, 46, 16, 14}, {47, 48, 14, 15},
    {49, 50, 16, 17}, {51, 52, 17, 18}, {53, 54, 16, 16}, {55, 56, 23, 21}, {57, 58, 25, 23}, {59, 60, 24, 22},
    {61, 62, 25, 24}, {63, 64, 25, 26}, {65, 66, 25, 27}, {67, 68, 25, 28}, {69, 70, 25, 29}, {71, 72, 43, 41},
    {73, 74, 43, 42}, {75, 76, 43, 44}, {77, 78, 44, 45}, {79, 80, 46, 47}, {81, 82, 47, 48}, {83, 84, 43, 46},
    {85, 86, 25, 48}, {87, 88, 61, 62}, {89, 90, 64, 63}, {91, 92, 66, 65}, {93, 94, 66, 61}, {95, 96, 64, 62},
    {97, 98, 17, 48}, {99, 100, 62, 48}, {101, 102, 131, 132}, {103, 104, 133, 132}, {105, 106, 135, 132}, {107, 108, 134, 135},
    {109, 110, 137, 134}, {111, 112, 136, 133}, {113, 114, 151, 138}, {115, 116, 135, 162}, {117, 118, 152, 151}, {119, 120, 152, 153},
    {121, 122, 153, 154}, {123, 124, 156, 157}, {125, 126, 155, 157}, {127, 128, 126, 157}, {129, 130, 154, 166}, {131, 132, 116, 114},
    {133, 134, 118, 153}, {135, 136, 118, 117}, {137, 138, 118, 155}, {139, 140, 121, 144}, {141, 142, 114, 111}, {143, 144, 114, 112},
    {145, 146, 112, 113}, {147, 148, 116, 115}, {149, 150, 116, 117}, {151, 152, 133, 141}, {153, 154, 121, 116}, {155, 156, 123, 121},
    {157, 158, 165, 163}, {159, 160, 124, 122}, {161, 162, 125, 124}, {163, 164, 123, 126}, {165, 166, 125, 127}, {167, 168, 125, 128},
    {169, 170, 125, 129}, {171, 172, 143, 141}, {173, 174, 143, 142}, {175, 176, 143, 144}, {177, 178, 144, 145}, {179, 180, 146, 147},
    {181, 182, 147, 148}, {183, 184, 143, 146}, {185, 186, 121, 122}, {187, 188, 161, 163}, {189, 190, 111, 142}, {191, 192, 166, 165},
    {193, 194, 137, 161}, {195, 196, 138, 136}, {197, 198, 163, 164}, {199, 200, 145, 148}, {203, 204, 151, 162}, {205, 206, 151, 116},
    {207, 208, 126, 128}, {211, 212, 1, 2}, {213, 214, 29, 42}, {251, 252, 17, 117}, {253, 254, 22, 122}, {255, 256, 35, 135},
    {257, 258, 44, 144}, {259, 260, 54, 154}, {261, 262, 62, 162},
};

TEST(DoorTable, HoldsExactlyTheListedSides) {
  FakeHost host;
  Door doors(host);
  // The two single sides are added by hand to the 222 from the pairs. As this is a set, a side
  // number typed twice in kPairs makes it smaller than 224 and stops the test before the rows are
  // compared.
  std::set<int> listed = {201, 209};
  for (const Pair& p : kPairs) {
    listed.insert(p.odd);
    listed.insert(p.even);
  }
  ASSERT_EQ(listed.size(), 224u);
  int rows = 0;
  // Runs from 0, so side 0 is also held to be an empty row, and an extra row fails just as a
  // missing one does.
  for (int n = 0; n < Door::kSides; ++n) {
    EXPECT_EQ(!doors.d[n].empty(), listed.count(n) == 1) << "side " << n;
    rows += !doors.d[n].empty();
  }
  EXPECT_EQ(rows, 224);
}

// The room column holds the destination, not the room the side is in. For pair 1/2, which lies
// between 31 and 32, row 1 must hold 32 and row 2 must hold 31.
TEST(DoorTable, EachPairJoinsItsTwoRooms) {
  FakeHost host;
  Door doors(host);
  for (const Pair& p : kPairs) {
    // Passing a side leads into the room on the other side of the door.
    EXPECT_EQ(doors.d[p.odd].room, p.evenRoom) << p.odd;
    EXPECT_EQ(doors.d[p.even].room, p.oddRoom) << p.even;
  }
}

// A partner column of 0 means "use the neighbour": an odd side n pairs with n + 1 and an even one
// with n - 1. The shipped table leaves the column at 0 for every listed pair.
TEST(DoorTable, PartnersAreNeighboursThatPointBack) {
  FakeHost host;
  Door doors(host);
  for (const Pair& p : kPairs) {
    EXPECT_EQ(doors.d[p.odd].partner, 0) << p.odd;
    EXPECT_EQ(doors.d[p.even].partner, 0) << p.even;
    EXPECT_EQ(doors.partner(p.odd), p.even);
    EXPECT_EQ(doors.partner(p.even), p.odd);
  }
  for (int n = 1; n < Door::kSides; ++n) {
    if (doors.d[n].empty() || n == 201 || n == 209) continue;
    int p = doors.partner(n);
    // Asserted rather than expected, so that an empty partner row ends the test before the way
    // back is followed.
    ASSERT_FALSE(doors.d[p].empty()) << n;
    EXPECT_EQ(doors.partner(p), n);
  }
  // The two single sides: their neighbour rows stay empty.
  EXPECT_EQ(doors.partner(201), 202);
  EXPECT_EQ(doors.partner(209), 210);
  EXPECT_TRUE(doors.d[202].empty());
  EXPECT_TRUE(doors.d[210].empty());
}

TEST(DoorTable, ArrivalFloorIsTheFloorOfTheArrivalRoom) {
  FakeHost host;
  Door doors(host);
  for (int n = 1; n < Door::kSides; ++n) {
    const DoorRow& row = doors.d[n];
    if (row.empty()) continue;
    // Needed beside the equality check below: floorOf gives 0 for a number that is no room, so a
    // bad room stored with floor 0 would match it and pass unnoticed.
    EXPECT_NE(row.floor, 0) << "side " << n << " leads into room " << row.room << ", on no floor";
    EXPECT_EQ(row.floor, floorOf(row.room)) << n;
  }
  EXPECT_EQ(doors.d[212].floor, -2);  // into room 1
  EXPECT_EQ(doors.d[252].floor, 1);   // 251/252 joins 17 and 117
  EXPECT_EQ(doors.d[251].floor, -1);
  EXPECT_EQ(doors.d[213].floor, 4);   // 213/214 joins 29 and 42
  EXPECT_EQ(doors.d[214].floor, 2);
}

// Every row that is not a plain open door, written by ranges as listed.
struct Telling {
  // Both sides share an entry only when their rows agree. Door 83/84 is split because 83 is locked
  // (state 0) and 84 is bolted (state 2).
  std::vector<int> sides;
  int state;
  // Index of the item that opens the side, or -1 for none. It is not a side number: side 83 asks
  // for item 84, which has nothing to do with side 84.
  int key;
  const char* kind;
  int flash;
};
// Both ends are included: range(9, 12) gives 9, 10, 11, 12, that is both sides of two doors.
std::vector<int> range(int first, int last) {
  std::vector<int> v;
  for (int n = first; n <= last; ++n) v.push_back(n);
  return v;
}
// A row changed in the shipped table must be changed here too. A side left out of this list is
// required to be plain: state 1, key -1, kind "1", flash 0, with 201 and 209 excepted in their
// state alone.
const std::vector<Telling> kTelling = {
    {{7, 8, 115, 116}, 0, 10, "1", 0},
    {range(9, 12), 0, 89, "1", 0},
    {{23, 24, 121, 122}, 0, 91, "1", 0},
    {{83}, 0, 84, "1", 0},
    {{84}, 2, -1, "1", 0},
    {{133}, 2, -1, "1", 0},
    {{134}, 0, 9, "1", 0},
    {{135, 136}, 0, 5, "1", 0},
    {{139, 140}, 0, 90, "1", 0},
    {{211, 212}, 0, 0, "1", 0},
    {{103, 104}, 6, 11, "1", 0},
    {{141, 142}, 6, 12, "1", 0},
    {{105, 106, 117, 118}, 6, 13, "1", 0},
    {{153, 154}, 6, 14, "1", 0},
    {{175, 176}, 6, 15, "1", 0},
    {{131, 132}, 6, 16, "1", 0},
    {{13, 14, 17, 18, 19, 20, 71, 72}, 4, -1, "1", 0},
    {{69, 70}, 11, -1, "3", 0},
    {{213, 214}, 1, -1, "4", 2},
    {{29, 30, 53, 54}, 1, -1, "6", 2},
    {{33, 34, 35, 36, 93, 94, 95, 96}, 1, -1, "1", 2},
    {{15, 16, 31, 32, 37, 38, 85, 86, 97, 98, 99, 100}, 0, -1, "1", 3},
    {range(251, 262), 10, -1, "5", 1},
    // locked with no key until their puzzles open them (the keypads 17 and 32, card dials 30, lever box 19)
    {{21, 22, 75, 76, 79, 80, 119, 120}, 0, -1, "1", 0},
    // the waste pool's door: no key opens it, route 3 breaks it
    {{111, 112}, 0, -1, "1", 0},
};

TEST(DoorTable, TellingRowsAndPlainRows) {
  FakeHost host;
  Door doors(host);
  std::set<int> seen;
  for (const Telling& t : kTelling) {
    for (int n : t.sides) {
      // A side listed twice could be held to two different rows, so the duplicate is reported as
      // such and the test stops there.
      ASSERT_TRUE(seen.insert(n).second) << "side " << n << " listed twice";
      const DoorRow& row = doors.d[n];
      EXPECT_EQ(row.state, t.state) << n;
      EXPECT_EQ(row.key, t.key) << n;
      EXPECT_EQ(row.kind, t.kind) << n;
      EXPECT_EQ(row.flash, t.flash) << n;
    }
  }
  // Everything the first loop did not see must be plain, so together the two loops cover each row
  // that is not empty.
  for (int n = 1; n < Door::kSides; ++n) {
    const DoorRow& row = doors.d[n];
    if (row.empty() || seen.count(n)) continue;
    // 201 and 209 have nothing behind them: sealed (locked, no key).
    EXPECT_EQ(row.state, n == 201 || n == 209 ? 0 : 1) << n;
    EXPECT_EQ(row.key, -1) << n;
    EXPECT_EQ(row.kind, "1") << n;
    EXPECT_EQ(row.flash, 0) << n;
  }
}

TEST(DoorTable, FlashKindThreeDoorsAllLeadToRoom48) {
  FakeHost host;
  Door doors(host);
  // Maps the odd side of each door with flash 3 in kTelling to the room opposite 48. The flash
  // column itself is not read here, so a new door of that kind has to be added to both lists.
  const std::map<int, int> other = {{15, 35}, {31, 51}, {37, 46}, {85, 25}, {97, 17}, {99, 62}};
  for (auto [odd, room] : other) {
    // Compared as a set because room 48 may be behind either side: side 15 leads to 48, while side
    // 31 leads to 48 from 51 and side 32 back. Two equal rooms would shrink the set and fail.
    std::set<int> joined = {doors.d[odd].room, doors.d[odd + 1].room};
    EXPECT_EQ(joined, (std::set<int>{48, room})) << odd;
  }
}

TEST(DoorTable, WindowPassagesJoinTheFloorBelowGroundWithAnUpperFloor) {
  FakeHost host;
  Door doors(host);
  for (int odd = 251; odd <= 261; odd += 2) {
    // These are arrival floors, so each belongs to the far side. Side 255 leads to room 135, floor
    // -1, and side 256 to room 35, floor 3, which satisfies the first half of the condition.
    int a = doors.d[odd].floor, b = doors.d[odd + 1].floor;
    EXPECT_TRUE((a == -1 && b >= 1) || (b == -1 && a >= 1)) << odd << ": " << a << ", " << b;
  }
}

// Takes the first and last room of the floors and the numbers just outside them, where a wrong
// bound would show. Zero means "no room", so it can never stand for a real floor; rooms 1 and 2
// are on -2 and those from 111 on are on -1.
TEST(Floors, RoomsByFloorAndNumbersThatAreNoRoom) {
  const std::pair<int, int> cases[] = {
      {1, -2},   {2, -2},   {11, 1},   {18, 1},   {21, 2},   {29, 2},    {31, 3},    {38, 3},
      {41, 4},   {48, 4},   {51, 5},   {57, 5},   {61, 6},   {66, 6},    {111, -1},  {118, -1},
      {121, -1}, {129, -1}, {131, -1}, {138, -1}, {141, -1}, {148, -1},  {151, -1},  {157, -1},
      {161, -1}, {166, -1}, {0, 0},    {3, 0},    {10, 0},   {19, 0},    {20, 0},    {30, 0},
      {39, 0},   {49, 0},   {58, 0},   {67, 0},   {110, 0},  {119, 0},   {120, 0},   {139, 0},
      {158, 0},  {160, 0},  {167, 0},  {200, 0},  {-1, 0},
  };
  for (auto [room, floor] : cases) EXPECT_EQ(floorOf(room), floor) << "room " << room;
}

// ---------------------------------------------------------------------------
// A fresh door object

TEST_F(DoorTest, StartsWithTheMessagesAndNothingPassed) {
  // The index is mostly the door state whose click shows the text. 21 and 22 are used differently:
  // 21 is the start of the message naming a key or keyhole, and 22 is shown after an unlock.
  const std::map<int, std::string> texts = {
      {0, "锁住了。"},
      {2, "解开了反锁的门。"},
      {3, "此门只能单向通行。"},
      {4, "门被抵住了，无法打开……"},
      {5, "动力不足，无法打开……"},
      {8, "上去的路被堵住了。"},
      {9, "下去的路被堵住了。"},
      {11, "电梯门异常，无法开启。"},
      {12, "危险！不要把门打开……"},
      {13, "门锁有被撬开过的痕迹。"},
      {14, "滚烫的门把手。"},
      {20, "无法打开。"},
      {21, "锁住了，"},
      {22, "门锁解除。"},
  };
  ASSERT_GE(doors.info.size(), 23u);
  for (auto& [n, text] : texts) EXPECT_EQ(doors.info[n], text) << n;
  // States 1, 7 and 10 have no text of their own, so a click on a side in state 7 or 10 leaves the
  // message blank.
  for (int n : {1, 7, 10}) EXPECT_EQ(doors.info[n], "") << n;
  EXPECT_FALSE(doors.info[6].empty());

  EXPECT_EQ(doors.door, -1);
  EXPECT_TRUE(doors.letter.empty());
  for (int n = 0; n < Door::kSides; ++n) {
    EXPECT_EQ(doors.zt[n], 0) << n;
    // Side 43 alone starts with its story flag set; the first unlock or passage of that side uses
    // it up.
    EXPECT_EQ(doors.plotControl[n], n == 43) << n;
  }
}

// Each entry pairs a side with the view it is drawn in. The expected lists are ordered by the rows
// that lead into the room, not by side number: in room 16, row 53 leads to side 54 and row 54 to
// side 53, so 54 comes first.
TEST_F(DoorTest, RoomListHoldsTheSidesLyingInEachRoom) {
  // Room 35: 5 (5/6: 35-32), 8 (7/8: 34-35), 12 (11/12: 36-35),
  // 15 (15/16: 35-48) and 255 (255/256: 35-135).
  // The views are where the layout of the rooms draws each side.
  EXPECT_EQ(doors.r[35], (std::vector<DoorAt>{{5, 1}, {8, 1}, {12, 2}, {15, 2}, {255, 1}}));
  // Room 16 has a stair door with both sides in it.
  EXPECT_EQ(doors.r[16], (std::vector<DoorAt>{{45, 1}, {49, 2}, {54, 2}, {53, 1}}));

  // Every side with a partner row is listed once, in the room its partner leads to.
  std::map<int, int> roomOf;
  for (int room = 1; room <= Door::kRooms; ++room)
    for (const DoorAt& at : doors.r[room]) {
      // emplace refuses a side that is already there, so a side listed in two rooms, or twice in
      // one, is caught here.
      EXPECT_TRUE(roomOf.emplace(at.side, room).second) << "side " << at.side << " listed twice";
      EXPECT_FALSE(doors.d[at.side].empty()) << "side " << at.side << " has no row";
    }
  for (const Pair& p : kPairs) {
    // A side missing from the lists reads as room 0 through the map's operator[], which matches no
    // room in kPairs.
    EXPECT_EQ(roomOf[p.odd], p.oddRoom) << p.odd;
    EXPECT_EQ(roomOf[p.even], p.evenRoom) << p.even;
  }
  EXPECT_EQ(roomOf.size(), 222u);  // 201 and 209 lie nowhere: no row leads out through them
}

TEST_F(DoorTest, RoomListFollowsTheArrivalViewsWhenRebuilt) {
  // The view of side 5 is taken from the row of side 6, because arriving through 6 puts the player
  // in front of 5. Changing a row has no effect on the lists until f_room runs.
  doors.d[6].view = 3;    // arriving in 35 through side 6 shows view 3, where side 5 is
  doors.d[256].room = 0;  // 255/256 no longer a door on this side
  doors.f_room();
  EXPECT_EQ(doors.r[35], (std::vector<DoorAt>{{5, 3}, {8, 1}, {12, 2}, {15, 2}}));
  // A second rebuild must give the same four entries. If f_room appended without clearing, the
  // sides would be listed twice.
  doors.f_room();
  EXPECT_EQ(doors.r[35].size(), 4u);
}

// ---------------------------------------------------------------------------
// Lock messages

TEST_F(DoorTest, NumberedKeyholeMessage) {
  click(7);
  EXPECT_EQ(host.message, "锁住了，" + kGreen + "【10】</font>号锁孔。");
  EXPECT_EQ(host.sounds, Sounds{"lock"});
  EXPECT_EQ(state(7), 0);
  EXPECT_EQ(host.turns, 0);
  EXPECT_TRUE(host.passages.empty());
}

// The limit lies between 10 and 11: up to item 10 the message gives the keyhole's number, from 11
// on the item's name. Names are set for 0 and 10 as well, to prove they are ignored there.
TEST_F(DoorTest, KeyIndexDecidesBetweenKeyholeAndNamedKey) {
  host.names = {{0, "万能钥匙"}, {10, "十号钥匙"}, {11, "门卡"}, {89, "铜钥匙"}};
  struct Case {
    int key;
    std::string text;
  } cases[] = {
      {0, "锁住了，" + kGreen + "【0】</font>号锁孔。"},
      {5, "锁住了，" + kGreen + "【5】</font>号锁孔。"},
      {10, "锁住了，" + kGreen + "【10】</font>号锁孔。"},
      {11, "锁住了，需要" + kGreen + "【门卡】</font>。"},
      {89, "锁住了，需要" + kGreen + "【铜钥匙】</font>。"},
  };
  for (const Case& c : cases) {
    doors.d[1].state = 0;
    doors.d[1].key = c.key;
    host.sounds.clear();
    click(1);
    EXPECT_EQ(host.message, c.text) << c.key;
    EXPECT_EQ(host.sounds, Sounds{"lock"}) << c.key;
  }
}

// The name is asked of the host at each click and must not be kept by the Door. Sides 9 and 10
// share key 89, so only the renaming can explain the different texts.
TEST_F(DoorTest, NamedKeyUsesTheItemsCurrentName) {
  host.names[89] = "生锈的钥匙";
  click(9);
  EXPECT_EQ(host.message, "锁住了，需要" + kGreen + "【生锈的钥匙】</font>。");
  host.names[89] = "擦亮的钥匙";
  click(10);
  EXPECT_EQ(host.message, "锁住了，需要" + kGreen + "【擦亮的钥匙】</font>。");
}

// The letter comes from the row's key through cardKey: side 103 has key 11, which gives "S". The
// prefix is read from info[6], so rewording it does not break this test.
TEST_F(DoorTest, IdentityDoorsShowTheirCardLetter) {
  const std::pair<int, const char*> cases[] = {{103, "S"}, {104, "S"}, {141, "A"}, {105, "M"},
                                               {117, "M"}, {153, "P"}, {175, "L"}, {131, "E"}};
  for (auto [side, letter] : cases) {
    host.sounds.clear();
    click(side);
    EXPECT_EQ(host.message, doors.info[6] + kGreen + "【" + letter + "】</font>") << side;
    EXPECT_EQ(host.sounds, Sounds{"lock"}) << side;
    EXPECT_EQ(state(side), 6);
  }
}

TEST_F(DoorTest, ClosedStatesShowTheirMessage) {
  // States 2 and 13 are left out because a click opens them, and 6 because it adds a card letter.
  // Side 1 has no key, so state 0 shows the plain locked text instead of a keyhole.
  struct Case {
    int state;
    bool lockSound;
  } cases[] = {{0, true},   {3, true},   {4, false},  {5, false},  {7, false}, {8, false},
               {9, false},  {11, false}, {12, false}, {14, false}, {20, true}, {17, false}};
  for (const Case& c : cases) {
    doors.d[1].state = c.state;
    host.sounds.clear();
    host.message = "(earlier message)";
    click(1);
    EXPECT_EQ(host.message, c.state < 23 ? doors.info[c.state] : "") << c.state;
    EXPECT_EQ(host.sounds, c.lockSound ? Sounds{"lock"} : Sounds{}) << c.state;
    EXPECT_EQ(state(1), c.state) << "a click must not change state " << c.state;
    EXPECT_EQ(state(2), 1);
    EXPECT_EQ(host.turns, 0);
    EXPECT_TRUE(host.passages.empty());
  }
}

// ---------------------------------------------------------------------------
// Clicks with and without items

TEST_F(DoorTest, OpenSideWithAnItemHeldDoesNothing) {
  // An item in hand blocks the passage even through an open door. The side is still recorded in
  // door, but the earlier message stays, unlike a wrong item at a closed door, which clears it.
  click(1, 5);
  EXPECT_EQ(doors.door, 1);
  EXPECT_EQ(host.held, 5);
  EXPECT_EQ(host.subs, 0);
  EXPECT_EQ(host.message, "(earlier message)");
  EXPECT_TRUE(host.passages.empty());
  EXPECT_EQ(host.state, 1);
  EXPECT_EQ(doors.zt[1], 0);
}

// A wrong item suppresses the usual lock text and sound as well as the opening. Side 84 matters
// most: empty-handed it would unbolt, with item 5 it stays bolted. Side 15 has no key, so item 10
// must not match it.
TEST_F(DoorTest, WrongItemShowsNoMessage) {
  struct Case {
    int side, item;
  } cases[] = {{7, 5}, {7, 11}, {9, 10}, {103, 12}, {103, 5}, {84, 5}, {13, 10}, {251, 3}, {15, 10}};
  for (const Case& c : cases) {
    const int before = state(c.side), partnerBefore = state(doors.partner(c.side));
    host.sounds.clear();
    click(c.side, c.item);
    EXPECT_EQ(host.message, "") << c.side << " with " << c.item;
    EXPECT_TRUE(host.sounds.empty()) << c.side << " with " << c.item;
    EXPECT_EQ(state(c.side), before) << c.side;
    EXPECT_EQ(state(doors.partner(c.side)), partnerBefore) << c.side;
    EXPECT_EQ(host.held, c.item);
    EXPECT_EQ(host.subs, 0);
    EXPECT_EQ(host.turns, 0);
  }
}

// Opening and passing take two clicks. The first uses up the key and frees both sides; the second,
// empty-handed, walks through.
TEST_F(DoorTest, TheRightKeyOpensBothSides) {
  click(7, 10);
  EXPECT_EQ(state(7), 1);
  EXPECT_EQ(state(8), 1);
  EXPECT_EQ(host.subs, 1);
  EXPECT_EQ(host.message, "门锁解除。");
  EXPECT_EQ(host.sounds, Sounds{"unlock"});
  EXPECT_EQ(host.mapShows, 1);
  EXPECT_EQ(host.turns, 1);
  EXPECT_TRUE(host.passages.empty()) << "opening is not passing";
  click(7);
  EXPECT_EQ(host.passages, (Passages{{7, 8}}));
}

// Item 0 opens states 0, 6 and 7 whatever key the row names. The partner follows the rules of
// f_unlock: side 8 was locked and opens too, while 104 is in state 6 and keeps it.
TEST_F(DoorTest, MasterKeyOpensLockedIdentityAndLiftDoors) {
  doors.d[1].state = 7;  // a lift door whose car is elsewhere
  struct Case {
    int side, after, partnerAfter;
  } cases[] = {
      {7, 1, 1},      // numbered lock, partner locked too
      {15, 1, 1},     // lock without a key
      {9, 1, 1},      // named-key lock
      {103, 1, 6},    // identity door: its partner keeps asking for the card
      {1, 1, 1},      // lift door
      {211, 1, 1},    // the door that names item 0 itself
  };
  for (const Case& c : cases) {
    int subs = host.subs;
    click(c.side, 0);
    EXPECT_EQ(state(c.side), c.after) << c.side;
    EXPECT_EQ(state(Door::oddEvenNeighbour(c.side)), c.partnerAfter) << c.side;
    EXPECT_EQ(host.message, "门锁解除。") << c.side;
    EXPECT_EQ(host.subs, subs + 1) << c.side;
  }
  EXPECT_EQ(host.turns, 6);
}

TEST_F(DoorTest, MasterKeyDoesNotOpenOtherStates) {
  // One side for each state the master key must leave alone: 4 (13), 11 (69), 2 (84 and 133) and
  // 10 (251). The key stays in hand.
  for (int side : {13, 69, 84, 133, 251}) {
    const int before = state(side);
    click(side, 0);
    EXPECT_EQ(state(side), before) << side;
    EXPECT_EQ(host.held, 0);
  }
  EXPECT_EQ(host.subs, 0);
}

// The card opens only the side it was used on. The passage opens both sides for a moment and then
// relocks them, so coming back takes a card again.
TEST_F(DoorTest, KeyCardOpensItsIdentityDoorForOnePassage) {
  click(103, 11);
  EXPECT_EQ(state(103), 1);
  EXPECT_EQ(state(104), 6);
  EXPECT_EQ(host.message, "门锁解除。");
  click(103);
  EXPECT_EQ(host.passages, (Passages{{103, 104}}));
  EXPECT_EQ(doors.zt[103], 1);
  EXPECT_EQ(doors.zt[104], 1);
  // Both sides ask for the card again after the passage.
  EXPECT_EQ(state(103), 6);
  EXPECT_EQ(state(104), 6);
}

TEST_F(DoorTest, AnyPassageRelocksOpenIdentityDoors) {
  // Passing the unrelated side 1 must relock them all, because the sweep covers the whole table
  // rather than the door just passed. It acts only on identity sides in state 1, which is why 117
  // in state 12 is skipped.
  for (int n : {141, 142, 175, 131}) doors.d[n].state = 1;
  doors.d[117].state = 12;  // an identity door in another state is left alone
  doors.crossTheDoor(1);
  for (int n : {141, 142, 175, 131}) EXPECT_EQ(state(n), 6) << n;
  EXPECT_EQ(state(117), 12);
  EXPECT_EQ(state(1), 1);
  EXPECT_EQ(state(2), 1);
}

struct UnlockCase {
  int partnerBefore, sideAfter, partnerAfter;
};

// f_unlock looks at the far side first. A lock or bolt there gives way, a blocked far side (4)
// makes this side blocked as well, and any other state is kept while this side opens. The unlock
// sound and the map update happen in each case, even the blocked one, hence 8 updates for 8 cases.
TEST_F(DoorTest, UnlockingDependsOnThePartnersState) {
  const UnlockCase cases[] = {
      {0, 1, 1},  // locked: both open
      {2, 1, 1},  // bolted: both open
      {4, 4, 4},  // blocked: this side is blocked too
      {1, 1, 1}, {3, 1, 3}, {6, 1, 6}, {10, 1, 10}, {12, 1, 12},
  };
  for (const UnlockCase& c : cases) {
    doors.d[1].state = 0;
    doors.d[2].state = c.partnerBefore;
    host.sounds.clear();
    doors.f_unlock(1);
    EXPECT_EQ(state(1), c.sideAfter) << "partner " << c.partnerBefore;
    EXPECT_EQ(state(2), c.partnerAfter) << "partner " << c.partnerBefore;
    EXPECT_EQ(host.sounds, Sounds{"unlock"});
  }
  EXPECT_EQ(host.mapShows, 8);
}

// The partner column is set to 40 on purpose: f_unlock must still open side 2, the odd/even
// neighbour, and leave 40 locked. crossTheDoor differs, as it marks and opens the partner from the
// column.
TEST_F(DoorTest, UnlockingUsesTheNeighbourNotColumnSeven) {
  doors.d[1].state = 0;
  doors.d[1].partner = 40;
  doors.d[40].state = 0;
  doors.d[2].state = 2;
  doors.f_unlock(1);
  EXPECT_EQ(state(1), 1);
  EXPECT_EQ(state(2), 1);
  EXPECT_EQ(state(40), 0);
}

TEST_F(DoorTest, BlockedPartnerKeepsTheMasterKeyDoorBlocked) {
  // Side 13 is normally blocked like 14, so it is set to locked first; only then does the master
  // key reach f_unlock, which copies the block back from 14.
  doors.d[13].state = 0;  // 14 stays blocked
  click(13, 0);
  EXPECT_EQ(state(13), 4);
  EXPECT_EQ(state(14), 4);
  click(13);
  EXPECT_EQ(host.message, "门被抵住了，无法打开……");
  EXPECT_TRUE(host.passages.empty());
}

TEST_F(DoorTest, BoltedSideOpensOnFirstClickAndIsPassedOnSecond) {
  click(133);
  EXPECT_EQ(host.message, "解开了反锁的门。");
  EXPECT_EQ(host.sounds, Sounds{"unlock"});
  EXPECT_EQ(state(133), 1);
  EXPECT_EQ(state(134), 1);  // the key lock on the far side goes with the bolt
  EXPECT_EQ(host.turns, 1);
  EXPECT_TRUE(host.passages.empty());
  click(133);
  EXPECT_EQ(host.passages, (Passages{{133, 134}}));
  EXPECT_EQ(host.state, 0);
}

// State 13 takes the same path as a bolt and differs only in its text: the click opens the side
// and turns the view, without a passage.
TEST_F(DoorTest, ForcedLockOpensOnClickLikeABolt) {
  doors.d[1].state = 13;
  click(1);
  EXPECT_EQ(host.message, "门锁有被撬开过的痕迹。");
  EXPECT_EQ(state(1), 1);
  EXPECT_EQ(host.turns, 1);
}

// State 10 leaves the next step to the story. The click stores the side in door and clears the
// message but never starts a passage; crossTheDoor can still be called for such a side.
TEST_F(DoorTest, StoryDoorClickOnlyRecordsTheSide) {
  click(251);
  EXPECT_EQ(doors.door, 251);
  EXPECT_EQ(host.message, "");
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(state(251), 10);
  EXPECT_EQ(host.turns, 0);
  EXPECT_TRUE(host.passages.empty());
  EXPECT_EQ(host.state, 1);
}

TEST_F(DoorTest, Door43GoesToTheStoryWhenUnlocked) {
  // Side 43 ships open, so it is locked here first. With its flag still set, the unlock leaves it
  // in state 10 instead of 1 and clears the flag; side 44 is not affected.
  doors.d[43].state = 0;
  click(43, 0);
  EXPECT_EQ(state(43), 10);
  EXPECT_FALSE(doors.plotControl[43]);
  EXPECT_EQ(state(44), 1);
  // Only once: unlocked again, it stays open.
  doors.d[43].state = 0;
  doors.f_unlock(43);
  EXPECT_EQ(state(43), 1);
}

// Walking through counts as using up the flag too, so a later unlock opens the side plainly
// instead of handing it to the story.
TEST_F(DoorTest, PassingDoor43ClearsItsStoryFlag) {
  doors.crossTheDoor(43);
  EXPECT_FALSE(doors.plotControl[43]);
  doors.d[43].state = 0;
  doors.f_unlock(43);
  EXPECT_EQ(state(43), 1);
}

// The flag belongs to side 43, not to the door: unlocking from 44 neither follows it nor uses it
// up.
TEST_F(DoorTest, OtherSidesUnlockPlainly) {
  doors.d[44].state = 0;
  doors.f_unlock(44);
  EXPECT_EQ(state(44), 1);
  EXPECT_TRUE(doors.plotControl[43]);
}

// ---------------------------------------------------------------------------
// Passing doors

TEST_F(DoorTest, PassingMarksBothSidesAndStartsThePassage) {
  // zt records which sides have been passed and both sides get the mark; side 7 checks that the
  // marking does not spill over to the next door.
  click(5);
  EXPECT_EQ(doors.door, 5);
  EXPECT_EQ(doors.zt[5], 1);
  EXPECT_EQ(doors.zt[6], 1);
  EXPECT_EQ(doors.zt[7], 0);
  EXPECT_EQ(host.state, 0);
  EXPECT_EQ(host.passages, (Passages{{5, 6}}));
  // From the even side the passage goes back to the odd one.
  doors.crossTheDoor(6);
  EXPECT_EQ(host.passages.back(), (std::pair<int, int>{6, 5}));
}

// No argument and -1 both mean the side last stored in door. If that is -1 too, nothing starts, so
// the count stays at the two earlier passages.
TEST_F(DoorTest, PassingWithoutASideUsesTheLastClicked) {
  doors.door = 29;
  doors.crossTheDoor();
  EXPECT_EQ(host.passages, (Passages{{29, 30}}));
  doors.crossTheDoor(-1);
  EXPECT_EQ(host.passages.back(), (std::pair<int, int>{29, 30}));
  doors.door = -1;
  doors.crossTheDoor();
  EXPECT_EQ(host.passages.size(), 2u);
}

// The side passed always ends at 1, here from 12. The partner opens as well unless it is in state
// 3 or 20. A partner in 6 stays open because side 2 is no identity door and the relocking passes
// it by.
TEST_F(DoorTest, PassingOpensBothSidesButNotAOneWayPartner) {
  const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {4, 1}, {6, 1}, {10, 1}, {3, 3}, {20, 20}};
  for (auto [before, after] : cases) {
    doors.d[1].state = 12;
    doors.d[2].state = before;
    doors.crossTheDoor(1);
    EXPECT_EQ(state(1), 1);
    EXPECT_EQ(state(2), after) << before;
  }
}

TEST_F(DoorTest, StoryCanPassAStoryDoor) {
  doors.crossTheDoor(255);
  EXPECT_EQ(state(255), 1);
  EXPECT_EQ(state(256), 1);
  EXPECT_EQ(host.passages, (Passages{{255, 256}}));
}

// Two notions of partner meet here: the passed mark and the opening go to the column's partner,
// 40, while the host is told the neighbour, 6. Using one for both would change which side is
// marked or where the player arrives.
TEST_F(DoorTest, ColumnSevenPartnerIsMarkedButThePassageUsesTheNeighbour) {
  doors.d[5].partner = 40;
  doors.d[40].state = 0;
  EXPECT_EQ(doors.partner(5), 40);
  doors.crossTheDoor(5);
  EXPECT_EQ(doors.zt[40], 1);
  EXPECT_EQ(state(40), 1);
  EXPECT_EQ(doors.zt[6], 0);
  EXPECT_EQ(host.passages, (Passages{{5, 6}}));
}

// partner(201) gives 202, whose row is empty. The passage is still reported to the host, but
// nothing may be written to the empty row, or it would begin to look like a door.
TEST_F(DoorTest, PassingASingleSideLeavesTheMissingRowEmpty) {
  doors.crossTheDoor(201);
  EXPECT_EQ(doors.zt[201], 1);
  EXPECT_EQ(doors.zt[202], 0);
  EXPECT_TRUE(doors.d[202].empty());
  EXPECT_EQ(host.passages, (Passages{{201, 202}}));
}

// ---------------------------------------------------------------------------
// Letters

class DoorLetters : public DoorTest {
 protected:
  void SetUp() override {
    // Letters are numbered from 1, so letter[0] is letter 1. Each holds a state (0 not activated,
    // 1 activated, 2 none), a text and the sides it marks. Letters 4 and 5 get no clip, to
    // separate a change of state from a change on screen.
    doors.letter = {
        {0, "甲", {1, 5}},   // 1: not yet activated
        {1, "乙", {1}},      // 2: activated
        {2, "丙", {1, 7}},   // 3: no letter
        {0, "丁", {7, 1}},   // 4: not yet activated
        {0, "戊", {9}},      // 5: not yet activated, elsewhere
    };
    host.letterClips = {1, 2, 3};
  }
};

// Letters 1 and 4 both wait at side 1 and the later one wins. Letter 2 marks the side too but is
// already activated. Without the reveal argument the letters keep state 0; only the story flag and
// the play state change.
TEST_F(DoorLetters, FoundLetterGoesToTheStory) {
  doors.door = 1;
  doors.f_letter();
  EXPECT_EQ(doors.nowLetter, 4);  // the last unactivated letter marking side 1
  EXPECT_TRUE(doors.letterPlot);
  EXPECT_EQ(host.state, 0);
  EXPECT_EQ(doors.letter[0].state, 0);
  EXPECT_EQ(doors.letter[3].state, 0);
  EXPECT_TRUE(host.letterFrames.empty());
}

// With true, every waiting letter at the side is activated at once, no story starts and play goes
// on. Only letter 1 gets frame 3, since letter 4 has no clip here.
TEST_F(DoorLetters, RevealActivatesAndShowsThem) {
  doors.door = 1;
  doors.f_letter(true);
  EXPECT_EQ(doors.nowLetter, 4);
  EXPECT_FALSE(doors.letterPlot);
  EXPECT_EQ(host.state, 1);
  EXPECT_EQ(doors.letter[0].state, 1);
  EXPECT_EQ(doors.letter[1].state, 1);
  EXPECT_EQ(doors.letter[2].state, 2);
  EXPECT_EQ(doors.letter[3].state, 1);  // activated though its clip is not in this view
  EXPECT_EQ(doors.letter[4].state, 0);
  EXPECT_EQ(host.letterFrames, (std::vector<std::pair<int, int>>{{1, 3}}));
}

// With no waiting letter at the side, both forms of the call must leave the play state alone, or
// play would stop at ordinary doors.
TEST_F(DoorLetters, NoLetterAtTheDoorChangesNothing) {
  doors.door = 3;
  doors.f_letter();
  doors.f_letter(true);
  EXPECT_EQ(doors.nowLetter, 0);
  EXPECT_FALSE(doors.letterPlot);
  EXPECT_EQ(host.state, 1);
  EXPECT_TRUE(host.letterFrames.empty());
}

// State 0 shows frame 2, state 1 frame 3 and state 2 frame 1. The order is not the state plus one,
// so the frame cannot be computed that way.
TEST_F(DoorLetters, ShowLetterFramesByState) {
  doors.showLetter();
  EXPECT_EQ(host.letterFrames, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 1}}));
}

// Only state 0 counts. Side 7 is marked by letter 3, which is none, and by letter 4; once letter 4
// is activated, the side is no longer red.
TEST_F(DoorLetters, RedLetterMeansAnUnactivatedLetterMarksTheSide) {
  EXPECT_TRUE(doors.redLetter(1));
  EXPECT_TRUE(doors.redLetter(5));
  EXPECT_TRUE(doors.redLetter(7));  // letter 4 marks it, letter 3 is none
  EXPECT_FALSE(doors.redLetter(2));
  doors.letter[0].state = 1;
  doors.letter[3].state = 1;
  EXPECT_FALSE(doors.redLetter(1));
  EXPECT_FALSE(doors.redLetter(7));
  EXPECT_TRUE(doors.redLetter(9));
}

// The letter check comes before the passage, so the side is not marked as passed and the player
// has to click again after the story.
TEST_F(DoorLetters, ClickOnAMarkedDoorStopsBeforeThePassage) {
  click(1);
  EXPECT_TRUE(host.passages.empty());
  EXPECT_EQ(doors.zt[1], 0);
  EXPECT_TRUE(doors.letterPlot);
  EXPECT_EQ(host.state, 0);
  // Once activated the door is passed as usual.
  doors.letter[0].state = 1;
  doors.letter[3].state = 1;
  // The first click left the play state at 0, so it is put back to ordinary play before the
  // second.
  host.state = 1;
  click(1);
  EXPECT_EQ(host.passages, (Passages{{1, 2}}));
}

// In state 3 the passage itself reveals the letters, without a story to interrupt the walk, and
// then sets the state to 0 like any other passage.
TEST_F(DoorLetters, AutomaticWalkRevealsTheLettersOfPassedDoors) {
  host.state = 3;
  doors.crossTheDoor(5);
  EXPECT_EQ(doors.letter[0].state, 1);
  EXPECT_EQ(doors.nowLetter, 1);
  EXPECT_FALSE(doors.letterPlot);
  EXPECT_EQ(host.state, 0);
  EXPECT_EQ(host.passages, (Passages{{5, 6}}));

  host.state = 1;  // a plain passage reveals nothing
  doors.crossTheDoor(9);
  EXPECT_EQ(doors.letter[4].state, 0);
}

}  // namespace
}  // namespace qm
