/*
 * Keeps the cloud hidden while zt is 0, in both copies.
 */
#include "miti/_13_Gas.h"

namespace qm {

_13_Gas::_13_Gas(Ctx& ctx) : Miti(ctx, 13) { name = "毒气谜题"; }

void _13_Gas::showMiti() {
  eachCopy([&](Clip& c) { c.visible = zt != 0; });
}

}  // namespace qm
