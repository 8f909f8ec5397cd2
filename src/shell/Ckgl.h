// The guide panel, from the menu or during a play.
#pragma once
#include "shell/Overlay.h"

namespace qm {

class Ckgl : public Overlay {
 public:
  explicit Ckgl(Ctx& ctx);

 private:
  void onRelease(Event& e) override;
};

// A plain panel for screens still to come: title, note and a back button.
class PlaceholderPanel : public Overlay {
 public:
  // onBack runs after the panel has closed.
  PlaceholderPanel(Ctx& ctx, const std::string& title, const std::string& note, std::function<void()> onBack);

 private:
  void onRelease(Event& e) override;
  std::function<void()> onBack_;
};

}  // namespace qm
