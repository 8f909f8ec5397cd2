/*
 * Builds the fixed table of 36 endings and answers class and title lookups from it; each lookup
 * rebuilds the whole table and copies one field out. The list of forks is kept apart, as a static
 * that is built once on first use.
 */
#include "juqing/Line.h"

#include "juqing/Cast.h"

namespace qm {

std::vector<EndingRow> Line::init() {
  std::vector<EndingRow> t(kEndings);
  auto row = [&](int n, int tag, std::string title, int cls, double w, bool has) {
    t[size_t(n)] = EndingRow{tag, std::move(title), cls, w, has};
  };
  for (int n = 0; n <= 5; ++n) row(n, 152, "", 1, 10, true);
  for (int n = 6; n <= 17; ++n) row(n, 152, "", 2, 10, true);
  row(18, 2, "", 3, 0, false);
  row(19, 2, "", 3, 0, false);
  row(20, 2, "美食家结局", 3, 3.5, true);
  row(21, 2, "企业家结局", 3, 5, true);
  row(22, 2, "富家女结局", 3, 4, true);
  row(23, 2, "", 3, 0, false);
  row(24, 112, "", 4, 0, false);
  row(25, 112, "桑柘木结局", 4, 0, false);
  row(26, 112, "天河水结局", 4, 0, false);
  row(27, 112, "", 4, 0, false);
  row(28, 2, "大溪水结局", 4, 0, false);
  row(29, 112, "", 4, 0, false);
  // the opening chapters of routes 1..6
  const double weights[6] = {0, 0, 5, 5, 4, 0};
  // Route r fills row 29 + r, so routes 1 to 6 take rows 30 to 35. weights counts from 0: route 3
  // reads weights[2] = 5, while route 6 reads 0 and is stored as having no weight.
  for (int r = 1; r <= 6; ++r)
    row(29 + r, 2, cast::shortName(r) + "线·主线·序章", 5, weights[r - 1], weights[r - 1] != 0);
  return t;
}

const std::vector<Line::Fork>& Line::forks() {
  // route 3: the red shoe on the serving table, anger (the regular close) or calm (the dream, the pool)
  static const std::vector<Fork> kForks = {
      {3, {32}, {20, 26}, "远舟线：传菜台前那只红鞋，当时若换一个念头，这一夜会走向别处。"}};
  return kForks;
}

int Line::endingClass(int n) {
  if (n < 0 || n >= kEndings) return 0;
  return init()[size_t(n)].cls;
}

std::string Line::endingTitle(int n) {
  if (n < 0 || n >= kEndings) return "";
  return init()[size_t(n)].title;
}

}  // namespace qm
