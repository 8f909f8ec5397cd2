// Clip definitions as loaded from assets/: what a symbol's timeline holds.
// The asset library (src/assets) fills these; Clip instances read them.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Geometry.h"

namespace qm {

// Triangles ready to draw and to hit-test, in the owner's local units.
// Untextured (12 bytes): the art holds hundreds of thousands of them.
struct Vertex {
  float x, y;
  Color color;
};

struct Graphic {
  std::vector<Vertex> tris;   // 3 per triangle, untextured
  struct Image {              // a picture drawn in a box
    std::string file;         // path below assets/
    Rect box;
    std::shared_ptr<const Bitmap> bitmap;  // drawn instead of `file` when set (photos)
  };
  std::vector<Image> images;
  std::vector<Vertex> noHit;  // drawn but ignored by shape hit tests (glows, shadows)
  Rect bounds;                // of everything above
  bool hitPoint(double x, double y) const;
  void computeBounds();
};

enum class Align { Left, Center, Right };

struct TextDef {
  std::string text;
  bool html = false;
  double size = 18;
  unsigned color = 0xffffff;
  double w = 100, h = 24;
  Align align = Align::Left;
  bool bg = false;
  unsigned bgColor = 0x000000;
  double bgAlpha = 1;
  bool multiline = false;
  bool input = false;
  int maxChars = 0;  // 0: no limit
  bool bold = false;
  double leading = 4;
};

// Placement of an entry at one frame; unset fields keep their default.
struct Placement {
  int frame = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
};

struct TimelineEntry {
  int from = 1, to = 1;        // frames the entry is present in
  std::string name;            // instance name; empty for plain graphics
  enum class Kind { Graphic, Symbol, Text } kind = Kind::Graphic;
  std::string symbol;          // Kind::Symbol
  std::shared_ptr<const Graphic> graphic;  // Kind::Graphic
  std::shared_ptr<const TextDef> text;     // Kind::Text
  std::vector<Placement> keys; // one or more; tweened linearly between keys
  bool mouseEnabled = true;
  bool mouseChildren = true;
  Placement at(int frame) const;
};

struct SymbolDef {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<TimelineEntry> entries;  // bottom first
  std::string sourceFile;
};

}  // namespace qm
