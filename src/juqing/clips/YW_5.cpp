/*
 * Appends the reservoir ending to the caller's script without any condition. The order carries the
 * story: the rescue, a childhood memory shown between white pictures, a black picture, then the
 * waking and the figure in the doorway. The memory must stay ahead of the waking, since the later
 * lines refer back to it.
 */
#include "juqing/clips/YW_5.h"

namespace qm {

using json = nlohmann::json;

YW_5::YW_5(Plot::Script& note) {
  auto add = [&](json l) { note.push_back(std::move(l)); };
  add(json::array({"bgm", "m_危险1"}));
  add(json::array({"pic", "水下暗流", "白屏"}));
  add("游到池心，一股暗流猛地卷住了她的腿。冰冷的水灌进口鼻，眼前的光一下子碎了。");
  add(json::array({"pic", "伸来的手", "白屏"}));
  add("就在她快要沉下去的时候，一只冰凉的小手抓住了她的手腕。");
  add(json::array({"pic", "黑屏"}));
  add(json::array());
  add(json::array({"sound", "踏水声"}));
  add("哗啦——有人把她拖上了岸。");
  add(json::array({"sound", "踏水声"}));
  add("湿漉漉的脚步声，一下，又一下，向池边的门走去。");
  add(json::array({"move", "", "", 1}));
  // the name before the door's sound: a step performs a name line only ahead of a sound line
  add(json::array({"知道名字", 7}));
  add(json::array({"sound", "开门声2"}));
  // Two pairs in one line set the expressions of characters 5 and 7 together, ahead of the
  // exchange between them.
  add(json::array({json::array({5, "惊"}), json::array({7, "一般"})}));
  add(json::array({5, "等等！你是……如故？"}));
  add(json::array({7, "……"}));
  add("白裙的一角在门口一闪，不见了。");
  add(json::array({"bgm", "clear"}));
  add(json::array());
  add(json::array({"pic", "白屏"}));
  add(json::array({"bgm", "m_心跳声"}));
  // The memory's narration uses this command form instead of a bare string, except for the one
  // line that character 5 speaks.
  add(json::array({"不停顿的旁白", "八岁那年的夏天，临川失足掉进了后院的池塘。"}));
  add(json::array({"pic", "后院池塘", "白屏"}));
  add(json::array({"不停顿的旁白", "把她拉上岸的，是常来洋馆陪她玩的那个女孩。"}));
  add(json::array({"pic", "两个女孩", "白屏"}));
  add(json::array({5, "……那以后，如故就再也没有来过。大人们说，她搬走了。"}));
  add(json::array({"pic", "白幕", "立即"}));
  add(json::array({"pic", "黑屏"}));
  add(".");
  add(".");
  add(".");
  // Comes after the black picture and before the move, so the waking picture is set only once both
  // have been passed.
  add(json::array({"setValue"}));
  add(json::array({"move", 5, 52, 2}));
  add(json::array({"pic", "晨光中的主人房"}));
  add("临川猛地坐起身。她躺在主人房的床上，被子盖得好好的，窗外的雾已经散了。");
  add(json::array({"pic", "湿脚印"}));
  add("床边的地毯上，留着一串湿漉漉的小脚印，一直延伸到门口。");
  add(json::array());
  add(json::array({json::array({5, "悲"})}));
  add(json::array({5, "……是梦吗？可我的头发，还是湿的。"}));
  add(json::array({5, "口袋里的东西……全都不见了。"}));
  add(json::array());
  add(json::array({"move", "", "", 4}));
  add(json::array({"sound", "开门声"}));
  add("通往宴会厅的门，“吱呀”一声，自己开了。");
  add(json::array({"bgm", "m_危险3"}));
  add(json::array({json::array({7, "邪恶"})}));
  add(json::array({7, "临川……这一次，换你留下来陪我了。"}));
  add(json::array({"pic", "门口的白裙", "白屏"}));
  add("门口站着一个穿白裙的女孩，和多年前一模一样，一点也没有长大。");
  add(json::array({"pic", "黑屏"}));
  add(json::array({"结局达成", 22}));
  add("游戏结束");
}

}  // namespace qm
