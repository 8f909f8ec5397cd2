/*
 * Builds the items, puzzles and plots of a play from three constant tables that pair an index with
 * a factory function. NewObject walks each index range in order, asks classAt for the factory of
 * that index and appends what it creates. Where the lookup gives nullptr, a generic object that is
 * told its index takes the place. Adding a class therefore means including its header and adding
 * one row, with the index below the matching limit in ObjectLists.
 */
#include "item/NewObject.h"

#include <span>
#include <utility>

#include "item/catalogue/Box.h"
#include "item/catalogue/CardKeys.h"
#include "item/catalogue/Counted.h"
#include "item/catalogue/KeyParts.h"
#include "item/catalogue/Keys.h"
#include "item/catalogue/Things.h"
#include "item/catalogue/TurnOver.h"
#include "juqing/_0_Begin.h"
#include "juqing/_1_Nightmare.h"
#include "juqing/_2_DreamHole.h"
#include "juqing/_30_M0.h"
#include "juqing/_3_IdentityDoor.h"
#include "juqing/_40_P0.h"
#include "juqing/_4_MitiPlot.h"
#include "juqing/_50_L0.h"
#include "juqing/_5_ItemPlot.h"
#include "juqing/_6_DjPlot.h"
#include "juqing/_7_HitTheDoor.h"
#include "juqing/_8_Stock.h"
#include "juqing/_9_BeginTips.h"
#include "miti/_11_Nayin_zf.h"
#include "miti/_1_Tunnel.h"
#include "miti/_12_Seven.h"
#include "miti/_13_Gas.h"
#include "miti/_15_JinShi.h"
#include "miti/_16_Coffin.h"
#include "miti/_17_Brick.h"
#include "miti/_18_Switch.h"
#include "miti/_19_Switch.h"
#include "miti/_20_Heel.h"
#include "miti/_21_Bullet.h"
#include "miti/_22_Bug.h"
#include "miti/_23_BMW.h"
#include "miti/_24_Math.h"
#include "miti/_25_Box.h"
#include "miti/_26_Poker.h"
#include "miti/_28_Money.h"
#include "miti/_29_ZST.h"
#include "miti/_30_KAQJ.h"
#include "miti/_31_Mask.h"
#include "miti/_32_BaiBan.h"
#include "miti/_33_Hide.h"
#include "miti/_34_Screen.h"
#include "miti/_4_WaWa.h"
#include "miti/_6_PassWord.h"
#include "miti/_7_Stock.h"
#include "miti/_8_Path.h"
#include "miti/_9_HandWheel.h"

