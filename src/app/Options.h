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

// Where the saves live without --data-dir: $XDG_DATA_HOME/quillmere when it
// is an absolute path (a relative one is ignored, as the XDG rule says),
// else ~/.local/share/quillmere under HOME when that is absolute, else under
// the account's home from the password database. `dir` is empty when none
// of them is absolute; `note` says so, and tells of a fallback too.
struct DataDirChoice {
  std::string dir;
  std::string note;  // for stderr; empty when all went as usual
};
DataDirChoice chooseDataDir(const char* xdgDataHome, const char* home, const char* accountHome);
// This process's choice (its environment and its account).
DataDirChoice defaultDataDir();
// The saves folder of a run: --data-dir; none for a replay without it (its
// saves stay in memory); else defaultDataDir(), its note on stderr. False
// when there is none to be had.
bool dataDirOfRun(const Options& opt, std::string& dir);

// A whole number in decimal digits only (no sign, no spaces), at most 2^64 - 1.
std::optional<uint64_t> parseWholeNumber(const std::string& s);

}  // namespace qm
