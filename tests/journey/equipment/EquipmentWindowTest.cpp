/*
 * Drives the equipment window as the bag, the market, an overview without a piece and a hero's
 * slots open it. The tests set up the sandbox role with Edit, act through taps, then compare the
 * panel, the client's models and the requests the server received. EquipmentWindow finds pieces,
 * taps table rows and sends dismantle requests in the bag's place; HeroEquipmentWindow strips the
 * warlord to two pieces, and the display tests build on that. Rows are tapped by number, so the
 * tests depend on the order in which the dialogs list the pieces.
 */
#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/breakthrough/EquipmentLimitBreakUI.h"
#include "features/equipment/dismantle/InventoryGridBreakUI.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "journey/heroes/HeroDetailJourney.h"
#include "sandbox/world/Progress.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "support/ui/DisplayTour.h"
#include "ui_common/inventory/InventoryGridUI.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The sample role's pieces for the window.
constexpr int DragonfireHelm = 31;
constexpr int DragonfireArmour = 32;
constexpr int DragonfireBlade = 33;
constexpr int DragonfireSteed = 34;
constexpr int DragonfireBoots = 36;
constexpr int DragonfireGauntlets = 35;
constexpr int LionguardArmour = 20;
// Key in the role's LockedFeatures. While it is there, the limit break button leads to a research
// prompt; once erased, the button opens its dialog.
constexpr int LimitBreakFeature = 7;

// Helpers shared by the window's tests. Those that look for a piece search the client's inventory,
// so they see what the client knows and not the sandbox role directly.
class EquipmentWindow : public HeroDetailJourney {
protected:
    // Gives the first piece made from this clothes id. ADD_FAILURE marks the test as failed but
    // does not stop it, so callers that use the result at once depend on the role holding such a
    // piece.
    Ref<Equipment> PieceOf(int clothesId)
    {
        for (const auto& [id, piece] : Client().Inventory().Equipments())
            if (piece && !piece->IsEmpty() && piece->ItemType() == clothesId)
                return piece;
        ADD_FAILURE() << "no piece " << clothesId << " in the bag";
        return nullptr;
    }

    // An entry can remain under its id with its content emptied, so a missing entry and an empty
    // one both count as gone.
    bool InBag(int pieceId)
    {
        const Ref<Equipment> piece = Client().Inventory().Equipments().Get(pieceId);
        return piece && !piece->IsEmpty();
    }

    // PieceOf would give the first gauntlets whether or not they hold a gem. The tests need a pair
    // with one in the first socket, to show that such pieces are kept out of limit breaks and
    // dismantling.
    Ref<Equipment> GemmedGauntlets()
    {
        for (const auto& [id, piece] : Client().Inventory().Equipments())
            if (piece && !piece->IsEmpty() && piece->ItemType() == DragonfireGauntlets && piece->Geme1() > 0)
                return piece;
        ADD_FAILURE() << "no gauntlets with a gem";
        return nullptr;
    }

    /// As the bag opens it, with a dismantle handler that sends as the bag does.
    void OpenFromBag(const Ref<Equipment>& piece, bool isBreak)
    {
        // `isBreak` picks the tab that comes first: false for the details, true for dismantling.
        // The handler is passed either way, because the tests also reach the dismantle tab from
        // the details.
        OpenEquipmentView(Owned([this, piece, isBreak](EquipmentViewUI& window) {
            window.ShowEquipment(piece, Client().Inventory().GetEquipAttributes(piece->Id()), {}, 0, false, {},
                                 Owned([this](EquipmentBreakUI::Slots slots) { SendBreak(slots); }), isBreak);
        }));
        ui.WaitFor("EquipmentViewUI/textTitle");
        ui.Wait(0.5);
    }

