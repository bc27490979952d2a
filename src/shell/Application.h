#pragma once

#include "app/GameFlow.h"
#include "shell/ArenaState.h"
#include "shell/CastleState.h"
#include "shell/CoLoaStates.h"
#include "shell/FightingState.h"
#include "shell/GuildSceneState.h"
#include "shell/HomeState.h"
#include "shell/InventoryState.h"
#include "shell/ListHeroState.h"
#include "shell/WarStates.h"
#include "shell/tutorial/NewbieGuide.h"
#include "shell/tutorial/TutorialMachine.h"

namespace velmor {

class GameUI;

/// The whole game, running in the current scene: the flow, and the states that open feature screens.
/// The services and the scene must outlive it.
class Application {
public:
    explicit Application(const FlowOptions& options = {});
    ~Application();

private:
    GameUI& ui;
    GameFlow flow;
    CastleState castle;
    ListHeroState listHero;
    ManagementState management;
    FightingState fighting;
    HomeState home{castle, fighting};
    InventoryState inventory;
    GuildSceneState guild;
    ActivityState activity;
    ArenaState arena;
    CoLoaWarState coLoaWar;
    CoLoaCastleState coLoaCastle;
    GuildWarState guildWar;
    DovavOzuWarState dovavOzuWar;
    TutorialMachine tutorials{flow, ui};
    NewbieGuide guide{flow, ui};
};

} // namespace velmor
