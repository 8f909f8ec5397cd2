// Which floor a room is on. Rooms are numbered by floor: 1 and 2 the
// lowest floor (-2), 11.. floor 1 up to 61.. floor 6, and 111..166 the
// floor below ground (-1).
#pragma once

namespace qm {

// The floor of a room (-2, -1 or 1..6); 0 when no room has that number.
int floorOf(int room);

}  // namespace qm
