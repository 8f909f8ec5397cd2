// The camera and the photo album of a play, as the play controller's
// buttons see them: the controller asks whether the album is open and how
// many photos it holds, and opens it or takes a photo on its buttons. One
// per play, made by the play controller; the photos themselves are the
// album's class-wide list (ctx.album.p).
#pragma once
#include <memory>

namespace qm {

struct Ctx;
class Album;
class TakePic;

class Camera {
 public:
  static constexpr int totalPic = 24;  // photos the album holds
  static constexpr int pagePic = 6;    // photos a page
  explicit Camera(Ctx& ctx);
  virtual ~Camera();

  virtual bool albumOpen() const;
  virtual int photoCount() const;
  virtual void openAlbum();
  virtual void takePhoto();
  // The album, while one is open (tests and the state dump).
  Album* album() const;

 protected:
  Ctx& ctx_;

 private:
  std::unique_ptr<Album> album_;
  std::unique_ptr<TakePic> takePic_;
};

}  // namespace qm
