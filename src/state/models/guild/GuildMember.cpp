/*
 * Finds a member by user id with a linear scan; the map's own key is ignored, and the first match
 * wins.
 */
#include "state/models/guild/GuildMember.h"

#include "framework/sync/SyncMapModel.h"

namespace velmor {

GuildMember::GuildMember() = default;

Ref<GuildMember> FindByUserId(const SyncMapModel<GuildMember>& members, std::string_view userId)
{
    for (const auto& [id, member] : members)
        if (member->UserId() == userId)
            return member;
    return nullptr;
}

} // namespace velmor
