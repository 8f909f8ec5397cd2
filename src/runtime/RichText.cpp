/*
 * Turns rich-text markup or plain text into lines of coloured runs and back, and supplies the
 * UTF-8 cutting and checking used on text. parseRichText walks the tags and hands the text between
 * them to pushText, which splits it at line breaks and decodes entities last. There are two UTF-8
 * walkers: utf8Chars splits by lead byte alone and accepts broken input, while validSequenceAt
 * applies the strict rules behind isValidUtf8 and dropInvalidUtf8. The functions keep no state
 * between calls.
 */
#include "runtime/RichText.h"

#include <cctype>
#include <cstdint>

#include "runtime/Geometry.h"

namespace qm {

namespace {

// Decodes in one pass and never rescans its output, so "&amp;lt;" becomes the text "&lt;" and not
// "<". An '&' that starts no known entity is copied as it stands.
std::string decodeEntities(const std::string& s) {
  static const std::pair<const char*, const char*> kEnt[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", " "}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool done = false;
    if (s[i] == '&') {
      for (auto& [k, v] : kEnt) {
        size_t n = std::char_traits<char>::length(k);
        if (s.compare(i, n, k) == 0) {
          out += v, i += n, done = true;
          break;
        }
      }
    }
    if (!done) out += s[i++];
  }
  return out;
}

std::string lower(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Needs '#' and six more characters somewhere after "color"; for "font color='#ff8000'" it hands
// "ff8000" to the parser. The fallback 0x1000000 is one above the largest six-digit colour, so it
// can't be mistaken for a real one.
std::optional<unsigned> colorAttr(const std::string& tag) {
  std::string t = lower(tag);
  size_t p = t.find("color");
  if (p == std::string::npos) return std::nullopt;
  p = t.find('#', p);
  if (p == std::string::npos || p + 7 > t.size()) return std::nullopt;
  std::string hex = t.substr(p + 1, 6);
  unsigned v = parseHexColor(hex.c_str(), 0x1000000);
  if (v == 0x1000000) return std::nullopt;
  return v;
}

// Appends to the last line, so `lines` must not be empty. Entities are decoded only here, after
// the tags have been cut out, which lets "&lt;br&gt;" show as text instead of breaking the line.
void pushText(std::vector<RichLine>& lines, const std::string& text, std::optional<unsigned> color) {
  std::string cur;
  auto flush = [&]() {
    if (!cur.empty()) lines.back().push_back({decodeEntities(cur), color});
    cur.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      flush();
      lines.emplace_back();
      // "\r\n" counts as one break, while "\n\n" leaves an empty line between.
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  flush();
}

}  // namespace

std::vector<RichLine> parseRichText(const std::string& m) {
  std::vector<RichLine> lines(1);
  // The bottom entry means "no colour of its own" and is never popped, so colors.back() stays
  // valid even with surplus </font> tags.
  std::vector<std::optional<unsigned>> colors{std::nullopt};
  size_t i = 0;
  while (i < m.size()) {
    size_t lt = m.find('<', i);
    if (lt == std::string::npos) lt = m.size();
    if (lt > i) pushText(lines, m.substr(i, lt - i), colors.back());
    if (lt >= m.size()) break;
    size_t gt = m.find('>', lt);
    if (gt == std::string::npos) {  // a lone '<' is text
      pushText(lines, m.substr(lt), colors.back());
      break;
    }
    // With trailing slashes and spaces stripped, "<BR />" and "<br>" both compare equal to "br".
    std::string tag = lower(m.substr(lt + 1, gt - lt - 1));
    while (!tag.empty() && (tag.back() == '/' || tag.back() == ' ')) tag.pop_back();
    if (tag == "br") {
      lines.emplace_back();
    } else if (tag.rfind("font", 0) == 0) {
      auto c = colorAttr(tag);
      // A font tag without a readable colour repeats the current one, so that its </font> pops its
      // own entry and not the enclosing font's.
      colors.push_back(c ? c : colors.back());
    } else if (tag == "/font") {
      if (colors.size() > 1) colors.pop_back();
    } else if (tag == "/p" || tag == "p" ) {
      if (tag == "/p") lines.emplace_back();
    }
    i = gt + 1;
  }
  return lines;
}

// Breaks lines as pushText does but reads no tags or entities: "&lt;" stays four characters.
std::vector<RichLine> plainLines(const std::string& text) {
  std::vector<RichLine> lines(1);
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      if (!cur.empty()) lines.back().push_back({cur, std::nullopt});
      cur.clear();
      lines.emplace_back();
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) lines.back().push_back({cur, std::nullopt});
  return lines;
}

std::string plainOf(const std::vector<RichLine>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    for (auto& r : lines[i]) out += r.text;
  }
  return out;
}

// Joining the pieces gives back `s` exactly. A stray continuation byte becomes a piece of its own,
// and a sequence cut off by the end of the string yields a shorter last piece.
std::vector<std::string> utf8Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = s.size() - i;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

size_t utf8Length(const std::string& s) { return utf8Chars(s).size(); }

namespace {
// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
size_t validSequenceAt(std::string_view s, size_t i) {
  // The smallest code point that needs each length, indexed by length. The bytes C0 80 decode to
  // 0, below 0x80, and are refused as overlong.
  static const uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto c = static_cast<uint8_t>(s[i]);
  if (c < 0x80) return 1;
  size_t len;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    len = 2, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, cp = c & 0x07;
  } else {
    return 0;
  }
  if (s.size() - i < len) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}
}  // namespace

bool isValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const size_t n = validSequenceAt(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string dropInvalidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t n = validSequenceAt(s, i);
    if (n) out.append(s.substr(i, n));
    // Skipping a single byte after a failure lets the scan pick up again at once: in E4 41 only E4
    // is lost and the 'A' is kept.
    i += n ? n : 1;
  }
  return out;
}

// Counts code points, not bytes, so a valid character is never split; an `n` past the end returns
// the whole string.
std::string utf8Prefix(const std::string& s, size_t n) {
  std::string out;
  auto cs = utf8Chars(s);
  for (size_t i = 0; i < cs.size() && i < n; ++i) out += cs[i];
  return out;
}

// The reverse of decodeEntities for these five characters. Line breaks pass through and still
// break lines when the result is parsed.
std::string escapeRich(std::string_view plain) {
  std::string out;
  out.reserve(plain.size());
  for (char c : plain) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace qm
