/*
 * Decides when the route 5 scripts start, writes their rows and picks which ending follows the
 * swim. On a release, triggers() works through a ladder of conditions to one module number, and
 * that module fills the script. Modules 1 to 6 start there, while 7, 8 and 9 are chosen by
 * jump_6() when module 6 reaches its closing "jump" row. That choice rests on the state of puzzle
 * 9 and on character 5's stamina, which triggers() also wears down on the looping stairs.
 */
#include "juqing/_50_L0.h"

#include "item/Wpl.h"
#include "juqing/Party.h"
#include "juqing/clips/JG_5.h"
#include "juqing/clips/YW_5.h"
#include "miti/Miti.h"
#include "runtime/Stage.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm {

using json = nlohmann::json;

namespace {
// The extra outer array is what sets a face row apart from a spoken one: [[5, "惊"]] here, [5,
// "text"] from say().
json face(int c, const char* e) { return json::array({json::array({c, e})}); }
json say(int c, const char* text) { return json::array({c, text}); }
json move(int cam) { return json::array({"move", "", "", cam}); }
}  // namespace

const Plot::ModuleRow _50_L0::kModuleRows[] = {
    {1, &_50_L0::module_1}, {2, &_50_L0::module_2}, {3, &_50_L0::module_3}, {4, &_50_L0::module_4},
    {5, &_50_L0::module_5}, {6, &_50_L0::module_6}, {7, &_50_L0::module_7}, {8, &_50_L0::module_8},
    {9, &_50_L0::module_9},
};

const Plot::JumpRow _50_L0::kJumpRows[] = {{6, &_50_L0::jump_6}};

_50_L0::_50_L0(Ctx& ctx) : Plot(ctx, 50, kModules, kModuleRows, kJumpRows) {}

// A power list too short to hold index 5 counts as no stamina, which jump_6() treats like any
// value under 60.
double _50_L0::stamina() const {
  const auto& p = ctx_.plot.power;
  return p.size() > 5 ? p[5] : 0;
}

// A room number outside the map's list is ignored instead of writing past its end.
void _50_L0::markRoom(int room, int mark) {
  auto& plot = ctx_.play->map().plot;
  if (room >= 0 && size_t(room) < plot.size()) plot[size_t(room)] = mark;
}

bool _50_L0::onLoopStairs(double x, double y) const {
  const Door& door = ctx_.play->door();
  // side 29 lies in the south corridor, side 30 in the north one
  for (auto [side, room] : {std::pair{29, 54}, std::pair{30, 51}})
    if (inRoom(room) && door.d[size_t(side)].state == 1 && hits("d" + std::to_string(side), x, y)) return true;
  return false;
}

void _50_L0::triggers(double x, double y) {
  // Nothing below, the stairs charge included, runs on another route or before module 5 of scene 0
  // is done.
  if (route() != kRoute || !sceneDone(0, 5)) return;
  // Module 4 is where she discovers the loop, so trips before it cost nothing extra. The frame
  // check keeps one release from being charged twice, 5.8 instead of 2.9, when both passes see it.
  if (played(4) && onLoopStairs(x, y) && ctx_.stage.frameCount() != stairsFrame_) {
    stairsFrame_ = ctx_.stage.frameCount();
    ctx_.play->party().f_change(kRoute, kStairsCost);
  }
  // the fog answers every click; any row below that holds speaks first
  int m = hits("fog", x, y) ? 3 : 0;
  // Order matters: the first row that holds wins and the rest wait for a later release. With item
  // 105 in hand on entering room 51, module 2 plays first and module 4 on the next release.
  if (!played(1)) {
    m = 1;
  } else if (!played(2) && itemGot(105)) {
    m = 2;
  } else if (inRoom(51) && !played(4)) {
    m = 4;
  } else if (inRoom(152) && !played(5)) {
    markRoom(152, 1);  // no automatic walk through the reservoir while she is there
    m = 5;
  } else if (inView(152, 2) && hits("d119", x, y) && !played(6)) {
    // Lifts the mark set for module 5, now that she has chosen to cross.
    markRoom(152, 0);
    m = 6;
  }
  if (m > 0) start(m, m > 3);
}

// A stopped inflow outranks stamina: with puzzle 9 at state 2 and module 9 unplayed, even a
// stamina of 20 leads to 9. Otherwise 59.9 gives 7 and exactly 60 gives 8.
int _50_L0::jump_6() {
  if (mitiState(9) == 2 && !played(9)) return 9;  // the wheel shut the inflow: the water lets her through
  return stamina() < 60 ? 7 : 8;
}

