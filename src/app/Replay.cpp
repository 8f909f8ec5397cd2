/*
 * Writes a play's input as text lines stamped with frame numbers, reads such text back strictly,
 * and runs one session of either kind. prepare() comes first, because it sets the seed and flags
 * the game starts with; attach() then hooks the session into the running host, and finish()
 * unhooks it. In between, live input passes through tap(), which records it or holds it back,
 * while the frame hook delivers recorded input when its frame is reached. The stage's frame count
 * is the shared time axis, so a replay does not depend on real time.
 */
#include "app/Replay.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/Script.h"

namespace qm {

namespace {

const char* kindWord(InputEvent::Kind k) {
  switch (k) {
    case InputEvent::Kind::Press: return "press";
    case InputEvent::Kind::Move: return "move";
    case InputEvent::Kind::Release: return "release";
    case InputEvent::Kind::Key: return "key";
    case InputEvent::Kind::KeyUp: return "key-up";
    case InputEvent::Kind::Text: return "text";
    case InputEvent::Kind::Editing: return "editing";
    case InputEvent::Kind::Lifecycle: return "lifecycle";
    case InputEvent::Kind::RightClick: return "rclick";
  }
  return "";
}

// Shortest text that reads back as the same double.
#ifdef __EMSCRIPTEN__
// The browser build's libc++ has no floating-point to_chars/from_chars: the
// shortest of %.15g..%.17g that reads back the same, and strtod held to
// what from_chars accepts (no spaces, '+' or hex).
std::string number(double v) {
  char buf[32];
  // 17 significant digits are enough for any finite double, so the last turn succeeds where 15 and
  // 16 fall short; 0.1 is already done at 15.
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

bool toCoordinate(const std::string& s, double& out) {
  if (s.empty() || s.find_first_of(" \t\n\r\f\v+xX") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The end check refuses trailing characters such as "12abc", and isfinite refuses "nan" and
  // "inf", which strtod accepts.
  return end == s.c_str() + s.size() && std::isfinite(out) && std::fabs(out) <= kMaxScriptCoordinate;
}
#else
std::string number(double v) {
  char buf[32];
  // The error code needs no check: the shortest form of a double takes at most 24 characters.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

bool toCoordinate(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  // from_chars also reads "inf" and "nan", hence isfinite. `out` may have been changed even when
  // the answer is false.
  return r.ec == std::errc() && r.ptr == end && std::isfinite(out) && std::fabs(out) <= kMaxScriptCoordinate;
}
#endif

// Typed text keeps its backslashes, tabs and line breaks on one line.
std::string escape(const std::string& s) {
  // A raw line break would split the input into two lines, and parseRecording drops a '\r' at a
  // line's end. The backslash itself is doubled so that a typed backslash followed by n does not
  // read back as a line break.
  std::string o;
  for (char c : s) {
    if (c == '\\') o += "\\\\";
    else if (c == '\n') o += "\\n";
    else if (c == '\r') o += "\\r";
    else if (c == '\t') o += "\\t";
    else o += c;
  }
  return o;
}

bool unescape(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A lone backslash at the end has nothing to stand for and is refused, like an unknown letter
    // after one. `out` then holds the part read so far.
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;
    }
  }
  return true;
}

std::string dateText(const DateTime& d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
  return buf;
}

bool parseDate(const std::string& s, DateTime& d) {
  char tail = 0;
  // The extra %c catches anything after the seconds: a seventh field makes the count 7 and the
  // date is refused. Fewer than six fields fail the same way.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second,
                  &tail) != 6)
    return false;
  return d.year >= 1970 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 &&
         d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 60;
}

// A key's name: one word of letters, digits, '-' and '_'.
bool keyWord(const std::string& s) {
  if (s.empty() || s.size() > 40) return false;
  // The cast matters because isalnum is undefined for negative values, which a plain char gives
  // for bytes above 127 where it is signed.
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
  return true;
}

bool parseInput(const std::string& word, const std::string& rest, InputEvent& e, std::string& why) {
  using K = InputEvent::Kind;
  std::vector<std::string> args;
  {
    std::istringstream as(rest);
    for (std::string a; as >> a;) args.push_back(a);
  }
  if (word == "press" || word == "move" || word == "release" || word == "rclick") {
    e.kind = word == "press" ? K::Press : word == "move" ? K::Move : word == "release" ? K::Release : K::RightClick;
    if (args.size() == 2 && toCoordinate(args[0], e.x) && toCoordinate(args[1], e.y)) return true;
    why = word + " needs X Y, each within " + std::to_string(int(kMaxScriptCoordinate)) + " of 0";
    return false;
  }
  if (word == "key" || word == "key-up") {
    e.kind = word == "key" ? K::Key : K::KeyUp;
    if (args.size() == 1 && keyWord(args[0])) {
      e.text = args[0];
      return true;
    }
    why = "key needs one name";
    return false;
  }
  // Text is taken from `rest`, not from the split words, so leading and double spaces survive.
  if (word == "text" || word == "editing") {
    e.kind = word == "text" ? K::Text : K::Editing;
    if (unescape(rest, e.text)) return true;
    why = "a backslash in the text is not one of \\\\ \\n \\r \\t";
    return false;
  }
  if (word == "background" || word == "foreground") {
    e.kind = K::Lifecycle;
    e.active = word == "foreground";
    if (rest.empty()) return true;
    why = word + " takes nothing after it";
    return false;
  }
  why = "unknown input " + quotedShort(word);
  return false;
}

std::string megabytes(uint64_t bytes) {
  // The shift drops the remainder: 64 << 20 reads as "64 MB", 1572864 as "1 MB", and anything
  // below 1048576 is given in bytes.
  return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

// "" with the text, or why not.
std::string readRecordingFile(const std::string& path, std::string& text, uint64_t maxBytes) {
  const std::string name = "the recording " + quotedShort(path);
  struct stat sb;
  // Directories, pipes and devices are refused here, since their reported size says nothing about
  // how much a read would bring.
  if (stat(path.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode)) return name + " is not a file that can be read";
  // Checked before reading, so an oversized file is never loaded into memory.
  if (uint64_t(sb.st_size) > maxBytes) return name + " is larger than a recording may be (" + megabytes(maxBytes) + ")";
  std::ifstream f(path, std::ios::binary);
  if (!f) return name + " is not a file that can be read";
  std::stringstream ss;
  // For an empty file this sets the fail bit on `ss`, not on `f`, so the file comes through as
  // empty text and parseRecording refuses it with its own message.
  ss << f.rdbuf();
  text = ss.str();
  if (f.bad()) return name + " is not a file that can be read";
  return {};
}

}  // namespace

std::string recordingHeader(const Recording& r) {
  std::string h;
  h += "# A play of Quillmere, input by input: attach it to a bug report.\n";
  h += "# quillmere --replay FILE plays it back (README, \"Recordings\").\n";
  // This must be the first line that is not a comment; parseRecording refuses anything else before
  // it. The six lines below have to match its kHeader names, each exactly once.
  h += "quillmere-recording " + std::to_string(kRecordingFormat) + "\n";
  h += "version " + r.version + "\n";
  h += "seed " + std::to_string(r.seed) + "\n";
  h += std::string("touch ") + (r.touch ? "1" : "0") + "\n";
  h += std::string("debug ") + (r.debug ? "1" : "0") + "\n";
  h += "date " + dateText(r.start) + "\n";
  h += std::string("data ") + (r.newData ? "new" : "old") + "\n";
  return h;
}

std::string recordingLine(const RecordedInput& in) {
  const InputEvent& e = in.event;
  // A press at (10.5, 20) after 120 frames becomes "120 press 10.5 20". Coordinates go through
  // number() so that the replay gets the identical doubles.
  std::string s = std::to_string(in.frame) + " ";
  switch (e.kind) {
    case InputEvent::Kind::Press:
    case InputEvent::Kind::Move:
    case InputEvent::Kind::Release:
    case InputEvent::Kind::RightClick: s += std::string(kindWord(e.kind)) + " " + number(e.x) + " " + number(e.y); break;
    case InputEvent::Kind::Key: s += "key " + e.text; break;
    case InputEvent::Kind::KeyUp: s += "key-up " + e.text; break;
    case InputEvent::Kind::Text:
    case InputEvent::Kind::Editing:
      s += kindWord(e.kind);
      if (!e.text.empty()) s += " " + escape(e.text);
      break;
    case InputEvent::Kind::Lifecycle: s += e.active ? "foreground" : "background"; break;
  }
  return s + "\n";
}

// Reads line by line through three stages: the format line, the header lines in any order, then
// inputs up to an optional end line. The first fault stops it, and `out` may then be partly
// filled, so it is of use only after true.
bool parseRecording(const std::string& text, Recording& out, std::string& error, const RecordingLimits& limits) {
  out = Recording{};
  if (text.size() > limits.bytes) {
    error = "line 1: the recording is larger than a recording may be (" + megabytes(limits.bytes) + ")";
    return false;
  }
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  bool format = false, ended = false;
  std::vector<std::string> have;
  const std::vector<std::string> kHeader = {"version", "seed", "touch", "debug", "date", "data"};
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comes before the other checks, so comments and blank lines may stand anywhere, even above
    // the format line or after the end line.
    if (line.empty() || line[0] == '#') continue;
    const size_t sp = line.find(' ');
    const std::string word = line.substr(0, sp);
    const std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (!format) {
      if (word != "quillmere-recording") return fail("not a Quillmere recording (it starts with \"quillmere-recording\")");
      if (rest != std::to_string(kRecordingFormat))
        return fail("recording format " + shortText(rest) + ", this build reads format " +
                    std::to_string(kRecordingFormat));
      format = true;
      continue;
    }
    if (ended) return fail("nothing may follow the end line");
    if (std::find(kHeader.begin(), kHeader.end(), word) != kHeader.end()) {
      if (!out.inputs.empty()) return fail(word + " belongs before the first input");
      if (std::find(have.begin(), have.end(), word) != have.end()) return fail(word + " given twice");
      have.push_back(word);
      if (word == "version") {
        if (rest != QM_VERSION)
          return fail("the recording was made by quillmere " + shortText(rest) + "; this is quillmere " +
                      QM_VERSION + ", which would not replay it the same");
        out.version = rest;
      } else if (word == "seed") {
        auto v = parseWholeNumber(rest);
        if (!v) return fail("seed needs a whole number");
        out.seed = *v;
      } else if (word == "touch" || word == "debug") {
        if (rest != "0" && rest != "1") return fail(word + " needs 0 or 1");
        (word == "touch" ? out.touch : out.debug) = rest == "1";
      } else if (word == "date") {
        if (!parseDate(rest, out.start)) return fail("date needs YYYY-MM-DD HH:MM:SS");
      } else {
        if (rest != "new" && rest != "old") return fail("data needs new or old");
        out.newData = rest == "new";
      }
      continue;
    }
    // The first line that is no header line, be it an input or the end, closes the header, so from
    // here on the seed, flags and date are known to be present.
    if (have.size() != kHeader.size()) {
      for (auto& k : kHeader)
        if (std::find(have.begin(), have.end(), k) == have.end()) return fail("the header lacks its " + k + " line");
    }
    const uint64_t last = out.inputs.empty() ? 0 : out.inputs.back().frame;
    if (word == "end") {
      auto v = parseWholeNumber(rest);
      if (!v) return fail("end needs the play's frame count");
      if (*v > limits.frames)
        return fail("end " + shortText(rest) + " is beyond the " + std::to_string(limits.frames) +
                    " frames a recording may last");
      // An end on the last input's own frame is fine: after an input at 300, "end 300" passes and
      // "end 299" does not.
      if (*v < last) return fail("the end comes before the last input's frame");
      out.end = *v;
      ended = true;
      continue;
    }
    auto frame = parseWholeNumber(word);
    if (!frame || *frame > limits.frames)
      return fail("an input line starts with its frame, a whole number up to " + std::to_string(limits.frames));
    // Equal frames are allowed, since several inputs can come between two frames. Order must hold
    // because deliverDue() walks the list from front to back and stops at the first input that is
    // not yet due.
    if (*frame < last) return fail("frame " + word + " comes after frame " + std::to_string(last));
    if (out.inputs.size() >= limits.inputs)
      return fail("more inputs than the " + std::to_string(limits.inputs) + " a recording may hold");
    const size_t sp2 = rest.find(' ');
    RecordedInput ri;
    ri.frame = *frame;
    std::string why;
    // When `rest` has no space, sp2 is npos and substr takes the whole word. A line holding just a
    // frame number gives an empty word, which parseInput refuses as unknown.
    if (!parseInput(rest.substr(0, sp2), sp2 == std::string::npos ? "" : rest.substr(sp2 + 1), ri.event, why))
      return fail(why);
    out.inputs.push_back(std::move(ri));
  }
  // Empty text never enters the loop, so the count is raised to 1 to give the message a real line.
  lineNo = std::max(lineNo, 1);
  if (!format) return fail("not a Quillmere recording (it is empty)");
  if (have.size() != kHeader.size()) {
    // Text that ends inside its header gets past the check in the loop. The message names the line
    // after the last one, where the lacking header line would have stood.
    ++lineNo;
    for (auto& k : kHeader)
      if (std::find(have.begin(), have.end(), k) == have.end()) return fail("the header lacks its " + k + " line");
  }
  return true;
}

