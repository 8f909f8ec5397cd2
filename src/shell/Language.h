// The language shown: a profile field ("language", a code such as "en";
// absent, or a code without a catalogue, is the Chinese source). Showing a
// language hands its catalogue to the stage; every text field then shows
// its text through it, and the story line being typed is typed anew.
// Saves, recordings and the history keep the Chinese source, so a play
// saved in one language loads in any other.
#pragma once
#include <string>

namespace qm {

struct Ctx;
class Store;

class Language {
 public:
  static constexpr const char* kField = "language";
  static constexpr const char* kChinese = "zh";
  static constexpr const char* kEnglish = "en";
  // The code the profile holds ("zh" when absent or not a text).
  static std::string of(const Store& s0);
  // Shows the language of the profile (at start).
  static void showProfile(Ctx& ctx);
  // Shows `code` at once, without keeping it (the start screen's choice,
  // kept once the profile is made).
  static void show(Ctx& ctx, const std::string& code);
  // Keeps `code` in the profile and shows it at once.
  static void choose(Ctx& ctx, const std::string& code);
  // The other language of the two offered (the options' switch).
  static std::string other(const std::string& code);
};

}  // namespace qm
