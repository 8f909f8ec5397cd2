/*
 * Plays route 3's chapter by turning releases of the mouse, rooms entered and items held into
 * numbered modules, each a list of script lines. triggers gathers candidates from roomModule,
 * viewModule and its own tests, and the last one that holds is started. Two modules branch: the
 * answer in module 1 picks anger (2) or calm (3), and the ammunition count after module 13 picks
 * module 14 or the ending in 15. The anger choice is remembered through played(2), which later
 * modules read to add rougher lines.
 */
#include "juqing/_30_M0.h"

#include "item/Wpl.h"
#include "juqing/clips/JG_3.h"
#include "juqing/clips/YW_3.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm {

using json = nlohmann::json;

namespace {
constexpr int kShoe = 19, kToothTen = 70, kStick = 100, kArm = 104, kGun = 56, kAmmo = 57;
constexpr int kCoffin = 16;
constexpr int kDoorScene = 7;
}  // namespace

const Plot::ModuleRow _30_M0::kModuleRows[] = {
    {1, &_30_M0::module_1}, {2, &_30_M0::module_2}, {3, &_30_M0::module_3}, {4, &_30_M0::module_4},
    {5, &_30_M0::module_5}, {6, &_30_M0::module_6}, {7, &_30_M0::module_7}, {8, &_30_M0::module_8},
    {9, &_30_M0::module_9}, {10, &_30_M0::module_10}, {11, &_30_M0::module_11}, {12, &_30_M0::module_12},
    {13, &_30_M0::module_13}, {14, &_30_M0::module_14}, {15, &_30_M0::module_15}, {16, &_30_M0::module_16},
    {17, &_30_M0::module_17}, {18, &_30_M0::module_18}, {19, &_30_M0::module_19}, {20, &_30_M0::module_20},
};

const Plot::JumpRow _30_M0::kJumpRows[] = {{1, &_30_M0::jump_1}, {13, &_30_M0::jump_13}};

_30_M0::_30_M0(Ctx& ctx) : Plot(ctx, 30, 20, kModuleRows, kJumpRows) {}

// Returns the first rule that holds, so the order is a priority: nothing else in the room speaks
// before module 1 has played. 0 means the room has nothing to add.
int _30_M0::roomModule() const {
  const Door& door = ctx_.play->door();
  // True when door n is the current one and its state is still 0, so the remark about a lock stops
  // once the door's state changes.
  auto lockedCurrent = [&](int n) { return door.door == n && door.d[size_t(n)].state == 0; };
  if (!played(1)) return 1;
  // Belongs to the calm path: module 3 leaves the shoe where it is, so this waits until the player
  // has picked it up.
  if (itemGot(kShoe) && played(3) && !played(5)) return 5;
  if (!ctx_.play->map().visited(35) && lockedCurrent(7) && !played(7)) return 7;
  if (!ctx_.play->map().visited(35) && lockedCurrent(10) && !played(8)) return 8;
  if (itemGot(kShoe) && ctx_.room.cam == 3 && !played(9)) return 9;
  return 0;
}

int _30_M0::viewModule(double x, double y) const {
  Clip* layer = ctx_.play->room().cameraLayer();
  DisplayObject* tv = layer ? layer->find("m15") : nullptr;
  // the television is a close-up: only its open panel takes the release
  DisplayObject* screen = tv && tv->visible && tv->asClip() ? tv->asClip()->child("mc") : nullptr;
  if (screen && screen->visible && screen->hitTestPoint(x, y, true) && !played(11)) return 11;
  // No room or hit test here: once the tooth is obtained, the next release brings the remark
  // wherever the player is, unless the television above or a later rule in triggers takes
  // precedence.
  if (itemGot(kToothTen) && !played(10)) return 10;
  if (hits("s_m24", x, y, false) && !played(12)) return 12;
  return 0;
}

