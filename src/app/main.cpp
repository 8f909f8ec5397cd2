/*
 * Turns the command line into one exit code: an option error wins over help and version and gives
 * 2, those give 0, otherwise the headless or desktop run decides.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Desktop.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  qm::Options opt = qm::parseOptions(args);
  if (!opt.error.empty()) {
    std::fprintf(stderr, "quillmere: %s\n%s", opt.error.c_str(), qm::usageText());
    return 2;
  }
  if (opt.help) {
    std::fputs(qm::usageText(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("quillmere %s\n", QM_VERSION);
    return 0;
  }
  return opt.headless ? qm::runHeadless(opt) : qm::runDesktop(opt);
}
