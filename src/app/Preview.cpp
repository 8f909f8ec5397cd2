// qm_preview: renders one symbol at one frame to a PNG, for drawing assets.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/Library.h"
#include "render/Renderer.h"

int qmPreviewMain(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qm_preview ASSETS_DIR SYMBOL FRAME OUT.png [SYMBOL FRAME OUT.png ...]\n");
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
  for (int i = 2; i + 2 < argc + 1 && i + 2 <= argc - 1 + 1; i += 3) {
    if (i + 2 >= argc) break;
    auto clip = stage.instantiate(argv[i]);
    if (!clip) {
      std::fprintf(stderr, "no symbol %s\n", argv[i]);
      rc = 1;
      continue;
    }
    stage.setRoot(clip);
    clip->gotoAndStop(std::atoi(argv[i + 1]));
    canvas.render(stage);
    if (!canvas.savePng(argv[i + 2])) rc = 1;
  }
  SDL_Quit();
  return rc;
}
