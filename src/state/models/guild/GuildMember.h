#pragma once

#include "framework/sync/InstanceModel.h"

namespace velmor {

/// A player as a guild, a friend list or a war ranking lists them. Each place fills only the fields it shows.
class GuildMember : public InstanceModel {
public:
    enum Relation { Friend = 1, Teacher, Student };

    GuildMember();

    Field<int> Id{this, 0};
    Field<std::string> UserId{this, 1};
    Field<std::string> UserName{this, 2};
    /// The hero in the portrait.
    Field<int> Warlord{this, 3};
    Field<int64_t> Glory{this, 4};
    /// 0 while online, else the time at which the player went offline.
    Field<int64_t> Status{this, 5};
    Field<int> Power{this, 7};
    /// Merit in the guild war.
    Field<int> Points{this, 8};
    Field<int> Title{this, 9};
    /// A `Relation`.
    Field<int> FriendType{this, 10};
    Field<int> FriendCash{this, 11};
    Field<int64_t> CanSendGiftToStudentAt{this, 12};
    Field<bool> SelectedGuildWar{this, 13};
    Field<int> GuildPoints{this, 14};

    bool IsOnline() const { return Status() == 0; }
};

template <class T>
class SyncMapModel;

/// Null when the player is not among them.
Ref<GuildMember> FindByUserId(const SyncMapModel<GuildMember>& members, std::string_view userId);

} // namespace velmor
