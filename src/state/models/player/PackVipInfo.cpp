#include "state/models/player/PackVipInfo.h"

#include "data/tables/shop/VipInfo.h"

namespace velmor {

const VipInfo& PackVipInfo::ExpInfo() const
{
    return VipInfo::Get(Level());
}

const VipInfo* PackVipInfo::NextExpInfo() const
{
    return VipInfo::Find(Level() + 1);
}

int PackVipInfo::Exp() const
{
    return ExpTotal() - ExpInfo().Exp;
}

int PackVipInfo::ExpUp() const
{
    const VipInfo* next = NextExpInfo();
    return next ? next->Exp - ExpInfo().Exp : ExpInfo().Exp;
}

} // namespace velmor
