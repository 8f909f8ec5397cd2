// Command-line options of the quillmere program.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct Options {
  bool help = false, version = false;
  std::string dataDir;
  std::optional<uint64_t> seed;
  bool debug = false, touch = false, headless = false;
  std::string script;
  std::string record, replay;  // the recording written / played back
  std::string error;  // non-empty: the arguments were not understood
};

Options parseOptions(const std::vector<std::string>& args);
const char* usageText();
// `s` for a message: cut to its first `max` bytes (whole characters),
// saying how long it was; quotedShort also puts it in quotes.
std::string shortText(const std::string& s, size_t max = 60);
std::string quotedShort(const std::string& s);
// A whole number in decimal digits only (no sign, no spaces), at most 2^64 - 1.
std::optional<uint64_t> parseWholeNumber(const std::string& s);

}  // namespace qm
