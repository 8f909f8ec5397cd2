/*
 * Sets up a play, routes its pointer input and winds it up. The constructor runs init, which
 * resets the shared fields in ctx, builds the world objects and attaches the screen's handlers,
 * then adds the parts that come after them. The handlers pass the pointer to puzzles, items,
 * scenes and the bar, with ctx.main.zt deciding which may answer. EnterFrame advances the running
 * scene and, once begin is off with no waiting, calls gameOver, which detaches the handlers,
 * stores an ending that counts and picks the next screen.
 */
#include "shell/Main.h"

#include "assets/Library.h"
#include "camera/Camera.h"
#include "item/Wpl.h"
#include "juqing/GetTips.h"
#include "juqing/HintBook.h"
#include "juqing/Party.h"
#include "juqing/Line.h"
#include "juqing/common/AutoAdvance.h"
#include "juqing/common/KuaiJin.h"
#include "juqing/common/RouteStart.h"
#include "shell/Ckgl.h"
#include "shell/Ctx.h"
#include "shell/EndingsPage.h"
#include "shell/Gt.h"
#include "shell/History.h"
#include "shell/HintPanel.h"
#include "shell/HistoryPanel.h"
#include "shell/Option.h"
#include "shell/PlayHosts.h"
#include "shell/ScoreScreen.h"
#include "shell/ShuangJi.h"
#include "shell/TextStyle.h"
#include "sl/AutoSave.h"
#include "world/Door.h"
#include "world/Gd.h"
#include "world/Map.h"
#include "world/Room.h"

