// The screen on top: the topmost open overlay (a dialog, a panel, the big
// map, a close-up, the item view, a profile card, the endings page ...),
// found in the display tree by its symbol, with the control that takes it
// back. The desktop's Esc and right click go back through it, Enter in a
// text field confirms through it, and the keyboard cursor stays inside it.
#pragma once
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class TopScreen {
 public:
  // How a screen is left.
  enum class Way {
    Button,   // a click on the first of `backs` that is on screen and reachable
    Beside,   // a click on the screen itself, away from its part `backs[0]` if any (a profile card)
    Around    // a click in the play's view outside the screen (a close-up's panel)
  };
  struct Row {
    const char* name;    // for logs and tests
    const char* symbol;  // the screen's symbol; a name ending in '*' is a prefix
    bool (*open)(Ctx&, const Clip&);  // besides being on screen; nullptr: always
    Way way;
    std::vector<const char*> backs;  // paths from the screen clip ("mc/t_menu")
    const char* confirm;             // what Enter in its text field clicks, or nullptr
    bool modal = true;               // nothing behind it acts (the bar does beside a close-up)
    const char* initial = nullptr;   // where the keyboard cursor starts when it opens
  };
  static const std::vector<Row>& rows();

  // The topmost open screen, or nullptr.
  struct Found {
    const Row* row = nullptr;
    Clip* clip = nullptr;
  };
  static Found find(Ctx& ctx);

  // Clicks the top screen's way back (an ordinary press and release);
  // false when no screen is open or its way back cannot be reached.
  static bool back(Ctx& ctx);
  // Clicks the top screen's confirm control; false when it has none.
  static bool confirm(Ctx& ctx);
  // A point where a click takes `f` back.
  static bool backPoint(Ctx& ctx, const Found& f, double& x, double& y);
  // The part of the screen at `path` when it is on screen, else nullptr.
  static DisplayObject* part(const Found& f, const char* path);
};

}  // namespace qm
