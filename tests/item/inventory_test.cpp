// The inventory in a real play: where added items go, uses, the deletion
// question, the item view's buttons and finding an item's slot.
#include "tests/item/ItemPlay.h"

namespace qm::test {
namespace {

// A page has ten slots, so place 25 is on page 3 and that page's first free place is 20. With the
// view closed the search starts at place 0, which item 20 holds from the start of the play, so
// item 59 lands at place 1.
TEST(Inventory, AddingFillsFromThePageOnShowWhileTheItemViewIsOpenElseFromPageOne) {
  ItemPlay p;
  Wpl& w = p.wpl();
  // Writing into the list does not adjust total, so it is set by hand: item 20 and this one.
  w.get()[25] = 50;  // an item on page 3
  w.total = 2;
  p.openView(50);
  ASSERT_EQ(w.page, 3);
  p.item(58).gt(-1, false);
  EXPECT_EQ(w.placeOf(58), 20);  // the first free place of page 3
  EXPECT_EQ(w.page, 3);
  p.click("ck/back");
  // The back click leaves main.zt at 0.9; the frame brings it to 1.
  p.host.frame();
  ASSERT_EQ(p.ctx().main.zt, 1);
  p.item(59).gt(-1, false);
  EXPECT_EQ(w.placeOf(59), 1);
  EXPECT_EQ(w.page, 1);
  EXPECT_EQ(p.slot(1)->currentFrame(), 59 + 2);
}

TEST(Inventory, AFullListDropsAnAddedItemSilently) {
  ItemPlay p;
  Wpl& w = p.wpl();
  // Place q holds item 20 + q. Place 79 would hold item 99 itself, so the check below needs
  // kPlaces to be 79 or less.
  for (int q = 0; q < Wpl::kPlaces; ++q) w.get()[size_t(q)] = q < 1 ? 20 : 20 + q;
  w.total = Wpl::kPlaces;
  const Wpl::List before = w.get();
  p.item(99).gt();
  EXPECT_EQ(w.placeOf(99), -1);
  EXPECT_EQ(w.get(), before);
  EXPECT_EQ(w.total, Wpl::kPlaces);
  // The item counts as obtained even though no slot holds it.
  EXPECT_EQ(p.item(99).get, 1);
}

// One row: chance and get as they stand before the use, the removal argument of subItem, then the
// values expected after it and whether the item keeps its place.
struct Use {
  const char* what;
  int chance, get;
  bool remove;
  int chanceAfter, getAfter;
  bool stays;
};

// A chance above 1 is counted down (999 to 998) and the item stays. A chance of 1 is not lowered;
// the item itself goes, unless removal is off. With get at 0 the use only sets get to 1, and
// negative chances are left alone.
TEST(Inventory, UsingAnItem) {
  const Use cases[] = {
      {"single use", 1, 1, true, 1, 1, false},
      {"single use, removal off", 1, 1, false, 1, 1, true},
      {"never obtained: marked obtained", 1, 0, true, 1, 1, true},
      {"counted", 999, 1, true, 998, 1, true},
      {"counted, removal off", 3, 1, false, 2, 1, true},
      {"used up", -1, 1, true, -1, 1, true},
      {"kept after the question", -2, 1, true, -2, 1, true},
  };
  for (const Use& c : cases) {
    SCOPED_TRACE(c.what);
    ItemPlay p;
    Item& it = p.item(58);
    it.gt(-1, false);
    // Set after gt, which writes get itself and would overwrite the row's value.
    it.chance = c.chance;
    it.get = c.get;
    p.wpl().now_item = 58;
    p.wpl().subItem(58, c.remove);
    EXPECT_EQ(it.chance, c.chanceAfter);
    EXPECT_EQ(it.get, c.getAfter);
    EXPECT_EQ(p.wpl().placeOf(58) >= 0, c.stays);
    EXPECT_EQ(p.wpl().now_item, -1);
  }
}

TEST(Inventory, RemovingAnItemThatIsNotThereOnlyClearsTheCurrentItem) {
  ItemPlay p;
  const Wpl::List before = p.wpl().get();
  p.wpl().now_item = 20;
  p.wpl().subItemAtOnce(77);
  EXPECT_EQ(p.wpl().get(), before);
  EXPECT_EQ(p.wpl().now_item, -1);
  EXPECT_EQ(p.wpl().total, 1);
}

// Follows chance through the whole cycle: -1 raises the question, keeping gives -2, the view's dq
// button puts it back to -1 and asks again, deleting gives 0 and frees the place, and a new gt
// restores 1.
TEST(Inventory, TheDeletionQuestionDeletesOrKeepsAndAKeptItemCanBeDiscardedLater) {
  ItemPlay p;
  Item& it = p.item(58);
  it.gt(-1, false);
  it.chance = -1;
  p.click("mc");  // the next release asks
  EXPECT_EQ(p.ctx().main.zt, 0);
  EXPECT_TRUE(p.ctx().item.showSelect);
  EXPECT_TRUE(p.viewOpen());
  EXPECT_EQ(p.wpl().ck_item, 58);
  EXPECT_EQ(p.tt(), "“手轮”已无使用价值，从物品栏中删除该物品吗？");
  EXPECT_EQ(p.screen()->text("s3")->text(), "删除");
  EXPECT_EQ(p.screen()->text("s4")->text(), "保留");
  for (const char* b : {"back", "fj", "sy", "dq"}) EXPECT_FALSE(p.view()->child(b)->visible) << b;

  p.click("s4");  // keep
  EXPECT_EQ(it.chance, -2);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.viewOpen());
  EXPECT_FALSE(p.ctx().item.showSelect);
  EXPECT_EQ(p.screen()->text("s3")->text(), "");
  EXPECT_EQ(p.screen()->text("s4")->textColor(), 0x999999u);
  EXPECT_GE(p.wpl().placeOf(58), 0);

