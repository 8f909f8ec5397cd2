// The libFuzzer main of one target; QM_FUZZ_ENTRY names its entry function.
#include <cstdio>
#include <cstdlib>

#include "fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = qm::fuzz::QM_FUZZ_ENTRY(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
