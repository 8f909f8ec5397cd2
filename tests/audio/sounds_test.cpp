/*
 * Checks Sounds through the requests that a RecordingSoundBackend collects. One table, kExpected,
 * drives both the per-key test and the comparison with the rows of the sound tables, so a row and
 * its expectation have to be added together. The later tests call f_bgm, f_bgh and f_sound in
 * sequence and follow playbacks by id: a channel getter gives the id of the current playback, or 0
 * when there is none, and the request with that id shows its volume and whether it was stopped.
 * The order of calls matters, because the volumes and the last music key carry over from one call
 * to the next.
 */
#include "audio/Sounds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qm {
namespace {

using Req = RecordingSoundBackend::Request;

// Selects the call under test: f_bgm, f_bgh or f_sound. A key may exist under two of them with
// different results: "电流" plays at 0.2 as ambience and at 0.5 as an effect.
enum class Ch { Music, Ambience, Effect };

// What one key should start, written out independently of SoundTables.cpp.
struct Expect {
  Ch channel;
  const char* key;
  const char* asset;  // nullptr: starts nothing
  double startMs;
  int repeats;
  double volume;  // with every channel volume at its starting 0.5
};

// The repeat count expected of the music rows that start something and of ambience such as
// "water"; sounds that play once expect 1.
constexpr int L = 999999;
// The "clear" rows start nothing but still belong here, because the tables hold them and the key
// comparison below would fail without them. A volume other than 0.5 marks a key with its own
// level: m_bgm, ambience "电流", boom and 手枪连发.
const std::vector<Expect> kExpected = {
    {Ch::Music, "m_menu", "S_menu", 0, L, 0.5},
    {Ch::Music, "m_bgm", "S_bgm", 0, L, 0.4},
    {Ch::Music, "m_诡异", "S_ghost", 0, L, 0.5},
    {Ch::Music, "m_bgm2", "S_bgm2", 0, L, 0.5},
    {Ch::Music, "m_bgm3", "S_bgm3", 0, L, 0.5},
    {Ch::Music, "m_声明", "S_shengMing", 0, L, 0.5},
    {Ch::Music, "m_忧伤1", "S_sad1", 0, L, 0.5},
    {Ch::Music, "m_忧伤2", "S_sad2", 0, L, 0.5},
    {Ch::Music, "m_高兴1", "S_happy1", 0, L, 0.5},
    {Ch::Music, "m_高兴2", "S_happy2", 0, L, 0.5},
    {Ch::Music, "m_危险1", "S_weiXian1", 0, L, 0.5},
    {Ch::Music, "m_危险2", "S_weiXian2", 0, L, 0.5},
    {Ch::Music, "m_危险3", "S_weiXian3", 0, L, 0.5},
    {Ch::Music, "m_困惑", "S_worry", 0, L, 0.5},
    {Ch::Music, "m_警报", "S_jingBao", 0, L, 0.5},
    {Ch::Music, "m_打雷声", "S_thunder", 0, L, 0.5},
    {Ch::Music, "m_后日谈", "S_houRiTan", 0, L, 0.5},
    {Ch::Music, "m_心跳声", "S_heart", 0, L, 0.5},
    {Ch::Music, "m_晨雾钢琴曲", "S_01_piano", 0, L, 0.5},
    {Ch::Music, "m_旧信钢琴曲", "S_03_piano", 0, L, 0.5},
    {Ch::Music, "m_归途钢琴曲", "S_04_piano", 0, L, 0.5},
    {Ch::Music, "m_雨夜钢琴曲", "S_05_piano", 0, L, 0.5},
    {Ch::Music, "m_灯塔钢琴曲", "S_06_piano", 0, L, 0.5},
    {Ch::Music, "m_长廊钢琴曲", "S_07_piano", 500, L, 0.5},
    {Ch::Music, "m_落雪钢琴曲", "S_09_piano", 0, L, 0.5},
    {Ch::Music, "m_余音钢琴曲", "S_10_piano", 0, L, 0.5},
    {Ch::Music, "clear", nullptr, 0, 0, 0},
    // m_片尾曲 depends on the route; see EndingSongFollowsTheRoute.

    {Ch::Ambience, "餐厅", "S_canTing", 0, 1, 0.5},
    {Ch::Ambience, "outside", "S_outside", 100, L, 0.5},
    {Ch::Ambience, "under1", "S_under1", 0, L, 0.5},
    {Ch::Ambience, "under2", "S_under2", 0, L, 0.5},
    {Ch::Ambience, "water", "S_water", 400, L, 0.5},
    {Ch::Ambience, "钢琴", "S_sad2", 0, L, 0.5},
    {Ch::Ambience, "火焰", "S_Fire", 0, L, 0.5},
    {Ch::Ambience, "电流", "S_dian", 0, 1, 0.2},  // on the effects channel
    {Ch::Ambience, "儿歌", "S_musicBox", 0, 1, 0.5},
    {Ch::Ambience, "clear", nullptr, 0, 0, 0},

    {Ch::Effect, "on", "S_on", 250, 1, 0.5},
    {Ch::Effect, "off", "S_off", 100, 1, 0.5},
    {Ch::Effect, "select", "S_select", 200, 1, 0.5},
    {Ch::Effect, "lock", "S_lock", 0, 1, 0.5},
    {Ch::Effect, "unlock", "S_unlock", 100, 1, 0.5},
    {Ch::Effect, "敲打", "S_beat2", 0, 1, 0.5},
    {Ch::Effect, "转向", "S_step1", 0, 1, 0.5},
    {Ch::Effect, "door1", "S_door1", 1200, 1, 0.5},
    {Ch::Effect, "door2", "S_door2", 2000, 1, 0.5},
    {Ch::Effect, "lift", "S_lift", 0, 1, 0.5},
    {Ch::Effect, "lift_bell", "S_lift_bell", 0, 1, 0.5},
    {Ch::Effect, "window", "S_window", 0, 1, 0.5},
    {Ch::Effect, "走楼梯", "S_step4", 2200, 1, 0.5},
    {Ch::Effect, "开门声", "S_door1", 0, 1, 0.5},
    {Ch::Effect, "开门声2", "S_door2", 0, 1, 0.5},
    {Ch::Effect, "踏水声", "S_step2", 0, 1, 0.5},
    {Ch::Effect, "摔倒", "S_fall", 0, 1, 0.5},
    {Ch::Effect, "跌倒", "S_fall", 0, 1, 0.5},
    {Ch::Effect, "晕倒", "S_fall", 0, 1, 0.5},
    {Ch::Effect, "page", "S_page", 0, 1, 0.5},
    {Ch::Effect, "挪动", "S_nuodong", 0, 1, 0.5},
    {Ch::Effect, "扑克", "S_poker", 0, 1, 0.5},
    {Ch::Effect, "电流", "S_dian", 0, 1, 0.5},
    {Ch::Effect, "photo", "S_photo", 0, 1, 0.5},
    {Ch::Effect, "打字声", "S_insert", 0, 1, 0.5},
    {Ch::Effect, "爬行", "S_creep", 0, 1, 0.5},
    {Ch::Effect, "boom", "S_Boom", 0, 1, 0.35},
    {Ch::Effect, "手枪连发", "S_gun6", 0, 1, 1.0},
    {Ch::Effect, "door3", "S_door3", 0, 1, 0.5},
    {Ch::Effect, "走路声", "S_step3", 0, 1, 0.5},
    {Ch::Effect, "跑步声", "S_step4", 1000, 1, 0.5},
    {Ch::Effect, "电话", "S_phone", 0, 1, 0.5},
    {Ch::Effect, "击打", "S_beat", 0, 1, 0.5},
    {Ch::Effect, "闪电", "S_flash", 0, 1, 0.5},
    {Ch::Effect, "手枪", "S_gun1", 0, 1, 0.5},
    {Ch::Effect, "pool", "S_pool", 0, 1, 0.5},
    {Ch::Effect, "wall", "S_wall", 0, 1, 0.5},
    {Ch::Effect, "m1", "S_do", 0, 1, 0.5},
    {Ch::Effect, "m2", "S_re", 0, 1, 0.5},
    {Ch::Effect, "m3", "S_mi", 0, 1, 0.5},
    {Ch::Effect, "m4", "S_fa", 0, 1, 0.5},
    {Ch::Effect, "m5", "S_so", 0, 1, 0.5},
    {Ch::Effect, "m6", "S_la", 0, 1, 0.5},
    {Ch::Effect, "m7", "S_xi", 0, 1, 0.5},
    {Ch::Effect, "电视雪花", "S_noTV", 0, 1, 0.5},
    {Ch::Effect, "儿歌", "S_musicBox", 0, 1, 0.5},
    {Ch::Effect, "clear", nullptr, 0, 0, 0},
};

// Gives each test its own recorder and Sounds, so no key or volume leaks from one test into
// another.
class SoundsTest : public ::testing::Test {
 protected:
  RecordingSoundBackend rec;
  int route = 0;
  // Declared after rec and route because members are built in that order and destroyed in reverse:
  // both exist for as long as sounds can use them.
  Sounds sounds{rec, [this] { return route; }};

