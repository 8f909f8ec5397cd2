/*
 * Draws the display tree through SDL, either the whole stage or just the damaged rectangles.
 * drawNode handles visibility and clipping, and drawContent draws a graphic, a text or a clip's
 * children with the inherited matrix, colour and alpha. Triangles wait in batch_ until flush sends
 * them, so code that draws by another way has to flush first to keep the stacking order. Costly
 * art is rasterised once, cached and copied by blit; artBytes_ and last-used frame numbers decide
 * what is evicted. SoftwareCanvas ties this to a memory surface and damage tracking, and savePng
 * writes that surface out.
 */
#include "render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstring>

#include "render/Raster.h"
#include "runtime/TextLayout.h"

namespace qm {

namespace {
constexpr int kPageSize = 1024;
// Graphics with at least this many vertices are drawn from a cached texture.
constexpr size_t kCacheMinVertices = 18;

// Decodes the first character of s. An empty string gives 0, and a bad lead byte or a cut-off
// sequence gives U+FFFD. The bytes E8 A1 A8 give (8 << 12) | (0x21 << 6) | 0x28 = 0x8868.
uint32_t decodeUtf8(const std::string& s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
  if (s.empty()) return 0;
  if (p[0] < 0x80) return p[0];
  if ((p[0] >> 5) == 6 && s.size() >= 2) return ((p[0] & 31u) << 6) | (p[1] & 63u);
  if ((p[0] >> 4) == 14 && s.size() >= 3) return ((p[0] & 15u) << 12) | ((p[1] & 63u) << 6) | (p[2] & 63u);
  if ((p[0] >> 3) == 30 && s.size() >= 4)
    return ((p[0] & 7u) << 18) | ((p[1] & 63u) << 12) | ((p[2] & 63u) << 6) | (p[3] & 63u);
  return 0xFFFD;
}

SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

std::string findCjkFont() {
#ifdef __EMSCRIPTEN__
  return "/fonts/wqy-microhei.ttc";  // packed with the page's data
#else
  // The search runs once, on the first call; its result is kept even when it is empty.
  static std::string cached = [] {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("sans:lang=zh-cn"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
  }();
  return cached;
#endif
}

std::string findLatinFont(bool bold) {
  static std::string cached[2];
  static bool looked[2] = {false, false};
  if (looked[bold]) return cached[bold];
  // Set before the search, so a missing font is remembered as an empty path and not looked up
  // again.
  looked[bold] = true;
  if (!FcInit()) return "";
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "Lato:style=Bold" : "Lato:style=Regular"));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    // Only Lato itself: fontconfig answers something for any name.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(family)) == "Lato" &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      cached[bold] = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return cached[bold];
}

Renderer::Renderer(SDL_Renderer* r, std::string assetsRoot) : r_(r), assets_(std::move(assetsRoot)) {
  if (!TTF_WasInit()) TTF_Init();
  fontPath_ = findCjkFont();
  if (fontPath_.empty()) std::fprintf(stderr, "quillmere: no CJK font found through fontconfig (install fonts-wqy-microhei)\n");
  latinPath_[0] = findLatinFont(false);
  latinPath_[1] = findLatinFont(true);
  // Without a bold face the regular one serves for both.
  if (latinPath_[1].empty()) latinPath_[1] = latinPath_[0];
}

// Has to run while the SDL renderer still exists, since the textures belong to it; SoftwareCanvas
// destroys its members in that order.
Renderer::~Renderer() {
  for (auto& [k, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  for (auto& [k, f] : latinFonts_)
    if (f.font) TTF_CloseFont(f.font);
  for (auto& p : pages_)
    if (p.tex) SDL_DestroyTexture(p.tex);
  for (auto& [k, b] : bitmaps_)
    if (b.tex) SDL_DestroyTexture(b.tex);
  for (auto& [k, t] : pictures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, c] : cache_)
    if (c.tex) SDL_DestroyTexture(c.tex);
  for (auto& [k, c] : clipCache_)
    if (c.tex) SDL_DestroyTexture(c.tex);
}

namespace {

// Placement of a static tree's parts, mixed into one number.
void signature(const DisplayObject& o, uint64_t& h) {
  auto mix = [&h](double v) {
    // The exact bits are mixed, so the slightest move gives another number. The root's own
    // placement is included, which means a moving clip gets a new key at each step; the churn
    // count in cachedClip deals with that.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h ^= bits + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  };
  mix(o.x), mix(o.y), mix(o.scaleX), mix(o.scaleY), mix(o.rotation), mix(o.alpha), mix(o.visible ? 1 : 0);
  if (const Clip* c = o.asClip())
    for (auto& ch : c->children()) signature(*ch, h);
}

// Decides whether a clip may be drawn from one shared raster. The cache key consists of the
// definition and the placements, so content the key cannot tell apart, such as text, bitmaps or
// further frames, is refused here, down through the whole subtree.
bool staticTree(const Clip& c) {
  if (!c.def() || c.totalFrames() != 1 || !c.colorTransform.identity()) return false;
  for (auto& ch : c.children()) {
    if (ch->placedBy < 0) return false;
    if (ch->kind() == DisplayObject::Kind::Text) return false;
    if (ch->kind() == DisplayObject::Kind::Graphic &&
        !static_cast<const GraphicObject&>(*ch).graphic->images.empty())
      return false;
    if (const Clip* cc = ch->asClip(); cc && !staticTree(*cc)) return false;
  }
  return true;
}

// Flattens a clip into its graphics in drawing order, each with its matrix relative to the clip,
// and grows b around them. Hidden parts are left out.
void collectParts(const Clip& c, const Matrix& m, std::vector<std::pair<const Graphic*, Matrix>>& out, Rect& b) {
  for (auto& ch : c.children()) {
    if (!ch->visible || ch->alpha <= 0) continue;
    Matrix cm = m * ch->localMatrix();
    if (ch->kind() == DisplayObject::Kind::Graphic) {
      auto& g = *static_cast<const GraphicObject&>(*ch).graphic;
      out.push_back({&g, cm});
      b = b.united(cm.applyRect(g.bounds));
    } else if (const Clip* cc = ch->asClip()) {
      collectParts(*cc, cm, out, b);
    }
  }
}

}  // namespace

// Paints the parts at scale 1 into a buffer of whole pixels and cuts it into runs for blit. Bounds
// from -3.2 to 10.5 give x0 = -4, x1 = 11 and a width of 15. An empty area or a side above 4096
// gives an empty result, which the callers store as well so that the attempt is not repeated at
// each draw.
Renderer::Cached Renderer::rasterise(const std::vector<std::pair<const Graphic*, Matrix>>& parts, const Rect& bounds) {
  int x0 = int(std::floor(bounds.x)), y0 = int(std::floor(bounds.y));
  int x1 = int(std::ceil(bounds.x + bounds.w)), y1 = int(std::ceil(bounds.y + bounds.h));
  int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return {};
  RasterBuffer buf(w, h);
  for (auto& [g, m] : parts) {
    // noHit lies beneath tris, the same order as in drawContent's direct path.
    buf.fill(g->noHit, m, x0, y0);
    buf.fill(g->tris, m, x0, y0);
  }
  Cached c;
  ++stats_.rasterised;
  c.x0 = x0, c.y0 = y0, c.w = w, c.h = h;
  const std::vector<uint32_t>& px = buf.pixels();
  // Tiles: 0 empty, 1 opaque, 2 mixed; neighbours of a kind in a row join.
  constexpr int T = 64;
  bool allOpaque = true;
  for (int ty = 0; ty < h; ty += T) {
    int th = std::min(T, h - ty);
    int runStart = -1, runKind = 0;
    // Ends the run at endX and drops it if its tiles are empty. In a row 200 wide with two opaque
    // tiles, a mixed one and an empty one, the runs are 0 to 128 opaque and 128 to 192 mixed.
    auto close = [&](int endX) {
      if (runStart >= 0 && runKind != 0) c.runs.push_back({runStart, ty, endX - runStart, th, runKind == 1});
      runStart = -1;
    };
    for (int tx = 0; tx < w; tx += T) {
      int tw = std::min(T, w - tx);
      bool any = false, full = true;
      for (int yy = ty; yy < ty + th; ++yy) {
        const uint32_t* row = px.data() + size_t(yy) * size_t(w);
        for (int xx = tx; xx < tx + tw; ++xx) {
          uint32_t a = row[xx] >> 24;
          any |= a != 0;
          full &= a == 255;
        }
      }
      int kind = !any ? 0 : full ? 1 : 2;
      if (kind != 1) allOpaque = false;
      if (kind != runKind) {
        close(tx);
        runStart = tx, runKind = kind;
      }
    }
    close(w);
  }
  c.opaque = allOpaque;
  // With a target surface the premultiplied pixels stay in memory for composite; otherwise they
  // become a texture.
  if (target_)
    c.premul = std::move(buf.pixels());
  else
    c.tex = makeTexture(px, w, h);
  return c;
}

SDL_Texture* Renderer::makeTexture(const std::vector<uint32_t>& px, int w, int h) {
  // The texture wants straight (not premultiplied) colour.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return nullptr;
  for (int yy = 0; yy < h; ++yy) {
    // Rows are found through the pitch, which may be larger than w * 4.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surf->pixels) + size_t(yy) * size_t(surf->pitch));
    const uint32_t* in = px.data() + size_t(yy) * size_t(w);
    for (int xx = 0; xx < w; ++xx) {
      uint32_t p = in[xx], a = p >> 24;
      // Full alpha needs no conversion, and zero alpha would divide by zero.
      if (a == 255 || a == 0) {
        row[xx] = p;
        continue;
      }
      // Undoes the premultiplication: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap
      // holds rounding excess within a byte.
      uint32_t r = std::min(255u, ((p >> 16) & 255) * 255 / a), gg = std::min(255u, ((p >> 8) & 255) * 255 / a),
               b = std::min(255u, (p & 255) * 255 / a);
      row[xx] = (a << 24) | (r << 16) | (gg << 8) | b;
    }
  }
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surf);
  return tex;
}

const Renderer::Cached* Renderer::cached(const Graphic& g) {
  auto it = cache_.find(&g);
  if (it != cache_.end()) {
    it->second.used = frame_;
    // An entry that is not ready records art that got no raster, so the answer is nullptr without
    // another try.
    return it->second.ready() ? &it->second : nullptr;
  }
  Cached c;
  // Sparse art (thin lines over a wide area) is cheaper drawn directly.
  // Cached even when sparse: long thin triangles are the slowest thing to draw directly.
  if (g.images.empty())
    c = rasterise({{&g, Matrix{}}}, g.bounds);
  auto& slot = cache_[&g];
  slot = std::move(c);
  // Stamped before trimArt, which spares entries used since the last whole draw; the slot returned
  // below therefore stays in the map.
  slot.used = frame_;
  artBytes_ += bytesOf(slot);
  trimArt();
  return slot.ready() ? &slot : nullptr;
}

const Renderer::Cached* Renderer::cachedClip(const Clip& clip) {
  if (!staticTree(clip)) return nullptr;
  uint64_t sig = 0;
  signature(clip, sig);
  // The key leaves out the clip's address, so a clip made anew from the same definition with the
  // same placements finds the old raster.
  auto key = std::make_pair(static_cast<const void*>(clip.def()), sig);
  auto it = clipCache_.find(key);
  if (it != clipCache_.end()) {
    it->second.used = frame_;
    return it->second.ready() ? &it->second : nullptr;
  }
  // Counts how often a definition turns up with a new signature. Beyond kChurnChanges it is taken
  // to be moving and is drawn part by part, as a raster made for one position would hardly be used
  // twice. More than 30 frames without a change reset the count, and the clip can be cached again.
  Churn& ch = churn_[key.first];
  if (ch.frame + 30 < frame_) ch.changes = 0;
  if (ch.sig != sig) ch.sig = sig, ++ch.changes, ch.frame = frame_;
  if (ch.changes > kChurnChanges) return nullptr;
  std::vector<std::pair<const Graphic*, Matrix>> parts;
  Rect b;
  collectParts(clip, Matrix{}, parts, b);
  Cached c;
  // A single part gains nothing over the cache for graphics; the empty slot is stored all the
  // same.
  if (parts.size() >= 2)
    c = rasterise(parts, b);
  auto& slot = clipCache_[key];
  slot = std::move(c);
  slot.used = frame_;
  artBytes_ += bytesOf(slot);
  trimArt();
  return slot.ready() ? &slot : nullptr;
}

// Counts pixels and texture, since blit can add a texture to an entry that already holds pixels.
// artBytes_ has to be raised and lowered by this same measure, or the budget drifts.
size_t Renderer::bytesOf(const Cached& c) {
  return c.premul.size() * 4 + (c.tex ? size_t(c.w) * size_t(c.h) * 4 : 0);
}

void Renderer::trimArt() {
  while (artBytes_ > kArtBudget) {
    // The least recently drawn entry of either cache; never one on screen
    // (drawn by this frame or since the last whole draw).
    uint64_t oldest = lastWhole_;
    auto g = cache_.end();
    auto k = clipCache_.end();
    for (auto it = cache_.begin(); it != cache_.end(); ++it)
      if (it->second.used < oldest && bytesOf(it->second) > 0) oldest = it->second.used, g = it;
    for (auto it = clipCache_.begin(); it != clipCache_.end(); ++it)
      if (it->second.used < oldest && bytesOf(it->second) > 0) oldest = it->second.used, k = it, g = cache_.end();
    // A clip entry that beats the best graphic has reset g above, so at most one of the two
    // iterators points at a victim.
    Cached* victim = k != clipCache_.end() ? &k->second : g != cache_.end() ? &g->second : nullptr;
    if (!victim) return;  // everything left is on screen now
    flush();
    artBytes_ -= bytesOf(*victim);
    if (victim->tex) SDL_DestroyTexture(victim->tex);
    if (k != clipCache_.end()) clipCache_.erase(k);
    else cache_.erase(g);
  }
}

bool Renderer::drawCached(const Graphic& g, const Matrix& m, const ColorTransform& ct, double alpha) {
  // Turned, skewed or mirrored placements are refused before cached() is called, so no raster is
  // made that blit would then reject.
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
  const Cached* c = cached(g);
  return c && blit(*c, m, ct, alpha);
}

// Blends an unscaled raster straight into the target surface, with its top left corner at ox, oy.
void Renderer::composite(const Cached& c, int ox, int oy, double alpha) {
  SDL_RenderFlush(r_);  // what SDL has queued lies beneath
  SDL_Surface* dst = target_;
  const int W = dst->w, H = dst->h;
  // The pitch is in bytes; a quarter of it counts ARGB pixels.
  const size_t pitch = size_t(dst->pitch / 4);
  auto* out = static_cast<uint32_t*>(dst->pixels);
  // Alpha becomes a factor of 0 to 256: 0.5 gives 128, and 256 leaves the source as it is.
  const uint32_t k = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
  for (auto& r : c.runs) {
    // SDL's clip rectangle does not apply to direct writes, so each run is cut to the surface and
    // to clip_ here.
    int x0 = std::max({0, clip_.x0, ox + r.x}), x1 = std::min({W, clip_.x1, ox + r.x + r.w});
    int y0 = std::max({0, clip_.y0, oy + r.y}), y1 = std::min({H, clip_.y1, oy + r.y + r.h});
    if (x0 >= x1 || y0 >= y1) continue;
    ++stats_.blits;
    stats_.blitPixels += double(x1 - x0) * (y1 - y0);
    for (int y = y0; y < y1; ++y) {
      // Steps from stage back to raster coordinates: with ox = 100, a run cut at x0 = 120 starts
      // reading at column 20.
      const uint32_t* src = c.premul.data() + size_t(y - oy) * size_t(c.w) + size_t(x0 - ox);
      uint32_t* d = out + size_t(y) * pitch + size_t(x0);
      int n = x1 - x0;
      // An opaque run at full alpha hides what lies beneath, so a plain copy gives the same
      // picture as blending.
      if (r.opaque && k == 256) {
        std::memcpy(d, src, size_t(n) * 4);
        continue;
      }
      blendRow(d, src, n, k);
    }
  }
}

void Renderer::compositeScaled(const Cached& c, double x, double y, double sx, double sy, double alpha) {
  SDL_RenderFlush(r_);
  SDL_Surface* dst = target_;
  // Takes the destination pixels whose centres fall inside the scaled raster: x = 10.3 starts at
  // ceil(9.8) = 10, while x = 10.6 starts at 11.
  const int x0 = std::max({0, clip_.x0, int(std::ceil(x - 0.5))});
  const int x1 = std::min({dst->w, clip_.x1, int(std::ceil(x + c.w * sx - 0.5))});
  const int y0 = std::max({0, clip_.y0, int(std::ceil(y - 0.5))});
  const int y1 = std::min({dst->h, clip_.y1, int(std::ceil(y + c.h * sy - 0.5))});
  if (x0 >= x1 || y0 >= y1) return;
  const size_t pitch = size_t(dst->pitch / 4);
  auto* out = static_cast<uint32_t*>(dst->pixels);
  const uint32_t k = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 256));
  // Source column of each destination column, sampled at pixel centres.
  std::vector<int> col(size_t(x1 - x0));
  // With x = 10 and sx = 2, pixel 13 reads column int(3.5 / 2) = 1.
  for (int dx = x0; dx < x1; ++dx) col[size_t(dx - x0)] = std::clamp(int((dx + 0.5 - x) / sx), 0, c.w - 1);
  row_.resize(size_t(x1 - x0));
  int lastRow = -1;
  for (int dy = y0; dy < y1; ++dy) {
    const int syi = std::clamp(int((dy + 0.5 - y) / sy), 0, c.h - 1);
    // Enlarged art repeats source rows, so row_ is refilled just when the source row changes.
    if (syi != lastRow) {
      const uint32_t* src = c.premul.data() + size_t(syi) * size_t(c.w);
      for (size_t i = 0; i < col.size(); ++i) row_[i] = src[col[i]];
      lastRow = syi;
    }
    blendRow(out + size_t(dy) * pitch + size_t(x0), row_.data(), x1 - x0, k);
  }
  ++stats_.blits;
  stats_.blitPixels += double(x1 - x0) * (y1 - y0);
}

