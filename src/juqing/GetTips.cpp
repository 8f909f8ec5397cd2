#include "juqing/GetTips.h"

#include <string>

#include "item/Item.h"
#include "juqing/Party.h"
#include "juqing/_4_MitiPlot.h"
#include "juqing/_6_DjPlot.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"

namespace qm {

namespace {
constexpr int kHintScene = 4, kSolveScene = 6;
// Null when the list is too short or the entry is of another class, so callers test the result.
// ctx.play must exist, which show() checks first.
template <class T>
T* scene(Ctx& ctx, int i) {
  auto& plots = ctx.play->plots();
  return size_t(i) < plots.size() ? dynamic_cast<T*>(plots[size_t(i)].get()) : nullptr;
}
}  // namespace

GetTips::GetTips(Ctx& ctx) : ctx_(ctx) {}

// The frame handler captures this, so it must come off before the object goes: the story's fields
// may still hold the clip.
GetTips::~GetTips() {
  if (button_) {
    button_->off(frameId_);
    button_->removeFromParent();
  }
  if (dj_) dj_->removeFromParent();
}

// A button that other code took off the screen counts as gone, though the pointer is still held.
Clip* GetTips::mitiTips() const { return button_ && button_->parent() ? button_.get() : nullptr; }
Clip* GetTips::djTips() const { return dj_ && dj_->parent() ? dj_.get() : nullptr; }

void GetTips::addButton(const char* symbol) {
  Clip* mc = ctx_.main.MC;
  button_ = ctx_.stage.instantiate(symbol);
  if (!button_ || !mc) return;
  const bool idCheck = std::string(symbol) == "IdCheckTips";
  button_->x = idCheck ? kIdX : kX;
  button_->y = idCheck ? kIdY : kY;
  mc->addChild(button_);
  story(ctx_).mitiTips = button_;
  frameId_ = button_->on(EventType::EnterFrame, [this](Event&) { watch(); });
}

// Unlike the hint button it does not hide: it lives exactly one release.
void GetTips::addDjButton() {
  Clip* mc = ctx_.main.MC;
  dj_ = ctx_.stage.instantiate("DjTips");
  if (!dj_ || !mc) return;
  dj_->x = kDjX;
  dj_->y = kDjY;
  mc->addChild(dj_);
  story(ctx_).djTips = dj_;
}

// Every frame the button checks itself: gone from the screen, or the play
// left free exploration (it hides and stops checking). The identity door's
// button only hides while the play is elsewhere and comes back with it.
void GetTips::watch() {
  if (!button_) return;
  if (!button_->parent()) {
    button_->off(frameId_);
    return;
  }
  if (story(ctx_).tipsDoor > 0) {
    button_->alpha = ctx_.main.zt == 1 ? 1 : 0;
    return;
  }
  if (ctx_.main.zt != 1) {
    button_->alpha = 0;
    button_->off(frameId_);
  }
}

int GetTips::recordedHint() const {
  const int p = ctx_.miti.now_miti;
  auto& miti = ctx_.play->miti();
  const auto* hints = scene<_4_MitiPlot>(ctx_, kHintScene);
  if (!hints || p < 0 || size_t(p) >= miti.size()) return -1;
  return hints->recordFor(ctx_.room.room, ctx_.room.cam, p, miti[size_t(p)]->zt);
}

// Offered for what carries the solve-for-me mark and is not yet solved: the
// item the item view just closed on, or the puzzle the release concerned.
bool GetTips::offersSolve() const {
  const auto* solver = scene<_6_DjPlot>(ctx_, kSolveScene);
  if (!solver) return false;
  auto& items = ctx_.play->items();
  // A valid ck_item decides alone: if that item cannot be solved, the current puzzle is not tried.
  if (solver->ck_item >= 0 && size_t(solver->ck_item) < items.size()) {
    const Item& it = *items[size_t(solver->ck_item)];
    return it.dj && it.zt == 1;
  }
  const int p = ctx_.miti.now_miti;
  auto& miti = ctx_.play->miti();
  return p >= 0 && size_t(p) < miti.size() && miti[size_t(p)]->dj && miti[size_t(p)]->zt == 0;
}

int GetTips::identityDoor() {
  Door& door = ctx_.play->door();
  int& kept = story(ctx_).tipsDoor;
  auto locked = [&](int d) { return d > 0 && d < Door::kSides && door.d[size_t(d)].state == 6; };
  if (locked(door.door)) {
    kept = door.door;
    doorRoom_ = ctx_.room.room, doorCam_ = ctx_.room.cam;
  } else if (!locked(kept) || ctx_.room.room != doorRoom_ || ctx_.room.cam != doorCam_) {
    kept = -1;
  }
  return kept;
}

void GetTips::show() {
  if (!ctx_.play) return;
  if (button_) {
    button_->off(frameId_);
    button_->removeFromParent();
    button_.reset();
    story(ctx_).mitiTips.reset();
  }
  const double zt = ctx_.main.zt;
  if (dj_) {
    dj_->removeFromParent();
    dj_.reset();
    story(ctx_).djTips.reset();
    if (zt == 1)
      if (auto* solver = scene<_6_DjPlot>(ctx_, kSolveScene)) solver->ck_item = -1;
    return;
  }
  const int idDoor = identityDoor();
  if (zt != 1 && zt != 0.9) return;
  if (idDoor > 0) {
    addButton("IdCheckTips");
    return;
  }
  const bool below = ctx_.main.MC && ctx_.stage.mouseY() - ctx_.main.MC->y > 50;
  if (ctx_.miti.now_miti >= 0 && below)
    if (const int m = recordedHint(); m > 0) {
      story(ctx_).tipsIndex = m;
      addButton("MitiTips");
    }
  if (offersSolve()) addDjButton();
}

}  // namespace qm
