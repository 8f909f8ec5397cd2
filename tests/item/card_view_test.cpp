// The bank card's four numbers, the longest the mask table can give, drawn
// inside the card in the item view and in its bar slot.
#include <gtest/gtest.h>

#include "item/Wpl.h"
#include "miti/Miti.h"
#include "runtime/TextField.h"
#include "runtime/TextLayout.h"
#include "tests/e2e/Render.h"
#include "tests/item/ItemPlay.h"

namespace qm::test {
namespace {

TEST(CardView, TheFourNumbersLieInsideTheCard) {
  ItemPlay p;
  Render r(p.host);
  p.ctx().play->miti()[31]->re = nlohmann::json::array({3817, 6143, 7183, 4619});
  p.item(108).gt(-1, false);
  p.openView(108);
  p.host.frame();
  r.draw();
  r.keep("bank card in the item view");
  Clip* state = p.view()->clip("mc")->clip("mc");
  TextField* t = state->text("t");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text(), "3817 6143\n7183 4619");
  const Rect card = state->getBounds();
  const Rect field = t->getBounds();
  const double k = field.w / t->width;  // the field's scale on the stage
  const auto lines = layoutText(*t, &r.canvas.renderer());
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& l : lines) {
    const double left = field.x + l.runs.front().x * k, right = left + l.width * k;
    EXPECT_GE(left, card.x) << "a row starts left of the card";
    EXPECT_LE(right, card.x + card.w) << "a row runs past the card";
    EXPECT_LE(field.y + (l.y + t->size() * 1.25) * k, card.y + card.h) << "a row hangs below the card";
  }
  // the ink of the numbers: dark pixels on the pale strip in the middle of the field
  EXPECT_GT(r.count(int(field.x), int(field.y), int(field.w), int(field.h), 0x20242c, 40), 40);
}

}  // namespace
}  // namespace qm::test
