/*
 * Sets up the player's defence through the screens and checks three views of it against each
 * other: what the dialogs show, what the confirm button sends, and what the client's model holds.
 * The path runs from the home to the battle screen, the defence dialog and then the dialog of a
 * single base. Confirming a base only returns to the defence dialog; the tests look for the
 * message to the server after the defence itself is confirmed. Bases count from 0 in paths,
 * messages and the model, but from 1 in the texts on screen.
 */
#include "BattleJourney.h"
#include "data/tables/heroes/HeroInfo.h"
#include "engine/Widgets.h"
#include "features/battle/forces/FightingBasePageUI.h"
#include "features/battle/forces/SetupDefenseUI.h"
#include "framework/ui/StringHelper.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/rules/battle/Forces.h"

#include <set>

namespace velmor {
namespace {

using testing::SizeIs;

class DefenceJourney : public BattleJourney {
protected:
    // Starts from the home screen, because EnterBattle taps a button there.
    SetupDefenseUI& OpenDefence()
    {
        EnterBattle();
        TapToOpen("FightingUI/buttonDefense", "SetupDefenseUI");
        return ui.WaitFor("SetupDefenseUI").Get<SetupDefenseUI>();
    }

    // The index is zero-based: OpenBase(2) opens the dialog titled "Base #3".
    void OpenBase(int base) { TapToOpen(Format("SetupDefenseUI/base{0}", base), "SetupFightingBaseUI"); }

    /// The first slot of the tactic picker that holds a tactic.
    std::string FirstTactic()
    {
        // A slot may be missing from the picker or be there but marked empty; both are passed
        // over. The returned name is a path to tap, so the picker must be open during the call and
        // until that tap.
        for (const char* slot : {"cp0", "cp1", "cp2", "cp3", "ml0", "ml1", "ml2", "ml3"})
            if (const Node cell = ui.Find(slot); cell && !cell.Property<bool>("empty"))
                return slot;
        throw std::logic_error("the hero knows no tactic");
    }

