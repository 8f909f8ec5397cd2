// Automatic walking: from the current room to a visited room chosen on the
// big map. The path is searched breadth first from the target back to the
// start over visited, unblocked rooms and passable doors; then the walk
// either crosses the doors one by one with the door passage (the profile's
// `showPath` on) or fades and puts the player into the target at once.
// Creating a Move_Ai starts the walk; ctx.moveAi.zt is 1 while it runs.
#pragma once
#include <memory>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Timer.h"

namespace qm {

struct Ctx;
class Room;
class Door;
class Map;

// The search list: node 0 is the target; every other node's side is the door
// side through which the player leaves the node's room for its parent's room.
struct PathNode {
  int room = 0;
  int parent = -1;  // position of the parent node, -1 for the target
  int side = -1;    // crossing side, -1 for the target
};

struct PathSearch {
  std::vector<PathNode> nodes;
  int current = -1;   // the start's node once a path is found, else -1
  int identity = 0;   // identity doors found passable by a party member's card letter
  bool found() const { return current >= 0; }
};

// Breadth first from target towards start. ranks: party membership by
// character (1..6 carry the card letters of cards 11..16).
PathSearch searchPath(const Door& door, const Map& map, const std::vector<int>& ranks, int start, int target);

class Move_Ai {
 public:
  static constexpr double kDelay = 500;  // pace of the step-by-step walk, ms

  // Starts the walk (nothing when start is target).
  Move_Ai(Ctx& ctx, int start, int target, Room& room, Door& door, Map& map);
  ~Move_Ai();
  Move_Ai(const Move_Ai&) = delete;
  Move_Ai& operator=(const Move_Ai&) = delete;

  const PathSearch& path() const { return path_; }
  bool stepByStep() const { return stepMode_; }

 private:
  void fail();
  void tick();
  void cross();
  void identityMessage(int side);
  void watchFade();
  void transfer();
  void arrive(const char* message);
  void message(const char* text);
  void stopWatching();

  Ctx& ctx_;
  Room& room_;
  Door& door_;
  Map& map_;
  int target_;
  PathSearch path_;
  bool stepMode_ = false;
  int pendingSide_ = -1;  // a side to cross on the next tick (after turning to it)
  bool moved_ = false;    // the instant transfer has moved the player
  std::shared_ptr<Timer> timer_;
  std::shared_ptr<Clip> ticker_;  // watches the fade every frame
  ListenerId frameId_ = 0;
};

}  // namespace qm
