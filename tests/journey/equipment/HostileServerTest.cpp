/*
 * Feeds the equipment window, the seal view, the bag and the material pickers with records that
 * the realm's tables cannot describe, then taps through whatever they still offer. A test builds
 * its records, pushes them to the client, checks that they arrived and hands the resulting model
 * objects to a tour. The tours open one dialog after another and close each with the back action,
 * while the names of the dialogs that taps opened gather in a shared list. Where the client must
 * also send requests, the sandbox first gets a sound twin under the same id, and the spoilt record
 * is pushed over it on the client's side. Some tests push before a screen opens, others while it
 * is open, since a screen has to cope with both.
 */
#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/text/TextData.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/breakthrough/EquipmentLimitBreakUI.h"
#include "features/equipment/seals/OpenSealView.h"
#include "features/equipment/seals/SealUpgradeLevelUI.h"
#include "features/equipment/special/OpenSpecialUpgrade.h"
#include "features/equipment/upgrade/EquipmentStepUI.h"
#include "features/equipment/upgrade/EquipmentUpgradeUI.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "journey/equipment/HostileRecords.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "support/ui/Journey.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

namespace velmor {
namespace {

// The id that the sandbox's sound twin and the client's spoilt record share in the HostilePiece
// tests, so that a request about one finds the other.
constexpr int HostileId = 9001;
constexpr int MilitiaHelm = 1;
constexpr int MilitiaSeal = 37;
// Adding even one to this overflows an int, so a screen that works out a next level or a sum from
// it is put to the test. Its negative still fits in an int, which SealRowsUnknown uses.
constexpr int Huge = INT_MAX;
// The top of the binding table: a binding at level 9 could still be raised to 10, but one at 10
// has no next row.
constexpr int MaxBindingLevel = 10;

/// Every dialog that the equipment screens open above themselves.
constexpr const char* Dialogs[] = {"MessageUI",
                                   "MessageActionUI",
                                   "ConfirmCash2UI",
                                   "ResearchCategoriesUI",
                                   "EquipmentUpgradeUI",
                                   "EquipmentUpgradeStarUI",
                                   "EquipmentEnhanceQualityUI",
                                   "EquipmentLimitBreakUI",
                                   "EquipmentSpecialLevelUpUI",
                                   "EquipmentSpecialUpgradeUI",
                                   "EquipmentQualityInfoUI",
                                   "EquipmentAttachGemUI",
                                   "EquipmentMakeHoleUI",
                                   "InventoryGridBreakUI",
                                   "InventoryGridUI",
                                   "SealUpgradeLevelUI",
                                   "SealUpgradeQualityUI",
                                   "SealFusionUI",
                                   "SealEnchantUI",
                                   "SealChangeKingdomUI",
                                   "SealUnlockExtraUI",
                                   "SealChangeExtraUI",
                                   "HeroListUI",
                                   "LevelUpGemUI",
                                   "InventoryDeleteMultiUI",
                                   "ChangeNameUI",
                                   "SealViewUI",
                                   "EquipmentViewUI",
                                   "InfoUI"};

/// The equipment screens fed records that lie outside the realm's tables. None may throw, log an error, hang or draw
/// outside its frame; the driver fails the test on any of that, at every step.
class HostileServer : public Journey {
protected:
    void SetUp() override
    {
        // This must come before EnterHome, which brings in the role that the edit is meant for. A
        // feature left locked could keep its screens closed, and the tours would then pass without
        // reaching them.
        server.EditNewRoles([](sandbox::Role& role) { role.LockedFeatures.clear(); });
        EnterHome();
    }

    void Push(const HostileRecords& records)
    {
        // The wait gives the push time to reach the client's models. Tests that depend on a record
        // still assert that it is there before they go on.
        records.PushTo(server);
        ui.Wait(0.5);
    }

    InventoryModel& Bag() { return Client().Inventory(); }
    int Warlord() { return Client().UserHeroes().WarlordId(); }

    /// Taps each control of the dialog's part that is shown and takes taps, and closes what it opened.
    void TapEach(std::string_view dialog, std::string_view screen, std::initializer_list<std::string_view> controls)
    {
        // The callback appends each listed dialog that shows, except the toured one. Names pile up
        // over several calls, so a test that compares the list must clear it between screens. A
        // dialog missing from Dialogs would go unnoticed here, so a new one has to be added there.
        ui.TapEachAndClose(PathsIn(screen, controls), Dialogs, dialog, [&] {
            for (const char* name : Dialogs)
                if (name != dialog && ui.Shows(name))
                    opened.emplace_back(name);
        });
    }

    /// The dialogs that the taps opened, in turn.
    std::vector<std::string> opened;

