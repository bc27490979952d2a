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

    /// Null for a level that the table lacks: it reads as unknown, with no progress and nothing to reach.
    const VipInfo* ExpInfo() const;
    /// Null at the last level, and for an unknown one.
    const VipInfo* NextExpInfo() const;
    /// Progress within the level is `Exp` out of `ExpUp`: never below 0, below the last level never past `ExpUp`; both
    /// 0 for an unknown level.
    int Exp() const;
    int ExpUp() const;
};

} // namespace velmor
