/*
 * Builds the album panel on the stage and runs it from two listeners on its own clip: a release
 * handler that turns clicks into page turns, deletions and the full-size view, and a frame handler
 * that closes the panel when the play state is not 1, 4 or 6. The photo list, the page and the
 * album's state live in ctx.album and so outlast the object. After changing the page or the list,
 * the code here calls showPage, which rebuilds the thumbnails from the JPEG bytes.
 */
#include "camera/Album.h"

#include <string>

#include "camera/Camera.h"
#include "runtime/Jpeg.h"
#include "runtime/Stage.h"
#include "shell/Ctx.h"

namespace qm {

std::shared_ptr<DisplayObject> photoObject(Stage& stage, const std::vector<uint8_t>& jpeg, int scaleDenom) {
  std::optional<Bitmap> b = decodeJpeg(jpeg, scaleDenom);
  if (!b) return nullptr;
  auto g = std::make_shared<Graphic>();
  Graphic::Image im;
  // The size is read here, before the next line moves the bitmap out of b.
  im.box = Rect{0, 0, double(b->w), double(b->h)};
  im.bitmap = std::make_shared<const Bitmap>(std::move(*b));
  g->images.push_back(std::move(im));
  g->computeBounds();
  return std::make_shared<GraphicObject>(&stage, std::move(g));
}

Album::Album(Ctx& ctx) : ctx_(ctx) {
  AlbumFields& A = ctx.album;
  A.zt = 1;
  clip_ = ctx.stage.instantiate("Album");
  if (!clip_) clip_ = ctx.stage.createEmptyClip();
  clip_->name = "Album";
  // At this place its full-size photo, at (0, 25), sits in the middle of the stage.
  clip_->x = 150, clip_->y = 50;
  if (Clip* mc = ctx.main.MC) mc->addChild(clip_);
  open_ = true;
  if (Clip* m = clip_->clip("mc")) {
    const auto& kids = m->children();
    // A clip with fewer than twelve children leaves null entries, so later uses test for null
    // first.
    for (size_t k = 0; k < 6; ++k) {
      frames_[k] = k < kids.size() ? kids[k]->asClip() : nullptr;
      deletes_[k] = k + 6 < kids.size() ? kids[k + 6].get() : nullptr;
    }
  }
  if (DisplayObject* b = clip_->child("black")) b->visible = false;
  if (DisplayObject* a = clip_->child("ask")) a->visible = false;
  const int n = int(A.p.size());
  // Once a camera shot has set addPic, the album opens at the page of the last photo: with 7
  // photos, (7 - 1) / 6 = 1, the second page. Without it the page last shown is kept.
  if (n == 0) A.page = 0;
  else if (A.addPic) A.addPic = false, A.page = (n - 1) / Camera::pagePic;
  showPage();
  ctx.sounds.f_sound("on");
  releaseId_ = clip_->on(EventType::Release, [this](Event&) { onRelease(); });
  frameId_ = clip_->on(EventType::EnterFrame, [this](Event&) { onFrame(); });
}

Album::~Album() {
  // Both listeners capture this, so an album still open must take them off its clip before it
  // goes.
  if (open_) close(false);
}

int Album::page() const { return ctx_.album.page; }

bool Album::on(DisplayObject* o) const {
  return o && o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true);
}

void Album::showPage() {
  AlbumFields& A = ctx_.album;
  // All old thumbnails go first, so a slot past the end of the list ends up empty with its delete
  // button transparent.
  for (size_t k = 0; k < 6; ++k) {
    if (thumbs_[k]) thumbs_[k]->removeFromParent();
    thumbs_[k].reset();
    if (deletes_[k]) deletes_[k]->alpha = 0;
  }
  for (size_t k = 0; k < 6; ++k) {
    // Slot k maps to list index page * 6 + k, so slot 3 of page 2 is photo 15.
    const size_t n = size_t(A.page) * Camera::pagePic + k;
    if (n >= A.p.size() || !frames_[k]) continue;
    // A photo that does not decode gets no thumbnail, but its delete button still appears.
    if (auto t = photoObject(ctx_.stage, A.p[n], 8)) {
      // The frame's picture area is twice the thumbnail's size.
      t->name = "pic";
      t->scaleX = t->scaleY = 2;
      t->x = t->y = 10;  // inside the frame's mat
      frames_[k]->addChild(t);
      thumbs_[k] = t;
    }
    if (deletes_[k]) deletes_[k]->alpha = 1;
  }
  DisplayObject* up = clip_->child("up");
  DisplayObject* down = clip_->child("down");
  if (up) up->visible = A.page != 0;
  if (down) down->visible = A.page != kPages - 1;
  if (TextField* t = clip_->text("t_page"))
    t->setText("第" + std::to_string(A.page + 1) + "/" + std::to_string(kPages) + "页　共" +
               std::to_string(A.p.size()) + "/" + std::to_string(Camera::totalPic) + "张");
}

