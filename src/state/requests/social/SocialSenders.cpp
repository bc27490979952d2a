/*
 * Turns mail, friend, blacklist and gift actions into requests and passes them to the dispatcher
 * with the caller's callback. Each method sends one request and keeps no state of its own. The
 * exception is NET_SendMsg, which in a build with cheats can divert a mail to the player session
 * instead. Arguments are forwarded without checks, so empty lists and empty strings are sent as
 * they are.
 */
#include "state/requests/social/SocialSenders.h"

#include "data/VelmorSettings.h"
#include "state/PlayerSession.h"
#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/requests/social/SocialResponses.h"

namespace velmor {

namespace {

using SendMsgRequest = RequestOf<Command::SendMail>;
using ReadMsgRequest = RequestOf<Command::ReadMail>;
using RemoveMsgRequest = RequestOf<Command::RemoveMail>;
using GetRewardMsgRequest = RequestOf<Command::MailReward>;
using UpdateBlackListRequest = RequestOf<Command::UpdateBlacklist>;
using FetchOppInfoRequest = RequestOf<Command::FetchOpponentInfo>;
using FriendRequestRequest = RequestOf<Command::FriendRequest>;
using FriendResponseRequest = RequestOf<Command::FriendResponse>;
using FriendFetchRequest = RequestOf<Command::FriendFetch>;
using UnFriendRequest = RequestOf<Command::Unfriend>;
using GiftToStudentRequest = RequestOf<Command::GiftToStudent>;

// In a build with cheats, the title of a mail to this id is a developer command.
constexpr std::string_view CheatAddressee = "742";

} // namespace

void SocialSenders::NET_SendMsg(const std::string& targetId, const std::string& title, const std::string& content,
                                Callback<bool> onResponse)
{
    // Both conditions must hold: without cheats enabled, a mail to this id is sent like any other.
    // On the cheat path the title goes to NET_Cheat, the content is dropped and no mail is sent;
    // the callback then reports on the command.
    if (VelmorSettings::CheatEnable() && targetId == CheatAddressee)
        Player().NET_Cheat(title, onResponse);
    else
        Requests().SendRequestWithLoading(SendMsgRequest(Fields(targetId, title, content)), onResponse);
}

void SocialSenders::NET_ReadMsg(int msgId, bool isInbox, Callback<bool> onResponse)
{
    // The one call in this class that uses SendRequest in place of SendRequestWithLoading.
    Requests().SendRequest(ReadMsgRequest(Fields(msgId, isInbox)), onResponse);
}

void SocialSenders::NET_RemoveMsg(const std::vector<int>& msgIds, bool isInbox, Callback<bool> onResponse)
{
    // The whole list travels in one request with a single isInbox flag, so messages of both boxes
    // need two calls.
    Requests().SendRequestWithLoading(RemoveMsgRequest(Fields(msgIds, isInbox)), onResponse);
}

void SocialSenders::NET_GetRewardMsg(int msgId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(GetRewardMsgRequest(Fields(msgId)), onResponse);
}

void SocialSenders::NET_UpdateBlacklist(const std::string& userId, bool isAddOrRemove, Callback<bool> onResponse)
{
    // One command serves both adding and removing; the flag alone tells them apart.
    Requests().SendRequestWithLoading(UpdateBlackListRequest(Fields(userId, isAddOrRemove)), onResponse);
}

void SocialSenders::NET_FetchOpponentInfo(const std::string& userId, Callback<const FetchOppInfoResponse&> onResponse)
{
    // The only sender here that passes ReplySync::Drop; the others leave that argument at its
    // default.
    Requests().SendRequestWithLoading(FetchOppInfoRequest(Fields(userId)), onResponse, ReplySync::Drop);
}

void SocialSenders::NET_FriendRequest(const std::string& friendId, int friendType, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(FriendRequestRequest(Fields(friendId, friendType)), onResponse);
}

void SocialSenders::NET_FriendResponse(const std::string& friendId, int friendType, bool isAccepted,
                                       Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(FriendResponseRequest(Fields(friendId, friendType, isAccepted)), onResponse);
}

void SocialSenders::NET_FriendFetch(int friendType, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(FriendFetchRequest(Fields(friendType)), onResponse);
}

void SocialSenders::NET_Unfriend(int friendType, const std::string& friendId, Callback<bool> onResponse)
{
    // The slots match those of the other friend requests, id in 0 and type in 1, although the
    // parameters and the calls run the other way round. Fields in parameter order would swap them.
    Requests().SendRequestWithLoading(UnFriendRequest(FBEncode().addInt(1, friendType).addString(0, friendId)),
                                      onResponse);
}

void SocialSenders::NET_TeacherSendGift(const std::string& userId, int giftType, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(GiftToStudentRequest(Fields(userId, giftType)), onResponse);
}

} // namespace velmor
