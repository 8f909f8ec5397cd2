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
  std::string error;  // non-empty: the arguments were not understood
};

Options parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace qm
