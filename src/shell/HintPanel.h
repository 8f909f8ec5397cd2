// The hint book's panel over the play screen and its button left of the
// play screen's four buttons. The panel shows the current step's title and
// the hints given so far; 再给一条提示 (`ask`) gives the next level, 返回
// (`back`) closes it. While it is up it stops every pointer event and takes
// every key, and it holds the play clock.
//
// Keys: "hint" (F1) opens and closes it in exploration; while it is up
// "back"/"escape" close it and "enter" over its buttons clicks them as the
// keyboard cursor does anywhere.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;
class HintBook;

class HintPanel {
 public:
  // The button's top left (tools/make_hintbook.py draws it 64 x 82).
  static constexpr double kButtonX = 606, kButtonY = 499;

  HintPanel(Ctx& ctx, HintBook& book);
  ~HintPanel();

  // Free exploration with nothing else open: no scene, walk, door passage,
  // close-up, item view or dialog.
  bool canOpen() const;
  bool shown() const { return panel_ && panel_->parent(); }
  void open();
  void close();
  // One more level of the current step, shown at once.
  void ask();
  // A key of the app; true when the panel took it.
  bool key(const std::string& k);
  Clip* panel() const { return panel_.get(); }
  Clip* button() const { return button_.get(); }

 private:
  void frame();
  void fill();
  void onRelease(Event& e);

  Ctx& ctx_;
  HintBook& book_;
  std::weak_ptr<Clip> screen_;
  std::shared_ptr<Clip> panel_, button_;
  ListenerId frameId_ = 0, buttonUp_ = 0, buttonDown_ = 0;
  std::vector<ListenerId> panelIds_;
  bool heldClock_ = false;
};

}  // namespace qm
