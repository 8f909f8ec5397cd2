// Runs the real SDL_mixer back end against SDL's "disk" audio driver, which
// writes the mixed output to a file we can inspect.
#include "runtime/sdl/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

void put16(std::string& s, unsigned v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& s, unsigned v) {
  put16(s, v & 0xffff);
  put16(s, v >> 16);
}
void put32be(std::string& s, unsigned v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
}

// A format-0 MIDI file: loud piano quarter notes at 120 bpm.
std::string midiTune(const std::vector<int>& notes) {
  std::string track;
  auto event = [&](int delta, std::initializer_list<int> bytes) {
    // Deltas stay below 128 ticks, so one byte each.
    track.push_back(static_cast<char>(delta));
    for (int b : bytes) track.push_back(static_cast<char>(b));
  };
  event(0, {0xC0, 0});
  for (int n : notes) {
    event(0, {0x90, n, 120});
    event(96, {0x80, n, 0});
  }
  event(0, {0xFF, 0x2F, 0});
  std::string file = "MThd";
  put32be(file, 6);
  file += std::string("\0\0\0\1\0\x60", 6);  // format 0, 1 track, 96 ticks per beat
  file += "MTrk";
  put32be(file, static_cast<unsigned>(track.size()));
  return file + track;
}

// 44.1 kHz mono 16-bit WAV: a 440 Hz tone for toneMs, then silence.
std::string wavToneThenSilence(int toneMs, int totalMs) {
  const int rate = 44100;
  const int frames = rate * totalMs / 1000;
  std::string data;
  for (int i = 0; i < frames; ++i) {
    const bool tone = i < rate * toneMs / 1000;
    const double s = tone ? 12000.0 * std::sin(2 * M_PI * 440.0 * i / rate) : 0.0;
    put16(data, static_cast<unsigned>(static_cast<int16_t>(s)) & 0xffff);
  }
  std::string file = "RIFF";
  put32(file, 36 + static_cast<unsigned>(data.size()));
  file += "WAVEfmt ";
  put32(file, 16);
  put16(file, 1);         // PCM
  put16(file, 1);         // mono
  put32(file, rate);
  put32(file, rate * 2);  // bytes per second
  put16(file, 2);         // bytes per frame
  put16(file, 16);
  file += "data";
  put32(file, static_cast<unsigned>(data.size()));
  return file + data;
}

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Largest absolute 16-bit sample in the output (the disk driver writes the
// device format, signed 16-bit here).
int peak(const fs::path& raw, double fromFraction = 0.0) {
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  const std::size_t samples = bytes.size() / 2;
  int best = 0;
  for (auto i = static_cast<std::size_t>(samples * fromFraction); i < samples; ++i) {
    const auto v = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                        (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
    best = std::max(best, std::abs(static_cast<int>(v)));
  }
  return best;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qm_mixer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    raw = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    writeFile(dir / "S_tune.mid", midiTune({60, 64, 67, 72, 67, 64, 60, 64, 67, 72}));
    writeFile(dir / "S_blip.wav", wavToneThenSilence(300, 1000));
  }
  void TearDown() override {
    backend.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  SdlMixerBackend& open() {
    backend = std::make_unique<SdlMixerBackend>(dir.string());
    backend->startAsync();
    backend->waitIdle();
    EXPECT_TRUE(backend->deviceOpen());
    return *backend;
  }
  // Lets every request load, then plays on for `ms`.
  void settle(int ms) {
    backend->waitIdle();
    sleepMs(ms);
  }
  // Closing the device flushes the disk file.
  int closeAndPeak(double fromFraction = 0.0) {
    backend.reset();
    return peak(raw, fromFraction);
  }

  fs::path dir, raw;
  std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerTest, MidiMusicIsAudible) {
  SdlMixerBackend& b = open();
  EXPECT_NE(b.play("S_tune", 0, 999999, 1.0, true), 0);
  settle(1500);
  EXPECT_GT(closeAndPeak(), 1000);
}

TEST_F(SdlMixerTest, MusicAtVolumeZeroIsSilent) {
  SdlMixerBackend& b = open();
  EXPECT_NE(b.play("S_tune", 0, 999999, 0.0, true), 0);
  settle(1000);
  EXPECT_LE(closeAndPeak(), 64);
}

TEST_F(SdlMixerTest, ShippedMenuMusicIsAudibleWhenPresent) {
#ifdef QM_SOURCE_DIR
  const fs::path menu = fs::path(QM_SOURCE_DIR) / "assets/sounds";
#else
  const fs::path menu = "assets/sounds";
#endif
  if (!fs::exists(menu / "S_menu.mid")) GTEST_SKIP() << "no assets/sounds/S_menu.mid";
  backend = std::make_unique<SdlMixerBackend>(menu.string());
  backend->startAsync();
  ASSERT_NE(backend->play("S_menu", 0, 999999, 1.0, true), 0);
  settle(2500);
  EXPECT_GT(closeAndPeak(), 100);
}

// The game asks for its menu music before the back end has started; the
// request waits in line, it is not lost.
TEST_F(SdlMixerTest, RequestBeforeStartStillPlays) {
  backend = std::make_unique<SdlMixerBackend>(dir.string());
  EXPECT_NE(backend->play("S_tune", 0, 999999, 1.0, true), 0);
  EXPECT_NE(backend->play("S_blip", 0, 1, 1.0, false), 0);
  EXPECT_FALSE(backend->ready());
  backend->startAsync();
  settle(1200);
  EXPECT_GT(closeAndPeak(), 1000);
}

TEST_F(SdlMixerTest, StoppedWhileWaitingStaysSilent) {
  backend = std::make_unique<SdlMixerBackend>(dir.string());
  const PlaybackId music = backend->play("S_tune", 0, 999999, 1.0, true);
  const PlaybackId effect = backend->play("S_blip", 0, 999999, 1.0, false);
  backend->startAsync();
  backend->stop(music);
  backend->stop(effect);
  settle(800);
  EXPECT_LE(closeAndPeak(), 64);
}

// Two music requests before either has loaded: only the newer may start, so
// stopping it must leave silence.
TEST_F(SdlMixerTest, OnlyTheNewestWaitingMusicStarts) {
  writeFile(dir / "S_other.mid", midiTune({72, 71, 69, 67, 65, 64, 62, 60, 62, 64}));
  backend = std::make_unique<SdlMixerBackend>(dir.string());
  ASSERT_NE(backend->play("S_tune", 0, 999999, 1.0, true), 0);
  const PlaybackId newer = backend->play("S_other", 0, 999999, 1.0, true);
  ASSERT_NE(newer, 0);
  backend->startAsync();
  backend->stop(newer);
  settle(800);
  EXPECT_LE(closeAndPeak(), 64);
}

TEST_F(SdlMixerTest, EffectStartOffsetSkipsIntoTheSamples) {
  // The blip is 300 ms of tone then silence: from 400 ms only silence is left.
  {
    SdlMixerBackend& b = open();
    EXPECT_NE(b.play("S_blip", 400, 1, 1.0, false), 0);
    settle(800);
    EXPECT_LE(closeAndPeak(), 64);
  }
  {
    SdlMixerBackend& b = open();
    EXPECT_NE(b.play("S_blip", 0, 1, 1.0, false), 0);
    settle(800);
    EXPECT_GT(closeAndPeak(), 3000);
  }
}

TEST_F(SdlMixerTest, OffsetPastTheEndStartsNothingOnceLoaded) {
  SdlMixerBackend& b = open();
  b.play("S_blip", 0, 1, 0.0, false);
  b.waitIdle();
  EXPECT_EQ(b.play("S_blip", 5000, 1, 1.0, false), 0);
  EXPECT_NE(b.play("S_blip", 900, 1, 1.0, false), 0);
}

TEST_F(SdlMixerTest, EffectAtVolumeZeroIsSilentAndStopWorks) {
  SdlMixerBackend& b = open();
  EXPECT_NE(b.play("S_blip", 0, 999999, 0.0, false), 0);
  b.waitIdle();
  const PlaybackId loud = b.play("S_blip", 0, 999999, 1.0, false);
  ASSERT_NE(loud, 0);
  b.stop(loud);
  settle(700);
  EXPECT_LE(closeAndPeak(), 64);
}

// Starting music replaces the old stream; stopping the old id later must not
// cut the new music.
TEST_F(SdlMixerTest, StaleMusicIdDoesNotStopNewMusic) {
  writeFile(dir / "S_other.mid", midiTune({72, 71, 69, 67, 65, 64, 62, 60, 62, 64}));
  SdlMixerBackend& b = open();
  const PlaybackId first = b.play("S_tune", 0, 999999, 1.0, true);
  ASSERT_NE(first, 0);
  b.waitIdle();
  const PlaybackId second = b.play("S_other", 0, 999999, 1.0, true);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  b.waitIdle();
  b.stop(first);
  settle(1500);
  EXPECT_GT(closeAndPeak(0.5), 1000) << "the second music went quiet";
}

// Only a few pieces stay loaded; one that was dropped must load again.
TEST_F(SdlMixerTest, MusicDroppedFromTheCacheLoadsAgain) {
  for (int i = 0; i < 5; ++i)
    writeFile(dir / ("S_piece" + std::to_string(i) + ".mid"), midiTune({60 + i, 64 + i, 67 + i}));
  SdlMixerBackend& b = open();
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(b.play("S_piece" + std::to_string(i), 0, 999999, 1.0, true), 0);
    b.waitIdle();
  }
  const PlaybackId again = b.play("S_piece0", 0, 999999, 1.0, true);
  ASSERT_NE(again, 0);
  settle(1000);
  EXPECT_GT(closeAndPeak(0.6), 1000);
}

TEST_F(SdlMixerTest, StopAllSilencesMusicEffectsAndWaitingRequests) {
  SdlMixerBackend& b = open();
  b.play("S_tune", 0, 999999, 1.0, true);
  b.play("S_blip", 0, 999999, 1.0, false);
  b.waitIdle();
  writeFile(dir / "S_late.mid", midiTune({60, 62, 64}));
  b.play("S_late", 0, 999999, 1.0, true);  // most likely still loading
  b.stopAll();
  settle(2000);  // room for a loaded machine's audio thread to drain what it had mixed
  EXPECT_LE(closeAndPeak(0.6), 64);
}

TEST_F(SdlMixerTest, MissingAssetReturnsZero) {
  SdlMixerBackend& b = open();
  EXPECT_FALSE(b.exists("S_nothing"));
  EXPECT_EQ(b.play("S_nothing", 0, 1, 1.0, false), 0);
  EXPECT_EQ(b.play("S_nothing", 0, 999999, 1.0, true), 0);
  EXPECT_TRUE(b.exists("S_tune"));
  EXPECT_TRUE(b.exists("S_blip"));
  EXPECT_FALSE(b.exists(""));
}

TEST_F(SdlMixerTest, NoAudioDeviceIsSilentButFilesStillExist) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  backend = std::make_unique<SdlMixerBackend>(dir.string());
  backend->startAsync();
  backend->waitIdle();
  EXPECT_TRUE(backend->ready());
  EXPECT_FALSE(backend->deviceOpen());
  EXPECT_TRUE(backend->exists("S_tune"));
  EXPECT_EQ(backend->play("S_tune", 0, 999999, 1.0, true), 0);
  EXPECT_EQ(backend->play("S_blip", 0, 1, 1.0, false), 0);
  backend->stop(1);  // harmless
}

}  // namespace
}  // namespace qm
