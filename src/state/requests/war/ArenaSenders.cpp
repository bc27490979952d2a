/*
 * Sends the arena's requests: fetching its data, registering, setting up forces, voting, raising
 * morale, loading duel scripts and buying items. A fetch does not hand its data to the caller; the
 * reply goes to the WarSessions of the player, and the caller gets a bool. Only the item purchase
 * goes through SendCashRequest.
 */
#include "state/requests/war/ArenaSenders.h"

#include "state/PlayerSession.h"
#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/battle/ForceFields.h"
#include "state/requests/war/ArenaResponses.h"
#include "state/requests/war/WarSessions.h"

namespace velmor {

namespace {

using ArenaFetchDataRequest = RequestOf<Command::ArenaData>;
using ArenaSetupForceRequest = RequestOf<Command::ArenaSetupForce>;
using ArenaRegisterRequest = RequestOf<Command::ArenaRegister>;
using ArenaVoteRequest = RequestOf<Command::ArenaVote>;
using ArenaActiveMoraleRequest = RequestOf<Command::ArenaActiveMorale>;
using ArenaLoadCBScriptRequest = RequestOf<Command::ArenaLoadScript>;
using ArenaBuyItemRequest = RequestOf<Command::ArenaBuyItem>;

} // namespace

void ArenaSenders::NET_FetchArena(int version, Callback<bool> onResponse, bool init)
{
    // init is not part of the request, so the lambda carries it by value until the reply arrives.
    // wars is captured by reference and must still exist at that time.
    auto receive = [&wars = Player().Wars(), init](const ArenaFetchDataResponse& reply) {
        wars.ReceiveArenaFetch(reply, init);
    };
    // Reply::After ties the two handlers together: receive takes the typed reply, and onResponse
    // gets just the bool.
    Requests().SendRequestWithLoading(ArenaFetchDataRequest(Fields(version)),
                                      Reply::After<ArenaFetchDataResponse>(receive, onResponse));
}

void ArenaSenders::NET_ArenaSetupForce(const ArmyForceParams& forcesData, Callback<bool> onResponse)
{
    // ForceFields encodes the army, as it does for the siege's force requests.
    Requests().SendRequestWithLoading(ArenaSetupForceRequest(ForceFields(forcesData)), onResponse);
}

void ArenaSenders::NET_ArenaRegister(Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(ArenaRegisterRequest(Fields()), onResponse);
}

void ArenaSenders::NET_ArenaVote(const std::string& warriorId, int roundId, int duelId, int arenaCoin,
                                 Callback<bool> onResponse)
{
    // arenaCoin is a plain field of the request. It is not cash, so the dispatcher is given no
    // cost to check.
    Requests().SendRequestWithLoading(ArenaVoteRequest(Fields(warriorId, roundId, duelId, arenaCoin)), onResponse);
}

void ArenaSenders::NET_ArenaActiveMorale(const std::string& warriorId, int roundId, int duelId,
                                         Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(ArenaActiveMoraleRequest(Fields(warriorId, roundId, duelId)), onResponse);
}

void ArenaSenders::NET_ArenaLoadDuelScript(int duelId, int battleId,
                                           Callback<const ArenaLoadCBScriptResponse&> onResponse)
{
    Requests().SendRequestWithLoading(ArenaLoadCBScriptRequest(Fields(duelId, battleId)), onResponse);
}

void ArenaSenders::NET_ArenaBuyItem(int id, int count, int cash, Callback<const ArenaBuyItemResponse&> onResponse,
                                    bool needCheck)
{
    // The cost is cash as given; count does not multiply it.
    Requests().SendCashRequest(ArenaBuyItemRequest(Fields(id, count, cash)), {cash, Text::PurchaseTitle, needCheck},
                               onResponse);
}

} // namespace velmor
