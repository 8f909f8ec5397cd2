/*
 * Asks who shall prove their identity at a card-locked door and compares that member's letter with
 * the one the door wants. triggers fixes the door and starts module 1, which fills id_arr in step
 * with the options shown; jump_1 then leads to module 3, which opens the door, or to module 2,
 * which offers another try.
 */
#include "juqing/_3_IdentityDoor.h"

#include "juqing/Cast.h"
#include "juqing/Party.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "item/catalogue/CardKeys.h"
#include "world/Door.h"

namespace qm {

using json = nlohmann::json;

const Plot::ModuleRow _3_IdentityDoor::kModuleRows[] = {
    {1, &_3_IdentityDoor::module_1}, {2, &_3_IdentityDoor::module_2}, {3, &_3_IdentityDoor::module_3}};

const Plot::JumpRow _3_IdentityDoor::kJumpRows[] = {{1, &_3_IdentityDoor::jump_1}, {2, &_3_IdentityDoor::jump_2}};

_3_IdentityDoor::_3_IdentityDoor(Ctx& ctx) : Plot(ctx, 3, 10, kModuleRows, kJumpRows) {}

std::string _3_IdentityDoor::doorLetter() const {
  const Door& door = ctx_.play->door();
  const int d = door.door;
  // Without a valid current door the letter is empty. jump_1 refuses empty letters, so that case
  // can never count as a match.
  return d > 0 && d < Door::kSides ? cardKey(ctx_, door.d[size_t(d)].key) : "";
}

void _3_IdentityDoor::triggers(double x, double y) {
  Door& door = ctx_.play->door();
  // the button stays while the player stands at the door, so other releases may have come between
  const int d = door.door > 0 ? door.door : story(ctx_).tipsDoor;
  if (d <= 0 || d >= Door::kSides || door.d[size_t(d)].state != 6) return;
  auto button = story(ctx_).mitiTips.lock();
  // The button is held weakly, so it may be gone; it must also be on stage and not faded out
  // before its area is tested.
  if (button && button->parent() && button->alpha > 0 && button->hitTestPoint(x, y, true)) {
    door.door = d;  // the check, the unlock and the passage act on it
    start(1, false);
  }
}

// The answer: the member whose letter the door wants opens it.
int _3_IdentityDoor::jump_1() {
  if (select >= 1 && size_t(select) < id_arr.size() && !id_arr[size_t(select)].empty())
    return id_arr[size_t(select)] == doorLetter() ? 3 : 2;
  return now_module;
}

int _3_IdentityDoor::jump_2() { return select == 1 ? 1 : now_module; }

void _3_IdentityDoor::module_1() {
  add("【请选择角色进行身份验证】");
  json choice = json::array({"select"});
  id_arr = {""};
  for (int c : ctx_.play->party().getRanks(1)) {
    // The word select and four names make five entries, so a fifth member is not offered. Both
    // lists grow together: with members 2 and 5, answer 2 reads id_arr[2], the letter of member 5.
    // The empty first entry keeps them aligned.
    if (choice.size() > 4) break;
    choice.push_back(cast::fullName(c));
    id_arr.push_back(cast::routeLetter(c));
  }
  while (choice.size() < 5) choice.push_back("");
  add(choice);
  add("jump");
}

void _3_IdentityDoor::module_2() {
  add(json::array({"sound", "lock"}));
  add("【验证失败】");
  add("【是否重新验证？】");
  add(json::array({"select", "重新验证", "放弃验证", "", ""}));
  add("jump");
}

void _3_IdentityDoor::module_3() {
  // Unlocking comes before crossing; neither line names a door, so both rely on the one triggers
  // stored.
  add(json::array({"unlock"}));
  add(json::array({"crossTheDoor"}));
}

}  // namespace qm
