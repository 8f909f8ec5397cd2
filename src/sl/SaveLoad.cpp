/*
 * Shows the save slots and runs the screen on which the player saves or loads, the mode being
 * taken from slf.sl_mode. The constructor attaches the clip, draws each slot and registers a
 * release and a frame handler. Both handlers go by the frame of the tips clip: 1 is the slot list,
 * 2 the question, 3 and 4 the help. Picking a slot only records it in slf.select and asks the
 * question; a later release on yes reaches confirm, which saves or loads through SL_data. close
 * unhooks the handlers and sets the game and main state for whatever comes next.
 */
#include "sl/SaveLoad.h"

#include "assets/Library.h"
#include "camera/Album.h"
#include "runtime/Stage.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "sl/SL_data.h"

namespace qm {

namespace {
// Indexed by line_index, which SL_data accepts only from 0 to 6; a change in length must be
// matched there and in showSlot.
constexpr const char* kRouteLetters[] = {"N", "S", "A", "M", "P", "L", "E"};
constexpr double kFlushBytes = 99999999;

// Does nothing when the clip or the named text is absent; a negative color leaves the text's
// present color.
void setText(Clip* c, const char* name, const std::string& s, int color = -1) {
  if (TextField* t = c ? c->text(name) : nullptr) {
    t->setText(s);
    if (color >= 0) t->setTextColor(unsigned(color));
  }
}

// Hours are not wrapped or padded: 3725 seconds gives 1:02:05, from 3725 / 3600, 62 % 60 and 3725
// % 60.
std::string playTime(int s) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "游戏时长 %d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

// Reads as a double because showTips also takes the value 0.5, which an int would turn into 0.
double number(const Value& v, double fallback) { return v.is_number() ? v.get<double>() : fallback; }
}  // namespace

SaveLoad::SaveLoad(Ctx& ctx, Hooks hooks) : ctx_(ctx), hooks_(std::move(hooks)) {
  // Fixed once here: loading from the menu starts a play while the screen is still open, and
  // confirm and close must still know where it was opened from.
  duringPlay_ = ctx.main.begin && ctx.play;
  if (const Library* lib = ctx.stage.library(); lib && !duringPlay_) tables_.load(lib->assetsRoot + "/world/rooms.json");
  clip_ = ctx.stage.instantiate("SaveLoad");
  if (!clip_) clip_ = ctx.stage.createEmptyClip();
  clip_->name = "SaveLoad";
  Clip* parent = ctx.main.MC;
  if (parent) {
    parent->addChild(clip_);
    parent_ = std::static_pointer_cast<Clip>(parent->shared_from_this());
  }
  open_ = true;
  clip_->gotoAndStop(ctx.slf.sl_mode == 1 ? 1 : 2);
  for (int i = 1; i <= kSlots; ++i) showSlot(i);
  Store& s0 = ctx.sl.s0();
  // showTips is 0 until the help is accepted, 1 once it is, 0.5 after the screen closes on a 1,
  // and 2 when skipped for good.
  if (!s0.has("showTips")) s0.set("showTips", 0);
  // The help comes up until the player has chosen to skip it.
  if (Clip* t = tips()) t->gotoAndStop(number(s0.getOr("showTips", 0), 0) == 2 ? 1 : 3);
  // The release that opened the screen never reaches this handler (it was
  // registered during that release), so there is nothing to swallow.
  zt = 1;
  releaseId_ = clip_->on(EventType::Release, [this](Event&) { onRelease(); });
  frameId_ = clip_->on(EventType::EnterFrame, [this](Event&) { onFrame(); });
}

// Covers a screen destroyed while still open; after an explicit close there is nothing left to
// undo.
SaveLoad::~SaveLoad() {
  if (open_) close();
}

Clip* SaveLoad::slotButton(int i) const { return clip_->clip("b" + std::to_string(i)); }
Clip* SaveLoad::tips() const { return clip_->clip("tips"); }

bool SaveLoad::on(DisplayObject* o) const {
  return o && o->visible && o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false);
}

// Empty means no fields at all. A slot that has fields but no saved mark goes on to the full
// check, fails it and counts as damaged.
SaveLoad::SlotState SaveLoad::slotState(int i, std::string* why) const {
  Store& s = ctx_.sl.slot(i);
  const auto saved = s.get("saved");
  if (!saved && s.fields().empty()) return SlotState::Empty;
  return SL_data::read(ctx_, s, why) ? SlotState::Saved : SlotState::Damaged;
}

// Describes the slot as it stands at the time of the call, so it belongs after the write attempt.
// Slot 1 gets the autosave wording.
std::string SaveLoad::saveFailedText(Ctx& ctx, int i, const std::string& why) {
  const Store& s = ctx.sl.slot(i);
  const std::string n = std::to_string(i);
  const std::string now = !s.has("saved") && s.fields().empty() ? "档案" + n + "仍是空的。"
                          : s.has("b_d")                         ? "档案" + n + "仍是 " + s.text("b_d", "") + " 的存档。"
                                                                 : "档案" + n + "没有改变。";
  return (i == 1 ? "自动存档失败（" : "保存失败（") + why + "），" + now;
}

