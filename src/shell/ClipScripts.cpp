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
  // Puzzle clips whose frames are states rest on frame 1 until their puzzle draws them;
  // the sparks of the path counter, played from frame 2, stop when they come round.
  for (const char* sym : {"PokerCard", "Miti_p_m8", "Miti_g_m8", "Miti_sg_m8", "Miti_m9", "Miti_s_m9", "PipeWheelFace",
                          "Miti_m11", "Miti_s_m11", "Miti_m16", "Miti_s_m16", "Miti_m25", "Miti_s_m25", "TvSight",
                          "Miti_m1", "Miti_s_m1", "StarPics"})
    st.addFrameScript(sym, 1, [](Clip& c) { c.stop(); });
}

}  // namespace qm