    /// The piece's window, every upgrade that it offers, the dismantle tab and its picker, and each upgrade dialog
    /// opened on its own. `shot` names the screenshot of the window.
    void TourPiece(const Ref<Equipment>& piece, int heroId = 0, std::string_view shot = "worn")
    {
        // The hero id is 0 for a piece that lies in the bag, and the wearer's id for one taken
        // from a hero's slot.
        OpenEquipmentView(Owned([this, piece, heroId](EquipmentViewUI& window) {
            window.ShowEquipment(piece, Bag().GetEquipAttributes(piece->Id()), {}, heroId, false, {},
                                 Owned([](EquipmentBreakUI::Slots) {}), false);
        }));
        ui.WaitFor("EquipmentViewUI/textTitle");
        ui.Wait(0.5);
        ui.Shot(Format("equipment/hostile/window-{0}", shot));
        TapEach("EquipmentViewUI", "equipDetail",
                {"objButtonUpgradeLevel", "objButtonUpgradeStar", "objButtonEnhance", "objButtonLimitBreak",
                 "objButtonHeroUpgrade", "buttonQualityInfo", "socket1", "socket2", "socket3"});
        // Not every piece offers this tab, so it is toured just when it takes a tap. The tab has
        // to be chosen first, because the controls tapped next belong to its own part of the
        // window.
        if (ui.Takes("EquipmentViewUI/tabBreak")) {
            ui.Tap("EquipmentViewUI/tabBreak");
            ui.Wait(0.5);
            ui.ExpectTidy("the dismantle tab");
            TapEach("EquipmentViewUI", "equipBreak", {"buttonAdd"});
        }
        // Each dialog is closed before the next is opened, so that a failed check points to one
        // dialog and nothing lies over the next.
        ui.CloseWithBack(Dialogs);

        // From here the upgrade dialogs are opened directly. The window may hide a button for an
        // odd piece, and the dialog behind it would otherwise never meet that record.
        OpenEquipmentUpgrade(piece, Owned([](EquipmentUpgradeUI&, int) {}));
        ui.Wait(0.5);
        ui.ExpectTidy("the level dialog");
        ui.CloseWithBack(Dialogs);
        OpenEquipmentUpgradeStar(piece, Owned([](EquipmentStepUI&) {}));
        ui.Wait(0.5);
        ui.ExpectTidy("the star dialog");
        ui.CloseWithBack(Dialogs);
        OpenEquipmentEnhanceQuality(piece, Owned([](EquipmentStepUI&) {}));
        ui.Wait(0.5);
        ui.ExpectTidy("the quality dialog");
        ui.CloseWithBack(Dialogs);
        OpenDialog<EquipmentLimitBreakUI>(
            "UI/EquipmentLimitBreakUI",
            Owned([piece, heroId](EquipmentLimitBreakUI& dialog) { dialog.Show(piece, heroId, {}); }));
        ui.Wait(0.5);
        ui.ExpectTidy("the limit break dialog");
        ui.CloseWithBack(Dialogs);
        OpenSpecialUpgrade(piece, heroId);
        ui.Wait(0.5);
        ui.ExpectTidy("the hero-bound upgrade");
        // This dialog has no separate part to look in, so its own name serves both as the dialog
        // and as the root of the control paths.
        TapEach("EquipmentSpecialUpgradeUI", "EquipmentSpecialUpgradeUI", {"btnLevelUp", "buttonSelectHero"});
        ui.CloseWithBack(Dialogs);
    }

    void TourSeal(const Ref<Equipment>& seal, const Ref<HeroModel>& hero = nullptr, std::string_view shot = "worn")
    {
        OpenSealView(seal, hero, false);
        ui.WaitFor("SealViewUI/titleName");
        ui.Wait(0.5);
        ui.Shot(Format("equipment/hostile/seal-{0}", shot));
        TapEach("SealViewUI", "SealViewUI",
                {"objBtnUpgradeLevel", "objBtnUpgradeQuality", "objBtnFusion", "objBtnEnhance", "objBtnChangeKingdom",
                 "objBtnChangeExtra", "subAttribute1/btnOpen", "subAttribute2/btnOpen", "subAttribute3/btnOpen"});
        ui.CloseWithBack(Dialogs);
    }

    /// Each tab of the bag, ending on the equipment tab.
    void TourBag()
    {
        ui.Tap("HomeMenu/buttonInventory");
        WaitForState(GameState::Inventory);
        ui.WaitFor("InventoryUI/contentEquipment");
        for (const char* tab : {"tabEquipment", "tabGem", "tabItem"}) {
            ui.Tap(Format("InventoryUI/{0}", tab));
            ui.Wait(0.5);
            ui.ExpectTidy(tab);
        }
        // The loop ends on the item tab, so the equipment tab is chosen again.
        // TapEachPieceOfTheBag reads that tab's table straight afterwards and doesn't select it
        // itself.
        ui.Tap("InventoryUI/tabEquipment");
        ui.Wait(0.5);
    }

