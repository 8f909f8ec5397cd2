#include "shell/Game.h"

#include "assets/Library.h"
#include "camera/TakePic.h"
#include "item/ItemClips.h"
#include "shell/Ckgl.h"
#include "shell/ClipScripts.h"
#include "shell/EndingsPage.h"
#include "shell/ExitGame.h"
#include "shell/Focus.h"
#include "shell/ID.h"
#include "shell/HintPanel.h"
#include "shell/HistoryPanel.h"
#include "shell/Main.h"
#include "shell/Notices.h"
#include "shell/Option.h"
#include "shell/ReadingPrefs.h"
#include "shell/Staff.h"
#include "shell/TitleMonologue.h"
#include "shell/TopScreen.h"
#include "shell/Waiting.h"
#include "sl/SaveLoad.h"

namespace qm {

namespace {

constexpr const char* kNoticeLine1Touch =
    "1.本游戏是PC游戏《Quillmere3》的安卓移植版，鉴于安卓系统版本众多，测试期间若游戏无法正常运行，"
    "可联系作者申领游戏的PC版本；";
// Carries a font tag, so the joined notice has to be set as rich text.
constexpr const char* kNoticeLine2 =
    "<font color='#00ffff'>2.本游戏为阶段性测试版本，主要测试角色4（P线）篇章的序章内容，新增3个结局，"
    "目前共计9个结局，欢迎各位玩家自由探索；</font>";
constexpr const char* kNoticeLine3Touch =
    "3.本游戏中部分谜题需要辨别颜色，色盲或色弱玩家可能需要其他人、工具或软件的帮助；";
// Same as the touch wording except for an example of a helper program in brackets.
constexpr const char* kNoticeLine3Desktop =
    "3.本游戏中部分谜题需要辨别颜色，色盲或色弱玩家可能需要其他人、工具或软件（例如色盲助手）的帮助；";
constexpr const char* kNoticeLine4 =
    "4.本游戏在特定情况下可自动保存游戏进度，但强烈建议玩家手动保存游戏进度，不要过于依赖“自动保存”功能。";

// Menu entries that light up under the pointer.
constexpr const char* kMenuEntries[] = {"t_newGame", "t_loadGame", "t_finish", "t_lxzz", "t_hrt"};

}  // namespace

// The constructor calls this before it instantiates Root, so the scripts are in place when the
// first clip is built.
void Game::registerFrameScripts(Ctx& ctx) {
  Stage& st = ctx.stage;
  auto stop = [](Clip& c) { c.stop(); };
  st.addFrameScript("Root", 1, stop);
  st.addFrameScript("StartScreen", 1, stop);
  st.addFrameScript("StartScreen", 2, stop);
  st.addFrameScript("TopClip", 1, stop);
  // The play screen and its story panel wait where the logic puts them.
  st.addFrameScript("PlayScreen", 1, stop);
  st.addFrameScript("StoryPanel", 1, stop);
  // Play screen parts with several frames wait on frame 1 until the logic moves them.
  for (const char* sym : {"ItemView", "BigMap", "FadeClip", "PainOverlay", "SelectionFrame", "Portrait", "ArrowBack",
                          "ArrowLeft", "ArrowTurnLeft", "ArrowTurnRight", "PageButton1", "PageButton2", "PageButton3",
                          "PageButton4", "PageButton5", "CheckBox"})
    st.addFrameScript(sym, 1, stop);
  // The view is looked up when the script runs, not when it is registered, because main.MC changes
  // with the screens. The lambda keeps a reference, so the Ctx must outlive the registered
  // scripts.
  st.addFrameScript("StoryPanel", 2, [&ctx](Clip&) {
    Clip* view = ctx.main.MC ? ctx.main.MC->clip("mc") : nullptr;
    if (DisplayObject* title = view ? view->child("t_room") : nullptr) title->alpha = 0;
  });
  // The first-run notice waits at 134 for "ok" and ends at 203.
  st.addFrameScript("NoticeAnim", 2, [&ctx](Clip& c) {
    // With the front menu up (zt 0), entering frame 2 sends the clip back to frame 1, so the
    // notice does not play there.
    if (ctx.game.zt == 0) c.gotoAndStop(1);
  });
  st.addFrameScript("NoticeAnim", 134, stop);
  st.addFrameScript("NoticeAnim", 203, stop);
  // The stop goes on the symbol's own last frame, so it follows the length of the animation.
  // Without a library or the symbol no script is added.
  if (const SymbolDef* menu = st.library() ? st.library()->symbol("MenuScreen") : nullptr)
    st.addFrameScript("MenuScreen", menu->frames, stop);
  if (const SymbolDef* w = st.library() ? st.library()->symbol("Waiting") : nullptr)
    st.addFrameScript("Waiting", w->frames, stop);
  // The touch ripple plays once and takes itself away.
  if (const SymbolDef* r = st.library() ? st.library()->symbol("Click_mc") : nullptr)
    st.addFrameScript("Click_mc", r->frames, [](Clip& c) { c.removeFromParent(); });
  st.addFrameScript("TitleMonologue", 1, [&ctx](Clip& c) { TitleMonologue::attach(ctx, c); });
  registerClipScripts(ctx);
  registerItemFrameScripts(st);
  TakePic::registerFrameScripts(st);
}

Game::Game(Ctx& ctx) : ctx_(ctx) {
  registerFrameScripts(ctx);
  Option::restoreVolumes(ctx);  // before the first music starts
  root_ = ctx.stage.instantiate("Root");
  if (!root_) root_ = ctx.stage.createEmptyClip();
  ctx.main.ROOT = root_.get();
  ctx.stage.setRoot(root_);
  ctx.game.zt = -3;
  ctx.game.MC = root_->clip("mc");
  ctx.showWaiting = [this] {
    waiting_ = std::make_unique<Waiting>(ctx_, [this] {
      if (main_) main_->bgm();
    });
  };
  ctx.startCredits = [this] { staff_ = std::make_unique<Staff>(ctx_); };
  endings_ = std::make_unique<EndingsPage>(ctx_);
  ctx.openExit = [this](int face) { exitGame_ = std::make_unique<ExitGame>(ctx_, face); };
  ctx.openSaveLoad = [this](int mode) { openSaveLoad(mode); };
  ctx.storeNotice = [this](const std::string& m) { showStoreNotice(m); };
  root_->on(EventType::Release, [this](Event& e) { onRelease(e); });
  root_->on(EventType::EnterFrame, [this](Event&) { onFrame(); });
  // Back key and lifecycle: the touch build's handlers, which the desktop
  // build shares (Escape is its back key, minimising its background).
  root_->on(EventType::Key, [this](Event& e) { onKey(e); });
  root_->on(EventType::Activate, [this](Event&) { onLifecycle(true); });
  root_->on(EventType::Deactivate, [this](Event&) { onLifecycle(false); });
  focus_ = std::make_unique<Focus>(ctx);
  ReadingPrefs::applyVolumes(ctx);  // the volumes kept from the last run
}

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the complete types.
Game::~Game() = default;

namespace {
// The store's sentences for the player: a bright band along the bottom.
std::shared_ptr<TextField> storeNoticeText(Ctx& ctx, const std::string& m, const char* name) {
  TextDef d;
  d.text = m, d.size = 15, d.color = 0xffcc66, d.w = 860, d.h = 48, d.multiline = true;
  d.align = Align::Center, d.bg = true, d.bgColor = 0x000000, d.bgAlpha = 0.75;
  auto t = ctx.stage.createText(d);
  t->name = name;
  t->x = 20, t->y = 540;
  // The band takes no pointer events of its own; onRelease() closes the failed-save notice by a
  // press anywhere.
  t->mouseEnabled = false;
  return t;
}
// A press closes the failed-save notice only after it has been up this long.
constexpr uint64_t kStoreNoticeMinFrames = 90;
}  // namespace

void Game::setStartMessage(const std::string& m) {
  startMessage_ = m;
  // The text is stored in any state but shown only on the start screen, as a child of that
  // screen's clip.
  Clip* ss = ctx_.game.zt == -3 ? ctx_.game.MC : nullptr;
  if (!ss || m.empty()) return;
  ss->addChild(storeNoticeText(ctx_, m, "t_storeNotice"));
}

void Game::showStoreNotice(const std::string& m) {
  if (m.empty()) return;
  // A newer message replaces the one still up, and the frame noted below starts its minimum time
  // afresh.
  if (storeNotice_) storeNotice_->removeFromParent();
  storeNotice_ = storeNoticeText(ctx_, m, "t_saveFailed");
  root_->addChild(storeNotice_);
  storeNoticeFrame_ = ctx_.stage.frameCount();
}

// Both screens use the instance name "mc", so the root's frame number tells which of them a lookup
// would find.
Clip* Game::startScreen() const { return root_->currentFrame() == 1 ? root_->clip("mc") : nullptr; }
Clip* Game::topClip() const { return root_->currentFrame() == 2 ? root_->clip("mc") : nullptr; }

void Game::takeScreenClip() {
  Clip* top = topClip();
  ctx_.main.MC = top ? top->clip("mc") : nullptr;
}

// A name the current screen does not have counts as a miss, so callers can test for buttons
// without checking first that they exist.
bool Game::hit(const std::string& name, bool shape) const {
  Clip* mc = ctx_.game.zt == -3 ? ctx_.game.MC : ctx_.main.MC;
  DisplayObject* o = mc ? mc->child(name) : nullptr;
  return o && o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), shape);
}

