#include <SDL2/SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <algorithm>

#include "app/Desktop.h"
#include "app/GameHost.h"
#include "app/PadInput.h"
#include "app/Replay.h"
#include "app/WebStorage.h"
#include "app/WindowPlace.h"
#include "render/Renderer.h"
#include "render/WindowCanvas.h"
#include "runtime/sdl/SdlMixerBackend.h"

namespace qm {

namespace {

const char* keyName(const SDL_Keysym& k) {
  switch (k.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "back";
    case SDLK_MENU:
    case SDLK_APPLICATION: return "menu";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_BACKSPACE: return "backspace";
    // keyboard play
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? "backtab" : "tab";
    case SDLK_SPACE: return "space";
    case SDLK_h: return "history";  // the dialogue history
    case SDLK_F1: return "hint";     // the hint book
    case SDLK_PAGEUP: return "pageup";
    case SDLK_PAGEDOWN: return "pagedown";
    case SDLK_LCTRL:
    case SDLK_RCTRL: return "skip";  // held: fast-forward through lines already seen
    default: return nullptr;
  }
}

// True when the renderer draws without a GPU: SDL's own software renderer,
// or OpenGL answered by a software rasteriser (llvmpipe and the like), which
// spends many threads on what our software canvas does in one.
bool drawsWithoutGpu(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0) return true;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* who = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER, of the current context
  if (!who) return false;
  const std::string name = reinterpret_cast<const char*>(who);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

// On Linux a GPU shows up as a DRM render node (or an NVIDIA device); with
// neither, OpenGL can only be a software one, and creating its context alone
// costs start-up time, threads and memory.
bool mayHaveGpu() {
#if defined(__linux__)
  std::error_code ec;
  for (const char* dir : {"/dev/dri"})
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
      if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

// How frames reach the window: SDL's accelerated renderer where there is a
// GPU (drawn every tick, presented with vsync), otherwise the software
// canvas, which sends only the tiles that changed. QM_RENDERER=gpu or
// software overrides the choice.
class WindowOutput {
 public:
  bool open(SDL_Window* win) {
    win_ = win;
    const char* want = std::getenv("QM_RENDERER");
    const std::string choice = want ? want : "";
    if (choice == "gpu" || (choice != "software" && mayHaveGpu())) {
      sdl_ = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (sdl_ && choice != "gpu" && drawsWithoutGpu(sdl_)) {
        SDL_DestroyRenderer(sdl_);
        sdl_ = nullptr;
      }
      if (sdl_) {
        SDL_RenderSetLogicalSize(sdl_, 900, 600);
        return true;
      }
    }
    return SDL_GetWindowSurface(win) != nullptr;
  }
  ~WindowOutput() {
    renderer_.reset();
    canvas_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
  }
  bool gpu() const { return sdl_ != nullptr; }
  // After the window: the drawing side, which needs the assets folder.
  bool start(const std::string& assets) {
    if (sdl_) {
      renderer_ = std::make_unique<Renderer>(sdl_, assets);
      return true;
    }
    canvas_ = std::make_unique<WindowCanvas>(win_, assets);
    return canvas_->ok();
  }
  TextMeasurer& measurer() { return sdl_ ? static_cast<TextMeasurer&>(*renderer_) : canvas_->renderer(); }
  void present(const Stage& stage) {
    if (sdl_) {
      // A frame where nothing changed keeps the picture presented before.
      if (damage_.update(stage).empty()) return;
      renderer_->draw(stage);
      SDL_RenderPresent(sdl_);
    } else {
      canvas_->present(stage);
    }
  }
  void invalidate() {
    if (canvas_) canvas_->invalidate();
    damage_.invalidate();
  }
  // The window's own picture of the stage as a PNG, 900 x 600: on the
  // canvas path what the window surface holds, on the GPU path a frame read
  // back before it is presented.
  bool savePng(const Stage& stage, const std::string& file) {
    if (!sdl_) return canvas_->savePng(file);
    renderer_->draw(stage);
    SDL_Rect vp;
    SDL_RenderGetViewport(sdl_, &vp);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl_, &sx, &sy);
    const int w = int(vp.w * sx + 0.5f), h = int(vp.h * sy + 0.5f);
    SDL_Surface* read = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 900, 600, 32, SDL_PIXELFORMAT_RGB888);
    bool ok = read && out &&
              SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB888, read->pixels, read->pitch) == 0 &&
              SDL_BlitScaled(read, nullptr, out, nullptr) == 0 && qm::savePng(out, file);
    SDL_FreeSurface(read);
    SDL_FreeSurface(out);
    SDL_RenderPresent(sdl_);
    return ok;
  }
  // Mouse events arrive in stage units on the GPU path (SDL maps them for
  // its logical size) and in window pixels on the canvas path.
  void mouseToStage(float x, float y, float& sx, float& sy) const {
    if (sdl_) sx = x, sy = y;
    else canvas_->windowToStage(x, y, sx, sy);
  }
  void windowToStage(int x, int y, float& sx, float& sy) const {
    if (sdl_) SDL_RenderWindowToLogical(sdl_, x, y, &sx, &sy);
    else canvas_->windowToStage(float(x), float(y), sx, sy);
  }
  void stageToWindow(float x, float y, int& wx, int& wy) const {
    if (sdl_) SDL_RenderLogicalToWindow(sdl_, x, y, &wx, &wy);
    else canvas_->stageToWindow(x, y, wx, wy);
  }

