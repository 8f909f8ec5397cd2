/*
 * Plays one scene's script. A module fills note with JSON entries, and each step moves num forward
 * and carries out the entry there. A click enters f_plot, which offers it to triggers while no
 * scene runs and to playPlot while this scene does; showNote then works through the instant lines
 * and hands what remains to dispatch, which passes named commands to keyword. The gate is
 * ctx.plot.zt: 1 lets the script step, 2 and 3 hold it during a choice, portrait change or door
 * crossing, and end sets 0. start must come before any step, because it prepares now_plot, note
 * and num.
 */
#include "juqing/Plot.h"

#include <cmath>

#include "item/Wpl.h"
#include "juqing/Cast.h"
#include "juqing/Line.h"
#include "juqing/Party.h"
#include "juqing/common/Shake.h"
#include "juqing/common/ShowText.h"
#include "juqing/common/TipsBox.h"
#include "shell/ReadingPrefs.h"
#include "miti/Miti.h"
#include "runtime/RichText.h"
#include "shell/Ctx.h"
#include "shell/History.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Room.h"

namespace qm {

using json = nlohmann::json;

namespace {

bool isKey(const json& line, const char* key) {
  return line.is_array() && !line.empty() && line[0].is_string() && line[0].get<std::string>() == key;
}
std::string str(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) return std::to_string(v.get<double>());
  return "";
}
// Numbers are floored, so 2.9 gives 2 and -0.5 gives -1. Strings go through stoi, which stops
// after the leading digits, so "12a" gives 12; text with no number in front, or one too big for
// int, throws and ends at the fallback.
int intOf(const json& v, int fallback = -1) {
  if (v.is_number()) return int(std::floor(v.get<double>()));
  if (v.is_string()) {
    try {
      return std::stoi(v.get<std::string>());
    } catch (...) {
    }
  }
  return fallback;
}
double numOf(const json& v, double fallback = 0) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    try {
      return std::stod(v.get<std::string>());
    } catch (...) {
    }
  }
  return fallback;
}
bool given(const json& line, size_t i) { return line.is_array() && line.size() > i && !line[i].is_null(); }

}  // namespace

// done gets one slot more than total so that modules numbered from 1 index it directly. The spans
// do not copy their rows, so both tables must outlive the scene.
Plot::Plot(Ctx& ctx, int i, int total, std::span<const ModuleRow> modules, std::span<const JumpRow> jumps)
    : index(i), m_total(total), done(size_t(total) + 1, 0), ctx_(ctx), modules_(modules), jumps_(jumps) {}

void Plot::module(int m) {
  for (const ModuleRow& row : modules_)
    if (row.m == m) return (this->*row.build)();
}

int Plot::jumpRule() {
  for (const JumpRow& row : jumps_)
    if (row.m == now_module) return (this->*row.next)();
  return now_module;
}

// ---------------------------------------------------------------- helpers

Clip* Plot::screen() const { return ctx_.main.MC; }
Clip* Plot::panel() const { return screen() ? screen()->clip("jq") : nullptr; }
TextField* Plot::tt() const { return screen() ? screen()->text("tt") : nullptr; }
TextField* Plot::td() const { return screen() ? screen()->text("td") : nullptr; }
int Plot::route() const { return ctx_.line.line_index; }
bool Plot::inRoom(int room) const { return ctx_.room.room == room; }
bool Plot::inView(int room, int cam) const { return ctx_.room.room == room && ctx_.room.cam == cam; }

bool Plot::sceneDone(int scene, int m) const {
  auto& plots = ctx_.play->plots();
  if (scene < 0 || size_t(scene) >= plots.size()) return false;
  return plots[size_t(scene)]->played(m);
}

int Plot::mitiState(int n) const {
  auto& miti = ctx_.play->miti();
  return n >= 0 && size_t(n) < miti.size() ? int(miti[size_t(n)]->zt) : -1;
}

bool Plot::itemGot(int item) const {
  if (!ctx_.play) return false;
  auto& items = ctx_.play->items();
  return item >= 0 && size_t(item) < items.size() && items[size_t(item)]->get == 1;
}

bool Plot::hits(const std::string& name, double x, double y, bool shape) const {
  Clip* layer = ctx_.play ? ctx_.play->room().cameraLayer() : nullptr;
  DisplayObject* o = layer ? layer->find(name) : nullptr;
  return o && o->hitTestPoint(x, y, shape);
}

