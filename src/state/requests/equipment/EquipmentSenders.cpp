/*
 * Turns equipment, gem and inventory operations into requests, one command for each, except that
 * using an item has two forms of the same command. The arguments go out as numbered fields in the
 * order given to Fields, which in places differs from the signature. Answers come back as a bool,
 * apart from NET_UseItem, whose caller receives the whole reply. Only extending the inventory
 * involves a payment.
 */
#include "state/requests/equipment/EquipmentSenders.h"

#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/equipment/EquipmentResponses.h"

namespace velmor {

namespace {

using UseClothesRequest = RequestOf<Command::UseEquipment>;
using LevelUpRequest = RequestOf<Command::LevelUpEquipment>;
using PromoteRequest = RequestOf<Command::PromoteEquipment>;
using EnhanceQualityRequest = RequestOf<Command::EnhanceEquipmentQuality>;
using BreakthroughRequest = RequestOf<Command::LimitBreak>;
using BreakdownRequest = RequestOf<Command::BreakdownEquipment>;
using UnlockSocketRequest = RequestOf<Command::UnlockSocket>;
using PlaceGemRequest = RequestOf<Command::PlaceGem>;
using LevelUpGemRequest = RequestOf<Command::LevelUpGem>;
using UseItemRequest = RequestOf<Command::UseItem>;
using DeleteInventoryRequest = RequestOf<Command::DeleteInventory>;
using ExtendInventoryRequest = RequestOf<Command::ExtendInventory>;

} // namespace

void EquipmentSenders::NET_EquipmentUse(int equipId, int heroId, bool isRemove, Callback<bool> onResponse)
{
    // One command both puts an item on and takes it off, and the last field tells which.
    Requests().SendRequestWithLoading(UseClothesRequest(Fields(equipId, heroId, isRemove)), onResponse);
}

void EquipmentSenders::NET_EquipmentLevelUp(int equipId, int level, int heroId, Callback<bool> onResponse)
{
    // The level is passed on as the caller gives it, with no check against the item here. The star
    // and quality operations below work the same way.
    Requests().SendRequestWithLoading(LevelUpRequest(Fields(equipId, level, heroId)), onResponse);
}

void EquipmentSenders::NET_EquipmentPromote(int equipId, int star, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(PromoteRequest(Fields(equipId, star, heroId)), onResponse);
}

void EquipmentSenders::NET_EquipmentEnhanceQuality(int equipId, int quality, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(EnhanceQualityRequest(Fields(equipId, quality, heroId)), onResponse);
}

void EquipmentSenders::NET_EquipmentLimitBreak(int equipId, int heroId, const std::vector<int>& materials,
                                               Callback<bool> onResponse)
{
    // The list of materials is a single field between the two ids, so the hero stays at the third
    // position however many materials there are.
    Requests().SendRequestWithLoading(BreakthroughRequest(Fields(equipId, materials, heroId)), onResponse);
}

void EquipmentSenders::NET_EquipmentBreakdown(const std::vector<int>& equipIds, int heroId, Callback<bool> onResponse)
{
    // Several items go out in one request and share one answer, so the callback runs for the batch
    // and not for each item.
    Requests().SendRequestWithLoading(BreakdownRequest(Fields(equipIds, heroId)), onResponse);
}

void EquipmentSenders::NET_EquipmentUnlockSocket(int equipId, int socketId, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(UnlockSocketRequest(Fields(equipId, socketId, heroId)), onResponse);
}

void EquipmentSenders::NET_EquipmentPlaceGem(int equipId, int gemId, int heroId, int socketId,
                                             Callback<bool> onResponse)
{
    // "No gem" is -1 on the screens and 0 on the wire.
    const int gem = gemId == -1 ? 0 : gemId;
    // The gem comes before the equipment on the wire. A gemId of -1 is sent as 0, and an id such
    // as 5 goes out unchanged.
    Requests().SendRequestWithLoading(PlaceGemRequest(Fields(gem, equipId, heroId, socketId)), onResponse);
}

void EquipmentSenders::NET_LevelUpGem(int gemId, int count, int heroId, int equipId, Callback<bool> onResponse)
{
    // The equipment id comes last here, after the hero, unlike in the other equipment requests.
    Requests().SendRequestWithLoading(LevelUpGemRequest(Fields(gemId, count, heroId, equipId)), onResponse);
}

void EquipmentSenders::NET_UseItem(int itemId, int itemCount, Callback<const UseItemResponse&> onResponse)
{
    // The fields are numbered by hand because position 1 is left out: that is where
    // NET_UseItemHero puts its parameters. Using Fields with these two values would move the count
    // from position 2 to 1.
    Requests().SendRequestWithLoading(UseItemRequest(FBEncode().addInt(0, itemId).addInt(2, itemCount)), onResponse);
}

void EquipmentSenders::NET_UseItemHero(int itemId, const std::vector<int>& intParams, int itemCount,
                                       Callback<bool> onResponse)
{
    // The same command as in NET_UseItem, with the parameter list filling position 1. The callback
    // takes a bool, so a caller that needs the Reward has to use the other form.
    Requests().SendRequestWithLoading(UseItemRequest(Fields(itemId, intParams, itemCount)), onResponse);
}

// Sends at once without asking the player, so a screen that wants a confirmation must get it
// before calling.
void EquipmentSenders::NET_DeleteInventory(int type, int id, int count, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(DeleteInventoryRequest(Fields(type, id, count)), onResponse);
}

void EquipmentSenders::NET_ExtendInventory(int type, int cash, Callback<bool> onResponse, bool needCheck)
{
    // The price goes both into the request and to the payment step, which also receives the title
    // and whether to check.
    Requests().SendCashRequest(ExtendInventoryRequest(Fields(type, cash)),
                               {cash, Text::ExpandInventoryTitle, needCheck}, onResponse);
}

} // namespace velmor
