/*
 * Collects the lines and choices of a play in one bounded list and converts it to and from a
 * stored value. New entries pass through push(), which enforces the limit and raises the version
 * that tells a reader its copy is stale. A choice is recorded unanswered and completed later by
 * chose(). Reading back is tolerant: an entry of the wrong shape is skipped and the rest are kept.
 */
#include "shell/History.h"

#include "runtime/RichText.h"
#include "runtime/Store.h"

namespace qm {

namespace {
const char* kindName(HistoryEntry::Kind k) {
  switch (k) {
    case HistoryEntry::Kind::Speech: return "s";
    case HistoryEntry::Kind::Choice: return "c";
    default: return "n";
  }
}
// Stored texts are kept to a sane length: a damaged slot cannot fill the panel with one line.
constexpr size_t kMaxText = 2000;
std::string textOf(const Value& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return "";
  std::string s = it->get<std::string>();
  // The cut counts bytes and may split a character, so the broken remainder is dropped afterwards.
  if (s.size() > kMaxText) s.resize(kMaxText);
  return dropInvalidUtf8(s);
}
}  // namespace

void History::push(HistoryEntry e) {
  entries_.push_back(std::move(e));
  // With 3001 entries this removes the single oldest one.
  if (entries_.size() > kMaxEntries) entries_.erase(entries_.begin(), entries_.begin() + long(entries_.size() - kMaxEntries));
  ++version_;
}

void History::speech(int scene, int module, const std::string& speaker, const std::string& text, unsigned color) {
  HistoryEntry e;
  e.kind = HistoryEntry::Kind::Speech;
  e.scene = scene, e.module = module, e.speaker = speaker, e.text = text, e.color = color;
  push(std::move(e));
}

void History::narration(int scene, int module, const std::string& richText) {
  if (richText.empty()) return;
  HistoryEntry e;
  e.kind = HistoryEntry::Kind::Narration;
  e.scene = scene, e.module = module, e.text = richText;
  push(std::move(e));
}

void History::choice(int scene, int module, const std::vector<std::string>& options) {
  HistoryEntry e;
  e.kind = HistoryEntry::Kind::Choice;
  e.scene = scene, e.module = module, e.options = options;
  // Always four slots, so option k sits at index k - 1 even if fewer were passed.
  e.options.resize(4);
  push(std::move(e));
}

void History::chose(int k) {
  // Looks only at the newest choice. If that is already answered or k is outside 1 to 4, nothing
  // changes and older choices stay as they are.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->kind == HistoryEntry::Kind::Choice) {
      if (it->taken == 0 && k >= 1 && k <= 4) it->taken = k, ++version_;
      return;
    }
}

Value History::toValue() const {
  Value all = Value::array();
  for (const HistoryEntry& e : entries_) {
    Value o = Value::object();
    o["k"] = kindName(e.kind);
    o["sc"] = e.scene;
    o["m"] = e.module;
    if (e.kind == HistoryEntry::Kind::Choice) {
      o["o"] = e.options;
      o["a"] = e.taken;
    } else {
      o["t"] = e.text;
    }
    if (e.kind == HistoryEntry::Kind::Speech) {
      o["who"] = e.speaker;
      o["c"] = e.color;
    }
    all.push_back(std::move(o));
  }
  return all;
}

void History::fromValue(const Value& v) {
  entries_.clear();
  // Raised before the shape check, because the old entries are gone even when the new value is
  // unusable.
  ++version_;
  if (!v.is_array()) return;
  for (const Value& o : v) {
    if (!o.is_object()) continue;
    const std::string k = textOf(o, "k");
    HistoryEntry e;
    e.scene = o.contains("sc") ? intIn(o["sc"], -1, 1000, -1) : -1;
    e.module = o.contains("m") ? intIn(o["m"], -1, 1000000, -1) : -1;
    if (k == "s") {
      e.kind = HistoryEntry::Kind::Speech;
      e.speaker = textOf(o, "who");
      e.text = textOf(o, "t");
      e.color = o.contains("c") ? unsigned(intIn(o["c"], 0, 0xFFFFFF, 0xFFFFFF)) : 0xFFFFFFu;
    } else if (k == "n") {
      e.kind = HistoryEntry::Kind::Narration;
      e.text = textOf(o, "t");
      // Matches narration(), which does not record empty text either.
      if (e.text.empty()) continue;
    } else if (k == "c") {
      e.kind = HistoryEntry::Kind::Choice;
      auto it = o.find("o");
      if (it == o.end() || !it->is_array()) continue;
      for (size_t j = 0; j < it->size() && j < 4; ++j) {
        const Value& t = (*it)[j];
        e.options.push_back(t.is_string() ? dropInvalidUtf8(t.get<std::string>().substr(0, kMaxText)) : "");
      }
      e.options.resize(4);
      e.taken = o.contains("a") ? intIn(o["a"], 0, 4, 0) : 0;
    } else {
      continue;
    }
    entries_.push_back(std::move(e));
    // Lists written by toValue() fit, since push() keeps the same limit; this bounds a longer
    // stored array.
    if (entries_.size() >= kMaxEntries) break;
  }
}

void History::save(Store& slot) const { slot.set(kField, toValue()); }

void History::load(const Store& slot) { fromValue(slot.getOr(kField, Value::array())); }

}  // namespace qm
