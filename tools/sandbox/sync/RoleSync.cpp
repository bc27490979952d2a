#include "sandbox/sync/RoleSync.h"

#include "sandbox/sync/Elements.h"
#include "sandbox/world/Role.h"

namespace velmor::sandbox {

std::vector<FBEncode> RoleSync::Changes(const Role& role)
{
    constexpr std::array Writers{IndexElement,     GameElement,      CastlesElement,  HeroesElement,
                                 InventoryElement, RelationsElement, BattleElement,   PricesElement,
                                 InboxElement,     LettersElement,   ActivityElement, TradeElement};
    constexpr size_t Battle = 6;
    static_assert(Writers[Battle] == BattleElement);
    sent.resize(Writers.size());
    std::vector<FBEncode> changes;
    for (size_t i = 0; i < Writers.size(); ++i) {
        if (i == Battle && IsBattleAsSent(role))
            continue;
        FBEncode element = Writers[i](role);
        if (element.toByteArray() == sent[i])
            continue;
        sent[i] = element.toByteArray();
        changes.push_back(std::move(element));
    }
    return changes;
}

/// The battle element is the small army and the battle records, which hold every rival's and fighter's name and are
/// encoded again only when the role's records are no longer those sent.
bool RoleSync::IsBattleAsSent(const Role& role)
{
    Bytes army = ArmyElement(role).toByteArray();
    const bool same = sentRecords && sentRecords->Shares(role.Battles) && army == sentArmy;
    sentRecords = role.Battles;
    sentArmy = std::move(army);
    return same;
}

} // namespace velmor::sandbox