// Module 1 asks for this with its "setValue" row, after the paper appears under the door and
// before the note is described, so moving that row changes when item 17 is handled.
void _50_L0::setValue() {
  Main& play = *ctx_.play;
  if (now_module == 1) {
    play.items()[17]->gt();
    play.room().turn();
  } else if (now_module == 8) {
    Wpl& bag = play.wpl();
    // A copy, because the loop removes items from the bag while it walks the list. Negative
    // entries are skipped.
    const Wpl::List held = bag.get();
    for (int item : held)
      if (item >= 0) bag.subItemAtOnce(item);
    // the album would be emptied here; the play has no album yet
    for (int n : {31, 33}) play.door().d[size_t(n)].state = 1;
  }
}

void _50_L0::module_1() {
  add(face(5, "惊"));
  add(say(5, "……没有人回答。"));
  add(say(5, "敲门声停了。门缝底下，好像被人塞进来一张纸。"));
  add(json::array({"setValue"}));
  add("一张对折的便笺，纸边微微发潮，像是在雾里放了很久。");
  add(json::array({"pic", "门缝纸条"}));
  add(say(5, "纸是从门外塞进来的……可走廊里明明一点脚步声也没有。"));
  add(json::array({"pic", "便笺"}));
  add(say(5, "“第五颗星熄灭了。想回去的话，就用火把它找回来。”"));
  add(json::array());
  add(face(5, "一般"));
  add(say(5, "第五颗星……是南走廊窗边，地板上那个星形的图案吗？小时候我常在上面跳格子。"));
  add(say(5, "“想回去”……回到哪里去？我明明就在自己家里。"));
  add(say(5, "“用火把它找回来”……是要把什么点着吗？总之，先去南走廊看看那颗星。"));
  add(json::array());
}

void _50_L0::module_2() {
  add(face(5, "悲"));
  add(say(5, "一条人偶的腿……瓷做的，膝盖的关节里刻着两个小字：“如故”。"));
  add(say(5, "如故……好熟悉的名字。小时候常来洋馆陪我玩的那个女孩，是不是就叫这个名字？"));
  add(json::array());
}

// The only module triggers() starts without a played() check, so clicking the fog can bring it up
// again.
void _50_L0::module_3() {
  add(json::array({"pic", "雾窗"}));
  add("窗玻璃上结满了雾气，外面白茫茫一片，什么也看不见。");
  add(say(5, "擦掉了又会重新蒙上……这雾，就像是从玻璃里面长出来的。"));
  add(say(5, "院子、路灯、大门，全都不见了。整座宅子像是被装进了一只白色的盒子里。"));
  add(json::array());
}

void _50_L0::module_4() {
  add(json::array({"bgm", "m_bgm3"}));
  add(face(5, "一般"));
  add(move(1));
  add(say(5, "北走廊……壁灯全都亮着，却一个佣人也没有。"));
  add(move(3));
  add(say(5, "曾祖父的肖像。小时候我最怕他的眼睛，总觉得他一直盯着我。"));
  add(move(2));
  add(say(5, "楼梯就在前面。下楼去找爸爸吧，他的书房在一楼。"));
  add(json::array());
  // Side 30 leads from the north corridor to the south one and side 29 back again. The three
  // crossings 30, 29, 30 therefore leave her in the south corridor, beside the star she speaks of
  // at the end; dropping one would strand her in the north.
  add(json::array({"crossTheDoor", 30}));
  add("楼梯的尽头，却不是一楼的大厅。");
  add(face(5, "惊"));
  add(say(5, "……南走廊？我明明一直在往下走，怎么会走到同一层的另一头？"));
  add(say(5, "再走一次。"));
  add(json::array());
  add(json::array({"crossTheDoor", 29}));
  add("她顺着楼梯往回走，拐过平台——又是北走廊。肖像里的老人依旧盯着她。");
  add(json::array({"crossTheDoor", 30}));
  add("再往下走。台阶数了一遍又一遍，尽头仍是那条南走廊。");
  add(json::array({"pic", "黑屏"}));
  add("下楼的路，只会把她送回原来的地方。");
  add("雾从窗缝里渗进来，连走廊尽头的灯光都变得模糊了。");
  add(json::array({"pic", "琴房", "白屏"}));
  add(say(0, "……临川，别怕。找不到路的时候，就先停下来，数到十，再看看四周。"));
  add(json::array());
  add(face(5, "一般"));
  add(say(5, "……是谁的声音？很久以前，好像有人这样对我说过。"));
  add(say(5, "对，先别慌。下不了楼，就在这一层找别的出路。"));
  add(say(5, "窗边墙上的那颗星星……纸条上说的，说不定就是它。"));
  add(json::array());
  add(face(5, "悲"));
  add(say(5, "来回爬了这几趟楼梯，腿已经开始发酸了。这段走不完的台阶，每走一趟都要白白耗掉不少力气。"));
  add(json::array());
}

