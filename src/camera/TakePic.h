// Taking a photo: on its first frame the capture clip ("拍照中...", the
// flash) comes up and the play pauses; on the next frame the view clip is
// drawn into a 600 x 400 bitmap, encoded as JPEG (quality 80) and appended
// to the album; when the clip reaches its last frame the play state comes
// back. Created by the camera on the play screen's camera button.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class TakePic {
 public:
  static constexpr int kQuality = 80;
  static constexpr int kW = 600, kH = 400;
  explicit TakePic(Ctx& ctx);
  ~TakePic();
  bool running() const { return frameId_ != 0; }
  // The capture clip stops on its last frame.
  static void registerFrameScripts(Stage& st);
  // The view clip as a photo: JPEG bytes, empty when the platform cannot draw.
  static std::vector<uint8_t> shoot(Ctx& ctx);

 private:
  void frame();
  void finish();
  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
  std::weak_ptr<DisplayObject> listenOn_;
  ListenerId frameId_ = 0;
  double returnZt_ = 1;  // the play state to return to
  int step_ = 0;
};

}  // namespace qm
