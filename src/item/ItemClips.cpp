#include "item/ItemClips.h"

#include <string_view>

#include "assets/Library.h"
#include "runtime/Stage.h"

namespace qm {

namespace {
// Symbols of tools/make_items.py whose frames are states, not an animation.
constexpr std::string_view kStill[] = {"ItemPicture", "ItemSlot", "ItemState", "Emblem"};
}  // namespace

void registerItemFrameScripts(Stage& stage) {
  const Library* lib = stage.library();
  if (!lib) return;
  auto stop = [](Clip& c) { c.stop(); };
  for (const auto& [name, def] : lib->symbols()) {
    if (def->frames < 2) continue;
    for (std::string_view prefix : kStill)
      if (std::string_view(name).starts_with(prefix)) stage.addFrameScript(name, 1, stop);
  }
  // A flash plays once from frame 2 and rests on frame 1.
  stage.addFrameScript("SlotFlash", 1, stop);
}

}  // namespace qm