History* Plot::history() const { return ctx_.play ? &ctx_.play->history() : nullptr; }

void Plot::showMessage(const std::string& html) {
  if (TextField* t = tt()) t->setHtmlText(html);
  if (History* h = history()) h->narration(index, now_module, html);
}

const json* Plot::lineAt(int i) const { return i >= 0 && size_t(i) < note.size() ? &note[size_t(i)] : nullptr; }

// A module writes its lines into note, so the running script is parked in playing, m is built into
// the empty list, and the swaps then put the script back. num stays valid because the same list
// returns to note.
Plot::Script Plot::linesOf(int m) {
  Script playing;
  playing.swap(note);
  module(m);
  Script out;
  out.swap(note);
  note.swap(playing);
  return out;
}

bool Plot::lineIsChoice() const {
  const json* l = lineAt(num);
  return l && isKey(*l, "select");
}

bool Plot::triggerState() const { return ctx_.main.zt == 1; }

void Plot::bumpDone(int m) {
  if (m < 0) return;
  if (size_t(m) >= done.size()) done.resize(size_t(m) + 1, 0);
  ++done[size_t(m)];
}

// The profile's completion count of `module` on the current route.
void Plot::countDone(int module) {
  if (module < 0) return;
  // plot_done is nested by scene, module and route: scene 2, module 3 on route 4 is all[2][3][4].
  // Missing or misshapen levels are filled in on the way down, and each list is grown before a
  // reference into it is taken, because push_back may move its elements.
  Store& s0 = ctx_.sl.s0();
  Value all = s0.getOr("plot_done", Value::array());
  if (!all.is_array()) all = Value::array();
  while (all.size() <= size_t(index)) all.push_back(Value::array());
  Value& scene = all[size_t(index)];
  if (!scene.is_array()) scene = Value::array();
  while (scene.size() <= size_t(module)) scene.push_back(Value::array({nullptr, 0, 0, 0, 0, 0, 0}));
  Value& counts = scene[size_t(module)];
  if (!counts.is_array() || counts.size() < 7) counts = Value::array({nullptr, 0, 0, 0, 0, 0, 0});
  const size_t r = size_t(std::clamp(route(), 0, 6));
  counts[r] = countAfter(counts[r]);
  s0.set("plot_done", all);
}

// ---------------------------------------------------------------- starting and advancing

void Plot::f_plot(double x, double y) {
  // A trigger that calls start sets now_plot, so the second test can pass within the same click;
  // playPlot still refuses it until the hk entrance has reached its last frame.
  if (ctx_.plot.now_plot == -1 && ctx_.plot.zt == 0 && triggerState()) triggers(x, y);
  // While autoPlay is on, clicks are ignored except on a choice: after an answer num still rests
  // on the select line, and this lets a click step past it.
  if (ctx_.plot.now_plot == index && (!ctx_.plot.autoPlay || lineIsChoice())) playPlot(x, y);
}

void Plot::start(int m, bool stopMusic) {
  if (stopMusic) ctx_.sounds.f_bgm("clear");
  ctx_.plot.now_plot = index;
  ctx_.main.zt = 0;
  ctx_.plot.zt = 1;
  // note must be empty and num at -1 before module runs: the first playPlot raises num to 0, which
  // has to be the first line of this module.
  note.clear();
  num = -1;
  bumpDone(m);
  now_module = m;
  module(m);
  Clip* mc = screen();
  if (DisplayObject* fx = mc ? mc->child("fx") : nullptr) fx->alpha = 0;
  if (Clip* jq = panel()) {
    jq->gotoAndStop(2);
    clearPanel();
    if (Clip* hk = jq->clip("hk")) {
      hk->visible = true;
      // the entrance plays once and rests on its last frame
      hk->gotoAndPlay(1);
      // The clip may already carry this listener from an earlier start; without the test each
      // start would stack another one.
      if (!hk->hasListener(EventType::EnterFrame))
        hk->on(EventType::EnterFrame, [hk](Event&) {
          if (hk->currentFrame() == hk->totalFrames()) hk->stop();
        });
    }
    if (marksReplay(m) && doneOf(m) > 1) {
      if (TextField* t = td()) {
        t->setTextColor(0xFFFF00);
        t->setText("情节回放");
      }
      if (DisplayObject* rec = jq->child("rec")) rec->alpha = 1;
    }
  }
}

