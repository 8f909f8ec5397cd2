#include "runtime/sdl/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace qm {
namespace {

constexpr int kEndless = 999999;  // the SoundBackend repeat count for "loop"
constexpr int kChannels = 16;
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/default-GM.sf2"};

// One near-silent note: enough for FluidSynth to load the soundfont.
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
  if (worker_.joinable()) worker_.join();
  std::lock_guard lock(mutex_);
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) releaseVoice(ch);
    for (auto& [name, c] : chunks_)
      if (c) Mix_FreeChunk(c);
    for (auto& [name, m] : musics_)
      if (m) Mix_FreeMusic(m);
    if (warmMidi_) Mix_FreeMusic(warmMidi_);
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
  // caller's thread; it does not touch the device yet.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logLine(std::string("no audio (") + SDL_GetError() + "): sound is off");
    ready_ = true;
    queued_.clear();
    readyCv_.notify_all();
    return;
  }
  sdlAudio_ = true;
  worker_ = std::thread([this] { warmUp(); });
}

void SdlMixerBackend::warmUp() {
  // Nothing else calls SDL_mixer until ready_ is set, so no lock is needed
  // for the slow part.
  const bool ok = openDevice();
  if (ok) {
    SDL_RWops* rw = SDL_RWFromConstMem(kWarmupMidi, sizeof kWarmupMidi);
    warmMidi_ = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
    if (!warmMidi_) logLine(std::string("MIDI unavailable (") + Mix_GetError() + ")");
  }
  std::lock_guard lock(mutex_);
  open_ = ok;
  if (open_)
    for (const Request& r : queued_) startNow(r);
  queued_.clear();
  ready_ = true;
  readyCv_.notify_all();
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

bool SdlMixerBackend::ready() const {
  std::lock_guard lock(mutex_);
  return ready_;
}

void SdlMixerBackend::waitReady() {
  std::unique_lock lock(mutex_);
  if (!started_) return;
  readyCv_.wait(lock, [this] { return ready_; });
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
  startAsync();
  std::lock_guard lock(mutex_);
  Request r{nextId_, asset, startMs, repeats, volume, music};
  if (!ready_) {
    queued_.push_back(r);
    return nextId_++;
  }
  if (!open_) return 0;
  ++nextId_;
  return startNow(r) ? r.id : 0;
}

void SdlMixerBackend::stop(PlaybackId id) {
  if (id == 0) return;
  std::lock_guard lock(mutex_);
  std::erase_if(queued_, [id](const Request& r) { return r.id == id; });
  if (!ready_ || !open_) return;
  if (id == musicId_) {
    Mix_HaltMusic();
    musicId_ = 0;
  }
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
    if (voices_[ch].id != id) continue;
    Mix_HaltChannel(ch);
    releaseVoice(ch);
  }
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

bool SdlMixerBackend::startNow(const Request& r) { return r.music ? startMusic(r) : startChunk(r); }

_Mix_Music* SdlMixerBackend::music(const std::string& asset) {
  auto it = musics_.find(asset);
  if (it != musics_.end()) return it->second;
  Mix_Music* m = Mix_LoadMUS(pathFor(asset, true).c_str());
  if (!m) reportOnce(asset, "cannot load music " + asset + " (" + Mix_GetError() + ")");
  musics_[asset] = m;
  return m;
}

Mix_Chunk* SdlMixerBackend::chunk(const std::string& asset) {
  auto it = chunks_.find(asset);
  if (it != chunks_.end()) return it->second;
  // Chunks are decoded samples; SDL_mixer cannot render MIDI into one.
  const std::string path = pathFor(asset, false);
  Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  if (!c)
    reportOnce(asset, "cannot load sound " + asset +
                          (path.empty() ? std::string(" (only MIDI, which plays as music only)")
                                        : " (" + std::string(Mix_GetError()) + ")"));
  chunks_[asset] = c;
  return c;
}

bool SdlMixerBackend::startMusic(const Request& r) {
  Mix_Music* m = music(r.asset);
  if (!m) return false;
  Mix_HaltMusic();
  musicId_ = 0;
  // The stream takes its starting level from the music volume.
  Mix_VolumeMusic(mixVolume(r.volume));
  const int loops = r.repeats >= kEndless ? -1 : std::max(1, r.repeats);
  if (Mix_PlayMusic(m, loops) != 0) {
    reportOnce(r.asset, "cannot play music " + r.asset + " (" + Mix_GetError() + ")");
    return false;
  }
  // MIDI cannot seek; such music starts from its beginning.
  if (r.startMs > 0) Mix_SetMusicPosition(r.startMs / 1000.0);
  musicId_ = r.id;
  return true;
}

bool SdlMixerBackend::startChunk(const Request& r) {
  Mix_Chunk* base = chunk(r.asset);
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