ReplaySession::~ReplaySession() {
  // Reached with an open file when finish() was not called. No end line is written, which
  // parseRecording accepts: the recording then ends at its last input.
  if (file_) std::fclose(file_);
}

bool ReplaySession::prepare(const Options& opt, HostOptions& ho, std::string& error) {
  // A replay wins over a recording: with both options given, no file is written.
  if (!opt.replay.empty()) {
    std::string text;
    if (std::string why = readRecordingFile(opt.replay, text, limits_.bytes); !why.empty()) {
      error = why;
      return false;
    }
    Recording r;
    std::string why;
    if (!parseRecording(text, r, why, limits_)) {
      error = "the recording " + quotedShort(opt.replay) + ", " + why;
      return false;
    }
    // The recorded values replace whatever the options put into `ho`, because the replay must
    // start from the same seed and flags as the play did.
    ho.seed = r.seed;
    ho.touch = r.touch;
    ho.debug = r.debug;
    if (opt.dataDir.empty()) ho.memoryStore = true, ho.dataDir.clear();  // never the player's own saves
    start_ = r.start;
    replay_ = std::move(r);
  } else if (!opt.record.empty()) {
    Recording r;
    r.seed = ho.seed;
    r.touch = ho.touch;
    r.debug = ho.debug;
    // One reading of the clock serves both the header and start_, which attach() gives to the
    // host's clock, so play and replay count from the same date.
    r.start = start_ = DateClock().now();
    std::error_code ec;
    // Looked up before the game can create its store file. If the lookup itself fails, exists()
    // answers false and the play counts as new.
    r.newData = ho.memoryStore || ho.dataDir.empty() ||
                !std::filesystem::exists(std::filesystem::path(ho.dataDir) / kStoreFileName, ec);
    file_ = std::fopen(opt.record.c_str(), "wb");
    if (!file_) {
      error = "could not write the recording " + quotedShort(opt.record);
      return false;
    }
    path_ = opt.record;
    // Sent through write() so that the header counts towards the byte limit.
    write(recordingHeader(r));
  }
  return true;
}

