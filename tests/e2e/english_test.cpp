// English beside the Chinese source: the shipped catalogue's entries, the
// parts declared complete, English texts in their boxes, the choice on the
// start screen and in the options, and saves read in either language.
#include <cstdlib>
#include <regex>
#include <set>

#include "item/ItemTexts.h"
#include "shell/History.h"
#include "runtime/Catalogue.h"
#include "runtime/TextLayout.h"
#include "shell/Language.h"
#include "shell/TextStyle.h"
#include "juqing/StoryFields.h"
#include "juqing/common/ShowText.h"
#include "tests/e2e/Render.h"
#include "tests/e2e/SaveHarness.h"
#include "world/RoomTables.h"

namespace qm::test {
namespace {

const Catalogue& english() {
  const Catalogue* c = Library::shared(findAssetsDir())->catalogue("en");
  EXPECT_TRUE(c);
  static const Catalogue none;
  return c ? *c : none;
}

// CJK kept in English texts, reviewed: the language's own name on its
// button, and the character engraved on the fountain pen (a clue to whose
// it is, which the English text names beside it).
const std::set<std::string> kKeptCjk = {"简体中文", "苏"};

// CJK of a text outside the kept list.
bool foreignCjk(const std::string& s) {
  std::string run;
  for (const std::string& ch : utf8Chars(s + " ")) {
    if (Catalogue::hasCjk(ch)) {
      run += ch;
      continue;
    }
    if (!run.empty() && !kKeptCjk.count(run)) return true;
    run.clear();
  }
  return false;
}

std::set<std::string> holes(const std::string& s) {
  std::set<std::string> out;
  static const std::regex hole(R"(\{[^}]*\})");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), hole); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

TEST(EnglishCatalogue, EveryEntryIsEnglishAndKeepsItsKeysPlaceholders) {
  const Catalogue& c = english();
  ASSERT_GT(c.entries().size(), 500u);
  for (const std::string& e : Library::shared(findAssetsDir())->errors()) EXPECT_EQ(e.rfind("i18n/", 0), std::string::npos) << e;
  for (const auto& [zh, en] : c.entries()) {
    EXPECT_FALSE(en.empty()) << zh;
    EXPECT_EQ(holes(zh), holes(en)) << zh;
    EXPECT_FALSE(foreignCjk(en)) << zh << " -> " << en;  // CJK only from the reviewed list
    EXPECT_TRUE(Catalogue::hasCjk(zh) || zh.find('{') != std::string::npos) << "not a Chinese key: " << zh;
  }
}

// The lister of untranslated texts: it fails for the parts declared
// complete, never for the story still being translated.
TEST(EnglishCatalogue, ThePartsDeclaredCompleteHaveEveryText) {
  const std::string tool = findAssetsDir() + "/../tools/i18n_status.py";
  EXPECT_EQ(std::system(("python3 " + tool + " --check > /dev/null").c_str()), 0);
}

// Tables of the code the complete parts hold: every item name and
// description, every room title, translated (looked up as the game does).
TEST(EnglishCatalogue, ItemsAndRoomTitlesAreAllTranslated) {
  const Catalogue& c = english();
  for (const ItemText& t : itemTexts()) {
    for (const std::string& n : t.name) EXPECT_FALSE(Catalogue::hasCjk(c.tr(n))) << n;
    for (const std::string& d : t.info) EXPECT_FALSE(foreignCjk(c.tr(d))) << d;
  }
  for (int handle : {22, 23, 25, 27, 29, 33, 34, 49})
    EXPECT_FALSE(Catalogue::hasCjk(c.tr(handleWord(handle) + "之钥"))) << handle;
  RoomTables tables;
  ASSERT_TRUE(tables.load(findAssetsDir() + "/world/rooms.json"));
  int titles = 0;
  for (int r = 0; r <= RoomTables::kTitles; ++r) {
    const std::string t = tables.title(r);
    if (t.empty()) continue;
    ++titles;
    EXPECT_FALSE(Catalogue::hasCjk(c.tr(t))) << t;
    EXPECT_FALSE(Catalogue::hasCjk(c.tr("【" + t + "】"))) << t;
  }
  EXPECT_GE(titles, 90);
}

const TextDef* fieldDef(const Library& lib, const std::string& symbol, const std::string& name) {
  const SymbolDef* s = lib.symbol(symbol);
  if (!s) return nullptr;
  for (const TimelineEntry& e : s->entries)
    if (e.kind == TimelineEntry::Kind::Text && e.name == name) return e.text.get();
  return nullptr;
}

struct FitBench {
  Harness h;
  Render r{h.host};
  FitBench() { h.host.stage.setCatalogue(&english()); }
  // The text in a field made from `def`, at its size and, for the lines
  // that grow with large text, at the size the option gives it.
  // Where the Chinese text itself reaches past its box's height (a short
  // box over one line, a column of tabs), only the width is held to.
  static bool fitsWide(const TextField& t, TextMeasurer* m) {
    for (const LaidLine& l : layoutText(t, m))
      if (!l.runs.empty() && (l.runs.front().x < -0.5 || l.runs.front().x + l.width > t.width + 0.5)) return false;
    return true;
  }
  void expectFits(const TextDef& def, const std::string& zh, const std::string& field, const std::string& what) {
    auto t = h.host.stage.createText(def);
    TextMeasurer* m = h.host.stage.measurer();
    auto set = [&](double size) {
      t->setSize(size);
      def.html ? t->setHtmlText(zh) : t->setText(zh);
    };
    h.host.stage.setCatalogue(nullptr);
    set(def.size);
    const bool whole = TextStyle::fits(*t, m);
    h.host.stage.setCatalogue(&english());
    auto ok = [&] { return whole ? TextStyle::fits(*t, m) : fitsWide(*t, m); };
    set(def.size);
    EXPECT_TRUE(ok()) << what << ": " << t->shownText() << " (" << def.w << " x " << def.h << ")";
    const double large = TextStyle::fitSize(*t, zh, def.html, TextStyle::largeSizes(field, def.size), m);
    set(large);
    EXPECT_TRUE(ok()) << what << " at large size " << large << ": " << t->shownText();
  }
};

TEST(EnglishFit, TheStaticTextsOfTheCompletePartsFitTheirFields) {
  FitBench b;
  const Library& lib = *b.h.host.library;
  const std::set<std::string> files = {"screens.json", "saves.json", "endings.json", "history.json", "hintbook.json",
                                       "story.json", "map.json"};
  // Reviewed: the endings page's column of tabs, one CJK character wide,
  // needs English art of its own (a wider tab); until then its words break.
  const std::set<std::string> kNeedsEnglishArt = {"序章", "终章", "结局", "角色", "失败"};
  int checked = 0;
  for (const auto& [name, sym] : lib.symbols()) {
    if (!files.count(sym->sourceFile)) continue;
    for (const TimelineEntry& e : sym->entries) {
      if (e.kind != TimelineEntry::Kind::Text || !e.text || e.text->input) continue;
      if (name == "EndingsScreen" && kNeedsEnglishArt.count(e.text->text)) continue;
      if (!english().find(e.text->text)) continue;
      b.expectFits(*e.text, e.text->text, e.name, name + "/" + e.name);
      ++checked;
    }
  }
  EXPECT_GT(checked, 150);
}

TEST(EnglishFit, MessagesDescriptionsAndTheOpeningsLinesFitTheirLines) {
  FitBench b;
  const Library& lib = *b.h.host.library;
  const TextDef* tt = fieldDef(lib, "PlayScreen", "tt");
  const TextDef* td = fieldDef(lib, "PlayScreen", "td");
  const TextDef* info = fieldDef(lib, "ItemView", "info");
  ASSERT_TRUE(tt && td && info);
  for (const ItemText& t : itemTexts())
    for (const std::string& d : t.info) b.expectFits(*info, d, "info", "item " + std::to_string(t.index));
  // the message line: door, lock and walk messages, room titles
  for (const auto& [zh, file] : english().fileOf()) {
    if (zh.find('{') != std::string::npos || zh.rfind("//", 0) == 0) continue;
    if (file == "doors.json") b.expectFits(*tt, zh, "tt", zh);
    // the story line: the longest speaker's name before each line of the opening
    if (file == "story-opening.json") {
      TextDef d = *td;
      d.html = false;
      b.expectFits(d, "知夏：" + zh, "td", zh);
    }
  }
  RoomTables tables;
  ASSERT_TRUE(tables.load(findAssetsDir() + "/world/rooms.json"));
  for (int r = 0; r <= RoomTables::kTitles; ++r)
    if (!tables.title(r).empty()) b.expectFits(*tt, "【" + tables.title(r) + "】", "tt", tables.title(r));
}

TEST(EnglishChoice, TheStartScreenKeepsTheChoiceAndOffersItFirstNextTime) {
  TempDir dir;
  auto host = [&] {
    HostOptions o = testHost();
    o.dataDir = dir.path;
    return o;
  };
  {
    Harness h(host());
    Clip* ss = h.ctx().game.MC;
    ASSERT_TRUE(ss->child("t_english") && ss->child("t_chinese"));
    EXPECT_LT(ss->child("t_chinese")->x, ss->child("t_english")->x);  // a new profile: Chinese first
    EXPECT_EQ(h.host.stage.catalogue(), nullptr);
    h.click("/mc/t_english");
    EXPECT_EQ(h.host.stage.catalogue(), &english());
    h.click("/mc");
    EXPECT_EQ(h.ctx().sl.s0().text(Language::kField, ""), "en");  // kept with the profile
    ASSERT_TRUE(h.until([&] { return h.notice() && h.notice()->child("ok"); }));
    h.host.frame();
  }
  Harness again(host());
  Clip* ss = again.ctx().game.MC;
  EXPECT_LT(ss->child("t_english")->x, ss->child("t_chinese")->x);  // offered first
  EXPECT_EQ(again.host.stage.catalogue(), &english());               // and shown at once
  again.click("/mc/t_chinese");
  EXPECT_EQ(again.host.stage.catalogue(), nullptr);
  again.click("/mc");
  EXPECT_EQ(again.ctx().sl.s0().text(Language::kField, ""), "zh");
}

TEST(EnglishChoice, TheOptionsSwitchTheLanguageAndTheScreenRedrawsAtOnce) {
  SaveHarness h;
  h.startPlay();
  Render r(h.host);
  h.click("b_option");
  TextField* title = h.screen()->find("Option/t_option")->asText();
  TextField* room = h.screen()->clip("mc")->text("t_room");
  ASSERT_TRUE(title && room);
  EXPECT_EQ(title->shownText(), "选项");
  EXPECT_EQ(h.screen()->find("Option/t_language")->asText()->shownText(), "语言：简体中文");
  h.host.frame();
  r.draw();
  const int inkBefore = r.count(300, 40, 300, 40, 0x000000, 60);
  h.click("Option/t_language");
  EXPECT_EQ(h.ctx().sl.s0().text(Language::kField, ""), "en");
  EXPECT_EQ(title->shownText(), "Menu");
  EXPECT_EQ(title->text(), "选项");  // what the game set stays the source
  EXPECT_EQ(h.screen()->find("Option/t_language")->asText()->shownText(), "Language: English");
  EXPECT_EQ(room->shownText(), "Project Office ● Meeting Room");
  r.draw();
  EXPECT_NE(r.count(300, 40, 300, 40, 0x000000, 60), inkBefore);  // the title drawn anew
  h.click("Option/t_language");
  EXPECT_EQ(title->shownText(), "选项");
  EXPECT_EQ(room->shownText(), "项目部●会议室");
}

TEST(EnglishChoice, TheLineBeingTypedIsTypedAnewInTheOtherLanguage) {
  Harness h;
  h.startPlay();
  TextField* td = h.screen()->text("td");
  const std::string source = "???：头疼得像要裂开一样……我睡了多久？";
  const std::string en = "???: My head feels ready to split... How long was I out?";
  // the story player's line, as a scene starts it
  story(h.ctx()).typing = std::make_unique<ShowText>(h.ctx(), source);
  ShowText& typing = *story(h.ctx()).typing;
  h.host.frames(3);  // a few characters typed
  ASSERT_FALSE(td->text().empty());
  ASSERT_LT(utf8Length(td->text()), utf8Length(source));
  EXPECT_EQ(source.rfind(td->shownText(), 0), 0u);
  Language::choose(h.ctx(), Language::kEnglish);
  EXPECT_EQ(typing.text(), en);
  // never a part of a Chinese line looked up: what stands is a part of the English line
  EXPECT_FALSE(td->shownText().empty());
  EXPECT_EQ(en.rfind(td->shownText(), 0), 0u);
  h.host.frames(120);
  EXPECT_EQ(td->shownText(), en);
  Language::choose(h.ctx(), Language::kChinese);
  EXPECT_EQ(td->shownText(), source);  // a line typed out stays whole
}

TEST(EnglishSaves, ASaveMadeInOneLanguageLoadsInTheOther) {
  for (const char* first : {Language::kChinese, Language::kEnglish}) {
    SaveHarness h;
    h.startPlay();
    Language::choose(h.ctx(), first);
    h.ctx().play->items()[72]->gt();
    h.saveBySlot(3);
    ASSERT_EQ(h.ctx().sl.slot(3).getOr("saved", 0), 1) << first;
    const nlohmann::json atSave = snapshotPart(stateDump(h.host));
    h.click("SaveLoad/back_btn");
    Language::choose(h.ctx(), Language::other(first));
    h.click("b_option");
    h.click("Option/t_load");
    ASSERT_TRUE(h.screenOpen());
    h.loadSlot(3);
    ASSERT_TRUE(h.until([&] { return h.ctx().main.begin && h.ctx().main.zt == 1; }, 300)) << first;
    const nlohmann::json loaded = snapshotPart(stateDump(h.host));
    for (auto& [k, v] : atSave.items()) {
      if (k == "time") continue;  // the clock ran on while saving
      EXPECT_EQ(v, loaded[k]) << first << " field " << k;
    }
    EXPECT_EQ(h.ctx().play->items()[72]->get, 1);
    TextField* room = h.screen()->clip("mc")->text("t_room");
    EXPECT_EQ(room->text(), "项目部●会议室");
    EXPECT_EQ(room->shownText(), std::string(first) == Language::kChinese ? "Project Office ● Meeting Room" : "项目部●会议室");
  }
}

}  // namespace
}  // namespace qm::test
