#include "runtime/sdl/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace qm {
namespace {

constexpr int kEndless = 999999;  // the SoundBackend repeat count for "loop"
constexpr int kChannels = 16;
// Loaded MIDI music costs several MB each (a synth and the soundfont's
// samples per piece), so only the piece playing stays loaded; going back to
// an earlier one loads it again on the loader thread.
constexpr std::size_t kMusicKept = 1;
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/default-GM.sf2"};

// One near-silent note: loading it makes FluidSynth read the soundfont and
// brings the file into the page cache before the first real piece.
constexpr unsigned char kWarmupMidi[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,       // format 0, 1 track, 96 ticks/beat
    'M', 'T', 'r', 'k', 0, 0, 0, 15,                         // track of 15 bytes
    0x00, 0xC0, 0x00,                                        // piano
    0x00, 0x90, 60, 1,                                       // note on, velocity 1
    0x60, 0x80, 60, 0,                                       // note off a beat later
    0x00, 0xFF, 0x2F, 0x00,                                  // end of track
};

int mixVolume(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void logLine(const std::string& line) { std::fprintf(stderr, "[audio] %s\n", line.c_str()); }

}  // namespace

SdlMixerBackend::SdlMixerBackend(std::string soundsFolder) : folder_(std::move(soundsFolder)) {}

SdlMixerBackend::~SdlMixerBackend() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (loader_.joinable()) loader_.join();
  std::lock_guard lock(mutex_);
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) releaseVoice(ch);
    for (auto& [name, c] : chunks_)
      if (c) Mix_FreeChunk(c);
    for (auto& [name, m] : musics_)
      if (m.music) Mix_FreeMusic(m.music);
    Mix_CloseAudio();
  }
  if (mixInit_) Mix_Quit();
  if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::startAsync() {
  std::lock_guard lock(mutex_);
  if (started_) return;
  started_ = true;
  // SDL's subsystem counters are not thread-safe, so this part stays on the
  // caller's thread; it does not open the device yet.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logLine(std::string("no audio (") + SDL_GetError() + "): sound is off");
    ready_ = true;
    waiting_.clear();
    wake_.notify_all();
    return;
  }
  sdlAudio_ = true;
  loader_ = std::thread([this] {
    loaderMain();
    SDL_TLSCleanup();  // SDL's per-thread error text; std::threads must free it
  });
}

void SdlMixerBackend::loaderMain() {
  // FluidSynth reads a soundfont's samples in an OpenMP loop; a team of a
  // thread per core (each with its stack and malloc arena) for a few MB is
  // not worth it. The team size is per calling thread: this one loads all.
  using SetThreads = void (*)(int);
  if (auto setThreads = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) setThreads(1);
  // Until ready_ is set nobody else calls SDL_mixer, so the slow part runs
  // without the lock.
  const bool ok = openDevice();
  if (ok) {
    SDL_RWops* rw = SDL_RWFromConstMem(kWarmupMidi, sizeof kWarmupMidi);
    Mix_Music* warm = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
    if (warm)
      Mix_FreeMusic(warm);  // keeping it would not speed up the next load
    else
      logLine(std::string("MIDI unavailable (") + Mix_GetError() + ")");
  }

  std::unique_lock lock(mutex_);
  open_ = ok;
  ready_ = true;
  if (!ok) {
    waiting_.clear();
    wake_.notify_all();
    return;
  }
  for (;;) {
    startWaiting();  // whatever is loaded already (e.g. after the warm-up)
    if (quit_) return;
    if (waiting_.empty()) {
      wake_.notify_all();  // waitIdle()
      wake_.wait(lock);
      continue;
    }
    const Request r = waiting_.front();
    loading_ = true;
    lock.unlock();
    loadAsset(r);
    lock.lock();
    loading_ = false;
    trimMusicCache();
  }
}

bool SdlMixerBackend::openDevice() {
  // Must precede the first Mix_LoadMUS: FluidSynth reads it when a MIDI loads.
  for (const char* font : kSoundFonts) {
    std::error_code ec;
    if (std::filesystem::exists(font, ec)) {
      Mix_SetSoundFonts(font);
      break;
    }
  }
  Mix_Init(MIX_INIT_MID | MIX_INIT_OGG);
  mixInit_ = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    logLine(std::string("cannot open the audio device (") + Mix_GetError() + "): sound is off");
    return false;
  }
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate_, &format, &channels);
  frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  Mix_AllocateChannels(kChannels);
  voices_.assign(kChannels, Voice{});
  return true;
}

