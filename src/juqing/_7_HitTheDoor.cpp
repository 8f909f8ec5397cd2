/*
 * Lets the route 3 character break locked doors with his shoulder, at a price in stamina and up to
 * a limit. triggers() counts presses on a few doors and starts either the first outburst, the
 * question whether to ram a door, or a scene in room 35. A yes to the question goes through
 * jump_3(), which picks the follow-up and charges for the break before it plays; jump_4() then
 * checks whether the limit is reached. The number of broken doors is kept in `re` and steers both
 * the triggers and the jumps.
 */
#include "juqing/_7_HitTheDoor.h"

#include "juqing/Party.h"
#include "shell/Ctx.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"

namespace qm {

using json = nlohmann::json;

namespace {
constexpr int kChapter = 30;
// Each blow is a sound row followed by a shake row, so three blows add six rows.
void knock(Plot::Script& s, int times) {
  for (int i = 0; i < times; ++i) {
    s.push_back(json::array({"sound", "敲打"}));
    s.push_back(json::array({"rock"}));
  }
}
}  // namespace

const Plot::ModuleRow _7_HitTheDoor::kModuleRows[] = {
    {1, &_7_HitTheDoor::module_1}, {3, &_7_HitTheDoor::module_3}, {4, &_7_HitTheDoor::module_4},
    {5, &_7_HitTheDoor::module_5}, {6, &_7_HitTheDoor::module_6}, {7, &_7_HitTheDoor::module_7},
    {8, &_7_HitTheDoor::module_8}, {9, &_7_HitTheDoor::module_9},
};

const Plot::JumpRow _7_HitTheDoor::kJumpRows[] = {{3, &_7_HitTheDoor::jump_3}, {4, &_7_HitTheDoor::jump_4}};

// This scene uses `re` as a plain number, so it must start at 0 before the first break adds one.
_7_HitTheDoor::_7_HitTheDoor(Ctx& ctx) : Plot(ctx, 7, 10, kModuleRows, kJumpRows) { re = 0; }

// A door counts only if it is the current one, its state is still 0 and the release lands on it.
// None of the listed doors is 0, so 0 can mean no door.
int _7_HitTheDoor::pressedDoor(double x, double y) const {
  const Door& door = ctx_.play->door();
  for (int n : {7, 10, 12, 112})
    if (door.door == n && door.d[size_t(n)].state == 0 && hits("d" + std::to_string(n), x, y)) return n;
  return 0;
}

void _7_HitTheDoor::triggers(double x, double y) {
  if (route() != 3) return;
  Main& play = *ctx_.play;
  // Leaving the door drops the count, so the six presses for module 1 have to come without such a
  // break.
  if (play.door().door == -1) click_num = 0;
  const Plot& chapter = *play.plots()[kChapter];
  auto chapterPlayed = [&](int m) { return size_t(m) < chapter.done.size() && chapter.done[size_t(m)] > 0; };
  int m = 0;
  // The room 35 scenes come before the door test, so a release that also lands on a door there
  // plays the scene and is not counted as a press.
  if (inRoom(35) && chapterPlayed(2) && chapterPlayed(16) && !played(8)) {
    m = 8;
  } else if (inRoom(35) && !chapterPlayed(2) && chapterPlayed(16) && !played(9)) {
    m = 9;
  } else if (pressedDoor(x, y)) {
    // Presses are counted only until the first door is broken, and at most once per frame, so a
    // release handled twice is still one press.
    const uint64_t frame = ctx_.stage.frameCount();
    if (broken() == 0 && frame != countedFrame_) ++click_num;
    countedFrame_ = frame;
    if (click_num == 6 && inRoom(34) && chapterPlayed(2) && !played(1)) {
      // Module 1 has no "jump" row and so never reaches breakOne(); its break and its 19.9 stamina
      // are booked here instead.
      re = broken() + 1;
      play.party().f_change(3, 19.9);
      m = 1;
    } else if ((play.map().visited(35) || broken() > 0) && broken() < re_total) {
      m = 3;
    }
  }
  if (m == 1) start(m, false);  // module 1 stops the music itself
  else if (m > 0) start(m);
}

// Keeps stamina to one decimal so that repeated breaks leave no floating-point tail: 100 becomes
// 80.1, then 60.2.
void _7_HitTheDoor::breakOne() {
  auto& power = ctx_.plot.power;
  if (power.size() > 3) power[3] = Party::oneDecimal(power[3] - 19.9);
  ctx_.play->party().show_change();
  re = broken() + 1;
  if (inRoom(133)) ctx_.play->map().plot[136] = 1;  // the waste pool stays out of automatic walks
}

// Only the first option goes ahead. If chapter module 2 has not played, the first yes gives 6,
// where he hesitates and nothing is spent; once room 135 is visited, the next yes gives 7, and
// later ones give 4. Only 4 and 7 open a door, so only they are charged.
int _7_HitTheDoor::jump_3() {
  if (select != 1) return now_module;
  Main& play = *ctx_.play;
  const Plot& chapter = *play.plots()[kChapter];
  int next = 6;
  if (chapter.done.size() > 2 && chapter.done[2] > 0) next = 4;
  else if (play.map().visited(135) && played(6) && !played(7)) next = 7;
  else if (played(7)) next = 4;
  if (next == 4 || next == 7) breakOne();
  return next;
}

// jump_3() has already counted the door just opened, so the break that reaches re_total leads
// straight to the injury in module 5.
int _7_HitTheDoor::jump_4() { return broken() >= re_total ? 5 : now_module; }

void _7_HitTheDoor::module_1() {
  add(json::array({"bgm", "clear"}));
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "锁？锁得住谁！"}));
  add(json::array({3, "老子在灶台前颠了十几年的勺，还怕你一扇破门？"}));
  knock(note, 3);
  add(json::array({"unlock"}));
  add(json::array({3, "……开了。"}));
  add(json::array());
  add(json::array({"crossTheDoor"}));
  add(json::array({3, "肩膀有点发麻。算了，先出去再说。"}));
}