 private:
  SDL_Window* win_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<WindowCanvas> canvas_;
  DamageTracker damage_;  // the GPU path: whether a frame needs drawing at all
};

ScreenBox box(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

// Sizes the hidden window for its screen (or as the player left it) and shows it.
void placeWindow(SDL_Window* win, Store& profile) {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(win));
  SDL_Rect r{0, 0, 900, 600};
  if (SDL_GetDisplayUsableBounds(display, &r) != 0) SDL_GetDisplayBounds(display, &r);
  std::vector<ScreenBox> screens;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i)
    if (SDL_Rect s; SDL_GetDisplayUsableBounds(i, &s) == 0) screens.push_back(box(s));
  Decorations d;
  if (SDL_GetWindowBordersSize(win, &d.top, &d.left, &d.bottom, &d.right) != 0 || d.top == 0)
    d = {4, 4, 32, 4};  // not known before the window is mapped: a usual title bar and frame
  const auto kept = windowPlaceFrom(profile.getOr(kWindowField, Value()));
  const ScreenBox at = chooseWindowPlace(box(r), d, screens, kept);
  SDL_SetWindowSize(win, at.w, at.h);
  SDL_SetWindowPosition(win, at.x, at.y);
  SDL_ShowWindow(win);
}

// Keeps the window's size and place for the next start (not a full-screen,
// maximised or minimised one: the place it had before stays kept).
void keepWindowPlace(SDL_Window* win, Store& profile) {
  if (SDL_GetWindowFlags(win) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  ScreenBox b;
  SDL_GetWindowPosition(win, &b.x, &b.y);
  SDL_GetWindowSize(win, &b.w, &b.h);
  profile.set(kWindowField, windowPlaceValue(b));
}

}  // namespace