bool Game::endingsZeroToTwoReached() const {
  // A missing, short or non-numeric record counts as not reached. For example [1, 0, 2] fails on
  // its second value, while [1, 1, 1, 0] passes because only the first three are read.
  auto got = ctx_.sl.s0().get("endingGot");
  if (!got || !got->is_array() || got->size() < 3) return false;
  for (int i = 0; i < 3; ++i)
    if (!(*got)[size_t(i)].is_number() || (*got)[size_t(i)].get<double>() <= 0) return false;
  return true;
}

std::string Game::noticeText() const {
  std::vector<std::string> lines;
  // With AND set the notice has four lines, otherwise three.
  if (ctx_.game.AND) lines.push_back(kNoticeLine1Touch);
  lines.push_back(kNoticeLine2);
  lines.push_back(ctx_.game.AND ? kNoticeLine3Touch : kNoticeLine3Desktop);
  lines.push_back(kNoticeLine4);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

void Game::onRelease(Event&) {
  if (storeNotice_ && ctx_.stage.frameCount() - storeNoticeFrame_ >= kStoreNoticeMinFrames) {
    storeNotice_->removeFromParent();
    storeNotice_.reset();
  }
  if (ctx_.main.waiting) return;
  const double zt = ctx_.game.zt;
  // The release that opens the endings page is not also a click on its gallery.
  const bool onEndings = (zt == 2 || zt == -2) && topClip() && topClip()->currentLabel() == "end";
  if (zt == -3) {
    Clip* ss = ctx_.game.MC;
    if (!ss) return;
    if (ss->currentFrame() == 1) {
      DisplayObject* lang = ss->child("t_chinese");
      if (lang && lang->visible && hit("t_chinese")) ss->gotoAndStop(2);
    } else if (ss->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), true)) {
      ctx_.sl.s0_init();
      root_->gotoAndStop(2);
      ctx_.game.MC = topClip();
      if (ctx_.main.debug_mode) {
        ctx_.game.zt = 0;
        if (ctx_.game.MC) ctx_.game.MC->gotoAndStop(2);
        takeScreenClip();
        ctx_.sounds.f_bgm("m_menu");
      } else {
        ctx_.game.zt = -1;
        takeScreenClip();
      }
    }
  } else if (zt == -1) {
    Clip* notice = ctx_.main.MC ? ctx_.main.MC->clip("mc") : nullptr;
    DisplayObject* ok = notice ? notice->child("ok") : nullptr;
    if (ok && ok->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false) &&
        ctx_.sl.s0().flush(99999999) != FlushResult::Pending)  // a failed write is told by its notice
      notice->play();
  } else if (zt == 0) {
    if (hit("t_newGame")) {
      ctx_.game.zt = -2;
      ctx_.game.gameMode = 1;
      nameScreen_ = std::make_unique<ID>(ctx_);
    } else if (hit("t_loadGame")) {
      ctx_.game.zt = -2;
      openSaveLoad(2);
    } else if (hit("t_finish")) {
      ctx_.game.zt = 2;
      if (Clip* top = topClip()) top->gotoAndStop("end");
      openEndings();
      ctx_.sounds.f_sound("page");
    } else if (hit("t_lxzz", false)) {
      ctx_.game.zt = 5;
      guide_ = std::make_unique<Ckgl>(ctx_);
    } else if (hit("t_hrt")) {
      if (endingsZeroToTwoReached()) {
        ctx_.game.zt = 0.9;
        ctx_.game.gameMode = 2;
      } else {
        // The locked entry says how it opens; the menu waits meanwhile.
        ctx_.game.zt = -2;
        houRiTan_ = std::make_unique<TipsForHouRiTan>(ctx_);
      }
    } else if (hit("showChart")) {
      if (++debug_reset_cnt >= 6) {
        debug_reset_cnt = 0;
        ctx_.sl.forcedReset();
        ctx_.log("store", "forced reset of the saved progress");
      }
    } else {
      debug_reset_cnt = 0;
    }
  } else if (zt == 2 && endings_->card()) {
    // this release closed the profile card; what lies under the card stays put
  } else if (zt == 2) {
    endings_->recordClick();
    if (hit("t_load")) {
      ctx_.game.zt = -2;
      openSaveLoad(2);
    } else if (hit("t_menu")) {
      ctx_.game.zt = 0;
      if (Clip* top = topClip()) top->gotoAndStop(2);
      takeScreenClip();
      ctx_.sounds.f_bgm("m_menu");
    }
  } else if (zt == 3) {
    DisplayObject* skip = ctx_.main.MC ? ctx_.main.MC->child("t_skip") : nullptr;
    if (skip && skip->alpha == 1 && hit("t_skip")) ctx_.game.zt = 3.5;
  } else if (zt == 4) {
    if (hit("back")) {
      if (Clip* top = topClip()) {
        if (ctx_.line.now_ending < 30) {
          ctx_.game.zt = 2;
          top->gotoAndStop(4);
          openEndings();
        } else {
          ctx_.game.zt = 0;
          top->gotoAndStop(2);
          takeScreenClip();
          ctx_.sounds.f_bgm("m_menu");
        }
      }
    }
  }
  Clip* top = topClip();
  if (onEndings && top && top->currentLabel() == "end" && ctx_.game.zt != -2) endings_->profileCardStep();
}

