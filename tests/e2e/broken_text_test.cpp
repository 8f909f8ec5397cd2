// Broken UTF-8 from an input method, a script or a damaged file: it never
// enters a text field or the profile, and the JSON writers never stop on it.
#include <fstream>
#include <sstream>

#include "render/Renderer.h"
#include "shell/ID.h"
#include "tests/e2e/Harness.h"

namespace qm::test {
namespace {

TEST(BrokenText, InvalidBytesAreDroppedWhereTextIsTyped) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"林\xff雾", "林雾"},
      {"\xc0\xaf" "a", "a"},             // overlong "/"
      {"\xed\xa0\x80" "b", "b"},         // a surrogate
      {"c\xe6\x9e", "c"},                // cut off at the end
      {"\xf4\x90\x80\x80" "d", "d"},     // beyond U+10FFFF
      {"老\xe5周", "老周"},              // a lead byte without its tail
      {"😀猫", "😀猫"},                  // valid four-byte text is kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    Harness h;
    h.toMenu();
    h.click("t_newGame");
    h.click("/mc/ID/t");
    h.host.stage.textEditing(c.typed);
    TextField* t = h.host.stage.find("/mc/ID/t")->asText();
    EXPECT_TRUE(isValidUtf8(t->composition));
    h.host.stage.textInput(c.typed);
    EXPECT_EQ(t->text(), c.kept);
    h.click("/mc/ID/ok");
    EXPECT_EQ(h.ctx().sl.s0().text("ID", ""), c.kept);
  }
}

std::string readAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST(BrokenText, TreeAndDumpWriteBrokenNamesAndTextsInsteadOfAborting) {
  TempDir d;
  Harness h;
  h.ctx().sl.s0().set("名\xff", 1);              // a field name from a damaged file
  h.ctx().sl.s0().set("note", std::string("\xfe\xff"));
  h.toMenu();
  for (auto& c : h.screen()->children())
    if (c->asText()) c->asText()->setText("broken \xc3");
  SoftwareCanvas canvas(h.host.assetsDir);
  ScriptResult r = runScript(h.host, canvas, "tree " + d.path + "/t.json\ndump " + d.path + "/d.json\n");
  ASSERT_EQ(r.exitCode, 0) << r.message;
  const Value tree = Value::parse(readAll(d.path + "/t.json"));
  const Value dump = Value::parse(readAll(d.path + "/d.json"));
  EXPECT_TRUE(tree.is_array());
  EXPECT_EQ(dump["profile"]["note"], "\xef\xbf\xbd\xef\xbf\xbd");
  EXPECT_TRUE(dump["profile"].contains("名\xef\xbf\xbd"));
}

}  // namespace
}  // namespace qm::test
