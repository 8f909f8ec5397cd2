/*
 * Checks how parseRichText turns markup into lines made of coloured runs: plainOf joins the runs
 * back into text for comparison, while the colour tests look at single runs by index.
 */
#include <gtest/gtest.h>

#include "runtime/RichText.h"

namespace qm {
namespace {

struct Case {
  const char* markup;
  const char* plain;
  size_t lines;
};

TEST(RichTextTest, PlainTextAndLineCount) {
  const Case cases[] = {
      {"得到<font color='#00ff00'>【钥匙】</font>。", "得到【钥匙】。", 1},
      {"第一行<br>第二行<br/>第三行", "第一行\n第二行\n第三行", 3},
      {"a\nb\r\nc", "a\nb\nc", 3},
      {"<b>粗</b>&lt;门&gt; &amp; 锁", "粗<门> & 锁", 1},
      {"\n\n该位置无档案", "\n\n该位置无档案", 3},
      {"未闭合 < 号", "未闭合 < 号", 1},
  };
  for (auto& c : cases) {
    auto lines = parseRichText(c.markup);
    EXPECT_EQ(plainOf(lines), c.plain) << c.markup;
    EXPECT_EQ(lines.size(), c.lines) << c.markup;
  }
}

TEST(RichTextTest, FontColoursNestAndFallBack) {
  auto lines = parseRichText("白<font color='#00FFFF'>青<font color=\"#ff0000\">红</font>青</font>白");
  ASSERT_EQ(lines.size(), 1u);
  auto& r = lines[0];
  ASSERT_EQ(r.size(), 5u);
  // A run outside any font tag holds no colour at all, and closing the inner tag at run 3 restores
  // the outer colour.
  EXPECT_FALSE(r[0].color);
  EXPECT_EQ(*r[1].color, 0x00ffffu);
  EXPECT_EQ(*r[2].color, 0xff0000u);
  EXPECT_EQ(*r[3].color, 0x00ffffu);
  EXPECT_FALSE(r[4].color);
}

TEST(RichTextTest, ColourSpansLineBreaks) {
  auto lines = parseRichText("<font color='#00ff00'>一<br>二</font>三");
  ASSERT_EQ(lines.size(), 2u);
  // A line break does not end the open colour.
  EXPECT_EQ(*lines[1][0].color, 0x00ff00u);
  EXPECT_FALSE(lines[1][1].color);
}

}  // namespace
}  // namespace qm
