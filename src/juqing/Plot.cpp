#include "juqing/Plot.h"

namespace qm {

Plot::Plot(Ctx& ctx, int i) : index(i), ctx_(ctx) {}

JuqingGeneric::JuqingGeneric(Ctx& ctx, int i) : Plot(ctx, i) { done = {0}; }

}  // namespace qm
