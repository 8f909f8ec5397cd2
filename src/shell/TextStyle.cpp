/*
 * Applies the large and high-contrast text options to the screen's text fields on every frame. The
 * constructor notes each field's own size, and apply() then picks the largest size that fits the
 * current text and puts a black ground behind it. Reading the switches per frame lets a change in
 * the options show at once. Destruction, or a play that is not begun, puts sizes and grounds back.
 */
#include "shell/TextStyle.h"

#include "juqing/StoryFields.h"
#include "juqing/common/ShowText.h"
#include "runtime/Clip.h"
#include "runtime/Store.h"
#include "runtime/TextLayout.h"
#include "shell/Ctx.h"

namespace qm {

namespace {
// The ground of high-contrast text: black, opaque.
constexpr unsigned kSolidGround = 0x000000;
constexpr unsigned kHover = 0x00FFFF;  // a choice under the pointer keeps its own band
constexpr const char* kFields[] = {"tt", "td", "s1", "s2", "s3", "s4"};
}  // namespace

bool TextStyle::large(const Store& s0) { return s0.flag(kLargeField, false); }
bool TextStyle::contrast(const Store& s0) { return s0.flag(kContrastField, false); }

// Candidates run from largest to smallest, ending at the field's own size. Other fields, such as
// `s1` to `s4`, offer just their own size, so large text leaves them as they are.
std::vector<double> TextStyle::largeSizes(const std::string& field, double own) {
  if (field == "td") return {own + 3, own + 2, own + 1, own};  // 18: 21 down to 18
  if (field == "tt") return {own + 3, own + 2, own + 1, own};  // 14: 17 down to 14
  return {own};
}

// Checks every laid-out line against the bottom, left and right edges, with half a unit of slack
// for rounding. Without a measurer the line height is taken as 1.25 times the size, 17.5 for size
// 14.
bool TextStyle::fits(const TextField& f, TextMeasurer* m) {
  const double lineH = m ? m->lineHeight(f.size()) : f.size() * 1.25;
  const auto laid = layoutText(f, m);
  for (const LaidLine& l : laid) {
    if (l.y + lineH > f.height + 0.5) return false;
    if (!l.runs.empty() && l.runs.front().x < -0.5) return false;
    if (!l.runs.empty() && l.runs.front().x + l.width > f.width + 0.5) return false;
  }
  return true;
}

// Tries the text in the field itself, so its size and content are put back before returning. The
// first size that fits wins, which is why `sizes` must descend; if none fits, the last is
// returned.
double TextStyle::fitSize(TextField& f, const std::string& text, bool html, const std::vector<double>& sizes,
                          TextMeasurer* m) {
  if (sizes.empty()) return f.size();
  const double size0 = f.size();
  const std::string source = f.htmlText();
  const bool wasHtml = f.isHtml();
  const bool wasShown = !f.translated();
  html ? f.setHtmlText(text) : f.setText(text);
  double chosen = sizes.back();
  for (double s : sizes) {
    f.setSize(s);
    if (fits(f, m)) {
      chosen = s;
      break;
    }
  }
  f.setSize(size0);
  // The content goes back through the setter that matches its earlier state: HTML, untranslated or
  // translated.
  wasHtml ? f.setHtmlText(source) : wasShown ? f.setShownText(source) : f.setText(source);
  return chosen;
}

TextStyle::TextStyle(Ctx& ctx, Clip* screen) : ctx_(ctx) {
  if (!screen) return;
  screen_ = screen->weak_from_this();
  for (const char* n : kFields)
    if (TextField* t = screen->text(n)) fields_.push_back({n, t->size(), "", false});
  frameId_ = screen->on(EventType::EnterFrame, [this](Event&) { apply(); });
}

TextStyle::~TextStyle() {
  auto s = screen_.lock();
  if (!s) return;
  // The listener goes first, so no later frame can style the fields again after they are restored.
  s->off(frameId_);
  restore();
}

// The lines as the screen has them: the next play's options start from there.
void TextStyle::restore() {
  auto screen = screen_.lock();
  Clip* mc = screen ? screen->asClip() : nullptr;
  for (Field& f : fields_)
    if (TextField* t = mc ? mc->text(f.name) : nullptr) {
      t->setSize(f.ownSize);
      // Removes just a ground that looks like the one apply() sets; bands of another colour stay.
      if (t->background && t->backgroundColor == kSolidGround && t->backgroundAlpha == 1) t->background = false;
      f.fittedFor.clear();
    }
}

void TextStyle::size(TextField& t, Field& f, bool largeOn) {
  if (!largeOn) {
    t.setSize(f.ownSize);
    f.fittedFor.clear();
    return;
  }
  // A line being typed is fitted whole, so its size does not change as it grows.
  std::string text = t.isHtml() ? t.htmlText() : t.text();
  bool html = t.isHtml();
  if (f.name == "td" && ctx_.play) {
    // An empty field is a prefix of the line too, so the size is settled before the first
    // character appears.
    const ShowText* typing = story(ctx_).typing.get();
    if (typing && typing->text().rfind(t.text(), 0) == 0) text = typing->text(), html = false;
  }
  // Fitting lays the text out several times, so it is skipped while the text is the one last
  // fitted.
  if (text.empty() || (f.fittedLarge && text == f.fittedFor)) return;
  t.setSize(fitSize(t, text, html, largeSizes(f.name, f.ownSize), ctx_.stage.measurer()));
  f.fittedFor = text;
  f.fittedLarge = true;
}

void TextStyle::apply() {
  auto screen = screen_.lock();
  Clip* mc = screen ? screen->asClip() : nullptr;
  if (!mc) return;
  if (!ctx_.main.begin) {
    restore();
    return;
  }
  const Store& s0 = ctx_.sl.s0();
  const bool largeOn = large(s0), solid = contrast(s0);
  for (Field& f : fields_) {
    TextField* t = mc->text(f.name);
    if (!t) continue;
    size(*t, f, largeOn);
    const bool hover = t->background && t->backgroundColor == kHover;
    if (hover) continue;
    // An emptied line takes the other branch, which removes its ground, so no black bar is left
    // behind.
    if (solid && !t->text().empty()) {
      t->background = true;
      t->backgroundColor = kSolidGround;
      t->backgroundAlpha = 1;
    } else if (t->background && t->backgroundColor == kSolidGround && t->backgroundAlpha == 1) {
      t->background = false;  // ours: the play controller sets its own bands again each frame
    }
  }
}

}  // namespace qm
