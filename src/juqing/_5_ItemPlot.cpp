/*
 * Handles eating, taking medicine and resting for the party. The use button raises a flag in the
 * item view; triggers turns it into a question, partyChoice lists the members in arr, and the jump
 * leads from module 1 to 2 for food or from 3 to 4 for medicine. Those modules either refuse or
 * queue a setValue line, and setValue then spends the item and changes the member. Breaks take a
 * shorter path, with js carrying the tired member from triggers to module 6 and setValue. Clearing
 * entries of done lets the headache and the break come back.
 */
#include "juqing/_5_ItemPlot.h"

#include <algorithm>
#include <cmath>

#include "item/Item.h"
#include "item/Wpl.h"
#include "juqing/Cast.h"
#include "juqing/Party.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using json = nlohmann::json;

namespace {
constexpr int kHeadacheMember = 6;
constexpr int kCook = 3;    // refuses rations while not really hungry
constexpr int kRation = 77;
// Bounds for a ration: below 65 it restores half the current stamina but stops at 70, from 65 up
// it gives a flat 5.
constexpr double kFull = 70, kNearlyFull = 65;
}  // namespace

const Plot::ModuleRow _5_ItemPlot::kModuleRows[] = {
    {1, &_5_ItemPlot::module_1}, {2, &_5_ItemPlot::module_2}, {3, &_5_ItemPlot::module_3},
    {4, &_5_ItemPlot::module_4}, {6, &_5_ItemPlot::module_6}, {31, &_5_ItemPlot::module_31},
    // 5 has no row: the headache's peak, only a pause
};

const Plot::JumpRow _5_ItemPlot::kJumpRows[] = {{1, &_5_ItemPlot::jump_1}, {3, &_5_ItemPlot::jump_3}};

_5_ItemPlot::_5_ItemPlot(Ctx& ctx) : Plot(ctx, 5, 31, kModuleRows, kJumpRows) {}

void _5_ItemPlot::triggers(double, double) {
  Main& play = *ctx_.play;
  Wpl& w = play.wpl();
  const auto& items = play.items();
  // The flag is lowered before anything starts, so one press of the use button asks one question.
  // It is tested ahead of the free play check because the button works inside the item view.
  if (w.tips) {
    w.tips = false;
    const int it = w.ck_item;
    // An index that names no item counts as not food and leads to the medicine question.
    const bool food = it >= 0 && size_t(it) < items.size() && items[size_t(it)]->link == tag::kFood;
    start(food ? 1 : 3, false);
    // the first line shows on this very release
    if (Clip* jq = panel())
      if (Clip* hk = jq->clip("hk")) hk->gotoAndStop(hk->totalFrames());
    return;
  }
  if (ctx_.main.zt != 1) return;
  const auto& pain = ctx_.plot.pain;
  // Once played, module 5 stays quiet until a pill clears its counter in setValue, even if the
  // pain remains at 100.
  if (size_t(kHeadacheMember) < pain.size() && pain[kHeadacheMember] >= 100 && !played(5)) {
    start(5, true);
    return;
  }
  if (const int tired = play.party().f_tired(); tired != -1 && !played(6)) {
    js = tired;
    start(6, false);
    return;
  }
  if (route() == 3 && itemGot(kRation) && !played(31)) start(31, false);
}

int _5_ItemPlot::jump_1() { return 2; }
int _5_ItemPlot::jump_3() { return 4; }

// A release beside the options: nothing is eaten, the item view is back.
void _5_ItemPlot::choiceMissed() {
  if (now_module == 1 || now_module == 3) end();
}

// Answers count from 1 while arr counts from 0. With arr holding 3 and 1, answer 2 gives member 1;
// answer 3 falls on an empty option and gives -1.
int _5_ItemPlot::chosen() const { return select >= 1 && size_t(select) <= arr.size() ? arr[size_t(select - 1)] : -1; }

