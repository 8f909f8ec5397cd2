/*
 * Scans a small table of inclusive room ranges and returns the floor of the first one that fits,
 * so numbers in the gaps, such as 19, give 0.
 */
#include "world/Floors.h"

namespace qm {
namespace {

struct RoomRange {
  int first;
  int last;
  int floor;
};

constexpr RoomRange kRanges[] = {
    {1, 2, -2},
    {11, 18, 1},
    {21, 29, 2},
    {31, 38, 3},
    {41, 48, 4},
    {51, 57, 5},
    {61, 66, 6},
    {111, 118, -1},
    {121, 129, -1},
    {131, 138, -1},
    {141, 148, -1},
    {151, 157, -1},
    {161, 166, -1},
};

}  // namespace

int floorOf(int room) {
  for (const RoomRange& r : kRanges)
    if (room >= r.first && room <= r.last) return r.floor;
  return 0;
}

}  // namespace qm
