/*
 * Plays a share-price chart from one labelled frame to the next and keeps the money of a trade
 * made at those prices. playToNextMark starts the chart and hooks onFrame to the main clip's frame
 * event; onFrame stops at a mark, and reachMark turns its change into price, colour and, while
 * shares are held, new totals. Prices are whole cents and changes are tenths of a percent, which
 * keeps the sums in integers. f_save sets the total, f_buy splits it into cash and shares, and
 * f_sale turns it back into cash.
 */
#include "miti/_7_Stock.h"

#include <cstdlib>

#include "item/Item.h"
#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

namespace {
constexpr int kBalanceItem = 108;
constexpr unsigned kGreen = 0x00FF00, kRed = 0xFF0000;

// A number of tenths as a plain number: "-5", "0.1".
std::string tenthsText(int t) {
  if (t % 10 == 0) return std::to_string(t / 10);
  // The sign is written apart because -5 / 10 truncates to 0 and would lose it; -5 gives -0.5.
  return (t < 0 ? "-" : "") + std::to_string(std::abs(t) / 10) + "." + std::to_string(std::abs(t) % 10);
}

// Price in cents for a change from the 800-cent base. Halves round away from zero: 41 gives 8328
// and then 833, -9 gives 7928 and then 793.
int centsAt(int tenths) {
  const int v = 8000 + 8 * tenths;  // tenths of a cent
  return v >= 0 ? (v + 5) / 10 : -((-v + 5) / 10);
}
}  // namespace

_7_Stock::_7_Stock(Ctx& ctx) : Miti(ctx, 7) {
  name = "股票机";
  re = "";
}

_7_Stock::~_7_Stock() { listen(false); }

std::string _7_Stock::priceText(int cents) {
  std::string s = std::to_string(cents / 100);
  // Trailing zeros go but an inner one stays: 730 gives 7.3, 805 gives 8.05.
  const int frac = cents % 100;
  if (frac) s += "." + std::to_string(frac / 10) + (frac % 10 ? std::to_string(frac % 10) : "");
  return s;
}

std::string _7_Stock::changeText(int tenths) {
  const std::string sign = tenths < 0 ? "-" : "";
  const int a = std::abs(tenths);
  return sign + std::to_string(a / 10) + "." + std::to_string(a % 10) + "%";
}

Clip* _7_Stock::chart() const {
  Clip* m = mainClip();
  return m ? m->clip("mc") : nullptr;
}

void _7_Stock::text(const char* name, const std::string& s) const {
  if (Clip* m = mainClip())
    if (TextField* t = m->text(name)) t->setText(s);
}

void _7_Stock::colour(int cents) const {
  Clip* m = mainClip();
  if (!m) return;
  // The base price itself counts as not fallen and shows red.
  for (const char* name : {"tt", "price", "bf"})
    if (TextField* t = m->text(name)) t->setTextColor(cents < kBasePriceCents ? kGreen : kRed);
}

void _7_Stock::showMiti() {
  Clip* c = chart();
  if (!c) return;
  // The first drawing parks the chart on frame 1 and leaves the read-outs alone; solve takes
  // clicks in state 2, so they work from the second drawing on.
  if (zt == 0) {
    zt = 1;
    c->gotoAndStop(1);
    return;
  }
  zt = 2;
  c->gotoAndStop(c->totalFrames());
  // The closing price is the last mark's; a play that never reached it still shows that price.
  const int closing = centsAt(kChangeTenths[kMarks - 1]);
  text("price", re.is_number() ? priceText(int(re.get<double>() * 100 + 0.5)) : priceText(closing));
  text("bf", changeText(kChangeTenths[kMarks - 1]));
  text("tt", "收盘价");
  colour(closing);
}

void _7_Stock::solve(double x, double y) {
  Clip* m = mainClip();
  if (!m || !m->visible || zt != 2 || mcPlay || !m->hitTestPoint(x, y, true)) return;
  playToNextMark();
}

void _7_Stock::playToNextMark() {
  Clip* c = chart();
  if (!c || mcPlay) return;
  mcPlay = true;
  // A chart at its end starts over; otherwise it goes on from the mark where it stopped.
  if (c->currentFrame() >= c->totalFrames()) c->gotoAndPlay(1);
  else c->play();
  listen(true);
}