  p.openView(58);
  EXPECT_TRUE(p.view()->child("dq")->visible);
  p.click("ck/dq");  // asks again at once
  EXPECT_EQ(it.chance, -1);
  EXPECT_TRUE(p.ctx().item.showSelect);
  p.click("s3");  // delete
  EXPECT_EQ(it.chance, 0);
  EXPECT_EQ(p.wpl().placeOf(58), -1);
  EXPECT_EQ(p.ctx().main.zt, 1);
  EXPECT_FALSE(p.viewOpen());

  it.gt(-1, false);  // found again: usable again
  EXPECT_EQ(it.chance, 1);
}

// Item 58 sits in slot 1, right after item 20. The first back press finds it selected while item
// 20 is on view and switches; the second finds nothing else to switch to and closes.
TEST(Inventory, ABackPressWhileAnotherItemIsSelectedSwitchesTheViewToIt) {
  ItemPlay p;
  p.item(58).gt(-1, false);
  p.openView(20);
  p.clickSlot(1);
  ASSERT_EQ(p.wpl().now_item, 58);
  p.click("ck/back");
  EXPECT_TRUE(p.viewOpen());
  EXPECT_EQ(p.wpl().ck_item, 58);
  EXPECT_EQ(p.view()->text("info")->text(), p.item(58).nowInfo());
  p.click("ck/back");
  EXPECT_FALSE(p.viewOpen());
  EXPECT_EQ(p.ctx().main.zt, 0.9);
}

TEST(Inventory, TheUseButtonShowsForFoodAndMedicineWithUsesLeftAndHandsThemToTheStory) {
  struct Row {
    int item;
    int count;
    bool shown;
  };
  for (Row r : {Row{77, 1, true}, Row{77, 0, false}, Row{78, 2, true}, Row{58, 3, false}}) {
    // Item and count in one number, so the two rows of item 77 trace as 771 and 770.
    SCOPED_TRACE(r.item * 10 + r.count);
    ItemPlay p;
    Item& it = p.item(r.item);
    it.gt(-1, false);
    // Overrides the count after gt, since obtaining a counted item fills in a count of its own (9
    // for item 57).
    it.re = r.count;
    p.openView(r.item);
    EXPECT_EQ(p.view()->child("sy")->visible, r.shown);
    if (!r.shown) continue;
    p.click("ck/sy");
    EXPECT_TRUE(p.wpl().tips);
    EXPECT_FALSE(p.view()->child("sy")->visible);
    EXPECT_FALSE(p.view()->child("back")->visible);
  }
}

// Place 13 is slot 3 of page 2 (13 / 10 + 1 and 13 % 10), hence the clip x3 and slot(3). A null
// clip asks for the flash; a given clip is moved to the slot's position.
TEST(Inventory, DingWeiTurnsToTheItemsPageAndFlashesOrCoversItsSlot) {
  ItemPlay p;
  Wpl& w = p.wpl();
  w.get()[13] = 58;
  w.now_item = 20;
  w.DingWei(nullptr, 58);
  EXPECT_EQ(w.page, 2);
  EXPECT_EQ(w.now_item, -1);
  Clip* flash = p.screen()->clip("wpl")->clip("x3");
  ASSERT_TRUE(flash);
  EXPECT_TRUE(flash->isPlaying());
  EXPECT_GE(flash->currentFrame(), 2);
  for (int i = 0; i < 40; ++i) p.host.frame();
  EXPECT_EQ(flash->currentFrame(), 1);  // one flash, then rest
  EXPECT_FALSE(flash->isPlaying());

  auto marker = p.host.stage.createEmptyClip();
  w.DingWei(marker.get(), 58);
  EXPECT_EQ(marker->x, p.slot(3)->x);
  EXPECT_EQ(marker->y, p.slot(3)->y);
  w.DingWei(marker.get(), 77);  // not in the bar: nothing
  EXPECT_EQ(marker->x, p.slot(3)->x);
}

// The description is built from re when asked for, but the slot's label is drawn text, so showItem
// runs after each direct change of re.
TEST(Inventory, ACountedItemsSlotAndDescriptionFollowItsCount) {
  ItemPlay p;
  Item& ammo = p.item(57);
  ammo.gt(-1, false);
  EXPECT_EQ(ammo.re, 9);
  EXPECT_EQ(ammo.nowInfo(), "手枪的子弹。当前数量：9");
  ammo.re = 4;  // a puzzle takes five
  p.wpl().showItem(1);
  EXPECT_EQ(ammo.nowInfo(), "手枪的子弹。当前数量：4");
  EXPECT_EQ(p.slot(p.wpl().placeOf(57))->text("t")->text(), "x4");
  p.openView(57);
  EXPECT_EQ(p.tt(), "手枪的子弹。当前数量：4");
  ammo.re = 3;
  // Showing the same page again also refreshes the text of the open view.
  p.wpl().showItem(p.wpl().page);
  EXPECT_EQ(p.view()->text("info")->text(), "手枪的子弹。当前数量：3");
}

}  // namespace
}  // namespace qm::test