    // Empty slots are skipped, so the request can be shorter than the row of slots: null, piece,
    // null sends one id. With no piece at all the empty list is still sent. The window closes on
    // success and stays open after a refusal, so its slots can still be looked at.
    void SendBreak(const EquipmentBreakUI::Slots& slots)
    {
        std::vector<int> ids;
        for (const Ref<Equipment>& piece : slots)
            if (piece && !piece->IsEmpty())
                ids.push_back(piece->Id());
        Flow().NET_EquipmentBreakdown(ids, 0, Owned([this](bool success) {
                                          ++breaks;
                                          if (success)
                                              Window().Close();
                                      }));
    }

    EquipmentViewUI& Window() { return ui.Find("EquipmentViewUI").Get<EquipmentViewUI>(); }

    // Scrolls the row into view before asking for its cell, as the place on the screen is needed
    // for the tap. The ASSERT leaves just this helper when the cell is missing; the test itself
    // goes on, marked as failed.
    void TapCell(std::string_view table, int index)
    {
        const TableView view(ui.Find(table));
        view.ScrollToRow(index);
        ui.Wait(0.3);
        const Node cell = view.CellAt(index);
        ASSERT_TRUE(cell) << table << " entry " << index << " is in view";
        ui.TapAt(cell.ScreenRect().Center());
        ui.Step();
    }

    // Gives 0 for a null piece and does not drop it, so positions in the result match the slots: a
    // piece, another piece and an empty slot become two ids and a 0.
    std::vector<int> IdsOf(const EquipmentList& pieces)
    {
        std::vector<int> ids;
        for (const Ref<Equipment>& piece : pieces)
            ids.push_back(piece ? piece->Id() : 0);
        return ids;
    }

    void CloseMessage()
    {
        ui.Tap("MessageUI/buttonConfirm");
        ui.WaitUntilGone("MessageUI");
    }

    // Counts the answers to SendBreak, whether they report success or not.
    int breaks = 0;
};

