/*
 * Runs scene 1 for routes 3 and 5. triggers() picks at most one module per call from the room, the
 * items and the puzzle states, and module() fills in its script. On route 3 the tiled wall gives
 * the steps: driven out without item 100, back with it, and the find once the wall's state has
 * changed. On route 5 they are room 54, then room 153, then its switch box.
 */
#include "juqing/_1_Nightmare.h"

#include "item/Wpl.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using json = nlohmann::json;

namespace {
constexpr int kTiles = 22;  // the tiled wall of room 38
constexpr int kSwitchBox = 19;  // the five-lever box of room 153, the loudspeaker inside
}  // namespace

_1_Nightmare::_1_Nightmare(Ctx& ctx) : Plot(ctx, 1, 20) {}

void _1_Nightmare::triggers(double, double) {
  if (route() == 5) {
    // the loudspeaker found, the heartbeat of the crying goes on
    if (const int m = route5Module(); m > 0) start(m, m != 8);
    return;
  }
  if (route() != 3 || !inView(38, 3)) return;
  Main& play = *ctx_.play;
  int m = 0;
  // There is no played(3) test, so without item 100 the tiles can drive him out again and again.
  // With it, 9 comes before 10 even if the wall's state has already changed.
  if (!itemGot(100) && ctx_.miti.now_miti == kTiles) m = 3;
  else if (itemGot(100) && !played(9)) m = 9;
  else if (play.miti()[kTiles]->zt != 0 && !played(10)) m = 10;
  if (m > 0) start(m);
}

void _1_Nightmare::module(int m) {
  switch (m) {
    case 3: module_3(); break;
    case 9: module_9(); break;
    case 10: module_10(); break;
    case 5: module_5(); break;
    case 7: module_7(); break;
    case 8: module_8(); break;
    default: break;
  }
}

void _1_Nightmare::module_3() {
  add(json::array({"pic", "评审席", "白屏"}));
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({0, "“这也叫招牌菜？火候老了，盐也下重了。”"}));
  add(json::array({0, "“穆师傅，您这手艺，还是回乡下开个面馆吧。”"}));
  add(json::array({0, "“哈哈哈哈……”"}));
  add(json::array());
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "闭嘴……都给我闭嘴！"}));
  add(json::array({"sound", "敲打"}));
  add(json::array({"rock"}));
  add(json::array({"sound", "敲打"}));
  add(json::array({"rock"}));
  add("瓷砖墙被砸得嗡嗡作响，笑声却像是从墙里渗出来的，越来越近。");
  add("他再也待不下去，一把拉开门冲了出去。");
  // Leaves view 3, the one triggers() asks for, before the door is crossed.
  add(json::array({"move", "", "", 1}));
  add(json::array({"crossTheDoor", 13}));
}

void _1_Nightmare::module_9() {
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "又是这面墙。这回我可不是空着手来的。"}));
  add(json::array({"sound", "敲打"}));
  add(json::array({"rock"}));
  add("木棍重重砸在瓷砖上，墙后传来空洞的回响，瓷砖却连一道裂纹都没有。");
  // The next line is a full portrait line, so clearLine switches to it directly: character 3 was
  // on show, keeps alpha 1 and only changes face.
  add(json::array());
  add(json::array({json::array({3, "一般"})}));
  add(json::array({3, "后面是空的……可光凭蛮力砸不开。"}));
  add(json::array({3, "得弄清楚该敲哪几块、各敲几下。"}));
}

void _1_Nightmare::module_10() {
  add("一块瓷砖碎裂脱落，露出墙里的一个暗格。");
  add(json::array({json::array({3, "惊"})}));
  add(json::array({3, "墙里……藏着东西？"}));
  add(json::array({3, "原来那些笑声，是想把我从这里赶走。"}));
  add(json::array());
}

int _1_Nightmare::route5Module() const {
  if (inRoom(54) && !played(5)) return 5;
  if (inRoom(153) && !played(7)) return 7;
  // Reached only once 7 has played, so the loudspeaker is not found before the crying was heard,
  // even if the box is already in state 2.
  if (inRoom(153) && mitiState(kSwitchBox) == 2 && !played(8)) return 8;
  return 0;
}

// Her first steps in the south corridor; both moves end where she came in
// (view 1), so the corridor is hers again as she found it.
void _1_Nightmare::module_5() {
  add(json::array({json::array({5, "惊"})}));
  add(json::array({5, "有人吗？……爸爸？刘妈？"}));
  add("没有人回答。长长的走廊里，只有她自己的回声。");
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({0, "哇——哇——"}));
  add(json::array({5, "……婴儿的哭声？宅子里哪来的孩子？"}));
  add(json::array());
  add(json::array({"move", "", "", 2}));
  add(json::array({5, "是从窗边传来的……"}));
  add(json::array({"move", "", "", 1}));
  add(json::array({5, "不对，又像是在走廊那头。这哭声一直在躲着我。"}));
  add(json::array({5, "……它越哭越轻了，好像在催我往前走。"}));
  add(json::array());
}

// The same crying in the sewer; it seems to come from the switch box.
void _1_Nightmare::module_7() {
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({0, "哇——哇——"}));
  add(json::array({json::array({5, "惊"})}));
  add(json::array({5, "又是那个哭声！连下水道里都听得见……"}));
  add(json::array());
  add(json::array({"move", "", "", 2}));
  add(json::array({5, "是那扇门后面？锁孔上刻着“9”。"}));
  add(json::array({"move", "", "", 1}));
  add(json::array({5, "……又没了。只剩下水声。"}));
  add(json::array({5, "那只铁箱子是电闸。闸门关着，它也许管的就是这里的门。"}));
  add(json::array());
}

void _1_Nightmare::module_8() {
  add(json::array({json::array({5, "一般"})}));
  add(json::array({5, "电闸箱的最里面……挂着一只旧喇叭。"}));
  // Showing a picture drops the portraits too, so no clear line is needed before it. The closing
  // one covers the picture, removes it and, being the last line, calls end().
  add(json::array({"pic", "旧喇叭"}));
  add("喇叭的纸盆破了一个洞，两根电线接在电闸上。刚才的哭声，就是从这里面放出来的。");
  add(json::array({5, "是录音……有人故意用它把我引到这里。"}));
  add(json::array({5, "把我引到这道闸门前，又让我把它打开……门那边到底有什么？"}));
  add(json::array());
}

}  // namespace qm
