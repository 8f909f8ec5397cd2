// The play snapshot: the flat set of fields a save slot holds (where the
// player is, the clock, the inventory, every item, puzzle, door and scene,
// the party, the map, the route and the photos), written from a running
// play and read back into one.
//
// Contract:
//  - save() replaces the slot's whole content in memory; it reaches the
//    disk in the store's next commit, one transaction, so a crash leaves the
//    old snapshot or the new one, never a mix.
//  - read() checks every field before anything changes: a slot with a
//    missing field, a value of the wrong type or size, or bytes that did not
//    decode answers nullopt with a sentence for the player in *why.
//  - load() applies a checked snapshot to the play ctx.play, which has been
//    set up already; a slot that does not read whole changes nothing.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "runtime/Store.h"

namespace qm {

struct Ctx;

class SL_data {
 public:
  // The fields of a slot that passed every check.
  struct Snapshot {
    std::map<std::string, Value> f;
  };
  // Writes `saved` 1, the snapshot, a picture of the view (`pic`, when the
  // platform can draw) and `b_d` (the date and time) into the slot.
  static void save(Ctx& ctx, Store& slot);
  // Checks a slot against the shape of a play of this game (no play needed).
  static std::optional<Snapshot> read(Ctx& ctx, const Store& slot, std::string* why);
  // Raises the slot's load count and restores the play. False (nothing
  // changed) when the slot does not read whole.
  static bool load(Ctx& ctx, Store& slot, std::string* why = nullptr);
  // "{year}.{month}.{day}  {hh}:{mm}:{ss}" for the clock's current time.
  static std::string dateText(Ctx& ctx);
};

}  // namespace qm
