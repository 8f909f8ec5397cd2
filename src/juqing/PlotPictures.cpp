// The visual lines of a script: portraits, pictures, the screen overlay and
// the clear line, all fading on the one class-wide timer.
#include <cmath>

#include "juqing/Party.h"
#include "juqing/Plot.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using json = nlohmann::json;

namespace {
// With 0.05 per tick of 50 ms, a cover needs 20 ticks, one second, between clear and opaque.
constexpr double kPicMs = 50, kPicStep = 0.05;   // picture cover and overlay
constexpr double kManMs = 30, kManStep = 0.1;    // portraits
constexpr double kEased = 1.5;                   // a fade-in runs on past opaque, then settles at 1

// An entry names a slot unless it is null or an empty array: [3, "一般"] does, [] and [null] do not.
bool namesSlot(const json& e) { return e.is_array() && !e.empty() && !e[0].is_null(); }
int characterOf(const json& e) {
  if (!namesSlot(e)) return 0;
  return e[0].is_number() ? int(e[0].get<double>()) : 0;
}
// The first element tells the line kinds apart: [[3, "惊"]] starts with an array and is a portrait
// line, [3, "text"] is not. A null l gives false.
bool isPortraitLine(const json* l) { return l && l->is_array() && !l->empty() && l->front().is_array(); }
}  // namespace

// The clip's name depends on the number of slots: three entries use rw3, rw6 and rw9, two use rw2
// and rw4. The count comes from arr_man, so once that is cleared no slot can be found.
Clip* Plot::slot(int k) const {
  Clip* rw = panel() ? panel()->clip("rw") : nullptr;
  const int n = int(story(ctx_).arr_man.size());
  return rw && n > 0 ? rw->clip("rw" + std::to_string(n * (k + 1))) : nullptr;
}

bool Plot::innerAnimDone() const {
  Clip* pic = panel() ? panel()->clip("pic") : nullptr;
  Clip* anim = pic ? pic->clip("mc") : nullptr;
  return !anim || anim->currentFrame() == anim->totalFrames();
}

// Stopping first keeps a single fade alive. A fade replaced halfway leaves its alpha where it
// stood, and its closing steps, zt = 1 and perhaps end(), do not run. The tick captures a bare
// this, so it must be stopped before this Plot goes away.
void Plot::startFade(double ms, void (Plot::*tick)()) {
  StoryFields& S = story(ctx_);
  stopFade();
  S._timer = ctx_.stage.createTimer(ms);
  S._timer->onTick([this, tick](Timer&) { (this->*tick)(); });
  S._timer->start();
}

void Plot::stopFade() {
  StoryFields& S = story(ctx_);
  if (!S._timer) return;
  S._timer->stop();
  S._timer->clearTicks();
  S._timer.reset();
}

void Plot::flashShowMan() {
  const auto& man = story(ctx_).arr_man;
  for (size_t k = 0; k < man.size(); ++k)
    if (man[k] != 0)
      if (Clip* s = slot(int(k))) s->alpha = 1;
}

void Plot::flashHideMan() {
  const auto& man = story(ctx_).arr_man;
  for (size_t k = 0; k < man.size(); ++k)
    if (Clip* s = slot(int(k))) s->alpha = 0;
}

void Plot::resetWindows() {
  Clip* wrw = panel() ? panel()->clip("wrw") : nullptr;
  if (!wrw) return;
  for (int k = 1; k <= StoryFields::window_total; ++k)
    if (Clip* w = wrw->clip("mc" + std::to_string(k))) w->gotoAndStop(1);
}

// ---------------------------------------------------------------- portraits

