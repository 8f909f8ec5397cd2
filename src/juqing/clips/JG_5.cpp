/*
 * Builds the drowning sequence inside the constructor by appending to the caller's script, or adds
 * nothing at all when the key does not match.
 */
#include "juqing/clips/JG_5.h"

namespace qm {

using json = nlohmann::json;

JG_5::JG_5(Plot::Script& note, const std::string& key) {
  if (key != "大溪水") return;
  auto add = [&](json l) { note.push_back(std::move(l)); };
  add(json::array({"bgm", "m_危险1"}));
  add(json::array({"pic", "水下暗流", "白屏"}));
  add("游到一半，临川的手脚忽然沉得抬不起来。水管灌进来的暗流卷住了她的裙摆，把她一点一点往下拖。");
  add(json::array({"pic", "水中的手", "白屏"}));
  add("她拼命去够水面上那一点微光，可那光越来越远，越来越暗。");
  add("恍惚间，她好像又回到了八岁那年的后院池塘。只是这一次，没有人跳下来拉住她的手。");
  add(json::array({"pic", "黑屏"}));
  add(json::array({"结局达成", 28}));
  add("游戏结束");
}

}  // namespace qm
