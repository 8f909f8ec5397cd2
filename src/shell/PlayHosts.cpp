/*
 * Answers the door and the room by forwarding their calls to the objects Main owns and to the
 * shared state in Ctx. The hosts keep no play state of their own, so an answer reflects the play
 * at the moment of the call. The message line and the letter clips may be absent, and the calls
 * that write to them then do nothing.
 */
#include "shell/PlayHosts.h"

#include "item/Wpl.h"
#include "item/catalogue/CardKeys.h"
#include "juqing/Party.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Gd.h"
#include "world/Map.h"

namespace qm {


namespace {
TextField* messageLine(Ctx& ctx) { return ctx.main.MC ? ctx.main.MC->text("tt") : nullptr; }
}  // namespace

int PlayDoorHost::now_item() const { return main_.wpl().now_item; }
void PlayDoorHost::sub_now_item() { main_.wpl().sub_now_item(); }
std::string PlayDoorHost::itemName(int index) const {
  auto& items = main_.items();
  return index >= 0 && size_t(index) < items.size() ? items[size_t(index)]->nowName() : "";
}
// The qm:: prefix is needed: unqualified, the name would find this one-argument member instead of
// the free function.
std::string PlayDoorHost::cardKey(int index) const { return qm::cardKey(ctx_, index); }
void PlayDoorHost::setMessage(const std::string& richText) {
  if (TextField* tt = messageLine(ctx_)) tt->setHtmlText(richText);
}
void PlayDoorHost::clearMessage() {
  if (TextField* tt = messageLine(ctx_)) tt->setText("");
}
void PlayDoorHost::f_sound(const std::string& key) { ctx_.sounds.f_sound(key); }
void PlayDoorHost::mapShow() { main_.map().mapShow(); }
double PlayDoorHost::playState() const { return ctx_.main.zt; }
void PlayDoorHost::setPlayState(double zt) { ctx_.main.zt = zt; }
void PlayDoorHost::startPassage(int from, int to) { main_.gd().f_gd(from, to); }
void PlayDoorHost::turn() { main_.room().turn(); }

Clip* PlayDoorHost::letterClip(int k) const {
  Clip* layer = main_.room().cameraLayer();
  return layer ? layer->clip("l" + std::to_string(k)) : nullptr;
}
bool PlayDoorHost::hasLetterClip(int k) const { return letterClip(k) != nullptr; }
void PlayDoorHost::showLetterFrame(int k, int frame) {
  if (Clip* l = letterClip(k)) l->gotoAndStop(frame);
}

void PlayRoomHost::refreshPuzzles() {
  for (auto& m : main_.miti()) m->showMiti();
}

// Passes 0.4 on route 1, and on route 4 when dress has a fifth entry equal to 0; otherwise 0.1.
// Route 4 with only four entries therefore gives 0.1.
void PlayRoomHost::roomChangeStamina() {
  const int route = ctx_.line.line_index;
  const auto& dress = ctx_.plot.dress;
  bool heavy = route == 1 || (route == 4 && dress.size() > 4 && dress[4] == 0);
  main_.party().f_change({}, heavy ? 0.4 : 0.1);
}

bool PlayRoomHost::loading() const { return ctx_.slf.loadingStatus; }

void PlayRoomHost::showChange() { main_.party().show_change(); }
void PlayRoomHost::markVisited(int room) { main_.map().markVisited(room); }

void PlayRoomHost::showItems() {
  // Read once for the whole pass; without a main clip both coordinates are 0.
  const double x = ctx_.main.MC ? ctx_.main.MC->x : 0, y = ctx_.main.MC ? ctx_.main.MC->y : 0;
  for (auto& it : main_.items()) {
    it->showItem();
    it->special(x, y);
  }
}

void PlayRoomHost::showLetters() { main_.door().showLetter(); }

}  // namespace qm