// Nothing of a scene's pictures, covers or portraits stays on the panel.
void Plot::clearPanel() {
  Clip* jq = panel();
  if (!jq) return;
  if (Clip* pic = jq->clip("pic")) {
    pic->gotoAndStop(1);
    if (DisplayObject* cover = pic->child("black")) cover->alpha = 0;
  }
  if (Clip* rw = jq->clip("rw")) {
    rw->gotoAndStop(1);
    for (auto& ch : rw->children())
      if (Clip* sl = ch->asClip()) sl->gotoAndStop(1);
  }
  if (DisplayObject* black = jq->child("black")) black->alpha = 0;
  if (DisplayObject* rec = jq->child("rec")) rec->alpha = 0;
  // dialogue matches arr_man[k] to portrait slot k, so the list has to be emptied together with
  // the pictures.
  story(ctx_).arr_man.clear();
  resetWindows();
  showChoicePlates(false);
}

// The plate under each choice line that offers an option (none when `on` is false).
void Plot::showChoicePlates(bool on) {
  Clip* jq = panel();
  Clip* mc = screen();
  for (int k = 1; jq && mc && k <= 4; ++k) {
    const std::string n = std::to_string(k);
    TextField* s = mc->text("s" + n);
    if (DisplayObject* plate = jq->child("o" + n)) plate->visible = on && s && !s->text().empty();
  }
}

bool Plot::entranceDone() const {
  Clip* jq = panel();
  Clip* hk = jq ? jq->clip("hk") : nullptr;
  return !hk || hk->currentFrame() == hk->totalFrames();
}

void Plot::playPlot(double x, double y) {
  if (ctx_.plot.now_plot != index || ctx_.plot.zt != 1 || !entranceDone()) return;
  ++num;
  const json* l = lineAt(num);
  if (l && l->is_string() && l->get<std::string>() == "jump") {
    const int m = jumpRule();
    if (m != now_module && m > 0) {
      // Cuts the list just after the jump entry so that the new module's lines follow it. With the
      // jump at num 4, five entries stay, the new lines start at index 5, and the ++num below
      // lands there. If the rule keeps the same module, nothing is cut and the lines already
      // behind the jump play on.
      note.resize(size_t(num) + 1);
      now_module = m;
      bumpDone(m);
      module(m);
    }
    ++num;
  }
  showNote(x, y);
}

