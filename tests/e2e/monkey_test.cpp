// The monkey over the menu, a play after the opening and the deeper screens.
// QM_MONKEY_EVENTS sets the events per scene (default kMonkeyEvents, fewer
// in the sanitizer build), QM_MONKEY_SEED the first seed, QM_MONKEY_SEEDS
// how many seeds to run. tools/monkey.sh runs long ones.
#include "Monkey.h"

#include "item/Item.h"
#include "world/Room.h"

namespace qm::test {
namespace {

struct Scene {
  const char* name;
  // Reaches the screen the monkey starts on.
  void (*reach)(Harness&);
  // Holds once the screen is reached.
  bool (*reached)(Harness&);
  bool touch = false;  // the touch build (the back key, ripples, no drags from the bar)
  bool debug = false;  // the debug build (its console)
};

void giveItems(Harness& h) {
  Wpl& w = h.ctx().play->wpl();
  const int n = int(h.ctx().play->items().size());
  for (int i = 0; i < n && i < 60; i += 7) w.addItem(i);
}

// Stands in a room's view and opens a puzzle's close-up by its second copy.
void openCloseUp(Harness& h, int room, int view, int miti) {
  h.startPlay();
  Ctx& c = h.ctx();
  c.room.room = room;
  c.room.cam = c.room.s_cam = view;
  c.play->room().turn();
  h.host.frame();
  Clip* layer = c.play->room().cameraLayer();
  DisplayObject* copy = layer ? layer->find("s_m" + std::to_string(miti)) : nullptr;
  ASSERT_TRUE(copy) << "no second copy of puzzle " << miti << " in room " << room;
  Rect b = copy->getBounds();
  h.host.stage.pointerPress(b.x + b.w / 2, b.y + b.h / 2);
  h.host.stage.pointerRelease(b.x + b.w / 2, b.y + b.h / 2);
  h.host.frame();
}

const Scene kScenes[] = {
    {"touchmenu", [](Harness& h) { h.toMenu(); }, [](Harness& h) { return h.ctx().game.zt == 0; }, true},
    {"touchplay", [](Harness& h) {
       h.startPlay();
       giveItems(h);
     },
     [](Harness& h) { return h.ctx().main.zt == 1; }, true},
    {"debugplay", [](Harness& h) {
       h.startPlay();
       giveItems(h);
       h.host.stage.setFocus(h.screen()->text("t_gt"));
     },
     [](Harness& h) { return h.ctx().main.zt == 1 && h.screen()->text("t_gt"); }, false, true},
    {"closeup23", [](Harness& h) { openCloseUp(h, 34, 2, 23); }, [](Harness& h) { return h.ctx().main.zt == 4; }},
    {"closeup17", [](Harness& h) { openCloseUp(h, 53, 2, 17); }, [](Harness& h) { return h.ctx().main.zt == 4; }},
    {"closeup29", [](Harness& h) { openCloseUp(h, 46, 9, 29); }, [](Harness& h) { return h.ctx().main.zt == 4; }},
    {"closeup6", [](Harness& h) { openCloseUp(h, 36, 3, 6); }, [](Harness& h) { return h.ctx().main.zt == 4; }},
    {"menu", [](Harness& h) { h.toMenu(); }, [](Harness& h) { return h.ctx().game.zt == 0; }},
    {"play", [](Harness& h) {
       h.startPlay();
       giveItems(h);
     },
     [](Harness& h) { return h.ctx().main.zt == 1 && h.ctx().play->wpl().total > 0; }},
    {"opening", [](Harness& h) { h.startNewGame(); }, [](Harness& h) { return h.ctx().plot.now_plot >= 0; }},  // the story's own opening scene runs
    {"story", [](Harness& h) {  // after the opening, with every scene of the story live
       h.startNewGame();
       Ctx& c = h.ctx();
       if (c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
       h.until([&] { return c.main.zt == 1 && c.plot.now_plot == -1; }, 100);
     },
     [](Harness& h) { return h.ctx().main.zt == 1; }},
    {"save", [](Harness& h) {
       h.startPlay();
       h.ctx().openSaveLoad(1);
     },
     [](Harness& h) { return h.screen()->child("SaveLoad") != nullptr; }},
    {"load", [](Harness& h) {
       h.toMenu();
       h.click("t_loadGame");
     },
     [](Harness& h) { return h.screen()->child("SaveLoad") != nullptr; }},
    {"endings", [](Harness& h) {
       h.toMenu();
       h.click("t_finish");
     },
     [](Harness& h) { return h.ctx().game.zt == 2; }},
    {"map", [](Harness& h) {
       h.startPlay();
       h.click("s_map");
       h.click("s_map");
     },
     [](Harness& h) { return h.ctx().main.zt == 7; }},
    {"album", [](Harness& h) {
       h.startPlay();
       h.click("b_takePic");
       h.until([&] { return h.ctx().takePic.zt == 0 && h.ctx().main.zt == 1; }, 300);
       h.click("b_showPic");
     },
     [](Harness& h) { return h.ctx().album.zt == 1; }},
    {"itemview", [](Harness& h) {
       h.startPlay();
       giveItems(h);
       Wpl& w = h.ctx().play->wpl();
       w.now_item = w.get()[0];
       w.f_ck();
     },
     [](Harness& h) { return h.ctx().main.zt == 2; }},
};

class MonkeyRun : public ::testing::TestWithParam<Scene> {};

TEST_P(MonkeyRun, RandomInputKeepsTheGameWholeAndItsInvariants) {
  const long events = envNumber("QM_MONKEY_EVENTS", kMonkeyEvents);
  const long seed0 = envNumber("QM_MONKEY_SEED", 1);
  const long seeds = envNumber("QM_MONKEY_SEEDS", 1);
  for (long s = seed0; s < seed0 + seeds; ++s) {
    const Scene& scene = GetParam();
    Monkey m(
        [&]() -> std::unique_ptr<Harness> {
          auto h = std::make_unique<Harness>(memoryHost(scene.touch, false, scene.debug));
          scene.reach(*h);
          if (::testing::Test::HasFatalFailure() || !scene.reached(*h)) return nullptr;
          return h;
        },
        uint64_t(s), scene.name);
    ASSERT_TRUE(m.run(events)) << m.failure();
    std::printf("monkey %s seed %ld: %ld events, %d restarts after quitting; seen %s\n", scene.name, s, m.event() - 1,
                m.restarts(), m.seen().c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyRun, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
