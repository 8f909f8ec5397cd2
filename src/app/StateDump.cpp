#include "app/StateDump.h"

#include "app/GameHost.h"

namespace qm {

using json = nlohmann::json;

namespace {

void addTree(const DisplayObject& o, const std::string& path, json& out) {
  if (o.kind() == DisplayObject::Kind::Graphic) return;
  json n;
  n["path"] = path.empty() ? "/" : path;
  Rect b = o.getBounds();
  n["bounds"] = {b.x, b.y, b.w, b.h};
  n["visible"] = o.visible;
  n["alpha"] = o.alpha;
  if (const Clip* c = o.asClip()) {
    n["kind"] = "clip";
    n["symbol"] = c->symbolName();
    n["frame"] = c->currentFrame();
    n["frames"] = c->totalFrames();
    n["label"] = c->currentLabel();
    n["playing"] = c->isPlaying();
  } else if (const TextField* t = o.asText()) {
    n["kind"] = "text";
    n["text"] = t->text();
  }
  out.push_back(n);
  if (const Clip* c = o.asClip()) {
    int i = 0;
    for (auto& ch : c->children()) {
      std::string name = ch->name.empty() ? "#" + std::to_string(i) : ch->name;
      addTree(*ch, path + "/" + name, out);
      ++i;
    }
  }
}

}  // namespace

json stateDump(GameHost& h) {
  Ctx& c = *h.ctx;
  json d;
  d["game"] = {{"zt", c.game.zt}, {"gameMode", c.game.gameMode}};
  d["main"] = {{"zt", c.main.zt}, {"begin", c.main.begin}, {"ending", c.main.ending}, {"t_t", c.main.t_t}};
  d["time"] = {{"s", c.time.s}};
  d["room"] = {{"room", c.room.room}, {"floor", c.room.floor}, {"cam", c.room.cam}, {"s_cam", c.room.s_cam}};
  d["line"] = {{"index", c.line.line_index}, {"now_ending", c.line.now_ending}};
  d["sound"] = {{"music", c.sounds.lastMusicKey()},
                {"ambience", c.sounds.lastAmbienceKey()},
                {"effects", c.sounds.takeEffectKeys()}};
  json profile = json::object();
  Store& s0 = c.sl.s0();
  for (auto& f : s0.fields())
    if (auto v = s0.get(f)) profile[f] = *v;
  d["profile"] = profile;
  json slots = json::array();
  for (int i = 1; i <= 18; ++i) {
    Store& s = c.sl.slot(i);
    slots.push_back({{"slot", i}, {"saved", s.getOr("saved", nullptr)}, {"b_d", s.getOr("b_d", nullptr)}});
  }
  d["slots"] = slots;
  return d;
}

json treeDump(GameHost& h) {
  json out = json::array();
  if (auto r = h.stage.root()) addTree(*r, "", out);
  return out;
}

}  // namespace qm