  // Needs at least one recorded request, since back() on an empty container is undefined.
  const Req& last() const { return rec.requests.back(); }
  const Req& byId(PlaybackId id) const {
    const Req* r = rec.find(id);
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value. The test carries on with the placeholder below instead of a null
    // dereference.
    EXPECT_NE(r, nullptr) << "no playback " << id;
    // Static, so that the returned reference stays valid after the call.
    static const Req none{};
    return r ? *r : none;
  }
};

// Each row gets a new Sounds. With a shared one, a key with its own level would reset the volume
// for later rows, and requests from earlier rows would pile up.
TEST_F(SoundsTest, EveryKeyStartsItsAssetWithItsSettings) {
  for (const Expect& e : kExpected) {
    SCOPED_TRACE(e.key);
    RecordingSoundBackend fresh;
    Sounds s(fresh, [] { return 0; });
    PlaybackId channel = 0;
    switch (e.channel) {
      case Ch::Music: s.f_bgm(e.key); channel = s.musicChannel(); break;
      case Ch::Ambience: s.f_bgh(e.key); channel = s.ambienceChannel(); break;
      case Ch::Effect: s.f_sound(e.key); channel = s.effectChannel(); break;
    }
    // On a fresh Sounds "clear" has nothing to stop, so it must leave no request and no channel.
    if (!e.asset) {
      EXPECT_TRUE(fresh.requests.empty());
      EXPECT_EQ(channel, 0);
      continue;
    }
    // Fatal, because the next line indexes the request. It ends the whole test at the first such
    // row, not only this iteration.
    ASSERT_EQ(fresh.requests.size(), 1u);
    const Req& r = fresh.requests[0];
    EXPECT_EQ(r.asset, e.asset);
    EXPECT_DOUBLE_EQ(r.startMs, e.startMs);
    EXPECT_EQ(r.repeats, e.repeats);
    EXPECT_DOUBLE_EQ(r.volume, e.volume);
    // The flag follows the call, not the asset: S_sad2 is music when started by "m_忧伤2" and not
    // music when started by "钢琴".
    EXPECT_EQ(r.music, e.channel == Ch::Music);
    // The one ambience key whose playback is held by the effects channel. The key is wrapped in
    // std::string because comparing two const char* would compare addresses.
    if (std::string(e.key) == "电流" && e.channel == Ch::Ambience)
      EXPECT_EQ(s.effectChannel(), r.id);
    else
      EXPECT_EQ(channel, r.id);
  }
}

// A row added to a table without an expectation above would go unchecked.
TEST(SoundTables, HoldExactlyTheExpectedKeys) {
  // A multiset keeps duplicates, so a key entered twice in a table fails against a single
  // expectation. The order of the rows doesn't matter.
  auto keysOf = [](std::span<const SoundRow> rows) {
    std::multiset<std::string> keys;
    for (const SoundRow& r : rows) keys.insert(std::string(r.key));
    return keys;
  };
  auto expectedOf = [](Ch ch) {
    std::multiset<std::string> keys;
    for (const Expect& e : kExpected)
      if (e.channel == ch) keys.insert(e.key);
    return keys;
  };
  auto music = expectedOf(Ch::Music);
  // Added by hand because its asset depends on the route, so it has no row in kExpected.
  music.insert("m_片尾曲");
  EXPECT_EQ(keysOf(musicRows()), music);
  EXPECT_EQ(keysOf(ambienceRows()), expectedOf(Ch::Ambience));
  EXPECT_EQ(keysOf(effectRows()), expectedOf(Ch::Effect));
}

// Routes 1 to 6 each pick a piano piece; 0 and 7 test both sides of that range. Route 3 expects a
// start of 500, the same as "m_长廊钢琴曲", which plays the same asset.
TEST_F(SoundsTest, EndingSongFollowsTheRoute) {
  struct Case {
    int route;
    const char* asset;  // nullptr: nothing starts
    double startMs;
  };
  const Case cases[] = {
      {1, "S_05_piano", 0}, {2, "S_06_piano", 0}, {3, "S_07_piano", 500}, {4, "S_01_piano", 0},
      {5, "S_09_piano", 0}, {6, "S_04_piano", 0}, {0, nullptr, 0},        {7, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    RecordingSoundBackend fresh;
    // Captures the case by reference, which is fine here because s ends with the iteration.
    Sounds s(fresh, [&] { return c.route; });
    s.f_bgm("m_片尾曲");
    if (!c.asset) {
      EXPECT_TRUE(fresh.requests.empty());
      EXPECT_EQ(s.musicChannel(), 0);
      continue;
    }
    ASSERT_EQ(fresh.requests.size(), 1u);
    EXPECT_EQ(fresh.requests[0].asset, c.asset);
    EXPECT_DOUBLE_EQ(fresh.requests[0].startMs, c.startMs);
    EXPECT_EQ(fresh.requests[0].repeats, 999999);
    EXPECT_TRUE(fresh.requests[0].music);
    EXPECT_EQ(s.musicChannel(), fresh.requests[0].id);
  }
}

// A null route function must be accepted and act like route 0. Other tests below rely on this and
// pass nullptr where the route plays no part.
TEST(SoundsRoute, MissingRouteFunctionCountsAsNoRoute) {
  RecordingSoundBackend rec;
  Sounds s(rec, nullptr);
  s.f_bgm("m_片尾曲");
  EXPECT_TRUE(rec.requests.empty());
}

// A music key equal to the last one is ignored, so asking again for the current music doesn't
// start it over.
TEST_F(SoundsTest, SameMusicKeyDoesNotRestartButClearThenKeyDoes) {
  sounds.f_bgm("m_menu");
  const PlaybackId first = sounds.musicChannel();
  sounds.f_bgm("m_menu");
  EXPECT_EQ(rec.requests.size(), 1u);
  EXPECT_EQ(sounds.musicChannel(), first);
  EXPECT_FALSE(byId(first).stopped);

  // "clear" becomes the last key itself, which is why the same "m_menu" afterwards counts as a
  // change and starts a second playback.
  sounds.f_bgm("clear");
  EXPECT_TRUE(byId(first).stopped);
  EXPECT_EQ(sounds.musicChannel(), 0);
  sounds.f_bgm("clear");  // a second clear is also a repeat
  sounds.f_bgm("m_menu");
  ASSERT_EQ(rec.requests.size(), 2u);
  EXPECT_EQ(last().asset, "S_menu");
  EXPECT_EQ(sounds.musicChannel(), last().id);
}

// Music has a single playback at a time: the old one is stopped when another key arrives.
TEST_F(SoundsTest, NewMusicStopsThePreviousOne) {
  sounds.f_bgm("m_menu");
  const PlaybackId menu = sounds.musicChannel();
  sounds.f_bgm("m_忧伤1");
  EXPECT_TRUE(byId(menu).stopped);
  EXPECT_FALSE(byId(sounds.musicChannel()).stopped);
  EXPECT_EQ(sounds.lastMusicKey(), "m_忧伤1");
}

// m_bgm plays at its own 0.4 whatever the music volume, so it would be heard while muted if it
// weren't skipped. Other music follows the volume and may start silently.
TEST_F(SoundsTest, MutedMusicSkipsOnlyTheMainTheme) {
  sounds.f_bgm("m_menu");
  const PlaybackId menu = sounds.musicChannel();
  sounds.setBgmVol(0);
  sounds.f_bgm("m_bgm");
  EXPECT_EQ(rec.requests.size(), 1u) << "m_bgm must not start while muted";
  // Skipping the theme still counts as a change of music: the previous piece stops and the channel
  // is empty.
  EXPECT_TRUE(byId(menu).stopped);
  EXPECT_EQ(sounds.musicChannel(), 0);
  EXPECT_DOUBLE_EQ(sounds.getBgmVol(), 0.0) << "muting survives the skipped theme";

  // Started at volume 0 rather than skipped, so the request is there with its asset.
  sounds.f_bgm("m_诡异");
  ASSERT_EQ(rec.requests.size(), 2u);
  EXPECT_EQ(last().asset, "S_ghost");
  EXPECT_DOUBLE_EQ(last().volume, 0.0);
}

// Traces the levels: the volume is set to 0.9, m_bgm plays at 0.4 and puts the volume back to 0.5,
// and m_menu then plays at 0.5, neither 0.9 nor 0.4.
TEST_F(SoundsTest, MainThemeHasItsOwnLevelAndResetsMusicVolume) {
  sounds.setBgmVol(0.9);
  sounds.f_bgm("m_bgm");
  EXPECT_DOUBLE_EQ(last().volume, 0.4);
  EXPECT_DOUBLE_EQ(sounds.getBgmVol(), 0.5);
  sounds.f_bgm("m_menu");
  EXPECT_DOUBLE_EQ(last().volume, 0.5);
}

// The music "clear" reaches across to the ambience channel, but only when it isn't a repeat of the
// last music key.
TEST_F(SoundsTest, MusicClearAlsoStopsAmbience) {
  sounds.f_bgm("m_menu");
  sounds.f_bgh("water");
  const PlaybackId music = sounds.musicChannel();
  const PlaybackId ambience = sounds.ambienceChannel();
  sounds.f_bgm("clear");
  EXPECT_TRUE(byId(music).stopped);
  EXPECT_TRUE(byId(ambience).stopped);
  EXPECT_EQ(sounds.ambienceChannel(), 0);

  // A second "clear" in a row is a repeated key: it leaves new ambience alone.
  sounds.f_bgh("under1");
  sounds.f_bgm("clear");
  EXPECT_FALSE(byId(sounds.ambienceChannel()).stopped);
}

// Unlike music, ambience has no check for a repeated key: the first playback is stopped and a
// second one requested.
TEST_F(SoundsTest, AmbienceAlwaysRestartsEvenForTheSameKey) {
  sounds.f_bgh("outside");
  const PlaybackId first = sounds.ambienceChannel();
  sounds.f_bgh("outside");
  EXPECT_TRUE(byId(first).stopped);
  EXPECT_EQ(rec.requests.size(), 2u);
  EXPECT_FALSE(byId(sounds.ambienceChannel()).stopped);

  sounds.f_bgh("clear");
  // "clear" adds no request, so the newest one is still the second "outside".
  EXPECT_TRUE(byId(rec.requests.back().id).stopped);
  EXPECT_EQ(sounds.ambienceChannel(), 0);
  EXPECT_EQ(rec.requests.size(), 2u);
  EXPECT_EQ(sounds.lastAmbienceKey(), "clear");
}

// Effects may overlap, and the channel keeps only the id of the newest, so "clear" can't reach the
// older one.
TEST_F(SoundsTest, EffectClearStopsOnlyTheNewestEffect) {
  sounds.f_sound("door1");
  // Read before the next effect starts, because that one takes over the channel.
  const PlaybackId older = sounds.effectChannel();
  sounds.f_sound("lock");
  const PlaybackId newest = sounds.effectChannel();
  ASSERT_NE(older, newest);
  EXPECT_FALSE(byId(older).stopped) << "effects overlap";

  sounds.f_sound("clear");
  EXPECT_TRUE(byId(newest).stopped);
  EXPECT_FALSE(byId(older).stopped);
  EXPECT_EQ(rec.requests.size(), 2u);
}

// The spark is asked for as ambience, so it stops the current ambience, but it then plays as an
// effect and leaves the ambience channel empty.
TEST_F(SoundsTest, SparkAmbiencePlaysOnceOnTheEffectsChannel) {
  sounds.f_bgh("outside");
  const PlaybackId outside = sounds.ambienceChannel();
  sounds.setBgsVol(0.8);
  sounds.f_bgh("电流");

  EXPECT_TRUE(byId(outside).stopped);
  EXPECT_EQ(sounds.ambienceChannel(), 0);
  const Req& spark = last();
  EXPECT_EQ(spark.asset, "S_dian");
  EXPECT_EQ(spark.repeats, 1);
  EXPECT_DOUBLE_EQ(spark.volume, 0.2);
  EXPECT_FALSE(spark.music);
  EXPECT_EQ(sounds.effectChannel(), spark.id);
  // Back to the starting 0.5, not to the 0.8 set before: a key with its own level resets the
  // volume when it plays.
  EXPECT_DOUBLE_EQ(sounds.getBgsVol(), 0.5);

  // The restored level is used by both ambience and effects.
  sounds.f_bgh("under1");
  EXPECT_DOUBLE_EQ(last().volume, 0.5);
  sounds.f_sound("lock");
  EXPECT_DOUBLE_EQ(last().volume, 0.5);
}

// Keys with their own level stay silent while their channel is muted.
TEST_F(SoundsTest, FixedLevelKeysRespectMuting) {
  struct Case {
    bool ambience;
    const char* key;
    const char* asset;
    double level;
  };
  const Case cases[] = {
      {true, "电流", "S_dian", 0.2},
      {false, "boom", "S_Boom", 0.35},
      {false, "手枪连发", "S_gun6", 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    RecordingSoundBackend fresh;
    // No route is needed, as no case here asks for the ending song.
    Sounds s(fresh, nullptr);
    auto ask = [&] { c.ambience ? s.f_bgh(c.key) : s.f_sound(c.key); };

    // While muted, nothing is requested and the volume stays 0; the reset to 0.5 belongs only to a
    // key that really plays.
    s.setBgsVol(0);
    ask();
    EXPECT_TRUE(fresh.requests.empty());
    EXPECT_DOUBLE_EQ(s.getBgsVol(), 0.0);

    // The same key is asked again on the same Sounds and must start now. For "boom" the volume
    // goes from 0.7 to a playback at 0.35 and then to 0.5.
    s.setBgsVol(0.7);
    ask();
    ASSERT_EQ(fresh.requests.size(), 1u);
    EXPECT_EQ(fresh.requests[0].asset, c.asset);
    EXPECT_DOUBLE_EQ(fresh.requests[0].volume, c.level);
    EXPECT_DOUBLE_EQ(s.getBgsVol(), 0.5);
  }
}

// "door1" is no longer the current effect once "lock" starts, yet stopAll must stop it too, which
// an effect "clear" wouldn't do.
TEST_F(SoundsTest, StopAllSilencesEverythingAndForgetsTheMusicKey) {
  sounds.f_bgm("m_menu");
  sounds.f_bgh("water");
  sounds.f_sound("door1");
  sounds.f_sound("lock");
  sounds.stopAll();
  for (const Req& r : rec.requests) EXPECT_TRUE(r.stopped) << r.asset;
  EXPECT_EQ(sounds.musicChannel(), 0);
  EXPECT_EQ(sounds.ambienceChannel(), 0);
  EXPECT_EQ(sounds.effectChannel(), 0);
  // The empty key is what lets "m_menu" start again below; if it were still remembered, the
  // request would be dropped as a repeat.
  EXPECT_EQ(sounds.lastMusicKey(), "");

  sounds.f_bgm("m_menu");
  // Four requests from before stopAll and one new one.
  ASSERT_EQ(rec.requests.size(), 5u) << "the same music starts again";
  EXPECT_EQ(last().asset, "S_menu");
}

// An unknown key is handled as a change of music that starts nothing. Because it is remembered,
// the earlier key is no longer a repeat and starts from a new request.
TEST_F(SoundsTest, UnknownMusicKeyStopsMusicAndPreviousKeyRestartsIt) {
  sounds.f_bgm("m_menu");
  const PlaybackId menu = sounds.musicChannel();
  sounds.f_bgm("m_没有这首");
  EXPECT_TRUE(byId(menu).stopped);
  EXPECT_EQ(sounds.musicChannel(), 0);
  EXPECT_EQ(sounds.lastMusicKey(), "m_没有这首");
  EXPECT_EQ(rec.requests.size(), 1u);

  sounds.f_bgm("m_menu");
  ASSERT_EQ(rec.requests.size(), 2u);
  EXPECT_EQ(last().asset, "S_menu");
  EXPECT_FALSE(last().stopped);
}

// The two calls differ on an unknown key: f_bgh stops the current ambience first, while f_sound
// leaves the running effect and its channel id alone.
TEST_F(SoundsTest, UnknownAmbienceAndEffectKeysStartNothing) {
  sounds.f_bgh("under2");
  const PlaybackId ambience = sounds.ambienceChannel();
  sounds.f_sound("page");
  const PlaybackId effect = sounds.effectChannel();

  sounds.f_bgh("nowhere");
  EXPECT_TRUE(byId(ambience).stopped);
  EXPECT_EQ(sounds.ambienceChannel(), 0);
  sounds.f_sound("nothing");
  EXPECT_FALSE(byId(effect).stopped);
  EXPECT_EQ(sounds.effectChannel(), effect);
  EXPECT_EQ(rec.requests.size(), 2u);
}

TEST_F(SoundsTest, MissingAssetIsSilentAndLeavesNoChannel) {
  // Assets listed here are refused by the recorder: no request is stored and the channel stays 0.
  rec.missing = {"S_menu", "S_lock"};
  sounds.f_bgm("m_menu");
  EXPECT_EQ(sounds.musicChannel(), 0);
  // The key is remembered even though nothing plays.
  EXPECT_EQ(sounds.lastMusicKey(), "m_menu");
  sounds.f_sound("lock");
  EXPECT_EQ(sounds.effectChannel(), 0);
  EXPECT_TRUE(rec.requests.empty());

  // A failed start doesn't get in the way of the next key.
  sounds.f_bgm("m_bgm2");
  ASSERT_EQ(rec.requests.size(), 1u);
  EXPECT_EQ(sounds.musicChannel(), last().id);
}

// Volumes are kept within 0 to 1: 3 becomes 1.0 and -1 becomes 0.0.
TEST_F(SoundsTest, VolumesStartAtHalfAndAreClamped) {
  EXPECT_DOUBLE_EQ(sounds.getBgmVol(), 0.5);
  EXPECT_DOUBLE_EQ(sounds.getBgsVol(), 0.5);
  sounds.setBgmVol(3);
  sounds.setBgsVol(-1);
  EXPECT_DOUBLE_EQ(sounds.getBgmVol(), 1.0);
  EXPECT_DOUBLE_EQ(sounds.getBgsVol(), 0.0);
  // Without an argument the setters return to the starting 0.5.
  sounds.setBgmVol();
  sounds.setBgsVol();
  EXPECT_DOUBLE_EQ(sounds.getBgmVol(), 0.5);
  EXPECT_DOUBLE_EQ(sounds.getBgsVol(), 0.5);

  sounds.setBgsVol(0.25);
  sounds.f_bgh("under1");
  EXPECT_DOUBLE_EQ(last().volume, 0.25) << "ambience follows the effects volume";
}

// The music and ambience keys stay readable as state, while the effect keys form a list that is
// emptied when taken.
TEST_F(SoundsTest, DumpKeysReportRequestsAndEffectsDrainOnce) {
  EXPECT_EQ(sounds.lastMusicKey(), "");
  EXPECT_EQ(sounds.lastAmbienceKey(), "");
  EXPECT_TRUE(sounds.takeEffectKeys().empty());

  sounds.f_bgm("m_menu");
  sounds.f_bgh("火焰");
  sounds.f_sound("on");
  // Unknown keys and "clear" are logged too, in the order asked, though neither starts a playback.
  sounds.f_sound("nothing");
  sounds.f_sound("clear");
  EXPECT_EQ(sounds.lastMusicKey(), "m_menu");
  EXPECT_EQ(sounds.lastAmbienceKey(), "火焰");
  EXPECT_EQ(sounds.takeEffectKeys(), (std::vector<std::string>{"on", "nothing", "clear"}));
  EXPECT_TRUE(sounds.takeEffectKeys().empty());
}

// Two games in one process must not share "the last music".
TEST(SoundsInstances, KeepTheirOwnState) {
  // Shared state would show here: a common last key would drop the second request, and a common
  // volume would make it 0 instead of 0.5.
  RecordingSoundBackend a, b;
  Sounds first(a, nullptr), second(b, nullptr);
  first.f_bgm("m_menu");
  first.setBgmVol(0);
  second.f_bgm("m_menu");
  ASSERT_EQ(b.requests.size(), 1u);
  EXPECT_DOUBLE_EQ(b.requests[0].volume, 0.5);
}

}  // namespace
}  // namespace qm
