/*
 * Moves a tree of clips through virtual time and feeds it input. Input calls pass the tap, raise
 * the busy count, change stage state and dispatch events; most then drain the queue of frame
 * scripts. The flag runningScripts_ has two uses: it stops that drain from re-entering itself, and
 * it holds scripts back while clips are being built or advanced. Queued scripts, EnterFrame
 * entries, focus and drag refer to objects weakly, so each use locks the pointer first, while
 * registered timers are held strongly.
 */
#include "runtime/Stage.h"

#include <algorithm>

#include "assets/Library.h"

namespace qm {

Stage::Stage(const Library* lib) : lib_(lib) {}

Stage::~Stage() {
  // Timers are shared, so a holder may keep one longer than the stage; it is left marked as not
  // running.
  for (auto& t : timers_) t->running_ = false;
  timers_.clear();
}

std::shared_ptr<Clip> Stage::instantiate(const std::string& symbol) {
  const SymbolDef* def = lib_ ? lib_->symbol(symbol) : nullptr;
  if (!def) return nullptr;
  auto c = std::make_shared<Clip>(this, def);
  // Only the outermost call lowers the flag. When this runs inside a frame script or another
  // clip's init, the flag is already up and must stay up. Scripts queued here wait for the next
  // runFrameScripts.
  bool outer = !runningScripts_;
  runningScripts_ = true;  // the new clip's scripts wait until it is placed
  c->init();
  if (outer) runningScripts_ = false;
  return c;
}

std::shared_ptr<Clip> Stage::createEmptyClip() {
  auto c = std::make_shared<Clip>(this, nullptr);
  return c;
}

std::shared_ptr<TextField> Stage::createText(const TextDef& def) { return std::make_shared<TextField>(this, def); }

void Stage::setRoot(std::shared_ptr<Clip> r) {
  root_ = std::move(r);
  // Runs the scripts that were queued while the tree was being built.
  runFrameScripts();
}

DisplayObject* Stage::find(const std::string& path) const {
  if (!root_) return nullptr;
  return root_->find(path);
}

void Stage::addFrameScript(const std::string& symbol, int frame, FrameScript fn) {
  // A second script for the same symbol and frame replaces the first.
  scripts_[symbol][frame] = std::move(fn);
}

void Stage::queueFrameScript(Clip& c, int frame) {
  auto it = scripts_.find(c.symbolName());
  // Frames without a script are never queued, so scripts must be added before the clip enters the
  // frame.
  if (it == scripts_.end() || !it->second.count(frame)) return;
  pendingScripts_.push_back({std::static_pointer_cast<Clip>(c.shared_from_this()), frame});
}

void Stage::runFrameScripts() {
  // A nested call returns at once; the outer loop reads the size anew on each pass and so reaches
  // whatever was queued meanwhile.
  if (runningScripts_) return;
  runningScripts_ = true;
  // Scripts may change frames and queue more; the loop picks those up too.
  for (size_t i = 0; i < pendingScripts_.size(); ++i) {
    // Copied, not referenced: a script may queue more entries and make the vector reallocate.
    auto [weak, frame] = pendingScripts_[i];
    auto c = weak.lock();
    // The clip may be gone or may have moved on. If it was queued for frame 5 and now stands on 8,
    // the script of frame 5 is skipped.
    if (!c || c->currentFrame() != frame) continue;
    auto sit = scripts_.find(c->symbolName());
    if (sit == scripts_.end()) continue;
    auto fit = sit->second.find(frame);
    if (fit == sit->second.end()) continue;
    // The copy keeps the function alive even if the script replaces its own entry through
    // addFrameScript.
    FrameScript fn = fit->second;
    fn(*c);
  }
  pendingScripts_.clear();
  runningScripts_ = false;
}

std::shared_ptr<Timer> Stage::createTimer(double delayMs, int repeatCount) {
  return std::make_shared<Timer>(this, delayMs, repeatCount);
}

void Stage::registerTimer(const std::shared_ptr<Timer>& t) {
  if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void Stage::unregisterTimer(Timer* t) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [t](auto& p) { return p.get() == t; }),
                timers_.end());
}

