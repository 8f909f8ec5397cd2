// An item of the play: the record every item shares and the hooks its own
// class may override. The item list holds 109 of them, index = position.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Events.h"

namespace qm {

struct Ctx;

class Item {
 public:
  Item(Ctx& ctx, int index);
  virtual ~Item() = default;

  // --- hooks (the base does nothing)
  // The item's own behaviour: called on every release, after redraws and
  // for bar slots; acts only when its picture is hit in the item view.
  virtual void special(double x, double y) {}
  virtual void mouseDown(double x, double y) {}  // press while the item view shows it
  virtual void mouseMove(double x, double y) {}  // move while the item view shows it
  virtual void f_ok() {}                         // its inner puzzle is solved
  virtual bool ff_re() { return false; }         // the inner puzzle's precondition

  // --- the life of an item in the world (the item work fills these in)
  virtual void showItem() {}                                     // show or hide its clips in the view
  virtual void getItem(const Event& release, double x, double y) {}  // pick up
  virtual void f_zuhe() {}                                       // combine with the current item
  virtual void tipsSubItem() {}                                  // the deletion question

  // Obtains the item: for `owner` (-1 the list on show), announced unless told not to.
  void gt(int owner = -1, bool announce = true);
  // Marks it obtained.
  void get_init();
  // Its name for the current state.
  const std::string& nowName() const;

  int index;
  std::vector<std::string> name;  // by state (entry 0 unused)
  std::vector<std::string> info;  // descriptions by state
  int zt = 1;                     // state, from 1
  int get = 0;                    // 1 once obtained
  int chance = 1;                 // uses left; 999 a lasting tool, -1/-2 the deletion question
  int getNeedOther = -1;          // the item needed to take it, -1 none
  nlohmann::json re;              // counted value

 protected:
  Ctx& ctx_;
};

// An item without behaviour of its own: it carries only its index.
class ItemGeneric : public Item {
 public:
  ItemGeneric(Ctx& ctx, int index);
};

}  // namespace qm
