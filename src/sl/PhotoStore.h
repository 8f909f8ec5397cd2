// The album's photos, kept once for every save slot that holds them.
//
// A photo lives in the profile store ("vkt3_0") under the field
// "photo:" + a digest of its bytes; a slot lists the fields of its album, in
// album order, in `p_ref`. Slots written before photos were shared hold the
// JPEG bytes themselves in `p`; those still load as they are.
//
// Contract:
//  - put() writes the photos the profile lacks and answers their keys; a
//    photo already stored (same bytes) is not written again. Two different
//    photos never share a key (a digest collision takes the next key).
//  - collect() removes every stored photo no slot lists. Called after a save
//    and after slots are emptied, so the profile holds exactly the photos of
//    the slots on disk.
//  - Only the game thread calls it; writes reach the disk in the store's next
//    commit, in the same transaction as the slot that lists them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Store.h"

namespace qm {

class SL;

class PhotoStore {
 public:
  static constexpr const char* kPrefix = "photo:";
  static constexpr const char* kRefField = "p_ref";

  static bool isPhotoField(const std::string& field) { return field.rfind(kPrefix, 0) == 0; }
  // The keys of `photos` (a list of strings), each now stored in `profile`.
  static Value put(Store& profile, const std::vector<std::vector<uint8_t>>& photos);
  // True when `refs` is a list of at most `most` keys, each stored in
  // `profile` as a value `ok` accepts.
  static bool resolvable(const Store& profile, const Value& refs, size_t most, bool (*ok)(const Value&));
  // The photos `refs` names (one stored as anything but bytes left out);
  // nullopt when one is missing.
  static std::optional<std::vector<std::vector<uint8_t>>> get(const Store& profile, const Value& refs);
  // Drops the stored photos that no slot of `sl` lists.
  static void collect(SL& sl);
  // A 64-bit digest of the bytes (stable across runs and machines).
  static uint64_t digest(const uint8_t* data, size_t size);
};

}  // namespace qm
