/*
 * Settles what must be known before patching: ChooseDefaults selects a server and a language, and
 * Enter opens at most one chooser and starts the intro. The change to Patching comes from the
 * chooser's callback, or from the end of the intro when no chooser is open. `chooser` is what the
 * two paths share, and Exit releases it.
 */
#include "app/launch/InitState.h"

#include "app/GameFlow.h"
#include "app/intro/IntroUI.h"
#include "app/launch/LanguageChoice.h"
#include "app/launch/SelectLanguageUI.h"
#include "app/launch/SelectServerUI.h"
#include "app/launch/ServerChoice.h"
#include "app/sound/SoundScheduler.h"
#include "app/states/GameStates.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/storage/Preferences.h"
#include "ui_common/GameUI.h"
#include "ui_common/icons/VelmorAssets.h"

#include <stdexcept>

namespace velmor {

void InitState::ChooseDefaults()
{
    // OpenChooserIfNeeded takes the front of these lists without a check of its own, so it relies
    // on this one.
    if (VelmorSettings::ConfigServers().empty() || VelmorSettings::ConfigLanguagues().empty())
        throw std::runtime_error("The settings are missing, or list no server or no language");
    flow.Server().Select(VelmorSettings::ConfigServers().front());
    // Selecting the stored language again brings Locale in line with it. Select also stores its
    // argument, so the default counts as chosen from then on.
    if (const auto stored = LanguageChoice::SelectedLanguage())
        LanguageChoice::Select(*stored);
    else if (VelmorSettings::IsMultiLanguages())
        LanguageChoice::Select(UILanguage::VN);
}

void InitState::Enter()
{
    // Must come before the intro: when the intro was already seen, PlayIntro goes straight to
    // PatchUnlessChoosing, which looks at `chooser`.
    OpenChooserIfNeeded();
    StartRoutine(PlayIntro());
}

void InitState::Exit()
{
    // Clears the member as well, so a later Enter starts without a chooser. The released pointer
    // is null when none was opened.
    GameUI::Instance().ReleaseUI(std::exchange(chooser, nullptr), true);
}

// At most one chooser opens, and the server comes first: the language is asked for only when a
// server is already selected.
void InitState::OpenChooserIfNeeded()
{
    if (!VelmorSettings::IsMultiServers()) {
        flow.Server().Select(VelmorSettings::ConfigServers().front());
        if (!VelmorSettings::IsMultiLanguages())
            LanguageChoice::Select(VelmorSettings::ConfigLanguagues().front());
    }

    if (flow.Server().SelectedServer() == VelmorSettings::ConfigId::None) {
        auto& screen = GameUI::Instance().ShowUIOnTop<SelectServerUI>("UI/SelectServerUI");
        screen.Show(Owned(&InitState::SelectServer));
        chooser = &screen;
    } else if (!LanguageChoice::SelectedLanguage()) {
        auto& screen = GameUI::Instance().ShowUIOnTop<SelectLanguageUI>("UI/SelectLanguageUI");
        screen.Show(Owned(&InitState::SelectLanguage));
        chooser = &screen;
    }
}

void InitState::SelectServer(VelmorSettings::ConfigId id)
{
    flow.Server().Select(id);
    flow.States().ChangeState(GameState::Patching);
}

void InitState::SelectLanguage(UILanguage language)
{
    // Compared before Select, which sets Locale to the new language and would make the two equal.
    const bool changed = language != Locale::Language();
    LanguageChoice::Select(language);
    if (changed)
        StartRoutine(WaitFinishedCleanCachedUIInstances());
    else
        flow.States().ChangeState(GameState::Patching);
}

// Cached screens hold texts of the old language.
Routine InitState::WaitFinishedCleanCachedUIInstances()
{
    GameUI& ui = GameUI::Instance();
    ui.ShowLoading(TextData::getClientText(Text::PleaseWait), true, false);
    // Patching must wait for this, so the state changes only after the cleaning has finished and
    // the loading screen is hidden.
    co_await ui.CleanCachedUIInstances(VelmorAssets::PreloadUIs());
    ui.HideLoading();
    flow.States().ChangeState(GameState::Patching);
}

Routine InitState::PlayIntro()
{
    Preferences& preferences = Services::Current().Preferences();
    if (preferences.GetInt(KEY_INTRO_FINISHED) != 0) {
        // Set here only for an intro seen in an earlier run. A run that plays the slides now does
        // not set it in this routine.
        DoneShowIntro = true;
        PatchUnlessChoosing();
        co_return;
    }

    const Weak intro = GameUI::Instance().ShowUIOnTop<IntroUI>("UI/IntroUI");
    co_await intro->Play();
    // Written after the last tap, so an intro that is cut short by quitting plays again at the
    // next launch.
    preferences.SetInt(KEY_INTRO_FINISHED, 1);
    preferences.Save();
    flow.Sound().FadeOutSound();
    // The fade gets both steps as its callback, so the intro screen stays up until the fade calls
    // back.
    const auto onCovered = [this, intro] {
        GameUI::Instance().ReleaseUI(intro, true);
        PatchUnlessChoosing();
    };
    flow.States().Fade(GameStates::LongFade, Owned(onCovered));
}

void InitState::PatchUnlessChoosing()
{
    // While a chooser is open, its answer starts the patching. Changing the state here would skip
    // the player's choice.
    if (!chooser)
        flow.States().ChangeState(GameState::Patching);
}

} // namespace velmor
