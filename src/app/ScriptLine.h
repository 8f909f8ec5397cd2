// One line of the automation script, parsed and checked before it runs:
// the command and its numbers (finite, within the bounds of Script.h) or
// its text. No game needed, so the parser is fuzzed on its own.
#pragma once
#include <string>

namespace qm {

// Bounds of one line's numbers: about nine hours of frames, an hour of
// waiting, points well beyond the stage.
constexpr double kMaxScriptFrames = 1'000'000;
constexpr double kMaxScriptWaitMs = 3'600'000;
constexpr double kMaxScriptCoordinate = 100'000;

struct ScriptLine {
  enum class Kind {
    Blank,  // empty or a '#' comment
    Frames, Wait, Click, Press, Move, Release, RightClick, ClickOn, Key, KeyUp, Text, Background, Foreground, Screenshot, Tree, Dump
  };
  Kind kind = Kind::Blank;
  double x = 0, y = 0;  // frames: the count; wait: milliseconds; pointer commands: the point
  std::string text;     // click-on: the path; key, key-up: its name; text: what is typed; files
};

// Parses `line` into `out`. Answers "" or why the line is refused.
std::string parseScriptLine(const std::string& line, ScriptLine& out);

}  // namespace qm
