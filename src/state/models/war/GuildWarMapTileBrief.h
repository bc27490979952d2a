#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// Who holds a cell of a war map.
enum class WarSide { Neutral, A, B };

/// What the map needs to draw one cell. One that was never sent is neutral and empty.
class GuildWarMapTileBrief : public SyncArrayPrimive<int> {
public:
    WarSide Owner() const { return WarSide{At(1)}; }
    int MissionA() const { return At(2); }
    int NumOfForces() const { return At(3); }
    int BossReturnAt() const { return At(4); }
    int MissionB() const { return At(5); }
};

} // namespace velmor