void SaveLoad::showSlot(int i) {
  Clip* b = slotButton(i);
  if (!b) return;
  Store& s = ctx_.sl.slot(i);
  setText(b, "num", std::to_string(i));
  // Slots are redrawn after a save, so the former picture must go first or pictures would pile up.
  if (DisplayObject* old = b->child("pic")) old->removeFromParent();
  std::string why;
  const SlotState st = slotState(i, &why);
  if (st == SlotState::Empty) {
    setText(b, "m", "Local:", 0xf3ecdc);
    setText(b, "d", "Date:");
    setText(b, "line", "");
    setText(b, "time", "该位置无档案");
    return;
  }
  // The date is not among the fields SL_data checks, so its type is tested here.
  const Value bd = s.getOr("b_d", "");
  setText(b, "d", bd.is_string() ? bd.get<std::string>() : "");
  if (st == SlotState::Damaged) {
    setText(b, "m", "档案已损坏", 0xff8866);
    setText(b, "line", "");
    setText(b, "time", why);
    return;
  }
  // Read as the loader reads them: a slot that passed its check may still
  // hold 2^64 seconds, which no int holds.
  auto whole = [&](const char* f) { return intIn(s.getOr(f, 0), -kMaxStoredCount, kMaxStoredCount, 0); };
  const int room = whole("room");
  const RoomTables& t = ctx_.play ? ctx_.play->tables() : tables_;
  const std::string& title = t.title(room);
  setText(b, "m", title.empty() ? "房间" + std::to_string(room) : title, 0xf3ecdc);
  const int line = whole("line_index");
  setText(b, "line", line >= 0 && line <= 6 ? kRouteLetters[line] : "");
  setText(b, "time", playTime(whole("time_s")));
  // The picture is optional: a save stores one only when the view could be drawn.
  if (auto pic = s.get("pic"); pic && pic->is_binary())
    if (auto o = photoObject(ctx_.stage, pic->get_binary(), 8)) {
      o->name = "pic";
      o->x = 9, o->y = 10;
      o->mouseEnabled = false;
      b->addChildAt(o, 1);  // above the well, below the texts
    }
}

void SaveLoad::message(const std::string& s, bool good) {
  if (TextField* t = clip_->text("t_msg")) {
    t->setText(s);
    t->setTextColor(good ? 0xd8d4cc : 0xff8866);
  }
}

void SaveLoad::onFrame() {
  if (!open_) return;
  Clip* t = tips();
  const int f = t ? t->currentFrame() : 1;
  if (f == 1) {
    for (int i = 1; i <= kSlots; ++i) {
      Clip* b = slotButton(i);
      if (!b) continue;
      // Slot 1 cannot be picked by hand when saving, so it is dimmed; onRelease refuses it under
      // the same condition.
      const bool refused = ctx_.slf.sl_mode == 1 && i == 1;
      b->alpha = refused ? 0.55 : 1;
      if (refused) continue;
      if (DisplayObject* k = b->child("kuang"))
        k->alpha = b->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false) ? 1 : 0.5;
    }
  } else if (f == 3 || f == 4) {
    // The skip button appears only once the help has been accepted before, when showTips is no
    // longer 0.
    if (Clip* mc = t->clip("mc"))
      if (DisplayObject* skip = mc->child("skip"))
        skip->visible = number(ctx_.sl.s0().getOr("showTips", 0), 0) != 0;
  }
}

