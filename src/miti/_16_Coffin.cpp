/*
 * Moves one zt, shared by the three coffins, from 0 to 2 and then back and forth between 2 and 3.
 * here() finds the coffin by the room being drawn, and with it the part, the socket and the doors
 * that a release works on. Each step in solve changes the state first and then calls showMiti,
 * which draws from it.
 */
#include "miti/_16_Coffin.h"

#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
constexpr int kLockPuzzle = 6;  // its second copy sits on the coffin's lid
constexpr int kRoute = 4, kScene = 4, kModule = 11;
}  // namespace

_16_Coffin::_16_Coffin(Ctx& ctx) : Miti(ctx, 16) {
  name = "棺材谜题";
  info = {"一口棺材挡在门前，棺盖上凹出一个人偶形状的空槽。", "装入了道具，棺木松动了……", "棺木被移开了。",
          "装入了道具……"};
}

const _16_Coffin::Coffin* _16_Coffin::here() const {
  for (const Coffin& c : kCoffins)
    if (c.room == room()) return &c;
  return nullptr;
}

bool _16_Coffin::mayTakeBack() const {
  if (ctx_.line.line_index != kRoute) return true;
  if (!ctx_.play || ctx_.play->plots().size() <= size_t(kScene)) return false;
  const auto& done = ctx_.play->plots()[kScene]->done;
  // A done list too short to hold the module counts as not done, so the part stays in.
  return size_t(kModule) < done.size() && done[kModule] > 0;
}

void _16_Coffin::showMiti() {
  const Coffin* c = here();
  if (!c) return;
  // In states 0 and 3 the part is out, and the socket is tinted black.
  const bool filled = zt == 1 || zt == 2;
  eachCopy([&](Clip& clip) {
    clip.gotoAndStop(zt >= 2 ? 2 : 1);
    Clip* body = clip.clip("body");
    for (const Coffin& other : kCoffins)
      if (Clip* socket = body ? body->clip("m" + std::to_string(other.number)) : nullptr) {
        // The body clip can carry the sockets of all three coffins; only this room's own is shown.
        socket->visible = &other == c;
        socket->colorTransform = filled ? ColorTransform{} : ColorTransform::tint(0x000000);
      }
  });
  // The lock is a sibling of the coffin, not its child, so it is reached through the parent of
  // whichever copy exists. It goes out of sight once the lid has moved.
  Clip* anchor = mainClip() ? mainClip() : secondCopy();
  if (Clip* layer = anchor ? anchor->parent() : nullptr)
    if (DisplayObject* lock = layer->child("s_m" + std::to_string(kLockPuzzle))) lock->visible = zt < 2;
}

void _16_Coffin::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y)) return;
  const Coffin* c = here();
  Clip* m = mainClip();
  DisplayObject* part = m->child("mc");
  if (!c || !part || !part->hitTestPoint(x, y, true)) return;
  Clip* body = m->clip("body");
  const bool onBody = body && body->hitTestPoint(x, y, true);
  DisplayObject* socket = body ? body->child("m" + std::to_string(c->number)) : nullptr;
  Wpl* w = wpl();
  if (zt == 0) {
    // Said on each hit while the socket is empty; entry 1 follows if the part goes in.
    say(0);
    if (heldItem() == c->part && onBody) {
      zt = 1;
      if (w) w->subItem(c->part);
      sound("on");
      say(1);
      showMiti();
    }
  } else if (zt == 1) {
    // Pushing needs no held item and may hit anywhere on "mc". Only this coffin's doors are
    // unlocked, though the state is shared.
    zt = 2;
    setDoorPair(c->doorA, c->doorB, 1);
    showMiti();
    sound("挪动");
    say(2);
  } else if (zt == 2) {
    if (socket && socket->hitTestPoint(x, y, true) && mayTakeBack()) {
      zt = 3;
      give(c->part);
      showMiti();
    }
  } else if (zt == 3 && heldItem() == c->part && onBody) {
    // Back to 2, not 1: the coffin is already aside, so the doors need no second unlocking.
    zt = 2;
    if (w) w->subItem(c->part);
    sound("on");
    say(3);
    showMiti();
  }
}

}  // namespace qm
