// Recording a play's input (--record) and playing a recording back
// (--replay), shared by the window and the headless runner. The file is
// text, one line per input with the frame it came after; README
// ("Recordings") describes it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DateClock.h"
#include "runtime/Stage.h"

namespace qm {

class GameHost;
struct HostOptions;
struct Options;

constexpr int kRecordingFormat = 1;
// What a recording may hold: more than a long play makes, little enough that
// reading one stays within memory and a replay ends. The recorder stops at
// them too, so that it never writes what a replay would refuse.
struct RecordingLimits {
  uint64_t frames = 30ull * 3600 * 12;  // twelve hours of play: no input or end later
  size_t inputs = 1'000'000;            // hours of a moving pointer
  uint64_t bytes = 64ull << 20;         // the file
};

struct RecordedInput {
  uint64_t frame = 0;  // frames run before the input came
  InputEvent event;
  bool operator==(const RecordedInput&) const = default;
};

struct Recording {
  std::string version = QM_VERSION;
  uint64_t seed = 1;
  bool touch = false, debug = false;
  DateTime start;          // the date the play's clock started from
  bool newData = true;     // the play started without saves
  std::vector<RecordedInput> inputs;
  std::optional<uint64_t> end;  // frames of the whole play; absent when cut off
};

// The header lines (everything before the inputs), and one input's line.
std::string recordingHeader(const Recording& r);
std::string recordingLine(const RecordedInput& in);
// False with "line N: why" when the text is not a whole recording of this
// build (a recording cut off after a whole line is whole: it ends there).
bool parseRecording(const std::string& text, Recording& out, std::string& error, const RecordingLimits& limits = {});

// One front end's recording or replay, from the options to the end of the run.
class ReplaySession {
 public:
  explicit ReplaySession(RecordingLimits limits = {}) : limits_(limits) {}
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;
  ~ReplaySession();

  // Before the game starts, with `ho` filled from the options: reads the
  // recording of --replay (its seed, touch, debug; saves in memory unless a
  // data dir is given) or starts the file of --record. False with a message.
  bool prepare(const Options& opt, HostOptions& ho, std::string& error);
  // Once the game stands: the input tap, the frame hook and the clock.
  void attach(GameHost& host);
  bool recording() const { return file_ != nullptr; }
  bool replaying() const { return replay_.has_value(); }
  // True while recorded input is still to come; live input is dropped till
  // then. Frames without input after the last one are no reason to wait: in
  // the window the player takes over there.
  bool playing() const;
  // Headless: runs frames to the recording's end and delivers its last
  // input (unless `stop`, asked between frames, says otherwise).
  void playToEnd(const std::function<bool()>& stop = {});
  // Ends a recording with its frame count. False when the file could not be
  // written whole (the message says so).
  bool finish(std::string& error);
  // What the replay has to say before it starts (saves it did not hold).
  std::string warning() const;

 private:
  void deliverDue();
  uint64_t endFrame() const;
  bool tap(const InputEvent& e);
  void write(const std::string& line);
  // Ends the recording at a limit: an end line now, and a word on stderr.
  void stopRecording(const std::string& limit);

  RecordingLimits limits_;
  GameHost* host_ = nullptr;
  std::FILE* file_ = nullptr;
  std::string path_;
  bool writeFailed_ = false;
  uint64_t bytes_ = 0;
  size_t inputs_ = 0;
  std::optional<Recording> replay_;
  size_t next_ = 0;
  bool delivering_ = false;
  DateTime start_;
};

}  // namespace qm
