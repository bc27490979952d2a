#pragma once

#include "app/states/StateHandler.h"
#include "features/war/source/GuildWarBattleDataSource.h"

#include <memory>

namespace velmor {

/// A war fought on the tile map: the map screen over that war's data source, fetched again after a lost link.
class WarMapState : public StateHandler {
public:
    void Enter() override;
    void Execute() override;

protected:
    enum class War { Guild, DovavOzu };
    explicit WarMapState(War war) : war(war) {}

private:
    War war;
    std::unique_ptr<GuildWarBattleDataSource> dataSource;
};

/// The alliance war between two guilds.
class GuildWarState final : public WarMapState {
public:
    GuildWarState() : WarMapState(War::Guild) {}
};

/// The DovavOzu war of a day's match.
class DovavOzuWarState final : public WarMapState {
public:
    DovavOzuWarState() : WarMapState(War::DovavOzu) {}
};

} // namespace velmor
