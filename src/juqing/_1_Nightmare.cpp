#include "juqing/_1_Nightmare.h"

#include "item/Wpl.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using json = nlohmann::json;

namespace {
constexpr int kTiles = 22;  // the tiled wall of room 38
}  // namespace

_1_Nightmare::_1_Nightmare(Ctx& ctx) : Plot(ctx, 1, 20) {}

// Route 5's modules (5, 7, 8) come with its chapter.
void _1_Nightmare::triggers(double, double) {
  if (route() != 3 || !inView(38, 3)) return;
  Main& play = *ctx_.play;
  int m = 0;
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
  add(json::array({"move", "", "", 1}));
  add(json::array({"crossTheDoor", 13}));
}

void _1_Nightmare::module_9() {
  add(json::array({json::array({3, "怒"})}));
  add(json::array({3, "又是这面墙。这回我可不是空着手来的。"}));
  add(json::array({"sound", "敲打"}));
  add(json::array({"rock"}));
  add("木棍重重砸在瓷砖上，墙后传来空洞的回响，瓷砖却连一道裂纹都没有。");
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

}  // namespace qm
