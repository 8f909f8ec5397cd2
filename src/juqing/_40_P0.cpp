/*
 * Plays route 4's chapter: a release is matched against the room, camera view, puzzle states and
 * earlier modules, and the module found is started as a list of script lines. triggers hands the
 * choice to corridor, staffOffice or elsewhere, each of which returns the first rule that holds,
 * or 0. Lines named setValue call back into setValue, which changes puzzles, doors or the bag at
 * that moment of the script. The jump methods link modules, and what has been played is the memory
 * that later rules depend on.
 */
#include "juqing/_40_P0.h"

#include "item/Wpl.h"
#include "juqing/clips/JG_4.h"
#include "juqing/clips/YW_4.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm {

using json = nlohmann::json;

namespace {
// The extra pair of brackets is needed: the line's first entry is itself a character and
// expression pair, so one line can set several faces, as module 12 does by hand.
json face(int c, const char* e) { return json::array({json::array({c, e})}); }
// Speaker 0 is used for the voice in module 3 that belongs to none of the characters.
json say(int c, const char* text) { return json::array({c, text}); }
}  // namespace

const Plot::ModuleRow _40_P0::kModuleRows[] = {
    {1, &_40_P0::module_1}, {2, &_40_P0::module_2}, {3, &_40_P0::module_3}, {4, &_40_P0::module_4},
    {5, &_40_P0::module_5}, {6, &_40_P0::module_6}, {7, &_40_P0::module_7}, {8, &_40_P0::module_8},
    {9, &_40_P0::module_9}, {10, &_40_P0::module_10}, {11, &_40_P0::module_11}, {12, &_40_P0::module_12},
    {13, &_40_P0::module_13}, {14, &_40_P0::module_14}, {15, &_40_P0::module_15}, {16, &_40_P0::module_16},
    {17, &_40_P0::module_17}, {18, &_40_P0::module_18}, {19, &_40_P0::module_19}, {20, &_40_P0::module_20},
    {21, &_40_P0::module_21},
    // 22 has no row: the gambling is over, nothing to say
};

const Plot::JumpRow _40_P0::kJumpRows[] = {
    {2, &_40_P0::jump_2}, {9, &_40_P0::jump_9}, {13, &_40_P0::jump_13}, {21, &_40_P0::jump_21}};

_40_P0::_40_P0(Ctx& ctx) : Plot(ctx, 40, kModules, kModuleRows, kJumpRows) {}

bool _40_P0::atMiti(int n) const { return ctx_.miti.now_miti == n; }

bool _40_P0::clickedDoor(int door, double x, double y) const {
  return hits("d" + std::to_string(door), x, y);
}

void _40_P0::triggers(double x, double y) {
  // Nothing here reacts until module 4 of scene 0 has played.
  if (route() != 4 || !sceneDone(0, 4)) return;
  int m = 0;
  if (inRoom(43)) m = corridor(x, y);
  else if (inRoom(46)) m = staffOffice(x, y);
  else m = elsewhere(x, y);
  // the gambling's own modules and the lift refusal keep the room's music
  if (m > 0) start(m, m != 19);
}

int _40_P0::corridor(double x, double y) const {
  const int cam = ctx_.room.cam;
  // The slip on the wet floor waits until the lift scene, module 3, is over.
  if (cam == 1 && played(3) && !played(20)) return 20;
  if (cam == 2 && !played(1)) return 1;
  // Refuses the lift between the coffin remark and the box. It has no played test of its own, so
  // it answers each such click until module 2 has played.
  if (cam == 2 && played(1) && clickedDoor(73, x, y) && !played(2)) return 19;
  // Also repeats, until module 11 of scene 4 has played.
  if (cam == 2 && atMiti(16) && mitiState(16) == 2 && !sceneDone(4, 11)) return 4;
  // The box goes through its stages one release at a time: module 2 in state 1, which runs on into
  // 3, then 5 to look again, then 6 once it is empty.
  if (cam == 3 && atMiti(25)) {
    if (mitiState(25) == 1 && !played(2)) return 2;
    if (played(3) && !played(5)) return 5;
    if (played(5) && !played(6)) return 6;
  }
  return 0;
}