int runDesktop(const Options& opt) {
  auto t0 = std::chrono::steady_clock::now();
  HostOptions ho;
#ifdef __EMSCRIPTEN__
  // The page's saves: the browser's persistent storage, read before the stores open.
  ho.dataDir = opt.dataDir.empty() ? "/saves" : opt.dataDir;
  if (!webMountSaves(ho.dataDir)) std::fprintf(stderr, "quillmere: the browser keeps no storage for this page\n");
#else
  if (!dataDirOfRun(opt, ho.dataDir)) return 2;
#endif
  ho.seed = opt.seed.value_or(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
  ho.debug = opt.debug;
  ho.touch = opt.touch;
  ReplaySession session;  // --record, --replay: the same as headless
  std::string why;
  if (!session.prepare(opt, ho, why)) {
    std::fprintf(stderr, "quillmere: %s\n", why.c_str());
    return 2;
  }
  if (const std::string w = session.warning(); !w.empty()) std::fprintf(stderr, "quillmere: %s\n", w.c_str());
  DebugLog startup;
  if (opt.debug) startup = DebugLog(debugLineToStderr);
  auto mark = [&](const char* what) {
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    char after[32];
    std::snprintf(after, sizeof after, " after %.1f ms", ms);
    startup.write("start-up", std::string(what) + after);
  };
  // Fontconfig's first lookup takes a good part of the start; it runs while
  // the window opens and the assets load (the answer is cached for the renderer).
#ifdef __EMSCRIPTEN__
  std::thread fontLookup;  // no fontconfig (and no threads) in the browser
#else
  std::thread fontLookup([] { findCjkFont(); });
#endif
  struct JoinAtExit {
    std::thread& t;
    ~JoinAtExit() {
      if (t.joinable()) t.join();
    }
  } joinFont{fontLookup};
  // The window's close button reaches the game (a play asks first); SDL_QUIT
  // then comes only from a signal or the session, which quit at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "quillmere: could not start the display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the canvas path writes the window's own pixels
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (opt.touch) SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_Window* win = SDL_CreateWindow("Quillmere 3 · 雾馆迷踪", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 900, 600,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!win) {
    std::fprintf(stderr, "quillmere: could not open the window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  int rc = 0;
  {
    WindowOutput out;
    if (!out.open(win)) {
      std::fprintf(stderr, "quillmere: could not draw into the window: %s\n", SDL_GetError());
      SDL_DestroyWindow(win);
      SDL_Quit();
      return 1;
    }
    SDL_StopTextInput();
    mark(out.gpu() ? "window and GPU renderer" : "window, drawn without a GPU");

    std::string assets = findAssetsDir();
    ho.assetsDir = assets;
#ifdef __EMSCRIPTEN__
    // Not yet: the mixer's loader is a thread. Until it loads in turn, the
    // page plays silently (the recording back end).
#else
    auto mixer = std::make_unique<SdlMixerBackend>(assets + "/sounds");
    SdlMixerBackend* mixerPtr = mixer.get();
    ho.sound = std::move(mixer);
#endif
    GameHost host(std::move(ho));
    session.attach(host);
    for (auto& p : host.assetProblems) std::fprintf(stderr, "quillmere: asset problem: %s\n", p.c_str());
    mark("assets, stores and game");
#if defined(__GLIBC__)
    // The asset files were parsed on a thread each; what their documents
    // freed stays in those threads' malloc arenas, where the game thread
    // cannot reuse it. Given back before the play allocates its own.
    malloc_trim(0);
#endif
    if (!out.start(host.assetsDir)) {
      std::fprintf(stderr, "quillmere: could not start drawing: %s\n", SDL_GetError());
      rc = 1;
    }
    host.stage.setMeasurer(&out.measurer());
    placeWindow(win, host.ctx->sl.s0());  // shown once its size is known

    out.present(host.stage);
    mark("first frame");
#ifndef __EMSCRIPTEN__
    mixerPtr->startAsync();  // the soundfont loads while the start screen is up
#endif

    using clock = std::chrono::steady_clock;
    const auto step = std::chrono::microseconds(1000000 / 30);
    auto next = clock::now();
    PadInput pads;  // game controllers, as keys
    // QM_WINDOW_SHOT=FILE with --replay: when the replay is through the window
    // saves the picture it shows to FILE and closes (the window test compares
    // it with a headless render of the same recording).
    const char* shotEnv = session.replaying() ? std::getenv("QM_WINDOW_SHOT") : nullptr;
    const std::string shotFile = shotEnv ? shotEnv : "";
    // The system's hand over what a click acts on (the game decides, Focus::actsAt).
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    PointerShape shown = PointerShape::Arrow;
    bool minimized = false, textActive = false;
    bool running = rc == 0;
#ifdef __EMSCRIPTEN__
    uint64_t commitsSynced = host.db->commitsWritten();
#endif
    while (running && !host.quitRequested()) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT: running = false; break;
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && !(opt.touch && e.button.which == SDL_TOUCH_MOUSEID)) {
              float x = 0, y = 0;
              out.mouseToStage(float(e.button.x), float(e.button.y), x, y);
              if (e.type == SDL_MOUSEBUTTONDOWN) host.stage.pointerPress(x, y);
              else host.stage.pointerRelease(x, y);
            } else if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONUP && !opt.touch) {
              float x = 0, y = 0;
              out.mouseToStage(float(e.button.x), float(e.button.y), x, y);
              host.stage.rightClick(x, y);  // goes back, as Esc does
            }
            break;
          case SDL_MOUSEMOTION:
            if (!(opt.touch && e.motion.which == SDL_TOUCH_MOUSEID)) {
              float x = 0, y = 0;
              out.mouseToStage(float(e.motion.x), float(e.motion.y), x, y);
              host.stage.pointerMove(x, y);
            }
            break;
          case SDL_FINGERDOWN:
          case SDL_FINGERUP:
          case SDL_FINGERMOTION:
            if (opt.touch) {
              int w = 0, h = 0;
              SDL_GetWindowSize(win, &w, &h);
              float lx = 0, ly = 0;
              out.windowToStage(int(e.tfinger.x * w), int(e.tfinger.y * h), lx, ly);
              if (e.type == SDL_FINGERDOWN) host.stage.pointerMove(lx, ly), host.stage.pointerPress(lx, ly);
              else if (e.type == SDL_FINGERUP) host.stage.pointerRelease(lx, ly);
              else host.stage.pointerMove(lx, ly);
            }
            break;
          case SDL_KEYDOWN: {
            bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (e.key.keysym.sym == SDLK_F11 || (alt && e.key.keysym.sym == SDLK_RETURN)) {
              bool full = (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
              SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            } else if (const char* k = keyName(e.key.keysym)) {
              // a held Space shows the outlines once, not once per repeat
              if (!(e.key.repeat && std::string(k) == "space")) host.stage.key(k);
            }
            break;
          }
          case SDL_KEYUP:
            if (const char* k = keyName(e.key.keysym)) host.stage.keyUp(k);
            break;
          case SDL_MOUSEWHEEL:
            // the wheel reaches the game as keys (the history scrolls with it)
            if (e.wheel.y != 0) host.stage.key(e.wheel.y > 0 ? "wheelup" : "wheeldown");
            break;
          case SDL_TEXTINPUT: host.stage.textInput(e.text.text); break;
          case SDL_TEXTEDITING: host.stage.textEditing(e.edit.text); break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
              out.invalidate();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
              if (session.playing()) running = false;  // a replay's input is not the player's to answer
              else host.stage.key("close");
            }
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized) {
              minimized = true;
              host.stage.lifecycle(false);
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       minimized) {
              minimized = false;
              host.stage.lifecycle(true);
            }
            break;
          case SDL_RENDER_TARGETS_RESET:
          case SDL_RENDER_DEVICE_RESET: out.invalidate(); break;
          case SDL_APP_WILLENTERBACKGROUND:
            if (!minimized) minimized = true, host.stage.lifecycle(false);
            break;
          case SDL_APP_DIDENTERFOREGROUND:
            if (minimized) minimized = false, host.stage.lifecycle(true);
            break;
          default: pads.handle(e, host.stage); break;
        }
      }
      pads.tick(host.stage, SDL_GetTicks());
      // Fixed 30 frames a second of game time; catch up at most a few frames.
      auto now = clock::now();
      int todo = 0;
      while (next <= now && todo < 4) next += step, ++todo;
      if (next <= now) next = now + step;
      for (int i = 0; i < todo; ++i) host.frame();
