/*
 * Builds a profile card from two fixed tables, one of data and one of introductions, and turns
 * each datum into a line of HTML text. Outfit and known name come from the running play, or from
 * the saved settings when the card is opened outside one. That choice is made once, in the
 * constructor, which also sets the state that close() later changes back. A release either steps
 * the portraits through their outfits or closes the card.
 */
#include "juqing/common/RenWuJianJie.h"

#include <array>
#include <cmath>

#include "juqing/Cast.h"
#include "juqing/Party.h"
#include "shell/Ctx.h"

namespace qm {
namespace {

// Whole values lose the decimal point and others keep one digit: 48 gives "48", 48.5 gives "48.5".
std::string num(double v) {
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// Indexed by the result of setSign(), so the order must match its numbering; entry 0 is the blank
// for no sign.
const char* kSigns[] = {"", "白羊", "金牛", "双子", "巨蟹", "狮子", "处女", "天秤", "天蝎", "射手", "摩羯", "水瓶", "双鱼"};

}  // namespace

// An index out of range gets the empty record 0, whose defaults print as unknown in each line.
const ProfileRecord& RenWuJianJie::xm(int i) {
  // Records 2..5 complete; 7 and 8 a name, a sex and an introduction; the rest blank.
  static const std::array<ProfileRecord, kRecords> kXm = {{
      {},
      {},
      {cast::fullName(2), 2, 24, 0, {11, 7}, 165, 48},
      {cast::fullName(3), 1, 31, 0, {8, 19}, 183, 86},
      {cast::fullName(4), 2, 23, 0, {1, 20}, 166, 50},
      {cast::fullName(5), 2, 19, 0, {3, 21}, 160, 45},
      {},
      {cast::fullName(7), 2, -1, 0, {}, -1, -1},
      {cast::fullName(8), 1, -1, 0, {}, -1, -1},
      {}, {}, {}, {},
  }};
  return i >= 0 && i < kRecords ? kXm[size_t(i)] : kXm[0];
}

const std::string& RenWuJianJie::jj(int i) {
  static const std::array<std::string, kRecords> kJj = {
      "",
      "",
      "简介：连锁酒店的前台夜班员，记性好得出奇，见过一次的客人都能叫出名字。说话轻声细语，遇事却比谁都沉得住气。",
      "简介：中餐馆后厨的厨师，一双手能把最普通的食材做出花来。脾气火爆、力气惊人，认准的门从来不绕道。",
      "简介：MCDS项目部入职不久的新人，做事一丝不苟，凡事都要先算清得失。今夜被雨淋透，身上的西装还没干。",
      "简介：五楼洋馆的继承人，自幼体弱，被家人护在深宅里长大。看似天真，对这座宅子的秘密却知道得比谁都多。",
      "",
      "简介：多年前在这栋楼里失踪的女孩。有人说，夜深时还能在走廊尽头看见她的背影。",
      "简介：MCDS的职员，总是最后一个离开办公室。他似乎知道些什么，却总是欲言又止。",
      "", "", "", ""};
  static const std::string none;
  return i >= 0 && i < kRecords ? kJj[size_t(i)] : none;
}

std::string RenWuJianJie::f_sex(int code) {
  switch (code) {
    case 1: return "性别：男";
    case 2: return "性别：女";
    case 3: return "性别：女（伪）";
    default: return "性别：未知";
  }
}

// A negative age wins over the kind: (-1, 1) is unknown, while (24, 1) gives 24 with the
// age-at-death tail.
std::string RenWuJianJie::f_age(int age, int kind) {
  if (age < 0) return "年龄：未知";
  const char* tail = kind == 1 ? "岁（卒年）" : kind == 2 ? "岁（外表）" : "岁";
  return "年龄：" + std::to_string(age) + tail;
}

// Accepts exactly a whole month and a whole day. A month outside 1..12 leaves len at 0 and fails;
// February allows 29 because no year is given.
bool RenWuJianJie::checkDate(const std::vector<double>& b) {
  if (b.size() != 2) return false;
  const double m = b[0], d = b[1];
  // "joined text holds no ." : both are whole numbers
  if (m != std::floor(m) || d != std::floor(d) || d <= 0) return false;
  const int mi = int(m);
  int len = 0;
  if (mi == 4 || mi == 6 || mi == 9 || mi == 11) len = 30;
  else if (mi == 1 || mi == 3 || mi == 5 || mi == 7 || mi == 8 || mi == 10 || mi == 12) len = 31;
  else if (mi == 2) len = 29;
  return len > 0 && d <= len;
}

// first[] is the sign running when the month opens and cut[] the last day it holds; a later day
// takes the next sign. January 20 is past 19, so 10 becomes 11. March 21 is past 20, and 12 % 12 +
// 1 wraps to 1. The day is not checked here, so callers validate it first.
int RenWuJianJie::setSign(int month, int day) {
  static const int first[13] = {0, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  static const int cut[13] = {0, 19, 18, 20, 19, 20, 21, 22, 22, 22, 23, 22, 21};
  if (month < 1 || month > 12) return 0;
  const int s = first[month];
  return day <= cut[month] ? s : s % 12 + 1;
}

std::string RenWuJianJie::f_birth(const std::vector<double>& b) {
  if (!checkDate(b)) return "生日：未知";
  const int m = int(b[0]), d = int(b[1]);
  return "生日：" + std::to_string(m) + "月" + std::to_string(d) + "日（" + kSigns[setSign(m, d)] + "座）";
}

std::string RenWuJianJie::f_height(double cm) { return cm < 0 ? "身高：未知" : "身高：" + num(cm) + "厘米"; }
std::string RenWuJianJie::f_weight(double kg) { return kg < 0 ? "体重：未知" : "体重：" + num(kg) + "千克"; }
std::string RenWuJianJie::f_introduction(int i) { return jj(i); }

// An outfit that changes what the introduction says: the card must not speak of
// the wet suit once the uniform is on.
std::string RenWuJianJie::f_introduction(int i, int outfit) {
  struct Row {
    int record, outfit;
    const char* text;
  };
  static const Row kByOutfit[] = {
      {4, 1, "简介：MCDS项目部入职不久的新人，做事一丝不苟，凡事都要先算清得失。今夜被雨淋透，已换下湿西装，穿上了入职时领的制服。"},
  };
  // Record 4 in outfit 1 is the one pair listed; other pairs fall through to the plain
  // introduction.
  for (const Row& r : kByOutfit)
    if (r.record == i && r.outfit == outfit) return r.text;
  return jj(i);
}

// The result is meant for setHtmlText, hence the <br> joints. A record without an introduction
// ends after its last data line, with no trailing break.
std::string RenWuJianJie::info(int i, bool withPower, double power, int outfit) {
  const ProfileRecord& r = xm(i);
  std::string s = f_sex(r.sex) + "<br>" + f_age(r.age, r.ageKind) + "<br>" + f_birth(r.birth) + "<br>" +
                  f_height(r.height) + "<br>" + f_weight(r.weight);
  if (withPower) s += "<br>体力：" + num(power) + "%" + Party::show_powerLevel(power);
  if (!jj(i).empty()) s += "<br>" + f_introduction(i, outfit);
  return s;
}

// A list that is too short, or a saved value that is not an array, counts as outfit 0.
int RenWuJianJie::outfit() const {
  if (inPlay_) {
    const auto& d = ctx_.plot.dress;
    return index_ >= 0 && size_t(index_) < d.size() ? d[size_t(index_)] : 0;
  }
  Value d = ctx_.sl.s0().getOr("dress", Value::array());
  return d.is_array() && index_ >= 0 && size_t(index_) < d.size() ? countOf(d[size_t(index_)]) : 0;
}

// The name stays hidden, as a speaker's does, until a script has made it known.
bool RenWuJianJie::nameKnown() const {
  if (inPlay_) {
    const auto& k = ctx_.plot.knowName;
    return index_ >= 0 && size_t(index_) < k.size() && k[size_t(index_)] == 1;
  }
  Value k = ctx_.sl.s0().getOr("knowName", Value::array());
  // The saved entry must equal 1; a missing list or entry keeps the name hidden.
  return k.is_array() && index_ >= 0 && size_t(index_) < k.size() && k[size_t(index_)] == Value(1);
}

// inPlay_ is a copy of main.begin taken now, so close() restores the state this constructor
// changed even if the play's flag has moved since.
RenWuJianJie::RenWuJianJie(Ctx& ctx, int index) : ctx_(ctx), index_(index), inPlay_(ctx.main.begin) {
  clip_ = ctx.stage.instantiate("RenWuJianJie");
  if (inPlay_) {
    ctx.main.zt = 0;
    ctx.sounds.f_sound("on");
  } else {
    ctx.game.zt = -2;
  }
  if (!clip_) return;
  listener_ = clip_->on(EventType::Release, [this](Event&) { mouseUp(); });
  const int wear = outfit();
  // Frames count from 1, so character index shows on frame index + 1 and outfit 0 on the inner
  // clip's frame 1. The three portraits are set alike because mouseUp() later steps them together.
  for (const char* n : {"rw", "s_rw", "ss_rw"})
    if (Clip* p = clip_->clip(n)) {
      p->gotoAndStop(index + 1);
      if (Clip* inner = p->clip("mc"))
        if (Clip* dress = inner->clip("mc")) dress->gotoAndStop(wear + 1);
    }
  if (TextField* t = clip_->text("t_name")) t->setText(nameKnown() ? xm(index).name : "???");
  // A card opened outside a play has just set game.zt to -2, so the test for 1 below leaves the
  // stamina line out and this fallback of -1 is not printed.
  const double power = index >= 0 && size_t(index) < ctx.plot.power.size() ? ctx.plot.power[size_t(index)] : -1;
  if (TextField* t = clip_->text("t_info")) t->setHtmlText(info(index, ctx.game.zt == 1, power, wear));
  if (ctx.game.MC) ctx.game.MC->addChild(clip_);
}

RenWuJianJie::~RenWuJianJie() {
  if (clip_) {
    clip_->off(listener_);
    clip_->removeFromParent();
  }
}

// The object outlives its clip after close(), so closed_ is tested first. A release on the small
// portrait returns without closing, even when there is no outfit to step to.
void RenWuJianJie::mouseUp() {
  if (closed_ || !clip_) return;
  Clip* small = clip_->clip("s_rw");
  if (small && small->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true)) {
    if (outfit() > 0) {
      Clip* first = small->clip("mc") ? small->clip("mc")->clip("mc") : nullptr;
      // Read once from the small portrait before the loop, so that the three wrap or advance
      // together. With three frames, 1 goes to 2, 2 to 3, and 3 back to 1.
      const bool wrap = first && first->currentFrame() == first->totalFrames();
      for (const char* n : {"rw", "s_rw", "ss_rw"})
        if (Clip* p = clip_->clip(n))
          if (Clip* inner = p->clip("mc"))
            if (Clip* dress = inner->clip("mc")) wrap ? dress->gotoAndStop(1) : dress->nextFrame();
    }
    return;
  }
  close();
}

void RenWuJianJie::close() {
  closed_ = true;
  if (inPlay_) {
    // Not 1, the value Aim::frame() requires, so a changed objective is not announced until
    // main.zt reaches 1.
    ctx_.main.zt = 0.9;
    ctx_.sounds.f_sound("off");
  } else {
    ctx_.game.zt = 2;
  }
  clip_->off(listener_);
  clip_->removeFromParent();
}

}  // namespace qm
