/*
 * Hands out the profile and slot stores and brings an outdated profile up to date in two stages
 * driven by one field table. Both stages ask version() first: a current profile is left alone, a
 * damaged one only gets its number rewritten, and an older or new one has fields reset. The first
 * stage must leave the number below kGameVersion, or the second would find nothing to do.
 */
#include "sl/SL.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace qm {
namespace {

Value zeros(int n) { return Value(std::vector<int>(static_cast<size_t>(n), 0)); }
Value emptyList() { return Value::array(); }

// One plot record per module of each scene: [null, 0, 0, 0, 0, 0, 0].
Value freshPlotDone(const std::vector<int>& doneSizes) {
  Value scenes = Value::array();
  // Sizes {2, 0} give two scenes, the first with two records and the second empty.
  for (int modules : doneSizes) {
    Value scene = Value::array();
    for (int m = 0; m < modules; ++m) scene.push_back(Value::array({nullptr, 0, 0, 0, 0, 0, 0}));
    scenes.push_back(std::move(scene));
  }
  return scenes;
}

using DoneSizes = std::vector<int>;

// Every field of the profile and what each check resets it to; nullptr
// means that check leaves the field alone.
struct ProfileField {
  const char* name;
  Value (*stage1)();
  Value (*stage2)(const DoneSizes&);
};

// A field may take part in both stages: time_s is emptied by the first and becomes 36 zeros in the
// second. Rows with two nullptrs keep the player's value through both.
const ProfileField kProfileFields[] = {
    {"verson", nullptr, [](const DoneSizes&) { return Value(SL::kGameVersion); }},
    {"跳过片头", [] { return Value(false); }, nullptr},
    {"showPath", [] { return Value(false); }, nullptr},
    {"showTipsBox", [] { return Value(true); }, nullptr},
    {"huimu", [] { return Value(1); }, nullptr},
    {"firstTime", [] { return Value(true); }, nullptr},
    {"ID", [] { return Value("佚名玩家"); }, nullptr},
    {"knowName", [] { return zeros(18); }, nullptr},
    {"dress", [] { return zeros(18); }, nullptr},
    {"endingGot", nullptr, [](const DoneSizes&) { return zeros(36); }},
    {"score", nullptr, [](const DoneSizes&) { return zeros(36); }},
    {"time_s", emptyList, [](const DoneSizes&) { return zeros(36); }},
    {"time", emptyList, nullptr},
    {"level", emptyList, nullptr},
    {"player", emptyList, nullptr},
    {"autoMove", emptyList, nullptr},
    {"total", [] { return Value(0); }, nullptr},
    {"totalTime", [] { return Value(0); }, nullptr},
    {"plot_done", nullptr, freshPlotDone},
    {"showTips", nullptr, nullptr},
    {"muisc", nullptr, nullptr},
    {"sound", nullptr, nullptr},
};

}  // namespace

Store& SL::s0() { return db_.store(0); }

Store& SL::slot(int i) {
  // 0 is refused too, since store 0 is the profile.
  if (i < 1 || i > kSlotCount) throw std::out_of_range("no save slot " + std::to_string(i));
  return db_.store(i);
}

SL::Version SL::version() {
  const auto v = s0().get("verson");
  if (v && v->is_number()) {
    const double d = v->get<double>();
    if (d == kGameVersion) return Version::Current;
    // 0 and 0.1 read as older; -1, 0.2 and NaN fall through to damaged.
    if (std::isfinite(d) && d >= 0 && d < kGameVersion) return Version::Older;
    return Version::Damaged;
  }
  // Reaching this line means no usable number. Only a profile and slots without a single field
  // count as new, so existing saves are never taken for a fresh start.
  if (v || db_.unreadable(s0().name(), "verson") || !s0().fields().empty()) return Version::Damaged;
  for (int i = 1; i <= kSlotCount; ++i)
    if (!slot(i).fields().empty()) return Version::Damaged;
  return Version::New;
}

std::string SL::versionNotice() {
  return version() == Version::Damaged ? "存档中的版本记录已损坏，全部档案和记录都已保留。" : std::string();
}

void SL::clearSlots() {
  for (int i = 1; i <= kSlotCount; ++i) slot(i).clear();
}

void SL::s0_init() {
  const Version v = version();
  if (v == Version::Current) return;
  Store& p = s0();
  if (v == Version::Damaged) {
    p.set("verson", kGameVersion);
    return;
  }
  for (const ProfileField& f : kProfileFields)
    if (f.stage1) p.set(f.name, f.stage1());
  // By now the profile has fields, so without this 0 the next version() would answer Damaged and
  // s0_init_2() would skip its resets.
  if (v == Version::New) p.set("verson", 0);
  clearSlots();
}

void SL::s0_init_2(const std::vector<int>& doneSizes) {
  const Version v = version();
  if (v == Version::Current) return;
  Store& p = s0();
  if (v == Version::Damaged) {  // repaired, nothing reset
    p.set("verson", kGameVersion);
    return;
  }
  // The table's verson row stores kGameVersion here, so later plays find the profile current and
  // keep their records.
  for (const ProfileField& f : kProfileFields)
    if (f.stage2) p.set(f.name, f.stage2(doneSizes));
}

std::string SL::writeNow(Store* slot) {
  if (db_.commit()) return {};
  std::string why = db_.lastFailureReason();
  // The caller tells the player; the frame's own notice would say it again.
  (void)db_.takeCommitNotice();
  // Only the given slot is reverted; profile changes are not undone here.
  if (slot) slot->revert();
  // An empty string means success to the caller, so a failure without a reason gets a general
  // sentence.
  return why.empty() ? "存档文件无法写入" : why;
}

void SL::forcedReset() {
  // 0 reads as older, so if the game restarts before the next play, s0_init() resets the
  // first-stage fields as well.
  s0().set("verson", 0);
  clearSlots();
}

}  // namespace qm
