/*
 * Turns the command line into an Options value and settles where the saves live. Parsing reports
 * trouble through the error field and leaves printing and exiting to the caller. The folder choice
 * is split in two: chooseDataDir works only on the paths it is given, and defaultDataDir feeds it
 * the process's environment and account. dataDirOfRun puts the command line's own folder ahead of
 * both.
 */
#include "app/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace qm {

const char* usageText() {
  return "Usage: quillmere [options]\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "  --data-dir DIR    where the saves live (default $XDG_DATA_HOME/quillmere\n"
         "                    or ~/.local/share/quillmere)\n"
         "  --seed N          seed the random source (same seed, same play)\n"
         "  --debug           debug mode: clock, console, debug log on stderr\n"
         "  --touch           the touch build: touch input, back key, touch notice\n"
         "  --headless        no window and no sound device; virtual time\n"
         "  --script FILE     with --headless: run the automation script FILE\n"
         "  --record FILE     write the play's input to FILE (for a bug report)\n"
         "  --replay FILE     play the recording FILE back (then the script, if any);\n"
         "                    without --data-dir its saves stay in memory\n";
}

// UTF-8 continuation bytes have the top bits 10, so the cut moves back until it stands at the
// start of a character. With max 60 and a two-byte character at bytes 59 and 60, the cut becomes
// 59 and the whole character is dropped. The length note is added on top, so the result can be
// longer than max.
std::string shortText(const std::string& s, size_t max) {
  if (s.size() <= max) return s;
  size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return s.substr(0, cut) + "... (" + std::to_string(s.size()) + " bytes)";
}

std::string quotedShort(const std::string& s) { return "\"" + shortText(s) + "\""; }

std::optional<uint64_t> parseWholeNumber(const std::string& s) {
  // The largest value has 20 digits. Leading zeros count towards that limit, so 21 zeros are
  // refused.
  if (s.empty() || s.size() > 20 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  uint64_t v = 0;
  for (char c : s) {
    const uint64_t d = uint64_t(c - '0');
    // Tested before multiplying, because unsigned overflow would wrap silently. With v at
    // 1844674407370955161, a next digit of 5 gives exactly the maximum and passes, while 6 makes
    // the bound 1844674407370955160 and is refused.
    if (v > (UINT64_MAX - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

DataDirChoice chooseDataDir(const char* xdgDataHome, const char* home, const char* accountHome) {
  auto absolute = [](const char* p) { return p && p[0] == '/'; };
  DataDirChoice c;
  // An empty XDG_DATA_HOME counts as unset and leaves no note. Note pieces end in "; " so that a
  // later piece can follow on.
  if (xdgDataHome && *xdgDataHome && !absolute(xdgDataHome))
    c.note = "XDG_DATA_HOME is not an absolute path (" + quotedShort(xdgDataHome) + "), so it is ignored; ";
  std::string base;
  if (absolute(xdgDataHome)) {
    c.dir = std::string(xdgDataHome) + "/quillmere";
    return c;
  }
  if (absolute(home)) {
    base = home;
  } else if (absolute(accountHome)) {
    base = accountHome;
    c.note += std::string(home && *home ? "HOME is not an absolute path" : "HOME is not set") +
              ", so the saves go under the account's home " + quotedShort(base) + "; ";
  } else {
    // dir stays empty here, which dataDirOfRun reports as false.
    c.note += "no absolute home folder to keep the saves in (HOME is not set or relative, and the account has "
              "none); give one with --data-dir DIR";
    return c;
  }
  // A home of "/" is dropped to an empty string, giving /.local/share/quillmere rather than a path
  // with two leading slashes.
  c.dir = (base == "/" ? std::string() : base) + "/.local/share/quillmere";
  if (!c.note.empty()) c.note += "the saves live in " + quotedShort(c.dir);
  return c;
}

DataDirChoice defaultDataDir() {
  // getpwuid returns null when the account has no entry. Its result lives in storage that a later
  // call may overwrite, so the path is copied into strings at once.
  const passwd* pw = getpwuid(getuid());
  return chooseDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), pw ? pw->pw_dir : nullptr);
}

bool dataDirOfRun(const Options& opt, std::string& dir) {
  dir = opt.dataDir;
  // A replay without a folder succeeds with dir empty, which GameHost takes as a request for
  // in-memory stores.
  if (!dir.empty() || !opt.replay.empty()) return true;
  const DataDirChoice c = defaultDataDir();
  if (!c.note.empty()) std::fprintf(stderr, "quillmere: %s\n", c.note.c_str());
  dir = c.dir;
  return !dir.empty();
}

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i consumes the value, so the loop does not read it as an option. Whatever follows
    // is taken: "--script --debug" names a script called --debug. An empty argument counts as
    // missing.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        o.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--debug") o.debug = true;
    else if (a == "--touch") o.touch = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--data-dir") { if (!value(o.dataDir)) return o; }
    else if (a == "--script") { if (!value(o.script)) return o; }
    else if (a == "--record") { if (!value(o.record)) return o; }
    else if (a == "--replay") { if (!value(o.replay)) return o; }
    else if (a == "--seed") {
      std::string s;
      if (!value(s)) return o;
      o.seed = parseWholeNumber(s);
      // This tests whether a number was parsed, not its value, so seed 0 is accepted.
      if (!o.seed) {
        o.error = "--seed needs a whole number from 0 to 18446744073709551615, not " + quotedShort(s);
        return o;
      }
    } else {
      o.error = "unknown option " + quotedShort(a);
      return o;
    }
  }
  // Combinations are checked after the loop, so the order of the options does not matter. The seed
  // test is again for presence: --seed 0 with --replay is refused too.
  if (!o.script.empty() && !o.headless) o.error = "--script works only with --headless";
  else if (!o.record.empty() && !o.replay.empty()) o.error = "--record and --replay cannot be used together";
  // A replay plays with what the recording says.
  else if (!o.replay.empty() && (o.seed || o.touch || o.debug))
    o.error = "--replay takes the seed, --touch and --debug from the recording";
  return o;
}

}  // namespace qm
