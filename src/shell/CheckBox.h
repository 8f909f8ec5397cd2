// A tick box on a two-frame clip (1 unticked, 2 ticked) that toggles itself
// when released on, like a platform check-box control.
#pragma once
#include <memory>

#include "runtime/Clip.h"

namespace qm {

class CheckBox {
 public:
  explicit CheckBox(Clip* clip);
  ~CheckBox();
  bool selected() const;
  void setSelected(bool on);

 private:
  std::weak_ptr<Clip> clip_;
  ListenerId id_ = 0;
};

}  // namespace qm
