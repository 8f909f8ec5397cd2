// The item record in a real play: where it lies, picking it up, obtaining
// it, and combining two items in the item view.
#include "tests/item/ItemPlay.h"

#include <optional>

#include "runtime/Stage.h"

namespace qm::test {
namespace {

// The stage point at the middle of a world clip's picture.
Point middleOf(Clip* holder) {
  // Needs a holder with an "mc" child; the result is used as the click point for getItem.
  Rect b = holder->clip("mc")->getBounds();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

// Looks at direct children only and gives nullptr when there is none, so callers that read its
// visibility must know the sparkle is there. Pass the screen's "mc" clip, not the camera layer.
Clip* sparkleIn(Clip* view) {
  for (auto& c : view->children())
    if (Clip* clip = c->asClip(); clip && clip->symbolName() == "ShanGuang") return clip;
  return nullptr;
}

TEST(ItemModel, TheCodeBoxLiesOnTheMeetingRoomTableSparklesAndIsTakenByAClick) {
  ItemPlay p;
  p.standAt(1, 1);
  Clip* holder = p.layerClip("mc1");
  ASSERT_TRUE(holder);
  EXPECT_TRUE(holder->visible);
  // Picture clips show item i at frame i + 2, so the box is at frame 20.
  EXPECT_EQ(holder->currentFrame(), 18 + 2);
  EXPECT_EQ(holder->clip("mc")->currentFrame(), 1);
  Clip* sparkle = sparkleIn(p.screen()->clip("mc"));
  ASSERT_TRUE(sparkle);
  EXPECT_TRUE(p.item(18).isShanGuang);

  p.click("mc/r/mc1");
  EXPECT_EQ(p.item(18).get, 1);
  EXPECT_EQ(p.wpl().placeOf(18), 1);  // after item 20
  EXPECT_EQ(p.tt(), "得到【密码盒】。");
  EXPECT_EQ(p.lastSound(), "S_on");
  EXPECT_FALSE(p.layerClip("mc1")->visible);
  EXPECT_EQ(p.ctx().room.cam, 1);  // the pick-up keeps the view from turning
  // The picture is hidden by the click itself; the sparkle is checked only after a frame has run.
  p.host.frame();
  EXPECT_FALSE(sparkleIn(p.screen()->clip("mc")));
  EXPECT_FALSE(p.item(18).isShanGuang);
}

// In close-up mode (main.zt 4) the sparkle stays a child of the view and is merely invisible, so
// it can come back. Turning to another view removes the clip. Each change of main.zt needs a frame
// before it shows.
TEST(ItemModel, TheSparkleHidesInCloseUpModeAndLeavesWithTheView) {
  ItemPlay p;
  p.standAt(1, 1);
  Clip* view = p.screen()->clip("mc");
  ASSERT_TRUE(sparkleIn(view));
  p.ctx().main.zt = 4;
  p.host.frame();
  EXPECT_FALSE(sparkleIn(view)->visible);
  p.ctx().main.zt = 1;
  p.host.frame();
  EXPECT_TRUE(sparkleIn(view)->visible);
  p.standAt(1, 2);
  EXPECT_FALSE(sparkleIn(view));
}

// One row. getNeedOther is -1 when no tool is needed, 999 when the item is out of reach whatever
// is held, -2 when a click never takes it, and otherwise the number of the tool that must be
// selected.
struct PickUp {
  const char* what;
  int getNeedOther;
  int held;  // -1 none
  double zt;
  bool taken;
  const char* message;
};

TEST(ItemModel, PickUpPreconditions) {
  const PickUp cases[] = {
      {"nothing needed, nothing held", -1, -1, 1, true, "得到【密码盒】。"},
      {"out of reach", 999, -1, 1, false, "太高了，够不到……"},
      {"out of reach with a tool held", 999, 50, 1, false, "太高了，够不到……"},
      {"only a puzzle hands it over", -2, -1, 1, false, ""},
      {"the tool it needs is held", 50, 50, 1, true, "得到【密码盒】。"},
      {"the tool it needs is not held", 50, -1, 1, false, "太高了，够不到……"},
      {"needs nothing but something is held", -1, 50, 1, false, ""},
      {"a room place in close-up mode", -1, -1, 4, false, ""},
  };
  for (const PickUp& c : cases) {
    SCOPED_TRACE(c.what);
    ItemPlay p;
    p.standAt(1, 1);
    // Item 50 is in the bar in every row, so the row where the tool is not held shows that owning
    // it is not enough: it must be the selected item.
    p.item(50).gt(-1, false);
    Item& box = p.item(18);
    box.getNeedOther = c.getNeedOther;
    p.wpl().now_item = c.held;
    p.ctx().main.zt = c.zt;
    // Cleared so that an expected empty message proves the click said nothing.
    p.screen()->text("tt")->setText("");
    Clip* holder = p.layerClip("mc1");
    Point at = middleOf(holder);
    Event release(EventType::Release);
    // The repeat shows that a refused click leaves nothing behind that would let the next one
    // succeed, and that a second click on a taken item changes neither its state nor the message.
    for (int tries = 0; tries < 2; ++tries) box.getItem(release, at.x, at.y);  // every click the same
    EXPECT_EQ(box.get, c.taken ? 1 : 0);
    EXPECT_EQ(p.wpl().haveGet, c.taken);
    EXPECT_EQ(p.tt(), c.message);
    if (c.held >= 0) { EXPECT_GE(p.wpl().placeOf(50), 0); }  // a single-use tool stays
  }
}

// A named place is looked up twice: under the clip of that name, and under a clip with "s_" before
// the name. getPath(true) prefers the "s_" copy, getPath(false) gives the plain one, and showItem
// draws into both.
TEST(ItemModel, NamedPlacesResolveUnderTheCameraLayerAndTheSecondCopyWinsForShowing) {
  ItemPlay p;
  p.standAt(1, 3);
  Clip* layer = p.ctx().play->room().cameraLayer();
  // A null symbol makes an empty clip to serve as a path step. The parent shares ownership, so the
  // returned pointer stays valid while the clip remains its child.
  auto add = [&](Clip* parent, const std::string& name, const char* symbol) {
    auto c = symbol ? p.host.stage.instantiate(symbol) : p.host.stage.createEmptyClip();
    c->name = name;
    parent->addChild(c);
    return c.get();
  };
  Clip* main = add(layer, "mtest", nullptr);
  Clip* inner = add(main, "inner", nullptr);
  Clip* deep = add(inner, "mc2", "ItemPicture");
  Clip* copy = add(add(layer, "s_mtest", nullptr), "mc1", "ItemPicture");
  Clip* plain = add(main, "mc1", "ItemPicture");
  // Moves this picture away from the copy, which stays at the origin, so the click point further
  // down is taken from the plain one.
  plain->x = 100;
  plain->y = 100;

  Item& it = p.item(50);
  it.place("mtest", 1);
  EXPECT_EQ(it.getPath(true), copy);
  EXPECT_EQ(it.getPath(false), plain);
  it.showItem();
  EXPECT_TRUE(plain->visible && copy->visible);
  EXPECT_EQ(plain->currentFrame(), 52);
  EXPECT_EQ(copy->currentFrame(), 52);
  EXPECT_FALSE(sparkleIn(p.screen()->clip("mc")));  // only room places sparkle

  // The names are walked from the camera layer, then the number picks the picture: mtest, inner,
  // mc2.
  it.p = {ItemPlace::inClip({"mtest", "inner"}, 2)};
  EXPECT_EQ(it.getPath(false), deep);
  it.p = {ItemPlace::inClip({"mtest", "nowhere"}, 2)};
  EXPECT_EQ(it.getPath(false), nullptr);  // every step must exist

  // In close-up mode an item inside the close-up can be taken.
  it.place("mtest", 1);
  // The same mode refuses an item with a room place, as the last row of PickUpPreconditions shows;
  // a place inside a named clip is what makes the difference.
  p.ctx().main.zt = 4;
  Point at = middleOf(plain);
  it.getItem(Event(EventType::Release), at.x, at.y);
  EXPECT_EQ(it.get, 1);
  it.showItem();
  EXPECT_FALSE(plain->visible || copy->visible);
}

TEST(ItemModel, AnItemWithoutAPlaceNeverShowsAndIsNeverClicked) {
  ItemPlay p;
  p.standAt(1, 1);
  Item& gun = p.item(56);
  EXPECT_TRUE(gun.p.empty());
  EXPECT_EQ(gun.getPath(), nullptr);
  gun.showItem();
  // The click point is on the code box's picture, so an item without a place must ignore even a
  // click that hits some other item.
  Point at = middleOf(p.layerClip("mc1"));
  gun.getItem(Event(EventType::Release), at.x, at.y);
  EXPECT_EQ(gun.get, 0);
  EXPECT_EQ(p.layerClip("mc1")->currentFrame(), 18 + 2);  // the box's picture is untouched
}

// The two lists run in parallel: 2 pieces at the first place, 1 at the second, so re goes from 2
// to 3. The second argument of inRoom is the number of the picture clip, not a view: room 34's
// place is clip mc3, seen here from view 1.
TEST(ItemModel, AMultiPlaceItemCountsEveryPlaceInOneSlot) {
  ItemPlay p;
  Item& food = p.item(77);
  // Both items would otherwise draw into the same clip, mc1 of room 1.
  p.item(18).p.clear();  // the table holds the rations instead of the box
  food.placeList({ItemPlace::inRoom(1, 1), ItemPlace::inRoom(34, 3)}, {2, 1});
  p.standAt(1, 1);
  EXPECT_EQ(p.layerClip("mc1")->currentFrame(), 77 + 2);
  p.click("mc/r/mc1");
  EXPECT_EQ(food.re, 2);
  EXPECT_EQ(p.tt(), "得到【军用口粮】x2。");
  const int q = p.wpl().placeOf(77);
  ASSERT_GE(q, 0);
  EXPECT_EQ(p.slot(q)->text("t")->text(), "x2");
  EXPECT_FALSE(p.layerClip("mc1")->visible);

  p.standAt(34, 1);
  ASSERT_TRUE(p.layerClip("mc3"));
  EXPECT_TRUE(p.layerClip("mc3")->visible);  // obtained, but this place is still full
  const int total = p.wpl().total;
  p.click("mc/r/mc3");
  EXPECT_EQ(food.re, 3);
  EXPECT_EQ(p.tt(), "得到【军用口粮】x1。");
  EXPECT_EQ(p.wpl().total, total);  // no second slot
  EXPECT_EQ(p.wpl().placeOf(77), q);
  // One mark per place, in the order of placeList; these and not get decide whether a place still
  // shows its picture.
  EXPECT_EQ(food.re_arr, (std::vector<int>{1, 1}));
  EXPECT_FALSE(p.layerClip("mc3")->visible);
}

// The first argument of gt picks the character's list, with -1 for the one on show; false as the
// second silences the message. That is why the text still names item 58 after item 59 was
// obtained.
TEST(ItemModel, ObtainingForACharacterWhoseListIsNotOnShowAnnouncesButFillsNoBar) {
  ItemPlay p;
  const auto before = p.wpl().rw_get;
  p.item(58).gt(1);
  EXPECT_EQ(p.item(58).get, 1);
  EXPECT_EQ(p.tt(), "得到【手轮】。");
  EXPECT_EQ(p.wpl().rw_get, before);
  p.item(59).gt(-1, false);  // silent, but on show
  EXPECT_EQ(p.tt(), "得到【手轮】。");
  EXPECT_GE(p.wpl().placeOf(59), 0);
}

// gt spends the tool itself, without any selection or click. It does so with removal off, so the
// single-use item 50 keeps its place while the counted item 7 drops from 999 to 998.
TEST(ItemModel, ObtainingAnItemThatNeedsAToolUsesTheToolOnce) {
  ItemPlay p;
  p.item(50).gt();
  p.item(7).gt();
  p.item(58).getNeedOther = 50;
  p.item(58).gt();
  EXPECT_GE(p.wpl().placeOf(50), 0);  // single use: stays (removal off)
  p.item(59).getNeedOther = 7;
  p.item(59).gt();
  EXPECT_EQ(p.item(7).chance, 998);  // counted: one use less
}

TEST(ItemModel, ToothAndHandleMakeANamedKeyInEitherOrderAndSplitBack) {
  for (bool toothViewed : {true, false}) {
    SCOPED_TRACE(toothViewed ? "tooth viewed" : "handle viewed");
    ItemPlay p;
    p.item(65).gt();
    p.item(23).gt();
    if (toothViewed) p.combineInView(65, 23);
    else p.combineInView(23, 65);
    Item& key = p.item(5);
    EXPECT_EQ(key.get, 1);
    // The tooth is stored first whichever part was on view; the split relies on this order when it
    // hands the parts back.
    EXPECT_EQ(key.zuheArr, (std::vector<int>{65, 23}));
    EXPECT_EQ(key.nowName(), "荆棘之钥");
    EXPECT_EQ(key.nowInfo(), "一把<font color='#00ff00'>【荆棘之钥】</font>，带有5号钥匙齿。");
    EXPECT_EQ(p.tt(), "得到【荆棘之钥】。");
    EXPECT_EQ(p.wpl().placeOf(65), -1);
    EXPECT_EQ(p.wpl().placeOf(23), -1);
    EXPECT_GE(p.wpl().placeOf(5), 0);
    EXPECT_EQ(p.wpl().now_item, -1);
    EXPECT_EQ(p.wpl().ck_item, 5);
    Clip* pic = p.view()->clip("mc");
    EXPECT_EQ(pic->currentFrame(), 5 + 2);
    // The emblem comes from the handle, not from the key's own number: 23 gives frame 3, just as
    // handle 29 gives frame 9 on key 9.
    EXPECT_EQ(pic->clip("mc")->clip("mc")->clip("dw")->currentFrame(), 3);  // the thorn of handle 23
    EXPECT_TRUE(p.view()->child("fj")->visible);

    p.click("ck/fj");
    EXPECT_EQ(p.wpl().placeOf(5), -1);
    EXPECT_LT(p.wpl().placeOf(65), p.wpl().placeOf(23));  // the tooth first, then the handle
    EXPECT_EQ(p.item(65).zt, 1);
    EXPECT_EQ(p.item(23).zt, 1);
    EXPECT_TRUE(key.zuheArr.empty());
    // The view moves on to the handle, the part given back last.
    EXPECT_EQ(p.wpl().ck_item, 23);
    EXPECT_EQ(pic->currentFrame(), 23 + 2);
    EXPECT_FALSE(p.view()->child("fj")->visible);
    EXPECT_EQ(p.tt(), "还原成功。");
  }
}

// Item 20 needs no gt because every play starts with it. The key records no parts in zuheArr, so
// there is nothing to split and the fj button stays hidden.
TEST(ItemModel, TheStarEmblemAndThePlainToothMakeTheMasterKeyWithNoSplit) {
  ItemPlay p;
  ASSERT_EQ(p.wpl().placeOf(20), 0);  // the tutorial's bag
  p.item(60).gt();
  p.combineInView(20, 60);
  EXPECT_EQ(p.item(0).get, 1);
  EXPECT_GE(p.wpl().placeOf(0), 0);
  EXPECT_EQ(p.wpl().placeOf(20), -1);
  EXPECT_EQ(p.wpl().placeOf(60), -1);
  EXPECT_TRUE(p.item(0).zuheArr.empty());
  EXPECT_FALSE(p.view()->child("fj")->visible);
  EXPECT_EQ(p.tt(), "得到【北极星钥匙】。");
}

// One row: the item on view, the item selected in the bar, and the level written into each one's
// spec. An empty level means none is set.
struct Refusal {
  const char* what;
  int viewed, held;
  std::optional<int> viewedLevel, heldLevel;
  bool combines;
};

// Only a level on the viewed side makes a demand: the held side must then have one at least as
// high. Level 2 refuses a held 1 or none and accepts 2 or 3, while a level on the held side alone
// is ignored.
TEST(ItemModel, CombinationsThatAreRefusedChangeNothing) {
  const Refusal cases[] = {
      {"an item with itself", 65, 65, {}, {}, false},
      {"two lists", 22, 23, {}, {}, false},
      {"no spec on one side", 65, 50, {}, {}, false},
      {"no level needed", 65, 23, {}, {}, true},
      {"levels on the held side only", 65, 23, {}, 1, true},
      {"a level against none", 65, 23, 2, {}, false},
      {"a lower level", 65, 23, 2, 1, false},
      {"the same level", 65, 23, 2, 2, true},
      {"a higher level", 65, 23, 2, 3, true},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    ItemPlay p;
    for (int i : {65, 22, 23, 50}) p.item(i).gt(-1, false);
    // Item 50 has no spec at all, so the level can be written only where one exists.
    if (p.item(c.viewed).zuhe) p.item(c.viewed).zuhe->level = c.viewedLevel;
    if (p.item(c.held).zuhe) p.item(c.held).zuhe->level = c.heldLevel;
    const Wpl::List bar = p.wpl().get();
    p.screen()->text("tt")->setText("");
    p.wpl().now_item = c.held;
    p.item(c.viewed).f_zuhe();
    EXPECT_EQ(p.item(5).get, c.combines ? 1 : 0);
    if (!c.combines) {
      // Result 5 belongs to the pair 65 and 23 only, so for the other pairs it is this comparison
      // of the whole bar that shows nothing was made or used up.
      EXPECT_EQ(p.wpl().get(), bar);
      EXPECT_EQ(p.tt(), "");
    }
  }
}

// Both specs name item 50 as the result, so the viewed item turns into its own next state: zt goes
// from 1 to 2 and the message uses the name set for state 2.
TEST(ItemModel, ACombinationWhoseResultIsTheViewedItemAdvancesItAndMovesItToTheFirstFreePlace) {
  ItemPlay p;
  Item& v = p.item(50);
  Item& c = p.item(51);
  v.zuhe = ZuheSpec::to(50);
  c.zuhe = ZuheSpec::to(50);
  v.setName(2, "点燃的蜡烛");
  c.gt(-1, false);  // place 1, after item 20
  // Items 52 to 54 fill places 2 to 4, so that item 50 starts at 5 and its move to place 1 can be
  // told from staying put.
  for (int i = 0; i < 3; ++i) p.item(52 + i).gt(-1, false);
  v.gt(-1, false);  // place 5
  ASSERT_EQ(p.wpl().placeOf(50), 5);
  p.openView(50);
  p.wpl().now_item = 51;
  v.f_zuhe();
  EXPECT_EQ(v.zt, 2);
  EXPECT_EQ(p.wpl().placeOf(51), -1);
  EXPECT_EQ(p.wpl().placeOf(50), 1);  // moved into the place the other part left
  EXPECT_EQ(p.tt(), "得到【点燃的蜡烛】。");
  EXPECT_EQ(p.wpl().ck_item, 50);
}

// The text belongs to the resulting item, 5, not to either part, and is shown instead of the usual
// line naming what was obtained.
TEST(ItemModel, ACombinationMessageReplacesTheStandardOne) {
  ItemPlay p;
  p.item(5).zuheInfo = {"钥匙齿稳稳地卡进了钥匙柄。"};
  p.item(65).gt(-1, false);
  p.item(23).gt(-1, false);
  p.wpl().now_item = 23;
  p.item(65).f_zuhe();
  EXPECT_EQ(p.tt(), "钥匙齿稳稳地卡进了钥匙柄。");
}

}  // namespace
}  // namespace qm::test
