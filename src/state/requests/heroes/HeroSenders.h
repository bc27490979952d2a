/*
 * Declares the hero calls, from recruiting to equipping and rebirth. Calls with a cash price take
 * needCheck, true by default. Where the reply holds more than success or failure, the callback
 * gets the response object instead of a bool.
 */
#pragma once

#include "state/requests/SenderFamily.h"

#include <vector>

namespace velmor {

// Enough for callbacks by const reference; include HeroResponses.h to read a reply.
struct ChangeHeroSkillResponse;
struct PatrolResponse;
struct QuyAnResponse;
struct RecruitResponse;
struct ReviewRebornResponse;
struct SummonResponse;

/// Recruiting, raising, equipping and retiring heroes.
class HeroSenders : public SenderFamily {
public:
    void NET_RecruitHero(int type, int cash, Callback<const RecruitResponse&> onResponse, bool needCheck = true);
    void NET_SummonHero(int heroId, int tickets, Callback<const SummonResponse&> onResponse);
    void NET_Patrol(int heroId, Callback<const PatrolResponse&> onResponse);
    void NET_QuyAn(int heroId, Callback<const QuyAnResponse&> onResponse);

    void NET_AssignGeneralTitle(int heroId, int titleId, bool isRemove, Callback<bool> onResponse);
    void NET_AssignWarlord(int heroId, Callback<bool> onResponse);
    void NET_FastUnassignHero(int heroId, Callback<bool> onResponse);

    // nextReborn should be the same value that was given to NET_ReviewHeroReborn, or the preview
    // shown will not be for this rebirth.
    void NET_HeroReborn(int heroId, int nextReborn, Callback<bool> onResponse);
    void NET_ReviewHeroReborn(int heroId, int nextReborn, Callback<const ReviewRebornResponse&> onResponse);
    // Here cash is the first parameter, not the second as in NET_RecruitHero; both are ints, so
    // the compiler will not catch a mix-up.
    void NET_GainHeroLoyal(int cash, int heroId, Callback<bool> onResponse, bool needCheck = true);
    void NET_BuyHeroItem(int shopId, int cash, int heroId, Callback<bool> onResponse, bool needCheck = true);
    void NET_DestroyBinhPhap(int heroId, int cpId, Callback<bool> onResponse);
    void NET_SwapBinhPhap(int heroId, int cpId, Callback<bool> onResponse);
    /// Checks the balance even without needCheck, which stops the automatic spin when cash runs out.
    void NET_ChangeHeroSkill(int heroId, int cash, int groupId, Callback<const ChangeHeroSkillResponse&> onResponse,
                             bool needCheck = true);

    void NET_TakeOffAllEquipments(int heroId, Callback<bool> onResponse);
    // The whole list goes out in one request.
    void NET_FastPutOnEquipments(int heroId, const std::vector<int>& equipments, Callback<bool> onResponse);
};

} // namespace velmor