void ReplaySession::attach(GameHost& host) {
  if (!recording() && !replaying()) return;
  host_ = &host;
  // Ties the game's date to start_ and the stage's own time in seconds instead of the system
  // clock, so it moves with the frames in a replay too.
  host.clock.follow(start_, [&stage = host.stage] { return stage.nowMs() / 1000; });
  host.stage.setInputTap([this](const InputEvent& e) { return tap(e); });
  // The hooks hold `this`, so the session has to stay alive until finish() has removed them. The
  // limit is checked first: with the defaults, recording stops at frame 1296000, the last one
  // parseRecording accepts.
  host.beforeFrame = [this] {
    if (file_ && host_->stage.frameCount() >= limits_.frames)
      stopRecording(std::to_string(limits_.frames) + " frames");
    deliverDue();
    if (file_ && std::fflush(file_) != 0) writeFailed_ = true;  // whole frames reach the file, should the game die
  };
}

bool ReplaySession::tap(const InputEvent& e) {
  // Must come before the playing() test: while recorded input is being delivered more is usually
  // still to come, and that test would turn away the recording's own events.
  if (delivering_) return true;
  if (playing()) return false;  // the recording has the pointer and the keys
  if (file_) {
    const std::string l = recordingLine({host_->stage.frameCount(), e});
    // The 128 bytes are kept back for the closing comment and end line, about 80 bytes at the
    // default limits. The input that meets a limit is not recorded but still goes on to the game.
    if (inputs_ >= limits_.inputs) stopRecording(std::to_string(limits_.inputs) + " inputs");
    else if (bytes_ + l.size() + 128 > limits_.bytes) stopRecording(megabytes(limits_.bytes));
    else write(l), ++inputs_;
  }
  return true;
}