// Fires the earliest due timer, with order_ breaking ties, then searches again from the start,
// because a callback may start or stop timers. The loop ends only when no running timer is due by
// untilUs, so fire() has to move due_ on or stop the timer.
void Stage::fireTimersUntil(int64_t untilUs) {
  for (;;) {
    std::shared_ptr<Timer> next;
    for (auto& t : timers_)
      if (t->running_ && t->due_ <= untilUs &&
          (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)))
        next = t;
    if (!next) break;
    // While a timer fires, the clock shows its due time, not the end of the span. A due time
    // already past does not turn the clock back here.
    nowUs_ = std::max(nowUs_, next->due_);
    next->fire();
    runFrameScripts();
  }
  nowUs_ = untilUs;
}

void Stage::runTimersFor(double ms) {
  Busy busy(*this);
  // Rounds to the nearest microsecond: 16.6667 ms becomes 16667.
  fireTimersUntil(nowUs_ + int64_t(ms * 1000.0 + 0.5));
}

// Gathers parents before their children, with strong references, so that advancing one clip cannot
// destroy another still in the list.
void Stage::collectPlaying(Clip* c, std::vector<std::shared_ptr<Clip>>& out) const {
  if (c->isPlaying() && c->totalFrames() > 1) out.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
  for (auto& ch : c->children())
    if (Clip* cc = ch->asClip()) collectPlaying(cc, out);
}

void Stage::advanceFrame() {
  Busy busy(*this);
  ++frames_;
  // The end time comes from the frame count, not from adding a rounded step, so no error builds
  // up: frames 1, 2 and 3 end at 33333, 66666 and 100000 µs.
  fireTimersUntil(int64_t(frames_) * 1000000 / int64_t(kFps));
  if (root_) {
    std::vector<std::shared_ptr<Clip>> playing;
    collectPlaying(root_.get(), playing);
    // Scripts queued by advancing clips wait until the whole tree has moved.
    runningScripts_ = true;
    for (auto& c : playing)
      if (c->isPlaying() && c->onStage()) c->advance();
    runningScripts_ = false;
    runFrameScripts();
  }
  // EnterFrame listeners, in registration order; stale entries drop out.
  auto list = enterFrame_;
  // Walks a copy, since a listener may register another one; that one first runs in the next
  // frame. The locked pointer keeps the object alive during its call.
  for (auto& [weak, id] : list) {
    auto o = weak.lock();
    if (!o || !o->hasListenerId(id)) continue;
    Event e{EventType::EnterFrame};
    e.target = o.get();
    o->dispatchTo(id, e);  // each entry is one listener: an object with two runs each once
  }
  // Prunes the live list, not the copy, so entries added during the loop survive.
  enterFrame_.erase(std::remove_if(enterFrame_.begin(), enterFrame_.end(),
                                   [](auto& p) {
                                     auto o = p.first.lock();
                                     return !o || !o->hasListenerId(p.second);
                                   }),
                    enterFrame_.end());
  runFrameScripts();
}

void Stage::registerEnterFrame(DisplayObject* o, ListenerId id) {
  enterFrame_.push_back({o->weak_from_this(), id});
}

namespace {
// Finds the target below c, from the last child to the first, so that the topmost wins. parentInv
// takes stage points into c's units.
DisplayObject* findTarget(const Clip* c, const Matrix& parentInv, double sx, double sy) {
  const auto& kids = c->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject* ch = it->get();
    if (!ch->visible) continue;
    // Applied right to left: stage to parent, then parent to child.
    Matrix inv = ch->localMatrix().inverted() * parentInv;
    Point l = inv.apply(sx, sy);
    switch (ch->kind()) {
      case DisplayObject::Kind::Graphic:
        // A graphic is never a target itself; its hit goes to the clip that holds it.
        if (c->mouseEnabled && ch->mouseEnabled && ch->hitLocal(l.x, l.y, true)) return const_cast<Clip*>(c);
        break;
      case DisplayObject::Kind::Text:
        if (ch->mouseEnabled && ch->hitLocal(l.x, l.y, true)) return ch;
        break;
      case DisplayObject::Kind::Clip:
        // With mouseChildren set, a clip is found only through its contents, and when nothing in
        // it is hit the search goes on to the siblings beneath. Without it, the clip takes its
        // descendants' hits itself.
        if (ch->mouseChildren) {
          if (DisplayObject* t = findTarget(ch->asClip(), inv, sx, sy)) return t;
        } else if (ch->mouseEnabled && ch->hitLocal(l.x, l.y, true)) {
          return ch;
        }
        break;
    }
  }
  return nullptr;
}
}  // namespace

DisplayObject* Stage::hitTarget(double x, double y) const {
  if (!root_) return nullptr;
  Matrix inv = root_->localMatrix().inverted();
  DisplayObject* t = root_->mouseChildren ? findTarget(root_.get(), inv, x, y) : nullptr;
  return t ? t : root_.get();
}

