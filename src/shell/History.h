// The dialogue history of a play: every line its scenes have shown, in
// order, with the speaker's name as the player knew it then and each
// choice with the option taken. It only listens: recording never changes
// the story player.
//
// A save keeps it in the slot beside the snapshot, under its own field
// (kField), which the snapshot's reader never looks at; a slot without it
// (older saves) loads with an empty history.
#pragma once
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace qm {

class Store;

struct HistoryEntry {
  enum class Kind { Speech, Narration, Choice };
  Kind kind = Kind::Narration;
  int scene = -1;                 // the scene that showed it
  int module = -1;                // and its module
  std::string speaker;            // Speech: the name shown ("???" before it was known)
  std::string text;               // Speech: plain text; Narration: rich text as shown
  unsigned color = 0xFFFFFF;      // Speech: the colour the line was typed in
  std::vector<std::string> options;  // Choice: the four lines, "" where none was offered
  int taken = 0;                  // Choice: the option chosen, 1..4; 0 while it waits
};

class History {
 public:
  static constexpr const char* kField = "dialogueLog";
  static constexpr size_t kMaxEntries = 3000;  // the oldest go first beyond this

  void speech(int scene, int module, const std::string& speaker, const std::string& text, unsigned color);
  void narration(int scene, int module, const std::string& richText);
  void choice(int scene, int module, const std::vector<std::string>& options);
  // The option taken for the last choice still waiting.
  void chose(int k);

  const std::vector<HistoryEntry>& entries() const { return entries_; }
  // Bumped by every change, so a panel can tell it is out of date.
  unsigned version() const { return version_; }

  Value toValue() const;
  // Replaces the history with a stored one; what does not read is left out
  // (a value of another shape reads as an empty history).
  void fromValue(const Value& v);
  void save(Store& slot) const;
  void load(const Store& slot);

 private:
  void push(HistoryEntry e);
  std::vector<HistoryEntry> entries_;
  unsigned version_ = 0;
};

}  // namespace qm
