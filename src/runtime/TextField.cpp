/*
 * Keeps a field's source string beside the lines parsed from it, and looks up catalogue lines only
 * when the shown text is asked for. Text changes all end in setText or setHtmlText, which rebuild
 * the lines and mark the cached lookup stale.
 */
#include "runtime/TextField.h"

#include "runtime/Catalogue.h"
#include "runtime/Stage.h"

namespace qm {

TextField::TextField(Stage* stage, const TextDef& d) : DisplayObject(stage, Kind::Text) {
  color_ = d.color, size_ = d.size, background = d.bg, backgroundColor = d.bgColor;
  backgroundAlpha = d.bgAlpha, width = d.w, height = d.h, align = d.align, multiline = d.multiline;
  bold = d.bold, leading = d.leading, input = d.input, maxChars = d.maxChars;
  if (d.html)
    setHtmlText(d.text);
  else
    setText(d.text);
}

void TextField::setText(const std::string& plain) {
  source_ = plain, html_ = false, translate_ = true, shownSerial_ = 0;
  lines_ = plainLines(plain);
}

void TextField::setHtmlText(const std::string& markup) {
  source_ = markup, html_ = true, translate_ = true, shownSerial_ = 0;
  lines_ = parseRichText(markup);
}

void TextField::setShownText(const std::string& plain) {
  setText(plain);
  // Must follow setText, which turns lookup back on.
  translate_ = false;
}

const std::vector<RichLine>& TextField::shownLines() const {
  const Catalogue* c = stage() ? stage()->catalogue() : nullptr;
  if (!c || !translated()) return lines_;
  if (shownSerial_ != stage()->catalogueSerial()) {
    // Overwrites the vector earlier calls returned by reference, so callers should not hold it
    // across text or serial changes.
    shown_ = c->lines(source_, html_);
    shownSerial_ = stage()->catalogueSerial();
  }
  return shown_;
}

// Parses the joined source afresh; text set by setShownText becomes subject to lookup again.
void TextField::appendText(const std::string& plain) {
  if (html_)
    setHtmlText(source_ + plain);
  else
    setText(source_ + plain);
}

void TextField::setTextColor(unsigned rgb) { color_ = rgb; }

void TextField::typeText(const std::string& typed) {
  std::string cur = text();
  std::string add;
  // Input methods and scripts may hand over broken bytes; they never enter.
  for (auto& ch : utf8Chars(dropInvalidUtf8(typed))) {
    if (ch == "\n" || ch == "\r") continue;
    // With maxChars 5 and "abc" present, typing "wxyz" adds only "wx".
    if (maxChars > 0 && utf8Length(cur) + utf8Length(add) >= size_t(maxChars)) break;
    add += ch;
  }
  if (!add.empty()) setShownText(cur + add);  // the player's own words are never looked up
}

void TextField::backspace() {
  auto cs = utf8Chars(text());
  if (cs.empty()) return;
  // Removes a whole UTF-8 character, not one byte; rich text ends up plain.
  cs.pop_back();
  std::string s;
  for (auto& c : cs) s += c;
  setShownText(s);
}

}  // namespace qm
