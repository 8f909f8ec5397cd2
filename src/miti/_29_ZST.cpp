/*
 * Carries magnets from press to release on a board and advances a two-step lock. mouseDown records
 * the token and its starting point, solve handles the release, and endDrag undoes a drag that
 * finishes some other way. Accepted positions go into re_arr, and showMiti places the pieces on
 * the copies from there, so a move that skipped re_arr would be lost at the next redraw. The drop
 * that covers the marks sets zt to 1; a later click inside the panel sets it to 2.
 */
#include "miti/_29_ZST.h"

#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
// The comparisons are strict, so rectangles that only share an edge do not overlap and pieces may
// lie flush.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

_29_ZST::_29_ZST(Ctx& ctx) : Miti(ctx, 29) {
  name = "走势图谜题";
  info = {"", "挂面松动了……", "打开了暗格。"};
  re_arr = nlohmann::json::array({""});
  for (int i = 0; i < kTokens; ++i) re_arr.push_back({20 + 25 * i, 260});
}

Clip* _29_ZST::board() const {
  Clip* m = mainClip();
  return m ? m->clip("mc") : nullptr;
}

bool _29_ZST::ff_re() {
  return ctx_.play && ctx_.play->miti()[kStockPuzzle]->zt != 0;
}

void _29_ZST::f_ok() {
  zt = 1;
  sound("on");
  say(1);
}

void _29_ZST::mouseDown(double x, double y) {
  Clip* b = board();
  if (!closeUpOpen() || zt != 0 || !b || dragging_) return;
  for (int i = 1; i <= kTokens; ++i) {
    Clip* t = b->clip("b" + std::to_string(i));
    if (!t || !t->hitTestPoint(x, y, false)) continue;
    dragging_ = true;
    token_ = i;
    fromX_ = t->x, fromY_ = t->y;
    ctx_.stage.startDrag(t);
    return;
  }
}

// Does nothing without a drag, so closed() and solve can both call it.
void _29_ZST::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  ctx_.stage.stopDrag();
  if (Clip* b = board())
    if (Clip* t = b->clip("b" + std::to_string(token_))) t->x = fromX_, t->y = fromY_;
}

bool _29_ZST::fits(Clip& token) const {
  Clip* b = board();
  const double w = token.getBounds(b).w;
  if (token.x < 0 || token.x > kBoardW - w || token.y < 0 || token.y > kBoardH - w) return false;
  DisplayObject* mine = token.child("mc");
  if (!mine) return true;
  const Rect r = mine->getBounds(b);
  // Starts at 0 to include b0, which mouseDown does not pick up but which still blocks a drop.
  for (int i = 0; i <= kTokens; ++i) {
    Clip* other = b->clip("b" + std::to_string(i));
    if (!other || other == &token) continue;
    if (DisplayObject* part = other->child("mc"); part && overlap(r, part->getBounds(b))) return false;
  }
  return true;
}

// Any magnet may cover any mark, and one that touches two marks counts for both.
bool _29_ZST::marksCovered() const {
  Clip* b = board();
  for (int f = 1; f <= kTokens; ++f) {
    DisplayObject* mark = b->child("f" + std::to_string(f));
    if (!mark) return false;
    const Rect r = mark->getBounds(b);
    bool covered = false;
    for (int i = 1; i <= kTokens && !covered; ++i)
      if (DisplayObject* t = b->child("b" + std::to_string(i))) covered = overlap(r, t->getBounds(b));
    if (!covered) return false;
  }
  return true;
}

void _29_ZST::solve(double x, double y) {
  // The carried magnet lies under the pointer: where the release falls is
  // judged with it back where the drag began.
  Clip* b = board();
  Clip* t = dragging_ && b ? b->clip("b" + std::to_string(token_)) : nullptr;
  const double dropX = t ? t->x : 0, dropY = t ? t->y : 0;
  if (t) t->x = fromX_, t->y = fromY_;
  if (closeUpStep(x, y) != CloseUp::None) return;
  if (!insidePanel(x, y)) {
    // let go elsewhere (the bar, the buttons): the drag is over all the same
    if (ctx_.main.zt == 4) endDrag();
    return;
  }
  if (zt == 0 && dragging_) {
    // Ended here without endDrag, which would throw the drop position away before fits has judged
    // it.
    dragging_ = false;
    ctx_.stage.stopDrag();
    if (!t) return;
    t->x = dropX, t->y = dropY;
    if (!fits(*t)) t->x = fromX_, t->y = fromY_;
    re_arr[size_t(token_)] = {t->x, t->y};
    showMiti();
    // The test runs at a drop, so marks covered before the stock machine was used need one more
    // drop afterwards.
    if (ff_re() && marksCovered()) f_ok();
  } else if (zt == 1) {
    zt = 2;
    showMiti();
    sound("on");
    say(2);
  }
}

void _29_ZST::showMiti() {
  eachCopy([this](Clip& c) {
    c.gotoAndStop(zt == 2 ? 2 : 1);
    if (Clip* b = c.clip("mc"))
      for (int i = 1; i <= kTokens; ++i)
        if (Clip* t = b->clip("b" + std::to_string(i)); t && re_arr[size_t(i)].is_array()) {
          t->x = re_arr[size_t(i)][0].get<double>();
          t->y = re_arr[size_t(i)][1].get<double>();
        }
  });
  if (zt == 2) showItem(ctx_);
}

}  // namespace qm
