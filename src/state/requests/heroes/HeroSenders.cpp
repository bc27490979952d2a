/*
 * Sends the requests for recruiting, raising and equipping heroes. Free actions go straight to
 * SendRequestWithLoading, while paid ones go through SendCashRequest with the price, a title and
 * needCheck. Changing a skill is the exception: it checks the balance and asks for approval
 * itself, then calls itself again to send. No state is kept here between calls.
 */
#include "state/requests/heroes/HeroSenders.h"

#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/heroes/HeroResponses.h"

namespace velmor {

namespace {

using RecruitRequest = RequestOf<Command::RecruitHero>;
using SummonRequest = RequestOf<Command::SummonHero>;
using PatrolRequest = RequestOf<Command::Patrol>;
using QuyAnRequest = RequestOf<Command::QuyAn>;
using AssignGeneralTitleRequest = RequestOf<Command::AssignGeneralTitle>;
using AssignWarlordRequest = RequestOf<Command::AssignWarlord>;
using FastUnAssignHeroRequest = RequestOf<Command::FastUnassignHero>;
using RebornHeroRequest = RequestOf<Command::RebornHero>;
using ReviewRebornRequest = RequestOf<Command::ReviewReborn>;
using GainLoyalRequest = RequestOf<Command::GainLoyal>;
using BuyHeroExpRequest = RequestOf<Command::BuyHeroItem>;
using DestroyBinhPhapRequest = RequestOf<Command::DestroyBinhPhap>;
using SwapBinhPhapRequest = RequestOf<Command::SwapBinhPhap>;
using ChangeHeroSkillRequest = RequestOf<Command::ChangeHeroSkill>;
using TakeOffAllClothesRequest = RequestOf<Command::TakeOffAllEquipment>;
using FastPutOnClothesRequest = RequestOf<Command::FastPutOnEquipment>;

} // namespace

void HeroSenders::NET_RecruitHero(int type, int cash, Callback<const RecruitResponse&> onResponse, bool needCheck)
{
    // The same cash value is sent to the server and shown to the check, so the two cannot drift
    // apart.
    Requests().SendCashRequest(RecruitRequest(Fields(type, cash)), {cash, Text::Recruit, needCheck}, onResponse);
}

// Tickets are sent as a plain field with no check on this side, unlike the cash of
// NET_RecruitHero.
void HeroSenders::NET_SummonHero(int heroId, int tickets, Callback<const SummonResponse&> onResponse)
{
    Requests().SendRequestWithLoading(SummonRequest(Fields(heroId, tickets)), onResponse);
}

void HeroSenders::NET_Patrol(int heroId, Callback<const PatrolResponse&> onResponse)
{
    Requests().SendRequestWithLoading(PatrolRequest(Fields(heroId)), onResponse);
}

void HeroSenders::NET_QuyAn(int heroId, Callback<const QuyAnResponse&> onResponse)
{
    Requests().SendRequestWithLoading(QuyAnRequest(Fields(heroId)), onResponse);
}

// One command covers both giving and taking away a title; isRemove picks which.
void HeroSenders::NET_AssignGeneralTitle(int heroId, int titleId, bool isRemove, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(AssignGeneralTitleRequest(Fields(heroId, titleId, isRemove)), onResponse);
}

void HeroSenders::NET_AssignWarlord(int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(AssignWarlordRequest(Fields(heroId)), onResponse);
}

void HeroSenders::NET_FastUnassignHero(int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(FastUnAssignHeroRequest(Fields(heroId)), onResponse);
}

void HeroSenders::NET_HeroReborn(int heroId, int nextReborn, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(RebornHeroRequest(Fields(heroId, nextReborn)), onResponse);
}

// Sends the same fields as NET_HeroReborn under another command, and gets back the level,
// experience and power to show beforehand.
void HeroSenders::NET_ReviewHeroReborn(int heroId, int nextReborn, Callback<const ReviewRebornResponse&> onResponse)
{
    Requests().SendRequestWithLoading(ReviewRebornRequest(Fields(heroId, nextReborn)), onResponse);
}

void HeroSenders::NET_GainHeroLoyal(int cash, int heroId, Callback<bool> onResponse, bool needCheck)
{
    // cash comes before heroId in this request, whereas NET_RecruitHero puts it last.
    Requests().SendCashRequest(GainLoyalRequest(Fields(cash, heroId)), {cash, Text::LoyaltyTitle, needCheck},
                               onResponse);
}

void HeroSenders::NET_BuyHeroItem(int shopId, int cash, int heroId, Callback<bool> onResponse, bool needCheck)
{
    Requests().SendCashRequest(BuyHeroExpRequest(Fields(shopId, cash, heroId)),
                               {cash, Text::HeroTrainingTitle, needCheck}, onResponse);
}

// Differs from NET_SwapBinhPhap only in the command, so take care not to swap the two aliases.
void HeroSenders::NET_DestroyBinhPhap(int heroId, int cpId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(DestroyBinhPhapRequest(Fields(heroId, cpId)), onResponse);
}

void HeroSenders::NET_SwapBinhPhap(int heroId, int cpId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(SwapBinhPhapRequest(Fields(heroId, cpId)), onResponse);
}

// Runs in up to two passes. With needCheck true, the first pass checks the balance and asks for
// approval; the approved action calls this again with needCheck false, which checks the balance
// once more and then sends. A caller that passes false skips the question but not the balance
// check.
void HeroSenders::NET_ChangeHeroSkill(int heroId, int cash, int groupId,
                                      Callback<const ChangeHeroSkillResponse&> onResponse, bool needCheck)
{
    // Returns without calling onResponse, so a caller waiting for the reply hears nothing in this
    // case.
    if (!Cash().CheckBalance(cash))
        return;
    // The action may run well after this call has returned, so it captures its arguments by value.
    // It must pass false, or approval would be asked for again without end.
    if (needCheck)
        Cash().Approve(Command::ChangeHeroSkill, {cash, Text::ChangeSkillTitle},
                       Requests().Owned([=, this] { NET_ChangeHeroSkill(heroId, cash, groupId, onResponse, false); }));
    else
        Requests().SendRequestWithLoading(ChangeHeroSkillRequest(Fields(heroId, cash, groupId)), onResponse);
}

void HeroSenders::NET_TakeOffAllEquipments(int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(TakeOffAllClothesRequest(Fields(heroId)), onResponse);
}

void HeroSenders::NET_FastPutOnEquipments(int heroId, const std::vector<int>& equipments, Callback<bool> onResponse)
{
    // The list goes first and the hero second, the reverse of the parameters.
    Requests().SendRequestWithLoading(FastPutOnClothesRequest(Fields(equipments, heroId)), onResponse);
}

} // namespace velmor