std::string _5_ItemPlot::viewedName() const {
  const int it = ctx_.play->wpl().ck_item;
  const auto& items = ctx_.play->items();
  return it >= 0 && size_t(it) < items.size() ? items[size_t(it)]->nameOf(1) : "";
}

// Offers at most four members. The word select takes the first place, so a full line has five
// entries: two members give two names and two empty strings. arr is not padded, which is how
// chosen tells an empty option from a member.
void _5_ItemPlot::partyChoice(const char* question) {
  add(question);
  json choice = json::array({"select"});
  arr.clear();
  for (int c : ctx_.play->party().getRanks(1)) {
    if (arr.size() == 4) break;
    choice.push_back(cast::fullName(c));
    arr.push_back(c);
  }
  while (choice.size() < 5) choice.push_back("");
  add(choice);
  add("jump");
}

void _5_ItemPlot::setValue() {
  Main& play = *ctx_.play;
  Party& party = play.party();
  auto& power = ctx_.plot.power;
  if (now_module == 2 || now_module == 4) {
    Wpl& w = play.wpl();
    const int it = w.ck_item;
    auto& items = play.items();
    // The item's re is its remaining count here and stops at 0. The view is redrawn afterwards
    // with showItem, on the page it was showing.
    if (it >= 0 && size_t(it) < items.size() && items[size_t(it)]->re.is_number())
      items[size_t(it)]->re = std::max(0, items[size_t(it)]->re.get<int>() - 1);
    w.showItem(w.page);
    ctx_.sounds.f_sound("on");
    const int c = chosen();
    if (c < 1 || size_t(c) >= power.size()) return;
    if (now_module == 2) {
      double& p = power[size_t(c)];
      // At 40 the gain is 20 and stamina becomes 60. At 60 the gain of 30 would reach 90, so the
      // 20 above the cap are taken off again, leaving 70 and a reported gain of 10. At 66 the flat
      // 5 gives 71.
      int gain = 5;
      if (p < kNearlyFull) {
        gain = int(std::floor(p * 0.5));
        p += gain;
        if (p > kFull) {
          gain -= int(std::ceil(p - kFull));
          p = kFull;
        }
      } else {
        p = std::min(100.0, p + gain);
      }
      p = Party::oneDecimal(p);
      party.show_change();
      std::string now = std::to_string(p);
      // Whole values lose their decimals, others keep one digit: 70 prints as 70, while 61.500000
      // is cut two characters from the point on, giving 61.5.
      now = std::abs(p - std::round(p)) < 1e-9 ? std::to_string(int(std::round(p))) : now.substr(0, now.find('.') + 2);
      // The message is added here and not in module_2 because the gain and the new stamina are
      // known only after the meal.
      add(ctx_.plot.name[size_t(c)] + "食用了<font color='#00ff00'>【" + viewedName() + "】</font>，体力恢复" +
          std::to_string(gain) + "%，当前体力值" + now + "，体能状态" + Party::show_powerLevel(p, 1));
    } else {
      auto& pain = ctx_.plot.pain;
      if (size_t(c) < pain.size()) pain[size_t(c)] = 0;
      party.show_change();
      if (done.size() > 5) done[5] = 0;  // a new peak of the headache brings module 5 again
    }
    return;
  }
  if (now_module == 6) {
    if (js >= 1 && size_t(js) < power.size()) power[size_t(js)] = 30;
    ++ctx_.plot.rest;
    // The break also lifts the others who are at 20 or less: 15 and 20 become 30, 21 stays. An
    // entry of -1 is left alone.
    for (int c : party.getRanks(1))
      if (c != js && size_t(c) < power.size() && power[size_t(c)] != -1 && power[size_t(c)] <= 20) power[size_t(c)] = 30;
    party.show_change();
    ctx_.sounds.f_sound("on");
    if (done.size() > 6) done[6] = 0;  // the next worn-out member starts it again
  }
}

void _5_ItemPlot::module_1() { partyChoice("【打算让谁食用?】"); }
void _5_ItemPlot::module_3() { partyChoice("【打算让谁服用?】"); }