void SdlMixerBackend::loadAsset(const Request& r) {
  if (r.music) {
    Mix_Music* m = Mix_LoadMUS(pathFor(r.asset, true).c_str());
    const std::string error = m ? "" : Mix_GetError();
    std::lock_guard lock(mutex_);
    if (!m) reportOnce(r.asset, "cannot load music " + r.asset + " (" + error + ")");
    musics_[r.asset] = CachedMusic{m, ++useClock_};
    return;
  }
  // Chunks are decoded samples; SDL_mixer cannot render MIDI into one.
  const std::string path = pathFor(r.asset, false);
  Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  const std::string error = c ? "" : path.empty() ? "only MIDI, which plays as music only" : Mix_GetError();
  std::lock_guard lock(mutex_);
  if (!c) reportOnce(r.asset, "cannot load sound " + r.asset + " (" + error + ")");
  chunks_[r.asset] = c;
}

bool SdlMixerBackend::ready() const {
  std::lock_guard lock(mutex_);
  return ready_;
}

void SdlMixerBackend::waitIdle() {
  std::unique_lock lock(mutex_);
  if (!started_) return;
  wake_.wait(lock, [this] { return ready_ && (!open_ || (waiting_.empty() && !loading_)); });
}

bool SdlMixerBackend::deviceOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}

PlaybackId SdlMixerBackend::play(const std::string& asset, double startMs, int repeats,
                                 double volume, bool music) {
  if (!exists(asset)) {
    std::lock_guard lock(mutex_);
    reportOnce(asset, "missing sound " + asset + " in " + folder_);
    return 0;
  }
  std::lock_guard lock(mutex_);
  if (ready_ && !open_) return 0;
  const Request r{nextId_++, asset, startMs, repeats, volume, music};
  if (music) {
    // The new piece replaces the old one now, even if it still has to load.
    if (ready_) {
      Mix_HaltMusic();
      playingMusic_ = nullptr;
    }
    musicId_ = r.id;
  }
  if (ready_ && isLoaded(r)) return startNow(r) ? r.id : 0;
  waiting_.push_back(r);
  wake_.notify_all();
  return r.id;
}

void SdlMixerBackend::stop(PlaybackId id) {
  if (id == 0) return;
  std::lock_guard lock(mutex_);
  std::erase_if(waiting_, [id](const Request& r) { return r.id == id; });
  if (id == musicId_) {
    musicId_ = 0;
    if (open_) Mix_HaltMusic();
    playingMusic_ = nullptr;
  }
  if (!open_) return;
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
    if (voices_[ch].id != id) continue;
    Mix_HaltChannel(ch);
    releaseVoice(ch);
  }
}

void SdlMixerBackend::setVolume(PlaybackId id, double volume) {
  if (id == 0) return;
  std::lock_guard lock(mutex_);
  for (Request& r : waiting_)
    if (r.id == id) r.volume = volume;
  if (!open_) return;
  if (id == musicId_) Mix_VolumeMusic(mixVolume(volume));
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
    if (voices_[ch].id == id) Mix_Volume(ch, mixVolume(volume));
}

void SdlMixerBackend::stopAll() {
  std::lock_guard lock(mutex_);
  waiting_.clear();
  musicId_ = 0;
  playingMusic_ = nullptr;
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) releaseVoice(ch);
}

bool SdlMixerBackend::exists(const std::string& asset) const {
  return !asset.empty() && !pathFor(asset, true).empty();
}