void Plot::showNote(double, double) {
  auto& P = ctx_.plot;
  // 1. a "jump" moved to another module: the module left counts as completed
  if (s_index == -1) s_index = now_module;
  if (s_index != now_module) {
    countDone(s_index);
    s_index = now_module;
    P.autoPlay = false;
  }
  // 2.
  Clip* mc = screen();
  if (lineAt(num)) {
    flashShowMan();
    if (Clip* rw = panel() ? panel()->clip("rw") : nullptr)
      for (auto& ch : rw->children())
        if (Clip* s = ch->asClip())
          if (DisplayObject* jt = s->child("jt")) jt->visible = false;
    if (DisplayObject* e = mc ? mc->child("textEnd") : nullptr) e->alpha = 0;  // the marker lives on its alpha
  }
  // 3. the instant lines, each kind at most once, then the dialogue
  const json* l = lineAt(num);
  // These tests run once each and in this order, so a script must list its instant lines in the
  // same order. A second sound line, or a setValue after 取消快进, is no longer caught here and
  // reaches keyword, which takes it for a portrait line.
  if (l && isKey(*l, "setValue")) {
    setValue();
    l = lineAt(++num);
  }
  if (l && isKey(*l, "取消快进")) {
    P.autoPlay = false;
    l = lineAt(++num);
  }
  if (l && isKey(*l, "不自动存档")) {
    story(ctx_).autoSave = false;
    l = lineAt(++num);
  }
  if (l && isKey(*l, "知道名字")) {
    Store& s0 = ctx_.sl.s0();
    Value known = s0.getOr("knowName", Value::array());
    if (!known.is_array()) known = Value::array();
    for (size_t i = 1; i < l->size(); ++i) {
      const int c = intOf((*l)[i]);
      if (c < 0) continue;
      if (P.knowName.size() <= size_t(c)) P.knowName.resize(size_t(c) + 1, 0);
      P.knowName[size_t(c)] = 1;
      while (known.size() <= size_t(c)) known.push_back(0);
      known[size_t(c)] = 1;
    }
    s0.set("knowName", known);
    l = lineAt(++num);
  }
  if (l && l->is_array()) {
    if (TextField* t = tt()) t->setText("");
    const std::string k = !l->empty() && (*l)[0].is_string() ? (*l)[0].get<std::string>() : "";
    const std::string key = given(*l, 1) ? str((*l)[1]) : "";
    if (k == "bgm") {
      ctx_.sounds.f_bgm("clear");
      if (key == "bgm") ctx_.play->room().bgm();
      else if (key != "clear") ctx_.sounds.f_bgm(key);
      l = lineAt(++num);
    } else if (k == "bgh") {
      ctx_.sounds.f_bgh(key);
      l = lineAt(++num);
    } else if (k == "sound") {
      ctx_.sounds.f_sound(key);
      l = lineAt(++num);
    }
  }
  if (l && isKey(*l, "不停顿的旁白")) {
    showMessage(given(*l, 1) ? str((*l)[1]) : "");
    l = lineAt(++num);
  }
  if (l && l->is_array() && !l->empty() && (*l)[0].is_number()) {
    if (TextField* t = tt()) t->setText("");
    dialogue(*l);
    // A third element runs the dialogue together with the next line in one step. That next line
    // must not be dialogue too, since dispatch skips lines that start with a number, and if there
    // is no next line the scene ends at once.
    if (l->size() > 2) l = lineAt(++num);
  }
  // 4. the main dispatch
  if (!l) {
    end();
    return;
  }
  dispatch(*l);
}

void Plot::dialogue(const json& l) {
  auto& P = ctx_.plot;
  const int speaker = intOf(l[0]);
  const std::string text = l.size() > 1 ? str(l[1]) : "";
  StoryFields& S = story(ctx_);
  // The old ShowText is destroyed before the new one is built; by plain assignment it would still
  // be alive during the new one's construction.
  S.typing.reset();
  if (speaker >= 0) {
    const bool known = size_t(speaker) < P.knowName.size() && P.knowName[size_t(speaker)] == 1;
    const std::string name = known && size_t(speaker) < P.name.size() ? P.name[size_t(speaker)] : "???";
    S.typing = std::make_unique<ShowText>(ctx_, name + "：" + text, 0xFFFFFF, ReadingPrefs::typeIntervalMs(ctx_.sl.s0()),
                                          0, P.autoPlay);
    if (History* h = history()) h->speech(index, now_module, name, text, 0xFFFFFF);
    for (size_t k = 0; k < S.arr_man.size(); ++k)
      if (S.arr_man[k] == speaker)
        if (Clip* s = slot(int(k)))
          if (DisplayObject* jt = s->child("jt")) jt->visible = true;
  } else {
    S.typing =
        std::make_unique<ShowText>(ctx_, text, 0x00FF00, ReadingPrefs::typeIntervalMs(ctx_.sl.s0()), 0, P.autoPlay);
    if (History* h = history()) h->speech(index, now_module, "", text, 0x00FF00);
  }
}

// The shape of the entry picks the action: a string is narration or a bare command, a number takes
// that item, an array led by a word goes to keyword, and an array led by anything else but a
// number goes to showMan. An empty array goes to clearLine.
void Plot::dispatch(const json& l) {
  if (l.is_string()) {
    if (TextField* t = tt()) t->setText("");
    if (TextField* t = td()) t->setText("");
    const std::string s = l.get<std::string>();
    if (s == "游戏结束") {
      ctx_.main.begin = false;
      ctx_.main.ending = "游戏结束";
    } else if (s == "crossTheDoor") {
      crossTheDoor(-1);
    } else if (s == "changeTheDoor") {
      ctx_.play->door().f_letter(true);
    } else if (s == ".") {
      if (TextField* t = tt()) t->setHtmlText(kPause);  // a beat of silence is not a line to read again
    } else {
      showMessage(s);
    }
    return;
  }
  if (l.is_number()) {
    if (TextField* t = td()) t->setText("");
    const int n = intOf(l);
    auto& items = ctx_.play->items();
    if (n >= 0 && size_t(n) < items.size()) {
      items[size_t(n)]->gt();
      showMessage("得到“<font color='#00ff00'>" + items[size_t(n)]->nowName() + "</font>”。");
    }
    return;
  }
  if (!l.is_array()) return;
  if (!l.empty() && l[0].is_number()) return;  // the dialogue of step 3
  if (TextField* t = td()) t->setText("");
  if (!l.empty() && l[0].is_string()) {
    keyword(l[0].get<std::string>(), l);
    return;
  }
  ctx_.plot.zt = 2;
  if (TextField* t = tt()) t->setText("");
  if (l.empty()) clearLine();
  else showMan(l);
}

