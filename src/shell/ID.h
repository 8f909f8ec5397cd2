// The name screen: the player's name before a new play.
#pragma once
#include "shell/Overlay.h"

namespace qm {

class ID : public Overlay {
 public:
  static constexpr const char* kDefaultName = "佚名玩家";
  static constexpr const char* kAnonymous = "匿名玩家";
  static constexpr const char* kPlaceholder = "请输入玩家名称";
  static constexpr int kMaxChars = 10;

  // Opens over the top clip.
  explicit ID(Ctx& ctx);
  ~ID() override;

 private:
  void onRelease(Event& e) override;
  void showPlaceholder();
  void finish();
  TextField* field() const;
  std::string initial_;
  ListenerId focusIn_ = 0, focusOut_ = 0;
};

}  // namespace qm
