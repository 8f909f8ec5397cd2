// The rich-text subset: <font color='#rrggbb'>...</font>, <br>, line breaks
// ("\n" or "\r"), and the entities &lt; &gt; &amp; &quot; &apos;. Other tags
// are dropped, their text kept.
#pragma once
#include <optional>
#include <string>
#include <string_view>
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
// Plain text made safe inside markup (& < > " ' as entities).
std::string escapeRich(std::string_view plain);

// UTF-8 helpers
size_t utf8Length(const std::string& s);
std::string utf8Prefix(const std::string& s, size_t codepoints);
std::vector<std::string> utf8Chars(const std::string& s);
bool isValidUtf8(std::string_view s);
// `s` without the bytes that are not part of a valid UTF-8 sequence
// (broken or overlong sequences, surrogates, beyond U+10FFFF).
std::string dropInvalidUtf8(std::string_view s);

}  // namespace qm
