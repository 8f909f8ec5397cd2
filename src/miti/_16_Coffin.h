// The coffins blocking doors in rooms 36, 43 and 52 (puzzle 16): each has a
// doll-shaped socket that takes one part of the doll; with it in, the coffin
// can be pushed aside and its two doors are free. The three share one state:
// 0 empty, 1 the part put in, 2 moved aside, 3 moved aside and the part
// taken back out.
#pragma once
#include "miti/Miti.h"

namespace qm {

class _16_Coffin : public Miti {
 public:
  struct Coffin {
    int number, room, part, doorA, doorB;
  };
  static constexpr Coffin kCoffins[] = {{3, 36, 104, 13, 14}, {4, 43, 101, 71, 72}, {5, 52, 105, 19, 20}};

  explicit _16_Coffin(Ctx& ctx);
  void showMiti() override;
  void solve(double x, double y) override;
  // Every state has a use inside the close-up (the part put in, the lid
  // pushed, the part taken back; the head shown and taken), so it always opens.
  bool canOpen() const override { return true; }
  // The doll part this route's coffin holds while it stands moved aside and
  // the part may be taken back out (a later step needs it); -1 otherwise.
  int partLeftIn() const;

 private:
  const Coffin* here() const;
  bool mayTakeBack() const;  // route 4 keeps the part in until scene 4's module 11
  void opened() override;
  // The brass outline round the socket while its part may be taken (the
  // close-up has no hold-space outlines of its own).
  void markSocket(Clip& panel, DisplayObject* socket, bool on);
};

}  // namespace qm