void Album::onFrame() {
  const double zt = ctx_.main.zt;
  if (zt != 1 && zt != 4 && zt != 6) close(false);
}

void Album::close(bool sound) {
  if (!open_) return;
  open_ = false;
  ctx_.album.zt = 0;
  if (sound) ctx_.sounds.f_sound("off");
  clip_->off(releaseId_);
  clip_->off(frameId_);
  // clip_ keeps its reference, so the clip outlives a close that comes from inside its own
  // listener.
  clip_->removeFromParent();
}

void Album::closeFullSize() {
  AlbumFields& A = ctx_.album;
  A.zt = 1;
  ctx_.main.zt = returnZt_ == 4 ? 3.9 : 0.9;
  if (DisplayObject* b = clip_->child("black")) b->visible = false;
  if (full_) full_->removeFromParent();
  full_.reset();
}

// An open full-size view takes any release, then a pending delete question does, and only then are
// the panel's buttons and pictures tested.
void Album::onRelease() {
  if (!open_) return;
  AlbumFields& A = ctx_.album;
  const double zt = ctx_.main.zt;
  if (A.zt == 2) {
    closeFullSize();
    return;
  }
  if (A.zt != 1) return;
  if (askN_ >= 0) {
    // The delete question: yes removes the photo, anywhere else keeps it.
    Clip* ask = clip_->clip("ask");
    // askN_ was stored at an earlier release, so it is checked against the list again before the
    // erase.
    if (ask && on(ask->child("yes")) && size_t(askN_) < A.p.size()) {
      A.p.erase(A.p.begin() + askN_);
      showPage();
      ctx_.sounds.f_sound("on");
    }
    askN_ = -1;
    if (ask) ask->visible = false;
    return;
  }
  if ((zt == 1 || zt == 4) && on(clip_->child("back"))) {
    ctx_.main.zt = 1;
    close(true);
    return;
  }
  if (A.page != 0 && on(clip_->child("up"))) {
    --A.page;
    showPage();
    ctx_.sounds.f_sound("select");
  } else if (A.page != kPages - 1 && on(clip_->child("down"))) {
    ++A.page;
    showPage();
    ctx_.sounds.f_sound("select");
  }
  for (size_t k = 0; k < 6; ++k) {
    const size_t n = size_t(A.page) * Camera::pagePic + k;
    // A delete button without a photo is transparent, not hidden, so a hit on it is handled too
    // and just redraws the page.
    if (on(deletes_[k])) {
      if (n < A.p.size()) {
        askN_ = int(n);
        if (DisplayObject* ask = clip_->child("ask")) ask->visible = true;
      } else {
        showPage();
        ctx_.sounds.f_sound("on");
      }
      break;
    }
    // showPage sets a thumbnail only for an index inside the list, which is why A.p[n] is read
    // without a range check.
    if (thumbs_[k] && on(frames_[k])) {
      full_ = photoObject(ctx_.stage, A.p[n], 1);
      if (!full_) break;
      full_->name = "full";
      full_->y = 25;
      clip_->addChild(full_);
      returnZt_ = zt;
      // onFrame accepts state 6, so the album stays open behind the picture.
      ctx_.main.zt = 6;
      A.zt = 2;
      if (DisplayObject* b = clip_->child("black")) b->visible = true;
      break;
    }
  }
}

}  // namespace qm
