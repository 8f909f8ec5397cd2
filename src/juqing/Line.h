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
};

}  // namespace qm