namespace qm {

namespace {
// The text field td is not among these, so clearLines leaves it alone and EnterFrame has to test
// it separately.
constexpr const char* kLines[] = {"tt", "s1", "s2", "s3", "s4"};
}  // namespace

// The history exists before init runs, so history() is valid as soon as ctx.play points here. With
// a showWaiting hook the constructor leaves begin alone; without one it sets begin itself, since
// MouseUp ignores releases until then.
Main::Main(Ctx& ctx) : ctx_(ctx), history_(std::make_unique<History>()) {
  init();
  // Starting the play.
  ctx.time.attach(ctx.main.MC ? ctx.main.MC->clip("time_mc") : nullptr);
  ctx.time.s = 0;
  ctx.time.startTime();
  if (ctx.showWaiting) ctx.showWaiting();
  else ctx.main.begin = true;
  special_ = std::make_unique<Special>(ctx, true);
  kuaijin_ = std::make_unique<KuaiJin>(ctx);
  autoAdvance_ = std::make_unique<AutoAdvance>(ctx);
  if (Clip* mc = ctx.main.MC) {
    // The clock and the console belong to the debug build.
    for (const char* name : {"gt_btn", "t_gt", "time_mc"})
      if (DisplayObject* o = mc->child(name)) o->visible = ctx.main.debug_mode;
    // The console acts on a click, which comes after the release has been dispatched.
    if (ctx.main.debug_mode)
      listeners_.emplace_back(mc->weak_from_this(), mc->on(EventType::Release, [this, mc](Event& e) {
        DisplayObject* btn = mc->child("gt_btn");
        Clip* c = btn ? btn->asClip() : nullptr;
        if (btn && (e.target == btn || (c && c->contains(e.target)))) runConsole();
      }));
    // The text lines let releases through to what lies beneath.
    for (const char* name : {"tt", "td", "s1", "s2", "s3", "s4"})
      if (DisplayObject* o = mc->child(name)) o->mouseEnabled = false;
  }
  // After init's handlers, so each frame they see the text bands the play has set.
  historyPanel_ = std::make_unique<HistoryPanel>(ctx, *history_);
  hintBook_ = std::make_unique<HintBook>(ctx);
  hintPanel_ = std::make_unique<HintPanel>(ctx, *hintBook_);
  textStyle_ = std::make_unique<TextStyle>(ctx, ctx.main.MC);
}

void Main::init() {
  Clip* mc = ctx_.main.MC;
  if (mc) screen_ = std::static_pointer_cast<Clip>(mc->shared_from_this());
  ctx_.main.loadTime = 0;
  ctx_.main.ending.clear();
  ctx_.plot.knowName = {-1};
  ctx_.room = RoomFields{1, -2, 3, 3};
  ctx_.line.line_index = 0;
  ctx_.plot.now_js = 0;
  ctx_.plot.ranks = {-1, 0, 0, 0, 0, 0, 0};
  ctx_.plot.now_ranks.clear();
  ctx_.plot.now_plot = -1;
  ctx_.plot.zt = 0;
  ctx_.plot.autoPlay = false;
  ctx_.plot.showSelect = false;
  ctx_.miti.now_miti = -1;
  ctx_.line.now_ending = -1;
  ctx_.endingClass = [](int n) { return Line::endingClass(n); };

  std::string error;
  const Library* lib = ctx_.stage.library();
  // A failed load is only logged, and the play goes on with whatever tables_ holds.
  if (!lib || !tables_.load(lib->assetsRoot + "/world/rooms.json", &error)) ctx_.log("world", "no room tables: " + error);
  lists_.clear();
  doorHost_ = std::make_unique<PlayDoorHost>(ctx_, *this);
  roomHost_ = std::make_unique<PlayRoomHost>(ctx_, *this);
  party_ = std::make_unique<Party>(ctx_);
  party_->fields().saver = std::make_unique<AutoSave>(ctx_);
  camera_ = std::make_unique<Camera>(ctx_);
  ctx_.album.p.clear();  // the photos belong to the play
  ctx_.album.addPic = false;
  ctx_.album.zt = 0;
  ctx_.takePic.zt = 0;
  door_ = std::make_unique<Door>(*doorHost_);
  map_ = std::make_unique<Map>(ctx_);
  // From here on, code that has only ctx can reach this play. The accessors dereference their
  // pointers unchecked, so one whose object is built further down, such as room(), must not be
  // called yet.
  ctx_.play = this;
  room_ = std::make_unique<Room>(ctx_, tables_, *roomHost_);
  room_->setDoor(door_.get());
  gd_ = std::make_unique<Gd>(ctx_, *room_, *door_);
  wpl_ = std::make_unique<Wpl>(ctx_);

  NewObject(ctx_, lists_);
  getTips_ = std::make_unique<GetTips>(ctx_);
  map_->init();

  ctx_.plot.power = {-1, 21, 50, 65, 80, 90, 70};
  ctx_.plot.pain = {-1, -1, -1, -1, -1, -1, 0};
  Value dress = ctx_.sl.s0().getOr("dress", Value::array());
  ctx_.plot.dress.assign(dress.is_array() ? dress.size() : 0, 0);
  ctx_.plot.rest = 0;
  ctx_.plot.dj = 0;

  wpl_->rw_get[0][0] = 20;
  for (int i = 0; i < 18; ++i) wpl_->rw_get[1][size_t(i)] = 81 + i;
  wpl_->f_load(ctx_.line.line_index);
  ctx_.main.mouse_down = false;

  // The view never draws outside its area, also while a door passage zooms it.
  if (Clip* v = room_->viewClip()) v->drawClip = Rect{v->x, v->y, double(Room::kViewW), double(Room::kViewH)};
  room_->turn(false, nullptr, -1, -1, true, false);
  if (mc)
    if (Clip* bar = mc->clip("wpl"))
      if (Clip* xz = bar->clip("xz")) xz->gotoAndStop(1);

  std::vector<int> sizes;
  for (auto& p : lists_.plots) sizes.push_back(int(p->done.size()));
  ctx_.sl.s0_init_2(sizes);

  // At 1, the next release in state 1 only lowers t_t to 0; the one after it clears the lines,
  // unless t_t has been raised again.
  ctx_.main.t_t = 1;
  clearLines(true);

  if (mc) {
    auto add = [&](EventType t, Listener fn) { listeners_.emplace_back(mc->weak_from_this(), mc->on(t, std::move(fn))); };
    add(EventType::Release, [this](Event& e) { MouseUp(e); });
    add(EventType::Press, [this](Event& e) { mouseD(e); });
    add(EventType::Move, [this](Event& e) { mouseM(e); });
    add(EventType::Press, [this](Event&) { wpl_->changePage(); });
    add(EventType::EnterFrame, [this](Event&) { EnterFrame(); });
  }
}

Main::~Main() {
  // The clip may be gone before the play, hence the lock. After gameOver this list is empty.
  for (auto& [o, id] : listeners_)
    if (auto p = o.lock()) p->off(id);
  // These go while ctx.play still points here. The pointer is then cleared only if it is this
  // play's own, so a successor already installed there is kept.
  textStyle_.reset();
  hintPanel_.reset();
  historyPanel_.reset();
  option_.reset();
  guide_.reset();
  if (ctx_.play == this) ctx_.play = nullptr;
}

void Main::bgm() { room_->bgm(); }

void Main::rock(double intervalMs) { rock_ = std::make_unique<Rock>(ctx_, intervalMs); }

void Main::clearLines(bool withTt) {
  Clip* mc = ctx_.main.MC;
  if (!mc) return;
  for (const char* name : kLines)
    if (withTt || std::string(name) != "tt")
      if (TextField* t = mc->text(name)) t->setText("");
}

bool Main::hits(const char* name, bool shape) const {
  Clip* mc = ctx_.main.MC;
  DisplayObject* o = mc ? mc->child(name) : nullptr;
  return o && o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), shape);
}

