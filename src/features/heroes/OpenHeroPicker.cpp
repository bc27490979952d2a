/*
 * Opens the hero list in selection mode once its window has loaded, turning a HeroPicking into the
 * arguments of HeroListUI::Show.
 */
#include "features/heroes/OpenHeroPicker.h"

#include "features/heroes/HeroListUI.h"
#include "ui_common/GameUI.h"

namespace velmor {

void OpenHeroPicker(const Owner& opener, HeroPicking picking)
{
    const auto show = [picking](HeroListUI& list) {
        // The list itself stores the callbacks made below, so they refer to it weakly instead of
        // owning it.
        const Weak<HeroListUI> shown(list);
        const Callback<> close = list.Owned([shown] { shown->Close(); });
        const auto choose = [onPick = picking.OnPick, close](const Ref<HeroModel>& hero) { onPick(hero, close); };
        const bool destroy = !picking.InRoster;
        list.Show(picking.Sort, list.Owned([shown, destroy] { GameUI::Instance().ReleaseUI(shown, destroy); }),
                  list.Owned(choose), picking.Filter, picking.OfferNone);
    };
    GameUI::Instance().ShowUIWithOverlayBackgroundAsync<HeroListUI>(
        picking.InRoster ? "UI/HeroListUI" : "UI/HeroListUI2", opener.Owned(show));
}

} // namespace velmor