int _40_P0::staffOffice(double x, double y) const {
  const int cam = ctx_.room.cam;
  if (cam == 1 && !played(18)) return 18;
  // Comes before the button test, so the first release at the machines gives the memory of module
  // 15 even if it lands on the button.
  if ((cam == 8 || cam == 10) && !played(15)) return 15;
  if (cam == 8 && hits("m26/b_newGame", x, y)) {
    // A new game is refused while puzzle 7 is in state 0 and again after the gambling has ended.
    // Between the two, module 17 plays once, and later clicks on the button fall through to the
    // test below.
    if (mitiState(7) == 0 || played(22)) return 16;
    if (!played(17)) return 17;
  }
  // Ending the game is possible from the moment module 17 has played until 22 has. The fx clip may
  // be missing, so it is checked before the hit test.
  if (cam == 8 && played(17) && !played(22))
    if (DisplayObject* fx = screen() ? screen()->child("fx") : nullptr; fx && fx->hitTestPoint(x, y, true)) return 21;
  return 0;
}

// Not const like the other two pickers, because entering room 47 changes the dress on the way.
int _40_P0::elsewhere(double x, double y) {
  if (inRoom(44) && !played(7)) return 7;
  if (inRoom(47) && !played(8)) {
    auto& dress = ctx_.plot.dress;
    // Index 4 needs five entries; a shorter list is filled up with zeros, and a longer one is kept
    // as it is.
    if (dress.size() <= 4) dress.resize(5, 0);
    dress[4] = 1;
    // The same change goes into the stored data: a missing or non-array entry starts as an empty
    // array, is padded to five entries and set back, so the outfits of the others are kept.
    Value d = ctx_.sl.s0().getOr("dress", Value::array());
    if (!d.is_array()) d = Value::array();
    while (d.size() <= 4) d.push_back(0);
    d[4] = 1;
    ctx_.sl.s0().set("dress", d);
    return 8;
  }
  // Needs door 133 in state 1. Module 9 later puts it into state 12, so the gas cannot start again
  // from here.
  if (clickedDoor(133, x, y) && ctx_.play->door().d[133].state == 1 && !played(9)) return 9;
  if (inRoom(152) && played(11) && !played(12)) return 12;
  // Has no played test: the bridge asks again at each click on the door.
  if (clickedDoor(163, x, y)) return 13;
  return 0;
}

// Both answers lead to module 3, which reads select itself to add a calmer first line.
int _40_P0::jump_2() { return 3; }
// Item 59 is the gas mask: with it she survives into module 11, without it module 10 follows.
int _40_P0::jump_9() { return itemGot(59) ? 11 : 10; }
int _40_P0::jump_13() { return select == 1 ? 14 : now_module; }

int _40_P0::jump_21() {
  if (select == 1) {
    // The view is set before the room is redrawn, so the turn already shows view 4. Module 22 has
    // no lines, but being played is what staffOffice checks to keep the table closed.
    ctx_.room.cam = 4;
    ctx_.play->room().turn(true);
    return 22;
  }
  return now_module;
}

void _40_P0::setValue() {
  // The line being played carries the argument: its second entry, or null when the line is just
  // the name. Module 9 uses both forms.
  const json* l = lineAt(num);
  const json arg = l && l->size() > 1 ? (*l)[1] : json();
  Main& play = *ctx_.play;
  if (now_module == 5 && arg.is_number()) {
    // Module 5 calls this twice: with 2 behind the black screen before the doll's head is shown,
    // and with 1 at the end to put the box back.
    play.miti()[25]->zt = arg.get<double>();
    play.miti()[25]->showMiti();
  } else if (now_module == 9) {
    if (arg == json("门锁改变")) {
      for (int n : {133, 134}) {
        // Both door numbers get the same state and lose their key. turn then redraws the room so
        // the change shows.
        play.door().d[size_t(n)].state = 12;
        play.door().d[size_t(n)].key = -1;
      }
      play.room().turn(true);
    } else {
      // The bare setValue line of module 9 lands here and switches puzzle 13 to state 1 as the gas
      // appears.
      play.miti()[13]->zt = 1;
      play.miti()[13]->showMiti();
    }
  } else if (now_module == 10) {
    for (int n : {81, 82, 37, 38}) play.door().d[size_t(n)].state = 1;
    Wpl& bag = play.wpl();
    // The loop walks a copy, since removing items changes the bag itself.
    const Wpl::List held = bag.get();
    for (int item : held)
      if (item >= 0) bag.subItemAtOnce(item);
    // the album would be emptied here; the play has no album yet
  }
}

void _40_P0::module_1() {
  add(face(4, "惊"));
  add(say(4, "电梯口……怎么会摆着一口棺材？"));
  add(say(4, "黑漆漆的，棺盖没有钉死，还留着一道缝。"));
  add(say(4, "谁会把这种东西搬进写字楼？物业的人都不管的吗？"));
  add(say(4, "……别看了。先想办法离开这层楼。"));
  add(json::array());
}

