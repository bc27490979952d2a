#pragma once

#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/guild/GuildMember.h"

namespace velmor {

class GuildModel : public SyncModel {
public:
    /// The rows of `GuildFuncInfo`.
    enum Func { FuncMember = 1, FuncVicePresident, FuncPresident };

    /// The war title of a member who holds none.
    static constexpr int NoTitle = 8;
    /// The research whose level is the guild's own, and caps every other.
    static constexpr int GuildLevelResearch = 1;

    GuildModel();

    Field<int> Id{this, 0};
    Field<std::string> Name{this, 1};
    /// A user id, as are the vice presidents.
    Field<std::string> President{this, 2};
    Field<SyncArrayPrimive<std::string>> VicePresidents{this, 3};
    Field<int> Icon{this, 4};
    Field<SyncMapModel<GuildMember>> Members{this, 5};
    /// Oldest first, each as "<Unix time>;<text>".
    Field<SyncArrayPrimive<std::string>> Logs{this, 6};
    Field<SyncMapModel<GuildMember>> JoinRequests{this, 7};
    Field<std::string> Announcement{this, 8};
    Field<int64_t> Glory{this, 9};
    /// The server's count: `Members` may hold fewer.
    Field<int> NumOfMembers{this, 10};
    Field<int> Rank{this, 11};
    /// Sent back with the next fetch, so that the server answers with the changes only.
    Field<int> DataVersion{this, 12};
    Field<int> Power{this, 14};
    Field<int> DailyJoinGuildWar{this, 15};
    /// The user id that holds each war title.
    Field<SyncArrayPrimive<std::string>> Titles{this, 17};
    /// Both by research type.
    Field<SyncMapPrimitive<int>> ResearchLevels{this, 19};
    Field<SyncMapPrimitive<int>> ResearchExp{this, 20};
    Field<int> MaxMembers{this, 21};
    Field<SyncArrayPrimive<int>> CoLoaDailyRegisterRooms{this, 22};
    Field<int> CoLoaBonusAtkStrong{this, 23};
    Field<int> CoLoaBonusDefStrong{this, 24};

    int GuildLevel() const { return ResearchLevels().Get(GuildLevelResearch); }

    /// A stranger also gets `FuncMember`.
    Func GetFuncOfMember(std::string_view userId) const;
    int GetTileOfMember(std::string_view userId) const;
    /// Null for a stranger.
    Ref<GuildMember> GetMember(std::string_view userId) const { return FindByUserId(Members(), userId); }
};

} // namespace velmor
