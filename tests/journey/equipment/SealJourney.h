#pragma once

#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/seals/OpenSealView.h"
#include "features/equipment/seals/SealViewUI.h"
#include "sandbox/world/Role.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "support/ui/Journey.h"

#include <functional>

namespace velmor {

/// The sample role's seals, opened from the bag as the inventory opens them, or on the warlord.
class SealJourney : public Journey {
protected:
    using Journey::Journey;

    /// The first seal in the bag that passes the test.
    Ref<Equipment> FindSeal(const std::function<bool(const Equipment&)>& test)
    {
        for (const auto& [id, piece] : Client().Inventory().Equipments())
            if (!piece->IsEmpty() && piece->IsSeal() && test(*piece))
                return piece;
        throw std::runtime_error("the bag holds no such seal");
    }

    Ref<Equipment> RowsSeal()
    {
        return FindSeal([](const Equipment& seal) { return seal.Quality() == 5; });
    }

    /// The unenchanted one of the three alike.
    Ref<Equipment> FusionSeal()
    {
        return FindSeal([](const Equipment& seal) {
            return seal.Quality() == 2 && seal.SealEnchantLevel() == 0 && seal.ItemType() == 37;
        });
    }

    Ref<HeroModel> Warlord() { return Client().GetHero(Client().UserHeroes().WarlordId()); }

    SealViewUI& Open(Ref<Equipment> seal, Ref<HeroModel> hero = nullptr, bool viewOnly = false,
                     Callback<Callback<Ref<Equipment>>> onReplace = {})
    {
        OpenSealView(std::move(seal), std::move(hero), viewOnly, std::move(onReplace));
        ui.WaitFor("SealViewUI/titleName");
        view = ui.Find("SealViewUI").Get<SealViewUI>();
        return View();
    }

    /// The last one opened: dialogs above it hide it from the driver.
    SealViewUI& View() { return *view; }

    void EditSeal(int sealId, const std::function<void(sandbox::Piece&)>& change)
    {
        Edit([=](sandbox::Role& role) { change(role.Bag.at(sealId)); });
    }

    /// Taps the cell of a grid at that index, scrolling it into view first.
    void TapCell(const std::string& table, int index)
    {
        const TableView grid(ui.Find(table));
        grid.ScrollToRow(index);
        ui.Wait(0.5);
        const Node cell = grid.CellAt(index);
        ASSERT_TRUE(cell) << "entry " << index << " is in view";
        ui.TapAt(cell.ScreenRect().Center());
        ui.Step(2);
    }

    Weak<SealViewUI> view;

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("equipment/seals/{0}", name)); }
};

} // namespace velmor
