#pragma once

#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroSortCode.h"

namespace velmor {

/// Asks what the hero picker sorts by, and whether it hides busy heroes.
class SelectHeroListFilterUI final : public DialogController {
public:
    void Show(HeroSortCode type, bool isReadyHeroesOnly, Callback<HeroSortCode, bool> confirm);

private:
    void Confirm();

    /// In the order of `HeroSortCode`.
    List<Toggle> filterToggles{this, "filterToggles"};
    Toggle toggleReadyHeroesOnly{this, "toggleReadyHeroesOnly"};
    Button buttonConfirm{this, "buttonConfirm", &SelectHeroListFilterUI::Confirm};
    Callback<HeroSortCode, bool> onConfirm;
};

} // namespace velmor