bool _30_M0::stickOffered() const {
  const Plot& doors = *ctx_.play->plots()[kDoorScene];
  // Reads the progress of another scene, number 7: its module 5 must have played. The size test
  // covers a progress list too short to have that entry. Module 17 gives the stick, so its own
  // played test ends the offer.
  return doors.done.size() > 5 && doors.done[5] > 0 && !played(17);
}

void _30_M0::clickTargets(std::vector<DisplayObject*>& out) const {
  // Uses the same conditions as triggers, so the stick is reported as clickable just when a click
  // on it would start module 17.
  if (route() != 3 || !stickOffered()) return;
  if (Clip* layer = ctx_.play->room().cameraLayer())
    if (DisplayObject* stick = layer->find("stick"); stick && stick->visible) out.push_back(stick);
}

void _30_M0::triggers(double x, double y) {
  if (route() != 3) return;
  Main& play = *ctx_.play;
  int m = 0;
  // Throwing the shoe out needs it to be the item in hand and in state 1, and happens once; any
  // other click on the fog gives the remark of module 4, which can repeat.
  if (hits("fog", x, y)) m = play.wpl().now_item == kShoe && play.items()[kShoe]->zt == 1 && !played(6) ? 6 : 4;
  if (inRoom(34))
    if (int r = roomModule()) m = r;
  if (int v = viewModule(x, y)) m = v;
  if (inRoom(162) && !played(13)) m = 13;
  if (inRoom(35) && !played(16)) m = 16;
  if (stickOffered() && hits("stick", x, y)) m = 17;
  // Besides choosing the module, the first visit resets the map's plot entry for this room.
  if (inRoom(136) && !played(18)) {
    m = 18;
    play.map().plot[136] = 0;
  }
  if (inRoom(36) && itemGot(kArm) && !played(19)) m = 19;
  // Tested last, so it outranks module 19 when both hold; module 19 stays unplayed and can start
  // on a later release.
  if (itemGot(kArm) && ctx_.miti.now_miti == kCoffin && !played(20)) m = 20;
  if (m > 0) start(m);
}

int _30_M0::jump_1() {
  if (select == 1) return 2;
  if (select == 2) return 3;
  return now_module;
}

int _30_M0::jump_13() {
  const json& ammo = ctx_.play->items()[kAmmo]->re;
  // The count is kept as JSON, so a null or text value counts as no ammunition. A value of 3 leads
  // to module 14, while 0 leads to module 15.
  const bool loaded = ammo.is_number() && ammo.get<double>() > 0;
  if (loaded && !played(14) && !played(15)) {
    // he takes the pistol from the rack and loads it at once (the bullets go
    // in the next lines): it comes into the bag as the loaded pistol
    ctx_.play->items()[kGun]->zt = 2;
    return 14;
  }
  if (!played(15)) return 15;
  return now_module;
}

// Before the dream: the bag is emptied, the album and the map are gone.
void _30_M0::setValue() {
  if (now_module != 14) return;
  Main& play = *ctx_.play;
  // A copy of the list is walked, because subItemAtOnce changes the bag during the loop. Negative
  // entries stand for no item and are skipped.
  const Wpl::List bag = play.wpl().get();
  for (int item : bag)
    if (item >= 0) play.wpl().subItemAtOnce(item);
  ctx_.album.p.clear();
  play.map().f_hide();
}

void _30_M0::module_1() {
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({"pic", "红鞋"}));
  add(json::array({3, "传菜台上……怎么会有一只红色的高跟鞋？"}));
  add(json::array({"pic", "评审席", "白屏"}));
  add(json::array({0, "“穆师傅，这道菜我给零分。”"}));
  add(json::array({"pic", "差评", "白屏"}));
  add(json::array({0, "“明天的报纸上，你会看到我是怎么写你的。”"}));
  add(json::array({"pic", "白屏"}));
  add(json::array());
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "是她……那天穿着这双鞋，一口菜没吃完就扬长而去。"}));
  add(json::array({3, "就因为她那篇文章，店里三个月没有一桌客人！"}));
  // A select line has four option slots; unused ones are filled with empty strings. The jump line
  // after it hands the answer to jump_1.
  add(json::array({"select", "把这股火发泄出来", "冷静，先别冲动", "", ""}));
  add("jump");
}

