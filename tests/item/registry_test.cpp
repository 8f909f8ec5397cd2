// The registry: every object of a play at its index, the item classes the
// catalogue names, and the catalogue's texts and pictures for every item.
#include <set>
#include <typeinfo>

#include "assets/Library.h"
#include "item/ItemTexts.h"
#include "item/NewObject.h"
#include "item/catalogue/Box.h"
#include "item/catalogue/CardKeys.h"
#include "item/catalogue/Counted.h"
#include "item/catalogue/KeyParts.h"
#include "item/catalogue/Keys.h"
#include "item/catalogue/Things.h"
#include "item/catalogue/TurnOver.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

// Compares the exact dynamic type: typeid on a reference to a polymorphic class looks at the
// object itself, so an object of a class derived from T does not match, as it would with
// dynamic_cast.
template <class T>
bool is(const Item& i) {
  return typeid(i) == typeid(T);
}

// One row of the expected table. The type is kept as a pointer to an instance of is<T>, which lets
// a plain loop check a different class per row; name only serves the failure message.
struct ClassAt {
  int index;
  bool (*is)(const Item&);
  const char* name;
};

// AT(0, _0_Key) expands to {0, &is<_0_Key>, "_0_Key"}, so the class tested and the name printed
// cannot drift apart.
#define AT(i, T) {i, &is<T>, #T}
// Each index may appear only once. An index left out, such as 21 or 24, is expected to hold an
// ItemGeneric.
const ClassAt kClasses[] = {
    AT(0, _0_Key),          AT(1, _1_Key),         AT(2, _2_Key),          AT(3, _3_Key),
    AT(4, _4_Key),          AT(5, _5_Key),         AT(6, _6_Key),          AT(7, _7_Key),
    AT(8, _8_Key),          AT(9, _9_Key),         AT(10, _10_Key),        AT(11, _11_CardKey),
    AT(12, _12_CardKey),    AT(13, _13_CardKey),   AT(14, _14_CardKey),    AT(15, _15_CardKey),
    AT(16, _16_CardKey),    AT(17, _17_Paper),     AT(18, _18_Box),        AT(19, _19_Heel),
    AT(20, _20_BJX),        AT(22, _22_DW),        AT(23, _23_DW),         AT(25, _25_DW),
    AT(27, _27_DW),         AT(29, _29_DW),        AT(33, _33_DW),         AT(34, _34_DW),
    AT(49, _49_BDQX),       AT(56, _56_Gun),       AT(57, _57_Ammo),       AT(58, _58_HandWheel),
    AT(59, _59_Mask),       AT(60, _60_KeyTooth),  AT(65, _65_KeyTooth),   AT(69, _69_KeyTooth),
    AT(70, _70_KeyTooth),   AT(77, _77_Food),      AT(78, _78_Pill),       AT(79, _79_Brick),
    AT(80, _80_Brick),      AT(84, _84_Key),       AT(89, _89_Key),        AT(90, _90_Key),
    AT(91, _91_Key),        AT(99, _99_Duck),      AT(100, _100_Stick),    AT(101, _101_Body),
    AT(104, _104_Body),     AT(105, _105_Body),    AT(108, _108_Card),
};
#undef AT

struct Registry : ::testing::Test {
  // Declared before lists, so it is destroyed after them: the context handed to NewObject outlives
  // the lists it filled.
  Harness h;
  ObjectLists lists;
  void SetUp() override { NewObject(h.ctx(), lists); }
};

TEST_F(Registry, FillsTheThreeListsInIndexOrder) {
  ASSERT_EQ(lists.items.size(), 109u);
  ASSERT_EQ(lists.miti.size(), 35u);
  ASSERT_EQ(lists.plots.size(), 71u);
  // The other tests find an item by subscript, which is only right while position and index agree.
  // Each list counts from 0 on its own.
  for (size_t i = 0; i < lists.items.size(); ++i) EXPECT_EQ(lists.items[i]->index, int(i));
  for (size_t i = 0; i < lists.miti.size(); ++i) EXPECT_EQ(lists.miti[i]->index, int(i));
  for (size_t i = 0; i < lists.plots.size(); ++i) EXPECT_EQ(lists.plots[i]->index, int(i));
}

TEST_F(Registry, PutsEveryNamedItemClassAtItsIndexAndThePlaceholderEverywhereElse) {
  std::set<int> named;
  for (const ClassAt& c : kClasses) {
    named.insert(c.index);
    EXPECT_TRUE(c.is(*lists.items[size_t(c.index)])) << c.name << " at " << c.index;
  }
  // The set drops repeated indexes, so a duplicate row in kClasses would bring this below 51.
  EXPECT_EQ(named.size(), 51u);  // the two tables agree on 51 classed items and 58 placeholders
  for (int i = 0; i < 109; ++i)
    if (!named.count(i)) { EXPECT_TRUE(is<ItemGeneric>(*lists.items[size_t(i)])) << i; }
}

