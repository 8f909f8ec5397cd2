// A story scene and the script player all scenes share.
//
// A scene sits at a fixed index of the scene list and owns numbered
// modules; a module is a script, a list of lines the scene builds when the
// module starts (module(m) appends them to `note`; a scene lists its
// module builders and jump rules as tables the base runs). Lines are JSON values:
// a text (narration, or "jump", "游戏结束", "crossTheDoor", "changeTheDoor"),
// a whole number (an item given), or a list whose first element is a
// keyword, a speaker number, a portrait entry or nothing (a clear line).
//
// The play controller offers every release to every scene (f_plot), takes a
// choice's answer first (s_mouseClick) and, in fast-forward, advances the
// running scene once per frame (playPlot). The player state is ctx.plot.zt:
// 0 idle or typing, 1 ready, 2 busy (fade-in, choice, shake), 3 fading
// portraits out or crossing a door.
#pragma once
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace qm {

struct Ctx;
class Clip;
class DisplayObject;
class TextField;
class History;

class Plot {
 public:
  using Script = std::vector<nlohmann::json>;
  // A module builder of a scene: building module m appends its lines.
  struct ModuleRow {
    int m;
    void (Plot::*build)();
    template <class Scene>
    constexpr ModuleRow(int module, void (Scene::*f)()) : m(module), build(static_cast<void (Plot::*)()>(f)) {}
  };
  // A jump rule of a scene: at a "jump" line of module m, the next module.
  struct JumpRow {
    int m;
    int (Plot::*next)();
    template <class Scene>
    constexpr JumpRow(int module, int (Scene::*f)()) : m(module), next(static_cast<int (Plot::*)()>(f)) {}
  };
  // A beat of silence on the message line: what a move or a sheet shows, and
  // how a narration of a single "." reads (a lone dot looks like a leftover).
  static constexpr const char* kPause = "……";
  // m_total: the number of modules; done gets entries 1..m_total (entry 0 unused).
  // modules, jumps: the scene's tables (static data of the scene).
  Plot(Ctx& ctx, int index, int m_total = 1, std::span<const ModuleRow> modules = {},
       std::span<const JumpRow> jumps = {});
  virtual ~Plot() = default;

  // --- called by the play controller
  // Tests the triggers (when the play state allows), then advances when this
  // scene runs and fast-forward is off or a choice waits.
  virtual void f_plot(double x, double y);
  // The common advance: one line, with the scene's jump rule at "jump".
  virtual void playPlot(double x, double y);
  // The effect of a ["setValue"] line (the line is still current).
  virtual void setValue() {}
  // A release while a choice is shown: takes the answer.
  virtual void s_mouseClick(double x, double y);
  // The item view closed on `item` (scenes 4 and 6 keep it).
  virtual void itemViewClosed(int item) {}
  // The current line is a "select" line.
  virtual bool lineIsChoice() const;
  // Clips of the current view a release on which would start one of this
  // scene's modules as a thing found there (the stick), for the hotspot
  // outlines; not the remarks any click in a room may bring.
  virtual void clickTargets(std::vector<DisplayObject*>& out) const {}
  // A thing of the view that only this scene answers and that does nothing
  // yet (its release gets no more than a "not now" line): the hotspot
  // outlines leave it out.
  virtual bool idleNow(const DisplayObject& target) const { return false; }

  // --- the player
  // Starts module m (music stops unless told not to).
  void start(int m, bool stopMusic = true);
  // Shows the line at `num`.
  void showNote(double x = 0, double y = 0);
  // Ends the running scene.
  void end();
  // The line at position i, or null.
  const nlohmann::json* lineAt(int i) const;
  // The lines module m would play in the play's present state, without
  // starting it (tools and tests read the story's texts with it).
  Script linesOf(int m);

  int index;       // plot_index: the scene's index in the scene list
  int m_total;
  std::vector<int> done;  // starts per module, by module number
  Script note;
  int num = -1;
  int now_module = -1;    // `index` of the design: the module now playing, -1 idle
  int s_index = -1;
  int select = 0;
  std::vector<int> keepMan;
  nlohmann::json re;

 protected:
  // --- what each scene provides
  // Tests the triggers; runs only in an allowed play state with the player idle.
  virtual void triggers(double x, double y) {}
  // The play states in which triggers are tested (most scenes: 1).
  virtual bool triggerState() const;
  // Appends the lines of module m ("module_" + m): its row of the module
  // table; a module without a row has no lines.
  virtual void module(int m);
  // The jump rule at a "jump" line: the next module, or now_module to keep it.
  // The row of now_module in the jump table; without a row, stay.
  virtual int jumpRule();
  // A release that hits no option of a choice (scene 5 cancels there).
  virtual void choiceMissed() {}
  // The replay marker is shown for module m when it runs again (scenes 4 and 50).
  virtual bool marksReplay(int m) const { return false; }

  // --- helpers for scenes
  bool hits(const std::string& layerClip, double x, double y, bool shape = true) const;  // a clip of the camera layer
  bool inRoom(int room) const;
  bool inView(int room, int cam) const;
  bool played(int m) const { return doneOf(m) > 0; }
  int doneOf(int m) const { return m >= 0 && size_t(m) < done.size() ? done[size_t(m)] : 0; }
  void add(nlohmann::json line) { note.push_back(std::move(line)); }
  int route() const;
  bool itemGot(int item) const;
  bool sceneDone(int scene, int m) const;  // module m of another scene has played
  int mitiState(int n) const;              // puzzle n's zt, -1 for no such puzzle
  Clip* screen() const;
  Clip* panel() const;  // the story panel jq
  TextField* tt() const;
  TextField* td() const;
  // The play's dialogue history (null without a play).
  History* history() const;
  // A message on the message line that the history keeps too.
  void showMessage(const std::string& html);

  Ctx& ctx_;

 private:
  std::span<const ModuleRow> modules_;
  std::span<const JumpRow> jumps_;
  void countDone(int module);
  void bumpDone(int m);
  bool entranceDone() const;
  void clearPanel();
  void showChoicePlates(bool on);
  void dispatch(const nlohmann::json& line);
  void dialogue(const nlohmann::json& line);
  void keyword(const std::string& key, const nlohmann::json& line);
  std::string names(const nlohmann::json& line) const;

  // lines that change the world
  void moveLine(const nlohmann::json& line);
  void crossTheDoor(int door);
  void unlockLine(const nlohmann::json& line);
  void subItemLine(const nlohmann::json& line);
  void partyLine(const nlohmann::json& line, bool leave, int to);
  void selectLine(const nlohmann::json& line);
  // The option each choice line offers (1 to 4, 0 none): the options on offer
  // stand on consecutive lines from s1, and `select` stays the option's number.
  int rowOption_[5] = {0, 0, 0, 0, 0};
  void showWindowMan(const nlohmann::json& line);
  void tipsLine(const nlohmann::json& line);
  void f_movie();

  // portraits, pictures and fades (PlotPictures.cpp)
  void showMan(const nlohmann::json& line);
  void picLine(const std::string& label, const std::string& mode);
  void clearLine();
  void f_time();
  void fadeOutMan();
  void flashShowMan();
  void flashHideMan();
  void showPic();
  void hidePic();
  void showBlack();
  void hideBlack();
  void resetWindows();
  void startFade(double ms, void (Plot::*tick)());
  void stopFade();
  bool lastLine() const { return num + 1 >= int(note.size()); }
  Clip* slot(int k) const;
  bool innerAnimDone() const;
};

// A scene reserved for later content: one module, a trigger that never holds.
class JuqingGeneric : public Plot {
 public:
  JuqingGeneric(Ctx& ctx, int index);

 protected:
  void triggers(double x, double y) override;
  void module(int m) override;
};

}  // namespace qm
