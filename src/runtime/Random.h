// The one random source of a game instance. Seeded once (--seed N), so a
// recorded script replays the same play.
#pragma once
#include <cstdint>
#include <random>

namespace qm {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : eng_(seed) {}
  void seed(uint64_t s) { eng_.seed(s); }
  // Uniform real in [0, 1).
  double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(eng_); }

 private:
  std::mt19937_64 eng_;
};

}  // namespace qm
