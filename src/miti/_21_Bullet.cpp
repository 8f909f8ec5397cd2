/*
 * Moves counted bullets between the inventory and nine bores, one per click, and opens a pair of
 * doors when the bores' numbers match a fixed string. A click in solve changes re_arr, redraws
 * through showMiti and then calls check, which hands over to f_ok on a match. Once zt leaves 0,
 * solve ignores further clicks on the panel.
 */
#include "miti/_21_Bullet.h"

#include "item/Item.h"
#include "item/Wpl.h"
#include "miti/Greeter.h"

namespace qm {

_21_Bullet::_21_Bullet(Ctx& ctx) : Miti(ctx, 21) {
  name = "子弹谜题";
  info = {"放入子弹。", "门锁解除。", "门锁已解除。", "取回子弹。"};
  std::vector<int> numbers = Greeter::range(1, kBores + 1);
  re_arr = nlohmann::json::array({nlohmann::json(std::vector<int>(kBores, 0)),
                                  nlohmann::json(greeter().rndOrder(numbers)),
                                  nlohmann::json(std::vector<int>(kBores, 0))});
  re = 0;
}

int _21_Bullet::bullets() const {
  Item* b = item(kBulletItem);
  return b && b->re.is_number() ? b->re.get<int>() : 0;
}

void _21_Bullet::setBullets(int n) const {
  if (Item* b = item(kBulletItem)) b->re = n;
  if (Wpl* w = wpl()) w->showItem(w->page);
}

void _21_Bullet::f_ok() {
  zt += 1;
  say(1);
  sound("unlock");
  setDoorPair(kDoors[0], kDoors[1], 1);
}

bool _21_Bullet::check() {
  std::string s;
  // Bore values run from 0 to 9, so each adds exactly one digit and the nine bores line up with
  // the nine characters of kTarget.
  for (const auto& v : re_arr[0]) s += std::to_string(v.get<int>());
  if (s != kTarget) return false;
  f_ok();
  return true;
}

void _21_Bullet::solve(double x, double y) {
  if (closeUpStep(x, y) != CloseUp::None || !insidePanel(x, y) || zt != 0) return;
  Clip* m = mainClip();
  auto& slots = re_arr[0];
  auto& order = re_arr[1];
  auto& in = re_arr[2];
  for (int k = 0; k < kBores && zt == 0; ++k) {
    DisplayObject* bore = m->child("b" + std::to_string(k));
    if (!bore || !bore->hitTestPoint(x, y, false)) continue;
    const int held = heldItem();
    if (slots[size_t(k)] == 0 && held == kBulletItem) {
      // an empty clip of bullets puts nothing in
      if (bullets() <= 0) continue;
      setBullets(bullets() - 1);
      wpl()->sub_now_item();
      for (size_t i = 0; i < order.size(); ++i)
        if (in[i] == 0) {
          slots[size_t(k)] = order[i];
          in[i] = 1;
          break;
        }
      say(0);
    } else if (slots[size_t(k)] != 0 && held == -1) {
      setBullets(bullets() + 1);
      // Freeing the number's position makes it available again ahead of later ones: with a hidden
      // order starting 4, 7, 2 and bullets 4 and 7 in, taking out 4 means the next bullet is 4,
      // not 2.
      for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == slots[size_t(k)]) in[i] = 0;
      slots[size_t(k)] = 0;
      say(3);
    } else {
      continue;
    }
    showMiti();
    if (!check()) sound("on");
  }
}

void _21_Bullet::showMiti() {
  eachCopy([this](Clip& c) {
    for (int k = 0; k < kBores; ++k)
      if (Clip* bore = c.clip("b" + std::to_string(k))) bore->gotoAndStop(re_arr[0][size_t(k)].get<int>() + 1);
  });
}

}  // namespace qm
