// Items as a player meets them: the console's gifts, the bar's clicks and
// double clicks, dragging between pages, keys made in the item view and
// used on their doors.
#include "item/ItemTips.h"
#include "tests/item/ItemPlay.h"
#include "world/Door.h"

namespace qm::test {
namespace {

// Item 20 already holds place 0, so the two gifts land in places 1 and 2; the message line is left
// with the later gift's text only.
TEST(ItemsPlay, TheConsoleGivesItemsIntoTheBar) {
  ItemPlay p;
  p.console("g57");
  p.console("g108");
  EXPECT_EQ(p.item(57).get, 1);
  EXPECT_EQ(p.wpl().placeOf(57), 1);
  EXPECT_EQ(p.wpl().placeOf(108), 2);
  // The slot's frame is the item's id plus 2: item 57 shows frame 59. Ids start at 0 and -1 marks
  // an empty place, so no item ever maps to frame 1.
  EXPECT_EQ(p.slot(1)->currentFrame(), 57 + 2);
  EXPECT_EQ(p.slot(1)->text("t")->text(), "x9");
  EXPECT_EQ(p.slot(2)->currentFrame(), 108 + 2);
  EXPECT_EQ(p.tt(), "得到【银行卡】。");
}

TEST(ItemsPlay, ADoubleClickOnASlotOpensTheItemViewWithTheDescription) {
  ItemPlay p;
  p.console("g58");
  p.idle();
  p.click("wpl/mc1/gezi");
  // The first click only selects; the second, on the item already selected, opens the view and
  // moves main.zt from 1 to 2.
  EXPECT_EQ(p.wpl().now_item, 58);
  EXPECT_FALSE(p.viewOpen());
  p.click("wpl/mc1/gezi");
  EXPECT_TRUE(p.viewOpen());
  EXPECT_EQ(p.ctx().main.zt, 2);
  EXPECT_EQ(p.wpl().ck_item, 58);
  EXPECT_EQ(p.view()->clip("mc")->currentFrame(), 58 + 2);
  EXPECT_EQ(p.tt(), p.item(58).nowInfo());
  EXPECT_EQ(p.view()->text("info")->text(), p.item(58).nowInfo());
  EXPECT_FALSE(p.view()->child("fj")->visible);
  EXPECT_TRUE(p.view()->child("back")->visible);
  p.click("ck/back");
  EXPECT_FALSE(p.viewOpen());
  // Closing the view clears both the viewed item and the bar's selection, so the next click on the
  // slot starts afresh.
  EXPECT_EQ(p.wpl().ck_item, -1);
  EXPECT_EQ(p.wpl().now_item, -1);
}

TEST(ItemsPlay, ADoubleClickWhoseFirstClickSelectedAnotherItemOnlySelects) {
  ItemPlay p;
  p.console("g58");
  p.idle();
  p.click("wpl/mc0/gezi");  // item 20
  p.click("wpl/mc1/gezi");  // within the window, on item 58
  EXPECT_FALSE(p.viewOpen());
  EXPECT_EQ(p.wpl().now_item, 58);
  // The previous selection is kept here; 20 differs from 58, so two quick clicks do not count as a
  // double click.
  EXPECT_EQ(p.wpl().s_now_item, 20);
  EXPECT_EQ(p.ctx().main.zt, 1);
}

// Press on a slot, move with the pointer down, hover a page button, drop on a slot.
void drag(ItemPlay& p, int fromSlot, int page, int toSlot) {
  auto centre = [&](DisplayObject* o) {
    Rect b = o->getBounds();
    return Point{b.x + b.w / 2, b.y + b.h / 2};
  };
  Stage& st = p.host.stage;
  Point a = centre(p.slot(fromSlot)->child("gezi"));
  st.pointerPress(a.x, a.y);
  // A small move with the button held is what turns the press into a drag and creates itemTips.
  st.pointerMove(a.x + 4, a.y + 3);
  // A failed ASSERT leaves only this helper: the calling test carries on.
  ASSERT_TRUE(p.wpl().itemTips);
  Point pb = centre(p.screen()->clip("wpl")->child("p" + std::to_string(page)));
  st.pointerMove(pb.x, pb.y);
  p.host.frame();  // the page turns under the dragged item
  // Looked up after the frame above, once the target page is showing; toSlot counts from 0 within
  // that page.
  Point b = centre(p.slot(toSlot)->child("gezi"));
  st.pointerMove(b.x, b.y);
  p.host.frame();
  st.pointerRelease(b.x, b.y);
}

TEST(ItemsPlay, DraggingAnItemOntoPage3AndAnEmptySlotMovesIt) {
  ItemPlay p;
  p.console("g58");
  p.idle();
  drag(p, 1, 3, 4);
  EXPECT_EQ(p.wpl().page, 3);
  // Pages count from 1 and slots from 0, ten to a page: page 3, slot 4 is (3 - 1) * 10 + 4 = 24.
  EXPECT_EQ(p.wpl().placeOf(58), 24);
  EXPECT_EQ(p.wpl().get()[1], -1);
  EXPECT_EQ(p.slot(4)->currentFrame(), 58 + 2);
  EXPECT_EQ(p.tt(), "物品位置变换。");
  EXPECT_FALSE(p.wpl().itemTips);
  EXPECT_EQ(p.wpl().now_item, -1);
  EXPECT_EQ(p.ctx().main.zt, 1);
}

TEST(ItemsPlay, DroppingOnAnOccupiedSlotSwapsAndOnItsOwnSlotOnlyLetsGo) {
  ItemPlay p;
  p.console("g58");
  p.idle();
  // Page 1 is already showing, so hovering its button changes nothing and this is a plain swap of
  // places 1 and 0.
  drag(p, 1, 1, 0);
  EXPECT_EQ(p.wpl().get()[0], 58);
  EXPECT_EQ(p.wpl().get()[1], 20);
  p.idle();
  drag(p, 0, 1, 0);
  EXPECT_EQ(p.wpl().get()[0], 58);
  EXPECT_EQ(p.wpl().now_item, -1);
  EXPECT_FALSE(p.wpl().itemTips);
}

TEST(ItemsPlay, TheDragImageShowsTheDraggedItemAndItsCount) {
  ItemPlay p;
  p.console("g57");
  p.idle();
  Rect b = p.slot(1)->child("gezi")->getBounds();
  p.host.stage.pointerPress(b.x + 30, b.y + 30);
  // The move ends away from the press point, so the position check below tells an image that
  // follows the pointer from one left where the press was.
  p.host.stage.pointerMove(b.x + 20, b.y + 40);
  ASSERT_TRUE(p.wpl().itemTips);
  Clip* tips = p.wpl().itemTips->clip();
  EXPECT_EQ(tips->clip("mc")->currentFrame(), 57 + 2);
  EXPECT_EQ(tips->text("t")->text(), "x9");
  // The image lies right under the pointer, so it must not take the mouse events meant for the
  // slots beneath it.
  EXPECT_FALSE(tips->mouseEnabled);
  Point at = tips->localToGlobal({0, 0});
  EXPECT_NEAR(at.x, b.x + 20, 0.01);  // its origin on the pointer
  EXPECT_NEAR(at.y, b.y + 40, 0.01);
  p.host.stage.pointerRelease(b.x + 20, b.y + 40);
  EXPECT_FALSE(p.wpl().itemTips);
}

TEST(ItemsPlay, AKeyMadeInTheItemViewOpensItsDoorAndStaysInTheBar) {
  ItemPlay p;
  p.item(65).gt();
  p.item(23).gt();
  p.combineInView(65, 23);
  p.click("ck/back");
  p.host.frame();
  ASSERT_EQ(p.ctx().main.zt, 1);
  Door& door = p.ctx().play->door();
  // door side 135 lies in room 118
  int view = 0;
  // Finds the view of room 118 that shows side 135; view stays 0 if none does, which the assertion
  // below catches.
  for (auto& at : door.r[118])
    if (at.side == 135) view = at.view;
  ASSERT_GT(view, 0);
  p.standAt(118, view);
  const int q = p.wpl().placeOf(5);
  // A place splits into page and slot: place 12, say, would be page 2, slot 2. The page has to be
  // shown before its slot can be clicked.
  p.wpl().showItem(q / Wpl::gz_total + 1);
  p.clickSlot(q % Wpl::gz_total);
  ASSERT_EQ(p.wpl().now_item, 5);
  p.clickMiddle("d135");
  EXPECT_EQ(door.d[135].state, 1);
  // 135 and 136 are the two sides of one door, and unlocking from either must set both, or the way
  // back would stay locked.
  EXPECT_EQ(door.d[136].state, 1);
  EXPECT_EQ(p.tt(), "门锁解除。");
  EXPECT_EQ(p.wpl().placeOf(5), q);  // a key for many doors stays
  EXPECT_EQ(p.item(5).chance, 999);
  EXPECT_EQ(p.wpl().now_item, -1);
}

TEST(ItemsPlay, TheTutorialsMasterKeyOpensTheMeetingRoomDoor) {
  ItemPlay p;
  p.item(60).gt();
  // Item 20 is in the bar from the start, so only 60 has to be given; together they make item 0, a
  // valid id since empty is -1.
  p.combineInView(20, 60);
  p.click("ck/back");
  p.host.frame();
  ASSERT_EQ(p.ctx().room.cam, 3);  // beside door side 211
  const int q = p.wpl().placeOf(0);
  // The place serves directly as the slot number, which holds only while the key lies on page 1,
  // the page showing.
  p.clickSlot(q);
  p.clickMiddle("d211");
  Door& door = p.ctx().play->door();
  EXPECT_EQ(door.d[211].state, 1);
  EXPECT_EQ(door.d[212].state, 1);
  EXPECT_EQ(p.wpl().placeOf(0), q);
  EXPECT_EQ(p.item(0).chance, 999);
}

}  // namespace
}  // namespace qm::test
