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
  // Forgets every photo taken (a story takes the player's memories away).
  virtual void emptyAlbum() {}

 protected:
  Ctx& ctx_;
};

}  // namespace qm