void Main::mouseD(Event&) {
  ctx_.main.mouse_down = true;
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  if (ctx_.main.zt != 2) {
    for (auto& m : lists_.miti)
      if (m->clipOf("m")) m->mouseDown(x, y);
  } else if (Clip* ck = ctx_.main.MC ? ctx_.main.MC->clip("ck") : nullptr) {
    if (Clip* pic = ck->clip("mc")) {
      // The picture's frame is the item number plus 2: frame 7 means item 5, and frame 1 gives -1,
      // which the range test drops.
      int item = pic->currentFrame() - 2;
      if (item >= 0 && size_t(item) < lists_.items.size()) lists_.items[size_t(item)]->mouseDown(x, y);
    }
  }
}

void Main::mouseM(Event&) {
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  const double zt = ctx_.main.zt;
  // Moving with the button down calls the same getItem that a release calls in step 17, but not
  // while the item tip is up or game.AND is set.
  if (ctx_.main.mouse_down && !wpl_->itemTips && (zt == 1 || zt == 2 || zt == 4) && !ctx_.game.AND) wpl_->getItem(x, y);
  if (ctx_.plot.showSelect || ctx_.item.showSelect) {
    s_mouseMove();
  } else if (zt != 2) {
    for (auto& m : lists_.miti)
      if (m->clipOf("m")) m->mouseMove(x, y);
  } else if (wpl_->ck_item >= 0 && size_t(wpl_->ck_item) < lists_.items.size()) {
    lists_.items[size_t(wpl_->ck_item)]->mouseMove(x, y);
  }
}

// Repaints each choice line that has text on every move, so the line the pointer has left loses
// its light without a record of which one was lit.
void Main::s_mouseMove() {
  Clip* mc = ctx_.main.MC;
  if (!mc) return;
  // On the border of two lines only the first lights: the one a release there answers.
  bool lit = false;
  for (const char* name : {"s1", "s2", "s3", "s4"}) {
    TextField* s = mc->text(name);
    if (!s || s->text().empty()) continue;
    if (!lit && s->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true)) {
      lit = true;
      s->background = true;
      s->backgroundColor = 0x00FFFF;
      s->backgroundAlpha = 1;
      s->setTextColor(0x000000);
    } else {
      s->background = false;
      s->setTextColor(0x999999);
    }
  }
}

