// The game's three sound channels: music (bgm), ambience (bgh) and the newest
// effect (bgs). Script and scene code ask for sounds by key ("m_menu", "door1");
// the key tables in SoundTables.cpp say which asset each key starts.
// One Sounds per game instance; called from the game thread only.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/SoundBackend.h"

namespace qm {

// What a key does besides (or instead of) starting its asset.
enum class SoundAction {
  Play,        // start `asset`
  Clear,       // stop only; music "clear" also stops the ambience
  EndingSong,  // music: the piano piece of the current route (endingRows())
  OnEffects,   // ambience key that plays once on the effects channel
};

// Sentinel for SoundRow::volume: play at the channel's own volume.
inline constexpr double kChannelVolume = -1.0;
// Repeat count that means "until stopped".
inline constexpr int kLoopForever = 999999;

// One row of a key table.
struct SoundRow {
  std::string_view key;
  SoundAction action;
  std::string_view asset;  // empty unless action is Play or OnEffects
  double startMs;          // where in the asset to start
  int repeats;             // 1 = once, kLoopForever = loop
  // kChannelVolume, or a fixed volume: then the key plays only while the
  // channel volume is not 0, and the channel returns to its rest level
  // after (the player's chosen volume, 0.5 until one is chosen).
  double volume;
};

// Ending song by route; a route not listed starts nothing.
struct RouteRow {
  int route;
  std::string_view asset;
  double startMs;
};

// The key tables (static data, defined in SoundTables.cpp).
std::span<const SoundRow> musicRows();
std::span<const SoundRow> ambienceRows();
std::span<const SoundRow> effectRows();
std::span<const RouteRow> endingRows();

class Sounds {
 public:
  // `backend` must outlive this object. `currentRoute` answers the route
  // (1..6, 0 = none) for the ending song; an empty function counts as route 0.
  Sounds(SoundBackend& backend, std::function<int()> currentRoute);

  // Music: a repeated key is ignored; otherwise the music stops and the key's
  // piece starts looping. "clear" stops music and ambience.
  void f_bgm(const std::string& key);
  // Ambience: always stops the current ambience, then starts the key's loop.
  void f_bgh(const std::string& key);
  // An asset of a puzzle's own on the ambience channel, once, from startMs,
  // at the channel's volume (f_bgh("clear") stops it like any ambience).
  void playOnAmbience(const std::string& asset, double startMs);
  // Effect: starts the key once; "clear" stops only the newest effect.
  void f_sound(const std::string& key);

  // Volumes 0..1 (clamped). They apply to sounds started afterwards.
  void setBgmVol(double v = 0.5);
  void setBgsVol(double v = 0.5);  // ambience and effects together
  // The levels a channel returns to after a key of fixed volume (the
  // player's chosen volumes; 0.5 until set). The returned level is the one
  // the player chose, not always the default.
  void setRestVolumes(double music, double effects);
  // The music volume, and the piece playing now follows it.
  void setMusicVolumeNow(double v);
  double getBgmVol() const { return bgmVol; }
  double getBgsVol() const { return bgsVol; }

  // Current playback of each channel; 0 when nothing was started.
  PlaybackId musicChannel() const { return bgm; }
  PlaybackId ambienceChannel() const { return bgh; }
  PlaybackId effectChannel() const { return bgs; }

  // For the state dump.
  const std::string& lastMusicKey() const { return lastMusicKey_; }
  const std::string& lastAmbienceKey() const { return lastAmbienceKey_; }
  // Effect keys asked for since the previous call, oldest first; clears them.
  std::vector<std::string> takeEffectKeys();

  // Silences everything at once (music, ambience, every effect). The last
  // music key is forgotten too, so the next music request starts again.
  void stopAll();

 private:
  void stopChannel(PlaybackId& channel);
  PlaybackId start(std::string_view asset, double startMs, int repeats, double volume, bool music);

  SoundBackend& backend_;
  std::function<int()> currentRoute_;
  PlaybackId bgm = 0;
  PlaybackId bgh = 0;
  PlaybackId bgs = 0;
  double bgmVol = 0.5;
  double bghVol = 0.5;  // always equal to bgsVol
  double bgsVol = 0.5;
  double restBgmVol_ = 0.5, restBgsVol_ = 0.5;
  std::string lastMusicKey_;
  std::string lastAmbienceKey_;
  std::vector<std::string> effectKeys_;
};

}  // namespace qm
