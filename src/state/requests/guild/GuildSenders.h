/*
 * Declares the guild calls: finding and joining, founding and leaving, managing members, and
 * donating, researching and shopping. Most report a bool; listing guilds and shopping give the
 * whole response.
 */
#pragma once

#include "state/requests/SenderFamily.h"

#include <string>

namespace velmor {

// The callbacks need only the names; include GuildResponses.h to read the replies.
struct FetchListGuildResponse;
struct ShoppingResponse;

/// The screens whose data the server pushes for as long as they are open.
enum class SyncedScreen { Guild = 0, GuildWar = 1, DovavOzuWar = 2, Arena = 3, CoLoaWar = 4, CoLoaCastle = 5 };

/// Finding, founding and running a guild.
class GuildSenders : public SenderFamily {
public:
    void NET_FetchGuildList(int pageNum, int pageSize, Callback<const FetchListGuildResponse&> onResponse);
    void NET_FetchGuildData(Callback<bool> onResponse);
    void NET_LMCUpdatePower(Callback<bool> onResponse);
    // Has no callback, so a caller never learns whether it worked. Pass false for the same screen
    // to stop listening.
    void NET_ListenGuildSync(SyncedScreen uiType, bool isListen);

    void NET_CreateGuild(const std::string& guildName, int guildType, Callback<bool> onResponse);
    void NET_JoinGuild(int guildId, Callback<bool> onResponse);
    void NET_CancelRequestGuild(int guildId, Callback<bool> onResponse);
    void NET_QuitGuild(Callback<bool> onResponse);

    void NET_GuildKickMember(const std::string& userId, Callback<bool> onResponse);
    void NET_GuildSetFuncMember(const std::string& userId, int funcId, Callback<bool> onResponse);
    void NET_GuildApproveRequest(const std::string& userId, bool isApproved, Callback<bool> onResponse);
    void NET_GuildEditAnnouncement(const std::string& message, Callback<bool> onResponse);

    // May end without calling onResponse when needCheck is true and cash or gold falls short.
    void NET_LMDonate(int donateId, Callback<bool> onResponse, bool needCheck = true);
    void NET_LMResearch(int type, int increaseExp, Callback<bool> onResponse);
    void NET_LMBuyShop(int shopId, int amount, Callback<const ShoppingResponse&> onResponse);
};

} // namespace velmor