// One release runs down all the steps, and an early step can change the state, the held item or
// the view that later ones test. Moving a step therefore changes what a single click can do.
void Main::MouseUp(Event& e) {
  if (!ctx_.main.begin) return;
  Clip* mc = ctx_.main.MC;
  if (!mc) return;
  const double x = ctx_.stage.mouseX(), y = ctx_.stage.mouseY();
  MainFields& m = ctx_.main;
  Wpl& w = *wpl_;
  const double ztAtRelease = m.zt;
  // 1. a drag's page watcher ends with the release (the drag itself is the bar's)
  // 2. the message line
  if (m.zt == 1) {
    if (ctx_.game.AND && hits("mc", true)) startRipple(x, y);
    if (m.t_t == 0) clearLines(true);
    else m.t_t = 0;
  }
  // 3. the ranks bar: the first portrait on show that is hit
  if (Clip* ranks = mc->clip("ranks_mc")) {
    for (int i = 0; i < 6; ++i) {
      Clip* p = ranks->clip("mc" + std::to_string(i));
      // A portrait that is hidden or on frame 1 is not on show. The profile number is the frame
      // minus one, so frame 3 opens profile 2.
      if (!p || p->currentFrame() == 1 || !p->visible || !p->hitTestPoint(x, y, true)) continue;
      if (camera_->albumOpen() || w.now_item != -1) continue;
      // Closing sets the state to 1, so the open branch must stay an else, or the same release
      // would open the profile again.
      if (party_->profileShown()) {
        party_->closeProfile();
        m.zt = 1;
        ctx_.sounds.f_sound("off");
      } else if (m.zt == 1) {
        party_->openProfile(p->currentFrame() - 1);
      }
      break;
    }
  }
  // 4.
  m.mouse_down = false;
  // 5. the item view's buttons
  w.fj_btn(w.ck_item, e);
  w.sy_btn(w.ck_item, e);
  w.back_btn();
  w.dq_btn(w.ck_item, e);
  // 6. the deletion question, for each item of the bar's list
  for (int it : Wpl::List(w.get()))
    if (it >= 0 && size_t(it) < lists_.items.size()) lists_.items[size_t(it)]->tipsSubItem();
  // 7.
  const int held = w.now_item;
  // 8. a scene's choice
  if (ctx_.plot.showSelect && ctx_.plot.now_plot >= 0 && size_t(ctx_.plot.now_plot) < lists_.plots.size())
    lists_.plots[size_t(ctx_.plot.now_plot)]->s_mouseClick(x, y);
  // 9. first scene pass
  for (auto& p : lists_.plots) {
    p->f_plot(x, y);
    // When a scene takes the state away from 1, the held item is let go before the remaining
    // scenes are asked. Step 10 puts back the number saved in step 7.
    if (m.zt != 1) w.sub_now_item();
  }
  // 10. a scene that has just started may use the held item
  w.now_item = held;
  // 11.
  map_->mouseUp(e);
  // 12.
  const int room0 = ctx_.room.room, cam0 = ctx_.room.cam;
  // The puzzles and the second scene pass ask this, so a release that has just changed the view
  // does not also act on what the new view has at that point.
  auto samePlace = [&] { return ctx_.room.room == room0 && ctx_.room.cam == cam0; };
  // 13. picking up
  if (m.zt == 1 || m.zt == 4) {
    // Cleared before the items are asked and read in step 14: if a pick-up sets it, the same
    // release reaches neither camTurn nor roomTurn.
    w.haveGet = false;
    for (auto& it : lists_.items) it->getItem(e, x, y);
  }
  // 14. turning and doors
  if (m.zt == 1) {
    door_->door = -1;
    if (!w.haveGet) {
      // A held item rules out camTurn but not roomTurn. If camTurn has changed the camera the
      // release is spent; roomTurn would otherwise test the same point against the new view.
      if (w.now_item == -1) room_->camTurn(e);
      if (ctx_.room.cam == cam0) room_->roomTurn(e);
    }
  }
  // 15.-16. puzzles
  ctx_.miti.now_miti = -1;
  Clip* ck = mc->clip("ck");
  // States 0.9 and 3.9 last until EnterFrame makes them 1 and 4. Leaving them out here keeps a
  // release that has just set one of them from reaching the puzzles too.
  if (m.zt != 0 && m.zt != 7 && m.zt != 0.9 && m.zt != 3.9 && !(ck && ck->currentFrame() == 2) && samePlace())
    for (auto& p : lists_.miti) {
      p->getMiti(e);
      p->solve(x, y);
    }
  // 17. combining, and the bar
  if (m.zt == 1 || m.zt == 2 || m.zt == 4) {
    if (m.zt == 2 && ck && w.ck_item >= 0 && size_t(w.ck_item) < lists_.items.size())
      if (DisplayObject* pic = ck->child("mc"); pic && pic->hitTestPoint(x, y, true))
        lists_.items[size_t(w.ck_item)]->f_zuhe();
    w.getItem(x, y);
  }
  // 18. the special items
  if (m.begin)
    for (auto& it : lists_.items) it->special(x, y);
  // 19. second scene pass
  if (w.now_item == -1 && ctx_.plot.now_plot == -1 && samePlace())
    for (auto& p : lists_.plots) p->f_plot(x, y);
  // 20. the new-objective notice opens the map
  if (m.zt == 1 && !w.itemTips && ctx_.newMission.zt == 1) {
    Clip* note = ctx_.newMission.mc;
    Clip* inner = note ? note->clip("mc") : nullptr;
    if (inner && inner->alpha == 1 && note->hitTestPoint(x, y, true)) {
      map_->f_map();
      ctx_.newMission.zt = 0;
    }
  }
  // 21.
  getTips_->show();
  // 22. a first click on the bar or the small map opens the double-click window
  if (ctx_.shuangJi.zt == 0 && (hits("wpl", true) || hits("s_map", true)))
    shuangJi_ = std::make_unique<ShuangJi>(ctx_.stage, ctx_.shuangJi);
  // 23. the held item is dropped
  if (w.now_item != -1 && (ctx_.shuangJi.zt == 0 || w.itemTips) && (m.zt == 1 || m.zt == 2 || m.zt == 4)) {
    // While shuangJi.zt is not 0 the item stays held past the release, unless the item tip is up.
    // The argument true is passed for a drop over the view, outside state 2.
    if (m.zt != 2 && hits("mc", true)) w.sub_now_item(true);
    else w.sub_now_item();
  }
  // 24.-25. album and camera; not for a release that has just closed something
  // lying over their buttons (the big map's 返回 lies over 拍照)
  const bool settled = m.zt == ztAtRelease;
  if (settled && (m.zt == 1 || m.zt == 4) && hits("b_showPic", false) && w.now_item == -1 && !camera_->albumOpen())
    camera_->openAlbum();
  if (settled && !camera_->albumOpen() && (m.zt == 1 || m.zt == 4) && ctx_.takePic.zt == 0 &&
      hits("b_takePic", true) && w.now_item == -1) {
    if (camera_->photoCount() < Camera::totalPic) {
      camera_->takePhoto();
    } else if (TextField* tt = mc->text("tt")) {
      tt->setText("相机内存已满");
    }
  }
  // 26. the guide
  if (m.zt == 1 && w.now_item == -1 && !camera_->albumOpen() && hits("b_ckgl", false)) {
    guide_ = std::make_unique<Ckgl>(ctx_);
  }
  // 27. the options
  if (m.zt == 1 && w.now_item == -1 && !camera_->albumOpen() && hits("b_option", true)) {
    openOptions();
    door_->door = -1;
  }
  // 28.
  if (ctx_.shuangJi.zt == 2) ctx_.shuangJi.zt = 0;
}

