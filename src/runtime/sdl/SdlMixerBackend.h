// SoundBackend on SDL_mixer. Music goes to the single Mix_Music stream (MIDI
// through FluidSynth with the GM soundfont); ambience and effects are cached
// Mix_Chunks on 16 mixer channels.
//
// Opening the device and loading the soundfont take a noticeable moment, so
// startAsync() does it on a background thread. Until that is done play()
// queues the request and returns at once; the queue starts when the device is
// ready. Without a device everything is silent (one line to stderr).
//
// SDL_mixer is process-wide: keep one SdlMixerBackend at a time. Create,
// call and destroy it from the game thread.
#pragma once
#include <condition_variable>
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
  // Waits for the warm-up, stops all sound and closes the device.
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // Initialises SDL audio here, then opens the device and loads the soundfont
  // on a background thread. Later calls do nothing. play() calls it if needed.
  void startAsync();
  // True once the warm-up has finished, whether or not a device opened.
  bool ready() const;
  // Blocks until ready() (returns at once if never started). For tests and
  // tools; the game never needs to wait.
  void waitReady();
  // True when the warm-up opened an audio device.
  bool deviceOpen() const;

  // Returns 0 for a missing asset, when no device opened, or when the sound
  // cannot start. A request queued during the warm-up gets its id at once.
  PlaybackId play(const std::string& asset, double startMs, int repeats, double volume,
                  bool music) override;
  void stop(PlaybackId id) override;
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

  void warmUp();
  bool openDevice();
  // The rest need mutex_ held and an open device.
  bool startNow(const Request& r);
  bool startMusic(const Request& r);
  bool startChunk(const Request& r);
  _Mix_Music* music(const std::string& asset);
  Mix_Chunk* chunk(const std::string& asset);
  void releaseVoice(int channel);
  std::string pathFor(const std::string& asset, bool midiAllowed) const;
  void reportOnce(const std::string& asset, const std::string& line);

  const std::string folder_;

  mutable std::mutex mutex_;
  std::condition_variable readyCv_;
  std::thread worker_;
  bool started_ = false;    // startAsync ran
  bool ready_ = false;      // warm-up finished
  bool open_ = false;       // device opened
  bool sdlAudio_ = false;   // we initialised SDL's audio subsystem
  bool mixInit_ = false;    // Mix_Init was called
  std::vector<Request> queued_;
  PlaybackId nextId_ = 1;

  int rate_ = 0;            // device sample rate, frames per second
  int frameBytes_ = 0;      // bytes per frame on the device
  _Mix_Music* warmMidi_ = nullptr;  // kept so FluidSynth keeps its samples
  std::map<std::string, _Mix_Music*> musics_;  // nullptr: failed to load
  std::map<std::string, Mix_Chunk*> chunks_;   // nullptr: failed to load
  PlaybackId musicId_ = 0;
  std::vector<Voice> voices_;
  std::set<std::string> reported_;
};

}  // namespace qm
