#include "shell/ClipScripts.h"

#include <memory>

#include "shell/Ctx.h"

namespace qm {

namespace {

void noInput(Clip& c) { c.mouseEnabled = false; }
void noInputAtAll(Clip& c) { c.mouseEnabled = c.mouseChildren = false; }

// Swims one unit a frame and turns round at the ends of its band.
void startSwimming(Clip& fish) {
  auto dir = std::make_shared<int>(-1);
  std::weak_ptr<DisplayObject> self = fish.weak_from_this();
  fish.on(EventType::EnterFrame, [dir, self](Event&) {
    auto f = self.lock();
    if (!f) return;
    if (f->x < 40 && *dir < 0) {
      *dir = 1;
      f->scaleX = -f->scaleX;
    } else if (f->x > 140 && *dir > 0) {
      *dir = -1;
      f->scaleX = -f->scaleX;
    }
    f->x += *dir;
  });
}

}  // namespace

void registerClipScripts(Ctx& ctx) {
  Stage& st = ctx.stage;
  st.addFrameScript("Fish", 1, [](Clip& c) {
    // A clip shows its first frame again when it loops; it swims once.
    if (!c.hasListener(EventType::EnterFrame)) startSwimming(c);
  });
  for (int f : {51, 91, 131}) st.addFrameScript("RedTunnel", f, [&ctx](Clip&) { ctx.sounds.f_sound("爬行"); });
  st.addFrameScript("RedTunnel", 165, [&ctx](Clip& c) {
    c.stop();
    Clip* jq = ctx.main.MC ? ctx.main.MC->clip("jq") : nullptr;
    if (DisplayObject* black = jq ? jq->child("black") : nullptr) black->alpha = 1;
  });
  st.addFrameScript("PoisonHaze", 1, [](Clip& c) {
    c.stop();
    noInput(c);
  });
  st.addFrameScript("PoisonHaze", 31, [](Clip& c) { c.gotoAndPlay(2); });
  for (const char* sym : {"TunnelPicture", "BlurCloseUp", "Coffin"})
    st.addFrameScript(sym, 1, [](Clip& c) {
      c.stop();
      noInput(c);
    });
  st.addFrameScript("RedEye", 1, [](Clip& c) {
    c.stop();
    noInputAtAll(c);
  });
  st.addFrameScript("SinHints", 1, noInputAtAll);
  for (const char* sym : {"HexagramFlames", "Hexagram", "SmallFlame", "Tunnel", "CloseUpView"})
    st.addFrameScript(sym, 1, noInput);
  st.addFrameScript("ItemBadge", 1, [](Clip& c) { c.mouseChildren = false; });
}

}  // namespace qm