    /// Taps each entry of a tab's grid, and each of the selected entry's controls. No entry may read `absent`.
    void TapEachEntry(std::string_view tab, std::string_view grid, std::string_view absent,
                      std::initializer_list<std::string_view> controls)
    {
        // The argument is the name of the tab's content, from which the button's name is chosen:
        // "contentGem" gives "tabGem", and any other name gives "tabItem". A third tab would need
        // its own branch.
        ui.Tap(Format("InventoryUI/{0}", tab == "contentGem" ? "tabGem" : "tabItem"));
        ui.Wait(0.5);
        const TableView table(ui.Find(Format("{0}/{1}", tab, grid)));
        ui.Shot(Format("equipment/hostile/{0}", tab));
        // The row count is read again on each turn, so the bound follows the table if a tapped
        // control changes the number of entries.
        for (int index = 0; index < table.RowCount(); ++index) {
            // Scrolling comes before the cell is asked for, as an entry outside the visible part
            // may have no cell yet. An index that still has none is skipped.
            table.ScrollToRow(index);
            ui.Wait(0.3);
            const Node cell = table.CellAt(index);
            if (!cell)
                continue;
            // The text is looked for on the whole screen, not just in this cell, so a negative
            // count drawn on any visible entry fails the test.
            EXPECT_FALSE(ui.ShowsText(absent)) << tab << " entry " << index;
            ui.TapAt(cell.ScreenRect().Center());
            ui.Step(2);
            ui.ExpectTidy(Format("{0} entry {1}", tab, index));
            TapEach("InventoryUI", tab, controls);
        }
    }
};

// Items and gems that the realm does not know, and counts that no bag holds.
TEST_F(HostileServer, TheBagTakesEveryItemAndGemCount)
{
    constexpr int NewerItem = 95;
    constexpr int UsableItem = 60;
    constexpr int UnknownGem = 999;
    // The largest count that a tile shows in full.
    constexpr int AlmostMillion = 999'999;
    HostileRecords records;
    // The role's own are used up, so that only these are left to tap.
    for (const auto& [id, count] : Bag().Items())
        records.Items[id] = 0;
    for (const auto& [id, count] : Bag().Gems())
        records.Gems[id] = 0;
    // These are assigned after the zeroes, so an id that the role already held takes the odd count
    // instead. Of the eight, 9999, 95, 69 and 70 should fill a slot. The counts -5 and 0 hold
    // nothing, and the ids -1 and 0 are not listed even with a count of 3.
    for (const auto& [id, count] : std::map<int, int>{
             {9999, 5}, {NewerItem, Huge}, {UsableItem, -5}, {62, 0}, {-1, 3}, {0, 3}, {69, Huge}, {70, AlmostMillion}})
        records.Items[id] = count;
    // Three of the seven should fill a slot: 999 with 5, 1 with the huge count, and the huge id
    // with 1. The counts -3 and 0 and the ids -1 and 0 drop out.
    for (const auto& [id, count] :
         std::map<int, int>{{UnknownGem, 5}, {1, Huge}, {2, -3}, {3, 0}, {-1, 2}, {0, 4}, {Huge, 1}})
        records.Gems[id] = count;
    Push(records);
    // Checked before the tour, because without the push the bag would show the role's own gems and
    // the later counts would mean nothing.
    ASSERT_EQ(Bag().GetGemCount(UnknownGem), 5) << "the push arrived";
    TourBag();
    // A count below one is nothing held.
    TapEachEntry("contentGem", "gridInventory/table", "-3", {"objUpgrade", "btnDelete"});
    // Read after the entries were tapped, so a tap that added or removed one would show up here as
    // well.
    EXPECT_THAT(ui.Read("contentGem/slots"), testing::HasSubstr("3/60"))
        << "an unknown gem, one of its many, one of a huge id";
    TapEachEntry("contentItem", "gridInventory", "-5", {"btnUse", "objUse10", "btnDelete"});
    EXPECT_THAT(ui.Read("contentItem/slots"), testing::HasSubstr("4/60"))
        << "an unknown item, a newer one, a huge count, one just short of a million";
}

// The server may spoil a record while its screen is open: each of the screen's actions then declines it.
TEST_F(HostileServer, ARecordSpoiltUnderItsOpenScreenOffersNothing)
{
    // The first match of each kind is kept. A seal of quality 4 qualifies and one of 5 does not; a
    // piece of level 31 qualifies and one of 30 does not. Empty records are passed over before
    // anything else is read from them.
    Ref<Equipment> piece, seal;
    for (const auto& [id, record] : Bag().Equipments()) {
        if (!record->IsEmpty() && record->IsSeal() && record->Quality() < 5 && !seal)
            seal = record;
        if (!record->IsEmpty() && !record->IsSeal() && record->Level() > 30 && !piece)
            piece = record;
    }
    ASSERT_TRUE(piece && seal) << "the sample bag has a piece to bind and a seal to raise";
    // The record comes in by reference and is read again after the push. The check holds just when
    // the sync writes into the very object that the open screen keeps; had the model put a new
    // object in its place, the screen would still see the sound values and the test would prove
    // nothing.
    const auto spoil = [this](const Equipment& record) {
        HostileRecords records;
        sandbox::Piece spoilt = record.Values();
        spoilt[Equipment::QUALITY] = 99;
        records.Bag[record.Id()] = spoilt;
        Push(records);
        ASSERT_EQ(record.Quality(), 99) << "the open screen's record is the synchronised one";
    };

    OpenEquipmentView(Owned([this, piece](EquipmentViewUI& window) {
        window.ShowEquipment(piece, Bag().GetEquipAttributes(piece->Id()), {}, 0, false, {},
                             Owned([](EquipmentBreakUI::Slots) {}), false);
    }));
    ui.WaitFor("EquipmentViewUI/textTitle");
    // The window was opened on a sound piece and so had its buttons set up for it. Spoiling the
    // piece now, before the first tap, means that the buttons' own actions have to refuse it.
    spoil(*piece);
    TapEach("EquipmentViewUI", "equipDetail",
            {"objButtonUpgradeLevel", "objButtonUpgradeStar", "objButtonEnhance", "objButtonLimitBreak",
             "objButtonHeroUpgrade", "buttonQualityInfo", "socket1", "socket2", "socket3"});
    ui.CloseWithBack(Dialogs);
    // This matches the whole list, so a second dialog, or the same one opened twice, fails too.
    EXPECT_THAT(opened, testing::ElementsAre("EquipmentQualityInfoUI")) << "only the set's table, which needs no piece";
    // Without this the name left over from the piece's window would fail the check that the seal's
    // view opened nothing.
    opened.clear();

    OpenSealView(seal, nullptr, false);
    ui.WaitFor("SealViewUI/titleName");
    spoil(*seal);
    TapEach("SealViewUI", "SealViewUI",
            {"objBtnUpgradeLevel", "objBtnUpgradeQuality", "objBtnFusion", "objBtnEnhance", "objBtnChangeKingdom",
             "objBtnChangeExtra", "subAttribute1/btnOpen", "subAttribute2/btnOpen", "subAttribute3/btnOpen"});
    ui.CloseWithBack(Dialogs);
    EXPECT_THAT(opened, testing::IsEmpty());
}

// The pickers of materials list what the bag held when they opened; the server may spoil those records meanwhile.
// A spoilt one can no longer be chosen, counted or sent.
class HostileMaterials : public HostileServer {
protected:
    /// Every piece and seal of the bag but `kept` gets a quality that the tables lack.
    void SpoilAllBut(int kept)
    {
        // The records are gathered first and sent in one push, so the picker never sees a bag in
        // which just some of the materials are spoilt.
        HostileRecords records;
        for (const auto& [id, record] : Bag().Equipments()) {
            // The piece being upgraded stays sound, so that its dialog has no reason of its own to
            // refuse. What the test then sees comes from the materials alone.
            if (id == kept || record->IsEmpty())
                continue;
            sandbox::Piece spoilt = record->Values();
            spoilt[Equipment::QUALITY] = 99;
            records.Bag[id] = spoilt;
        }
        Push(records);
    }

