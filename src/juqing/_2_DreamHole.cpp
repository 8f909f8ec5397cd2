/*
 * Runs the crawl through the hidden passages: a clicked passage door names a character, and that
 * character's place in the party decides who goes in. A release first passes through triggers,
 * which keeps the door in d and its character in js and starts module 7 to ask. jump_7 sends a yes
 * on to module 8, which builds the trip as script lines. The modules, passage and setValue read d
 * and js, so both must be set before module 7 starts. Modules 3 to 5 are remarks made after the
 * crawl.
 */
#include "juqing/_2_DreamHole.h"

#include "juqing/Party.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "runtime/TextField.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm {

using json = nlohmann::json;

namespace {
// What each character says before going in alone, and when it comes back empty-handed.
const char* kLeading[7] = {"", "我先进去探探路，你们在这儿等着。", "我先过去看看，你们别走开。",
                           "我先钻进去开路，你们在这儿等着，别乱跑。", "我去前面看看情况，你们原地别动。",
                           "我……我先过去看看，很快就回来。", "我去去就回，你们等我一下。"};
// A passage door clicked before the stars are lit: its room's star is a few turns away.
constexpr const char* kSealed = "后面黑洞洞的，像是连着一条暗道，可现在怎么也钻不进去……会和这屋里那颗六芒星有关吗？";
// Spoken by a companion sent in while the player stays behind. Indexed by character number, so
// slot 0 is an empty filler and the order must stay that of the characters.
const char* kGoing[7] = {"", "交给我吧。", "嗯，我试试。", "这点窄缝算什么，我去。", "行，我去看看值不值得。",
                         "我会小心的。", "好，我去看看。"};
}  // namespace

const Plot::ModuleRow _2_DreamHole::kModuleRows[] = {
    {7, &_2_DreamHole::module_7}, {8, &_2_DreamHole::module_8}, {3, &_2_DreamHole::module_3},
    {4, &_2_DreamHole::module_4}, {5, &_2_DreamHole::module_5},
    // routes 1, 2 and 6 have no row: nothing on arrival
};

const Plot::JumpRow _2_DreamHole::kJumpRows[] = {{7, &_2_DreamHole::jump_7}};

_2_DreamHole::_2_DreamHole(Ctx& ctx) : Plot(ctx, 2, 10, kModuleRows, kJumpRows) {}

// Integer division folds two neighbouring doors onto one character: 255 gives 4/2+1 = 3 and 256
// gives 5/2+1 = 3, while 262 gives 11/2+1 = 6. Callers test the result against 0 to tell a passage
// from an ordinary door.
int _2_DreamHole::characterOf(int door) { return door >= 251 && door <= 262 ? (door - 251) / 2 + 1 : 0; }

bool _2_DreamHole::starsLit() const {
  const auto& miti = ctx_.play->miti();
  return miti.size() > 1 && miti[1]->zt == 2;
}

// Before the stars are lit every passage only says so; afterwards one that
// nobody in the party can crawl through only says that (module 7).
bool _2_DreamHole::idleNow(const DisplayObject& target) const {
  if (!ctx_.play) return false;
  const int c = characterOf(ctx_.play->room().doorSideOf(&target));
  if (c == 0) return false;
  if (!starsLit()) return true;
  const auto& ranks = ctx_.plot.ranks;
  // The size test comes first, so a ranks list too short for this character counts as not in the
  // party instead of being read past its end.
  return c != route() && !(size_t(c) < ranks.size() && ranks[size_t(c)] == 1);
}

void _2_DreamHole::triggers(double, double) {
  Door& door = ctx_.play->door();
  if (!starsLit()) {
    // the door table hands these sides to the scene and says nothing itself
    if (characterOf(door.door) != 0) {
      // Clearing the door takes this click out of circulation, so a later release does not find
      // the same passage still pending.
      door.door = -1;
      if (TextField* t = tt()) t->setText(kSealed);
    }
    return;
  }
  if (characterOf(door.door) != 0) {
    // The number is saved before door.door is cleared; the other way round d would be -1 and js 0.
    d = door.door;
    door.door = -1;
    js = characterOf(d);
    start(7, false);
    return;
  }
  const int r = route();
  // The arrival remark uses the route number as its module number, so route 4 starts module 4. It
  // needs a party of one, which means companions left waiting do not hear it, and a count of
  // exactly one for module 8: after a second trip it no longer starts.
  if (doneOf(8) == 1 && r >= 1 && !played(r) && ctx_.play->party().getRanks(1).size() == 1) start(r, false);
}

int _2_DreamHole::jump_7() {
  if (select != 1) return now_module;
  ctx_.play->party().f_change(js, 0.9);
  ctx_.sounds.f_sound("on");
  return 8;
}

// Answers the setValue line of module 8, which sits among the dots of the black screen, while the
// companion is out of sight.
void _2_DreamHole::setValue() {
  Party& party = ctx_.play->party();
  for (int i = 0; i < 10; ++i) party.f_change(std::vector<int>{js}, 0.1);
  party.show_change();
}

