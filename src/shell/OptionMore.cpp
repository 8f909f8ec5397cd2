/*
 * Binds four sliders and a check box to the reading and listening fields of the profile. Sliders
 * work in 0..1, so the lambdas convert between that range and the stored unit, and a change is
 * written as soon as it happens. The first page is told through `closed_` when this one goes.
 */
#include "shell/OptionMore.h"

#include <cmath>
#include <cstdio>

#include "shell/Ctx.h"
#include "shell/ReadingPrefs.h"

namespace qm {

namespace {
using RP = ReadingPrefs;
constexpr const char* kSpeedWords[RP::kSpeeds] = {"很慢", "较慢", "适中", "较快", "很快"};
// Delays in half seconds from the shortest to the longest.
constexpr int kDelaySteps = int((RP::kMaxDelay - RP::kMinDelay) * 2) + 1;

// Rounds instead of truncating, so a product a hair under a whole number does not show one percent
// too low.
std::string percent(double v) { return std::to_string(int(std::lround(v * 100))) + "%"; }
std::string seconds(double s) {
  char b[16];
  std::snprintf(b, sizeof b, "%.1f 秒", s);
  return b;
}
}  // namespace

// Linear over the 1 to 5 second range: 2 s gives (2 - 1) / 4 = 0.25, and delaySeconds(0.25) gives
// 2 s again.
double OptionMore::delayValue(double s) { return (s - RP::kMinDelay) / (RP::kMaxDelay - RP::kMinDelay); }
double OptionMore::delaySeconds(double v) { return RP::kMinDelay + v * (RP::kMaxDelay - RP::kMinDelay); }

OptionMore::OptionMore(Ctx& ctx, Clip* options, std::function<void()> closed)
    : Overlay(ctx, "OptionMore"), closed_(std::move(closed)) {
  open(options, clip_.get());
  Store& s0 = ctx.sl.s0();
  Stage& st = ctx.stage;
  // Five stops at 0, 0.25, 0.5, 0.75 and 1 stand for the stored speeds 1 to 5: 0.25 * 4 = 1 picks
  // the second word and stores 2.
  speed_ = std::make_unique<Slider>(
      st, clip_->clip("s_speed"), clip_->text("v_speed"), RP::kSpeeds,
      [](double v) { return kSpeedWords[int(std::lround(v * (RP::kSpeeds - 1)))]; },
      [&ctx](double v) { ctx.sl.s0().set(RP::kSpeedField, 1 + int(std::lround(v * (RP::kSpeeds - 1)))); });
  // show() does not call the change callback, so opening the page writes nothing to the profile.
  speed_->show(double(RP::speed(s0) - 1) / (RP::kSpeeds - 1));
  delay_ = std::make_unique<Slider>(
      st, clip_->clip("s_delay"), clip_->text("v_delay"), kDelaySteps, [](double v) { return seconds(delaySeconds(v)); },
      [&ctx](double v) { ctx.sl.s0().set(RP::kDelayField, delaySeconds(v)); });
  delay_->show(delayValue(RP::delaySeconds(s0)));
  // 21 stops make steps of 5 percent.
  music_ = std::make_unique<Slider>(st, clip_->clip("s_music"), clip_->text("v_music"), 21, percent,
                                    [&ctx](double v) { RP::setMusicVolume(ctx, v); });
  music_->show(ctx.sounds.getBgmVol());
  sound_ = std::make_unique<Slider>(st, clip_->clip("s_sound"), clip_->text("v_sound"), 21, percent, [&ctx](double v) {
    RP::setSoundVolume(ctx, v);
    ctx.sounds.f_sound("select");  // a sample at the new level
  });
  sound_->show(ctx.sounds.getBgsVol());
  auto_ = std::make_unique<CheckBox>(clip_->clip("b_auto"));
  auto_->setSelected(RP::autoAdvance(s0));
}

OptionMore::~OptionMore() = default;

void OptionMore::onRelease(Event&) {
  // The first page beneath hears this release too and leaves it to this page
  // (a drag on a slider ends at the root, so nothing stops it here).
  if (hit("b_auto")) {
    ctx_.sl.s0().set(RP::kAutoField, !RP::autoAdvance(ctx_.sl.s0()));
  } else if (hit("t_back", false)) {
    close();
    if (closed_) closed_();
  }
}

}  // namespace qm