TEST_F(EquipmentWindow, LimitBreakToSixtyAsksAboutTheLegendaryMaterial)
{
    EnterHome();
    const Ref<Equipment> armour = PieceOf(DragonfireArmour);
    // The ids are taken now because limit breaking uses up the pieces, and they are needed
    // afterwards to check the request and the bag.
    const int steedId = PieceOf(DragonfireSteed)->Id(), bootsId = PieceOf(DragonfireBoots)->Id();
    OpenFromBag(armour, false);
    EXPECT_FALSE(ui.Shows("EquipmentViewUI/equipBreak/listSlots")) << "the detail tab comes first";
    EXPECT_EQ(ui.Read("equipDetail/equipmentLevel"), "Level cap 50");
    EXPECT_TRUE(ui.Shows("equipDetail/limitBreakLocked"));
    ui.Shot("equipment/window");

    ui.Tap("equipDetail/objButtonLimitBreak");
    ui.WaitFor("MessageActionUI");
    EXPECT_TRUE(
        ui.ShowsText("This upgrade is still unknown in your realm. Research it in the equipment tree to use it."));
    EXPECT_FALSE(ui.Shows("EquipmentLimitBreakUI"));
    // Follows the prompt's action to the research window. Leaving that window must bring back the
    // equipment window with the prompt gone, or the next tap on the button could not reach it.
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitFor("ResearchCategoriesUI");
    TapToLeave("ResearchCategoriesUI");
    ui.WaitUntilGone("MessageActionUI");

    Edit([](sandbox::Role& role) { role.LockedFeatures.erase(LimitBreakFeature); });
    ui.Tap("equipDetail/objButtonLimitBreak");
    ui.WaitFor("EquipmentLimitBreakUI/table");
    ui.Wait(0.5);
    const EquipmentLimitBreakUI& dialog = ui.Find("EquipmentLimitBreakUI").Get<EquipmentLimitBreakUI>();
    // The list is expected to leave out the piece being raised, pieces of another set and pieces
    // with a gem. Its order matters to the taps that follow: row 0 is the steed and row 1 the
    // boots.
    const std::vector<int> candidates = IdsOf(dialog.Candidates());
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], steedId) << "legendary first, then the higher level";
    EXPECT_EQ(candidates[1], bootsId);
    EXPECT_EQ(std::ranges::count(candidates, GemmedGauntlets()->Id()), 0) << "it holds a gem";
    EXPECT_EQ(std::ranges::count(candidates, armour->Id()), 0);
    EXPECT_EQ(std::ranges::count(candidates, PieceOf(LionguardArmour)->Id()), 0) << "another set";
    EXPECT_EQ(ui.Read("EquipmentLimitBreakUI/upgradedLevel"), "50");
    EXPECT_FALSE(ui.Shows("EquipmentLimitBreakUI/barExpBonus"));

    // The steed alone lifts the projected cap to between 51 and 59, and the boots complete it to
    // 60. The third piece is then refused with a message.
    TapCell("EquipmentLimitBreakUI/table", 0);
    const int withSteed = dialog.ProjectedLevel();
    EXPECT_GT(withSteed, 50);
    EXPECT_LT(withSteed, 60);
    EXPECT_FALSE(ui.Shows("EquipmentLimitBreakUI/barExp")) << "the cap rises";
    TapCell("EquipmentLimitBreakUI/table", 1);
    EXPECT_EQ(dialog.ProjectedLevel(), 60);
    TapCell("EquipmentLimitBreakUI/table", 2);
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("The chosen materials already reach the level cap. Untick one to choose another."));
    CloseMessage();
    // Back at the level with the steed alone, which also shows that the refused third piece was
    // not added. The boots are then ticked again, so that both go into the request.
    TapCell("EquipmentLimitBreakUI/table", 1);
    EXPECT_EQ(dialog.ProjectedLevel(), withSteed) << "unticking is always allowed";
    TapCell("EquipmentLimitBreakUI/table", 1);
    ui.Shot("equipment/limit-break");

    ui.Tap("EquipmentLimitBreakUI/buttonConfirm");
    ui.WaitFor("MessageActionUI");
    EXPECT_TRUE(ui.ShowsText("A legendary piece is among the materials. It will be used up for good. Go on?"));
    // The question about the legendary steed must come before the request. Checked while the
    // question is open, as its action button is what lets the request go.
    EXPECT_TRUE(server.Received(Command::LimitBreak).empty()) << "nothing goes before the answer";
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitUntilGone("EquipmentLimitBreakUI");
    ui.WaitUntilGone("MessageActionUI");

    // The request holds the raised piece, then the ids of the materials, steed before boots.
    const MsgDecode sent = server.Received(Command::LimitBreak).back();
    EXPECT_EQ(sent.getInt(0), armour->Id());
    EXPECT_THAT(sent.getArrayInt(1), ElementsAre(steedId, bootsId));
    EXPECT_EQ(sent.getInt(2), 0);
    EXPECT_EQ(ui.Read("equipDetail/equipmentLevel"), "Level cap 60");
    EXPECT_FALSE(InBag(steedId)) << "the material is used up";
    // The cap has reached 60, so the same button now gives a plain message in place of the dialog.
    ui.Tap("equipDetail/objButtonLimitBreak");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("This equipment has already broken its last limit."));
}

TEST_F(EquipmentWindow, TheSandboxRefusesMaterialsThatAreGone)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.LockedFeatures.erase(LimitBreakFeature); });
    const Ref<Equipment> armour = PieceOf(DragonfireArmour);
    OpenFromBag(armour, false);
    ui.Tap("equipDetail/objButtonLimitBreak");
    ui.WaitFor("EquipmentLimitBreakUI/table");
    ui.Wait(0.5);
    // Ticks the boots and leaves out the legendary steed in row 0, so no question comes between
    // the confirm and the server's answer.
    TapCell("EquipmentLimitBreakUI/table", 1);
    // The boots leave the bag behind the dialog's back.
    const int bootsId = PieceOf(DragonfireBoots)->Id();
    // Clears the entry's content and keeps its id. The dialog has already listed and ticked the
    // boots, so the confirm still names them and the sandbox has to turn them down.
    Edit([bootsId](sandbox::Role& role) { role.Bag[bootsId].clear(); });
    ui.Tap("EquipmentLimitBreakUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("A chosen piece is no longer in your bag."));
    EXPECT_TRUE(ui.Shows("EquipmentLimitBreakUI")) << "the dialog stays as it was";
    // A refused request must not credit the experience of the chosen boots to the armour.
    EXPECT_EQ(armour->TotalExp(), 0);
}

