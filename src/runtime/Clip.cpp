/*
 * Drives a container whose children come from a timeline. Playhead moves end in enter(), which
 * clamps the frame, queues its script with the stage, rebuilds the children and then lets the
 * stage run what is queued. Timeline and run-time children share children_; placedBy tells them
 * apart, holding an entry index or -1. Until init() or another move has called enter(), no
 * timeline children exist. Lookups, bounds and hit tests walk that same list, bottom first.
 */
#include "runtime/Clip.h"

#include <algorithm>

#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace qm {

Clip::Clip(Stage* stage, const SymbolDef* def) : DisplayObject(stage, Kind::Clip), def_(def) {}

Clip::~Clip() {
  // Children may outlive this clip (held elsewhere); they must not point back.
  for (auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
}

const std::string& Clip::symbolName() const {
  // The function returns a reference, so the fallback needs static storage to outlive the call.
  static const std::string kNone;
  return def_ ? def_->name : kNone;
}

// frame_ already starts at 1; it is built_ being false that lets this first enter() through.
void Clip::init() { enter(1); }

std::string Clip::currentLabel() const {
  if (!def_) return "";
  std::string best;
  int bestFrame = 0;
  // Keeps the highest labelled frame that is not past the playhead: with labels on 1 and 10, frame
  // 9 gives the first and frame 12 the second.
  for (auto& [label, f] : def_->labels)
    if (f <= frame_ && f > bestFrame) best = label, bestFrame = f;
  return best;
}

int Clip::frameOfLabel(const std::string& label) const {
  if (!def_) return 0;
  auto it = def_->labels.find(label);
  return it == def_->labels.end() ? 0 : it->second;
}

// playing_ is set before enter(), so a frame script run from there that calls play() has the last
// word.
void Clip::gotoAndStop(int f) {
  playing_ = false;
  enter(f);
}
void Clip::gotoAndPlay(int f) {
  playing_ = true;
  enter(f);
}
// An unknown label gives 0, which leaves both the playhead and the playing state untouched.
void Clip::gotoAndStop(const std::string& l) {
  if (int f = frameOfLabel(l)) gotoAndStop(f);
}
void Clip::gotoAndPlay(const std::string& l) {
  if (int f = frameOfLabel(l)) gotoAndPlay(f);
}
// Stops the clip even when it is already on the last frame and cannot move.
void Clip::nextFrame() {
  playing_ = false;
  if (frame_ < totalFrames()) enter(frame_ + 1);
}
void Clip::prevFrame() {
  playing_ = false;
  if (frame_ > 1) enter(frame_ - 1);
}

// Wraps from the last frame to 1. Single-frame clips return early, having nowhere to go.
void Clip::advance() {
  if (!playing_ || totalFrames() <= 1) return;
  enter(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

void Clip::enter(int f) {
  f = std::clamp(f, 1, totalFrames());
  // Going to the current frame again neither rebuilds the children nor queues the script. The test
  // follows the clamp, so in a 10-frame clip standing on 10, a jump to 99 does nothing.
  if (built_ && f == frame_) return;
  frame_ = f;
  built_ = true;
  if (stage_) stage_->queueFrameScript(*this, f);  // before the children's: parent scripts run first
  buildFrame();
  // Runs only after buildFrame(), so the scripts find the new frame's children in place.
  if (stage_) stage_->runFrameScripts();
}

std::shared_ptr<DisplayObject> Clip::makeEntry(int index) const {
  const TimelineEntry& e = def_->entries[size_t(index)];
  std::shared_ptr<DisplayObject> o;
  switch (e.kind) {
    case TimelineEntry::Kind::Graphic:
      o = std::make_shared<GraphicObject>(stage_, e.graphic);
      break;
    case TimelineEntry::Kind::Text:
      o = stage_->createText(*e.text);
      break;
    case TimelineEntry::Kind::Symbol:
      o = stage_->instantiate(e.symbol);
      // An empty clip stands in when no instance comes back, so the entry still has an object to
      // carry its name and mouse flags.
      if (!o) o = stage_->createEmptyClip();
      break;
  }
  o->name = e.name;
  o->mouseEnabled = e.mouseEnabled;
  o->mouseChildren = e.mouseChildren;
  return o;
}

void Clip::applyPlacement(DisplayObject& o, const TimelineEntry& e) const {
  Placement p = e.at(frame_);
  o.x = p.x, o.y = p.y, o.scaleX = p.scaleX, o.scaleY = p.scaleY, o.rotation = p.rotation;
  o.alpha = p.alpha, o.visible = p.visible;
}

// Builds the new child list in entry order, reusing old children where they match, and swaps it in
// at the end. Entries cover from..to inclusive.
void Clip::buildFrame() {
  if (!def_) return;
  std::vector<std::shared_ptr<DisplayObject>> next;
  // Marks old children already claimed, so two entries with the same name and symbol cannot both
  // take one object.
  std::vector<bool> used(children_.size(), false);
  for (int i = 0; i < int(def_->entries.size()); ++i) {
    const TimelineEntry& e = def_->entries[size_t(i)];
    if (frame_ < e.from || frame_ > e.to) continue;
    std::shared_ptr<DisplayObject> keep;
    for (size_t k = 0; k < children_.size(); ++k) {
      auto& c = children_[k];
      if (used[k] || c->placedBy < 0) continue;
      const TimelineEntry& old = def_->entries[size_t(c->placedBy)];
      // A child carries over under its own entry, or under another entry with the same non-empty
      // name, kind and symbol. Graphics match only by their own entry.
      bool same = c->placedBy == i ||
                  (!e.name.empty() && old.name == e.name && old.kind == e.kind && old.symbol == e.symbol &&
                   e.kind != TimelineEntry::Kind::Graphic);
      if (same) {
        keep = c, used[k] = true;
        break;
      }
    }
    if (keep) {
      // A child kept by the same single-key entry is not placed again, so a position or visibility
      // set at run time survives the frame change. With several keys, or a new entry, the timeline
      // overwrites it.
      if (keep->placedBy != i || e.keys.size() > 1) applyPlacement(*keep, e);
      keep->placedBy = i;
    } else {
      keep = makeEntry(i);
      keep->placedBy = i;
      applyPlacement(*keep, e);
    }
    keep->parent_ = this;
    next.push_back(keep);
  }
  for (size_t k = 0; k < children_.size(); ++k) {
    auto& c = children_[k];
    // Run-time children go after the timeline's and so end up on top, whatever index they had: [a,
    // added, b] becomes [a, b, added]. Timeline children nobody claimed lose their parent link and
    // drop out.
    if (c->placedBy < 0)
      next.push_back(c);
    else if (!used[k] && c->parent_ == this)
      c->parent_ = nullptr;
  }
  children_ = std::move(next);
}

// With duplicate names the lowest child wins.
DisplayObject* Clip::child(const std::string& n) const {
  for (auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

std::shared_ptr<DisplayObject> Clip::childPtr(const std::string& n) const {
  for (auto& c : children_)
    if (c->name == n) return c;
  return nullptr;
}

Clip* Clip::clip(const std::string& n) const {
  DisplayObject* c = child(n);
  return c ? c->asClip() : nullptr;
}

TextField* Clip::text(const std::string& n) const {
  DisplayObject* c = child(n);
  return c ? c->asText() : nullptr;
}

// Empty parts are skipped, so "/a//b" means "a/b" and an empty path yields this clip itself.
DisplayObject* Clip::find(const std::string& path) const {
  const DisplayObject* cur = this;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (!part.empty()) {
      const Clip* c = cur->asClip();
      if (!c) return nullptr;
      cur = c->child(part);
      if (!cur) return nullptr;
    }
    i = j + 1;
  }
  return const_cast<DisplayObject*>(cur);
}

bool Clip::contains(const DisplayObject* o) const {
  for (; o; o = o->parent()) if (o == this) return true;
  return false;
}

void Clip::addChild(std::shared_ptr<DisplayObject> c) { addChildAt(std::move(c), numChildren()); }

// Detaches the child from its old parent before clamping the index, because moving within the same
// clip shortens the list first: index 3 among three children becomes 2. Setting placedBy to -1
// hands the child over from the timeline, so rebuilds keep it.
void Clip::addChildAt(std::shared_ptr<DisplayObject> c, int index) {
  if (!c || c.get() == this) return;
  auto keep = c;
  if (c->parent_) c->parent_->removeChild(c.get());
  c->placedBy = -1;
  c->parent_ = this;
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, c);
  if (stage_) stage_->runFrameScripts();
}

void Clip::removeChild(DisplayObject* c) {
  auto it = std::find_if(children_.begin(), children_.end(), [c](auto& p) { return p.get() == c; });
  if (it == children_.end()) return;
  auto keep = *it;  // the caller may be running inside c
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

int Clip::childIndex(const DisplayObject* c) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[size_t(i)].get() == c) return i;
  return -1;
}

// The index is the final position, clamped after the child is taken out: 9 among four children
// becomes 3.
void Clip::setChildIndex(DisplayObject* c, int index) {
  int cur = childIndex(c);
  if (cur < 0) return;
  auto keep = children_[size_t(cur)];
  children_.erase(children_.begin() + cur);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
}

Rect Clip::contentBounds() const {
  Rect r;
  for (auto& c : children_) {
    Rect b = c->contentBounds();
    if (b.empty()) continue;
    r = r.united(c->localMatrix().applyRect(b));
  }
  return r;
}

bool Clip::hitLocal(double lx, double ly, bool visibleOnly) const {
  for (auto& c : children_) {
    if (visibleOnly && !c->visible) continue;
    // The child tests in its own units, so the point goes through the inverse of the matrix that
    // places the child.
    Point p = c->localMatrix().inverted().apply(lx, ly);
    if (c->hitLocal(p.x, p.y, visibleOnly)) return true;
  }
  return false;
}

}  // namespace qm
