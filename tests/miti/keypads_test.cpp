// The keypads and code locks, played through the play screen: open the
// close-up from the room view, press the keys, see the doors or the
// compartment. Codes and clues: docs/CONTENT.md, "Puzzles".
#include <gtest/gtest.h>

#include <functional>

#include "miti/_17_Brick.h"
#include "miti/_20_Heel.h"
#include "miti/_23_BMW.h"
#include "miti/_31_Mask.h"
#include "miti/_32_BaiBan.h"
#include "runtime/TextField.h"
#include "tests/miti/MitiPlay.h"
#include "world/Map.h"

namespace qm::test {
namespace {

using Keys = std::vector<std::string>;

// Turns a drawn code, a JSON array of integers, into the names of the keys to press: [3,7] becomes
// {"b3", "b7"}. An empty array gives no presses, and an element that is not a number makes
// get<int> throw.
Keys digitsOf(const nlohmann::json& code) {
  Keys k;
  for (const auto& d : code) k.push_back("b" + std::to_string(d.get<int>()));
  return k;
}

// What each puzzle needs before its code counts, done the way a player does it.
void seeShoeNote(MitiPlay& p) {
  p.standAt(34, 3);
  p.clickLayer("mc1");  // the red shoe
  // A failed ASSERT in a void helper returns from the helper only, so the calling test goes on and
  // may report further failures that follow from this one.
  ASSERT_EQ(p.item(19).get, 1);
  ASSERT_EQ(p.miti(23).re, true);  // the note under it is read
}
// Both clicks go to the same layer: with nothing selected it hands over item 79 and empties the
// recess (re 0), with the brick selected it fills the recess again (re 1).
void takeBrickOutAndBack(MitiPlay& p) {
  p.standAt(53, 2);
  p.clickLayer("t_m17");  // the brick comes out: turned over it shows the clue digits
  ASSERT_EQ(p.item(79).get, 1);
  ASSERT_EQ(p.miti(17).re, 0);
  // The remainder turns the inventory position into a slot number, so position gz_total + 2 is
  // slot 2. The item must be carried, because placeOf gives -1 for one that is not.
  p.clickSlot(p.wpl().placeOf(79) % Wpl::gz_total);
  p.clickLayer("t_m17");  // and goes back in
  ASSERT_EQ(p.miti(17).re, 1);
  EXPECT_EQ(p.tt(), "装入了道具。");
}
void readWhiteboard(MitiPlay& p) {
  p.standAt(43, 1);
  p.clickLayer("s_t_m32");
  ASSERT_TRUE(p.closeUpOpen(32));
  ASSERT_TRUE(p.layerClip("t_m32")->visible);
  p.clickViewCorner();
  // A zt of 1 on the main state means no close-up is open; the door lock beside the whiteboard is
  // clicked from that state.
  ASSERT_EQ(p.ctx().main.zt, 1);
  ASSERT_EQ(p.miti(32).re, 1);
}

// One lock and its doors. The number n selects the puzzle and also names its layer, "s_m" plus n.
// An empty prepare is skipped. The code is a function because the brick's digits are drawn per
// play and have to be read from the play under test.
struct DoorCase {
  const char* name;
  int n, room, view;
  std::function<void(MitiPlay&)> prepare;
  std::function<Keys(MitiPlay&)> code;
  int doorA, doorB;
  const char* message;
};

class DoorLock : public ::testing::TestWithParam<DoorCase> {};

TEST_P(DoorLock, TheRightCodeUnlocksBothSidesOfItsDoor) {
  const DoorCase& k = GetParam();
  MitiPlay p;
  if (k.prepare) k.prepare(p);
  p.standAt(k.room, k.view);
  // Both sides start from state 0, so the 1 expected of each at the end has to come from the keys.
  p.setDoorPairForTest(k.doorA, k.doorB, 0);
  p.clickLayer("s_m" + std::to_string(k.n));
  ASSERT_TRUE(p.closeUpOpen(k.n));
  Keys keys = k.code(p);
  for (size_t i = 0; i < keys.size(); ++i) {
    p.clickKey(k.n, keys[i]);
    // Each press before the last leaves the plain key sound; the last one is exempt since the
    // accepted code ends on "S_unlock". Writing i + 1 < size also avoids the unsigned wrap that
    // size - 1 would give for an empty code.
    if (i + 1 < keys.size()) { EXPECT_EQ(p.lastSound(), "S_select") << keys[i]; }
  }
  EXPECT_EQ(p.doorState(k.doorA), 1);
  EXPECT_EQ(p.doorState(k.doorB), 1);
  EXPECT_EQ(p.tt(), k.message);
  EXPECT_EQ(p.lastSound(), "S_unlock");
  EXPECT_EQ(p.miti(k.n).zt, 1);
}

// The closing lambda supplies the test name suffix, which GoogleTest requires to be unique within
// the suite and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keypads, DoorLock,
    ::testing::Values(
        DoorCase{"NineKeys", 23, 34, 2, seeShoeNote, [](MitiPlay&) { return Keys{"b2", "b9", "b4"}; }, 7, 8,
                 "密码正确，门锁解除。"},
        DoorCase{"Brick", 17, 53, 2, takeBrickOutAndBack,
                 [](MitiPlay& p) { return digitsOf(p.miti(17).re_arr[1]); }, 21, 22, "密码正确，门锁解除。"},
        // order free, and the third press may be any key once 4 and 7 are in
        DoorCase{"Whiteboard", 32, 43, 1, readWhiteboard, [](MitiPlay&) { return Keys{"b7", "b1", "b4"}; }, 75, 76,
                 "密码正确，门锁解除。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two behaviours after success: lock 32 closes its own panel, while lock 23 has to be closed by
// the corner and then answers a click with a message instead of its panel.
TEST(DoorLock, AnOpenedLockClosesItsPanelOrRefusesToOpenAgain) {
  MitiPlay p;
  readWhiteboard(p);
  p.clickLayer("s_m32");
  // The repeated 4 uses up the free press, so 4, 4, 7 is accepted just as 7, 1, 4 is in the table
  // above.
  for (const char* key : {"b4", "b4", "b7"}) p.clickKey(32, key);
  EXPECT_EQ(p.ctx().main.zt, 1);  // the whiteboard lock closes itself on success
  EXPECT_FALSE(p.layerClip("m32")->visible);
  EXPECT_EQ(p.layerClip("m32")->text("show")->text(), "Access");
  seeShoeNote(p);
  // Reading the shoe note left the player at view 3 of this room, and the keypad is on view 2.
  p.standAt(34, 2);
  p.clickLayer("s_m23");
  for (const char* key : {"b2", "b9", "b4"}) p.clickKey(23, key);
  p.clickViewCorner();
  p.clickLayer("s_m23");
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.tt(), "门锁已解除。");
}

// One wrong full-length attempt on each lock that takes a code: "lock", the message, a new attempt.
struct WrongCase {
  // The keys must be exactly as many as the lock judges at once, three, four or five depending on
  // the lock: fewer would bring no verdict. They must not be empty either, since the first key is
  // pressed again at the end.
  const char* name;
  int n, room, view;
  std::function<void(MitiPlay&)> prepare;
  Keys keys;
};

class WrongCode : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongCode, AWrongFullLengthCodeSaysSoAndStartsAgain) {
  const WrongCase& k = GetParam();
  MitiPlay p;
  if (k.prepare) k.prepare(p);
  p.standAt(k.room, k.view);
  p.clickLayer("s_m" + std::to_string(k.n));
  ASSERT_TRUE(p.closeUpOpen(k.n));
  // Remembered rather than assumed to be 0, so the check says that a refusal leaves the lock's
  // state as it was.
  const double zt = p.miti(k.n).zt;
  for (const auto& key : k.keys) p.clickKey(k.n, key);
  EXPECT_EQ(p.tt(), "密码错误。");
  EXPECT_EQ(p.lastSound(), "S_lock");
  EXPECT_EQ(p.miti(k.n).zt, zt);
  EXPECT_TRUE(p.closeUpOpen(k.n));
  // the next press starts a new attempt
  p.clickKey(k.n, k.keys[0]);
  EXPECT_EQ(p.lastSound(), "S_select");
  EXPECT_EQ(p.tt(), "");
}

// Brick and Mask draw their codes, so these keys could match by chance; with no prepare their clue
// conditions are unmet and even a match is refused. NineKeys and Whiteboard are prepared, so there
// the keys themselves are what is wrong.
INSTANTIATE_TEST_SUITE_P(
    Keypads, WrongCode,
    ::testing::Values(WrongCase{"NumberLock", 6, 36, 3, nullptr, {"b1", "b2", "b3"}},
                      WrongCase{"Brick", 17, 53, 2, nullptr, {"b1", "b2", "b3", "b4", "b5"}},
                      WrongCase{"NineKeys", 23, 34, 2, seeShoeNote, {"b1", "b2", "b3"}},
                      WrongCase{"Mask", 31, 116, 2, nullptr, {"b1", "b1", "b1", "b1"}},
                      WrongCase{"Whiteboard", 32, 43, 1, readWhiteboard, {"b1", "b2", "b3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Element 1 of re_arr holds the drawn digits. They are typed correctly here, so the refusal can
// only come from the brick never having left its recess.
TEST(Brick, TheRightDigitsCountOnlyOnceTheBrickHasBeenTakenOut) {
  MitiPlay p;
  p.standAt(53, 2);
  p.clickLayer("s_m17");
  for (const auto& key : digitsOf(p.miti(17).re_arr[1])) p.clickKey(17, key);
  EXPECT_EQ(p.tt(), "密码错误。");
  EXPECT_EQ(p.miti(17).zt, 0);
}

// After the code is accepted the doors depend on the recess alone: emptying it locks both sides,
// filling it unlocks them with no second entry of the code.
TEST(Brick, TheDoorsFollowTheRecessOnceTheCodeIsIn) {
  MitiPlay p;
  takeBrickOutAndBack(p);
  p.clickLayer("s_m17");
  for (const auto& key : digitsOf(p.miti(17).re_arr[1])) p.clickKey(17, key);
  ASSERT_EQ(p.doorState(21), 1);
  p.clickViewCorner();
  p.clickLayer("s_m17");
  EXPECT_EQ(p.tt(), "机关已破解。");
  p.clickLayer("t_m17");  // brick out: locked again
  EXPECT_EQ(p.doorState(21), 0);
  EXPECT_EQ(p.doorState(22), 0);
  // Frame 1 of the recess is the empty one and frame 2 the filled one.
  EXPECT_EQ(p.layerClip("t_m17")->currentFrame(), 1);
  p.clickViewCorner();
  p.clickLayer("t_m17");
  EXPECT_EQ(p.tt(), "一个长方形凹槽。");
  p.item(80).gt();  // the other brick fits as well
  p.clickSlot(p.wpl().placeOf(80) % Wpl::gz_total);
  p.clickLayer("t_m17");
  EXPECT_EQ(p.doorState(21), 1);
  EXPECT_EQ(p.doorState(22), 1);
  EXPECT_EQ(p.tt(), "门锁解除。");
  // Element 0 of re_arr records which brick is fitted, here item 80 in place of 79.
  EXPECT_EQ(p.miti(17).re_arr[0], 80);
  EXPECT_EQ(p.layerClip("t_m17")->currentFrame(), 2);
}

// The brick is taken out and not returned, so the click gives a message and no panel opens. This
// differs from a refused code, where the panel stays open.
TEST(Brick, WithTheRecessEmptyTheKeypadStaysDead) {
  MitiPlay p;
  p.standAt(53, 2);
  p.clickLayer("t_m17");
  p.clickViewCorner();
  p.clickLayer("s_m17");
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.tt(), "毫无反应，机关未启动。");
}

struct PressCase {
  const char* name;
  int n, room, view;
  const char* shown;  // the display after one press of key 5
};
class KeyPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(KeyPress, AKeyShowsPressedWhileThePointerIsDownAndTheDisplayCounts) {
  const PressCase& k = GetParam();
  MitiPlay p;
  p.standAt(k.room, k.view);
  p.clickLayer("s_m" + std::to_string(k.n));
  const std::string panel = "m" + std::to_string(k.n);
  Clip* key = p.layerClip(panel + "/b5");
  Point c = MitiPlay::centre(key);
  p.host.stage.pointerPress(c.x, c.y);
  EXPECT_EQ(key->currentFrame(), 2);
  p.host.stage.pointerRelease(c.x, c.y);
  EXPECT_EQ(key->currentFrame(), 1);
  EXPECT_EQ(p.layerClip(panel)->text("show")->text(), k.shown);
}

INSTANTIATE_TEST_SUITE_P(Keypads, KeyPress,
                         ::testing::Values(PressCase{"NumberLock", 6, 36, 3, "*"}, PressCase{"Brick", 17, 53, 2, "5"},
                                           PressCase{"Whiteboard", 32, 43, 1, "*"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every keypad shows what was typed, takes it back with 清除 and closes on its
// 关闭 key as on a click outside; a new opening starts with an empty display.
struct EntryCase {
  const char* name;
  int n, room, view;
  Keys keys;
  const char* shown;  // the display after those keys
  bool closingClears;  // the whiteboard keeps its attempt over a close, as its design has it
};
class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, TheDisplayShowsTheEntryClearTakesItBackAndCloseCloses) {
  const EntryCase& k = GetParam();
  MitiPlay p;
  p.standAt(k.room, k.view);
  p.clickLayer("s_m" + std::to_string(k.n));
  ASSERT_TRUE(p.closeUpOpen(k.n));
  TextField* show = p.layerClip("m" + std::to_string(k.n))->text("show");
  ASSERT_TRUE(show);
  EXPECT_EQ(show->text(), "");
  for (const auto& key : k.keys) p.clickKey(k.n, key);
  EXPECT_EQ(show->text(), k.shown);
  p.clickKey(k.n, "clear");
  EXPECT_EQ(show->text(), "");
  EXPECT_TRUE(p.closeUpOpen(k.n));
  EXPECT_EQ(p.miti(k.n).zt, 0);
  for (const auto& key : k.keys) p.clickKey(k.n, key);  // the keys count again after clearing
  EXPECT_EQ(show->text(), k.shown);
  p.clickKey(k.n, "close");
  EXPECT_FALSE(p.closeUpOpen(k.n));
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.layerClip("m" + std::to_string(k.n))->visible);
  p.clickLayer("s_m" + std::to_string(k.n));
  ASSERT_TRUE(p.closeUpOpen(k.n));
  EXPECT_EQ(show->text(), k.closingClears ? "" : k.shown);
  p.clickViewCorner();  // the click outside still closes it
  EXPECT_FALSE(p.closeUpOpen(k.n));
}

INSTANTIATE_TEST_SUITE_P(Keypads, Entry,
                         ::testing::Values(EntryCase{"NumberLock", 6, 36, 3, {"b1", "b2"}, "**", true},
                                           EntryCase{"Brick", 17, 53, 2, {"b3", "b1", "b3"}, "313", true},
                                           EntryCase{"NineKeys", 23, 34, 2, {"b7", "b2"}, "7 2", true},
                                           EntryCase{"Mask", 31, 116, 2, {"b4", "b4", "b9"}, "449", true},
                                           EntryCase{"Whiteboard", 32, 43, 1, {"b1", "b2"}, "**", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An opened lock says so in Chinese on its display.
TEST(Brick, TheOpenedLockSaysSoInChinese) {
  MitiPlay p;
  takeBrickOutAndBack(p);
  p.clickLayer("s_m17");
  for (const auto& k : digitsOf(p.miti(17).re_arr[1])) p.clickKey(17, k);
  ASSERT_EQ(p.miti(17).zt, 1);
  EXPECT_EQ(p.layerClip("m17")->text("show")->text(), "已解锁");
}

TEST(NineKeys, BeforeTheNoteIsReadEvenTheRightKeysAreWrongAndALitKeyStaysLit) {
  MitiPlay p;
  p.standAt(34, 2);
  p.clickLayer("s_m23");
  p.clickKey(23, "b2");
  // If this counted, 2, 2, 9 would be judged as the attempt, and the following 4 would start a new
  // one and clear the message expected below.
  p.clickKey(23, "b2");  // already lit: not a second press
  EXPECT_EQ(p.layerClip("m23/b2")->currentFrame(), 2);
  EXPECT_EQ(p.tt(), "");
  p.clickKey(23, "b9");
  p.clickKey(23, "b4");
  EXPECT_EQ(p.tt(), "密码错误。");
  // The refusal puts the lit keys out again, ready for the next attempt.
  EXPECT_EQ(p.layerClip("m23/b2")->currentFrame(), 1);
  EXPECT_EQ(p.doorState(7), 0);
}

TEST(NineKeys, ReportsOpenOnceItsDoorWasOpenedAnotherWay) {
  MitiPlay p;
  // The door is changed before the player arrives, and the lock's zt is read before any click: the
  // lock takes its state from the door by the time the view is entered.
  p.ctx().play->door().d[7].state = 1;
  p.standAt(34, 2);
  EXPECT_EQ(p.miti(23).zt, 1);
  p.clickLayer("s_m23");
  EXPECT_EQ(p.tt(), "门锁已解除。");
}

TEST(Heel, TheWordOpensTheCompartmentOnceBothCluesAreFound) {
  MitiPlay p;
  seeShoeNote(p);
  p.ctx().play->map().markVisited(_20_Heel::kClueRoom);
  p.standAt(35, 2);
  p.clickLayer("s_m20");
  for (int k : _20_Heel::kCode) p.clickKey(20, "b" + std::to_string(k));
  EXPECT_EQ(p.miti(20).zt, 1);
  // the compartment opens on the next press, and the line says so
  EXPECT_EQ(p.tt(), "机关已破解。画框后面“咔哒”一响，画面松动了，像是能再往里按一下。");
  p.clickKey(20, "b0");  // any click on the released painting swings it open
  EXPECT_EQ(p.miti(20).zt, 3);
  EXPECT_EQ(p.tt(), "打开了暗格。");
  EXPECT_EQ(p.layerClip("m20")->currentFrame(), 4);
  // the key card and the bullets lie inside and can be taken with the close-up open
  ASSERT_TRUE(p.layerClip("m20/mc2")->visible);
  p.clickLayer("m20/mc2/mc");
  EXPECT_EQ(p.item(11).get, 1);
  p.clickLayer("m20/mc1/mc");
  EXPECT_GT(p.wpl().placeOf(57), -1);
  EXPECT_TRUE(p.closeUpOpen(20));
}

TEST(Heel, AWrongPressSpoilsTheAttemptUntilTheCloseUpIsOpenedAgain) {
  MitiPlay p;
  seeShoeNote(p);
  p.ctx().play->map().markVisited(_20_Heel::kClueRoom);
  p.standAt(35, 2);
  p.clickLayer("s_m20");
  p.clickKey(20, "b1");
  EXPECT_EQ(p.tt(), "");  // no wrong-code message: the painting says nothing
  // The full correct word after one stray key has no effect and gives no message; only closing and
  // reopening the close-up clears the spoiled attempt.
  for (int k : _20_Heel::kCode) p.clickKey(20, "b" + std::to_string(k));
  EXPECT_EQ(p.miti(20).zt, 0);
  EXPECT_EQ(p.tt(), "");
  p.clickViewCorner();
  p.clickLayer("s_m20");
  for (int k : _20_Heel::kCode) p.clickKey(20, "b" + std::to_string(k));
  EXPECT_EQ(p.miti(20).zt, 1);
}

// The painting's 关闭 key closes it as a click outside does, and a spoiled
// attempt starts afresh on the next opening; a click on the key counts as no press.
TEST(Heel, TheCloseKeyClosesThePaintingAndTheNextOpeningStartsAfresh) {
  MitiPlay p;
  seeShoeNote(p);
  p.ctx().play->map().markVisited(_20_Heel::kClueRoom);
  p.standAt(35, 2);
  p.clickLayer("s_m20");
  p.clickKey(20, "b1");
  const size_t pressed = p.miti(20).re_arr.size();
  p.clickKey(20, "close");
  EXPECT_FALSE(p.closeUpOpen(20));
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_EQ(p.miti(20).re_arr.size(), pressed) << "the close key is no letter";
  p.clickLayer("s_m20");
  ASSERT_TRUE(p.closeUpOpen(20));
  for (int k : _20_Heel::kCode) p.clickKey(20, "b" + std::to_string(k));
  EXPECT_EQ(p.miti(20).zt, 1);
}

TEST(Heel, TheBrokenHeelInItsSocketSkipsTheWord) {
  MitiPlay p;
  p.standAt(35, 2);
  p.clickLayer("s_m20");
  p.item(19).gt();
  p.item(19).zt = 2;  // broken off the shoe
  p.clickSlot(p.wpl().placeOf(19) % Wpl::gz_total);
  ASSERT_EQ(p.wpl().now_item, 19);
  p.clickLayer("m20/mc");
  EXPECT_EQ(p.miti(20).zt, 1);
  EXPECT_EQ(p.miti(20).re, 1);
  EXPECT_EQ(p.tt(), "装入了鞋跟。画框后面“咔哒”一响，画面松动了，像是能再往里按一下。");
  EXPECT_EQ(p.layerClip("m20/mc")->currentFrame(), 2);
  EXPECT_EQ(p.wpl().placeOf(19), -1);
  p.clickKey(20, "b3");
  EXPECT_EQ(p.miti(20).zt, 2);  // open, the heel in place
  EXPECT_EQ(p.layerClip("m20")->currentFrame(), 3);
}

// The card's four numbers, each as the wall table lists it or backwards, decode to the code.
TEST(Mask, TheCardsNumbersDecodeThroughTheWallTable) {
  MitiPlay p;
  int backwards = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    // The constructor draws the card's numbers, so the generator is seeded before each new puzzle
    // object. Fixed seeds also make the count of backward numbers the same on each run.
    p.ctx().rng.seed(seed);
    _31_Mask m(p.ctx());
    ASSERT_EQ(m.re.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      const int shown = m.re[i].get<int>();
      int button = -1;
      // Looks the number up in both writings. Index 0 of the table is skipped because the buttons
      // searched are 1 to 9, and without a match button stays at -1 and the comparison fails.
      for (int b = 1; b <= 9; ++b) {
        if (_31_Mask::kTable[size_t(b)] == shown) button = b;
        if (_31_Mask::reversed(_31_Mask::kTable[size_t(b)]) == shown) button = b, ++backwards;
      }
      EXPECT_EQ(button, m.re_arr[1][i].get<int>()) << "seed " << seed << " number " << shown;
    }
  }
  // Twenty seeds with four numbers each make 80 draws, so the bounds accept 11 to 69 backward
  // ones.
  EXPECT_GT(backwards, 10);  // both ways of writing turn up
  EXPECT_LT(backwards, 70);
}

TEST(Mask, TheCodeCountsOnlyWithTheWallTableSeenAndTheCardInHand) {
  MitiPlay p;
  // Repeats the same correct entry for each combination of conditions, so only the conditions
  // differ between attempts. The close-up is closed before the player walks on.
  auto enter = [&] {
    p.standAt(116, 2);
    p.clickLayer("s_m31");
    for (const auto& key : digitsOf(p.miti(31).re_arr[1])) p.clickKey(31, key);
  };
  enter();
  EXPECT_EQ(p.tt(), "密码错误。");
  p.clickViewCorner();
  p.standAt(115, 2);  // the wall table
  // Standing at the view is enough to set this flag; nothing has to be clicked.
  EXPECT_EQ(p.miti(31).re_arr[2], true);
  enter();
  EXPECT_EQ(p.tt(), "密码错误。");  // still no card
  p.clickViewCorner();
  p.item(108).gt();
  enter();
  EXPECT_EQ(p.tt(), "密码正确。");
  EXPECT_EQ(p.miti(31).zt, 1);
  EXPECT_EQ(p.layerClip("m31")->currentFrame(), 2);
  p.clickLayer("m31/mc1/mc");
  EXPECT_EQ(p.item(59).get, 1);  // the gas mask
}

TEST(Mask, AButtonDimsWhilePressed) {
  MitiPlay p;
  p.standAt(116, 2);
  p.clickLayer("s_m31");
  DisplayObject* b = p.layerClip("m31/b5");
  Point c = MitiPlay::centre(b);
  p.host.stage.pointerPress(c.x, c.y);
  EXPECT_DOUBLE_EQ(b->alpha, 0.5);
  p.host.stage.pointerRelease(c.x, c.y);
  EXPECT_DOUBLE_EQ(b->alpha, 1);
}

TEST(Whiteboard, TheDoorCodeIsWrongUntilTheWhiteboardHasBeenRead) {
  MitiPlay p;
  p.standAt(43, 1);
  p.clickLayer("s_m32");
  // 4, 7, 4 holds both needed digits and would open the door after the whiteboard is read, so only
  // the unread clue makes it wrong.
  for (const char* key : {"b4", "b7", "b4"}) p.clickKey(32, key);
  EXPECT_EQ(p.tt(), "密码错误。");
  EXPECT_EQ(p.miti(32).zt, 0);
}

TEST(Whiteboard, NinePressesOfTheCircledNumbersFlipTheDisplayAndMarkTheMaskClue) {
  MitiPlay p;
  readWhiteboard(p);
  p.clickLayer("s_m32");
  for (const char* key : {"b4", "b7", "b0"}) p.clickKey(32, key);
  ASSERT_EQ(p.miti(32).zt, 1);
  // The accepted door code closed the panel. Unlike lock 23, this one opens again once solved and
  // then takes entries of nine digits.
  p.clickLayer("s_m32");
  // Spells each number as single keys, so 582 is pressed as b5, b8, b2 and three numbers make the
  // nine presses.
  auto enter = [&](std::initializer_list<int> numbers) {
    for (int n : numbers)
      for (char d : std::to_string(n)) p.clickKey(32, std::string("b") + d);
  };
  enter({582, 258, 825});  // any group order
  EXPECT_EQ(p.miti(32).zt, 2);
  EXPECT_EQ(p.tt(), "密码正确。");
  // This is the same flag that seeing the wall table sets, so the whiteboard can stand in for that
  // visit.
  EXPECT_EQ(p.miti(31).re_arr[2], true);
  EXPECT_EQ(p.layerClip("m32")->text("show")->text(), _32_BaiBan::kClueTexts[0]);
  enter({258, 825, 582});
  EXPECT_EQ(p.miti(32).zt, 3);
  EXPECT_EQ(p.layerClip("m32")->text("show")->text(), _32_BaiBan::kClueTexts[1]);
  // The last digit is wrong, 583 for 582, which drops the lock from state 3 back to the plain
  // unlocked state 1 and its "Access" text.
  enter({258, 825, 583});
  EXPECT_EQ(p.miti(32).zt, 1);
  EXPECT_EQ(p.tt(), "门锁已解除。");
  EXPECT_EQ(p.layerClip("m32")->text("show")->text(), "Access");
}

TEST(NumberLock, PercentFirstTurnsTheDisplayRedAndTenEntriesLaterItSaysWrong) {
  MitiPlay p;
  p.standAt(36, 3);
  p.clickLayer("s_m6");
  p.clickKey(6, "note");
  TextField* show = p.layerClip("m6")->text("show");
  EXPECT_EQ(p.miti(6).re, 1);
  EXPECT_EQ(show->text(), "*");
  // "note" and b0 to b7 make nine entries with no verdict; b9 is the tenth. Without "note" first,
  // this lock judges after three keys.
  for (int i = 0; i < 8; ++i) p.clickKey(6, "b" + std::to_string(i));
  EXPECT_EQ(p.tt(), "");
  p.clickKey(6, "b9");
  EXPECT_EQ(p.tt(), "密码错误。");
  EXPECT_EQ(p.miti(6).re, 0);
  EXPECT_EQ(show->text(), "");
  p.clickKey(6, "b1");
  p.clickKey(6, "clear");
  EXPECT_EQ(show->text(), "");
}

TEST(Chalkboard, EveryClickRepeatsTheRefusalAndTheEmblemStaysOnTheBoard) {
  MitiPlay p;
  p.standAt(33, 2);
  p.clickLayer("s_m24");
  ASSERT_TRUE(p.closeUpOpen(24));
  for (int i = 0; i < 2; ++i) {
    p.clickLayer("m24");
    EXPECT_EQ(p.tt(), p.miti(24).info[0]);
  }
  // The emblem is visible and can be clicked, yet the item stays uncollected.
  ASSERT_TRUE(p.layerClip("m24/mc1")->visible);
  p.clickLayer("m24/mc1/mc");
  EXPECT_EQ(p.item(25).get, 0);
  EXPECT_EQ(p.miti(24).zt, 0);
}

TEST(SevenPictures, TheClueStripShowsTheOrderInTheLabOnly) {
  MitiPlay p;
  // The order is set before the player arrives so that the strip is drawn from it. Strip picture
  // t0 shows the frame given by element 0, here 6, and t5 the one given by element 5, here 1.
  p.miti(12).re_arr[0] = nlohmann::json::array({6, 5, 4, 3, 2, 1});
  p.standAt(117, 2);
  EXPECT_EQ(p.layerClip("t_m12/t0")->currentFrame(), 6);
  EXPECT_EQ(p.layerClip("t_m12/t5")->currentFrame(), 1);
  p.clickLayer("s_m12");
  ASSERT_TRUE(p.closeUpOpen(12));
  p.clickLayer("m12");
  EXPECT_EQ(p.miti(12).zt, 0);
}

// Relies on each new MitiPlay starting from the same seed.
TEST(RandomCodes, TheSameSeedDrawsTheSameCodes) {
  MitiPlay a, b;
  EXPECT_EQ(a.miti(17).re_arr, b.miti(17).re_arr);
  EXPECT_EQ(a.miti(31).re_arr, b.miti(31).re_arr);
  EXPECT_EQ(a.miti(31).re, b.miti(31).re);
}

// A load puts the saved fields back: the codes drawn at the start of the
// saved play hold, not the new play's.
TEST(RandomCodes, ACodeSurvivesASaveAndLoadOfItsFields) {
  MitiPlay saved;
  // These are copies, so they keep the saved codes whatever happens to the puzzles afterwards.
  const nlohmann::json f17 = saved.miti(17).re_arr, f31 = saved.miti(31).re_arr, r31 = saved.miti(31).re;

  MitiPlay loaded;
  // the loading play drew other codes
  for (uint64_t s = 2; loaded.miti(17).re_arr == f17 || loaded.miti(31).re_arr[1] == f31[1]; ++s) {
    loaded.ctx().rng.seed(s);
    loaded.ctx().play->miti()[17] = std::make_unique<_17_Brick>(loaded.ctx());
    loaded.ctx().play->miti()[31] = std::make_unique<_31_Mask>(loaded.ctx());
  }
  const nlohmann::json own17 = loaded.miti(17).re_arr[1];
  loaded.miti(17).re_arr = f17;
  loaded.miti(31).re_arr = f31;
  loaded.miti(31).re = r31;
  // Redraws the room so that what is on screen follows the replaced fields.
  loaded.ctx().play->room().turn();

  loaded.item(79).gt();
  loaded.standAt(53, 2);
  loaded.clickLayer("s_m17");
  // The loading play's own digits must now be refused; otherwise the restored fields would not be
  // the ones in use. The panel stays open, so the saved digits can follow at once.
  for (const auto& key : digitsOf(own17)) loaded.clickKey(17, key);
  EXPECT_EQ(loaded.tt(), "密码错误。");
  for (const auto& key : digitsOf(f17[1])) loaded.clickKey(17, key);
  EXPECT_EQ(loaded.miti(17).zt, 1);
  EXPECT_EQ(loaded.doorState(21), 1);

  loaded.item(108).gt();
  // The restored fields come from a play that never saw the wall table, so the visit has to be
  // made after the load.
  loaded.standAt(115, 2);
  loaded.standAt(116, 2);
  loaded.clickLayer("s_m31");
  for (const auto& key : digitsOf(f31[1])) loaded.clickKey(31, key);
  EXPECT_EQ(loaded.miti(31).zt, 1);
}

}  // namespace
}  // namespace qm::test
