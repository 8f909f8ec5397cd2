// The special items in the item view and the bar: the code box, the shoe,
// the paper note and the bricks, the bank card, keys and key cards.
#include "item/catalogue/Box.h"
#include "item/catalogue/CardKeys.h"
#include "juqing/Plot.h"
#include "miti/Miti.h"
#include "tests/item/ItemPlay.h"
#include "world/Door.h"

#include <functional>

namespace qm::test {
namespace {

Clip* viewState(ItemPlay& p) { return p.view()->clip("mc")->clip("mc"); }

void markPlayed(ItemPlay& p, int scene, int module) {
  auto& done = p.ctx().play->plots()[size_t(scene)]->done;
  if (done.size() <= size_t(module)) done.resize(size_t(module) + 1, 0);
  done[size_t(module)] = 1;
}

// Clicks the box's wheel i `times` times.
void turnWheel(ItemPlay& p, int i, int times) {
  for (int n = 0; n < times; ++n) p.click("ck/mc/mc/t" + std::to_string(i));
}

void dial(ItemPlay& p, const std::string& code) {
  for (int i = 0; i < 4; ++i) turnWheel(p, i, code[size_t(i)] - '0');
}

TEST(Catalogue, TheCodeBoxNeverOpensBeforeTheClueWasShownEvenWithTheRightCode) {
  ItemPlay p;
  p.item(18).gt(-1, false);
  p.openView(18);
  dial(p, _18_Box::kCode);
  auto& box = static_cast<_18_Box&>(p.item(18));
  EXPECT_EQ(box.digits(), _18_Box::kCode);
  EXPECT_EQ(viewState(p)->text("t2")->text(), std::string(1, _18_Box::kCode[2]));
  EXPECT_EQ(p.slot(p.wpl().placeOf(18))->clip("mc")->text("t2")->text(), std::string(1, _18_Box::kCode[2]));
  EXPECT_EQ(box.zt, 1);
  EXPECT_FALSE(box.ff_re());
  turnWheel(p, 0, 10);  // a full turn of the first wheel: 9 wraps to 0 on the way
  EXPECT_EQ(box.digits(), _18_Box::kCode);
  EXPECT_EQ(box.zt, 1);
}

TEST(Catalogue, TheRightCodeOpensTheBoxAndTheOpenedBoxGivesThePlainTooth) {
  ItemPlay p;
  markPlayed(p, 9, 3);  // the projector screen has been looked at
  p.item(18).gt(-1, false);
  p.openView(18);
  dial(p, "3510");
  EXPECT_EQ(p.item(18).zt, 1);
  turnWheel(p, 3, 6);
  EXPECT_EQ(p.item(18).zt, 2);
  EXPECT_EQ(p.tt(), "密码正确。");
  EXPECT_EQ(viewState(p)->currentFrame(), 2);
  EXPECT_EQ(p.slot(p.wpl().placeOf(18))->clip("mc")->currentFrame(), 2);

  p.click("ck/mc");
  EXPECT_EQ(p.wpl().placeOf(18), -1);
  EXPECT_GE(p.wpl().placeOf(60), 0);
  EXPECT_EQ(p.wpl().ck_item, 60);
  EXPECT_EQ(p.view()->clip("mc")->currentFrame(), 60 + 2);
  EXPECT_EQ(p.tt(), "得到【无号钥匙齿】。");
}

TEST(Catalogue, SolveForMeOpensTheBoxThroughItsOk) {
  ItemPlay p;
  p.item(18).gt(-1, false);
  p.item(18).f_ok();
  EXPECT_EQ(p.item(18).zt, 2);
  EXPECT_EQ(p.item(18).nowName(), "打开的密码盒");
  EXPECT_EQ(p.slot(p.wpl().placeOf(18))->clip("mc")->currentFrame(), 2);
}

TEST(Catalogue, TheShoeTurnsOverUntilItsHeelMayComeOff) {
  ItemPlay p;
  Item& shoe = p.item(19);
  shoe.gt(-1, false);
  p.openView(19);
  p.click("ck/mc/mc/mc");  // the heel, too early: the shoe only turns over
  EXPECT_EQ(shoe.zt, 1);
  EXPECT_EQ(viewState(p)->currentFrame(), 3);
  EXPECT_EQ(p.tt(), "观察鞋子。");
  p.click("ck/mc/mc");
  EXPECT_EQ(viewState(p)->currentFrame(), 1);

  markPlayed(p, 4, 5);
  p.click("ck/mc/mc/mc");
  EXPECT_EQ(shoe.zt, 2);
  EXPECT_EQ(viewState(p)->currentFrame(), 2);
  EXPECT_EQ(p.tt(), "掰断了鞋跟。");
  EXPECT_EQ(shoe.nowName(), "鞋跟");
  EXPECT_EQ(p.slot(p.wpl().placeOf(19))->clip("mc")->currentFrame(), 2);
  EXPECT_EQ(p.view()->text("info")->text(), shoe.infoOf(2));
  p.click("ck/mc/mc");  // the heel itself does not turn
  EXPECT_EQ(viewState(p)->currentFrame(), 2);
}

TEST(Catalogue, ThePaperNoteAndTheBricksTurnOverInTheView) {
  struct Row {
    int item;
    const char* message;
    const char* sound;
  };
  for (Row r : {Row{17, "翻转字条。", "S_page"}, Row{79, "翻转砖头。", "S_on"}, Row{80, "翻转砖头。", "S_on"}}) {
    SCOPED_TRACE(r.item);
    ItemPlay p;
    p.item(r.item).gt(-1, false);
    p.openView(r.item);
    p.click("ck/mc/mc");
    EXPECT_EQ(viewState(p)->currentFrame(), 2);
    EXPECT_EQ(p.tt(), r.message);
    EXPECT_EQ(p.lastSound(), r.sound);
    p.click("ck/mc/mc");
    EXPECT_EQ(viewState(p)->currentFrame(), 1);
  }
}

TEST(Catalogue, TheBrickWithTheClueShowsPuzzle17sDigitsOnItsBack) {
  ItemPlay p;
  p.ctx().play->miti()[17]->re_arr = nlohmann::json::array({0, 0, nlohmann::json::array({7, 2, 0, 3})});
  p.item(79).gt(-1, false);
  p.openView(79);
  p.click("ck/mc/mc");
  EXPECT_EQ(viewState(p)->text("t")->text(), "7203");
}

TEST(Catalogue, TheBurningNoteShowsInItsSlot) {
  ItemPlay p;
  p.item(17).gt(-1, false);
  p.item(17).zt = 3;  // lit at the star
  p.wpl().showItem(1);
  EXPECT_EQ(p.slot(p.wpl().placeOf(17))->clip("mc")->currentFrame(), 3);
  EXPECT_EQ(p.item(17).nowName(), "燃烧的字条");
}

TEST(Catalogue, TheBankCardShowsPuzzle31sClueInTheViewAndTheBar) {
  ItemPlay p;
  p.ctx().play->miti()[31]->re = nlohmann::json::array({12, 4, 9, 30});
  p.item(108).gt(-1, false);
  const int q = p.wpl().placeOf(108);
  // two numbers a row, so the four stay on the card
  EXPECT_EQ(p.slot(q)->clip("mc")->text("t")->text(), "12 4\n9 30");
  p.openView(108);
  EXPECT_EQ(viewState(p)->text("t")->text(), "12 4\n9 30");
  EXPECT_EQ(p.item(108).re, 9000);
}

TEST(Catalogue, HandlesAndKeysShowTheirEmblemInTheBar) {
  ItemPlay p;
  p.item(49).gt(-1, false);
  p.item(9).gt(-1, false);  // parts [69, 29]: the bell of handle 29
  auto emblem = [&](int item) { return p.slot(p.wpl().placeOf(item))->clip("mc")->clip("mc")->clip("dw")->currentFrame(); };
  EXPECT_EQ(emblem(49), 29);
  EXPECT_EQ(emblem(9), 9);
  EXPECT_EQ(p.item(9).nowName(), "铜钟之钥");
}

TEST(Catalogue, AKeyWhoseHandleHasNoWordKeepsItsOwnName) {
  ItemPlay p;
  p.item(1).gt(-1, false);  // parts [61, 21]: badge 21 gives no word
  EXPECT_EQ(p.item(1).nowName(), "1号钥匙");
}

// A locked door names its keyhole's number ("【k】号锁孔"); the key that
// fits it shows that number in the bar and in the view, and names it in its
// description, also once a handle has given it a word.
TEST(Catalogue, EveryNumberedKeyShowsTheNumberOfItsKeyhole) {
  ItemPlay p;
  std::function<bool(DisplayObject*, const std::string&)> shows = [&](DisplayObject* o, const std::string& text) {
    if (!o || !o->visible) return false;
    if (TextField* t = o->asText()) return t->text() == text;
    if (Clip* c = o->asClip())
      for (auto& ch : c->children())
        if (shows(ch.get(), text)) return true;
    return false;
  };
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE(k);
    const std::string n = std::to_string(k);
    p.item(k).gt(-1, false);
    p.host.frame();
    const std::string info = p.item(k).nowInfo();
    EXPECT_TRUE(info.find("【" + n + "】号锁孔") != std::string::npos || info.find(n + "号钥匙齿") != std::string::npos)
        << p.item(k).nowName() << ": " << info;
    EXPECT_TRUE(shows(p.slot(p.wpl().placeOf(k) % Wpl::gz_total), n)) << "the number on the icon in the bar";
    p.openView(k);
    EXPECT_TRUE(shows(p.view()->clip("mc"), n)) << "the number on the picture in the view";
    p.click("ck/back");
    p.idle();
  }
  // the doors that want key 0 name the number the north-star key shows
  const Door& door = p.ctx().play->door();
  int locked = 0;
  for (int s = 1; s < Door::kSides; ++s)
    if (door.d[size_t(s)].state == 0 && door.d[size_t(s)].key == 0) {
      EXPECT_NE(door.lockMessage(s).find("【0】"), std::string::npos) << s;
      ++locked;
    }
  EXPECT_GT(locked, 0);
  EXPECT_EQ(p.item(0).nowName(), "北极星钥匙");
}

TEST(Catalogue, KeyCardsCarryTheRouteLetters) {
  ItemPlay p;
  const char* letters[] = {"S", "A", "M", "P", "L", "E"};
  for (int c = 11; c <= 16; ++c) EXPECT_EQ(cardKey(p.ctx(), c), letters[c - 11]);
  EXPECT_EQ(cardKey(p.ctx(), 10), "");
  EXPECT_EQ(cardKey(p.ctx(), 200), "");
}

}  // namespace
}  // namespace qm::test