void _7_HitTheDoor::module_3() {
  add("门框上的漆已经剥落，合页也松了，看上去并不结实。");
  add(json::array({3, "这扇门……用力撞几下，应该撞得开。"}));
  // jump_3() tests for answer 1, so the option to ram the door has to stay first.
  add(json::array({"select", "撞开它", "算了，另想办法", "", ""}));
  add("jump");
}

void _7_HitTheDoor::module_4() {
  add(json::array({3, "让开！"}));
  knock(note, 3);
  // The door is unlocked before the crossing row below; the other modules that open one keep this
  // order too.
  add(json::array({"unlock"}));
  add(json::array({3, "呼……又开了一扇。"}));
  add(json::array({"crossTheDoor"}));
  add("jump");
}

void _7_HitTheDoor::module_5() {
  add(json::array({"bgm", "clear"}));
  add(json::array({json::array({3, "悲"})}));
  add(json::array({3, "嘶——！"}));
  add(json::array({3, "肩膀……抬不起来了。"}));
  add(json::array({"pic", "淤青的肩"}));
  add("右肩肿起了一大片，青紫色一直蔓延到锁骨。再这样撞下去，骨头迟早要断。");
  add(json::array({3, "一扇扇锁死的门，一条条走不通的路……"}));
  add(json::array({3, "这不是停电。是有人故意把我关在这里，等着看我把自己撞垮。"}));
  add(json::array());
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "想让我认输？没那么容易。"}));
  add(json::array({3, "得找件趁手的家伙。不管躲在暗处的是谁，让他先尝尝厉害。"}));
}

// Having played this is one of the conditions for module 7, so it has to come before that break.
void _7_HitTheDoor::module_6() {
  add(json::array({json::array({3, "一般"})}));
  add(json::array({3, "……真要撞吗？"}));
  add(json::array({3, "刚才那个声音说得对。一股脑往前冲，只会把自己搭进去。"}));
  add(json::array({3, "先四处看看，说不定还有别的路。"}));
  add(json::array());
}

void _7_HitTheDoor::module_7() {
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "绕了一大圈，还是被门拦住了。"}));
  add(json::array({3, "既然如此——就从这里过去！"}));
  knock(note, 3);
  add(json::array({"unlock"}));
  add(json::array());
  add(json::array({"crossTheDoor"}));
  add("jump");
}

// He rams the door here too, but there is no "unlock" row and no charge: the door holds and the
// count of broken doors stays as it was.
void _7_HitTheDoor::module_8() {
  add(json::array({"sound", "lock"}));
  add("锁住了。");
  add(json::array({"sound", "lock"}));
  add("锁住了。");
  add("走廊东头的两扇门锁得死死的，连一条门缝都推不开。");
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "又是锁！今晚跟锁杠上了是吧！"}));
  knock(note, 3);
  add(json::array({3, "……这扇门后面顶着东西，纹丝不动。"}));
  add(json::array());
}

// The counterpart of module 8 for a player who has not seen chapter module 2: the voice calms him
// and he strikes no blow.
void _7_HitTheDoor::module_9() {
  add(json::array({"sound", "lock"}));
  add("锁住了。");
  add(json::array({"sound", "lock"}));
  add("锁住了。");
  add(json::array({"pic", "灶火"}));
  add(json::array({0, "别急。越是这种时候，越要稳住火候。"}));
  add(json::array());
  add(json::array({json::array({3, "一般"})}));
  add(json::array({3, "……又是这个声音。"}));
  add(json::array({3, "说得没错，越急越乱。这条走廊总该有别的出路。"}));
  add(json::array());
}

}  // namespace qm