void _40_P0::module_19() {
  add(face(4, "一般"));
  add(say(4, "刚从这部电梯里爬出来，我可不想再被关一次。"));
  add(json::array());
}

void _40_P0::module_2() {
  add(json::array({"pic", "纸箱人头", "白屏"}));
  add(say(4, "箱子里……是、是一颗人头？！"));
  add(json::array({"pic", "黑屏", "迅速"}));
  add(say(4, "啊啊啊——！"));
  add(json::array({"move", "", "", 2}));
  add(json::array());
  // Moves her into the lift before the question, so the panic and module 3 take place inside.
  add(json::array({"crossTheDoor", 73}));
  add(face(4, "惊"));
  add(say(4, "不行，不行……我要离开这里，马上！"));
  add(say(4, "关门键呢？关门键在哪儿！"));
  add(json::array({"select", "拼命去按电梯的按钮", "深呼吸，让自己冷静下来", "", ""}));
  add("jump");
}

void _40_P0::module_3() {
  // select still holds the answer given in module 2, so this must be read while the lines are
  // built and before another question replaces it.
  if (select == 2) add(say(4, "……冷静，裴知夏。慌有什么用？"));
  add(face(4, "悲"));
  add(say(4, "门关不上，楼层键也全是暗的……这部电梯根本就是死的。"));
  add(json::array({"move", "", "", 2}));
  add(say(4, "后面还有一道门……"));
  add(json::array({"crossTheDoor", 214}));
  add(json::array({"move", "", "", 1}));
  add(say(4, "这边的电梯也一样，按什么都没有反应。"));
  add(say(4, "出不去……我哪儿也去不了。"));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"pic", "入职工牌"}));
  add(say(0, "……裴知夏。你来这家公司，是为了什么？"));
  add(say(0, "你不是最会算账的吗？那就把眼前这一笔，也算清楚。"));
  add(json::array());
  add(face(4, "一般"));
  add(say(4, "……对。害怕不会让门自己打开。"));
  add(say(4, "棺材也好，箱子也好，总是有人把它们摆在那里的。是人做的事，就有迹可循。"));
  add(json::array({"move", "", "", 2}));
  add(say(4, "回走廊去，一样一样查清楚。"));
  add(json::array());
}

void _40_P0::module_4() {
  add(face(4, "悲"));
  add(say(4, "棺材里那颗头……我不想再多看一眼。"));
  add(json::array());
}

void _40_P0::module_5() {
  add(json::array({"pic", "黑屏", "不停顿"}));
  add(json::array({"setValue", 2}));
  add(json::array({"pic", "人偶头"}));
  add(say(4, "……等一下。"));
  add(say(4, "皮肤是瓷的，眼珠是玻璃的，脖子上还有一圈接缝——这是人偶的头。"));
  add(say(4, "做得这么逼真，照着谁的样子做的？"));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"move", "", "", 1}));
  add(json::array({"setValue", 1}));
  add(json::array());
}

void _40_P0::module_6() {
  add(face(4, "一般"));
  add(say(4, "纸箱里已经没有别的东西了。"));
  add(json::array());
}

void _40_P0::module_20() {
  add("走廊的地面湿漉漉的，脚下一滑——");
  add(json::array({"sound", "摔倒"}));
  add(json::array({"pic", "掌心"}));
  add(say(4, "手掌擦破了……不对，这是什么？"));
  add(json::array({"bgm", "clear"}));
  add(json::array());
  add(face(4, "惊"));
  add(say(4, "掌心里多了一个六个角的印记，像是烙上去的。"));
  add(say(4, "刚才明明还没有。从那部电梯里出来以后，我的身体好像有哪里不一样了。"));
  add(say(4, "……先不管它。"));
  add(json::array());
}

void _40_P0::module_7() {
  add(face(4, "一般"));
  add(say(4, "会议室……门边的墙上画着什么？"));
  add(json::array({"move", "", "", 3}));
  add(say(4, "一颗六芒星，每个角上都嵌着一盏小灯。"));
  add(say(4, "员工手册里见过这个标志：“紧急疏散通道”。星星后面，是一条维修用的暗道。"));
  add(say(4, "手册的图上，暗道的入口画在会议室另一头那扇破窗底下，六颗星全亮起来，才打得开。"));
  add(say(4, "手册上还写着：地下实验区常有毒气泄漏，进去之前，务必到应急物资柜取一副防毒面具。"));
  add(json::array({"move", "", "", 1}));
  add(face(4, "悲"));
  add(say(4, "身上的西装早就湿透了，又冷又沉，再这么走下去，体力撑不了多久。"));
  add(say(4, "入职时领的制服还挂在总裁办公室里。那在粉色区域，得先想办法进去，把制服换上。"));
  add(json::array());
}