void Main::openOptions() {
  Option::Hooks hooks;
  // The size tests guard the fixed indices: scene 40 needs a list of at least 41, and done[22] at
  // least 23 entries. The answer is true only in room 46, camera 8, with entry 17 above 0 and
  // entry 22 still 0.
  hooks.atCardTable = [this] {
    if (ctx_.room.room != 46 || ctx_.room.cam != 8 || lists_.plots.size() <= 40) return false;
    const auto& done = lists_.plots[40]->done;
    return done.size() > 22 && done[17] > 0 && done[22] == 0;
  };
  hooks.openSaveLoad = [this](int mode) {
    if (ctx_.openSaveLoad) ctx_.openSaveLoad(mode);
  };
  hooks.openExitDialog = [this] {
    if (ctx_.openExit) ctx_.openExit(1);
  };
  option_ = std::make_unique<Option>(ctx_, std::move(hooks));
}

void Main::EnterFrame() {
  logScene();
  Clip* mc = ctx_.main.MC;
  MainFields& m = ctx_.main;
  if (mc) {
    TextField* tt = mc->text("tt");
    TextField* td = mc->text("td");
    // Both bands are switched off first, then at most one is lit: td during a scene, tt otherwise.
    // Text in any of kLines counts in both cases, so a choice in s1 to s4 lights td even when td
    // itself is empty.
    if (tt) tt->background = false;
    if (td) td->background = false;
    bool text = false;
    for (const char* name : kLines)
      if (TextField* t = mc->text(name); t && !t->text().empty()) text = true;
    const bool scene = ctx_.plot.now_plot != -1;
    TextField* band = scene ? td : tt;
    if (scene && td && !td->text().empty()) text = true;
    if (band && text) {
      band->background = true;
      band->backgroundColor = 0x000000;
      band->backgroundAlpha = 0.75;
    }
  }
  if (m.begin && mc) {
    if (Clip* black = mc->clip("black")) {
      // A clip with one frame is on its last frame all the time, so without the test of the total
      // it would force state 1 on every frame.
      if (black->currentFrame() == black->totalFrames() && black->totalFrames() > 1) {
        m.zt = 1;
        if (Clip* v = mc->clip("mc"))
          if (DisplayObject* title = v->child("t_room")) title->alpha = 1;
      } else if (black->currentFrame() == 2) {
        m.zt = 0;
      }
    }
    const int now = ctx_.plot.now_plot;
    if (now >= 0 && size_t(now) < lists_.plots.size()) {
      ctx_.time.stopTime();
      Plot& p = *lists_.plots[size_t(now)];
      const bool choice = p.lineIsChoice();
      // The scene's own autoPlay stops at a choice, while autoAdvance_ is told of the choice and
      // decides for itself. Either way the advance is a playPlot call at the pointer's position.
      const bool goOn = autoAdvance_->due(choice) || (ctx_.plot.zt == 1 && ctx_.plot.autoPlay && !choice);
      if (goOn) p.playPlot(ctx_.stage.mouseX(), ctx_.stage.mouseY());
    }
    if (DisplayObject* fx = mc->child("fx")) fx->visible = m.zt == 1;
    if (DisplayObject* next = mc->child("next_tt")) next->visible = ctx_.plot.zt == 1 && !ctx_.plot.autoPlay;
    party_->fields().aim.frame(ctx_);
    // This comes after fx has been set, so fx stays hidden for the frame in which 0.9 becomes 1
    // and shows from the next one.
    if (m.zt == 0.9) m.zt = 1;
    if (m.zt == 3.9) m.zt = 4;
  }
  // The waiting flag keeps a play that has not begun from being taken for one that is over, and
  // ended_ lets gameOver run only once.
  if (!m.begin && !m.waiting && !ended_) gameOver();
}

