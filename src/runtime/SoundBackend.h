// What plays sound assets. SDL_mixer on the desktop, a recording back end in
// headless runs and tests. Game code reaches it only through Sounds.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace qm {

// A handle to one playback; 0 means "nothing started".
using PlaybackId = int;

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Starts `asset` (e.g. "S_menu") from `startMs`, played `repeats` times
  // (999999 for endless), at `volume` 0..1. music=true for the music stream.
  // Returns 0 when the asset does not exist (silence, no error).
  virtual PlaybackId play(const std::string& asset, double startMs, int repeats, double volume,
                          bool music) = 0;
  virtual void stop(PlaybackId id) = 0;
  // A playback's volume from now on (a slider moved while the music plays).
  virtual void setVolume(PlaybackId, double) {}
  virtual bool exists(const std::string& asset) const = 0;
  // Stops every playback (music, ambience, all effects).
  virtual void stopAll() {}
};

// Keeps every request, for tests and the state dump.
class RecordingSoundBackend : public SoundBackend {
 public:
  struct Request {
    PlaybackId id;
    std::string asset;
    double startMs;
    int repeats;
    double volume;
    bool music;
    bool stopped = false;
  };
  PlaybackId play(const std::string& asset, double startMs, int repeats, double volume,
                  bool music) override {
    if (!exists(asset)) return 0;
    requests.push_back({next_, asset, startMs, repeats, volume, music});
    return next_++;
  }
  void stop(PlaybackId id) override {
    for (auto& r : requests)
      if (r.id == id) r.stopped = true;
  }
  void stopAll() override {
    for (auto& r : requests) r.stopped = true;
  }
  void setVolume(PlaybackId id, double volume) override {
    for (auto& r : requests)
      if (r.id == id) r.volume = volume;
  }
  // Every asset exists unless listed as missing.
  bool exists(const std::string& asset) const override {
    for (auto& m : missing)
      if (m == asset) return false;
    return !asset.empty();
  }
  const Request* find(PlaybackId id) const {
    for (auto& r : requests)
      if (r.id == id) return &r;
    return nullptr;
  }
  std::vector<Request> requests;
  std::vector<std::string> missing;

 private:
  PlaybackId next_ = 1;
};

}  // namespace qm
