#include "render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>

#include "runtime/TextLayout.h"

namespace qm {

namespace {
constexpr int kPageSize = 1024;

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
}

Renderer::Renderer(SDL_Renderer* r, std::string assetsRoot) : r_(r), assets_(std::move(assetsRoot)) {
  if (!TTF_WasInit()) TTF_Init();
  fontPath_ = findCjkFont();
  if (fontPath_.empty()) std::fprintf(stderr, "quillmere: no CJK font found through fontconfig (install fonts-wqy-microhei)\n");
}

Renderer::~Renderer() {
  for (auto& [k, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  for (auto& p : pages_)
    if (p.tex) SDL_DestroyTexture(p.tex);
  for (auto& [k, t] : pictures_)
    if (t) SDL_DestroyTexture(t);
}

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

const Renderer::Glyph& Renderer::glyph(FontSize& fs, uint32_t cp, int key) {
  auto it = fs.glyphs.find(cp);
  if (it != fs.glyphs.end()) return it->second;
  Glyph g;
  if (fs.font) {
    int minx, maxx, miny, maxy, adv = 0;
    if (TTF_GlyphMetrics32(fs.font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
    SDL_Surface* s = (cp == ' ' || cp == 0x3000) ? nullptr : TTF_RenderGlyph32_Blended(fs.font, cp, SDL_Color{255, 255, 255, 255});
    if (s && r_) {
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
  if (!fs.font) return double(utf8.size()) * size * 0.5;
  double w = 0;
  for (auto& ch : utf8Chars(utf8)) w += glyph(fs, decodeUtf8(ch), 0).advance;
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
  pictures_[file] = t;
  return t;
}

void Renderer::flush() {
  if (!batch_.empty()) SDL_RenderGeometry(r_, batchTex_, batch_.data(), int(batch_.size()), nullptr, 0);
  batch_.clear();
}

void Renderer::pushTri(const Vertex& a, const Vertex& b, const Vertex& c, const Matrix& m, const ColorTransform& ct,
                       double alpha, SDL_Texture* tex) {
  if (tex != batchTex_) {
    flush();
    batchTex_ = tex;
  }
  for (const Vertex* v : {&a, &b, &c}) {
    Point p = m.apply(v->x, v->y);
    Color col = ct.apply(v->color);
    col.a = static_cast<unsigned char>(std::clamp(col.a * alpha, 0.0, 255.0));
    batch_.push_back(SDL_Vertex{SDL_FPoint{float(p.x), float(p.y)}, sdlColor(col), SDL_FPoint{v->u, v->v}});
  }
}

void Renderer::drawText(const TextField& t, const Matrix& m, const ColorTransform& ct, double alpha) {
  if (t.background) {
    Color bg = Color::fromHex(t.backgroundColor, t.backgroundAlpha);
    Vertex a{0, 0, bg}, b{float(t.width), 0, bg}, c{float(t.width), float(t.height), bg}, d{0, float(t.height), bg};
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
        const Glyph& g = glyph(fs, decodeUtf8(ch), 0);
        if (g.page >= 0) {
          float u0 = float(g.x) / kPageSize, v0 = float(g.y) / kPageSize;
          float u1 = float(g.x + g.w) / kPageSize, v1 = float(g.y + g.h) / kPageSize;
          float x0 = float(x), y0 = float(line.y + ascentPad), x1 = x0 + g.w, y1 = y0 + g.h;
          Vertex a{x0, y0, col, u0, v0}, b{x1, y0, col, u1, v0}, c{x1, y1, col, u1, v1}, d{x0, y1, col, u0, v1};
          SDL_Texture* tex = pages_[size_t(g.page)].tex;
          pushTri(a, b, c, m, ct, alpha, tex);
          pushTri(a, c, d, m, ct, alpha, tex);
        }
        x += g.advance;
      }
    }
    caretX = line.runs.empty() ? (t.align == Align::Center ? t.width / 2 : 2) : line.runs.back().x;
    if (!line.runs.empty()) caretX += width(line.runs.back().text, t.size(), t.bold);
    caretY = line.y;
  }
  // Caret of the focused input field, blinking at 2 Hz.
  if (t.input && stage_ && stage_->focus() == &t && (frame_ / 15) % 2 == 0) {
    Color cc = Color::fromHex(t.textColor());
    float x0 = float(caretX), y0 = float(caretY + 2), y1 = float(caretY + lineHeight(t.size()) - 2);
    Vertex a{x0, y0, cc}, b{x0 + 2, y0, cc}, c{x0 + 2, y1, cc}, d{x0, y1, cc};
    pushTri(a, b, c, m, ct, alpha, nullptr);
    pushTri(a, c, d, m, ct, alpha, nullptr);
  }
}

void Renderer::drawNode(const DisplayObject& o, const Matrix& pm, const ColorTransform& pct, double palpha) {
  if (!o.visible || o.alpha <= 0) return;
  Matrix m = pm * o.localMatrix();
  ColorTransform ct = o.colorTransform.identity() ? pct : pct * o.colorTransform;
  double alpha = palpha * std::min(1.0, o.alpha);
  switch (o.kind()) {
    case DisplayObject::Kind::Graphic: {
      auto& g = *static_cast<const GraphicObject&>(o).graphic;
      for (size_t i = 0; i + 2 < g.noHit.size(); i += 3) pushTri(g.noHit[i], g.noHit[i + 1], g.noHit[i + 2], m, ct, alpha, nullptr);
      for (size_t i = 0; i + 2 < g.tris.size(); i += 3) pushTri(g.tris[i], g.tris[i + 1], g.tris[i + 2], m, ct, alpha, nullptr);
      for (auto& im : g.images) {
        SDL_Texture* tex = picture(im.file);
        if (!tex) continue;
        Color w{255, 255, 255, 255};
        float x0 = float(im.box.x), y0 = float(im.box.y), x1 = float(im.box.x + im.box.w), y1 = float(im.box.y + im.box.h);
        Vertex a{x0, y0, w, 0, 0}, b{x1, y0, w, 1, 0}, c{x1, y1, w, 1, 1}, d{x0, y1, w, 0, 1};
        pushTri(a, b, c, m, ct, alpha, tex);
        pushTri(a, c, d, m, ct, alpha, tex);
      }
      break;
    }
    case DisplayObject::Kind::Text:
      drawText(static_cast<const TextField&>(o), m, ct, alpha);
      break;
    case DisplayObject::Kind::Clip:
      for (auto& c : static_cast<const Clip&>(o).children()) drawNode(*c, m, ct, alpha);
      break;
  }
}

void Renderer::draw(const Stage& stage) {
  stage_ = &stage;
  ++frame_;
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  batchTex_ = nullptr;
  if (auto root = stage.root()) drawNode(*root, Matrix{}, ColorTransform{}, 1.0);
  flush();
}

SoftwareCanvas::SoftwareCanvas(const std::string& assetsRoot) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(Stage::kWidth), int(Stage::kHeight), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) return;
  renderer_ = std::make_unique<Renderer>(sdl_, assetsRoot);
}

SoftwareCanvas::~SoftwareCanvas() {
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::render(const Stage& stage) {
  if (!renderer_) return;
  renderer_->draw(stage);
  SDL_RenderPresent(sdl_);
}

bool SoftwareCanvas::savePng(const std::string& file) const {
  return surface_ && IMG_SavePNG(surface_, file.c_str()) == 0;
}

}  // namespace qm
