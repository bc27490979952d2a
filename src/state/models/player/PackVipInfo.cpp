#include "state/models/player/PackVipInfo.h"

#include "data/tables/shop/VipInfo.h"

#include <algorithm>

namespace velmor {

const VipInfo* PackVipInfo::ExpInfo() const
{
    return VipInfo::Find(Level());
}

const VipInfo* PackVipInfo::NextExpInfo() const
{
    return ExpInfo() ? VipInfo::Find(Level() + 1) : nullptr;
}

int PackVipInfo::Exp() const
{
    const VipInfo* level = ExpInfo();
    // What a server counts outside the level's span is neither progress nor debt.
    return level ? std::clamp(ExpTotal() - level->Exp, 0, std::max(ExpUp(), 0)) : 0;
}

int PackVipInfo::ExpUp() const
{
    const VipInfo* level = ExpInfo();
    if (!level)
        return 0;
    const VipInfo* next = NextExpInfo();
    return next ? next->Exp - level->Exp : level->Exp;
}

} // namespace velmor
