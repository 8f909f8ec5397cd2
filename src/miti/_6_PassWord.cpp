/*
 * Runs a keypad of ten digits, clear and note, whose entries gather as strings in attempt_ and
 * show as asterisks on each copy of the panel. solve hands a click to press while the lock is
 * shut; press adds one entry, redraws and, once enough are in, judges them and starts afresh
 * through showMiti. re picks the mode: 0 compares the entries with re_arr[0], 1 just counts them
 * up to a fixed length.
 */
#include "miti/_6_PassWord.h"

#include "runtime/TextField.h"
#include "shell/Ctx.h"

namespace qm {

namespace {
constexpr unsigned kShowColour = 0x7CFFB0, kSecondModeColour = 0xFF0000;
}

_6_PassWord::_6_PassWord(Ctx& ctx) : Miti(ctx, 6) {
  name = "表里数字密码器";
  info = {"密码错误。", "门锁解除。", "门锁已解除。"};
  re = 0;
  re_arr = nlohmann::json::array({"表与里"});
}

void _6_PassWord::clickTargets(std::vector<DisplayObject*>& out) const {
  Miti::clickTargets(out);
  std::erase(out, static_cast<DisplayObject*>(secondCopy()));
}

// Nothing in the building gives its code: say so rather than let the player hunt for one.
void _6_PassWord::opened() {
  if (zt == 0) sayText("表、里……密码器上只刻着这两个字，别的什么线索也没有。这东西不像是现在能解开的。");
}

void _6_PassWord::showMiti() {
  attempt_.clear();
  releaseKeys();
  // An unsolved lock falls back to the first mode on a redraw, so the clear key and a wrong code
  // both leave the second mode.
  if (zt == 0) re = 0;
  eachCopy([&](Clip& c) {
    if (TextField* show = c.text("show")) {
      show->setText(zt == 0 ? "" : "Access");
      show->setTextColor(kShowColour);
    }
    if (Clip* note = c.clip("note"))
      if (TextField* t = note->text("t")) t->setText("%");
  });
}

void _6_PassWord::showEntry() {
  eachCopy([&](Clip& c) {
    if (TextField* show = c.text("show")) show->setText(std::string(attempt_.size(), '*'));
  });
}

void _6_PassWord::solve(double x, double y) {
  if (zt == 0 && insidePanel(x, y)) press(x, y);
  closeUpStep(x, y);
}

// The keys that stand for the panel's entries: ten digits, clear and note.
namespace {
const char* const kKeys[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "clear", "note"};
}

void _6_PassWord::mouseDown(double x, double y) {
  Clip* panel = mainClip();
  if (ctx_.main.zt != 4 || !panel || !panel->visible) return;
  // Frame 2 stays until press or showMiti calls releaseKeys.
  for (const char* k : kKeys)
    if (Clip* key = panel->clip(k); key && key->hitTestPoint(x, y, true)) key->gotoAndStop(2);
}

void _6_PassWord::releaseKeys() {
  eachCopy([](Clip& c) {
    for (const char* k : kKeys)
      if (Clip* key = c.clip(k)) key->gotoAndStop(1);
  });
}

void _6_PassWord::press(double x, double y) {
  Clip* panel = mainClip();
  clearMessage();
  releaseKeys();
  if (const int k = keyAt(panel, "b", 0, 9, x, y); k >= 0) {
    attempt_.push_back(std::to_string(k));
  } else if (DisplayObject* c = panel->child("clear"); c && c->hitTestPoint(x, y, true)) {
    sound("select");
    showMiti();
    return;
  } else if (DisplayObject* n = panel->child("note"); n && n->hitTestPoint(x, y, true)) {
    // A note switches mode when it comes first, and its "%" still counts as one of the entries.
    if (attempt_.empty()) {
      re = 1;
      eachCopy([&](Clip& c) {
        if (TextField* show = c.text("show")) show->setTextColor(kSecondModeColour);
      });
    }
    attempt_.push_back("%");
  } else {
    // A click between the keys keeps the entries and makes no sound, though the message is already
    // cleared.
    return;
  }
  sound("select");
  showEntry();
  const std::string code = re_arr.empty() || !re_arr[0].is_string() ? "" : re_arr[0].get<std::string>();
  if (re == 0) {
    // entries against the code's characters, not its bytes
    size_t chars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: the starting code
    // has nine bytes but three characters, so the third entry triggers the comparison.
    for (unsigned char ch : code) chars += (ch & 0xC0) != 0x80;
    if (attempt_.size() < chars) return;
    std::string entered;
    for (const auto& e : attempt_) entered += e;
    if (entered == code) {
      zt = 1;
      sound("on");
      say(1);
    } else {
      wrongCode();
    }
    showMiti();
  } else if (attempt_.size() >= kSecondModeLength) {
    // the second mode's codes belong to a placeholder that keeps none
    wrongCode();
    showMiti();
  }
}

}  // namespace qm
