// One game instance: the runtime services and the class-wide fields of the
// game's classes. The game's design names them per class (Game::zt,
// Main::zt, Line::now_ending); here they are ctx.game.zt, ctx.main.zt,
// ctx.line.now_ending. Nothing mutable lives in statics, so a test can make
// a fresh game with in-memory stores and a recording sound back end.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "runtime/DateClock.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "runtime/Store.h"
#include "shell/ShuangJi.h"
#include "shell/Time.h"
#include "sl/SL.h"
#include "world/RoomFields.h"

namespace qm {

class Main;
class ExitGame;

// Facts of the build and the platform the game may ask about.
struct Platform {
  bool touch = false;            // the touch build (back key, touch semantics)
  bool debug = false;            // debug_mode
  std::function<void()> quit;    // leave the application
  std::function<void(const std::string&)> log;  // debug log (stderr with --debug)
};

struct GameFields {
  double zt = -3;              // screen state
  Clip* MC = nullptr;          // start screen clip, then the top clip
  double verson = 0.14;        // layout version of the profile store
  int gameMode = -1;           // -1 none, 1 main story, 2 post-story chapter
  bool AND = false;            // the touch build
  bool 开始角色自述 = false;   // the title monologue has been shown once
};

struct MainFields {
  double zt = 0;               // play state
  bool begin = false;          // a play is running
  int ending = -1;             // the ending reached, -1 none
  int t_t = 0;                 // keep the message line through the next release
  Clip* MC = nullptr;          // the screen clip (child mc of the top clip's frame)
  Clip* ROOT = nullptr;        // the root object
  bool debug_mode = false;
  bool waiting = false;        // a waiting screen is shown
};

struct LineFields {
  int now_ending = -1;         // the current ending's index
  int line_index = 0;          // the current route, 0 none, 1..6
};

struct PlotFields {
  std::vector<std::string> name = std::vector<std::string>(9, "???");  // speaker names, 0 the player
};

struct Ctx {
  Ctx(Stage& st, Random& r, DateClock& c, StoreDb& d, SoundBackend& snd, Platform p)
      : stage(st), rng(r), clock(c), db(d), sounds(snd, [this] { return line.line_index; }), sl(d),
        platform(std::move(p)), time(st) {
    game.AND = platform.touch;
    main.debug_mode = platform.debug;
  }
  Stage& stage;
  Random& rng;
  DateClock& clock;
  StoreDb& db;
  Sounds sounds;
  SL sl;
  Platform platform;
  Time time;                          // the play clock
  std::function<void()> showWaiting;  // covers the top clip with a waiting screen (set by Game)
  std::shared_ptr<void> monologue;    // the title monologue while it runs

  GameFields game;
  MainFields main;
  LineFields line;
  PlotFields plot;
  ShuangJiFields shuangJi;
  RoomFields room;

  void log(const std::string& s) const {
    if (platform.log) platform.log(s);
  }
};

}  // namespace qm
