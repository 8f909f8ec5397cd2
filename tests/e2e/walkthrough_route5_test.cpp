// Route 5's regular close walked through the binary by clicks only, from a
// new game in a fresh data directory (tests/e2e/Walkthrough.h): the raven
// handle of the bedroom and the tooth of the pump station's lever box make
// key 9, the lab behind it gives the hand wheel, the wheel shuts the pipe, and
// the still water lets her through the gate. Endings 22 and 28 are walked in
// cli_test (Reservoir/RouteFiveWater).
#include "tests/e2e/Walkthrough.h"

namespace qm::test {
namespace {

using walkthrough::Walk;

class Route5Walk : public ::testing::TestWithParam<Walk> {};

TEST_P(Route5Walk, ClicksFromANewGameReachTheEnding) { walkthrough::playToTheEnding(GetParam(), 5); }

INSTANTIATE_TEST_SUITE_P(Endings, Route5Walk, ::testing::Values(Walk{"route5_gate.txt", 34, 71, 3, "倒地的女孩"}),
                         [](const auto& i) { return std::to_string(i.param.ending); });

}  // namespace
}  // namespace qm::test
