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

#ifdef QM_FUZZ_MUTATOR
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Mostly the target's own mutation, which keeps the input's structure; now
// and then libFuzzer's byte mutations, which find what the structure hides.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (seed % 5 != 0)
    if (const size_t n = qm::fuzz::QM_FUZZ_MUTATOR(data, size, maxSize, seed)) return n;
  return LLVMFuzzerMutate(data, size, maxSize);
}
#endif
