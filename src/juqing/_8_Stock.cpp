/*
 * Runs the stock machine as a fixed sequence of market reports with a choice after each. jumpRule
 * moves from one module to the next, records the answer, advances the chart and passes a purchase
 * or sale to the machine. cz remembers the last trade and decides which options report offers
 * next, while cz_arr is compared with cz_sx to see whether the speaker's remarks still fit. Script
 * lines wait while the chart is moving.
 */
#include "juqing/_8_Stock.h"

#include "miti/_7_Stock.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using json = nlohmann::json;

namespace {
constexpr int kMachine = 7, kRoom = 46, kView = 10;
constexpr int kChapter = 40, kChapterModule = 15;  // the stock machine is reached in route 4's chapter
constexpr int kSpeaker = 4;
// Answers are positions in the select line, so the empty strings there hold places: waiting stays
// 4 even when nothing else is offered.
constexpr int kBuy = 1, kSell = 2, kWait = 4;

// Modules 4 to 10: the market report, and the remark while the rhythm holds.
struct Report {
  const char* news;
  const char* remark;
};
const Report kReports[] = {
    {"【行情播报：股价小幅回落。】", "刚买就跌……不过跌得不多，先别慌，落袋为安也不丢人。"},
    {"【行情播报：股价止跌反弹。】", "又涨回来了。这走势一上一下的，好像是有规律的？"},
    {"【行情播报：股价再度回落。】", "果然又跌了，一涨一跌，跟钟摆似的。"},
    {"【行情播报：股价再次反弹。】", "涨了一截。可这回……总觉得不会马上就跌，先等等看。"},
    {"【行情播报：股价持续走高。】", "还在涨！看来等一等是对的，这时候上车应该还来得及。"},
    {"【行情播报：股价掉头直下，暴跌！】", "这……跌得也太狠了。早知道就该见好就收。"},
    {"【行情播报：暴跌之后，股价略有反弹。】", nullptr},
};
}  // namespace

_8_Stock::_8_Stock(Ctx& ctx) : Plot(ctx, 8, 12) {}

// Null if the puzzle list is too short or holds another type at this place; callers test for it.
_7_Stock* _8_Stock::machine() const {
  auto& miti = ctx_.play->miti();
  return miti.size() > size_t(kMachine) ? dynamic_cast<_7_Stock*>(miti[kMachine].get()) : nullptr;
}

// True as long as the answers so far match the start of cz_sx, so an empty record holds too. One
// different answer silences the remarks from then on.
bool _8_Stock::keepsPattern() const {
  if (cz_arr.size() > cz_sx.size()) return false;
  for (size_t i = 0; i < cz_arr.size(); ++i)
    if (cz_arr[i] != cz_sx[i]) return false;
  return true;
}

void _8_Stock::triggers(double x, double y) {
  if (!inView(kRoom, kView)) return;
  const auto& plots = ctx_.play->plots();
  const auto& chapter = plots[kChapter]->done;
  if (chapter.size() <= size_t(kChapterModule) || chapter[kChapterModule] == 0) return;
  if (!played(1)) {
    start(1);
    return;
  }
  _7_Stock* m = machine();
  Clip* panel = m ? m->mainClip() : nullptr;
  Clip* chart = panel ? panel->clip("mc") : nullptr;
  // Offers the replay when the machine is in state 2 and its chart stands on the last frame.
  if (m && m->zt == 2 && chart && chart->currentFrame() == chart->totalFrames() && panel->hitTestPoint(x, y, true))
    start(12);
}

// The next line waits for the chart to reach its mark.
void _8_Stock::playPlot(double x, double y) {
  if (_7_Stock* m = machine(); m && m->mcPlay) return;
  Plot::playPlot(x, y);
}

void _8_Stock::chartStep() {
  if (_7_Stock* m = machine()) m->playToNextMark();
}

int _8_Stock::jumpRule() {
  if (now_module == 12) {
    if (select == 1) chartStep();
    return now_module;
  }
  // Leaving module 1 does nothing more, and leaving 2 only moves the chart. From module 3 on the
  // answer is recorded and traded as well, so the choice about the bank card never enters cz_arr.
  const int next = now_module + 1;
  if (next > 3) cz_arr.push_back(select);
  if (next > 2) chartStep();
  if (next > 3) {
    _7_Stock* m = machine();
    if (select == kBuy) {
      cz = "买了";
      if (m) m->f_buy();
    } else if (select == kSell) {
      cz = "卖了";
      if (m) m->f_sale();
    }
  }
  return next;
}

void _8_Stock::setValue() {
  if (_7_Stock* m = machine()) m->f_save();
}

void _8_Stock::module(int m) {
  if (m == 1) module_1();
  else if (m == 2) module_2();
  else if (m == 3) module_3();
  else if (m >= 4 && m <= 10) report(m);
  else if (m == 11) add("【游戏结束】");
  else if (m == 12) {
    add("【是否回看过程？】");
    add(json::array({"select", "回看过程", "取消", "", ""}));
    add("jump");
  }
}

void _8_Stock::module_1() {
  add(json::array({kSpeaker, "股票机……我说过，这些机器我一样都不碰。"}));
  add(json::array({kSpeaker, "可屏幕上那条走势线一直在跳，旁边还有个插卡口，像是在等人。"}));
  add("【要怎么做？】");
  add(json::array({"select", "插入银行卡试试", "还是算了", "", ""}));
  add("jump");
}

// Either answer leads to the machine; only the opening lines differ. select still holds the answer
// from module 1 here.
void _8_Stock::module_2() {
  if (select == 1) {
    add(json::array({kSpeaker, "就这一次。不是赌，是找线索。"}));
    add(json::array({kSpeaker, "把卡插进去……机器认了。"}));
    add(json::array({kSpeaker, "每次只买卖一百股。我得盯紧这条线。"}));
  } else {
    add(json::array({kSpeaker, "……转身走开，和爸爸当年又有什么两样？"}));
    add(json::array({kSpeaker, "躲是躲不过去的。就当是解一道题。"}));
    add(json::array({kSpeaker, "卡插进去了。屏幕上的线开始动了。"}));
  }
  add(json::array({"setValue"}));
  add("【银行卡中的余额被转入了股票机。】");
  add("jump");
}

void _8_Stock::module_3() {
  add(json::array({kSpeaker, "开盘了，股价在往上走。"}));
  add(json::array({kSpeaker, "现在买的话……要不要试试？"}));
  add(json::array({"select", "买进100股", "", "", "观望"}));
  add("jump");
}

void _8_Stock::report(int m) {
  // Modules 4 to 10 map to rows 0 to 6.
  const Report& r = kReports[m - 4];
  const bool held = cz == "买了";
  add(r.news);
  if (r.remark && keepsPattern()) add(json::array({kSpeaker, r.remark}));
  add("【接下来怎么做？】");
  // In the last round shares still held can only be sold, and without any the player can only
  // wait. Earlier rounds offer selling or buying by the same test, so he cannot buy twice in a
  // row.
  if (m == 10) add(held ? json::array({"select", "", "卖出100股", "", ""}) : json::array({"select", "", "", "", "观望"}));
  else if (held) add(json::array({"select", "", "卖出100股", "", "观望"}));
  else add(json::array({"select", "买进100股", "", "", "观望"}));
  add("jump");
}

}  // namespace qm