void ReplaySession::write(const std::string& line) {
  // A failed write is just remembered here, and finish() reports it, so a full disk does not
  // interrupt the play.
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) writeFailed_ = true;
  bytes_ += line.size();
}

void ReplaySession::stopRecording(const std::string& limit) {
  const uint64_t frame = host_ ? host_->stage.frameCount() : 0;
  write("# the recording stopped here: it reached its limit of " + limit + "\n");
  write("end " + std::to_string(frame) + "\n");
  // Buffered data may fail to reach the disk as late as the close, so its result counts as well.
  // path_ stays set, which lets finish() report the failure although file_ is gone.
  if (std::fclose(file_) != 0) writeFailed_ = true;
  file_ = nullptr;
  std::fprintf(stderr, "quillmere: the recording %s reached its limit of %s at frame %llu; the play goes on unrecorded\n",
               quotedShort(path_).c_str(), limit.c_str(), static_cast<unsigned long long>(frame));
}

uint64_t ReplaySession::endFrame() const {
  if (!replay_) return 0;
  // Tests whether an end line was given, not its value, so "end 0" counts. A recording without one
  // ends at its last input.
  if (replay_->end) return *replay_->end;
  return replay_->inputs.empty() ? 0 : replay_->inputs.back().frame;
}

bool ReplaySession::playing() const { return replay_ && host_ && next_ < replay_->inputs.size(); }