std::string Plot::names(const json& l) const {
  std::vector<std::string> parts;
  // Entry 0 is the keyword, so the characters start at 1. Unknown numbers are dropped before
  // joining, which keeps the separators right: one name stands alone, two give A和B, three give
  // A、B和C.
  for (size_t i = 1; i < l.size(); ++i) {
    const int c = intOf(l[i]);
    if (c >= 0 && size_t(c) < ctx_.plot.name.size())
      parts.push_back("<font color='#00ff00'>" + ctx_.plot.name[size_t(c)] + "</font>");
  }
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) s += i + 1 == parts.size() ? "和" : "、";
    s += parts[i];
  }
  return s;
}

void Plot::keyword(const std::string& k, const json& l) {
  auto& P = ctx_.plot;
  Main& play = *ctx_.play;
  TextField* message = tt();
  if (k == "结局达成") {
    P.autoPlay = false;
    const int n = given(l, 1) ? intOf(l[1]) : -1;
    ctx_.line.now_ending = n;
    StoryFields& S = story(ctx_);
    S.typing.reset();
    S.typing = std::make_unique<ShowText>(ctx_, "【" + Line::endingTitle(n) + "】达成", 0x00FF00);
    if (History* h = history()) h->speech(index, now_module, "", "【" + Line::endingTitle(n) + "】达成", 0x00FF00);
  } else if (k == "rock") {
    play.rock();
    if (given(l, 1) && message) showMessage(str(l[1]));
  } else if (k == "shake") {
    DisplayObject* target = given(l, 1) && screen() ? screen()->find(str(l[1])) : nullptr;
    StoryFields& S = story(ctx_);
    S.shake.reset();
    S.shake = std::make_unique<Shake>(ctx_, target, given(l, 2) ? intOf(l[2], 0) : 0,
                                      given(l, 3) ? intOf(l[3], 1) : 1, given(l, 4) ? numOf(l[4]) : 0,
                                      given(l, 5) ? numOf(l[5]) : 0, given(l, 6) ? numOf(l[6], 1) : 1,
                                      given(l, 7) ? numOf(l[7], 30) : 30);
  } else if (k == "get") {
    const int c = given(l, 1) ? intOf(l[1]) : -1, n = given(l, 2) ? intOf(l[2]) : -1;
    if (n >= 0 && size_t(n) < play.items().size()) play.items()[size_t(n)]->gt(c);
  } else if (k == "pic") {
    picLine(given(l, 1) ? str(l[1]) : "clear", given(l, 2) ? str(l[2]) : "");
  } else if (k == "move") {
    moveLine(l);
  } else if (k == "crossTheDoor") {
    crossTheDoor(given(l, 1) ? intOf(l[1]) : -1);
  } else if (k == "unlock") {
    unlockLine(l);
  } else if (k == "subItem") {
    subItemLine(l);
  } else if (k == "changeWpl") {
    if (given(l, 1)) play.wpl().f_load(intOf(l[1]));
    if (given(l, 2) && message) showMessage(str(l[2]));
  } else if (k == "addMan") {
    partyLine(l, false, 1);
  } else if (k == "subMan") {
    partyLine(l, true, 0);
  } else if (k == "subMan2") {
    partyLine(l, true, 2);
  } else if (k == "select") {
    selectLine(l);
  } else if (k == "window") {
    showWindowMan(l);
  } else if (k == "tips") {
    tipsLine(l);
  } else if (k == "movie") {
    f_movie();
  } else {
    // an unknown keyword is taken as a portrait line, as every other shape outside the table
    P.zt = 2;
    if (message) message->setText("");
    showMan(l);
  }
}

