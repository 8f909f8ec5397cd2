// The hint controller: after each release it decides whether a hint marker shows.
#pragma once

namespace qm {

struct Ctx;

class GetTips {
 public:
  explicit GetTips(Ctx& ctx) : ctx_(ctx) {}
  virtual ~GetTips() = default;
  virtual void show() {}

 protected:
  Ctx& ctx_;
};

}  // namespace qm
