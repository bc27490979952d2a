/*
 * Checks the dialog behind the home bar's resources: its totals, its list of castles and the ways
 * it leads on to the buildings. The tests set the stock or morale on the sandbox's role, open the
 * dialog from a bar and compare what it reads with the bar, with the DataHelper rules or with the
 * client's own figures. Stocks keep growing while the screens change, so such totals are compared
 * with some room, and fixed rates and limits exactly.
 */
#include "app/account/AccountActions.h"
#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "engine/widgets/Label.h"
#include "features/home/buildings/BuildingUI.h"
#include "framework/ui/StringHelper.h"
#include "framework/ui/UIGroup.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using StringHelper::FormatNumber;

/// What the castles make in the few seconds between two updates of the home bar.
constexpr int BarLag = 6;

class ResourcesJourney : public Journey {
protected:
    // Any of the bars will do; each opens the same dialog, on its own tab. The home must be in
    // front.
    void Open(std::string_view homeBar)
    {
        ui.Tap(Format("HomeUI/{0}", homeBar));
        ui.WaitFor("ResourcesDetailUI/table");
    }

    // Drops the thousands commas, as std::stoi would stop at the first one: "2,000" would read as
    // 2. A text that doesn't begin with a number throws.
    int ReadNumber(std::string_view path)
    {
        std::string digits = ui.Read(path);
        std::erase(digits, ',');
        return std::stoi(digits);
    }

    // Keeps repeated names, so the size counts rows and a castle listed twice would show.
    std::vector<std::string> ListedCastles()
    {
        std::vector<std::string> names;
        for (const Node& name : ui.FindAll("ResourcesDetailUI/table/castleName"))
            names.push_back(Label(name).GetText());
        return names;
    }

    // Waits for stillness but not for a screen, so the caller must have opened it.
    void Shot(std::string_view name) { ui.ShotWhenStill(Format("home/resources/{0}", name)); }
};

TEST_F(ResourcesJourney, TheTotalsMatchTheHomeBarAndTheCastles)
{
    EnterHome();
    SettleTheWars();
    // Both start low and equal, so that after the hour below, more than 3,000 gold can only come
    // from what the castles made.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Gold] = role.Stock[ResourceType::Food] = 2'000; });
    ui.Skip(3600);
    ui.Wait(8); // for the news of that hour to pass
    int64_t goldPerHour = 0;
    // The three castles of a new role. Their sum must be the hourly total in the dialog, to the
    // last digit.
    for (const int castleId : {1, 6, 11})
        goldPerHour += DataHelper::GoldPerHour(*Client().GetCastle(castleId), Client());
    // Read before the dialog covers the home. The totals are read a little later, hence the BarLag
    // allowed between them.
    const int goldBar = ReadNumber("HomeUI/goldBar/amount");
    const int foodBar = ReadNumber("HomeUI/foodBar/amount");
    const int soldierBar = ReadNumber("HomeUI/soldierBar/amount");

    Open("goldBar");
    EXPECT_GT(Client().RealGold(), 3'000) << "an hour's output";
    EXPECT_NEAR(ReadNumber("tabGold/total"), goldBar, BarLag);
    EXPECT_EQ(ui.Read("tabGold/incTotal"), Format("+{0}/h", FormatNumber(goldPerHour)));
    EXPECT_EQ(ui.Read("tabGold/limit"), FormatNumber(DataHelper::WarehouseCapacity(Client())));
    Shot("gold");

    ui.Tap("ResourcesDetailUI/toggleFood");
    EXPECT_FALSE(ui.Shows("tabGold"));
    EXPECT_NEAR(ReadNumber("tabFood/total"), foodBar, BarLag);
    Shot("food");

    ui.Tap("ResourcesDetailUI/toggleSoldier");
    EXPECT_NEAR(ReadNumber("tabSoldier/totalSoldiers"), soldierBar, BarLag);
    Shot("army");

    ui.Tap("ResourcesDetailUI/toggleSoldierEquip");
    EXPECT_EQ(ui.Read("SoldierEquipCell[2]/total"), FormatNumber(Client().RealSoldierEquipments(SoldierType::Cavalry)));
    Shot("materials");
}

TEST_F(ResourcesJourney, TheTotalWarnsOfPlunderAndOfAFullWarehouse)
{
    EnterHome();
    const int64_t safe = DataHelper::WarehouseSafe(Client());
    const int64_t limit = DataHelper::WarehouseCapacity(Client());
    // Opens and closes the dialog for each amount, so every call starts from the home and the
    // colour is set afresh. Red and green alone tell the three colours apart: yellow has both, the
    // others one each.
    const auto colorWith = [this](int64_t gold) {
        Edit([gold](sandbox::Role& role) { role.Stock[ResourceType::Gold] = gold; });
        Open("goldBar");
        const Color color = Label(ui.Find("tabGold/total")).GetColor();
        TapToLeave("ResourcesDetailUI");
        return std::pair{color.r > 0.9f, color.g > 0.8f};
    };
    constexpr std::pair Green{false, true}, Yellow{true, true}, Red{true, false};

    // A hundred below, not one, because the castles go on producing while the dialog opens and
    // could carry the gold over the line. The limit itself is still yellow; one more turns it red.
    EXPECT_EQ(colorWith(safe - 100), Green);
    EXPECT_EQ(colorWith(safe + 1), Yellow);
    EXPECT_EQ(colorWith(limit), Yellow);
    EXPECT_EQ(colorWith(limit + 1), Red);
}

TEST_F(ResourcesJourney, ANewCastleIsListedByItsLand)
{
    EnterHome();
    Open("foodBar");
    EXPECT_EQ(ListedCastles().size(), 3u);
    TapToLeave("ResourcesDetailUI");

    // A copy of castle 1 with 500 more land for its farm. All else being equal, only the land can
    // put it ahead of the original and into the first row.
    Edit([](sandbox::Role& role) {
        role.Castles[2] = role.GetCastle(1);
        role.GetBuilding(2, BuildingType::Farm).Land += 500;
    });
    Open("foodBar");
    EXPECT_EQ(ListedCastles().size(), 4u);
    EXPECT_EQ(ui.Read("tabFood/CastleOutputCell[0]/castleName"), CastleInfo::Get(2).Name);

    ui.Tap("tabFood/CastleOutputCell[0]");
    // The row must lead to the farm of the new castle, not to that of the one it was copied from.
    EXPECT_EQ(ui.WaitFor("FarmUI").Get<BuildingUI>().CastleData->Id(), 2);
}

TEST_F(ResourcesJourney, AnotherRoleSeesOnlyItsOwnCastles)
{
    // Opening the dialog for the first role matters: rows kept from it would turn up in the exact
    // list at the end.
    EnterHome();
    Open("goldBar");
    EXPECT_THAT(ListedCastles(), testing::Contains(CastleInfo::Get(1).Name));
    TapToLeave("ResourcesDetailUI");

    AccountActions::ResetAccount();
    ui.Type("inputConfirm", "RESET");
    ui.Tap("ResetAccountUI/buttonConfirm");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    WaitForState(GameState::Login);
    SignInAndCreateRole(2);

    Open("goldBar");
    EXPECT_THAT(ListedCastles(), testing::UnorderedElementsAre(CastleInfo::Get(2).Name, CastleInfo::Get(7).Name,
                                                               CastleInfo::Get(12).Name));
}

// A morale of 50 brings the notice and 51 takes it away. The dialog stays open beneath the
// barracks, so the new value must reach it without its being opened again.
TEST_F(ResourcesJourney, TheArmyTabLeadsToTheBarracksAndFollowsWhatHappensThere)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.Morale = 50; });
    Open("soldierBar");
    EXPECT_TRUE(ui.Shows("tabSoldier/notiNhietHuyet"));

    ui.Tap("tabSoldier/buttonTrain");
    ui.WaitFor("BarrackUI/objTabLuyenbinh");
    Edit([](sandbox::Role& role) { role.Morale = 51; });
    TapToLeave("BarrackUI");
    EXPECT_EQ(ui.Read("tabSoldier/morale"), "51");
    EXPECT_FALSE(ui.Shows("tabSoldier/notiNhietHuyet"));

    ui.Tap("tabSoldier/buttonRecruit");
    ui.WaitFor("BarrackUI/objTabMobinh");
}

