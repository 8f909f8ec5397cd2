/*
 * Starts a new play, stages its opening, and leads through a wall of six photos into the chosen
 * route. The constructor launches either the opening or a question about skipping it; after that,
 * room entries and photo clicks start modules through triggers(), and the "jump" line ending some
 * scripts picks the next one. Modules 1 to 6 are numbered like the routes, so a photo's number
 * selects bag, texts and opening script alike. The choice must be recorded in ctx before module 8
 * starts, since its script is built from route().
 */
#include "juqing/_0_Begin.h"

#include "item/Wpl.h"
#include "juqing/Cast.h"
#include "juqing/common/RouteStart.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm {

using json = nlohmann::json;

// Place names by route number; entry 0 is a blank filler so that routes 1 to 6 index directly.
const std::array<std::string, 7> _0_Begin::dd = {"", "公寓", "酒店", "餐厅", "写字楼", "洋馆", "医院"};

namespace {
std::string green(const std::string& s) { return "<font color='#00ff00'>" + s + "</font>"; }
}  // namespace

const Plot::ModuleRow _0_Begin::kModuleRows[] = {
    {1, &_0_Begin::module_1}, {2, &_0_Begin::module_2}, {3, &_0_Begin::module_3}, {4, &_0_Begin::module_4},
    {5, &_0_Begin::module_5}, {6, &_0_Begin::module_6}, {7, &_0_Begin::module_7}, {8, &_0_Begin::module_8},
    {9, &_0_Begin::module_9}, {10, &_0_Begin::module_10}, {11, &_0_Begin::module_11},
};

// Each script here that ends in "jump" needs a row; without one the base rule stays in the current
// module.
const Plot::JumpRow _0_Begin::kJumpRows[] = {{9, &_0_Begin::jump_9}, {8, &_0_Begin::jump_8}, {11, &_0_Begin::jump_11}};

_0_Begin::_0_Begin(Ctx& ctx) : Plot(ctx, 0, kModules, kModuleRows, kJumpRows) {
  // A new play opens with this scene, before the waiting screen has gone.
  const int mode = ctx.game.gameMode;
  // Only the start view, room 1 view 3, qualifies, and only while the main screen has not begun;
  // modes 2 and -1 never get the opening.
  if (!ctx.main.begin && mode != 2 && mode != -1 && ctx.room.room == 1 && ctx.room.cam == 3 && !played(7) &&
      !played(9)) {
    const int m = skipOpening() ? 9 : 7;
    start(m, false);
    s_index = m;
    if (Clip* jq = panel())
      if (DisplayObject* black = jq->child("black")) {
        // Module 7's first lines describe darkness, so the overlay is made opaque at once instead
        // of fading in.
        black->colorTransform = ColorTransform::tint(0x000000);
        black->alpha = 1;
      }
  }
}

// False until a first route has been entered, because jump_8() sets the flag.
bool _0_Begin::skipOpening() const { return ctx_.sl.s0().flag("跳过片头", false); }

// Must agree with the photo test in triggers(): same view, same end once module 8 has played, and
// the same two places where a photo may hang.
void _0_Begin::clickTargets(std::vector<DisplayObject*>& out) const {
  if (!inView(2, 2) || played(8)) return;
  Clip* layer = ctx_.play->room().cameraLayer();
  DisplayObject* wall = layer ? layer->find("pic") : nullptr;
  for (int k = 1; k <= 6 && layer; ++k) {
    const std::string p = "p" + std::to_string(k);
    DisplayObject* photo = wall && wall->asClip() ? wall->asClip()->find(p) : nullptr;
    // A photo may sit inside "pic" or directly on the camera layer; one found in neither is
    // skipped.
    if (!photo) photo = layer->find(p);
    if (photo && photo->visible) out.push_back(photo);
  }
}

void _0_Begin::triggers(double x, double y) {
  int m = 0;
  const int rooms[] = {0, 11, 22, 34, 42, 52, 66};
  for (int k = 1; k <= 6; ++k)
    if (inRoom(rooms[k]) && !played(k)) {
      // played(k) keeps a later return to a route's start room from replaying its opening.
      m = k;
      if (k == 4)
        for (int n : {119, 120}) ctx_.play->door().d[size_t(n)].state = 1;
    }
  if (inView(2, 2) && !played(8) && hits("pic", x, y)) {
    for (int k = 1; k <= 6; ++k) {
      const std::string p = "p" + std::to_string(k);
      if (hits("pic/" + p, x, y) || hits(p, x, y)) {
        // Recorded before start(), because module 8 picks its place name and notice as it is
        // built.
        ctx_.line.line_index = k;
        ctx_.plot.now_js = k;
        // Photo 4 is the one recommended to new players, so it needs no advice. On a first play
        // photo 3 leads to module 11; once the flag is set it goes straight to 8.
        m = k == 4 || skipOpening() ? 8 : 11;
        break;
      }
    }
  }
  if (m > 0) start(m);
}

