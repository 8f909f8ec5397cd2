// The frame actions of the story and puzzle clips: decorations that animate
// themselves, layers that let clicks through, clips that wait where the
// logic expects them. Registered by symbol name once per game.
//
//   Fish            frame 1: starts swimming between x 40 and 140
//   RedTunnel       frames 51, 91, 131: "爬行"; 165: stop, the story panel's black opaque
//   PoisonHaze      frame 1: stop, no pointer input; 31: back to 2 (2..31 loop once played)
//   TunnelPicture, BlurCloseUp, RedEye (children too), Coffin: frame 1 stop, no pointer input
//   SinHints (children too), HexagramFlames, Hexagram, SmallFlame, Tunnel, CloseUpView:
//                   frame 1: no pointer input
//   ItemBadge       frame 1: no pointer input for its children
#pragma once

namespace qm {

struct Ctx;

void registerClipScripts(Ctx& ctx);

}  // namespace qm
