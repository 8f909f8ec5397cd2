// Draws a stage's display tree with an SDL renderer: vector graphics as
// batched triangles, text from a glyph atlas of the CJK font, pictures from
// assets/pictures. Also measures text for layout.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/Damage.h"
#include "runtime/Stage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace qm {

// The CJK font, found through fontconfig ("sans:lang=zh-cn").
std::string findCjkFont();

class Renderer : public TextMeasurer {
 public:
  // `assetsRoot` holds pictures/; the font is looked up once.
  Renderer(SDL_Renderer* r, std::string assetsRoot);
  // When the renderer draws into a surface of ours (the software canvas),
  // cached art is blended straight into it, faster than SDL's blitter.
  void setTargetSurface(SDL_Surface* s) { target_ = s; }
  ~Renderer() override;
  bool fontOk() const { return !fontPath_.empty(); }
  const std::string& fontPath() const { return fontPath_; }

  void draw(const Stage& stage);
  // Draws only inside these stage rectangles (each cleared first); the
  // target keeps the last frame's pixels elsewhere. Software canvas only.
  void drawRegions(const Stage& stage, const std::vector<PixelRect>& rects);
  // One object and its children in its own coordinates (its own placement
  // and drawing clip ignored), over a black ground: the camera's capture.
  void drawObject(const Stage& stage, const DisplayObject& o, int w, int h);

  double width(const std::string& utf8, double size, bool bold) override;

  // What the last draw() sent to SDL, for benchmarks.
  struct Stats {
    int blits = 0;
    double blitPixels = 0;
    int triangles = 0;
    int batches = 0;
    int rasterised = 0;    // pieces of art rasterised by that draw
    size_t artBytes = 0;   // the rasterised art kept after it
    double composedPixels = 0;  // stage pixels cleared and drawn
  };
  // Beyond this many bytes of rasterised art, art the current frame did not
  // draw goes at once, least recently drawn first (a screen change would
  // otherwise hold two or three screens' art for seconds).
  static constexpr size_t kArtBudget = size_t(24) << 20;
  const Stats& stats() const { return stats_; }
  double lineHeight(double size) override;