// Draws a cached raster and returns false when it cannot, upon which the callers draw the parts
// themselves. Art that is wholly clipped away still returns true, as there is nothing left to
// draw.
bool Renderer::blit(const Cached& c, const Matrix& m, const ColorTransform& ct, double alpha) {
  // Only axis-aligned placements with multiplier-only colour transforms blit.
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
  if (ct.rOff != 0 || ct.gOff != 0 || ct.bOff != 0 || ct.aOff != 0) return false;
  // Triangles queued so far lie beneath this raster and have to be sent before it.
  flush();
  double a = std::clamp(alpha * ct.aMul, 0.0, 1.0);
  Point p = m.apply(c.x0, c.y0);
  bool unscaled = m.a == 1 && m.d == 1;
  bool plainColour = ct.rMul == 1 && ct.gMul == 1 && ct.bMul == 1;
  if (target_ && !c.premul.empty() && plainColour) {
    if (unscaled)
      composite(c, int(std::lround(p.x)), int(std::lround(p.y)), a);
    else
      compositeScaled(c, p.x, p.y, m.a, m.d, a);
    return true;
  }
  // A tinted placement cannot use the premultiplied pixels as they are, so a texture is made from
  // them on first need. Its bytes are added here because bytesOf will subtract them at eviction.
  if (!c.tex) {
    c.tex = makeTexture(c.premul, c.w, c.h);
    if (c.tex) artBytes_ += size_t(c.w) * size_t(c.h) * 4;
  }
  if (!c.tex) return false;
  SDL_SetTextureAlphaMod(c.tex, Uint8(a * 255 + 0.5));
  SDL_SetTextureColorMod(c.tex, Uint8(std::clamp(ct.rMul, 0.0, 1.0) * 255), Uint8(std::clamp(ct.gMul, 0.0, 1.0) * 255),
                         Uint8(std::clamp(ct.bMul, 0.0, 1.0) * 255));
  if (!unscaled) {
    SDL_FRect dst{float(p.x), float(p.y), float(c.w * m.a), float(c.h * m.d)};
    double vx0 = std::max<double>(dst.x, clip_.x0), vy0 = std::max<double>(dst.y, clip_.y0);
    double vx1 = std::min<double>(dst.x + dst.w, clip_.x1), vy1 = std::min<double>(dst.y + dst.h, clip_.y1);
    if (vx0 >= vx1 || vy0 >= vy1) return true;  // wholly clipped away
    SDL_RenderCopyF(r_, c.tex, nullptr, &dst);
    ++stats_.blits;
    stats_.blitPixels += (vx1 - vx0) * (vy1 - vy0);
    return true;
  }
  // Whole pixels: tiles meet without seams, and off-stage runs are skipped.
  int ox = int(std::lround(p.x)), oy = int(std::lround(p.y));
  bool copyOpaque = a >= 1;
  // At full alpha the first pass copies the opaque runs without blending and the second blends the
  // mixed ones. Below full alpha the first pass is skipped and the second blends both kinds. The
  // runs do not overlap, so their order does not show.
  for (int pass = 0; pass < 2; ++pass) {
    bool opaquePass = pass == 0;
    if (opaquePass && !copyOpaque) continue;
    SDL_SetTextureBlendMode(c.tex, opaquePass ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (auto& r : c.runs) {
      if (copyOpaque && r.opaque != opaquePass) continue;
      SDL_Rect src{r.x, r.y, r.w, r.h};
      SDL_Rect dst{ox + r.x, oy + r.y, r.w, r.h};
      if (dst.x >= int(Stage::kWidth) || dst.y >= int(Stage::kHeight) || dst.x + dst.w <= 0 || dst.y + dst.h <= 0)
        continue;
      SDL_RenderCopy(r_, c.tex, &src, &dst);
      ++stats_.blits;
      stats_.blitPixels += double(r.w) * r.h;
    }
  }
  // The scaled branch above sets no blend mode of its own and relies on this one being restored.
  SDL_SetTextureBlendMode(c.tex, SDL_BLENDMODE_BLEND);
  return true;
}

// Opens a font on first use for its size in whole pixels, 6 at the least. The key packs size and
// style: 18 gives 36, 18 bold gives 37. The entry may come back with a null font, which callers
// have to check.
Renderer::FontSize& Renderer::font(double size, bool bold) {
  int px = std::max(6, int(std::lround(size)));
  int key = px * 2 + (bold ? 1 : 0);
  auto& fs = fonts_[key];
  if (!fs.font && !fontPath_.empty()) {
    fs.font = TTF_OpenFontIndex(fontPath_.c_str(), px, 0);
    if (fs.font && bold) TTF_SetFontStyle(fs.font, TTF_STYLE_BOLD);
  }
  return fs;
}

Renderer::FontSize* Renderer::latinFont(double size, bool bold) {
  if (!latin_) return nullptr;
  int px = std::max(6, int(std::lround(size)));
  int key = px * 2 + (bold ? 1 : 0);
  auto it = latinFonts_.find(key);
  if (it == latinFonts_.end()) {
    FontSize fs;
    fs.font = TTF_OpenFontIndex(latinPath_[bold ? 1 : 0].c_str(), px, 0);
    FontSize& cjk = font(size, bold);
    // Glyph images start at the face's ascent: line the baselines up.
    if (fs.font && cjk.font) fs.dy = TTF_FontAscent(cjk.font) - TTF_FontAscent(fs.font);
    // Stored even if the font did not open, so a failure is not repeated at each glyph; the line
    // below turns it into nullptr.
    it = latinFonts_.emplace(key, std::move(fs)).first;
  }
  return it->second.font ? &it->second : nullptr;
}

// Characters below U+2E80, where the CJK blocks begin, come from the Latin face if it has them;
// the others use the CJK font.
const Renderer::Glyph& Renderer::glyphOf(FontSize& cjk, double size, bool bold, uint32_t cp) {
  if (latin_ && cp < 0x2E80) {
    if (FontSize* lf = latinFont(size, bold)) {
      auto it = lf->glyphs.find(cp);
      if (it != lf->glyphs.end()) return it->second;
      if (TTF_GlyphIsProvided32(lf->font, cp)) {
        // The shift is written into the stored glyph, so the lookup above finds it already set the
        // next time.
        Glyph& g = const_cast<Glyph&>(glyph(*lf, cp, 0));
        g.dy = lf->dy;
        return g;
      }
    }
  }
  return glyph(cjk, cp, 0);
}

const Renderer::Glyph& Renderer::glyph(FontSize& fs, uint32_t cp, int key) {
  auto it = fs.glyphs.find(cp);
  if (it != fs.glyphs.end()) return it->second;
  Glyph g;
  if (fs.font) {
    int minx, maxx, miny, maxy, adv = 0;
    if (TTF_GlyphMetrics32(fs.font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
    // Drawn in white so that the vertex colours in drawText can tint it. Plain and ideographic
    // spaces have an advance but no picture.
    SDL_Surface* s = (cp == ' ' || cp == 0x3000) ? nullptr : TTF_RenderGlyph32_Blended(fs.font, cp, SDL_Color{255, 255, 255, 255});
    // Without an SDL renderer just the advance is filled in, which is enough to measure text.
    if (s && r_) {
      // Glyphs are packed in shelves from left to right. At shelfX = 1010 a glyph 20 wide would
      // pass 1024, so a new shelf begins below the tallest glyph of the old one; when the height
      // runs out as well, a new page begins.
      if (pages_.empty() || pages_.back().shelfX + s->w > kPageSize) {
        if (!pages_.empty()) {
          Page& p = pages_.back();
          p.shelfX = 0, p.shelfY += p.shelfH, p.shelfH = 0;
        }
      }
      if (pages_.empty() || pages_.back().shelfY + s->h > kPageSize) {
        Page p;
        p.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
        // A new texture has undefined contents, so it is cleared to transparent.
        std::vector<uint32_t> clear(size_t(kPageSize) * kPageSize, 0);
        SDL_UpdateTexture(p.tex, nullptr, clear.data(), kPageSize * 4);
        pages_.push_back(p);
      }
      Page& p = pages_.back();
      SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      if (conv) {
        SDL_Rect dst{p.shelfX, p.shelfY, conv->w, conv->h};
        SDL_UpdateTexture(p.tex, &dst, conv->pixels, conv->pitch);
        g.page = int(pages_.size()) - 1, g.x = p.shelfX, g.y = p.shelfY, g.w = conv->w, g.h = conv->h;
        // One spare pixel to the right and below keeps neighbours from bleeding in when a glyph is
        // drawn scaled.
        p.shelfX += conv->w + 1;
        p.shelfH = std::max(p.shelfH, conv->h + 1);
        SDL_FreeSurface(conv);
      }
    }
    if (s) SDL_FreeSurface(s);
  }
  (void)key;
  return fs.glyphs.emplace(cp, g).first->second;
}

double Renderer::width(const std::string& utf8, double size, bool bold) {
  FontSize& fs = font(size, bold);
  // Without a font each byte counts as half the size: 3 bytes at size 20 give 30.
  if (!fs.font) return double(utf8.size()) * size * 0.5;
  double w = 0;
  // Uses the same glyph lookup as drawText, so layout and caret agree with what is drawn.
  for (auto& ch : utf8Chars(utf8)) w += glyphOf(fs, size, bold, decodeUtf8(ch)).advance;
  return w;
}

double Renderer::lineHeight(double size) {
  FontSize& fs = font(size, false);
  return fs.font ? TTF_FontLineSkip(fs.font) : size * 1.25;
}

SDL_Texture* Renderer::picture(const std::string& file) {
  auto it = pictures_.find(file);
  if (it != pictures_.end()) return it->second;
  SDL_Texture* t = IMG_LoadTexture(r_, (assets_ + "/" + file).c_str());
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // A failed load is stored as nullptr, so the file is not tried again at each draw.
  pictures_[file] = t;
  return t;
}

void Renderer::flush() {
  if (!batch_.empty()) stats_.triangles += int(batch_.size() / 3), ++stats_.batches;
  if (!batch_.empty()) SDL_RenderGeometry(r_, batchTex_, batch_.data(), int(batch_.size()), nullptr, 0);
  batch_.clear();
}

void Renderer::pushTri(const TexVertex& a, const TexVertex& b, const TexVertex& c, const Matrix& m,
                       const ColorTransform& ct, double alpha, SDL_Texture* tex) {
  // One batch has one texture, so a change of texture sends what is pending. Placement, tint and
  // alpha are applied to the vertices here, which lets objects with different transforms share a
  // batch.
  if (tex != batchTex_) {
    flush();
    batchTex_ = tex;
  }
  for (const TexVertex* v : {&a, &b, &c}) {
    Point p = m.apply(v->x, v->y);
    Color col = ct.apply(v->color);
    col.a = static_cast<unsigned char>(std::clamp(col.a * alpha, 0.0, 255.0));
    batch_.push_back(SDL_Vertex{SDL_FPoint{float(p.x), float(p.y)}, sdlColor(col), SDL_FPoint{v->u, v->v}});
  }
}

void Renderer::drawText(const TextField& t, const Matrix& m, const ColorTransform& ct, double alpha) {
  // The background comes before the font check, so it is drawn even when there is no font.
  if (t.background) {
    Color bg = Color::fromHex(t.backgroundColor, t.backgroundAlpha);
    TexVertex a{0, 0, bg}, b{float(t.width), 0, bg}, c{float(t.width), float(t.height), bg}, d{0, float(t.height), bg};
    pushTri(a, b, c, m, ct, alpha, nullptr);
    pushTri(a, c, d, m, ct, alpha, nullptr);
  }
  FontSize& fs = font(t.size(), t.bold);
  if (!fs.font) return;
  double ascentPad = 0;
  auto laid = layoutText(t, this);
  double caretX = 2, caretY = 2;
  for (auto& line : laid) {
    if (line.y > t.height + 2 && t.multiline) break;
    for (auto& run : line.runs) {
      double x = run.x;
      Color col = Color::fromHex(run.color);
      for (auto& ch : utf8Chars(run.text)) {
        const Glyph& g = glyphOf(fs, t.size(), t.bold, decodeUtf8(ch));
        if (g.page >= 0) {
          // Texture coordinates are fractions of the page: a glyph at x = 256 has u0 = 0.25.
          float u0 = float(g.x) / kPageSize, v0 = float(g.y) / kPageSize;
          float u1 = float(g.x + g.w) / kPageSize, v1 = float(g.y + g.h) / kPageSize;
          float x0 = float(x), y0 = float(line.y + ascentPad + g.dy), x1 = x0 + g.w, y1 = y0 + g.h;
          TexVertex a{x0, y0, col, u0, v0}, b{x1, y0, col, u1, v0}, c{x1, y1, col, u1, v1}, d{x0, y1, col, u0, v1};
          SDL_Texture* tex = pages_[size_t(g.page)].tex;
          pushTri(a, b, c, m, ct, alpha, tex);
          pushTri(a, c, d, m, ct, alpha, tex);
        }
        x += g.advance;
      }
    }
    // The caret follows the last line handled: behind its final run or, on an empty line, in the
    // middle if centred and otherwise 2 units in.
    caretX = line.runs.empty() ? (t.align == Align::Center ? t.width / 2 : 2) : line.runs.back().x;
    if (!line.runs.empty()) caretX += width(line.runs.back().text, t.size(), t.bold);
    caretY = line.y;
  }
  // Caret of the focused input field, blinking at 2 Hz.
  if (t.input && stage_ && stage_->focus() == &t && DamageTracker::caretOn(*stage_)) {
    Color cc = Color::fromHex(t.textColor());
    float x0 = float(caretX), y0 = float(caretY + 2), y1 = float(caretY + lineHeight(t.size()) - 2);
    TexVertex a{x0, y0, cc}, b{x0 + 2, y0, cc}, c{x0 + 2, y1, cc}, d{x0, y1, cc};
    pushTri(a, b, c, m, ct, alpha, nullptr);
    pushTri(a, c, d, m, ct, alpha, nullptr);
  }
}

void Renderer::setClip(const ClipBox& c) {
  // Queued triangles belong to the old clip and have to be drawn under it.
  flush();
  clip_ = c;
  const bool whole = c.x0 <= 0 && c.y0 <= 0 && c.x1 >= int(Stage::kWidth) && c.y1 >= int(Stage::kHeight);
  SDL_Rect r{c.x0, c.y0, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0)};
  // For the whole stage SDL gets no clip rectangle; clip_ keeps the box either way for composite,
  // blit and outsideClip.
  SDL_RenderSetClipRect(r_, whole ? nullptr : &r);
}

void Renderer::drawNode(const DisplayObject& o, const Matrix& pm, const ColorTransform& pct, double palpha) {
  if (!o.visible || o.alpha <= 0) return;
  if (o.drawClip.w > 0 && o.drawClip.h > 0) {
    // Clip in the parent's space, drawn with the clip narrowed, then put back.
    Point a = pm.apply(o.drawClip.x, o.drawClip.y), b = pm.apply(o.drawClip.x + o.drawClip.w, o.drawClip.y + o.drawClip.h);
    ClipBox outer = clip_;
    // Rounded outward just as in DamageTracker::walk, so the damage boxes cover the pixels drawn
    // here.
    ClipBox inner{std::max(outer.x0, int(std::floor(std::min(a.x, b.x)))), std::max(outer.y0, int(std::floor(std::min(a.y, b.y)))),
                  std::min(outer.x1, int(std::ceil(std::max(a.x, b.x)))), std::min(outer.y1, int(std::ceil(std::max(a.y, b.y))))};
    if (inner.x0 >= inner.x1 || inner.y0 >= inner.y1) return;
    setClip(inner);
    drawContent(o, pm, pct, palpha);
    setClip(outer);
    return;
  }
  drawContent(o, pm, pct, palpha);
}

bool Renderer::outsideClip(const Matrix& m, const Rect& b) const {
  Point p[4] = {m.apply(b.x, b.y), m.apply(b.x + b.w, b.y), m.apply(b.x + b.w, b.y + b.h), m.apply(b.x, b.y + b.h)};
  double lx = p[0].x, hx = p[0].x, ly = p[0].y, hy = p[0].y;
  for (auto& q : p) lx = std::min(lx, q.x), hx = std::max(hx, q.x), ly = std::min(ly, q.y), hy = std::max(hy, q.y);
  // A box that merely touches the clip counts as inside, so doubtful cases are drawn.
  return hx < clip_.x0 || lx > clip_.x1 || hy < clip_.y0 || ly > clip_.y1;
}

void Renderer::drawContent(const DisplayObject& o, const Matrix& pm, const ColorTransform& pct, double palpha) {
  Matrix m = pm * o.localMatrix();
  ColorTransform ct = o.colorTransform.identity() ? pct : pct * o.colorTransform;
  double alpha = palpha * std::min(1.0, o.alpha);
  switch (o.kind()) {
    case DisplayObject::Kind::Graphic: {
      auto& g = *static_cast<const GraphicObject&>(o).graphic;
      // Art skipped here does not get its last-used frame renewed. That is why trimArt and
      // dropUnusedArt spare whatever was used since the last whole draw.
      if (partial_ && outsideClip(m, g.bounds)) break;
      // Many triangles, or a large area: the software rasteriser is slow at both.
      bool worthCaching = g.tris.size() + g.noHit.size() >= kCacheMinVertices || g.bounds.w * g.bounds.h >= 4096;
      // A graphic with pictures gets no raster from cached(), so it goes on to the direct path,
      // which draws its images after the triangles.
      if (worthCaching && drawCached(g, m, ct, alpha)) break;
      for (size_t i = 0; i + 2 < g.noHit.size(); i += 3) pushTri(g.noHit[i], g.noHit[i + 1], g.noHit[i + 2], m, ct, alpha);
      for (size_t i = 0; i + 2 < g.tris.size(); i += 3) pushTri(g.tris[i], g.tris[i + 1], g.tris[i + 2], m, ct, alpha);
      for (auto& im : g.images) {
        SDL_Texture* tex = im.bitmap ? bitmapTexture(im.bitmap) : picture(im.file);
        if (!tex) continue;
        // White vertices leave the picture's own colours to ct and alpha.
        Color w{255, 255, 255, 255};
        float x0 = float(im.box.x), y0 = float(im.box.y), x1 = float(im.box.x + im.box.w), y1 = float(im.box.y + im.box.h);
        TexVertex a{x0, y0, w, 0, 0}, b{x1, y0, w, 1, 0}, c{x1, y1, w, 1, 1}, d{x0, y1, w, 0, 1};
        pushTri(a, b, c, m, ct, alpha, tex);
        pushTri(a, c, d, m, ct, alpha, tex);
      }
      break;
    }
    case DisplayObject::Kind::Text:
      drawText(static_cast<const TextField&>(o), m, ct, alpha);
      break;
    case DisplayObject::Kind::Clip: {
      const Clip& clip = static_cast<const Clip&>(o);
      // A static clip is copied as one raster; if that is not possible, its children are drawn in
      // list order, later ones on top.
      if (const Cached* c = cachedClip(clip); c && blit(*c, m, ct, alpha)) break;
      for (auto& c : clip.children()) drawNode(*c, m, ct, alpha);
      break;
    }
  }
}

SDL_Texture* Renderer::bitmapTexture(const std::shared_ptr<const Bitmap>& b) {
  auto it = bitmaps_.find(b.get());
  // An address alone does not identify a bitmap, since a new one may be placed where a dead one
  // was. The expired owner reveals this, and the stale texture is replaced.
  if (it != bitmaps_.end() && !it->second.owner.expired()) return it->second.tex;
  if (it != bitmaps_.end() && it->second.tex) SDL_DestroyTexture(it->second.tex);
  SDL_Texture* t = nullptr;
  if (!b->empty())
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(b->rgba.data()), b->w, b->h, 32,
                                                            b->w * 4, SDL_PIXELFORMAT_RGBA32)) {
      // The surface wraps the bitmap's bytes without copying them; the texture takes its own copy,
      // so the surface can be freed at once.
      t = SDL_CreateTextureFromSurface(r_, s);
      SDL_FreeSurface(s);
    }
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  bitmaps_[b.get()] = BitmapTex{b, t};
  return t;
}

