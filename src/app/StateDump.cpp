/*
 * Builds JSON snapshots of a running game. stateDump reads the objects reachable from the host's
 * Ctx and writes them section by section; the sections that need the Main object are absent while
 * there is none. treeDump walks the display tree from the stage root and lists its nodes flat,
 * each with a slash-separated path. Reading is not free of effects: the sound section empties the
 * list of requested effect keys, so a caller that needs those keys must keep them from the dump
 * that reported them.
 */
#include "app/StateDump.h"

#include "app/GameHost.h"
#include "camera/Album.h"
#include "camera/Camera.h"
#include "item/Wpl.h"
#include "juqing/HintBook.h"
#include "miti/Miti.h"
#include "shell/Main.h"
#include "sl/SL_data.h"
#include "sl/SaveLoad.h"
#include "world/Door.h"
#include "world/Map.h"

namespace qm {

using json = nlohmann::json;

namespace {

// Writes a node before its children, so a parent precedes everything under it in the flat list.
// Graphics are left out, since they hold neither children nor state worth listing.
void addTree(const DisplayObject& o, const std::string& path, json& out) {
  if (o.kind() == DisplayObject::Kind::Graphic) return;
  json n;
  n["path"] = path.empty() ? "/" : path;
  Rect b = o.getBounds();
  // Four plain numbers in braces become a JSON array. In stateDump the braces hold pairs that
  // start with a string, which nlohmann::json turns into an object instead.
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
      // An unnamed child is called by its position among all children, skipped graphics included.
      // With a graphic first and an unnamed clip second, the clip is "#1" and no "#0" is listed.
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
  {
    const PlotFields& p = c.plot;
    d["plot"] = {{"now_plot", p.now_plot}, {"zt", p.zt},         {"auto", p.autoPlay}, {"showSelect", p.showSelect},
                 {"ranks", p.ranks},       {"now_ranks", p.now_ranks}, {"power", p.power}, {"pain", p.pain},
                 {"knowName", p.knowName}, {"now_js", p.now_js}, {"rest", p.rest},     {"dj", p.dj}};
  }
  // Without the clip the "text" key is missing altogether; with it, only those of the six fields
  // that exist on the current frame's clip are written.
  if (Clip* mc = c.main.MC) {
    json text = json::object();
    for (const char* name : {"tt", "td", "s1", "s2", "s3", "s4"})
      if (TextField* t = mc->text(name)) text[name] = t->text();
    d["text"] = text;
  }
  if (Main* play = c.play) {
    Wpl& w = play->wpl();
    json get = json::array();
    // Negative entries stand for no item and become null, which keeps the positions of the others
    // in the array.
    for (int it : w.get()) get.push_back(it < 0 ? json(nullptr) : json(it));
    d["wpl"] = {{"page", w.page},       {"get", get},         {"now_item", w.now_item},
                {"ck_item", w.ck_item}, {"total", w.total}};
    json items = json::array();
    for (auto& it : play->items())
      items.push_back({{"index", it->index}, {"get", it->get}, {"zt", it->zt}, {"chance", it->chance}, {"re", it->re}});
    d["items"] = items;
    json miti = json::array();
    for (auto& m : play->miti())
      miti.push_back({{"index", m->index}, {"zt", m->zt}, {"re", m->re}, {"re_arr", m->re_arr}});
    d["miti"] = miti;
    d["now_miti"] = c.miti.now_miti;
    d["closeup"] = Miti::openCloseUp(c);  // the puzzle whose close-up is open, -1 none
    json scenes = json::array();
    for (auto& p : play->plots()) scenes.push_back({{"index", p->index}, {"done", p->done}, {"re", p->re}});
    d["scenes"] = scenes;
    Door& door = play->door();
    json doors = json::array();
    // Index 0 is skipped, so sides run from 1 to kSides - 1, and "n" carries the number because
    // sides without a door are left out.
    for (int n = 1; n < Door::kSides; ++n)
      if (!door.d[size_t(n)].empty())
        doors.push_back({{"n", n}, {"state", door.d[size_t(n)].state}, {"key", door.d[size_t(n)].key},
                         {"zt", door.zt[size_t(n)]}});
    d["doors"] = doors;
    d["door"] = door.door;
    Map& map = play->map();
    json visited = json::array(), blocked = json::array();
    for (int r = 1; r <= Map::kRooms; ++r)
      if (map.visited(r)) visited.push_back(r);
    for (int r = 1; r <= Map::kRooms; ++r)
      if (map.blocked(r)) blocked.push_back(r);
    d["map"] = {{"visited", visited}, {"plot", blocked}, {"autoMove", map.autoMove}};
    Album* album = play->camera().album();
    d["album"] = {{"count", c.album.p.size()}, {"page", c.album.page}, {"open", album != nullptr}};
    HintBook& book = play->hintBook();
    // The current step may be null: "step" and "title" are then null and "levels" stays an empty
    // array, while "shown" and "answerUsed" are still written.
    const HintStep* step = book.current();
    json levels = json::array();
    if (step)
      for (int k = 0; k < HintBook::kLevels; ++k) levels.push_back(book.text(*step, k));
    d["hint"] = {{"step", step ? json(step->id) : json(nullptr)}, {"title", step ? json(step->title) : json(nullptr)},
                 {"levels", levels}, {"shown", book.shown()}, {"answerUsed", book.answerUsed()}};
  }
  d["room"] = {{"room", c.room.room}, {"floor", c.room.floor}, {"cam", c.room.cam}, {"s_cam", c.room.s_cam}};
  d["line"] = {{"index", c.line.line_index}, {"now_ending", c.line.now_ending}};
  // takeEffectKeys hands over the list and leaves it empty, so a second dump straight after this
  // one shows no effects. The music and ambience keys stay until another request or stopAll.
  d["sound"] = {{"music", c.sounds.lastMusicKey()},
                {"ambience", c.sounds.lastAmbienceKey()},
                {"effects", c.sounds.takeEffectKeys()}};
  json profile = json::object();
  Store& s0 = c.sl.s0();
  // A field whose value cannot be fetched is omitted, not written as null.
  for (auto& f : s0.fields())
    if (auto v = s0.get(f)) profile[f] = *v;
  d["profile"] = profile;
  json slots = json::array();
  for (int i = 1; i <= 18; ++i) {
    Store& s = c.sl.slot(i);
    static constexpr const char* kLetters[] = {"N", "S", "A", "M", "P", "L", "E"};
    const Value line = s.getOr("line_index", nullptr);
    // Anything but a number becomes -1, which the range check below turns into null. A stored 3
    // gives "M"; 7 is past the seven letters and gives null.
    const int li = line.is_number() ? line.get<int>() : -1;
    std::string why;
    // A slot without "saved" is empty and counts as whole, so it is never read. Otherwise the slot
    // is really decoded, and on failure "damaged" holds the reason as text in place of false.
    const bool whole = !s.has("saved") || SL_data::read(c, s, &why).has_value();
    slots.push_back({{"slot", i},
                     {"saved", s.getOr("saved", nullptr)},
                     {"b_d", s.getOr("b_d", nullptr)},
                     {"line", li >= 0 && li <= 6 ? json(kLetters[li]) : json(nullptr)},
                     {"room", s.getOr("room", nullptr)},
                     {"damaged", whole ? json(false) : json(why)}});
  }
  d["slots"] = slots;
  // What the player was last told about the saves: the band over every
  // screen, and the save screen's own line while it is open.
  auto textOf = [](DisplayObject* o) { return o && o->asText() ? json(o->asText()->text()) : json(nullptr); };
  const SaveLoad* sl = h.game->saveLoad();
  d["saveNotice"] = {{"band", textOf(h.stage.find("/t_saveFailed"))},
                     {"screen", sl && sl->shown() ? textOf(sl->clip()->child("t_msg")) : json(nullptr)}};
  const ScoreFields& sc = c.score;
  // The explicit json{...} gives both branches of the conditional the same type. Until the score
  // is shown the whole section is null, so old figures cannot be taken for a result.
  d["score"] = sc.shown ? json{{"ending", sc.ending},     {"title", sc.title},   {"player", sc.player},
                               {"time", sc.time},         {"seconds", sc.seconds}, {"autoMove", sc.walks},
                               {"rest", sc.rest},         {"dj", sc.dj},         {"load", sc.loads},
                               {"score", sc.score},       {"level", sc.level},   {"total", sc.total},
                               {"recorded", sc.recorded}, {"hintAnswer", sc.hintAnswer}}
                        : json(nullptr);
  return d;
}

// An empty start path makes the root "/" and its children "/name", without a doubled slash. With
// no root the answer is an empty array.
json treeDump(GameHost& h) {
  json out = json::array();
  if (auto r = h.stage.root()) addTree(*r, "", out);
  return out;
}

}  // namespace qm