void _50_L0::module_5() {
  add(face(5, "惊"));
  add(say(5, "这里是……地底下？好大的一池水。"));
  add(say(5, "又冷又潮，水面黑得看不见底。"));
  add(move(3));
  add("池壁上伸出一根粗大的水管，管口的手轮不见了，水正从里面哗哗地往池子里灌。");
  add(move(2));
  add(face(5, "一般"));
  add(say(5, "闸门就在池子对面……可中间隔着一池深水，黑沉沉的，看不见底。"));
  add(say(5, "要是能让那根水管停下来，水面也许就会平静些。"));
  add(say(5, "就算真要游过去，也得先攒足力气。我这副身子，可经不起折腾。"));
  add(say(5, "腿要是软了，游不到一半就会被暗流拖下去……下水之前，得先看看自己还剩几分力气。"));
  // Rounded down so the figure agrees with the limit of 60 in jump_6(): 59.7 is shown as 59%,
  // where rounding to nearest would promise 60%.
  const double p = stamina();
  add("【临川现在的体力：" + std::to_string(int(std::floor(p))) + "%" + Party::show_powerLevel(p) +
      "。水管还在灌水时，体力不足六成就下水，会被暗流拖住。点上方的头像，可以随时查看体力。】");
  add(json::array());
}

void _50_L0::module_6() {
  add(json::array({"pic", "水库闸门"}));
  add("通往闸门的路早被水淹没了，看不出有多深。唯一的路，就是从水里过去。");
  add(json::array({"pic", "水面人偶"}));
  add(json::array({"bgm", "m_心跳声"}));
  add(say(5, "水面上漂着什么……是一个人偶，穿着和我小时候一模一样的白裙子。"));
  add(json::array({"bgm", "clear"}));
  add(json::array({"pic", "后院池塘", "白屏"}));
  add(say(5, "……我八岁那年掉进过后院的池塘。从那以后，家里再也不许我靠近水边。"));
  add(json::array());
  add(move(3));
  add(face(5, "一般"));
  // These two tests use the same puzzle state and the same limit of 60 as jump_6(). Change them
  // together, or she will say she is strong enough just before the script for a weak swimmer.
  if (mitiState(9) == 2) add(say(5, "水管已经不往里灌水了，池面静得像一块玻璃。"));
  else add(say(5, "水管还在往池子里灌水，水底下的暗流一定很急。"));
  if (stamina() < 60) add(say(5, "腿在发抖……走了这么久，身上已经没剩多少力气了。"));
  else add(say(5, "身体还撑得住。"));
  add(say(5, "……不能一直站在这里。我要过去。"));
  add(json::array({"pic", "黑屏"}));
  add(move(2));
  add(json::array({"sound", "踏水声"}));
  add("冰冷的水一下子漫过了膝盖、腰，然后是胸口。");
  add(json::array({"pic", "游水"}));
  add("临川咬紧牙关，向着闸门游去。");
  // Must stay last: it hands over to jump_6(), which picks the outcome of the swim.
  add("jump");
}

void _50_L0::module_7() { JG_5(note, "大溪水"); }

void _50_L0::module_8() { YW_5{note}; }

void _50_L0::module_9() {
  add("水面平缓，她一下一下地划着水，终于摸到了闸门边冰凉的铁梯。");
  add(json::array({"pic", "黑屏"}));
  add(move(2));
  add(json::array());
  add(face(5, "一般"));
  add(say(5, "……过来了。幸好水管关上了，不然我根本游不到这里。"));
  add(json::array());
  // The same door whose click started module 6; she passes it only in this outcome's script, after
  // reaching the ladder.
  add(json::array({"crossTheDoor", 119}));
  add(move(2));
  add(json::array({"bgm", "m_心跳声"}));
  add(face(5, "惊"));
  add(say(5, "那边的地上……躺着一个人！"));
  add(json::array({"pic", "倒地的女孩"}));
  add("电闸旁的地上躺着一个穿制服的年轻女人，头发湿透，一动不动。");
  add(say(5, "喂！你醒醒！听得见我说话吗？"));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"结局达成", 34}));
  add("游戏结束");
}

}  // namespace qm
