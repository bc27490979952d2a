/*
 * Plays battle scripts built by hand through the battle screen and checks its pace, its ending and
 * its troop bars. Turns are maps from key to number; Round flattens them, Script adds the players,
 * heroes and troops, and Watch decodes the whole and sets up the screen with it. From there the
 * driver's stepped clock moves the playback, so a test either runs UntilTheResult or stops at a
 * chosen moment to read the bars.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "features/battle/playback/BattleUI.h"
#include "framework/sync/SyncData.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/player/IndexModel.h"
#include "support/ui/CommonUi.h"

namespace velmor {
namespace {

using Turn = std::map<int, int>;

// Heroes of the sample realm, and the two tactics the turns use.
constexpr int Ann = 1, Bo = 2, Cy = 3, Dag = 8, Eli = 9, Fen = 10;
constexpr int Infantry = 2, Navy = 6;
constexpr int WarCry = 3, Charge = 1, Wildfire = 22;

constexpr double Banner = 1.6, AfterBanner = 1.3, AfterExchange = 2.5, Swap = 0.6, AfterSwaps = 0.5, Portraits = 1.5;

std::vector<int> Flat(const Turn& turn)
{
    // The map iterates by ascending key, so {2: 1, 0: 4} becomes 0, 4, 2, 1.
    std::vector<int> flat;
    for (const auto& [key, value] : turn)
        flat.insert(flat.end(), {key, value});
    return flat;
}

Turn Tactic(bool attacker, int hero, int target, int tactic, int kind, int killed)
{
    Turn turn{{0, kind}, {1, tactic}, {2, hero}, {3, target}, {4, Infantry}, {5, killed}, {36, attacker ? 1 : 0}};
    for (const int key : {6, 7, 8, 10, 12, 19, 20, 21, 22, 25, 26, 29, 30, 31, 33, 53})
        turn[key] = 10;
    return turn;
}

Turn Exchange(bool attacker, int hero, int target, int ownLoss, int otherLoss)
{
    // Key 38 holds the attacking side's loss and 39 the defending side's, whoever acts:
    // Exchange(false, Dag, Ann, 15, 50) puts 50 in 38 and 15 in 39, and 50 in 35 as the target's
    // loss.
    return {{0, 4},
            {2, hero},
            {3, target},
            {4, Infantry},
            {34, 50},
            {35, otherLoss},
            {36, attacker ? 1 : 0},
            {37, Infantry},
            {38, attacker ? ownLoss : otherLoss},
            {39, attacker ? otherLoss : ownLoss}};
}

class Playback : public CommonUi {
protected:
    Playback()
    {
        // The same "1001" stands in the first player object of Script, which puts the viewer on
        // the attacking side.
        player.Client().NetSync(MsgDecode(SyncElement(ClientModel::PROP_INDEX).addString(1, "1001").addInt(14, 1000)));
    }

    /// Two troops a side unless told otherwise; the viewer attacks.
    static FBEncode Script(std::vector<FBEncode> rounds, FBEncode::Entries<std::vector<int>> defence = {})
    {
        const auto heroes = [](std::initializer_list<int> ids) {
            std::vector<FBEncode> list;
            for (const int id : ids)
                list.push_back(FBEncode().addInt(0, id).addInt(4, 20).addInt(20, 1'500));
            return list;
        };
        // An empty defence means the default pair, so a test cannot ask for a defender without
        // troops this way.
        if (defence.empty())
            defence = {{0, {Dag, Charge, Infantry, 100, 0}}, {1, {Eli, Charge, Infantry, 100, 0}}};
        return FBEncode()
            .addObject(1, FBEncode().addString(1, "1001").addString(2, "Aldric").addInt(16, Ann))
            .addObject(2, FBEncode().addString(1, "80001").addString(2, "Brannoc").addInt(16, Dag))
            .addArrayObject(3, heroes({Ann, Bo, Cy}))
            .addArrayObject(4, heroes({Dag, Eli, Fen}))
            .addMapArrayInt(5, {{0, {Ann, WarCry, Infantry, 100, 40}}, {1, {Bo, WarCry, Infantry, 100, 100}}})
            .addMapArrayInt(6, defence)
            .addBoolean(7, true)
            .addBoolean(8, true)
            .addInt(9, 1)
            .addArrayObject(10, rounds)
            .addInt(12, 7)
            .addInt(14, static_cast<int>(defence.size()));
    }

    // The slots that fight come first, so Round(0, 1) sets the attacker's first troop against the
    // defender's second. Turn numbers start from 0 in each round.
    static FBEncode Round(int atk, int def, std::vector<Turn> turns)
    {
        FBEncode::Entries<std::vector<int>> keyed;
        for (size_t i = 0; i < turns.size(); ++i)
            keyed.emplace_back(static_cast<int>(i), Flat(turns[i]));
        return FBEncode().addInt(0, atk).addInt(1, def).addMapArrayInt(3, keyed);
    }

    BattleUI& Watch(const FBEncode& encoded)
    {
        auto script = MakeRef<FightingScript>();
        script->Sync(MsgDecode(encoded));
        BattleUI& battle = gameUI.ShowUIOnTop<BattleUI>("UI/BattleUI", true);
        battle.Setup(false, script, false, Owned([](ReleaseList) {}), {});
        return battle;
    }

    /// Seconds from the first frame until the result opens.
    double UntilTheResult()
    {
        double seconds = 0;
        while (!ui.Shows("BattleRewardUI")) {
            // Read before the step, because the loop ends once the result is open: the two fields
            // keep the values of the last frame in which these controls were shown.
            if (const Node log = ui.Find("BattleUI/battleLog"))
                lastLog = Label(log).GetText();
            if (const Node total = ui.Find("BattleUI/rightPlayer/totalHP"))
                rightTotal = Slider(total).Value();
            ui.Step();
            seconds += UiDriver::FrameSeconds;
            // ADD_FAILURE does not leave the loop, so the break below ends a playback that never
            // finishes, after about 3,600 frames.
            if (seconds > 120)
                ADD_FAILURE() << "no result";
            if (seconds > 120)
                break;
        }
        return seconds;
    }

    std::string lastLog;
    // Starts at full, so a 0 at the end can only have come from the bar.
    double rightTotal = 1;

    /// Two rounds: the defender's first troop falls, the second comes forward, and the attacker wins.
    static std::vector<FBEncode> TwoRounds(Turn lastTurn = Exchange(true, Ann, Eli, 0, 100))
    {
        return {Round(0, 0,
                      {Tactic(true, Ann, Dag, WarCry, 2, 10), Tactic(false, Dag, Ann, Charge, 1, 20),
                       Exchange(true, Ann, Dag, 5, 40), Exchange(false, Dag, Ann, 15, 50)}),
                Round(0, 1, {Tactic(false, Eli, Ann, Charge, 1, 0), lastTurn})};
    }
};

TEST_F(Playback, ReachesTheResultInTheSumOfItsWaitsAndClips)
{
    BattleUI& battle = Watch(Script(TwoRounds()));
    // Round one, both on base 0: two banners, then two exchanges. The defender's troop swaps out.
    // Round two, the attacker behind: a shout of the attacker's hero, the defender's banner, and the last turn shows
    // as the attacker's banner with no wait after it.
    const double expected = Portraits + 2 * (Banner + AfterBanner) + 2 * AfterExchange + Swap + AfterSwaps + Banner +
                            (Banner + AfterBanner) + Banner;
    // The sum is 19.5 s: 1.5 for the portraits, 11.9 for round one with its swap, and 6.1 for
    // round two.
    EXPECT_NEAR(UntilTheResult(), expected, 0.5);
    EXPECT_TRUE(battle.HasEnded());
    // Each round's turns are read from its own first turn on.
    EXPECT_THAT(lastLog, testing::HasSubstr("100"));
    EXPECT_EQ(rightTotal, 0);
}

TEST_F(Playback, AScriptThatCannotBeReadStopsThereWithTheResult)
{
    Turn broken = Exchange(true, Ann, Eli, 0, 100);
    // Without key 38 the last exchange cannot be read, so its banner drops out of the sum: 17.9 s
    // instead of 19.5, a gap wider than the tolerance of 0.5.
    broken.erase(38);
    BattleUI& battle = Watch(Script(TwoRounds(broken)));
    const double expected = Portraits + 2 * (Banner + AfterBanner) + 2 * AfterExchange + Swap + AfterSwaps + Banner +
                            (Banner + AfterBanner);
    EXPECT_NEAR(UntilTheResult(), expected, 0.5);
    EXPECT_TRUE(battle.HasEnded());
}

TEST_F(Playback, AScriptWithoutRoundsMarksTheCampsAndOffersNoResult)
{
    BattleUI& battle = Watch(Script({}));
    // No result is due, so there is no event to wait for; ten seconds give one time to appear by
    // mistake.
    ui.Wait(10);
    EXPECT_TRUE(battle.HasEnded());
    EXPECT_FALSE(ui.Shows("BattleRewardUI"));
    EXPECT_TRUE(ui.FindAll("BattleUI/BattleCamp")[0].Property<bool>("held")) << "the viewer attacked and won";
}

TEST_F(Playback, AnAreaTacticFindsEachTroopByTheSlotThatFilledItsTile)
{
    // The defender's slot 1 is empty: its queue shows the troops of slots 2 and 3.
    Turn fire = Tactic(true, Ann, Dag, Wildfire, 2, 0);
    // The losses go by slot, at key 46 plus the slot: 46 for Dag, 48 for Eli, 49 for Fen. 47 is
    // left out, as slot 1 is empty.
    fire[46] = 10;
    fire[48] = 20;
    fire[49] = 50;
    const FBEncode::Entries<std::vector<int>> defence = {{0, {Dag, Charge, Infantry, 100, 0}},
                                                         {1, {0, 0, 0, 0, 0}},
                                                         {2, {Eli, Charge, Infantry, 100, 0}},
                                                         {3, {Fen, Charge, Infantry, 100, 0}}};
    Watch(Script({Round(0, 0, {fire, Exchange(true, Ann, Dag, 0, 1)})}, defence));
    // Stops at the fire, before the exchange after it takes one more soldier from Dag and 0.9 no
    // longer holds.
    ui.WaitUntil([&] { return Slider(ui.Find("BattleUI/rightPlayer/queue1/sliderHP")).Value() < 1; }, "the fire");
    EXPECT_DOUBLE_EQ(Slider(ui.Find("BattleUI/rightPlayer/activeHero/sliderHP")).Value(), 0.9);
    EXPECT_DOUBLE_EQ(Slider(ui.Find("BattleUI/rightPlayer/queue0/sliderHP")).Value(), 0.8);
    EXPECT_DOUBLE_EQ(Slider(ui.Find("BattleUI/rightPlayer/queue1/sliderHP")).Value(), 0.5);
    // What is left of three troops of 100: 90 + 80 + 50.
    EXPECT_EQ(Label(ui.Find("BattleUI/rightPlayer/allSoldiers")).GetText(), "220");
}

TEST_F(Playback, AHugeTroopCountsInFullOnTheTotals)
{
    // Three hundred million sailors weigh ten each: past what an int holds.
    const FBEncode::Entries<std::vector<int>> defence = {{0, {Dag, Charge, Navy, 300'000'000, 0}},
                                                         {1, {Eli, Charge, Infantry, 100, 0}}};
    Watch(Script({Round(0, 0, {Exchange(true, Ann, Dag, 0, 1)})}, defence));
    // A single frame, so the exchange has not yet taken its one soldier from the totals.
    ui.Step();
    // 300,000,000 sailors at ten and 100 infantry at one give 3,000,000,100, above the
    // 2,147,483,647 of a 32-bit int.
    EXPECT_EQ(Label(ui.Find("BattleUI/rightPlayer/allSoldiers")).GetText(), StringHelper::FormatNumber(3'000'000'100));
    EXPECT_DOUBLE_EQ(Slider(ui.Find("BattleUI/rightPlayer/totalHP")).Value(), 1);
}

} // namespace
} // namespace velmor
