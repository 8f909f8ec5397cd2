/*
 * Loads translation files and answers lookups of source texts. Every accepted entry goes into an
 * exact map, and a key with placeholders is also split into a pattern of literals and holes. A
 * lookup tries the exact map, then the patterns in order, and looks up the text caught by
 * non-number holes in turn, so lookups can nest. Whole fields are translated as one text if
 * possible, otherwise in ever smaller pieces. Loading has to come before lookups, as nothing is
 * read on demand.
 */
#include "runtime/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cctype>
#include <sstream>

#include <nlohmann/json.hpp>

namespace qm {

namespace fs = std::filesystem;

namespace {
// Decodes the first UTF-8 character by its lead byte: E9 94 81 gives 0x9000 | 0x500 | 0x01 =
// 0x9501. Empty or cut-off input gives 0, which lies outside the ranges hasCjk tests.
uint32_t codepoint(const std::string& ch) {
  const auto* p = reinterpret_cast<const unsigned char*>(ch.data());
  if (ch.empty()) return 0;
  if (p[0] < 0x80) return p[0];
  if ((p[0] >> 5) == 6 && ch.size() >= 2) return ((p[0] & 31u) << 6) | (p[1] & 63u);
  if ((p[0] >> 4) == 14 && ch.size() >= 3) return ((p[0] & 15u) << 12) | ((p[1] & 63u) << 6) | (p[2] & 63u);
  if ((p[0] >> 3) == 30 && ch.size() >= 4)
    return ((p[0] & 7u) << 18) | ((p[1] & 63u) << 12) | ((p[2] & 63u) << 6) | (p[3] & 63u);
  return 0;
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+'; }

// Only texts with a letter or a CJK character are worth looking up.
bool worthLooking(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80 || std::isalpha(c)) return true;
  return false;
}
}  // namespace

bool Catalogue::hasCjk(const std::string& s) {
  for (auto& ch : utf8Chars(s)) {
    const uint32_t c = codepoint(ch);
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
        (c >= 0x20000 && c <= 0x2FFFF))
      return true;
  }
  return false;
}

bool Catalogue::loadDir(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return false;
  std::vector<fs::path> files;
  for (auto& p : fs::directory_iterator(dir, ec))
    if (p.is_regular_file() && p.path().extension() == ".json") files.push_back(p.path());
  // Directory order is unspecified. Sorting makes it predictable which file keeps a key found
  // twice, and which of two equally specific patterns is tried first.
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // loadText stands before ok so that it still runs after an earlier file has failed, and all
    // errors are collected.
    ok = loadText(ss.str(), f.filename().string()) && ok;
  }
  return ok;
}

bool Catalogue::loadText(const std::string& text, const std::string& source) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    errors_.push_back(source + ": not a JSON object");
    return false;
  }
  bool ok = true;
  for (auto& [k, v] : doc.items()) {
    if (k.rfind("//", 0) == 0) continue;  // a translator's note
    if (!v.is_string()) {
      errors_.push_back(source + ": " + k + ": not a text");
      ok = false;
      continue;
    }
    // The entry loaded first stays; the later one is only reported.
    if (file_.count(k)) {
      errors_.push_back(source + ": " + k + ": already in " + file_[k]);
      ok = false;
      continue;
    }
    add(k, v.get<std::string>(), source);
  }
  return ok;
}

void Catalogue::add(const std::string& key, const std::string& value, const std::string& source) {
  file_[key] = source;
  exact_[key] = value;
  Pattern p;
  size_t i = 0;
  bool holes = false;
  while (i < key.size()) {
    const size_t open = key.find('{', i);
    const size_t close = open == std::string::npos ? open : key.find('}', open);
    // With no '{' left, or one that is never closed, the rest of the key is plain literal text.
    if (close == std::string::npos) {
      p.parts.push_back({key.substr(i), false, false});
      break;
    }
    if (open > i) p.parts.push_back({key.substr(i, open - i), false, false});
    const std::string name = key.substr(open + 1, close - open - 1);
    p.parts.push_back({name, true, !name.empty() && name[0] == 'n'});
    holes = true;
    i = close + 1;
  }
  if (!holes) return;
  p.target = value;
  // The most specific pattern (the most literal text) is tried first.
  auto literal = [](const Pattern& q) {
    size_t n = 0;
    for (auto& part : q.parts) n += part.hole ? 0 : part.literal.size();
    return n;
  };
  // patterns_ stays sorted by literal bytes, largest first: "锁孔{n}号" counts 9 and goes before
  // "{n}号" with 3. upper_bound puts equals after those already there, so load order breaks ties.
  auto at = std::upper_bound(patterns_.begin(), patterns_.end(), p,
                             [&](const Pattern& a, const Pattern& b) { return literal(a) > literal(b); });
  patterns_.insert(at, std::move(p));
}

