// The endings page: the 36 ending clips with a star for each best rank, the
// completion percent, the total of best scores, the record panel of one
// ending, and the gallery of characters whose names the player has learned
// (each opens its profile card).
#pragma once
#include <memory>
#include <string>

namespace qm {

struct Ctx;
class Store;
class RenWuJianJie;

class EndingsPage {
 public:
  static constexpr int kPortraits = 18;
  static constexpr int kObjects = 12;

  // Fill the page on the screen clip (ctx.main.MC).
  static void showEnding(Ctx& ctx);
  static void showRw(Ctx& ctx);
  static void showObj(Ctx& ctx);
  // The best record of ending i in the record panel (hidden without one).
  static void showBest(Ctx& ctx, int i);
  // The completion percent: 4 per reached ending of class 1 or 2, 2 of class 3, 1 of class 4 or 5.
  static int getFinish(const Store& s0);
  // The star frame of a rank: 1 none or D .. 7 SSS; 0 for any other rank (the star stays).
  static int starFrame(const std::string& level);

  explicit EndingsPage(Ctx& ctx);
  ~EndingsPage();
  // The page's own release, before the screen flow tests its buttons:
  // hides the record panel and shows the record of the ending clip hit.
  void recordClick();
  // The gallery's step on every release while the page is up; true when
  // this release belonged to a profile card (opened or closed it).
  bool profileCardStep();
  RenWuJianJie* card() const { return card_.get(); }

 private:
  Ctx& ctx_;
  std::unique_ptr<RenWuJianJie> card_;
};

}  // namespace qm
