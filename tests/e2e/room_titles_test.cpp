// Every room a play can stand in shows its title over the view and on the
// big map: the walkthroughs and the door table reach rooms the game's own
// title table leaves empty.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/TextField.h"
#include "tests/e2e/map_play.h"

namespace qm::test {
namespace {

TEST(RoomTitles, EveryRoomShowsATitleInTheViewAndOnTheBigMap) {
  std::ifstream f("assets/world/rooms.json");
  ASSERT_TRUE(f);
  const auto rooms = nlohmann::json::parse(f).at("rooms");
  ASSERT_EQ(rooms.size(), 94u);
  MapPlay p;
  for (const auto& [key, r] : rooms.items()) {
    const int n = std::stoi(key);
    SCOPED_TRACE("room " + key);
    p.place(n, 1);
    Clip* view = p.ctx().play->room().viewClip();
    ASSERT_TRUE(view);
    TextField* t = view->text("t_room");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->text().empty());
    EXPECT_EQ(t->text(), r.at("title").get<std::string>());
    EXPECT_TRUE(t->visible);
    p.visit({n});
    p.map().f_map();
    p.host.frame();
    ASSERT_TRUE(p.map().isOpen());
    EXPECT_EQ(p.big()->text("t_room")->text(), t->text());
    p.map().f_map();
    p.host.frame();
    ASSERT_FALSE(p.map().isOpen());
  }
}

}  // namespace
}  // namespace qm::test
