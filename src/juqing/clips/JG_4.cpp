/*
 * Appends the bridge fall to the caller's script in playing order, with the ending line placed
 * after the last picture and before the closing text.
 */
#include "juqing/clips/JG_4.h"

namespace qm {

using json = nlohmann::json;

JG_4::JG_4(Plot::Script& note, const std::string& key) {
  // Leaves before anything is appended, so a key that does not match adds no part of the sequence.
  if (key != "桑柘木") return;
  auto add = [&](json l) { note.push_back(std::move(l)); };
  add(json::array({"pic", "窄桥"}));
  add("知夏扶着冰冷的栏杆，一步一步挪上了检修桥。");
  add(json::array({4, "别往下看……只差十几步了。"}));
  add(json::array({"pic", "松动的桥板"}));
  add("脚下的铁板忽然一沉，一颗螺丝“叮”地一声，弹进了黑暗里。");
  add(json::array({4, "不——"}));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"bgm", "clear"}));
  add(json::array({"pic", "入职工牌", "白屏"}));
  add(json::array({4, "……要是那天，没有签下那份合同就好了。"}));
  add(json::array({"pic", "黑屏", "迅速"}));
  add(".");
  add(json::array({"sound", "摔倒"}));
  add(json::array({"pic", "铁轨火花"}));
  add("一阵刺眼的白光过后，隧道里只剩下电流低沉的嗡鸣，和一只孤零零的高跟鞋。");
  add(json::array({"pic", "黑屏"}));
  add(json::array({"结局达成", 25}));
  add("游戏结束");
}

}  // namespace qm
