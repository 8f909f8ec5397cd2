// Event kinds and listener storage shared by display objects and timers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qm {

class DisplayObject;

enum class EventType {
  Press,       // pointer down (bubbles)
  Move,        // pointer moved (bubbles)
  Release,     // pointer up (bubbles)
  EnterFrame,  // once per frame, to every listener in registration order
  FocusIn,     // an input field got the focus
  FocusOut,    // an input field lost it
  Change,      // an input field's text changed by typing
  Key,         // a key of the app (root listeners only): Event::key
  KeyUp,       // that key let go (root listeners only); Key repeats while it is held
  Activate,    // the application came back to the foreground (root only)
  Deactivate,  // the application went to the background (root only)
};

struct Event {
  explicit Event(EventType t) : type(t) {}
  EventType type;
  double stageX = 0, stageY = 0;
  DisplayObject* target = nullptr;
  DisplayObject* currentTarget = nullptr;
  // EventType::Key/KeyUp: "back", "menu", "escape", "enter", "backspace", and the
  // keys of keyboard play: "up", "down", "left", "right", "tab", "backtab", "space",
  // "pageup", "pagedown" (a pad's buttons arrive as these too)
  std::string key;
  bool stopped = false;
  void stopPropagation() { stopped = true; }
};

using Listener = std::function<void(Event&)>;
using ListenerId = uint64_t;

// Listeners in registration order. Removing or adding during a dispatch is
// safe: a listener removed mid-dispatch is not called afterwards; one added
// mid-dispatch waits for the next dispatch.
class ListenerList {
 public:
  ListenerId add(EventType t, Listener fn);
  bool remove(ListenerId id);
  bool has(EventType t) const;
  bool contains(ListenerId id) const;
  void dispatch(Event& e);
  // Runs only listener `id` (when it still listens for e's type).
  void dispatchOne(ListenerId id, Event& e);
  void clear() { items_.clear(); }

 private:
  struct Item {
    ListenerId id;
    EventType type;
    Listener fn;
  };
  std::vector<Item> items_;
};

ListenerId nextListenerId();

}  // namespace qm