void _30_M0::module_2() {
  add(json::array({"pic", "黑屏"}));
  // A bare number as a line gives that item. The shoe thus enters the bag before the subItem line
  // below throws it away.
  add(kShoe);
  add(json::array({3, "我受够了！"}));
  add(json::array({"move", "", "", 2}));
  add(json::array({"subItem", kShoe, "丢弃"}));
  add(json::array({"pic", "夜窗"}));
  add("红鞋划过窗外的夜色，连一声落地的响动都没有。");
  add(json::array());
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "谁把这东西摆在这儿的，给我滚出来！"}));
}

void _30_M0::module_3() {
  add(json::array({"bgm", "clear"}));
  add(json::array({"pic", "灶火"}));
  add(json::array({0, "深呼吸。火太旺，菜就糊了——这话你常对徒弟说的，不是吗？"}));
  add(json::array());
  add(json::array({"move", "", "", 1}));
  add(json::array({json::array({3, "一般"})}));
  add(json::array({3, "……对。急火出不了好菜。"}));
  add(json::array({3, "一只鞋而已。先弄清楚这里到底出了什么事。"}));
}

void _30_M0::module_4() {
  add("窗玻璃上蒙着一层白雾，擦掉又立刻凝了回来，什么也看不清。");
  add(json::array({3, "外面的雾这么大？"}));
  add(json::array({3, "……连楼下的灯都看不见了。"}));
}

void _30_M0::module_5() {
  add(json::array({json::array({3, "一般"})}));
  add(json::array({3, "看着这只鞋，心里就堵得慌。"}));
  add(json::array({3, "还是扔出窗外吧，眼不见心不烦。"}));
  add(json::array());
  add(json::array({"move", "", "", 2}));
  add(json::array({3, "窗户就在门边。把鞋拿在手里，推开窗扔出去就是了。"}));
}

void _30_M0::module_6() {
  add(json::array({"pic", "夜窗"}));
  add(json::array({"subItem", kShoe, "丢弃"}));
  add("红鞋落进白茫茫的雾里，转眼就不见了。");
  add(json::array());
  add(json::array({3, "好了。过去的事，就让它过去吧。"}));
}

void _30_M0::module_7() {
  // the door has both a lock for key 10 and the keypad: the remark names both, as the door's message does
  add(json::array({3, "通往走廊的门锁上了，锁孔10号。门边还有个密码器……"}));
  // The lock remark above is for both tempers; the rest needs the angry answer of module 1.
  if (!played(2)) return;
  // in anger he leans on it: the door gives a little, which is the way through on this path
  add(json::array({"sound", "敲打"}));
  add(json::array({"rock"}));
  add("他一肩膀顶上去，门板晃了一晃，门框吱呀作响，落下一层灰。");
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "……这破门也不怎么结实嘛。再多推几下，说不定就开了。"}));
}

void _30_M0::module_8() {
  add(json::array({3, "卫生间的门也锁着。钥匙会不会在这屋里什么地方？"}));
}

void _30_M0::module_9() {
  add(json::array({3, "那只红鞋……一想起它，就想起她那张脸。"}));
}

void _30_M0::module_10() {
  add(json::array({3, "齿根刻着“10”。光有齿开不了门，得配个柄，这屋里没有。"}));
}

void _30_M0::module_11() {
  add(json::array({3, "这破电视，画面一会儿清楚一会儿糊，拍两下也只换张视力表。跟眼下的事根本不沾边。"}));
}

void _30_M0::module_12() {
  add(json::array({3, "黑板上抄满了加减乘除，一道比一道绕。后厨什么时候成了学堂？"}));
  // The same memory of the anger choice as in module 7: without module 2 the chalkboard gets one
  // remark and no blow.
  if (played(2)) {
    add(json::array({"sound", "敲打"}));
    add(json::array({"rock"}));
    add(json::array({"sound", "敲打"}));
    add(json::array({"rock"}));
    add("越看越烦，他一拳砸在黑板上，粉笔灰簌簌地往下掉。");
  }
}

