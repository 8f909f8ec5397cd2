/*
 * Ties an identity letter to a card item and reads it back by item index.
 */
#include "item/catalogue/CardKeys.h"

#include "shell/Ctx.h"
#include "shell/Main.h"

namespace qm {

CardKey::CardKey(Ctx& ctx, int i, std::string l) : Item(ctx, i), letter(std::move(l)) { link = tag::kCard; }

_11_CardKey::_11_CardKey(Ctx& ctx) : CardKey(ctx, 11, "S") { place("m20", 2); }

std::string cardKey(const Ctx& ctx, int index) {
  if (!ctx.play || index < 0 || size_t(index) >= ctx.play->items().size()) return "";
  // The cast is null for an item of another class, which then reads as "".
  auto* card = dynamic_cast<const CardKey*>(ctx.play->items()[size_t(index)].get());
  return card ? card->letter : "";
}

}  // namespace qm
