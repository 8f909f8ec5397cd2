// The score screen after an ending: the score and rank of the play, and the
// best record kept per ending in the profile store (score, rank, player,
// automatic walks, time). Also the totals over all endings.
#pragma once
#include <string>

#include "runtime/Value.h"

namespace qm {

struct Ctx;
class Store;

// What a finished play brings to its score.
struct ScoreInput {
  int seconds = 0;   // play time
  int autoMove = 0;  // automatic walks
  int rest = 0;      // rests
  int dj = 0;        // puzzles a character solved for the player
  int loadTime = 0;  // loads of the play from a slot
  double bonus = 0;  // the ending's bonus (weight column; "" counts as 0)
};

struct ScoreResult {
  int score = 0;
  std::string level;  // "D".."SSS", "--" when a character solved a puzzle
};

// The figures of the last score screen shown (the state dump's `score`).
struct ScoreFields {
  int autoMove = 0;  // automatic walks of the play that ended last (its map is gone by the score screen)
  bool shown = false;
  int ending = -1;
  std::string title, player, time, level;
  int seconds = 0, walks = 0, rest = 0, dj = 0, loads = 0, score = 0, total = 0;
  bool recorded = false;  // the play became the ending's best record
  bool hintAnswer = false;  // the play read a hint book answer (shown on the screen, the score keeps)
};

class ScoreScreen {
 public:
  static ScoreResult compute(const ScoreInput& in);
  // Keeps the result as ending e's best record when the stored score is 0,
  // lower, or equal with a longer time; true when it did.
  static bool record(Store& s0, int e, const ScoreResult& r, const std::string& player, const std::string& autoMove,
                     const std::string& time, int seconds);
  // Sums the stored scores into `total` and times into `totalTime`; returns the total.
  static int totals(Store& s0);
  // Fills the screen clip (ctx.main.MC, the score screen) for the current ending and records it.
  static void showScore(Ctx& ctx);
  // Reads list entry i of a profile field as a number (0 when absent).
  static double numberAt(const Store& s0, const char* field, int i);
  // Sets list entry i of a profile field, growing the list with `pad`.
  static void setAt(Store& s0, const char* field, int i, const Value& v, const Value& pad);
};

}  // namespace qm
