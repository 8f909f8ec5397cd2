// The profile store ("vkt3_0") and the 18 save slots ("vkt3_1".."vkt3_18"),
// and the two version checks that reset a profile written by an older game.
//
// Contract:
//  - SL does not own the StoreDb; the StoreDb must outlive it.
//  - Only the game thread calls it; writes become durable at the next
//    StoreDb::commit().
#pragma once
#include <string>
#include <vector>

#include "runtime/Store.h"

namespace qm {

class SL {
 public:
  // The version written into the profile's `verson` field.
  static constexpr double kGameVersion = 0.14;
  static constexpr int kSlotCount = 18;

  explicit SL(StoreDb& db) : db_(db) {}

  Store& s0();
  // i in 1..18; other values throw std::out_of_range.
  Store& slot(int i);

  // What the profile's `verson` says. Only a version this game can read as
  // older (a number from 0 up to below kGameVersion; forcedReset writes 0)
  // resets anything. A new profile (nothing stored at all) is reset as an
  // older one. Anything else (absent beside other fields or slots, a row
  // that did not read, negative, not finite, newer, not a number) is
  // damage: nothing is reset and every slot is kept.
  enum class Version { Current, Older, New, Damaged };
  Version version();
  // A sentence for the start screen when the version is damaged, else "".
  std::string versionNotice();

  // First-stage check, at start-up: an older profile gets its settings and
  // progress records reset and every slot emptied; `verson` itself is left
  // for s0_init_2 (a new profile gets 0, so that a restart before the first
  // play resets it again). A damaged version is repaired to kGameVersion,
  // keeping every field and slot.
  void s0_init();
  // Second-stage check, at the start of every play: an older profile gets the endings, scores, times and plot records reset and
  // `verson` set to kGameVersion. doneSizes[i] = number of modules in the
  // `done` list of scene i.
  void s0_init_2(const std::vector<int>& doneSizes);
  // Writes every change to the file now, for a save the player hears about
  // (a save into a slot, the autosave, a new game). "" when it is on disk;
  // otherwise why not, in the player's words ("磁盘空间已满"), and `slot`,
  // when given, reads again as the file holds it, so the slot list never
  // shows a save that the disk did not take.
  std::string writeNow(Store* slot = nullptr);
  // True when this run keeps its saves in memory only because the file could
  // not be used (said on the start screen): a save then lasts until the game
  // quits, and a save by hand says so.
  bool memoryOnly() const { return !db_.persistent() && !db_.openMessage().empty(); }
  // Marks the profile as outdated and empties every slot, so the next
  // s0_init_2 redoes the second-stage reset.
  void forcedReset();

 private:
  void clearSlots();
  StoreDb& db_;
};

}  // namespace qm
