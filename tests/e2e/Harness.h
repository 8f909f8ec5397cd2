// Plays the real game in process: a fresh GameHost with in-memory stores (or
// a data folder) and a recording sound back end, driven like a player.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "app/Script.h"
#include "juqing/Plot.h"
#include "shell/Main.h"

namespace qm::test {

// Options for a test game: the shipped library, loaded once per test program
// and shared read-only by every game in it.
inline HostOptions testHost() {
  HostOptions o;
  o.library = Library::shared(findAssetsDir());
  return o;
}

inline HostOptions memoryHost(bool touch = false, bool pending = false, bool debug = false) {
  HostOptions o = testHost();
  o.memoryStore = true;
  o.touch = touch;
  o.pendingFlush = pending;
  o.debug = debug;
  return o;
}

struct Harness {
  explicit Harness(HostOptions o = memoryHost()) : host(std::move(o)) {}
  GameHost host;
  Ctx& ctx() { return *host.ctx; }
  Clip* screen() { return host.ctx->main.MC; }

  void click(const std::string& path) {
    std::string why;
    ASSERT_TRUE(clickOnPath(host, path, &why)) << why;
  }
  // Runs frames until `done` holds; false after `limit` frames.
  bool until(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      host.frame();
    }
    return done();
  }
  Clip* notice() { return screen() ? screen()->clip("mc") : nullptr; }
  // Start screen -> language -> opening -> notice waiting for "ok".
  void toNotice() {
    click("/mc/t_chinese");
    click("/mc");
    ASSERT_EQ(ctx().game.zt, -1);
    ASSERT_TRUE(until([&] { return notice() && notice()->child("ok") && !notice()->isPlaying(); }));
  }
  // ...-> the front menu, with the monologue finished.
  void toMenu() {
    if (ctx().main.debug_mode) {  // the debug build skips the notice
      click("/mc/t_chinese");
      click("/mc");
    } else {
      toNotice();
      click("mc/ok");
    }
    ASSERT_TRUE(until([&] { return ctx().game.zt == 0; }));
    ASSERT_TRUE(until([&] { return ctx().sounds.lastMusicKey() == "m_menu"; }));
    ASSERT_TRUE(until([&] { return screen() && screen()->child("t_newGame") && !screen()->isPlaying(); }));
  }
  // ...-> a new play, past its waiting screen, with its opening scene on.
  void startNewGame() {
    toMenu();
    click("t_newGame");
    click("/mc/ID/ok");
    ASSERT_TRUE(until([&] { return ctx().main.begin; }, 100));
  }
  // ...-> a new play in free exploration with the story kept out of the way:
  // the opening is ended at once, leaving the player where a new play puts
  // them (room 1, view 3), and every scene is a placeholder, so no trigger
  // takes a release meant for the world or the items.
  void startPlay() {
    startNewGame();
    Ctx& c = ctx();
    if (c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
    ASSERT_TRUE(until([&] { return c.main.zt == 1 && c.plot.now_plot == -1; }, 100));
    storyOff();
  }
  // Every scene of the play becomes a placeholder whose trigger never holds.
  void storyOff() {
    auto& plots = ctx().play->plots();
    for (size_t i = 0; i < plots.size(); ++i) plots[i] = std::make_unique<JuqingGeneric>(ctx(), int(i));
  }
  // Types a command into the debug console and runs it (a debug host), as a
  // player would: the field is left as the last command left it.
  void console(const std::string& command) {
    DisplayObject* field = screen() ? screen()->child("t_gt") : nullptr;
    ASSERT_TRUE(field && field->asText());
    host.stage.setFocus(field->asText());
    host.stage.textInput(command);
    click("gt_btn");
  }
};

struct TempDir {
  TempDir() {
    char tmpl[] = "/tmp/qm-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

}  // namespace qm::test