#ifdef __EMSCRIPTEN__
      if (host.db->commitsWritten() != commitsSynced) {
        commitsSynced = host.db->commitsWritten();
        webSyncSaves();
      }
#endif
      if (host.stage.pointerShape() != shown && arrow && hand) {
        shown = host.stage.pointerShape();
        SDL_SetCursor(shown == PointerShape::Hand ? hand : arrow);
      }
      // Text input follows the focused input field (IME included).
      TextField* focus = host.stage.focus();
      if (focus && !textActive) {
        // The input method's window goes under the field, in window pixels.
        Rect b = focus->getBounds();
        int wx0 = 0, wy0 = 0, wx1 = 0, wy1 = 0;
        out.stageToWindow(float(b.x), float(b.y), wx0, wy0);
        out.stageToWindow(float(b.x + b.w), float(b.y + b.h), wx1, wy1);
        SDL_Rect r{wx0, wy0, wx1 - wx0, wy1 - wy0};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
        textActive = true;
      } else if (!focus && textActive) {
        SDL_StopTextInput();
        textActive = false;
      }
      if (todo > 0 && !minimized) out.present(host.stage);
      if (!shotFile.empty() && session.reachedEnd()) {
        // QM_WINDOW_SHOT: the replay is through; the window's picture, then the end.
        if (!out.savePng(host.stage, shotFile)) {
          std::fprintf(stderr, "quillmere: could not write %s\n", shotFile.c_str());
          rc = 1;
        }
        break;
      }
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - clock::now()).count();
#ifdef __EMSCRIPTEN__
      // Back to the browser every frame (ASYNCIFY), late or not.
      emscripten_sleep(wait > 0 ? unsigned(wait) : 0);
#else
      if (wait > 0) SDL_Delay(Uint32(wait));
#endif
    }
    keepWindowPlace(win, host.ctx->sl.s0());
    SDL_SetCursor(SDL_GetDefaultCursor());
    if (hand) SDL_FreeCursor(hand);
    if (arrow) SDL_FreeCursor(arrow);
    if (!session.finish(why)) std::fprintf(stderr, "quillmere: %s\n", why.c_str());
    host.stage.setMeasurer(nullptr);
  }
  SDL_DestroyWindow(win);
  SDL_Quit();
  return rc;
}

}  // namespace qm
