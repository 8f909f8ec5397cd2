#include "shell/ReadingPrefs.h"

#include <algorithm>
#include <cmath>

#include "shell/Ctx.h"
#include "world/RoomFields.h"

namespace qm {

namespace {
// Per character, slowest to fastest; the middle one is the story player's own.
constexpr double kIntervals[ReadingPrefs::kSpeeds] = {70, 45, 30, 18, 8};

double number(const Store& s0, const char* field, double fallback, double lo, double hi) {
  const Value v = s0.getOr(field, Value());
  if (!v.is_number()) return fallback;
  const double d = v.get<double>();
  return std::isfinite(d) ? std::clamp(d, lo, hi) : fallback;
}
// A fixed-volume cue returns its channel to the player's level, never a
// silent one (a channel at 0 plays no such cue anyway).
void rest(Ctx& ctx) {
  const Store& s0 = ctx.sl.s0();
  const double m = ReadingPrefs::musicVolume(s0), e = ReadingPrefs::soundVolume(s0);
  ctx.sounds.setRestVolumes(m > 0 ? m : ReadingPrefs::kDefaultVolume, e > 0 ? e : ReadingPrefs::kDefaultVolume);
}
}  // namespace

int ReadingPrefs::speed(const Store& s0) {
  return int(std::lround(number(s0, kSpeedField, kDefaultSpeed, 1, kSpeeds)));
}

double ReadingPrefs::typeIntervalMs(const Store& s0) { return kIntervals[speed(s0) - 1]; }

bool ReadingPrefs::autoAdvance(const Store& s0) { return s0.flag(kAutoField, false); }

double ReadingPrefs::delaySeconds(const Store& s0) { return number(s0, kDelayField, kDefaultDelay, kMinDelay, kMaxDelay); }

double ReadingPrefs::musicVolume(const Store& s0) { return number(s0, "muisc", kDefaultVolume, 0, 1); }

double ReadingPrefs::soundVolume(const Store& s0) { return number(s0, "sound", kDefaultVolume, 0, 1); }

void ReadingPrefs::applyVolumes(Ctx& ctx) {
  const Store& s0 = ctx.sl.s0();
  ctx.sounds.setBgmVol(musicVolume(s0));
  ctx.sounds.setBgsVol(soundVolume(s0));
  rest(ctx);
}

void ReadingPrefs::setMusicVolume(Ctx& ctx, double v) {
  v = std::clamp(v, 0.0, 1.0);
  const bool wasSilent = ctx.sounds.getBgmVol() == 0;
  ctx.sounds.setMusicVolumeNow(v);
  if (v == 0) {
    ctx.sounds.f_bgm("clear");
  } else if (wasSilent && ctx.play) {
    ctx.sounds.f_bgm("clear");  // from the beginning of the room's track
    ctx.sounds.f_bgm(roomMusicKey(ctx.room.room));
  }
  ctx.sl.s0().set("muisc", v);
  rest(ctx);
}

void ReadingPrefs::setSoundVolume(Ctx& ctx, double v) {
  v = std::clamp(v, 0.0, 1.0);
  ctx.sounds.setBgsVol(v);
  ctx.sl.s0().set("sound", v);
  rest(ctx);
}

}  // namespace qm