void _2_DreamHole::passage() {
  const Door& door = ctx_.play->door();
  // d is checked against the table before it is used as an index; without a usable row the move
  // line is left out, but the picture, the sound and the closing empty line still play.
  const DoorRow* row = d > 0 && d < Door::kSides ? &door.d[size_t(d)] : nullptr;
  const std::string& name = ctx_.plot.name[size_t(js)];
  add(json::array({"pic", "空间隧道", "渐变"}));
  add(json::array({"sound", "window"}));
  if (row && !row->empty()) add(json::array({"move", row->floor, row->room, row->view, name + "穿过了暗道。"}));
  add(json::array());
}

void _2_DreamHole::module_7() {
  const auto& ranks = ctx_.plot.ranks;
  const std::string& name = ctx_.plot.name[size_t(js)];
  add(json::array({"取消快进"}));
  if (js == route()) {
    add("墙上的通风口后面，似乎连着一条又窄又深的暗道。要钻进去看看吗？");
    add(json::array({"select", "钻进去", "还是算了", "", ""}));
    add("jump");
  } else if (size_t(js) < ranks.size() && ranks[size_t(js)] == 1) {
    add("暗道窄得出奇，看样子只有" + name + "能钻得过去。");
    add("要让" + name + "进去探一探吗？");
    add(json::array({"select", "让" + name + "进去看看", "还是算了", "", ""}));
    // The third case below adds no question and no jump, so module 8 cannot be reached from it.
    add("jump");
  } else {
    add("暗道又窄又深，以现在的人手，谁也钻不过去。");
  }
}

void _2_DreamHole::module_8() {
  Party& party = ctx_.play->party();
  const std::string& name = ctx_.plot.name[size_t(js)];
  add(json::array({"取消快进"}));
  const std::vector<int> members = party.getRanks(1);
  if (js == route()) {
    if (members.size() > 1) {
      add(json::array({js, kLeading[js]}));
      add("其他人留在原地等候。");
      json wait = json::array({"subMan2"});
      for (int c : party.getRanks(1, js)) wait.push_back(c);
      add(wait);
      passage();
      add(json::array({"sound", "on"}));
    } else if (!party.getRanks(2).empty()) {
      // Alone now, but others are still waiting under rank 2: the trip leads back to them and
      // addMan takes them in again after the move.
      passage();
      add("等在这里的同伴们围了过来。");
      json back = json::array({"addMan"});
      for (int c : party.getRanks(2)) back.push_back(c);
      add(back);
    } else {
      passage();
      add(json::array({"sound", "on"}));
    }
    return;
  }
  // A companion's trip never calls passage, so the player stays in the room; subMan2 and addMan
  // must stay paired or the companion would remain left behind.
  add(json::array({json::array({js, "一般"})}));
  add(json::array({js, kGoing[js]}));
  add(json::array());
  add(name + "弯下腰，钻进了暗道。");
  add(json::array({"subMan2", js}));
  add(json::array({"pic", "黑屏", "渐变"}));
  add("……");
  add("…………");
  add("………………");
  add(json::array({"setValue"}));
  add(json::array());
  add(json::array({json::array({js, "一般"})}));
  add(json::array({js, "里面什么都没有……白白爬了一身灰。"}));
  add(name + "从暗道里钻了回来。");
  add(json::array({"addMan", js}));
  add(json::array());
}

void _2_DreamHole::module_3() {
  add(json::array({json::array({3, "惊"})}));
  add(json::array({3, "咳、咳……这条暗道居然通到这种地方。"}));
  add(json::array({3, "墙上那颗六芒星……和刚才那边的一模一样。"}));
  add(json::array());
  add(json::array({"move", "", "", 2}));
  add(json::array({3, "先别管了，出口要紧。"}));
}

void _2_DreamHole::module_4() {
  add(json::array({json::array({4, "一般"})}));
  add(json::array({4, "……这味道，我好像闻到过。"}));
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({"pic", "旧办公室", "白屏"}));
  add(json::array({4, "面试那天，走廊里也是这股消毒水味，我从傍晚一直等到深夜。"}));
  add(json::array({"pic", "撕碎的合同", "白屏"}));
  add(json::array({4, "那份合同……是我自己签下的。当时为什么一点都没有犹豫？"}));
  add(json::array());
  add(json::array({"bgm", "bgm"}));
  add(json::array({"move", "", "", 1}));
  add(json::array({json::array({4, "怒"})}));
  add(json::array({4, "够了。想这些有什么用。"}));
  add(json::array({"move", "", "", 2}));
  add(json::array({4, "先找到防毒面具，再找出口，离开这栋楼。别的以后再说。"}));
  add(json::array());
}

void _2_DreamHole::module_5() {
  add(json::array({json::array({5, "一般"})}));
  add(json::array({5, "这里……是下水道？宅子底下怎会有这个。"}));
  add(json::array({"move", "", "", 1}));
  add(json::array({5, "砖墙湿漉漉的，到处是一股霉味。"}));
  add(json::array({5, "……不会有事的。一定能找到路出去。"}));
  add(json::array());
}

}  // namespace qm
