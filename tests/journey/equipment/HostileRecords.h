#pragma once

#include "journey/heroes/HostileHeroRecords.h"
#include "sandbox/world/Role.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/Equipment.h"
#include "support/TestSandbox.h"

#include <map>
#include <vector>

namespace velmor {

/// Records as a server that ignores its own tables could sync them: the sandbox's handlers would refuse to make them,
/// so they are encoded here as its sync encodes a role's inventory and heroes, and pushed as the role's own push.
struct HostileRecords {
    std::map<int, int> Items;
    std::map<int, int> Gems;
    std::map<int, sandbox::Piece> Bag;
    /// By hero id, then by the hero record's key (`HeroKey::FirstPiece` on for the six slots, then the seal).
    std::map<int, std::map<int, sandbox::Piece>> Worn;

    static constexpr int SealKey = HeroKey::Seal;

    void PushTo(TestSandbox& server) const
    {
        constexpr int ItemsKey = 0;
        constexpr int BagKey = 1;
        constexpr int GemsKey = 2;
        constexpr int AttributesKey = 20;
        std::vector<FBEncode> elements;
        if (!Items.empty() || !Gems.empty() || !Bag.empty()) {
            FBEncode::Entries<int> items(Items.begin(), Items.end());
            FBEncode::Entries<int> gems(Gems.begin(), Gems.end());
            FBEncode::Entries<std::vector<int>> bag(Bag.begin(), Bag.end());
            // Attributes are the server's to work out; an empty record is what a careless one sends.
            FBEncode::Entries<std::vector<int>> attributes;
            for (const auto& [id, piece] : Bag)
                attributes.emplace_back(id, std::vector<int>());
            FBEncode inventory = SyncElement(ClientModel::PROP_INVENTORY);
            if (!items.empty())
                inventory.addMapInt(ItemsKey, items);
            if (!bag.empty())
                inventory.addMapArrayInt(BagKey, bag).addMapArrayInt(AttributesKey, attributes);
            if (!gems.empty())
                inventory.addMapInt(GemsKey, gems);
            elements.push_back(std::move(inventory));
        }
        if (!Worn.empty()) {
            std::vector<HostileHero> heroes;
            for (const auto& [heroId, pieces] : Worn)
                heroes.push_back({.Id = heroId, .Arrays = {pieces.begin(), pieces.end()}});
            elements.push_back(HostileHeroesElement(heroes));
        }
        PushSync(server, std::move(elements));
    }
};

/// A whole record of a known piece, to be spoilt field by field.
inline sandbox::Piece KnownPiece(int id, int clothesId, int quality = 2, int level = 10, int star = 1)
{
    return sandbox::MakePiece(id, clothesId, quality, level, star);
}

} // namespace velmor
