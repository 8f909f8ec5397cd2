// Line breaking of Chinese text: no line starts with a closing mark and
// none ends with an opening bracket; the line before takes the character.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "item/ItemTexts.h"
#include "runtime/RichText.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/TextLayout.h"

namespace qm {
namespace {

// The multiline fields the texts below are shown in (width, size).
struct Field {
  double w, size;
};
constexpr Field kItemInfo{238, 16};  // the item view's description
constexpr Field kNotice{640, 16};    // the start-up notice
constexpr Field kStory{650, 18};     // the story panel's dialogue line

std::vector<std::string> lay(const std::string& text, Field f, bool html = false) {
  Stage stage(nullptr);
  TextDef d;
  d.w = f.w;
  d.size = f.size;
  d.multiline = true;
  TextField t(&stage, d);
  if (html)
    t.setHtmlText(text);
  else
    t.setText(text);
  std::vector<std::string> out;
  for (const LaidLine& l : layoutText(t, nullptr)) {
    std::string s;
    for (const LaidRun& r : l.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

const std::set<std::string> kNoStart = {"。", "，", "、", "；", "：", "？", "！", "）", "」", "』", "】", "》", "…"};
const std::set<std::string> kNoEnd = {"（", "「", "『", "【", "《"};

// Texts of the game that a plain per-character wrap breaks badly at their
// field's width (the comment says where that wrap would break).
TEST(TextLayout, ClosingMarksStayOnTheLineBeforeAndOpeningBracketsGoDown) {
  struct Case {
    const char* what;
    std::string text;
    Field field;
    std::vector<std::string> lines;
  } cases[] = {
      {"handle 20: a lone 。 below", "一枚刻着北极星的黄铜钥匙柄，底部留着插口，只差一截钥匙齿。", kItemInfo,
       {"一枚刻着北极星的黄铜钥匙柄，", "底部留着插口，只差一截钥匙齿。"}},
      {"shoe 19: 。 below", "一只红色的高跟鞋，只有左脚。鞋跟又细又长，摸上去有些松动。", kItemInfo,
       {"一只红色的高跟鞋，只有左脚。", "鞋跟又细又长，摸上去有些松动。"}},
      {"note 17: ： and then ， at line starts",
       "一张揉皱的字条，字迹歪歪扭扭：“第五颗星熄灭了。想回去的话，就用火把它找回来。”", kItemInfo,
       {"一张揉皱的字条，字迹歪歪扭扭：", "“第五颗星熄灭了。想回去的话，", "就用火把它找回来。”"}},
      {"notice line 3: a lone ；", "3.本游戏中部分谜题需要辨别颜色，色盲或色弱玩家可能需要其他人、工具或软件的帮助；", kNotice,
       {"3.本游戏中部分谜题需要辨别颜色，色盲或色弱玩家可能需要其他人、工具或软件的帮助；"}},
      {"notebook 81: “ would end the line",
       "一本写满了字的笔记本，最后几页的笔迹越来越潦草，最后一行只写了半句：“它不在镜子里，它在——”", kStory,
       {"一本写满了字的笔记本，最后几页的笔迹越来越潦草，最后一行只写了半句：", "“它不在镜子里，它在——”"}},
      {"《 would end a line of twelve", "墙上贴着一张泛黄的告示《安全须知》。", Field{12 * 16 + 4, 16},
       {"墙上贴着一张泛黄的告示", "《安全须知》。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lay(c.text, c.field), c.lines);
  }
}

TEST(TextLayout, ARunOfClosingMarksHangsTogetherAndColoursFollowTheirCharacters) {
  // "……" and "。”" are one unit at a line start; both hang.
  EXPECT_EQ(lay("墙上那颗六芒星……和刚才那边的一模一样。", Field{8 * 16 + 4, 16}),
            (std::vector<std::string>{"墙上那颗六芒星……", "和刚才那边的一模", "一样。"}));
  EXPECT_EQ(lay("他说：“我们说好要一起出去的。”", Field{14 * 16 + 4, 16}),
            (std::vector<std::string>{"他说：“我们说好要一起出去的。”"}));
  // The hung mark keeps its own colour in a run of its own.
  Stage stage(nullptr);
  TextDef d;
  d.w = kItemInfo.w, d.size = kItemInfo.size, d.multiline = true;
  TextField t(&stage, d);
  t.setHtmlText("一只红色的高跟鞋，只有左脚。鞋跟又细又长，摸上去有些松动<font color='#ff0000'>。</font>");
  auto laid = layoutText(t, nullptr);
  ASSERT_EQ(laid.size(), 2u);
  ASSERT_EQ(laid[1].runs.size(), 2u);
  EXPECT_EQ(laid[1].runs[1].text, "。");
  EXPECT_EQ(laid[1].runs[1].color, 0xFF0000u);
  EXPECT_DOUBLE_EQ(laid[1].runs[1].x, 2 + 14 * 16);
}

// Every description of every item, as the item view lays it out.
TEST(TextLayout, NoItemDescriptionBreaksAgainstTheRule) {
  int checked = 0;
  for (const ItemText& it : itemTexts())
    for (const std::string& info : it.info) {
      auto lines = lay(info, kItemInfo, true);
      for (size_t i = 0; i < lines.size(); ++i) {
        auto chars = utf8Chars(lines[i]);
        if (chars.empty()) continue;
        if (i > 0) { EXPECT_FALSE(kNoStart.count(chars.front())) << it.index << ": " << lines[i]; }
        if (i + 1 < lines.size()) { EXPECT_FALSE(kNoEnd.count(chars.back())) << it.index << ": " << lines[i]; }
      }
      ++checked;
    }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace qm