bool Main::frame() { return !ended_; }

// Compares with the pair logged last, so a long scene writes one line per module, not one per
// frame. A module change inside a scene logs a start without an end.
void Main::logScene() {
  const int now = ctx_.plot.now_plot;
  const bool known = now >= 0 && size_t(now) < lists_.plots.size();
  const int module = known ? lists_.plots[size_t(now)]->now_module : -1;
  if (now == loggedPlot_ && module == loggedModule_) return;
  if (loggedPlot_ >= 0 && now != loggedPlot_) ctx_.log("scene", "scene " + std::to_string(loggedPlot_) + " ended");
  if (now >= 0)
    ctx_.log("scene", "scene " + std::to_string(now) + " module " + std::to_string(module) + " started");
  loggedPlot_ = now, loggedModule_ = module;
}

void Main::gameOver() {
  ended_ = true;
  ctx_.log("play", ctx_.line.now_ending >= 0 ? "ended with ending " + std::to_string(ctx_.line.now_ending)
                                             : std::string("left without an ending"));
  MainFields& m = ctx_.main;
  m.begin = false;
  ctx_.game.gameMode = -1;
  m.zt = 0;
  wpl_->now_item = -1;
  ctx_.miti.now_miti = -1;
  ctx_.plot.now_plot = -1;
  ctx_.plot.zt = 0;
  ctx_.time.endTime();
  // Detached now and not left to the destructor, since this object can outlive the play and its
  // handlers must not act on the screen that follows.
  for (auto& [o, id] : listeners_)
    if (auto p = o.lock()) p->off(id);
  listeners_.clear();
  if (ctx_.line.now_ending != 1) ctx_.sounds.f_bgm("clear");
  ctx_.sounds.f_sound("clear");
  // Class 0 is treated as leaving without an ending. It results when the ending text is empty,
  // when there is no endingClass hook, or when the hook itself returns 0.
  const int cls = !m.ending.empty() && ctx_.endingClass ? ctx_.endingClass(ctx_.line.now_ending) : 0;
  if (cls != 0) {
    Store& s0 = ctx_.sl.s0();
    const int huimu = countAfter(s0.getOr("huimu", 0));
    s0.set("huimu", huimu);
    Value got = s0.getOr("endingGot", Value::array());
    const size_t e = size_t(std::max(0, ctx_.line.now_ending));
    if (got.is_array() && e < got.size() && got[e].is_number()) {
      got[e] = countAfter(got[e]);
      s0.set("endingGot", got);
    }
    // Only at exactly 2, so an ending reached at a higher count leaves the setting alone.
    if (huimu == 2) s0.set("showTipsBox", false);
    // Classes 1, 2 and 5 go to the credits, class 3 to the score screen, and any other class but 0
    // to the endings page.
    if (cls == 1 || cls == 2 || cls == 5) {
      ctx_.game.zt = 3;
    } else if (cls == 3) {
      ctx_.game.zt = 4;
    } else {
      ctx_.game.zt = 2;
      // The list of names starts empty: it grows to hold this ending.
      Value player = s0.getOr("player", Value::array());
      // For ending 3 and an empty list, slots 0 to 3 are filled with null and slot 3 then takes
      // the name. Names already in other slots stay.
      if (!player.is_array()) player = Value::array();
      while (player.size() <= e) player.push_back(nullptr);
      player[e] = s0.text("ID", "佚名玩家");
      s0.set("player", player);
    }
  } else {
    ctx_.line.now_ending = -1;
    ctx_.game.zt = 0;
  }
  if (Clip* top = ctx_.game.MC) {
    // The frame is the state plus 2: state 0 gives frame 2, 2 gives 4, 3 gives 5 and 4 gives 6.
    // main.MC has to be looked up again after the jump, because the play's own screen is no longer
    // the one shown.
    top->gotoAndStop(int(ctx_.game.zt) + 2);
    ctx_.main.MC = top->clip("mc");
  }
  // The map goes with the play; the score screen may come after the credits.
  ctx_.score.autoMove = map_->autoMove;
  ctx_.score.hintAnswer = hintBook_->answerUsed();
  if (ctx_.game.zt == 2) {
    EndingsPage::showEnding(ctx_);
    EndingsPage::showRw(ctx_);
  } else if (ctx_.game.zt == 4) {
    ScoreScreen::showScore(ctx_);
  } else if (ctx_.game.zt == 3 && ctx_.startCredits) {
    ctx_.startCredits();
  }
  m.ending.clear();
  if (ctx_.game.zt != 2 && ctx_.showWaiting) ctx_.showWaiting();
}

