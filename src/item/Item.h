// An item of the play: the record every item shares, its life in the world
// (shown where it lies, picked up, obtained, combined) and the hooks its own
// class may override. The item list holds 109 of them, index = position.
//
// Item pictures (world holders, bar slots, the item view, the drag image)
// share one convention: frame 1 empty, frame index + 2 the item, whose
// state clip `mc` has one frame per state. Key handles and combined keys
// hold in their state clip a clip `mc` with the emblem `dw` and its
// colour `color` (emblem frame = handle index - 20).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Clip.h"
#include "runtime/Events.h"

namespace qm {

struct Ctx;
class Wpl;

// Where an item's clip lies. A room place is (room, holder): the holder
// "mc" + holder of the camera layer while that room is current. A named
// place is a path under the camera layer: `path` names the first child
// (usually a close-up "m" + puzzle) and the middle steps, the last step is
// "mc" + holder.
struct ItemPlace {
  int room = 0;
  std::vector<std::string> path;
  int holder = 0;

  bool named() const { return !path.empty(); }
  static ItemPlace inRoom(int room, int holder) { return {room, {}, holder}; }
  static ItemPlace inClip(std::vector<std::string> path, int holder) { return {0, std::move(path), holder}; }
};

// A combination spec: element 0 is one target index, or the list of items
// this one can become part of; element 1 an optional level.
struct ZuheSpec {
  std::vector<int> target;
  bool list = false;
  std::optional<int> level;

  static ZuheSpec to(int t) { return {{t}, false, std::nullopt}; }
  static ZuheSpec partOf(std::vector<int> ts) { return {std::move(ts), true, std::nullopt}; }
  bool contains(int t) const;
};

// Family tags (`link`).
namespace tag {
inline const std::string kHandle = "钥匙柄";
inline const std::string kCombinedKey = "组合钥匙";
inline const std::string kTooth = "钥匙齿";
inline const std::string kCard = "钥匙卡";
inline const std::string kFood = "食物";
inline const std::string kMedicine = "药物";
inline const std::string kBrick = "砖头";
inline const std::string kNote = "字条";
}  // namespace tag

class Item {
 public:
  Item(Ctx& ctx, int index);
  virtual ~Item() = default;

  // --- hooks (the base does nothing)
  // The item's own behaviour: called on every release, after redraws and
  // for bar slots; acts only when its picture is hit in the item view,
  // otherwise it only brings names, texts and pictures in step.
  virtual void special(double x, double y) {}
  virtual void mouseDown(double x, double y) {}  // press while the item view shows it
  virtual void mouseMove(double x, double y) {}  // move while the item view shows it
  virtual void f_ok() {}                         // its inner puzzle is solved
  virtual bool ff_re() { return false; }         // the inner puzzle's precondition
  // What a release on it says while it is out of reach (getNeedOther not in hand).
  virtual std::string outOfReach() const;

  // --- the life of an item in the world
  // The clip of its place in the current view (second copy "s_" allowed or not), or nullptr.
  Clip* getPath(bool secondCopy = true);
  // Shows or hides its clips in the current view.
  void showItem();
  // A pointer release at stage point x, y: picks it up when allowed.
  void getItem(const Event& release, double x, double y);
  // What a release on its picture lying in the view does now.
  enum class PickUp { None, Take, OutOfReach };
  PickUp pickUp() const;
  // The state clip of its visible picture in the view, whose box takes the
  // release (getItem's area); nullptr when none lies there.
  Clip* pickArea();
  // Obtains it for `owner` (-1 the list on show), announced unless told not to.
  void gt(int owner = -1, bool announce = true);
  // Marks it obtained (and uses the tool it needed once).
  void get_init();
  // Combines the viewed item (this) with the current item.
  void f_zuhe();
  // The deletion question for this item (the inventory asks it).
  void tipsSubItem();

  // --- texts: entry 0 is state 1
  const std::string& nameOf(int state) const;
  const std::string& infoOf(int state) const;
  const std::string& nowName() const { return nameOf(zt); }
  const std::string& nowInfo() const { return infoOf(zt); }
  void setName(int state, std::string s);
  void setInfo(int state, std::string s);

  // --- places
  void place(int room, int holder) { p = {ItemPlace::inRoom(room, holder)}, multi = false; }
  void place(std::string clip, int holder) { p = {ItemPlace::inClip({std::move(clip)}, holder)}, multi = false; }
  // A place list: each place gives its units once, counted in `re`.
  void placeList(std::vector<ItemPlace> places, std::vector<int> units);
  bool isMultiPlace() const { return multi; }
  // The multi-place item's place p_index has been collected.
  bool placeCollected() const;

  int index;
  int get = 0;                    // 1 once obtained, for good
  int zt = 1;                     // state, from 1
  int chance = 1;                 // uses left: 1 single, >1 counted (999 lasting), 0 deleted, -1 ask, -2 kept
  std::vector<ItemPlace> p;       // one place, or the place list of a multi-place item
  bool multi = false;             // p is a place list
  int p_index = 0;                // multi-place: the place last resolved
  nlohmann::json re;              // its own value (multi-place: the units held; the bank card's balance)
  std::vector<int> re_arr;        // multi-place: 1 per collected place
  std::vector<int> get_arr;       // multi-place: units per place
  int getNeedOther = -1;          // -1 nothing; an index: that item in hand; 999 out of reach; other <0 never
  std::optional<ZuheSpec> zuhe;   // combination spec
  std::vector<int> zuheArr;       // the parts it was made from (-1 blank)
  std::vector<std::string> zuheInfo;  // per state: message when a combination makes it
  std::vector<std::string> name;  // per state (entry 0 = state 1)
  std::vector<std::string> info;  // per state, then messages of its own actions
  std::string link;               // family tag
  bool dj = false;                // its inner puzzle may be solved for the player
  std::string note;               // key handles: the word a key made with it takes
  std::string world = "一般";     // shown only while this is the play's world
  nlohmann::json mix = nlohmann::json::array();
  bool isShanGuang = false;       // a sparkle is attached to its world clip

 protected:
  // Helpers for the catalogue's classes.
  Wpl* wpl() const;
  Item* item(int i) const;
  Clip* screen() const;
  void message(const std::string& html) const;
  // The item view's picture while it shows this item (play state 2), else nullptr.
  Clip* viewedPicture() const;
  // The state clip of the item view's picture while it shows this item.
  Clip* viewedState() const;
  // The first slot of the page on show whose picture shows this item.
  Clip* slotPicture() const;
  // Its place resolved for the current view.
  const ItemPlace* resolvedPlace() const;

  Ctx& ctx_;

 private:
  Clip* resolve(const ItemPlace& pl, bool secondCopy);
  void showClip(Clip* c);
};

// An item without behaviour of its own: it carries its index (and the
// catalogue's texts where the catalogue has them).
class ItemGeneric : public Item {
 public:
  explicit ItemGeneric(Ctx& ctx, int index = -1);
};

// The emblem of a key handle or combined key in an item picture: the state
// clip's `mc` with `dw` and `color` at `frame`.
void showEmblem(Clip* picture, int frame);
// The standard obtain message.
std::string obtainMessage(const std::string& name);

}  // namespace qm