bool Catalogue::match(const Pattern& p, const std::string& s, std::map<std::string, std::string>& got) const {
  // Backtracking over the parts; holes take at least one character.
  std::function<bool(size_t, size_t)> step = [&](size_t part, size_t at) -> bool {
    if (part == p.parts.size()) return at == s.size();
    const Part& q = p.parts[part];
    if (!q.hole) return s.compare(at, q.literal.size(), q.literal) == 0 && step(part + 1, at + q.literal.size());
    size_t end = at;
    // A hole grows one whole UTF-8 character at a time, and the shortest fit wins. For "锁孔12号",
    // {n} first takes "1", the literal "号" fails against "2", then "12" lets the rest match. Each
    // try overwrites got, so a success leaves the final values.
    while (end < s.size()) {
      const unsigned char c = static_cast<unsigned char>(s[end]);
      size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
      if (q.number && !isNumberChar(s[end])) break;
      if (s[end] == '\n' || s[end] == '\r') break;  // a hole never spans lines: those go line by line
      end += len;
      got[q.literal] = s.substr(at, end - at);
      if (step(part + 1, end)) return true;
    }
    return false;
  };
  return step(0, 0);
}

std::optional<std::string> Catalogue::find(const std::string& text) const {
  if (!worthLooking(text)) return std::nullopt;
  // Spaces around a text (a line that goes on after a break) are kept as they are.
  const size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
  // worthLooking has ensured a character other than a space, so b and e are valid. The inner text
  // has no outer spaces, so this recursion goes one level deep.
  if (b != 0 || e + 1 != text.size()) {
    auto inner = find(text.substr(b, e - b + 1));
    if (!inner) return std::nullopt;
    return text.substr(0, b) + *inner + text.substr(e + 1);
  }
  auto it = exact_.find(text);
  // Keys with a '{' are in exact_ too, but are answered only through patterns_, which fill in
  // their holes.
  if (it != exact_.end() && it->first.find('{') == std::string::npos) return it->second;
  for (const Pattern& p : patterns_) {
    // A fresh map for each pattern, since a failed match may leave values behind.
    std::map<std::string, std::string> got;
    if (!match(p, text, got)) continue;
    std::string out = p.target;
    for (auto& [name, value] : got) {
      const std::string hole = "{" + name + "}";
      // A number goes in as it stands; other text is translated, or kept if the catalogue lacks
      // it. The search then resumes after the inserted value, so a value that contains the hole's
      // own name cannot loop.
      const std::string v = name[0] == 'n' ? value : tr(value);
      for (size_t at = out.find(hole); at != std::string::npos; at = out.find(hole, at + v.size()))
        out.replace(at, hole.size(), v);
    }
    return out;
  }
  return std::nullopt;
}

std::string Catalogue::tr(const std::string& text) const {
  auto t = find(text);
  return t ? *t : text;
}

std::vector<RichLine> Catalogue::lines(const std::string& source, bool html) const {
  if (auto whole = find(source)) return html ? parseRichText(*whole) : plainLines(*whole);
  std::vector<RichLine> out = html ? parseRichText(source) : plainLines(source);
  for (RichLine& line : out) {
    std::string plain;
    for (auto& r : line) plain += r.text;
    bool oneColor = true;
    for (auto& r : line) oneColor = oneColor && r.color == line.front().color;
    // A sentence split into runs of one colour is looked up joined, and a hit replaces them with a
    // single run. Lines of mixed colours go run by run, as joining would lose the colours.
    if (oneColor && line.size() > 1) {
      if (auto t = find(plain)) {
        auto color = line.front().color;
        line = {TextRun{*t, color}};
        continue;
      }
    }
    for (auto& r : line)
      if (auto t = find(r.text)) r.text = *t;
  }
  return out;
}

}  // namespace qm