void SaveLoad::onRelease() {
  if (!open_) return;
  Clip* host = parent_.lock().get();
  TextField* hostTt = host ? host->text("tt") : nullptr;
  if (hostTt) hostTt->setText("");
  Clip* t = tips();
  const int f = t ? t->currentFrame() : 1;
  Store& s0 = ctx_.sl.s0();
  const double showTips = number(s0.getOr("showTips", 0), 0);
  // 1.
  if (zt == 0) {
    // A release that finds zt at 0 is spent on raising it; the next one acts.
    zt = 1;
    return;
  }
  // 2. back
  if (f == 1 && on(clip_->child("back_btn"))) {
    if (hostTt) hostTt->setText("");
    const bool reopen = duringPlay_;
    close();
    if (reopen && hooks_.openOptions) hooks_.openOptions();
    return;
  }
  // 3. the question
  if (f == 2) {
    // The tips clip exists here, since without it the frame is taken as 1.
    if (on(t->child("yes"))) confirm();
    else if (on(t->child("no"))) t->gotoAndStop(1);
    return;
  }
  // 4. the help
  if (f == 3 || f == 4) {
    Clip* mc = t->clip("mc");
    if (!mc) return;
    if (on(mc->child("go"))) t->gotoAndStop(4);
    else if (on(mc->child("back"))) t->gotoAndStop(3);
    else if (showTips != 0 && on(mc->child("skip"))) {
      s0.set("showTips", 2);
      t->gotoAndStop(1);
    } else if (on(mc->child("ok"))) {
      if (showTips < 1) s0.set("showTips", 1);
      t->gotoAndStop(1);
    }
    return;
  }
  // 5. a slot
  for (int i = 1; i <= kSlots; ++i) {
    if (!on(slotButton(i))) continue;
    // Kept for confirm, which runs on a later release and has no other record of the choice.
    ctx_.slf.select = i;
    message("");
    std::string why;
    const SlotState st = slotState(i, &why);
    if (ctx_.slf.sl_mode == 1) {
      // The tips clip stays on frame 1, so confirm cannot be reached for this slot.
      if (i == 1) break;
      t->gotoAndStop(2);
      const std::string n = std::to_string(i);
      setText(t, "tt", st == SlotState::Saved     ? "档案" + n + "已有内容，\n确定覆盖？"
                       : st == SlotState::Damaged ? "档案" + n + "已损坏，\n确定覆盖？"
                                                  : "确定存档到档案" + n + "？");
    } else if (st == SlotState::Saved) {
      t->gotoAndStop(2);
      setText(t, "tt", "确定读取档案" + std::to_string(i) + "?");
    } else if (st == SlotState::Damaged) {
      message("档案" + std::to_string(i) + "已损坏（" + why + "），无法读取。");
    } else {
      ctx_.main.t_t = 1;
      if (hostTt) hostTt->setText("\n\n该位置无档案");
      message("档案" + std::to_string(i) + "：该位置无档案");
    }
    break;
  }
}

void SaveLoad::confirm() {
  Clip* t = tips();
  const int i = ctx_.slf.select;
  Store& slot = ctx_.sl.slot(i);
  // Not granted yet: the question stays, nothing written. A write that
  // failed is no reason to refuse a load; a save says it below.
  if (slot.flush(kFlushBytes) == FlushResult::Pending) return;
  if (ctx_.slf.sl_mode == 1) {
    SL_data::save(ctx_, slot);
    // An empty string means the write succeeded; otherwise it holds the reason shown to the
    // player.
    const std::string failed = ctx_.sl.writeNow(&slot);
    showSlot(i);
    t->gotoAndStop(1);
    if (!failed.empty()) message(saveFailedText(ctx_, i, failed));
    else if (ctx_.sl.memoryOnly()) message("已保存到档案" + std::to_string(i) + "，但存档文件无法使用，退出游戏后不会保留。");
    else message("已保存到档案" + std::to_string(i) + "。", true);
    return;
  }
  std::string why;
  // Checked before newPlay replaces the running play, because after that there would be nothing to
  // go back to.
  if (!SL_data::read(ctx_, slot, &why)) {
    // Damaged since the list was drawn: the play (or the menu) stays as it was.
    t->gotoAndStop(1);
    showSlot(i);
    message("档案" + std::to_string(i) + "已损坏（" + why + "），无法读取。");
    return;
  }
  t->gotoAndStop(1);
  if (!duringPlay_) {
    // Must be set before close, which otherwise takes the screen for one left without loading and
    // resets the state to the menu's.
    ctx_.game.zt = 1;
    if (hooks_.newPlay) hooks_.newPlay();
    ctx_.sounds.f_bgm("clear");
  } else if (hooks_.newPlay) {
    // The saved play replaces this one whole: a fresh controller, then the snapshot.
    hooks_.newPlay();
  }
  // Applies the snapshot to the play newPlay has set up; load refuses when ctx.play is null.
  SL_data::load(ctx_, slot, &why);
  close();
}

void SaveLoad::close() {
  if (!open_) return;
  open_ = false;
  clip_->off(releaseId_);
  clip_->off(frameId_);
  clip_->removeFromParent();
  // True when a screen opened outside a play closes without a load. The other branch serves both a
  // return to the play and a load from the menu.
  if (!duringPlay_ && ctx_.game.zt != 1) {
    Clip* top = ctx_.game.MC;
    const std::string label = top ? top->currentLabel() : "";
    if (label == "end") ctx_.game.zt = 2;
    else ctx_.game.zt = 0;
  } else {
    ctx_.main.zt = 1;
    ctx_.main.t_t = 0;
  }
  Store& s0 = ctx_.sl.s0();
  // At 0.5 the skip button still shows next time, as the value is not 0, while the help still
  // opens, as it is not 2.
  if (number(s0.getOr("showTips", 0), 0) == 1) s0.set("showTips", 0.5);
}

}  // namespace qm