TEST_F(EquipmentWindow, DismantlesFromTheBagsButtonAndFromTheTab)
{
    EnterHome();
    const Ref<Equipment> armour = PieceOf(LionguardArmour);
    OpenFromBag(armour, true);
    EXPECT_TRUE(ui.Shows("EquipmentViewUI/groupToggle"));
    const EquipmentBreakUI& tab = Window().Break();
    EXPECT_EQ(IdsOf({tab.Chosen().begin(), tab.Chosen().end()})[0], armour->Id());
    EXPECT_TRUE(ui.Shows("equipBreak/giftGold"));

    ui.Tap("equipBreak/buttonAdd");
    ui.WaitFor("InventoryGridBreakUI/table");
    const InventoryGridBreakUI& picker = ui.Find("InventoryGridBreakUI").Get<InventoryGridBreakUI>();
    // The picker is checked before a filter is set: no seals, nothing that already lies in a slot,
    // and no gem in the first socket.
    for (const Ref<Equipment>& entry : picker.Entries()) {
        EXPECT_FALSE(entry->IsSeal());
        EXPECT_NE(entry->Id(), armour->Id()) << "already in a slot";
        EXPECT_LE(entry->Geme1(), 0) << "it holds a gem";
    }
    Dropdown(ui.Find("InventoryGridBreakUI/filter")).SetIndex(InventoryGridBreakUI::FILTER_HELMET);
    ui.Step();
    EXPECT_EQ(ui.Read("InventoryGridBreakUI/textTitle"), "HELMET");
    ASSERT_GE(picker.Entries().size(), 2u);
    for (const Ref<Equipment>& entry : picker.Entries())
        EXPECT_EQ(entry->EquipmentType(), EquipmentType::Helmet);
    TapCell("InventoryGridBreakUI/table", 0);
    TapCell("InventoryGridBreakUI/table", 1);
    EXPECT_EQ(picker.NumSelected(), 2);
    // Two helmets are ticked at this point. Changing the filter has to drop them, or the confirm
    // could add pieces that are no longer in the list.
    Dropdown(ui.Find("InventoryGridBreakUI/filter")).SetIndex(InventoryGridBreakUI::FILTER_ARMOR);
    ui.Step();
    EXPECT_EQ(picker.NumSelected(), 0) << "a new filter clears the ticks";
    for (const Ref<Equipment>& entry : picker.Entries())
        EXPECT_EQ(entry->EquipmentType(), EquipmentType::Armor);
    ASSERT_GE(picker.Entries().size(), 1u);
    const int armourChosen = picker.Entries()[0]->Id();
    TapCell("InventoryGridBreakUI/table", 0);
    Dropdown(ui.Find("InventoryGridBreakUI/filter")).SetIndex(InventoryGridBreakUI::FILTER_ALL);
    ui.Step();
    EXPECT_EQ(ui.Read("InventoryGridBreakUI/textTitle"), "Choose Pieces");
    ui.Shot("equipment/dismantle-picker");
    // Showing the full list for the picture dropped the tick made before it. The filter is set
    // back to armour, so row 0 is again the piece in `armourChosen`, and it is ticked once more.
    Dropdown(ui.Find("InventoryGridBreakUI/filter")).SetIndex(InventoryGridBreakUI::FILTER_ARMOR);
    ui.Step();
    TapCell("InventoryGridBreakUI/table", 0);
    ui.Tap("InventoryGridBreakUI/buttonConfirm");
    ui.WaitUntilGone("InventoryGridBreakUI");
    ui.Wait(0.5);
    // Slot 0 still holds the piece the window was opened with, the picked one takes slot 1, and
    // the 0 stands for slot 2, still empty.
    EXPECT_THAT(IdsOf({tab.Chosen().begin(), tab.Chosen().begin() + 3}), ElementsAre(armour->Id(), armourChosen, 0))
        << "the chosen piece joins, and the slots are kept after the picker";
    ui.Shot("equipment/dismantle");

    // The first slot is emptied; the request names only the filled ones.
    ui.TapAt(Window().Break().SlotNode(0).ScreenRect().Center());
    ui.Step();
    EXPECT_EQ(tab.Chosen()[0], nullptr);
    const int64_t gold = Client().RealGold();
    ui.Tap("equipBreak/buttonBreak");
    ui.WaitUntilGone("EquipmentViewUI");
    // Slot 0 is empty and slot 1 filled, so the list holds one id. The window closed because the
    // handler in SendBreak got a success.
    EXPECT_THAT(server.Received(Command::BreakdownEquipment).back().getArrayInt(0), ElementsAre(armourChosen));
    EXPECT_GT(Client().RealGold(), gold);
    EXPECT_FALSE(InBag(armourChosen)) << "the piece left the bag";
    EXPECT_TRUE(InBag(armour->Id()));

    // From the details: the tab starts with the piece, and falls back to it after the other tab.
    OpenFromBag(armour, false);
    EXPECT_TRUE(ui.Shows("EquipmentViewUI/groupToggle"));
    ui.Tap("EquipmentViewUI/tabBreak");
    ui.Wait(0.3);
    EXPECT_EQ(Window().Break().Chosen()[0], armour);
    ui.TapAt(Window().Break().SlotNode(0).ScreenRect().Center());
    ui.Step();
    EXPECT_EQ(Window().Break().Chosen()[0], nullptr);
    // The tab was left with slot 0 emptied by hand. Going to the details and back must fill it
    // again with the piece the window was opened for.
    ui.Tap("EquipmentViewUI/tabUpgrade");
    ui.Tap("EquipmentViewUI/tabBreak");
    ui.Wait(0.3);
    EXPECT_EQ(Window().Break().Chosen()[0], armour);
    TapToLeave("EquipmentViewUI");

    // A piece with a gem is not placed; nothing is to be got back.
    OpenFromBag(GemmedGauntlets(), true);
    for (const Ref<Equipment>& slot : Window().Break().Chosen())
        EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(ui.Shows("equipBreak/giftGold"));
    // No slot is filled, and SendBreak does not hold back an empty list. Waiting for the message
    // first makes sure the last request read below is this one and not the earlier dismantling.
    ui.Tap("equipBreak/buttonBreak");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(server.Received(Command::BreakdownEquipment).back().getArrayInt(0).empty()) << "sent as it stands";
    EXPECT_TRUE(ui.ShowsText("Choose the pieces to dismantle."));
}

