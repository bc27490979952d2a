/*
 * Decodes the replies to item, equipment and seal operations by field position. Several carry the
 * outcome of a roll as a field of their own, apart from the success of the request.
 */
#include "state/requests/equipment/EquipmentResponses.h"

#include "state/models/inventory/Equipment.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/ReadRecord.h"

namespace velmor {

void UseItemResponse::DecodeFields(const MsgDecode& de)
{
    // The optional read allows for an absent reward, whereas the new seal below is read as a plain
    // record.
    Reward = ReadOptionalRecord<GiftPack>(de, 0);
}

void DacCheResponse::DecodeFields(const MsgDecode& de)
{
    IsActionSuccess = de.getBoolean(0);
}

void ReviewLevelUpResponse::DecodeFields(const MsgDecode& de)
{
    PerEffectHero = de.getInt(0);
    PerEffectNoHero = de.getInt(1);
}

void FusionSealResponse::DecodeFields(const MsgDecode& de)
{
    NewSeal = ReadRecord<Equipment>(de, 0);
    NewSealId = de.getInt(1);
    NewSealHeroId = de.getInt(2);
}

void EnchantSealResponse::DecodeFields(const MsgDecode& de)
{
    IsSuccess = de.getBoolean(0);
    OldLevel = de.getInt(1);
    NewLevel = de.getInt(2);
}

} // namespace velmor
