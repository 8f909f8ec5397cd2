// A play in free exploration for the benchmarks: a debug host with the
// software canvas, past the menu and the opening, every scene a placeholder.
#pragma once
#include <SDL2/SDL.h>

#include <chrono>
#include <memory>

#include "app/GameHost.h"
#include "app/Script.h"
#include "render/Renderer.h"
#include "juqing/Plot.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm::bench {

struct PlayGame {
  PlayGame() : host(options()), canvas(host.assetsDir) {
    host.stage.setMeasurer(&canvas.renderer());
    qm::clickOnPath(host, "/mc/t_chinese");
    qm::clickOnPath(host, "/mc");  // the debug build goes straight to the menu
    for (int i = 0; i < 3000 && !(host.ctx->main.MC && host.ctx->main.MC->child("t_newGame")); ++i) host.frame();
    host.frames(30);
    qm::clickOnPath(host, "t_newGame");
    qm::clickOnPath(host, "/mc/ID/ok");
    for (int i = 0; i < 200 && !host.ctx->main.begin; ++i) host.frame();
    // Straight to exploration: the opening ends, and no scene takes the frames measured.
    qm::Ctx& c = *host.ctx;
    if (c.play && c.plot.now_plot >= 0) c.play->plots()[size_t(c.plot.now_plot)]->end();
    host.frames(3);
    if (c.play)
      for (size_t i = 0; i < c.play->plots().size(); ++i)
        c.play->plots()[i] = std::make_unique<qm::JuqingGeneric>(c, int(i));
  }
  ~PlayGame() { host.stage.setMeasurer(nullptr); }
  static qm::HostOptions options() {
    qm::HostOptions o;
    o.memoryStore = true;
    o.debug = true;
    return o;
  }
  void place(int room, int view) {
    qm::Ctx& c = *host.ctx;
    c.room.room = room;
    c.room.cam = c.room.s_cam = view;
    c.room.floor = c.play->door().d[size_t(side(room, view))].floor;
    c.play->room().turn();
    c.main.zt = 1;
  }
  // A door side lying in the view, 0 none (read from the door table's arrival views).
  int side(int room, int view) {
    qm::Door& d = host.ctx->play->door();
    for (auto& at : d.r[size_t(room)])
      if (at.view == view) return at.side;
    return 0;
  }
  qm::GameHost host;
  qm::SoftwareCanvas canvas;
};

}  // namespace qm::bench
