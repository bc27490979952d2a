/*
 * Declares the calls for mail, friendships, the blacklist, gifts to students and other players'
 * profiles. All report through a callback with a bool, except NET_FetchOpponentInfo, which hands
 * over the decoded reply. None of them takes a cash cost.
 */
#pragma once

#include "state/requests/SenderFamily.h"

#include <string>
#include <vector>

namespace velmor {

struct FetchOppInfoResponse;

/// Mail, friends, students and teachers, the blacklist and other players' profiles.
class SocialSenders : public SenderFamily {
public:
    void NET_SendMsg(const std::string& targetId, const std::string& title, const std::string& content,
                     Callback<bool> onResponse);
    // The inbox flag goes with the id here and in NET_RemoveMsg; NET_GetRewardMsg takes the id
    // alone.
    void NET_ReadMsg(int msgId, bool isInbox, Callback<bool> onResponse);
    void NET_RemoveMsg(const std::vector<int>& msgIds, bool isInbox, Callback<bool> onResponse);
    void NET_GetRewardMsg(int msgId, Callback<bool> onResponse);

    void NET_UpdateBlacklist(const std::string& userId, bool isAddOrRemove, Callback<bool> onResponse);
    void NET_FetchOpponentInfo(const std::string& userId, Callback<const FetchOppInfoResponse&> onResponse);

    void NET_FriendRequest(const std::string& friendId, int friendType, Callback<bool> onResponse);
    void NET_FriendResponse(const std::string& friendId, int friendType, bool isAccepted, Callback<bool> onResponse);
    void NET_FriendFetch(int friendType, Callback<bool> onResponse);
    // The type comes first here, unlike in NET_FriendRequest and NET_FriendResponse.
    void NET_Unfriend(int friendType, const std::string& friendId, Callback<bool> onResponse);
    void NET_TeacherSendGift(const std::string& userId, int giftType, Callback<bool> onResponse);
};

} // namespace velmor
