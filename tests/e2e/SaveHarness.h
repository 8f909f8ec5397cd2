// Saving and loading by clicks: the options' save row, the save/load
// screen's help, slots and question, and the dump fields a snapshot covers.
#pragma once
#include <cstdlib>

#include "app/StateDump.h"
#include "render/Renderer.h"
#include "sl/SaveLoad.h"
#include "tests/e2e/Harness.h"

namespace qm::test {

struct SaveHarness : Harness {
  using Harness::Harness;
  SaveLoad* screenOpen() { return host.game->saveLoad() && host.game->saveLoad()->shown() ? host.game->saveLoad() : nullptr; }
  // Pages through the help if it is up.
  void dismissHelp() {
    Clip* tips = screenOpen() ? screenOpen()->clip()->clip("tips") : nullptr;
    if (!tips || tips->currentFrame() < 3) return;
    if (tips->currentFrame() == 3) click("SaveLoad/tips/mc/go");
    click("SaveLoad/tips/mc/ok");
  }
  // From free exploration: options, save row, slot i, yes.
  void saveBySlot(int i) {
    click("b_option");
    click("Option/t_save");
    ASSERT_TRUE(screenOpen());
    dismissHelp();
    click("SaveLoad/b" + std::to_string(i));
    click("SaveLoad/tips/yes");
  }
  // Slot i's question and yes, on an open load screen.
  void loadSlot(int i) {
    dismissHelp();
    click("SaveLoad/b" + std::to_string(i));
    click("SaveLoad/tips/yes");
  }
  // Saves a picture of the stage when QM_SHOTS names a folder (for looking at).
  void shot(const std::string& name) {
    const char* dir = std::getenv("QM_SHOTS");
    if (!dir || !*dir) return;
    SoftwareCanvas c(host.assetsDir);
    c.render(host.stage);
    c.savePng(std::string(dir) + "/" + name + ".png");
  }
};

// The parts of a state dump that a snapshot must bring back.
inline nlohmann::json snapshotPart(const nlohmann::json& d) {
  nlohmann::json out;
  for (const char* k : {"items", "miti", "scenes", "doors", "map", "room", "time"}) out[k] = d.at(k);
  out["wpl"] = {{"get", d.at("wpl").at("get")}, {"total", d.at("wpl").at("total")}};
  for (const char* k : {"ranks", "now_ranks", "power", "pain", "knowName", "now_js", "rest", "dj"})
    out["plot"][k] = d.at("plot").at(k);
  out["line"] = {{"index", d.at("line").at("index")}};
  out["album"] = d.at("album").at("count");
  out["gameMode"] = d.at("game").at("gameMode");
  return out;
}

}  // namespace qm::test
