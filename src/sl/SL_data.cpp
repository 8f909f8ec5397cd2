#include "sl/SL_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "camera/TakePic.h"
#include "item/NewObject.h"
#include "item/Wpl.h"
#include "juqing/HintBook.h"
#include "juqing/Party.h"
#include "juqing/_4_MitiPlot.h"
#include "juqing/common/TipsBox.h"
#include "runtime/Jpeg.h"
#include "shell/Ctx.h"
#include "shell/History.h"
#include "shell/Main.h"
#include "world/Door.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm {

namespace {

// ---------------------------------------------------------------- value shapes

bool isInt(const Value& v) {
  if (v.is_number_integer()) return true;
  if (!v.is_number_float()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2e9;
}
bool isNum(const Value& v) { return v.is_number() && std::isfinite(v.get<double>()); }
// Whole numbers are read within ±kMaxStoredCount, so that a count or clock
// of a damaged slot (2147483647, 2^63) cannot overflow when it is advanced.
int asInt(const Value& v) { return intIn(v, -kMaxStoredCount, kMaxStoredCount, 0); }

template <class F>
bool listOf(const Value& v, F each, long n = -1) {
  if (!v.is_array() || (n >= 0 && long(v.size()) != n)) return false;
  for (const Value& e : v)
    if (!each(e)) return false;
  return true;
}
bool ints(const Value& v, long n = -1) { return listOf(v, isInt, n); }
bool nums(const Value& v, long n = -1) { return listOf(v, isNum, n); }
bool texts(const Value& v, long n = -1) { return listOf(v, [](const Value& e) { return e.is_string(); }, n); }
// A photo or thumbnail as the game writes them; anything else (a progressive
// or huge picture) is refused before it could cost a long decode.
bool photo(const Value& v) { return v.is_binary() && isGameJpeg(v.get_binary()); }

Value intList(const std::vector<int>& v) { return Value(v); }
// Does no checking of its own; the field's rule must have passed first.
std::vector<int> toInts(const Value& v) {
  std::vector<int> out;
  for (const Value& e : v) out.push_back(asInt(e));
  return out;
}
std::vector<double> toNums(const Value& v) {
  std::vector<double> out;
  for (const Value& e : v) out.push_back(e.get<double>());
  return out;
}

// An empty row is valid. Otherwise there are eight cells in the order save() writes them, with
// text in cell 5 and whole numbers in the others.
bool doorRow(const Value& r) {
  if (!r.is_array()) return false;
  if (r.empty()) return true;
  if (r.size() != 8 || !r[5].is_string()) return false;
  for (size_t k : {0u, 1u, 2u, 3u, 4u, 6u, 7u})
    if (!isInt(r[k])) return false;
  return true;
}

// Lists the game keeps per character (18 of them, entry 0 unused) and logs
// it only appends to are never longer than this in a slot it wrote.
constexpr long kMaxPerCharacter = 32;
constexpr long kMaxLog = 1000;
bool atMost(const Value& v, long n) { return v.is_array() && long(v.size()) <= n; }

// The sizes a slot's lists must have to fit this play.
struct Sizes {
  // Entry counts, handed to listOf(); -1 lets a list have any length.
  long items, miti, plots, letters;
};

// Every field of a snapshot and the shape its value must have.
struct FieldRule {
  const char* name;
  bool (*ok)(const Value&, const Sizes&);
};

const FieldRule kRules[] = {
    {"ID", [](const Value& v, const Sizes&) { return v.is_string(); }},
    {"gameMode", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"loadTime", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"room", [](const Value& v, const Sizes&) { return isInt(v) && asInt(v) >= 1 && asInt(v) <= Door::kRooms; }},
    {"floor", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"cam", [](const Value& v, const Sizes&) { return isInt(v) && asInt(v) >= 1; }},
    {"s_cam", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"time_s", [](const Value& v, const Sizes&) { return isInt(v) && asInt(v) >= 0; }},
    {"autoMove", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"aim", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"s_aim", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"w_total", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"rw_get", [](const Value& v, const Sizes&) {
       return listOf(v, [](const Value& l) { return ints(l, Wpl::kPlaces); }, Wpl::kCharacters);
     }},
    {"top", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"bottom", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"i_get", [](const Value& v, const Sizes& s) { return ints(v, s.items); }},
    {"i_zt", [](const Value& v, const Sizes& s) { return ints(v, s.items); }},
    {"i_chance", [](const Value& v, const Sizes& s) { return ints(v, s.items); }},
    {"i_getNeedOther", [](const Value& v, const Sizes& s) { return ints(v, s.items); }},
    {"i_name", [](const Value& v, const Sizes& s) { return listOf(v, [](const Value& e) { return texts(e); }, s.items); }},
    {"i_info", [](const Value& v, const Sizes& s) { return texts(v, s.items); }},
    {"i_re", [](const Value& v, const Sizes& s) { return v.is_array() && long(v.size()) == s.items; }},
    {"i_mix", [](const Value& v, const Sizes& s) { return v.is_array() && long(v.size()) == s.items; }},
    {"i_zuheArr", [](const Value& v, const Sizes& s) { return listOf(v, [](const Value& e) { return ints(e); }, s.items); }},
    {"i_re_arr", [](const Value& v, const Sizes& s) { return listOf(v, [](const Value& e) { return ints(e); }, s.items); }},
    {"m_re", [](const Value& v, const Sizes& s) { return v.is_array() && long(v.size()) == s.miti; }},
    {"m_zt", [](const Value& v, const Sizes& s) { return nums(v, s.miti); }},
    {"m_re_arr", [](const Value& v, const Sizes& s) {
       return listOf(v, [](const Value& e) { return e.is_array(); }, s.miti);
     }},
    {"d", [](const Value& v, const Sizes&) { return listOf(v, doorRow, Door::kSides); }},
    {"d_zt", [](const Value& v, const Sizes&) { return ints(v, Door::kSides); }},
    {"plotControl", [](const Value& v, const Sizes&) {
       return listOf(v, [](const Value& e) { return e.is_boolean(); }, Door::kSides);
     }},
    {"r_room", [](const Value& v, const Sizes&) { return ints(v, Map::kRooms); }},
    {"r_plot", [](const Value& v, const Sizes&) { return ints(v, Map::kRooms); }},
    {"plot_done", [](const Value& v, const Sizes& s) { return listOf(v, [](const Value& e) { return ints(e); }, s.plots); }},
    {"plot_arr", [](const Value& v, const Sizes&) { return atMost(v, kMaxLog); }},
    {"plot_re", [](const Value& v, const Sizes& s) { return v.is_array() && long(v.size()) == s.plots; }},
    {"MitiPlotArr", [](const Value& v, const Sizes&) { return atMost(v, kMaxLog); }},
    {"rest", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"dj", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"plot_ranks", [](const Value& v, const Sizes&) { return atMost(v, kMaxPerCharacter) && ints(v); }},
    {"power", [](const Value& v, const Sizes&) { return atMost(v, kMaxPerCharacter) && nums(v); }},
    {"pain", [](const Value& v, const Sizes&) { return atMost(v, kMaxPerCharacter) && nums(v); }},
    {"plot_now_ranks", [](const Value& v, const Sizes&) { return atMost(v, kMaxPerCharacter) && ints(v); }},
    {"dress", [](const Value& v, const Sizes&) { return atMost(v, kMaxPerCharacter) && ints(v); }},
    {"susu_room", [](const Value& v, const Sizes&) { return isInt(v); }},
    {"canshow1", [](const Value& v, const Sizes&) { return v.is_boolean(); }},
    {"canshow2", [](const Value& v, const Sizes&) { return v.is_boolean(); }},
    {"flag_lg", [](const Value& v, const Sizes&) { return isInt(v) && asInt(v) >= 0 && asInt(v) <= Map::kFlags; }},
    {"flag_x", [](const Value& v, const Sizes&) { return atMost(v, Map::kFlags) && nums(v); }},
    {"flag_y", [](const Value& v, const Sizes&) { return atMost(v, Map::kFlags) && nums(v); }},
    {"flag_c", [](const Value& v, const Sizes&) { return atMost(v, Map::kFlags) && ints(v); }},
    {"flag_f", [](const Value& v, const Sizes&) { return atMost(v, Map::kFlags) && ints(v); }},
    {"plot_knowName", [](const Value& v, const Sizes&) { return atMost(v, kMaxPerCharacter) && ints(v); }},
    {"now_js", [](const Value& v, const Sizes&) { return isInt(v) && asInt(v) >= 0 && asInt(v) < Wpl::kCharacters; }},
    {"line_index", [](const Value& v, const Sizes&) { return isInt(v) && asInt(v) >= 0 && asInt(v) <= 6; }},
    {"plot_line", [](const Value& v, const Sizes&) { return atMost(v, kMaxLog) && ints(v); }},
    {"letter", [](const Value& v, const Sizes& s) {
       return listOf(v, [](const Value& e) { return ints(e, 1); }, s.letters);
     }},
    {"p", [](const Value& v, const Sizes&) {
       return v.is_array() && v.size() <= 24 && listOf(v, photo);
     }},
};

Value binaryOf(const std::vector<uint8_t>& b) { return Value::binary(b); }

// ----------------------------------------------------------- the party lists

// A list the play keeps per character is never shorter on loading than the
// play's own (its missing entries read as the play's).
template <class T>
std::vector<T> atLeast(std::vector<T> loaded, const std::vector<T>& play) {
  for (size_t i = loaded.size(); i < play.size(); ++i) loaded.push_back(play[i]);
  return loaded;
}
std::vector<double> clamped(std::vector<double> v) {
  for (double& d : v) d = std::clamp(d, -double(kMaxStoredCount), double(kMaxStoredCount));
  return v;
}
// The party in order of joining: the loaded order's members (once each),
// then any member it left out; never a character who is not a member.
std::vector<int> partyOrder(const std::vector<int>& loaded, const std::vector<int>& ranks) {
  auto member = [&](int c) { return c >= 1 && size_t(c) < ranks.size() && ranks[size_t(c)] == 1; };
  std::vector<int> out;
  for (int c : loaded)
    if (member(c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  for (size_t c = 1; c < ranks.size(); ++c)
    if (member(int(c)) && std::find(out.begin(), out.end(), int(c)) == out.end()) out.push_back(int(c));
  return out;
}

// ------------------------------------------------- free-form values on loading

// Items, puzzles and scenes keep values of their own making (`re`, `mix`,
// `re_arr`), read by code that trusts their shape. A loaded value must
// have the shape of the value the fresh play holds: the same kind at every
// level (or null where the play holds a number, text or flag: scenes clear
// theirs), a list of the same length unless the play's list is empty,
// anything where the play holds null; its numbers finite. One that does not reads as
// the play's value, so a damaged slot never reaches a puzzle's reader.
bool sameShape(const Value& loaded, const Value& play, int depth = 0) {
  if (depth > StoreDb::kMaxDepth) return false;
  if (loaded.is_number_float() && !std::isfinite(loaded.get<double>())) return false;
  if (loaded.is_array() || loaded.is_object())
    for (const Value& e : loaded)
      if (!sameShape(e, Value(), depth + 1)) return false;  // finite numbers everywhere
  if (play.is_null()) return true;
  if (loaded.is_null() && (play.is_number() || play.is_string() || play.is_boolean())) return true;
  if (play.is_number()) return loaded.is_number();
  if (loaded.type() != play.type()) return false;
  if (play.is_array() && !play.empty()) {
    if (loaded.size() != play.size()) return false;
    for (size_t i = 0; i < play.size(); ++i)
      if (!sameShape(loaded[i], play[i], depth + 1)) return false;
  }
  if (play.is_object())
    for (const auto& [k, v] : play.items())
      if (!loaded.contains(k) || !sameShape(loaded[k], v, depth + 1)) return false;
  return true;
}

// Numbers far beyond any count or position (and integers beyond int) are
// brought within ±kMaxStoredCount, so that readers converting them to int
// stay defined.
Value clampNumbers(Value v) {
  const double cap = kMaxStoredCount;
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > uint64_t(kMaxStoredCount)) v = kMaxStoredCount;
  } else if (v.is_number_integer()) {
    const int64_t i = v.get<int64_t>();
    if (i > kMaxStoredCount || i < -kMaxStoredCount) v = i > 0 ? kMaxStoredCount : -kMaxStoredCount;
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    if (d > cap || d < -cap) v = d > 0 ? cap : -cap;
  } else if (v.is_array() || v.is_object()) {
    for (Value& e : v) e = clampNumbers(std::move(e));
  }
  return v;
}

// The loaded value if it has the play's shape, else the play's value.
Value conformed(const Value& loaded, const Value& play) {
  return sameShape(loaded, play) ? clampNumbers(loaded) : play;
}

}  // namespace

std::string SL_data::dateText(Ctx& ctx) {
  const DateTime t = ctx.clock.now();
  char buf[64];
  // Month and day are unpadded, while the time has two digits each: 9, 5 and 7 show as 09:05:07.
  std::snprintf(buf, sizeof buf, "%d.%d.%d  %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

void SL_data::save(Ctx& ctx, Store& slot) {
  Main& play = *ctx.play;
  Wpl& w = play.wpl();
  Door& door = play.door();
  Map& map = play.map();
  StoryFields& S = play.party().fields();
  const PlotFields& P = ctx.plot;
  slot.clear();  // the new snapshot replaces the old one whole
  slot.set("saved", 1);
  slot.set("ID", ctx.sl.s0().getOr("ID", "佚名玩家"));
  slot.set("gameMode", ctx.game.gameMode);
  slot.set("loadTime", ctx.main.loadTime);
  slot.set("room", ctx.room.room);
  slot.set("floor", ctx.room.floor);
  slot.set("cam", ctx.room.cam);
  slot.set("s_cam", ctx.room.s_cam);
  slot.set("time_s", ctx.time.s);
  slot.set("autoMove", map.autoMove);
  slot.set("aim", S.aim.aim);
  slot.set("s_aim", S.aim.s_aim);
  slot.set("w_total", w.total);
  Value rw = Value::array();
  for (const Wpl::List& l : w.rw_get) rw.push_back(Value(std::vector<int>(l.begin(), l.end())));
  slot.set("rw_get", rw);
  slot.set("top", w.top);
  slot.set("bottom", w.bottom);
  Value iget = Value::array(), izt = Value::array(), ich = Value::array(), ineed = Value::array(),
        iname = Value::array(), iinfo = Value::array(), ire = Value::array(), imix = Value::array(),
        izuhe = Value::array(), irea = Value::array();
  for (auto& it : play.items()) {
    iget.push_back(it->get);
    izt.push_back(it->zt);
    ich.push_back(it->chance);
    ineed.push_back(it->getNeedOther);
    iname.push_back(it->name);
    iinfo.push_back(it->info.empty() ? std::string() : it->info[0]);
    ire.push_back(it->re);
    imix.push_back(it->mix);
    izuhe.push_back(it->zuheArr);
    irea.push_back(it->re_arr);
  }
  for (auto& m : play.miti()) m->undoneForSnapshot(ire);
  slot.set("i_get", iget), slot.set("i_zt", izt), slot.set("i_chance", ich), slot.set("i_getNeedOther", ineed);
  slot.set("i_name", iname), slot.set("i_info", iinfo), slot.set("i_re", ire);
  slot.set("i_mix", imix), slot.set("i_zuheArr", izuhe), slot.set("i_re_arr", irea);
  Value mre = Value::array(), mzt = Value::array(), mrea = Value::array();
  for (auto& m : play.miti()) {
    mre.push_back(m->re);
    mzt.push_back(m->zt);
    mrea.push_back(m->re_arr.is_array() ? m->re_arr : Value::array());
  }
  slot.set("m_re", mre), slot.set("m_zt", mzt), slot.set("m_re_arr", mrea);
  Value d = Value::array(), dzt = Value::array(), pc = Value::array();
  for (int n = 0; n < Door::kSides; ++n) {
    const DoorRow& r = door.d[size_t(n)];
    d.push_back(r.empty() ? Value::array()
                          : Value::array({r.state, r.key, r.floor, r.room, r.view, r.kind, r.flash, r.partner}));
    dzt.push_back(door.zt[size_t(n)]);
    pc.push_back(bool(door.plotControl[size_t(n)]));
  }
  slot.set("d", d), slot.set("d_zt", dzt), slot.set("plotControl", pc);
  Value rr = Value::array(), rp = Value::array();
  for (int r = 1; r <= Map::kRooms; ++r) {
    rr.push_back(size_t(r) < map.room.size() ? map.room[size_t(r)] : 0);
    rp.push_back(size_t(r) < map.plot.size() ? map.plot[size_t(r)] : 0);
  }
  slot.set("r_room", rr), slot.set("r_plot", rp);
  Value pd = Value::array(), pre = Value::array();
  for (auto& p : play.plots()) {
    pd.push_back(p->done);
    pre.push_back(p->re);
  }
  slot.set("plot_done", pd);
  slot.set("plot_arr", Value::array());
  slot.set("plot_re", pre);
  // Scene 4's hint records are also kept in its `re` (restored with plot_re);
  // this copy keeps the slot's fields as the format has them.
  Value hints = Value::array();
  if (auto* s4 = dynamic_cast<const _4_MitiPlot*>(play.plots()[4].get()))
    for (const auto& rec : s4->arr()) hints.push_back(Value(std::vector<double>(rec.begin(), rec.end())));
  slot.set("MitiPlotArr", hints);
  slot.set("rest", P.rest), slot.set("dj", P.dj);
  slot.set("plot_ranks", intList(P.ranks));
  slot.set("power", P.power), slot.set("pain", P.pain);
  slot.set("plot_now_ranks", intList(P.now_ranks));
  slot.set("dress", intList(P.dress));
  slot.set("susu_room", S.susu_room);
  slot.set("canshow1", map.canshow1), slot.set("canshow2", map.canshow2);
  const size_t lg = std::min<size_t>(map.flag_mc.size(), Map::kFlags);
  auto firstN = [lg](const auto& v) {
    Value out = Value::array();
    for (size_t i = 0; i < lg && i < v.size(); ++i) out.push_back(v[i]);
    return out;
  };
  slot.set("flag_lg", int(lg));
  slot.set("flag_x", firstN(map.flag_x)), slot.set("flag_y", firstN(map.flag_y));
  slot.set("flag_c", firstN(map.flag_c)), slot.set("flag_f", firstN(map.flag_f));
  slot.set("plot_knowName", intList(P.knowName));
  slot.set("now_js", P.now_js);
  slot.set("line_index", ctx.line.line_index);
  slot.set("plot_line", intList(S.line_arr));
  Value letters = Value::array();
  for (const DoorLetter& l : door.letter) letters.push_back(Value::array({l.state}));
  slot.set("letter", letters);
  Value photos = Value::array();
  for (const auto& ph : ctx.album.p) photos.push_back(binaryOf(ph));
  slot.set("p", photos);
  // Beyond the snapshot: what the slot list shows.
  if (std::vector<uint8_t> pic = TakePic::shoot(ctx); !pic.empty()) slot.set("pic", binaryOf(pic));
  slot.set("b_d", dateText(ctx));
  play.history().save(slot);
  slot.set("hintAnswer", play.hintBook().answerUsed());
  if (ctx.main.zt == 0) ctx.sounds.f_sound("off");
}

std::optional<SL_data::Snapshot> SL_data::read(Ctx& ctx, const Store& slot, std::string* why) {
  auto fail = [&](const std::string& s) -> std::optional<Snapshot> {
    if (why) *why = s;
    return std::nullopt;
  };
  const auto saved = slot.get("saved");
  if (!saved || !isInt(*saved) || asInt(*saved) != 1) return fail("该位置无档案");
  const Sizes sizes{ObjectLists::kItems, ObjectLists::kMiti, ObjectLists::kPlots, -1};
  Snapshot snap;
  for (const FieldRule& r : kRules) {
    auto v = slot.get(r.name);
    if (!v) return fail(std::string("“") + r.name + "”缺失或读不出");
    if (!r.ok(*v, sizes)) return fail(std::string("“") + r.name + "”的内容不对");
    snap.f.emplace(r.name, std::move(*v));
  }
  // Beyond the snapshot, the thumbnail the slot list shows.
  if (auto pic = slot.get("pic"); pic && !photo(*pic)) return fail("缩略图已损坏");
  const Value& f = snap.f.at("flag_lg");
  const size_t lg = size_t(asInt(f));
  for (const char* n : {"flag_x", "flag_y", "flag_c", "flag_f"})
    if (snap.f.at(n).size() < lg) return fail(std::string("“") + n + "”的内容不对");
  return snap;
}

bool SL_data::load(Ctx& ctx, Store& slot, std::string* why) {
  std::optional<Snapshot> snap = read(ctx, slot, why);
  if (!snap || !ctx.play) return false;
  auto& F = snap->f;
  auto I = [&](const char* n) { return asInt(F.at(n)); };
  Main& play = *ctx.play;
  Wpl& w = play.wpl();
  Door& door = play.door();
  Map& map = play.map();
  Room& room = play.room();
  StoryFields& S = play.party().fields();
  PlotFields& P = ctx.plot;
  Clip* mc = ctx.main.MC;

  ctx.slf.loadingStatus = true;
  // 2.-4. the player, the mode, the load count (raised in the slot itself)
  ctx.sl.s0().set("ID", F.at("ID"));
  if (!P.name.empty()) P.name[0] = F.at("ID").get<std::string>();
  ctx.game.gameMode = I("gameMode");
  const int loads = countAfter(F.at("loadTime"));
  slot.set("loadTime", loads);
  ctx.main.loadTime = loads;
  // 5. position, clock, objective, walks, inventory
  ctx.room = RoomFields{I("room"), I("floor"), I("cam"), I("s_cam")};
  ctx.time.s = I("time_s");
  S.aim.aim = I("aim");
  S.aim.s_aim = I("s_aim");
  map.autoMove = I("autoMove");
  w.total = I("w_total");
  for (size_t c = 0; c < w.rw_get.size(); ++c)
    for (size_t k = 0; k < size_t(Wpl::kPlaces); ++k) w.rw_get[c][k] = asInt(F.at("rw_get")[c][k]);
  w.top = I("top");
  w.bottom = I("bottom");
  // 6. every item
  auto& items = play.items();
  for (size_t i = 0; i < items.size(); ++i) {
    Item& it = *items[i];
    it.get = asInt(F.at("i_get")[i]);
    it.zt = asInt(F.at("i_zt")[i]);
    it.name = F.at("i_name")[i].get<std::vector<std::string>>();
    if (it.info.empty()) it.info.emplace_back();
    it.info[0] = F.at("i_info")[i].get<std::string>();
    it.chance = asInt(F.at("i_chance")[i]);
    it.getNeedOther = asInt(F.at("i_getNeedOther")[i]);
    it.re = conformed(F.at("i_re")[i], it.re);
    it.mix = conformed(F.at("i_mix")[i], it.mix);
    it.zuheArr = toInts(F.at("i_zuheArr")[i]);
    const std::vector<int> ra = toInts(F.at("i_re_arr")[i]);
    if (it.re_arr.size() < ra.size()) it.re_arr.resize(ra.size());
    std::copy(ra.begin(), ra.end(), it.re_arr.begin());
  }
  // 7. every puzzle
  auto& miti = play.miti();
  for (size_t i = 0; i < miti.size(); ++i) {
    miti[i]->re = conformed(F.at("m_re")[i], miti[i]->re);
    miti[i]->zt = F.at("m_zt")[i].get<double>();
    miti[i]->re_arr = conformed(F.at("m_re_arr")[i], miti[i]->re_arr);
  }
  // 8. the doors
  for (size_t n = 0; n < size_t(Door::kSides); ++n) {
    const Value& r = F.at("d")[n];
    DoorRow row;
    if (!r.empty())
      row = DoorRow{asInt(r[0]), asInt(r[1]), asInt(r[2]), asInt(r[3]), asInt(r[4]), r[5].get<std::string>(),
                    asInt(r[6]), asInt(r[7])};
    door.d[n] = row;
    door.zt[n] = asInt(F.at("d_zt")[n]);
    door.plotControl[n] = F.at("plotControl")[n].get<bool>();
  }
  // 9. the map's rooms
  map.room.assign(size_t(Map::kRooms) + 1, 0);
  if (map.plot.size() < size_t(Map::kRooms) + 1) map.plot.resize(size_t(Map::kRooms) + 1, 0);
  for (size_t r = 1; r <= size_t(Map::kRooms); ++r) {
    map.room[r] = asInt(F.at("r_room")[r - 1]);
    map.plot[r] = asInt(F.at("r_plot")[r - 1]);
  }
  // 10.-12. the scenes
  auto& plots = play.plots();
  for (size_t i = 0; i < plots.size(); ++i) {
    plots[i]->done = toInts(F.at("plot_done")[i]);
    plots[i]->re = conformed(F.at("plot_re")[i], plots[i]->re);
  }
  // 13. the party
  P.rest = I("rest");
  P.dj = I("dj");
  P.ranks = atLeast(toInts(F.at("plot_ranks")), P.ranks);
  P.power = atLeast(clamped(toNums(F.at("power"))), P.power);
  P.pain = atLeast(clamped(toNums(F.at("pain"))), P.pain);
  P.now_ranks = partyOrder(toInts(F.at("plot_now_ranks")), P.ranks);
  P.dress = toInts(F.at("dress"));
  S.susu_room = I("susu_room");
  // 14. the map's plans and flags
  map.canshow1 = F.at("canshow1").get<bool>();
  map.canshow2 = F.at("canshow2").get<bool>();
  const size_t lg = size_t(I("flag_lg"));
  map.flag_mc.assign(lg, {});
  map.flag_x = toNums(F.at("flag_x")), map.flag_x.resize(lg);
  map.flag_y = toNums(F.at("flag_y")), map.flag_y.resize(lg);
  map.flag_c = toInts(F.at("flag_c")), map.flag_c.resize(lg);
  map.flag_f = toInts(F.at("flag_f")), map.flag_f.resize(lg);
  if (Clip* s_map = mc ? mc->clip("s_map") : nullptr) map.mapShow(s_map, false);
  // 15. names, the character on show, the ranks bar
  P.knowName = toInts(F.at("plot_knowName"));
  play.party().showRanks();
  P.now_js = I("now_js");
  play.party().show_change();
  // 16.-17. the current inventory, the route
  w.f_load(P.now_js);
  ctx.line.line_index = I("line_index");
  S.line_arr = toInts(F.at("plot_line"));
  // 18. the door letters
  for (size_t k = 0; k < door.letter.size() && k < F.at("letter").size(); ++k) door.letter[k].state = asInt(F.at("letter")[k][0]);
  // 19.-20. nothing held or viewed; the view redrawn
  w.showItem();
  w.now_item = w.get_item = w.ck_item = -1;
  P.now_plot = -1;
  if (Clip* ck = mc ? mc->clip("ck") : nullptr) ck->gotoAndStop(1);
  room.turn(false, nullptr, -1, -1, false, true);
  door.f_room();
  if (Clip* bar = mc ? mc->clip("wpl") : nullptr)
    if (Clip* xz = bar->clip("xz")) xz->gotoAndStop(1);
  // 21. the tips boxes let go
  S.mc_arr.clear();
  // 22. the photos
  ctx.album.p.clear();
  for (const Value& ph : F.at("p")) ctx.album.p.push_back(ph.get_binary());
  // 23. the message line kept, the clock shown and running
  ctx.main.t_t = 1;
  ctx.sounds.f_sound("off");
  ctx.time.showTime(mc ? mc->clip("time_mc") : nullptr);
  ctx.time.startTime();
  // Beyond the snapshot: the dialogue history (empty for a slot saved without one).
  play.history().load(slot);
  // and whether a hint book answer was read (not, for a slot saved without the field)
  const Value hint = slot.getOr("hintAnswer", false);
  play.hintBook().setAnswerUsed(hint.is_boolean() && hint.get<bool>());
  ctx.slf.loadingStatus = false;
  return true;
}

}  // namespace qm
