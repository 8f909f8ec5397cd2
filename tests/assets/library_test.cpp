// The shipped asset library loads without a problem and holds every name
// the game code looks up, on the frames where it looks.
#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "assets/Library.h"
#include "runtime/Stage.h"

namespace qm {
namespace {

// Each test gets its own library, read again from disk. Loading is not judged here;
// `LoadsAndValidates` reports what is wrong with the result.
class AssetLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    lib.assetsRoot = findAssetsDir();
    lib.loadDir(lib.assetsRoot + "/clips");
  }
  Library lib;
};

TEST_F(AssetLibrary, LoadsAndValidates) {
  auto problems = lib.validate();
  // One failure per problem, so a single run lists them all.
  for (auto& p : problems) ADD_FAILURE() << p;
  // An empty library could have no problems to report, so a minimum number of symbols is required
  // as well.
  EXPECT_GT(lib.symbols().size(), 10u);
}

struct Need {
  const char* symbol;
  int frame;                // 0: check the frame count only
  // May be empty; the row then only asks that the symbol exists and has at least `frame` frames.
  std::vector<const char*> names;
};

TEST_F(AssetLibrary, HoldsEveryNameTheScreensLookUp) {
  // A child can be present on some frames and missing on others, so a symbol is listed once for
  // each frame that matters, as with the six frames of `TopClip`. A name newly looked up by the
  // game belongs in the row of its symbol and frame.
  const Need needs[] = {
      {"Root", 1, {"mc"}},
      {"Root", 2, {"mc"}},
      {"StartScreen", 1, {"t_chinese", "monologue"}},
      {"StartScreen", 2, {}},
      {"TopClip", 1, {"mc"}},
      {"TopClip", 2, {"mc"}},
      {"TopClip", 3, {"mc"}},
      {"TopClip", 4, {"mc"}},
      {"TopClip", 5, {"mc"}},
      {"TopClip", 6, {"mc"}},
      {"NoticeScreen", 1, {"mc"}},
      {"NoticeAnim", 134, {"tips", "ok"}},
      {"NoticeTips", 1, {"title", "note"}},
      {"MenuScreen", 1, {"monologue"}},
      {"TitleMonologue", 1, {"t", "mc"}},
      {"TitleMonologue", 2, {"t", "mc"}},
      {"ID", 1, {"t", "ok", "back", "tips"}},
      {"ExitGame", 1, {"t_back", "t_exit"}},
      {"ExitGame", 2, {"t_back", "t_exit", "t_ask", "t_askPlay"}},
      {"Ckgl", 1, {"t_back", "t_option"}},
      {"PlaceholderPanel", 1, {"title", "note", "t_back"}},
      {"PlayScreen", 1, {"mc", "fx", "tt", "td", "s1", "s2", "s3", "s4", "next_tt", "black", "jq",
                         "ck", "wpl", "ranks_mc", "map", "s_map", "time_mc", "bg", "textEnd", "b_showPic",
                         "b_takePic", "b_ckgl", "b_option", "gt_btn", "t_gt"}},
      {"ViewClip", 166, {"t_room", "red", "r"}},
      {"ArrowOverlay", 1, {"f1", "f2", "f3", "f4"}},
      {"StoryPanel", 1, {"black", "hk", "pic", "rec", "rw", "wrw"}},
      {"EndingsScreen", 1, {"t_menu", "t_load"}},
      {"CreditsScreen", 1, {"t_skip"}},
      {"ScoreScreen", 1, {"back"}},
      {"Option", 1, {"t_option", "t_back", "t_save", "t_load", "t_sound", "t_music", "t_path", "t_tips", "t_exit",
                     "b_music", "b_sound", "b_path", "b_tips"}},
      {"CheckBox", 2, {}},
      {"TipsUnAutoMove", 1, {"t"}},
      {"TipsForHouRiTan", 1, {"note", "back"}},
      {"Click_mc", 12, {}},
      {"FadeClip", 20, {}},
  };
  Stage stage(&lib);
  for (auto& n : needs) {
    auto c = stage.instantiate(n.symbol);
    // A missing symbol or too few frames ends the test, because the lines after it use the clip
    // and go to that frame. A missing name only records a failure, so the remaining names and rows
    // are still checked.
    ASSERT_TRUE(c) << "missing symbol " << n.symbol;
    ASSERT_GE(c->totalFrames(), n.frame) << n.symbol;
    c->gotoAndStop(n.frame);
    for (const char* name : n.names) EXPECT_TRUE(c->child(name)) << n.symbol << " frame " << n.frame << " lacks " << name;
  }
  // Frame counts and labels the code relies on.
  EXPECT_EQ(lib.symbol("Root")->frames, 2);
  EXPECT_EQ(lib.symbol("StartScreen")->frames, 2);
  EXPECT_EQ(lib.symbol("TopClip")->frames, 6);
  EXPECT_EQ(lib.symbol("TopClip")->labels.at("menu"), 2);
  EXPECT_EQ(lib.symbol("TopClip")->labels.at("end"), 4);
  // An exact count, where the table only sets a minimum: its row for `NoticeAnim` would pass with
  // 134 frames, but the last check of this test goes to frame 203.
  EXPECT_EQ(lib.symbol("NoticeAnim")->frames, 203);
  EXPECT_EQ(lib.symbol("ExitGame")->frames, 2);
  EXPECT_EQ(lib.symbol("TitleMonologue")->frames, 2);
  EXPECT_EQ(lib.symbol("Waiting")->frames, 40);
  auto waiting = stage.instantiate("Waiting");
  ASSERT_TRUE(waiting->clip("mc"));
  EXPECT_EQ(waiting->clip("mc")->totalFrames(), 7);
  // Arrows: frame 1 shown, frame 2 not; the clock shows h, m and s.
  auto fx = stage.instantiate("ArrowOverlay");
  for (const char* a : {"f1", "f2", "f3", "f4"}) EXPECT_EQ(fx->clip(a)->totalFrames(), 2) << a;
  auto play = stage.instantiate("PlayScreen");
  for (const char* f : {"h", "m", "s"}) EXPECT_TRUE(play->clip("time_mc")->text(f)) << f;
  // The rank clips are numbered from 0, so these are `mc0` to `mc5`.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(play->clip("ranks_mc")->clip("mc" + std::to_string(i))->totalFrames(), 9) << i;
  // The menu entries appear after the monologue's frame.
  auto menu = stage.instantiate("MenuScreen");
  // Checked on the new clip before it is moved: the entries have to be absent at first and present
  // on the last frame, so both halves are needed to show that they appear later.
  EXPECT_FALSE(menu->child("t_newGame"));
  menu->gotoAndStop(menu->totalFrames());
  for (const char* name : {"t_newGame", "t_loadGame", "t_finish", "t_lxzz", "t_hrt", "showChart", "moreGame"})
    EXPECT_TRUE(menu->child(name)) << "MenuScreen lacks " << name;
  // The name field is an input field; "ok" of the notice exists only where it waits.
  auto id = stage.instantiate("ID");
  // Stops here if the field is missing, as the next line reads through the pointer.
  ASSERT_TRUE(id->text("t"));
  EXPECT_TRUE(id->text("t")->input);
  auto notice = stage.instantiate("NoticeAnim");
  // The table finds "ok" on frame 134; its absence on 203 shows that it does not stay to the end.
  notice->gotoAndStop(203);
  EXPECT_FALSE(notice->child("ok"));
}

}  // namespace
}  // namespace qm