void Game::openEndings() {
  // The three fillers receive only the Ctx, so callers move the top clip first and main.MC is
  // refreshed before they run.
  takeScreenClip();
  EndingsPage::showEnding(ctx_);
  EndingsPage::showRw(ctx_);
  EndingsPage::showObj(ctx_);
}

void Game::openSaveLoad(int mode) {
  ctx_.slf.sl_mode = mode;
  SaveLoad::Hooks hooks;
  hooks.newPlay = [this] {
    // Loading replaces whatever play runs by a fresh controller behind its waiting screen.
    main_.reset();
    // The jump is skipped if the top clip is on frame 3 already, but main.MC is taken in either
    // case before Main is built.
    if (Clip* top = topClip(); top && top->currentFrame() != 3) top->gotoAndStop(3);
    takeScreenClip();
    main_ = std::make_unique<Main>(ctx_);
  };
  hooks.openOptions = [this] {
    if (main_) main_->openOptions();
  };
  // Destroys the old screen before the new one is built; a plain assignment would have both alive
  // for a moment.
  saveLoad_.reset();
  saveLoad_ = std::make_unique<SaveLoad>(ctx_, std::move(hooks));
}

void Game::menuHover() {
  Clip* mc = ctx_.main.MC;
  if (!mc) return;
  for (const char* name : kMenuEntries) {
    DisplayObject* o = mc->child(name);
    if (!o) continue;
    bool lit = o->hitTestPoint(ctx_.stage.mouseX(), ctx_.stage.mouseY(), false) &&
               (std::string(name) != "t_hrt" || endingsZeroToTwoReached());
    // A fresh transform is set on every pass, so the tint goes once the pointer leaves. The locked
    // "t_hrt" entry is never lit.
    ColorTransform ct;
    if (lit) ct.gMul = 0.86, ct.bMul = 0.55;
    o->colorTransform = ct;
  }
}

