#include "runtime/ClickPoint.h"

#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace qm {

std::optional<Point> clickPoint(const Stage& st, DisplayObject& o) {
  double x = 0, y = 0;
  if (st.reachablePoint(o, x, y)) return Point{x, y};
  // nothing of o is reachable: any point inside its shape, centre outwards
  const Rect b = o.getBounds();
  const int n = 24;
  for (int iy = 0; iy <= n; ++iy)
    for (int ix = 0; ix <= n; ++ix) {
      const int ox = (ix % 2 ? 1 : -1) * ((ix + 1) / 2), oy = (iy % 2 ? 1 : -1) * ((iy + 1) / 2);
      x = b.x + b.w / 2 + ox * b.w / n, y = b.y + b.h / 2 + oy * b.h / n;
      if (o.hitTestPoint(x, y, true)) return Point{x, y};
    }
  return std::nullopt;
}

}  // namespace qm