// Opens the same window without the bag's dismantle handler. The toggle between tabs and the
// upgrade buttons must then be gone, even though an opening from the bag has just shown the
// toggle.
TEST_F(EquipmentWindow, MarketAndOverviewModesOfferNoTabsAndNoUpgrades)
{
    EnterHome();
    const Ref<Equipment> armour = PieceOf(LionguardArmour);
    OpenFromBag(armour, false);
    EXPECT_TRUE(ui.Shows("EquipmentViewUI/groupToggle"));
    TapToLeave("EquipmentViewUI");

    // The market opens from level 10; the kept window forgets what it told a lower level.
    int sold = 0, bought = 0, closed = 0;
    for (const int level : {9, 10}) {
        Edit([level](sandbox::Role& role) { role.Level = level; });
        OpenEquipmentView(
            Owned([&](EquipmentViewUI& window) { window.ShowMarketSell(armour, nullptr, Owned([&] { ++sold; })); }),
            Owned([&] { ++closed; }));
        ui.WaitFor("EquipmentViewUI/equipDetail");
        ui.Wait(0.5);
        EXPECT_FALSE(ui.Shows("EquipmentViewUI/groupToggle"));
        EXPECT_FALSE(ui.Shows("equipDetail/objButtonLimitBreak"));
        EXPECT_FALSE(ui.Shows("equipDetail/objGroupEquipments"));
        // At level 9 the notice about the level needed shows, and at 10 it must be gone again. The
        // sell button is tapped in the second round alone, so `sold` ends at 1, while `closed`
        // counts both rounds and ends at 2.
        EXPECT_EQ(ui.Shows("equipDetail/objSellRequireLevel"), level == 9) << level;
        if (level == 10)
            ui.Tap("equipDetail/buttonSell");
        TapToLeave("EquipmentViewUI");
    }
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(closed, 2);

    OpenEquipmentView(Owned(
        [&](EquipmentViewUI& window) { window.ShowMarketBuy(armour, nullptr, 1234567, Owned([&] { ++bought; })); }));
    ui.WaitFor("EquipmentViewUI/equipDetail");
    // The price is passed as the plain number 1234567 and shown with a comma between each three
    // digits.
    EXPECT_EQ(ui.Read("equipDetail/marketPrice"), "1,234,567");
    EXPECT_FALSE(ui.Shows("equipDetail/buttonSell"));
    ui.Tap("equipDetail/objButtonBuy");
    EXPECT_EQ(bought, 1);
    TapToLeave("EquipmentViewUI");

    const ClothesInfo& steed = ClothesInfo::Get(DragonfireSteed);
    // This mode starts from a table row, not from an owned piece: the 40 passed in is shown as the
    // level cap, and Shown() is null.
    OpenEquipmentView(Owned([&](EquipmentViewUI& window) { window.ShowEquipOverview(steed, 40, 4, 3, -1, -1, -1); }));
    ui.WaitFor("EquipmentViewUI/equipDetail");
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("EquipmentViewUI/groupToggle"));
    EXPECT_EQ(ui.Read("equipDetail/equipmentLevel"), "Level cap 40");
    for (const char* button : {"objButtonLimitBreak", "objButtonReplace", "buttonSell", "objButtonBuy",
                               "objButtonUpgradeLevel", "objButtonEnhance"})
        EXPECT_FALSE(ui.Shows(Format("equipDetail/{0}", button))) << button;
    EXPECT_EQ(Window().Detail().Shown(), nullptr);
    ui.Shot("equipment/overview");
    TapToLeave("EquipmentViewUI");
}

