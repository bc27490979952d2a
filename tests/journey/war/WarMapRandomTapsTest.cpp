#include "app/GameFlow.h"
#include "features/war/map/GuildWarBattleUI.h"
#include "journey/home/RandomTaps.h"
#include "sandbox/world/Role.h"
#include "sandbox/world/WarMapWorld.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/war/LMCLog.h"
#include "state/models/war/TDCModel.h"
#include "state/rules/war/WarMapGeometry.h"

namespace velmor {
namespace {

using namespace random_taps;

// A cell's garrison or ground, appearing on a map already drawn, once crashed the software renderer: seeds 4001,
// 6007, 6011 and 6014 of the guild war and 6008 and 6011 of the frontier, the last few only after hundreds of taps.
constexpr int LongRunTaps = 1'500;
constexpr FixedSeed GuildWarSeeds[] = {71, 72, 73, 4001, 6007, 6011, {6014, LongRunTaps}};
constexpr FixedSeed FrontierSeeds[] = {74, 75, {6008, LongRunTaps}, {6011, 800}};

/// A player in the middle of a war: home from a launch, he taps the war's timer first, then taps as blindly as
/// anyone, on the map and its windows. His force waits to act for an hour, so a move is offered as a skip; his war's
/// log opens with one of his own fights, whose report the server keeps.
class WarMapRandomTaps : public RandomTaps {
protected:
    WarMapRandomTaps(bool guildWar) : dice(Seed())
    {
        server.EditNewRoles([guildWar](sandbox::Role& role) {
            sandbox::WarMap& war = guildWar ? role.Wars.Edit().Guild : role.Wars.Edit().DovavOzu;
            sandbox::WarPlayer& player = war.Player;
            player.LockTo = role.SettledAt + 3600;
            // The guild war's player has just moved, the frontier's has fallen and waits to be reborn.
            player.LastAction = guildWar ? 1 : 0;
            player.DiedAt = guildWar ? 0 : role.SettledAt - 30;
            const auto& fights = role.Battles->Fights;
            if (fights.empty())
                return;
            const sandbox::Fight& fight = fights.rbegin()->second;
            sandbox::AddLog(war, {.Pos = player.Position,
                                  .AtkGuild = player.Side == 1 ? war.TeamA : war.TeamB,
                                  .AtkName = role.Name,
                                  .DefName = fight.Defender.Name,
                                  .AtkPoint = 40,
                                  .AtkScriptId = fight.Id,
                                  .AtkText = LMCLog::AttackWon,
                                  .DefText = LMCLog::DefenceLost,
                                  .DefScriptId = fight.Id,
                                  .DefPoint = 10});
        });
    }

    virtual const char* Timer() const = 0;
    virtual int Position() const = 0;

    void ArriveHome() override
    {
        // The server may be refusing or stalling just then: the taps go on from wherever he is.
        if (const Node timer = ui.Find(Timer()))
            ui.TapAt(timer.ScreenRect().Center());
        ui.Step(2);
    }

    int PlacesIn(const Node& control) const override
    {
        constexpr int MapPlaces = 12;
        return control.Describe().starts_with("'mapRect'") ? MapPlaces : 1;
    }

    /// The map is one control of 91 cells: the finger goes to his own cell, to a cell beside it, mostly after his
    /// figure, or anywhere.
    Vector2 TapPoint(const Node& control) override
    {
        if (!control.Describe().starts_with("'mapRect'"))
            return RandomTaps::TapPoint(control);
        const Rect map = control.ScreenRect();
        const auto at = [&map](int cell) {
            const float column = (static_cast<float>(WarMap::Column(cell)) + 0.5f) / WarMap::Columns;
            const float row = (static_cast<float>(WarMap::Row(cell)) + 0.5f) / WarMap::Rows;
            return Vector2{map.origin.x + column * map.size.x, map.origin.y + map.size.y - row * map.size.y};
        };
        const int own = Position();
        const int roll = std::uniform_int_distribution(0, 9)(dice);
        if (!WarMap::IsValidCellId(own, false) || roll >= 8)
            return at(std::uniform_int_distribution(0, WarMap::CellCount - 1)(dice));
        if (roll < 3)
            return at(own);
        constexpr int Steps[] = {-WarMap::Columns, WarMap::Columns, -1, 1};
        const int next = own + Steps[std::uniform_int_distribution(0, 3)(dice)];
        // Now and then at a cell beside him with his figure let go, which only shows that cell.
        const Node screen = ui.Find("GuildWarBattleUI");
        if (screen && screen.Get<GuildWarBattleUI>().IsPlayerSelected() != (roll < 6))
            ui.TapAt(at(own));
        return at(WarMap::IsValidCellId(next, false) ? next : own);
    }

private:
    std::mt19937 dice;
};

class GuildWarRandomTaps : public WarMapRandomTaps {
protected:
    GuildWarRandomTaps() : WarMapRandomTaps(true) {}
    const char* Timer() const override { return "HomeWarTimers/guildWarTimer"; }
    int Position() const override { return GameFlow::Instance().Client().BattleData().LMC_Position(); }
};

class FrontierRandomTaps : public WarMapRandomTaps {
protected:
    FrontierRandomTaps() : WarMapRandomTaps(false) {}
    const char* Timer() const override { return "HomeWarTimers/tdcTimer"; }
    int Position() const override { return GameFlow::Instance().Client().BattleData().TDCData().Position(); }
};

TEST_P(GuildWarRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

TEST_P(FrontierRandomTaps, NeitherCrashNorWarn)
{
    Play();
}

INSTANTIATE_TEST_SUITE_P(Seeds, GuildWarRandomTaps, testing::ValuesIn(ChosenSeeds(GuildWarSeeds)));
INSTANTIATE_TEST_SUITE_P(Seeds, FrontierRandomTaps, testing::ValuesIn(ChosenSeeds(FrontierSeeds)));

} // namespace
} // namespace velmor
