// Plays the story the way a player does (a release per line, choices by
// their line), and renders the play screen to check what is left on it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/Render.h"
#include "tests/juqing/StoryHarness.h"
#include "world/Room.h"

namespace qm::test {

// Advances the running scene until it ends or `stop` holds; answers choices with `answer`.
inline bool playThrough(StoryHarness& h, int answer = 1, std::function<bool()> stop = {}, int limit = 3000) {
  Ctx& c = h.ctx();
  for (int i = 0; i < limit; ++i) {
    if (c.plot.now_plot == -1) return true;
    if (stop && stop()) return true;
    if (c.plot.showSelect) {
      TextField* s = h.screen()->text("s" + std::to_string(answer));
      Point p = s->localToGlobal({5, 5});
      h.tap(p.x, p.y);
    } else if (c.plot.zt == 1) {
      h.tap();
    } else {
      h.host.frame();
    }
  }
  const Plot* p = c.plot.now_plot >= 0 ? c.play->plots()[size_t(c.plot.now_plot)].get() : nullptr;
  ADD_FAILURE() << "stuck: scene " << c.plot.now_plot << " module " << (p ? p->now_module : -1) << " line "
                << (p && p->lineAt(p->num) ? p->lineAt(p->num)->dump() : "-") << " player state " << c.plot.zt
                << " play state " << c.main.zt;
  return false;
}

// Clicks photo k of the wall in room 2, view 2.
inline void clickPhoto(StoryHarness& h, int k) {
  Clip* layer = h.ctx().play->room().cameraLayer();
  DisplayObject* p = layer->find("p" + std::to_string(k));
  ASSERT_TRUE(p);
  Rect b = p->getBounds();
  h.tap(b.x + b.w / 2, b.y + b.h / 2);
}

// A new play on the route of photo k, its opening played (no tutorial).
inline void enterRoute(StoryHarness& h, int k) {
  h.startNewGame();
  Ctx& c = h.ctx();
  c.sl.s0().set("跳过片头", true);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
  c.play->plots()[9]->done.assign(c.play->plots()[9]->done.size(), 1);
  h.go(2, 2);
  clickPhoto(h, k);
  ASSERT_TRUE(playThrough(h));
  ASSERT_TRUE(h.until([&] { return c.main.zt == 1; }, 20));
}

// The stage as drawn now, kept to compare with another drawing.
struct Shot {
  std::vector<uint32_t> px;  // 900 x 600, RGB
  uint32_t at(int x, int y) const { return px[size_t(y) * 900 + size_t(x)]; }
};

inline Shot shoot(Render& r) {
  r.draw();
  Shot out;
  out.px.resize(900 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 900; ++x) out.px[size_t(y) * 900 + size_t(x)] = r.pixel(x, y);
  return out;
}

// Pixels of `a` that differ from `b` inside the rectangle.
inline int differing(const Shot& a, const Shot& b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

inline int colours(const Shot& a, int x0, int y0, int w, int h) {
  std::vector<uint32_t> seen;
  for (int y = y0; y < y0 + h; y += 3)
    for (int x = x0; x < x0 + w; x += 3) {
      const uint32_t c = a.at(x, y);
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      if (seen.size() > 16) return int(seen.size());
    }
  return int(seen.size());
}

// What of the story panel still shows: each layer that would draw something.
inline std::vector<std::string> storyLeftovers(Clip* jq) {
  std::vector<std::string> out;
  if (!jq) return out;
  if (jq->currentFrame() != 1) out.push_back("jq on frame " + std::to_string(jq->currentFrame()));
  if (Clip* pic = jq->clip("pic")) {
    if (pic->currentFrame() != 1) out.push_back("jq/pic " + pic->currentLabel());
    if (DisplayObject* c = pic->child("black"); c && c->visible && c->alpha > 0) out.push_back("jq/pic/black");
  }
  if (DisplayObject* b = jq->child("black"); b && b->visible && b->alpha > 0) out.push_back("jq/black");
  if (Clip* rw = jq->clip("rw"))
    for (auto& ch : rw->children())
      if (Clip* s = ch->asClip(); s && s->currentFrame() != 1 && s->visible && s->alpha > 0)
        out.push_back("jq/rw/" + s->name);
  if (Clip* wrw = jq->clip("wrw"))
    for (auto& ch : wrw->children())
      if (Clip* s = ch->asClip(); s && s->currentFrame() != 1) out.push_back("jq/wrw/" + s->name);
  if (DisplayObject* hk = jq->child("hk"); hk && hk->visible) out.push_back("jq/hk");
  if (DisplayObject* rec = jq->child("rec"); rec && rec->visible && rec->alpha > 0) out.push_back("jq/rec");
  return out;
}

// After a scene's end: the room shows in the view, exactly as with no story
// panel at all, and nothing of the story is left anywhere on the stage.
inline void expectPlayScreenClear(StoryHarness& h, Render& r, const std::string& when) {
  SCOPED_TRACE(when);
  Clip* jq = h.panel();
  EXPECT_EQ(storyLeftovers(jq), std::vector<std::string>{});
  const Shot seen = shoot(r);
  r.keep(when);
  jq->visible = false;
  const Shot bare = shoot(r);
  jq->visible = true;
  EXPECT_GT(colours(seen, 0, 50, 600, 400), 8) << "the view is one flat colour";
  EXPECT_EQ(differing(seen, bare, 0, 50, 600, 400), 0) << "the story panel shows over the view";
  EXPECT_EQ(differing(seen, bare, 0, 0, 900, 600), 0) << "the story panel shows over the play screen";
}

}  // namespace qm::test
