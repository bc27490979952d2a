#pragma once

#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/guild/DiemLienMinh.h"
#include "state/models/guild/GuildMember.h"

namespace velmor {

/// The player's relations: blacklist, guild, teacher, students and friends.
class CommunicationModel : public SyncModel {
public:
    CommunicationModel();

    /// Flat pairs of user id and name.
    Field<SyncArrayPrimive<std::string>> Blacklist{this, 0};
    Field<int> GuildId{this, 1};
    /// The guilds that the player has applied to.
    Field<SyncArrayPrimive<int>> JoinGuildRequests{this, 2};
    /// Its `Id` is 0 when there is none.
    Field<GuildMember> Teacher{this, 5};
    Field<SyncMapModel<GuildMember>> Students{this, 6};
    Field<SyncMapModel<GuildMember>> Requests{this, 7};
    Field<SyncMapModel<GuildMember>> Friends{this, 8};
    Field<bool> IsHasRequest{this, 9};
    Field<DiemLienMinh> GuildPoints{this, 15};
    Field<SyncMapPrimitive<int>> LMDailyBoughtItems{this, 16};

    bool HasGuild() const { return GuildId() > 0; }
    bool IsSentRequest(int guildId) const { return JoinGuildRequests().Contains(guildId); }
    int GetDailyBoughtLMItem(int itemId) const { return LMDailyBoughtItems().Get(itemId); }

    /// Whether the blacklist holds the player.
    bool Contains(std::string_view userId) const;
    int BlockedCount() const { return Blacklist().Count() / 2; }

    bool IsFriend(std::string_view userId) const;
    bool IsStudentOrTeacher(std::string_view userId) const;
};

} // namespace velmor
