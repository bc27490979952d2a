/*
 * Lists the states that GameStates maps to handlers and its machine switches between.
 */
#pragma once

namespace velmor {

enum class GameState {
    Init,
    Patching,
    Login,
    Home,
    Castle,
    ListHero,
    Inventory,
    Fighting,
    Management,
    Guild,
    Activity,
    GuildWar,
    DovavOzuWar,
    Arena,
    CoLoaWar,
    CoLoaCastle,
};

} // namespace velmor
