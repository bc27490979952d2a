#include "state/models/player/PackVipInfo.h"

#include "data/tables/shop/VipInfo.h"

#include <algorithm>
#include <climits>
#include <cstdint>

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
    if (!level)
        return 0;
    // Less than the level asks is no debt, and more than the next one asks means the level sent is behind; the last
    // level has no next one, so what is earned there is shown whole.
    const int64_t earned = std::max<int64_t>(int64_t{ExpTotal()} - level->Exp, 0);
    return static_cast<int>(NextExpInfo() ? std::min<int64_t>(earned, std::max(ExpUp(), 0))
                                          : std::min<int64_t>(earned, INT_MAX));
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
