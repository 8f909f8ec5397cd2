/*
 * Keeps a field's source string in step with the lines parsed from it, as plain text or markup.
 * Edits go through setText() or setHtmlText(), which replace source, mode and lines together.
 * Typing and backspace finish in setText(), so they leave a markup field plain.
 */
#include "runtime/TextField.h"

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
  source_ = plain, html_ = false;
  lines_ = plainLines(plain);
}

void TextField::setHtmlText(const std::string& markup) {
  source_ = markup, html_ = true;
  lines_ = parseRichText(markup);
}

void TextField::appendText(const std::string& plain) {
  // The whole source is parsed again, so text added to a markup field is itself read as markup.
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
    // Counts characters, not bytes: with maxChars 5 and 3 present, typing four adds two.
    if (maxChars > 0 && utf8Length(cur) + utf8Length(add) >= size_t(maxChars)) break;
    add += ch;
  }
  if (!add.empty()) setText(cur + add);
}

void TextField::backspace() {
  auto cs = utf8Chars(text());
  if (cs.empty()) return;
  cs.pop_back();
  std::string s;
  for (auto& c : cs) s += c;
  setText(s);
}

}  // namespace qm
