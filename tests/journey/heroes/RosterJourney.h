#pragma once

#include "base/Format.h"
#include "engine/Widgets.h"
#include "features/heroes/HeroListUI.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"

namespace velmor {

/// The roster, reached as a player reaches it: from the home dock.
class RosterJourney : public Journey {
protected:
    using Journey::Journey;

    void OpenRoster()
    {
        ui.Tap("HomeUI/buttonHeroes");
        WaitForState(GameState::ListHero);
        ui.WaitFor("HeroListUI/HeroListCell");
    }

    /// Also while another screen is over it.
    HeroListUI& Roster() { return GameUI::Instance().GetLoadedUI("UI/HeroListUI").Get<HeroListUI>(); }

    void SortBy(int code)
    {
        Dropdown(ui.Find("HeroListUI/filter")).SetIndex(code);
        ui.Step(2);
    }

    void View(std::string_view tab)
    {
        ui.Tap(Format("HeroListUI/{0}", tab));
        ui.Step(2);
    }

    /// The path of the cell that shows the hero, scrolled into view.
    std::string CellOf(int heroId)
    {
        const HeroListUI::Heroes& heroes = Roster().SortedHeroes();
        int index = 0;
        while (index < static_cast<int>(heroes.size()) && !(heroes[index] && heroes[index]->Id() == heroId))
            ++index;
        if (index == static_cast<int>(heroes.size()))
            ADD_FAILURE() << "hero " << heroId << " is not listed";
        TableView(ui.Find("HeroListUI/table")).ScrollToRow(index);
        ui.Step(3);
        const Node cell = Roster().GetHeroCell(index);
        for (int n = 0; n < 12; ++n) {
            const std::string path = Format("HeroListUI/HeroListCell[{0}]", n);
            if (ui.Find(path) == cell)
                return path;
        }
        ADD_FAILURE() << "the cell of hero " << heroId << " is not in view";
        return "HeroListUI/HeroListCell";
    }

    /// The first of the player's heroes that fits.
    Ref<HeroModel> HeroWhere(const std::function<bool(const HeroModel&)>& fits)
    {
        for (const auto& [id, hero] : Client().UserHeroes().Heroes())
            if (fits(*hero))
                return hero;
        ADD_FAILURE() << "no such hero";
        return nullptr;
    }
};

} // namespace velmor
