/*
 * Runs the coffin through the states of zt: 0 empty, 1 part fitted, 2 coffin moved with the part
 * still in, 3 part taken out, and back to 2 when it is refitted. solve makes each move and
 * showMiti redraws from zt and the room's entry in kCoffins, so zt has to change first.
 * mayTakeBack decides whether 2 can go to 3, and the socket frame, the messages and partLeftIn
 * follow the same answer.
 */
#include "miti/_16_Coffin.h"

#include "item/Wpl.h"
#include "juqing/Plot.h"
#include "shell/Ctx.h"
#include "shell/Hotspots.h"
#include "shell/Main.h"

namespace qm {

namespace {
constexpr int kLockPuzzle = 6;  // its second copy sits on the coffin's lid
constexpr int kRoute = 4, kScene = 4, kModule = 11;
constexpr const char* kMark = "takeable";
constexpr const char* kTakeable = "槽里嵌着的那截人偶还松松的，抠一下就能取出来。";
constexpr double kPad = 3;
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

// Routes other than 4 allow it at once. On route 4 the part stays in until module 11 of scene 4 is
// done, and a missing scene or module counts as not done.
bool _16_Coffin::mayTakeBack() const {
  if (ctx_.line.line_index != kRoute) return true;
  if (!ctx_.play || ctx_.play->plots().size() <= size_t(kScene)) return false;
  const auto& done = ctx_.play->plots()[kScene]->done;
  return size_t(kModule) < done.size() && done[kModule] > 0;
}

int _16_Coffin::partLeftIn() const {
  // each route has its own coffin: coffin n stands on route n
  for (const Coffin& c : kCoffins)
    if (c.number == ctx_.line.line_index) return zt == 2 && mayTakeBack() ? c.part : -1;
  return -1;
}

void _16_Coffin::opened() {
  if (here() && zt == 2 && mayTakeBack()) sayText(info[2] + kTakeable);
}

void _16_Coffin::markSocket(Clip& panel, DisplayObject* socket, bool on) {
  // The old frame goes first, so repeated redraws do not stack frames and turning the mark off
  // needs no more than this.
  if (DisplayObject* old = panel.child(kMark)) old->removeFromParent();
  if (!on || !socket) return;
  auto frame = ctx_.stage.createEmptyClip();
  frame->name = kMark;
  frame->mouseEnabled = frame->mouseChildren = false;
  // Measured in the panel's own coordinates, since the frame becomes its child; a socket of 40 by
  // 20 is framed at 46 by 26.
  const Rect b = socket->getBounds(&panel);
  addFrame(ctx_.stage, *frame, "Outline", Rect{b.x - kPad, b.y - kPad, b.w + 2 * kPad, b.h + 2 * kPad});
  panel.addChild(frame);
}

void _16_Coffin::showMiti() {
  const Coffin* c = here();
  if (!c) return;
  const bool filled = zt == 1 || zt == 2;
  eachCopy([&](Clip& clip) {
    clip.gotoAndStop(zt >= 2 ? 2 : 1);
    Clip* body = clip.clip("body");
    for (const Coffin& other : kCoffins)
      if (Clip* socket = body ? body->clip("m" + std::to_string(other.number)) : nullptr) {
        socket->visible = &other == c;
        // An empty socket is tinted black; a filled one shows its own colours.
        socket->colorTransform = filled ? ColorTransform{} : ColorTransform::tint(0x000000);
      }
  });
  if (Clip* m = mainClip()) {
    Clip* body = m->clip("body");
    markSocket(*m, body ? body->child("m" + std::to_string(c->number)) : nullptr, zt == 2 && mayTakeBack());
  }
  // Either copy will do, as both are children of the layer that also holds the lock.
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
    say(0);
    if (heldItem() == c->part && onBody) {
      zt = 1;
      if (w) w->subItem(c->part);
      sound("on");
      say(1);
      showMiti();
    }
  } else if (zt == 1) {
    zt = 2;
    // Within solve the doors are set only on this step; taking the part out later or refitting it
    // leaves them unlocked.
    setDoorPair(c->doorA, c->doorB, 1);
    showMiti();
    sound("挪动");
    if (mayTakeBack()) sayText(info[2] + kTakeable);
    else say(2);
  } else if (zt == 2) {
    if (socket && socket->hitTestPoint(x, y, true) && mayTakeBack()) {
      zt = 3;
      give(c->part);
      showMiti();
    }
  } else if (zt == 3 && heldItem() == c->part && onBody) {
    zt = 2;
    if (w) w->subItem(c->part);
    sound("on");
    say(3);
    showMiti();
  }
}

}  // namespace qm