/// The warlord wears only a helmet and a weapon.
class HeroEquipmentWindow : public EquipmentWindow {
protected:
    // The change is registered in the constructor, so it is in place before a test calls
    // EnterHome. Pieces in the other slots move to the bag, which leaves those slots free and the
    // pieces still owned.
    HeroEquipmentWindow()
    {
        server.EditNewRoles([](sandbox::Role& role) {
            sandbox::Hero& warlord = role.Heroes[role.Warlord];
            for (auto& [slot, piece] : warlord.Worn)
                if (slot != EquipmentType::Helmet && slot != EquipmentType::Weapon && !piece.empty()) {
                    // Read before std::exchange empties the worn piece, as the id is then no
                    // longer there. The slot stays in the map with an empty piece.
                    const int id = piece.at(Equipment::ID);
                    role.Bag[id] = std::exchange(piece, {});
                }
            // Done once after the loop, when it is settled what the warlord still wears.
            sandbox::RefreshHeroes(role);
        });
    }

    // Finds the warlord's place in the list of own heroes, opens the detail view there and gives
    // the model from the same list, so that tests can follow what he wears.
    Ref<HeroModel> OpenWarlord()
    {
        const HeroDetailOpening::Heroes heroes = OwnHeroes();
        const int index = IndexOf(heroes, Client().UserHeroes().WarlordId());
        OpenOwn(index);
        return heroes.at(index);
    }

    // Needs a window that shows an owned piece, since Shown() is null in the overview mode.
    std::string Shown() { return Window().Detail().Shown()->EquipmentInfo().Name; }
};

