#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui_common/heroes/HeroSortCode.h"

#include <vector>

namespace velmor {

class HeroModel;

/// What a screen asks of the hero picker: which of the player's heroes it lists, how it sorts them, and what the
/// choice does.
struct HeroPicking {
    using Heroes = std::vector<Ref<HeroModel>>;

    /// Takes out, before each sort, the heroes that may not be chosen.
    Callback<Heroes&> Filter;
    HeroSortCode Sort = FILTER_POWER;
    /// Handed the chosen hero (null for the empty first row) and what closes the picker; nothing closes it before.
    Callback<const Ref<HeroModel>&, Callback<>> OnPick;
    /// An empty first row, for choosing no hero.
    bool OfferNone = false;
    /// In the roster's own kept window rather than in a picker of its own, which goes when it closes.
    bool InRoster = false;
};

/// Lists the player's heroes over the present screen, once it has loaded, unless `opener` has gone by then.
void OpenHeroPicker(const Owner& opener, HeroPicking picking);

} // namespace velmor
