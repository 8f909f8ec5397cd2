// The state dump (JSON, named like the game's own fields) and the display
// tree listing used by the automation interface and the tests.
#pragma once
#include <nlohmann/json.hpp>

namespace qm {

class GameHost;

nlohmann::json stateDump(GameHost& host);  // takes the effect keys requested since the last dump
nlohmann::json treeDump(GameHost& host);

}  // namespace qm
