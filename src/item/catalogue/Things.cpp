/*
 * Builds items that differ mainly in where they lie, and gives two of them a special(): the stick
 * hides its drawn clip in the room once taken, and the bank card writes puzzle 31's numbers on its
 * pictures. Both reach the room or the puzzles through ctx_.play, so each checks it first and does
 * without when there is none.
 */
#include "item/catalogue/Things.h"

#include "miti/Miti.h"
#include "shell/Ctx.h"
#include "shell/Main.h"
#include "world/Room.h"

namespace qm {

_56_Gun::_56_Gun(Ctx& ctx) : Item(ctx, 56) {}
_58_HandWheel::_58_HandWheel(Ctx& ctx) : Item(ctx, 58) { place(118, 1); }
_59_Mask::_59_Mask(Ctx& ctx) : Item(ctx, 59) { place("m31", 1); }
_99_Duck::_99_Duck(Ctx& ctx) : Item(ctx, 99) { place(38, 1); }
_100_Stick::_100_Stick(Ctx& ctx) : Item(ctx, 100) {}

void _100_Stick::special(double, double) {
  if (get == 0 || !ctx_.play) return;
  if (Clip* layer = ctx_.play->room().cameraLayer())
    if (DisplayObject* drawn = layer->child("stick")) drawn->visible = false;
}

// The doll is made after character 7 (docs/CONTENT.md).
const std::string DollPart::kTag = "如故人偶";

DollPart::DollPart(Ctx& ctx, int i) : Item(ctx, i) { link = kTag; }
_104_Body::_104_Body(Ctx& ctx) : DollPart(ctx, 104) { place(36, 1); }
_105_Body::_105_Body(Ctx& ctx) : DollPart(ctx, 105) { place(52, 3); }

_108_Card::_108_Card(Ctx& ctx) : Item(ctx, 108) { re = kStartBalance; }

std::string _108_Card::clue() const {
  if (!ctx_.play || ctx_.play->miti().size() <= 31) return "";
  const auto& numbers = ctx_.play->miti()[31]->re;
  std::string s;
  if (numbers.is_array())
    for (const auto& n : numbers) {
      if (!s.empty()) s += " ";
      // An entry that is neither number nor string adds no text, but its blank stays.
      s += n.is_number() ? std::to_string(n.get<int>()) : n.is_string() ? n.get<std::string>() : "";
    }
  return s;
}

void _108_Card::special(double, double) {
  // two numbers a row: the four in one row run past the card
  std::string text = clue();
  size_t gap = text.find(' ');
  // The second blank becomes the line break, so "12 34 56 78" turns into "12 34" over "56 78";
  // with fewer blanks the text stays in one row.
  if (gap != std::string::npos) gap = text.find(' ', gap + 1);
  if (gap != std::string::npos) text[gap] = '\n';
  for (Clip* pic : {viewedPicture(), slotPicture()})
    if (Clip* state = pic ? pic->clip("mc") : nullptr)
      if (TextField* t = state->text("t")) t->setText(text);
}

}  // namespace qm
