// The display context of one game instance: the root clip, the library of
// symbols, frame scripts, the virtual clock with its timers, pointer and key
// input, focus and dragging.
//
// One frame (advanceFrame): timers due up to the frame's end time fire in
// time order, playing clips advance, frame scripts run, then every EnterFrame
// listener runs in registration order.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Symbol.h"
#include "runtime/TextField.h"
#include "runtime/Timer.h"

namespace qm {

class Library;

// The pointer the platform shows: the plain arrow, or the hand over
// something a click acts on. The game sets it; the desktop shows it.
enum class PointerShape { Arrow, Hand };

// One input call from outside the game (a player's or a script's), as a
// recording keeps it.
struct InputEvent {
  enum class Kind { Press, Move, Release, Key, Text, Editing, Lifecycle, KeyUp, RightClick };
  Kind kind = Kind::Move;
  double x = 0, y = 0;  // pointer kinds
  std::string text;     // Key, KeyUp: its name; Text, Editing: the text
  bool active = false;  // Lifecycle: coming to the foreground
  bool operator==(const InputEvent&) const = default;
};

// Measures text for layout; supplied by the renderer (a fixed-width
// fallback is used when none is set).
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual double width(const std::string& utf8, double size, bool bold) = 0;
  virtual double lineHeight(double size) = 0;
};

class Stage {
 public:
  static constexpr double kFps = 30;
  static constexpr double kWidth = 900, kHeight = 600;

  explicit Stage(const Library* lib);
  ~Stage();

  const Library* library() const { return lib_; }

  // --- objects
  // A new clip of a symbol (nullptr if the symbol does not exist).
  std::shared_ptr<Clip> instantiate(const std::string& symbol);
  std::shared_ptr<Clip> createEmptyClip();
  std::shared_ptr<TextField> createText(const TextDef& def);
  std::shared_ptr<Clip> root() const { return root_; }
  void setRoot(std::shared_ptr<Clip> r);
  // "/a/b" from the root; "a/b" also from the root.
  DisplayObject* find(const std::string& path) const;

  // --- frame scripts: run when a clip of `symbol` enters `frame`
  using FrameScript = std::function<void(Clip&)>;
  void addFrameScript(const std::string& symbol, int frame, FrameScript fn);
  void queueFrameScript(Clip& c, int frame);
  void runFrameScripts();

  // --- time
  int64_t nowUs() const { return nowUs_; }
  double nowMs() const { return nowUs_ / 1000.0; }
  uint64_t frameCount() const { return frames_; }
  std::shared_ptr<Timer> createTimer(double delayMs, int repeatCount = 0);
  void advanceFrame();
  // Fires due timers up to `ms` more virtual milliseconds, without frames.
  void runTimersFor(double ms);

  // --- input (stage units)
  void pointerPress(double x, double y);
  void pointerMove(double x, double y);
  void pointerRelease(double x, double y);
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  bool pointerDown() const { return down_; }
  // The topmost visible, mouse-enabled object under the point (root if none).
  DisplayObject* hitTarget(double x, double y) const;
  void key(const std::string& name);    // a key pressed (or repeating): the names of Event::key
  // The right button clicked at a point: the pointer moves there and the
  // root hears the key kRightClick (the desktop's "go back"), with the point.
  static constexpr const char* kRightClick = "rclick";
  void rightClick(double x, double y);
  void keyUp(const std::string& name);  // a key let go
  static bool isKeyName(const std::string& name);
  // A point inside o's shape where the pointer reaches o (o or one of its
  // children is the target there); false when it is covered or has no shape.
  bool reachablePoint(const DisplayObject& o, double& x, double& y) const;
  void textInput(const std::string& utf8);
  void textEditing(const std::string& utf8);
  void lifecycle(bool active);
  // The matching input call for `e`.
  void deliver(const InputEvent& e);
  // Asked before each input call that comes from outside the stage's own
  // work (not one a listener, a timer or a frame makes: a replay makes
  // those again); answering false drops the input.
  using InputTap = std::function<bool(const InputEvent&)>;
  void setInputTap(InputTap tap) { tap_ = std::move(tap); }
  TextField* focus() const { return focus_.lock().get(); }
  void setFocus(TextField* f);
  void startDrag(DisplayObject* o, bool lockCenter = false);
  void stopDrag();

  PointerShape pointerShape() const { return pointerShape_; }
  void setPointerShape(PointerShape s) { pointerShape_ = s; }

  TextMeasurer* measurer() const { return measurer_; }
  void setMeasurer(TextMeasurer* m) { measurer_ = m; }

  // EnterFrame bookkeeping (DisplayObject::on calls this).
  void registerEnterFrame(DisplayObject* o, ListenerId id);
  void registerTimer(const std::shared_ptr<Timer>& t);
  void unregisterTimer(Timer* t);
  uint64_t nextTimerOrder() { return ++timerOrder_; }

 private:
  void dispatchPointer(EventType t, double x, double y);
  void fireTimersUntil(int64_t untilUs);
  void collectPlaying(Clip* c, std::vector<std::shared_ptr<Clip>>& out) const;
  // False when the tap drops an outside input; the Busy guard marks the
  // stage's own work, whose inputs the tap never sees.
  bool admit(const InputEvent& e) const { return busy_ > 0 || !tap_ || tap_(e); }
  struct Busy {
    explicit Busy(Stage& s) : s(s) { ++s.busy_; }
    ~Busy() { --s.busy_; }
    Stage& s;
  };

  const Library* lib_;
  std::shared_ptr<Clip> root_;
  std::map<std::string, std::map<int, FrameScript>> scripts_;
  std::vector<std::pair<std::weak_ptr<Clip>, int>> pendingScripts_;
  bool runningScripts_ = false;
  int64_t nowUs_ = 0;
  uint64_t frames_ = 0;
  std::vector<std::shared_ptr<Timer>> timers_;
  uint64_t timerOrder_ = 0;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, ListenerId>> enterFrame_;
  double mouseX_ = 0, mouseY_ = 0;
  bool down_ = false;
  std::weak_ptr<TextField> focus_;
  std::weak_ptr<DisplayObject> drag_;
  double dragDx_ = 0, dragDy_ = 0;
  TextMeasurer* measurer_ = nullptr;
  PointerShape pointerShape_ = PointerShape::Arrow;
  InputTap tap_;
  int busy_ = 0;
};

}  // namespace qm
