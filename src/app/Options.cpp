#include "app/Options.h"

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
         "  --script FILE     with --headless: run the automation script FILE\n";
}

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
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
    else if (a == "--seed") {
      std::string s;
      if (!value(s)) return o;
      try {
        size_t n = 0;
        unsigned long long v = std::stoull(s, &n);
        if (n != s.size()) throw 1;
        o.seed = v;
      } catch (...) {
        o.error = "--seed needs a whole number, not \"" + s + "\"";
        return o;
      }
    } else {
      o.error = "unknown option \"" + a + "\"";
      return o;
    }
  }
  if (!o.script.empty() && !o.headless) o.error = "--script works only with --headless";
  return o;
}

}  // namespace qm
