/*
 * Opens the guild scene and the activity hub as game states; the hub returns to the home when it
 * closes, while the guild's opener is given no closing callback here.
 */
#include "shell/GuildSceneState.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/guild/OpenGuild.h"
#include "features/guild/hub/ActivityUI.h"
#include "ui_common/GameUI.h"

namespace velmor {

void GuildSceneState::Enter()
{
    ShowGuildUI();
}

void ActivityState::Enter()
{
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<ActivityUI>("UI/ActivityUI", ui.Owned([](ActivityUI& hub) {
        hub.ShowActivity(hub.Owned([&hub] { GameFlow::Instance().States().BackToHome(hub, true); }));
    }));
}

} // namespace velmor
