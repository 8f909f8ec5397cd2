/*
 * Turns a list of photos into a list of content-based keys and back, with the profile store
 * holding the bytes. A slot must already hold the list from put() when collect() runs, or the
 * photos just stored count as unlisted and are removed.
 */
#include "sl/PhotoStore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "sl/SL.h"

namespace qm {

namespace {

// Each step can be undone, so different inputs never give the same output; zero stays zero.
uint64_t mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

// The first key has no suffix; after a collision n = 1 appends "~1", and so on.
std::string keyOf(uint64_t d, int n) {
  char buf[48];
  if (n == 0) std::snprintf(buf, sizeof buf, "%s%016llx", PhotoStore::kPrefix, (unsigned long long)d);
  else std::snprintf(buf, sizeof buf, "%s%016llx~%d", PhotoStore::kPrefix, (unsigned long long)d, n);
  return buf;
}

}  // namespace

uint64_t PhotoStore::digest(const uint8_t* data, size_t size) {
  // Four independent lanes of eight bytes: a save hashes the whole album
  // (half a megabyte), and must stay cheap.
  uint64_t h[4] = {0x9e3779b97f4a7c15ull ^ size, 0xbf58476d1ce4e5b9ull, 0x94d049bb133111ebull, 0x2545f4914f6cdd1dull};
  size_t i = 0;
  for (; i + 32 <= size; i += 32)
    for (int k = 0; k < 4; ++k) {
      uint64_t w;
      std::memcpy(&w, data + i + 8 * size_t(k), 8);
      h[k] = (h[k] ^ w) * 0xff51afd7ed558ccdull;
      h[k] ^= h[k] >> 29;
    }
  // XOR ignores order, so the lane number is added first to keep swapped lanes from giving the
  // same result.
  uint64_t tail = 0, out = mix(h[0]) ^ mix(h[1] + 1) ^ mix(h[2] + 2) ^ mix(h[3] + 3);
  for (; i < size; ++i) {
    // The lanes stop at a multiple of 32, so at most 31 bytes remain. With 45 bytes, bytes 32 to
    // 39 are mixed in as one word and the last 5 stay in `tail` for the return line.
    tail = (tail << 8) | data[i];
    if ((i & 7) == 7) out = mix(out ^ tail), tail = 0;
  }
  return mix(out ^ tail ^ (uint64_t(size) << 32));
}

Value PhotoStore::put(Store& profile, const std::vector<std::vector<uint8_t>>& photos) {
  Value keys = Value::array();
  for (const auto& ph : photos) {
    const uint64_t d = digest(ph.data(), ph.size());
    // Tries keys until one is free or already holds these bytes. A value of another type is
    // stepped over, never overwritten, and a photo that occurs twice in the list gets the same key
    // twice.
    for (int n = 0;; ++n) {
      const std::string key = keyOf(d, n);
      const std::optional<Value> have = profile.get(key);
      if (!have) {
        profile.set(key, Value::binary(ph));
      } else if (!have->is_binary() ||
                 !std::equal(have->get_binary().begin(), have->get_binary().end(), ph.begin(), ph.end())) {
        continue;  // another photo with the same digest: the next key
      }
      keys.push_back(key);
      break;
    }
  }
  return keys;
}

bool PhotoStore::resolvable(const Store& profile, const Value& refs, size_t most, bool (*ok)(const Value&)) {
  if (!refs.is_array() || refs.size() > most) return false;
  for (const Value& r : refs) {
    // The prefix test keeps a list from naming ordinary profile fields. `ok` is called without a
    // null check, so it must be given.
    if (!r.is_string() || !isPhotoField(r.get<std::string>())) return false;
    const std::optional<Value> v = profile.get(r.get<std::string>());
    if (!v || !ok(*v)) return false;
  }
  return true;
}

std::optional<std::vector<std::vector<uint8_t>>> PhotoStore::get(const Store& profile, const Value& refs) {
  if (!refs.is_array()) return std::nullopt;
  std::vector<std::vector<uint8_t>> out;
  for (const Value& r : refs) {
    if (!r.is_string()) return std::nullopt;
    std::optional<Value> v = profile.get(r.get<std::string>());
    if (!v) return std::nullopt;
    if (v->is_binary()) out.push_back(std::move(v->get_binary()));
  }
  return out;
}

void PhotoStore::collect(SL& sl) {
  // Every slot is read before anything is removed, because several slots may list the same photo.
  std::set<std::string> listed;
  for (int i = 1; i <= SL::kSlotCount; ++i) {
    const std::optional<Value> refs = sl.slot(i).get(kRefField);
    if (!refs || !refs->is_array()) continue;
    for (const Value& r : *refs)
      if (r.is_string()) listed.insert(r.get<std::string>());
  }
  Store& profile = sl.s0();
  for (const std::string& f : profile.fields())
    if (isPhotoField(f) && !listed.count(f)) profile.remove(f);
}

}  // namespace qm
