// Lays a text field's lines out into positioned runs (wrapping multiline
// fields at their width). Shared by the renderer and the tree dump.
#pragma once
#include <string>
#include <vector>

#include "runtime/RichText.h"

namespace qm {

class TextField;
class TextMeasurer;

struct LaidRun {
  double x;
  std::string text;
  unsigned color;
};
struct LaidLine {
  double y, width;
  std::vector<LaidRun> runs;
};

std::vector<LaidLine> layoutText(const TextField& f, TextMeasurer* m);

}  // namespace qm
