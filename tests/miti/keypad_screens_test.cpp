// What a player sees on the keypads: the digits typed on the display, the
// 清除 key and the 关闭 key drawn inside the panel over the view.
#include <gtest/gtest.h>

#include "runtime/TextField.h"
#include "tests/e2e/Render.h"
#include "tests/miti/MitiPlay.h"

namespace qm::test {
namespace {

struct Pad {
  const char* name;
  int n, room, view;
  std::vector<std::string> keys;
  uint32_t ink;  // the display's text colour
};
class KeypadScreen : public ::testing::TestWithParam<Pad> {};

TEST_P(KeypadScreen, TheEntryClearAndCloseAreDrawnInsideThePanel) {
  const Pad& k = GetParam();
  MitiPlay p;
  Render r(p.host);
  p.standAt(k.room, k.view);
  p.clickLayer("s_m" + std::to_string(k.n));
  ASSERT_TRUE(p.closeUpOpen(k.n));
  Clip* panel = p.layerClip("m" + std::to_string(k.n));
  const Rect pb = panel->getBounds();
  auto inPanel = [&](const Rect& b) {
    return b.x >= pb.x && b.y >= pb.y && b.x + b.w <= pb.x + pb.w + 0.5 && b.y + b.h <= pb.y + pb.h + 0.5;
  };
  TextField* show = panel->text("show");
  ASSERT_TRUE(show);
  const Rect sb = show->getBounds();
  r.draw();
  const int empty = r.count(int(sb.x), int(sb.y), int(sb.w), int(sb.h), k.ink, 40);
  for (const auto& key : k.keys) p.clickKey(k.n, key);
  p.host.frame();
  r.draw();
  r.keep(std::string("keypad ") + k.name);
  EXPECT_GT(r.count(int(sb.x), int(sb.y), int(sb.w), int(sb.h), k.ink, 40), empty + 20) << "nothing typed shows";
  for (const char* part : {"clear", "close"}) {
    DisplayObject* o = panel->child(part);
    ASSERT_TRUE(o) << part;
    const Rect b = o->getBounds();
    EXPECT_TRUE(inPanel(b)) << part;
    EXPECT_GE(b.w, 24);
    EXPECT_GE(b.h, 24);
  }
  // the 关闭 label in brass on its dark key
  const Rect cb = panel->child("close")->getBounds();
  EXPECT_GT(r.count(int(cb.x), int(cb.y), int(cb.w), int(cb.h), 0xecd6a2, 40), 15);
  // and no key lies under the 关闭 key
  for (const auto& c : panel->children()) {
    if (c->name == "close" || !c->asClip() || !c->visible) continue;
    const Rect b = c->getBounds();
    const bool apart = b.x >= cb.x + cb.w || cb.x >= b.x + b.w || b.y >= cb.y + cb.h || cb.y >= b.y + b.h;
    EXPECT_TRUE(apart) << c->name << " lies under the close key";
  }
}

INSTANTIATE_TEST_SUITE_P(Keypads, KeypadScreen,
                         ::testing::Values(Pad{"NumberLock", 6, 36, 3, {"b1", "b2"}, 0x7cffb0},
                                           Pad{"Brick", 17, 53, 2, {"b3", "b1"}, 0x7cffb0},
                                           Pad{"NineKeys", 23, 34, 2, {"b7", "b2"}, 0xffd089},
                                           Pad{"Mask", 31, 116, 2, {"b4", "b9"}, 0x7cffb0},
                                           Pad{"Whiteboard", 32, 43, 1, {"b1", "b2"}, 0x7cffb0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