TEST_F(Registry, CatalogueValuesOfTheClassedItems) {
  auto& it = lists.items;
  EXPECT_EQ(it[0]->chance, 999);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(it[size_t(k)]->chance, 999) << k;
    // For k = 3 the pair is {63, 23}; the order counts, as vectors compare element by element.
    EXPECT_EQ(it[size_t(k)]->zuheArr, (std::vector<int>{60 + k, 20 + k})) << k;
    EXPECT_EQ(it[size_t(k)]->link, "组合钥匙") << k;
  }
  const char* letters[] = {"S", "A", "M", "P", "L", "E"};
  for (int c = 11; c <= 16; ++c) {
    // The cast to a reference throws when the item is no CardKey, which fails the test instead of
    // reading a wrong object.
    EXPECT_EQ(dynamic_cast<CardKey&>(*it[size_t(c)]).letter, letters[c - 11]);
    EXPECT_EQ(it[size_t(c)]->link, "钥匙卡");
  }
  // handles: distinct words of two or three characters, any numbered key as target
  std::set<std::string> words;
  for (int i : {22, 23, 25, 27, 29, 33, 34, 49}) {
    const Item& handle = *it[size_t(i)];
    EXPECT_EQ(handle.link, "钥匙柄") << i;
    // Must stop the test here, because the next line dereferences zuhe.
    ASSERT_TRUE(handle.zuhe && handle.zuhe->list) << i;
    EXPECT_EQ(handle.zuhe->target, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are
    // skipped, so two Chinese characters of three bytes each give 2, not 6.
    const size_t chars = std::count_if(handle.note.begin(), handle.note.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
    EXPECT_TRUE(chars == 2 || chars == 3) << handle.note;
    words.insert(handle.note);
  }
  EXPECT_EQ(words.size(), 8u);
  for (int i : {25, 29, 34}) EXPECT_EQ(it[size_t(i)]->getNeedOther, -2) << i;
  EXPECT_EQ(it[91]->getNeedOther, 105);
  EXPECT_EQ(it[89]->chance, 999);
  EXPECT_EQ(it[20]->zuhe->target, (std::vector<int>{0}));
  EXPECT_EQ(it[60]->zuhe->target, (std::vector<int>{0}));
  EXPECT_EQ(it[65]->zuhe->target, (std::vector<int>{5}));
  EXPECT_EQ(it[108]->re, 9000);
  EXPECT_EQ(it[57]->get_arr, (std::vector<int>{9}));
  EXPECT_TRUE(it[77]->isMultiPlace() && it[78]->isMultiPlace());
  EXPECT_EQ(it[77]->link, "食物");
  EXPECT_EQ(it[78]->link, "药物");
  EXPECT_EQ(it[57]->infoOf(1), "手枪的子弹。当前数量：0");
  for (int i : {101, 104, 105}) EXPECT_EQ(it[size_t(i)]->link, "如故人偶");
  EXPECT_EQ(cardKey(h.ctx(), 12), "");  // no play running: no list to look in
}

TEST_F(Registry, APlaceholderOutsideTheCatalogueSaysItIsNotSet) {
  // Built from the context alone, without an index, so it shows the defaults an item has before
  // any catalogue values.
  ItemGeneric none(h.ctx());
  EXPECT_EQ(none.index, -1);
  EXPECT_EQ(none.nowName(), "not_set");
  EXPECT_EQ(none.nowInfo(), "Generic Item, not set");
  EXPECT_TRUE(none.p.empty());
  EXPECT_FALSE(none.zuhe);
  EXPECT_EQ(none.chance, 1);
  EXPECT_EQ(none.zt, 1);
  EXPECT_EQ(none.get, 0);
}

// Every item the game can hand over reads as a real thing, in every state its picture has.
TEST_F(Registry, EveryItemHasANameADescriptionAndAPictureForEachState) {
  const Library& lib = *h.host.library;
  const SymbolDef* picture = lib.symbol("ItemPicture");
  const SymbolDef* large = lib.symbol("ItemPictureLarge");
  ASSERT_TRUE(picture && large);
  EXPECT_EQ(picture->frames, 110);
  EXPECT_EQ(large->frames, 110);
  for (const auto& item : lists.items) {
    SCOPED_TRACE(item->index);
    // With no names the loop below would check nothing and the frame comparison would pass for any
    // picture.
    ASSERT_FALSE(item->name.empty());
    for (size_t s = 0; s < item->name.size(); ++s) {
      EXPECT_FALSE(item->name[s].empty());
      EXPECT_NE(item->name[s], "not_set");
      // States count from 1 while names are stored from 0, so name[0] belongs with infoOf(1).
      EXPECT_FALSE(item->infoOf(int(s) + 1).empty());
    }
    for (const char* prefix : {"ItemState_", "ItemStateL_"}) {
      const SymbolDef* state = lib.symbol(prefix + std::to_string(item->index));
      ASSERT_TRUE(state);
      // An item with three names needs at least three frames in both pictures; spare frames are
      // accepted.
      EXPECT_GE(size_t(state->frames), item->name.size());
    }
  }
  EXPECT_EQ(itemTexts().size(), 109u);
}

}  // namespace
}  // namespace qm::test
