// One language's catalogue: the game's Chinese texts are the keys, the
// language's texts the values. Files are assets/i18n/<code>/*.json, each an
// object of source text -> translation, split by subsystem so translators
// work side by side; a key may be in only one file.
//
// A key may hold placeholders for the parts formatted into the text:
// "锁孔{n}号" -> "Keyhole {n}". A placeholder whose name starts with n
// takes a number; any other takes some text, which is itself looked up
// (an item's name inside a message). Exact keys win over patterns.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/RichText.h"

namespace qm {

class Catalogue {
 public:
  // Loads every *.json of `dir`; problems (bad JSON, a key twice) are
  // collected in errors().
  bool loadDir(const std::string& dir);
  // One file's entries (tests, tools); `source` names it in errors.
  bool loadText(const std::string& json, const std::string& source);

  // The translation of `text`, if the catalogue has one.
  std::optional<std::string> find(const std::string& text) const;
  // The translation, or the text itself.
  std::string tr(const std::string& text) const;
  // A field's lines shown in this language: the whole source first (markup
  // for rich text), then line by line, then run by run.
  std::vector<RichLine> lines(const std::string& source, bool html) const;

  // Which file each key came from, and the raw entries (tests, tools).
  const std::map<std::string, std::string>& entries() const { return exact_; }
  const std::map<std::string, std::string>& fileOf() const { return file_; }
  const std::vector<std::string>& errors() const { return errors_; }
  bool empty() const { return exact_.empty() && patterns_.empty(); }

  // True when the text has a character of the CJK ranges.
  static bool hasCjk(const std::string& s);

 private:
  struct Part {
    std::string literal;  // text, or the placeholder's name when hole
    bool hole = false;
    bool number = false;
  };
  struct Pattern {
    std::vector<Part> parts;
    std::string target;
  };
  void add(const std::string& key, const std::string& value, const std::string& source);
  bool match(const Pattern& p, const std::string& s, std::map<std::string, std::string>& got) const;
  std::map<std::string, std::string> exact_;  // keys without placeholders, and patterns' own keys
  std::map<std::string, std::string> file_;
  std::vector<Pattern> patterns_;
  std::vector<std::string> errors_;
};

}  // namespace qm
