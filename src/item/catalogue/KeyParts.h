// The parts keys are made of: the star emblem, the eight key handles (each
// with its word and emblem) and the key teeth.
#pragma once
#include "item/Item.h"

namespace qm {

// The star emblem: with the plain tooth it makes the master key.
class _20_BJX final : public Item {
 public:
  explicit _20_BJX(Ctx& ctx);
};

// A key handle: part of any numbered key; its emblem is frame index - 20.
class KeyHandle : public Item {
 public:
  KeyHandle(Ctx& ctx, int index);
  void special(double x, double y) override;
};

class _22_DW final : public KeyHandle { public: explicit _22_DW(Ctx& ctx); };
class _23_DW final : public KeyHandle { public: explicit _23_DW(Ctx& ctx); };
class _25_DW final : public KeyHandle { public: explicit _25_DW(Ctx& ctx); };
class _27_DW final : public KeyHandle { public: explicit _27_DW(Ctx& ctx); };
class _29_DW final : public KeyHandle { public: explicit _29_DW(Ctx& ctx); };
class _33_DW final : public KeyHandle { public: explicit _33_DW(Ctx& ctx); };
class _34_DW final : public KeyHandle { public: explicit _34_DW(Ctx& ctx); };
class _49_BDQX final : public KeyHandle { public: explicit _49_BDQX(Ctx& ctx); };

// A key tooth: the plain one (60) makes the master key with the star,
// a numbered one key k with any handle.
class KeyTooth : public Item {
 public:
  KeyTooth(Ctx& ctx, int index, int key);
};

class _60_KeyTooth final : public KeyTooth { public: explicit _60_KeyTooth(Ctx& ctx); };
class _65_KeyTooth final : public KeyTooth { public: explicit _65_KeyTooth(Ctx& ctx); };
class _69_KeyTooth final : public KeyTooth { public: explicit _69_KeyTooth(Ctx& ctx); };
class _70_KeyTooth final : public KeyTooth { public: explicit _70_KeyTooth(Ctx& ctx); };

}  // namespace qm
