/*
 * Opens the hero roster and the generals' titles as states, and lets the player go from the roster
 * to the titles and back. That trip stays inside the roster's state: it swaps screens without
 * changing the game state.
 */
#include "shell/ListHeroState.h"

#include "app/GameFlow.h"
#include "app/states/GameStates.h"
#include "features/heroes/HeroListUI.h"
#include "features/heroes/titles/GeneralTitleUI.h"
#include "features/heroes/titles/OpenTitles.h"
#include "ui_common/GameUI.h"

namespace velmor {
namespace {

void BrowseHeroes(HeroListUI& list)
{
    list.Show(FILTER_POWER, list.Owned([&list] { GameFlow::Instance().States().BackToHome(list, false); }));
}

} // namespace

void ListHeroState::Enter()
{
    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<HeroListUI>("UI/HeroListUI", ui.Owned([](HeroListUI& list) {
        BrowseHeroes(list);
        ShowHeroListBtnHeroTitles(list);
    }));
}

void ManagementState::Enter()
{
    OpenGeneralTitlesLayer(GameUI::Instance().Owned(
        [](GeneralTitleUI& screen) { GameFlow::Instance().States().BackToHome(screen, true); }));
}

// Works as a loop of callbacks: the button opens the titles, and closing them shows the roster and
// calls this function again. Each round starts from a new callback, so the calls do not nest.
void ShowHeroListBtnHeroTitles(HeroListUI& list)
{
    list.CheckShowBtnHeroTitles(list.Owned([&list] {
        OpenGeneralTitlesLayer(list.Owned([&list](GeneralTitleUI& titles) {
            GameUI& ui = GameUI::Instance();
            // The titles are released before the roster is put on top, then the roster gets its
            // list and its button callback anew.
            ui.ReleaseUI(&titles, true);
            ui.ShowUIOnTop<HeroListUI>("UI/HeroListUI");
            BrowseHeroes(list);
            ShowHeroListBtnHeroTitles(list);
        }));
    }));
}

} // namespace velmor