void Renderer::dropDeadBitmaps() {
  for (auto it = bitmaps_.begin(); it != bitmaps_.end();) {
    if (it->second.owner.expired()) {
      // Queued triangles may still use the texture, so they are sent before it is destroyed.
      flush();
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = bitmaps_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::drawObject(const Stage& stage, const DisplayObject& o, int w, int h, double scale) {
  stage_ = &stage;
  ++frame_;
  stats_ = Stats{};
  dropDeadBitmaps();
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  batchTex_ = nullptr;
  setClip({0, 0, w, h});
  // The inverse cancels the placement that drawContent applies, so an object at x = 100 is drawn
  // with its origin at pixel 0, enlarged by scale. Calling drawContent and not drawNode leaves the
  // object's own drawClip out.
  if (o.visible) drawContent(o, Matrix{scale, 0, 0, scale, 0, 0} * o.localMatrix().inverted(), ColorTransform{}, 1.0);
  flush();
  setClip({0, 0, int(Stage::kWidth), int(Stage::kHeight)});
}

void Renderer::beginFrame(const Stage& stage) {
  stage_ = &stage;
  dropDeadBitmaps();
  // Cache entries are stamped with this number, so it has to advance before anything is drawn.
  ++frame_;
  stats_ = Stats{};
  batchTex_ = nullptr;
}

void Renderer::endFrame() {
  flush();
  setClip({0, 0, int(Stage::kWidth), int(Stage::kHeight)});
  if (frame_ % 30 == 0) dropUnusedArt();
  stats_.artBytes = artBytes_;
  partial_ = false;
}

void Renderer::draw(const Stage& stage) {
  beginFrame(stage);
  // A whole draw visits what is visible, so entries stamped from this frame on count as being on
  // screen.
  lastWhole_ = frame_;
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  setClip({0, 0, int(Stage::kWidth), int(Stage::kHeight)});
  stats_.composedPixels = Stage::kWidth * Stage::kHeight;
  if (auto root = stage.root()) drawNode(*root, Matrix{}, ColorTransform{}, 1.0);
  endFrame();
}

// Repaints the given rectangles by drawing the tree once for each under its clip. Pixels outside
// them keep the previous frame's picture, so the target must still hold it.
void Renderer::drawRegions(const Stage& stage, const std::vector<PixelRect>& rects) {
  if (rects.size() == 1 && rects[0] == DamageTracker::kStage) return draw(stage);
  beginFrame(stage);
  partial_ = true;
  for (const PixelRect& r : rects) {
    if (r.empty()) continue;
    setClip({r.x0, r.y0, r.x1, r.y1});
    SDL_Rect box{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    // SDL_RenderClear would ignore the clip and wipe the whole target, so the rectangle is filled
    // instead.
    SDL_RenderFillRect(r_, &box);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    stats_.composedPixels += double(r.area());
    if (auto root = stage.root()) drawNode(*root, Matrix{}, ColorTransform{}, 1.0);
    flush();
  }
  endFrame();
}

void Renderer::dropUnusedArt() {
  auto sweep = [this](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
      // Both tests are needed: during a run of partial draws, art that stands still on screen
      // grows old without being redrawn, and the first test keeps it.
      if (it->second.used < lastWhole_ && it->second.used + kKeepUnusedFrames < frame_) {
        artBytes_ -= bytesOf(it->second);
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  const size_t before = artBytes_;
  sweep(cache_);
  sweep(clipCache_);
#if defined(__GLIBC__)
  // Freed rasters sit in malloc's free lists; the next screen's are not
  // always carved from them, so hand the pages back.
  if (artBytes_ < before) malloc_trim(0);
#endif
  // Churn records go once their definition has not changed for a while, so they do not pile up.
  std::erase_if(churn_, [this](const auto& e) { return e.second.frame + kKeepUnusedFrames < frame_; });
}

// If a step fails, renderer_ stays empty, and render and renderChanged then do nothing.
SoftwareCanvas::SoftwareCanvas(const std::string& assetsRoot, int w, int h) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) return;
  renderer_ = std::make_unique<Renderer>(sdl_, assetsRoot);
  // Gives the renderer direct access to the pixels SDL draws into, which is why composite flushes
  // SDL's own queue first.
  renderer_->setTargetSurface(surface_);
}

SoftwareCanvas::~SoftwareCanvas() {
  // The order counts: first the renderer with its textures, then the SDL renderer that owns them,
  // then the surface it draws on.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::render(const Stage& stage) {
  if (!renderer_) return;
  renderer_->draw(stage);
  SDL_RenderPresent(sdl_);
}

std::vector<PixelRect> SoftwareCanvas::renderChanged(const Stage& stage) {
  if (!renderer_) return {};
  std::vector<PixelRect> rects = damage_.update(stage);
  // Without changes nothing is drawn or presented, and the empty list tells the caller so.
  if (rects.empty()) return rects;
  renderer_->drawRegions(stage, rects);
  SDL_RenderPresent(sdl_);
  return rects;
}

void SoftwareCanvas::present() {
  if (sdl_) SDL_RenderPresent(sdl_);
}

namespace {
// An SDL stream that collects what is written, so the file itself is
// written (and every error of it seen, up to the close) by writeWhole.
size_t SDLCALL appendToVector(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* b = static_cast<const uint8_t*>(p);
  out->insert(out->end(), b, b + size * n);
  // SDL expects the number of items written, not of bytes.
  return n;
}
Sint64 SDLCALL collectedSize(SDL_RWops* rw) {
  return Sint64(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Append-only: a seek answers where the end is, and only "stay" works.
Sint64 SDLCALL seekCollector(SDL_RWops* rw, Sint64 offset, int whence) {
  const Sint64 end = collectedSize(rw);
  if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return end;
  if (whence == RW_SEEK_SET && offset == end) return end;
  return SDL_SetError("cannot seek in a PNG being written");
}
size_t SDLCALL readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
int SDLCALL closeCollector(SDL_RWops* rw) {
  // The vector belongs to savePng, so closing frees just the stream.
  SDL_FreeRW(rw);
  return 0;
}

bool writeWhole(const std::string& file, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  // fclose stands first so that the file is closed even after a failed write; its own result
  // counts too, since buffered data can fail as late as that.
  return std::fclose(f) == 0 && wrote;
}
}  // namespace

bool savePng(SDL_Surface* surface, const std::string& file) {
  if (!surface) return false;
  std::vector<uint8_t> png;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = collectedSize;
  rw->seek = seekCollector;
  rw->read = readNothing;
  rw->write = appendToVector;
  rw->close = closeCollector;
  rw->hidden.unknown.data1 = &png;
  // With freedst set, SDL_image closes rw through closeCollector, so it is not freed here. The
  // file is opened after encoding has succeeded, so a failure there leaves an existing file
  // untouched.
  if (IMG_SavePNG_RW(surface, rw, /*freedst=*/1) != 0 || png.empty()) return false;
  return writeWhole(file, png);
}

bool SoftwareCanvas::savePng(const std::string& file) const { return qm::savePng(surface_, file); }

}  // namespace qm