void Plot::showMan(const json& l) {
  StoryFields& S = story(ctx_);
  Clip* jq = panel();
  Clip* rw = jq ? jq->clip("rw") : nullptr;
  // Copied before arr_man is overwritten, because a character already on show must stay opaque
  // through a change of line; only newcomers start at alpha 0.
  const std::vector<int> before = S.arr_man;
  const int n = int(l.size());
  S.arr_man.assign(size_t(n), 0);
  if (rw) rw->gotoAndStop(std::min(n, rw->totalFrames()));
  for (int k = 0; k < n; ++k) {
    Clip* s = rw ? rw->clip("rw" + std::to_string(n * (k + 1))) : nullptr;
    const json& e = l[size_t(k)];
    const int c = characterOf(e);
    if (c == 0) {
      if (s) s->gotoAndStop(1);
      continue;
    }
    S.arr_man[size_t(k)] = c;
    const bool wasShown = std::find(before.begin(), before.end(), c) != before.end();
    if (s) {
      // Frame 1 is the empty slot, so character 3 is on frame 4.
      s->gotoAndStop(c + 1);
      s->alpha = wasShown ? 1 : 0;
      if (Clip* face = s->clip("mc")) {
        if (e.size() > 1 && e[1].is_string()) face->gotoAndStop(e[1].get<std::string>());
        else if (e.size() > 1 && e[1].is_number()) face->gotoAndStop(int(e[1].get<double>()));
        else face->gotoAndStop(1);
      }
      if (DisplayObject* jt = s->child("jt")) jt->visible = false;
    }
    // This backdrop gets no fade of its own, since the one timer goes to the portraits below; the
    // cover is cleared at once, as no showPic will do it.
    if (c == 7 && e.size() > 1 && e[1].is_string() && e[1].get<std::string>() == "邪恶")
      if (Clip* pic = jq ? jq->clip("pic") : nullptr) {
        pic->gotoAndStop("深色背景");
        if (DisplayObject* cover = pic->child("black")) cover->alpha = 0;
      }
  }
  startFade(kManMs, &Plot::f_time);
}

// From 0 a portrait needs about ten steps of 0.1 at 30 ms, roughly 0.3 s; if all were opaque
// already, the first tick finishes. Empty slots and missing clips do not hold the line up.
void Plot::f_time() {
  StoryFields& S = story(ctx_);
  bool all = true;
  for (size_t k = 0; k < S.arr_man.size(); ++k) {
    if (S.arr_man[k] == 0) continue;
    Clip* s = slot(int(k));
    if (!s) continue;
    s->alpha = std::min(1.0, s->alpha + kManStep);
    if (s->alpha < 1) all = false;
  }
  if (!all) return;
  ctx_.plot.zt = 1;
  stopFade();
  if (lastLine()) end();
}

// Slots marked in keepMan stay opaque, the rest lose 0.1 per tick. arr_man survives if one was
// kept, because slot() needs its size to find the clip. With nothing on show the first tick
// already completes the line.
void Plot::fadeOutMan() {
  StoryFields& S = story(ctx_);
  bool all = true, kept = false;
  for (size_t k = 0; k < S.arr_man.size(); ++k) {
    Clip* s = slot(int(k));
    if (!s) continue;
    if (k < keepMan.size() && keepMan[k] == 1) {
      s->alpha = 1;
      kept = true;
      continue;
    }
    s->alpha = std::max(0.0, s->alpha - kManStep);
    if (s->alpha > 0) all = false;
  }
  if (!all) return;
  if (!kept) S.arr_man.clear();
  keepMan.clear();
  ctx_.plot.zt = 1;
  stopFade();
  if (lastLine()) end();
}

// ---------------------------------------------------------------- pictures and the overlay

void Plot::picLine(const std::string& label, const std::string& mode) {
  StoryFields& S = story(ctx_);
  // Hide before clearing: slot() cannot find the clips once arr_man is empty.
  flashHideMan();
  S.arr_man.clear();
  resetWindows();
  Clip* jq = panel();
  Clip* pic = jq ? jq->clip("pic") : nullptr;
  DisplayObject* black = jq ? jq->child("black") : nullptr;
  if (label == "clear") {
    if (pic) pic->gotoAndStop(1);
    if (black) black->alpha = 0;
    return;
  }
  const bool fades = mode.empty() || mode == "渐变";
  if (label == "黑屏" || label == "白屏") {
    if (black) black->colorTransform = ColorTransform::tint(label == "黑屏" ? 0x000000 : 0xFFFFFF);
    if (!fades) {
      if (black) black->alpha = 1;
      return;
    }
    if (black) black->alpha = 0;
    S.fade = 0;
    ctx_.plot.zt = 2;
    startFade(kPicMs, &Plot::showBlack);
    return;
  }
  if (black) black->alpha = 0;
  if (pic) pic->gotoAndStop(label);
  if (label == "黑幕" || label == "白幕")
    if (TextField* t = tt()) t->setText(kPause);
  DisplayObject* cover = pic ? pic->child("black") : nullptr;
  // The cover starts opaque and showPic takes it away, from white for mode "白屏" and otherwise from
  // black. Any other mode, such as "立即", shows the picture uncovered.
  if (fades || mode == "白屏") {
    if (cover) {
      cover->colorTransform = ColorTransform::tint(mode == "白屏" ? 0xFFFFFF : 0x000000);
      cover->alpha = 1;
    }
  } else if (cover) {
    cover->alpha = 0;
  }
  ctx_.plot.zt = 2;
  // Started even when the cover is already clear, since showPic also waits for the inner
  // animation.
  startFade(kPicMs, &Plot::showPic);
}

