#pragma once

#include "base/Format.h"
#include "engine/Widgets.h"
#include "features/heroes/detail/HeroDetailSelectCell.h"
#include "features/heroes/detail/HeroDetailUI.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "support/ui/Journey.h"

#include <functional>

namespace velmor {

/// Opens the hero detail screen as the roster does, on the player's heroes in id order.
class HeroDetailJourney : public Journey {
protected:
    using Journey::Journey;
    using Heroes = HeroDetailOpening::Heroes;

    Heroes OwnHeroes()
    {
        Heroes heroes;
        for (const auto& [id, hero] : Client().UserHeroes().Heroes())
            heroes.push_back(hero);
        return heroes;
    }

    static int IndexOf(const Heroes& heroes, int heroId)
    {
        for (size_t i = 0; i < heroes.size(); ++i)
            if (heroes[i]->Id() == heroId)
                return static_cast<int>(i);
        return -1;
    }

    /// The first of the player's heroes that passes the test, besides the warlord.
    int FindHero(const std::function<bool(const HeroModel&)>& test)
    {
        for (const Ref<HeroModel>& hero : OwnHeroes())
            if (hero->Id() != Client().UserHeroes().WarlordId() && test(*hero))
                return hero->Id();
        ADD_FAILURE() << "no such hero";
        return 0;
    }

    /// What the sandbox holds of the player now.
    sandbox::Role RoleNow()
    {
        sandbox::Role copy;
        server.Edit([&](sandbox::Role& role) { copy = role; });
        return copy;
    }

    void OpenDetail(HeroDetailOpening opening)
    {
        OpenHeroDetail(std::move(opening));
        ui.WaitFor("HeroDetailUI/textTitle");
    }

    /// As the roster opens it: the player's own heroes, glory and castle, and a list that it reloads when asked.
    void OpenOwn(int heroId, HeroDetailTab tab = HeroDetailTab::Hero, bool reloads = true)
    {
        const Heroes heroes = OwnHeroes();
        const GameModel& game = Client().GameModel();
        OpenDetail({.List = heroes,
                    .Index = IndexOf(heroes, heroId),
                    .Glory = game.Glory(),
                    .PeakGloryLevel = game.PeakLevel(),
                    .Castle = "Capital",
                    .OnListChanged = reloads ? Callback<Callback<Heroes>>(host.Owned([this](Callback<Heroes> receive) {
                        ++listRequests;
                        receive(nextList ? nextList() : OwnHeroes());
                    }))
                                             : nullptr,
                    .Tab = tab});
    }

    /// Taps the selector's row of that index, scrolling it into view first.
    void Page(int row)
    {
        TableView(ui.Find("HeroDetailUI/selector")).RevealRow(row);
        ui.Step(5);
        const std::vector<Node> cells = ui.FindAll("HeroDetailUI/HeroDetailSelectCell");
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].Get<HeroDetailSelectCell>().Index() == row)
                return ui.Tap(Format("HeroDetailUI/HeroDetailSelectCell[{0}]", i));
        ADD_FAILURE() << "no row " << row;
    }

    bool IsOn(std::string_view toggle)
    {
        return Toggle(ui.Find(std::string("HeroDetailUI/") + std::string(toggle))).IsOn();
    }

    std::string ShownName() { return ui.Read("HeroDetailUI/textTitle"); }

    std::string Shown(std::string_view id) { return ui.Read(std::string("HeroDetailUI/") + std::string(id)); }

    Owner host;
    int listRequests = 0;
    /// What the host hands back after a retirement; by default its reloaded roster.
    std::function<Heroes()> nextList;
};

} // namespace velmor
