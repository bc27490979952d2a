#pragma once

#include "features/heroes/detail/OpenHeroDetail.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "support/ui/Journey.h"

namespace velmor {

/// Opens the hero detail screen as the roster does, on the player's heroes in id order.
class HeroDetailJourney : public Journey {
protected:
    using Journey::Journey;

    HeroDetailOpening::Heroes OwnHeroes()
    {
        HeroDetailOpening::Heroes heroes;
        for (const auto& [id, hero] : Client().UserHeroes().Heroes())
            heroes.push_back(hero);
        return heroes;
    }

    int IndexOf(const HeroDetailOpening::Heroes& heroes, int heroId)
    {
        for (size_t i = 0; i < heroes.size(); ++i)
            if (heroes[i]->Id() == heroId)
                return static_cast<int>(i);
        return -1;
    }

    void OpenDetail(HeroDetailOpening opening)
    {
        OpenHeroDetail(std::move(opening));
        ui.WaitFor("HeroDetailUI/detailContentHero");
    }

    void OpenOwn(int index = 0, HeroDetailTab tab = HeroDetailTab::Hero)
    {
        const GameModel& game = Client().GameModel();
        OpenDetail({.List = OwnHeroes(),
                    .Index = index,
                    .Glory = game.Glory(),
                    .PeakGloryLevel = game.PeakLevel(),
                    .Castle = "Capital",
                    .Tab = tab});
    }
};

} // namespace velmor
