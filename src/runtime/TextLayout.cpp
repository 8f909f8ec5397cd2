#include "runtime/TextLayout.h"

#include <algorithm>
#include <set>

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

bool noLineStart(const std::string& ch) {
  static const std::set<std::string> k = {"。", "，", "、", "；", "：", "？", "！", "）", "」", "』", "】", "》",
                                          "…", "”", "’", "〉", "．", ",",  ".",  ";",  ":",  "?",  "!",  ")"};
  return k.count(ch) > 0;
}

bool noLineEnd(const std::string& ch) {
  static const std::set<std::string> k = {"（", "「", "『", "【", "《", "“", "‘", "〈", "("};
  return k.count(ch) > 0;
}

// A character of a Latin word: letters, digits and the marks inside words
// (not spaces, not CJK, not dashes, which a line may end after).
bool wordChar(const std::string& ch) {
  if (ch.empty() || ch == " " || ch == "\t" || ch == "—" || ch == "–" || ch == "-" || ch == "/") return false;
  const unsigned char c = static_cast<unsigned char>(ch[0]);
  if (c < 0x80) return true;
  if (c < 0xE0) return true;  // two-byte sequences: Latin letters with marks
  // Three-byte: the curly quotes stay with their word; CJK (and the ellipsis,
  // which Chinese doubles and hangs) does not.
  return ch == "’" || ch == "‘" || ch == "“" || ch == "”";
}

size_t breakBefore(const std::vector<std::string>& chars, size_t start, size_t at) {
  size_t b = at;
  // Closing marks stay with the line before, even past the width.
  while (b < chars.size() && noLineStart(chars[b])) ++b;
  if (b > at) return b;
  // An opening bracket goes down with what it opens (a line keeps at least one character).
  while (b - 1 > start && noLineEnd(chars[b - 1])) --b;
  return b;
}
}  // namespace

std::vector<LaidLine> layoutText(const TextField& f, TextMeasurer* m) {
  const double size = f.size();
  const double lineH = (m ? m->lineHeight(size) : size * 1.25) + f.leading;
  std::vector<LaidLine> out;
  auto lines = f.shownLines();
  if (!f.composition.empty()) {
    if (lines.empty()) lines.emplace_back();
    lines.back().push_back({f.composition, std::nullopt});
  }
  const double maxW = f.width - 4;
  for (auto& line : lines) {
    // One logical line as characters with their colours.
    std::vector<std::string> chars;
    std::vector<unsigned> colors;
    for (auto& run : line) {
      const unsigned color = run.color ? *run.color : f.textColor();
      if (!f.multiline) {
        if (!run.text.empty()) chars.push_back(run.text), colors.push_back(color);
        continue;
      }
      for (auto& ch : utf8Chars(run.text)) chars.push_back(ch), colors.push_back(color);
    }
    std::vector<double> widths;
    for (auto& ch : chars) widths.push_back(measure(m, ch, size, f.bold));
    double lineW = 0;
    // The line breaks: per character, with the rule of Chinese line starts
    // and ends; a Latin word goes down whole to the next line, and one
    // longer than the line is cut with a hyphen.
    std::vector<size_t> starts{0};
    std::vector<bool> hyphen;  // per line: ends with a hyphen added
    const double hyphenW = measure(m, "-", size, f.bold);
    for (size_t i = 0; f.multiline && i < chars.size();) {
      if (lineW + widths[i] > maxW && i > starts.back()) {
        // Inside a Latin word (its own stops and commas included) the word
        // goes down whole; elsewhere the Chinese rule.
        const bool inWord = wordChar(chars[i]) && wordChar(chars[i - 1]);
        size_t b = inWord ? i : breakBefore(chars, starts.back(), i);
        if (b >= chars.size()) break;  // the rest are closing marks: they hang here
        bool cut = false;
        if (inWord) {
          size_t w = i;
          while (w > starts.back() && wordChar(chars[w - 1])) --w;
          if (w > starts.back()) {
            b = w;  // the word starts the next line
          } else {
            // A word wider than the line: as much as fits with a hyphen.
            double used = 0;
            size_t k = starts.back();
            while (k < i && used + widths[k] + hyphenW <= maxW) used += widths[k++];
            b = std::max(k, starts.back() + 1);
            cut = true;
          }
        }
        hyphen.push_back(cut);
        // Spaces where a line breaks are not shown at its start.
        while (b < chars.size() && chars[b] == " ") ++b;
        if (b >= chars.size()) break;
        starts.push_back(b);
        lineW = 0;
        i = b;
        continue;
      }
      lineW += widths[i++];
    }
    starts.push_back(chars.size());
    hyphen.resize(starts.size(), false);
    for (size_t l = 0; l + 1 < starts.size(); ++l) {
      LaidLine cur{0, 0, {}};
      for (size_t i = starts[l]; i < starts[l + 1]; ++i) {
        if (cur.runs.empty() || colors[i] != cur.runs.back().color || !f.multiline)
          cur.runs.push_back({0, "", colors[i]});
        cur.runs.back().text += chars[i];
      }
      // Spaces a break left at a line's end take no room.
      while (f.multiline && !cur.runs.empty() && starts[l + 1] < chars.size()) {
        std::string& t = cur.runs.back().text;
        if (t.empty() || t.back() != ' ') break;
        t.pop_back();
      }
      if (hyphen[l] && !cur.runs.empty()) cur.runs.back().text += "-";
      for (auto& r : cur.runs) {
        r.x = cur.width;
        cur.width += measure(m, r.text, size, f.bold);
      }
      out.push_back(cur);
    }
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