bool ReplaySession::reachedEnd() const {
  return replay_ && host_ && next_ >= replay_->inputs.size() && host_->stage.frameCount() >= endFrame();
}

void ReplaySession::deliverDue() {
  if (!replay_ || !host_) return;
  auto& inputs = replay_->inputs;
  // An input stamped 120 came after 120 frames, so it is delivered when the count is 120, before
  // the next frame runs. Inputs sharing a frame go out together in file order.
  while (next_ < inputs.size() && inputs[next_].frame <= host_->stage.frameCount()) {
    delivering_ = true;
    host_->stage.deliver(inputs[next_++].event);
    delivering_ = false;
  }
}

void ReplaySession::playToEnd(const std::function<bool()>& stop) {
  if (!replay_ || !host_) return;
  while (host_->stage.frameCount() < endFrame()) {
    if (stop && stop()) return;
    host_->frame();
  }
  // An input stamped with the end frame itself has no later frame to deliver it, so it is sent
  // here. Stopping early skips this.
  deliverDue();
}

bool ReplaySession::finish(std::string& error) {
  if (host_) {
    // The hooks go first, so nothing more can be recorded while the file is being closed.
    host_->stage.setInputTap(nullptr);
    host_->beforeFrame = nullptr;
  }
  if (file_) {
    write("end " + std::to_string(host_ ? host_->stage.frameCount() : 0) + "\n");
    if (std::fclose(file_) != 0) writeFailed_ = true;
    file_ = nullptr;
  }
  // Asks for the path, not the file, because a recording stopped at a limit has already closed its
  // file and may still have failed.
  if (!path_.empty()) {
    if (writeFailed_) {
      error = "the recording " + quotedShort(path_) + " could not be written whole";
      return false;
    }
  }
  host_ = nullptr;
  return true;
}

std::string ReplaySession::warning() const {
  if (replay_ && !replay_->newData)
    return "the recorded play started from saves the recording does not hold; its replay may go elsewhere";
  return {};
}

}  // namespace qm
