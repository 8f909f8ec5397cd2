// The hint book: for the play in progress, the step the player stands at and
// its three graded hints (a nudge, where to look, the answer), given one at a
// time when asked. The steps are data (src/juqing/HintSteps.cpp): each has a
// condition on the play's state (`when`) and one that says it is taken
// (`done`); the book evaluates them in order and the first whose `when`
// holds and whose `done` does not is the current step. Asking moves one
// level on; a new step starts again at none shown. Having seen an answer is
// remembered for the play (saved with the slot as `hintAnswer`).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace qm {

struct Ctx;

// One test on the play's state. Conditions are lists of these, all of which
// must hold (an empty list always holds).
struct HintCond {
  enum class Kind {
    Route,        // the route is a (0 before the photo wall)
    FreePlay,     // a route without a story (photos 1, 2, 6): no party, no scenes
    Got,          // item a has been obtained (it may since have been used)
    NotGot,
    Held,         // item a is in the bag now
    ItemZt,       // item a's state is at least b
    ItemReBelow,  // item a's own value (a count) is below b
    Miti,         // puzzle a's state is at least b
    MitiBelow,    // puzzle a's state is below b
    Played,       // scene a's module b has played
    NotPlayed,
    Visited,      // room a has been visited
    NotVisited,
    InRoom,       // the player stands in room a
    NotInRoom,
  };
  Kind kind;
  int a = 0, b = 0;
};

struct HintStep {
  std::string id;                    // "r3.stick": route, then the step
  std::string title;                 // the panel's heading line: what the step is about
  std::vector<HintCond> when, done;
  std::array<std::string, 3> hints;  // the nudge, where to look, the answer
};

// The table, in the order it is evaluated (HintSteps.cpp).
const std::vector<HintStep>& hintSteps();
// A value a hint names in braces ("{brickCode}"): a code the play drew at
// random, read from its puzzle (HintSteps.cpp); empty when unknown.
std::string hintValue(const std::string& name, Ctx& ctx);

class HintBook {
 public:
  static constexpr int kLevels = 3;
  explicit HintBook(Ctx& ctx) : ctx_(ctx) {}

  // The current step, or nullptr when none applies (no play, or a state the
  // table does not know).
  const HintStep* current() const;
  bool holds(const HintCond& c) const;
  // Level k (0..2) of a step as the player reads it: its values filled in.
  std::string text(const HintStep& s, int k) const;
  bool holdsAll(const std::vector<HintCond>& cs) const;

  // How many levels of the current step are shown (0..3); a different
  // step than the one last asked about shows none.
  int shown() const;
  // Shows one more level of the current step; false when there is none.
  bool ask();
  bool answerUsed() const { return answerUsed_; }
  void setAnswerUsed(bool used) { answerUsed_ = used; }

 private:
  Ctx& ctx_;
  std::string askedStep_;
  int asked_ = 0;
  bool answerUsed_ = false;
};

}  // namespace qm
