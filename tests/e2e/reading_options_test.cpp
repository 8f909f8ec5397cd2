// The options' second page: text speed, auto-advance and its delay, the
// music and effects volumes, kept across a restart; and holding the skip
// key (Ctrl, a pad trigger) runs through lines already seen.
#include <cstdlib>

#include "juqing/common/KuaiJin.h"
#include "shell/Focus.h"
#include "shell/Game.h"
#include "render/Renderer.h"
#include "shell/OptionMore.h"
#include "shell/ReadingPrefs.h"
#include "tests/juqing/StoryHarness.h"

namespace qm::test {
namespace {

using json = nlohmann::json;
// json::array keeps the braced arguments an array whatever their types, so P(1, "起") is the
// two-element line [1, "起"].
template <class... A>
json P(A&&... a) {
  return json::array({std::forward<A>(a)...});
}

// Ends in a slash so that a control's name can be appended directly; the lookup of the page itself
// spells the path without it.
constexpr const char* kPage = "Option/OptionMore/";

// Needs the play screen with b_option on it. A failed ASSERT here leaves only this helper, and the
// calling test runs on.
void openPage(Harness& h) {
  h.click("b_option");
  h.click("Option/t_more");
  ASSERT_TRUE(h.screen()->find("Option/OptionMore"));
}
// The text beside a slider shares its name after the two-letter prefix: "s_speed" loses "s_" and
// is looked up as "v_speed". The name must therefore have at least two characters.
std::string words(Harness& h, const std::string& slider) {
  return h.screen()->find(std::string(kPage) + "v_" + slider.substr(2))->asText()->text();
}
// A press on a slider's groove at share v of its length, dragged to w, released.
void drag(Harness& h, const std::string& slider, double v, double w) {
  // v and w are fractions of Slider::kLength in the slider's own space, turned into stage points
  // by localToGlobal, so the drag holds wherever the page is placed. The halfway move makes the
  // drag arrive in two steps instead of one jump.
  DisplayObject* s = h.screen()->find(std::string(kPage) + slider);
  const Point a = s->localToGlobal({v * Slider::kLength, 0}), b = s->localToGlobal({w * Slider::kLength, 0});
  h.host.stage.pointerMove(a.x, a.y);
  h.host.stage.pointerPress(a.x, a.y);
  h.host.stage.pointerMove((a.x + b.x) / 2, a.y);
  h.host.stage.pointerMove(b.x, b.y);
  h.host.stage.pointerRelease(b.x, b.y);
}
// A picture of the stage when QM_SHOTS names a folder (for looking at).
void shot(Harness& h, const std::string& name) {
  const char* dir = std::getenv("QM_SHOTS");
  if (!dir || !*dir) return;
  SoftwareCanvas c(h.host.assetsDir);
  c.render(h.host.stage);
  c.savePng(std::string(dir) + "/" + name + ".png");
}
// Gives -1 when the recorder has nothing for the music channel, a value no volume check here
// expects, so missing music cannot pass for silent music.
double playingMusicVolume(Harness& h) {
  const auto* r = h.host.recorder->find(h.ctx().sounds.musicChannel());
  return r ? r->volume : -1;
}

// Two games run one after the other on the same data directory. The inner scope ends the first
// before the second is built, so whatever the second shows must have come from what was stored
// there.
TEST(ReadingOptions, TheSecondPageSetsEachOptionAndARestartKeepsThem) {
  TempDir dir;
  // Makes new host options for each game, since only the directory is to be shared.
  auto o = [&] {
    HostOptions opt = testHost();
    opt.dataDir = dir.path;
    return opt;
  };
  {
    Harness h(o());
    h.startPlay();
    ASSERT_GT(h.ctx().sounds.musicChannel(), 0) << "the room's music plays";
    openPage(h);
    EXPECT_EQ(words(h, "s_speed"), "适中");
    EXPECT_EQ(words(h, "s_delay"), "2.0 秒");
    EXPECT_EQ(words(h, "s_music"), "50%");
    h.click(std::string(kPage) + "s_speed/up");
    h.click(std::string(kPage) + "b_auto");
    h.click(std::string(kPage) + "s_delay/up");
    h.click(std::string(kPage) + "s_delay/up");
    // A step is 5%, so four steps down take the music from 50% to 30%. The two delay steps above
    // are half a second each, from 2.0 to 3.0.
    for (int i = 0; i < 4; ++i) h.click(std::string(kPage) + "s_music/dn");
    drag(h, "s_sound", 0.2, 0.8);
    EXPECT_EQ(words(h, "s_speed"), "较快");
    EXPECT_EQ(words(h, "s_delay"), "3.0 秒");
    EXPECT_EQ(words(h, "s_music"), "30%");
    EXPECT_EQ(words(h, "s_sound"), "80%");
    shot(h, "options_page2");
    EXPECT_NEAR(playingMusicVolume(h), 0.3, 1e-9) << "the piece playing follows the slider";
    EXPECT_NEAR(h.ctx().sounds.getBgsVol(), 0.8, 1e-9);
    // the first page's switches stay: silence from the slider unticks 背景音乐
    for (int i = 0; i < 6; ++i) h.click(std::string(kPage) + "s_music/dn");
    // Six more steps of 5% bring 30% down to 0. The recorder may then have dropped the channel or
    // kept it marked as stopped; either counts as silence below.
    EXPECT_EQ(h.ctx().sounds.getBgmVol(), 0);
    EXPECT_TRUE(h.host.recorder->find(h.ctx().sounds.musicChannel()) == nullptr ||
                h.host.recorder->find(h.ctx().sounds.musicChannel())->stopped);
    h.click(std::string(kPage) + "t_back");
    EXPECT_FALSE(h.screen()->find("Option/OptionMore"));
    // Frame 1 is the switch's off picture and frame 2 its on picture, as the check of b_auto after
    // the restart shows.
    EXPECT_EQ(h.screen()->find("Option/b_music")->asClip()->currentFrame(), 1);
    h.click("Option/b_music");  // on again at its default
    EXPECT_EQ(h.ctx().sounds.getBgmVol(), 0.5);
    h.click("Option/t_more");
    // Two steps down from the restored 50% leave 40%, a value that is neither the default nor the
    // earlier 30%, so the restart cannot match it by accident.
    for (int i = 0; i < 2; ++i) h.click(std::string(kPage) + "s_music/dn");
    h.click(std::string(kPage) + "t_back");
    // The store's key is spelled "muisc"; saved music volumes are found only under exactly this
    // spelling.
    EXPECT_NEAR(h.ctx().sl.s0().getOr("muisc", Value()).get<double>(), 0.4, 1e-9);
    h.click("Option/t_back");
    h.host.frame();
  }
  Harness h(o());
  // Checked before startPlay, because the volumes have to be loaded while the game is being built
  // and not when a play begins.
  EXPECT_NEAR(h.ctx().sounds.getBgmVol(), 0.4, 1e-9) << "the volumes are back before the first screen";
  EXPECT_NEAR(h.ctx().sounds.getBgsVol(), 0.8, 1e-9);
  h.startPlay();
  EXPECT_NEAR(playingMusicVolume(h), 0.4, 1e-9);
  h.click("b_option");
  shot(h, "options_page1");
  h.click("Option/t_more");
  EXPECT_EQ(words(h, "s_speed"), "较快");
  EXPECT_EQ(words(h, "s_delay"), "3.0 秒");
  EXPECT_EQ(words(h, "s_music"), "40%");
  EXPECT_EQ(words(h, "s_sound"), "80%");
  EXPECT_EQ(h.screen()->find(std::string(kPage) + "b_auto")->asClip()->currentFrame(), 2);
  const Store& s0 = h.ctx().sl.s0();
  EXPECT_EQ(ReadingPrefs::speed(s0), 4);
  EXPECT_TRUE(ReadingPrefs::autoAdvance(s0));
  EXPECT_EQ(ReadingPrefs::delaySeconds(s0), 3);
}

// By keys: the cursor stays on the page and stops on the step buttons, not
// on the values; Enter on + moves a slider one step.
TEST(ReadingOptions, ThePageWorksByKeys) {
  Harness h;
  h.startPlay();
  Focus& f = *h.host.game->focus();
  // Builds a path by walking up the parents and stops short of the stage root, as in
  // "/mc/mc/Option/OptionMore/s_speed/up". A null object gives an empty string, so having no
  // current target is harmless in the loop below.
  auto name = [&](DisplayObject* o) {
    std::string s;
    for (; o && o != h.host.stage.root().get(); o = o->parent()) s = "/" + o->name + s;
    return s;
  };
  // Joins the paths of the present focus targets into one string for substring searches. It is a
  // snapshot, so it must be taken again after a page opens.
  auto listing = [&] {
    std::string all;
    for (auto& t : f.targets()) all += name(t.clip) + " ";
    return all;
  };
  h.click("b_option");
  std::string first = listing();
  EXPECT_NE(first.find("/Option/t_more"), std::string::npos) << first;
  EXPECT_EQ(first.find("/Option/t_option"), std::string::npos) << "the heading is no stop: " << first;
  EXPECT_EQ(first.find("/b_option"), std::string::npos) << "nothing behind the options: " << first;
  h.click("Option/t_more");
  const std::string all = listing();
  for (const char* want : {"/OptionMore/s_speed/up", "/OptionMore/s_music/dn", "/OptionMore/b_auto", "/OptionMore/t_back"})
    EXPECT_NE(all.find(want), std::string::npos) << want << " in " << all;
  EXPECT_EQ(all.find("/knob"), std::string::npos) << "a knob is no stop: " << all;
  EXPECT_EQ(all.find("/v_"), std::string::npos) << "a value is no stop: " << all;
  EXPECT_EQ(all.find("/Option/t_save"), std::string::npos) << "the first page lies under the second: " << all;
  // Tab is pressed at most once more than there are targets, a full lap and one. A button that
  // cannot be reached ends the loop and fails the ASSERT instead of hanging the test.
  for (size_t i = 0; i < f.targets().size() + 1 && name(f.current()) != "/mc/mc/Option/OptionMore/s_speed/up"; ++i)
    h.host.stage.key("tab");
  ASSERT_EQ(name(f.current()), "/mc/mc/Option/OptionMore/s_speed/up") << all;
  h.host.stage.key("enter");
  // One step from the default speed 3, shown as 适中, gives 4, shown as 较快.
  EXPECT_EQ(words(h, "s_speed"), "较快");
  EXPECT_EQ(ReadingPrefs::speed(h.ctx().sl.s0()), 4);
  h.host.stage.key("back");  // Esc: back to the first page, then out of the options
  EXPECT_FALSE(h.screen()->find("Option/OptionMore"));
  EXPECT_TRUE(h.screen()->find("Option"));
  h.host.stage.key("back");
  EXPECT_FALSE(h.screen()->find("Option"));
  EXPECT_EQ(h.ctx().main.zt, 0.9);
}

TEST(ReadingOptions, AbsentOrBrokenFieldsReadAsTheirDefaults) {
  Harness h;
  Store& s0 = h.ctx().sl.s0();
  struct Case {
    const char* field;
    Value v;
  } cases[] = {{ReadingPrefs::kSpeedField, Value("fast")}, {ReadingPrefs::kDelayField, Value(-50)},
               {ReadingPrefs::kAutoField, Value(3)},       {"muisc", Value("loud")}};
  EXPECT_EQ(ReadingPrefs::speed(s0), ReadingPrefs::kDefaultSpeed);
  EXPECT_EQ(ReadingPrefs::typeIntervalMs(s0), 30) << "the default speed types as the story player always did";
  // The fields get two kinds of bad value: ones of the wrong type, such as "fast" for a speed, and
  // a number out of range, the delay of -50.
  for (auto& c : cases) s0.set(c.field, c.v);
  EXPECT_EQ(ReadingPrefs::speed(s0), ReadingPrefs::kDefaultSpeed);
  // A number out of range is moved to the nearest bound, so -50 becomes kMinDelay and not the
  // default delay. Only a value of the wrong type falls back to the default.
  EXPECT_EQ(ReadingPrefs::delaySeconds(s0), ReadingPrefs::kMinDelay) << "kept within its range";
  EXPECT_FALSE(ReadingPrefs::autoAdvance(s0));
  EXPECT_EQ(ReadingPrefs::musicVolume(s0), ReadingPrefs::kDefaultVolume);
  // The same holds at the upper end: 99 comes down to kSpeeds, which is both the count of speeds
  // and the highest one.
  s0.set(ReadingPrefs::kSpeedField, 99);
  EXPECT_EQ(ReadingPrefs::speed(s0), ReadingPrefs::kSpeeds);
}

struct ReadPlay : StoryHarness {
  // A scene of these lines in a free play (freePlay first), its first line begun.
  ScriptScene& scene(std::vector<json> lines) {
    // The lines become module 1 of the installed scene. They must be in place before begin, and
    // the tap then starts the first of them.
    ScriptScene& s = install();
    s.modules[1] = std::move(lines);
    begin(s);
    tap();
    return s;
  }
};

TEST(ReadingOptions, ASlowerTextSpeedTypesSlower) {
  const std::string line = "雾里的走廊很长，门一扇接着一扇，没有一扇是开着的。";
  std::vector<int> frames;
  // Each speed gets a game of its own, so nothing typed or stored at one speed affects the frame
  // count of the next.
  for (int speed : {1, 3, 5}) {
    ReadPlay h;
    h.freePlay();
    h.ctx().sl.s0().set(ReadingPrefs::kSpeedField, speed);
    // Only the middle line is timed; the short ones around it give the scene a start and keep the
    // timed line from being its last.
    ScriptScene& s = h.scene({P(1, "起"), P(1, line), P(1, "完")});
    ASSERT_TRUE(h.ready());
    h.tap();
    // Counts frames until plot.zt reaches 1, when the line is fully typed. The cap of 2000 turns a
    // line that never finishes into a failure.
    int n = 0;
    while (h.ctx().plot.zt != 1 && n < 2000) h.host.frame(), ++n;
    ASSERT_LT(n, 2000);
    EXPECT_NE(h.td().find(line), std::string::npos);
    (void)s;
    frames.push_back(n);
  }
  // Compares by ratio and not by exact counts: if speed 3 took 100 frames, speed 1 would have to
  // take more than 150.
  EXPECT_GT(frames[0], frames[1] * 3 / 2) << "speed 1 against 3";
  EXPECT_GT(frames[1], frames[2] * 3 / 2) << "speed 3 against 5";
}

TEST(ReadingOptions, AutoAdvanceGoesOnAfterItsDelayAndNeverAnswersAChoice) {
  ReadPlay h;
  h.freePlay();
  Store& s0 = h.ctx().sl.s0();
  s0.set(ReadingPrefs::kAutoField, true);
  s0.set(ReadingPrefs::kDelayField, 2.5);
  ScriptScene& s = h.scene({P(1, "一"), P(1, "二"), P("select", "甲", "乙", "", ""), "之后"});
  ASSERT_TRUE(h.ready());
  const int first = s.num;
  h.host.stage.runTimersFor(0);
  // At 30 frames a second this is 69 frames, or 2.3 seconds, just short of the 2.5 second delay.
  // The 12 frames after it make 81, past the 75 at which the line is due.
  for (int i = 0; i < 2.3 * 30; ++i) h.host.frame();
  EXPECT_EQ(s.num, first) << "not before its delay";
  for (int i = 0; i < 0.4 * 30; ++i) h.host.frame();
  EXPECT_EQ(s.num, first + 1) << "after its delay, by itself";
  // Ten seconds is four times the delay, enough to pass the second line and then to answer the
  // choice if auto-advance were able to.
  for (int i = 0; i < 10 * 30; ++i) h.host.frame();
  EXPECT_TRUE(h.ctx().plot.showSelect) << "the choice waits for the player";
  // switched off, a line waits for its click
  h.tap(h.screen()->text("s1")->localToGlobal({5, 5}).x, h.screen()->text("s1")->localToGlobal({5, 5}).y);
  s0.set(ReadingPrefs::kAutoField, false);
  ASSERT_TRUE(h.ready());
  const int last = s.num;
  for (int i = 0; i < 10 * 30; ++i) h.host.frame();
  EXPECT_EQ(s.num, last);
}

TEST(ReadingOptions, HoldingTheSkipKeyRunsThroughSeenLinesUntilLetGo) {
  for (const bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "lines seen before" : "new lines");
    ReadPlay h;
    h.freePlay();
    std::vector<json> lines;
    for (int i = 0; i < 30; ++i) lines.push_back(P(1, "第" + std::to_string(i) + "句"));
    ScriptScene& s = h.scene(lines);
    h.ctx().main.kj = seen;  // the fast-forward switch: every line counts as seen
    ASSERT_TRUE(h.ready());
    const int first = s.num;
    // Sent without a keyUp, so the key counts as held through the frames that follow.
    h.host.stage.key(KuaiJin::kSkipKey);
    for (int i = 0; i < 8; ++i) h.host.frame();
    if (!seen) {
      EXPECT_EQ(s.num, first) << "only what was read before runs";
      EXPECT_FALSE(h.ctx().plot.autoPlay);
      continue;
    }
    EXPECT_TRUE(h.ctx().plot.autoPlay);
    EXPECT_GT(s.num, first + 1);
    h.host.stage.keyUp(KuaiJin::kSkipKey);
    h.host.frame();
    EXPECT_FALSE(h.ctx().plot.autoPlay) << "let go, the story reads at its pace again";
    const int at = s.num;
    for (int i = 0; i < 90; ++i) h.host.frame();
    // Three seconds without the key may bring one more line at most, which leaves room for a step
    // already under way at the release.
    EXPECT_LE(s.num, at + 1);
  }
}

}  // namespace
}  // namespace qm::test
