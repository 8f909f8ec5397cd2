#include "runtime/TextLayout.h"

#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace qm {

namespace {
double measure(TextMeasurer* m, const std::string& s, double size, bool bold) {
  if (m) return m->width(s, size, bold);
  double w = 0;  // without a font: CJK full width, ASCII half
  for (auto& c : utf8Chars(s)) w += c.size() > 1 ? size : size * 0.55;
  return w;
}
}  // namespace

std::vector<LaidLine> layoutText(const TextField& f, TextMeasurer* m) {
  const double size = f.size();
  const double lineH = (m ? m->lineHeight(size) : size * 1.25) + f.leading;
  std::vector<LaidLine> out;
  auto lines = f.lines();
  if (!f.composition.empty()) {
    if (lines.empty()) lines.emplace_back();
    lines.back().push_back({f.composition, std::nullopt});
  }
  const double maxW = f.width - 4;
  for (auto& line : lines) {
    LaidLine cur{0, 0, {}};
    auto push = [&](const std::string& text, unsigned color) {
      if (text.empty()) return;
      double w = measure(m, text, size, f.bold);
      cur.runs.push_back({cur.width, text, color});
      cur.width += w;
    };
    for (auto& run : line) {
      unsigned color = run.color ? *run.color : f.textColor();
      if (!f.multiline) {
        push(run.text, color);
        continue;
      }
      std::string piece;
      double pieceW = 0;
      for (auto& ch : utf8Chars(run.text)) {
        double cw = measure(m, ch, size, f.bold);
        if (cur.width + pieceW + cw > maxW && (cur.width + pieceW) > 0) {
          push(piece, color);
          piece.clear(), pieceW = 0;
          out.push_back(cur);
          cur = LaidLine{0, 0, {}};
        }
        piece += ch, pieceW += cw;
      }
      push(piece, color);
    }
    out.push_back(cur);
  }
  for (size_t i = 0; i < out.size(); ++i) {
    out[i].y = 2 + double(i) * lineH;
    double dx = 2;
    if (f.align == Align::Center) dx = (f.width - out[i].width) / 2;
    if (f.align == Align::Right) dx = f.width - 2 - out[i].width;
    for (auto& r : out[i].runs) r.x += dx;
  }
  return out;
}

}  // namespace qm
