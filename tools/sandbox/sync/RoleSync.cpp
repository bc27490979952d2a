#include "sandbox/sync/RoleSync.h"

#include "sandbox/sync/Elements.h"

namespace velmor::sandbox {

std::vector<FBEncode> RoleSync::Changes(const Role& role)
{
    constexpr std::array Writers{IndexElement,     GameElement,      CastlesElement,  HeroesElement,
                                 InventoryElement, RelationsElement, BattleElement,   PricesElement,
                                 InboxElement,     LettersElement,   ActivityElement, TradeElement};
    sent.resize(Writers.size());
    std::vector<FBEncode> changes;
    for (size_t i = 0; i < Writers.size(); ++i) {
        FBEncode element = Writers[i](role);
        if (element.toByteArray() == sent[i])
            continue;
        sent[i] = element.toByteArray();
        changes.push_back(std::move(element));
    }
    return changes;
}

} // namespace velmor::sandbox
