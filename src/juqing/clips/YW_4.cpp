/*
 * Appends the gas ending to the caller's script: the collapse, the waking in the office and the
 * figure at the door. One flag decides whether a recognition passage goes in; the lines before and
 * after it are the same either way.
 */
#include "juqing/clips/YW_4.h"

namespace qm {

using json = nlohmann::json;

YW_4::YW_4(Plot::Script& note, bool sawScreenSaver) {
  auto add = [&](json l) { note.push_back(std::move(l)); };
  add(json::array({json::array({4, "悲"})}));
  add(json::array({4, "头好晕……眼前的东西都在转……"}));
  add(json::array({4, "是刚才那股烟……"}));
  add(json::array({"pic", "黑屏"}));
  add(json::array({"sound", "晕倒"}));
  add("……");
  add("…………");
  add("………………");
  // Stands between the collapse and the move, so it comes up while the black picture is the last
  // one set.
  add(json::array({"setValue"}));
  add(json::array({"move", 4, 47, 3}));
  add(json::array({"sound", "敲打"}));
  add("咚、咚、咚……有人在敲门。");
  add(json::array());
  add(json::array({"pic", "醒来的办公室"}));
  add("知夏猛地睁开眼睛。她躺在总裁办公室的沙发上，百叶窗外，天已经亮了。");
  add(json::array({4, "……我怎么会睡在这里？"}));
  add(json::array({"知道名字", 8}));
  add(json::array({json::array({8, "一般"})}));
  add(json::array({"sound", "开门声"}));
  add(json::array({8, "裴总，您醒了？董事会的人已经在会议室等着了。"}));
  add(json::array({4, "裴总？……你叫我什么？"}));
  add(json::array({8, "您昨晚又加班到很晚吧。签约仪式十点开始，合同我已经放在您桌上了。"}));
  add(json::array());
  add(json::array({"sound", "开门声"}));
  add(json::array({"bgm", "m_危险3"}));
  add(json::array({json::array({7, "邪恶"})}));
  add(json::array({7, "……找到你了。"}));
  // Without the flag the script goes straight from the figure's words to the nameplate, and this
  // sequence never gives her name, because the only line that speaks it is in this block.
  if (sawScreenSaver) {
    add(json::array({"pic", "屏保", "白屏"}));
    add(json::array({4, "这张脸……是那台电脑屏保上的女孩。"}));
    add(json::array({"pic", "寻人启事", "白屏"}));
    add(json::array({"知道名字", 7}));
    add(json::array({4, "温如故……多年前在这栋楼里失踪的那个女孩！"}));
  }
  add(json::array({"pic", "铭牌"}));
  add("桌上的铭牌写着“总经理 裴知夏”。门口那个人影一动不动，静静地望着她。");
  add(json::array({"pic", "黑屏"}));
  add(".");
  add(json::array({"结局达成", 21}));
  add("游戏结束");
}

}  // namespace qm