// ---------------------------------------------------------------- lines that change the world

void Plot::moveLine(const json& l) {
  Main& play = *ctx_.play;
  TextField* message = tt();
  if (message) message->setText(kPause);
  RoomFields& R = ctx_.room;
  // Without a second argument the move goes through a door: ["move", 3] picks side 3, ["move"]
  // uses the side already set, and a side with no row leaves the position unchanged. turn runs in
  // both cases.
  if (!given(l, 2)) {
    Door& door = play.door();
    if (given(l, 1)) door.door = intOf(l[1]);
    const int n = door.door;
    if (n > 0 && n < Door::kSides && !door.d[size_t(n)].empty()) {
      const DoorRow& row = door.d[size_t(n)];
      R.floor = row.floor;
      R.room = row.room;
      R.cam = row.view;
      story(ctx_).susu_room = row.room;
    }
  } else {
    // An empty string, null or unreadable value keeps the current coordinate, so ["move", "", 5]
    // changes the room and leaves floor and cam alone.
    auto keep = [](const json& v) { return v.is_string() && v.get<std::string>().empty(); };
    if (!keep(l[1])) R.floor = intOf(l[1], R.floor);
    if (!keep(l[2])) R.room = intOf(l[2], R.room);
    if (given(l, 3) && !keep(l[3])) R.cam = intOf(l[3], R.cam);
    if (given(l, 4) && message) {
      message->setText("【" + str(l[4]) + "】");
      if (History* h = history()) h->narration(index, now_module, "【" + escapeRich(str(l[4])) + "】");
    }
  }
  play.room().turn();
}

void Plot::crossTheDoor(int n) {
  Main& play = *ctx_.play;
  Door& door = play.door();
  // -1 keeps the side already set. If the side has no row, zt stays 1 and the next click goes on
  // with the script; otherwise zt 3 stops playPlot while the crossing runs.
  if (n != -1) door.door = n;
  const int d = door.door;
  if (d <= 0 || d >= Door::kSides || door.d[size_t(d)].empty()) return;  // no door: the script goes on
  door.f_letter(true);
  ctx_.plot.zt = 3;
  play.room().crossTheDoor();
}

void Plot::unlockLine(const json& l) {
  Main& play = *ctx_.play;
  Door& door = play.door();
  auto valid = [&](int n) { return n > 0 && n < Door::kSides && !door.d[size_t(n)].empty(); };
  const int cur = door.door;
  // The message depends on state 6, so it has to be chosen before the state is overwritten with 1
  // below. It looks at the current side even when the line names other doors.
  showMessage(valid(cur) && door.d[size_t(cur)].state == 6 ? "验证通过，门锁解除。" : "门锁解除。");
  ctx_.sounds.f_sound("unlock");
  // By default the current side and its odd-even neighbour are opened. Numbers count only as a
  // pair: ["unlock", 3] lacks the second and behaves like ["unlock"].
  int first = cur, second = valid(cur) ? Door::oddEvenNeighbour(cur) : -1;
  if (given(l, 2)) {
    first = intOf(l[1]);
    second = intOf(l[2]);
  }
  if (valid(first)) {
    // Only the first side passes its key to subItem; the second just has its state set. A negative
    // key means there is none to remove.
    const int key = door.d[size_t(first)].key;
    door.d[size_t(first)].state = 1;
    if (key >= 0) play.wpl().subItem(key, false);
  }
  if (valid(second)) door.d[size_t(second)].state = 1;
  play.room().turn();
}

void Plot::subItemLine(const json& l) {
  Main& play = *ctx_.play;
  const int n = given(l, 1) ? intOf(l[1]) : -1;
  if (n < 0 || size_t(n) >= play.items().size()) return;
  const std::string verb = given(l, 2) ? str(l[2]) : "";
  if ((verb == "使用" || verb == "交出" || verb == "丢弃") && tt())
    showMessage(verb + "“<font color='#00ff00'>" + play.items()[size_t(n)]->nowName() + "</font>”。");
  play.wpl().subItem(n, true);
  ctx_.sounds.f_sound("on");
}

