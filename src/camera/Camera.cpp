/*
 * Keeps at most one album object and one photo-taking object, and reports a closed album as none
 * although it stays in memory until the next openAlbum.
 */
#include "camera/Camera.h"

#include "camera/Album.h"
#include "camera/TakePic.h"
#include "shell/Ctx.h"

namespace qm {

Camera::Camera(Ctx& ctx) : ctx_(ctx) {}
Camera::~Camera() = default;

Album* Camera::album() const { return album_ && album_->isOpen() ? album_.get() : nullptr; }
bool Camera::albumOpen() const { return album() != nullptr; }
int Camera::photoCount() const { return int(ctx_.album.p.size()); }

void Camera::openAlbum() {
  album_.reset();  // a closed one (it cannot delete itself)
  album_ = std::make_unique<Album>(ctx_);
}

void Camera::takePhoto() {
  // The old object's destructor removes its clip and listener before a new one starts.
  takePic_.reset();
  takePic_ = std::make_unique<TakePic>(ctx_);
}

}  // namespace qm
