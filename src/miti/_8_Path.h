// The path counter (puzzle 8): how many more returns each of twelve rooms
// allows on route 4. Every drawing of a listed room after one that is not
// listed counts a return to a visited room; while returns are left, room 153
// plays the rising water from a point nearer its end the fewer remain, and
// room 125 fires its sparks after a delay that shrinks with the count.
#pragma once
#include <cstdint>
#include <memory>

#include "miti/Miti.h"

namespace qm {

class Timer;

class _8_Path : public Miti {
 public:
  struct Entry {
    int room;
    int returns;  // at the start of a play
  };
  static constexpr Entry kRooms[] = {{17, 4},  {26, 5},  {32, 5},  {46, 6},  {53, 5},  {65, 3},
                                     {115, 5}, {125, 5}, {134, 7}, {145, 6}, {153, 6}, {161, 5}};
  // Room 153: where the rising water starts (ms) for a count of 1..6, on a
  // timeline whose last 9 s are the asset S_waterRise (it starts kWaterLeadMs in).
  static constexpr double kWaterFromMs[] = {43000, 41500, 40500, 39500, 38300, 37500};
  static constexpr double kWaterLeadMs = 37000;
  static constexpr const char* kDisplayLine =
      "墙上一块红色的数字牌，每回到这里一趟，数字就少一。不知道在倒数什么，眼下也用不上。";

  explicit _8_Path(Ctx& ctx);
  ~_8_Path() override;

  void showMiti() override;
  void solve(double x, double y) override;

  int count(int room) const;  // returns left, -1 for a room not listed
  bool sparkWaiting() const;  // room 125's timer runs

 private:
  int entryOf(int room) const;  // 1..12, 0 when not listed
  void arrive(int room, int entry);
  void spark();
  void stopTimer();

  std::shared_ptr<Timer> timer_;
};

}  // namespace qm
