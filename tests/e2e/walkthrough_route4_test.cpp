// Route 4's endings walked through the binary by clicks only, from a new
// game in a fresh data directory (tests/e2e/Walkthrough.h).
#include "tests/e2e/Walkthrough.h"

namespace qm::test {
namespace {

using walkthrough::Walk;

class Route4Walk : public ::testing::TestWithParam<Walk> {};

TEST_P(Route4Walk, ClicksFromANewGameReachTheEnding) { walkthrough::playToTheEnding(GetParam(), 4); }

INSTANTIATE_TEST_SUITE_P(Endings, Route4Walk,
                         ::testing::Values(Walk{"route4_rails.txt", 25, 48, 2, "铁轨火花"},
                                           Walk{"route4_gas.txt", 21, 59, 4, "铭牌"},
                                           Walk{"route4_gas_mask.txt", 33, 28, 3, "蓄水池"}),
                         [](const auto& i) { return std::to_string(i.param.ending); });

}  // namespace
}  // namespace qm::test
