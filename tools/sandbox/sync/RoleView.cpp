#include "sandbox/sync/RoleView.h"

#include "framework/net/codec/MsgDecode.h"
#include "sandbox/sync/Elements.h"

#include <array>

namespace velmor::sandbox {

RoleView::RoleView(const Role& role, int64_t now) : clock(now), client(clock)
{
    // Reports, scouts and mail carry other players' writing, of any length, and no formula reads them: a view is
    // made at nearly every request, so they are left out.
    constexpr std::array Writers{IndexElement,     GameElement, CastlesElement, HeroesElement,   InventoryElement,
                                 RelationsElement, ArmyElement, PricesElement,  ActivityElement, TradeElement};
    for (const auto& writer : Writers)
        client.NetSync(MsgDecode(writer(role)));
    client.RoleLoadDidFinish();
}

} // namespace velmor::sandbox
