// Our own texts teach the controls in the same words as the tips: the
// guide page, the waiting screen's tips and the README all say that two
// items are combined by double-clicking one and then clicking or dragging
// the other onto its picture.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"

namespace qm {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every text a symbol of the screens file carries, without markup.
std::vector<std::string> textsOf(const nlohmann::json& screens, const std::string& symbol) {
  std::vector<std::string> out;
  for (const auto& layer : screens["symbols"][symbol]["layers"])
    if (layer.contains("text")) out.push_back(std::regex_replace(layer["text"]["text"].get<std::string>(), std::regex("<[^>]*>"), ""));
  return out;
}

// The line of `texts` that holds `tag`, through the next tag.
std::string section(const std::vector<std::string>& texts, const std::string& tag) {
  for (const std::string& t : texts) {
    size_t at = t.find(tag);
    if (at == std::string::npos) continue;
    size_t end = t.find("【", at + tag.size());
    return t.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  return "";
}

TEST(GuideWords, CombiningIsTaughtAsDoubleClickThenClickOrDragEverywhere) {
  const auto screens = nlohmann::json::parse(readFile(findAssetsDir() + "/clips/screens.json"));
  const std::string guide = section(textsOf(screens, "Ckgl"), "【组合】");
  const auto tips = textsOf(screens, "WaitingTips");
  std::string waiting;
  for (size_t i = 0; i + 1 < tips.size(); ++i)
    if (tips[i].find("组合") != std::string::npos) waiting = tips[i + 1];
  ASSERT_FALSE(guide.empty());
  ASSERT_FALSE(waiting.empty());
  for (const std::string& text : {guide, waiting}) {
    SCOPED_TRACE(text);
    EXPECT_NE(text.find("双击"), std::string::npos);
    EXPECT_NE(text.find("点击或拖动"), std::string::npos);
  }
  const std::string readme = readFile(std::string(QM_SOURCE_DIR) + "/README.md");
  EXPECT_NE(readme.find("To combine two items,\n  double-click the first to open it in the item view, then click or drag\n  the second onto its picture"),
            std::string::npos);
  // the tips' word for a click is 点击, in the guide as well
  for (const std::string& t : textsOf(screens, "Ckgl")) EXPECT_EQ(t.find("单击"), std::string::npos) << t;
}

}  // namespace
}  // namespace qm