// The skip choice: play the opening, or go straight to the photo wall.
int _0_Begin::jump_9() {
  if (select == 1) return 7;
  if (select == 2) {
    Main& play = *ctx_.play;
    // Only the skipping branch makes these changes; the played opening leaves the doors and items
    // to the player.
    for (int n : {211, 212}) play.door().d[size_t(n)].state = 1;
    play.wpl().subItem(20);
    play.items()[0]->gt();
    return 10;
  }
  return now_module;
}

// Into the chosen route: its bag, a fresh album, its opening.
int _0_Begin::jump_8() {
  Main& play = *ctx_.play;
  // From now on skipOpening() holds: a new play offers the skip question, and photos no longer
  // bring up the advice.
  ctx_.sl.s0().set("跳过片头", true);
  play.wpl().f_load(route());
  ctx_.album.p.clear();  // the tutorial's photos stay behind with the photo wall
  ctx_.album.page = 0;
  { Special startState(ctx_); }
  // The route number is the next module: photo 3 gives module 3, which moves to room 34. Routes 1,
  // 2 and 6 lead to modules without lines.
  return route();
}

// After a click on photo 5, option 1 switches the route to 4 and option 2 keeps 5. Option 3 stays
// in this module, whose script is at its end; module 8 has not played, so the wall can still be
// clicked.
int _0_Begin::jump_11() {
  if (select == 1) {
    ctx_.line.line_index = 4;
    ctx_.plot.now_js = 4;
    return 8;
  }
  if (select == 2) return 8;
  return now_module;
}

// Must name exactly the routes whose modules are empty, since module 8 uses it to warn that no
// story follows.
bool _0_Begin::freePhoto(int route) { return route == 1 || route == 2 || route == 6; }

// Routes 1, 2 and 6 have no opening.
void _0_Begin::module_1() {}
void _0_Begin::module_2() {}
void _0_Begin::module_6() {}

void _0_Begin::module_7() {
  add(json::array({0, "……好冷。"}));
  add(json::array({0, "头疼得像要裂开一样……我睡了多久？"}));
  add("四周一片漆黑，只有门边的应急灯亮着一点惨绿的光。");
  add(json::array({0, "这里是……哪儿？"}));
  add(json::array({"move", "", "", 1, "项目部●会议室"}));
  add(json::array());
  add(json::array({"pic", "会议室"}));  // the place the lines describe
  add(json::array({0, "是间会议室。长桌、投影幕，椅子摆得整整齐齐，像是刚散会不久。"}));
  add(json::array({0, "可我怎么也想不起来，自己为什么会在这里。"}));
  add(json::array({0, "脑子里只剩下一句话，反反复复地响——“去找那面照片墙。”"}));
  add(json::array({0, "……总之，先四处找找线索吧。"}));
}

// Blank strings are options not offered. The choice stands before "jump" because jump_9() reads
// its answer from select.
void _0_Begin::module_9() {
  add("【是否跳过开场剧情？】");
  add(json::array({"select", "继续开场剧情", "跳过开场剧情", "", ""}));
  add("jump");
}

// Black comes up at once, ahead of the move, so the change to the photo wall's view is not seen.
void _0_Begin::module_10() {
  add(json::array({"pic", "黑屏", "立即显示"}));
  add(json::array({"move", -2, 2, 2}));
  add(json::array());
}

void _0_Begin::module_8() {
  const int r = route();
  add(json::array({"知道名字", r}));
  // The clamp keeps the lookup inside dd: a route of -1 would give the blank entry 0.
  add("照片里是一间" + green(dd[size_t(std::clamp(r, 0, 6))]) + "，有人站在画面正中，直直地盯着镜头。");
  add(json::array({0, "……这个人，我好像在哪里见过。"}));
  if (freePhoto(r))
    add(json::array({-1, "【这张照片暂无剧情：接下来是自由探索，没有同伴，也没有结局。"
                         "想结束时，打开「选项」选「退出游戏」回到菜单。】"}));
  add(json::array({0, "指尖刚碰到相纸，眼前忽然一阵发白——"}));
  // The fades come last, so the picture is already covered when "jump" lets jump_8() exchange bag
  // and album.
  add(json::array({"pic", "白屏"}));
  add(json::array({"pic", "白幕", "立即"}));
  add(json::array({"pic", "黑屏"}));
  add("jump");
}