// The uniform is already recorded when these lines begin, because elsewhere sets it before
// returning 8; the script here just shows the change.
void _40_P0::module_8() {
  add(json::array({"move", "", "", 2}));
  add(face(4, "一般"));
  add(say(4, "总裁办公室。真皮座椅，一整面墙的书柜……"));
  add(json::array({"pic", "总裁椅"}));
  add(json::array({"bgm", "m_心跳声"}));
  add(say(4, "小时候我总爱趴在爸爸的办公桌上，说长大了，也要有一间这样的办公室。"));
  add(json::array({"pic", "父亲的背影", "白屏"}));
  add(say(4, "后来爸爸的公司没了。他每天夜里坐在台灯底下，对着一摞一摞的账单发呆。"));
  add(say(4, "我发过誓，绝不会像他那样，把什么都输光。"));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"bgm", "clear"}));
  add(json::array());
  add(say(4, "……不想了。制服就挂在衣架上。"));
  add(json::array({"pic", "黑屏"}));
  add(".");
  add(json::array({"pic", "制服"}));
  add("知夏换上了制服。衣料干爽挺括，胸口的芯片亮着一点绿光，湿透的西装总算可以脱下了。");
  add(json::array());
  add(json::array({"tips", 2, "打开地图，可快速移动到目的地。"}));
}

void _40_P0::module_9() {
  add(json::array({"move", "", "", 3}));
  add(json::array({"pic", "毒气释放", "不停单"}));
  add("通风柜里“嘶”地一声，一股淡黄色的烟雾从排气口涌了出来。");
  add(json::array({"setValue"}));
  add(json::array({"bgm", "m_危险2"}));
  add(say(4, "毒气？！"));
  add(json::array({"pic", "clear"}));
  add(json::array({"move", "", "", 2}));
  add(say(4, "不能待在这儿——快出去！"));
  add(json::array({"bgm", "clear"}));
  add(json::array({"crossTheDoor", 133}));
  // Follows the crossing, so the door locks behind her when she is already on the other side.
  add(json::array({"setValue", "门锁改变"}));
  add(json::array({"sound", "lock"}));
  add("身后的门“咔哒”一声，自己锁上了。");
  // No question precedes this jump; jump_9 chooses by whether the mask has been obtained.
  add("jump");
}

void _40_P0::module_10() {
  const auto& miti = ctx_.play->miti();
  // the screen saver marks itself seen when drawn
  const json seen = miti.size() > 34 ? miti[34]->re : json();
  // The mark may be a boolean or a number: true and 1 count as seen, while 0, null or a text do
  // not. A puzzle list too short for entry 34 gives null and so not seen.
  const bool saw34 = seen.is_boolean() ? seen.get<bool>() : seen.is_number() && seen != 0;
  YW_4(note, saw34);
}

void _40_P0::module_11() {
  add(face(4, "一般"));
  add(say(4, "呼……幸好戴着防毒面具。"));
  add(say(4, "那股味道，换了别人恐怕早就倒下了。"));
  add(json::array({"move", "", "", 1}));
  // The mask is used up by this one passage. Module 12 in turn requires this module to have
  // played, so that meeting is open just to a player who had the mask.
  add(json::array({"subItem", 59, "丢弃"}));
  add(say(4, "滤罐已经吸饱了，这副面具不能再用了。"));
  add(json::array({"move", "", "", 2}));
  add(say(4, "门从那边锁死了，回不去。只能往前走。"));
  add(json::array());
}

void _40_P0::module_12() {
  add(json::array({"pic", "蓄水池"}));
  add("下水道的尽头是一座巨大的蓄水池，水面黑得像一块镜子。池边站着一个人。");
  add(json::array({"知道名字", 5}));
  add(json::array({json::array({4, "惊"}), json::array({5, "一般"})}));
  add(say(5, "你也是……被困在这里的人吗？"));
  add(say(4, "你是谁？这种地方怎么会有人？"));
  add(say(5, "我叫陆临川，住在楼上的洋馆里。一醒过来，就已经在这栋楼里了。"));
  add(say(4, "裴知夏，MCDS项目部的。看来我们碰上的，是同一件事。"));
  add(say(5, "池子那头有一道闸门，我一个人怎么也推不开。"));
  add(say(4, "那就两个人一起推。先说好——出去以后，谁也别丢下谁。"));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"结局达成", 33}));
  add("游戏结束");
}