void Stage::dispatchPointer(EventType type, double x, double y) {
  mouseX_ = x, mouseY_ = y;
  if (!root_) return;
  DisplayObject* target = hitTarget(x, y);
  // The route is fixed before any listener runs; listeners may reshape the tree.
  std::vector<std::shared_ptr<DisplayObject>> route;
  // Strong references keep the target and its ancestors alive until the event has bubbled, even if
  // a listener removes them.
  for (DisplayObject* o = target; o; o = o->parent()) route.push_back(o->shared_from_this());
  Event e{type};
  e.stageX = x, e.stageY = y, e.target = target;
  for (auto& o : route) {
    o->dispatchHere(e);
    if (e.stopped) break;
  }
  runFrameScripts();
}

void Stage::pointerPress(double x, double y) {
  // The tap has to be asked before Busy is raised, because admit lets everything through while the
  // count is above zero.
  if (!admit({InputEvent::Kind::Press, x, y, {}, false})) return;
  Busy busy(*this);
  down_ = true;
  DisplayObject* t = hitTarget(x, y);
  TextField* tf = t ? t->asText() : nullptr;
  // Focus moves before the Press listeners run, and a press on anything but an input field clears
  // it. Focus listeners may change the tree, so dispatchPointer looks up the target again.
  setFocus(tf && tf->input ? tf : nullptr);
  dispatchPointer(EventType::Press, x, y);
}

void Stage::pointerMove(double x, double y) {
  if (!admit({InputEvent::Kind::Move, x, y, {}, false})) return;
  Busy busy(*this);
  // The offset is in stage units, while x and y are in the parent's, hence the conversion. The
  // object moves before the dispatch, so Move listeners see its new place.
  if (auto d = drag_.lock()) {
    Point p{x + dragDx_, y + dragDy_};
    if (d->parent()) p = d->parent()->globalToLocal(p);
    d->x = p.x, d->y = p.y;
  }
  dispatchPointer(EventType::Move, x, y);
}

void Stage::pointerRelease(double x, double y) {
  if (!admit({InputEvent::Kind::Release, x, y, {}, false})) return;
  Busy busy(*this);
  // Letting go does not end a drag; that takes stopDrag.
  down_ = false;
  dispatchPointer(EventType::Release, x, y);
}

void Stage::setFocus(TextField* f) {
  auto old = focus_.lock();
  if (old.get() == f) return;
  // Cleared before FocusOut is sent, so a listener that asks for the focus finds none.
  focus_.reset();
  if (old) {
    old->composition.clear();
    Event e{EventType::FocusOut};
    e.target = old.get();
    old->dispatchHere(e);
  }
  if (f) {
    focus_ = std::static_pointer_cast<TextField>(f->shared_from_this());
    Event e{EventType::FocusIn};
    e.target = f;
    f->dispatchHere(e);
  }
}

void Stage::key(const std::string& name) {
  if (!admit({InputEvent::Kind::Key, 0, 0, name, false})) return;
  Busy busy(*this);
  if (auto f = focus_.lock()) {
    // A focused field consumes backspace and the root does not hear it. Other keys go to the root
    // even while a field has the focus.
    if (name == "backspace") {
      f->backspace();
      Event e{EventType::Change};
      e.target = f.get();
      f->dispatchHere(e);
      return;
    }
  }
  if (!root_) return;
  Event e{EventType::Key};
  e.key = name;
  e.target = root_.get();
  root_->dispatchHere(e);
  runFrameScripts();
}

void Stage::rightClick(double x, double y) {
  if (!admit({InputEvent::Kind::RightClick, x, y, {}, false})) return;
  Busy busy(*this);
  mouseX_ = x, mouseY_ = y;
  if (!root_) return;
  // Sent as a Key event straight to the root: no target is looked up and pointerDown() does not
  // change.
  Event e{EventType::Key};
  e.key = kRightClick;
  e.stageX = x, e.stageY = y;
  e.target = root_.get();
  root_->dispatchHere(e);
  runFrameScripts();
}

void Stage::keyUp(const std::string& name) {
  if (!admit({InputEvent::Kind::KeyUp, 0, 0, name, false})) return;
  Busy busy(*this);
  if (!root_) return;
  Event e{EventType::KeyUp};
  e.key = name;
  e.target = root_.get();
  root_->dispatchHere(e);
  runFrameScripts();
}

