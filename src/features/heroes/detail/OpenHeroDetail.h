#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui_common/heroes/HeroSortCode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

class HeroModel;

/// The tab that the hero detail screen opens on.
enum class HeroDetailTab { Hero, Skill, LienKet };

/// What a host hands the hero detail screen.
struct HeroDetailOpening {
    using Heroes = std::vector<Ref<HeroModel>>;

    /// The heroes that can be paged through, in the host's order; at least one.
    Heroes List;
    /// The value that the selector's rows show.
    HeroSortCode StatType = FILTER_POWER;
    /// The hero shown first.
    int Index = 0;
    /// Of the heroes' owner: picks the warlord row of a general's title.
    int64_t Glory = 0;
    /// Of the heroes' owner: the seal slot opens at 8.
    int PeakGloryLevel = 0;
    /// Shown for a hero without a post. Rich text: what a player typed comes escaped.
    std::string Castle;
    /// Another player's heroes or a prize: nothing that changes the hero is offered.
    bool ViewOnly = false;
    /// Asked after a retirement for the host's up-to-date list. Without it a retirement closes the screen.
    Callback<Callback<Heroes>> OnListChanged;
    /// Once the screen has gone.
    Callback<> OnClose;
    HeroDetailTab Tab = HeroDetailTab::Hero;
};

/// Loads the screen, puts the first hero's portrait in the cache, and then shows the screen over a picture of the
/// present one. The instance is kept for the next opening. Nothing opens for an empty list.
void OpenHeroDetail(HeroDetailOpening opening);

} // namespace velmor
