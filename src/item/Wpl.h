// The inventory: a list of 50 places per character (0..6), the active one
// shown in the bar `wpl` (10 slots a page, 5 pages), the current item and
// the item view `ck`. One per play, made by the play controller.
#pragma once
#include <array>
#include <vector>

#include "runtime/Clip.h"

namespace qm {

struct Ctx;

class Wpl {
 public:
  static constexpr int gz_total = 10;  // slots per page
  static constexpr int gz_line = 2;    // slots per row (the bar's rows of the layout hold 5)
  static constexpr int t_page = 5;     // pages
  static constexpr int kPlaces = gz_total * t_page;
  static constexpr int kCharacters = 7;
  using List = std::array<int, kPlaces>;  // item index per place, -1 empty

  explicit Wpl(Ctx& ctx);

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
  // Selection (and the double click that opens the item view) at stage point x, y.
  void getItem(double x, double y);
  // Turns pages from the page buttons under the pointer.
  void changePage();
  // Opens or closes the item view.
  void f_ck();
  // The item view's buttons for a release (split, use, back, discard).
  void fj_btn(int item, const Event& e);
  void sy_btn(int item, const Event& e);
  void back_btn();
  void dq_btn(int item, const Event& e);

  bool showsListOf(int js) const { return js >= 0 && js < kCharacters && js == active_; }
  int activeCharacter() const { return active_; }
  List& get() { return rw_get[size_t(active_)]; }
  const List& get() const { return rw_get[size_t(active_)]; }
  // The place holding the item in the active list, -1 none.
  int placeOf(int item) const;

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
  DisplayObject* itemTips = nullptr;  // the drag image while dragging

 private:
  Clip* bar() const;
  Clip* itemView() const;
  void flash(int place);
  int active_ = 0;
  double ckFrom_ = 1;  // play state the item view was opened from
  Ctx& ctx_;
};

}  // namespace qm
