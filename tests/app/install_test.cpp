// cmake --install into a prefix of its own: the program, its assets where it
// looks for them, the desktop entry, the icons and the metainfo, which the
// AppStream validator passes (where appstreamcli is installed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// The shell's command -v exits with 0 when it finds the tool; its output is thrown away, so only
// the status counts.
bool have(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Installs once, then checks the result in three ways: files on disk, text inside the metainfo and
// desktop entry, and a start of the installed program.
TEST(Install, PutsEverythingUnderThePrefixAndTheMetainfoValidates) {
  const char* bin = std::getenv("QM_BIN");
  if (!bin || !have("cmake")) GTEST_SKIP() << "needs QM_BIN (set by ctest) and cmake";
  TempDir prefix;
  // The build tree is taken to be the directory holding the binary that QM_BIN names, as cmake
  // --install needs a configured build directory.
  const std::string build = fs::path(bin).parent_path().string();
  // Fatal on failure, since everything below reads from the prefix.
  ASSERT_EQ(std::system(("cmake --install '" + build + "' --prefix '" + prefix.path + "' >/dev/null").c_str()), 0);
  const fs::path p = prefix.path;
  const std::string id = "net.quillmere.Quillmere";
  for (const fs::path& f : {p / "bin/quillmere", p / "share/quillmere/assets/clips/screens.json",
                            p / ("share/applications/" + id + ".desktop"), p / ("share/metainfo/" + id + ".metainfo.xml"),
                            p / ("share/icons/hicolor/48x48/apps/" + id + ".png"),
                            p / ("share/icons/hicolor/128x128/apps/" + id + ".png"),
                            p / ("share/icons/hicolor/256x256/apps/" + id + ".png"),
                            p / ("share/icons/hicolor/scalable/apps/" + id + ".svg")})
    EXPECT_TRUE(fs::is_regular_file(f)) << f;
  std::stringstream meta;
  // If the file cannot be opened the stream stays empty, so the search below fails as an ordinary
  // expectation.
  meta << std::ifstream(p / ("share/metainfo/" + id + ".metainfo.xml")).rdbuf();
  // QM_VERSION must be a string literal to join its neighbours; the closing quote keeps 1.2 from
  // matching 1.2.1.
  EXPECT_NE(meta.str().find("<release version=\"" QM_VERSION "\""), std::string::npos) << "the program's version";
  std::stringstream desktop;
  desktop << std::ifstream(p / ("share/applications/" + id + ".desktop")).rdbuf();
  EXPECT_NE(desktop.str().find("Icon=" + id), std::string::npos);
  EXPECT_NE(desktop.str().find("Exec=quillmere"), std::string::npos);
  // the installed program runs from there
  EXPECT_EQ(std::system(("'" + (p / "bin/quillmere").string() + "' --version >/dev/null").c_str()), 0);
  if (have("appstreamcli")) {
    // Run with --no-net so that the result does not depend on reaching the addresses in the
    // metainfo.
    const std::string cmd = "appstreamcli validate --no-net '" + (p / ("share/metainfo/" + id + ".metainfo.xml")).string() +
                            "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  if (have("desktop-file-validate")) {
    const std::string cmd = "desktop-file-validate '" + (p / ("share/applications/" + id + ".desktop")).string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
}

}  // namespace
}  // namespace qm::test
