/*
 * Rolls the credits through per-frame handlers on the screen clip. opening waits, then starts the
 * music and replaces itself with scroll and skipWatch. scroll moves one text block up at a time,
 * swaps in the next once it has left, and stops at the last. skipWatch waits for the skip state
 * and then switches to the score screen.
 */
#include "shell/Staff.h"

#include <algorithm>

#include "juqing/Line.h"
#include "shell/Ctx.h"
#include "shell/ScoreScreen.h"

namespace qm {
namespace {

constexpr const char* kTeam = "Quillmere 制作组";

// The ending theme of each route 1..6.
constexpr const char* kThemes[] = {"《空房间的灯》", "《夜班前台》", "《灶火未熄》",
                                   "《写字楼的雨》", "《洋馆的琴声》", "《白色走廊》"};

// Heading, then the credited team.
const std::pair<const char*, const char*> kRoles[] = {
    {"剧本/人设", "Quillmere 制作组 · 剧本组"},
    {"立绘/插图/场景", "Quillmere 制作组 · 美术组"},
    {"程序", "Quillmere 制作组 · 程序组"},
    {"机关/谜题", "Quillmere 制作组 · 关卡组"},
    {"英文翻译", "Quillmere 制作组"},
    {"测试校对", "Quillmere 制作组 · 测试组"},
    {"特别鸣谢", "每一位在雾馆里\n找到出口的玩家"},
};

}  // namespace

std::vector<std::string> Staff::blocks(Ctx& ctx) {
  Value id = ctx.sl.s0().getOr("ID", "佚名玩家");
  std::vector<std::string> out;
  out.push_back("恭喜 " + (id.is_string() ? id.get<std::string>() : std::string("佚名玩家")) + "\n\n达成“" +
                Line::endingTitle(ctx.line.now_ending) + "”");
  out.push_back(std::string("Quillmere 3 · 雾馆迷踪\n\n游戏设计\n") + kTeam);
  // Clamped because route - 1 indexes the six themes: a line_index of 0 would otherwise read
  // before the array.
  const int route = std::clamp(ctx.line.line_index, 1, 6);
  out.push_back(std::string("片尾曲\n\n") + kThemes[route - 1] + "\n\n作曲/编曲/音效\n" + kTeam + " · 音乐组");
  for (auto& [heading, names] : kRoles) out.push_back(std::string(heading) + "\n\n" + names);
  out.push_back("敬请待续。");
  return out;
}

// A block without line breaks ends at -25, one with two breaks at -75.
double Staff::yEnd(const std::string& block) {
  return double(std::count(block.begin(), block.end(), '\n') + 1) * -25;
}

Staff::Staff(Ctx& ctx) : ctx_(ctx) {
  arr_ = blocks(ctx);
  for (auto& b : arr_) yEnd_.push_back(yEnd(b));
  Clip* mc = ctx.main.MC;
  if (!mc) return;
  screen_ = std::static_pointer_cast<Clip>(mc->shared_from_this());
  if (Clip* block = mc->clip("mc")) {
    block->y = kStartY;
    if (TextField* t = block->text("t")) t->setText(arr_[0]);
  }
  if (DisplayObject* skip = mc->child("t_skip")) skip->alpha = 0;
  if (Clip* pic = mc->clip("ed_pic")) pic->gotoAndStop(std::max(1, ctx.line.line_index));
  openingId_ = mc->on(EventType::EnterFrame, [this](Event&) { opening(); });
}

Staff::~Staff() {
  off(openingId_);
  off(scrollId_);
  off(skipId_);
}

// An id of 0 means no listener, so a repeated call for the same id does nothing.
void Staff::off(ListenerId& id) {
  if (auto s = screen_.lock(); s && id) s->off(id);
  id = 0;
}

void Staff::opening() {
  if (tm_ < kPause) {
    ++tm_;
    return;
  }
  auto mc = screen_.lock();
  if (!mc) return;
  ctx_.sounds.f_bgm("m_片尾曲");
  if (DisplayObject* skip = mc->child("t_skip")) skip->alpha = 1;
  off(openingId_);
  scrollId_ = mc->on(EventType::EnterFrame, [this](Event&) { scroll(); });
  skipId_ = mc->on(EventType::EnterFrame, [this](Event&) { skipWatch(); });
}

void Staff::scroll() {
  auto mc = screen_.lock();
  Clip* block = mc ? mc->clip("mc") : nullptr;
  if (!block) return;
  block->y -= 2;
  // The last block has no successor: it stops at kStopY, 125 frames after entering (450 to 200 in
  // steps of 2). Only the scroll handler ends there, so skipping still works.
  if (num_ == int(arr_.size()) - 1) {
    if (block->y <= kStopY) {
      block->y = kStopY;
      off(scrollId_);
    }
  } else if (block->y <= yEnd_[size_t(num_)]) {
    block->y = kStartY;
    ++num_;
    if (TextField* t = block->text("t")) t->setText(arr_[size_t(num_)]);
  }
}

void Staff::skipWatch() {
  if (ctx_.game.zt != 3.5) return;
  ctx_.game.zt = 4;
  ctx_.sounds.f_bgm("clear");
  off(scrollId_);
  off(skipId_);
  done_ = true;
  if (Clip* top = ctx_.game.MC) {
    // State 4 leads to frame 6. ctx.main.MC must point to the clip found there before showScore
    // runs, because showScore fills that clip.
    top->gotoAndStop(int(ctx_.game.zt) + 2);
    ctx_.main.MC = top->clip("mc");
  }
  ScoreScreen::showScore(ctx_);
}

}  // namespace qm
