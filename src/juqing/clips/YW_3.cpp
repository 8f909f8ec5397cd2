/*
 * Appends one long ending sequence to the caller's script, with no key or condition to hold it
 * back. The lines run strictly in the order they are added: the gun, the shot, a black picture,
 * then the banquet and the ending.
 */
#include "juqing/clips/YW_3.h"

namespace qm {

using json = nlohmann::json;

YW_3::YW_3(Plot::Script& note) {
  auto add = [&](json l) { note.push_back(std::move(l)); };
  add(56);
  add(json::array({"subItem", 57}));
  add(json::array({"sound", "unlock"}));
  // Each inner pair is a character number and an expression. The outer array sets this line apart
  // from a spoken one, which is a flat number and text.
  add(json::array({json::array({2, "惊"}), json::array({3, "一般"})}));
  add(json::array({2, "枪……装上子弹了？你要拿它做什么？"}));
  add(json::array({3, "防身。这地方不对劲，你也看见了。"}));
  add(json::array({2, "可是……我总觉得，拿着它的人，会变成另一个人。"}));
  add(json::array({3, "放心，我有分寸。你跟在我后面。"}));
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array());
  add(json::array({"move", "", "", 2}));
  add(json::array({"crossTheDoor", 204}));
  // A single pair still needs the outer array; without it the line would have the shape of speech
  // by character 7.
  add(json::array({json::array({7, "一般"})}));
  add(json::array({3, "谁？！站住！"}));
  add(json::array({"pic", "红裙少女"}));
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({3, "……是个小姑娘？你怎么会在下水道里——"}));
  add(json::array({"bgm", "clear"}));
  add(json::array({"不停顿的旁白", "扳机比他想的要轻。"}));
  add(json::array({"pic", "白屏"}));
  add(json::array({"pic", "白幕", "不停顿"}));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"setValue"}));
  add("【不知过了多久】");
  add("【中餐馆●白虎厅】");
  add(json::array({"bgh", "餐厅"}));
  add(json::array({"pic", "梦中宴席", "白屏"}));
  add(json::array({3, "……我怎么坐在客人的位置上？"}));
  add(json::array({3, "满桌都是我的拿手菜。松鼠鳜鱼、东坡肉、佛跳墙……还冒着热气。"}));
  add(json::array({0, "尝一口吧。你做了一辈子菜，还没好好尝过自己的手艺。"}));
  add(json::array({3, "……好吃。真好吃。原来是这个味道。"}));
  add(json::array({"bgh", "clear"}));
  add(json::array({"bgm", "m_危险3"}));
  add(json::array({"pic", "满桌空盘"}));
  add("再抬头时，满桌的盘子都空了。对面的座位上，放着一只红色的高跟鞋。");
  add(json::array({"pic", "黑屏"}));
  add(json::array({"结局达成", 20}));
  add("游戏结束");
}

}  // namespace qm