 private:
  struct Glyph {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
    double advance = 0;
  };
  struct Page {
    SDL_Texture* tex = nullptr;
    int shelfX = 0, shelfY = 0, shelfH = 0;
  };
  struct FontSize {
    TTF_Font* font = nullptr;
    std::unordered_map<uint32_t, Glyph> glyphs;
  };
  FontSize& font(double size, bool bold);
  const Glyph& glyph(FontSize& fs, uint32_t cp, int key);
  SDL_Texture* picture(const std::string& file);
  // A texture of an in-memory bitmap, kept while the bitmap lives.
  SDL_Texture* bitmapTexture(const std::shared_ptr<const Bitmap>& b);
  struct BitmapTex {
    std::weak_ptr<const Bitmap> owner;
    SDL_Texture* tex = nullptr;
  };
  std::map<const Bitmap*, BitmapTex> bitmaps_;
  void dropDeadBitmaps();
  // Complex vector art is rasterised once into a texture and then blitted.
  struct Cached {
    // On the software canvas only `premul` is kept (half the memory); the
    // texture is made from it the first time a tinted draw needs one.
    mutable SDL_Texture* tex = nullptr;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    bool opaque = false;
    // Runs of 64-pixel tiles that hold something: opaque ones are copied,
    // the others blended; empty tiles are skipped.
    struct Run {
      int x, y, w, h;
      bool opaque;
    };
    std::vector<Run> runs;
    std::vector<uint32_t> premul;  // premultiplied pixels, for drawing straight into a surface
    bool ready() const { return tex || !premul.empty(); }
    mutable uint64_t used = 0;  // the last frame that drew it
  };
  // Art no frame has drawn for a few seconds belongs to a screen left
  // behind: dropped, and rasterised again if that screen comes back.
  static constexpr uint64_t kKeepUnusedFrames = 90;
  void dropUnusedArt();
  void trimArt();
  size_t artBytes_ = 0;
  static size_t bytesOf(const Cached& c);
  // A clip whose parts keep moving would be rasterised anew every frame:
  // after a few changes in a short time it is drawn by its parts until it
  // has been still for a second.
  struct Churn {
    uint64_t sig = 0;
    int changes = 0;
    uint64_t frame = 0;
  };
  static constexpr int kChurnChanges = 3;
  std::unordered_map<const void*, Churn> churn_;
  // c.tex from straight-colour copies of premultiplied pixels.
  SDL_Texture* makeTexture(const std::vector<uint32_t>& premul, int w, int h);
  void composite(const Cached& c, int ox, int oy, double alpha);
  // The same, scaled (nearest pixel) to a box at (x, y) of c.w * sx by c.h * sy.
  void compositeScaled(const Cached& c, double x, double y, double sx, double sy, double alpha);
  std::vector<uint32_t> row_;  // one scaled source row
  const Cached* cached(const Graphic& g);
  // A one-frame clip holding only timeline graphics (and such clips) is
  // rasterised whole, keyed by its symbol and the placement of its parts.
  const Cached* cachedClip(const Clip& c);
  // tex is null when the art could not be rasterised.
  Cached rasterise(const std::vector<std::pair<const Graphic*, Matrix>>& parts, const Rect& bounds);
  bool blit(const Cached& c, const Matrix& m, const ColorTransform& ct, double alpha);
  bool drawCached(const Graphic& g, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawNode(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
  bool outsideClip(const Matrix& m, const Rect& b) const;
  void drawContent(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawText(const TextField& t, const Matrix& m, const ColorTransform& ct, double alpha);
  void flush();
  // A corner of a textured quad (glyphs, pictures): a vertex with its texture point.
  struct TexVertex {
    float x, y;
    Color color;
    float u = 0, v = 0;
  };
  void pushTri(const TexVertex& a, const TexVertex& b, const TexVertex& c, const Matrix& m, const ColorTransform& ct,
               double alpha, SDL_Texture* tex);
  void pushTri(const Vertex& a, const Vertex& b, const Vertex& c, const Matrix& m, const ColorTransform& ct,
               double alpha) {
    pushTri(TexVertex{a.x, a.y, a.color}, TexVertex{b.x, b.y, b.color}, TexVertex{c.x, c.y, c.color}, m, ct, alpha,
            nullptr);
  }

  SDL_Renderer* r_;
  std::string assets_;
  std::string fontPath_;
  std::map<int, FontSize> fonts_;  // key: pixel size * 2 + bold
  std::vector<Page> pages_;
  std::map<std::string, SDL_Texture*> pictures_;
  std::unordered_map<const Graphic*, Cached> cache_;
  std::map<std::pair<const void*, uint64_t>, Cached> clipCache_;
  std::vector<SDL_Vertex> batch_;
  SDL_Texture* batchTex_ = nullptr;
  uint64_t frame_ = 0;
  // The last draw of the whole stage: art not drawn since is off screen
  // (a partial draw leaves everything outside its rectangles as it was).
  uint64_t lastWhole_ = 0;
  bool partial_ = false;  // drawing regions: leaves outside the clip are skipped
  void beginFrame(const Stage& stage);
  void endFrame();
  Stats stats_;
  SDL_Surface* target_ = nullptr;
  // The drawing clip in stage pixels (x0, y0, x1, y1), the whole stage when none.
  struct ClipBox {
    int x0, y0, x1, y1;
  };
  ClipBox clip_{0, 0, int(Stage::kWidth), int(Stage::kHeight)};
  void setClip(const ClipBox& c);
  const Stage* stage_ = nullptr;
};

// A 900 x 600 surface with SDL's software renderer: headless runs,
// screenshots and benchmarks.
// Writes a surface as a PNG file; false when it could not be written whole.
bool savePng(SDL_Surface* surface, const std::string& file);

class SoftwareCanvas {
 public:
  explicit SoftwareCanvas(const std::string& assetsRoot) : SoftwareCanvas(assetsRoot, int(Stage::kWidth), int(Stage::kHeight)) {}
  // A canvas of another size (the camera's 600 x 400 captures).
  SoftwareCanvas(const std::string& assetsRoot, int w, int h);
  ~SoftwareCanvas();
  bool ok() const { return renderer_ != nullptr; }
  Renderer& renderer() { return *renderer_; }
  void render(const Stage& stage);
  // Draws what changed since the last renderChanged (all of it the first
  // time and after invalidate()); answers the rectangles drawn, none when
  // nothing changed.
  std::vector<PixelRect> renderChanged(const Stage& stage);
  void invalidate() { damage_.invalidate(); }
  void present();  // finishes what the renderer queued, so surface() holds it
  bool savePng(const std::string& file) const;  // the last render
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  DamageTracker damage_;
};

}  // namespace qm
