#include "juqing/_4_MitiPlot.h"

#include "juqing/Party.h"
#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

using json = nlohmann::json;

namespace {

struct Look {
  Main& play;
  const Ctx& ctx;
  const Miti& puzzle;
  double y;  // the release point on the screen
  bool untouched() const { return puzzle.zt == 0; }
  bool clue() const { return puzzle.thirdClip() != nullptr; }
  int flag(size_t i) const {
    const auto& a = puzzle.re_arr;
    return a.is_array() && a.size() > i && a[i].is_number() ? a[i].get<int>() : -1;
  }
  int sceneDone(int scene, int m) const {
    const auto& plots = play.plots();
    if (scene < 0 || size_t(scene) >= plots.size()) return 0;
    const auto& done = plots[size_t(scene)]->done;
    return m >= 0 && size_t(m) < done.size() ? done[size_t(m)] : 0;
  }
};

struct Candidate {
  int route, puzzle;
  bool (*holds)(const Look&);
  int module;
};

// By route, in the order tried: the first row for the current puzzle whose condition holds.
constexpr Candidate kCandidates[] = {
    {3, 1, [](const Look& l) { return l.flag(2) == 1; }, 6},
    {3, 20, [](const Look& l) { return l.untouched() && l.clue(); }, 4},
    {3, 20, [](const Look& l) { return l.untouched() && !l.clue(); }, 5},
    {3, 22, [](const Look& l) { return l.untouched() && l.clue(); }, 7},
    {4, 25, [](const Look& l) { return l.untouched(); }, 8},
    {4, 30, [](const Look& l) { return l.untouched(); }, 9},
    {4, 16, [](const Look& l) { return l.untouched() && l.sceneDone(40, 5) == 1; }, 10},
    {4, 1, [](const Look& l) { return l.flag(3) == 1 && l.sceneDone(40, 8) == 1; }, 11},
    {5, 16, [](const Look& l) { return l.untouched(); }, 1},
    {5, 1, [](const Look& l) { return l.flag(4) == 0 && l.ctx.room.room == 54 && l.y > 50; }, 2},
    {5, 1, [](const Look& l) { return l.flag(4) == 0 && l.ctx.room.room == 55; }, 3},
};

// The monologues, spoken by the route character; each points at how its
// puzzle works and leaves the answer to the player.
const std::vector<const char*> kMonologues[] = {
    {},
    // 1: route 5, the coffin's recess
    {"棺盖内侧凹下去一个人形，头、肩、手臂、双腿，轮廓清清楚楚。",
     "不像是躺人的……倒像是专门留给什么东西的位置，一块一块，得原样放回去。"},
    // 2: route 5, the star array in room 54
    {"墙上这颗六芒星，角上的灯芯全都是黑的，像是熄了很久……得先想办法让它亮起来吧。",
     "星座底下的地板上有一行红字，歪歪扭扭的，像是什么记号。",
     "缺的那一点火……恐怕得从别处想办法借来。"},
    // 3: route 5, the candle circle in room 55
    {"一圈蜡烛围着一颗头骨……有人在这里做过什么仪式。",
     "蜡烛的高矮各不相同，摆放的位置也不像是随手放的。",
     "先别乱碰。弄错了的话，还不知道会招来什么。"},
    // 4: route 3, the painting with the chalk riddle in sight
    {"画框上这一圈碎片，每片上都有个字母……d、i、v、o、r、c、e。",
     "这不就是地上粉笔写的那道谜吗？那只红鞋子旁边的几个字母。",
     "按碎片的话，顺序得照那边写的来，一片都不能错。"},
    // 5: route 3, the painting's socket before the clue
    {"画框底下有个小凹槽，形状怪得很……上宽下窄，还带点弧度。",
     "看着好眼熟。像是……什么东西的一截，能严丝合缝地嵌进去。"},
    // 6: route 3, the star array that will not start
    {"这是条暗道的机关吧？石板上刻着我的名字缩写。", "可不管怎么推、怎么按，它都纹丝不动。",
     "大概是少了点什么……我一个人，启动不了它。"},
    // 7: route 3, the tiles and the cockroach note
    {"纸条上画着只蟑螂，底下三行，一行几道杠。", "五、一、二……是日期吗？五月十二号？",
     "不对，这笔画更像是在数数。数什么呢……敲几下？"},
    // 8: route 4, the sealed box
    {"箱子被胶带缠了一圈又一圈，封得死死的。", "徒手是撕不开的，得找个能割开胶带的东西。"},
    // 9: route 4, the card dials
    {"四个转盘，每个上面都是扑克牌的点数，从A一直到Q，偏偏少了K。",
     "要拨成哪四张牌呢？我好像在哪儿见过并排的四张牌……得先去看清楚它们的点数。"},
    // 10: route 4, the coffin after the doll's head
    {"棺材里空荡荡的，形状却和那个人偶一模一样。", "人偶的头在我手里……也许棺材里还藏着它身上的别的部分。"},
    // 11: route 4, the star array's offering
    {"六芒星的中央是个小小的台子，像祭坛。", "空着的……是在等人把什么东西献上去吗？",
     "这楼里和它有关的东西，恐怕就是那个人偶了。"},
};

}  // namespace

_4_MitiPlot::_4_MitiPlot(Ctx& ctx) : Plot(ctx, 4, 25) {}

bool _4_MitiPlot::triggerState() const { return ctx_.main.zt == 1 || ctx_.main.zt == 0.9; }

int _4_MitiPlot::candidate(double y) const {
  const int p = ctx_.miti.now_miti;
  const auto& miti = ctx_.play->miti();
  if (p < 0 || size_t(p) >= miti.size()) return -1;
  const Look look{*ctx_.play, ctx_, *miti[size_t(p)], y};
  for (const Candidate& c : kCandidates)
    if (c.route == route() && c.puzzle == p && c.holds(look)) return c.module;
  return -1;
}

std::vector<_4_MitiPlot::Record> _4_MitiPlot::arr() const {
  std::vector<Record> out;
  if (!re.is_array()) return out;
  for (const json& r : re) {
    if (!r.is_array() || r.size() != 5) continue;
    Record rec{};
    for (size_t i = 0; i < 5; ++i) rec[i] = r[i].is_number() ? r[i].get<double>() : -1;
    out.push_back(rec);
  }
  return out;
}

int _4_MitiPlot::recordFor(int room, int cam, int puzzle, double state) const {
  for (const Record& r : arr())
    if (r[0] == room && r[1] == cam && r[2] == puzzle && r[3] == state) return int(r[4]);
  return -1;
}

void _4_MitiPlot::triggers(double x, double y) {
  const int m = candidate(y);
  if (m > 0 && !played(m)) {
    const int p = ctx_.miti.now_miti;
    if (!re.is_array()) re = json::array();
    re.push_back({ctx_.room.room, ctx_.room.cam, p, ctx_.play->miti()[size_t(p)]->zt, m});
    start(m, false);
    return;
  }
  auto button = story(ctx_).mitiTips.lock();
  if (!button || !button->parent() || !button->hitTestPoint(x, y, true)) return;
  const int replay = m > 0 ? m : story(ctx_).tipsIndex;
  if (replay > 0) start(replay, false);
}

void _4_MitiPlot::module(int m) {
  if (m < 1 || m >= int(std::size(kMonologues))) return;  // 12 to 24 are empty
  const int speaker = route();
  for (const char* line : kMonologues[m]) add(json::array({speaker, line}));
  add(json::array());
}

}  // namespace qm
