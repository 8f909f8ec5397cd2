// The options' second page: text speed, auto-advance and its delay, the
// music and effects volumes (ReadingPrefs keeps them in the profile).
// It lies over the first page, inside the options' clip; ·返回上页 takes
// it away and the first page shows its switches anew.
#pragma once
#include <functional>
#include <memory>

#include "shell/CheckBox.h"
#include "shell/Overlay.h"
#include "shell/Slider.h"

namespace qm {

class OptionMore : public Overlay {
 public:
  // `closed` runs after the page has gone.
  OptionMore(Ctx& ctx, Clip* options, std::function<void()> closed);
  ~OptionMore() override;
  // The delay slider's value for `seconds`, and back.
  static double delayValue(double seconds);
  static double delaySeconds(double value);

 private:
  void onRelease(Event& e) override;
  std::function<void()> closed_;
  std::unique_ptr<Slider> speed_, delay_, music_, sound_;
  std::unique_ptr<CheckBox> auto_;
};

}  // namespace qm