// The cook refuses above 70, so at exactly 70 he still eats. The refusal returns without a
// setValue line, which keeps the ration from being spent.
void _5_ItemPlot::module_2() {
  const int c = chosen();
  const auto& power = ctx_.plot.power;
  if (c == kCook && size_t(c) < power.size() && power[size_t(c)] > kFull) {
    add(json::array({kCook, "这玩意儿我闻一下就知道什么味道了，压缩饼干加香精。"}));
    add(json::array({kCook, "我还不饿，留着吧，等真走不动了再说。"}));
    add("【远舟现在体力尚足，拒绝食用。】");
    return;
  }
  add(json::array({"setValue"}));
}

void _5_ItemPlot::module_4() {
  const int c = chosen();
  const auto& pain = ctx_.plot.pain;
  const std::string& name = c >= 0 && size_t(c) < ctx_.plot.name.size() ? ctx_.plot.name[size_t(c)] : cast::shortName(c);
  // Refusing before the setValue line is queued keeps the pill. A pain entry of -1 marks a member
  // the medicine does not apply to.
  if (c < 0 || size_t(c) >= pain.size() || pain[size_t(c)] == -1) {
    add(name + "不需要服用这个药物。");
    return;
  }
  add(json::array({"setValue"}));
  add(name + "服用了<font color='#00ff00'>【" + viewedName() + "】</font>，头痛症状缓解。");
}

namespace {
// What a worn-out member says before sitting down, by character.
const char* kTiredLines[7][2] = {
    {"", ""},
    {"不行了……腿像灌了铅一样。", "就一会儿，让我靠着墙坐一会儿。"},
    {"抱歉……我有点撑不住了。", "值夜班都没这么累过，能停一下吗？"},
    {"奇怪，颠了一整晚的锅都没这么累。", "歇口气，歇口气再走。"},
    {"呼……这身潜水服湿透了，越走越沉。", "先休息一下吧，我脑子都转不动了。"},
    {"真是失态……我需要坐一坐。", "在这种地方逞强，可不是什么明智的事。"},
    {"头好晕……眼前的东西都在晃。", "我……我想先坐一下。"},
};
}  // namespace

void _5_ItemPlot::module_6() {
  // The clamp keeps the index inside the seven rows of kTiredLines; a js of -1 lands on the empty
  // row 0.
  const int c = std::clamp(js, 0, 6);
  const std::string& name = ctx_.plot.name[size_t(c)];
  add(json::array({c, kTiredLines[c][0]}));
  add(json::array({c, kTiredLines[c][1]}));
  add("【" + name + "感到非常疲劳，需要休息。】");
  add(json::array({"pic", "黑屏", "渐变"}));
  // Stamina changes while the screen is black, before the line that reports the recovery.
  add(json::array({"setValue"}));
  add("【休息片刻，" + name + "的疲劳程度有所缓解。】");
  add(json::array());
}

void _5_ItemPlot::module_31() {
  const auto& power = ctx_.plot.power;
  add(json::array({kCook, "嗯？这个铁盒子上印着MCDS……是口粮？"}));
  add(json::array({"pic", "军用口粮"}));
  add(json::array({kCook, "压缩饼干、能量块，还有一小袋糖。做菜的人看了直摇头，可饿极了也顾不上了。"}));
  // At 30 or more he puts the ration away; below that, or without an entry for him, the lines
  // point the player to the item view.
  if (size_t(kCook) < power.size() && power[kCook] >= 30) {
    add(json::array({kCook, "先收着吧，等哪天真走不动了，再拿出来垫垫肚子。"}));
  } else {
    add(json::array({kCook, "说实话，我现在饿得手都在抖。"}));
    add(json::array({kCook, "打开物品栏看看它，应该能直接吃。"}));
    add("【在物品栏中查看口粮，可以选择食用。】");
  }
  add(json::array());
}

}  // namespace qm
