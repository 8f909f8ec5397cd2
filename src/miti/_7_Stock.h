// The stock machine (puzzle 7): a price chart that plays from mark to mark,
// and the money of a 100-share trade that the stock scene makes on it with
// the bank card's balance. zt: 0 never drawn, 1 drawn once (chart at its
// start), 2 drawn again (the closing state).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "miti/Miti.h"

namespace qm {

class _7_Stock : public Miti {
 public:
  static constexpr int kBasePriceCents = 800;
  static constexpr int kMarks = 9;
  // The change of each mark "0".."8" in tenths of a percent.
  static constexpr int kChangeTenths[kMarks] = {40, -10, 41, -9, 30, 80, -85, -55, -80};

  explicit _7_Stock(Ctx& ctx);
  ~_7_Stock() override;

  void showMiti() override;
  void solve(double x, double y) override;

  // The stock scene's operations.
  void playToNextMark();  // plays the chart until its next mark; mcPlay meanwhile
  void f_save();          // the card's balance becomes the total assets
  void f_buy();           // 100 shares at the current price
  void f_sale();          // sells them
  bool mcPlay = false;
  std::string tradeState;  // "买了" while shares are held (the stock scene's trade state)

  // Read-outs.
  int priceCents() const { return priceCents_; }
  int total() const { return total_; }
  int shareValue() const { return shareValue_; }

  // "8.32", "8", "7.3": a price in cents as the machine writes it.
  static std::string priceText(int cents);
  // "4.0%", "-0.9%": a change in tenths of a percent.
  static std::string changeText(int tenths);

 private:
  Clip* chart() const;
  void text(const char* name, const std::string& s) const;
  void colour(int cents) const;
  void onFrame();
  void reachMark(int mark, bool last);
  void holdings();
  void showMoney(const std::string& yieldText) const;
  void listen(bool on);

  int priceCents_ = kBasePriceCents;
  int changeTenths_ = 0;
  int buyChangeTenths_ = 0;
  int cash_ = 0;
  int shareValue_ = 0;
  int total_ = 1000;
  int yieldTenths_ = 0;
  int deposit_ = 0;  // the balance paid in by the last deposit: what a sale's yield is measured against
  std::weak_ptr<DisplayObject> frameHost_;
  uint64_t frameId_ = 0;
};

}  // namespace qm