// key() does not consult this list; callers with names from elsewhere check them here first.
bool Stage::isKeyName(const std::string& name) {
  static const char* kKeys[] = {"back",    "menu",    "escape",    "enter", "backspace", "history",
                                "wheelup", "wheeldown", "up",      "down",  "left",      "right",
                                "tab",     "backtab", "space",     "pageup", "pagedown", "hint",
                                "close", "skip"};
  return std::find(std::begin(kKeys), std::end(kKeys), name) != std::end(kKeys);
}

// Tries a grid of 25 by 25 points over the stage-space bounds and leaves px and py untouched on
// failure. A visible part that falls between the grid points is missed.
bool Stage::reachablePoint(const DisplayObject& o, double& px, double& py) const {
  const Rect b = o.getBounds();
  const Clip* oc = o.asClip();
  const int n = 24;
  for (int iy = 0; iy <= n; ++iy)
    for (int ix = 0; ix <= n; ++ix) {
      // centre outwards: start in the middle
      const int ox = (ix % 2 ? 1 : -1) * ((ix + 1) / 2), oy = (iy % 2 ? 1 : -1) * ((iy + 1) / 2);
      // The offsets run 0, 1, -1, 2, -2 up to 12 and -12, in steps of 1/24 of the size. With a
      // width of 240 that is every 10 units, out to both edges.
      const double x = b.x + b.w / 2 + ox * b.w / n, y = b.y + b.h / 2 + oy * b.h / n;
      if (!o.hitTestPoint(x, y, true)) continue;
      const DisplayObject* t = hitTarget(x, y);
      bool reaches = oc && t && oc->contains(t);
      // Walks up from the target, so o also counts when one of its descendants takes the hit.
      for (const DisplayObject* p = t; p && !reaches; p = p->parent()) reaches = p == &o;
      if (reaches) {
        px = x, py = y;
        return true;
      }
    }
  return false;
}

void Stage::textInput(const std::string& utf8) {
  if (!admit({InputEvent::Kind::Text, 0, 0, utf8, false})) return;
  Busy busy(*this);
  auto f = focus_.lock();
  if (!f || !f->input) return;
  // The committed text takes the place of the unfinished composition.
  f->composition.clear();
  f->typeText(utf8);
  Event e{EventType::Change};
  e.target = f.get();
  f->dispatchHere(e);
}

void Stage::textEditing(const std::string& utf8) {
  if (!admit({InputEvent::Kind::Editing, 0, 0, utf8, false})) return;
  Busy busy(*this);
  // Replaces the previous composition whole and sends no Change, since the field's text is still
  // the same.
  if (auto f = focus_.lock()) f->composition = dropInvalidUtf8(utf8);
}

void Stage::lifecycle(bool active) {
  if (!admit({InputEvent::Kind::Lifecycle, 0, 0, {}, active})) return;
  Busy busy(*this);
  if (!root_) return;
  Event e{active ? EventType::Activate : EventType::Deactivate};
  e.target = root_.get();
  root_->dispatchHere(e);
  runFrameScripts();
}

// Goes through the public calls, so the tap is asked about a delivered event as well, unless the
// stage is busy.
void Stage::deliver(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Press: pointerPress(e.x, e.y); break;
    case InputEvent::Kind::Move: pointerMove(e.x, e.y); break;
    case InputEvent::Kind::Release: pointerRelease(e.x, e.y); break;
    case InputEvent::Kind::Key: key(e.text); break;
    case InputEvent::Kind::KeyUp: keyUp(e.text); break;
    case InputEvent::Kind::Text: textInput(e.text); break;
    case InputEvent::Kind::Editing: textEditing(e.text); break;
    case InputEvent::Kind::Lifecycle: lifecycle(e.active); break;
    case InputEvent::Kind::RightClick: rightClick(e.x, e.y); break;
  }
}

void Stage::startDrag(DisplayObject* o, bool lockCenter) {
  if (!o) return;
  drag_ = o->weak_from_this();
  if (lockCenter) {
    dragDx_ = dragDy_ = 0;
  } else {
    // Keeps the grip where the pointer is: with the origin at 100 and the pointer at 130 the
    // offset is -30, so a move to 150 puts the origin at 120. With lockCenter the origin jumps to
    // the pointer instead.
    Point g = o->localToGlobal({0, 0});
    dragDx_ = g.x - mouseX_, dragDy_ = g.y - mouseY_;
  }
}

void Stage::stopDrag() { drag_.reset(); }

}  // namespace qm