TEST_F(HeroEquipmentWindow, AFilledSlotOpensTheWindowToStepReplaceAndTakeOff)
{
    EnterHome();
    const Ref<HeroModel> warlord = OpenWarlord();
    const std::string helmet = warlord->GetEquipment(EquipmentType::Helmet)->EquipmentInfo().Name;
    ui.Tap("detailContentHero/slotHelmet");
    ui.WaitFor("EquipmentViewUI/equipDetail");
    ui.Wait(0.5);
    EXPECT_EQ(Shown(), helmet);
    EXPECT_FALSE(ui.Shows("EquipmentViewUI/groupToggle")) << "a worn piece is not dismantled";
    EXPECT_TRUE(ui.Shows("equipDetail/objGroupEquipments"));
    EXPECT_TRUE(ui.Shows("equipDetail/objButtonReplace"));
    ui.Shot("equipment/hero-piece");

    // The constructor freed the armour slot, so the tap opens a picker. The weapon slot below is
    // filled, so a tap on it moves the window to that piece.
    ui.Tap("equipDetail/slotArmor");
    ui.WaitFor("InventoryGridUI");
    TapToLeave("InventoryGridUI");
    EXPECT_EQ(Shown(), helmet) << "a free slot opens the picker and leaves the piece shown";
    ui.Tap("equipDetail/slotWeapon");
    ui.Step(2);
    const std::string weapon = warlord->GetEquipment(EquipmentType::Weapon)->EquipmentInfo().Name;
    EXPECT_EQ(Shown(), weapon);

    // Replacing the weapon with the first piece after the take-off entry.
    ui.Tap("equipDetail/objButtonReplace");
    ui.WaitFor("InventoryGridUI/grid/table");
    ui.Wait(0.5);
    const EquipmentList& offered = ui.Find("InventoryGridUI").Get<InventoryGridUI>().Grid().Equipments();
    ASSERT_GE(offered.size(), 2u);
    EXPECT_TRUE(offered[0]->IsEmpty()) << "the take-off entry leads";
    // Kept as its own reference, because `offered` belongs to the picker that the tap closes. Row
    // 1 is offered[1], as row 0 is the entry for taking the piece off.
    const Ref<Equipment> chosen = offered[1];
    TapCell("InventoryGridUI/grid/table", 1);
    ui.WaitUntilGone("InventoryGridUI");
    ui.Wait(0.3);
    // Equipping sends the piece and the hero. Taking off uses the same command, with true as its
    // third value, as checked further down.
    EXPECT_THAT(LastSent(Command::UseEquipment, 2), ElementsAre(chosen->Id(), warlord->Id()));
    EXPECT_EQ(Window().Detail().Shown()->Id(), chosen->Id());

    // Taking the helmet off steps on to the weapon, and taking that off closes the window.
    ui.Tap("equipDetail/slotHelmet");
    ui.Step(2);
    ui.Tap("equipDetail/objButtonReplace");
    ui.WaitFor("InventoryGridUI/grid/table");
    ui.Wait(0.5);
    TapCell("InventoryGridUI/grid/table", 0);
    ui.WaitUntilGone("InventoryGridUI");
    ui.Wait(0.3);
    EXPECT_TRUE(server.Received(Command::UseEquipment).back().getBoolean(2));
    EXPECT_EQ(Window().Detail().Shown()->Id(), chosen->Id());
    // The weapon is now the last piece worn. With nothing left to step to, taking it off has to
    // close the window and return to the hero's detail view.
    ui.Tap("equipDetail/objButtonReplace");
    ui.WaitFor("InventoryGridUI/grid/table");
    ui.Wait(0.5);
    TapCell("InventoryGridUI/grid/table", 0);
    ui.WaitUntilGone("EquipmentViewUI");
    EXPECT_TRUE(warlord->IsNoEquipment());
    ui.WaitFor("HeroDetailUI/detailContentHero");
}