// Drops the old subscription before making a new one, so two handlers never run side by side. The
// host is held weakly because it may be gone before this object, and the destructor unsubscribes
// because the handler captures this.
void _7_Stock::listen(bool on) {
  if (auto host = frameHost_.lock(); host && frameId_) host->off(frameId_);
  frameId_ = 0;
  frameHost_.reset();
  if (on && ctx_.main.MC) {
    frameHost_ = ctx_.main.MC->weak_from_this();
    frameId_ = ctx_.main.MC->on(EventType::EnterFrame, [this](Event&) { onFrame(); });
  }
}

void _7_Stock::onFrame() {
  Clip* c = chart();
  if (!c) {  // the machine left the view: the chart stays where it was
    mcPlay = false;
    listen(false);
    return;
  }
  // Marks are frames labelled "0" to "8"; a mark is the closing one when its frame is also the
  // chart's last.
  const int f = c->currentFrame();
  for (int k = 0; k < kMarks; ++k)
    if (c->frameOfLabel(std::to_string(k)) == f) {
      c->stop();
      reachMark(k, f == c->totalFrames());
      listen(false);
      return;
    }
}

void _7_Stock::reachMark(int mark, bool last) {
  changeTenths_ = kChangeTenths[mark];
  priceCents_ = centsAt(changeTenths_);
  text("tt", last ? "收盘价" : "当前价");
  if (last) re = priceCents_ / 100.0;
  text("price", priceText(priceCents_));
  text("bf", changeText(changeTenths_));
  colour(priceCents_);
  if (tradeState == "买了") holdings();
  mcPlay = false;
}

void _7_Stock::holdings() {
  // A hundred shares at 833 cents cost 833 whole units, so the number carries over unchanged.
  shareValue_ = priceCents_;  // 100 shares
  total_ = cash_ + shareValue_;
  if (ctx_.play && ctx_.play->items().size() > size_t(kBalanceItem)) ctx_.play->items()[kBalanceItem]->re = total_;
  // The yield is the difference of two changes from the base price: bought at -10 and now at 41
  // gives 51, shown as 5.1%.
  yieldTenths_ = changeTenths_ - buyChangeTenths_;
  showMoney(tenthsText(yieldTenths_) + (yieldTenths_ % 10 == 0 ? ".0%" : "%"));
}

void _7_Stock::showMoney(const std::string& yieldText) const {
  text("syl", "收益率 " + yieldText);
  text("zzc", "总资产 " + std::to_string(total_));
  text("gpzc", "股票资产 " + std::to_string(shareValue_));
}

void _7_Stock::f_save() {
  const auto& b = ctx_.play && ctx_.play->items().size() > size_t(kBalanceItem) ? ctx_.play->items()[kBalanceItem]->re
                                                                                   : nlohmann::json();
  total_ = b.is_number() ? int(b.get<double>()) : 0;
  deposit_ = total_;
  showMoney(tenthsText(yieldTenths_) + "%");
}

void _7_Stock::f_buy() {
  shareValue_ = priceCents_;
  cash_ = total_ - shareValue_;
  yieldTenths_ = 0;
  buyChangeTenths_ = changeTenths_;
  tradeState = "买了";
  showMoney(tenthsText(yieldTenths_) + "%");
}

void _7_Stock::f_sale() {
  cash_ = total_;
  shareValue_ = 0;
  // Out of the market the position's yield would read 0 beside a grown balance:
  // show what the money has made since it was paid in, in tenths of a percent.
  const long long gain = total_ - deposit_;
  // Half the divisor is added to round to nearest: a gain of 40 on 960 gives (80000 + 960) / 1920
  // = 42, or 4.2%. Without a deposit the yield is 0, which avoids a division by zero.
  yieldTenths_ = deposit_ > 0 ? int((gain * 2000 + (gain < 0 ? -deposit_ : deposit_)) / (2LL * deposit_)) : 0;
  tradeState = "卖了";
  showMoney(tenthsText(yieldTenths_) + (yieldTenths_ % 10 == 0 ? ".0%" : "%"));
}

}  // namespace qm
