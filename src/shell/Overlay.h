// A clip shown over a screen that owns its release handler until closed.
#pragma once
#include <memory>
#include <string>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class Overlay {
 public:
  virtual ~Overlay();
  bool shown() const { return clip_ && clip_->parent() != nullptr; }
  Clip* clip() const { return clip_.get(); }

 protected:
  Overlay(Ctx& ctx, const std::string& symbol);
  // Adds the clip to `parent` and listens for releases on `listenOn`.
  void open(Clip* parent, DisplayObject* listenOn);
  // Unregisters the handler and removes the clip.
  void close();
  virtual void onRelease(Event& e) = 0;
  bool hit(const std::string& name, bool shape = true) const;

  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;

 private:
  std::weak_ptr<DisplayObject> listenOn_;
  ListenerId releaseId_ = 0;
};

}  // namespace qm