namespace qm {

namespace {

// A plain function pointer lets the tables be constexpr and leaves nullptr free to mean that an
// index has no row.
template <class Base>
using Factory = std::unique_ptr<Base> (*)(Ctx&);

// Gives each class a function with the same signature, so unlike constructors fit one table. T is
// built from ctx alone and gets no index here: _18_Box passes 18 to Item itself, so the number in
// its row has to agree with the one in its constructor.
template <class Base, class T>
std::unique_ptr<Base> make(Ctx& ctx) {
  return std::make_unique<T>(ctx);
}

// The template argument picks the class and the call argument the index: item<_18_Box>(18) yields
// the pair of 18 and the address of make<Item, _18_Box>.
template <class T>
constexpr std::pair<int, Factory<Item>> item(int index) {
  return {index, &make<Item, T>};
}

// The items with a class of their own; every other index is an ItemGeneric.
constexpr std::pair<int, Factory<Item>> kItemClasses[] = {
    item<_0_Key>(0),          item<_1_Key>(1),          item<_2_Key>(2),          item<_3_Key>(3),
    item<_4_Key>(4),          item<_5_Key>(5),          item<_6_Key>(6),          item<_7_Key>(7),
    item<_8_Key>(8),          item<_9_Key>(9),          item<_10_Key>(10),        item<_11_CardKey>(11),
    item<_12_CardKey>(12),    item<_13_CardKey>(13),    item<_14_CardKey>(14),    item<_15_CardKey>(15),
    item<_16_CardKey>(16),    item<_17_Paper>(17),      item<_18_Box>(18),        item<_19_Heel>(19),
    item<_20_BJX>(20),        item<_22_DW>(22),         item<_23_DW>(23),         item<_25_DW>(25),
    item<_27_DW>(27),         item<_29_DW>(29),         item<_33_DW>(33),         item<_34_DW>(34),
    item<_49_BDQX>(49),       item<_56_Gun>(56),        item<_57_Ammo>(57),       item<_58_HandWheel>(58),
    item<_59_Mask>(59),       item<_60_KeyTooth>(60),   item<_65_KeyTooth>(65),   item<_69_KeyTooth>(69),
    item<_70_KeyTooth>(70),   item<_77_Food>(77),       item<_78_Pill>(78),       item<_79_Brick>(79),
    item<_80_Brick>(80),      item<_84_Key>(84),        item<_89_Key>(89),        item<_90_Key>(90),
    item<_91_Key>(91),        item<_99_Duck>(99),       item<_100_Stick>(100),    item<_101_Body>(101),
    item<_104_Body>(104),     item<_105_Body>(105),     item<_108_Card>(108),
};

template <class T>
constexpr std::pair<int, Factory<Miti>> miti(int index) {
  return {index, &make<Miti, T>};
}
// MitiGeneric needs its index, but a function pointer can carry no data, so N is compiled into the
// function. generic<14>() thus points to a function that builds MitiGeneric(ctx, 14).
template <int N>
std::unique_ptr<Miti> makeGeneric(Ctx& ctx) {
  return std::make_unique<MitiGeneric>(ctx, N);
}
template <int N>
constexpr std::pair<int, Factory<Miti>> generic() {
  return {N, &makeGeneric<N>};
}

// The puzzles by index, one row each (src/miti/_N_Name.*); an index not
// listed is a MitiGeneric too.
constexpr std::pair<int, Factory<Miti>> kMitiClassList[] = {
    // without behaviour of their own
    generic<0>(), generic<2>(), generic<3>(), generic<5>(), generic<10>(), generic<14>(), generic<27>(),
    // keypads and code locks
    miti<_6_PassWord>(6), miti<_12_Seven>(12), miti<_17_Brick>(17), miti<_20_Heel>(20),
    miti<_23_BMW>(23), miti<_24_Math>(24), miti<_31_Mask>(31), miti<_32_BaiBan>(32),
    // dials, slots and counters
    miti<_18_Switch>(18), miti<_19_Switch>(19), miti<_21_Bullet>(21), miti<_22_Bug>(22), miti<_29_ZST>(29),
    miti<_30_KAQJ>(30), miti<_33_Hide>(33),
    // the card table and the machines
    miti<_4_WaWa>(4), miti<_7_Stock>(7), miti<_8_Path>(8), miti<_26_Poker>(26),
    // sockets and room objects
    miti<_1_Tunnel>(1), miti<_9_HandWheel>(9), miti<_11_Nayin_zf>(11), miti<_13_Gas>(13), miti<_15_JinShi>(15), miti<_16_Coffin>(16),
    miti<_25_Box>(25), miti<_28_Money>(28), miti<_34_Screen>(34),
};
constexpr std::span<const std::pair<int, Factory<Miti>>> kMitiClasses{kMitiClassList};

// Scene classes join this table as they are written.
template <class T>
constexpr std::pair<int, Factory<Plot>> plot(int index) {
  return {index, &make<Plot, T>};
}

// The indices have gaps: 10 to 29 have no row, for example, so those plots become JuqingGeneric. A
// row at ObjectLists::kPlots (71) or above would not be looked up.
constexpr std::pair<int, Factory<Plot>> kPlotClassList[] = {
    plot<_0_Begin>(0),
    plot<_1_Nightmare>(1),
    plot<_2_DreamHole>(2),
    plot<_3_IdentityDoor>(3),
    plot<_4_MitiPlot>(4),
    plot<_5_ItemPlot>(5),
    plot<_6_DjPlot>(6),
    plot<_7_HitTheDoor>(7),
    plot<_8_Stock>(8),
    plot<_9_BeginTips>(9),
    plot<_30_M0>(30),
    plot<_40_P0>(40),
    plot<_50_L0>(50),
};
constexpr std::span<const std::pair<int, Factory<Plot>>> kPlotClasses{kPlotClassList};

// The first matching row wins, so a second row for the same index would have no effect. Callers
// name Base explicitly because template deduction does not see through the conversion from an
// array to a span.
template <class Base>
Factory<Base> classAt(std::span<const std::pair<int, Factory<Base>>> table, int index) {
  for (const auto& [i, f] : table)
    if (i == index) return f;
  return nullptr;
}

}  // namespace

// Objects are appended, not stored by index, so a list that already held 109 items would put item
// 0 at position 109. Items come first, then puzzles, then plots; a constructor run from here finds
// in the lists only what was made before it.
void NewObject(Ctx& ctx, ObjectLists& l) {
  for (int i = 0; i < ObjectLists::kItems; ++i) {
    auto f = classAt<Item>(kItemClasses, i);
    // Index 18 finds a row and gives a _18_Box; index 21 has none and gives ItemGeneric(ctx, 21).
    l.items.push_back(f ? f(ctx) : std::make_unique<ItemGeneric>(ctx, i));
  }
  for (int i = 0; i < ObjectLists::kMiti; ++i) {
    auto f = classAt<Miti>(kMitiClasses, i);
    l.miti.push_back(f ? f(ctx) : std::make_unique<MitiGeneric>(ctx, i));
  }
  for (int i = 0; i < ObjectLists::kPlots; ++i) {
    auto f = classAt<Plot>(kPlotClasses, i);
    l.plots.push_back(f ? f(ctx) : std::make_unique<JuqingGeneric>(ctx, i));
  }
}

}  // namespace qm
