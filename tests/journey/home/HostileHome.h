#pragma once

#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "support/TestSandbox.h"

#include <map>
#include <vector>

namespace velmor {

/// Player records as a server that ignores its own tables could sync them, key by key, beside the keys that the
/// models declare: the sandbox's sync would refuse to write these. Pushed as the role's own push.
struct HostileHome {
    std::vector<FBEncode> Elements;

    /// A quest line whose groups hold these quests: id, done, needed.
    static FBEncode QuestLine(int lineId, const std::map<int, std::vector<int>>& groups)
    {
        return MapElement(lineId).addInt(1, lineId).addMapArrayInt(
            2, FBEncode::Entries<std::vector<int>>(groups.begin(), groups.end()));
    }

    void PushTo(TestSandbox& server) const
    {
        server.Push(Command::RoleLoad, FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, Elements));
    }
};

} // namespace velmor
