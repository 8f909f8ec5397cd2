/*
 * Turns one shape command into coloured triangles appended to a Graphic. The first known key found
 * decides the kind of shape; its numbers are read and go to the polygon filler, the stroker or a
 * fan around a centre, while pictures are merely recorded. Malformed values surface as JSON
 * exceptions, which become the returned error text. Calls share no state but the Graphic they are
 * given, so different Graphics can be filled on different threads.
 */
#include "assets/Tessellate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm {

namespace {

using json = nlohmann::json;

struct P {
  double x, y;
};

Color colorOf(const json& c, const char* key, const char* alphaKey, unsigned defRgb = 0xffffff) {
  unsigned rgb = defRgb;
  if (c.contains(key) && c[key].is_string()) rgb = parseHexColor(c[key].get<std::string>().c_str(), defRgb);
  double a = c.value(alphaKey, 1.0);
  return Color::fromHex(rgb, a);
}

void tri(std::vector<Vertex>& out, P a, P b, P c, Color ca, Color cb, Color cc) {
  out.push_back({float(a.x), float(a.y), ca});
  out.push_back({float(b.x), float(b.y), cb});
  out.push_back({float(c.x), float(c.y), cc});
}

double cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Points on an edge or corner count as inside, as a zero cross product sets neither flag. An ear
// is thus refused when another vertex touches it.
bool inside(P p, P a, P b, P c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping; handles concave simple polygons of either winding.
void fillPolygon(std::vector<Vertex>& out, std::vector<P> pts, Color col) {
  if (pts.size() < 3) return;
  // The sum is twice the signed area: the square (0,0), (4,0), (4,4), (0,4) gives 32. A negative
  // sum means the opposite winding, and the reversal below makes a positive cross product mean a
  // convex corner from there on.
  double area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    P a = pts[i], b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(pts.begin(), pts.end());
  std::vector<size_t> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = 0;
  while (idx.size() > 3 && guard++ < 10000) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      P a = pts[ia], b = pts[ib], c = pts[ic];
      if (cross(a, b, c) <= 0) continue;
      bool ear = true;
      for (size_t k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        if (inside(pts[k], a, b, c)) { ear = false; break; }
      }
      if (!ear) continue;
      tri(out, a, b, c, col, col, col);
      idx.erase(idx.begin() + long(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate: fall back to a fan below
  }
  // Normally three points are left and this adds the last triangle. If no ear was found, it fans
  // out the remaining points from the first one, which is exact for a convex rest.
  for (size_t i = 1; i + 1 < idx.size(); ++i) tri(out, pts[idx[0]], pts[idx[i]], pts[idx[i + 1]], col, col, col);
}

std::vector<P> ellipsePoints(double cx, double cy, double rx, double ry, double a0 = 0, double a1 = 2 * M_PI) {
  // The step count follows the larger radius: 50 gives 40, while 10 would give 8 and is raised to
  // 16, and 200 is cut from 160 to 96.
  int n = std::clamp(int(std::max(rx, ry) * 0.8), 16, 96);
  std::vector<P> pts;
  bool full = std::fabs(a1 - a0 - 2 * M_PI) < 1e-9;
  int count = full ? n : n + 1;
  for (int i = 0; i < count; ++i) {
    double t = a0 + (a1 - a0) * i / n;
    pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return pts;
}

std::vector<P> roundRectPoints(double x, double y, double w, double h, double r) {
  // A radius beyond half the shorter side would make the corners overlap: 30 on a 40 by 20 box
  // becomes 10.
  r = std::min({r, w / 2, h / 2});
  std::vector<P> pts;
  auto arc = [&](double cx, double cy, double a0) {
    for (int i = 0; i <= 6; ++i) {
      double t = a0 + (M_PI / 2) * i / 6;
      pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
  };
  // Each arc begins on the side where the previous one ended, so the 28 points run once round the
  // outline.
  arc(x + w - r, y + r, -M_PI / 2);
  arc(x + w - r, y + h - r, 0);
  arc(x + r, y + h - r, M_PI / 2);
  arc(x + r, y + r, M_PI);
  return pts;
}

std::vector<P> pointsOf(const json& arr) {
  std::vector<P> pts;
  // Reads a flat list of x, y pairs; a leftover number is ignored, so [0, 0, 10, 0, 5] gives two
  // points.
  for (size_t i = 0; i + 1 < arr.size(); i += 2) pts.push_back({arr[i].get<double>(), arr[i + 1].get<double>()});
  return pts;
}

void strokePolyline(std::vector<Vertex>& out, const std::vector<P>& pts, double width, Color col, bool closed) {
  double hw = width / 2;
  size_t n = pts.size();
  size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    P a = pts[i], b = pts[(i + 1) % n];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len < 1e-9) continue;
    double ux = dx / len, uy = dy / len;
    double nx = -uy * hw, ny = ux * hw;
    // Short pieces: a software rasteriser scans each triangle's bounding
    // box, which for a long diagonal stroke is mostly empty.
    int pieces = std::max(1, int(std::ceil(len / 16.0)));
    double ext = hw * 0.5;  // overlap so joints close
    for (int k = 0; k < pieces; ++k) {
      double t0 = len * k / pieces - (k == 0 ? ext : 0), t1 = len * (k + 1) / pieces + (k + 1 == pieces ? ext : 0);
      P p0{a.x + ux * t0, a.y + uy * t0}, p1{a.x + ux * t1, a.y + uy * t1};
      P a0{p0.x + nx, p0.y + ny}, a1{p0.x - nx, p0.y - ny};
      P b0{p1.x + nx, p1.y + ny}, b1{p1.x - nx, p1.y - ny};
      tri(out, a0, b0, b1, col, col, col);
      tri(out, a0, b1, a1, col, col, col);
    }
  }
}

}  // namespace

std::string tessellateCommand(const json& c, Graphic& g) {
  if (!c.is_object()) return "a shape command must be an object";
  bool hit = c.value("hit", true);
  std::vector<Vertex>& out = hit ? g.tris : g.noHit;
  try {
    Color fill = colorOf(c, "fill", "alpha");
    if (c.contains("rect")) {
      // A copy for the same reason as in the branches below: a missing index in a non-const array
      // gives null, and converting that throws, so a rect with three numbers ends as an error
      // text.
      auto r = c["rect"];
      double x = r[0], y = r[1], w = r[2], h = r[3];
      double rad = c.value("radius", 0.0);
      if (rad > 0) {
        fillPolygon(out, roundRectPoints(x, y, w, h, rad), fill);
      } else {
        tri(out, {x, y}, {x + w, y}, {x + w, y + h}, fill, fill, fill);
        tri(out, {x, y}, {x + w, y + h}, {x, y + h}, fill, fill, fill);
      }
    } else if (c.contains("ellipse")) {
      auto e = c["ellipse"];
      double a0 = c.value("from", 0.0) * M_PI / 180, a1 = c.value("to", 360.0) * M_PI / 180;
      auto pts = ellipsePoints(e[0], e[1], e[2], e[3], a0, a1);
      P ctr{e[0].get<double>(), e[1].get<double>()};
      // A full turn needs one more triangle, which wraps to the first point; an arc leaves its gap
      // open. At radius 50, 0 to 360 gives 40 triangles from 40 points, 0 to 90 gives 40 from 41.
      bool full = std::fabs(a1 - a0 - 2 * M_PI) < 1e-9;
      for (size_t i = 0; i + 1 < pts.size() + (full ? 1 : 0); ++i)
        tri(out, ctr, pts[i], pts[(i + 1) % pts.size()], fill, fill, fill);
    } else if (c.contains("poly")) {
      fillPolygon(out, pointsOf(c["poly"]), fill);
    } else if (c.contains("line")) {
      Color col = colorOf(c, "stroke", "alpha");
      strokePolyline(out, pointsOf(c["line"]), c.value("width", 1.0), col, c.value("closed", false));
    } else if (c.contains("grad")) {
      auto r = c["grad"];
      double x = r[0], y = r[1], w = r[2], h = r[3];
      Color a = colorOf(c, "from", "fromAlpha"), b = colorOf(c, "to", "toAlpha");
      bool vertical = c.value("dir", std::string("v")) == "v";
      // The first digit is the column, the second the row. In the vertical case both corners at y
      // take a and both at y + h take b; otherwise x takes a and x + w takes b. Both triangles use
      // c00 and c11, so their colours agree along the shared diagonal.
      Color c00 = a, c10 = vertical ? a : b, c01 = vertical ? b : a, c11 = b;
      tri(out, {x, y}, {x + w, y}, {x + w, y + h}, c00, c10, c11);
      tri(out, {x, y}, {x + w, y + h}, {x, y + h}, c00, c11, c01);
    } else if (c.contains("radial")) {
      auto e = c["radial"];
      Color in = colorOf(c, "inner", "innerAlpha"), outc = colorOf(c, "outer", "outerAlpha");
      auto pts = ellipsePoints(e[0], e[1], e[2], e[3]);
      P ctr{e[0].get<double>(), e[1].get<double>()};
      for (size_t i = 0; i < pts.size(); ++i) tri(out, ctr, pts[i], pts[(i + 1) % pts.size()], in, outc, outc);
    } else if (c.contains("image")) {
      auto r = c.value("at", json::array({0, 0, 0, 0}));
      g.images.push_back({c["image"].get<std::string>(), {r[0], r[1], r[2], r[3]}, nullptr});
    } else {
      return "unknown shape command " + c.dump();
    }
  } catch (const std::exception& e) {
    return std::string("malformed shape command: ") + e.what();
  }
  return "";
}

}  // namespace qm
