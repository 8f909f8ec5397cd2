// One game instance: the runtime services and the class-wide fields of the
// game's classes. The game's design names them per class (Game::zt,
// Main::zt, Line::now_ending); here they are ctx.game.zt, ctx.main.zt,
// ctx.line.now_ending. Nothing mutable lives in statics, so a test can make
// a fresh game with in-memory stores and a recording sound back end.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/Sounds.h"
#include "runtime/DateClock.h"
#include "runtime/DebugLog.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "runtime/Store.h"
#include "shell/ScoreScreen.h"
#include "shell/ShuangJi.h"
#include "shell/Time.h"
#include "sl/SL.h"
#include "world/RoomFields.h"

namespace qm {

class Main;
class ExitGame;
class BitmapCapture;

// Facts of the build and the platform the game may ask about.
struct Platform {
  bool touch = false;            // the touch build (back key, touch semantics)
  bool debug = false;            // debug_mode
  std::function<void()> quit;    // leave the application
  DebugLog log;                  // the debug log (stderr with --debug, else silent)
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
  std::string ending;          // "游戏结束" once the script ends the play with an ending
  int t_t = 0;                 // keep the message line through the next release
  Clip* MC = nullptr;          // the screen clip (child mc of the top clip's frame)
  Clip* ROOT = nullptr;        // the root object
  bool debug_mode = false;
  bool waiting = false;        // a waiting screen is shown
  bool mouse_down = false;     // the pointer is pressed
  bool kj = false;             // fast-forward switch of the debug console
  int loadTime = 0;            // loads of this play from a slot
  std::string world = "一般";  // the world shown; items of another world stay hidden
};

struct LineFields {
  int now_ending = -1;         // the current ending's index
  int line_index = 0;          // the current route, 0 none, 1..6
};

// Class-wide fields of the story player and the party.
struct PlotFields {
  std::vector<std::string> name = std::vector<std::string>(9, "???");  // speaker names, 0 the player
  int now_plot = -1;            // the current scene, -1 none
  double zt = 0;                // story player state: 1 waits for the next line, 3 a scripted door crossing
  bool autoPlay = false;        // `auto`: fast-forward
  bool showSelect = false;      // a scene shows a choice
  std::vector<int> ranks;       // party membership by character, entry 0 unused
  std::vector<int> now_ranks;   // the party in order of joining
  std::vector<double> power;    // stamina by character
  std::vector<double> pain;     // headache by character
  std::vector<int> dress;       // outfits
  std::vector<int> knowName;    // 1 for each character whose name is known; entry 0 absent (-1)
  int now_js = 0;               // the character on show
  int rest = 0;                 // rests taken
  int dj = 0;
};

struct MitiFields {
  int now_miti = -1;  // the puzzle the current release concerns
};

struct ItemFields {
  bool showSelect = false;  // the deletion question is on screen
};

// Pieces of later subsystems the play controller's dispatch tests.
struct NewMissionFields {
  int zt = 0;          // 1 while the new-objective notice is up
  Clip* mc = nullptr;  // its clip
};
struct MoveAiFields {
  int zt = 0;  // an automatic walk is under way when not 0
};
struct GdFields {
  int zt = 0;  // door passage: 0 idle, 1 zooming in, 2 zooming out
};
struct TakePicFields {
  int zt = 0;  // 0 idle, 1 about to capture, 2 captured and finishing
};
// Class-wide fields of the album (camera/Album).
struct AlbumFields {
  std::vector<std::vector<uint8_t>> p;  // the photos (JPEG bytes), oldest first; saved with the play
  int page = 0;                         // the page on show, kept between openings
  bool addPic = false;                  // a photo was taken since the album was last opened
  int zt = 0;                           // 0 closed, 1 open, 2 a photo shown full size
};
// Class-wide fields of the save/load screen (sl/SL_Screen).
struct SLFields {
  int sl_mode = 2;             // 1 save, 2 load
  int select = 0;              // the chosen slot
  bool loadingStatus = false;  // a snapshot is being read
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
  std::function<void()> startCredits;  // starts the credits roll on the credits screen (set by Game)
  std::function<void(int)> openExit;  // the exit dialog on face 1 (leave the play) or 2 (quit), set by Game
  std::function<void(int)> openSaveLoad;  // the save/load screen in sl_mode 1 (save) or 2 (load), set by Game
  std::function<void(const std::string&)> storeNotice;  // a sentence about the saves over every screen (set by Game)
  std::function<int(int)> endingClass;  // class (1..5) of an ending from the endings table; 0 unknown
  std::shared_ptr<void> monologue;    // the title monologue while it runs
  BitmapCapture* capture = nullptr;   // draws the view for a photo (the platform's; null: no photos)

  GameFields game;
  MainFields main;
  LineFields line;
  PlotFields plot;
  ShuangJiFields shuangJi;
  RoomFields room;
  MitiFields miti;
  ItemFields item;
  NewMissionFields newMission;
  MoveAiFields moveAi;
  GdFields gd;
  TakePicFields takePic;
  AlbumFields album;
  SLFields slf;
  ScoreFields score;  // the last score screen's figures
  Main* play = nullptr;  // the play controller while a play runs: its object lists and world objects

  void log(std::string_view topic, std::string_view text) const { platform.log.write(topic, text); }
};

}  // namespace qm
