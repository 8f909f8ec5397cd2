// The map of the play: which rooms have been visited, the small map `s_map`
// on the play screen (centred on the current room) and the big map screen
// `map` (floors, door marks, flags, the room preview, the walk choice). One
// per play, made by the play controller; it reaches the door and room
// objects through ctx.play.
//
// Both map clips hold a floor clip `mc`, one frame per floor (floor + 4):
// room clips "m" + room (shape `r`, view markers "c" + view), door marks
// "d" + side (lock-state frame, letter badge `mc`), and optionally the base
// map `map`, the ground `di` and the objective overlay `_map`.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Events.h"

namespace qm {

struct Ctx;
class Aim;
struct AimRow;
class Move_Ai;
class TipsUnAutoMove;

class Map {
 public:
  static constexpr int kRooms = 200;
  static constexpr int kFlags = 10;         // at most this many flags, all floors together
  static constexpr double kSmallFactor = 0.5;  // the small map's plans at half size...
  // ...except where the big map's plan has small cells (the underground floor's
  // 13 x 7 grid, about 44 units a cell): there at full size, so a room stays
  // about 30 px and not a dot. The floor plans' cell sizes: tools/make_map.py.
  static double smallFactor(int floor) { return floor == -1 ? 1.0 : kSmallFactor; }
  static constexpr double kBigFactor = 2;   // the enlarged big map

  explicit Map(Ctx& ctx);
  virtual ~Map();

  // Fresh per-room lists, flags and counters at the start of a play; listens
  // to the screen clip for dragging.
  void init();
  // The room is visited; the small map is redrawn.
  void markVisited(int room);
  bool visited(int room) const { return inRange(room) && this->room[size_t(room)] == 1; }
  bool blocked(int room) const { return inRange(room) && plot[size_t(room)] != 0; }

  // Redraws the small map `s_map`.
  virtual void mapShow();
  // Shows a floor on a map clip: the current floor on the small map, `floor` on the big one.
  void mapShow(Clip* mapClip, bool big);
  // A release on the play screen (play controller, every release).
  virtual void mouseUp(const Event& release);
  // Opens the big map in play state 1, closes it in play state 7.
  virtual void f_map();
  void mapUp();
  void mapDown();
  void f_hide();
  void f_show();

  bool isOpen() const;                        // the big map is on screen
  Move_Ai* walk() const { return walk_.get(); }  // the last walk started, if any
  int target() const { return target_; }      // the room `go` would walk to, -1 when disarmed
  int chosenColour() const { return colour_; }

  std::vector<int> room;  // by room 1..200: 1 once visited
  std::vector<int> plot;  // by room 1..200: 1 while a story keeps automatic walks out
  int autoMove = 0;       // automatic walks started in this play
  bool bigger = false;    // the big map is enlarged
  bool drag = false;      // a map has been moved by a drag since the last press
  int floor = -2;         // the floor on show on the big map
  bool canshow1 = false;  // the plan of floors 1..6 is revealed
  bool canshow2 = false;  // the plan of floors -2 and -1 is revealed
  // The planted flags: clip (on the big map while its floor is shown), position
  // in the floor clip's units, colour frame (colour + 1) and floor.
  std::vector<std::weak_ptr<Clip>> flag_mc;
  std::vector<double> flag_x, flag_y;
  std::vector<int> flag_c, flag_f;

 private:
  static bool inRange(int r) { return r > 0 && r <= kRooms; }
  Aim* objective() const;          // the story's objective, while a play runs
  const AimRow* objectiveRow() const;
  Clip* smallMap() const;
  Clip* bigMap() const;
  bool revealed(int floor) const { return floor > 0 ? canshow1 : canshow2; }
  void showDoors(Clip* floorClip);
  void doorShow(Clip* floorClip);
  void showLetters(Clip* floorClip);
  void showObjective(Clip* floorClip, int floor);
  void centre(Clip* mapClip, double factor);
  void cullSmall();
  void showFloorLabel(Clip* big, int floor);
  void showLegend(Clip* big);
  void showRouteLabel(Clip* big);
  void showFlags();
  void removeFlags();
  bool flagsAndColours(Clip* big, double x, double y);
  void f_tips(Clip* big, double x, double y);
  void doorTips(Clip* big, Clip* floorClip, double x, double y);
  // The door and letter panels for a whole room: its known doors' locks and
  // the letters on them (a door mark's own click then tells that door).
  void roomTips(Clip* big, int room);
  // The lock of door pair i as the panel words it.
  struct LockWords {
    enum class Kind { None, Open, Locked, Odd } kind = Kind::None;
    std::string key;  // the key that opens it, for Locked
  };
  LockWords lockWords(int i) const;
  // A room's shape in its colour: current, objective, chosen for a walk or visited.
  void tintRoom(Clip* floorClip, int room);
  void walkChoice(Clip* big, double x, double y);
  void enlarge();
  void shrink();
  void close();
  bool inWindow(Clip* mapClip, double x, double y) const;
  void press();
  void follow();
  void preview(Clip* big, int room, int view);

  Ctx& ctx_;
  int colour_ = -1;   // the chosen flag colour (0..9), -1 none
  int target_ = -1;   // the room `go` is armed for
  double keptX_ = 0, keptY_ = 0;  // the floor clip's place before enlarging
  std::weak_ptr<Clip> following_;  // the floor clip following the pointer
  double grabX_ = 0, grabY_ = 0;
  std::weak_ptr<DisplayObject> screen_;
  std::vector<ListenerId> listeners_;
  std::shared_ptr<Clip> ticker_;  // carries the per-frame drag
  std::unique_ptr<Move_Ai> walk_;
  std::unique_ptr<TipsUnAutoMove> notice_;
};

}  // namespace qm
