/*
 * Stores listeners and calls them by id rather than by position, which is what lets a listener
 * change the list while it runs. Event::stopped is not consulted here, so stopping an event does
 * not silence the remaining listeners of the same list.
 */
#include "runtime/Events.h"

#include <algorithm>
#include <atomic>

namespace qm {

// One counter serves all lists, so an id names a single listener across objects.
ListenerId nextListenerId() {
  static std::atomic<ListenerId> next{1};
  return next++;
}

ListenerId ListenerList::add(EventType t, Listener fn) {
  ListenerId id = nextListenerId();
  items_.push_back({id, t, std::move(fn)});
  return id;
}

bool ListenerList::remove(ListenerId id) {
  auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

bool ListenerList::has(EventType t) const {
  return std::any_of(items_.begin(), items_.end(), [t](const Item& i) { return i.type == t; });
}

bool ListenerList::contains(ListenerId id) const {
  return std::any_of(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
}

void ListenerList::dispatch(Event& e) {
  // Ids are collected first and looked up again before each call, since a listener may add or
  // erase items and invalidate iterators.
  std::vector<ListenerId> ids;
  for (auto& i : items_)
    if (i.type == e.type) ids.push_back(i.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
    if (it == items_.end()) continue;
    Listener fn = it->fn;  // the listener may remove itself while running
    fn(e);
  }
}

void ListenerList::dispatchOne(ListenerId id, Event& e) {
  auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
  if (it == items_.end() || it->type != e.type) return;
  Listener fn = it->fn;
  fn(e);
}

}  // namespace qm
