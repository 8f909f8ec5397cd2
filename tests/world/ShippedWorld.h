// The shipped assets and world plan, loaded once per test program, for the
// tests that check the pictures against the plan.
#pragma once
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "assets/Library.h"

namespace qm::test {

// assets/world/rooms.json (empty when missing: the tests then say so).
inline const nlohmann::json& shippedPlan() {
  static const nlohmann::json p = [] {
    std::ifstream in(QM_SOURCE_DIR "/assets/world/rooms.json");
    nlohmann::json j;
    if (in) in >> j;
    return j;
  }();
  return p;
}

// Every clip symbol of assets/clips (the one library the test games share).
inline const Library& shippedLibrary() { return *Library::shared(findAssetsDir()); }

}  // namespace qm::test