// The two tabs are put on bare screens, with no dialog to switch them on, so the test calls Switch
// itself and steps once before reading.
TEST_F(ResourcesJourney, TheArmyAndMaterialTabsAlsoStandOutsideTheDialog)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.Morale = 50; });

    const Node armyScreen = ui.Open("ArmyTabProbe");
    ui.Find("ArmyTabProbe/SoldierDetailUI").Get<UIGroup>().Switch(true);
    ui.Step();
    EXPECT_EQ(ui.Read("ArmyTabProbe/SoldierDetailUI/morale"), "50");
    EXPECT_EQ(ui.FindAll("ArmyTabProbe/SoldierDetailUI/CastleOutputCell").size(), 3u);
    // The same morale of 50 brings a notice inside the dialog; standing alone, the tab shows none
    // of these.
    EXPECT_FALSE(ui.Shows("infoNhietHuyet") || ui.Shows("notiNhietHuyet") || ui.Shows("notiRecruitSoldier"));
    Shot("army-alone");
    armyScreen.Destroy();

    ui.Open("MaterialsTabProbe");
    ui.Find("MaterialsTabProbe/SoldierEquipDetailUI").Get<UIGroup>().Switch(true);
    ui.Step();
    EXPECT_EQ(ui.Read("SoldierEquipCell[0]/total"),
              FormatNumber(Client().RealSoldierEquipments(SoldierType::Infantry)));
    Shot("materials-alone");
    ui.Tap("MaterialsTabProbe/SoldierEquipDetailUI/CastleOutputCell[0]");
    EXPECT_EQ(ui.WaitFor("BuildingUI").Get<BuildingUI>().CastleData->Id(), 1);
}

// Takes pictures only. The language is set before the home is entered, so every screen is built
// with it.
TEST_F(ResourcesJourney, FitsInVietnamese)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    Open("foodBar");
    Shot("food-vi");
    ui.Tap("ResourcesDetailUI/toggleSoldier");
    Shot("army-vi");
    ui.Tap("ResourcesDetailUI/toggleSoldierEquip");
    Shot("materials-vi");
}

} // namespace
} // namespace velmor
