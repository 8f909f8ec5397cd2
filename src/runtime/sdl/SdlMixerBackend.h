// SoundBackend on SDL_mixer. Music goes to the single Mix_Music stream (MIDI
// through FluidSynth with the GM soundfont); ambience and effects are cached
// Mix_Chunks on 16 mixer channels.
//
// Nothing slow runs on the caller's thread. Call startAsync() once the first
// frame is up: it opens the device and loads the soundfont on a background
// thread, and that thread also loads every asset the first time it is asked
// for (a MIDI file costs tens of ms: each one builds its own synth). Until
// then play() records the request and returns its id at once; the sound
// starts as soon as it is ready, unless stopped first. Without a device
// everything is silent (one line to stderr).
//
// SDL_mixer is process-wide: keep one SdlMixerBackend at a time. Create,
// call and destroy it from the game thread.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/SoundBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace qm {

class SdlMixerBackend : public SoundBackend {
 public:
  // `soundsFolder` holds "<asset>.mid", ".wav" or ".ogg" (e.g. assets/sounds).
  explicit SdlMixerBackend(std::string soundsFolder);
  // Stops the loader thread and all sound, closes the device.
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // Initialises SDL audio here (fast), then opens the device and loads the
  // soundfont on the loader thread. Nothing plays before it is called; later
  // calls do nothing.
  void startAsync();
  // True once the warm-up has finished, whether or not a device opened.
  bool ready() const;
  // Blocks until ready() and every requested asset is loaded (returns at once
  // if never started). For tests and tools; the game never needs to wait.
  void waitIdle();
  // True when the warm-up opened an audio device.
  bool deviceOpen() const;

  // Returns 0 for a missing asset, when no device opened, or when a loaded
  // sound cannot start. A request still waiting for its asset has an id
  // already; if the asset then fails to load it stays silent.
  PlaybackId play(const std::string& asset, double startMs, int repeats, double volume,
                  bool music) override;
  // Stops a playing sound or cancels a waiting one. Unknown ids are ignored.
  void stop(PlaybackId id) override;
  // Stops all music and channels and cancels every waiting request.
  void stopAll() override;
  void setVolume(PlaybackId id, double volume) override;
  // Whether a file for `asset` exists; works without a device.
  bool exists(const std::string& asset) const override;

 private:
  struct Request {
    PlaybackId id;
    std::string asset;
    double startMs;
    int repeats;
    double volume;
    bool music;
  };
  // What plays on one mixer channel. `sub` is our view into a cached chunk
  // that starts at an offset; it must live as long as the channel plays it.
  struct Voice {
    PlaybackId id = 0;
    Mix_Chunk* sub = nullptr;
  };
  struct CachedMusic {
    _Mix_Music* music = nullptr;  // nullptr: failed to load
    std::uint64_t lastUse = 0;
  };

  void loaderMain();
  bool openDevice();
  void loadAsset(const Request& r);  // called without mutex_ held
  // The rest need mutex_ held and an open device.
  bool isLoaded(const Request& r) const;
  void startWaiting();
  bool startNow(const Request& r);
  bool startMusic(const Request& r);
  bool startChunk(const Request& r);
  void trimMusicCache();
  void releaseVoice(int channel);
  std::string pathFor(const std::string& asset, bool midiAllowed) const;
  void reportOnce(const std::string& asset, const std::string& line);

  const std::string folder_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // loader: work or quit; waiters: progress
  std::thread loader_;
  bool started_ = false;   // startAsync ran
  bool ready_ = false;     // warm-up finished
  bool open_ = false;      // device opened
  bool quit_ = false;      // loader must stop
  bool loading_ = false;   // loader is busy with an asset
  bool sdlAudio_ = false;  // we initialised SDL's audio subsystem
  bool mixInit_ = false;   // Mix_Init was called
  std::vector<Request> waiting_;  // not started yet, oldest first
  PlaybackId nextId_ = 1;

  int rate_ = 0;        // device sample rate, frames per second
  int frameBytes_ = 0;  // bytes per frame on the device
  std::map<std::string, CachedMusic> musics_;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed to load
  std::uint64_t useClock_ = 0;
  PlaybackId musicId_ = 0;  // the music playing, or wanted next
  _Mix_Music* playingMusic_ = nullptr;
  std::vector<Voice> voices_;
  std::set<std::string> reported_;
};

}  // namespace qm
