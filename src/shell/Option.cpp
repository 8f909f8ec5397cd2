/*
 * Stops the play's clock, lays the dialog over the running screen and turns each release on it
 * into a profile change, a volume change or a way out. The switches act at once, so there is
 * nothing to confirm. While the second page exists, releases belong to it. Leaving by back
 * restarts the clock through resume(); the save, load and exit paths hand over to hooks, with
 * resume() as the fallback where no save or load screen is set.
 */
#include "shell/Option.h"

#include <cmath>
#include <optional>

#include "shell/Ctx.h"
#include "shell/TextStyle.h"
#include "world/RoomFields.h"

namespace qm {

namespace {
void label(Clip* c, const char* name, const char* text) {
  if (TextField* t = c->text(name)) t->setText(text);
}
}  // namespace

Option::Option(Ctx& ctx, Hooks hooks) : Overlay(ctx, "Option"), hooks_(std::move(hooks)) {
  ctx.time.stopTime();
  ctx.main.zt = 0;
  open(ctx.main.MC, clip_.get());
  label(clip_.get(), "t_option", "选项");
  label(clip_.get(), "t_back", "·返回游戏");
  label(clip_.get(), "t_save", "·保存游戏");
  label(clip_.get(), "t_load", "·读取游戏");
  label(clip_.get(), "t_sound", "·游戏音效");
  label(clip_.get(), "t_music", "·背景音乐");
  label(clip_.get(), "t_path", "·传送过程");
  label(clip_.get(), "t_tips", "·新手提示");
  label(clip_.get(), "t_large", "·大号字体");
  label(clip_.get(), "t_contrast", "·高对比文字");
  label(clip_.get(), "t_exit", "·退出游戏");
  label(clip_.get(), "t_more", "更多");
  music_ = std::make_unique<CheckBox>(clip_->clip("b_music"));
  sound_ = std::make_unique<CheckBox>(clip_->clip("b_sound"));
  path_ = std::make_unique<CheckBox>(clip_->clip("b_path"));
  tips_ = std::make_unique<CheckBox>(clip_->clip("b_tips"));
  large_ = std::make_unique<CheckBox>(clip_->clip("b_large"));
  contrast_ = std::make_unique<CheckBox>(clip_->clip("b_contrast"));
  Store& s0 = ctx.sl.s0();
  music_->setSelected(ctx.sounds.getBgmVol() != 0);
  sound_->setSelected(ctx.sounds.getBgsVol() != 0);
  // The defaults here must match those in onRelease(). With `showTipsBox` absent the box shows on,
  // and the first click writes !true = false; a different default there would make that click
  // store the state already shown.
  path_->setSelected(s0.flag("showPath", false));
  tips_->setSelected(s0.flag("showTipsBox", true));
  large_->setSelected(TextStyle::large(s0));
  contrast_->setSelected(TextStyle::contrast(s0));
  if (Clip* mc = ctx.main.MC)
    if (TextField* tt = mc->text("tt")) tt->setText("");
  // `door` of the door object becomes -1 here once the play has one.
}

Option::~Option() = default;

// A stored 0 is restored too, because the `if` tests whether the optional holds a value and not
// whether the value is nonzero; a muted channel stays muted.
void Option::restoreVolumes(Ctx& ctx) {
  const Store& s0 = ctx.sl.s0();
  // Absent, or not a number a switch writes: the default volume stays.
  auto saved = [&](const char* field) -> std::optional<double> {
    const Value v = s0.getOr(field, nullptr);
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
  };
  if (auto v = saved("muisc")) ctx.sounds.setBgmVol(*v);
  if (auto v = saved("sound")) ctx.sounds.setBgsVol(*v);
}

void Option::resume() {
  ctx_.time.startTime();
  ctx_.main.zt = 0.9;
}

void Option::onRelease(Event&) {
  // The release that closes the second page still reaches this handler afterwards. The page object
  // is therefore dropped here, once it is no longer shown, and not from its `closed` callback,
  // which would destroy it while its own handler is running.
  if (more_) {
    // the second page's clicks are its own, the one that closed it too
    if (!more_->shown()) more_.reset();
    return;
  }
  Store& s0 = ctx_.sl.s0();
  if (hit("t_more")) {
    // The sliders on the second page change the same two volumes, so both check marks are read
    // again when it closes.
    more_ = std::make_unique<OptionMore>(ctx_, clip_.get(), [this] {
      music_->setSelected(ctx_.sounds.getBgmVol() != 0);
      sound_->setSelected(ctx_.sounds.getBgsVol() != 0);
    });
  } else if (hit("t_save")) {
    // The dialog goes first, so the next screen or the message appears without it. At the card
    // table the play resumes with a message and the save hook is not called.
    close();
    if (hooks_.atCardTable && hooks_.atCardTable()) {
      if (Clip* mc = ctx_.main.MC)
        if (TextField* tt = mc->text("tt")) tt->setText("赌局中不支持存档功能。");
      resume();
    } else if (hooks_.openSaveLoad) {
      hooks_.openSaveLoad(1);
    } else {
      resume();  // no save screen yet: back to the play
    }
  } else if (hit("t_load")) {
    close();
    if (hooks_.openSaveLoad) hooks_.openSaveLoad(2);
    else resume();
  } else if (hit("b_music")) {
    // Switching on goes to 0.5, whatever level a slider had set before: 0.8, off, on ends at 0.5.
    // The new volume is set before the track restarts.
    if (ctx_.sounds.getBgmVol() == 0) {
      ctx_.sounds.setBgmVol(0.5);
      ctx_.sounds.f_bgm("clear");  // from the beginning of the room's track
      ctx_.sounds.f_bgm(roomMusicKey(ctx_.room.room));
    } else {
      ctx_.sounds.setBgmVol(0);
      ctx_.sounds.f_bgm("clear");
    }
    s0.set("muisc", ctx_.sounds.getBgmVol());
  } else if (hit("b_sound")) {
    ctx_.sounds.setBgsVol(ctx_.sounds.getBgsVol() == 0 ? 0.5 : 0);
    s0.set("sound", ctx_.sounds.getBgsVol());
  } else if (hit("b_path")) {
    s0.set("showPath", !s0.flag("showPath", false));
  } else if (hit("b_tips")) {
    s0.set("showTipsBox", !s0.flag("showTipsBox", true));
  } else if (hit("b_large")) {
    s0.set(TextStyle::kLargeField, !TextStyle::large(s0));
  } else if (hit("b_contrast")) {
    s0.set(TextStyle::kContrastField, !TextStyle::contrast(s0));
  } else if (hit("t_back", false)) {
    resume();
    close();
  } else if (hit("t_exit")) {
    close();
    if (hooks_.openExitDialog) hooks_.openExitDialog();
  }
}

}  // namespace qm
