// The item pictures' clips and their frame scripts.
#pragma once

namespace qm {

class Stage;

// Item pictures, state clips, emblems and slot flashes wait on the frame
// the logic shows (a clip left playing would run through every item). Safe
// to call again: a script per symbol and frame is replaced, not added.
void registerItemFrameScripts(Stage& stage);

}  // namespace qm
