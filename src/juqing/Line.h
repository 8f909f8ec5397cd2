// Routes and the endings table. The route of the running play and the
// ending reached are ctx.line (line_index = Line::index, now_ending); the
// table itself is fixed data built by init().
#pragma once
#include <string>
#include <vector>

namespace qm {

struct EndingRow {
  int tag = 2;             // column 0 (152, 2 or 112); nothing reads it
  std::string title;       // column 1; "" for endings without a title
  int cls = 3;             // column 2: ending class 1..5
  double weight = 0;       // column 3: score weight
  bool hasWeight = false;  // false where the row holds "" (counts as 0)
};

class Line {
 public:
  static constexpr int kEndings = 36;
  // The ending table, built afresh (titles of rows 30..35 use the short names).
  static std::vector<EndingRow> init();
  // Class 1..5 of ending n; 0 outside the table.
  static int endingClass(int n);
  // Title of ending n; "" outside the table.
  static std::string endingTitle(int n);

  // A route's deciding choice, whose two answers end in different endings.
  struct Fork {
    int route;
    std::vector<int> sideA, sideB;  // the endings each answer leads to
    const char* note;               // says another answer leads elsewhere, never where
  };
  static const std::vector<Fork>& forks();
  // The notes of the forks ended on one side only (`reached(n)`: ending n is in the record).
  template <class Reached>
  static std::vector<std::string> forkNotes(Reached reached) {
    std::vector<std::string> out;
    auto any = [&](const std::vector<int>& side) {
      for (int n : side)
        if (reached(n)) return true;
      return false;
    };
    for (const Fork& f : forks())
      if (any(f.sideA) != any(f.sideB)) out.push_back(f.note);
    return out;
  }
};

}  // namespace qm