void Plot::partyLine(const json& l, bool leave, int to) {
  Party& party = ctx_.play->party();
  if (TextField* t = tt()) t->setText("");
  json named = json::array({l[0]});
  std::vector<int> who;
  for (size_t i = 1; i < l.size(); ++i) {
    const int c = intOf(l[i]);
    if (c < 1) continue;
    // With subMan 2 and 4 and only 2 in the party, 4 is skipped and the message names 2 alone.
    if (leave) {
      // a character who is not with the party has nothing to leave
      if (!party.f_subMan(c, to)) continue;
    }
    who.push_back(c);
    named.push_back(c);
  }
  if (!leave) party.f_addMan(who);
  else party.showRanks();
  if (!who.empty())
    showMessage(names(named) + (leave ? "离开了队伍。" : "加入了队伍。"));
  ctx_.sounds.f_sound("on");
}

void Plot::selectLine(const json& l) {
  auto& P = ctx_.plot;
  P.showSelect = true;
  P.zt = 2;
  if (TextField* t = tt()) t->setText("");
  std::vector<std::string> offered;
  // rowOption_ maps a screen row to its option number in the script. If options 1 and 3 are
  // offered, rows 1 and 2 hold 1 and 3, so a click on the second row answers 3. Zero marks an
  // unused row.
  for (int& o : rowOption_) o = 0;
  int row = 1;
  for (int k = 1; k <= 4; ++k) {
    std::string text;
    if (given(l, size_t(k))) {
      const json& o = l[size_t(k)];
      if (o.is_array()) {
        // An option written as [text, character] appears only while that character's ranks entry
        // is 1; an array without a usable character number stays hidden.
        const int c = o.size() > 1 ? intOf(o[1]) : -1;
        if (c >= 0 && size_t(c) < P.ranks.size() && P.ranks[size_t(c)] == 1) text = o.empty() ? "" : str(o[0]);
      } else {
        text = str(o);
      }
    }
    offered.push_back(text);
    if (!text.empty()) rowOption_[row++] = k;
  }
  // no blank lines between the options on offer
  for (int r = 1; r <= 4; ++r)
    if (TextField* s = screen() ? screen()->text("s" + std::to_string(r)) : nullptr) {
      s->background = false;
      s->setTextColor(0x999999);
      s->setText(rowOption_[r] ? offered[size_t(rowOption_[r] - 1)] : "");
    }
  if (History* h = history()) h->choice(index, now_module, offered);
  showChoicePlates(true);
}

void Plot::s_mouseClick(double x, double y) {
  auto& P = ctx_.plot;
  if (!P.showSelect || P.now_plot != index) return;
  for (int k = 1; k <= 4; ++k) {
    TextField* s = screen() ? screen()->text("s" + std::to_string(k)) : nullptr;
    if (!s || s->text().empty() || !s->hitTestPoint(x, y, true) || !rowOption_[k]) continue;
    P.showSelect = false;
    P.zt = 1;
    // select takes the option's number in the script, not the row clicked. num is not moved here:
    // zt 1 lets the next playPlot step past the choice.
    select = rowOption_[k];
    if (History* h = history()) h->chose(select);
    // Every line, not only the answer: one lit by the pointer would keep its
    // cyan band with no words in it, on into exploration.
    for (int j = 1; j <= 4; ++j)
      if (TextField* o = screen()->text("s" + std::to_string(j))) {
        o->setText("");
        o->background = false;
        o->setTextColor(0x999999);
      }
    showChoicePlates(false);
    return;
  }
  choiceMissed();
}

void Plot::showWindowMan(const json& l) {
  Clip* wrw = panel() ? panel()->clip("wrw") : nullptr;
  if (!wrw) return;
  // A window's frame is its value plus one, so 0 shows frame 1 and 4 shows frame 5. A null entry
  // leaves that window as it is.
  for (int k = 1; k <= StoryFields::window_total; ++k)
    if (given(l, size_t(k)))
      if (Clip* w = wrw->clip("mc" + std::to_string(k))) w->gotoAndStop(intOf(l[size_t(k)], 0) + 1);
}