void Game::onFrame() {
  if (ctx_.game.zt == -1) {
    Clip* notice = ctx_.main.MC ? ctx_.main.MC->clip("mc") : nullptr;
    if (notice && notice->currentFrame() == notice->totalFrames()) {
      ctx_.game.zt = 0;
      if (Clip* top = topClip()) top->gotoAndStop("menu");
      takeScreenClip();
    } else if (notice) {
      if (Clip* tips = notice->clip("tips")) {
        if (TextField* t = tips->text("title")) t->setText("友情提示");
        if (TextField* n = tips->text("note"); n && n->htmlText() != noticeText()) n->setHtmlText(noticeText());
      }
    }
  }
  if (ctx_.game.zt == 0.9) {
    ctx_.game.zt = 1;
    if (Clip* top = topClip()) top->gotoAndStop(3);
    takeScreenClip();
    main_ = std::make_unique<Main>(ctx_);
    // The name and the new play's records reach the disk now, or the player hears why not.
    if (const std::string why = ctx_.sl.writeNow(); !why.empty())
      showStoreNotice("存档写入失败（" + why + "），新游戏的进度没有被保存。");
  } else if (ctx_.game.zt == 0) {
    if (ctx_.line.now_ending != -1) ctx_.line.now_ending = -1;
    if (Clip* mc = ctx_.main.MC) {
      if (TextField* hrt = mc->text("t_hrt")) hrt->setTextColor(endingsZeroToTwoReached() ? 0xFFFFFF : 0x666666);
      if (DisplayObject* o = mc->child("moreGame")) o->visible = false;
      if (DisplayObject* o = mc->child("showChart")) o->visible = false;
    }
    menuHover();
  }
  if (main_ && !main_->frame()) main_.reset();
  if (saveLoad_ && !saveLoad_->shown()) saveLoad_.reset();
  if (waiting_ && waiting_->done()) waiting_.reset();
  if (staff_ && !staff_->running()) staff_.reset();
  logScreen();
}

