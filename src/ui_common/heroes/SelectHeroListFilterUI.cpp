/*
 * Preselects the current choice, and on confirming hands the sort code and filter to the callback
 * before closing.
 */
#include "ui_common/heroes/SelectHeroListFilterUI.h"

namespace velmor {

VELMOR_CONTROLLER(SelectHeroListFilterUI);

void SelectHeroListFilterUI::Show(HeroSortCode type, bool isReadyHeroesOnly, Callback<HeroSortCode, bool> confirm)
{
    onConfirm = std::move(confirm);
    filterToggles[type].SetOn(true);
    toggleReadyHeroesOnly.SetOn(isReadyHeroesOnly);
}

void SelectHeroListFilterUI::Confirm()
{
    // A toggle's position is its sort code: position 1 reports `FILTER_LEVEL`.
    for (int code = 0; code < filterToggles.Count(); ++code)
        if (filterToggles[code].IsOn())
            onConfirm(HeroSortCode{code}, toggleReadyHeroesOnly.IsOn());
    Close();
}

} // namespace velmor
