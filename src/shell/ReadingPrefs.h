// The reading and listening options of the options' second page: text
// speed, auto-advance and its delay, and the music and effects volumes.
// All are profile fields; one that is absent (an older profile) or of
// another type reads as its default, and a number is kept within its range.
// The volumes are the profile's own `muisc` and `sound`.
#pragma once

namespace qm {

struct Ctx;
class Store;

class ReadingPrefs {
 public:
  static constexpr const char* kSpeedField = "textSpeed";  // 1 slowest .. 5 fastest
  static constexpr const char* kAutoField = "autoAdvance";
  static constexpr const char* kDelayField = "autoDelay";  // seconds
  static constexpr int kSpeeds = 5, kDefaultSpeed = 3;
  static constexpr double kMinDelay = 1, kMaxDelay = 5, kDefaultDelay = 2;
  static constexpr double kDefaultVolume = 0.5;

  static int speed(const Store& s0);
  // The typing interval of a story line, per character, at the profile's speed
  // (the default speed types at the story player's own 30 ms).
  static double typeIntervalMs(const Store& s0);
  static bool autoAdvance(const Store& s0);
  static double delaySeconds(const Store& s0);
  static double musicVolume(const Store& s0);
  static double soundVolume(const Store& s0);

  // At start-up: the kept volumes reach the sound channels.
  static void applyVolumes(Ctx& ctx);
  // Sets a channel's volume at once (the music playing follows) and keeps it
  // in the profile; music coming back from silence starts the room's piece.
  static void setMusicVolume(Ctx& ctx, double v);
  static void setSoundVolume(Ctx& ctx, double v);
};

}  // namespace qm