    /// Taps the first entries of a picker's table, then its confirmation.
    void ChooseAndConfirm(const std::string& dialog, const std::string& table)
    {
        // Takes at most three entries, or fewer when the table is shorter, and does not scroll.
        // The confirmation is tapped even if no entry could be chosen, because sending an empty
        // choice is one of the things under test.
        const TableView view(ui.Find(Format("{0}/{1}", dialog, table)));
        for (int index = 0; index < std::min(view.RowCount(), 3); ++index)
            if (const Node cell = view.CellAt(index)) {
                ui.TapAt(cell.ScreenRect().Center());
                ui.Step(2);
            }
        ui.Tap(Format("{0}/buttonConfirm", dialog));
        ui.Wait(0.5);
    }

    Ref<Equipment> FindPiece(const std::function<bool(const Equipment&)>& test)
    {
        // Unreadable records are dropped before the caller's test runs, so that test may look the
        // piece up in the tables. The result is never null: when nothing matches, the exception
        // ends the test instead.
        for (const auto& [id, record] : Bag().Equipments())
            if (record->IsReadable() && test(*record))
                return record;
        throw std::runtime_error("the sample bag holds no such piece");
    }
};

TEST_F(HostileMaterials, TheSealLevelPickerTakesNoSpoiltMaterial)
{
    // A seal below its top level is needed, since one at the top has nothing left to raise and
    // could not show whether materials are refused.
    const Ref<Equipment> seal = FindPiece(
        [](const Equipment& piece) { return piece.IsSeal() && piece.Level() < DataHelper::SealLevelMax(piece); });
    OpenSealView(seal, nullptr, false);
    ui.WaitFor("SealViewUI/titleName");
    ui.Tap("SealViewUI/objBtnUpgradeLevel");
    ui.WaitFor("SealUpgradeLevelUI/m_tableView");
    // Makes sure that there was something to choose before the spoiling. With an empty picker, the
    // check that no request was sent would pass for the wrong reason.
    ASSERT_FALSE(ui.Find("SealUpgradeLevelUI").Get<SealUpgradeLevelUI>().Candidates().empty());
    // The picker has already listed its candidates, so it now holds records that changed after it
    // chose to show them.
    SpoilAllBut(seal->Id());
    ChooseAndConfirm("SealUpgradeLevelUI", "m_tableView");
    EXPECT_TRUE(server.Received(Command::LevelUpSeal).empty()) << "nothing that can be counted was chosen";
    ui.CloseWithBack(Dialogs);
}

// A seal's level that its table lacks, as a material: its worth could not be counted.
TEST_F(HostileMaterials, TheSealLevelPickerListsNoRecordThatTheTablesCannotDescribe)
{
    constexpr int HugeLevelSeal = 9401, UnknownQualityPiece = 9402;
    const Ref<Equipment> seal = FindPiece(
        [](const Equipment& piece) { return piece.IsSeal() && piece.Level() < DataHelper::SealLevelMax(piece); });
    HostileRecords records;
    // Quality 2 is a known one here, and the level alone is out of range. The next record is the
    // reverse, with level 10 and an unknown quality, so each of the two checks is tried by itself.
    records.Bag[HugeLevelSeal] = KnownPiece(HugeLevelSeal, MilitiaSeal, 2, Huge, 0);
    records.Bag[UnknownQualityPiece] = KnownPiece(UnknownQualityPiece, MilitiaHelm, 99, 10, 0);
    // Unlike the test above, the push comes before the picker opens, so this covers how the list
    // is built and not how a listed entry is chosen.
    Push(records);
    OpenSealView(seal, nullptr, false);
    ui.WaitFor("SealViewUI/titleName");
    ui.Tap("SealViewUI/objBtnUpgradeLevel");
    ui.WaitFor("SealUpgradeLevelUI/m_tableView");
    std::vector<int> listed;
    for (const Ref<Equipment>& candidate : ui.Find("SealUpgradeLevelUI").Get<SealUpgradeLevelUI>().Candidates())
        listed.push_back(candidate->Id());
    EXPECT_THAT(listed, testing::Not(testing::Contains(HugeLevelSeal)));
    EXPECT_THAT(listed, testing::Not(testing::Contains(UnknownQualityPiece)));
    ui.CloseWithBack(Dialogs);
}

TEST_F(HostileMaterials, TheLimitBreakPickerTakesNoSpoiltMaterial)
{
    constexpr int DragonfireArmour = 32;
    const Ref<Equipment> piece =
        FindPiece([](const Equipment& record) { return record.ItemType() == DragonfireArmour; });
    // Stays without a value if the dialog never calls back, and holds the chosen ids if it does.
    // Either no call or an empty list is a pass. The dialog's callback refers to this variable, so
    // the dialog is closed before the test returns.
    std::optional<std::vector<int>> sent;
    OpenDialog<EquipmentLimitBreakUI>("UI/EquipmentLimitBreakUI", Owned([&, piece](EquipmentLimitBreakUI& dialog) {
                                          dialog.Show(piece, 0, Owned([&](int, int, std::vector<int> materials, bool) {
                                                          sent = std::move(materials);
                                                      }));
                                      }));
    ui.WaitFor("EquipmentLimitBreakUI/table");
    ASSERT_FALSE(ui.Find("EquipmentLimitBreakUI").Get<EquipmentLimitBreakUI>().Candidates().empty());
    // The piece to be broken through stays sound and keeps the dialog working, while the
    // candidates checked above turn unreadable under it.
    SpoilAllBut(piece->Id());
    ChooseAndConfirm("EquipmentLimitBreakUI", "table");
    EXPECT_TRUE(!sent || sent->empty()) << testing::PrintToString(sent);
    ui.CloseWithBack(Dialogs);
}

TEST_F(HostileMaterials, TheDismantlePickerTakesNoSpoiltPiece)
{
    // A socket value above zero is a gem, so a piece whose values are all zero or below is
    // accepted.
    const Ref<Equipment> piece = FindPiece([](const Equipment& record) {
        return !record.IsSeal() && std::ranges::none_of(record.Sockets(), [](int gem) { return gem > 0; });
    });
    // The last argument is true here and false in the tours: the window opens on the dismantle
    // tab, so its add button can be awaited without tapping the tab first.
    OpenEquipmentView(Owned([this, piece](EquipmentViewUI& window) {
        window.ShowEquipment(piece, Bag().GetEquipAttributes(piece->Id()), {}, 0, false, {},
                             Owned([](EquipmentBreakUI::Slots) {}), true);
    }));
    ui.WaitFor("equipBreak/buttonAdd");
    ui.Tap("equipBreak/buttonAdd");
    ui.WaitFor("InventoryGridBreakUI/table");
    SpoilAllBut(piece->Id());
    ChooseAndConfirm("InventoryGridBreakUI", "table");
    ui.WaitUntilGone("InventoryGridBreakUI");
    const EquipmentBreakUI::Slots& chosen = ui.Find("EquipmentViewUI").Get<EquipmentViewUI>().Break().Chosen();
    // Empty slots are null and are not counted. The window puts its own piece in one slot, so a
    // count of 2 would mean that a spoilt piece had been accepted.
    EXPECT_EQ(std::ranges::count_if(chosen, [](const Ref<Equipment>& slot) { return slot != nullptr; }), 1)
        << "the window's own piece alone";
    ui.CloseWithBack(Dialogs);
}

class HostileBindingLevel : public HostileServer, public testing::WithParamInterface<int> {};

// The raise of a binding needs the next level's row; a level without one, or past the top, sends nothing.
TEST_P(HostileBindingLevel, ARaiseIsSentOnlyForALevelThatHasANextRow)
{
    constexpr int BoundId = 9201;
    server.Edit([&](sandbox::Role& role) {
        // The reference is bound to the piece stored in the role's bag, so the lines below change
        // the sandbox's own record and not a copy.
        sandbox::Piece& twin = role.Bag[BoundId] = KnownPiece(BoundId, MilitiaHelm, 2, 35, 1);
        twin[Equipment::PER_HERO_ID] = role.Warlord;
        twin[Equipment::PER_EFFECT_ID] = twin[Equipment::PER_EFFECT_VALUE] = twin[Equipment::PER_LEVEL] = 1;
    });
    // Lets a sync that the edit causes arrive first. Were it to come after the push below, the
    // twin's level 1 would replace the level under test.
    ui.Wait(0.5);
    sandbox::Piece piece = KnownPiece(BoundId, MilitiaHelm, 2, 35, 1);
    piece[Equipment::PER_HERO_ID] = Warlord();
    piece[Equipment::PER_EFFECT_ID] = piece[Equipment::PER_EFFECT_VALUE] = 1;
    // The client's record differs from the sandbox's in this level. The sandbox would accept a
    // raise from level 1, so it is the client that has to hold the request back.
    piece[Equipment::PER_LEVEL] = GetParam();
    HostileRecords records;
    records.Bag[BoundId] = piece;
    Push(records);

    OpenSpecialUpgrade(Bag().Equipments().Get(BoundId), 0);
    ui.WaitFor("EquipmentSpecialUpgradeUI/btnLevelUp");
    ui.Tap("EquipmentSpecialUpgradeUI/btnLevelUp");
    ui.WaitFor("EquipmentSpecialLevelUpUI/prevLevel");
    ui.Shot(Format("equipment/hostile/binding-level-{0}", GetParam()));
    // A dialog may hide its button or show one that does nothing. Both are accepted, because the
    // number of requests below is what decides.
    if (ui.Shows("EquipmentSpecialLevelUpUI/buttonConfirm")) {
        ui.Tap("EquipmentSpecialLevelUpUI/buttonConfirm");
        ui.Wait(0.5);
    }
    // Of the levels tried, 1 must send one request, while -3, 10, 11 and the huge one must send
    // none. The upper bound is exclusive, because level 10 has no row 11 to go to.
    const bool raisable = GetParam() >= 0 && GetParam() < MaxBindingLevel;
    EXPECT_EQ(server.Received(Command::DacCheLevelUp).size(), raisable ? 1u : 0u);
    ui.CloseWithBack(Dialogs);
}

INSTANTIATE_TEST_SUITE_P(Levels, HostileBindingLevel, testing::Values(1, -3, MaxBindingLevel, 11, Huge));

// What a hero wears arrives in the hero's record: pieces that the tables cannot describe, a piece in the key of
// another slot or of no slot, a seal of unknown rows, and a hero whom the realm does not know.
struct WornCase {
    const char* Name;
    /// The hero record's key: 10 to 15 the six slots, 33 the seal.
    int Key;
    int ClothesId;
    // May be left empty for a piece that is sound in itself and odd just by its key, template or
    // wearer; the test checks for that before the call.
    std::function<void(sandbox::Piece&)> Spoil;
    // Puts the piece on hero 99999 instead of the role's warlord.
    bool Stranger = false;
    /// How the seal view's first extra row begins.
    const char* FirstRow = nullptr;
};

void PrintTo(const WornCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileWornPiece : public HostileServer, public testing::WithParamInterface<WornCase> {
protected:
    static constexpr int StrangerId = 99999;
    static constexpr int WornId = 9101;
};

TEST_P(HostileWornPiece, TheHerosEquipmentScreensStayWhole)
{
    const WornCase& test = GetParam();
    const int heroId = test.Stranger ? StrangerId : Warlord();
    sandbox::Piece piece = KnownPiece(WornId, test.ClothesId, 2, 35, 1);
    if (test.Spoil)
        test.Spoil(piece);
    HostileRecords records;
    // The hero's record is pushed with this one key, so the hero's other slots are not part of the
    // push.
    records.Worn[heroId][test.Key] = piece;
    Push(records);
    const Ref<HeroModel> hero = Client().GetHero(heroId);
    // Needed for the stranger too: the client has to keep a hero whom its tables lack, or there
    // would be nobody to open the window on.
    ASSERT_TRUE(hero) << "the push arrived";

    const bool seal = test.Key == HostileRecords::SealKey;
    // Key 12 gives slot 2. Key 16 and the seal's 33 are not slots of this window, so they fall
    // back to the helmet, which gives the window a slot to open on.
    const int slot = test.Key >= 10 && test.Key <= 15 ? test.Key - 10 : EquipmentType::Helmet;
    // The window opens on a piece that it can show, with the hostile one among the hero's slots.
    int opening = slot;
    // Runs from the boots down to the helmet without stopping, so the lowest slot with a readable
    // piece wins. The piece's own slot is left out, and stays the choice just when no other slot
    // can be shown.
    for (int type = EquipmentType::Boots; type >= EquipmentType::Helmet; --type)
        if (type != slot && hero->GetEquipment(type)->IsReadable())
            opening = type;
    OpenHeroEquipment(hero, opening, false);
    ui.Wait(0.5);
    // The window may decline to open, for instance when the hero wears nothing that it can show,
    // and that is not a failure.
    if (ui.Shows("EquipmentViewUI")) {
        ui.Shot(Format("equipment/hostile/worn-{0}", test.Name));
        TapEach("EquipmentViewUI", "equipDetail",
                {"slotHelmet", "slotArmor", "slotWeapon", "slotRiding", "slotGloves", "slotBoots", "objButtonReplace"});
        ui.CloseWithBack(Dialogs);
    }
    const Ref<Equipment> worn = hero->GetEquipment(seal ? EquipmentType::Seal : slot);
    if (seal && !worn->IsReadable()) {
        // Opened on purpose although it should be refused. The longer wait gives a view that
        // wrongly opens time to appear before the check.
        OpenSealView(worn, hero, false);
        ui.Wait(1);
        EXPECT_FALSE(ui.Shows("SealViewUI")) << "nothing to show of a seal that the tables cannot describe";
    } else if (seal) {
        TourSeal(worn, hero, test.Name);
        // Set just for SealRowsUnknown, whose first extra row has an id that the tables lack and
        // must begin with "?". The tour has closed the view, so it is opened once more to read the
        // row.
        if (test.FirstRow) {
            OpenSealView(worn, hero, false);
            ui.WaitFor("SealViewUI/titleName");
            EXPECT_THAT(ui.Read("SealViewUI/subAttribute1"), testing::StartsWith(test.FirstRow));
            ui.CloseWithBack(Dialogs);
        }
    } else if (worn->Id() == WornId && worn->IsReadable()) {
        // Reached just when the slot really holds the pushed piece. For PastTheSlots the slot fell
        // back to the helmet, whose id is not 9101, so that case ends after the window's own taps.
        TourPiece(worn, heroId, test.Name);
    }
}

// Fields left out at a row's end take their defaults: the warlord as wearer and no row text to
// check. The name also becomes part of the screenshot names, so two cases that share one would
// overwrite each other's pictures.
const WornCase WornCases[] = {
    {"UnknownTemplate", 10, 9999, {}},
    {"InTheKeyOfAnotherSlot", 11, 6, {}},
    {"PastTheSlots", 16, 5, {}},
    {"QualityUnknown", 12, 3, [](sandbox::Piece& p) { p[Equipment::QUALITY] = 99; }},
    {"ActiveSealUnknown", 13, 4,
     [](sandbox::Piece& p) {
         // The piece's own template, quality and level stay as they were made, so what is tried
         // here is a sound piece that carries an unknown active seal.
         p[Equipment::ACTIVE_SEAL_ID] = 9999;
         p[Equipment::ACTIVE_SEAL_QUALITY] = 99;
         p[Equipment::ACTIVE_SEAL_BONUS_PERCENT] = Huge;
     }},
    {"SealRowsUnknown", HostileRecords::SealKey, MilitiaSeal,
     [](sandbox::Piece& p) {
         // Quality 5 is the highest that the tables know, as QualitySix below is unreadable at 6.
         // The seal therefore still opens, and its unknown kingdom and extra row come to be drawn.
         p[Equipment::QUALITY] = 5;
         p[Equipment::SEAL_KINGDOM] = 99;
         p[Equipment::SEAL_EXTRA_1_ID] = 99;
         p[Equipment::SEAL_EXTRA_1_VALUE] = Huge;
     },
     false, "?"},
    {"SealUnknown", HostileRecords::SealKey, MilitiaSeal, [](sandbox::Piece& p) { p[Equipment::QUALITY] = 99; }},
    {"StrangersPiece", 10, MilitiaHelm, {}, true},
    {"StrangersSeal", HostileRecords::SealKey, MilitiaSeal, {}, true},
};

// The case's name becomes the test's name, so it has to be unique within the array and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, HostileWornPiece, testing::ValuesIn(WornCases),
                         [](const testing::TestParamInfo<WornCase>& info) { return info.param.Name; });

struct PieceCase {
    const char* Name;
    int ClothesId;
    // Called without a check, so it must be set; a case that changes nothing passes a function
    // with an empty body, as TemplateUnknown does.
    std::function<void(sandbox::Piece&)> Spoil;
    /// The tables cannot describe it: it shows as an unknown item, and nothing opens on it.
    bool Unknown = false;
};

void PrintTo(const PieceCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostilePiece : public HostileServer, public testing::WithParamInterface<PieceCase> {
protected:
    /// The sandbox holds a sound twin of the piece, so that it answers the requests about it; the client holds the
    /// spoilt record, which no reply of those overwrites.
    Ref<Equipment> PushPiece()
    {
        const PieceCase& test = GetParam();
        // The twin always gets a template that the realm knows: the seal's for seal cases and the
        // helmet's for the others, even when the case itself asks for 9999, 0 or -1.
        const bool seal = test.ClothesId == MilitiaSeal;
        server.Edit([&](sandbox::Role& role) {
            sandbox::Piece& twin = role.Bag[HostileId] =
                KnownPiece(HostileId, seal ? MilitiaSeal : MilitiaHelm, 2, 35, 1);
            // The twin is bound to the warlord at level 1 whatever the case, so the sandbox has a
            // valid binding at hand when a tour taps the hero-bound upgrade.
            twin[Equipment::PER_HERO_ID] = role.Warlord;
            twin[Equipment::PER_EFFECT_ID] = twin[Equipment::PER_EFFECT_VALUE] = twin[Equipment::PER_LEVEL] = 1;
        });
        ui.Wait(0.5);
        sandbox::Piece piece = KnownPiece(HostileId, test.ClothesId, 2, 35, 1);
        // This may also shorten the piece. KeysAbsent cuts it right after ITEM_TYPE, which has to
        // stay because the check below reads it.
        test.Spoil(piece);
        HostileRecords records;
        records.Bag[HostileId] = piece;
        Push(records);
        const Ref<Equipment> shown = Bag().Equipments().Get(HostileId);
        // An ASSERT cannot be used in a function that returns a value, so a missing record is
        // reported here and returned as null, and the caller stops on it.
        EXPECT_TRUE(shown && shown->ItemType() == test.ClothesId) << "the push arrived";
        return shown;
    }

    /// Taps each piece of the bag; true when one of them showed as unknown, whose detail cannot be asked for.
    bool TapEachPieceOfTheBag()
    {
        const TableView table(ui.Find("contentEquipment/gridInventory/table"));
        bool sawUnknown = false;
        // The bound is the number of records in the model and not of cells in the table, so an
        // index without a cell is passed over.
        for (int index = 0; index < Bag().Equipments().Count(); ++index) {
            table.ScrollToRow(index);
            ui.Wait(0.3);
            const Node cell = table.CellAt(index);
            if (!cell)
                continue;
            ui.TapAt(cell.ScreenRect().Center());
            ui.Step(2);
            // The name is read from the detail beside the grid, which follows the entry just
            // tapped. Known pieces are left at once; the checks below are for the unknown one.
            if (ui.Read("contentEquipment/equipmentCell/name") != UnknownName())
                continue;
            sawUnknown = true;
            // With neither detail nor dismantling on offer, the delete button is the one way left
            // to get rid of such a piece.
            EXPECT_FALSE(ui.Shows("contentEquipment/btnDetail"));
            EXPECT_FALSE(ui.Shows("contentEquipment/btnBreakEquip"));
            EXPECT_TRUE(ui.Shows("contentEquipment/btnDelete")) << "it can still be thrown away";
            ui.Shot(Format("equipment/hostile/unknown-{0}", GetParam().Name));
        }
        return sawUnknown;
    }

    // Taken from the client's own texts, so the comparison holds in whatever language those are
    // loaded.
    static std::string UnknownName() { return TextData::getClientText(Text::UnknownItemName); }
};

TEST_P(HostilePiece, EveryScreenOfItStaysWhole)
{
    const Ref<Equipment> shown = PushPiece();
    ASSERT_TRUE(shown);
    TourBag();
    // Works in both directions: an unknown case fails if no entry showed as unknown, and a
    // readable one fails if any did.
    EXPECT_EQ(TapEachPieceOfTheBag(), GetParam().Unknown);
    if (GetParam().Unknown) {
        // Each entry point declines it, with nothing left open.
        OpenSealView(shown, nullptr, false);
        OpenEquipmentView(Owned([this, shown](EquipmentViewUI& window) {
            window.ShowEquipment(shown, Bag().GetEquipAttributes(shown->Id()), {}, 0, false, {}, {}, false);
        }));
        OpenEquipmentUpgrade(shown, Owned([](EquipmentUpgradeUI&, int) {}));
        OpenEquipmentUpgradeStar(shown, Owned([](EquipmentStepUI&) {}));
        OpenEquipmentEnhanceQuality(shown, Owned([](EquipmentStepUI&) {}));
        OpenSpecialUpgrade(shown, 0);
        // A single wait serves all the calls above. Nothing is closed between them, so a dialog
        // that any of them opened would still be there for the loop to find.
        ui.Wait(1);
        for (const char* dialog : Dialogs)
            EXPECT_FALSE(ui.Shows(dialog)) << dialog;
        return;
    }
    // The two kinds have separate windows. Just readable records get this far, so the tours may
    // wait for the window to appear.
    if (shown->ItemType() == MilitiaSeal)
        TourSeal(shown, nullptr, GetParam().Name);
    else
        TourPiece(shown, 0, GetParam().Name);
}

using sandbox::Piece;
using E = Equipment;

// Each case starts from quality 2, level 35 and star 1 and changes just what its function names. A
// closing true marks a record that must show as unknown. Qualities 0 and 6 lie just outside the
// known range, while the huge values look for overflow. Odd gems, bindings and break-through
// experience leave the piece readable, so those cases go through the full tour.
const PieceCase PieceCases[] = {
    {"QualityZero", MilitiaHelm, [](Piece& p) { p[E::QUALITY] = 0; }, true},
    {"QualityNegative", MilitiaHelm, [](Piece& p) { p[E::QUALITY] = -1; }, true},
    {"QualitySix", MilitiaHelm, [](Piece& p) { p[E::QUALITY] = 6; }, true},
    {"QualityHuge", MilitiaHelm, [](Piece& p) { p[E::QUALITY] = Huge; }, true},
    {"LevelZero", MilitiaHelm, [](Piece& p) { p[E::LEVEL] = 0; }, true},
    {"LevelNegative", MilitiaHelm, [](Piece& p) { p[E::LEVEL] = -5; }, true},
    {"LevelHuge", MilitiaHelm, [](Piece& p) { p[E::LEVEL] = Huge; }, true},
    {"LevelPastTable", MilitiaHelm, [](Piece& p) { p[E::LEVEL] = 99; }, true},
    {"StarNegative", MilitiaHelm, [](Piece& p) { p[E::STAR] = -1; }, true},
    {"StarPastTable", MilitiaHelm, [](Piece& p) { p[E::STAR] = 99; }, true},
    {"StarHuge", MilitiaHelm, [](Piece& p) { p[E::STAR] = Huge; }, true},
    {"LimitBreakNegative", MilitiaHelm, [](Piece& p) { p[E::BREAK_THROUGH_EXP] = -1; }},
    {"LimitBreakHuge", MilitiaHelm, [](Piece& p) { p[E::BREAK_THROUGH_EXP] = Huge; }},
    {"BoundLevelNegative", MilitiaHelm,
     [](Piece& p) {
         // Hero, effect and value are all 1, which leaves the level as the odd field of an
         // otherwise plain binding.
         p[E::PER_HERO_ID] = 1;
         p[E::PER_EFFECT_ID] = 1;
         p[E::PER_EFFECT_VALUE] = 1;
         p[E::PER_LEVEL] = -3;
     }},
    {"BoundLevelHuge", MilitiaHelm,
     [](Piece& p) {
         p[E::PER_HERO_ID] = 1;
         p[E::PER_EFFECT_ID] = 1;
         p[E::PER_EFFECT_VALUE] = 1;
         p[E::PER_LEVEL] = Huge;
     }},
    {"BoundEffectUnknown", MilitiaHelm,
     [](Piece& p) {
         // The effect's id and its value are both out of range, while the level stays at 1.
         p[E::PER_HERO_ID] = 1;
         p[E::PER_EFFECT_ID] = 99;
         p[E::PER_EFFECT_VALUE] = 99;
         p[E::PER_LEVEL] = 1;
     }},
    {"BoundToUnknownHero", MilitiaHelm,
     [](Piece& p) {
         p[E::PER_HERO_ID] = 99999;
         p[E::PER_EFFECT_ID] = 1;
         p[E::PER_EFFECT_VALUE] = 1;
         p[E::PER_LEVEL] = 1;
     }},
    {"PendingRollUnknown", MilitiaHelm,
     [](Piece& p) {
         // The current binding is a plain one. The unknown hero, the negative effect and the huge
         // value sit in the NEXT_ fields, so a screen that shows just the current binding would
         // not meet them.
         p[E::PER_HERO_ID] = 1;
         p[E::PER_EFFECT_ID] = 1;
         p[E::PER_EFFECT_VALUE] = 1;
         p[E::PER_CAN_REVERT] = 1;
         p[E::NEXT_PER_HERO_ID] = 99999;
         p[E::NEXT_PER_EFFECT_ID] = -1;
         p[E::NEXT_PER_EFFECT_VALUE] = Huge;
     }},
    {"GemUnknown", MilitiaHelm, [](Piece& p) { p[E::GEM_1] = 999; }},
    {"GemHuge", MilitiaHelm, [](Piece& p) { p[E::GEM_2] = Huge; }},
    {"SocketFarBelow", MilitiaHelm, [](Piece& p) { p[E::GEM_3] = -99; }},
    {"TemplateUnknown", 9999, [](Piece&) {}, true},
    {"TemplateZero", 0, [](Piece&) {}, true},
    {"TemplateNegative", -1, [](Piece&) {}, true},
    {"KeysAbsent", MilitiaHelm, [](Piece& p) { p.resize(E::ITEM_TYPE + 1); }, true},
    {"SealQualityUnknown", MilitiaSeal, [](Piece& p) { p[E::QUALITY] = 99; }, true},
    {"SealQualityZero", MilitiaSeal, [](Piece& p) { p[E::QUALITY] = 0; }, true},
    {"SealLevelNegative", MilitiaSeal, [](Piece& p) { p[E::LEVEL] = -1; }, true},
    {"SealLevelHuge", MilitiaSeal, [](Piece& p) { p[E::LEVEL] = Huge; }, true},
    {"SealExpHuge", MilitiaSeal, [](Piece& p) { p[E::BREAK_THROUGH_EXP] = Huge; }},
    {"SealEnchantNegative", MilitiaSeal, [](Piece& p) { p[E::SEAL_ENCHANT_LEVEL] = -1; }, true},
    {"SealEnchantHuge", MilitiaSeal, [](Piece& p) { p[E::SEAL_ENCHANT_LEVEL] = Huge; }, true},
    {"SealKingdomUnknown", MilitiaSeal, [](Piece& p) { p[E::SEAL_KINGDOM] = 99; }},
    {"SealKingdomNegative", MilitiaSeal, [](Piece& p) { p[E::SEAL_KINGDOM] = -1; }},
    {"SealRowsUnknown", MilitiaSeal,
     [](Piece& p) {
         // Three kinds of bad row in one seal: an unknown id with a huge value, a negative id with
         // a hugely negative value, and a huge id whose value is left as it was made.
         p[E::QUALITY] = 5;
         p[E::SEAL_EXTRA_1_ID] = 99;
         p[E::SEAL_EXTRA_1_VALUE] = Huge;
         p[E::SEAL_EXTRA_2_ID] = -1;
         p[E::SEAL_EXTRA_2_VALUE] = -Huge;
         p[E::SEAL_EXTRA_3_ID] = Huge;
     }},
    {"SealKeysAbsent", MilitiaSeal, [](Piece& p) { p.resize(E::ITEM_TYPE + 1); }, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostilePiece, testing::ValuesIn(PieceCases),
                         [](const testing::TestParamInfo<PieceCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