    // Enter commits the text, and the field is then read back, so the result is the number the
    // field accepted and not the one typed. The field must hold a number afterwards, or stoll
    // throws.
    std::int64_t Typed(std::string_view text)
    {
        ui.Type("inputSoldiers/input", text);
        ui.PressEnter();
        return std::stoll(ui.Read("inputSoldiers/input"));
    }
};

TEST_F(DefenceJourney, SetsUpEachBaseAndSendsEveryTroopByItsKey)
{
    EnterHome();
    SetupDefenseUI& defence = OpenDefence();
    const int bases = Client().BattleData().TroopSize();
    EXPECT_EQ(ui.Read("SetupDefenseUI/numHeroes"), Format("2/{0}", bases)) << "two troops stand";
    ui.Shot("battle/defence");

    // Base 2 is empty: a hero there takes its tactic and as many soldiers as it leads.
    OpenBase(2);
    EXPECT_EQ(ui.Read("SetupFightingBaseUI/baseName"), "Base #3");
    // The fourth hero in the list that stands in no base: the list's order follows the heroes' figures.
    std::set<std::string> standing;
    // The cells are compared by the name they show, so the ids of the standing heroes are turned
    // into names. An empty base may be absent or present with hero id 0, hence both checks.
    const ArmyForceParams& defending = Client().BattleData().DefenseInfo();
    for (int base = 0; base < bases; ++base)
        if (defending.Contains(base) && defending.GetTroop(base)->HeroId() > 0)
            standing.insert(HeroInfo::Get(defending.GetTroop(base)->HeroId()).Name);
    int free = -1;
    // found goes up only for a cell whose name is shown and is not among the standing ones. If
    // cell 1 is a standing hero and cells 0, 2, 3 and 4 are free, the fourth match is cell 4. The
    // loop has no other end, so the list must offer four such cells.
    for (int cell = 0, found = 0; found < 4; ++cell) {
        const std::string name = Format("heroSelectList/HeroSelectCell[{0}]/heroName", cell);
        if (ui.Shows(name) && !standing.contains(ui.Read(name)) && ++found == 4)
            free = cell;
    }
    ui.Tap(Format("heroSelectList/HeroSelectCell[{0}]", free));
    const FightingBasePageUI& page = ui.Find("fightingPage").Get<FightingBasePageUI>();
    ASSERT_TRUE(page.Hero());
    const int heroId = page.Hero()->Id();
    // Choosing a hero fills the field with the most the base may take, so this first reading
    // serves as the upper bound for the numbers typed below.
    const std::int64_t most = std::stoll(ui.Read("inputSoldiers/input"));
    EXPECT_GT(most, 0);

    // Typed numbers hold digits only and stay within what the base may take.
    EXPECT_EQ(Typed("-5"), 5);
    // The point and the letter are dropped, not read as a fraction or a thousand: "12.5k" becomes
    // 125, or the maximum if that is smaller.
    EXPECT_EQ(Typed("12.5k"), std::min<std::int64_t>(125, most));
    EXPECT_EQ(Typed("1.500"), std::min<std::int64_t>(1500, most));
    EXPECT_EQ(Typed("999999999"), most);
    ui.Slide("inputSoldiers/slider", 0.25f);
    EXPECT_LE(std::stoll(ui.Read("inputSoldiers/input")), most);
    ui.Shot("battle/defence-base");

    // The same hero on another base leaves this one empty.
    ui.Tap("SetupFightingBaseUI/tab3");
    ui.WaitUntil([&] { return ui.Read("SetupFightingBaseUI/baseName") == "Base #4"; }, "the fourth base");
    // The quoted path finds the cell by its text, so the hero is found again wherever it now
    // stands in the list.
    ui.Tap(Format("heroSelectList/'{0}'", HeroInfo::Get(heroId).Name));
    EXPECT_FALSE(ui.Shows("tab2/deployedGroup"));
    EXPECT_TRUE(ui.Shows("tab3/deployedGroup"));

    // Both pickers: a kind of soldier that the ground allows, and one of the hero's tactics.
    TapToOpen("fightingPage/buttonSoldier", "FightingSelectSoldierUI");
    // Read before the tap, because choosing a cell closes the picker.
    const std::string kind = ui.Read("FightingSelectSoldierCell[0]/soldierName");
    ui.Shot("battle/defence-soldiers");
    TapToLeave("FightingSelectSoldierUI", "FightingSelectSoldierCell[0]");
    EXPECT_EQ(ui.Read("fightingPage/soldierName"), kind);
    TapToOpen("fightingPage/buttonTactic", "FightingSelectHeroTacticsUI");
    ui.Shot("battle/defence-tactics");
    TapToLeave("FightingSelectHeroTacticsUI", FirstTactic());
    EXPECT_NE(ui.Read("fightingPage/chienphap"), "");
    // Base 3 has to end up below its hero's capacity for the red count that is checked after the
    // confirm.
    ui.Slide("inputSoldiers/slider", 0.25f);

    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    // Two troops stood at the start and the moved hero adds one. Base 2 gave that hero up, so the
    // count is 3 and not 4.
    EXPECT_EQ(ui.Read("SetupDefenseUI/numHeroes"), Format("3/{0}", bases));
    // The moved hero leads a quarter of what it could, and its base writes that in the engine's red.
    const std::string soldiers = Label(ui.Find("SetupDefenseUI/base3/soldiers")).GetText();
    EXPECT_TRUE(soldiers.starts_with("<color=red>") && soldiers.ends_with("</color>")) << soldiers;
    TapToLeave("SetupDefenseUI", "buttonConfirm");
    const MsgDecode sent = server.Received(Command::BoPhong).back();
    // An empty base is sent too, as an array of full length with hero id 0, so a base's slot is
    // always its key.
    for (int slot = 0; slot < bases; ++slot)
        EXPECT_THAT(sent.getArrayInt(slot), SizeIs(PackTroopParams::COUNT)) << slot;
    EXPECT_EQ(sent.getArrayInt(2)[PackTroopParams::HERO_ID], 0);
    EXPECT_EQ(sent.getArrayInt(3)[PackTroopParams::HERO_ID], heroId);
    EXPECT_EQ(Client().BattleData().DefenseInfo().GetTroop(3)->HeroId(), heroId);
    (void)defence;
}

TEST_F(DefenceJourney, TheBadgeGoesWhenEveryBaseStandsFull)
{
    EnterHome();
    const int bases = Client().BattleData().TroopSize();
    std::vector<std::vector<int>> full;
    int base = 0;
    for (const auto& [id, hero] : Client().UserHeroes().Heroes()) {
        if (base == bases)
            break;
        // Each troop is as large as its hero can lead, so no base falls short of full.
        const int number = DataHelper::TroopCapacity(*hero, SoldierType::Infantry);
        full.push_back({id, 0, SoldierType::Infantry, number, number, 0, 1});
        ++base;
    }
    // The edit below indexes full by slot, so the test must stop here if there are fewer heroes
    // than bases.
    ASSERT_THAT(full, SizeIs(bases));
    EnterBattle();
    // The badge has to be there first, or the wait below would pass without showing any change.
    EXPECT_TRUE(ui.Shows("FightingUI/objNotifyForces"));
    Edit([&](sandbox::Role& role) {
        for (int slot = 0; slot < bases; ++slot)
            role.Defence[slot] = full[static_cast<std::size_t>(slot)];
    });
    ui.WaitUntil([&] { return !ui.Shows("FightingUI/objNotifyForces"); }, "the badge to go");
}

TEST_F(DefenceJourney, ABaseLeftOutOfTheSyncedDefenceStandsEmptyAndATacticBelowOneIsNone)
{
    static constexpr int Missing = 4;
    static constexpr int NoTactic = 3;
    // Comes before EnterHome, so that the first defence the client receives already lacks the
    // base.
    server.EditNewRoles([](sandbox::Role& role) { role.Defence.erase(Missing); });
    EnterHome();
    ASSERT_FALSE(Client().BattleData().DefenseInfo().Contains(Missing));
    const int heroId = Client().BattleData().DefenseInfo().GetTroop(0)->HeroId();
    Edit([&](sandbox::Role& role) {
        // Another hero than the first base's, with soldiers but no tactic.
        for (const auto& [id, hero] : role.Heroes) {
            // The heroes of bases 0 and 1 already stand, and taking one of them would put the same
            // hero on two bases.
            if (id != heroId && id != role.Defence[1][PackTroopParams::HERO_ID]) {
                role.Defence[NoTactic] = {id, 0, SoldierType::Infantry, 10, 10, 0, 1};
                break;
            }
        }
    });
    OpenDefence();
    EXPECT_FALSE(ui.Shows("SetupDefenseUI/base4/objLocked")) << "an empty base, not a locked one";
    EXPECT_FALSE(ui.Shows("SetupDefenseUI/base3/chienphap"));

    OpenBase(NoTactic);
    EXPECT_EQ(ui.Read("fightingPage/chienphap"), "");
    EXPECT_FALSE(ui.Shows("fightingPage/chienphapIcon"));

    // Without a hero, nothing can be deployed, whatever is typed.
    ui.Tap("SetupFightingBaseUI/tab4");
    ui.WaitUntil([&] { return ui.Read("SetupFightingBaseUI/baseName") == "Base #5"; }, "the fifth base");
    ui.Tap("heroSelectList/'No hero'");
    EXPECT_EQ(ui.Read("inputSoldiers/input"), "0");
    // With no hero the upper bound is 0, so 250 is cut down to 0.
    EXPECT_EQ(Typed("250"), 0);
    EXPECT_DOUBLE_EQ(Slider(ui.Find("inputSoldiers/slider")).Value(), 0);
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");

    TapToLeave("SetupDefenseUI", "buttonConfirm");
    const MsgDecode sent = server.Received(Command::BoPhong).back();
    // The base was absent from the synced defence, yet the reply holds it as a full array with
    // hero id 0.
    EXPECT_THAT(sent.getArrayInt(Missing), SizeIs(PackTroopParams::COUNT));
    EXPECT_EQ(sent.getArrayInt(Missing)[PackTroopParams::HERO_ID], 0);
}

TEST_F(DefenceJourney, TheDefenceCountsTheSoldiersStandingInItAsAvailable)
{
    EnterHome();
    const int64_t stock = Client().GameModel().SoldiersPack()[SoldierType::Archer];
    const PackTroopParams& archers = *Client().BattleData().DefenseInfo().GetTroop(1);
    ASSERT_EQ(archers.SoldierId(), SoldierType::Archer);
    OpenDefence();
    OpenBase(1);
    // The stock leaves out the soldiers who already stand in the base, and the limit adds them
    // back: 500 in stock and 200 deployed give 700.
    EXPECT_EQ(ui.Read("fightingPage/soldierNumMax"),
              "/" + StringHelper::FormatNumber(stock + archers.DeployedNumber()));
    EXPECT_FALSE(ui.Shows("fightingPage/'Available'")) << "no caption before a count that starts with its slash";
}

TEST_F(DefenceJourney, ALockedBaseLeadsToItsResearch)
{
    EnterHome();
    OpenDefence();
    // Open bases run from 0 to TroopSize - 1, so this index is the first locked one. With five
    // open it is 5, and its title says #6.
    const int locked = Client().BattleData().TroopSize();
    ASSERT_LT(locked, ArmyForceParams::MAX_TROOPS_SIZE);
    EXPECT_TRUE(ui.Shows(Format("SetupDefenseUI/base{0}/objLocked", locked)));
    TapToOpen(Format("SetupDefenseUI/base{0}", locked), "MessageActionUI");
    EXPECT_EQ(ui.Read("MessageActionUI/textTitle"), Format("BASE #{0}", locked + 1)) << "titles are in capitals";
    TapToOpen("MessageActionUI/'Go to Research'", "ResearchCategoriesUI");
    EXPECT_TRUE(ui.Shows("ResearchCategoriesUI/tabHero"));
    TapToLeave("ResearchCategoriesUI");
    // The message closes without a tap of its own once the research is left, and the defence
    // dialog is still there beneath.
    ui.WaitUntilGone("MessageActionUI");
    EXPECT_TRUE(ui.Shows("SetupDefenseUI"));
}

} // namespace
} // namespace velmor
