#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>

#include "app/Desktop.h"
#include "app/GameHost.h"
#include "render/Renderer.h"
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
    default: return nullptr;
  }
}

}  // namespace

int runDesktop(const Options& opt) {
  auto t0 = std::chrono::steady_clock::now();
  DebugLog startup;
  if (opt.debug) startup = DebugLog(debugLineToStderr);
  auto mark = [&](const char* what) {
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    char after[32];
    std::snprintf(after, sizeof after, " after %.1f ms", ms);
    startup.write("start-up", std::string(what) + after);
  };
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "quillmere: could not start the display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (opt.touch) SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_Window* win = SDL_CreateWindow("Quillmere 3 · 雾馆迷踪", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 900, 600,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    std::fprintf(stderr, "quillmere: could not open the window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* sdl = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl) sdl = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    std::fprintf(stderr, "quillmere: could not create a renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 1;
  }
  SDL_RenderSetLogicalSize(sdl, 900, 600);
  SDL_StopTextInput();
  mark("window and renderer");

  int rc = 0;
  {
    HostOptions ho;
    ho.dataDir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
    ho.seed = opt.seed.value_or(uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    ho.debug = opt.debug;
    ho.touch = opt.touch;
    std::string assets = findAssetsDir();
    auto mixer = std::make_unique<SdlMixerBackend>(assets + "/sounds");
    SdlMixerBackend* mixerPtr = mixer.get();
    ho.assetsDir = assets;
    ho.sound = std::move(mixer);
    GameHost host(std::move(ho));
    for (auto& p : host.assetProblems) std::fprintf(stderr, "quillmere: asset problem: %s\n", p.c_str());
    mark("assets, stores and game");
    Renderer renderer(sdl, host.assetsDir);
    host.stage.setMeasurer(&renderer);

    renderer.draw(host.stage);
    SDL_RenderPresent(sdl);
    mark("first frame");
    mixerPtr->startAsync();  // the soundfont loads while the start screen is up

    using clock = std::chrono::steady_clock;
    const auto step = std::chrono::microseconds(1000000 / 30);
    auto next = clock::now();
    bool minimized = false, textActive = false;
    bool running = true;
    while (running && !host.quitRequested()) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_QUIT: running = false; break;
          case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !(opt.touch && e.button.which == SDL_TOUCH_MOUSEID))
              host.stage.pointerPress(e.button.x, e.button.y);
            break;
          case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && !(opt.touch && e.button.which == SDL_TOUCH_MOUSEID))
              host.stage.pointerRelease(e.button.x, e.button.y);
            break;
          case SDL_MOUSEMOTION:
            if (!(opt.touch && e.motion.which == SDL_TOUCH_MOUSEID)) host.stage.pointerMove(e.motion.x, e.motion.y);
            break;
          case SDL_FINGERDOWN:
          case SDL_FINGERUP:
          case SDL_FINGERMOTION:
            if (opt.touch) {
              int w = 0, h = 0;
              SDL_GetWindowSize(win, &w, &h);
              float lx = 0, ly = 0;
              SDL_RenderWindowToLogical(sdl, int(e.tfinger.x * w), int(e.tfinger.y * h), &lx, &ly);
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
              host.stage.key(k);
            }
            break;
          }
          case SDL_TEXTINPUT: host.stage.textInput(e.text.text); break;
          case SDL_TEXTEDITING: host.stage.textEditing(e.edit.text); break;
          case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized) {
              minimized = true;
              host.stage.lifecycle(false);
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       minimized) {
              minimized = false;
              host.stage.lifecycle(true);
            }
            break;
          case SDL_APP_WILLENTERBACKGROUND:
            if (!minimized) minimized = true, host.stage.lifecycle(false);
            break;
          case SDL_APP_DIDENTERFOREGROUND:
            if (minimized) minimized = false, host.stage.lifecycle(true);
            break;
          default: break;
        }
      }
      // Fixed 30 frames a second of game time; catch up at most a few frames.
      auto now = clock::now();
      int todo = 0;
      while (next <= now && todo < 4) next += step, ++todo;
      if (next <= now) next = now + step;
      for (int i = 0; i < todo; ++i) host.frame();
      // Text input follows the focused input field (IME included).
      TextField* focus = host.stage.focus();
      if (focus && !textActive) {
        // The input method's window goes under the field, in window pixels.
        Rect b = focus->getBounds();
        int wx0 = 0, wy0 = 0, wx1 = 0, wy1 = 0;
        SDL_RenderLogicalToWindow(sdl, float(b.x), float(b.y), &wx0, &wy0);
        SDL_RenderLogicalToWindow(sdl, float(b.x + b.w), float(b.y + b.h), &wx1, &wy1);
        SDL_Rect r{wx0, wy0, wx1 - wx0, wy1 - wy0};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
        textActive = true;
      } else if (!focus && textActive) {
        SDL_StopTextInput();
        textActive = false;
      }
      if (todo > 0 && !minimized) {
        renderer.draw(host.stage);
        SDL_RenderPresent(sdl);
      }
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - clock::now()).count();
      if (wait > 0) SDL_Delay(Uint32(wait));
    }
    host.stage.setMeasurer(nullptr);
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return rc;
}

}  // namespace qm