// The picture's cover fades out; the picture's own animation is waited for.
void Plot::showPic() {
  Clip* pic = panel() ? panel()->clip("pic") : nullptr;
  DisplayObject* cover = pic ? pic->child("black") : nullptr;
  if (cover && cover->alpha > 0) {
    cover->alpha -= kPicStep;
    if (cover->alpha > 1e-9) return;
    cover->alpha = 0;
  }
  if (!innerAnimDone()) return;
  ctx_.plot.zt = 1;
  stopFade();
}

// The picture's cover fades in, then the picture goes.
void Plot::hidePic() {
  // clearLine first sets fade to the cover's present alpha. From 0 it takes 30 ticks of 50 ms:
  // opaque after 20, then ten more before the picture is dropped unseen. No tint is set here, so
  // the cover returns in its last colour.
  StoryFields& S = story(ctx_);
  Clip* pic = panel() ? panel()->clip("pic") : nullptr;
  DisplayObject* cover = pic ? pic->child("black") : nullptr;
  S.fade += kPicStep;
  if (cover) cover->alpha = std::min(1.0, S.fade);
  if (S.fade < kEased - 1e-9) return;
  if (cover) cover->alpha = 1;
  if (pic) pic->gotoAndStop(1);
  ctx_.plot.zt = 1;
  stopFade();
  if (lastLine()) end();
}

// Counts fade from 0 to 1.5 as hidePic does; the overlay then stays opaque until a later line
// removes it.
void Plot::showBlack() {
  StoryFields& S = story(ctx_);
  DisplayObject* black = panel() ? panel()->child("black") : nullptr;
  S.fade += kPicStep;
  if (black) black->alpha = std::min(1.0, S.fade);
  if (S.fade < kEased - 1e-9) return;
  if (black) black->alpha = 1;
  ctx_.plot.zt = 1;
  stopFade();
}

void Plot::hideBlack() {
  DisplayObject* black = panel() ? panel()->child("black") : nullptr;
  if (black && black->alpha > 0) {
    black->alpha -= kPicStep;
    if (black->alpha > 1e-9) return;
    black->alpha = 0;
  }
  ctx_.plot.zt = 1;
  stopFade();
  if (lastLine()) end();
}

// ---------------------------------------------------------------- the clear line

void Plot::clearLine() {
  StoryFields& S = story(ctx_);
  resetWindows();
  // One layer goes per clear line, tested in the order overlay, picture, portraits. Under an
  // opaque overlay the picture can be dropped at once, since the change is not seen.
  Clip* jq = panel();
  Clip* pic = jq ? jq->clip("pic") : nullptr;
  DisplayObject* black = jq ? jq->child("black") : nullptr;
  // 1. the screen is covered: uncover it
  if (black && black->alpha >= 1) {
    flashHideMan();
    if (pic) pic->gotoAndStop(1);
    startFade(kPicMs, &Plot::hideBlack);
    return;
  }
  // 2. a picture is shown: cover it, then take it away
  if (pic && pic->currentFrame() != 1) {
    flashHideMan();
    DisplayObject* cover = pic->child("black");
    S.fade = cover ? cover->alpha : 0;
    startFade(kPicMs, &Plot::hidePic);
    return;
  }
  const json* next = lineAt(num + 1);
  if (isPortraitLine(next)) {
    bool all = true;
    for (const json& e : *next) all = all && namesSlot(e);
    // 3. a full portrait line follows: switch to it at once
    if (all) {
      // Hidden under the old slot names, as the new line may have another count. arr_man is kept,
      // so showMan can still tell who was on show.
      flashHideMan();
      if (pic) pic->gotoAndStop(1);
      ++num;
      showMan(*next);
      return;
    }
    // 4. a line with empty entries names the portraits that stay
    keepMan.assign(S.arr_man.size(), 0);
    // Position decides, not who stands there: [[3, "一般"], []] keeps slot 0 and lets slot 1 fade.
    // Entries beyond the present slots are ignored.
    for (size_t k = 0; k < next->size() && k < keepMan.size(); ++k)
      if (characterOf((*next)[k]) != 0) keepMan[k] = 1;
    ++num;
  }
  // 4./5. the portraits fade out
  ctx_.plot.zt = 3;
  startFade(kManMs, &Plot::fadeOutMan);
}

}  // namespace qm
