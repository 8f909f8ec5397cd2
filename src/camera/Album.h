// The photo album: a panel over the play screen with the photos as
// thumbnails (1/8 size), six a page on four pages, page arrows, a delete
// button per photo and a full-size view of one photo. Opened by the camera
// on the play screen's album button; closes itself with `back`, or at once
// when another part of the game changes the play state.
//
// Clips: `back`, `up`, `down`, `black` (the full-size backdrop), `t_page`
// (page caption) and `mc`, whose children in order are the six picture
// frames f0..f5 and the six delete buttons x0..x5; `ask` is the delete
// question (`yes`, `no`). A delete button asks before a photo goes.
#pragma once
#include <array>
#include <memory>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class Album {
 public:
  static constexpr int kPages = 4;
  explicit Album(Ctx& ctx);
  ~Album();
  bool isOpen() const { return open_; }
  int page() const;
  Clip* clip() const { return clip_.get(); }
  // Redraws the page on show.
  void showPage();

 private:
  void onRelease();
  void onFrame();
  void close(bool sound);
  void closeFullSize();
  bool on(DisplayObject* o) const;

  Ctx& ctx_;
  std::shared_ptr<Clip> clip_;
  std::array<Clip*, 6> frames_{};
  std::array<DisplayObject*, 6> deletes_{};
  std::array<std::shared_ptr<DisplayObject>, 6> thumbs_;
  std::shared_ptr<DisplayObject> full_;
  int askN_ = -1;        // the photo the delete question is about, -1 none
  double returnZt_ = 1;  // the play state to return to from the full-size view
  ListenerId releaseId_ = 0, frameId_ = 0;
  bool open_ = false;
};

// A photo as a display object: a graphic holding the decoded picture at
// 1/scaleDenom of its size, or nullptr when the bytes do not decode.
std::shared_ptr<DisplayObject> photoObject(Stage& stage, const std::vector<uint8_t>& jpeg, int scaleDenom);

}  // namespace qm
