#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

struct VipInfo;

class PackVipInfo : public SyncArrayPrimive<int> {
public:
    enum Index { LEVEL, EXP, EXPIRE_AT, COUNT };

    int Level() const { return At(LEVEL); }
    int ExpTotal() const { return At(EXP); }
    int ExpiredAt() const { return At(EXPIRE_AT); }

    const VipInfo& ExpInfo() const;
    /// Null at the last level.
    const VipInfo* NextExpInfo() const;
    /// Progress within the level is `Exp` out of `ExpUp`.
    int Exp() const;
    int ExpUp() const;
};

} // namespace velmor
