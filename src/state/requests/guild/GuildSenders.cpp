/*
 * Sends the guild requests and routes some of the replies into the session's GuildState before the
 * caller hears of them. Fetching, updating power and creating a guild attach a GuildState step to
 * the reply, and quitting attaches one that forgets the guild. The other calls just pass the
 * caller's callback on. Listening for pushes is different: it has no callback and resends itself
 * on failure.
 */
#include "state/requests/guild/GuildSenders.h"

#include "data/tables/guild/LMDonationInfo.h"
#include "framework/net/NetTCPClient.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/requests/Connection.h"
#include "state/requests/Fields.h"
#include "state/requests/IDialogs.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/guild/GuildResponses.h"
#include "state/requests/guild/GuildState.h"

namespace velmor {

namespace {

using ListenGuildRequest = RequestOf<Command::ListenGuild>;
using LmcUpdatePowerRequest = RequestOf<Command::LmcUpdatePower>;
using FetchListGuildRequest = RequestOf<Command::FetchGuildList>;
using FetchMyGuildRequest = RequestOf<Command::GuildData>;
using CreateGuildRequest = RequestOf<Command::CreateGuild>;
using JoinGuildRequest = RequestOf<Command::JoinGuild>;
using CancelJoinGRequest = RequestOf<Command::CancelJoinGuild>;
using QuitGuildRequest = RequestOf<Command::QuitGuild>;
using EditGuildFuncRequest = RequestOf<Command::EditGuildRole>;
using ApproveJoinGuildRequest = RequestOf<Command::ApproveJoinGuild>;
using EditOfficialStatusRequest = RequestOf<Command::EditGuildAnnouncement>;
using DonationRequest = RequestOf<Command::GuildDonate>;
using LmResearchRequest = RequestOf<Command::GuildResearch>;
using ShoppingRequest = RequestOf<Command::GuildShopping>;

// Sent as the role to remove a member, see NET_GuildKickMember.
constexpr int NoGuildRole = 0;
// Counts resends after the first try, so a request goes out at most four times.
constexpr int MaxListenResends = 3;

// Each failed reply calls this again with one resend fewer: 3, 2, 1, 0, and a failure at 0 ends
// the chain. The same holds for starting and for stopping to listen.
void SendListen(PlayerSession& player, SyncedScreen screen, bool isListen, int resendsLeft)
{
    // All is captured by value except player, which is held by reference and so must outlive the
    // pending reply.
    auto resendOnFailure = [=, &player](const MsgReceiveResponse& reply) {
        // Without the connection test, a lost connection would use up the resends for nothing.
        if (!reply.Success() && resendsLeft > 0 && player.Network().NetClient().Connected())
            SendListen(player, screen, isListen, resendsLeft - 1);
    };
    // The enum value is the slot number of the flag: Arena is 3, so its flag is written to slot 3.
    // Renumbering SyncedScreen would change the message.
    player.Requests().SendRequest(ListenGuildRequest(FBEncode().addBoolean(static_cast<int>(screen), isListen)),
                                  Reply::Of<MsgReceiveResponse>(resendOnFailure));
}

// The step is bound to a raw pointer, so the guild state must still exist when the reply arrives.
Reply SyncingGuild(GuildState& guild, Callback<bool> onResponse)
{
    return Reply::After<FetchMyGuildResponse>(std::bind_front(&GuildState::SyncGuildData, &guild), onResponse);
}

} // namespace

void GuildSenders::NET_FetchGuildList(int pageNum, int pageSize, Callback<const FetchListGuildResponse&> onResponse)
{
    // The paging values belong in slots 4 and 5, so they are written by number and not through
    // Fields.
    Requests().SendRequestWithLoading(FetchListGuildRequest(FBEncode().addInt(4, pageNum).addInt(5, pageSize)),
                                      onResponse, ReplySync::Drop);
}

void GuildSenders::NET_FetchGuildData(Callback<bool> onResponse)
{
    GuildState& guild = Player().Guild();
    // With no guild held, version 0 is sent.
    const int version = guild.GuildData ? guild.GuildData->DataVersion() : 0;
    Requests().SendRequestWithLoading(FetchMyGuildRequest(Fields(version)), SyncingGuild(guild, onResponse),
                                      ReplySync::Drop);
}

void GuildSenders::NET_LMCUpdatePower(Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(LmcUpdatePowerRequest(Fields()), SyncingGuild(Player().Guild(), onResponse));
}

void GuildSenders::NET_ListenGuildSync(SyncedScreen uiType, bool isListen)
{
    SendListen(Player(), uiType, isListen, MaxListenResends);
}

// The price is looked up at the time of the call and sent along. Neither a balance check nor a
// confirmation happens here, so a caller that wants one must do it first.
void GuildSenders::NET_CreateGuild(const std::string& guildName, int guildType, Callback<bool> onResponse)
{
    const int price = Player().Client().GetPrice(PriceId::CreateGuild);
    // Uses ReceiveNewGuild rather than the plain sync, because what is held from before must be
    // cleared first.
    Requests().SendRequestWithLoading(
        CreateGuildRequest(Fields(guildName, guildType, price)),
        Reply::After<CreateGuildResponse>(std::bind_front(&GuildState::ReceiveNewGuild, &Player().Guild()),
                                          onResponse));
}

void GuildSenders::NET_JoinGuild(int guildId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(JoinGuildRequest(Fields(guildId)), onResponse);
}

void GuildSenders::NET_CancelRequestGuild(int guildId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(CancelJoinGRequest(Fields(guildId)), onResponse);
}

void GuildSenders::NET_QuitGuild(Callback<bool> onResponse)
{
    auto forgetGuild = [this](const MsgReceiveResponse& reply) {
        // A failed quit leaves the held guild as it is.
        if (reply.Success())
            Player().ForgetGuild();
    };
    Requests().SendRequestWithLoading(QuitGuildRequest(Fields()),
                                      Reply::After<MsgReceiveResponse>(forgetGuild, onResponse));
}

void GuildSenders::NET_GuildKickMember(const std::string& userId, Callback<bool> onResponse)
{
    // Kicking is a role change to 0. NET_GuildSetFuncMember with funcId 0 would send the same
    // command and fields.
    Requests().SendRequestWithLoading(EditGuildFuncRequest(Fields(userId, NoGuildRole)), onResponse, ReplySync::Drop);
}

void GuildSenders::NET_GuildSetFuncMember(const std::string& userId, int funcId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(EditGuildFuncRequest(Fields(userId, funcId)), onResponse);
}

void GuildSenders::NET_GuildApproveRequest(const std::string& userId, bool isApproved, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(ApproveJoinGuildRequest(Fields(userId, isApproved)), onResponse, ReplySync::Drop);
}

void GuildSenders::NET_GuildEditAnnouncement(const std::string& message, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(EditOfficialStatusRequest(Fields(message)), onResponse, ReplySync::Drop);
}

// With needCheck, cash is tested first and gold second, and either failure returns without calling
// onResponse. Passing false skips both tests.
void GuildSenders::NET_LMDonate(int donateId, Callback<bool> onResponse, bool needCheck)
{
    const LMDonationInfo& donation = LMDonationInfo::Get(donateId);
    if (needCheck && !Cash().CheckBalance(donation.NeedCash))
        return;
    // A donation that costs no gold never reaches the gold check.
    if (needCheck && donation.NeedGold > 0 &&
        !Player().Dialogs().CheckRequireGold(donation.NeedGold, Player().Client().RealGold()))
        return;
    // Only the donation's id is sent; the costs come from the table and serve the checks on this
    // side.
    Requests().SendCashRequest(DonationRequest(Fields(donateId)), {donation.NeedCash, Text::ConfirmPayment, needCheck},
                               onResponse);
}

void GuildSenders::NET_LMResearch(int type, int increaseExp, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(LmResearchRequest(Fields(type, increaseExp)), onResponse);
}

void GuildSenders::NET_LMBuyShop(int shopId, int amount, Callback<const ShoppingResponse&> onResponse)
{
    Requests().SendRequestWithLoading(ShoppingRequest(Fields(shopId, amount)), onResponse);
}

} // namespace velmor
