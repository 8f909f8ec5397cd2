/*
 * Appends one fixed ending sequence to the caller's script, wholly inside the constructor; the
 * object itself keeps no state.
 */
#include "juqing/clips/JG_3.h"

namespace qm {

using json = nlohmann::json;

JG_3::JG_3(Plot::Script& note, const std::string& key) {
  // The test comes before the first append, so with another key the script keeps exactly the lines
  // it had.
  if (key != "天河水") return;
  // Taking json by value lets arrays and bare strings go through the same call.
  auto add = [&](json l) { note.push_back(std::move(l)); };
  add(json::array({"bgm", "m_心跳声"}));
  add(json::array({"pic", "废液池"}));
  add(json::array({3, "这是……什么池子？一股刺鼻的酸味。"}));
  add(json::array({"move", "", "", 4}));
  add(json::array({"bgm", "clear"}));
  add(json::array({3, "池边的栏杆断了一截。地上滑得厉害——"}));
  add(json::array({"pic", "透明", "白屏"}));
  add(json::array({3, "糟了，脚下——！"}));
  add(json::array({0, "远舟！抓住栏杆！"}));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"move", "", "", 1}));
  add(json::array());
  add(json::array({"bgm", "m_危险1"}));
  add(json::array({"pic", "池底", "白屏"}));
  add("浑浊的废液没过了头顶，耳边只剩下咕嘟咕嘟的气泡声。");
  add("他伸手去够池壁，指尖却只碰到一层滑腻的青苔。");
  add("灶火、油烟、熟客的笑声……都沉到了看不见的地方。");
  add(json::array({"pic", "黑屏"}));
  add(json::array({"结局达成", 26}));
  add("游戏结束");
}

}  // namespace qm
