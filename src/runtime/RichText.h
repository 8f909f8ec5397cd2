// The rich-text subset: <font color='#rrggbb'>...</font>, <br>, line breaks
// ("\n" or "\r"), and the entities &lt; &gt; &amp; &quot; &apos;. Other tags
// are dropped, their text kept.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct TextRun {
  std::string text;              // UTF-8
  std::optional<unsigned> color; // none: the field's text colour
};

using RichLine = std::vector<TextRun>;

std::vector<RichLine> parseRichText(const std::string& markup);
std::vector<RichLine> plainLines(const std::string& text);
std::string plainOf(const std::vector<RichLine>& lines);  // lines joined with "\n"

// UTF-8 helpers
size_t utf8Length(const std::string& s);
std::string utf8Prefix(const std::string& s, size_t codepoints);
std::vector<std::string> utf8Chars(const std::string& s);

}  // namespace qm
