// The camera and the photo album of a play, as the play controller's
// buttons see them.
#pragma once

namespace qm {

struct Ctx;

class Camera {
 public:
  static constexpr int totalPic = 24;  // photos the album holds
  explicit Camera(Ctx& ctx) : ctx_(ctx) {}
  virtual ~Camera() = default;

  virtual bool albumOpen() const { return false; }
  virtual int photoCount() const { return 0; }
  virtual void openAlbum() {}
  virtual void takePhoto() {}

 protected:
  Ctx& ctx_;
};

}  // namespace qm