void _0_Begin::module_11() {
  add(json::array({-1, "【友情提示：建议新玩家调查左下角的照片，以获得更多的解谜帮助。】"}));
  add(json::array({"select", "我是新玩家，这就调查左下角的照片", "我是老玩家，依旧调查当前所选照片", "容我再考虑一下", ""}));
  add("jump");
}

// The room in the first move must match this route's entry in triggers(). The second move leaves
// map and room blank and changes just the view.
void _0_Begin::module_3() {
  const std::string n = cast::shortName(3);
  add("【凌晨一点零五分】");
  add("【中餐馆●白虎厅】");
  add(json::array({"move", 3, 34, 2}));
  add(json::array());
  add(json::array({json::array({3, "一般"})}));
  add(json::array({3, "……又停电了？这馆子的电路，早该换了。"}));
  add(json::array({3, "收完最后一桌都过十二点了，我不过在包间里靠着眯了一会儿。"}));
  add(json::array({"pic", "残席"}));
  add(json::array({3, "桌上的菜一口没动，还冒着热气。客人呢？服务员呢？"}));
  add(json::array());
  add(green(n) + "，中餐馆后厨的厨师。脾气火爆，力气大得惊人，认准的门从来不绕道走。");
  add(json::array({"move", "", "", 1}));
  add(json::array({json::array({3, "惊"})}));
  add(json::array({3, "外面一点动静都没有……连后厨的排风扇都停了。"}));
  add(json::array({3, "不对劲。先出去看看再说。"}));
  add(json::array());
  add(json::array({"addMan", 3}));
}

// Unlike route 3 this opening changes rooms, from 42 to 43, and goes to black before that move.
void _0_Begin::module_4() {
  const std::string n = cast::shortName(4);
  add("【凌晨一点二十分】");
  add("【商业中心●北2号电梯】");
  add(json::array({"move", 4, 42, 1}));
  add(json::array());
  add(json::array({json::array({4, "一般"})}));
  add(json::array({4, "电梯怎么停了？……喂，有人吗？"}));
  add(json::array({4, "紧急呼叫按钮按了十几下，一点回应都没有。"}));
  add(json::array({"pic", "楼层灯"}));
  add(json::array({4, "楼层灯全灭了。入职才第三天就被关在电梯里，这叫什么事……"}));
  add(json::array());
  add(green(n) + "，MCDS项目部的新人。做事一丝不苟，凡事都要先算清得失。");
  add(json::array({"pic", "黑屏"}));
  add(json::array({"move", 4, 43, 1}));
  add(json::array());
  add(json::array({json::array({4, "惊"})}));
  add(json::array({4, "总算出来了……这是写字楼的走廊？西装还湿着，冷得人直打哆嗦。"}));
  // the corridor's doors as the door table has them: 83 locked, 71 blocked, 75 behind the whiteboard's keypad
  add(json::array({"sound", "lock"}));
  add("员工办公室的门锁着，把手纹丝不动。");
  add(json::array({"sound", "lock"}));
  add("隔壁北1号电梯的门也打不开，像是被什么东西从里面抵住了。");
  add("会议室的门也锁着，门边的白板上装着一个数字键盘。");
  add(json::array({4, "偏偏是今晚。"}));
  add(json::array());
  add(json::array({"addMan", 4}));
}

// The move precedes the time and place captions here, so they appear over the bedroom rather than
// before it.
void _0_Begin::module_5() {
  const std::string n = cast::shortName(5);
  add(json::array({"move", 5, 52, 2}));
  add(json::array());
  add("【凌晨一点三十分】");
  add("【洋馆●主人房】");
  add(json::array({json::array({5, "一般"})}));
  add(json::array({5, "……又做噩梦了。"}));
  add(json::array({5, "窗外的雾好浓，连院子里那盏路灯都看不见了。"}));
  add(json::array({"pic", "雾中洋馆"}));
  add(json::array({5, "这座宅子一到夜里，就像换了一副模样。"}));
  add(json::array());
  add(green(n) + "，城郊老宅的独生女。自幼体弱，被家人护在深宅里长大。");
  add(json::array({"move", "", "", 1}));
  add(json::array({"sound", "敲打"}));
  add(json::array({json::array({5, "惊"})}));
  add(json::array({5, "谁在敲门？"}));
  add(json::array({5, "这么晚了……是爸爸吗？"}));
  add(json::array());
  add(json::array({"addMan", 5}));
}

}  // namespace qm