void _30_M0::module_13() {
  add(json::array({"pic", "试剂室"}));
  add("试剂架东倒西歪，碎玻璃铺了一地，空气里飘着一股甜腻的怪味。");
  add(json::array({"pic", "角落的人影"}));
  add("角落里缩着一个人，抱着膝盖，听见动静猛地抬起头来。");
  add(json::array());
  add(json::array({json::array({2, "惊"}), json::array({3, "惊"})}));
  add(json::array({2, "别、别过来！"}));
  add(json::array({3, "别怕，我不是坏人。我是楼下中餐馆的厨子。"}));
  add(json::array({json::array({2, "一般"}), json::array({3, "一般"})}));
  add(json::array({"知道名字", 2, 7}));
  add(json::array({2, "……我叫若溪，是酒店的夜班前台。一醒过来就在这儿了。"}));
  add(json::array({2, "我一直在找一个女孩，叫如故。刚才我好像听见她在下面叫我。"}));
  add(json::array({3, "下面？这梯子通往下水道……好，我陪你去看看。"}));
  // There is no select before this jump: jump_13 decides from the ammunition and ignores the
  // answer.
  add("jump");
}

// The lines come from the sequence object, which works on note and lives just for this call.
// setValue does its clearing for this module number alone.
void _30_M0::module_14() { YW_3 sequence(note); }

void _30_M0::module_15() {
  add(json::array({json::array({2, "一般"}), json::array({3, "一般"})}));
  add(json::array({2, "试剂架上那把手枪……你不拿上吗？"}));
  add(json::array({3, "弹匣是空的。子弹都让我塞进走廊那块铁板里了，拿着也是块废铁。"}));
  add(json::array({2, "那就好。我不想看到任何人受伤。"}));
  add(json::array({3, "有这根棍子就够了。走吧，我走前面。"}));
  add(json::array());
  add(json::array({"move", "", "", 2}));
  add(json::array({"crossTheDoor", 204}));
  add(json::array({json::array({7, "一般"})}));
  add(json::array({3, "那是……一个穿红裙子的小姑娘？"}));
  add(json::array({"pic", "红裙少女"}));
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({3, "喂！等等——别跑！"}));
  add(json::array({"pic", "黑屏"}));
  // The ending is recorded before the line that finishes the game, so the two must keep this
  // order.
  add(json::array({"结局达成", 32}));
  add("游戏结束");
}

void _30_M0::module_16() {
  add("宴会厅走廊空无一人，地毯尽头的吊灯一明一暗地闪着。");
  add(json::array({"move", "", "", 2}));
  add(json::array({3, "这边是青龙厅……门也关着。"}));
  add(json::array({"move", "", "", 1}));
  add(json::array({3, "大堂那头也没有人。窗户破了，风呜呜地往里灌。"}));
  add(json::array({"move", "", "", 2}));
  add(json::array({3, "整层楼，好像只剩下我一个。"}));
}

void _30_M0::module_17() {
  // Gives the stick. Since this module counts as played afterwards, stickOffered turns false and
  // the stick is no longer a click target.
  add(kStick);
  add(json::array({3, "这根木棍分量正好，比擀面杖还顺手。"}));
  add(json::array({3, "有它在，谁敢扑上来，我就让他吃一棍。"}));
}

// Built like module 14 by a sequence object working on note, here with a text argument.
void _30_M0::module_18() { JG_3 sequence(note, "天河水"); }

void _30_M0::module_19() {
  add(json::array({3, "这只手……是假的？做得跟真人一模一样，连指甲都有。"}));
}

void _30_M0::module_20() {
  add(json::array({3, "棺材挡住了卫生间的门。里面……该不会装着人吧？"}));
  add(json::array({3, "手里这截假手，跟棺材缝里露出来的那截，倒像是一对。"}));
}

}  // namespace qm