void Main::runConsole() {
  Clip* mc = ctx_.main.MC;
  TextField* input = mc ? mc->text("t_gt") : nullptr;
  if (!input) return;
  GtCommand c = parseGtCommand(input->text());
  ctx_.log("console", "\"" + input->text() + "\"" + (c.kind == GtCommand::Kind::None ? " (not a command)" : ""));
  input->setText("");  // ready for the next command
  TextField* tt = mc->text("tt");
  using K = GtCommand::Kind;
  switch (c.kind) {
    case K::FastOn:
      ctx_.main.kj = true;
      ctx_.sounds.f_sound("on");
      if (tt) tt->setText("进入快进模式");
      break;
    case K::FastOff:
      ctx_.main.kj = false;
      ctx_.sounds.f_sound("on");
      if (tt) tt->setText("退出快进模式");
      break;
    case K::Give:
      if (c.number >= 0 && size_t(c.number) < lists_.items.size()) lists_.items[size_t(c.number)]->gt();
      break;
    case K::Join:
    case K::Leave: {
      const int js = c.number;
      if (js < 1) break;  // 0 is the player, never a party member
      // through the party, so the party order keeps matching its members
      if (c.kind == K::Join) party_->f_addMan({js});
      else if (!party_->f_subMan(js)) break;
      // Not reached when f_subMan returns false, so a failed leave neither redraws the ranks nor
      // plays the sound.
      party_->showRanks();
      if (c.kind == K::Join) {
        Store& s0 = ctx_.sl.s0();
        Value known = s0.getOr("knowName", Value::array());
        if (known.is_array() && size_t(js) < known.size()) {
          known[size_t(js)] = 1;
          s0.set("knowName", known);
        }
      }
      ctx_.sounds.f_sound("on");
      break;
    }
    case K::None:
      break;
  }
}

// The ripple becomes a child of the top clip, so the stage point is made relative to it: a click
// at x 300 with the clip at x 20 puts it at 280. It takes no mouse events, so it cannot catch a
// later release.
void Main::startRipple(double x, double y) {
  Clip* top = ctx_.game.MC;
  auto ripple = ctx_.stage.instantiate("Click_mc");
  if (!top || !ripple) return;
  ripple->x = x - top->x;
  ripple->y = y - top->y;
  ripple->mouseEnabled = ripple->mouseChildren = false;
  top->addChild(ripple);
  ripple->gotoAndPlay(1);
}

}  // namespace qm
