// qm_preview: renders one symbol at one frame to a PNG, for drawing assets.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "assets/Library.h"
#include "render/Renderer.h"

// Works through argv from index 2 in groups of SYMBOL FRAME OUT.png, all drawn with one stage and
// one canvas. An unknown symbol, a missing child or a PNG that cannot be saved makes the result 1,
// but the remaining groups still run. Asset problems are printed and do not change the result.
int qmPreviewMain(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: qm_preview ASSETS_DIR SYMBOL FRAME OUT.png [PATH=FRAME ...] [SYMBOL FRAME OUT.png ...]\n"
                 "  PATH=FRAME stops the named child (a slash path below the symbol) on that frame\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(SDL_INIT_VIDEO);
  qm::Library lib;
  std::string root = argv[1];
  lib.assetsRoot = root;
  lib.loadDir(root + "/clips");
  for (auto& e : lib.validate()) std::fprintf(stderr, "asset problem: %s\n", e.c_str());
  qm::Stage stage(&lib);
  qm::SoftwareCanvas canvas(root);
  stage.setMeasurer(&canvas.renderer());
  int rc = 0;
  int i = 2;
  while (i + 2 < argc) {
    std::string name = argv[i], out = argv[i + 2];
    int frame = std::atoi(argv[i + 1]);
    i += 3;
    // child frames after the triple: a view's camera layer, r=2
    std::vector<std::pair<std::string, int>> children;
    // An '=' is what tells a child frame from the next symbol: `arm/hand=3` gives the path
    // arm/hand and frame 3.
    while (i < argc && std::strchr(argv[i], '=')) {
      std::string a = argv[i++];
      auto eq = a.find('=');
      children.emplace_back(a.substr(0, eq), std::atoi(a.c_str() + eq + 1));
    }
    // Looked up only after the child arguments are consumed, so skipping an unknown symbol resumes
    // at the next group.
    auto clip = stage.instantiate(name);
    if (!clip) {
      std::fprintf(stderr, "no symbol %s\n", name.c_str());
      rc = 1;
      continue;
    }
    stage.setRoot(clip);
    // The symbol goes to its frame first, so the children are looked up in the clip as that frame
    // leaves it.
    clip->gotoAndStop(frame);
    for (auto& [path, f] : children) {
      qm::DisplayObject* o = clip->find(path);
      qm::Clip* c = o ? o->asClip() : nullptr;
      if (!c) {
        std::fprintf(stderr, "%s has no clip %s\n", name.c_str(), path.c_str());
        rc = 1;
        continue;
      }
      c->gotoAndStop(f);
    }
    canvas.render(stage);
    if (!canvas.savePng(out.c_str())) rc = 1;
  }
  SDL_Quit();
  return rc;
}
