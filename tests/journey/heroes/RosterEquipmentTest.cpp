/*
 * Plays the gear view of the roster: filling an empty slot, stepping through worn pieces,
 * replacing one and taking all of them off. The fixture strips the warlord down to two pieces
 * before the role is used and puts the rest in the bag, so empty slots and candidates are both at
 * hand. OpenWarlordRow() has to run first in a test, because it sets the row from which Slot()
 * builds its paths.
 */
#include "RosterJourney.h"
#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "sandbox/world/Progress.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/inventory/InventoryGridUI.h"

namespace velmor {
namespace {

using testing::ElementsAre;

/// The roster's gear view, with the warlord wearing only a helmet and a weapon.
class RosterEquipment : public RosterJourney {
protected:
    // Set in the constructor, so it is in place before a test body enters the game.
    RosterEquipment() { server.EditNewRoles(Undress); }

    static void Undress(sandbox::Role& role)
    {
        for (auto& [slot, piece] : role.Heroes[role.Warlord].Worn)
            if (slot != EquipmentType::Helmet && slot != EquipmentType::Weapon && !piece.empty()) {
                // The id is read before std::exchange empties the slot. The piece moves to the bag
                // under that id and an empty one stays behind, so the slot itself remains in the
                // map.
                const int id = piece.at(Equipment::ID);
                role.Bag[id] = std::exchange(piece, {});
            }
        sandbox::RefreshHeroes(role);
    }

    Ref<HeroModel> OpenWarlordRow()
    {
        EnterHome();
        OpenRoster();
        View("toggleEquipment");
        const Ref<HeroModel> warlord = Client().GetHero(Client().UserHeroes().WarlordId());
        row = CellOf(warlord->Id());
        return warlord;
    }

    std::string Slot(int type) { return Format("{0}/HeroEquipmentSlot[{1}]", row, type); }

    // Taps by position on the screen, so the entry has to be in view. A failed ASSERT leaves only
    // this method, and the test goes on.
    void Pick(int index)
    {
        ui.WaitFor("InventoryGridUI/grid/table");
        ui.Wait(0.5);
        const TableView view(ui.Find("InventoryGridUI/grid/table"));
        const Node cell = view.CellAt(index);
        ASSERT_TRUE(cell) << "entry " << index << " is in view";
        ui.TapAt(cell.ScreenRect().Center());
        ui.WaitUntilGone("InventoryGridUI");
        ui.Wait(0.3);
    }

    // Refers to the list of the picker that is open now, so the tests copy an id out of it before
    // Pick() closes the window.
    const EquipmentList& Offered() { return ui.Find("InventoryGridUI").Get<InventoryGridUI>().Grid().Equipments(); }
    int Shown() { return ui.Find("EquipmentViewUI").Get<EquipmentViewUI>().Detail().Shown()->Id(); }

    std::string row;
};

TEST_F(RosterEquipment, SlotsFillStepReplaceAndTakeOffTheLastPiece)
{
    const Ref<HeroModel> warlord = OpenWarlordRow();
    ui.Shot("heroes/roster-gear");

    // An empty slot offers the free armour of the bag.
    ui.Tap(Slot(EquipmentType::Armor));
    ui.WaitFor("InventoryGridUI/grid/table");
    ui.Wait(0.5);
    ASSERT_FALSE(Offered().empty());
    for (const Ref<Equipment>& piece : Offered())
        EXPECT_EQ(piece->EquipmentInfo().Type, EquipmentType::Armor);
    const int armour = Offered()[0]->Id();
    ui.Shot("heroes/roster-gear-picker");
    Pick(0);
    EXPECT_THAT(LastSent(Command::UseEquipment, 2), ElementsAre(armour, warlord->Id()));
    // The model fetched at the start is updated in place, so it can be asked again without a new
    // lookup.
    EXPECT_EQ(warlord->GetEquipment(EquipmentType::Armor)->Id(), armour);
    EXPECT_FALSE(ui.Shows("EquipmentViewUI")) << "filling a slot opens no window";

    // A filled slot opens its piece, and the window steps through the hero's others.
    const int helmet = warlord->GetEquipment(EquipmentType::Helmet)->Id();
    ui.Tap(Slot(EquipmentType::Helmet));
    ui.WaitFor("EquipmentViewUI/equipDetail");
    ui.Wait(0.5);
    EXPECT_EQ(Shown(), helmet);
    ui.Tap("equipDetail/slotArmor");
    ui.Step(2);
    EXPECT_EQ(Shown(), armour);

    // Replacing the armour leaves the window on the new one.
    ui.Tap("equipDetail/objButtonReplace");
    ui.WaitFor("InventoryGridUI/grid/table");
    ui.Wait(0.5);
    ASSERT_GE(Offered().size(), 2u);
    EXPECT_TRUE(Offered()[0]->IsEmpty()) << "the take-off entry leads";
    // Entry 0 stands for taking the piece off when the slot is filled, so the first real candidate
    // is entry 1.
    const int other = Offered()[1]->Id();
    Pick(1);
    EXPECT_THAT(LastSent(Command::UseEquipment, 2), ElementsAre(other, warlord->Id()));
    EXPECT_EQ(Shown(), other);

    // Taking off all three; after the last the window goes at once and the row shows empty slots.
    for (int left = 3; left > 0; --left) {
        // Helmet, weapon and armour are worn by now. After each removal the window moves to a
        // piece still worn, so the same button serves three times.
        ui.Tap("equipDetail/objButtonReplace");
        Pick(0);
        EXPECT_TRUE(server.Received(Command::UseEquipment).back().getBoolean(2));
    }
    ui.WaitUntilGone("EquipmentViewUI");
    EXPECT_TRUE(warlord->IsNoEquipment());
    ui.WaitFor("HeroListUI/table");
    for (int type = 0; type < EquipmentType::Seal; ++type)
        EXPECT_TRUE(ui.Shows(Slot(type) + "/objNone")) << "slot " << type;
    ui.Shot("heroes/roster-gear-bare");
}

TEST_F(RosterEquipment, AnEmptySlotWithoutCandidatesOpensAnEmptyPicker)
{
    // Undress may run twice on a role without harm, since it skips empty pieces. It must come
    // before the loop, because it can put the warlord's own riding piece into the bag, which has
    // to be cleared of them.
    server.EditNewRoles([](sandbox::Role& role) {
        Undress(role);
        for (auto& [id, piece] : role.Bag)
            if (!piece.empty() && ClothesInfo::Get(piece.at(Equipment::ITEM_TYPE)).Type == EquipmentType::Riding)
                piece.clear();
    });
    const Ref<HeroModel> warlord = OpenWarlordRow();
    ui.Tap(Slot(EquipmentType::Riding));
    ui.WaitFor("InventoryGridUI");
    ui.Wait(0.5);
    EXPECT_TRUE(Offered().empty());
    TapToLeave("InventoryGridUI");
    EXPECT_TRUE(server.Received(Command::UseEquipment).empty());
    EXPECT_TRUE(warlord->GetEquipment(EquipmentType::Riding)->IsEmpty());
}

} // namespace
} // namespace velmor
