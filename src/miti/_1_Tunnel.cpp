/*
 * Keeps one state per star in re_arr, shared by a room and its twin, and advances it with the item
 * in hand. solve tries its targets in a fixed order: the clue, the copy that turns the camera to
 * the star, then the star itself. Lighting takes two steps, since the clue sets the unburnt note
 * alight and the unlit star accepts only the burning one. showMiti redraws from re_arr and
 * switches off the mouse on activated stars, which is what makes star() return nullptr for them.
 */
#include "miti/_1_Tunnel.h"

#include <algorithm>

#include "item/Item.h"
#include "item/Wpl.h"
#include "miti/_16_Coffin.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Room.h"

namespace qm {

namespace {
constexpr int kNote = 17, kNoteUnburnt = 1, kNoteBurning = 3;
constexpr int kDollParts[] = {101, 104, 105};
constexpr int kStarView = 3, kStarViewRoom22 = 6;
constexpr int kCoffin = 16;
}  // namespace

_1_Tunnel::_1_Tunnel(Ctx& ctx) : Miti(ctx, 1) {
  name = "梦境隧道";
  info = {"墙上画着一个六芒星，看起来像是某种法阵。", "法阵似乎还缺少了什么。", "放入道具后，法阵中央出现了变化……",
          "六芒星下面的字，似乎在暗示着什么。", "法阵被激活了……"};
  re_arr = nlohmann::json::array({LIT, LIT, LIT, LIT, UNLIT, LIT});
}

// Both rooms map to one index: 54 and 154 give 4, so a change made in either shows in both.
int _1_Tunnel::starOf(int r) {
  for (int i = 0; i < int(std::size(kRooms)); ++i)
    if (kRooms[i] == r || kRooms[i] + kTwin == r) return i;
  return -1;
}

void _1_Tunnel::showMiti() {
  const int r = room();
  const int s = starOf(r);
  if (s < 0) return;
  const int st = state(s);
  eachCopy([&](Clip& c) {
    c.mouseEnabled = st != ACTIVATED;
    c.gotoAndStop(st + 1);
    if (Clip* star = c.clip("star"))
      if (DisplayObject* fire = star->child("fire")) fire->visible = st != UNLIT;
    // The picture differs between the twins: star 4 shows frame 11 in room 54 and frame 5 in room
    // 154.
    if (Clip* mc = c.clip("mc"))
      if (Clip* pic = mc->clip("pic")) pic->gotoAndStop(r == kRooms[s] ? s + 7 : s + 1);
  });
}

Clip* _1_Tunnel::starView() const {
  Clip* s = secondCopy();
  return s && s->visible ? s : nullptr;
}

Clip* _1_Tunnel::star() const {
  Clip* m = mainClip();
  return m && starOf(room()) >= 0 && m->mouseEnabled ? m : nullptr;
}

void _1_Tunnel::clickTargets(std::vector<DisplayObject*>& out) const {
  Miti::clickTargets(out);
  if (ctx_.main.zt != 1) return;
  // A clip the base class already listed is skipped, so this loop adds no duplicate.
  for (Clip* c : {thirdClip(), starView(), star()})
    if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

void _1_Tunnel::solve(double x, double y) {
  if (ctx_.main.zt != 1) return;
  Wpl* w = wpl();
  Item* note = item(kNote);
  if (Clip* t = thirdClip(); t && t->hitTestPoint(x, y, false)) {
    say(3);
    if (heldItem() == kNote && note && note->zt == kNoteUnburnt) {
      note->zt = kNoteBurning;
      if (w) w->f_ck();  // the item view opens on the burning note
    }
    return;
  }
  if (Clip* s = starView(); s && s->hitTestPoint(x, y, true)) {
    ctx_.room.cam = ctx_.room.s_cam = room() == 22 ? kStarViewRoom22 : kStarView;
    if (ctx_.play) ctx_.play->room().turn(true);
    return;
  }
  Clip* m = this->star();
  const int star = starOf(room());
  if (!m || y <= 50 || !m->hitTestPoint(x, y, true)) return;
  if (state(star) == UNLIT) {
    say(0);
    if (heldItem() == kNote && note && note->zt == kNoteBurning) {
      if (w) w->subItem(kNote);
      re_arr[size_t(star)] = LIT;
      zt = 1;
      showMiti();
      sound("on");
      say(4);
    }
  } else if (state(star) == LIT) {
    say(1);
    const int held = heldItem();
    // the part it wants may still sit in the coffin's socket: point there, not at the part
    const auto* coffin = ctx_.play && ctx_.play->miti().size() > size_t(kCoffin)
                             ? dynamic_cast<const _16_Coffin*>(ctx_.play->miti()[kCoffin].get())
                             : nullptr;
    const bool partHeld = std::find(std::begin(kDollParts), std::end(kDollParts), held) != std::end(kDollParts);
    if (!partHeld && coffin && coffin->partLeftIn() >= 0)
      sayText(info[1] + "星心那道凹口……形状像是人偶身上的一截。棺盖的槽里，不就嵌着一截吗？");
    for (int part : kDollParts)
      if (held == part) {
        if (w) w->subItem(part);
        // Overwrites every entry, including a star still UNLIT, so one part is enough for the
        // whole set.
        for (auto& s : re_arr) s = ACTIVATED;
        zt = 2;
        showMiti();
        sound("on");
        say(2);
        break;
      }
  }
}

}  // namespace qm