void _40_P0::module_13() {
  // The view of the rails and the live current is added when the count is 1; at other counts the
  // module is the bare question.
  if (doneOf(13) == 1) {
    add(face(4, "一般"));
    add(say(4, "铁轨对面就是东候车厅，两边站台之间只架着一道窄窄的检修桥。"));
    add(json::array({"pic", "铁轨"}));
    add(json::array({"bgm", "m_心跳声"}));
    add(json::array({"sound", "电流"}));
    add("桥下的第三轨“滋啦”一声，迸出一串蓝白的火花——轨道还通着电。");
    add(json::array());
  }
  add("要从检修桥上走过去吗？");
  add(json::array({"select", "扶着栏杆走过去", "还是算了", "", ""}));
  add("jump");
}

void _40_P0::module_14() { JG_4(note, "桑柘木"); }

void _40_P0::module_15() {
  add(json::array({"bgm", "m_心跳声"}));
  add(face(4, "一般"));
  add(say(4, "员工办公室里，怎么会摆着赌桌机和股票机……"));
  add(json::array({"pic", "游戏机"}));
  add(say(4, "屏幕上的筹码一闪一闪，叮叮当当的声音……我一辈子都忘不掉。"));
  add(json::array({"pic", "父亲的背影", "白屏"}));
  add(say(4, "爸爸就是坐在这样的机器前面，把公司、房子，还有这个家，一样一样输掉的。"));
  add(say(4, "……我不会碰这些东西。绝不。"));
  add(json::array({"pic", "黑屏"}));
  add(json::array());
}

void _40_P0::module_16() {
  add(face(4, "怒"));
  // Serves both refusals of staffOffice: after the gambling is over, and before it is open.
  if (played(22)) add(say(4, "赌局已经结束了。见好就收，这是最后一条规矩。"));
  else add(say(4, "不赌。没有把握的事，我一件也不做。"));
  add(json::array());
}

void _40_P0::module_17() {
  const auto& items = ctx_.play->items();
  const json& re = items.size() > 108 ? items[108]->re : json();
  // 9000 is the untouched sum and also the fallback when no number is stored. 8500 gives the line
  // about a loss, 9500 the one about a small gain, and 9000 the one about money left alone.
  const double money = re.is_number() ? re.get<double>() : 9000;
  add(face(4, "一般"));
  if (money < 9000) add(say(4, "股票亏了一截……读卡器要的钱，只能从这张赌桌上赢回来了。"));
  else if (money > 9000) add(say(4, "股票赚了一点，可离读卡器要的数目还差得远。"));
  else add(say(4, "股票机里的钱一分没动，靠它是凑不够了。"));
  add(say(4, "二十一点，说到底是算牌、算概率。只要每一步都算清楚，就不算是赌。"));
  add(say(4, "就这一次。赢够了就走。"));
  add(json::array());
}

void _40_P0::module_18() {
  add(face(4, "一般"));
  add(say(4, "员工办公室……尽头的墙上还有几扇门。"));
  add(json::array({"move", "", "", 2}));
  // Three rounds of sound and message match the three doors named in the line after the loop, so
  // the count and that text belong together.
  for (int i = 0; i < 3; ++i) {
    add(json::array({"sound", "lock"}));
    add("锁住了。");
  }
  add(json::array({"move", "", "", 1}));
  add(say(4, "三扇门全都锁着。墙边那台机器……是读卡器？"));
  add(json::array({"move", "", "", 12}));
  add(say(4, "卡槽里插着一张银行卡，屏幕上写着：“余额不足，请充值后通行。”"));
  add(json::array({"pic", "黑屏"}));
  add(json::array());
  add(face(4, "悲"));
  add(say(4, "连开一扇门都要花钱……这栋楼到底是谁设计的。"));
  add(say(4, "得想办法弄到钱才行。"));
  add(json::array());
}

void _40_P0::module_21() {
  add("要结束赌局吗？");
  // Only the first answer ends the game; with the other, module 22 stays unplayed and the question
  // can come again.
  add(json::array({"select", "结束赌局", "继续下注", "", ""}));
  add("jump");
}

}  // namespace qm
