#include "framework/sync/SyncData.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/guild/GuildModel.h"

namespace velmor::sandbox {

namespace {

constexpr const char* FounderId = "900";

FBEncode MemberOf(const std::string& userId, const std::string& name, int warlord, int64_t glory)
{
    const int id = std::stoi(userId);
    return MapElement(id).addInt(0, id).addString(1, userId).addString(2, name).addInt(3, warlord).addLong(4, glory);
}

void FetchGuild(Call& call)
{
    constexpr int Places = 30;
    Require(call.Role.GuildId > 0, "You are not in a guild.");
    std::vector<FBEncode> members{MemberOf(FounderId, "Maren", call.Role.Warlord, 52'000)};
    for (const Account& account : call.World.Accounts) {
        if (const auto& role = account.Role; role && role->GuildId == call.Role.GuildId)
            members.push_back(MemberOf(role->UserId, role->Name, role->Warlord, role->Amount(ResourceType::Glory)));
    }
    call.Reply.addObject(0, FBEncode()
                                .addInt(0, call.Role.GuildId)
                                .addString(1, SandboxGuildName)
                                .addString(2, FounderId)
                                .addInt(4, 1)
                                .addArrayObject(5, members)
                                .addString(8, "Keep the beacons lit.")
                                .addInt(10, static_cast<int>(members.size()))
                                .addMapInt(19, {{GuildModel::GuildLevelResearch, 1}})
                                .addInt(21, Places));
}

} // namespace

HandlerTable GuildHandlers()
{
    return {{Command::GuildData, FetchGuild}};
}

} // namespace velmor::sandbox
