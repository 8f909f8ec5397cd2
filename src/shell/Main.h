// The play controller: one play from its start (a new game or a load) to
// an ending or to leaving it. It owns the three object lists and the world
// objects, holds the play state (ctx.main.zt) and runs the play screen's
// pointer and per-frame handlers. Every release goes through one fixed
// dispatch order (MouseUp).
#pragma once
#include <memory>
#include <vector>

#include "item/NewObject.h"
#include "runtime/Clip.h"
#include "world/RoomTables.h"

namespace qm {

struct Ctx;
class Room;
class Door;
class Map;
class Wpl;
class Gd;
class Rock;
class Party;
class Camera;
class GetTips;
class Option;
class Ckgl;
class ShuangJi;
class PlayDoorHost;
class PlayRoomHost;
class KuaiJin;
class AutoAdvance;
class Special;
class History;
class HistoryPanel;
class HintBook;
class HintPanel;
class TextStyle;

class Main {
 public:
  explicit Main(Ctx& ctx);
  ~Main();
  // The per-frame step of the play; false once the play has ended.
  bool frame();
  // The current room's music.
  void bgm();

  // The play's objects (class-wide references of items, puzzles and scenes).
  std::vector<std::unique_ptr<Item>>& items() { return lists_.items; }
  std::vector<std::unique_ptr<Miti>>& miti() { return lists_.miti; }
  std::vector<std::unique_ptr<Plot>>& plots() { return lists_.plots; }
  Room& room() { return *room_; }
  Door& door() { return *door_; }
  Map& map() { return *map_; }
  GetTips& tips() { return *getTips_; }
  Wpl& wpl() { return *wpl_; }
  Gd& gd() { return *gd_; }
  Party& party() { return *party_; }
  Camera& camera() { return *camera_; }
  // Beside the dispatch: the dialogue history and its panel, and the reading options.
  History& history() { return *history_; }
  HistoryPanel& historyPanel() { return *historyPanel_; }
  // The hint book of the play and its panel.
  HintBook& hintBook() { return *hintBook_; }
  HintPanel& hintPanel() { return *hintPanel_; }
  const RoomTables& tables() const { return tables_; }
  // The options dialog (its button, and the save/load screen's back button).
  void openOptions();
  // A jolt of the camera layer (story lines, knocking puzzles).
  void rock(double intervalMs = 35);

  // The play screen's handlers (public so tests and tools can drive a step).
  void MouseUp(Event& e);
  void mouseD(Event& e);
  void mouseM(Event& e);
  void EnterFrame();
  void s_mouseMove();

 private:
  void init();
  void gameOver();
  void logScene();  // the debug log notes each scene and module that starts or ends
  void runConsole();
  void startRipple(double x, double y);
  bool hits(const char* name, bool shape) const;
  void clearLines(bool withTt);

  Ctx& ctx_;
  std::weak_ptr<Clip> screen_;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, ListenerId>> listeners_;
  RoomTables tables_;
  ObjectLists lists_;
  std::unique_ptr<PlayDoorHost> doorHost_;
  std::unique_ptr<PlayRoomHost> roomHost_;
  std::unique_ptr<Door> door_;
  std::unique_ptr<Map> map_;
  std::unique_ptr<Room> room_;
  std::unique_ptr<Wpl> wpl_;
  std::unique_ptr<Gd> gd_;
  std::unique_ptr<Rock> rock_;
  std::unique_ptr<Party> party_;
  std::unique_ptr<Camera> camera_;
  std::unique_ptr<GetTips> getTips_;
  std::unique_ptr<Option> option_;
  std::unique_ptr<Ckgl> guide_;
  std::unique_ptr<ShuangJi> shuangJi_;
  std::unique_ptr<Special> special_;
  std::unique_ptr<KuaiJin> kuaijin_;
  std::unique_ptr<AutoAdvance> autoAdvance_;
  std::unique_ptr<History> history_;
  std::unique_ptr<HistoryPanel> historyPanel_;
  std::unique_ptr<HintBook> hintBook_;
  std::unique_ptr<HintPanel> hintPanel_;
  std::unique_ptr<TextStyle> textStyle_;
  bool ended_ = false;
  int loggedPlot_ = -1, loggedModule_ = -1;
};

}  // namespace qm
