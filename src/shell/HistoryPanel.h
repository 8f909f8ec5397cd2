// The dialogue history panel: the lines of the play's scenes in a
// scrolling list over the play screen, and the small button on the story
// line that opens it. Opening it never advances the script: the panel
// takes every pointer event and key, holds the typing, the story's fades,
// fast-forward and the play clock, and closing gives each back as it was.
//
// Keys: "history" (H) opens and closes it, "wheelup" over a running scene
// opens it; while it is up, "wheelup"/"wheeldown", "up"/"down" and
// "pageup"/"pagedown" scroll, "back"/"escape" close.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;
class History;
class Timer;

class HistoryPanel {
 public:
  // The list's window on the stage (tools/make_history.py draws its well).
  static constexpr double kListX = 126, kListY = 122, kListW = 628, kListH = 370;
  static constexpr double kTrackX = 776, kTrackTop = 156, kTrackBottom = 458;  // the groove, the thumb's run
  static constexpr double kThumbH = 44;
  static constexpr double kStep = 54;  // one wheel notch or arrow
  // The button: right of the story line during a scene, at the foot of the
  // text band in exploration (where the story line would be).
  static constexpr double kSceneButtonX = 770, kSceneButtonY = 556;
  static constexpr double kRoomButtonX = 20, kRoomButtonY = 560;

  HistoryPanel(Ctx& ctx, const History& history);
  ~HistoryPanel();

  // A play runs with nothing over it that the panel would have to hold
  // (a door passage, a walk, another dialog, a waiting screen).
  bool canOpen() const;
  bool shown() const { return panel_ && panel_->parent(); }
  void open();
  void close();
  // A key of the app; true when the panel took it.
  bool key(const std::string& k);
  void scrollBy(double dy);
  double scroll() const { return scroll_; }  // 0 the oldest line at the top
  double maxScroll() const;
  Clip* panel() const { return panel_.get(); }
  Clip* button() const { return button_.get(); }
  // The list's rows, oldest first (for tests and tools).
  const std::vector<std::shared_ptr<DisplayObject>>& rows() const { return rows_; }

 private:
  void frame();
  void build();
  void place();
  void onRelease(Event& e);
  void hold(bool on);

  Ctx& ctx_;
  const History& history_;
  std::weak_ptr<Clip> screen_;
  std::shared_ptr<Clip> panel_, button_, list_;
  std::vector<std::shared_ptr<DisplayObject>> rows_;
  std::vector<double> tops_, heights_;
  double scroll_ = 0, contentH_ = 0;
  ListenerId frameId_ = 0, buttonUp_ = 0, buttonDown_ = 0;
  std::vector<ListenerId> panelIds_;
  // what opening held, to give back on closing
  bool heldTyping_ = false, heldAuto_ = false, heldClock_ = false;
  std::shared_ptr<Timer> heldFade_;
};

}  // namespace qm