void Plot::tipsLine(const json& l) {
  const int n = given(l, 1) ? intOf(l[1]) : 0;
  if (n < 1 || n > TipsBox::kTips) return;
  story(ctx_).mc_arr.push_back(std::make_shared<TipsBox>(ctx_, n));
  ctx_.sounds.f_sound("on");
  // A tip that closes its script hands the play back at once: the player's
  // next click is the lesson's first step, not the one that closes the panel.
  if (lastLine()) end();
  // Written after end, which blanks tt; the other way round the text would be wiped. l points into
  // note, so end must leave that list alone.
  if (given(l, 2))
    showMessage("<font color='#00ff00'>" + str(l[2]) + "</font>");
}

void Plot::f_movie() {
  // Reserved: no film is played; the cover is cleared and the script goes on on the next fade tick.
  flashHideMan();
  story(ctx_).arr_man.clear();
  if (Clip* jq = panel()) {
    if (Clip* pic = jq->clip("pic")) pic->gotoAndStop(1);
    if (DisplayObject* b = jq->child("black")) b->alpha = 0;
  }
  if (TextField* t = tt()) t->setText("");
  if (TextField* t = td()) t->setText("");
  ctx_.plot.zt = 2;
  startFade(50, &Plot::hideBlack);
}

// ---------------------------------------------------------------- the end

void Plot::end() {
  auto& P = ctx_.plot;
  StoryFields& S = story(ctx_);
  Main& play = *ctx_.play;
  P.zt = 0;
  // td may still be yellow from the replay mark that start sets, so the colour goes back to white
  // along with the text.
  for (TextField* t : {tt(), td()})
    if (t) {
      t->setText("");
      t->setTextColor(0xFFFFFF);
    }
  // The aim and the completion count need the module number, so both come before now_module is
  // reset; countDone(-1) would return without counting.
  S.aim.f_newAim(index, now_module);
  countDone(now_module);
  play.room().bgm();
  P.now_plot = -1;
  play.door().door = -1;
  now_module = s_index = num = -1;
  S.arr_man.clear();
  S.typing.reset();
  stopFade();
  P.autoPlay = false;
  P.showSelect = false;
  // triggerState wants exactly 1, so with 0.9 no scene can be triggered until main.zt is set to 1
  // elsewhere.
  ctx_.main.zt = 0.9;
  Clip* mc = screen();
  if (mc) {
    if (DisplayObject* fx = mc->child("fx")) fx->alpha = 1;
    if (Clip* v = mc->clip("mc"))
      if (DisplayObject* title = v->child("t_room")) title->alpha = 1;
    if (Clip* jq = panel()) {
      jq->gotoAndStop(1);
      if (DisplayObject* hk = jq->child("hk")) hk->visible = false;
      // The panel's layers outlive its frames: whatever the script left on them
      // (a picture's cover, the screen cover, portraits) would stay over the room.
      clearPanel();
    }
    if (Clip* black = mc->clip("black")) black->gotoAndStop(1);
  }
  Clip* ck = mc ? mc->clip("ck") : nullptr;
  // With ck off its first frame, main.zt becomes 2 in place of 0.9 and neither save branch is
  // reached, so a pending 不自动存档 waits for a later end.
  if (ck && ck->currentFrame() != 1) {
    ctx_.main.zt = 2;
    if (DisplayObject* b = ck->child("back")) b->visible = true;
    const int item = play.wpl().ck_item;
    auto& items = play.items();
    if (item >= 0 && size_t(item) < items.size()) {
      const json& re = items[size_t(item)]->re;
      if (re.is_number() && re.get<double>() > 0)
        if (DisplayObject* sy = ck->child("sy")) sy->visible = true;
    }
  } else if (S.autoSave) {
    S.saver->autoSave();
  } else {
    // The 不自动存档 line skips one save only; the flag is turned back on here for the next scene.
    S.autoSave = true;
  }
  ctx_.time.startTime();
}

// ---------------------------------------------------------------- placeholders

JuqingGeneric::JuqingGeneric(Ctx& ctx, int i) : Plot(ctx, i, 1) {}

void JuqingGeneric::triggers(double, double) {
  if (ctx_.room.room == -255) start(1);
}

// Builds its one line directly, because the constructor passes no row tables to look it up in.
// Other numbers add nothing.
void JuqingGeneric::module(int m) {
  if (m == 1) add("JuqingGeneric");
}

}  // namespace qm
