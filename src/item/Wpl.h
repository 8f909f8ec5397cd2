// The inventory: a list of 50 places per character (0..6), the active one
// shown in the bar `wpl` (10 slots a page, 5 pages), the current item, the
// drag image and the item view `ck` with its buttons and the deletion
// question. One per play, made by the play controller.
//
// Bar clips: slots mc0..mc9 (item pictures with the cell `gezi` and the
// count `t`), the selection frame `xz` (frame k + 2 round slot k), page
// buttons p1..p5 (frame 2: the page on show) and flashes x0..x9 (playing
// from frame 2 flashes a slot). Item view clips: `mc` (the picture), `info`,
// buttons `sy`, `fj`, `dq`, `back`.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;
class Item;
class ItemTips;
class ShanGuang;

class Wpl {
 public:
  static constexpr int gz_total = 10;  // slots per page
  static constexpr int gz_line = 2;    // rows of the bar (the layout puts 5 slots in a row)
  static constexpr int t_page = 5;     // pages
  static constexpr int kPlaces = gz_total * t_page;
  static constexpr int kCharacters = 7;
  using List = std::array<int, kPlaces>;  // item index per place, -1 empty

  explicit Wpl(Ctx& ctx);
  ~Wpl();

  // Fresh empty lists for characters 0..6; nothing current, viewed or obtained.
  void init();
  // Makes character js's list the active one, marks its items obtained, shows page 1.
  void f_load(int js);
  // Redraws the bar at `page`.
  void showItem(int page = 1);
  // Puts the item into the first free place (silently dropped when full).
  void addItem(int item);
  // Like addItem, but an item already in the list only flashes its slot.
  void addItem2(int item);
  // Uses the item once (removal off: a single-use item stays).
  void subItem(int item, bool remove = true);
  // Removes the item from the bar at once.
  void subItemAtOnce(int item);
  // Clears the current item; with `message`, "没有效果。" on the message line.
  void sub_now_item(bool message = false);
  // Selection, double click, drag start (pointer pressed) and drop at stage point x, y.
  void getItem(double x, double y);
  // Turns pages from the page buttons under the pointer.
  void changePage();
  // Opens or closes the item view.
  void f_ck();
  // A dragged item dropped on slot k of the page on show.
  void f_change(int k);
  // The item view's buttons for a release (split, use, back, discard).
  void fj_btn(int item, const Event& e);
  void sy_btn(int item, const Event& e);
  void back_btn();
  void dq_btn(int item, const Event& e);
  // The deletion question for an item whose chance is -1, and its answer.
  void tipsSubItem(int item);
  // Finds the item's slot: moves `clip` over it, or flashes it when clip is null.
  void DingWei(Clip* clip, int item);

  // --- for items
  bool showsListOf(int js) const { return js >= 0 && js < kCharacters && js == active_; }
  int activeCharacter() const { return active_; }
  List& get() { return rw_get[size_t(active_)]; }
  const List& get() const { return rw_get[size_t(active_)]; }
  // The place holding the item in the active list, -1 none.
  int placeOf(int item) const;
  // The item view's picture clip, or nullptr.
  Clip* viewPicture() const;
  // The first slot of the page on show whose picture shows the item, or nullptr.
  Clip* slotShowing(int item) const;
  // Switches the open item view to the item (an item obtained while it is open).
  void viewItem(int item);
  void setViewButton(const char* name, bool visible);
  // Attaches a sparkle to the item's world clip (once).
  void sparkle(Item& item, Clip& holder);

  std::array<List, kCharacters> rw_get{};
  int page = 1;
  int total = 0;
  int now_item = -1;
  int now_item_index = -1;
  int s_now_item = -1;
  int ck_item = -1;
  int get_item = -1;
  bool haveGet = false;
  bool tips = false;
  int top = 0, bottom = 9;
  std::unique_ptr<ItemTips> itemTips;  // the drag image while dragging

 private:
  Clip* bar() const;
  Clip* itemView() const;
  Item* itemAt(int index) const;
  void message(const std::string& text, bool html = false);
  void flash(int place);
  void stopFlashes();
  void selectFrame(int frame);
  // Opens the view on `item` and fills its picture (no buttons, no sound).
  void showView(Item& item);
  void showViewButtons(const Item& item);
  void refreshViewInfo();
  void endQuestion();
  void removeDragImage();

  int active_ = 0;
  int dragPage_ = 0;   // the page a drag started on
  double ckFrom_ = 1;  // play state the item view was opened from
  std::vector<std::unique_ptr<ShanGuang>> sparkles_;
  Ctx& ctx_;
};

}  // namespace qm
