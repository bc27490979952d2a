/*
 * Fills a list with a button for each offered language, marks the one in use and passes the
 * pressed one to the caller's callback.
 */
#include "app/launch/SelectLanguageUI.h"

#include "data/VelmorSettings.h"
#include "ui_common/GameUI.h"

namespace velmor {

VELMOR_CONTROLLER(SelectLanguageUI);

void SelectLanguageUI::Show(Callback<UILanguage> onSelectLanguage)
{
    // Emptied first, so that a second Show does not double the buttons.
    languageItems.Resize(0);
    for (const UILanguage language : VelmorSettings::ConfigLanguagues()) {
        const Button item = languageItems.Add();
        item.SetCaption(VelmorSettings::GetLanguageName(static_cast<int>(language)));
        item.SetProperty("main", language == Locale::Language());
        item.OnClick().Set(Owned([onSelectLanguage, language] { onSelectLanguage(language); }));
    }
}

void SelectLanguageUI::OnUIRefresh()
{
    GameUI::Instance().CheckShowExitGame();
}

} // namespace velmor
