// Every committed fuzz input (the seed corpus and the inputs that once broke
// something, fuzz/corpus/<target>/ and fuzz/regressions/<target>/) run
// through the fuzz targets' entry functions, so they keep running in the
// normal and sanitizer passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/Fuzz.h"

namespace qm::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  std::string (*entry)(const uint8_t*, size_t);
  size_t minimumSeeds;  // the committed corpus has at least this many
};

const Target kTargets[] = {
    {"store_value", storeValue, 5},
    {"snapshot", snapshot, 2},
    {"script", script, 3},
};

std::vector<fs::path> inputs(const std::string& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.') out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryCommittedInputKeepsTheInvariants) {
  const Target& t = GetParam();
  const std::vector<fs::path> seeds = inputs(std::string("fuzz/corpus/") + t.name);
  EXPECT_GE(seeds.size(), t.minimumSeeds) << "the seed corpus of " << t.name << " is missing";
  std::vector<fs::path> all = seeds;
  for (const fs::path& p : inputs(std::string("fuzz/regressions/") + t.name)) all.push_back(p);
  const int loadsBefore = snapshotLoads();
  for (const fs::path& p : all) {
    SCOPED_TRACE(p.string());
    std::ifstream in(p, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(t.entry(bytes.data(), bytes.size()), "");
  }
  // The real slots the game wrote are loaded, not refused.
  if (t.entry == snapshot) {
    EXPECT_GE(snapshotLoads() - loadsBefore, int(seeds.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qm::fuzz
