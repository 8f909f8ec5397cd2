/*
 * Turns sound keys into backend playbacks on three channels: music, ambience and effects. Each
 * request looks its key up in a table whose row gives the asset, the start, the repeats and either
 * a fixed volume or the channel's own. The last music key is remembered to avoid restarts, and
 * effect keys pile up until takeEffectKeys collects them.
 */
#include "audio/Sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {
namespace {

constexpr double kDefaultVolume = 0.5;

const SoundRow* findRow(std::span<const SoundRow> rows, const std::string& key) {
  for (const SoundRow& r : rows)
    if (r.key == key) return &r;
  return nullptr;
}

// std::clamp would let NaN through, since every comparison with it is false.
double clampVolume(double v) {
  if (std::isnan(v)) return 0.0;
  return std::clamp(v, 0.0, 1.0);
}

}  // namespace

Sounds::Sounds(SoundBackend& backend, std::function<int()> currentRoute)
    : backend_(backend), currentRoute_(std::move(currentRoute)) {}

// An id of 0 means nothing is playing; the reference lets the channel be reset here.
void Sounds::stopChannel(PlaybackId& channel) {
  if (channel != 0) backend_.stop(channel);
  channel = 0;
}

PlaybackId Sounds::start(std::string_view asset, double startMs, int repeats, double volume,
                         bool music) {
  return backend_.play(std::string(asset), startMs, repeats, volume, music);
}

void Sounds::f_bgm(const std::string& key) {
  // Scenes re-request their music on every visit; that must not restart it.
  if (key == lastMusicKey_) return;
  // Stored before the lookup, so even an unknown key stops the old music and leaves silence.
  lastMusicKey_ = key;
  stopChannel(bgm);

  const SoundRow* row = findRow(musicRows(), key);
  if (!row) return;
  switch (row->action) {
    case SoundAction::Clear:
      stopChannel(bgh);
      return;
    case SoundAction::EndingSong: {
      const int route = currentRoute_ ? currentRoute_() : 0;
      for (const RouteRow& r : endingRows())
        if (r.route == route) bgm = start(r.asset, r.startMs, kLoopForever, bgmVol, true);
      return;
    }
    case SoundAction::Play:
    case SoundAction::OnEffects:
      break;
  }
  // A row with a fixed volume ignores the level of bgmVol but respects zero as mute. Played with
  // bgmVol at 0.2 and a rest level of 0.6, it sets bgmVol to 0.6 for the next track.
  if (row->volume == kChannelVolume) {
    bgm = start(row->asset, row->startMs, row->repeats, bgmVol, true);
  } else if (bgmVol != 0) {
    bgm = start(row->asset, row->startMs, row->repeats, row->volume, true);
    bgmVol = restBgmVol_;
  }
}

void Sounds::f_bgh(const std::string& key) {
  lastAmbienceKey_ = key;
  stopChannel(bgh);

  const SoundRow* row = findRow(ambienceRows(), key);
  if (!row || row->action == SoundAction::Clear) return;
  const bool fixed = row->volume != kChannelVolume;
  if (fixed && bghVol == 0) return;

  const double volume = fixed ? row->volume : bghVol;
  PlaybackId id = start(row->asset, row->startMs, row->repeats, volume, false);
  // Kept in bgs, this sound outlives the next f_bgh and is stopped by a Clear row in f_sound.
  if (row->action == SoundAction::OnEffects)
    bgs = id;
  else
    bgh = id;
  if (fixed) bghVol = bgsVol = restBgsVol_;
}

void Sounds::playOnAmbience(const std::string& asset, double startMs) {
  lastAmbienceKey_ = asset;
  stopChannel(bgh);
  bgh = start(asset, startMs, 1, bghVol, false);
}

void Sounds::f_sound(const std::string& key) {
  // Recorded before any check, so unknown and muted effects are listed too.
  effectKeys_.push_back(key);
  const SoundRow* row = findRow(effectRows(), key);
  if (!row) return;
  if (row->action == SoundAction::Clear) {
    // Only the newest: overlapping older effects run out by themselves.
    stopChannel(bgs);
    return;
  }
  const bool fixed = row->volume != kChannelVolume;
  if (fixed && bgsVol == 0) return;
  bgs = start(row->asset, row->startMs, row->repeats, fixed ? row->volume : bgsVol, false);
  if (fixed) bghVol = bgsVol = restBgsVol_;
}

void Sounds::setBgmVol(double v) { bgmVol = clampVolume(v); }

void Sounds::setRestVolumes(double music, double effects) {
  restBgmVol_ = clampVolume(music);
  restBgsVol_ = clampVolume(effects);
}

// setBgmVol alone affects only music started later; this also changes the playing track.
void Sounds::setMusicVolumeNow(double v) {
  setBgmVol(v);
  if (bgm != 0) backend_.setVolume(bgm, bgmVol);
}

void Sounds::setBgsVol(double v) { bghVol = bgsVol = clampVolume(v); }

std::vector<std::string> Sounds::takeEffectKeys() { return std::exchange(effectKeys_, {}); }

void Sounds::stopAll() {
  backend_.stopAll();
  bgm = bgh = bgs = 0;
  // With the old key kept, f_bgm would take the same music for still playing and return without
  // starting it.
  lastMusicKey_.clear();
  lastAmbienceKey_.clear();
}

}  // namespace qm
