#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace velmor {

class FightingScript;

/// What the war log window needs of the war it lists: the fights behind the entries, and the viewer's side.
class GuildWarLogsDataSource {
public:
    /// `onResponse` gets null when the request failed or held no script.
    virtual void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) = 0;
    /// The viewer's guild or team, compared with an entry's attacker.
    virtual int TeamId() const = 0;

protected:
    ~GuildWarLogsDataSource() = default;
};

} // namespace velmor
