/*
 * Turns calls about seals and hero-bound equipment into typed requests and hands them to the
 * dispatcher. Every method follows one path: pack the arguments with Fields, wrap them in the
 * RequestOf alias for the command, and send that with the caller's callback. Requests that cost
 * cash go through SendCashRequest with the price, a title and needCheck; the rest go through
 * SendRequestWithLoading. The methods store nothing, so results reach the caller only through the
 * callback.
 */
#include "state/requests/equipment/SealSenders.h"

#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/equipment/EquipmentResponses.h"

namespace velmor {

namespace {

using DacCheRequest = RequestOf<Command::DacChe>;
using DacCheConfirmRequest = RequestOf<Command::DacCheConfirm>;
using ReviewLevelupRequest = RequestOf<Command::DacCheReviewLevelUp>;
using LevelupRequest = RequestOf<Command::DacCheLevelUp>;
using ChangeKingdomRequest = RequestOf<Command::ChangeSealKingdom>;
using LevelUpSealRequest = RequestOf<Command::LevelUpSeal>;
using EnhanceSealQualityRequest = RequestOf<Command::EnhanceSealQuality>;
using FusionSealRequest = RequestOf<Command::FusionSeal>;
using OpenExtraOfSealRequest = RequestOf<Command::OpenSealExtra>;
using ChangeExtraOfSealRequest = RequestOf<Command::ChangeSealExtra>;
using EnchantSealRequest = RequestOf<Command::EnchantSeal>;

} // namespace

// The two keep flags for the effect are recoded before sending, since the request carries them as
// two flags of which at most one is true.
void SealSenders::NET_PerEquipUpgrade(int equipId, int heroId, int materialCount, int specificHeroId, bool keepHero,
                                      bool keepEffectType, bool keepEffectVal, bool certainSuccess, int cash,
                                      Callback<const DacCheResponse&> onResponse, bool needCheck)
{
    // With type and value both kept, this is false and the next flag is true; with only the type
    // kept, it is the reverse. keepEffectVal without keepEffectType makes both false, so the value
    // flag has no effect alone.
    const bool keepTypeOnly = keepEffectType && !keepEffectVal;
    const bool keepTypeAndValue = keepEffectType && keepEffectVal;
    auto fields = Fields(equipId, heroId, materialCount, specificHeroId, keepHero, keepTypeOnly, keepTypeAndValue,
                         certainSuccess, cash);
    // fields is a named variable, so it is moved into the request and must not be used after this
    // line.
    Requests().SendCashRequest(DacCheRequest(std::move(fields)), {cash, Text::HeroBindingTitle, needCheck}, onResponse);
}

void SealSenders::NET_PerEquipConfirmResult(int equipId, int heroId, bool isRevert, Callback<bool> onResponse)
{
    // The request carries the opposite of the parameter: isRevert = true is sent as false, and
    // false as true.
    Requests().SendRequestWithLoading(DacCheConfirmRequest(Fields(equipId, heroId, !isRevert)), onResponse);
}

// Takes the same ids and gives the same response type as NET_PerEquipLevelUp; only the command
// tells the preview from the level-up.
void SealSenders::NET_ReviewPerEquipLevelUp(int equipId, int heroId, Callback<const ReviewLevelUpResponse&> onResponse)
{
    Requests().SendRequestWithLoading(ReviewLevelupRequest(Fields(equipId, heroId)), onResponse);
}

void SealSenders::NET_PerEquipLevelUp(int equipId, int heroId, Callback<const ReviewLevelUpResponse&> onResponse)
{
    Requests().SendRequestWithLoading(LevelupRequest(Fields(equipId, heroId)), onResponse);
}

void SealSenders::NET_ChangeSealKingdom(int sealId, int heroId, int cash, Callback<bool> onResponse, bool needCheck)
{
    // cash is used twice, as a request field and as the price to check. Both must stay the same
    // value, or the player would agree to one amount and send another.
    Requests().SendCashRequest(ChangeKingdomRequest(Fields(sealId, heroId, cash)), {cash, Text::SealTitle, needCheck},
                               onResponse);
}

void SealSenders::NET_SealUpgradeLevel(int sealId, int heroId, const std::vector<int>& materials,
                                       Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(LevelUpSealRequest(Fields(sealId, heroId, materials)), onResponse);
}

void SealSenders::NET_EnhanceSealQuality(int sealId, int nextQuality, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(EnhanceSealQualityRequest(Fields(sealId, nextQuality, heroId)), onResponse);
}

void SealSenders::NET_FusionSeal(int sealId, const std::vector<int>& materials, int nextQuality, int heroId,
                                 Callback<const FusionSealResponse&> onResponse)
{
    Requests().SendRequestWithLoading(FusionSealRequest(Fields(sealId, materials, nextQuality, heroId)), onResponse);
}

void SealSenders::NET_SealOpenExtra(int sealId, int extraId, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(OpenExtraOfSealRequest(Fields(sealId, extraId, heroId)), onResponse);
}

void SealSenders::NET_SealChangeExtra(int sealId, int extraId, int heroId, int cash, bool locked1, bool locked2,
                                      bool locked3, Callback<bool> onResponse, bool needCheck)
{
    Requests().SendCashRequest(
        ChangeExtraOfSealRequest(Fields(sealId, extraId, heroId, cash, locked1, locked2, locked3)),
        {cash, Text::SealTitle, needCheck}, onResponse);
}

void SealSenders::NET_SealEnchant(int sealId, int heroId, int nextLevel, int numBinhAn, int numTinhThiet,
                                  Callback<const EnchantSealResponse&> onResponse)
{
    // nextLevel goes ahead of heroId here, unlike in the parameter list, so keep this order when
    // editing the call.
    Requests().SendRequestWithLoading(EnchantSealRequest(Fields(sealId, nextLevel, heroId, numBinhAn, numTinhThiet)),
                                      onResponse);
}

} // namespace velmor