std::string SdlMixerBackend::pathFor(const std::string& asset, bool midiAllowed) const {
  for (const char* ext : {".mid", ".wav", ".ogg"}) {
    if (!midiAllowed && std::string_view(ext) == ".mid") continue;
    std::filesystem::path p = std::filesystem::path(folder_) / (asset + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

void SdlMixerBackend::reportOnce(const std::string& asset, const std::string& line) {
  if (reported_.insert(asset).second) logLine(line);
}

bool SdlMixerBackend::isLoaded(const Request& r) const {
  return r.music ? musics_.count(r.asset) > 0 : chunks_.count(r.asset) > 0;
}

void SdlMixerBackend::startWaiting() {
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (!isLoaded(*it)) {
      ++it;
      continue;
    }
    const Request r = *it;
    it = waiting_.erase(it);
    // Only the newest music request may start; older ones were replaced.
    if (r.music && r.id != musicId_) continue;
    startNow(r);
  }
}

bool SdlMixerBackend::startNow(const Request& r) { return r.music ? startMusic(r) : startChunk(r); }

bool SdlMixerBackend::startMusic(const Request& r) {
  CachedMusic& cached = musics_[r.asset];
  Mix_HaltMusic();
  playingMusic_ = nullptr;
  if (!cached.music) {
    if (musicId_ == r.id) musicId_ = 0;
    return false;
  }
  cached.lastUse = ++useClock_;
  // The stream takes its starting level from the music volume.
  Mix_VolumeMusic(mixVolume(r.volume));
  const int loops = r.repeats >= kEndless ? -1 : std::max(1, r.repeats);
  if (Mix_PlayMusic(cached.music, loops) != 0) {
    reportOnce(r.asset, "cannot play music " + r.asset + " (" + Mix_GetError() + ")");
    if (musicId_ == r.id) musicId_ = 0;
    return false;
  }
  // MIDI cannot seek; such music starts from its beginning.
  if (r.startMs > 0) Mix_SetMusicPosition(r.startMs / 1000.0);
  playingMusic_ = cached.music;
  musicId_ = r.id;
  trimMusicCache();
  return true;
}

void SdlMixerBackend::trimMusicCache() {
  for (;;) {
    std::size_t loaded = 0;
    std::map<std::string, CachedMusic>::iterator oldest = musics_.end();
    for (auto it = musics_.begin(); it != musics_.end(); ++it) {
      if (!it->second.music) continue;
      ++loaded;
      const bool inUse = it->second.music == playingMusic_ ||
                         std::any_of(waiting_.begin(), waiting_.end(),
                                     [&](const Request& w) { return w.music && w.asset == it->first; });
      if (!inUse && (oldest == musics_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    }
    if (loaded <= kMusicKept || oldest == musics_.end()) return;
    Mix_FreeMusic(oldest->second.music);
    musics_.erase(oldest);
  }
}

bool SdlMixerBackend::startChunk(const Request& r) {
  Mix_Chunk* base = chunks_[r.asset];
  if (!base) return false;

  Mix_Chunk* sub = nullptr;
  if (r.startMs > 0) {
    const auto frames = static_cast<Uint64>(std::llround(r.startMs / 1000.0 * rate_));
    const Uint64 skip = frames * static_cast<Uint64>(frameBytes_);
    if (skip >= base->alen) return false;  // starts past its end: nothing to hear
    sub = Mix_QuickLoad_RAW(base->abuf + skip, static_cast<Uint32>(base->alen - skip));
    if (!sub) return false;
  }

  int channel = -1;
  for (int ch = 0; ch < kChannels && channel < 0; ++ch)
    if (!Mix_Playing(ch)) channel = ch;
  if (channel < 0) {
    if (sub) Mix_FreeChunk(sub);
    logLine("all channels busy, dropped " + r.asset);
    return false;
  }
  releaseVoice(channel);
  // Level first, so the first samples are not mixed at the previous level.
  Mix_Volume(channel, mixVolume(r.volume));
  const int loops = r.repeats >= kEndless ? -1 : std::max(0, r.repeats - 1);
  if (Mix_PlayChannel(channel, sub ? sub : base, loops) < 0) {
    if (sub) Mix_FreeChunk(sub);
    reportOnce(r.asset, "cannot play sound " + r.asset + " (" + Mix_GetError() + ")");
    return false;
  }
  voices_[channel] = Voice{r.id, sub};
  return true;
}

void SdlMixerBackend::releaseVoice(int channel) {
  Voice& v = voices_[channel];
  // A QuickLoad chunk does not own its samples, so this frees only the view.
  if (v.sub) Mix_FreeChunk(v.sub);
  v = Voice{};
}

}  // namespace qm