namespace {
struct ScreenName {
  double zt;
  const char* name;
};
constexpr ScreenName kScreens[] = {{-3, "start screen"}, {-2, "overlay"},       {-1, "start-up notice"},
                                   {0, "front menu"},    {0.9, "starting a play"}, {1, "play"},
                                   {2, "endings page"},  {3, "credits"},         {3.5, "credits skipped"},
                                   {4, "score screen"},  {5, "guide"}};
std::string screenName(double zt) {
  // Exact comparison works because the fractional states are assigned from the same literals as in
  // this table.
  for (const ScreenName& s : kScreens)
    if (s.zt == zt) return s.name;
  return "state " + std::to_string(zt);
}
}  // namespace

void Game::logScreen() {
  if (ctx_.game.zt == loggedZt_) return;
  ctx_.log("screen", screenName(loggedZt_) + " -> " + screenName(ctx_.game.zt));
  loggedZt_ = ctx_.game.zt;
}

void Game::onKey(Event& e) {
  if (e.key == "close") return onWindowClose();  // whatever else is up
  // The history panel's keys, and every key while it is up (not over the exit dialog).
  const bool exitShown = exitGame_ && exitGame_->shown();
  // The hint book's keys likewise; an open panel takes them before the history's.
  if (main_ && !exitShown && main_->hintPanel().shown() && main_->hintPanel().key(e.key)) return;
  if (main_ && !exitShown && main_->historyPanel().key(e.key)) return;
  if (main_ && !exitShown && main_->hintPanel().key(e.key)) return;
  const bool backKey = e.key == "back" || e.key == "escape";
  if (e.key == Stage::kRightClick || (backKey && !ctx_.game.AND)) {
    // The desktop: Esc and the right button close the screen on top; only
    // where nothing is open does Esc ask to quit.
    if (TopScreen::back(ctx_) || e.key == Stage::kRightClick) return;
    if (asksToQuit()) exitGame_ = std::make_unique<ExitGame>(ctx_, 2);
    return;
  }
  if (!backKey) return;  // the menu key does nothing
  // The touch build's back key: the quit dialog, and back out of it.
  if (!exitGame_ || !exitGame_->shown())
    exitGame_ = std::make_unique<ExitGame>(ctx_, 2);
  else
    exitGame_->f_back();
}

// The window's close button. In a play it asks first, on the quit face,
// which warns that progress since the last save is lost; closing again
// while it asks quits. Elsewhere nothing is lost: it quits at once.
void Game::onWindowClose() {
  const bool asking = exitGame_ && exitGame_->shown() && exitGame_->face() == 2;
  if (!ctx_.main.begin || asking) {
    if (ctx_.platform.quit) ctx_.platform.quit();
    return;
  }
  if (exitGame_ && exitGame_->shown()) exitGame_->f_back();  // leaving the play gives way to quitting
  exitGame_ = std::make_unique<ExitGame>(ctx_, 2);
}

bool Game::asksToQuit() const {
  const double zt = ctx_.game.zt;
  return zt == -3 || zt == -1 || zt == 0 || zt == 1;
}

void Game::onLifecycle(bool active) {
  if (active) {
    ctx_.time.startTime();  // the music is not restarted
    return;
  }
  // Going to the background stops the clock and clears music and sounds; coming back restarts only
  // the clock.
  ctx_.time.stopTime();
  ctx_.sounds.f_bgm("clear");
  ctx_.sounds.f_sound("clear");
}

}  // namespace qm
