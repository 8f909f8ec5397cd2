// The reading options of the play screen: larger story and message text,
// and high-contrast text (a solid dark ground behind each text line).
// Both are profile fields that older profiles lack; absent or of another
// type, they read as off.
//
// Larger text never leaves its box: each line takes the largest of the
// field's sizes whose layout fits the field, down to the field's own size.
#pragma once
#include <string>
#include <vector>

#include "runtime/Events.h"

namespace qm {

struct Ctx;
class Clip;
class Store;
class TextField;
class TextMeasurer;

class TextStyle {
 public:
  static constexpr const char* kLargeField = "largeText";
  static constexpr const char* kContrastField = "highContrast";
  static bool large(const Store& s0);
  static bool contrast(const Store& s0);

  // The sizes a field may take with larger text, largest first; the last
  // is its own size. The story line and the message line grow; other
  // fields keep their size.
  static std::vector<double> largeSizes(const std::string& field, double ownSize);
  // True when the field's text, laid out at its size, stays inside its box.
  static bool fits(const TextField& f, TextMeasurer* m);
  // The first of `sizes` at which `text` (rich text when html) fits the
  // field; the last size when none does. The field is left as it was.
  static double fitSize(TextField& f, const std::string& text, bool html, const std::vector<double>& sizes,
                        TextMeasurer* m);

  // Listens to the play screen's frames (after the play controller's, which
  // sets the usual text bands).
  TextStyle(Ctx& ctx, Clip* screen);
  ~TextStyle();
  // Brings the text lines in line with the profile's options now.
  void apply();

 private:
  struct Field {
    std::string name;
    double ownSize = 0;
    std::string fittedFor;  // the text the size was chosen for
    bool fittedLarge = false;
  };
  void size(TextField& t, Field& f, bool largeOn);
  void restore();
  Ctx& ctx_;
  std::weak_ptr<DisplayObject> screen_;
  ListenerId frameId_ = 0;
  std::vector<Field> fields_;
};

}  // namespace qm
