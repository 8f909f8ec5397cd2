// A text field: plain or rich text in a box, optional background, and input
// fields with focus and a length limit.
#pragma once
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/RichText.h"
#include "runtime/Symbol.h"

namespace qm {

class TextField : public DisplayObject {
 public:
  TextField(Stage* stage, const TextDef& def);

  // Plain text (markup removed for rich text).
  std::string text() const { return plainOf(lines_); }
  void setText(const std::string& plain);
  void setHtmlText(const std::string& markup);
  const std::string& htmlText() const { return source_; }
  bool isHtml() const { return html_; }
  void appendText(const std::string& plain);
  const std::vector<RichLine>& lines() const { return lines_; }
  // Text already in the language shown (the story line types its
  // translation): it is not looked up again. setText/setHtmlText clear it.
  void setShownText(const std::string& plain);
  bool translated() const { return translate_; }
  // The lines as shown: through the stage's catalogue (shown text, and what
  // the player typed, as they are). What the game reads (text()) stays the source.
  const std::vector<RichLine>& shownLines() const;
  std::string shownText() const { return plainOf(shownLines()); }

  unsigned textColor() const { return color_; }
  void setTextColor(unsigned rgb);  // plain text and runs without a colour of their own
  double size() const { return size_; }
  void setSize(double s) { size_ = s; }
  bool background = false;
  unsigned backgroundColor = 0x000000;
  double backgroundAlpha = 1;
  double width = 100, height = 24;
  Align align = Align::Left;
  bool multiline = false;
  bool bold = false;
  double leading = 4;
  bool input = false;
  int maxChars = 0;          // 0: no limit; counted in characters
  std::string composition;   // IME text being composed, shown after the text

  // Typing into an input field: appends what fits under maxChars.
  void typeText(const std::string& utf8);
  void backspace();

  Rect contentBounds() const override { return {0, 0, width, height}; }
  bool hitLocal(double lx, double ly, bool) const override { return contentBounds().contains(lx, ly); }

 private:
  std::string source_;
  bool html_ = false;
  std::vector<RichLine> lines_;
  bool translate_ = true;
  mutable std::vector<RichLine> shown_;
  mutable uint64_t shownSerial_ = 0;  // the stage's catalogue serial shown_ was made for (0: stale)
  unsigned color_ = 0xffffff;
  double size_ = 18;
};

}  // namespace qm
