// Route 3's endings walked through the binary by clicks only, from a new
// game in a fresh data directory (tests/e2e/Walkthrough.h).
#include "tests/e2e/Walkthrough.h"

namespace qm::test {
namespace {

using walkthrough::Walk;

class Route3Walk : public ::testing::TestWithParam<Walk> {};

TEST_P(Route3Walk, ClicksFromANewGameReachTheEnding) { walkthrough::playToTheEnding(GetParam(), 3); }

INSTANTIATE_TEST_SUITE_P(Endings, Route3Walk,
                         ::testing::Values(Walk{"route3_dream.txt", 20, 84, 4, "满桌空盘"},
                                           Walk{"route3_pool.txt", 26, 52, 2, "池底"},
                                           Walk{"route3_close.txt", 32, 54, 3, "红裙少女"}),
                         [](const auto& i) { return std::to_string(i.param.ending); });

}  // namespace
}  // namespace qm::test
