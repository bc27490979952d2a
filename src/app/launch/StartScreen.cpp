/*
 * Opens the title picture once and keeps it over changes of state until Release. Its change
 * buttons first drop the stored choice and then switch to the Init state.
 */
#include "app/launch/StartScreen.h"

#include "app/GameFlow.h"
#include "app/launch/LanguageChoice.h"
#include "app/launch/ServerChoice.h"
#include "app/launch/StartUI.h"
#include "app/states/GameStates.h"
#include "ui_common/GameUI.h"

namespace velmor {

void StartScreen::Show()
{
    if (startUI)
        return;
    startUI = GameUI::Instance().ShowUIOnTop<StartUI>("UI/StartUI");
    startUI->Show(Owned(&StartScreen::ShowChangeServer), Owned(&StartScreen::ShowChangeLanguage));
    startUI->ShowChoices(flow.Server().ServerConfigInfo().ServerName, LanguageChoice::LanguageName());
    startUI->ShowVersionNotify(flow.Server().ClientVersionStatus);
    // The buttons stay hidden until the login screen offers them.
    OfferChanges(false);
}

void StartScreen::Release()
{
    // The pointer is cleared here, so that OfferChanges does nothing afterwards and the next Show
    // opens a new picture.
    GameUI::Instance().ReleaseUI(std::exchange(startUI, nullptr), true);
}

void StartScreen::OfferChanges(bool offered)
{
    if (!startUI)
        return;
    // A button needs both the caller's offer and a build with several choices.
    startUI->ShowChangeServer(offered && VelmorSettings::IsMultiServers());
    startUI->ShowChangeLanguage(offered && VelmorSettings::IsMultiLanguages());
}

void StartScreen::ShowChangeServer()
{
    flow.Server().Select(VelmorSettings::ConfigId::None);
    flow.States().ChangeState(GameState::Init);
}

void StartScreen::ShowChangeLanguage()
{
    LanguageChoice::Forget();
    flow.States().ChangeState(GameState::Init);
}

} // namespace velmor
