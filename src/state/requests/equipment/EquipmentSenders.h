/*
 * Declares the calls that send the server's requests for equipment, gems, items and the inventory.
 * Each call takes plain ids and amounts plus a callback for the reply, and returns nothing, so the
 * outcome can only be learnt through that callback.
 */
#pragma once

#include "state/requests/SenderFamily.h"

#include <vector>

namespace velmor {

// Named only, because the callback takes it by const reference; code that reads its members needs
// the full definition.
struct UseItemResponse;

/// Equipment, gems, items and the inventory.
class EquipmentSenders : public SenderFamily {
public:
    void NET_EquipmentUse(int equipId, int heroId, bool isRemove, Callback<bool> onResponse);
    void NET_EquipmentLevelUp(int equipId, int level, int heroId, Callback<bool> onResponse);
    void NET_EquipmentPromote(int equipId, int star, int heroId, Callback<bool> onResponse);
    void NET_EquipmentEnhanceQuality(int equipId, int quality, int heroId, Callback<bool> onResponse);
    void NET_EquipmentLimitBreak(int equipId, int heroId, const std::vector<int>& materials, Callback<bool> onResponse);
    void NET_EquipmentBreakdown(const std::vector<int>& equipIds, int heroId, Callback<bool> onResponse);

    void NET_EquipmentUnlockSocket(int equipId, int socketId, int heroId, Callback<bool> onResponse);
    void NET_EquipmentPlaceGem(int equipId, int gemId, int heroId, int socketId, Callback<bool> onResponse);
    void NET_LevelUpGem(int gemId, int count, int heroId, int equipId, Callback<bool> onResponse);

    // The one call here whose callback gets a whole response object instead of a bool.
    void NET_UseItem(int itemId, int itemCount, Callback<const UseItemResponse&> onResponse);
    void NET_UseItemHero(int itemId, const std::vector<int>& intParams, int itemCount, Callback<bool> onResponse);
    void NET_DeleteInventory(int type, int id, int count, Callback<bool> onResponse);
    // needCheck is on by default, so skipping the check takes an explicit false.
    void NET_ExtendInventory(int type, int cash, Callback<bool> onResponse, bool needCheck = true);
};

} // namespace velmor