TEST_F(HeroEquipmentWindow, TheFirstViewLightsThePiecesWornWithTheOpenedOne)
{
    EnterHome();
    Edit([](sandbox::Role& role) {
        sandbox::Hero& warlord = role.Heroes[role.Warlord];
        // Turns the two worn pieces into members of one set by changing their type. `at` fits here
        // because both slots are filled.
        warlord.Worn[EquipmentType::Helmet].at(Equipment::ITEM_TYPE) = DragonfireHelm;
        warlord.Worn[EquipmentType::Weapon].at(Equipment::ITEM_TYPE) = DragonfireBlade;
    });
    ui.Step(2);
    OpenWarlord();
    ui.Tap("detailContentHero/slotHelmet");
    ui.WaitFor("EquipmentViewUI/equipDetail");
    ui.Wait(0.5);
    // The markup in the label tells the pieces apart: a worn member stands bare on its line, while
    // one not worn is wrapped in tags, so its name sits between > and <.
    const std::string members = Label(ui.Find("equipDetail/equipSetAll")).GetText();
    EXPECT_THAT(members, testing::HasSubstr("\nDragonfire Blade\n")) << "the worn blade is not greyed";
    EXPECT_THAT(members, testing::HasSubstr(">Dragonfire Armour<")) << "the armour is not worn";
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

class EquipmentWindowOnADisplay : public HeroEquipmentWindow, public testing::WithParamInterface<Display> {};

// Walks through the window's views once for each display and takes a picture of each. Dialogs are
// left without confirming, so the armour and its materials are still there for the next step.
TEST_P(EquipmentWindowOnADisplay, EveryPartHasRoom)
{
    // Set up before EnterHome, so the whole run takes place on the display given as the parameter.
    DisplayTour tour(*this, GetParam(), "equipment/{0}-{1}", 0);
    EnterHome();
    Edit([](sandbox::Role& role) { role.LockedFeatures.erase(LimitBreakFeature); });

    OpenFromBag(PieceOf(DragonfireArmour), false);
    tour.Shot("details");
    ui.Tap("equipDetail/objButtonLimitBreak");
    ui.WaitFor("EquipmentLimitBreakUI/table");
    ui.Wait(0.5);
    TapCell("EquipmentLimitBreakUI/table", 0);
    tour.Shot("limit-break");
    TapToLeave("EquipmentLimitBreakUI");
    ui.Tap("EquipmentViewUI/tabBreak");
    ui.Wait(0.5);
    tour.Shot("dismantle");
    ui.Tap("equipBreak/buttonAdd");
    ui.WaitFor("InventoryGridBreakUI/table");
    ui.Wait(0.5);
    TapCell("InventoryGridBreakUI/table", 0);
    tour.Shot("dismantle-picker");
    TapToLeave("InventoryGridBreakUI");
    TapToLeave("EquipmentViewUI");

    // Bound to its wearer, so that the panel shows the effect.
    Edit([](sandbox::Role& role) {
        // The warlord's weapon slot was left filled by the constructor. The hero id written here
        // is the wearer's own, which the panel needs in order to show the effect.
        sandbox::Piece& weapon = role.Heroes[role.Warlord].Worn[EquipmentType::Weapon];
        weapon[Equipment::PER_HERO_ID] = role.Warlord;
        weapon[Equipment::PER_EFFECT_ID] = 1;
        weapon[Equipment::PER_EFFECT_VALUE] = 5;
        weapon[Equipment::PER_LEVEL] = 3;
        sandbox::RefreshHeroes(role);
    });
    OpenWarlord();
    ui.Tap("detailContentHero/slotWeapon");
    ui.WaitFor("EquipmentViewUI/equipDetail");
    ui.Wait(0.5);
    tour.Shot("hero-piece");
    EXPECT_TRUE(ui.Shows("equipDetail/equipPerHeroDetail"));
    // The window was opened and closed earlier in this test, so this is a second showing; a width
    // above 200 shows that the text was laid out again and not left collapsed.
    EXPECT_GT(ui.Find("equipDetail/equipQualityLevel").Size().x, 200) << "a cached window lays out what it shows again";
}

// Makes one run of the test for each display that EveryDisplay gives, with DisplayName supplying
// the name of each run.
INSTANTIATE_TEST_SUITE_P(Shapes, EquipmentWindowOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
