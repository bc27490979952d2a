/*
 * Encodes the player's own market listings, picked out by owner from those the role sees; with
 * none, the list is sent empty.
 */
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/MarketWorld.h"
#include "state/models/ClientModel.h"

namespace velmor::sandbox {

FBEncode TradeElement(const Role& role)
{
    std::vector<FBEncode> own;
    for (const auto& [id, listing] : role.Market)
        if (listing.OwnerId == role.UserId)
            own.push_back(ListingFields(MapElement(id), id, listing));
    return SyncElement(ClientModel::PROP_TRADE).addArrayObject(0, own);
}

} // namespace velmor::sandbox
