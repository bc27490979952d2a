/*
 * Opens the title detail dialog and the titles screen. The screen has two entry points: the layer
 * version leaves its release to the caller, and the plain version is built on it and supplies a
 * callback that does the release.
 */
#include "features/heroes/titles/OpenTitles.h"

#include "data/tables/heroes/GeneralTitleInfo.h"
#include "features/heroes/titles/GeneralTitleUI.h"
#include "features/heroes/titles/HeroTitleDetailUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

void OpenHeroTitleDetail(int warlordTitle, int generalTitle)
{
    // Checked before opening, because the dialog looks the title up without a check of its own.
    if (generalTitle < 1 || !GeneralTitleInfo::Contains(generalTitle))
        return;
    OpenDialog<HeroTitleDetailUI>("UI/HeroTitleDetailUI",
                                  GameUI::Instance().Owned([warlordTitle, generalTitle](HeroTitleDetailUI& dialog) {
                                      dialog.Show(warlordTitle, generalTitle);
                                  }));
}

void OpenGeneralTitlesLayer(Callback<GeneralTitleUI&> onClose)
{
    GeneralTitleUI& screen = GameUI::Instance().ShowUIOnTop<GeneralTitleUI>("UI/GeneralTitleUI", true);
    // The screen passes itself to onClose, so the caller knows which instance to release.
    screen.Show(screen.Owned([&screen, onClose] { onClose(screen); }));
}

void OpenGeneralTitles(Callback<> onClosed)
{
    OpenGeneralTitlesLayer(GameUI::Instance().Owned([onClosed](GeneralTitleUI& screen) {
        // The release comes first, so onClosed runs when this screen has already been given up.
        // The reference must not be used after this line.
        GameUI::Instance().ReleaseUI(&screen, true);
        onClosed();
    }));
}

} // namespace velmor
