// The camera's capture on the platform: draws a display object into a
// software surface of its own with the game's renderer (so a photo looks
// exactly like the view on screen) and hands the pixels back as a bitmap.
#pragma once
#include <memory>
#include <string>

#include "runtime/Capture.h"

namespace qm {

class Stage;
class SoftwareCanvas;

class SurfaceCapture : public BitmapCapture {
 public:
  SurfaceCapture(const Stage& stage, std::string assetsRoot);
  ~SurfaceCapture() override;
  std::optional<Bitmap> capture(const DisplayObject& o, int w, int h, double scale = 1) override;

 private:
  const Stage& stage_;
  std::string assets_;
  std::unique_ptr<SoftwareCanvas> canvas_;  // made on the first capture, kept for its caches
  int w_ = 0, h_ = 0;
};

}  // namespace qm
