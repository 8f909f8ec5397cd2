// The language catalogue's lookup (exact keys, patterns with the parts
// formatted in, lines and runs) and the layout of Latin text beside the
// Chinese rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Catalogue.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/TextLayout.h"

namespace qm {
namespace {

Catalogue sample() {
  Catalogue c;
  EXPECT_TRUE(c.loadText(R"({
    "// note": "ignored",
    "锁住了。": "Locked.",
    "北斗": "Plough",
    "{word}之钥": "{word} Key",
    "{n}号钥匙": "Key {n}",
    "锁孔{n}号": "Keyhole {n}",
    "得到<font color='#00ff00'>【{item}】</font>。": "Got <font color='#00ff00'>[{item}]</font>.",
    "{who}：{line}": "{who}: {line}",
    "北斗之钥": "The Plough's Own Key",
    "确定": "OK",
    "返回": "Back"
  })", "sample.json"));
  return c;
}

TEST(Catalogue, LooksUpExactKeysThenTheMostSpecificPattern) {
  const Catalogue c = sample();
  struct Case {
    const char* zh;
    const char* en;
  } cases[] = {
      {"锁住了。", "Locked."},
      {"锁孔12号", "Keyhole 12"},
      {"3号钥匙", "Key 3"},
      {"北斗之钥", "The Plough's Own Key"},  // an exact key wins over its pattern
      {"月影之钥", "月影 Key"},              // the part itself untranslated stays as it is
      {"得到<font color='#00ff00'>【北斗之钥】</font>。", "Got <font color='#00ff00'>[The Plough's Own Key]</font>."},
      {"得到<font color='#00ff00'>【3号钥匙】</font>。", "Got <font color='#00ff00'>[Key 3]</font>."},
      {"  锁住了。", "  Locked."},  // spaces around a text are kept
      {"锁孔号", "锁孔号"},         // a number hole takes at least one digit
      {"锁孔x号", "锁孔x号"},       // and only digits
      {"12345", "12345"},           // nothing to look up
  };
  for (const Case& k : cases) EXPECT_EQ(c.tr(k.zh), k.en) << k.zh;
  EXPECT_FALSE(c.find("没有这句话"));
}

TEST(Catalogue, AFieldIsLookedUpWholeThenLineByLineThenRunByRun) {
  const Catalogue c = sample();
  auto plain = [](const std::vector<RichLine>& ls) { return plainOf(ls); };
  EXPECT_EQ(plain(c.lines("锁住了。\n3号钥匙\n没有这句话", false)), "Locked.\nKey 3\n没有这句话");
  // a pattern's hole never takes a line break: each line is looked up by itself
  EXPECT_EQ(plain(c.lines("远舟：没有\n锁孔3号", false)), "远舟: 没有\nKeyhole 3");
  // rich text: a run of its own colour is looked up by itself
  auto ls = c.lines("<font color='#ff0000'>确定</font>返回", true);
  ASSERT_EQ(ls.size(), 1u);
  ASSERT_EQ(ls[0].size(), 2u);
  EXPECT_EQ(ls[0][0].text, "OK");
  EXPECT_EQ(ls[0][0].color, 0xff0000u);
  EXPECT_EQ(ls[0][1].text, "Back");
}

TEST(Catalogue, AKeyInTwoFilesAndMalformedFilesAreReported) {
  Catalogue c;
  EXPECT_TRUE(c.loadText(R"({"确定": "OK"})", "a.json"));
  EXPECT_FALSE(c.loadText(R"({"确定": "Fine"})", "b.json"));
  EXPECT_FALSE(c.loadText(R"({"返回": 3})", "b.json"));
  EXPECT_FALSE(c.loadText("[1, 2]", "c.json"));
  EXPECT_EQ(c.errors().size(), 3u);
  EXPECT_EQ(c.tr("确定"), "OK");  // the first file's entry stands
}

TEST(Catalogue, AFieldShowsItsTextThroughTheStagesCatalogueAndKeepsItsSource) {
  const Catalogue c = sample();
  Stage stage(nullptr);
  TextDef d;
  d.w = 300;
  TextField t(&stage, d);
  t.setText("锁住了。");
  EXPECT_EQ(t.shownText(), "锁住了。");  // no catalogue: the Chinese source
  stage.setCatalogue(&c);
  EXPECT_EQ(t.shownText(), "Locked.");
  EXPECT_EQ(t.text(), "锁住了。");  // the game reads what it set
  t.setShownText("锁住了。");     // already in the language shown
  EXPECT_EQ(t.shownText(), "锁住了。");
  t.setText("确定");
  EXPECT_EQ(t.shownText(), "OK");
  stage.setCatalogue(nullptr);
  EXPECT_EQ(t.shownText(), "确定");  // a change of language shows at once
  // what the player types is never looked up
  t.setText("");
  stage.setCatalogue(&c);
  t.typeText("确定");
  EXPECT_EQ(t.shownText(), "确定");
}

std::vector<std::string> lay(const std::string& text, double w, double size = 10) {
  Stage stage(nullptr);
  TextDef d;
  d.w = w + 4;  // the layout keeps 2 units either side
  d.size = size;
  d.multiline = true;
  TextField t(&stage, d);
  t.setText(text);
  std::vector<std::string> out;
  for (const LaidLine& l : layoutText(t, nullptr)) {
    std::string s;
    for (const LaidRun& r : l.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

// Without a font an ASCII character is 0.55 of the size wide: 5.5 units at size 10.
TEST(LatinLayout, BreaksAtSpacesNeverInsideAWordAndCutsALongWordWithAHyphen) {
  struct Case {
    const char* text;
    double w;
    std::vector<std::string> lines;
  } cases[] = {
      // 10 characters a line
      {"the door is locked", 55, {"the door", "is locked"}},
      {"a keyhole", 55, {"a keyhole"}},
      {"unbelievably", 55, {"unbelieva-", "bly"}},  // longer than the line: cut with a hyphen
      {"open   it", 27.5, {"open", "it"}},          // the spaces at a break are not shown
      {"Key 12, then", 55, {"Key 12,", "then"}},
      {"it's “done”", 55, {"it's", "“done”"}},      // quotes stay with their word
      {"up—down", 22, {"up—", "down"}},             // a dash may end a line
  };
  for (const Case& k : cases) EXPECT_EQ(lay(k.text, k.w), k.lines) << k.text;
}

TEST(LatinLayout, ChineseKeepsItsRuleBesideLatinWords) {
  // 10 units a CJK character: 3 a line
  EXPECT_EQ(lay("锁住了。门", 30), (std::vector<std::string>{"锁住了。", "门"}));
  EXPECT_EQ(lay("得到（钥匙）", 30), (std::vector<std::string>{"得到", "（钥匙）"}));
  // a Latin word inside Chinese text goes down whole
  EXPECT_EQ(lay("门禁MCDS", 40), (std::vector<std::string>{"门禁", "MCDS"}));
}

}  // namespace
}  // namespace qm
