/*
 * Shows a language by handing its catalogue, or null for the source text, to the stage, and keeps
 * the choice in the profile store.
 */
#include "shell/Language.h"

#include "assets/Library.h"
#include "juqing/StoryFields.h"
#include "juqing/common/ShowText.h"
#include "shell/Ctx.h"

namespace qm {

void Language::show(Ctx& ctx, const std::string& code) {
  const Library* lib = ctx.stage.library();
  ctx.stage.setCatalogue(lib ? lib->catalogue(code) : nullptr);
  // The line being typed was looked up when it started: type it anew.
  if (ctx.play)
    if (ShowText* t = story(ctx).typing.get()) t->retranslate();
}

std::string Language::of(const Store& s0) { return s0.text(kField, kChinese); }

void Language::showProfile(Ctx& ctx) { show(ctx, of(ctx.sl.s0())); }

void Language::choose(Ctx& ctx, const std::string& code) {
  ctx.sl.s0().set(kField, code);
  show(ctx, code);
}

// Any code but "en", an unknown one included, gives "en".
std::string Language::other(const std::string& code) { return code == kEnglish ? kChinese : kEnglish; }

}  // namespace qm
