// Which asset each sound key starts. Kept as plain rows so a new sound is one
// line here and nothing in Sounds.cpp.
#include "audio/Sounds.h"

namespace qm {
namespace {

using A = SoundAction;
constexpr int kOnce = 1;
constexpr int kLoop = kLoopForever;
// Sounds compares this value with ==, so a row must use the constant itself. Writing 0.5 instead
// is not the same: it makes the volume fixed, and the row is then skipped while the channel is
// muted and resets the channel volume when it plays.
constexpr double kOwn = kChannelVolume;

// The lookup takes the first row whose key matches byte for byte, so a second row with the same
// key would never start. m_片尾曲 has no asset because f_bgm takes the piece and its start from
// kEnding. The clear row is needed: an unknown key would stop the music as well, but leave the
// ambience running.
constexpr SoundRow kMusic[] = {
    {"m_menu", A::Play, "S_menu", 0, kLoop, kOwn},
    {"m_bgm", A::Play, "S_bgm", 0, kLoop, 0.4},
    {"m_诡异", A::Play, "S_ghost", 0, kLoop, kOwn},
    {"m_bgm2", A::Play, "S_bgm2", 0, kLoop, kOwn},
    {"m_bgm3", A::Play, "S_bgm3", 0, kLoop, kOwn},
    {"m_声明", A::Play, "S_shengMing", 0, kLoop, kOwn},
    {"m_忧伤1", A::Play, "S_sad1", 0, kLoop, kOwn},
    {"m_忧伤2", A::Play, "S_sad2", 0, kLoop, kOwn},
    {"m_高兴1", A::Play, "S_happy1", 0, kLoop, kOwn},
    {"m_高兴2", A::Play, "S_happy2", 0, kLoop, kOwn},
    {"m_危险1", A::Play, "S_weiXian1", 0, kLoop, kOwn},
    {"m_危险2", A::Play, "S_weiXian2", 0, kLoop, kOwn},
    {"m_危险3", A::Play, "S_weiXian3", 0, kLoop, kOwn},
    {"m_困惑", A::Play, "S_worry", 0, kLoop, kOwn},
    {"m_警报", A::Play, "S_jingBao", 0, kLoop, kOwn},
    {"m_打雷声", A::Play, "S_thunder", 0, kLoop, kOwn},
    {"m_后日谈", A::Play, "S_houRiTan", 0, kLoop, kOwn},
    {"m_心跳声", A::Play, "S_heart", 0, kLoop, kOwn},
    {"m_片尾曲", A::EndingSong, "", 0, kLoop, kOwn},
    // The piano pieces by name, for the music room and a few scenes.
    {"m_晨雾钢琴曲", A::Play, "S_01_piano", 0, kLoop, kOwn},
    {"m_旧信钢琴曲", A::Play, "S_03_piano", 0, kLoop, kOwn},
    {"m_归途钢琴曲", A::Play, "S_04_piano", 0, kLoop, kOwn},
    {"m_雨夜钢琴曲", A::Play, "S_05_piano", 0, kLoop, kOwn},
    {"m_灯塔钢琴曲", A::Play, "S_06_piano", 0, kLoop, kOwn},
    // Starts 500 ms in, as it does when it ends route 3.
    {"m_长廊钢琴曲", A::Play, "S_07_piano", 500, kLoop, kOwn},
    {"m_落雪钢琴曲", A::Play, "S_09_piano", 0, kLoop, kOwn},
    {"m_余音钢琴曲", A::Play, "S_10_piano", 0, kLoop, kOwn},
    {"clear", A::Clear, "", 0, 0, kOwn},
};

// Each piece also has a row of its own in kMusic with the same start, so a changed offset belongs
// in both places. Route 0 has no row and gives silence.
constexpr RouteRow kEnding[] = {
    {1, "S_05_piano", 0}, {2, "S_06_piano", 0}, {3, "S_07_piano", 500},
    {4, "S_01_piano", 0}, {5, "S_09_piano", 0}, {6, "S_04_piano", 0},
};

// Keys are separate from those of the other tables: 电流 asked for as ambience plays at 0.2, but as
// an effect at the effects volume. 餐厅 and 儿歌 run once, and the channel keeps their id after they
// end. f_bgh stops the channel before the lookup, so clear and an unknown key end alike.
constexpr SoundRow kAmbience[] = {
    {"餐厅", A::Play, "S_canTing", 0, kOnce, kOwn},
    {"outside", A::Play, "S_outside", 100, kLoop, kOwn},
    {"under1", A::Play, "S_under1", 0, kLoop, kOwn},
    {"under2", A::Play, "S_under2", 0, kLoop, kOwn},
    {"water", A::Play, "S_water", 400, kLoop, kOwn},
    {"钢琴", A::Play, "S_sad2", 0, kLoop, kOwn},
    {"火焰", A::Play, "S_Fire", 0, kLoop, kOwn},
    // A one-off spark: it takes the effects channel and leaves the ambience
    // channel silent.
    {"电流", A::OnEffects, "S_dian", 0, kOnce, 0.2},
    {"儿歌", A::Play, "S_musicBox", 0, kOnce, kOwn},
    {"clear", A::Clear, "", 0, 0, kOwn},
};

// Several keys may share an asset and differ in the start: door1 enters S_door1 at 1200 ms, 开门声 at
// 0. The two fixed volumes also affect what follows: with the level at 0.8, boom plays at 0.35 and
// the next effect at 0.5. Here clear needs its row, since f_sound leaves the channel alone for an
// unknown key.
constexpr SoundRow kEffects[] = {
    {"on", A::Play, "S_on", 250, kOnce, kOwn},
    {"off", A::Play, "S_off", 100, kOnce, kOwn},
    {"select", A::Play, "S_select", 200, kOnce, kOwn},
    {"lock", A::Play, "S_lock", 0, kOnce, kOwn},
    {"unlock", A::Play, "S_unlock", 100, kOnce, kOwn},
    {"敲打", A::Play, "S_beat2", 0, kOnce, kOwn},
    {"转向", A::Play, "S_step1", 0, kOnce, kOwn},
    {"door1", A::Play, "S_door1", 1200, kOnce, kOwn},
    {"door2", A::Play, "S_door2", 2000, kOnce, kOwn},
    {"lift", A::Play, "S_lift", 0, kOnce, kOwn},
    {"lift_bell", A::Play, "S_lift_bell", 0, kOnce, kOwn},
    {"window", A::Play, "S_window", 0, kOnce, kOwn},
    {"走楼梯", A::Play, "S_step4", 2200, kOnce, kOwn},
    {"开门声", A::Play, "S_door1", 0, kOnce, kOwn},
    {"开门声2", A::Play, "S_door2", 0, kOnce, kOwn},
    {"踏水声", A::Play, "S_step2", 0, kOnce, kOwn},
    {"摔倒", A::Play, "S_fall", 0, kOnce, kOwn},
    {"跌倒", A::Play, "S_fall", 0, kOnce, kOwn},
    {"晕倒", A::Play, "S_fall", 0, kOnce, kOwn},
    {"page", A::Play, "S_page", 0, kOnce, kOwn},
    {"挪动", A::Play, "S_nuodong", 0, kOnce, kOwn},
    {"扑克", A::Play, "S_poker", 0, kOnce, kOwn},
    {"电流", A::Play, "S_dian", 0, kOnce, kOwn},
    {"photo", A::Play, "S_photo", 0, kOnce, kOwn},
    {"打字声", A::Play, "S_insert", 0, kOnce, kOwn},
    {"爬行", A::Play, "S_creep", 0, kOnce, kOwn},
    // Loud ones have their own level, and stay quiet when effects are muted.
    {"boom", A::Play, "S_Boom", 0, kOnce, 0.35},
    {"手枪连发", A::Play, "S_gun6", 0, kOnce, 1.0},
    {"door3", A::Play, "S_door3", 0, kOnce, kOwn},
    {"走路声", A::Play, "S_step3", 0, kOnce, kOwn},
    {"跑步声", A::Play, "S_step4", 1000, kOnce, kOwn},
    {"电话", A::Play, "S_phone", 0, kOnce, kOwn},
    {"击打", A::Play, "S_beat", 0, kOnce, kOwn},
    {"闪电", A::Play, "S_flash", 0, kOnce, kOwn},
    {"手枪", A::Play, "S_gun1", 0, kOnce, kOwn},
    {"pool", A::Play, "S_pool", 0, kOnce, kOwn},
    {"wall", A::Play, "S_wall", 0, kOnce, kOwn},
    // The toy piano's seven keys.
    {"m1", A::Play, "S_do", 0, kOnce, kOwn},
    {"m2", A::Play, "S_re", 0, kOnce, kOwn},
    {"m3", A::Play, "S_mi", 0, kOnce, kOwn},
    {"m4", A::Play, "S_fa", 0, kOnce, kOwn},
    {"m5", A::Play, "S_so", 0, kOnce, kOwn},
    {"m6", A::Play, "S_la", 0, kOnce, kOwn},
    {"m7", A::Play, "S_xi", 0, kOnce, kOwn},
    {"电视雪花", A::Play, "S_noTV", 0, kOnce, kOwn},
    {"儿歌", A::Play, "S_musicBox", 0, kOnce, kOwn},
    {"clear", A::Clear, "", 0, 0, kOwn},
};

}  // namespace

// The spans view static arrays, so row pointers taken from them stay valid for the whole run, and
// the length follows the array when a row is added.
std::span<const SoundRow> musicRows() { return kMusic; }
std::span<const SoundRow> ambienceRows() { return kAmbience; }
std::span<const SoundRow> effectRows() { return kEffects; }
// Searched by route number, not by key.
std::span<const RouteRow> endingRows() { return kEnding; }

}  // namespace qm
