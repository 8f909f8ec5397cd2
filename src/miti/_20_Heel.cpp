#include "miti/_20_Heel.h"

#include "item/Item.h"
#include "item/Wpl.h"
#include "runtime/TextField.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
constexpr unsigned kIdle = 0x990000, kPressed = 0xFF0000;
constexpr int kKeys = 7;
// the compartment opens on the next press: say so, or the click that opens it is never tried
constexpr const char* kLoosened = "画框后面“咔哒”一响，画面松动了，像是能再往里按一下。";
}  // namespace

_20_Heel::_20_Heel(Ctx& ctx) : Miti(ctx, 20) {
  name = "高跟谜题";
  info = {"密码错误。", "密码正确。", "机关已破解。", "装入了鞋跟。", "打开了暗格。",
          "画上是七块散落的彩色碎片，每块写着一个字母；右下角嵌着一个鞋跟形状的凹槽。"};
  re = 0;
}

void _20_Heel::showMiti() {
  const int frame = int(zt) + 1;
  // The socket is drawn filled only after the heel has gone in.
  const int socket = re == 1 ? 2 : 1;
  eachCopy([&](Clip& c) {
    c.gotoAndStop(frame);
    for (int k = 0; k < kKeys; ++k)
      if (Clip* key = c.clip("b" + std::to_string(k)))
        if (TextField* t = key->text("t")) t->setText(kLetters[k]);
    if (Clip* mc = c.clip("mc")) mc->gotoAndStop(socket);
  });
  if (mainClip()) Miti::showItem(ctx_);  // the items lying inside it follow its frame
}

void _20_Heel::setKeyColour(int key, unsigned rgb) {
  if (Clip* panel = mainClip())
    if (Clip* b = panel->clip("b" + std::to_string(key)))
      if (TextField* t = b->text("t")) t->setTextColor(rgb);
}

void _20_Heel::solve(double x, double y) {
  if (insidePanel(x, y) && !onCloseKey(x, y)) {
    if (zt == 0) {
      press(x, y);
    } else if (zt == 1) {
      zt = re == 1 ? 2 : 3;
      say(4);
      sound("on");
      showMiti();
    }
  }
  closeUpStep(x, y);
}

void _20_Heel::press(double x, double y) {
  Clip* panel = mainClip();
  say(5);
  for (int k = 0; k < kKeys; ++k) setKeyColour(k, kIdle);
  if (const int k = keyAt(panel, "b", 0, kKeys - 1, x, y); k >= 0) {
    clearMessage();
    re_arr.push_back(k);
    sound("select");
    bool right = re_arr.size() == kCode.size();
    for (size_t i = 0; right && i < kCode.size(); ++i) right = re_arr[i] == kCode[i];
    Miti* bmw = ctx_.play && ctx_.play->miti().size() > 23 ? ctx_.play->miti()[23].get() : nullptr;
    if (right && visited(kClueRoom) && bmw && bmw->re == true) {
      zt = 1;
      sayText(info[2] + kLoosened);
      sound("on");
      showMiti();
      return;
    }
  }
  // the heel fits the socket: the mechanism gives without the word
  Item* heel = item(kHeel);
  Clip* socket = panel->clip("mc");
  if (heldItem() == kHeel && heel && heel->zt == kHeelState && socket && socket->getBounds().contains(x, y)) {
    wpl()->subItem(kHeel);
    zt = 1;
    re = 1;
    sayText(info[3] + kLoosened);
    sound("on");
    showMiti();
  } else if (heldItem() == kHeel && heel && heel->zt != kHeelState && socket && socket->getBounds().contains(x, y)) {
    // the whole shoe: the socket's shape says what it wants, and the shoe stays in the bag
    sayText(kWholeShoe);
    wpl()->sub_now_item();
  }
}

void _20_Heel::mouseDown(double x, double y) {
  if (ctx_.main.zt != 4 || zt != 0 || !closeUpOpen()) return;
  if (const int k = keyAt(mainClip(), "b", 0, kKeys - 1, x, y); k >= 0) setKeyColour(k, kPressed);
}

}  // namespace qm
