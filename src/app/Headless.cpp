/*
 * Plays a session without a window, on SDL's dummy video driver and a software canvas. The script
 * is read whole first, then the replay is prepared, the host is built, the replay is played to its
 * end and the script runs on that same host. A stop signal only sets a flag, which the replay and
 * the script are given a way to poll. Setup failures return 1 for SDL and 2 for the script, saves
 * folder or replay; later the script's result or the signal decides.
 */
#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/Desktop.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "app/Script.h"
#include "render/Renderer.h"

namespace qm {

namespace {
// A script is read whole before it runs; more than any test or tool writes.
constexpr uint64_t kMaxScriptBytes = 16ull << 20;

// The handler only stores the signal number, because very little else is allowed inside a signal
// handler.
volatile std::sig_atomic_t gStopSignal = 0;
extern "C" void onStopSignal(int sig) { gStopSignal = sig; }

// SIGTERM and SIGINT end a run between two frames, so the stores close
// cleanly; restored when the run ends.
class StopSignals {
 public:
  // Clearing the flag keeps a signal from an earlier run in this process from ending the new one.
  StopSignals() {
    gStopSignal = 0;
    struct sigaction sa = {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, &oldTerm_);
    sigaction(SIGINT, &sa, &oldInt_);
  }
  ~StopSignals() {
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
  }
  // The shell's code for death by the signal, or 0.
  static int exitCode() { return gStopSignal ? 128 + gStopSignal : 0; }

 private:
  struct sigaction oldTerm_ = {}, oldInt_ = {};
};
}  // namespace

int runHeadless(const Options& opt) {
  // Both hints have to be set before SDL_Init, which acts on them.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours below end the run
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quillmere: could not start SDL: %s\n", SDL_GetError());
    return 1;
  }
  std::string text;
  if (!opt.script.empty()) {
    // A directory or a device would read as nothing, or forever.
    struct stat sb;
    std::ifstream f;
    if (stat(opt.script.c_str(), &sb) == 0 && S_ISREG(sb.st_mode)) {
      if (uint64_t(sb.st_size) > kMaxScriptBytes) {
        std::fprintf(stderr, "quillmere: the script %s is larger than a script may be (%llu MB)\n",
                     quotedShort(opt.script).c_str(), static_cast<unsigned long long>(kMaxScriptBytes >> 20));
        SDL_Quit();
        return 2;
      }
      f.open(opt.script, std::ios::binary);
    }
    // One check covers a missing path, something that is not a regular file and a file that failed
    // to open, since f stays closed in all three cases.
    if (!f.is_open()) {
      std::fprintf(stderr, "quillmere: the script %s is not a file that can be read\n",
                   quotedShort(opt.script).c_str());
      SDL_Quit();
      return 2;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    text = ss.str();
  }
  int rc = 0;
  // Declared outside the block below, so the handlers stay in place until the host has been
  // destroyed and its last commit is done.
  StopSignals signals;
  {
    HostOptions ho;
    if (!dataDirOfRun(opt, ho.dataDir)) {
      SDL_Quit();
      return 2;
    }
    ho.seed = opt.seed.value_or(1);
    ho.debug = opt.debug;
    ho.touch = opt.touch;
    ReplaySession session;
    std::string why;
    if (!session.prepare(opt, ho, why)) {
      std::fprintf(stderr, "quillmere: %s\n", why.c_str());
      SDL_Quit();
      return 2;
    }
    if (const std::string w = session.warning(); !w.empty()) std::fprintf(stderr, "quillmere: %s\n", w.c_str());
    GameHost host(std::move(ho));
    for (auto& p : host.assetProblems) std::fprintf(stderr, "quillmere: asset problem: %s\n", p.c_str());
    SoftwareCanvas canvas(host.assetsDir);
    host.stage.setMeasurer(&canvas.renderer());
    session.attach(host);
    session.playToEnd([] { return StopSignals::exitCode() != 0; });
    ScriptResult r;
    // A signal during the replay skips the script: SIGINT (2) gives 130, SIGTERM (15) gives 143.
    if (int code = StopSignals::exitCode()) r = {code, "stopped by a signal during the replay"};
    else r = runScript(host, canvas, text, &StopSignals::exitCode);
    if (r.exitCode != 0) std::fprintf(stderr, "quillmere: %s\n", r.message.c_str());
    rc = r.exitCode;
    // The session is finished even after a failed or stopped run. Its own failure turns 0 into 1
    // but never replaces an earlier code.
    if (!session.finish(why)) {
      std::fprintf(stderr, "quillmere: %s\n", why.c_str());
      if (rc == 0) rc = 1;
    }
    // The canvas was declared after the host and so dies first; the stage must let go of its
    // renderer before that.
    host.stage.setMeasurer(nullptr);
  }
  SDL_Quit();
  return rc;
}

}  // namespace qm
