#include "runtime/ClickPoint.h"

#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace qm {

std::optional<Point> clickPoint(const Stage& st, DisplayObject& o) {
  const Rect b = o.getBounds();
  const int n = 24;
  for (int pass = 0; pass < 2; ++pass) {
    for (int iy = 0; iy <= n; ++iy) {
      for (int ix = 0; ix <= n; ++ix) {
        // centre outwards: start in the middle
        const int ox = (ix % 2 ? 1 : -1) * ((ix + 1) / 2), oy = (iy % 2 ? 1 : -1) * ((iy + 1) / 2);
        const double x = b.x + b.w / 2 + ox * b.w / n, y = b.y + b.h / 2 + oy * b.h / n;
        if (!o.hitTestPoint(x, y, true)) continue;
        DisplayObject* t = st.hitTarget(x, y);
        bool reaches = false;
        for (DisplayObject* p = t; p; p = p->parent())
          if (p == &o) reaches = true;
        if (o.asClip() && t && o.asClip()->contains(t)) reaches = true;
        if (pass == 1 || reaches) return Point{x, y};
      }
    }
  }
  return std::nullopt;
}

}  // namespace qm
