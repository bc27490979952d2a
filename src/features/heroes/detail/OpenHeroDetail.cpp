/*
 * Opens the hero detail screen from a routine that waits, frame by frame, until both the layout
 * and the first portrait are ready.
 */
#include "features/heroes/detail/OpenHeroDetail.h"

#include "features/heroes/detail/HeroDetailTabHero.h"
#include "features/heroes/detail/HeroDetailUI.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

namespace {

constexpr const char* Path = "UI/HeroDetailUI";

Routine Open(HeroDetailOpening opening)
{
    GameUI& ui = GameUI::Instance();
    // The list must not be empty here, or the upper bound would be -1; OpenHeroDetail checks that.
    // Index 7 in a list of 3 gives 2.
    const int first = std::clamp(opening.Index, 0, static_cast<int>(opening.List.size()) - 1);
    // Shown with its portrait from the first frame. The portrait loads while the layout does.
    const RoutineHandle portrait = ui.StartRoutine(HeroDetailTabHero::LoadHeroImage(opening.List[first]->Id()));
    while (!ui.CheckAndLoadUI(Path, true) || portrait.IsRunning())
        co_await NextFrame();
    // Taken out first, because the opening itself is moved into the lambda below.
    Callback<> onClose = std::move(opening.OnClose);
    OpenDialog<HeroDetailUI>(Path,
                             ui.Owned([opening = std::move(opening)](HeroDetailUI& screen) { screen.Show(opening); }),
                             std::move(onClose));
}

} // namespace

void OpenHeroDetail(HeroDetailOpening opening)
{
    if (opening.List.empty())
        return;
    GameUI::Instance().StartRoutine(Open(std::move(opening)));
}

} // namespace velmor
