/*
 * Runs one tutorial tip, or a short chain of them, with zt as both the step number and the card's
 * frame. A frame handler places and hides the card and notices changed selections; a release
 * handler checks what the player has just done. Chains can step back when the player leaves the
 * screen a step needs. Reaching the goal calls finish(), which sets zt to 0, and both handlers
 * then do nothing.
 */
#include "juqing/common/TipsBox.h"

#include "camera/Camera.h"
#include "item/Wpl.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"

namespace qm {

// The table holds the touch wording; without touch, four tips are replaced by versions that also
// mention dragging. A number outside 1..kTips gives an empty text.
std::string TipsBox::tt(int n, bool touch) {
  static const char* kBoth[] = {"",
                                "点击按钮查看游戏目标",
                                "双击地图，可使用传送功能",
                                "点击地图上的绿色区域可进行快速传送",
                                "点击按钮，开始传送",
                                "当前目标介绍",
                                "物品组合方法：1.双击一个物品",
                                "2.点击另一个物品",
                                "3.点击此处，完成组合",
                                "点击此处，拾取物品",
                                "物品使用方法：1.点击物品",
                                "2.点击此处，解开门锁",
                                "双击打开地图查看使用钥匙的地方",
                                "点击按钮可执行快捷移动",
                                "使用相机功能拍下谜题线索",
                                "进入相册可查看拍下的照片",
                                "卡关时点击此按钮，可让角色自行解谜。"};
  if (n < 1 || n > kTips) return "";
  if (!touch) {
    switch (n) {
      case 7: return "2.点击或拖动另一个物品";
      case 8: return "3.点击或拖动到此处，完成组合";
      case 10: return "物品使用方法：1.点击或拖动物品";
      case 11: return "2.点击或拖动到此处，解开门锁";
      default: break;
    }
  }
  return kBoth[n];
}

TipsBox::TipsBox(Ctx& ctx, int n) : zt(n), ctx_(ctx) {
  clip_ = ctx.stage.instantiate("TipsBox");
  Clip* top = ctx.game.MC;
  if (!clip_ || !top) return;
  // The card lies over the very things it points at, so it must not take the mouse from them.
  clip_->mouseEnabled = clip_->mouseChildren = false;
  show();
  if (Clip* mc = ctx.main.MC) mc->addChild(clip_);
  if (n == 6) locate(20);
  if (n == 10) locate(0);
  frameId_ = top->on(EventType::EnterFrame, [this](Event&) { f(); });
  releaseId_ = top->on(EventType::Release, [this](Event&) { mouseUp(); });
}

TipsBox::~TipsBox() { finish(); }

void TipsBox::finish() {
  zt = 0;
  if (Clip* top = ctx_.game.MC) {
    top->off(frameId_);
    top->off(releaseId_);
  }
  frameId_ = releaseId_ = 0;
  if (clip_) clip_->removeFromParent();
}

void TipsBox::show() {
  if (!clip_ || zt < 1) return;
  clip_->gotoAndStop(zt);
  if (TextField* t = text()) {
    t->setSize(15);
    t->setText(tt(zt, ctx_.game.AND));
  }
}

TextField* TipsBox::text() const {
  Clip* card = clip_ ? clip_->clip("card") : nullptr;
  return card ? card->text("t") : nullptr;
}

bool TipsBox::mapOpen() const {
  Clip* m = ctx_.main.MC ? ctx_.main.MC->clip("map") : nullptr;
  return m && m->currentFrame() == 2;
}

bool TipsBox::viewOpen() const {
  Clip* ck = ctx_.main.MC ? ctx_.main.MC->clip("ck") : nullptr;
  return ck && ck->currentFrame() == 2;
}

void TipsBox::toOrigin() {
  if (clip_) clip_->x = clip_->y = 0;
}

// Moves the card to the bar cell holding the item, turning the bar to that page first. Slot
// gz_total, for example, is page 2, cell mc0. An item with no place leaves the card where it was.
// The point goes through global coordinates because the cell and the card have different parents.
void TipsBox::locate(int item) {
  if (!clip_ || !ctx_.play || !ctx_.main.MC) return;
  Wpl& w = ctx_.play->wpl();
  const int q = w.placeOf(item);
  if (q < 0) return;
  const int page = q / Wpl::gz_total + 1;
  if (w.page != page) w.showItem(page);
  Clip* bar = ctx_.main.MC->clip("wpl");
  DisplayObject* cell = bar ? bar->child("mc" + std::to_string(q % Wpl::gz_total)) : nullptr;
  if (!cell) return;
  Point p = ctx_.main.MC->globalToLocal(cell->localToGlobal({0, 0}));
  clip_->x = p.x;
  clip_->y = p.y;
}

void TipsBox::f() {
  if (zt == 0 || !clip_) return;
  // The camera tip asks for a photo: only a photo moves it on (a release that
  // closed the big map over 拍照 is not one).
  if (zt == 14 && ctx_.takePic.zt != 0) zt = 15;
  if (!ctx_.main.begin) {
    // While the game is waiting, the tip is kept and merely skips its work; otherwise the end of
    // the play ends it.
    if (!ctx_.main.waiting) finish();
    return;
  }
  const bool on = ctx_.sl.s0().flag("showTipsBox", true);
  bool visible = on;
  if (on) {
    // Moved to the last index each frame, so that clips added later do not cover it.
    if (Clip* mc = ctx_.main.MC; mc && clip_->parent() == mc) mc->setChildIndex(clip_.get(), mc->numChildren() - 1);
    const double state = ctx_.main.zt;
    // Outside free exploration, tips 3 to 5 need the open map and 6 to 8 the open item view, while
    // tip 2 and those from 9 on are hidden. Tip 1 stays visible. So tip 7 disappears when the view
    // is closed, without losing its step.
    if (state != 1 && (((zt >= 3 && zt <= 5) && !mapOpen()) || ((zt >= 6 && zt <= 8) && !viewOpen()) || zt == 2 ||
                       zt >= 9))
      visible = false;
    if (state == 1 && zt == 9 && ctx_.room.cam != 1) visible = false;
  }
  clip_->visible = visible;
  if (ctx_.play) {
    Wpl& w = ctx_.play->wpl();
    // The two items count in either order. mouseUp() makes the same moves, but sees the selection
    // as it is at the release; this check catches one that changes afterwards.
    const bool pair = (w.ck_item == 20 && w.now_item == 60) || (w.ck_item == 60 && w.now_item == 20);
    if (zt == 7 && viewOpen() && pair) {
      zt = 8;
      toOrigin();
    } else if (zt == 10 && w.now_item == 0) {
      zt = 11;
      toOrigin();
    }
  }
  show();
}

void TipsBox::mouseUp() {
  if (zt == 0 || !ctx_.play) return;
  Main& play = *ctx_.play;
  Wpl& w = play.wpl();
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  const double state = ctx_.main.zt;
  auto got = [&](int item) {
    auto& items = play.items();
    return item >= 0 && size_t(item) < items.size() && items[size_t(item)]->get == 1;
  };
  // Gives the partner of the viewed item: 60 for 20, and 20 for anything else.
  auto other = [&] { return w.ck_item == 20 ? 60 : 20; };
  bool doneNow = false;
  switch (zt) {
    case 1: doneNow = mapOpen(); break;
    case 2:
      if (mapOpen()) zt = 3;
      break;
    case 3:
      if (mapOpen()) {
        Clip* m = ctx_.main.MC->clip("map");
        Clip* inner = m ? m->clip("mc") : nullptr;
        for (int r = 1; inner && r <= Map::kRooms; ++r) {
          DisplayObject* c = inner->child("m" + std::to_string(r));
          // Only a room other than the current one, with a non-zero entry in the map's list, moves
          // the tip on; a release elsewhere on the map leaves it at 3.
          if (c && r != ctx_.room.room && size_t(r) < play.map().room.size() && play.map().room[size_t(r)] != 0 &&
              c->hitTestPoint(x, y, true)) {
            zt = 4;
            break;
          }
        }
      } else {
        zt = 2;
      }
      break;
    case 4:
      // With the map still open the player has to pick again, and back in exploration the map must
      // be reopened. Any other state ends the chain.
      if (mapOpen()) zt = 3;
      else if (state == 1) zt = 2;
      else doneNow = true;
      break;
    case 5: {
      Clip* m = ctx_.main.MC->clip("map");
      DisplayObject* aim = m ? m->find("t_aim") : nullptr;
      doneNow = !mapOpen() || (aim && aim->hitTestPoint(x, y, false));
      break;
    }
    case 6:
      locate(20);
      // The tip waits until one of the two items is being viewed, then points at its partner.
      if (viewOpen() && (w.ck_item == 20 || w.ck_item == 60)) {
        zt = 7;
        locate(other());
      }
      break;
    case 7:
      if (viewOpen() && (w.ck_item == 20 || w.ck_item == 60)) {
        locate(other());
        if ((w.ck_item == 20 && w.now_item == 60) || (w.ck_item == 60 && w.now_item == 20)) {
          zt = 8;
          toOrigin();
        }
      } else {
        zt = 6;
        locate(20);
      }
      break;
    case 8:
      if (viewOpen()) {
        // Holding item 0 completes the chain. Otherwise the step falls back to 7, and if both
        // items are still selected f() returns it to 8 on a later frame.
        if (got(0)) doneNow = true;
        else {
          zt = 7;
          locate(other());
        }
      } else if (state == 1) {
        zt = 6;
        locate(20);
      }
      break;
    case 9: doneNow = got(18); break;
    case 10:
      locate(0);
      if (w.now_item == 0) {
        zt = 11;
        toOrigin();
      }
      break;
    case 11:
      // Door 211 leaving state 0 ends the tip. A release that did not do so points back at item 0;
      // if that is still selected, f() restores step 11.
      if (play.door().d[211].state != 0) doneNow = true;
      else {
        zt = 10;
        locate(0);
      }
      break;
    case 12: doneNow = mapOpen() || play.door().d[82].state == 1; break;
    case 13: doneNow = true; break;
    case 14: break;  // moves on when a photo is being taken (f), not on any release over 拍照
    case 15: doneNow = play.camera().albumOpen(); break;
    case 16: doneNow = onStage; break;
    default: break;
  }
  // Set after the switch, so tip 16 tests the value left by earlier releases, and the release that
  // first sets it does not also end the tip.
  onStage = true;
  if (doneNow) {
    finish();
    return;
  }
  show();
}

}  // namespace qm
