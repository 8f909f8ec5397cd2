// Scene 8: the share-trading game at the stock machine (puzzle 7) on
// route 4. Each answer moves the chart on to its next mark; buying and
// selling in the right rhythm brings the route character's remarks.
#pragma once
#include <string>
#include <vector>

#include "juqing/Plot.h"

namespace qm {

class _7_Stock;

class _8_Stock : public Plot {
 public:
  explicit _8_Stock(Ctx& ctx);
  std::string cz = "卖了";                      // "买了" while shares are held
  std::vector<int> cz_sx = {1, 2, 1, 2, 4, 1};  // the rhythm the remarks follow
  std::vector<int> cz_arr;                      // the answers given from module 3 on

  void playPlot(double x, double y) override;
  void setValue() override;
  // Every answer so far keeps to the rhythm.
  bool keepsPattern() const;

 protected:
  void triggers(double x, double y) override;
  void module(int m) override;
  int jumpRule() override;

 private:
  _7_Stock* machine() const;
  void chartStep();
  void report(int m);
  void module_1();
  void module_2();
  void module_3();
};

}  // namespace qm
